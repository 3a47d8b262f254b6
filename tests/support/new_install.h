// The folders and settings of a new install, laid out as the installer lays them out and as the
// program starts without a KX50.ini: the shipped last inputs and base conditions (in the Ini
// folder, where a screen looks first), the gas-property file and the station samples in the
// Files folder (the Station MatchMaker reads the stations marked for matching there), and the
// shell's own values of a missing initialization file (preferences, limits, decimals). The
// property tables are the caller's.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <string>

#include "app/frame/form_registry.h"
#include "app/shell/ini_file.h"
#include "app/shell/shell_services.h"
#include "common/globals.h"
#include "common/notices.h"
#include "stations/engine/station_match.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"

namespace kx::test {

// The shell's settings as they were when it was made, given back when it goes, so that a test
// laid out as a new install leaves the next test the world it found.
class Kept_Shell_Settings {
 public:
  Kept_Shell_Settings() : settings_(Settings()), pref_(Pref_Options()) {
    for (int i = 0; i <= Decimals_Table_Max; ++i) decimals_[static_cast<std::size_t>(i)] = Decimals_Count(i);
  }
  ~Kept_Shell_Settings() {
    Settings() = settings_;
    Pref_Options() = pref_;
    for (int i = 0; i <= Decimals_Table_Max; ++i) Set_Decimals_Count(i, decimals_[static_cast<std::size_t>(i)]);
  }
  Kept_Shell_Settings(const Kept_Shell_Settings&) = delete;
  Kept_Shell_Settings& operator=(const Kept_Shell_Settings&) = delete;

 private:
  Settings_Set settings_;
  std::vector<int> pref_;
  std::array<int, Decimals_Table_Max + 1> decimals_{};
};

inline void Lay_Out_New_Install(const std::filesystem::path& shipped_defaults, const std::filesystem::path& samples) {
  namespace fs = std::filesystem;
  Apply_Missing_Ini_Values();
  constexpr auto replace = fs::copy_options::overwrite_existing;
  for (const auto& f : fs::directory_iterator(shipped_defaults))
    fs::copy_file(f.path(),
                  (f.path().extension() == ".prp" ? Folders().Files_Dir : Folders().Ini_Dir) + f.path().filename().string(),
                  replace);
  const auto& stations = Matched_Station_Extensions();
  for (const auto& f : fs::directory_iterator(samples)) {
    const std::string extension = f.path().extension().string();
    if (!extension.empty() && std::find(stations.begin(), stations.end(), extension.substr(1)) != stations.end())
      fs::copy_file(f.path(), Folders().Files_Dir + f.path().filename().string(), replace);
  }
}

// The default property tables written from their readable sources into target_dir, as
// Write_Tables_From_Csv writes them: converted once a process into a folder of its own and then
// copied, so that a test's new install costs the copies of its files and not a conversion through
// the safe writer each time (about half of a short screen test).
inline bool Lay_Out_Default_Tables(const std::filesystem::path& source_dir, const std::string& target_dir,
                                   std::string& error) {
  namespace fs = std::filesystem;
  struct Converted {
    bool ok = false;
    std::string error;
    std::vector<fs::path> files;
  };
  static Temp_Dir folder;
  static std::map<std::string, Converted> converted;  // by source folder
  const std::string key = fs::weakly_canonical(source_dir).string();
  auto it = converted.find(key);
  if (it == converted.end()) {
    Converted c;
    const std::string into = folder.File("tables" + std::to_string(converted.size()));
    fs::create_directories(into);
    c.ok = Write_Tables_From_Csv(source_dir.string(), into, c.error);
    for (const auto& f : fs::directory_iterator(into)) c.files.push_back(f.path());
    it = converted.emplace(key, std::move(c)).first;
  }
  error = it->second.error;
  bool ok = it->second.ok;
  for (const fs::path& f : it->second.files) {
    std::error_code ec;
    const std::string target = target_dir + "/" + f.filename().string();
    fs::copy_file(f, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error += "cannot write " + target + "\n";
      ok = false;
    }
  }
  return ok;
}

// A screen test's world laid out as a new install in dir's folders: the registry reset, the
// shipped defaults and samples in place, and the default property tables written from their
// readable sources into the program folder and loaded. The tables and the folder they were
// read from before are given back when it goes (after the test has closed its screens).
class New_Install {
 public:
  New_Install(const Temp_Dir& dir, const std::filesystem::path& shipped_defaults, const std::filesystem::path& samples)
      : saved_tables_(Prop_Tables()), saved_folder_(Folders().Properties_Dir) {
    Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Lay_Out_New_Install(shipped_defaults, samples);
    Folders().Properties_Dir = dir.File("app/");
    std::string error;
    EXPECT_TRUE(Lay_Out_Default_Tables(shipped_defaults / ".." / "tables", Folders().Properties_Dir, error))
        << error;
    Show_Notices(Load_Prop_Tables());
  }
  ~New_Install() {
    Prop_Tables() = saved_tables_;
    Folders().Properties_Dir = saved_folder_;
  }
  New_Install(const New_Install&) = delete;
  New_Install& operator=(const New_Install&) = delete;

 private:
  Prop_Table_State saved_tables_;
  std::string saved_folder_;
};

}  // namespace kx::test
