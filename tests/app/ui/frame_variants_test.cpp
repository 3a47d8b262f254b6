// The frame's per-choice rows (variants): list rows refilled, option captions, first texts,
// rows enabled rather than hidden, a unit lost on a refill, a choice that fixes the quantity
// solved for, and rows that follow the quantity solved for; on a small screen declared here.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

constexpr int Road = 1, Rail = 2, Plastic = 3;

Screen_Spec Choices_Spec() {
  Screen_Spec s;
  s.form_number = 992;
  s.window_name = "CalcChoicesTest";
  s.caption = "Choices...";
  s.title = "Choices";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 2;
  s.result_decimals_max = 100;
  s.frames = {{0, "Method..."}, {1, "Data..."}};
  s.lists = {{.index = 0, .entries = {{"Road", Road}, {"Rail", Rail}, {"Plastic", Plastic}}, .frame = 0,
              .kept_by_clear = true},
             {.index = 5, .caption = "Kind:", .lbl = 305, .entries = {{"k1", 1}}, .frame = 1, .data_list = true}};
  s.fields = {{.dat = 0, .caption = "Width:", .calc = 0, .frame = 1},
              {.dat = 1, .caption = "Length:", .lbl = 1, .unit_list = "LUS", .unit_entry = 3, .frame = 1},
              {.dat = 2, .caption = "Depth:", .lbl = 2, .units_of = 1, .frame = 1},
              {.dat = 100, .caption = "Stress:", .calc = 100, .frame = 1}};
  s.options = {{0, "First", 1}, {1, "Second", 1}};
  s.checks = {{.index = 0, .caption = "Composite", .frame = 1}};
  s.commands = {{0, Command::Calculate}, {8, Command::Clear}};
  s.solve_for = {0, 100};
  s.default_solve_for = 0;
  s.variants = {
      {0,
       {Road},
       {{.dat = 5, .role = Role::DAT_LST, .caption = "Pavement:", .entries = {{"Rigid", 10}, {"Flexible", 11}}, .entry = 1},
        {.dat = 1, .text = "8.0"},
        {.dat = 0, .role = Role::OPT, .caption = "Bored"}}},
      {.codes = {Rail},
       .rows = {{.dat = 5, .role = Role::DAT_LST, .caption = "Track:", .entries = {{"Single", 20}, {"Double", 21}}}},
       .solve_for = 100},
      {.codes = {Plastic}, .rows = {{.dat = 2, .units_of = 1}}, .enables = true},
      {0, {Plastic}, {{.dat = 1, .unit_list = "PUS", .keep_unit = true, .none_if_lost = true}}},
      {Variant_Solve_For, {100}, {{.dat = 0, .role = Role::CK}}},
  };
  return s;
}

class Choices_Screen : public Calc_Screen {
 public:
  Choices_Screen() : Calc_Screen(Choices_Spec()) {}

 protected:
  void Run_Calculation(bool report) override {
    Calc_Outcome out;
    out.status = Calc_Outcome::Status::Done;
    Show_Outcome(out, report);
  }
};

class Frame_Variants : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override {
    if (screen) {
      screen->Cancel_Pressed = true;
      screen->close();
    }
    QApplication::processEvents();
  }
  Choices_Screen* Open() {
    auto* s = new Choices_Screen;
    s->Form_Load();
    Show_Child(s);
    QApplication::processEvents();
    screen = s;
    return s;
  }
  static void Pick(Calc_Screen* s, int code) { s->LST(0)->setCurrentIndex(s->LST(0)->findData(code)); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  QPointer<Choices_Screen> screen;
};

TEST_F(Frame_Variants, AChoiceRefillsItsListsAndSetsItsTextsOnceAndCaptionsItsOptions) {
  Choices_Screen* s = Open();
  QComboBox* kind = s->DAT_LST(5);
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->currentText(), "Flexible");
  EXPECT_EQ(kind->count(), 2);
  EXPECT_EQ(s->LBL(305)->text(), "Pavement:");
  EXPECT_EQ(s->OPT(0)->text(), "Bored");
  EXPECT_FALSE(s->OPT(0)->isHidden());
  EXPECT_FALSE(s->OPT(1)->isHidden()) << "named by no variant: the frame leaves it";
  EXPECT_EQ(s->DAT(1)->text(), "8.0");
  // The same choice shown again keeps what was picked and typed since.
  kind->setCurrentIndex(0);
  s->DAT(1)->setText("9");
  s->Show_Variant(0);
  EXPECT_EQ(kind->currentText(), "Rigid");
  EXPECT_EQ(s->DAT(1)->text(), "9");
  Pick(s, Rail);
  EXPECT_EQ(kind->currentText(), "Single");
  EXPECT_EQ(s->LBL(305)->text(), "Track:");
  EXPECT_TRUE(s->OPT(0)->isHidden());
  EXPECT_TRUE(s->DAT(1)->isHidden());
  Pick(s, Road);
  EXPECT_EQ(kind->currentText(), "Flexible") << "a choice shown anew starts from its entry";
  EXPECT_EQ(s->DAT(1)->text(), "8.0");
}

TEST_F(Frame_Variants, EnabledRowsStayShownAndARefillWithoutTheUnitSelectsNone) {
  Choices_Screen* s = Open();
  EXPECT_FALSE(s->DAT(2)->isHidden());
  EXPECT_FALSE(s->DAT(2)->isEnabled());
  EXPECT_FALSE(s->LBL(2)->isEnabled());
  EXPECT_FALSE(s->UNITS(2)->isEnabled());
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "Feet");
  Pick(s, Plastic);
  for (QWidget* w : {static_cast<QWidget*>(s->DAT(2)), static_cast<QWidget*>(s->LBL(2)),
                     static_cast<QWidget*>(s->UNITS(2))})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(s->UNIT_LST(1)->currentIndex(), -1) << "Feet is no pressure unit";
  EXPECT_EQ(s->UNITS(2)->text(), "");
}

TEST_F(Frame_Variants, AChoiceThatFixesTheUnknownLocksEveryLabelUntilAnotherChoice) {
  Choices_Screen* s = Open();
  EXPECT_EQ(s->Solve_For_Index, 0);
  EXPECT_TRUE(s->CK(0)->isHidden());
  Pick(s, Rail);
  EXPECT_EQ(s->Solve_For_Index, 100);
  EXPECT_FALSE(s->CALC(0)->isEnabled());
  EXPECT_FALSE(s->CALC(100)->isEnabled());
  EXPECT_FALSE(s->CK(0)->isHidden()) << "the check shown while solving for the stress";
  s->Solve_For_Click(0);
  s->Run_Command(Command::Clear);
  EXPECT_EQ(s->Solve_For_Index, 100);
  Pick(s, Road);
  EXPECT_TRUE(s->CALC(0)->isEnabled());
  EXPECT_EQ(s->Solve_For_Index, 100) << "the label stays marked";
  s->Solve_For_Click(0);
  EXPECT_EQ(s->Solve_For_Index, 0);
  EXPECT_TRUE(s->CK(0)->isHidden());
}

}  // namespace
}  // namespace kx
