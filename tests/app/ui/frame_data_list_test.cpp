// The frame's picked-only list, a data list DAT_LST(index), on a small screen declared here:
// one among the field rows in a field's value cell (the tab order and the help document
// following), filled from a keyword with entries left out, and one of fixed device codes
// after the fields whose pick fills the device's values before the screen and the results
// see it; Clear's entry; the file line read back by the list's index.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_docs.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

constexpr int Equation = 5, Device = 6;
const float Rated[] = {0, 10.5f, 20.25f};

Screen_Spec Data_List_Spec() {
  Screen_Spec s;
  s.form_number = 993;
  s.window_name = "CalcDataListTest";
  s.caption = "Data Lists...";
  s.title = "Data Lists";
  s.extension = "tdl";
  s.signature = "KX50_TDL";
  s.input_decimals_max = 2;
  s.result_decimals_max = 101;
  s.frames = {{0, "Data..."}, {1, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Length:", .lbl = 0, .unit_list = "LUS", .unit_entry = 3},
      {.dat = 1, .caption = "Required Value:", .calc = 1, .unit_list = "LUS", .unit_entry = 3},
      {.dat = 2, .caption = "Flow Rate:", .calc = 2},
      {.dat = 100, .caption = "Rated Value:", .lbl = 100},
      {.dat = 101, .caption = "Required Shown:", .lbl = 101, .frame = 1},
  };
  // AGA-Partial (9) and Panhandle-A (6) are not offered.
  s.lists = {{.index = Equation, .caption = "Flow Equation:", .lbl = 5, .keyword = "EQ", .codes_left_out = {9, 6},
              .default_entry = -1, .tooltip = "Select An Equation From The List", .data_list = true, .before = 1},
             {.index = Device, .caption = "Size/Type:", .lbl = 6, .entries = {{"VALVE A", 1}, {"VALVE B", 2}},
              .default_entry = -1, .tooltip = "Select A Device Code From The List", .kept_by_clear = true,
              .data_list = true}};
  s.commands = {{0, Command::Calculate}, {8, Command::Clear}};
  s.solve_for = {1, 2};
  s.default_solve_for = 2;
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, 1},
                  {File_Line::Kind::Value_Single, Role::DAT, 2},
                  {.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = Equation, .no_code = -1},
                  {File_Line::Kind::List_Text, Role::DAT_LST, Device},
                  {File_Line::Kind::Solve_For, Role::CALC, 0}};
  Device_Pick_Spec p{.dat = Device, .kind = 1, .clear_picks_first = false};
  p.fills = {{.dat = 100,
              .value = [](const Calc_Screen& s, int) -> std::optional<Device_Value> {
                const QComboBox* list = s.DAT_LST(Device);
                const int row = list && list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
                if (row < 1 || row > 2) return Device_Value{.text = "Not Found"};
                return Device_Value{.value = Rated[row]};
              }},
             {.dat = 1,
              .value = [](const Calc_Screen& s, int) -> std::optional<Device_Value> {
                return Device_Value{.text = s.DAT(100)->text().toStdString()};
              },
              .input = true,
              .unless_solved = 1}};
  s.device_picks = {p};
  return s;
}

class Data_List_Screen : public Calc_Screen {
 public:
  Data_List_Screen() : Calc_Screen(Data_List_Spec()) {}
  // The screen's Code_Picked calls, each with the rated value shown when it came.
  std::vector<std::pair<int, std::string>> picked;
  int runs = 0;

 protected:
  void Code_Picked(int dat) override { picked.emplace_back(dat, DAT(100)->text().toStdString()); }
  bool Keeps_Result(int dat) const override { return dat == 100; }
  void Run_Calculation(bool) override {
    ++runs;
    DAT(101)->setText(DAT(1)->text());
    Results_Done();
  }
};

class Frame_Data_List : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  Data_List_Screen* Open() {
    auto* s = new Data_List_Screen;
    s->Form_Load();
    return test::Show_And_Keep(open_, s);
  }
  // Row, column and column span of a control in its frame's grid.
  static std::tuple<int, int, int> Cell_Of(QWidget* w) {
    auto* frame = qobject_cast<QGroupBox*>(Find_Control(w->window(), Role::FRM, 0));
    auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
    if (!grid) return {-1, -1, -1};
    for (int i = 0; i < grid->count(); ++i) {
      QLayoutItem* item = grid->itemAt(i);
      const bool holds = item->widget() == w || (item->layout() && item->layout()->indexOf(w) >= 0);
      if (!holds) continue;
      int row = 0, col = 0, rows = 0, cols = 0;
      grid->getItemPosition(i, &row, &col, &rows, &cols);
      return {row, col, cols};
    }
    return {-1, -1, -1};
  }
  static QWidget* Next_Tab_Stop(QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Data_List_Screen>> open_;
};

TEST_F(Frame_Data_List, ListAmongTheFieldRowsStandsAsAFieldDoes) {
  Data_List_Screen* s = Open();
  QComboBox* equations = s->DAT_LST(Equation);
  QComboBox* devices = s->DAT_LST(Device);
  ASSERT_TRUE(equations && devices);
  EXPECT_FALSE(equations->isEditable());
  EXPECT_EQ(equations->currentIndex(), -1);
  EXPECT_EQ(equations->findData(9), -1);
  EXPECT_EQ(equations->findData(6), -1);
  EXPECT_GE(equations->findData(7), 0) << "the rest of the keyword's list";
  // Between the rows of DAT 0 and DAT 1, in the value column only; the list after the fields
  // spans the value and unit columns.
  const auto [row0, col0, span0] = Cell_Of(s->DAT(0));
  EXPECT_EQ(Cell_Of(equations), std::make_tuple(row0 + 1, 1, 1));
  EXPECT_EQ(std::get<0>(Cell_Of(s->DAT(1))), row0 + 2);
  EXPECT_EQ(std::get<2>(Cell_Of(devices)), 2);
  EXPECT_GT(std::get<0>(Cell_Of(devices)), std::get<0>(Cell_Of(s->DAT(100))));
  EXPECT_EQ(Next_Tab_Stop(s->UNIT_LST(0)), equations);
  EXPECT_EQ(Next_Tab_Stop(equations), s->DAT(1));
  // The help document lists it as an input where it stands; the list after the fields is none.
  const std::string help = Help_Text(*s);
  const size_t length = help.find("<td>Length</td>"), equation = help.find("<td>Flow Equation</td>"),
               required = help.find("<td>Required Value</td>");
  ASSERT_NE(equation, std::string::npos) << help;
  EXPECT_LT(length, equation);
  EXPECT_LT(equation, required);
  EXPECT_EQ(help.find("Size/Type"), std::string::npos);
}

TEST_F(Frame_Data_List, PickFillsTheDeviceThenReachesTheScreenAndTheResults) {
  Data_List_Screen* s = Open();
  QComboBox* devices = s->DAT_LST(Device);
  devices->setCurrentIndex(0);
  EXPECT_EQ(s->DAT(100)->text(), "10.500");
  EXPECT_EQ(s->DAT(1)->text(), "10.500") << "the required value takes the rated one";
  ASSERT_EQ(s->picked.size(), 1u);
  EXPECT_EQ(s->picked[0], std::make_pair(Device, std::string("10.500")));
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  ASSERT_EQ(s->runs, 1);

  // The user's pick: the results run again with the new device's values.
  devices->setFocus();
  QTest::keyClick(devices, Qt::Key_Down);
  EXPECT_EQ(devices->currentText(), "VALVE B");
  ASSERT_EQ(s->picked.size(), 2u);
  EXPECT_EQ(s->picked[1], std::make_pair(Device, std::string("20.250")));
  EXPECT_EQ(s->runs, 2);
  EXPECT_EQ(s->DAT(101)->text(), "20.250");

  // An equation picked from code reaches the screen too; a value solved for is not the pick's.
  QTest::mouseClick(s->CALC(1), Qt::LeftButton);
  s->DAT(1)->setText("99");
  devices->setCurrentIndex(0);
  EXPECT_EQ(s->DAT(1)->text(), "99");
  s->DAT_LST(Equation)->setCurrentIndex(2);
  EXPECT_EQ(s->picked.back().first, Equation);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Frame_Data_List, ClearPicksTheFirstEntryUnlessKept) {
  Data_List_Screen* s = Open();
  s->DAT_LST(Equation)->setCurrentIndex(3);
  s->DAT_LST(Device)->setCurrentIndex(1);
  s->picked.clear();
  QTest::mouseClick(s->CMD(8), Qt::LeftButton);
  EXPECT_EQ(s->DAT_LST(Equation)->currentIndex(), 0);
  EXPECT_EQ(s->DAT_LST(Device)->currentText(), "VALVE B");
  ASSERT_EQ(s->picked.size(), 1u);
  EXPECT_EQ(s->picked[0].first, Equation);
}

TEST_F(Frame_Data_List, FileLinesReadBackByTheListsIndex) {
  Data_List_Screen* s = Open();
  QComboBox* equations = s->DAT_LST(Equation);
  equations->setCurrentIndex(equations->findData(7));
  s->DAT_LST(Device)->setCurrentIndex(1);
  s->DAT(1)->setText("50");
  s->DAT(2)->setText("1");
  const std::string path = dir.File("lists.tdl");
  ASSERT_TRUE(s->Save_Calc_File(path));

  Data_List_Screen* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT_LST(Equation)->currentData().toInt(), 7);
  EXPECT_EQ(t->DAT_LST(Device)->currentText(), "VALVE B");
  EXPECT_EQ(t->DAT(100)->text(), "20.250");
  EXPECT_EQ(t->DAT(1)->text(), "50.000") << "a file's own required value stays";
  std::vector<int> reached;
  for (const auto& [dat, rated] : t->picked) reached.push_back(dat);
  EXPECT_EQ(reached, (std::vector<int>{Equation, Device}));
}

}  // namespace
}  // namespace kx
