/*
 * Implements the helpers of the shell tests that prepare folders and placeholder table files and
 * read a text file back as lines.
 */
#include "shell_fixture.h"

#include <filesystem>
#include <sstream>

namespace kx::test {

void Shell_Test::Make_Dir(const std::string& path) { std::filesystem::create_directories(path); }

// The folder must end in a slash, as the names are appended directly.
void Shell_Test::Make_Tables(const std::string& folder) {
  Make_Dir(folder);
  for (const char* f : {"compressor.cpf", "fitting.fpf", "pipe.ppf", "regulator.rpf", "relief.lpf", "valve.vpf",
                        "well.wpf", "meter.mpf", "efv.epf"})
    Write_Bytes(folder + f, "x");
}

// Splits at CRLF only. A final CRLF adds no empty line, and an empty file gives none.
std::vector<std::string> Shell_Test::Lines(const std::string& path) {
  std::string bytes = Read_Bytes(path);
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

}  // namespace kx::test
