// A screen's calculation file is its declaration alone: its file_lines (and older_layouts) say
// every line it writes and reads, so a reader of the layout reads one table. No screen writes or
// reads a line by hand in Write_Extra/Read_Extra.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Screens whose files are still partly written by hand; each leaves this list once its lines
// are declared.
const std::set<std::string> Still_Hand_Written = {
};

TEST(Declared_Files, NoScreenWritesAFileLineByHand) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  std::set<std::string> still_writing;
  for (const auto& area : fs::directory_iterator(root)) {
    const fs::path screens = area.path() / "screens";
    if (!area.is_directory() || !fs::is_directory(screens)) continue;
    for (const auto& entry : fs::directory_iterator(screens)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find("Write_Extra(") == std::string::npos && text.find("Read_Extra(") == std::string::npos) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      const std::string stem = fs::relative(entry.path(), root).replace_extension().generic_string();
      if (Still_Hand_Written.count(stem)) still_writing.insert(stem);
      else offenders.push_back(rel);
    }
  }
  EXPECT_TRUE(offenders.empty()) << "writes file lines by hand: " << ::testing::PrintToString(offenders);
  // A screen done leaves the list, so that it stays done.
  for (const std::string& screen : Still_Hand_Written)
    EXPECT_TRUE(still_writing.count(screen)) << screen << " no longer writes by hand: take it off the list";
}

}  // namespace
