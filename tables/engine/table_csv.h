// Tables kept as readable CSV sources: the first line holds the editor's column captions,
// each further line one row of cell texts; lines that begin with "#" are comments. The
// default tables are written from these.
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

// Writes the nine tables from the CSV sources of source_dir into target_dir, each under its
// kind's current table name and extension, through the program's table writer, and copies the
// excess-flow valves' curve files (.efv) of source_dir beside them. Goes on past a kind that
// fails; false with the messages, one a line, in error when any did.
bool Write_Tables_From_Csv(const std::string& source_dir, const std::string& target_dir, std::string& error);

}  // namespace kx
