// The program's command line: "/INI_DIR=" followed by the folder of the initialization file,
// or "/NO_NOTICE", which suppresses the start-up notice; either in any letter case, at the
// start of the line. Files named after "/NO_NOTICE", or alone, open in their screens;
// "--help" and "--version" print their text and end the program, as Linux programs do; any
// other option word is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kx {

struct Command_Options {
  std::string ini_file_dir;  // empty when none was given
  bool show_notice = true;
  std::vector<std::string> files;  // as given, in their order
};

Command_Options Parse_Command_Line(const std::string& line);
// The arguments after the program name: the options of the line they make, and the files
// named (none after "/INI_DIR=", whose folder is the whole rest of the line).
Command_Options Parse_Arguments(const std::vector<std::string>& arguments);
// The arguments after the program name joined by blanks, as one command line.
std::string Join_Arguments(const std::vector<std::string>& arguments);

// What the program answers without starting to "--help" or "--version" as the first argument
// (its text, for the standard output); none for any other line.
std::optional<std::string> Info_Option_Text(const std::vector<std::string>& arguments);
// Any other word that begins with "-" ("-x", "--bogus") is an option the program does not take:
// it starts without it (no file of that name is opened), and says so in one line for each on
// the standard error. "--" ends the options: the words after it are files, and it is passed
// over without a word. Empty when there is none, and on a "/INI_DIR=" line, whose rest is the
// folder.
std::string Ignored_Options_Text(const std::vector<std::string>& arguments);

}  // namespace kx
