// The program's sources as the source-rule tests read them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace kx::test {

// The program's .cpp and .h files (tests excluded), by their paths from the root: the files git
// tracks, or, outside a git checkout, those a walk finds without following a link, so that a
// build folder, a stray link or a link loop in a working tree is never read.
inline std::vector<std::string> Program_Sources(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  auto wanted = [](const std::string& name) {
    const std::string ext = fs::path(name).extension().string();
    return (ext == ".cpp" || ext == ".h") && name.rfind("tests/", 0) != 0;
  };
  std::vector<std::string> names;
  const std::string command = "git -C '" + root.string() + "' ls-files -z 2>/dev/null";
  if (FILE* git = ::popen(command.c_str(), "r")) {
    std::string out;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, git)) > 0;) out.append(buf, n);
    if (::pclose(git) == 0)
      for (size_t at = 0, end; (end = out.find('\0', at)) != std::string::npos; at = end + 1) {
        const std::string name = out.substr(at, end - at);
        std::error_code ec;
        if (wanted(name) && fs::is_regular_file(fs::symlink_status(root / name, ec))) names.push_back(name);
      }
  }
  if (!names.empty()) return names;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; it != end; it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    const std::string name = fs::relative(it->path(), root, ec).generic_string();
    if (fs::is_directory(st) && (name == "tests" || name.rfind("build", 0) == 0 || name[0] == '.'))
      it.disable_recursion_pending();
    else if (fs::is_regular_file(st) && wanted(name))
      names.push_back(name);
  }
  return names;
}

// A source file's whole text.
inline std::string Source_Text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace kx::test
