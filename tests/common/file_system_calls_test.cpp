// A file-system call that can throw (a link loop, a folder that cannot be read, a name too
// long) would end the program from wherever it is made: the program makes every one with its
// error code, and reads past a failure. The program's sources are checked for a call of
// std::filesystem made without one, and the readers are given a loop of links to read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "support/program_sources.h"
#include "support/test_paths.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

// The end of the argument list that opens at text[open] ('('), npos when it does not close.
size_t Closing(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t at = open; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at;
  }
  return std::string::npos;
}

// The last argument of a list, without blanks.
std::string Last_Argument(const std::string& args) {
  int depth = 0;
  size_t start = 0;
  for (size_t at = 0; at < args.size(); ++at) {
    if (args[at] == '(' || args[at] == '{' || args[at] == '[') ++depth;
    if (args[at] == ')' || args[at] == '}' || args[at] == ']') --depth;
    if (args[at] == ',' && depth == 0) start = at + 1;
  }
  std::string last = args.substr(start);
  std::erase_if(last, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  return last;
}

// The calls of a text that can throw a filesystem_error: a call of std::filesystem whose last
// argument is no error code (one named ec, or ..._ec, or error) nor a status, and a range-for over a
// folder's entries, whose step throws.
std::vector<std::string> Throwing_Calls(const std::string& text) {
  static const char* const names[] = {
      "exists", "is_regular_file", "is_directory", "is_symlink", "is_empty", "is_other", "is_fifo",
      "is_block_file", "is_character_file", "is_socket", "file_size", "hard_link_count",
      "last_write_time", "status", "symlink_status", "remove", "remove_all", "rename", "copy",
      "copy_file", "copy_symlink", "create_directory", "create_directories", "create_symlink",
      "create_directory_symlink", "create_hard_link", "read_symlink", "canonical", "weakly_canonical",
      "absolute", "relative", "proximate", "equivalent", "permissions", "resize_file", "space",
      "temp_directory_path", "directory_iterator", "recursive_directory_iterator"};
  std::vector<std::string> found;
  for (const char* prefix : {"std::filesystem::", "fs::"}) {
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
      if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_' ||
                     (std::string_view(prefix) == "fs::" && text[at - 1] == ':')))
        continue;
      const size_t name_at = at + std::string_view(prefix).size();
      size_t end = name_at;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      const std::string name = text.substr(name_at, end - name_at);
      if (std::find(std::begin(names), std::end(names), name) == std::end(names)) continue;
      size_t open = end;
      // A declared iterator: "fs::directory_iterator it(folder, ec)".
      while (open < text.size() && (std::isalnum(static_cast<unsigned char>(text[open])) || text[open] == '_' ||
                                    text[open] == ' '))
        ++open;
      if (open >= text.size() || text[open] != '(') continue;  // a type named, not called
      const size_t close = Closing(text, open);
      if (close == std::string::npos) continue;
      const std::string args = text.substr(open + 1, close - open - 1);
      if (args.find_first_not_of(" \n") == std::string::npos) continue;  // an end iterator
      const std::string last = Last_Argument(args);
      // (A test of a status already had, "fs::exists(fs::symlink_status(p, ec))" or of a
      // status held, never throws.)
      const bool with_code = last == "ec" || last == "error" || (last.size() > 3 && last.ends_with("_ec")) ||
                             last.find("status") != std::string::npos;
      const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
      if (!with_code) found.push_back(name + " at line " + std::to_string(line));
      // A range-for over the entries steps with the throwing increment.
      if (name.ends_with("directory_iterator")) {
        const size_t line_start = text.rfind('\n', at) + 1;
        const std::string before = text.substr(line_start, at - line_start);
        if (before.find("for (") != std::string::npos && before.find(':') != std::string::npos &&
            before.find(';') == std::string::npos)
          found.push_back("range-for over " + name + " at line " + std::to_string(line));
      }
    }
  }
  return found;
}

TEST(File_System_Calls, NoCallOfTheProgramCanThrow) {
  const fs::path root = KX_SOURCE_DIR;
  const std::vector<std::string> sources = test::Program_Sources(root);
  ASSERT_FALSE(sources.empty());
  std::vector<std::string> offenders;
  for (const std::string& name : sources) {
    if (name.rfind("bench/", 0) == 0 || name.rfind("data/tools/", 0) == 0) continue;  // not shipped in the program
    for (const std::string& call : Throwing_Calls(test::Source_Text(root / name))) offenders.push_back(name + ": " + call);
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
  // The check finds what it looks for, and passes what holds its error code.
  using V = std::vector<std::string>;
  EXPECT_EQ(Throwing_Calls("if (!std::filesystem::exists(path)) return;"), V{"exists at line 1"});
  EXPECT_EQ(Throwing_Calls("x;\nauto n = fs::file_size(fs::path(p));"), V{"file_size at line 2"});
  EXPECT_EQ(Throwing_Calls("for (const auto& e : fs::directory_iterator(dir, ec)) {"),
            V{"range-for over directory_iterator at line 1"});
  EXPECT_EQ(Throwing_Calls("fs::exists(fs::symlink_status(p, ec)); fs::remove(p, remove_ec);"
                           "for (fs::directory_iterator it(d, ec), end; it != end; it.increment(ec)) {}"
                           "fs::path q = fs::path(p); fs::file_status s; std::error_code error; fs::copy(a, b, error);"),
            V{});
}

// The readers of every file given a loop of symbolic links where the file should be: nothing
// is read, nothing throws, and the name is still seen as taken.
TEST(File_System_Calls, ALoopOfLinksReadsAsNoFile) {
  test::Temp_Dir dir;
  const std::string a = dir.File("a.clc"), b = dir.File("b.clc");
  fs::create_symlink("b.clc", a);
  fs::create_symlink("a.clc", b);
  EXPECT_FALSE(Read_File(a));
  EXPECT_FALSE(Calc_Reader::Open(a));
  EXPECT_EQ(File_Exists(a, 1), 0);
  EXPECT_TRUE(File_Locked(a));
  EXPECT_TRUE(Name_Taken(a));
  EXPECT_FALSE(Name_Taken(dir.File("none.clc")));
  EXPECT_EQ(Read_Remembered_Choices(a, 3), std::vector<std::string>(3));
  EXPECT_FALSE(Write_File_Safely(a, "x\r\n"));
  EXPECT_TRUE(fs::is_symlink(a));
}

// A hold on a file is seen by whoever looks, the holder included, for as long as it is kept;
// a file that is not there is held by no one.
TEST(File_Holds, AHoldIsSeenWhileItIsKept) {
  test::Temp_Dir dir;
  const std::string path = dir.File("table.csv");
  EXPECT_EQ(Hold_File(path), -1);
  EXPECT_FALSE(File_Held(path));
  test::Write_Bytes(path, "a table\r\n");
  EXPECT_FALSE(File_Held(path));
  const int hold = Hold_File(path);
  ASSERT_GE(hold, 0);
  EXPECT_TRUE(File_Held(path));
  const int second = Hold_File(path);  // holds are shared: a second holder is let in
  EXPECT_GE(second, 0);
  ::close(hold);
  EXPECT_TRUE(File_Held(path));
  ::close(second);
  EXPECT_FALSE(File_Held(path));
}

}  // namespace
}  // namespace kx
