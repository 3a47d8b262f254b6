// Temporary folders for tests, removed when the object goes.
#pragma once

#include <filesystem>

#include <functional>
#include <optional>
#include <string>

namespace kx::test {

// A desktop trash pointed into the folder (Use_Screen_Folders) is pointed back, as it goes, at
// the one named when it was made: a later test's save never makes the folder again.
class Temp_Dir {
 public:
  Temp_Dir();
  // In base rather than the temporary folder the environment names.
  explicit Temp_Dir(const std::filesystem::path& base);
  ~Temp_Dir();
  Temp_Dir(const Temp_Dir&) = delete;
  Temp_Dir& operator=(const Temp_Dir&) = delete;
  // The folder, ending with "/".
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
  std::optional<std::string> data_home_;  // XDG_DATA_HOME as it was made
};

// Points the program's folders at subfolders of dir (ini/, files/, app/, docs/), made here,
// and the desktop trash at dir's trash/, so that a screen test touches nothing outside dir.
void Use_Screen_Folders(const Temp_Dir& dir);

// Runs body in a child process whose files cannot grow beyond max_bytes (a disk that fills
// part-way through a write, or a ulimit -f), set up as the program starts; the child's exit
// code is body's result, -1 when it did not end normally (a signal ended it).
int Run_With_Full_Disk(long max_bytes, const std::function<int()>& body);

// Whole-file helpers working on bytes.
std::string Read_Bytes(const std::string& path);
void Write_Bytes(const std::string& path, const std::string& bytes);

}  // namespace kx::test
