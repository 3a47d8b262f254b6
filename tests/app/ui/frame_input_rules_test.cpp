// The frame's rules for what an engineer could mean, on a small screen declared here: each input
// refused by its kind (told by its unit class or declared on the row) with its own text and the
// focus on it, before the screen's calculation runs; a typed number in an editable list kept as
// typed; a result no field can show, a gas faster than sound, or a quantity solved for that its
// row would not take as an input, never shown.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/number_entry.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

Screen_Spec Rules_Spec() {
  Screen_Spec s;
  s.form_number = 989;
  s.window_name = "CalcRulesTest";
  s.caption = "Rules...";
  s.title = "Rules";
  s.extension = "trt";
  s.signature = "KX50_TRT";
  s.input_decimals_max = 9;
  s.result_decimals_max = 100;
  s.frames = {{0, "Data..."}, {1, "Calculated Values..."}};
  s.fields = {
      // An editable list of dimension ratios (filled as Plastic Pipe Design fills its own); a
      // number typed is a ratio.
      {.dat = 0, .caption = "Dimension Ratio:", .calc = 0, .code_list = "PIPE", .kind = Value_Kind::Positive},
      {.dat = 1, .caption = "Inlet Pressure:", .lbl = 1, .unit_list = "PUS+PUS_ABS", .unit_entry = 23},
      {.dat = 2, .caption = "Elevation:", .lbl = 2, .unit_list = "LUS", .unit_entry = 3, .kind = Value_Kind::Elevation},
      {.dat = 3, .caption = "Flowing Temp:", .lbl = 3, .unit_list = "TUS", .unit_entry = 3,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 4, .caption = "Efficiency:", .lbl = 4, .unit_list = "EUS", .unit_entry = 2},
      {.dat = 5, .caption = "Length:", .calc = 5, .unit_list = "LUS", .unit_entry = 3},
      {.dat = 6, .caption = "Location:", .lbl = 6, .units_of = 5, .within = 5},
      {.dat = 7, .caption = "SMYS:", .lbl = 7, .unit_list = "PUS", .unit_entry = 23, .kind = Value_Kind::Positive},
      {.dat = 8, .caption = "Change:", .lbl = 8, .units_of = 5, .kind = Value_Kind::Any},
      {.dat = 9, .caption = "Time Step:", .lbl = 9, .choices = {"10", "100"}},
      {.dat = 100, .caption = "Velocity:", .lbl = 100, .frame = 1},
  };
  s.commands = {{0, Command::Calculate}};
  s.solve_for = {0, 5};
  s.default_solve_for = 0;
  s.gas_record = true;
  return s;
}

class Rules_Screen : public Calc_Screen {
 public:
  Rules_Screen() : Calc_Screen(Rules_Spec()) {}
  int runs = 0;
  Calc_Snapshot seen;
  // What the calculation shows: by default a velocity of 12.5 ft/s.
  std::function<void(Rules_Screen&)> show = [](Rules_Screen& s) {
    Calc_Outcome out;
    out.Show_Value(100, 12.5, 3, "Ft/sec");
    out.status = Calc_Outcome::Status::Done;
    s.Show_Outcome(out, true);
  };
  using Calc_Screen::Show_Outcome;
  using Calc_Screen::Show_Result;

 protected:
  void Run_Calculation(bool) override {
    ++runs;
    seen = Snapshot(true);
    show(*this);
  }
};

class Frame_Input_Rules : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  // A screen of a case every rule accepts, at sea level by the AGA method.
  Rules_Screen* Open() {
    auto* s = new Rules_Screen;
    s->Form_Load();
    test::Show_And_Keep(open_, s);
    s->DAT_LST(0)->clear();
    int code = 0;
    for (const char* ratio : {"7", "7.3", "9", "11", "17", "21", "26", "32.5"})
      s->DAT_LST(0)->addItem(QString::fromLatin1(ratio), ++code);
    s->Screen_Gas_Record.Patm_Method = 3;
    for (const auto& [dat, text] : std::vector<std::pair<int, const char*>>{
             {1, "60"}, {2, "0"}, {3, "60"}, {4, "95"}, {5, "20"}, {6, "5"}, {7, "35000"}, {8, "-0.5"}})
      s->DAT(dat)->setText(QString::fromLatin1(text));
    s->DAT_LST(0)->setEditText(QStringLiteral("11"));
    return s;
  }
  void Calculate(Rules_Screen* s) {
    s->CMD(0)->setFocus();
    messenger.Clear();
    s->Calculate();
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Rules_Screen>> open_;
};

TEST_F(Frame_Input_Rules, EachInputIsRefusedByItsKindWithItsOwnTextAndTheFocus) {
  struct Row {
    const char* what;
    int dat;
    const char* text;
    const char* unit;  // UNIT_LST(dat)'s entry, when given
    const char* message;  // nullptr: accepted
  };
  const Row rows[] = {
      {"a vacuum gauge reading", 1, "-10", nullptr, nullptr},
      {"a gauge pressure below absolute zero", 1, "-15", nullptr, "Unacceptable Inlet Pressure Value..."},
      {"an absolute pressure of zero", 1, "0", "Psi (Abs)", "Unacceptable Inlet Pressure Value..."},
      {"a pressure past the gas methods", 1, "50000", nullptr, "Unacceptable Inlet Pressure Value..."},
      {"a height below the sea", 2, "-200", nullptr, nullptr},
      {"a height with no atmosphere", 2, "1e9", nullptr, "Unacceptable Elevation Value..."},
      {"a gas temperature", 3, "-60", nullptr, nullptr},
      {"a temperature past the gas methods", 3, "60000000", nullptr, "Unacceptable Flowing Temperature Value..."},
      {"absolute zero", 3, "0", "Rankine", "Unacceptable Flowing Temperature Value..."},
      {"200 %", 4, "200", nullptr, "Unacceptable Efficiency Value..."},
      {"an efficiency of nothing", 4, "0", nullptr, "Unacceptable Efficiency Value..."},
      {"95 as a decimal", 4, "95", "Decimal", "Unacceptable Efficiency Value..."},
      {"a negative length", 5, "-20", nullptr, "Unacceptable Length Value..."},
      {"a point off its span", 6, "25", nullptr, "Unacceptable Location Value..."},
      {"a point before its span", 6, "-1", nullptr, "Unacceptable Location Value..."},
      {"a strength of nothing", 7, "0", nullptr, "Unacceptable SMYS Value..."},
      {"a contraction", 8, "-3", nullptr, nullptr},
      {"a typed ratio of nothing", 0, "0", nullptr, "Unacceptable Dimension Ratio Value..."},
  };
  for (const Row& row : rows) {
    Rules_Screen* s = Open();
    s->Solve_For_Click(row.dat == 5 || row.dat == 6 ? 0 : 5);
    if (row.dat == 0) {
      s->DAT_LST(0)->setEditText(QString::fromLatin1(row.text));
    } else {
      s->DAT(row.dat)->setText(QString::fromLatin1(row.text));
    }
    if (row.unit) s->UNIT_LST(row.dat)->setCurrentText(QString::fromLatin1(row.unit));
    Calculate(s);
    if (!row.message) {
      EXPECT_EQ(s->runs, 1) << row.what << ": " << (messenger.Shown().empty() ? "" : messenger.Last().text);
      EXPECT_TRUE(s->Results_Shown) << row.what;
      continue;
    }
    EXPECT_EQ(s->runs, 0) << row.what << ": the screen's calculation never sees it";
    ASSERT_EQ(messenger.Shown().size(), 1u) << row.what;
    EXPECT_EQ(messenger.Last().text, row.message) << row.what;
    EXPECT_EQ(messenger.Last().icon, Msg_Icon::Error) << row.what;
    QWidget* field = row.dat == 0 ? static_cast<QWidget*>(s->DAT_LST(0)) : s->DAT(row.dat);
    const QWidget* focus = s->focusWidget();
    EXPECT_TRUE(focus && (focus == field || focus->parentWidget() == field)) << row.what;
    EXPECT_FALSE(s->Results_Shown) << row.what;
  }
}

TEST_F(Frame_Input_Rules, TheRowsTheScreenWorksOutOrHidesAreNotInputs) {
  // The quantity solved for is not checked, whatever it holds.
  Rules_Screen* s = Open();
  s->Solve_For_Click(5);
  s->DAT(5)->setText(QStringLiteral("-20"));
  s->DAT(6)->setText(QStringLiteral("0"));
  Calculate(s);
  EXPECT_EQ(s->runs, 1) << messenger.Last().text;
  // A hidden row is none of the case's inputs.
  s->DAT(7)->setText(QStringLiteral("-1"));
  s->DAT(7)->hide();
  Calculate(s);
  EXPECT_EQ(s->runs, 2);
  s->DAT(7)->show();
  // Without a quantity chosen the screen's own first check speaks ("No Item Selected ...").
  s->Solve_For_Index = -1;
  Calculate(s);
  EXPECT_EQ(s->runs, 3);
  // Under the method "None" a gauge pressure is an absolute one: 0 psig is no gas.
  s->Solve_For_Click(5);
  s->DAT(7)->setText(QStringLiteral("35000"));
  s->DAT(1)->setText(QStringLiteral("0"));
  Calculate(s);
  EXPECT_EQ(s->runs, 4);
  s->Screen_Gas_Record.Patm_Method = 0;
  EXPECT_EQ(s->Input_Atmosphere(), 0);
  Calculate(s);
  EXPECT_EQ(s->runs, 4);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Inlet Pressure Value...");
  // A test may look at what the screen's own checks say.
  Calc_Screen::Frame_Checks_Inputs() = false;
  Calculate(s);
  Calc_Screen::Frame_Checks_Inputs() = true;
  EXPECT_EQ(s->runs, 5);
  // The atmosphere a gauge pressure is taken with: the largest the elevation rows give.
  s->Screen_Gas_Record.Patm_Method = 3;
  s->DAT(2)->setText(QStringLiteral("5000"));
  EXPECT_NEAR(s->Input_Atmosphere(), 12.2, 0.1);
}

TEST_F(Frame_Input_Rules, ANumberTypedIntoAnEditableListIsWhatTheCalculationGets) {
  Rules_Screen* s = Open();
  s->Solve_For_Click(5);
  QComboBox* sizes = s->DAT_LST(0);
  ASSERT_GT(sizes->count(), 0);
  // Typed over a picked entry: the text is the user's, with no entry's code; Plastic Pipe
  // Design's DR 3 never becomes "32.5".
  sizes->setCurrentIndex(0);
  sizes->setFocus();
  sizes->lineEdit()->selectAll();
  QTest::keyClicks(sizes->lineEdit(), QStringLiteral("3"));
  EXPECT_EQ(sizes->currentText().toStdString(), "3") << "never completed from an entry";
  const Control_State typed = s->Snapshot(false).State(Role::DAT_LST, 0);
  EXPECT_EQ(typed.text, "3");
  EXPECT_EQ(typed.code, -1);
  EXPECT_EQ(typed.entry, -1);
  Calculate(s);
  ASSERT_EQ(s->runs, 1) << messenger.Last().text;
  EXPECT_EQ(s->seen.Text(Role::DAT_LST, 0), "3");
  QTest::keyClick(sizes->lineEdit(), Qt::Key_Tab);  // leaving the list takes nothing else
  EXPECT_EQ(sizes->currentText().toStdString(), "3");
  // An entry's whole text typed, and the typing ended, is that entry.
  const QString first = sizes->itemText(1);
  sizes->setFocus();
  sizes->lineEdit()->selectAll();
  QTest::keyClicks(sizes->lineEdit(), first);
  QTest::keyClick(sizes->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(sizes->currentIndex(), 1);
  EXPECT_EQ(s->Snapshot(false).State(Role::DAT_LST, 0).code, sizes->itemData(1).toInt());
  // A list of fixed choices too: 1 stays 1, not "10".
  QComboBox* steps = s->DAT_LST(9);
  steps->setFocus();
  QTest::keyClicks(steps->lineEdit(), QStringLiteral("1"));
  EXPECT_EQ(steps->currentText().toStdString(), "1");
}

TEST_F(Frame_Input_Rules, AResultNoEngineerCouldUseIsNeverShown) {
  const struct {
    const char* what;
    std::function<void(Rules_Screen&)> show;
  } cases[] = {
      {"more digits than a field shows", [](Rules_Screen& s) { s.Show_Result(100, 8.3776e22, "Inches"); }},
      {"a search's bound", [](Rules_Screen& s) { s.Show_Result(100, 9999999, "Ft/sec"); }},
      {"an outcome's text of 13 digits",
       [](Rules_Screen& s) {
         Calc_Outcome out;
         out.Show({Role::DAT, 100}, "5241600000000.000 Cf");
         s.Show_Outcome(out, true);
       }},
  };
  for (const auto& c : cases) {
    Rules_Screen* s = Open();
    s->Solve_For_Click(5);
    s->show = c.show;
    Calculate(s);
    EXPECT_EQ(s->runs, 1) << c.what;
    ASSERT_FALSE(messenger.Shown().empty()) << c.what;
    EXPECT_EQ(messenger.Last().text, s->Calc_Error_Message()) << c.what;
    EXPECT_TRUE(s->DAT(100)->text().isEmpty()) << c.what;
    EXPECT_FALSE(s->Results_Shown) << c.what;
  }
  // A gas faster than sound with no choking shown is refused with the screen's text and focus;
  // a choked one is shown.
  for (const bool choked : {false, true}) {
    Rules_Screen* s = Open();
    s->Solve_For_Click(5);
    s->show = [choked](Rules_Screen& t) {
      Calc_Outcome out;
      out.Show_Value(100, 41339.371, 3, "Ft/sec");
      out.Check_Sonic(41339.371, 1350, choked, Control_Ref{Role::DAT, 1}, "Unacceptable Flow Value...");
      out.status = Calc_Outcome::Status::Done;
      t.Show_Outcome(out, true);
    };
    Calculate(s);
    EXPECT_EQ(s->Results_Shown, choked);
    if (choked) continue;
    EXPECT_EQ(messenger.Last().text, "Unacceptable Flow Value...");
    EXPECT_EQ(s->focusWidget(), s->DAT(1));
    EXPECT_TRUE(s->DAT(100)->text().isEmpty());
  }
}

TEST_F(Frame_Input_Rules, AQuantitySolvedForIsHeldToWhatItsRowTakesAsAnInput) {
  const struct {
    int solve_for;
    Control_Ref field;
    const char* solved;
    bool shown;
  } cases[] = {
      {5, {Role::DAT, 5}, "12.500", true},
      {5, {Role::DAT, 5}, "0.000", true},         // a length of its sign
      {5, {Role::DAT, 5}, "-3.000", false},       // no length below zero
      {0, {Role::DAT_LST, 0}, "17.000", true},
      {0, {Role::DAT_LST, 0}, "0.000", false},    // a ratio above zero
  };
  for (const auto& c : cases) {
    Rules_Screen* s = Open();
    s->Solve_For_Click(c.solve_for);
    s->show = [&c](Rules_Screen& t) {
      Calc_Outcome out;
      out.Show(c.field, c.solved);
      out.Show_Value(100, 12.5, 3, "Ft/sec");
      out.status = Calc_Outcome::Status::Done;
      t.Show_Outcome(out, true);
    };
    Calculate(s);
    EXPECT_EQ(s->Results_Shown, c.shown) << c.solved;
    if (c.shown) continue;
    ASSERT_FALSE(messenger.Shown().empty()) << c.solved;
    EXPECT_EQ(messenger.Last().text, s->Calc_Error_Message()) << c.solved;
    EXPECT_EQ(s->focusWidget(), Find_Control(s, c.field.role, c.field.index)) << c.solved;
    EXPECT_TRUE(s->DAT(100)->text().isEmpty()) << c.solved;
  }
}

}  // namespace
}  // namespace kx
