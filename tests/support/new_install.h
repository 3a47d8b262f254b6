// The folders of a new install, laid out as the installer lays them out: the shipped last
// inputs and base conditions (in the Ini folder, where a screen looks first), the gas-property
// file and the station samples in the Files folder (the Station MatchMaker reads the stations
// marked for matching there). The property tables are the caller's.
#pragma once

#include <algorithm>
#include <filesystem>

#include "common/globals.h"
#include "stations/engine/station_match.h"

namespace kx::test {

inline void Lay_Out_New_Install(const std::filesystem::path& shipped_defaults, const std::filesystem::path& samples) {
  namespace fs = std::filesystem;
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

}  // namespace kx::test
