// A screen's calculation file is its declaration alone: its file_lines (and older_layouts) say
// every line it writes and reads, so a reader of the layout reads one table. No screen writes or
// reads a line by hand in Write_Extra/Read_Extra, nor an older version in a reader of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The screens' source files, each with its text, by their path below the source root.
std::vector<std::pair<std::string, std::string>> Screen_Sources() {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::pair<std::string, std::string>> sources;
  for (const auto& area : fs::directory_iterator(root)) {
    const fs::path screens = area.path() / "screens";
    if (!area.is_directory() || !fs::is_directory(screens)) continue;
    for (const auto& entry : fs::directory_iterator(screens)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      sources.emplace_back(fs::relative(entry.path(), root).generic_string(),
                           std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
  }
  return sources;
}

TEST(Declared_Files, NoScreenWritesAFileLineByHand) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  for (const auto& [path, text] : Screen_Sources())
    if (text.find("Write_Extra(") != std::string::npos || text.find("Read_Extra(") != std::string::npos)
      offenders.push_back(path);
  EXPECT_TRUE(offenders.empty()) << "writes file lines by hand: " << ::testing::PrintToString(offenders);
  // Nor does the frame offer a hook for it.
  std::ifstream frame(root / "app/frame/calc_screen.h", std::ios::binary);
  const std::string header((std::istreambuf_iterator<char>(frame)), std::istreambuf_iterator<char>());
  EXPECT_EQ(header.find("_Extra(Calc_"), std::string::npos);
}

// Every older version is a declared layout too: no screen reads one by hand, and the frame
// offers no hook for it.
TEST(Declared_Files, NoScreenReadsAnOlderVersionByHand) {
  std::vector<std::string> offenders;
  for (const auto& [path, text] : Screen_Sources())
    if (text.find("Read_Older(") != std::string::npos) offenders.push_back(path);
  EXPECT_TRUE(offenders.empty()) << "reads an older file version by hand instead of declaring its layout: "
                                 << ::testing::PrintToString(offenders);
  const fs::path root = KX_SOURCE_DIR;
  std::ifstream frame(root / "app/frame/calc_screen.h", std::ios::binary);
  const std::string header((std::istreambuf_iterator<char>(frame)), std::istreambuf_iterator<char>());
  EXPECT_EQ(header.find("Read_Older("), std::string::npos);
}

}  // namespace
