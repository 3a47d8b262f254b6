// The design grids of a station (the Design tab): GRD(0), the intended operational limits, and
// GRD(1), the strength and rating requirements, declared as rows. Calc_Design fills GRD(1):
// for each segment and item the rating it needs at the section's design pressure, the rating
// of the picked grade or rating and their ratio. A pipe row needs the hoop stress of the
// section's governing pipe (the listed pipe of its kind with the greatest ratio of outside
// diameter to wall); a flange-body or instrument row the design pressure over the row's design
// factor.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

// The Design tab's grids: the intended operational limits (GRD 0) and the strength and rating
// requirements (GRD 1); the station drawing's file (DAT 800); the check that includes the
// station in the Station MatchMaker (CK 0).
inline constexpr int Limits_Grid = 0, Requirements_Grid = 1, Drawing_File = 800, Match_Check = 0;

struct Station_Grid_Cell;

// What a requirement row is about; its grade or rating list follows from it.
enum class Design_Item { Steel_Pipe, Plastic_Pipe, Steel_Flange, Iron_Flange, Instrument };

// One row of GRD(1) (rows 1 on).
struct Design_Row {
  std::string segment, item;  // columns 0 and 1
  int section = 0;            // the index of its section's pressure and component lists
  Design_Item kind = Design_Item::Instrument;
  bool blank_zero = false;    // a required rating of 0 is left empty
  std::string no_pipe;        // a pipe row whose section has no pipe of its kind
};

// The grids of one station kind and how Calc_Design works its rows.
struct Design_Grid_Rows {
  std::vector<std::string> limits;  // column 0 of GRD(0) rows 1 on
  std::vector<Design_Row> rows;     // GRD(1) rows 1 on
  bool steel_na = true;             // the steel pipe's grade list offers "N/A" too
  std::vector<int> order;           // the rows in the order they are worked (empty: 1 on)
  // Per section: the component lists (COMP) whose pipes govern it, and whether plastic pipe
  // counts there.
  std::vector<std::vector<int>> section_lists;
  std::vector<bool> plastic_counts;
  int pressure_units = 2;  // UNIT_LST the ratings are shown in, with the decimals of DAT(pressure_units)
  int Rows() const { return static_cast<int>(rows.size()); }
  const Design_Row* Row(int row) const {
    return row >= 1 && row <= Rows() ? &rows[static_cast<size_t>(row - 1)] : nullptr;
  }
};

// The regulator and relief-valve station's grids: 3 limits, 15 requirement rows (supply,
// intermediate, outlet, stack, instrument piping).
const Design_Grid_Rows& RegRlf_Design_Grid();

// The kind a pipe table's material text gives a pipe in the design scan (letter case and the
// blanks that end it ignored): Steel_Pipe for carbon steel, Plastic_Pipe for the rated plastics,
// Instrument for a material the scan passes over.
Design_Item Design_Pipe_Kind(const std::string& material);

// The option lists of an item's grades or ratings ("PIPE_GRADE_API" and "PIPE_GRADE_ASTM" for
// steel pipe); none for an instrument row.
std::vector<const char*> Design_Option_Lists(Design_Item item);
// The item of an "Item" text (letter case ignored); Instrument for any other.
Design_Item Design_Item_Of(const std::string& item);

// Pressures psig.
struct Design_Pressures {
  float p_supply_in = 0, p_reg_out = 0, p_inter_out = 0, p_relief_out = 0;
  float maop_supply = 0, maop_inter = 0, maop_outlet = 0;
};

// GRD(0) column 5, "% of Maximum": the value calculated (c) over the row's Maximum (m), both as
// Singles, in per cent with "0.00"; "N/C" where there is no such share: no value calculated, a
// Maximum of 0 (or none typed), or one below 0, and a share of a million per cent or more (a
// Maximum of 5 Cfh for a station of 144,000 Cfh), which says nothing of the station but that the
// limit is not one of its values.
std::string Share_Of_Maximum_Text(float calculated, float maximum, bool has_value);

// A Compliance row's "% of MAOP": the pressure calculated over the MAOP, in per cent to the
// row's decimals; the row of X's where there is no such share to show: an MAOP of 0 (or none
// typed), or one so far below the pressure that its share would not fit a field (an MAOP of
// 1E-12 psig under 554 psig). The row is red then, the pressure above its MAOP.
std::string Share_Of_Maop_Text(double pressure, double maop, int decimals);

// A cell of a design grid as the snapshot holds the screen's plain table: every cell row by
// row, row 0 (the headings) and column 0 included, `code` cells a row; empty beyond it.
std::string Table_Cell(const Control_State& table, int row, int col);

// The rated value of a grade or rating text of an item: the strength of a pipe grade or the
// pressure rating of a flange-body class, psi; -1 for "N/A", 0 for a text of no entry.
int Design_Rated_Value(Design_Item item, const std::string& specification);
// The same for a row of the regulator and relief-valve station's grid.
int Design_Rated_Value(int row, const std::string& specification);

// A design factor as the strength grid reads its cell: the number the cell holds wholly (a
// trailing "%" a percentage, so "72%" is 0.72), any above 0; an empty cell, 0, a negative or a
// text that is no number counts as 1, no derating.
float Design_Factor_Of(const std::string& text);

// GRD(1) columns 4 to 6 of the declared rows, read from the grid's columns 2 and 3 (design
// factor, grade or rating) with each row's rated value (the table's row data where the
// snapshot has it, else the value of the grade or rating text), the sections' component lists
// and design pressures (psig, one per section), UNIT_LST(pressure_units) and the decimals of
// DAT(pressure_units). Rows whose grade or rating is "N/A" are left as they are; a rating or
// ratio too large for a cell's figures shows "N/C".
std::vector<Station_Grid_Cell> Calc_Design(const Calc_Snapshot& in, const Design_Grid_Rows& grid,
                                           const std::vector<float>& section_pressures);
// The regulator and relief-valve station's: each section at the greater of its MAOP and its
// pressure (the stack at the relief valve's back pressure).
std::vector<Station_Grid_Cell> Calc_Design(const Calc_Snapshot& in, const Design_Pressures& p);

}  // namespace kx
