// The design requirements of the station (the lower grid of the Design tab): for each segment
// and item the rating it needs at the segment's design pressure, the rating of the picked
// grade or rating and their ratio. A pipe row needs the hoop stress of the segment's governing
// pipe (the listed pipe of its kind with the greatest ratio of outside diameter to wall); a
// flange-body row the design pressure over the row's design factor.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

struct Station_Grid_Cell;

// Pressures psig.
struct Design_Pressures {
  float p_supply_in = 0, p_reg_out = 0, p_inter_out = 0, p_relief_out = 0;
  float maop_supply = 0, maop_inter = 0, maop_outlet = 0;
};

// A cell of a design grid as the snapshot holds the screen's plain table: every cell row by
// row, row 0 (the headings) and column 0 included, `code` cells a row; empty beyond it.
std::string Table_Cell(const Control_State& table, int row, int col);

// The rated value of a grid row's grade or rating text: the strength of a pipe grade or the
// pressure rating of a flange-body class, psi; -1 for "N/A", 0 for a text of no entry.
int Design_Rated_Value(int row, const std::string& specification);

// GRD(1) columns 4 to 6 of rows 1 to 15, read from the grid's columns 2 and 3 (design factor,
// grade or rating) with each row's rated value (the table's row data where the snapshot has it,
// else the value of the grade or rating text), the component lists, UNIT_LST(2) and the
// decimals of DAT(2).
std::vector<Station_Grid_Cell> Calc_Design(const Calc_Snapshot& in, const Design_Pressures& p);

}  // namespace kx
