// The file dialog of the table editor's file command, on the program's one file dialog.
#pragma once

namespace kx {

// Makes the calculation-file dialog the chooser of Lookup_IO (open for actions 1 and 3,
// save for 0 and 2, the kind's extension, title kind word + "Properties Table").
void Install_Table_File_Chooser();

}  // namespace kx
