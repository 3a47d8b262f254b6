// Older tables in the property-table editor offscreen: each opened with the Open command,
// saved with Save As and reopened shows the same cells; an older table merged at the end.
#include <QColor>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "../old_table_fixtures.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_import.h"
#include "tables/screens/prop_grid.h"
#include "tables/screens/view_prop.h"
#include "table_ui_fixture.h"

namespace kx {
namespace {

// Takes older table files through the editor's own Open, Save As and Merge commands and compares
// what the grid shows before and after. A test puts the file bytes in a temporary folder, queues
// the path in `chosen` and clicks a toolbar image; the scripted file dialog then takes the path
// off the front of the list. SetUp redirects the folders before it writes the empty tables, as
// their paths are asked for then. TearDown deletes the window first, drops the chooser while the
// list it refers to still exists, and puts the shared folders and table names back.
struct Old_Tables_In_Editor : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  Folder_Set saved = Folders();
  std::vector<std::string> names = Settings().Prop_Table_Names;
  std::vector<std::string> chosen;  // answers of the file dialog, in turn

  void SetUp() override {
    Reset_Form_Registry();
    Folders().Properties_Dir = dir.File("");
    Folders().Ini_Dir = dir.File("");
    Install_Table_Importers();
    test::Choose_Table_Files_From(chosen);
    test::Write_Empty_Tables();
  }
  void TearDown() override {
    if (auto* w = Open_ViewProp()) delete w;
    Set_Table_File_Chooser(nullptr);
    Folders() = saved;
    Settings().Prop_Table_Names = names;
  }
  ViewProp& Editor_On(Table_Kind kind) {
    auto* w = static_cast<ViewProp*>(Create_ViewProp());
    w->show();
    w->TB->setCurrentIndex(static_cast<int>(kind));
    // Loading can raise messages, so they are dropped here and a later check sees only those of
    // the commands under test.
    msg.Clear();
    return *w;
  }
  // The texts the editor's grid shows in data row `row` (1 on).
  static std::vector<std::string> Shown_Row(ViewProp& w, int tab, int row) {
    std::vector<std::string> cells;
    auto* model = w.Grid(tab)->model();
    // The model has no caption row, so record 1 is model row 0; a hidden column would still be
    // read, as hiding belongs to the view.
    for (int c = 0; c < model->columnCount(); ++c) cells.push_back(model->index(row - 1, c).data().toString().toStdString());
    return cells;
  }
};

TEST_F(Old_Tables_In_Editor, EachOlderTableOpensSavesAndReopensWithTheSameCells) {
  for (const auto& f : test::Round_Trip_Fixtures()) {
    const int t = static_cast<int>(f.kind);
    ViewProp& w = Editor_On(f.kind);
    test::Write_Bytes(dir.File(f.file), f.bytes);
    chosen = {dir.File(f.file)};
    w.Image_Click(5);  // Open
    ASSERT_EQ(w.Grid(t)->model()->rowCount(), 1) << f.file;
    const std::vector<std::string> opened = Shown_Row(w, t, 1);
    EXPECT_EQ(opened[2], w.Tab(t).grid.Cell(1, table_col::Code)) << f.file;
    if (f.kind == Table_Kind::Pipe) {
      QColor inside = w.Grid(t)->model()->index(0, 9).data(Qt::BackgroundRole).value<QColor>();
      EXPECT_EQ(inside, QColor(255, 255, 0)) << f.file;
    }

    const std::string copy = dir.File("saved_" + std::to_string(t) + Info(f.kind).extension);
    chosen = {copy};
    w.Image_Click(6);  // Save As
    // The dialog used up the first answer, so the same path is queued again.
    chosen = {copy};
    w.Image_Click(5);  // Open the saved table
    ASSERT_EQ(w.Grid(t)->model()->rowCount(), 1) << f.file;
    const std::vector<std::string> reopened = Shown_Row(w, t, 1);
    // The sizes must agree before the loop indexes both rows by one counter.
    ASSERT_EQ(reopened.size(), opened.size());
    for (size_t c = 0; c < opened.size(); ++c)
      EXPECT_TRUE(test::Same_Cell_After_Save(opened[c], reopened[c]))
          << f.file << " col " << c << ": \"" << opened[c] << "\" became \"" << reopened[c] << "\"";
    EXPECT_TRUE(msg.Shown().empty()) << f.file << ": " << (msg.Shown().empty() ? "" : msg.Last().text);
    // The next kind starts in a new window; after a failed ASSERT, TearDown deletes it instead.
    delete &w;
  }
}

TEST_F(Old_Tables_In_Editor, MergeAddsTheRowsOfAnOlderTableAtTheEnd) {
  test::Pipe_Old a, b;
  a.code = "MERGED A";
  b.code = "MERGED B";
  test::Write_Bytes(dir.File("old.ppf"), test::Old_Table("NV.9.2", 246, {test::Pipe_Bytes(a, false), test::Pipe_Bytes(b, false)}));
  test::Write_Bytes(dir.File("one.ppf"), test::Old_Table("KX.5.1", 326, {test::Pipe_Bytes({}, true)}));
  ViewProp& w = Editor_On(Table_Kind::Pipe);
  chosen = {dir.File("one.ppf")};
  w.Image_Click(5);
  msg.Answer(Msg_Answer::No);  // add to the end
  chosen = {dir.File("old.ppf")};
  w.Image_Click(15);  // Merge
  // One record opened plus two merged; the old file's last record ends up last and is renumbered
  // to 3.
  ASSERT_EQ(w.Grid(0)->model()->rowCount(), 3);
  EXPECT_EQ(Shown_Row(w, 0, 1)[2], "4 STD");
  EXPECT_EQ(Shown_Row(w, 0, 3)[2], "MERGED B");
  EXPECT_EQ(Shown_Row(w, 0, 3)[0], "3");
  EXPECT_EQ(msg.Last().text, "2 Records Added...");
}

}  // namespace
}  // namespace kx
