// The frame's component lists (a list laid out with the screen's own rows too), input-only
// fields, buttons beside any value and unit lists beside a result, on a small screen declared
// here.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/screens/set_component.h"

namespace kx {
namespace {

// File-level because the "?" button's callback sits in a declaration built before any screen or
// fixture exists; SetUp zeroes it, so each test counts from 0.
int group_picks = 0;

// The declaration the tests share. The flag goes straight to the component list, so one function
// gives both a list that the screen's Clear empties and one that it leaves alone.
Screen_Spec Components_Spec(bool kept_by_clear) {
  Screen_Spec s;
  s.form_number = 990;
  s.window_name = "CalcComponentsTest";
  s.caption = "Components...";
  s.title = "Components";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 1;
  s.result_decimals_max = 101;
  s.frames = {{0, "Data Values..."}, {1, "Calculated Values..."}};
  // Two ties between fields matter here. DAT 1 has no unit list of its own and repeats the unit of
  // list 100, so the velocity's list must carry unit_index 100. DAT 101 is numbered like a result
  // but is input_only, which keeps its text when the results go stale.
  s.fields = {
      {.dat = 0, .caption = "Length:", .unit_list = "LUS"},
      {.dat = 1, .caption = "Velocity Limit:", .units_of = 100},
      {.dat = 100, .caption = "Velocity:", .unit_list = "VELUS", .unit_index = 100, .unit_entry = 0, .frame = 1},
      {.dat = 101, .caption = "Added Length:", .frame = 0, .input_only = true, .after_options = true},
  };
  s.lists = {{.index = 0,
              .caption = "Group:",
              .entries = {{"None", 0}, {"Steel", 1}},
              .buttons = {{16, "?", "Click To Pick", [](Calc_Screen&) { ++group_picks; }}}}};
  // No button numbers are given, so this list's buttons take the frame's own: 9 Add, 10 Delete, 11
  // Insert and 12 Clear, which the tests click by number.
  s.component_lists = {{.index = 0, .frame = 0, .kept_by_clear = kept_by_clear}};
  s.commands = {{0, Command::Calculate}, {8, Command::Clear}};
  // The order here is the order of lines in the file. The file test searches for the length
  // followed directly by the list block, so nothing may come between these two.
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, 0},
                  {File_Line::Kind::List_Lines, Role::COMP, 0},
                  {File_Line::Kind::List_Text, Role::UNIT_LST, 100}};
  return s;
}

class Components_Screen : public Calc_Screen {
 public:
  explicit Components_Screen(bool kept_by_clear) : Calc_Screen(Components_Spec(kept_by_clear)) {}
  std::vector<std::pair<int, bool>> changes;

 protected:
  // The result is twice the length, so a length of 5 shows 10; Results_Done must follow for the
  // tests to find Results_Shown set.
  void Run_Calculation(bool) override {
    Show_Result(100, 2 * Value_Of(0));
    Results_Done();
  }
  // Records each notification in order and writes the list's new count into DAT(101). After two
  // additions that field reads 2, which shows that a write made during an edit survives the
  // results going stale.
  void Components_Changed(int index, bool cleared) override {
    changes.emplace_back(index, cleared);
    DAT(101)->setText(QString::number(COMP(index)->count()));
  }
};

// A list under a row the screen adds itself, with a heading and Add, Insert, Delete, Clear,
// and a second list that follows the commands in the tab order and prints its pipes in
// centimetres with one decimal.
Screen_Spec Own_Rows_Spec() {
  // Starts from the shared declaration and replaces its single list with two, so fields, commands
  // and file lines stay the same.
  Screen_Spec s = Components_Spec(false);
  // button_order holds positions in the sequence Add, Delete, Insert, Clear: {0, 2, 1, 3}
  // therefore lays out Add (20), Insert (22), Delete (21), Clear (23). The second list names no
  // buttons and gets 9 to 12, so the two sets don't collide.
  s.component_lists = {{.index = 0,
                        .frame = 0,
                        .add = 20,
                        .remove = 21,
                        .insert = 22,
                        .clear = 23,
                        .report_heading = "Supply Piping...",
                        .heading = "Components...",
                        .button_order = {0, 2, 1, 3},
                        .after_own_rows = true,
                        .report_empty = "No Supply Piping"},
                       {.index = 1,
                        .frame = 1,
                        .report_heading = "Outlet Piping...",
                        .tab_after_commands = true,
                        .report_empty = "No Outlet Piping",
                        .report_size = [](const Calc_Print_Data&) { return std::pair<int, std::string>{1, "cm"}; }}};
  // Print is added last, which makes CMD(3) the end of the commands and the starting point for the
  // second list's tab order.
  s.commands.push_back({3, Command::Print});
  s.report.kind = "Components Test Calculation";
  s.report.rows = {Report_Component_List(0), Report_Component_List(1)};
  return s;
}

class Own_Rows_Screen : public Calc_Screen {
 public:
  Own_Rows_Screen() : Calc_Screen(Own_Rows_Spec()) {}
  QLineEdit* own = nullptr;

 protected:
  void Run_Calculation(bool) override {}
  // Adds one field in the first free row of frame 0, across three columns. The first list is
  // declared after_own_rows, so it has to land below this row.
  void Build_Own() override {
    auto* grid = qobject_cast<QGridLayout*>(Find_Control(this, Role::FRM, 0)->layout());
    own = new QLineEdit;
    grid->addWidget(own, grid->rowCount(), 0, 1, 3);
  }
};

class Frame_Components : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[3] = 1;  // tooltips shown
    group_picks = 0;
    // The dialog is modal: an editor that adds or inserts one fitting, edits nothing and
    // deletes the selected entry.
    Set_Component_Editor({[](QListWidget* l, int, int) {
                            l->addItem(QStringLiteral("F: 4 90 ELL  Qty: 2"));
                            return 0;
                          },
                          [](QListWidget* l, int, int) {
                            l->insertItem(0, QStringLiteral("P: 4 STD  L: 10 Feet"));
                            return 0;
                          },
                          [](QListWidget*, int, int) { return -1; },
                          [](QListWidget* l) {
                            if (l->currentRow() < 0) return -1;
                            // takeItem hands the item over to the caller, so it must be deleted
                            // here.
                            delete l->takeItem(l->currentRow());
                            return 0;
                          }});
  }
  // Screens are closed first, then the tooltip preference and the component dialogs are restored,
  // since both outlive the fixture.
  void TearDown() override {
    test::Cancel_Screens(open_);
    test::Cancel_Screens(own_rows_);
    Pref_Options()[3] = 0;
    Set_Component_Editor({&Add_Component, &Insert_Component, &Edit_Component, &Delete_Component});
  }
  // May be called several times in one test; each screen is kept in open_ and cancelled in
  // TearDown.
  Components_Screen* Open(bool kept_by_clear = false) {
    auto* s = new Components_Screen(kept_by_clear);
    s->Form_Load();
    return test::Show_And_Keep(open_, s);
  }

  Own_Rows_Screen* Open_Own_Rows() {
    auto* s = new Own_Rows_Screen;
    s->Form_Load();
    return test::Show_And_Keep(own_rows_, s);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Components_Screen>> open_;
  std::vector<QPointer<Own_Rows_Screen>> own_rows_;
};

TEST_F(Frame_Components, ButtonsEditTheListAndMakeTheResultsStale) {
  Components_Screen* s = Open();
  ASSERT_TRUE(s->COMP(0));
  EXPECT_EQ(s->COMP(0)->toolTip(), "Double Click A Component To Edit Or Use Command Buttons Below To Edit The List");
  for (auto [cmd, caption] : {std::pair{9, "Add"}, std::pair{10, "Delete"}, std::pair{11, "Insert"},
                              std::pair{12, "Clear"}})
    ASSERT_TRUE(s->CMD(cmd) && s->CMD(cmd)->text() == caption) << cmd;
  // Results must be on show first, or the edits below would have nothing to make stale.
  s->DAT(0)->setText("5");
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);

  QTest::mouseClick(s->CMD(9), Qt::LeftButton);
  QTest::mouseClick(s->CMD(11), Qt::LeftButton);
  ASSERT_EQ(s->COMP(0)->count(), 2);
  EXPECT_EQ(s->COMP(0)->item(0)->text(), "P: 4 STD  L: 10 Feet");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(100)->text().isEmpty());
  // The input-only field keeps what the screen wrote while the results went stale.
  EXPECT_EQ(s->DAT(101)->text(), "2");
  EXPECT_TRUE(s->DAT(101)->isReadOnly());

  // Nothing selected: Delete changes nothing and tells the screen nothing; an edit the
  // dialog gave up on neither.
  s->Calculate();
  s->COMP(0)->setCurrentRow(-1);
  QTest::mouseClick(s->CMD(10), Qt::LeftButton);
  QTest::mouseDClick(s->COMP(0)->viewport(), Qt::LeftButton, {}, s->COMP(0)->visualItemRect(s->COMP(0)->item(0)).center());
  EXPECT_EQ(s->changes.size(), 2u);
  EXPECT_TRUE(s->Results_Shown);
  s->COMP(0)->setCurrentRow(1);
  QTest::mouseClick(s->CMD(10), Qt::LeftButton);
  EXPECT_EQ(s->COMP(0)->count(), 1);

  QTest::mouseClick(s->CMD(12), Qt::LeftButton);
  EXPECT_EQ(s->COMP(0)->count(), 0);
  // Add, Insert and the one Delete that removed something, then the list's own Clear, the only one
  // flagged as cleared.
  const std::vector<std::pair<int, bool>> changes = {{0, false}, {0, false}, {0, false}, {0, true}};
  EXPECT_EQ(s->changes, changes);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Frame_Components, ClearEmptiesTheListUnlessKept) {
  for (bool kept : {false, true}) {
    Components_Screen* s = Open(kept);
    QTest::mouseClick(s->CMD(9), Qt::LeftButton);
    // Drops the entry made by Add, so what remains is only what the screen's Clear (8, not the
    // list's 12) reports: a kept list is neither emptied nor announced.
    s->changes.clear();
    QTest::mouseClick(s->CMD(8), Qt::LeftButton);
    EXPECT_EQ(s->COMP(0)->count(), kept ? 1 : 0) << kept;
    EXPECT_EQ(s->changes.empty(), kept) << kept;
  }
}

TEST_F(Frame_Components, ListIsACountedBlockInTheFile) {
  Components_Screen* s = Open();
  s->DAT(0)->setText("5");
  // The block opens with the index of its last entry, not the number of entries: -1 for an empty
  // list, 1 for the two entries below, followed by the entries in list order.
  const std::string empty = s->File_Bytes();
  EXPECT_NE(empty.find("5\r\n-1 \r\n"), std::string::npos) << empty;
  QTest::mouseClick(s->CMD(9), Qt::LeftButton);
  QTest::mouseClick(s->CMD(11), Qt::LeftButton);
  const std::string path = dir.File("two.tst");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::string bytes = test::Read_Bytes(path);
  EXPECT_NE(bytes.find("5\r\n 1 \r\nP: 4 STD  L: 10 Feet\r\nF: 4 90 ELL  Qty: 2\r\n"), std::string::npos) << bytes;

  // A second, fresh screen shows that the entries come from the file; writing it out again must
  // give identical bytes.
  Components_Screen* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  ASSERT_EQ(t->COMP(0)->count(), 2);
  EXPECT_EQ(t->COMP(0)->item(1)->text(), "F: 4 90 ELL  Qty: 2");
  EXPECT_EQ(t->File_Bytes(), bytes);
}

TEST_F(Frame_Components, ButtonsBesideAListAndAUnitListBesideAResult) {
  Components_Screen* s = Open();
  QTest::mouseClick(s->CMD(16), Qt::LeftButton);
  EXPECT_EQ(group_picks, 1);
  // The velocity unit list sits beside its result under an index of its own, starts at its
  // first entry, and the label repeating it follows it.
  QComboBox* units = s->UNIT_LST(100);
  ASSERT_TRUE(units);
  // The unit list answers to 100 only; DAT 1 has just a label that repeats it.
  EXPECT_FALSE(s->UNIT_LST(1));
  EXPECT_EQ(units->currentIndex(), 0);
  EXPECT_EQ(s->UNITS(1)->text(), units->currentText());
  s->DAT(0)->setText("5");
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  // Choosing another unit counts as an edit: the label follows and the shown result is withdrawn.
  units->setCurrentIndex(1);
  EXPECT_EQ(s->UNITS(1)->text(), units->itemText(1));
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Frame_Components, AListAfterTheScreensRowsTakesItsHeadingButtonOrderAndTabOrder) {
  Own_Rows_Screen* s = Open_Own_Rows();
  auto* grid = qobject_cast<QGridLayout*>(Find_Control(s, Role::FRM, 0)->layout());
  // Grid row of a widget that sits directly in frame 0's layout.
  auto row_of = [grid](QWidget* w) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
    return row;
  };
  const int list_row = row_of(s->COMP(0));
  EXPECT_LT(row_of(s->own), list_row);
  auto* heading = qobject_cast<QLabel*>(grid->itemAtPosition(list_row - 1, 0)->widget());
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text(), "Components...");
  // The buttons are a nested layout in the row under the list, so their order is read from that
  // layout and not from the grid.
  QLayout* buttons = grid->itemAtPosition(list_row + 1, 0)->layout();
  const std::pair<int, const char*> order[] = {{20, "Add"}, {22, "Insert"}, {21, "Delete"}, {23, "Clear"}};
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(s->CMD(order[k].first)) << order[k].first;
    EXPECT_EQ(s->CMD(order[k].first)->text(), order[k].second);
    EXPECT_EQ(buttons->indexOf(s->CMD(order[k].first)), k) << order[k].second;
  }
  // Each button does what its caption says, wherever the row places it.
  QTest::mouseClick(s->CMD(22), Qt::LeftButton);
  QTest::mouseClick(s->CMD(20), Qt::LeftButton);
  ASSERT_EQ(s->COMP(0)->count(), 2);
  EXPECT_EQ(s->COMP(0)->item(0)->text(), "P: 4 STD  L: 10 Feet");
  s->COMP(0)->setCurrentRow(0);
  QTest::mouseClick(s->CMD(21), Qt::LeftButton);
  EXPECT_EQ(s->COMP(0)->count(), 1);
  QTest::mouseClick(s->CMD(23), Qt::LeftButton);
  EXPECT_EQ(s->COMP(0)->count(), 0);
  // No heading unless declared.
  EXPECT_EQ(grid->indexOf(s->COMP(1)), -1);

  // Steps to the next widget that Tab can reach, passing over labels and frames, which are in the
  // focus chain too.
  auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  // The own row's field, then the list and its buttons in the row's order.
  std::vector<QWidget*> chain = {s->own};
  for (int k = 0; k < 5; ++k) chain.push_back(next(chain.back()));
  EXPECT_EQ(chain, (std::vector<QWidget*>{s->own, s->COMP(0), s->CMD(20), s->CMD(22), s->CMD(21), s->CMD(23)}));
  // The second list follows the last command.
  chain = {s->CMD(3)};
  for (int k = 0; k < 5; ++k) chain.push_back(next(chain.back()));
  EXPECT_EQ(chain, (std::vector<QWidget*>{s->CMD(3), s->COMP(1), s->CMD(9), s->CMD(10), s->CMD(11), s->CMD(12)}));
}

TEST_F(Frame_Components, ReportRowPrintsTheEmptyTextAndThePipesInTheSizeTheScreenGives) {
  auto& tables = Prop_Tables();
  // The pipe table is shared by the program. Entry 0 is left blank and the real pipe goes in at 1,
  // while pipe_count counts only the real one.
  tables = Prop_Table_State{};
  tables.pipe.resize(1);
  Pipe_Record pipe;
  pipe.code.Set_Plain("2 STL STD");
  pipe.id = 2.067f;
  pipe.od = 2.375f;
  pipe.roughness = 0.0018f;
  tables.pipe.push_back(pipe);
  tables.pipe_count = 1;
  tables.pipe_loaded = true;
  Own_Rows_Screen* s = Open_Own_Rows();
  // The text between "P: " and the length is the pipe's code in the table, through which the
  // report finds its diameter. List 0 stays empty to bring out its empty text.
  s->COMP(1)->addItem("P: 2 STL STD  L: 300 Feet");
  const std::string pdf = dir.File("components.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  // Emptied before the checks, so that later tests don't find this pipe.
  Prop_Tables() = Prop_Table_State{};
  EXPECT_NE(text.find("No Supply Piping"), std::string::npos) << text;
  // The trailing dots set the heading apart from "No Supply Piping": an empty list prints its
  // empty text in place of the heading, a filled one the reverse.
  EXPECT_EQ(text.find("Supply Piping..."), std::string::npos) << text;
  EXPECT_EQ(text.find("No Outlet Piping"), std::string::npos) << text;
  EXPECT_NE(text.find("Outlet Piping..."), std::string::npos) << text;
  // 2.067 inches times 2.54 is 5.250 cm, printed as 5.3 with the one decimal that report_size asks
  // for. The entry's double blank reads back from the PDF as a single one.
  EXPECT_NE(text.find("1) P: 2 STL STD L: 300 Feet - Inside Diameter = 5.3 cm"), std::string::npos) << text;
}

}  // namespace
}  // namespace kx
