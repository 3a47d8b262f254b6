// The property-table editor driven offscreen: the menus, locked tabs, the changed state and
// its questions, in-cell editing with the real editors, moving, the clipboard, finding and
// the columns dialog.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_docs.h"
#include "app/shell/desktop.h"
#include "app/shell/main_window.h"
#include "common/globals.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/screens/prop_dialogs.h"
#include "tables/screens/prop_grid.h"
#include "tables/screens/view_prop.h"
#include "table_ui_fixture.h"

namespace kx {
namespace {

// Drives the editor with real mouse clicks and key presses and checks the table data behind the
// grid, the messages and the files. Beep_Desktop stands in for the desktop services while it
// lives, counting beeps and noting locations to open, so refusals on a locked tab can be counted.
// A test writes tables to a temporary folder, opens the editor, queues answers for messages and
// dialogs, and then clicks an image; the answers must be queued first, as the click uses them
// while it runs. Data rows count from 1 in the table grid, under captions in row 0, but from 0 in
// the Qt model.
class Beep_Desktop : public Desktop_Services {
 public:
  Beep_Desktop() { previous_ = Set_Desktop(this); }
  ~Beep_Desktop() override { Set_Desktop(previous_); }
  void Beep() override { ++beeps; }
  bool Open_Location(const QString& location) override {
    opened.push_back(location.toStdString());
    return true;
  }
  int beeps = 0;
  std::vector<std::string> opened;

 private:
  Desktop_Services* previous_;
};

std::string Numbered(const char* prefix, int n) {
  std::string s = prefix;
  s += std::to_string(n);
  return s;
}

// Keeps copies of the shared folders and table names, taken when the fixture is built and so
// before SetUp changes them.
struct View_Prop : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  test::Scripted_Dialogs dialogs;
  Beep_Desktop desktop;
  Folder_Set saved = Folders();
  std::vector<std::string> names = Settings().Prop_Table_Names;
  std::vector<std::string> chosen;  // answers of the file dialog ("" cancels)
  int dialogs_shown = 0;

  void SetUp() override {
    Reset_Form_Registry();
    Folders().Properties_Dir = dir.File("");
    Folders().Ini_Dir = dir.File("");
    Folders().Specifications_Dir = dir.File("spec/");
    // The find state outlives its dialog, so a search text or found row of an earlier test would
    // show up in the next.
    Find_Globals() = Find_State{};
    test::Choose_Table_Files_From(chosen, &dialogs_shown);
    for (int k = 0; k < Table_Kind_Count; ++k) Write_Table(static_cast<Table_Kind>(k), Prop_Table_Path(static_cast<Table_Kind>(k)), 0);
  }
  void TearDown() override {
    // Deleting the window sends no close event, so a tab left changed raises no question here.
    if (auto* w = Open_ViewProp()) delete w;
    // The chooser refers to `chosen` and `dialogs_shown` and must be gone before they are.
    Set_Table_File_Chooser(nullptr);
    Folders() = saved;
    Settings().Prop_Table_Names = names;
  }
  // A table of the kind with `rows` records coded <prefix>1.. ; the pipe 2.375 by 0.154.
  void Write_Table(Table_Kind kind, const std::string& path, int rows, int locked = 0) {
    Table_Tab tab;
    Make_Header(kind, tab.grid);
    tab.locked = locked;
    for (int r = 1; r <= rows; ++r) {
      // One row more than the records, for the captions; with `rows` 0 the loop is skipped and the
      // file has no records.
      tab.grid.Set_Rows(r + 1);
      tab.grid.Cell(r, table_col::Display) = "Yes";
      tab.grid.Cell(r, table_col::Code) = Numbered("C", r);
      // The dimensions leave a real bore, 2.375 - 2 x 0.154 = 2.067, which the pipe tests work
      // from.
      if (kind == Table_Kind::Pipe) {
        tab.grid.Cell(r, pipe_col::Outside_Dia) = "2.375", tab.grid.Cell(r, pipe_col::Wall) = "0.154";
        tab.grid.Cell(r, pipe_col::DRT_Units) = "Inches";
      }
    }
    test::Write_Bytes(path, Table_File_Bytes(kind, tab, 1, rows));
  }
  ViewProp& Open_Editor() {
    auto* w = static_cast<ViewProp*>(Create_ViewProp());
    w->show();
    // Messages raised while loading are dropped, so a test that needs them creates the window
    // itself.
    msg.Clear();
    return *w;
  }
  void Click_Cell(ViewProp& w, int tab, int row, int col) {
    Prop_Grid* g = w.Grid(tab);
    QModelIndex i = g->model()->index(row - 1, col);
    // The cell must be scrolled into view first: the click goes to a point in the viewport, and a
    // cell outside it would be missed.
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
  }
};

TEST_F(View_Prop, EveryMenuEntryShowsTheEditorOnItsTab) {
  Main_Window main;
  ViewProp* first = nullptr;
  // Menu array, entry index and the tab expected in front.
  for (auto [array, index, tab] : {std::tuple{"mnuP", 102, 0}, std::tuple{"mnuV", 9, 1}, std::tuple{"mnuV", 20, 3},
                                   std::tuple{"mnuV", 14, 5}, std::tuple{"mnuV", 28, 6}, std::tuple{"mnuM", 102, 7}}) {
    ASSERT_TRUE(main.Menu_Action(array, index)->isEnabled()) << array << index;
    main.Run_Command(array, index);
    ViewProp* w = Open_ViewProp();
    ASSERT_NE(w, nullptr) << array << index;
    if (!first) first = w;
    // Each menu entry must reuse the open window; a second one would have its own copy of the
    // tables and its own changed flags.
    EXPECT_EQ(w, first);  // one instance
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->TB->currentIndex(), tab) << array << index;
  }
  // Maximize, then reset to the rectangle worked out when the window loaded.
  QWidget* frame = Frame_Of(first);
  const QSize area = Mdi_Area()->size();
  first->Image_Click(0);
  EXPECT_EQ(frame->geometry(), QRect(0, 0, area.width(), area.height()));
  first->Image_Click(1);
  // Two thirds of the width and half the height, centred. An area of 1200 by 800 gives 800 by 400
  // at (200, 200).
  const int rw = static_cast<int>(std::lround(0.667 * area.width())), rh = static_cast<int>(std::lround(0.5 * area.height()));
  EXPECT_EQ(frame->geometry(), QRect((area.width() - rw) / 2, (area.height() - rh) / 2, rw, rh));
  main.Run_Command("mnuU", 42);  // "Edit Property Tables" keeps the tab
  EXPECT_EQ(Open_ViewProp()->TB->currentIndex(), 7);
  EXPECT_EQ(Open_ViewProp()->windowTitle().toStdString(), "Property Table Report - " + Prop_Table_Path(Table_Kind::Meter));
}

// The editor's help document, which the build writes as ViewProp.pdf where its Help image
// looks for it: every table and every toolbar image by its tooltip.
TEST_F(View_Prop, TheHelpDocumentNamesEveryTableAndToolbarImage) {
  const auto& documents = Window_Help_Documents();
  const auto it = std::find_if(documents.begin(), documents.end(),
                               [](const Help_Document& d) { return d.window_name == "ViewProp"; });
  ASSERT_NE(it, documents.end()) << "the build writes the editor's document";
  const std::string text = Help_Text(*it);
  ViewProp& w = Open_Editor();
  for (int k = 0; k < w.TB->count(); ++k)
    EXPECT_NE(text.find(w.TB->tabText(k).toStdString()), std::string::npos) << k;
  for (QToolButton* image : w.IMG) {
    // The help text is HTML, so the tooltip is escaped in the same way before it is looked for.
    const std::string tooltip = image->toolTip().toHtmlEscaped().toStdString();
    EXPECT_NE(text.find(tooltip), std::string::npos) << tooltip;
  }
  const std::string pdf = dir.File("ViewProp.pdf");
  EXPECT_TRUE(Write_Help_Pdf(*it, pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

// The sort, add, insert and copy images show the program's drawings, as the listings' and the
// input grids' buttons do, in place of the texts "A-Z", "Z-A", "+", "Ins" and "Copy".
TEST_F(View_Prop, ToolbarImagesShowPicturesWithTheirTooltips) {
  const int shown = Pref_Options()[3];
  // Set before the editor is created and put back straight after, since the option is shared and
  // the tooltips are given while the window is built.
  Pref_Options()[3] = 1;  // "Show Tooltips"
  ViewProp& w = Open_Editor();
  Pref_Options()[3] = shown;
  for (int k : {8, 9, 10, 13, 17, 18, 20}) {
    const QToolButton* b = w.IMG[static_cast<size_t>(k)];
    EXPECT_FALSE(b->icon().isNull()) << k;
    EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly) << k << " shows a caption";
    EXPECT_FALSE(b->toolTip().isEmpty()) << k;
  }
}

// A table file of more rows than the editor holds opens as far as it can, and says how many
// rows it kept and how many it left out.
TEST_F(View_Prop, ATableTooLongForTheEditorSaysWhatItKept) {
  Table_Tab one;
  Make_Header(Table_Kind::Valve, one.grid);
  one.grid.Set_Rows(2);
  one.grid.Cell(1, table_col::Code) = "V1";
  const std::string record = Table_File_Bytes(Table_Kind::Valve, one, 1, 1);
  // The file is a header and one record of equal length, so half its size is one record.
  const size_t length = record.size() / 2;
  std::string bytes = record.substr(0, length);
  // Repeats the single record three times more often than the editor can hold rows.
  for (int r = 0; r < Max_Table_Rows + 3; ++r) bytes += record.substr(length, length);
  const std::string path = Prop_Table_Path(Table_Kind::Valve);
  test::Write_Bytes(path, bytes);
  // Open_Editor would clear the message that this test is about.
  auto* w = static_cast<ViewProp*>(Create_ViewProp());
  // The row count includes the caption row: 32766 records and 1.
  EXPECT_EQ(w->Tab(3).grid.Rows(), Max_Table_Rows + 1);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"A Table Holds At Most 32766 Rows - 32766 Rows Of (" + path +
                                                   ") Were Read And 3 Were Left Out..."}));
  EXPECT_EQ(msg.Last().title, Title_Warning);
}

TEST_F(View_Prop, LockedTabBeepsForEditingImagesOnly) {
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 3, 1);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  // Image 23 unlocks and 24 locks; only the one that applies is shown. Asking relative to the
  // editor tests the image's own state, whatever the window's.
  EXPECT_TRUE(w.IMG[23]->isVisibleTo(&w));
  EXPECT_FALSE(w.IMG[24]->isVisibleTo(&w));
  w.Set_Current_Cell(3, 2, table_col::Display);
  // Ten images that would change the table, hence exactly ten beeps and no message.
  for (int k : {7, 8, 9, 10, 11, 13, 15, 17, 18, 21}) w.Image_Click(k);
  EXPECT_EQ(desktop.beeps, 10);
  EXPECT_TRUE(msg.Shown().empty());
  EXPECT_EQ(w.Tab(3).grid.Rows(), 4);
  EXPECT_FALSE(w.Tables_Changed());
  // On an unlocked tab this click flips "Yes" to "No".
  Click_Cell(w, 3, 2, table_col::Display);  // a data cell beeps too
  EXPECT_EQ(desktop.beeps, 11);
  EXPECT_EQ(w.Tab(3).grid.Cell(2, table_col::Display), "Yes");

  w.Image_Click(20);  // Copy works
  // The caption row and three records, each ended by a line break.
  EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n'), 4);
  dialogs.Reject();
  w.Image_Click(2);  // Find works
  // `chosen` is empty, so the file dialog cancels both times; the count still proves that it was
  // shown.
  w.Image_Click(6);  // Save As and Open reach the file dialog
  w.Image_Click(5);
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"FindValue"}));
  EXPECT_EQ(dialogs_shown, 2);

  // A read-only file is not unlocked.
  std::filesystem::permissions(Prop_Table_Path(Table_Kind::Valve), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  chosen = {Prop_Table_Path(Table_Kind::Valve)};
  // The table is opened again after its file became read-only, and the unlock is then refused.
  w.Image_Click(5);
  msg.Clear();
  w.Image_Click(23);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{
      "The File Containing The Table Data Is Set As Read Only Access. The Table Cannot Be Unlocked..."}));
  EXPECT_EQ(w.Tab(3).locked, 1);
  std::filesystem::permissions(Prop_Table_Path(Table_Kind::Valve), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST_F(View_Prop, EachTabKeepsItsOwnChangedFlag) {
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 3);
  Write_Table(Table_Kind::Pipe, Prop_Table_Path(Table_Kind::Pipe), 2);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(0);
  Click_Cell(w, 0, 1, table_col::Display);  // flips "Display" on the pipe tab
  EXPECT_EQ(w.Tab(0).grid.Cell(1, table_col::Display), "No");
  w.TB->setCurrentIndex(3);
  Click_Cell(w, 3, 1, table_col::Display);

  // Open on the valve tab: Yes saves the valve table only; the pipe edit stays pending.
  msg.Answer(Msg_Answer::Yes);
  // The empty answer cancels the file dialog, which comes after the question, so the save is seen
  // without another table being opened.
  chosen = {""};
  w.Image_Click(5);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Save Changes To Property Table..."}));
  EXPECT_FALSE(w.Tab_Changed(3));
  // Were there one flag for the whole editor, saving the valve table would lose the pending pipe
  // edit without a question.
  EXPECT_TRUE(w.Tab_Changed(0));
  EXPECT_TRUE(w.Tables_Changed());

  // Cancel ends the Open: no dialog, the unsaved rows stay.
  Click_Cell(w, 3, 2, table_col::Display);
  msg.Clear();
  msg.Answer(Msg_Answer::Cancel);
  const int shown = dialogs_shown;
  // The click in the Cancel case must stop before the file dialog, which the unchanged count
  // shows.
  w.Image_Click(5);
  EXPECT_EQ(dialogs_shown, shown);
  EXPECT_EQ(w.Tab(3).grid.Cell(2, table_col::Display), "No");

  // Save As on the pipe tab clears only that tab's flag.
  w.TB->setCurrentIndex(0);
  chosen = {dir.File("copy.ppf")};
  w.Image_Click(6);
  EXPECT_TRUE(std::filesystem::exists(dir.File("copy.ppf")));
  EXPECT_FALSE(w.Tab_Changed(0));
  EXPECT_TRUE(w.Tab_Changed(3));
  EXPECT_FALSE(w.IMG[16]->isHidden());  // the copy lies in the Properties folder

  // A refused save keeps the tab changed, so that closing still asks.
  Click_Cell(w, 0, 2, table_col::Display);
  test::Write_Bytes(dir.File("locked.ppf"), "old");
  std::filesystem::permissions(dir.File("locked.ppf"), std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  // The file exists and can only be read, so the editor must report it and keep the edit as
  // unsaved.
  chosen = {dir.File("locked.ppf")};
  msg.Clear();
  w.Image_Click(6);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"The File Named " + dir.File("locked.ppf") +
                                                   " Is Read-Only And Cannot Be Saved..."}));
  EXPECT_TRUE(w.Tab_Changed(0));
  std::filesystem::permissions(dir.File("locked.ppf"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
}

TEST_F(View_Prop, CloseBoxCancelKeepsTheWindowAndYesRewritesAllNine) {
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  w.Image_Click(24);  // Lock counts as a change
  EXPECT_TRUE(w.Tables_Changed());
  msg.Answer(Msg_Answer::Cancel);
  // A false result means that the window refused the close event.
  EXPECT_FALSE(w.close());
  EXPECT_EQ(Open_ViewProp(), &w);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Save Changes To Property Tables..."}));

  // With the files gone, those found later must have been written by closing, apart from the Well
  // file put back below.
  for (int k = 0; k < Table_Kind_Count; ++k) std::filesystem::remove(Prop_Table_Path(static_cast<Table_Kind>(k)));
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  // One file that cannot be written, to show that a failed save does not stop the others.
  test::Write_Bytes(Prop_Table_Path(Table_Kind::Well), "read only");
  std::filesystem::permissions(Prop_Table_Path(Table_Kind::Well), std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  msg.Clear();
  msg.Answer(Msg_Answer::Yes);
  w.CMD_0->click();
  // Lets pending events run before the window is expected to be gone.
  QApplication::processEvents();
  EXPECT_EQ(Open_ViewProp(), nullptr);
  int written = 0;
  // Each existing file adds 1. The read-only Well file counts too, as it was never removed.
  for (int k = 0; k < Table_Kind_Count; ++k) written += std::filesystem::exists(Prop_Table_Path(static_cast<Table_Kind>(k)));
  EXPECT_EQ(written, 9);
  ASSERT_GE(msg.Texts().size(), 2u);
  // The first text is the question about saving, so the refused file comes second.
  EXPECT_EQ(msg.Texts()[1], "The File Named " + Prop_Table_Path(Table_Kind::Well) + " Is Read-Only And Cannot Be Saved...");
  // The valve file carries the lock; every layout file was written.
  EXPECT_EQ(test::Read_Bytes(Prop_Table_Path(Table_Kind::Valve)).substr(10, 1), "1");
  // The layout files are numbered from 0, so 8 belongs to the ninth table.
  EXPECT_TRUE(std::filesystem::exists(dir.File("ViewProp_cl8.ini")));
  std::filesystem::permissions(Prop_Table_Path(Table_Kind::Well), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
}

TEST_F(View_Prop, TextAndListEditorsCommitAndAbandon) {
  Write_Table(Table_Kind::Pipe, Prop_Table_Path(Table_Kind::Pipe), 2);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(0);
  Click_Cell(w, 0, 1, pipe_col::Wall);
  QLineEdit* box = w.Grid(0)->Text_Editor();
  ASSERT_NE(box, nullptr);
  // The editor opens with the whole text selected, so the typing below replaces it. The value was
  // written as 0.154 and is shown with four decimals.
  EXPECT_EQ(box->selectedText().toStdString(), "0.1540");
  QTest::keyClicks(box, "0.1");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(w.Grid(0)->Editor(), nullptr);
  EXPECT_EQ(w.Tab(0).grid.Cell(1, pipe_col::Wall), "0.1");
  // The inside diameter follows the new wall: 2.375 - 2 x 0.1 = 2.175.
  EXPECT_EQ(w.Tab(0).grid.Cell(1, pipe_col::Inside_Dia), "2.175");

  // A typed wall that leaves no inside diameter is refused and the wall restored.
  Click_Cell(w, 0, 1, pipe_col::Wall);
  // 2.375 - 2 x 1.2 = -0.025, so no bore is left.
  QTest::keyClicks(w.Grid(0)->Text_Editor(), "1.2");
  QTest::keyClick(w.Grid(0)->Text_Editor(), Qt::Key_Return);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{
      "Unacceptable Dimensional Values Entered - Inside Diameter Is Less Than Or Equal To Zero..."}));
  EXPECT_EQ(w.Tab(0).grid.Cell(1, pipe_col::Wall), "0.1");

  // Escape keeps the cell; the tables still count as changed.
  w.Tab(0).grid.Cell(2, table_col::Code) = "KEEP";
  Click_Cell(w, 0, 2, table_col::Code);
  QTest::keyClicks(w.Grid(0)->Text_Editor(), "gone");
  QTest::keyClick(w.Grid(0)->Text_Editor(), Qt::Key_Escape);
  EXPECT_EQ(w.Tab(0).grid.Cell(2, table_col::Code), "KEEP");
  EXPECT_TRUE(w.Tab_Changed(0));

  // "INCHES" opens the unit list on "Inches"; a text that is no entry stays when the edit
  // ends without a pick.
  w.Tab(0).grid.Cell(1, pipe_col::DRT_Units) = "INCHES";
  Click_Cell(w, 0, 1, pipe_col::DRT_Units);
  ASSERT_NE(w.Grid(0)->List_Editor(), nullptr);
  EXPECT_EQ(w.Grid(0)->List_Editor()->currentText().toStdString(), "Inches");
  w.Tab(0).grid.Cell(1, pipe_col::Specification) = "old-name.pdf";
  Click_Cell(w, 0, 1, pipe_col::Specification);
  // The list has no entry of that name and shows no pick; committing that as an empty text would
  // wipe the cell.
  EXPECT_EQ(w.Grid(0)->List_Editor()->currentIndex(), -1);
  Click_Cell(w, 0, 2, pipe_col::Nominal_Size);  // ends that edit with commit
  EXPECT_EQ(w.Tab(0).grid.Cell(1, pipe_col::Specification), "old-name.pdf");
  // Opening the editor on the next cell committed this one, which turned "INCHES" into the list's
  // spelling.
  EXPECT_EQ(w.Tab(0).grid.Cell(1, pipe_col::DRT_Units), "Inches");  // the entry shown was committed

  // A pick commits at once.
  Click_Cell(w, 0, 1, pipe_col::DRT_Units);
  QComboBox* list = w.Grid(0)->List_Editor();
  ASSERT_NE(list, nullptr);
  list->setFocus();
  // The arrow key changes the pick in the closed list, and that alone must end the edit without
  // Return.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(w.Grid(0)->Editor(), nullptr);
  EXPECT_NE(w.Tab(0).grid.Cell(1, pipe_col::DRT_Units), "Inches");

  // The fitting sizing group offers its texts.
  Write_Table(Table_Kind::Fitting, Prop_Table_Path(Table_Kind::Fitting), 1);
  w.TB->setCurrentIndex(5);
  // The editor loaded the fitting table before the file got its record, so the table is opened
  // again.
  chosen = {Prop_Table_Path(Table_Kind::Fitting)};
  w.Image_Click(5);
  // The column needs a width on screen to be clicked; Apply_Widths passes the table's widths on to
  // the grid.
  w.Tab(5).grid.widths[fitting_col::Sizing_Group] = 900;
  w.Apply_Widths(5);
  Click_Cell(w, 5, 1, fitting_col::Sizing_Group);
  ASSERT_NE(w.Grid(5)->List_Editor(), nullptr);
  EXPECT_EQ(w.Grid(5)->List_Editor()->count(), 104);
}

TEST_F(View_Prop, MovePickOpensNoEditorAndDoubleClickAsksForInsideDiameter) {
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 8);
  Write_Table(Table_Kind::Pipe, Prop_Table_Path(Table_Kind::Pipe), 1);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  w.Set_Current_Cell(3, 3, table_col::Code);
  msg.Answer(Msg_Answer::Ok);
  w.Image_Click(13);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Select The New Row Location..."}));
  // The message has been answered, but the move waits for a click on the target row.
  EXPECT_TRUE(w.Picking());
  Click_Cell(w, 3, 7, table_col::Code);
  QApplication::processEvents();
  EXPECT_FALSE(w.Picking());
  EXPECT_EQ(w.Grid(3)->Editor(), nullptr);
  std::vector<std::string> codes;
  for (int r = 1; r <= 8; ++r) codes.push_back(w.Tab(3).grid.Cell(r, table_col::Code));
  // Record 3 takes place 7, and the records from 4 to 7 each move up one.
  EXPECT_EQ(codes, (std::vector<std::string>{"C1", "C2", "C4", "C5", "C6", "C7", "C3", "C8"}));
  EXPECT_TRUE(w.Tab_Changed(3));

  w.TB->setCurrentIndex(0);
  msg.Clear();
  // Agrees to enter the inside diameter by hand, a cell that is otherwise worked out from the
  // other dimensions.
  msg.Answer(Msg_Answer::Yes);
  Prop_Grid* g = w.Grid(0);
  QModelIndex id = g->model()->index(0, 9);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(id).center());
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Manually Enter The Inside Diamter..."}));
  ASSERT_NE(g->Text_Editor(), nullptr);
  QTest::keyClicks(g->Text_Editor(), "2.067");
  QTest::keyClick(g->Text_Editor(), Qt::Key_Return);
  // The wall agrees with the diameter typed: (2.375 - 2.067) / 2 = 0.154.
  EXPECT_EQ(w.Tab(0).grid.Cell(1, pipe_col::Wall), "0.1540");
}

TEST_F(View_Prop, PasteAddDeleteSortAndCornerCell) {
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 3);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  w.Image_Click(20);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"The Table Contents Have Been Saved To The Windows Clipboard..."}));
  // The paste goes in below the current row, so row 2 stays and the new rows start at 3.
  w.Set_Current_Cell(3, 2, table_col::Code);
  msg.Clear();
  w.Image_Click(21);
  EXPECT_TRUE(msg.Shown().empty());
  // Four rows before and four pasted, as the copied captions come back as an ordinary record. The
  // codes now run C1, C2, the caption, C1, C2, C3, C3.
  EXPECT_EQ(w.Tab(3).grid.Rows(), 8);
  EXPECT_EQ(w.Tab(3).grid.Cell(3, table_col::Code), "Size/Type Code");
  EXPECT_EQ(w.Tab(3).grid.Cell(6, table_col::Rec_No), "6");
  EXPECT_TRUE(w.Tab_Changed(3));

  // Add opens the text editor on the new row's code.
  w.Image_Click(8);
  EXPECT_EQ(w.Tab(3).grid.Rows(), 9);
  EXPECT_EQ(w.Current_Row(3), 8);
  ASSERT_NE(w.Grid(3)->Text_Editor(), nullptr);
  // The new row starts with the code of the row above it.
  EXPECT_EQ(w.Grid(3)->Text_Editor()->text().toStdString(), "C3");
  // The open edit must be committed before its row goes, or the editor would be left on a row that
  // no longer exists.
  w.Image_Click(10);  // commits, then deletes row 8
  EXPECT_EQ(w.Tab(3).grid.Rows(), 8);

  // Sort descending by code, then the corner cell restores record order.
  w.Set_Current_Cell(3, 1, table_col::Code);
  w.Image_Click(17);
  EXPECT_EQ(w.Tab(3).grid.Cell(1, table_col::Code), "Size/Type Code");
  // Sends the header's signal directly in place of a mouse click; section 0 stands for the corner
  // cell.
  w.Grid(3)->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(w.Tab(3).grid.Cell(1, table_col::Code), "C1");
  // The record number is no column to sort by, so the image only explains what to do.
  w.Set_Current_Cell(3, 1, table_col::Rec_No);
  w.Image_Click(18);
  EXPECT_EQ(msg.Last().text, "Click On A Column Heading. Then Select The Desired Sort Icon...");

  // A caption click highlights the column.
  w.Grid(3)->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(w.Highlight(3).col, 4);
  EXPECT_EQ(w.Tab(3).grid.Colour(0, valve_col::Equiv_Dia), Colour_Light_Grey);

  // A locked table keeps its order: the corner cell beeps as the sort images do.
  w.Set_Current_Cell(3, 1, table_col::Code);
  w.Image_Click(17);
  // Locks the table while it is out of record order, so that a restored order would be noticed.
  w.Image_Click(24);
  ASSERT_EQ(w.Tab(3).locked, 1);
  const int beeps = desktop.beeps;
  w.Grid(3)->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(desktop.beeps, beeps + 1);
  EXPECT_EQ(w.Tab(3).grid.Cell(1, table_col::Code), "Size/Type Code");
}

TEST_F(View_Prop, FindScrollsToTheRowAndColumnsDialogHidesAndShows) {
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 10);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  dialogs.Answer([](QDialog& d) {
    auto& f = static_cast<FindValue&>(d);
    EXPECT_EQ(f.FRM->title().toStdString(), "Size/Type Code Value...");
    // There is nothing to continue from until a first search has found a row.
    EXPECT_FALSE(f.CMD[findval::Find_Next]->isEnabled());
    // Typed in lower case to show that the search ignores case: it finds C7 in row 7.
    f.TXT->setText("c7");
    f.CMD[findval::Find_First]->click();
    return d.result();
  });
  w.Image_Click(2);
  EXPECT_EQ(Find_Globals().Found_Row, 7);
  dialogs.Answer([](QDialog& d) {
    auto& f = static_cast<FindValue&>(d);
    // The dialog is built anew, so the text and the enabled button come from the shared find
    // state.
    EXPECT_EQ(f.TXT->text().toStdString(), "c7");
    EXPECT_TRUE(f.CMD[findval::Find_Next]->isEnabled());
    f.CMD[findval::Cancel]->click();
    return d.result();
  });
  w.Image_Click(2);
  EXPECT_EQ(Dialog_Flag(), -1);

  dialogs.Answer([](QDialog& d) {
    auto& s = static_cast<SetColumns&>(d);
    EXPECT_EQ(s.LST->count(), 12);
    // The list leaves out the record number column, so item 1 is column 2, the code.
    s.LST->item(1)->setCheckState(Qt::Unchecked);  // column 2
    s.CMD[setcols::Apply]->click();
    return d.result();
  });
  w.Image_Click(14);
  // A hidden column is kept as width 0 in the table and as a hidden section in the grid; the two
  // must agree.
  EXPECT_EQ(w.Tab(3).grid.widths[table_col::Code], 0);
  EXPECT_TRUE(w.Grid(3)->isColumnHidden(2));
  w.Image_Click(12);  // "Display All Columns"
  EXPECT_FALSE(w.Grid(3)->isColumnHidden(2));
}

TEST_F(View_Prop, MergeExtractSpecificationAndClosingWhilePrinting) {
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 3);
  Write_Table(Table_Kind::Valve, dir.File("more.vpf"), 2);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  // Yes with the caption row current inserts at row 1.
  w.Grid(3)->setCurrentIndex({});
  msg.Answer(Msg_Answer::Yes);
  chosen = {dir.File("more.vpf")};
  w.Image_Click(15);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{
      "Insert At Currently Selected Row Location (Yes) Or Add To End Of Table (No)...", "2 Records Added..."}));
  EXPECT_EQ(w.Tab(3).grid.Rows(), 6);
  // The merged C1 and C2 fill rows 1 and 2, and the table's own C1 moves down to row 3.
  EXPECT_EQ(w.Tab(3).grid.Cell(2, table_col::Code), "C2");
  EXPECT_EQ(w.Tab(3).grid.Cell(3, table_col::Code), "C1");
  // Merging must not take over the other file's name, or the next save would overwrite that file.
  EXPECT_EQ(w.Tab(3).file_name, Prop_Table_Path(Table_Kind::Valve));
  EXPECT_TRUE(w.Tab_Changed(3));

  // Records 2 to 4 to a new table: the end is picked with a click that opens no editor.
  msg.Clear();
  w.Set_Current_Cell(3, 2, table_col::Code);
  // The first answer is for the prompt to pick the end, the second for the question that follows
  // the pick.
  msg.Answer(Msg_Answer::Ok);
  msg.Answer(Msg_Answer::Yes);
  w.Image_Click(3);
  Click_Cell(w, 3, 4, table_col::Code);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Select The Ending Record...", "Save Records  2 To  4 To A New Table..."}));
  EXPECT_EQ(w.Grid(3)->Editor(), nullptr);
  const std::string extracted = test::Read_Bytes(Extract_Path(Table_Kind::Valve));
  // The header and records 2, 3 and 4, each of one record length.
  EXPECT_EQ(extracted.size(), static_cast<size_t>(4 * Info(Table_Kind::Valve).record_length));

  // The data-sheet image follows the highlighted row; the document opens by its name.
  std::filesystem::create_directories(dir.File("spec/valve"));
  // The document is looked for in the valve folder under the specifications folder.
  test::Write_Bytes(dir.File("spec/valve/v.pdf"), "%PDF");
  w.Tab(3).grid.Cell(1, valve_col::Specification) = "v.pdf";
  Click_Cell(w, 3, 1, table_col::Rec_No);
  EXPECT_FALSE(w.IMG[19]->isHidden());
  w.Image_Click(19);
  EXPECT_EQ(desktop.opened, (std::vector<std::string>{dir.File("spec/valve/v.pdf")}));
  Click_Cell(w, 3, 2, table_col::Rec_No);
  // Row 2 names no document, so there is nothing to open.
  EXPECT_TRUE(w.IMG[19]->isHidden());

  // An open edit is committed to the tab that is left.
  Click_Cell(w, 3, 2, valve_col::Equiv_Dia);
  QTest::keyClicks(w.Grid(3)->Text_Editor(), "9.5");
  // Changing tabs takes the focus from the open edit, and the typed value must land in the valve
  // table, not the pipe table.
  w.TB->setCurrentIndex(0);
  EXPECT_EQ(w.Tab(3).grid.Cell(2, valve_col::Equiv_Dia), "9.5");

  msg.Clear();
  // Set by hand to stand for a print in progress, during which the window must not go away.
  w.Printing_Report = true;
  EXPECT_FALSE(w.close());
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Printing Report - Cannot Close At This Time..."}));
  EXPECT_EQ(msg.Last().title, Title_Warning);
  w.Printing_Report = false;
}

TEST_F(View_Prop, ImportersPlugIntoOpenAndMerge) {
  // An older format by its tag: the importer fills the tab's grid from the start row.
  Set_Table_Importer(Table_Kind::Valve, "XX.TEST", [](Table_Kind, Table_Tab& tab, int start_row, const std::string&) {
    Table_Grid& g = tab.grid;
    // Start row 0 means Open: the old rows are dropped and reading starts at row 1. Another value
    // is where a merge inserts its first record.
    int at = start_row == 0 ? 1 : start_row;
    if (start_row == 0) g.Set_Rows(1);
    for (const char* code : {"OLD-1", "OLD-2"}) {
      g.Insert_Row(at);
      g.Cell(at, table_col::Code) = code;
      ++at;
    }
    Renumber(g);
    // The count returned is what the merge reports as added.
    return 2;
  });
  Set_Table_Importer(Table_Kind::Pipe, "XX.TEST", [](Table_Kind, Table_Tab& tab, int, const std::string&) -> int {
    // Drops the old records and adds one empty row, so the failure comes with the table half read.
    tab.grid.Set_Rows(1);
    tab.grid.Set_Rows(2);
    throw std::runtime_error("damaged old record");
  });
  // Two record lengths of zero bytes with the tag in front; the importers above never look at the
  // rest.
  std::string old(static_cast<size_t>(Info(Table_Kind::Valve).record_length) * 2, '\0');
  old.replace(0, 7, "XX.TEST");
  test::Write_Bytes(dir.File("old.vpf"), old);
  // The same bytes under the pipe extension reach the other importer, as they are registered by
  // kind and tag together.
  test::Write_Bytes(dir.File("old.ppf"), old);
  Write_Table(Table_Kind::Valve, Prop_Table_Path(Table_Kind::Valve), 1);
  ViewProp& w = Open_Editor();
  w.TB->setCurrentIndex(3);
  chosen = {dir.File("old.vpf")};
  w.Image_Click(5);
  ASSERT_EQ(w.Tab(3).grid.Rows(), 3);
  EXPECT_EQ(w.Tab(3).grid.Cell(2, table_col::Code), "OLD-2");
  // The grid must follow a table that the importer changed directly: 3 rows with the captions are
  // 2 in the model.
  EXPECT_EQ(w.Grid(3)->model()->rowCount(), 2);
  EXPECT_EQ(w.Tab(3).file_name, dir.File("old.vpf"));
  msg.Answer(Msg_Answer::No);  // merged at the end
  chosen = {dir.File("old.vpf")};
  w.Image_Click(15);
  // The two merged records follow the two opened ones, in rows 3 and 4.
  EXPECT_EQ(w.Tab(3).grid.Cell(4, table_col::Code), "OLD-2");
  EXPECT_EQ(msg.Last().text, "2 Records Added...");

  // A failing importer ends its read; the editor carries on.
  w.TB->setCurrentIndex(0);
  chosen = {dir.File("old.ppf")};
  w.Image_Click(5);
  // The caption row and the one empty row set before the exception are kept.
  EXPECT_EQ(w.Tab(0).grid.Rows(), 2);
  EXPECT_EQ(Open_ViewProp(), &w);
  EXPECT_EQ(w.windowTitle().toStdString(), "Property Table Report - " + dir.File("old.ppf"));
}

}  // namespace
}  // namespace kx
