// Saves that survive being killed part-way and a disk that fills: the path always holds a
// whole file, the old one or the new one, and the file saved over is kept in the trash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "common/calc_file_io.h"
#include "common/trash.h"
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

// The installed program's folders are never written, by root either: a save into one fails
// as one into a folder the process may not write, by any path that leads there (a link, ".."),
// while a folder whose name merely begins alike is written as ever.
TEST_F(Safe_Save, NoSaveWritesIntoAnUnwrittenFolderByAnyPath) {
  namespace fs = std::filesystem;
  fs::create_directories(dir.File("share/mervane/inputs"));
  fs::create_directories(dir.File("share/mervane2"));
  fs::create_directories(dir.File("user"));
  const std::string shipped = dir.File("share/mervane/inputs/CalcVelocity.ini");
  ASSERT_TRUE(Write_File_Safely(shipped, "shipped\r\n"));
  fs::create_symlink(dir.File("share/mervane"), dir.File("user/linked"));
  Set_Unwritten_Folders({dir.File("share/mervane/")});
  for (const std::string& path : {shipped, dir.File("share/mervane/new.ini"), dir.File("user/linked/inputs/CalcVelocity.ini"),
                                  dir.File("user/../share/mervane/inputs/CalcVelocity.ini")}) {
    EXPECT_EQ(Write_File_Safely(path, "written\r\n").problem, Save_Problem::Folder_Not_Writable) << path;
    EXPECT_FALSE(Replace_Keeping_Old(path, "written\r\n")) << path;
  }
  EXPECT_EQ(Read_File(shipped), "shipped\r\n");
  EXPECT_FALSE(fs::exists(dir.File("share/mervane/new.ini")));
  EXPECT_TRUE(Write_File_Safely(dir.File("share/mervane2/a.ini"), "mine\r\n"));
  EXPECT_TRUE(Write_File_Safely(dir.File("user/a.ini"), "mine\r\n"));
  Set_Unwritten_Folders({});
  EXPECT_TRUE(Write_File_Safely(shipped, "written\r\n"));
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

// A save killed part-way leaves its temporary, which the next save of the file removes; one
// that a save under way holds (in another window or instance) stays.
TEST_F(Safe_Save, AKilledSavesTemporaryGoesAndALiveOneStays) {
  namespace fs = std::filesystem;
  const std::string path = dir.File("t.tav");
  auto beside = [&] {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path() != fs::path(path)) names.insert(e.path().filename().string());
    return names;
  };
  const std::string big(4 << 20, 'x');
  int left = 0;
  for (int round = 0; round < 30 && left < 3; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      for (;;) Write_File_Safely(path, big);
    ::usleep(static_cast<useconds_t>(3000 + 700 * round));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    if (!beside().empty()) ++left;
    ASSERT_TRUE(Write_File_Safely(path, "saved\r\n"));
    EXPECT_EQ(beside(), std::set<std::string>{}) << "round " << round;
  }
  EXPECT_GT(left, 0) << "no save was killed while it wrote";

  const std::string live = dir.File(".t.tav.AbCdEf.kxtmp");
  const int fd = ::open(live.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(Write_File_Safely(path, "again\r\n"));
  EXPECT_TRUE(fs::exists(live));
  ::close(fd);
  ASSERT_TRUE(Write_File_Safely(path, "after\r\n"));
  EXPECT_FALSE(fs::exists(live));
}

// Runs check as a user other than root (nobody) in a child when the tests run as root, for
// whom no folder is closed; else in this process. Whether every check of it held.
bool As_A_User(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) _exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && check() ? 0 : 1);
  int st = 0;
  return waitpid(child, &st, 0) == child && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

mode_t Mode_Of(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Where a rename would not keep the file the user has, the save writes it where it is, once
// its older version is in the trash (as a copy, which the writing cannot reach): both names of
// a hard-linked file, a writable file in a folder the user may not write, another user's
// writable file in a sticky folder. A new file in that folder is refused, with that reason.
TEST_F(Safe_Save, WhereARenameWouldNotKeepTheFileItIsWrittenInPlace) {
  namespace fs = std::filesystem;
  const std::string a = dir.File("a.clc"), b = dir.File("b.clc");
  ASSERT_TRUE(Replace_Keeping_Old(a, "old\r\n"));
  ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
  ASSERT_TRUE(Replace_Keeping_Old(a, "new\r\n"));
  EXPECT_EQ(Read_File(b), "new\r\n");
  EXPECT_EQ(fs::hard_link_count(a), 2u);
  EXPECT_EQ(Read_File(Trash("files/a.clc")), "old\r\n");
  EXPECT_EQ(fs::hard_link_count(Trash("files/a.clc")), 1u);

  // The folders the other user works in, and the trash it keeps older versions in.
  ::chmod(dir.Path().c_str(), 0755);
  const std::string user_data = dir.File("user");
  fs::create_directories(user_data);
  ::chmod(user_data.c_str(), 0777);
  const std::string closed = dir.File("closed/"), shared = dir.File("shared/");
  fs::create_directories(closed);
  fs::create_directories(shared);
  test::Write_Bytes(closed + "f.clc", "old\r\n");
  test::Write_Bytes(shared + "f.clc", "old\r\n");
  ::chmod((closed + "f.clc").c_str(), 0666);
  ::chmod((shared + "f.clc").c_str(), 0666);
  ::chmod(closed.c_str(), 0555);
  ::chmod(shared.c_str(), 01777);
  const bool other_owner = ::geteuid() == 0;  // the shared file is root's, saved by nobody
  EXPECT_TRUE(As_A_User([&] {
    setenv("XDG_DATA_HOME", user_data.c_str(), 1);
    bool ok = Replace_Keeping_Old(closed + "f.clc", "new\r\n") && Read_File(closed + "f.clc") == "new\r\n";
    ok = ok && Replace_Keeping_Old(closed + "g.clc", "new\r\n").problem == Save_Problem::Folder_Not_Writable &&
         !fs::exists(closed + "g.clc");
    if (other_owner)
      ok = ok && Replace_Keeping_Old(shared + "f.clc", "new\r\n") && Read_File(shared + "f.clc") == "new\r\n";
    return ok;
  }));
  EXPECT_EQ(Mode_Of(closed + "f.clc"), 0666u);
  if (other_owner) {
    EXPECT_EQ(Mode_Of(shared + "f.clc"), 0666u);
  }
  ::chmod(closed.c_str(), 0755);
  std::set<std::string> kept;
  for (const auto& e : fs::directory_iterator(user_data + "/Trash/files")) kept.insert(Read_File(e.path().string()).value_or(""));
  EXPECT_EQ(kept, std::set<std::string>{"old\r\n"});
}

// A save in place killed at any moment leaves the older version whole or the new one, or the
// start of the new one (which its reader finds cut: never the two mixed, nor zeros where the
// new contents were to go); the older version's copy in the trash is whole, and it is the one
// the trash gives for the file.
TEST_F(Safe_Save, AKilledSaveInPlaceLeavesAWholeFileOrTheStartOfTheNewOne) {
  const std::string path = dir.File("line.clc"), other = dir.File("other name.clc");
  const std::string head = "KX51_LINE\r\n 1 \r\n";
  const std::string a = head + std::string(30000, 'a'), b = head + std::string(50000, 'b');
  ASSERT_TRUE(Replace_Keeping_Old(path, a));
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  std::mt19937 random(17);
  int cut = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      for (int i = 0;; ++i) Replace_Keeping_Old(path, i % 2 != 0 ? a : b);
    ::usleep(static_cast<useconds_t>(random() % 8000));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string now = Read_File(path).value_or("none");
    if (now != a && now != b) {
      ++cut;
      const bool start_of_new = now.size() >= head.size() && (a.rfind(now, 0) == 0 || b.rfind(now, 0) == 0);
      ASSERT_TRUE(start_of_new) << "round " << round << ": " << now.size() << " bytes, not the start of a version";
      const std::string kept = Trashed_Copy_Of(path);
      ASSERT_FALSE(kept.empty()) << "round " << round;
      const std::string older = Read_File(kept).value_or("");
      EXPECT_TRUE(older == a || older == b) << "round " << round << ": the trash's copy has " << older.size() << " bytes";
    }
    EXPECT_EQ(std::filesystem::hard_link_count(path), 2u) << "round " << round;
    ASSERT_TRUE(Replace_Keeping_Old(path, a));
    std::filesystem::remove_all(dir.File("data"));  // the trash would fill the disk
  }
  RecordProperty("cut", cut);
}

// Two instances saving one hard-linked file in place, a reader watching: the reader waits
// for a save under way and reads a whole version (or, past its wait, says the file is being
// written), and every copy the trash keeps is whole.
TEST_F(Safe_Save, TwoInstancesSavingInPlaceKeepWholeCopiesAndAreReadWhole) {
  const std::string path = dir.File("station.mon"), other = dir.File("linked.mon");
  const std::vector<std::string> contents{std::string(40000, 'a'), std::string(70000, 'b'), std::string(45000, 'c'),
                                          std::string(65000, 'd')};
  ASSERT_TRUE(Write_File_Safely(path, contents[0]));
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  std::vector<pid_t> children;
  for (int w = 0; w < 2; ++w) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failed = 0;
      for (int i = 0; i < 60; ++i) failed += !Replace_Keeping_Old(path, contents[static_cast<size_t>(2 * w + i % 2)]);
      _exit(failed);
    }
    children.push_back(child);
  }
  std::set<size_t> broken;
  int ended = 0;
  std::vector<int> status;
  while (ended < 2) {
    // (A reader that waited its while for saves that kept the file says it is being written.)
    const Whole_File read = Read_Whole_File(other);
    const std::optional<std::string>& now = read.bytes;
    if (!now ? !read.being_written : std::find(contents.begin(), contents.end(), *now) == contents.end())
      broken.insert(now ? now->size() : 0);
    for (pid_t& c : children) {
      int st = 0;
      if (c > 0 && waitpid(c, &st, WNOHANG) == c) {
        status.push_back(WIFEXITED(st) ? WEXITSTATUS(st) : 200);
        c = -1;
        ++ended;
      }
    }
  }
  EXPECT_EQ(status, (std::vector<int>{0, 0}));
  EXPECT_TRUE(broken.empty()) << "read at " << *broken.begin() << " bytes";
  int copies = 0;
  for (const auto& e : std::filesystem::directory_iterator(Trash("files"))) {
    ++copies;
    const std::string kept = Read_File(e.path().string()).value_or("");
    EXPECT_NE(std::find(contents.begin(), contents.end(), kept), contents.end()) << kept.size() << " bytes";
  }
  EXPECT_EQ(copies, 120);
}

// The file-size limit during a save in place leaves the file as it was, and the save names the
// limit (no full disk: the user would look for room that is there).
TEST_F(Safe_Save, TheFileSizeLimitDuringASaveInPlaceLeavesTheFileAndSaysSo) {
  const std::string path = dir.File("full.clc"), other = dir.File("linked.clc");
  ASSERT_TRUE(Write_File_Safely(path, "old\r\n"));
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  const int problem = test::Run_With_Full_Disk(1000, [&] {
    const Save_Result saved = Replace_Keeping_Old(path, std::string(5000, 'x'));
    return saved ? 100 : static_cast<int>(saved.problem);
  });
  EXPECT_EQ(problem, static_cast<int>(Save_Problem::Size_Limit));
  EXPECT_EQ(Read_File(other), "old\r\n");
  EXPECT_EQ(std::filesystem::hard_link_count(path), 2u);
  // The same for a save by rename.
  std::filesystem::remove(other);
  const int renamed = test::Run_With_Full_Disk(1000, [&] {
    const Save_Result saved = Write_File_Safely(path, std::string(5000, 'y'));
    return saved ? 100 : static_cast<int>(saved.problem);
  });
  EXPECT_EQ(renamed, static_cast<int>(Save_Problem::Size_Limit));
  EXPECT_EQ(Read_File(path), "old\r\n");
}

// A save stopped inside its lock (a debugger, a suspended machine) keeps another instance's
// save of the file, by either of its names, only a moment: that save gives up and says so, the
// file as it was. The stopped save, once it goes on, lands; a save that was waiting for it
// follows it rather than being lost under it.
TEST_F(Safe_Save, ASaveBesideAStoppedOneGivesUpOrFollowsIt) {
  for (const bool in_place : {true, false}) {
    SCOPED_TRACE(in_place ? "in place" : "by rename");
    const std::string path = dir.File(in_place ? "linked.clc" : "plain.clc"), other = dir.File("other name.clc");
    ASSERT_TRUE(Write_File_Safely(path, "old\r\n"));
    if (in_place) {
      ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    }
    // The child stops itself where its save holds the lock: keeping the older version.
    const auto stopped_save = [&] {
      const pid_t child = fork();
      if (child == 0)
        _exit(Write_File_Safely(path, "first\r\n",
                                [](const std::string& old) {
                                  ::raise(SIGSTOP);
                                  return Trash_Copy(old);
                                })
                  ? 0
                  : 1);
      int status = 0;
      return child > 0 && waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status) ? child : -1;
    };
    const auto finish = [](pid_t child) {
      int status = 0;
      ::kill(child, SIGCONT);
      return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    pid_t child = stopped_save();
    ASSERT_GT(child, 0);
    EXPECT_EQ(Write_File_Safely(in_place ? other : path, "second\r\n").problem, Save_Problem::Being_Written);
    EXPECT_EQ(test::Read_Bytes(path), "old\r\n");
    EXPECT_EQ(finish(child), 0);
    EXPECT_EQ(test::Read_Bytes(path), "first\r\n");
    // A save that waits while the stopped one goes on lands after it.
    ASSERT_TRUE(Write_File_Safely(path, "old\r\n"));
    child = stopped_save();
    ASSERT_GT(child, 0);
    bool later_saved = false;
    std::thread later([&] { later_saved = static_cast<bool>(Write_File_Safely(path, "second\r\n")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(finish(child), 0);
    later.join();
    EXPECT_TRUE(later_saved);
    EXPECT_EQ(test::Read_Bytes(path), "second\r\n");
    if (in_place) {
      EXPECT_EQ(test::Read_Bytes(other), "second\r\n");
    }
  }
}

// A save killed while it puts the older version into the trash leaves a whole entry there (the
// copy whole, with its info file) or none that the trash lists; what it left goes at the next
// save of the file.
TEST_F(Safe_Save, AKilledCopyIntoTheTrashLeavesAWholeEntryOrNone) {
  namespace fs = std::filesystem;
  const std::string path = dir.File("big.clc");
  const std::string a(3 << 20, 'a'), b(2 << 20, 'b');
  ASSERT_TRUE(Replace_Keeping_Old(path, a));
  ASSERT_TRUE(Replace_Keeping_Old(path, b));
  std::mt19937 random(29);
  int leftovers = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      for (int i = 0;; ++i) Replace_Keeping_Old(path, i % 2 != 0 ? a : b);
    ::usleep(static_cast<useconds_t>(2000 + random() % 20000));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    auto check = [&](bool after_save) {
      std::set<std::string> infos, files;
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(Trash("info"), ec)) infos.insert(e.path().filename().string());
      for (const auto& e : fs::directory_iterator(Trash("files"), ec)) {
        const std::string name = e.path().filename().string();
        if (name[0] == '.') {
          EXPECT_FALSE(after_save) << "round " << round << ": " << name << " left after a save";
          ++leftovers;
          continue;
        }
        files.insert(name);
        EXPECT_TRUE(infos.count(name + ".trashinfo")) << "round " << round << ": " << name << " has no info";
        const std::string kept = Read_File(e.path().string()).value_or("");
        EXPECT_TRUE(kept == a || kept == b) << "round " << round << ": " << name << " has " << kept.size() << " bytes";
      }
      for (const std::string& info : infos) {
        const std::string name = info.substr(0, info.size() - std::string(".trashinfo").size());
        if (after_save) {
          EXPECT_TRUE(files.count(name)) << "round " << round << ": " << info << " has no copy";
        }
      }
    };
    check(false);
    ASSERT_TRUE(Replace_Keeping_Old(path, a));
    check(true);
    if (round % 10 == 9) fs::remove_all(dir.File("data"));  // the trash would fill the disk
  }
  EXPECT_GT(leftovers, 0) << "no save was killed while it copied";
}

// With no home to keep an older version in, a save over a file says so (and still saves); one
// that would write in place leaves the file as it was, saying why.
TEST_F(Safe_Save, NoHomeKeepsNoOlderVersionAndSaysSo) {
  const std::string a = dir.File("a.clc"), b = dir.File("b.clc");
  const Save_Result first = Replace_Keeping_Old(a, "old\r\n");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first.old_not_kept) << "a new file has no older version";
  const char* home = std::getenv("HOME");
  const std::string saved_home = home ? home : "";
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const Save_Result saved = Replace_Keeping_Old(a, "new\r\n");
  ::link(a.c_str(), b.c_str());
  const Save_Result linked_saved = Replace_Keeping_Old(a, "third\r\n");
  if (home) setenv("HOME", saved_home.c_str(), 1);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(saved.old_not_kept);
  EXPECT_EQ(Read_File(a), "new\r\n");
  EXPECT_FALSE(linked_saved);
  EXPECT_EQ(linked_saved.problem, Save_Problem::Old_Not_Kept);
  EXPECT_EQ(Read_File(b), "new\r\n");
}

// An info file without a Path= line (cut short, or another program's) names no file: it is taken
// for no file's older version, neither by the file's name nor for a file of two names, however
// new its date.
TEST_F(Safe_Save, ATrashEntryThatNamesNoPathIsNoFilesCopy) {
  const std::string path = dir.File("plan.clc");
  ASSERT_TRUE(Replace_Keeping_Old(path, "first\r\n"));
  ASSERT_TRUE(Replace_Keeping_Old(path, "second\r\n"));
  const std::string linked = dir.File("fresh.clc"), other = dir.File("fresh link.clc");
  test::Write_Bytes(linked, "never saved over\r\n");
  ASSERT_EQ(::link(linked.c_str(), other.c_str()), 0);
  for (const char* stray : {"plan.5.clc", "unrelated.clc"}) {
    test::Write_Bytes(Trash(std::string("files/") + stray), "stray\r\n");
    test::Write_Bytes(Trash(std::string("info/") + stray + ".trashinfo"), "[Trash Info]\nDeletionDate=2099-01-01T00:00:00\n");
  }
  EXPECT_EQ(Trashed_Copy_Of(path), Trash("files/plan.clc"));
  EXPECT_EQ(Trashed_Copy_Of(linked), "");
  EXPECT_EQ(Trashed_Copy_Of(other), "");
}

// Finding a free name in the trash does not grow with the copies of one name it holds: past
// a hundred thousand of them an older version is still kept.
TEST_F(Safe_Save, TheTrashTakesACopyHoweverManyItHolds) {
  namespace fs = std::filesystem;
  const std::string path = dir.File("many.clc");
  ASSERT_TRUE(Replace_Keeping_Old(path, "first\r\n"));
  ASSERT_TRUE(Replace_Keeping_Old(path, "second\r\n"));  // makes the trash's folders
  for (int n = 2; n < 100000; ++n) {
    const std::string info = Trash("info/many." + std::to_string(n) + ".clc.trashinfo");
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << n;
    ::close(fd);
  }
  const Save_Result third = Replace_Keeping_Old(path, "third\r\n");
  ASSERT_TRUE(third);
  EXPECT_FALSE(third.old_not_kept);
  size_t copies = 0;
  for (const auto& e : fs::directory_iterator(Trash("files"))) copies += Read_File(e.path().string()) == "second\r\n";
  EXPECT_EQ(copies, 1u);
}

// Two windows or two instances saving one file at once, a reader watching without pause:
// every save succeeds, and the path holds the old file or one whole new one at every moment.
// Each writer saves its own two contents of several pages in turn, one through the trash as a
// calculation file is saved, the other as the settings are.
struct Two_Writers : Safe_Save {
  const std::string old_bytes = "old\r\n";
  const std::vector<std::string> contents{std::string(40000, 'a'), std::string(70000, 'b'), std::string(45000, 'c'),
                                          std::string(65000, 'd')};
  static constexpr int saves = 200;

  // Writer w's saves; the count that failed.
  int Write(const std::string& path, int w) const {
    int failed = 0;
    for (int i = 0; i < saves; ++i) {
      const std::string& bytes = contents[static_cast<size_t>(2 * w + i % 2)];
      if (!(w == 0 ? Replace_Keeping_Old(path, bytes) : Write_File_Safely(path, bytes))) ++failed;
    }
    return failed;
  }
  // Reads the path until done() says the writers have ended; the sizes of what was not whole.
  std::set<size_t> Watch(const std::string& path, const std::function<bool()>& done) const {
    std::set<size_t> broken;
    while (!done()) {
      const std::optional<std::string> now = Read_File(path);
      if (!now) broken.insert(0);
      else if (*now != old_bytes && std::find(contents.begin(), contents.end(), *now) == contents.end())
        broken.insert(now->size());
    }
    return broken;
  }
  void Check_Left(const std::string& path) const {
    const std::optional<std::string> last = Read_File(path);
    ASSERT_TRUE(last);
    EXPECT_TRUE(*last == contents[1] || *last == contents[3]) << last->size();
    // Nothing of the saves is left beside the file (the trash lies in data/).
    std::set<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"data", std::filesystem::path(path).filename().string()}));
  }
};

TEST_F(Two_Writers, TwoInstances) {
  const std::string path = dir.File("station.mon");
  ASSERT_TRUE(Write_File_Safely(path, old_bytes));
  std::vector<pid_t> children;
  for (int w = 0; w < 2; ++w) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(std::min(Write(path, w), 100));
    children.push_back(child);
  }
  std::vector<int> status(2, -1);
  const std::set<size_t> broken = Watch(path, [&] {
    for (size_t c = 0; c < 2; ++c)
      if (status[c] < 0) {
        int st = 0;
        if (waitpid(children[c], &st, WNOHANG) == children[c]) status[c] = WIFEXITED(st) ? WEXITSTATUS(st) : 200;
      }
    return status[0] >= 0 && status[1] >= 0;
  });
  EXPECT_EQ(status, (std::vector<int>{0, 0})) << "saves that failed, of " << saves << " each";
  EXPECT_TRUE(broken.empty()) << "read at " << *broken.begin() << " bytes";
  Check_Left(path);
}

TEST_F(Two_Writers, TwoWindows) {
  const std::string path = dir.File("KX50.ini");
  ASSERT_TRUE(Write_File_Safely(path, old_bytes));
  std::atomic<int> ended{0};
  int failed[2] = {0, 0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 2; ++w)
    writers.emplace_back([&, w] {
      failed[w] = Write(path, w);
      ++ended;
    });
  const std::set<size_t> broken = Watch(path, [&] { return ended == 2; });
  for (auto& t : writers) t.join();
  EXPECT_EQ(failed[0] + failed[1], 0);
  EXPECT_TRUE(broken.empty()) << "read at " << *broken.begin() << " bytes";
  Check_Left(path);
}

// A file the user made read-only is kept as it is by every save; any other file saved over
// keeps its mode, and a new one gets the mode the user's umask gives.
TEST_F(Safe_Save, AReadOnlyFileIsKeptAndAFileSavedOverKeepsItsMode) {
  namespace fs = std::filesystem;
  const std::function<Save_Result(const std::string&, const std::string&)> writers[] = {
      [](const std::string& p, const std::string& b) { return Write_File_Safely(p, b); },
      [](const std::string& p, const std::string& b) { return Replace_Keeping_Old(p, b); },
      [](const std::string& p, const std::string& b) { return Write_Scratch_File(p, b); }};
  auto mode_of = [](const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
  };
  const mode_t mask = ::umask(022);
  ::umask(mask);
  for (int w = 0; w < 3; ++w) {
    const std::string name = dir.File("w" + std::to_string(w) + "_");
    for (const mode_t mode : {0444, 0400, 0555}) {
      const std::string path = name + std::to_string(mode);
      test::Write_Bytes(path, "kept\r\n");
      ::chmod(path.c_str(), mode);
      EXPECT_FALSE(writers[w](path, "lost\r\n")) << w << " " << std::oct << mode;
      EXPECT_EQ(Read_File(path), "kept\r\n") << w << " " << std::oct << mode;
      EXPECT_EQ(mode_of(path), mode) << w;
    }
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
      const std::string path = name + std::to_string(mode);
      test::Write_Bytes(path, "old\r\n");
      ::chmod(path.c_str(), mode);
      EXPECT_TRUE(writers[w](path, "new\r\n")) << w << " " << std::oct << mode;
      EXPECT_EQ(Read_File(path), "new\r\n");
      EXPECT_EQ(mode_of(path), mode) << w;
    }
    const std::string fresh = name + "new";
    ASSERT_TRUE(writers[w](fresh, "new\r\n"));
    EXPECT_EQ(mode_of(fresh), 0666 & ~mask) << w;
  }
}

// A name as long as the file system takes (255 bytes, in one-byte or two-byte characters) is
// saved, over and over, with nothing left beside it.
TEST_F(Safe_Save, ANameAsLongAsTheDiskTakesIsSaved) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (size_t n = 249; n <= 255; ++n) names.push_back(std::string(n - 4, 'L') + ".clc");
  std::string wide;
  while (wide.size() + 2 + 4 <= 255) wide += "\xc3\xa9";  // é
  names.push_back(wide + ".clc");
  for (const std::string& name : names) {
    const std::string path = dir.File(name);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(Write_File_Safely(path, "first\r\n")) << name.size();
      ASSERT_TRUE(Replace_Keeping_Old(path, "second\r\n")) << name.size();
    }
    EXPECT_EQ(Read_File(path), "second\r\n");
  }
  size_t beside = 0;
  for (const auto& e : fs::directory_iterator(dir.Path())) beside += e.path().filename() != "data";
  EXPECT_EQ(beside, names.size());
}

}  // namespace
}  // namespace kx
