// Where the program keeps its settings and working folders. In the self-contained tree (the
// program in APP/ with Files, Ini, Properties, Specifications and samples beside it) they are
// the install folder's, as they have always been. Installed (the program in its folder under
// any prefix, what it ships in the data folder the build installed beside it: /usr/lib/mervane
// and /usr/share/mervane, /usr/lib64/..., /usr/local/..., /app/...) or started from a program
// folder it may not write, every user has folders of their own: KX50.ini in
// $XDG_CONFIG_HOME/mervane/ and the four working folders in $XDG_DATA_HOME/mervane/, made at
// the first start and seeded from the shipped defaults without overwriting a file the user has.
// The layout is told from the folders round the program, not from a write test alone, so that
// root running the package still gets folders of its own, and a package unpacked under
// another root behaves as installed. Nothing is written into the program's folders or the
// shipped ones, by root either, nor anywhere else when the user has no home.
#pragma once

#include <string>

namespace kx {

struct Program_Layout {
  bool per_user = false;      // the user's own folders (both of the cases above but the first)
  std::string shipped_root;   // holds the shipped Files, Ini, Properties and Specifications
  std::string shipped_inputs; // the last inputs shipped with the program
  std::string samples;        // the shared samples
  std::string docs;           // the help documents
  // Per user: the folder of KX50.ini and the folder of the four working folders; both empty
  // when the user has no home folder (HOME unset or relative, and none in the user database).
  std::string config_dir;
  std::string data_dir;
};

// The layout of a program whose own folder is `app_dir` (ending with "/"), with the user's
// folders from the environment (XDG_CONFIG_HOME, XDG_DATA_HOME, HOME). Every folder ends
// with "/".
Program_Layout Find_Layout(const std::string& app_dir);

// Makes the user's folders and copies into each working folder every shipped file it lacks
// (sub-folders included), each under a scratch name and renamed into place, so that a copy cut
// short (a full disk) never stands under a shipped file's name; a file already there is kept as
// it is, and the next start copies what this one could not. Returns the one message that tells
// the first folder or file that could not be made or written, with its path and the reason;
// empty when all went well, and for the self-contained tree.
std::string Seed_User_Folders(const Program_Layout& layout);

// The default of a working folder ("Files", "Ini", "Properties", "Specifications") after the
// seeding of a user's folders: the user's own when made and seeded whole, else the shipped one,
// read and never written, for this run. Empty for the self-contained tree.
std::string Seeded_Folder(const std::string& kind);
// Whether a folder is the shipped folder of its kind that Seeded_Folder stood in with.
bool Is_Shipped_Folder(const std::string& kind, const std::string& folder);

}  // namespace kx
