/*
 * Pins the edge cases of the path, text and file helpers: the name and text tests work on strings
 * alone, while the last one follows a single temporary file from absent to writable, read-only and
 * deleted.
 */
#include "common/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/test_paths.h"

namespace kx {
namespace {

TEST(FileNames, SplitPathsWithoutTouchingTheDisk) {
  struct Case { std::string in, name, folder; };
  // A colon or backslash also ends the folder part, and a name with no separator comes back as its
  // own folder.
  const Case cases[] = {
      {"C:name.kxc", "name.kxc", "C"},
      {"/home/user/files/", "", "/home/user/files"},
      {"/home/user/a.kxc", "a.kxc", "/home/user"},
      {"plain", "plain", "plain"},
      {"old\\style\\b.kxc", "b.kxc", "old\\style"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(File_Name_Of(c.in), c.name) << c.in;
    EXPECT_EQ(Folder_Of(c.in), c.folder) << c.in;
  }
  EXPECT_EQ(File_Ext_Of("a"), "");
  EXPECT_EQ(File_Ext_Of("a.b.kxc"), "kxc");
  EXPECT_EQ(Strip_Ext("name.kxcxx"), "name.kxcxx");  // five-letter extension kept
  EXPECT_EQ(Strip_Ext("name.kxc"), "name");
  // The last component is dropped only when a slash ends the path; otherwise the path returns
  // unchanged.
  EXPECT_EQ(Parent_Folder_Of("/opt/mervane/APP/"), "/opt/mervane/");
  EXPECT_EQ(Parent_Folder_Of("/opt/mervane/APP"), "/opt/mervane/APP");
  EXPECT_EQ(Parent_Folder_Of("APP/"), "APP/");
  EXPECT_EQ(Parent_Folder_Of("/"), "");
}

TEST(FileTexts, TrimPadWordAndFormat) {
  // The explicit length 7 keeps the embedded null, at which a plain literal would end.
  std::string t = std::string("AB\0CD  ", 7);
  EXPECT_EQ(Trim_Null(t), "AB");
  EXPECT_EQ(t, "AB");
  std::string p = "AB  ";
  // Four characters become five: both blanks turn into nulls and one more follows.
  EXPECT_EQ(Pad_Null(p), std::string("AB\0\0\0", 5));
  EXPECT_EQ(First_Word("  Feet per sec "), "Feet");
  EXPECT_EQ(Decimal_Format(0), "0");
  EXPECT_EQ(Decimal_Format(3), "0.000");
  EXPECT_EQ(Decimal_Format(8), "0.00000000");
  std::vector<int> d(5, 0);
  Reset_Decimals(d);
  EXPECT_EQ(d, std::vector<int>(5, 3));
}

TEST(FileTests, ExistsReadOnlyAndDelete) {
  test::Temp_Dir dir;
  const std::string f = dir.File("calc.kxc");
  EXPECT_EQ(File_Exists("   ", 1), 0);
  EXPECT_EQ(File_Exists(f, 0), 0);
  EXPECT_FALSE(Delete_File(f));
  test::Write_Bytes(f, "x");
  EXPECT_EQ(File_Exists(f, 1), 1);
  EXPECT_EQ(File_Exists(dir.Path(), 0), 0);  // a folder is no file
  chmod(f.c_str(), 0444);
  // Only a nonzero second argument tells a read-only file (2) from a writable one (1).
  EXPECT_EQ(File_Exists(f, 0), 1);
  EXPECT_EQ(File_Exists(f, 1), 2);
  EXPECT_FALSE(Delete_File(f));  // read-only files stay
  chmod(f.c_str(), 0644);
  EXPECT_TRUE(Delete_File(f));
  EXPECT_EQ(File_Exists(f, 0), 0);
}

}  // namespace
}  // namespace kx
