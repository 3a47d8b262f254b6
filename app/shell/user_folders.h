// Where the program keeps its settings and working folders. In the self-contained tree (the
// program in APP/ with Files, Ini, Properties, Specifications and samples beside it) they are
// the install folder's, as they have always been. Installed from the package (the program in
// <prefix>/lib/mervane/ with <prefix>/share/mervane/ beside it) or started from a program
// folder it may not write, every user has folders of their own: KX50.ini in
// $XDG_CONFIG_HOME/mervane/ and the four working folders in $XDG_DATA_HOME/mervane/, made at
// the first start and seeded from the shipped defaults without overwriting a file the user has.
// The layout is told from the folders round the program, not from a write test alone, so that
// root running the package still gets folders of its own, and a package unpacked under
// another root behaves as installed.
#pragma once

#include <string>

namespace kx {

struct Program_Layout {
  bool per_user = false;      // the user's own folders (both of the cases above but the first)
  std::string shipped_root;   // holds the shipped Files, Ini, Properties and Specifications
  std::string shipped_inputs; // the last inputs shipped with the program
  std::string samples;        // the shared samples
  std::string docs;           // the help documents
  std::string config_dir;     // per user: the folder of KX50.ini
  std::string data_dir;       // per user: the folder of the four working folders
};

// The layout of a program whose own folder is `app_dir` (ending with "/"), with the user's
// folders from the environment (XDG_CONFIG_HOME, XDG_DATA_HOME, HOME). Every folder ends
// with "/".
Program_Layout Find_Layout(const std::string& app_dir);

// Makes the user's folders and copies into each working folder every shipped file it lacks
// (sub-folders included); a file already there is kept as it is. Nothing for the
// self-contained tree.
void Seed_User_Folders(const Program_Layout& layout);

}  // namespace kx
