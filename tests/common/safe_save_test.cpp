// Saves that survive being killed part-way and a disk that fills: the path always holds a
// whole file, the old one or the new one, and the file saved over is kept in the trash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "common/calc_file_io.h"
#include "support/test_paths.h"

namespace kx {
namespace {

struct Safe_Save : ::testing::Test {
  test::Temp_Dir dir;
  std::string saved_data_home;
  bool had_data_home = false;
  void SetUp() override {
    if (const char* v = std::getenv("XDG_DATA_HOME")) {
      had_data_home = true;
      saved_data_home = v;
    }
    setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
  }
  void TearDown() override {
    if (had_data_home) setenv("XDG_DATA_HOME", saved_data_home.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }
  std::string Trash(const std::string& sub) const { return dir.File("data/Trash/" + sub); }
};

TEST_F(Safe_Save, SavingOverAFileKeepsTheOldOneInTheTrash) {
  const std::string path = dir.File("main st.clc");
  ASSERT_TRUE(Replace_Keeping_Old(path, "first\r\n"));
  EXPECT_FALSE(std::filesystem::exists(Trash("files")));
  ASSERT_TRUE(Replace_Keeping_Old(path, "second\r\n"));
  ASSERT_TRUE(Replace_Keeping_Old(path, "third\r\n"));
  EXPECT_EQ(Read_File(path), "third\r\n");
  EXPECT_EQ(Read_File(Trash("files/main st.clc")), "first\r\n");
  EXPECT_EQ(Read_File(Trash("files/main st.2.clc")), "second\r\n");
  const std::string info = Read_File(Trash("info/main st.clc.trashinfo")).value_or("");
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + dir.File("main%20st.clc") + "\nDeletionDate=", 0), 0u) << info;
  // Nothing of the save is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST_F(Safe_Save, AKilledSaveAlwaysLeavesAWholeFile) {
  // A child saves two different contents in turn without end and is killed at a random
  // moment: every time, the path holds one of them whole. Until the kill the path is watched
  // without pause, since a moment without a file is a moment at which a kill loses it.
  const std::string path = dir.File("line.clc");
  const std::string a(30000, 'a'), b(50000, 'b');
  ASSERT_TRUE(Replace_Keeping_Old(path, a));
  std::mt19937 random(13);
  for (int round = 0; round < 300; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) Replace_Keeping_Old(path, i % 2 != 0 ? a : b);
    }
    const auto kill_at = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 8000);
    bool missing = false;
    while (std::chrono::steady_clock::now() < kill_at) missing = missing || ::access(path.c_str(), F_OK) != 0;
    kill(child, SIGKILL);
    EXPECT_FALSE(missing) << "no file at the path during round " << round;
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::optional<std::string> now = Read_File(path);
    ASSERT_TRUE(now) << "no file after round " << round;
    ASSERT_TRUE(*now == a || *now == b) << "round " << round << ": " << now->size() << " bytes";
    std::filesystem::remove_all(dir.File("data"));  // the trash would fill the disk
  }
}

TEST_F(Safe_Save, AFullDiskLeavesTheOldFileAndNoTemporary) {
  const std::string path = dir.File("full.clc");
  ASSERT_TRUE(Write_File_Safely(path, "old\r\n"));
  const int saved = test::Run_With_Full_Disk(1000, [&] {
    return Replace_Keeping_Old(path, std::string(5000, 'x')) || Write_File_Safely(path, std::string(5000, 'y'));
  });
  EXPECT_EQ(saved, 0) << "a failed write was reported as saved";
  EXPECT_EQ(Read_File(path), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A save through a symbolic link writes the file the link points to (through a chain of
// links, relative or absolute, and for a link whose file is not there yet); the link stays a
// link, and the file saved over goes to the trash.
TEST_F(Safe_Save, SavingThroughALinkWritesTheFileItPointsTo) {
  namespace fs = std::filesystem;
  fs::create_directories(dir.File("real"));
  const std::string real = dir.File("real/line.clc");
  ASSERT_TRUE(Write_File_Safely(real, "old\r\n"));
  fs::create_symlink("real/line.clc", dir.File("near.clc"));      // relative
  fs::create_symlink(dir.File("near.clc"), dir.File("far.clc"));  // absolute, to a link
  ASSERT_TRUE(Replace_Keeping_Old(dir.File("far.clc"), "new\r\n"));
  EXPECT_TRUE(fs::is_symlink(dir.File("far.clc")));
  EXPECT_TRUE(fs::is_symlink(dir.File("near.clc")));
  EXPECT_EQ(Read_File(real), "new\r\n");
  EXPECT_EQ(Read_File(Trash("files/line.clc")), "old\r\n");
  ASSERT_TRUE(Write_File_Safely(dir.File("near.clc"), "newer\r\n"));
  EXPECT_EQ(Read_File(real), "newer\r\n");
  // A link to a file not written yet: the save makes the file.
  fs::create_symlink("real/first.clc", dir.File("first.clc"));
  ASSERT_TRUE(Replace_Keeping_Old(dir.File("first.clc"), "first\r\n"));
  EXPECT_TRUE(fs::is_symlink(dir.File("first.clc")));
  EXPECT_EQ(Read_File(dir.File("real/first.clc")), "first\r\n");
  // Nothing of the saves is left beside the files.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("real")), {}), 2);

  // A loop of links (a -> b -> a) names no file: every save fails and the links stay links.
  fs::create_symlink("b.clc", dir.File("a.clc"));
  fs::create_symlink("a.clc", dir.File("b.clc"));
  EXPECT_FALSE(Replace_Keeping_Old(dir.File("a.clc"), "lost\r\n"));
  EXPECT_FALSE(Write_File_Safely(dir.File("b.clc"), "lost\r\n"));
  for (const char* name : {"a.clc", "b.clc"}) {
    EXPECT_TRUE(fs::is_symlink(dir.File(name))) << name;
    EXPECT_FALSE(fs::exists(dir.File(std::string(".") + name + ".kxtmp"))) << name;
  }
  EXPECT_EQ(fs::read_symlink(dir.File("a.clc")), "b.clc");
}

// A save killed part-way leaves its hidden temporary file; the next save of the file replaces
// it, whatever it is (an ordinary file, one that cannot be written, a link to another file).
TEST_F(Safe_Save, TheNextSaveRemovesAStaleTemporaryFile) {
  namespace fs = std::filesystem;
  const std::string path = dir.File("t.tav"), stale = dir.File(".t.tav.kxtmp");
  const std::string other = dir.File("other.txt");
  test::Write_Bytes(other, "keep");
  for (int kind = 0; kind < 3; ++kind) {
    if (kind == 2) {
      fs::create_symlink(other, stale);
    } else {
      test::Write_Bytes(stale, "half a sa");
      if (kind == 1) fs::permissions(stale, fs::perms::owner_read);
    }
    ASSERT_TRUE(Replace_Keeping_Old(path, "saved " + std::to_string(kind))) << kind;
    EXPECT_EQ(Read_File(path), "saved " + std::to_string(kind)) << kind;
    EXPECT_FALSE(fs::exists(fs::symlink_status(stale))) << kind;
  }
  EXPECT_EQ(Read_File(other), "keep");
}

}  // namespace
}  // namespace kx
