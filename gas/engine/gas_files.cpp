#include "gas/engine/gas_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "common/ascii_case.h"
#include "common/calc_file_io.h"
#include "common/globals.h"

namespace kx::gas {

namespace {

bool Is_Ordinary_File(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string Find_File_No_Case(const std::string& folder, const std::string& name) {
  if (Is_Ordinary_File(folder + name)) return folder + name;
  std::error_code ec;
  std::string want = Lower_Case(name);
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (Lower_Case(n) == want && Is_Ordinary_File(folder + n)) return folder + n;
  }
  return {};
}

std::string Find_Last_Inputs(const std::string& name, std::string& path) {
  std::string file = name + ".ini";
  std::string found = Find_File_No_Case(Folders().Ini_Dir, file);
  if (found.empty()) found = Find_File_No_Case(Shipped_Inputs_Dir(), file);
  if (found.empty()) {
    path = Folders().Ini_Dir + file;
    return {};
  }
  path = found;
  auto reader = Calc_Reader::Open(found);
  std::string first;
  if (!reader || !reader->Item(first)) return {};
  return first;
}

bool Names_A_File(const std::string& name) {
  // Without a copy: every compressibility asks this of its gas file's name.
  size_t n = name.size();
  while (n > 0 && (name[n - 1] == ' ' || name[n - 1] == '\0')) --n;
  if (n == 0) return false;
  if (n != 4) return true;
  for (size_t i = 0; i < 4; ++i)
    if (Ascii_Lower(name[i]) != "none"[i]) return true;
  return false;
}

std::optional<File_Stamp> Stamp_Of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return File_Stamp{static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
                    static_cast<std::int64_t>(st.st_size)};
}

}  // namespace kx::gas
