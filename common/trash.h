// A copy of a file put into the desktop's trash while the file itself stays, so that a save
// can keep the old contents in the trash and still replace the file in one atomic rename.
// The trash is the freedesktop.org one that the windowing layer's recycle bin uses: the home
// trash ($XDG_DATA_HOME/Trash) for a file on the home trash's file system, else the trash at
// the top of the file's own mount ($topdir/.Trash/$uid or $topdir/.Trash-$uid).
#pragma once

#include <functional>
#include <string>

namespace kx {

// Puts a copy of the regular file at path into the trash with its info entry (original path
// and deletion date). The file is left as it is. False when the trash could not take it: no
// home (HOME unset), a trash that cannot be written.
bool Trash_Copy(const std::string& path);

// The newest copy of the file at path that the trash holds (the info file naming that path),
// empty when it holds none: where a file found damaged has its last whole version. With
// whole, the newest copy that whole takes (a copy of a version that was itself cut short by a
// save is no whole version).
std::string Trashed_Copy_Of(const std::string& path, const std::function<bool(const std::string&)>& whole = {});

}  // namespace kx
