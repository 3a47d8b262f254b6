#include "common/file_utils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kx {

namespace fs = std::filesystem;

namespace {

std::string Right_Trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = 0;
  while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
  return Right_Trim(s.substr(b));
}

// Position of the last "/", "\" or ":", npos when there is none.
size_t Last_Separator(const std::string& s, size_t before = std::string::npos) {
  if (s.empty()) return std::string::npos;
  size_t i = before == std::string::npos ? s.size() : before;
  while (i > 0) {
    --i;
    if (Is_Path_Separator(s[i]) || s[i] == ':') return i;
  }
  return std::string::npos;
}

}  // namespace

bool Is_Path_Separator(char c) { return c == '/' || c == '\\'; }

std::string With_Separator(const std::string& folder) {
  if (folder.empty() || Is_Path_Separator(folder.back())) return folder;
  return folder + "/";
}

bool File_Locked(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return !in.is_open();
}

int Hold_File(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool File_Held(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

bool Name_Taken(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::exists(fs::symlink_status(fs::path(path), ec));
}

int File_Exists(const std::string& path, int check) {
  int result = 0;
  try {
    std::string p = Trim(path);
    if (p.empty()) return 0;
    std::error_code ec;
    const fs::path fp(p);
    if (!fs::is_regular_file(fp, ec) || ec) return 0;
    const std::string name = fp.filename().string();
    if (!name.empty() && name[0] == '.') return 0;  // hidden
    result = 1;
    if (check != 0 && File_Read_Only(p) != 0) result = 2;
  } catch (...) {
  }
  return result;
}

int File_Read_Only(const std::string& path) {
  if (File_Exists(path, 0) == 0) return 0;
  try {
    std::error_code ec;
    const auto perms = fs::status(fs::path(Trim(path)), ec).permissions();
    if (!ec && (perms & fs::perms::owner_write) == fs::perms::none) return 1;
  } catch (...) {
    return 0;
  }
  return File_Locked(Trim(path)) ? 1 : 0;
}

std::string File_Name_Of(const std::string& path) {
  std::string p = path;
  p = Trim_Null(p);
  if (Trim(p).empty()) return "";
  const size_t i = Last_Separator(p);
  return i == std::string::npos ? p : p.substr(i + 1);
}

std::string File_Ext_Of(const std::string& file_name) {
  if (file_name.size() < 2) return "";
  const size_t i = file_name.rfind('.');
  return i == std::string::npos ? "" : file_name.substr(i + 1);
}

std::string Strip_Ext(const std::string& file_name) {
  if (file_name.size() < 2) return file_name;
  const size_t first = file_name.size() >= 4 ? file_name.size() - 4 : 0;
  for (size_t i = file_name.size(); i > first; --i)
    if (file_name[i - 1] == '.') return file_name.substr(0, i - 1);
  return file_name;
}

std::string Folder_Of(const std::string& path) {
  if (path.size() < 2) return "";
  const size_t i = Last_Separator(path);
  return i == std::string::npos ? path : path.substr(0, i);
}

std::string Parent_Folder_Of(const std::string& folder) {
  if (folder.size() < 2) return "";
  const char last = folder.back();
  if (!Is_Path_Separator(last)) return folder;
  const size_t i = Last_Separator(folder, folder.size() - 1);
  if (i == std::string::npos) return folder;
  if (folder[i] == ':') return folder.substr(0, i) + "/";
  return folder.substr(0, i + 1);
}

bool Delete_File(const std::string& path) {
  if (File_Exists(path, 1) != 1) return false;
  std::error_code ec;
  fs::remove(fs::path(Trim(path)), ec);
  return true;
}

std::string Trim_Null(std::string& text) {
  const size_t nul = text.find('\0');
  if (nul != std::string::npos)
    text.erase(nul);
  else
    text = Right_Trim(text);
  return Right_Trim(text);
}

std::string Pad_Null(std::string& text) {
  const size_t length = text.size();
  Trim_Null(text);
  if (text.size() < length + 1) text.append(length + 1 - text.size(), '\0');
  return text;
}

std::string First_Word(const std::string& text) {
  const std::string t = Trim(text);
  const size_t blank = t.find(' ');
  return blank == std::string::npos ? t : t.substr(0, blank);
}

std::string Decimal_Format(int n) {
  if (n <= 0) return "0";
  if (n > 15) n = 15;  // beyond what a float or double can show
  return "0." + std::string(static_cast<size_t>(n), '0');
}

void Reset_Decimals(std::vector<int>& decimals) {
  for (auto& d : decimals) d = 3;
}

}  // namespace kx
