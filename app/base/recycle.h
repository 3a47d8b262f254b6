// Sending files to the desktop's trash, and copying files block by block.
#pragma once

#include <string>

#include "common/calc_file_io.h"

namespace kx {

// Moves a file that exists and is neither read-only nor locked to the trash. Returns whether
// the file went; faults are ignored.
bool Recycle_File(const std::string& path);

// Copies source to target, replacing the target (kept in the trash when recycle is non-zero)
// in one rename once the copy is whole; a missing or empty source still removes the target.
// 1 when the target ends with the source's length, else 0. A copy fault shows "Error Copying
// <source> - Check For Valid Path And Filename..." and sets Dialog_Flag to -1; a missing or
// empty source is no fault (result 0, nothing left behind).
int Copy_File(const std::string& source, const std::string& target, int recycle);

// The File menu's "Restore Sample Calculations": copies every file of the install folder's
// "samples" folder (found only when the program folder is named APP) into the Files folder,
// replaced files going to the trash, and reports the count. Returns the number of files found.
int Restore_Samples();
// The samples folder of the install (the installed package's shared one where it is set),
// empty when the program folder is not named APP.
std::string Sample_Folder();

// Writes a file so that an old file of that name is never lost: the new contents go to a
// temporary file in the same folder first, flushed to the disk; only when that is complete
// does a copy of the old file go to the trash and the new one take its name in one rename.
// Fails, leaving any old file in place, when the new file cannot be written. A save that could
// keep no older version in the trash (no home, a trash that cannot be written) says so once
// it has saved.
Save_Result Replace_File_Safely(const std::string& path, const std::string& bytes);

// The message of a failed save of path, with its reason where the file layer knows a better
// one than "Check For Valid Path And Filename" (the save's problem).
std::string Save_Error_Message(const std::string& path, Save_Problem problem);

}  // namespace kx
