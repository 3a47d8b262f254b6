#include "app/shell/command_line.h"

#include "app/shell/shell_paths.h"
#include "common/ascii_case.h"
#include "common/file_utils.h"

namespace kx {

Command_Options Parse_Command_Line(const std::string& raw) {
  Command_Options options;
  size_t b = raw.find_first_not_of(" \t");
  size_t e = raw.find_last_not_of(" \t");
  std::string line = b == std::string::npos ? "" : raw.substr(b, e - b + 1);
  if (line.size() > 8 && Upper_Case(line.substr(0, 9)) == "/INI_DIR=") {
    // The rest of the line is the folder, case kept; file names are appended to it, so it
    // gets its final "/" when it lacks one.
    options.ini_file_dir = With_Separator(line.substr(9));
  }
  if (Upper_Case(line.substr(0, 10)) == "/NO_NOTICE") options.show_notice = false;
  return options;
}

std::string Join_Arguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i) line += ' ';
    line += arguments[i];
  }
  return line;
}

}  // namespace kx
