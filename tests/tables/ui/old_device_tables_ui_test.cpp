// Older regulator, relief-valve, meter and excess-flow-valve tables and lists opened in the
// property-table editor, saved there as current tables and reopened: the same cells.
#include <QTabWidget>
#include <gtest/gtest.h>

#include <optional>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "tables/engine/table_columns.h"
#include "tables/old_device_fixtures.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_import.h"
#include "tables/screens/prop_grid.h"
#include "tables/screens/view_prop.h"
#include "table_ui_fixture.h"

namespace kx {
namespace {

using test::Old_Table;

struct Old_Device_Editor : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  test::Scripted_Dialogs dialogs;
  Folder_Set saved = Folders();
  std::vector<std::string> chosen;  // answers of the file dialog

  void SetUp() override {
    Reset_Form_Registry();
    Install_Table_Importers();
    Folders().Properties_Dir = dir.File("");
    Folders().Ini_Dir = dir.File("");
    Folders().Specifications_Dir = dir.File("spec/");
    test::Choose_Table_Files_From(chosen);
    test::Write_Empty_Tables();
  }
  // The texts the editor's view shows, row by row.
  static std::vector<std::vector<std::string>> Shown(ViewProp& w, int tab) {
    std::vector<std::vector<std::string>> rows;
    auto* model = w.Grid(tab)->model();
    for (int r = 0; r < model->rowCount(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < model->columnCount(); ++c) rows.back().push_back(model->index(r, c).data().toString().toStdString());
    }
    return rows;
  }
  void TearDown() override {
    if (auto* w = Open_ViewProp()) delete w;
    Set_Table_File_Chooser(nullptr);
    Folders() = saved;
  }
};

TEST_F(Old_Device_Editor, EachOlderFileOpensSavesAndReopensWithTheSameCells) {
  struct Case {
    Table_Kind kind;
    std::string file;
    std::string bytes;
    int rows;
  };
  test::Reg_Old other;
  other.code = "SECOND", other.equation = 8;
  const Case cases[] = {
      {Table_Kind::Regulator, "a.rpf", Old_Table("KX.5.0", 304, {test::Reg_Bytes({}), test::Reg_Bytes(other)}), 2},
      {Table_Kind::Regulator, "b.rpf", Old_Table("KX.5.1", 424, {test::Reg_Bytes({}, 1)}), 1},
      {Table_Kind::Regulator, "c.rpf", Old_Table("KX.5.2", 482, {test::Reg_Groups_Bytes(false)}), 1},
      {Table_Kind::Regulator, "d.rpf", Old_Table("KX.5.3", 486, {test::Reg_Groups_Bytes(true)}), 1},
      {Table_Kind::Regulator, "e.rpf", Old_Table("NV.9.2", 242, {test::Reg_NV_Bytes("GROVE80", "1.5")}), 1},
      {Table_Kind::Regulator, "f.lst", "DZ54" + test::Reg_Bytes({}, 0, 40) + test::Reg_Bytes(other, 0, 40), 2},
      {Table_Kind::Regulator, "g.lst", "KX41" + test::Reg_List_Bytes(0) + test::Reg_List_Bytes(6), 2},
      {Table_Kind::Relief, "h.lpf", Old_Table("KX.5.0", 308, {test::Relief_Bytes({})}), 1},
      {Table_Kind::Relief, "i.lpf", Old_Table("KX.5.1", 428, {test::Relief_Bytes({}, 1)}), 1},
      {Table_Kind::Relief, "j.lpf", Old_Table("KX.5.2", 436, {test::Relief_KX52_Bytes(5)}), 1},
      {Table_Kind::Relief, "k.lst", "KX54" + test::Relief_Bytes({}, 0, 40), 1},
      {Table_Kind::Relief, "l.lst", "KX42" + test::Relief_List_Bytes(4) + test::Relief_List_Bytes(3), 2},
      {Table_Kind::Meter, "m.mpf", Old_Table("KX.5.0", 334, {test::Meter_Bytes(0)}), 1},
      {Table_Kind::Meter, "n.mpf", Old_Table("KX.5.1", 348, {test::Meter_Bytes(1, 0), test::Meter_Bytes(1, 1)}), 2},
      {Table_Kind::Meter, "o.mpf", Old_Table("KX.5.2", 468, {test::Meter_Bytes(2)}), 1},
      {Table_Kind::Meter, "p.mpf", Old_Table("KX.5.3", 490, {test::Meter_Bytes(3)}), 1},
      {Table_Kind::EFV, "q.epf", Old_Table("KX.5.0", 554, {test::EFV_Bytes(std::string(256, 'N'))}), 1},
  };
  auto* w = static_cast<ViewProp*>(Create_ViewProp());
  w->show();
  for (const auto& c : cases) {
    const int k = static_cast<int>(c.kind);
    w->TB->setCurrentIndex(k);
    test::Write_Bytes(dir.File(c.file), c.bytes);
    msg.Clear();
    chosen = {dir.File(c.file)};
    w->Image_Click(5);  // Open
    ASSERT_EQ(w->Grid(k)->model()->rowCount(), c.rows) << c.file;
    const auto imported = Shown(*w, k);
    EXPECT_EQ(imported[0][2], w->Tab(k).grid.Cell(1, table_col::Code)) << c.file;
    EXPECT_TRUE(msg.Shown().empty()) << c.file << ": " << (msg.Shown().empty() ? "" : msg.Last().text);

    const std::string saved = dir.File("saved_" + c.file.substr(0, 1) + Info(c.kind).extension);
    chosen = {saved};
    w->Image_Click(6);  // Save As
    chosen = {saved};
    w->Image_Click(5);  // Open the saved table
    EXPECT_EQ(w->Tab(k).file_name, saved);
    const auto back = Shown(*w, k);
    ASSERT_EQ(back.size(), imported.size()) << c.file;
    for (size_t r = 0; r < back.size(); ++r)
      for (size_t col = 0; col < back[r].size(); ++col)
        EXPECT_TRUE(test::Same_Cell_After_Save(imported[r][col], back[r][col]))
            << c.file << " row " << r + 1 << " col " << col << ": \"" << imported[r][col] << "\" became \""
            << back[r][col] << "\"";
  }
}

TEST_F(Old_Device_Editor, MergedListsAddTheirRowsAndNameTheTableEquationRows) {
  auto* w = static_cast<ViewProp*>(Create_ViewProp());
  w->show();
  const int relief = static_cast<int>(Table_Kind::Relief);
  w->TB->setCurrentIndex(relief);
  test::Write_Bytes(dir.File("one.lpf"), Old_Table("KX.5.1", 428, {test::Relief_Bytes({}, 1)}));
  chosen = {dir.File("one.lpf")};
  w->Image_Click(5);
  test::Write_Bytes(dir.File("RELIEF.LST"), "KX42" + test::Relief_List_Bytes(3) + test::Relief_List_Bytes(8));
  msg.Clear();
  msg.Answer(Msg_Answer::No);  // add to the end
  chosen = {dir.File("RELIEF.LST")};
  w->Image_Click(15);  // Merge
  ASSERT_EQ(w->Grid(relief)->model()->rowCount(), 3);
  const auto rows = Shown(*w, relief);
  EXPECT_EQ(rows[1][11], "API 520");
  EXPECT_EQ(rows[2][11], "Table");
  EXPECT_EQ(rows[2][0], "3");
  EXPECT_EQ(rows[2][23], "Imported From KX 4.0 Relief Valve Table - RELIEF.LST");
  const auto texts = msg.Texts();
  ASSERT_EQ(texts.size(), 3u);  // the question, the warning, the count
  EXPECT_NE(texts[1].find("Row 3 Uses The Older Equation \"Table\""), std::string::npos) << texts[1];
  EXPECT_EQ(texts[2], "2 Records Added...");
}

}  // namespace
}  // namespace kx
