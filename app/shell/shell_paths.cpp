/*
 * Answers file and folder questions with plain results, taking filesystem errors as error codes
 * instead of exceptions.
 */
#include "app/shell/shell_paths.h"

#include <filesystem>
#include <system_error>

#include "common/ascii_case.h"
#include "common/file_utils.h"

namespace kx {

namespace fs = std::filesystem;

bool Is_File(const std::string& path) { return File_Exists(path) != 0; }

bool Is_Folder(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Make_Folder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The result comes from a fresh check, since create_directories also returns false for a folder
  // that already exists.
  return Is_Folder(folder);
}

std::string Find_Any_Case(const std::string& folder, const std::string& name) {
  std::string exact = folder + name;
  // An exact match wins over other spellings.
  if (Is_File(exact) || !Is_Folder(folder)) return exact;
  std::string want = Upper_Case(name);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string file = it->path().filename().string();
    // "Notes.TXT" is found for "notes.txt", but a folder of that name is passed over.
    if (Upper_Case(file) == want && Is_File(folder + file)) return folder + file;
  }
  return exact;
}

std::string Trim_Blanks(const std::string& text) {
  auto b = text.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  auto e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

}  // namespace kx
