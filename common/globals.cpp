/*
 * Keeps the program-wide values in function-local statics, each built on its first call and handed
 * out by reference, so that whatever the shell writes at start-up is what the engines later read
 * from the same object.
 */
#include "common/globals.h"

#include "common/file_utils.h"
#include "common/run_switches.h"

namespace kx {

Folder_Set& Folders() {
  static Folder_Set folders;
  return folders;
}

const std::string& Shipped_Inputs_Dir() {
  const Folder_Set& f = Folders();
  return f.Shipped_Dir.empty() ? f.App_Dir : f.Shipped_Dir;
}

// The comparison is on exact text, so it matches only when Shipped_Dir ends with the "/" that
// With_Separator adds.
std::string Last_Inputs_Folder(const std::string& read_from) {
  const Folder_Set& f = Folders();
  const std::string folder = With_Separator(Folder_Of(read_from));
  return !f.Shipped_Dir.empty() && folder == f.Shipped_Dir ? f.Ini_Dir : folder;
}

std::vector<int>& Pref_Options() {
  static std::vector<int> options(21, 0);
  return options;
}

int Pref_Option(int index) {
  const auto& options = Pref_Options();
  if (index < 0 || index >= static_cast<int>(options.size())) return 0;
  return options[static_cast<size_t>(index)];
}

Run_Switches Run_Switches_Of(const std::vector<int>& options) {
  // Switches beyond the end of a short list count as off.
  const auto on = [&](size_t index) { return index < options.size() && options[index] != 0; };
  Run_Switches s;
  s.sonic_limit = on(1);
  s.ignore_min_differential = on(11);
  s.allow_empty_lists = on(12);
  s.ignore_device_temperature = on(13);
  s.apply_base_conditions = on(9);
  s.update_gas_properties = on(7);
  return s;
}

Settings_Set& Settings() {
  static Settings_Set settings;
  return settings;
}

int& Startup_Done() {
  static int done = 0;
  return done;
}

}  // namespace kx
