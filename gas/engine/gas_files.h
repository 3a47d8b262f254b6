// Small file helpers of the gas engine: finding settings files whatever their letter case,
// the first item of a file, and the modification stamp used to keep parsed copies fresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kx::gas {

// The path of `name` inside `folder` (which ends with "/"), matching the name without regard
// to letter case; empty when there is no such ordinary file.
std::string Find_File_No_Case(const std::string& folder, const std::string& name);

// Looks for name + ".ini" in the Ini folder, then in the program folder. Sets `path` to the
// file found (the Ini folder's path when neither exists) and returns its first item, empty
// when the file is missing or empty.
std::string Find_Last_Inputs(const std::string& name, std::string& path);

// True when the text names a file: neither empty nor "None" in any letter case.
bool Names_A_File(const std::string& name);

// What tells a rewritten file from the one read before: modification time and size.
struct File_Stamp {
  std::int64_t mtime_ns = 0;
  std::int64_t size = 0;
  bool operator==(const File_Stamp&) const = default;
};
// nullopt when no ordinary file is at the path.
std::optional<File_Stamp> Stamp_Of(const std::string& path);

}  // namespace kx::gas
