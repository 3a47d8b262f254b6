// The two-stage regulator and relief-valve station calculated end to end: the station filled
// through the screen's own controls as an engineer fills it, Calculate pressed for each of the
// six styles, and what the screen shows checked against the calculation run on the same station
// written out by hand; the pages marked in error the same as the calculation's; a refused input
// shows its message on its outer page and its stage's page with the focus on its field.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "app/frame/report_styles.h"
#include "report/qt/set_output.h"
#include "report/ui/report_ui_support.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_dialogue.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "tables/engine/table_csv.h"
#include "../two_stage_fixture.h"
#include "two_stage_support.h"

namespace kx {
namespace {

using two_stage::Failed_Double;
using two_stage::Failed_Downstream;
using two_stage::Failed_Single;
using two_stage::Failed_Upstream;
using two_stage::Normal_Both;
using two_stage::Normal_Max;

Calc_Snapshot Station(int style) { return test::Two_Stage_Station(style); }

class Two_Stage_End_To_End : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = Pref_Options()[4] = 0;
    Pref_Options()[5] = 1;  // red results mark their pages
    // The screen's device lists count the unused row 0 of each table.
    Prop_Tables().reg_count = static_cast<int>(Prop_Tables().regulator.size());
    Prop_Tables().relief_count = static_cast<int>(Prop_Tables().relief.size());
    Install_Equip_Source();
    Build_Device_Lists(0);
    Set_Flash_Clock_Maker([] { return std::make_unique<Manual_Flash_Clock>(); });
    gas.Patm_Method = 2;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Set_Flash_Clock_Maker({});
  }

  CalcRegRlf2Cut* Open_Filled(const Calc_Snapshot& station) { return test::Open_Filled_Two_Stage(open_, station, gas); }
  Station_Run Run(const Calc_Snapshot& station) {
    Station_Solvers real;
    return Run_Two_Stage(station, gas, dialogue, real);
  }
  // The pages the screen marks in error, outer and per stage (10 x stage + page), are those the
  // calculation names.
  static void Expect_Marks(const CalcRegRlf2Cut* s, const Station_Run& expected) {
    std::vector<int> outer, stages;
    for (size_t t = 0; t < s->Tab_Error_Flags.size(); ++t)
      if (s->Tab_Error_Flags[t] != 0) outer.push_back(static_cast<int>(t));
    for (const auto& [k, flags] : s->Inner_Tab_Error_Flags)
      for (size_t t = 0; t < flags.size(); ++t)
        if (flags[t] != 0) stages.push_back((k + 1) * 10 + static_cast<int>(t));
    EXPECT_EQ(outer, expected.error_tabs);
    EXPECT_EQ(stages, expected.stage_error_tabs);
  }
  static void Expect_Shown(const CalcRegRlf2Cut* s, const Station_Run& expected) {
    for (const Result_Text& r : expected.results) {
      const QWidget* box = Find_Control(s, r.control.role, r.control.index);
      ASSERT_TRUE(box) << r.control.index;
      EXPECT_EQ(Control_Text(box), r.text) << r.control.index;
      EXPECT_EQ(s->Shown_Red(box), r.color == Result_Color::Red) << r.control.index;
    }
    Expect_Marks(s, expected);
  }
  static std::pair<int, int> Shown(CalcRegRlf2Cut* s) {
    const int outer = s->Outer_Tabs()->currentIndex();
    return {outer, outer == 1 || outer == 2 ? s->TB(outer - 1)->currentIndex() : -1};
  }

  test::Station_Tables tables;
  Gas_Record gas = test::Station_Gas();
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  Scripted_Dialogue dialogue;
  std::vector<QPointer<CalcRegRlf2Cut>> open_;
};

TEST_F(Two_Stage_End_To_End, EachStyleCalculatesOnTheScreenAsTheCalculationDoes) {
  using namespace two_stage;
  for (int style : {Failed_Single, Failed_Double, Normal_Both, Failed_Upstream, Failed_Downstream, Normal_Max}) {
    SCOPED_TRACE(style);
    const Calc_Snapshot station = Station(style);
    CalcRegRlf2Cut* s = Open_Filled(station);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Calc_Style(), style);
    // The screen hands the calculation every input at the index the calculation reads it from.
    const Calc_Snapshot read = s->Snapshot(true);
    for (const auto& [ref, c] : station.controls) {
      const Control_State& got = read.State(ref.role, ref.index);
      if (!c.text.empty()) {
        EXPECT_EQ(got.text, c.text) << int(ref.role) << " " << ref.index;
      } else if (c.code >= 0) {
        EXPECT_EQ(got.code, c.code) << int(ref.role) << " " << ref.index;
      }
      if (!c.lines.empty()) {
        EXPECT_EQ(got.lines, c.lines) << ref.index;
      }
    }
    const Station_Run expected = Run(station);
    ASSERT_TRUE(expected.Done()) << expected.message;

    s->Run_Command(Command::Calculate);
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    ASSERT_TRUE(s->Results_Shown);
    ASSERT_FALSE(expected.results.empty());
    // What each box shows and its colour, and the pages in error, outer and per stage, are
    // those the calculation names.
    Expect_Shown(s, expected);
    messenger.Clear();
  }
}

// A red result of a real run marks its page as the calculation names it: an intermediate MAOP
// below the pressure the second stage holds marks Compliance, and no stage page.
TEST_F(Two_Stage_End_To_End, ARedResultMarksThePageTheCalculationNames) {
  using namespace two_stage;
  Calc_Snapshot station = Station(Failed_Single);
  station.Set_Text(Role::DAT, Second_Stage.intermediate_compliance.maop, "5");
  const Station_Run expected = Run(station);
  ASSERT_TRUE(expected.Done()) << expected.message;
  EXPECT_EQ(expected.error_tabs, std::vector<int>{Compliance_Page});
  EXPECT_TRUE(expected.stage_error_tabs.empty());
  CalcRegRlf2Cut* s = Open_Filled(station);
  ASSERT_TRUE(s);
  s->Run_Command(Command::Calculate);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  Expect_Marks(s, expected);
}

TEST_F(Two_Stage_End_To_End, ARefusalShowsItsPageItsStagePageAndItsField) {
  using namespace two_stage;
  struct Case {
    int style;
    Control_Ref broken;
    const char* value;  // "" empties a list
    const char* message;
    std::pair<int, int> page;  // outer page, stage page (-1 none)
  };
  const Case cases[] = {
      {Failed_Single, {Role::DAT, First_Stage.sizing}, "0", "Unacceptable First Stage Relief Factor...", {1, 3}},
      {Failed_Single, {Role::DAT, Stack_Efficiency}, "0", "Unacceptable Stack Efficiency Value...", {1, 4}},
      {Failed_Single, {Role::DAT, Supply_Efficiency}, "0", "Unacceptable Supply Efficiency Value...", {1, 0}},
      {Normal_Both, {Role::DAT_LST, Second_Stage.regulator}, "", "Unacceptable Downstream Regulator Size/Type Value...",
       {2, 1}},
      {Failed_Double, {Role::DAT, Second_Stage.sizing}, "0", "Unacceptable Relief Factor...", {2, 3}},
      {Normal_Both, {Role::DAT, Second_Stage.intermediate_efficiency}, "0",
       "Unacceptable Intermediate Efficiency Value...", {2, 2}},
      {Failed_Single, {Role::DAT, Min_Flow}, "-1", "Unacceptable Minimum Downstream Flow Value...", {3, -1}},
      {Normal_Max, {Role::DAT, Temperature}, "1000", "Unacceptable Average Temperature...", {1, 0}},
      {Failed_Single, {Role::DAT, First_Stage.intermediate_compliance.maop}, "-1",
       "Unacceptable Intermediate MAOP Value...", {4, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CalcRegRlf2Cut* s = Open_Filled(Station(c.style));
    ASSERT_TRUE(s);
    QWidget* field = Find_Control(s, c.broken.role, c.broken.index);
    ASSERT_TRUE(field);
    if (auto* list = qobject_cast<QComboBox*>(field))
      list->setCurrentIndex(-1);
    else
      Set_Control_Text(field, c.value);
    s->Show_Page(Two_Stage_General);
    messenger.Clear();
    s->Run_Command(Command::Calculate);
    ASSERT_FALSE(messenger.Shown().empty());
    EXPECT_EQ(messenger.Last().text, c.message);
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_EQ(Shown(s), c.page);
    EXPECT_EQ(s->focusWidget(), field);
  }
}

// Each style's station as a user opens it from its file through Open: the file's inputs are on
// the screen, and Calculate shows what the calculation of that station gives, with the
// capacities the style reports.
TEST_F(Two_Stage_End_To_End, EachStyleOpensFromItsFileAndCalculates) {
  using namespace two_stage;
  struct Case {
    int style;
    const char* file;
    std::vector<int> capacities;  // the capacity boxes the style shows
  };
  const Case cases[] = {{Failed_Single, "two_stage_style0.rr2", {304, 305, 321, 322}},
                        {Failed_Double, "two_stage_style1.rr2", {304, 305, 321, 322}},
                        {Normal_Both, "two_stage_style2.rr2", {}},
                        {Failed_Upstream, "two_stage_style3.rr2", {304, 305}},
                        {Failed_Downstream, "two_stage_style4.rr2", {304, 305}},
                        {Normal_Max, "two_stage_style5.rr2", {304, 305}}};
  // The relief valve sized by an orifice area of 0.5 square inches, which the file does not
  // hold: its list shows it.
  Relief_Record& valve = Prop_Tables().relief[1];
  valve.orifice_area = 0.5f;
  valve.ads_units.Set_Plain("Inches sq");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto* s = test::Open_Menu_Screen<CalcRegRlf2Cut>(open_, "mnuV", 8);
    ASSERT_TRUE(s);
    const std::string path = std::string(KX_TEST_DATA) + "/fixtures/" + c.file;
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
    s->Run_Command(Command::Open);
    ASSERT_EQ(s->Calc_File_Path, path) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    ASSERT_EQ(s->Calc_Style(), c.style);
    const Calc_Snapshot station = Station(c.style);
    const Calc_Snapshot read = s->Snapshot(true);
    for (const auto& [ref, state] : station.controls) {
      const Control_State& got = read.State(ref.role, ref.index);
      if (ref.role == Role::DAT) {  // shown in the field's decimals
        EXPECT_EQ(Text_To_Value(got.text), Text_To_Value(state.text)) << ref.index << " " << got.text;
      } else if (!state.text.empty()) {
        EXPECT_EQ(got.text, state.text) << int(ref.role) << " " << ref.index;
      } else if (state.code >= 0) {
        EXPECT_EQ(got.code, state.code) << int(ref.role) << " " << ref.index;
      }
      EXPECT_EQ(got.lines, state.lines) << int(ref.role) << " " << ref.index;
    }
    const Gas_Record& held = s->Screen_Gas_Record;
    EXPECT_EQ(held.Base_Pressure, gas.Base_Pressure);
    EXPECT_EQ(held.Base_Temperature, gas.Base_Temperature);
    EXPECT_EQ(held.Specific_Gravity, gas.Specific_Gravity);
    EXPECT_EQ(held.Patm_Method, gas.Patm_Method);
    Station_Solvers real;
    const Station_Run expected = Run_Two_Stage(station, held, dialogue, real);
    ASSERT_TRUE(expected.Done()) << expected.message;

    messenger.Clear();
    s->Run_Command(Command::Calculate);
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    ASSERT_TRUE(s->Results_Shown);
    Expect_Shown(s, expected);
    // A capacity the style reports is a flow above zero; the others are not shown.
    for (int dat : {304, 305, 321, 322}) {
      const bool reported = std::find(c.capacities.begin(), c.capacities.end(), dat) != c.capacities.end();
      EXPECT_EQ(!s->DAT(dat)->isHidden(), reported) << dat;
      if (reported) {
        EXPECT_GT(Text_To_Value(s->DAT(dat)->text().toStdString()), 0)
            << dat << " " << s->DAT(dat)->text().toStdString();
      }
    }
    if (c.style == Normal_Both) {
      EXPECT_FALSE(s->LBL(First_Stage.regulator_capacity)->text().isEmpty()) << "the capacity verdict";
    }
    // The normal styles' stations printed as an engineer hands them in: each report to PDF, the
    // standard and short ones naming the style they were calculated in.
    if (c.style == Normal_Both || c.style == Normal_Max) {
      for (const Report_Style_Choice& report : Standard_Report_Styles()) {
        SCOPED_TRACE(report.caption);
        const std::string pdf = dir.File(std::string(c.file) + "-" + std::to_string(report.style) + ".pdf");
        ASSERT_TRUE(test::Print_To_Pdf(pdf));
        Report_Style() = static_cast<std::int16_t>(report.style);
        s->Print_Calc();
        EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
        const std::string text = test::Pdf_Text(pdf, false);
        const char* names = report.style == 1                ? "Second Stage Relief Valve Data..."
                            : c.style == Normal_Both ? "Normal - Both Regulators"
                                                     : "Normal Maximum - Maximum";
        EXPECT_NE(text.find(names), std::string::npos) << text;
      }
    }
  }
}

// The shipped sample on a new install's tables, every style of its list calculated as a user
// picks it: each success is a state the station check passed, each refusal one of the station's
// failure texts; the normal capacity fed back as the flow holds, 1 % more does not.
class Two_Stage_Sample : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = Pref_Options()[4] = 0;
    const fs::path shipped = fs::path(KX_TEST_DATA) / ".." / ".." / "data";
    for (const auto& f : fs::directory_iterator(shipped / "defaults"))
      fs::copy_file(f.path(),
                    (f.path().extension() == ".prp" ? Folders().Files_Dir : Folders().Ini_Dir) +
                        f.path().filename().string(),
                    fs::copy_options::overwrite_existing);
    saved_tables = Prop_Tables();
    saved_folder = Folders().Properties_Dir;
    Folders().Properties_Dir = dir.File("app/");
    std::string error;
    ASSERT_TRUE(Write_Tables_From_Csv((shipped / "tables").string(), Folders().Properties_Dir, error))
        << error;
    Show_Notices(Load_Prop_Tables());
    Install_Equip_Source();
    Build_Device_Lists(0);
    two_stage::Two_Stage_State_Watch() = [this](const Station_State_Check& c, const two_stage::Station_Reach&) {
      judged.push_back(c.Possible() ? "" : c.Fault());
    };
  }
  void TearDown() override {
    two_stage::Two_Stage_State_Watch() = {};
    test::Cancel_Screens(open_);
    Prop_Tables() = saved_tables;
    Folders().Properties_Dir = saved_folder;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  Scripted_Dialogue dialogue;
  std::vector<QPointer<CalcRegRlf2Cut>> open_;
  Prop_Table_State saved_tables;
  std::string saved_folder;
  std::vector<std::string> judged;  // "" for a possible state, else its fault
};

TEST_F(Two_Stage_Sample, EveryStyleIsAPossibleStateOrAFailureText) {
  using namespace two_stage;
  const std::vector<std::string> failures = {
      "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...",
      "Unacceptable Minimum Downstream Flow Value...",
      "Error Calculating Regulator And Relief Valve Flow Values...",
      "Error Calculating First Stage Regulator Values...",
      "Error Calculating Second Stage Regulator Values..."};
  auto* s = test::Open_Menu_Screen<CalcRegRlf2Cut>(open_, "mnuV", 8);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->Fill_Sample());
  auto* styles = qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, Style_List));
  ASSERT_TRUE(styles);
  for (int i = 0; i < styles->count(); ++i) {
    SCOPED_TRACE(styles->itemText(i).toStdString());
    styles->setCurrentIndex(i);
    judged.clear();
    messenger.Clear();
    s->Run_Command(Command::Calculate);
    if (s->Results_Shown) {
      EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
      ASSERT_FALSE(judged.empty());
      for (const std::string& fault : judged) EXPECT_EQ(fault, "");
      // No pressure shown at or below zero absolute.
      for (int dat : {100, 105, 108, 112, 200, 205, 208, 212, 300, 302})
        EXPECT_GT(Text_To_Value(s->DAT(dat)->text().toStdString()), -14.7) << dat;
    } else {
      ASSERT_FALSE(messenger.Shown().empty());
      EXPECT_NE(std::find(failures.begin(), failures.end(), messenger.Last().text), failures.end())
          << messenger.Last().text;
    }
  }

  // The normal capacity of the sample, fed back as its maximum flow.
  styles->setCurrentIndex(styles->findData(two_stage::Normal_Max));
  s->Run_Command(Command::Calculate);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const double capacity = Text_To_Value(s->DAT(First_Stage.supply_flow)->text().toStdString());
  Station_Solvers real;
  for (const double share : {1.0, 1.01}) {
    Calc_Snapshot station = s->Snapshot(true);
    Control_State normal;
    normal.code = two_stage::Normal_Both;
    station.Set(Role::DAT_LST, Style_List, normal);
    station.Set_Text(Role::DAT, Max_Flow, Format_Value(capacity * share, 3));
    judged.clear();
    const Station_Run run = Run_Two_Stage(station, s->Screen_Gas_Record, dialogue, real);
    const Result_Text* sentence = run.Result(Role::LBL, First_Stage.regulator_capacity);
    const bool sufficient = run.Done() && sentence && sentence->color == Result_Color::Normal;
    EXPECT_EQ(sufficient, share == 1.0) << share << " of " << capacity << ": " << run.message;
    if (run.Done()) {
      for (const std::string& fault : judged) EXPECT_EQ(fault, "");
    }
  }
}

}  // namespace
}  // namespace kx
