// The command line, the initialization file KX50.ini and the folder checks.
#include <filesystem>

#include "app/shell/command_line.h"
#include "app/shell/ini_file.h"
#include "app/shell/shell_services.h"
#include "shell_fixture.h"

namespace kx::test {
namespace {

// Parses command lines first, then drives KX50.ini through reads and writes inside the fixture's
// temporary install tree. Several ini tests take the lines of a well-formed file, change some by
// position, write the bytes back, reset the shell state and read again, so that what they check
// comes from the file. The layout is positional and the vectors count from 0, so file line n is
// lines[n - 1]. Reading also runs the folder checks, whose warnings land in the scripted
// messenger.
TEST(ShellCommandLine, OptionsAtTheStartInAnyCase) {
  struct Case {
    const char* line;
    const char* ini_dir;
    bool notice;
  } cases[] = {
      {"", "", true},
      {"somefile.k51", "", true},
      {"/ini_dir=/Data/Mixed Case/", "/Data/Mixed Case/", true},
      {"  /INI_DIR=/srv/kx  ", "/srv/kx/", true},  // trimmed; the folder gets its "/"
      {"/INI_DIR=", "", true},
      {"/no_notice", "", false},
      {"/NO_NOTICE and more", "", false},
      {"/NO_NOTICE /INI_DIR=/a/", "", false},
      {"/INI_DIR=/a/ /NO_NOTICE", "/a/ /NO_NOTICE/", true},  // the rest of the line is the folder
  };
  for (const Case& c : cases) {
    Command_Options o = Parse_Command_Line(c.line);
    EXPECT_EQ(o.ini_file_dir, c.ini_dir) << c.line;
    EXPECT_EQ(o.show_notice, c.notice) << c.line;
  }
  // The words are joined with one space, so a folder split at its blank comes together again and
  // the parser can take it as one.
  EXPECT_EQ(Join_Arguments({"/INI_DIR=/my", "dir/"}), "/INI_DIR=/my dir/");
}

class ShellIni : public Shell_Test {
 protected:
  std::string Ini() { return Ini_File_Path(); }
  // The values passed in are all different, so a test can tell one that was kept from one that was
  // replaced.
  Window_Placement Read() { return Read_Ini_File({0, 10, 20, 30, 40}); }
  // A well-formed file's lines, as this program writes them.
  std::vector<std::string> Default_Lines() {
    // The tables must be there before the read, or it would add a warning for each kind.
    Make_Tables(root.Path() + "Properties/");
    // This read finds no file and sets the install defaults that the bytes below are made from.
    // Reading must not create the file, which the empty line list checks.
    Read();
    auto lines = Lines(Ini());  // nothing written yet
    EXPECT_TRUE(lines.empty());
    std::string bytes = Ini_File_Bytes({0, 100, 200, 3000, 4000});
    Write_Bytes(Ini(), bytes);
    return Lines(Ini());
  }
};

TEST_F(ShellIni, MissingFileGivesDefaultsInstallFoldersAndTableWarnings) {
  Window_Placement p = Read();
  // Without a file the state passed as 0 comes back as 2, while the position and size stay as
  // passed.
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.left, 10);
  EXPECT_EQ(p.height, 40);
  const auto& f = Folders();
  EXPECT_EQ(f.Ini_File_Dir, app_dir);
  EXPECT_EQ(f.Files_Dir, root.Path() + "Files/");
  EXPECT_EQ(f.Properties_Dir, root.Path() + "Properties/");
  // The test never made this folder, so the read itself must have created it.
  EXPECT_TRUE(std::filesystem::is_directory(root.Path() + "Specifications"));
  EXPECT_EQ(Shell_State().Reserved_Dir, app_dir);
  std::vector<int> switches(Pref_Options().begin(), Pref_Options().begin() + 9);
  EXPECT_EQ(switches, (std::vector<int>{0, 1, 0, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(Pref_Option(9), 0);
  EXPECT_EQ(Settings().Regulatory_Code, 1);
  // No table files: one warning per kind, under the error title with the warning icon.
  ASSERT_EQ(messages.Shown().size(), 9u);
  EXPECT_EQ(messages.Shown()[0].text, "The Currently Assigned Compressor Properties Table Is Invalid...");
  EXPECT_EQ(messages.Shown()[8].text, "The Currently Assigned EFV Properties Table Is Invalid...");
  EXPECT_EQ(messages.Shown()[4].title, "Mervane Error...");
  EXPECT_EQ(messages.Shown()[4].icon, Msg_Icon::Warning);
}

TEST_F(ShellIni, WrittenFileHasThePositionalLayoutAndReadsBack) {
  auto& shell = Shell_State();
  auto& s = Settings();
  Make_Tables(root.Path() + "Properties/");
  Read();
  shell.App_List[1] = {"Editor", "/usr/bin/editor"};
  shell.App_Count = 1;
  // Entry 0 is a filler, since the list counts from 1: forms 1 and 22 are entries 1 and 2, hence a
  // count of 2 for three elements.
  shell.Reopen_List = {0, 1, 22};
  shell.Reopen_Count = 2;
  s.Velocity_Limit_Units = "Meters/sec";
  s.Normal_Velocity_Limit = 12.5f;
  s.Regulatory_Code = 3;
  s.Printer_Name = "Office, 2nd Floor";
  Pref_Options()[2] = 1;
  Pref_Options()[13] = 1;
  Set_Decimals_Count(30, 5);
  ASSERT_TRUE(Write_Ini_File({0, 150, 300, 9000, 6000}));
  auto lines = Lines(Ini());
  ASSERT_EQ(lines.size(), 86u + 2 + 20);
  // File line numbers (from 1) and their texts.
  const std::pair<size_t, std::string> expected[] = {
      {1, " 1 "}, {2, " 1 "}, {3, root.Path() + "Files/"}, {8, "Editor"}, {9, "/usr/bin/editor"}, {10, ""},
      {28, " 12.5 "}, {29, "Meters/sec"}, {30, "-1 "}, {37, " 0 "}, {38, " 150 "}, {42, " 3 "},
      {43, "Office, 2nd Floor"},  // read whole, commas and all
      {44, "compressor"}, {52, "efv"}, {83, " 5 "}, {84, " 2 "}, {85, " 1 "}, {86, " 22 "}, {87, " 20 "},
      {88 + 13, " 1 "}};
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;

  // Everything written is wiped or changed first, so the values below can only come from the file.
  // The decimals count is set to 3 by hand for the same reason.
  Reset_Shell_State();
  Settings() = Settings_Set{};
  Set_Decimals_Count(30, 3);
  Window_Placement p = Read();
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.left, 150);
  EXPECT_EQ(p.width, 9000);
  EXPECT_EQ(shell.App_Count, 1);
  EXPECT_EQ(shell.App_List[1].path, "/usr/bin/editor");
  EXPECT_EQ(shell.Reopen_Count, 2);
  EXPECT_EQ(shell.Reopen_List[2], 22);
  EXPECT_EQ(Settings().Velocity_Limit_Units, "Meters/sec");
  EXPECT_FLOAT_EQ(Settings().Normal_Velocity_Limit, 12.5f);
  EXPECT_EQ(Settings().Printer_Name, "Office, 2nd Floor");
  EXPECT_EQ(Settings().Regulatory_Code, 3);
  EXPECT_EQ(Pref_Option(13), 1);
  EXPECT_EQ(Decimals_Count(30), 5);
  // A second write gives the same bytes.
  EXPECT_EQ(Ini_File_Bytes({0, 150, 300, 9000, 6000}), Read_Bytes(Ini()));
}

TEST_F(ShellIni, ShortFileKeepsLaterValuesAndStillChecksFolders) {
  // Three lines only: switch 2 on, switch 3 off and an empty files folder.
  Write_Bytes(Folders().App_Dir + "KX50.ini", " 1\r\n 0\r\n\r\n");
  // Set to 0 so that the 1 expected below must have been put there by the read.
  Settings().Regulatory_Code = 0;
  Window_Placement p = Read();
  EXPECT_EQ(p.state, 0);
  // A line the file lacks gives 0 here, not the 10 passed in, unlike a file that is missing
  // altogether.
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.width, 0);
  EXPECT_EQ(Pref_Option(2), 1);
  EXPECT_EQ(Pref_Option(3), 0);
  EXPECT_EQ(Pref_Option(1), 0);  // switches keep their start value, not the missing-file defaults
  EXPECT_EQ(Folders().Files_Dir, root.Path() + "Files/");  // an empty folder line is repaired
  EXPECT_EQ(Folders().Ini_Dir, root.Path() + "Ini/");        // so is a missing one
  EXPECT_EQ(Settings().Regulatory_Code, 1);
  EXPECT_EQ(Settings().Velocity_Limit_Units, "Feet/sec");
  EXPECT_EQ(Shell_State().Reopen_Count, 0);
}

TEST_F(ShellIni, DamagedLinesAreSkippedAndCountsBounded) {
  auto lines = Default_Lines();
  lines[27] = "abc";        // normal velocity limit
  lines[41] = "-4";         // regulatory code
  lines[83] = " 30000 ";    // reopen count far beyond the form numbers there are
  std::string bytes;
  for (auto& l : lines) bytes += l + "\r\n";
  Write_Bytes(Ini(), bytes);
  Reset_Shell_State();
  // An unreadable number leaves the value in memory alone, so 77 must survive "abc". The
  // regulatory code differs: -4 is read but out of range, and becomes 1.
  Settings().Normal_Velocity_Limit = 77;
  Read();
  EXPECT_FLOAT_EQ(Settings().Normal_Velocity_Limit, 77);
  EXPECT_EQ(Settings().Regulatory_Code, 1);
  EXPECT_EQ(Shell_State().Reopen_Count, Form_Number_Max);
  // One element more than the highest form number, because entry 0 is not used.
  EXPECT_EQ(Shell_State().Reopen_List.size(), static_cast<size_t>(Form_Number_Max) + 1);
}

TEST_F(ShellIni, SwitchIndexFromTheFileSizesTheSwitches) {
  auto lines = Default_Lines();
  auto with_switches = [&](int n) {
    std::vector<std::string> l(lines.begin(), lines.begin() + 85);  // up to line 85 (index line)
    l[84] = " " + std::to_string(n) + " ";
    // The index is that of the last switch, not a count, so n + 1 lines follow: 11 lines for 10.
    for (int i = 0; i <= n; ++i) l.push_back(" 1 ");
    std::string bytes;
    for (auto& x : l) bytes += x + "\r\n";
    Write_Bytes(Ini(), bytes);
    Reset_Shell_State();
    Read();
  };
  with_switches(10);
  EXPECT_EQ(Pref_Option(10), 1);
  EXPECT_EQ(Pref_Option(11), 0);
  auto written = [&] {
    Write_Ini_File({});
    return Lines(Ini())[84];
  };
  // At least switches 0 to 20 are written, so an index of 10 grows to 20, while 25 below stays as
  // it is.
  EXPECT_EQ(written(), " 20 ");
  with_switches(25);
  EXPECT_EQ(Pref_Options().size(), 26u);
  EXPECT_EQ(Pref_Option(25), 1);
  EXPECT_EQ(written(), " 25 ");
  // All the million lines are really in the file, so only the limit can stop the list from
  // growing, not the end of the file.
  with_switches(1000000);  // damage: bounded, never sizes the switches by it
  EXPECT_LE(Pref_Options().size(), static_cast<size_t>(Pref_Max_Limit) + 1);
}

TEST_F(ShellIni, SwitchListWinsOverLinesOneAndTwoAndBlankAppsAreNotCounted) {
  auto lines = Default_Lines();
  lines[0] = " 1 ";                         // line 1 says share on
  lines[85 + 2] = " 0 ";                    // switch 2 in the list says off
  lines[7] = "   ";                         // a blank description ...
  lines[8] = "/opt/tool";                   // ... with a path: kept, not counted
  lines[9] = "Viewer";
  lines[10] = "/usr/bin/viewer";
  std::string bytes;
  for (auto& l : lines) bytes += l + "\r\n";
  Write_Bytes(Ini(), bytes);
  Reset_Shell_State();
  Read();
  EXPECT_EQ(Pref_Option(2), 0);
  // Only Viewer counts. It is the second pair, so the count is not the number of the last used
  // entry.
  EXPECT_EQ(Shell_State().App_Count, 1);
  EXPECT_EQ(Shell_State().App_List[1].path, "/opt/tool");
  // The blank pair must be written in its place, or the later programs would move up in the
  // positional layout.
  Write_Ini_File({});
  EXPECT_EQ(Lines(Ini())[7], "   ");
  EXPECT_EQ(Lines(Ini())[8], "/opt/tool");
}

TEST_F(ShellIni, CheckFolderRepairsOrKeepsFolders) {
  std::string kept = root.Path() + "Mine";
  // The folder must exist, since a path that cannot be found is replaced by the default beside
  // APP, as the Windows path below is.
  Make_Dir(kept);
  EXPECT_EQ(Check_Folder("Files", ""), root.Path() + "Files/");
  EXPECT_TRUE(std::filesystem::is_directory(root.Path() + "Files"));
  EXPECT_EQ(Check_Folder("Properties", "c:\\program files\\mervane 5\\properties\\"), root.Path() + "Properties/");
  EXPECT_EQ(Check_Folder("Ini", kept), kept + "/");
  // Blanks at the end are dropped before the separator is checked, so no second one is added.
  EXPECT_EQ(Check_Folder("Ini", kept + "/   "), kept + "/");
  // The length of 5 keeps the zero byte and what follows; without it the string would end at once
  // and repeat the empty case above.
  EXPECT_EQ(Check_Folder("Ini", std::string("\0junk", 5)), root.Path() + "Ini/");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ShellIni, NoUsableFolderWarnsForDataKindsOnly) {
  // The program folder lies below a file, so no folder can be found or made.
  Write_Bytes(root.Path() + "blocker", "");
  // A path below a plain file can be neither found nor created, whatever rights the user running
  // the tests has.
  Folders().App_Dir = root.Path() + "blocker/APP/";
  EXPECT_EQ(Check_Folder("App", ""), Folders().App_Dir);
  EXPECT_TRUE(messages.Shown().empty());
  // A data kind falls back to the program folder even though that is unusable too, and the one
  // warning names the fallback, not the path asked for.
  EXPECT_EQ(Check_Folder("Specifications", "/nowhere/"), Folders().App_Dir);
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string kind = "Specification Files";  // the kind's name in the warning
  EXPECT_EQ(messages.Last().text, "The Default Path For The " + kind + " (" + Folders().App_Dir +
                                      ") Is Invalid - Use The Paths Routine To Set A New Value...");
  EXPECT_EQ(messages.Last().title, "Mervane Error...");
}

TEST_F(ShellIni, FailedWriteIsNotReported) {
  // The folder is never made, so the file cannot be opened. The false result is the only sign of
  // it, and a caller that wants to tell the user must check it.
  Folders().Ini_File_Dir = root.Path() + "missing/";
  EXPECT_FALSE(Write_Ini_File({}));
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace kx::test
