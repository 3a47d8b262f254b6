// Engines and common code never talk to the user: they return what they found (Notices, a
// refusal) or ask through the Calc_Dialogue their caller passes. Only the messenger itself and
// the dialogue's bridge to it call Msg(); app/ and the screens show what the engines found. Nor
// do they read what the screen shows for a number: a unit comes from its list, not its caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Engine folders whose messages still go straight to the messenger; each leaves this list
// once its engine hands back what it found.
const std::set<std::string> Still_To_Do = {};

// The messenger and the dialogue's bridge to it.
const std::set<std::string> Messenger_Files = {"common/messenger.cpp", "common/messenger.h",
                                               "common/calc_outcome.cpp"};

bool Source_File(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h";
}

// The folders that must keep quiet: common/ and every area's engine/.
std::vector<std::string> Quiet_Folders(const fs::path& root) {
  std::vector<std::string> folders{"common"};
  for (const auto& area : fs::directory_iterator(root))
    if (area.is_directory() && fs::is_directory(area.path() / "engine"))
      folders.push_back(area.path().filename().string() + "/engine");
  return folders;
}

TEST(Engine_Dialogue, NoEngineFolderCallsTheMessenger) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  std::set<std::string> still_calling;
  for (const std::string& folder : Quiet_Folders(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !Source_File(entry.path())) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      if (Messenger_Files.count(rel)) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find("Msg()") == std::string::npos) continue;
      if (Still_To_Do.count(folder)) still_calling.insert(folder);
      else offenders.push_back(rel);
    }
  }
  EXPECT_TRUE(offenders.empty()) << "calls Msg(): " << ::testing::PrintToString(offenders);
  // A folder done leaves the list, so that it stays done.
  for (const std::string& folder : Still_To_Do)
    EXPECT_TRUE(still_calling.count(folder)) << folder << " no longer calls Msg(): take it off the list";
}

// An engine computes from the values and units of its inputs, never from a text the screen
// shows: a caption that shows another row's unit is read as that row's unit list.
TEST(Engine_Inputs, NoEngineReadsAUnitCaption) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  for (const std::string& folder : Quiet_Folders(root))
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !Source_File(entry.path())) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find("Text(Role::UNITS") != std::string::npos)
        offenders.push_back(fs::relative(entry.path(), root).generic_string());
    }
  EXPECT_TRUE(offenders.empty()) << "reads a units caption: " << ::testing::PrintToString(offenders);
}

}  // namespace
