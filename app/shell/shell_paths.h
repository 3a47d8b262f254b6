// Path helpers of the shell on top of the file utilities. Folders end with "/". Documents and
// side files may have been copied in with another letter case (from the original file
// system, where case did not matter); Find_Any_Case still finds them.
#pragma once

#include <string>

namespace kx {

bool Is_File(const std::string& path);
bool Is_Folder(const std::string& path);
// Creates a folder (and its parents); true when it exists afterwards.
bool Make_Folder(const std::string& folder);
// The path of the file `name` in `folder`: the exact name when it exists, else a file whose
// name differs only in letter case, else the exact name (which does not exist).
std::string Find_Any_Case(const std::string& folder, const std::string& name);
// Trims blanks at both ends.
std::string Trim_Blanks(const std::string& text);

}  // namespace kx
