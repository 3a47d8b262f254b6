// The editor's file layer: opening, merging, saving, extraction and exchange lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"
#include "table_fixtures.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"

namespace kx {
namespace {

// Gives each test its own properties folder, a messenger that records what is shown, and a file
// chooser that answers from dialog_answer and notes the name it was started with. The folder
// setting and the chooser are global, so TearDown puts both back; the chooser holds this and must
// not outlive the fixture.
struct File_Layer : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  std::string saved_dir;
  std::vector<std::string> dialog_starts;
  // Empty stands for a cancelled dialog, which is also what a test gets that sets no answer.
  std::optional<std::string> dialog_answer;
  void SetUp() override {
    saved_dir = Folders().Properties_Dir;
    Folders().Properties_Dir = dir.Path();
    Set_Table_File_Chooser([this](int, Table_Kind, const std::string& start, const std::string&) {
      dialog_starts.push_back(start);
      return dialog_answer;
    });
  }
  void TearDown() override {
    Folders().Properties_Dir = saved_dir;
    Set_Table_File_Chooser(nullptr);
  }
  // Builds a table with rows numbered from 1 and codes CODE1, CODE2 and so on. Row 0 is the
  // header, so n rows make Rows() n + 1; with 0 rows the tab is ready to be read into.
  static Table_Tab Tab(Table_Kind kind, int rows) {
    Table_Tab tab;
    Make_Header(kind, tab.grid);
    for (int r = 1; r <= rows; ++r) {
      tab.grid.Set_Rows(r + 1);
      tab.grid.Cell(r, table_col::Rec_No) = std::to_string(r);
      tab.grid.Cell(r, table_col::Display) = "Yes";
      tab.grid.Cell(r, table_col::Code) = "CODE" + std::to_string(r);
    }
    return tab;
  }
};

TEST_F(File_Layer, SaveKeepsABackupOfTheFileItReplaces) {
  Table_Tab tab = Tab(Table_Kind::Valve, 2);
  std::string path = dir.File("v.vpf");
  // A first argument of 0 saves rows 1 to 2 under path. Messages are left in tab.notices and reach
  // msg through Show_Notices, which is why the two calls go in pairs.
  Lookup_IO(0, Table_Kind::Valve, tab, 1, 2, path);
  Show_Notices(tab.notices);
  // The first save replaces nothing, so there is nothing to back up.
  EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
  std::string first = test::Read_Bytes(path);
  // The header takes up a full record: 3 x 295 = 885 bytes for two rows.
  EXPECT_EQ(first.size(), 3u * 295);
  tab.grid.Cell(1, table_col::Code) = "CHANGED";
  Lookup_IO(0, Table_Kind::Valve, tab, 1, 2, path);
  Show_Notices(tab.notices);
  EXPECT_EQ(test::Read_Bytes(path + ".bak"), first);
  Table_Tab back = Tab(Table_Kind::Valve, 0);
  EXPECT_EQ(Read_Table_File(Table_Kind::Valve, back, 0, path), 2);
  Show_Notices(back.notices);
  EXPECT_EQ(back.grid.Cell(1, table_col::Code), "CHANGED");
  EXPECT_TRUE(msg.Shown().empty());
  // An earlier backup goes to the recycler before the next one takes its name.
  std::vector<std::string> recycled;
  Set_Backup_Recycler([&](const std::string& p) {
    recycled.push_back(p);
    return true;
  });
  Lookup_IO(0, Table_Kind::Valve, tab, 1, 2, path);
  Show_Notices(tab.notices);
  Set_Backup_Recycler(nullptr);
  EXPECT_EQ(recycled, std::vector<std::string>{path + ".bak"});
}

// A backup name taken by what no backup can replace: the message says what is in the way, and
// the table is saved all the same (what was in the way stays as it was).
TEST_F(File_Layer, ATakenBackupNameIsSaidAndTheTableIsStillSaved) {
  namespace fs = std::filesystem;
  const std::string path = dir.File("p.ppf"), bak = path + ".bak";
  // One way to occupy the backup name: take puts the obstacle there, and said is the part of the
  // message that names it.
  struct Case {
    const char* what;
    std::function<void()> take;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"a folder", [&] { fs::create_directory(bak); }, "Its Backup " + bak + " Is A Folder"},
      {"a read-only file",
       [&] {
         test::Write_Bytes(bak, "kept");
         fs::permissions(bak, fs::perms::owner_read);
       },
       "Its Backup " + bak + " Is Read-Only Or Belongs To Another User"},
      {"a loop of links",
       [&] {
         // Link targets are resolved from the folder the link is in, so bare names are enough to
         // make the two links point at each other.
         fs::create_symlink("p.ppf.loop", bak);
         fs::create_symlink("p.ppf.bak", path + ".loop");
       },
       "Its Backup " + bak + " Is A Loop Of Links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table_Tab tab = Tab(Table_Kind::Pipe, 1);
    // With no table at path, the save that follows makes no backup, which leaves the backup name
    // free for take().
    fs::remove_all(path);
    Lookup_IO(0, Table_Kind::Pipe, tab, 1, 1, path);
    Show_Notices(tab.notices);
    c.take();
    // Looks at the entry itself instead of following it, since the looped links lead to no file.
    const fs::file_status before = fs::symlink_status(bak);
    tab.grid.Cell(1, table_col::Code) = "OTHER";
    // Drops what the set-up save may have shown, so that the one message counted below belongs to
    // the save under test.
    msg.Clear();
    Lookup_IO(0, Table_Kind::Pipe, tab, 1, 1, path);
    Show_Notices(tab.notices);
    ASSERT_EQ(msg.Shown().size(), 1u);
    EXPECT_EQ(msg.Last().text, "Error Copying " + path + " - " + c.said + " - The Table Was Saved Without A New Backup...");
    Table_Tab back = Tab(Table_Kind::Pipe, 0);
    EXPECT_EQ(Read_Table_File(Table_Kind::Pipe, back, 0, path), 1);
    EXPECT_EQ(back.grid.Cell(1, table_col::Code), "OTHER");
    EXPECT_EQ(fs::symlink_status(bak).type(), before.type());
    std::error_code ec;
    // The next case needs the name free again. The calls take an error code so that clean-up goes
    // on when one does not apply, as with changing permissions through looped links.
    fs::permissions(bak, fs::perms::owner_all, ec);
    fs::remove_all(bak, ec);
    fs::remove(path + ".loop", ec);
  }
}

// A table file that is a loop of links (a -> b -> a) is not saved: the save-error message,
// and the links stay as they were; nor is it read.
TEST_F(File_Layer, ALoopOfLinksIsNotSavedOver) {
  Table_Tab tab = Tab(Table_Kind::Pipe, 1);
  const std::string a = dir.File("a.ppf"), b = dir.File("b.ppf");
  std::filesystem::create_symlink("b.ppf", a);
  std::filesystem::create_symlink("a.ppf", b);
  Lookup_IO(0, Table_Kind::Pipe, tab, 1, 1, a);
  Show_Notices(tab.notices);
  // One message is expected, the save error; a second one about the backup would fail here.
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().text, "Error Saving " + a + " - The Table Was Not Saved And The Earlier File Is Unchanged...");
  EXPECT_TRUE(std::filesystem::is_symlink(a));
  EXPECT_TRUE(std::filesystem::is_symlink(b));
  // Nor is one read: not as a table of any kind, nor as a column layout.
  for (int k = 0; k < Table_Kind_Count; ++k) {
    Table_Tab read = Tab(static_cast<Table_Kind>(k), 0);
    EXPECT_EQ(Read_Table_File(static_cast<Table_Kind>(k), read, 0, a), 0) << k;
  }
  // Works on a copy with its widths noted first, so that a layout taken from the looped path would
  // show up as changed widths.
  Table_Grid grid = tab.grid;
  const std::vector<int> widths = grid.widths;
  Apply_Column_Layout(grid, a);
  EXPECT_EQ(grid.widths, widths);
}

TEST_F(File_Layer, BackupThatFailsPartWayLeavesTheEarlierBackupWhole) {
  // The disk fills while the new backup is being copied: the earlier backup stays whole and
  // the table is not touched.
  Table_Tab tab = Tab(Table_Kind::Pipe, 20);
  const std::string path = dir.File("p.ppf");
  Lookup_IO(0, Table_Kind::Pipe, tab, 1, 20, path);
  Show_Notices(tab.notices);
  tab.grid.Cell(1, table_col::Code) = "SECOND";
  // The second save leaves the first table in the backup and SECOND in the table, so the two files
  // differ and a mix-up between them would be noticed.
  Lookup_IO(0, Table_Kind::Pipe, tab, 1, 20, path);
  Show_Notices(tab.notices);
  const std::string earlier_backup = test::Read_Bytes(path + ".bak");
  const std::string table = test::Read_Bytes(path);
  // 21 x 348 = 7308 bytes, well above the 4000 allowed below, so neither a backup copy nor a new
  // table can be written whole.
  ASSERT_EQ(table.size(), 21u * 348);
  tab.grid.Cell(1, table_col::Code) = "THIRD";
  // The size limit holds for the child process alone. What it does to the files is seen here
  // afterwards, and the parent can read and compare them without the limit.
  test::Run_With_Full_Disk(4000, [&] {
    Lookup_IO(0, Table_Kind::Pipe, tab, 1, 20, path);
    Show_Notices(tab.notices);
    return 0;
  });
  const std::string backup = test::Read_Bytes(path + ".bak");
  EXPECT_EQ(backup.size(), earlier_backup.size());
  // Compared as a plain truth value, so that a failure does not print thousands of raw bytes.
  EXPECT_TRUE(backup == earlier_backup);
  EXPECT_TRUE(test::Read_Bytes(path) == table);
}

TEST_F(File_Layer, LockAndRowRangesSurviveAndOnlyPipeAndRegulatorTakeARange) {
  Table_Tab pipe = Tab(Table_Kind::Pipe, 4);
  pipe.locked = 1;
  // Rows 2 to 3 of a pipe table give the header and two records, three in all.
  std::string bytes = Table_File_Bytes(Table_Kind::Pipe, pipe, 2, 3);
  EXPECT_EQ(bytes.size(), 3u * 348);
  // The lock is the character at offset 10 of the header, and it is kept when just a range of rows
  // is written.
  EXPECT_EQ(bytes[10], '1');
  Table_Tab well = Tab(Table_Kind::Well, 4);
  // The same range is ignored for a well table: the header and all four rows make five records.
  EXPECT_EQ(Table_File_Bytes(Table_Kind::Well, well, 2, 3).size(), 5u * 322);
}

TEST_F(File_Layer, ExtractWritesEachKindUnderItsOwnExtensionWithTheChosenRows) {
  for (Table_Kind kind : {Table_Kind::Fitting, Table_Kind::Compressor, Table_Kind::Pipe}) {
    Table_Tab tab = Tab(kind, 7);
    // The rows may be given last first: 7 and 3 take rows 3 to 7, five in all. Fitting and
    // compressor tables are cut to the chosen rows too, although a well table's bytes ignore a
    // range.
    Extract_Rows(kind, tab, 7, 3);
    Show_Notices(tab.notices);
    std::string path = Extract_Path(kind);
    EXPECT_EQ(path, dir.File(std::string("NEW_ONE") + Info(kind).extension));
    Table_Tab back = Tab(kind, 0);
    ASSERT_EQ(Read_Table_File(kind, back, 0, path), 5);
    Show_Notices(back.notices);
    EXPECT_EQ(back.grid.Cell(1, table_col::Code), "CODE3");
    EXPECT_EQ(back.grid.Cell(5, table_col::Code), "CODE7");
  }
  // The smaller row number comes first in the question, whichever way round the two are given.
  EXPECT_EQ(Extract_Question(7, 3), "Save Records  3 To  7 To A New Table...");
}

TEST_F(File_Layer, ATabOpenedFromAListIsNeverSavedOverTheList) {
  std::string list = dir.File("old.lst");
  test::Write_Bytes(list, "KX40 list contents");
  Table_Tab tab = Tab(Table_Kind::Pipe, 1);
  // The .lst name makes the save ask for another one. The dialog starts from the same name with
  // the table's own extension, old.ppf, and cancelling it writes nothing to the list.
  tab.file_name = list;
  dialog_answer = std::nullopt;  // the user cancels the name question
  Lookup_IO(0, Table_Kind::Pipe, tab, 1, 1, list);
  Show_Notices(tab.notices);
  ASSERT_EQ(dialog_starts.size(), 1u);
  EXPECT_EQ(dialog_starts[0], dir.File("old.ppf"));
  EXPECT_EQ(test::Read_Bytes(list), "KX40 list contents");
  // The answer has no extension; the save adds .ppf, and the tab then goes by the new name.
  dialog_answer = dir.File("saved");
  Lookup_IO(0, Table_Kind::Pipe, tab, 1, 1, list);
  Show_Notices(tab.notices);
  EXPECT_TRUE(std::filesystem::exists(dir.File("saved.ppf")));
  EXPECT_EQ(tab.file_name, dir.File("saved.ppf"));
  EXPECT_EQ(test::Read_Bytes(list), "KX40 list contents");
}

TEST_F(File_Layer, ATableOfAnotherKindWithTheSameTagIsRefused) {
  Table_Tab well = Tab(Table_Kind::Well, 2);
  std::string path = dir.File("well_as.cpf");
  // The name carries the compressor extension, so the refusal has to come from what the file
  // holds.
  test::Write_Bytes(path, Table_File_Bytes(Table_Kind::Well, well, 1, 2));
  Table_Tab comp = Tab(Table_Kind::Compressor, 1);
  EXPECT_EQ(Read_Table_File(Table_Kind::Compressor, comp, 0, path), 0);
  Show_Notices(comp.notices);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().text, "The File " + path +
                                 " Holds A Well Properties Table, Not A Compressor Properties Table - It Was Not Opened...");
  // The header and the one row the tab had before: a refused file must not clear what is open.
  EXPECT_EQ(comp.grid.Rows(), 2);  // untouched
  EXPECT_EQ(comp.grid.Cell(1, table_col::Code), "CODE1");
}

TEST_F(File_Layer, DamagedFilesOpenAsFarAsTheyGo) {
  Table_Tab src = Tab(Table_Kind::Fitting, 3);
  // Four records of 398 bytes, the header and three rows; the cases below cut this at chosen
  // lengths.
  std::string full = Table_File_Bytes(Table_Kind::Fitting, src, 1, 3);
  struct Case {
    std::string bytes;
    int rows;
    bool damaged_message;
    bool unsupported;
  };
  // A last piece counts as a row from about half a record, 199 bytes: 100 bytes left over are
  // dropped with a message, while 300 are read as the third row without one. A file with nothing
  // after a whole header is an empty table, not a damaged one.
  const Case cases[] = {
      {full.substr(0, 398 * 3 + 100), 2, true, false},   // cut within the third row (less than half)
      {full.substr(0, 398 * 3 + 300), 3, true, false},   // cut within it, more than half: read, zero-filled
      {full.substr(0, 398), 0, false, false},            // header only
      {full.substr(0, 100), 0, true, false},             // shorter than half a record: one blank row
      {std::string(900, '\x7f'), 0, false, true},        // garbage
  };
  for (const auto& c : cases) {
    msg.Clear();
    std::string path = dir.File("f.fpf");
    test::Write_Bytes(path, c.bytes);
    Table_Tab tab = Tab(Table_Kind::Fitting, 0);
    EXPECT_EQ(Read_Table_File(Table_Kind::Fitting, tab, 0, path), c.rows);
    Show_Notices(tab.notices);
    if (c.rows > 0) {
      // The last row read still has its own code, so a cut file does not shift the rows before the
      // cut.
      EXPECT_EQ(tab.grid.Cell(c.rows, table_col::Code), "CODE" + std::to_string(c.rows));
    }
    bool damaged = !msg.Shown().empty() && msg.Last().text.find("Damaged") != std::string::npos;
    EXPECT_EQ(damaged, c.damaged_message) << c.bytes.size();
    bool unsupported = !msg.Shown().empty() && msg.Last().text == "Unsupported Fittings Properties Table Format...";
    EXPECT_EQ(unsupported, c.unsupported);
  }
  Table_Tab tab = Tab(Table_Kind::Fitting, 0);
  test::Write_Bytes(dir.File("s.fpf"), full.substr(0, 100));
  Read_Table_File(Table_Kind::Fitting, tab, 0, dir.File("s.fpf"));
  Show_Notices(tab.notices);
  // Although the read reports 0 rows, the grid holds the header and one blank row, already
  // numbered 1.
  EXPECT_EQ(tab.grid.Rows(), 2);
  EXPECT_EQ(tab.grid.Cell(1, table_col::Rec_No), "1");
}

TEST_F(File_Layer, MergeInsertsAndRenumbers) {
  Table_Tab src = Tab(Table_Kind::Relief, 3);
  for (int r = 1; r <= 3; ++r) src.grid.Cell(r, table_col::Code) = "NEW" + std::to_string(r);
  // The lock belongs to the file being merged; the tab starts unlocked and is expected to take it
  // over.
  src.locked = 1;
  std::string path = dir.File("m.lpf");
  test::Write_Bytes(path, Table_File_Bytes(Table_Kind::Relief, src, 1, 3));
  dialog_answer = path;
  Table_Tab tab = Tab(Table_Kind::Relief, 5);
  // A first argument of 3 merges at row 2. The path is empty, so the file comes from the chooser,
  // which answers with dialog_answer.
  Lookup_IO(3, Table_Kind::Relief, tab, 2, 0, "");
  Show_Notices(tab.notices);
  EXPECT_EQ(msg.Last().text, "3 Records Added...");
  // Five rows and three new ones, with the header: 9. The new rows take 2 to 4, which moves CODE2
  // from row 2 to row 5.
  ASSERT_EQ(tab.grid.Rows(), 9);
  EXPECT_EQ(tab.grid.Cell(2, table_col::Code), "NEW1");
  EXPECT_EQ(tab.grid.Cell(5, table_col::Code), "CODE2");
  EXPECT_EQ(tab.grid.Cell(8, table_col::Rec_No), "8");
  EXPECT_EQ(tab.locked, 1);
  // Rows() is one past the last row, here 9, so the second merge appends: the new rows take 9 to
  // 11.
  Lookup_IO(3, Table_Kind::Relief, tab, tab.grid.Rows(), 0, "");  // at the end
  Show_Notices(tab.notices);
  EXPECT_EQ(tab.grid.Cell(11, table_col::Code), "NEW3");
}

// A file of more rows than a table holds (the header and 32766 rows under 16-bit record
// numbers) opens with as many as it can hold, and the tab counts the rest for the editor to
// say; a merge into a nearly full table alike. The calculation tables' loader counts them too.
TEST_F(File_Layer, RowsPastWhatATableHoldsAreCountedNeverCutInSilence) {
  const Table_Kind kind = Table_Kind::Valve;
  const std::string one = Table_File_Bytes(kind, Tab(kind, 1), 1, 1);
  // The header and the single row are equally long, so half the bytes is one record.
  const size_t length = one.size() / 2;
  // Repeats the same record after one header, which makes a file of any size without building a
  // grid that could not hold that many rows.
  auto file_of = [&](int rows) {
    std::string bytes = one.substr(0, length);
    bytes.reserve(length * static_cast<size_t>(rows + 1));
    for (int r = 0; r < rows; ++r) bytes += one.substr(length, length);
    return bytes;
  };
  const std::string big = dir.File("big.vpf");
  // Two rows more than fit, so both the editor's reader and the calculation loader must report 2
  // left out.
  test::Write_Bytes(big, file_of(Max_Table_Rows + 2));
  Table_Tab tab;
  EXPECT_EQ(Read_Table_File(kind, tab, 0, big), Max_Table_Rows);
  Show_Notices(tab.notices);
  EXPECT_EQ(tab.grid.Rows(), Max_Table_Rows + 1);
  EXPECT_EQ(tab.overflow.left_out, 2);
  EXPECT_EQ(tab.overflow.placed, Max_Table_Rows);
  EXPECT_EQ(tab.overflow.path, big);
  const Table_Read_Result loaded = Read_Valve_Table(big);
  EXPECT_EQ(loaded.rows, Max_Table_Rows);
  EXPECT_EQ(loaded.left_out, 2);
  // Empties the shared tables, so that later tests do not start with what the loader may have left
  // there.
  Prop_Tables() = Prop_Table_State{};

  // Rows() counts the header, so Max_Table_Rows - 2 means Max_Table_Rows - 3 rows of data, and
  // three of the five rows in the next file fit.
  tab.grid.Set_Rows(Max_Table_Rows - 2);  // room for three more
  const std::string five = dir.File("five.vpf");
  test::Write_Bytes(five, file_of(5));
  EXPECT_EQ(Read_Table_File(kind, tab, tab.grid.Rows(), five), 3);
  Show_Notices(tab.notices);
  EXPECT_EQ(tab.grid.Rows(), Max_Table_Rows + 1);
  EXPECT_EQ(tab.overflow.left_out, 2);
  EXPECT_EQ(tab.grid.Cell(Max_Table_Rows, table_col::Rec_No), std::to_string(Max_Table_Rows));
  // Reading at 0 replaces the table instead of adding to it, so all five rows fit, and the count
  // from the read before must be cleared.
  EXPECT_EQ(Read_Table_File(kind, tab, 0, five), 5);
  Show_Notices(tab.notices);
  EXPECT_EQ(tab.overflow.left_out, 0) << "a file that fits leaves nothing out";
}

TEST_F(File_Layer, ExchangeListsCarryTheirRecords) {
  Table_Tab reg = Tab(Table_Kind::Regulator, 3);
  reg.grid.Cell(1, reg_col::Control_Eq) = "Equimeter";
  reg.grid.Cell(2, reg_col::Failed_Eq) = "Table";
  reg.grid.Cell(3, reg_col::Control_Eq) = "Fisher";
  reg.grid.Cell(3, table_col::Display) = "yes";
  std::string bytes;
  // Row 2, with Table as its failed equation, is left out. The two records are rows 1 and 3, which
  // is why the second one below shows the small-letter yes.
  EXPECT_EQ(Exchange_List_Bytes(Table_Kind::Regulator, reg.grid, bytes), 2);
  // A four-byte tag, then 264 bytes for each record; the offsets below are counted from the start
  // of a record.
  ASSERT_EQ(bytes.size(), 4u + 2 * 264);
  EXPECT_EQ(bytes.substr(0, 4), "DZ54");
  EXPECT_EQ(bytes[4 + 90], 1);         // Equimeter (2) is written as 1
  EXPECT_EQ(bytes[4 + 142], 1);        // "Yes"
  EXPECT_EQ(bytes[4 + 264 + 142], 0);  // "yes"
  Table_Tab pipe = Tab(Table_Kind::Pipe, 0);
  EXPECT_EQ(Exchange_List_Bytes(Table_Kind::Pipe, pipe.grid, bytes), 0);
  // An empty table still gives the tag, and the bytes of the regulator list before it are
  // replaced, not added to.
  EXPECT_EQ(bytes, "KX54");
  Table_Tab fit = Tab(Table_Kind::Fitting, 1);
  fit.grid.Cell(1, table_col::Code) = std::string(25, 'c');
  EXPECT_EQ(Exchange_List_Bytes(Table_Kind::Fitting, fit.grid, bytes), 1);
  EXPECT_EQ(bytes.size(), 4u + 174);
  // The list keeps 20 characters of a code, so the 25 given here are cut.
  EXPECT_EQ(bytes.substr(4, 20), std::string(20, 'c'));
  // -1 says that the kind has no exchange list, as opposed to 0 for a list without records.
  EXPECT_EQ(Exchange_List_Bytes(Table_Kind::Meter, fit.grid, bytes), -1);
  std::string path = dir.File("x.lst");
  test::Write_Bytes(path, std::string(2000, 'z'));
  EXPECT_EQ(Export_Exchange_List(Table_Kind::Fitting, fit.grid, path, test::Show_Found().notices()), 1);
  // The file was 2000 bytes long before; at 178 bytes nothing of its old end is left behind the
  // new list.
  EXPECT_EQ(test::Read_Bytes(path).size(), 4u + 174);
  EXPECT_EQ(msg.Last().text, "1 Records Saved...");
}

}  // namespace
}  // namespace kx

#include "tables/engine/old_records.h"

namespace kx {
namespace {

// Feeds files with various tags to each reader. A refused file leaves the rows alone, yet its lock
// flag still reaches the tab: the locked pipe table read as a compressor table gives the message
// and locked 1.
TEST_F(File_Layer, VersionDispatchPerKind) {
  struct Case {
    Table_Kind kind;
    std::string file;
    std::string bytes;
    std::string message;  // empty: opens without one
    int locked;
  };
  // Built in a lambda called on the spot, since the lock has to be set on the tab before its bytes
  // are made.
  std::string pipe_locked = Table_File_Bytes(Table_Kind::Pipe, [] {
    Table_Tab t = Tab(Table_Kind::Pipe, 1);
    t.locked = 1;
    return t;
  }(), 1, 1);
  const Case cases[] = {
      {Table_Kind::Pipe, "a.ppf", pipe_locked, "", 1},
      {Table_Kind::Compressor, "b.cpf", pipe_locked, "Unsupported Compressor Properties Table Format...", 1},
      {Table_Kind::Valve, "c.vpf", "KX.5.9    0", "Unsupported Valve Properties Table Format...", 0},
      {Table_Kind::Pipe, "d.lst", "KX54whatever", "Unsupported Pipe Properties Table Format...", 0},
      {Table_Kind::Regulator, "e.lst", "KX40,1,2\r\n", "Unsupported Regulator Properties Table Format...", 0},
      {Table_Kind::Regulator, "f.rpf", "KX54      1" + std::string(600, '\0'), "Unsupported Regulator Properties Table Format...", 1},
      {Table_Kind::EFV, "g.epf", "KX.5.1   ", "Unsupported EFV Properties Table Format...", 0},  // too short for a tag
  };
  for (const auto& c : cases) {
    msg.Clear();
    test::Write_Bytes(dir.File(c.file), c.bytes);
    Table_Tab tab = Tab(c.kind, 2);
    // Starts unlocked, so that a 1 found afterwards can have come from the file alone.
    tab.locked = 0;
    Read_Table_File(c.kind, tab, 0, dir.File(c.file));
    Show_Notices(tab.notices);
    if (c.message.empty()) {
      EXPECT_TRUE(msg.Shown().empty()) << c.file;
    } else {
      ASSERT_EQ(msg.Shown().size(), 1u) << c.file;
      EXPECT_EQ(msg.Last().text, c.message);
      // The header and the two rows from Tab, as before the read.
      EXPECT_EQ(tab.grid.Rows(), 3) << c.file;  // the grid is not touched
    }
    EXPECT_EQ(tab.locked, c.locked) << c.file;
  }
}

TEST_F(File_Layer, OlderRegulatorTablesOpenInTheCurrentColumns) {
  Reg_Record_KX51 old;
  old.base.code.Set_Padded("OLD REG");
  old.base.equation = 6;
  // The two factors differ, so that a swap between their columns would be seen.
  old.base.wide_open_factor = 2;
  old.base.valve_factor = 1;
  old.sizing_table.Set_Padded("tbl");
  std::string path = dir.File("old.rpf");
  std::string header = Encode_Record(Make_Header_Record<Reg_Record_KX50>("KX.5.1", 0));
  // The first row is looked for one record length into the file, so the header is brought to the
  // length of a KX51 record with zero bytes.
  header.resize(Reg_KX51_Length, '\0');
  test::Write_Bytes(path, header + Encode_Record(old));
  Table_Tab tab = Tab(Table_Kind::Regulator, 0);
  ASSERT_EQ(Read_Table_File(Table_Kind::Regulator, tab, 0, path), 1);
  Show_Notices(tab.notices);
  EXPECT_EQ(tab.grid.Cell(1, table_col::Code), "OLD REG");
  EXPECT_EQ(tab.grid.Cell(1, reg_col::Control_Eq), "Grove 900");
  // The older record has one equation and one sizing table; each is expected in both the control
  // and the failed column.
  EXPECT_EQ(tab.grid.Cell(1, reg_col::Failed_Eq), "Grove 900");
  EXPECT_EQ(tab.grid.Cell(1, reg_col::Valve_Factor), "1");
  EXPECT_EQ(tab.grid.Cell(1, reg_col::Wide_Open_Factor), "2");
  EXPECT_EQ(tab.grid.Cell(1, reg_col::Control_Table), "tbl");
  EXPECT_EQ(tab.grid.Cell(1, reg_col::Failed_Table), "tbl");
  EXPECT_TRUE(msg.Shown().empty());
}

}  // namespace
}  // namespace kx
