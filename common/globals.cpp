#include "common/globals.h"

namespace kx {

Folder_Set& Folders() {
  static Folder_Set folders;
  return folders;
}

const std::string& Shipped_Inputs_Dir() {
  const Folder_Set& f = Folders();
  return f.Shipped_Dir.empty() ? f.App_Dir : f.Shipped_Dir;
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

Settings_Set& Settings() {
  static Settings_Set settings;
  return settings;
}

int& Startup_Done() {
  static int done = 0;
  return done;
}

}  // namespace kx
