// The Pipe Tap screen as an engineer uses it: opened from its menu entry, files of both
// versions, the pressure drop's unit following the line pressure's, the equivalent pipe's
// message beside the tap's results, and the report.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "pipe/engine/tap_calc.h"
#include "pipe/screens/calc_tap.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/pipe_table.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "pipe" / "fixtures" / name).string();
}

class Tap_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[7] = 0;
    Pref_Options()[9] = 0;
    test::Use_Pipe_Table({test::Listed_Pipe("2 STL SCH40", "Steel - Carbon", "2", 2.375f, 0.154f)});
    Settings().Normal_Velocity_Limit = 200;
    Settings().Velocity_Limit_Units = "Feet/sec";
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  CalcTap* Open() {
    return test::Open_Menu_Screen<CalcTap>(open_, "mnuMisc", 22);
  }
  static void Calculate(Calc_Screen* s) { QTest::mouseClick(s->CMD(0), Qt::LeftButton); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Tap_Screen, FilesOfBothVersionsOpenAndSaveAsTheCurrentOne) {
  using namespace tap;
  CalcTap* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.tap")));
  EXPECT_EQ(s->DAT(Diameter)->text(), "0.500");
  EXPECT_EQ(s->DAT(Shape_Factor)->text(), "0.900");
  EXPECT_EQ(s->LST(Equation)->currentText(), "Weymouth");
  EXPECT_EQ(s->LST(Pipe_Size)->currentText(), "2 STL SCH40");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->UNITS(Pressure_Drop)->text(), "Psi") << "the drop is in the line pressure's unit";
  EXPECT_EQ(s->Notes.Calc_Title, "Service tap");
  const std::string again = dir.File("files/again.tap");
  ASSERT_TRUE(s->Save_Calc_File(again));
  EXPECT_EQ(test::Read_Bytes(again), test::Read_Bytes(Fixture("kx51.tap")));
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_GT(Text_To_Value(s->DAT(Flow)->text().toStdString()), 0);
  EXPECT_FALSE(s->DAT(Pipe_Length)->text().isEmpty());

  // The older version names the equation by its short name and has no revision line.
  CalcTap* old = Open();
  ASSERT_TRUE(old->Read_Calc_File(Fixture("kx50.tap")));
  EXPECT_EQ(old->LST(Equation)->currentText(), "Weymouth");
  EXPECT_EQ(old->DAT(Diameter)->text(), "0.750");
  EXPECT_EQ(old->UNIT_LST(Flow)->currentText(), "Mcfh");
  EXPECT_EQ(old->Notes.Calc_Title, "Old tap");
  const std::string saved = dir.File("files/old.tap");
  ASSERT_TRUE(old->Save_Calc_File(saved));
  EXPECT_EQ(test::Read_Bytes(saved).rfind("KX51_TAP", 0), 0u);
  CalcTap* back = Open();
  ASSERT_TRUE(back->Read_Calc_File(saved));
  EXPECT_EQ(back->LST(Equation)->currentText(), "Weymouth");
  EXPECT_EQ(back->DAT(Line_Pressure)->text(), "45.000");
}

TEST_F(Tap_Screen, UnknownPipeKeepsTheTapResultsAndTheReportSaysWhatWasSolved) {
  using namespace tap;
  CalcTap* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.tap")));
  s->LST(Pipe_Size)->setCurrentIndex(-1);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "Error Calculating Equivalent Length");
  EXPECT_TRUE(s->DAT(Pipe_Length)->text().isEmpty());
  EXPECT_FALSE(s->DAT(Flow_Mode)->text().isEmpty());

  const std::string pdf = dir.File("tap.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Pipe Tap Calculation", "Shape Factor / Flow Efficiency", "Equivalent Pipe Length",
                           "The Flow Rate value was calculated.", "Derived From American Gas Association"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_NE(text.find("Natrual"), std::string::npos) << "the reference as it has always been printed";

  // Clear empties the inputs and starts both equivalent-pipe lists at their first entries.
  QTest::mouseClick(s->CMD(Clear_Command), Qt::LeftButton);
  EXPECT_TRUE(s->DAT(Diameter)->text().isEmpty());
  EXPECT_EQ(s->LST(Equation)->currentIndex(), 0);
  EXPECT_EQ(s->LST(Pipe_Size)->currentIndex(), 0);
}

TEST_F(Tap_Screen, ShippedLastInputsCarryBaseConditions) {
  using namespace tap;
  CalcTap* s = Open();
  const std::string shipped =
      (std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults" / "CalcTap.ini").string();
  ASSERT_TRUE(s->Read_Calc_File(shipped));
  EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Temperature, 519.67f);
  EXPECT_EQ(s->UNIT_LST(Line_Pressure)->currentText(), "Psi");
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(Tap_Screen, AbsolutePressuresAskTheSampleAgain) {
  using namespace tap;
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 60 psig in the main, a drop of 10 psi; the equivalent pipe by Mueller's low-pressure form,
  // which holds the atmosphere in its coefficient.
  for (const char* equation : {"Weymouth", "Mueller-LP"}) {
    const test::Asked_Both_Ways row{std::string("Flow Through A Half Inch Tap by ") + equation, "CalcTap",
                                    {{{Role::LST, Equation}, equation}},
                                    {{{Role::UNIT_LST, Line_Pressure}, "Psi (Abs)"}, {{Role::DAT, Line_Pressure}, "74.73179"}},
                                    {{Role::DAT, Flow}, {Role::DAT, Flow_Mode}, {Role::DAT, Velocity}, {Role::DAT, Pipe_Length}}};
    test::Expect_Same_Answer(row, messenger);
  }
}

}  // namespace
}  // namespace kx
