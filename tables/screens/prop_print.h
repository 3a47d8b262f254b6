// Printing a property table as a ruled table: column 0 on every page, the columns that do
// not fit spread over further pages (bands) with the same records, the headers repeated, the
// footer "date - Page p" (or "p.k" when there are bands). Each table is one print job on the
// report surface in force.
#pragma once

#include <string>
#include <vector>

#include "report/engine/grid_print.h"
#include "tables/engine/table_grid.h"

namespace kx {

struct Table_Print_Job {
  std::string caption;  // the tab's caption ("Pipe")
  std::string file;     // the tab's table file
  const Print_Grid_Source* grid = nullptr;  // row 0 the captions
  std::vector<Cell_Align> aligns;           // per column
  int cols = 0;
  int rows = 0;                             // grid rows, the caption row included
  double screen_sample_twips = 0;           // the 52 letters in the editor's font
};

// Prints one table. False when the width question was answered No or Cancel (Cancel also
// sets dialog_flag to -1); true otherwise, also after a printing error.
bool Print_Data(const Table_Print_Job& job, int width_check, int& dialog_flag);

// The error prompt of a printing fault.
std::string Print_Error_Text(int error_number);

}  // namespace kx
