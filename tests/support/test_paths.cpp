#include "support/test_paths.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/calc_file_io.h"
#include "common/globals.h"

namespace kx::test {

Temp_Dir::Temp_Dir() : Temp_Dir(std::filesystem::temp_directory_path()) {}

Temp_Dir::Temp_Dir(const std::filesystem::path& base) {
  std::string tmpl = (base / "kxtest.XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl + "/";
  if (const char* home = std::getenv("XDG_DATA_HOME")) data_home_ = home;
}

Temp_Dir::~Temp_Dir() {
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && std::string(home).rfind(path_, 0) == 0) {
    if (data_home_)
      setenv("XDG_DATA_HOME", data_home_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void Use_Screen_Folders(const Temp_Dir& dir) {
  for (const char* sub : {"ini/", "files/", "app/", "docs/", "trash/"})
    std::filesystem::create_directories(dir.File(sub));
  setenv("XDG_DATA_HOME", dir.File("trash").c_str(), 1);
  auto& f = Folders();
  f.Ini_Dir = dir.File("ini/");
  f.Files_Dir = dir.File("files/");
  f.App_Dir = dir.File("app/");
  f.Docs_Dir = dir.File("docs/");
}

int Run_With_Full_Disk(long max_bytes, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // A write past the limit fails instead of ending the child, by the program's own start-up
    // step (the child starts from the signal's default).
    std::signal(SIGXFSZ, SIG_DFL);
    Let_Writes_Fail_At_Size_Limit();
    const rlimit limit{static_cast<rlim_t>(max_bytes), static_cast<rlim_t>(max_bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string Read_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write_Bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kx::test
