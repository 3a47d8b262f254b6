// The file dialog of the table editor's file command, on the program's one file dialog.
#pragma once

#include "tables/engine/table_grid.h"

namespace kx {

// Makes the calculation-file dialog the chooser of Lookup_IO (open for actions 1 and 3,
// save for 0 and 2, the kind's extension, title kind word + "Properties Table").
// An earlier backup of a saved table goes to the trash.
void Install_Table_File_Chooser();

// The editor's Export command for the table of a tab: the save dialog for a ".lst" name,
// then the exchange list of the pipe, regulator, fitting or relief-valve grid. Other kinds
// do nothing.
void Export_Table(Table_Kind kind, const Table_Tab& tab);

}  // namespace kx
