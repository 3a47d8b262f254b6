// Tables kept as readable CSV sources: the first line holds the editor's column captions,
// each further line one row of cell texts. The default tables are written from these.
#pragma once

#include <string>

#include "tables/engine/records.h"
#include "tables/engine/table_grid.h"

namespace kx {

// Fills the tab's grid from the CSV file; false with a message in error on an unknown
// caption, a row with another number of fields or a file that cannot be read.
bool Read_Table_Csv(Table_Kind kind, const std::string& path, Table_Tab& tab, std::string& error);

// The source file name of a kind ("pipe.csv" ...).
std::string Table_Csv_Name(Table_Kind kind);

}  // namespace kx
