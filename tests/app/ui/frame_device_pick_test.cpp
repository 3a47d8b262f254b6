// The frame's device pick on a small screen declared here: the "?" and "i" beside a code
// list, the rated and required values a pick fills (an area rescaled into the screen's unit),
// the once-only reset question, a file's own required value and Clear's first entry.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// Two devices: one rated by a factor, one by an orifice area in square inches.
struct Test_Device {
  const char* code;
  float factor;
  float area;
};
const Test_Device Devices[] = {{"", 0, 0}, {"VALVE A", 10.5f, 0}, {"VALVE B", 0, 144}};

std::optional<std::string> picker_answer;  // what the selection screen hands back; none: cancelled
std::string picker_opened_on;

std::optional<Device_Value> Rated(const Calc_Screen&, int row) {
  if (row < 1 || row > 2) return Device_Value{.text = "Not Found"};
  const Test_Device& d = Devices[row];
  if (d.area > 0) return Device_Value{.value = d.area, .unit = "Inches sq"};
  return Device_Value{.value = d.factor};
}

Screen_Spec Pick_Spec() {
  Screen_Spec s;
  s.form_number = 991;
  s.window_name = "CalcDevicePickTest";
  s.caption = "Device Pick...";
  s.title = "Device Pick";
  s.extension = "tdp";
  s.signature = "KX50_TDP";
  s.input_decimals_max = 2;
  s.result_decimals_max = 101;
  s.frames = {{0, "Valve Data..."}, {1, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Size/Type:", .lbl = 0, .number = false, .code_list = "NO_SUCH_LIST",
       .buttons = {{10, "?", "Click To Display Valve Selection Screen"}, {11, "i", "Click To Display Valve Data"}}},
      {.dat = 100, .caption = "Rated Value:", .lbl = 100, .unit_list = "AUS"},
      {.dat = 1, .caption = "Required Value:", .calc = 1, .units_of = 100},
      {.dat = 2, .caption = "Flow Rate:", .calc = 2},
      {.dat = 101, .caption = "Required Shown:", .lbl = 101, .frame = 1},
  };
  s.commands = {{0, Command::Calculate}, {8, Command::Clear}};
  s.solve_for = {1, 2};
  s.default_solve_for = 2;
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, 1},
                  {File_Line::Kind::Value_Single, Role::DAT, 2},
                  {File_Line::Kind::Whole_Line, Role::DAT_LST, 0},
                  {File_Line::Kind::List_Text, Role::UNIT_LST, 100},
                  {File_Line::Kind::Solve_For, Role::CALC, 0}};
  Device_Pick_Spec p{.dat = 0, .kind = 1, .pick_command = 10, .data_command = 11};
  p.select = [](std::string& code) {
    picker_opened_on = code;
    if (!picker_answer) return false;
    code = *picker_answer;
    return true;
  };
  const Device_Fill rated{.dat = 100,
                          .value = Rated,
                          .unit_list = 100,
                          .unit_keyword = "AUS",
                          .take_unit = Device_Fill::Unit_Take::When_Empty};
  Device_Fill required{.dat = 1,
                       .value = [](const Calc_Screen& s, int) -> std::optional<Device_Value> {
                         return Device_Value{.text = s.DAT(100)->text().toStdString()};
                       },
                       .input = true,
                       .unless_solved = 1,
                       .follows_unit = true};
  p.fills = {rated, required};
  p.required_calc = 1;
  s.device_picks = {p};
  return s;
}

class Pick_Screen : public Calc_Screen {
 public:
  Pick_Screen() : Calc_Screen(Pick_Spec()) {}
  std::vector<int> picked;  // the screen's Code_Picked calls

 protected:
  void Build_Own() override {
    QComboBox* codes = DAT_LST(0);
    codes->clear();
    for (int row : {1, 2}) codes->addItem(QString::fromLatin1(Devices[row].code), row);
    codes->setCurrentIndex(-1);
  }
  void Code_Picked(int dat) override { picked.push_back(dat); }
  void File_Read() override { Device_Picked(0); }
  bool Keeps_Result(int dat) const override { return dat == 100; }
  void Run_Calculation(bool) override {
    DAT(101)->setText(DAT(1)->text());
    Results_Done();
  }
};

class Frame_Device_Pick : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    picker_answer.reset();
    picker_opened_on.clear();
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Set_Device_View(nullptr);
  }
  Pick_Screen* Open() {
    auto* s = new Pick_Screen;
    s->Form_Load();
    return test::Show_And_Keep(open_, s);
  }
  static void Pick(Pick_Screen* s, const char* code) {
    picker_answer = code;
    QTest::mouseClick(s->CMD(10), Qt::LeftButton);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Pick_Screen>> open_;
};

TEST_F(Frame_Device_Pick, PickerFillsRatedAndRequiredValuesInTheScreensUnit) {
  Pick_Screen* s = Open();
  ASSERT_EQ(s->Solve_For_Index, 2);
  // A code the list holds (not typed in it now, which the click on "?" would take first).
  s->DAT(1)->setFocus();
  s->DAT_LST(0)->setEditText("VALVE A");
  Pick(s, "VALVE B");
  EXPECT_EQ(picker_opened_on, "VALVE A");
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "VALVE B");
  // The empty unit list takes the valve's own unit.
  EXPECT_EQ(s->UNIT_LST(100)->currentText(), "Inches sq");
  EXPECT_EQ(s->DAT(100)->text(), "144.000");
  EXPECT_EQ(s->DAT(1)->text(), "144.000");
  EXPECT_EQ(s->picked, std::vector<int>{0});

  // A unit picked shows the rated area again; a required area equal to it follows, another
  // keeps its number.
  Select_List_Text(s->UNIT_LST(100), "Feet sq");
  EXPECT_EQ(s->DAT(100)->text(), "1.000");
  EXPECT_EQ(s->DAT(1)->text(), "1.000");
  s->DAT(1)->setText("2");
  Select_List_Text(s->UNIT_LST(100), "Inches sq");
  EXPECT_EQ(s->DAT(100)->text(), "144.000");
  EXPECT_EQ(s->DAT(1)->text(), "2");

  // A cancelled picker changes nothing; a pick after Calculate recalculates with its values.
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  picker_answer.reset();
  QTest::mouseClick(s->CMD(10), Qt::LeftButton);
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "VALVE B");
  EXPECT_EQ(s->picked.size(), 1u);
  Pick(s, "VALVE A");
  EXPECT_EQ(s->DAT(100)->text(), "10.500");
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->DAT(101)->text(), "10.500");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Frame_Device_Pick, RequiredValueKeptWhileSolvedForAndResetAskedOnce) {
  Pick_Screen* s = Open();
  Pick(s, "VALVE B");
  QTest::mouseClick(s->CALC(1), Qt::LeftButton);
  EXPECT_TRUE(messenger.Shown().empty()) << "entering the required value asks nothing";
  s->DAT(1)->setText("99");
  Pick(s, "VALVE A");
  EXPECT_EQ(s->DAT(100)->text(), "10.500");
  EXPECT_EQ(s->DAT(1)->text(), "99") << "a value solved for is not the pick's";

  // Leaving it asks once; Yes takes the rated value, No keeps the engineer's.
  messenger.Answer(Msg_Answer::Yes);
  QTest::mouseClick(s->CALC(2), Qt::LeftButton);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "Reset Required Valve Factor To Rated Value...");
  EXPECT_EQ(s->DAT(1)->text(), "10.500");
  QTest::mouseClick(s->CALC(1), Qt::LeftButton);
  s->DAT(1)->setText("7");
  messenger.Answer(Msg_Answer::No);
  QTest::mouseClick(s->CALC(2), Qt::LeftButton);
  EXPECT_EQ(s->DAT(1)->text(), "7");
  QTest::mouseClick(s->CALC(2), Qt::LeftButton);
  EXPECT_EQ(messenger.Shown().size(), 2u);
}

TEST_F(Frame_Device_Pick, DataViewOfTheCodeShownAndOfNone) {
  std::vector<Show_Device_Request> shown;
  Set_Device_View([&](const Show_Device_Request& r) { shown.push_back(r); });
  Pick_Screen* s = Open();
  // The code as typed names its entry, letter case and blanks aside.
  s->DAT_LST(0)->setEditText(" valve b ");
  EXPECT_EQ(Code_List_Row(s->DAT_LST(0)), 2);
  QTest::mouseClick(s->CMD(11), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 1);
  EXPECT_EQ(shown[0].row, 2);
  EXPECT_TRUE(messenger.Shown().empty());
  s->DAT_LST(0)->setEditText("NO SUCH VALVE");
  QTest::mouseClick(s->CMD(11), Qt::LeftButton);
  EXPECT_EQ(shown.size(), 1u);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "No Data Available For This Size/Type Code...");
}

TEST_F(Frame_Device_Pick, FileKeepsItsRequiredValueAndClearPicksTheFirstEntry) {
  Pick_Screen* s = Open();
  Pick(s, "VALVE A");
  s->DAT(1)->setText("50");
  s->DAT(2)->setText("1");
  const std::string path = dir.File("valve.tdp");
  ASSERT_TRUE(s->Save_Calc_File(path));
  Pick_Screen* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT_LST(0)->currentText(), "VALVE A");
  EXPECT_EQ(t->DAT(100)->text(), "10.500");
  EXPECT_EQ(t->DAT(1)->text(), "50.000");

  Pick(t, "VALVE B");
  QTest::mouseClick(t->CMD(8), Qt::LeftButton);
  EXPECT_EQ(t->DAT_LST(0)->currentText(), "VALVE A");
  EXPECT_EQ(t->DAT(100)->text(), "10.500");
  EXPECT_EQ(t->DAT(1)->text(), "10.500");
  EXPECT_TRUE(t->DAT(2)->text().isEmpty());
}

}  // namespace
}  // namespace kx
