#include "app/shell/command_line.h"

#include "app/shell/shell_paths.h"
#include "common/ascii_case.h"
#include "common/file_utils.h"
#include "common/globals.h"

namespace kx {

namespace {

bool Starts_With_Ini_Dir(const std::string& line) {
  return line.size() > 8 && Upper_Case(line.substr(0, 9)) == "/INI_DIR=";
}

std::string Trimmed(const std::string& raw) {
  size_t b = raw.find_first_not_of(" \t");
  size_t e = raw.find_last_not_of(" \t");
  return b == std::string::npos ? "" : raw.substr(b, e - b + 1);
}

}  // namespace

Command_Options Parse_Command_Line(const std::string& raw) {
  Command_Options options;
  const std::string line = Trimmed(raw);
  if (Starts_With_Ini_Dir(line)) {
    // The rest of the line is the folder, case kept; file names are appended to it, so it
    // gets its final "/" when it lacks one.
    options.ini_file_dir = With_Separator(line.substr(9));
  }
  if (Upper_Case(line.substr(0, 10)) == "/NO_NOTICE") options.show_notice = false;
  return options;
}

namespace {

// "--" ends the options, as Linux programs read it: the words after it are files.
const std::string End_Of_Options = "--";

// After "/INI_DIR=" the rest of the line is the folder, words that look like options too.
bool Folder_Line(const std::vector<std::string>& arguments) {
  return Starts_With_Ini_Dir(Trimmed(Join_Arguments(arguments)));
}

// The options among the arguments the program does not take ("-x", "--bogus", "--" itself,
// a "--help" not first), by their places.
std::vector<bool> Ignored(const std::vector<std::string>& arguments) {
  std::vector<bool> ignored(arguments.size(), false);
  if (Folder_Line(arguments)) return ignored;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a.size() < 2 || a[0] != '-') continue;
    ignored[i] = true;
    if (a == End_Of_Options) break;
  }
  return ignored;
}

// The arguments the program reads: an option it does not take is left out, as if not typed.
std::vector<std::string> Without_Ignored(const std::vector<std::string>& arguments) {
  const std::vector<bool> ignored = Ignored(arguments);
  std::vector<std::string> kept;
  for (size_t i = 0; i < arguments.size(); ++i)
    if (!ignored[i]) kept.push_back(arguments[i]);
  return kept;
}

}  // namespace

Command_Options Parse_Arguments(const std::vector<std::string>& given) {
  const std::vector<std::string> arguments = Without_Ignored(given);
  Command_Options options = Parse_Command_Line(Join_Arguments(arguments));
  if (Folder_Line(arguments)) return options;
  size_t first = 0;
  while (first < arguments.size() && Trimmed(arguments[first]).empty()) ++first;
  if (!options.show_notice) ++first;  // the option itself
  for (size_t i = first; i < arguments.size(); ++i)
    if (!Trimmed(arguments[i]).empty()) options.files.push_back(arguments[i]);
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

std::optional<std::string> Info_Option_Text(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  if (arguments[0] == "--version") return "kx50 (" + Program_Title + ") " + Revision_Text + "\n";
  if (arguments[0] == "--help")
    return "Usage: kx50 [/NO_NOTICE] [FILE...]\n"
           "       kx50 /INI_DIR=FOLDER\n"
           "       kx50 --help | --version\n"
           "\n" +
           Program_Title +
           ": gas properties, pipe and service flow, meters, regulator and relief-valve\n"
           "sizing and stations, pipe design and stress, purging, venting and transient flow.\n"
           "\n"
           "  FILE            a calculation, station or property-table file, opened in\n"
           "                  its screen or in the table editor\n"
           "  /NO_NOTICE      start without the start-up notice\n"
           "  /INI_DIR=FOLDER read and write KX50.ini in FOLDER (the rest of the line)\n"
           "  --help          show this text and exit\n"
           "  --version       show the program's version and exit\n";
  return std::nullopt;
}

std::string Ignored_Options_Text(const std::vector<std::string>& arguments) {
  if (Info_Option_Text(arguments)) return "";
  const std::vector<bool> ignored = Ignored(arguments);
  std::string text;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (!ignored[i] || a == End_Of_Options) continue;
    if (a == "--help" || a == "--version")
      text += "kx50: " + a + " ignored: it is read only as the first argument\n";
    else
      text += "kx50: unknown option " + a + " ignored (kx50 --help tells the options)\n";
  }
  return text;
}

}  // namespace kx
