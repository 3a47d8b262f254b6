// The program's command line: "/INI_DIR=" followed by the folder of the initialization file,
// or "/NO_NOTICE", which suppresses the start-up notice; either in any letter case, at the
// start of the line.
#pragma once

#include <string>
#include <vector>

namespace kx {

struct Command_Options {
  std::string ini_file_dir;  // empty when none was given
  bool show_notice = true;
};

Command_Options Parse_Command_Line(const std::string& line);
// The arguments after the program name joined by blanks, as one command line.
std::string Join_Arguments(const std::vector<std::string>& arguments);

}  // namespace kx
