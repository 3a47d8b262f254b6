// The Service Line Sizing screen as an engineer uses it: opened from its menu entry, the
// quantity solved for and the calculated maximum velocity chosen by their labels, the tap,
// valve and riser pickers, files of both versions, a service sized end to end against its
// excess-flow valve's curve, and the report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "pipe/engine/service_calc.h"
#include "pipe/screens/calc_service.h"
#include "report/ui/report_ui_support.h"
#include "support/new_install.h"
#include "support/open_screens.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "tables/engine/table_csv.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "pipe" / "fixtures" / name).string();
}

class Service_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    saved_properties = Folders().Properties_Dir;
    Folders().Properties_Dir = dir.File("app/");
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[7] = 0;
    Pref_Options()[9] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    // Three polyethylene sizes of one sizing group.
    t.pipe = {Pipe_Record{}};
    for (auto [code, id] : {std::pair{"3/4 PE", 0.824f}, {"1 PE", 1.049f}, {"1-1/4 PE", 1.380f}}) {
      Pipe_Record pipe;
      pipe.code.Set_Plain(code);
      pipe.material.Set_Plain("Plastic - PE");
      pipe.nominal_size.Set_Plain(code);
      pipe.display = 1;
      pipe.id = id;
      pipe.wall = 0.133f;
      pipe.od = id + 0.266f;
      pipe.roughness = 0.00006f;
      pipe.efficiency = 100;
      pipe.dia_factor = 1;
      pipe.use_sizing = 1;
      pipe.sizing_group = 4;
      t.pipe.push_back(pipe);
      t.pipe_count = static_cast<int>(t.pipe.size()) - 1;
      Pipe_Size_Entry e;
      e.use_sizing = 1;
      e.sizing_group = 4;
      e.id_inches = id;
      e.roughness_inches = pipe.roughness;
      e.efficiency = 1;
      e.row = static_cast<std::int16_t>(t.pipe_count);
      t.pipe_size_index.push_back(e);
    }
    t.pipe_loaded = true;
    auto fitting = [](const char* code, float d, float l) {
      Fitting_Record f;
      f.code.Set_Plain(code);
      f.display = 1;
      f.equiv_dia = d;
      f.drs_units.Set_Plain("Inches");
      f.equiv_length = l;
      f.l_units.Set_Plain("Feet");
      f.roughness = 0.0018f;
      f.efficiency = 100;
      return f;
    };
    t.fitting = {Fitting_Record{}, fitting("TAP 1", 0.8f, 5), fitting("RISER 1", 0.8f, 3)};
    t.fitting_count = 2;
    t.fitting_loaded = true;
    EFV_Record efv;
    efv.code.Set_Plain("EFV 1");
    efv.manufacturer.Set_Plain("Maker");
    efv.model.Set_Plain("One");
    efv.equiv_dia = 0.923f;
    efv.d_units.Set_Plain("Inches");
    efv.equiv_length = 30;
    efv.l_units.Set_Plain("Feet");
    efv.data_table.Set_Plain("test_efv");
    efv.display = 1;
    t.efv = {EFV_Record{}, efv};
    t.efv_count = 1;
    t.efv_loaded = true;
    Install_Equip_Source();
    Build_Pipe_Lists();
    Build_Fitting_Lists();
    Build_EFV_Lists();
    Settings().Normal_Velocity_Limit = 200;
    Settings().Velocity_Limit_Units = "Feet/sec";
    // The valve's curve, rated at 14.73 psia and 60 F, with its rows in gauge pressures.
    std::FILE* f = std::fopen((Folders().Properties_Dir + "test_efv.efv").c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("\"Test valve\"\r\nnot a maker's data\r\nPsi (Abs),x,Fahrenheit,x\r\n14.73\r\n60\r\n1\r\n4\r\n"
               "10,300,430,5,0\r\n20,400,560,6,0\r\n40,550,750,8,0\r\n60,680,910,9.5,0\r\n",
               f);
    std::fclose(f);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Set_Code_Picker(8, nullptr);
    Prop_Tables() = Prop_Table_State{};
    Folders().Properties_Dir = saved_properties;
  }
  CalcService* Open() {
    return test::Open_Menu_Screen<CalcService>(open_, "mnuP", 6);
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static double Number(QLineEdit* e) { return Text_To_Value(e->text().toStdString()); }

  test::Temp_Dir dir;
  std::string saved_properties;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Service_Screen, LabelsChooseWhatIsSolvedAndTheVelocityLabelToggles) {
  using namespace svc;
  CalcService* s = Open();
  EXPECT_EQ(s->windowTitle(), "Service Line Sizing...");
  EXPECT_EQ(s->Solve_For_Index, 0) << "a new screen has no quantity chosen";
  Click(s->CMD(0));
  EXPECT_EQ(messenger.Last().text, "No Parameter Selected For Calculation...");
  // The tap, valve and riser lists offer "none" first.
  for (int dat : {0, 4, 14}) EXPECT_EQ(s->DAT_LST(dat)->itemText(0), "") << dat;

  Click(s->CALC(Pipe));
  EXPECT_EQ(s->Solve_For_Index, 7);
  for (QWidget* w : std::initializer_list<QWidget*>{s->CK(Composite), s->DAT_LST(Sizing_Group), s->CMD(Group_Pick), s->DAT(Selected_Sizes)})
    EXPECT_FALSE(w->isHidden());
  EXPECT_FALSE(s->CMD(Pipe_Pick)->isEnabled()) << "the pipe is the result";
  Click(s->CALC(Load));
  EXPECT_TRUE(s->DAT_LST(Sizing_Group)->isHidden());
  EXPECT_TRUE(s->CMD(Pipe_Pick)->isEnabled());

  Click(s->CALC(Max_Velocity));
  EXPECT_EQ(s->Solve_For_Index_2, 9);
  EXPECT_TRUE(s->CALC(Max_Velocity)->font().underline());
  Click(s->CALC(Max_Velocity));
  EXPECT_EQ(s->Solve_For_Index_2, 0) << "a second click makes it an entered limit again";
  EXPECT_FALSE(s->CALC(Max_Velocity)->font().underline());
  EXPECT_EQ(s->Solve_For_Index, 11) << "the quantity solved for is not affected";

  // The termination pressure is in the supply pressure's unit.
  s->UNIT_LST(Supply_Pressure)->setCurrentIndex(s->UNIT_LST(Supply_Pressure)->findText("Psi (Abs)"));
  EXPECT_EQ(s->UNITS(Term_Pressure)->text(), "Psi (Abs)");
}

TEST_F(Service_Screen, PickersAndDataButtonsOfTheTapValveAndRiser) {
  using namespace svc;
  CalcService* s = Open();
  std::string offered;
  Set_Code_Picker(8, [&](std::string& code) {
    offered = code;
    code = "EFV 1";
    return true;
  });
  Click(s->CMD(Valve_Pick));
  EXPECT_EQ(offered, "");
  EXPECT_EQ(s->DAT_LST(Valve)->currentText(), "EFV 1");
  // A cancelled picker changes nothing.
  Set_Code_Picker(8, [](std::string&) { return false; });
  Click(s->CMD(Valve_Pick));
  EXPECT_EQ(s->DAT_LST(Valve)->currentText(), "EFV 1");

  std::vector<Show_Device_Request> shown;
  Set_Device_View([&](const Show_Device_Request& r) { shown.push_back(r); });
  Click(s->CMD(Valve_Data));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 8);
  EXPECT_EQ(shown[0].row, 1);
  // No tap chosen: nothing to show.
  Click(s->CMD(Tap_Data));
  EXPECT_EQ(messenger.Last().text, "No Data Available For This Size/Type Code...");
  EXPECT_EQ(shown.size(), 1u);
  s->DAT_LST(Riser)->setEditText("RISER 1");
  Click(s->CMD(Riser_Data));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].kind, 5);
  EXPECT_EQ(shown[1].row, 2);
  Set_Device_View(nullptr);
}

TEST_F(Service_Screen, OlderFileOpensAndSavesAsTheCurrentVersion) {
  using namespace svc;
  CalcService* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.srv")));
  EXPECT_EQ(s->DAT_LST(Equation)->currentText(), "Weymouth") << "the equation by its short name";
  EXPECT_EQ(s->DAT_LST(Tap)->currentText(), "TAP 1");
  EXPECT_EQ(s->DAT_LST(Valve)->currentText(), "EFV 1");
  EXPECT_EQ(s->DAT_LST(Pipe)->currentText(), "1 PE");
  EXPECT_EQ(s->DAT_LST(Riser)->currentText(), "RISER 1");
  ASSERT_EQ(s->COMP(Components)->count(), 1) << "the blank entry is skipped";
  EXPECT_EQ(s->COMP(Components)->item(0)->text(), "P: 1 PE  L: 10 Feet");
  EXPECT_EQ(s->Solve_For_Index, 11);
  EXPECT_EQ(s->Solve_For_Index_2, 9);
  EXPECT_EQ(s->DAT(Term_Pressure)->text(), "55.000");
  EXPECT_EQ(s->Decimals_Of(100), 2);
  EXPECT_EQ(s->Notes.Calc_Title, "Old service");

  const std::string saved = dir.File("files/old.srv");
  ASSERT_TRUE(s->Save_Calc_File(saved));
  EXPECT_EQ(test::Read_Bytes(saved).rfind("KX51_SERV", 0), 0u);
  // The current version: the equation by its code, and the file written back byte for byte.
  CalcService* current = Open();
  ASSERT_TRUE(current->Read_Calc_File(Fixture("kx51.srv")));
  EXPECT_EQ(current->DAT_LST(Equation)->currentText(), "Weymouth");
  const std::string again = dir.File("files/again.srv");
  ASSERT_TRUE(current->Save_Calc_File(again));
  EXPECT_EQ(test::Read_Bytes(again), test::Read_Bytes(Fixture("kx51.srv")));
  // A file cut short opens as far as it goes: what it holds is read, the rest stays.
  const std::string whole = test::Read_Bytes(Fixture("kx51.srv"));
  const std::string cut = dir.File("files/cut.srv");
  test::Write_Bytes(cut, whole.substr(0, whole.find("TAP 1")));
  CalcService* partial = Open();
  partial->DAT_LST(Tap)->setEditText("KEPT");
  EXPECT_NO_FATAL_FAILURE(partial->Read_Calc_File(cut));
  EXPECT_EQ(partial->DAT(Term_Pressure)->text(), "55.000");
  EXPECT_EQ(partial->DAT_LST(Tap)->currentText(), "KEPT");
  EXPECT_EQ(test::Read_Bytes(cut).size(), whole.find("TAP 1")) << "reading never writes the file";

  // An empty component list is the count -1 and no entry lines.
  Click(current->CMD(Component_Clear));
  EXPECT_EQ(current->COMP(Components)->count(), 0);
  ASSERT_TRUE(current->Save_Calc_File(again));
  EXPECT_NE(test::Read_Bytes(again).find("RISER 1\r\n 0 \r\n-1 \r\n 11 \r\n 9 \r\n 14.73 "), std::string::npos);
  CalcService* back = Open();
  Click(back->CALC(Max_Velocity));
  ASSERT_TRUE(back->Read_Calc_File(saved));
  EXPECT_EQ(back->Solve_For_Index_2, 9) << "a stored 9 keeps the velocity calculated";
  EXPECT_EQ(back->DAT_LST(Equation)->currentText(), "Weymouth");
  // A stored 0 makes it an entered limit, whatever the screen had.
  Click(s->CALC(Max_Velocity));
  EXPECT_EQ(s->Solve_For_Index_2, 0);
  ASSERT_TRUE(s->Save_Calc_File(dir.File("files/limit.srv")));
  ASSERT_TRUE(back->Read_Calc_File(dir.File("files/limit.srv")));
  EXPECT_EQ(back->Solve_For_Index_2, 0);
  EXPECT_FALSE(back->CALC(Max_Velocity)->font().underline());
}

TEST_F(Service_Screen, ServiceSolvedAgainstItsValveAndReported) {
  using namespace svc;
  CalcService* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.srv")));
  s->DAT(Load)->clear();
  Click(s->CMD(0));
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const double load = Number(s->DAT(Load));
  EXPECT_GT(load, 0);
  EXPECT_GT(Number(s->DAT(Max_Velocity)), 0) << "the maximum velocity calculated";
  EXPECT_GT(Number(s->DAT(Severed_Flow)), load) << "a break draws more than the load";
  for (int dat : {105, 106, 102, 103}) EXPECT_NE(s->DAT(dat)->text(), "*Not Calculated*") << dat;
  EXPECT_TRUE(s->DAT(Reset_Time)->text().endsWith(" Seconds"));
  // The load is far above the valve's minimum trip point: the warning says so and the trip
  // point turns red.
  bool warned = false;
  for (const Msg_Request& m : messenger.Shown())
    warned = warned || m.text.rfind("Warning - The Load Value Is Greater Than The Minimum Trip Point", 0) == 0;
  EXPECT_TRUE(warned);
  EXPECT_TRUE(s->DAT(Min_Trip)->styleSheet().contains("red"));

  const std::string pdf = dir.File("service.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Service Line Calculation", "Atmospheric Pressure At Supply Location: 14.7",
                           "Maximum Velocity", "(Calculated)", "Additional Fittings & Components...",
                           "1) P: 1 PE", "The Load value was calculated.", "The Maximum Velocity value was calculated.",
                           "Flow Equation - "})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

  // A service longer than the valve protects: the length turns red, the report says so, and
  // a break there draws less than the valve's maximum trip point, which turns red as well.
  const double protected_length = Number(s->DAT(Protected_Length));
  s->DAT(Length)->setText(QString::number(protected_length * 1.5, 'f', 0));
  s->DAT(Load)->clear();
  Click(s->CMD(0));
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_TRUE(s->DAT(Protected_Length)->styleSheet().contains("red")) << s->DAT(Protected_Length)->text().toStdString();
  EXPECT_EQ(messenger.Shown().back().text.rfind("Warning - The Minimum Severed Flow Value Is Less Than The Maximum", 0),
            0u);
  EXPECT_TRUE(s->DAT(Max_Trip)->styleSheet().contains("red"));
  s->Print_Calc();
  EXPECT_NE(test::Pdf_Text(pdf).find("*** Less Than Service Length ***"), std::string::npos);

  // An input change leaves the report saying the calculation is not complete.
  s->DAT(Term_Pressure)->setText("50");
  QTest::keyClick(s->DAT(Term_Pressure), Qt::Key_0);
  EXPECT_FALSE(s->Results_Shown);
  s->Print_Calc();
  EXPECT_NE(test::Pdf_Text(pdf).find("*** Calculation Not Completed ***"), std::string::npos);
}

TEST_F(Service_Screen, DiameterSizedFromItsGroupAndReported) {
  using namespace svc;
  CalcService* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.srv")));
  s->DAT(Load)->setText("600");
  Click(s->CALC(Pipe));
  ASSERT_GT(s->DAT_LST(Sizing_Group)->count(), 0);
  s->DAT_LST(Sizing_Group)->setCurrentIndex(0);
  Click(s->CMD(0));
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const double d = Text_To_Value(s->DAT_LST(Pipe)->currentText().toStdString());
  EXPECT_GT(d, 0.3) << "the calculated inside diameter, in inches";
  EXPECT_LT(d, 1.380);
  const std::string sizes = s->DAT(Selected_Sizes)->text().toStdString();
  EXPECT_NE(sizes.find("PE"), std::string::npos) << sizes;
  EXPECT_TRUE(s->DAT(Selected_Sizes)->text().endsWith("(Sized By Pressure Drop)") || s->DAT(Selected_Sizes)->text().endsWith("(Sized By Velocity)"))
      << sizes;

  const std::string pdf = dir.File("sized.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Composite/Multiple Pipe Sizes Were Not Allowed During Calculation", "Sizing Group:",
                           "Selected Pipe Size:", "The Service Line Inside Diameter value was calculated."})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

  // The calculated diameter's decimals are set by a double-click on it, and it is shown again.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    auto* list = d->findChild<QComboBox*>("LST");
    list->setEditText("5");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
  });
  QTest::mouseDClick(s->DAT_LST(Pipe)->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(s->Decimals_Of(7), 5);
  EXPECT_EQ(s->DAT_LST(Pipe)->currentText().section('.', 1).size(), 5) << s->DAT_LST(Pipe)->currentText().toStdString();

  // Another quantity solved for: the sizing rows go, the calculated diameter stays as an input.
  Click(s->CALC(Term_Pressure));
  EXPECT_TRUE(s->DAT(Selected_Sizes)->isHidden());
  EXPECT_NEAR(Text_To_Value(s->DAT_LST(Pipe)->currentText().toStdString()), d, 0.001);
}

// Absolute pressures: the break at the meter end still discharges to the atmosphere there,
// and the report prints the atmospheres the calculation used.
TEST_F(Service_Screen, AbsolutePressuresKeepTheRealAtmosphere) {
  using namespace svc;
  CalcService* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.srv")));
  s->UNIT_LST(Supply_Pressure)->setCurrentIndex(s->UNIT_LST(Supply_Pressure)->findText("Psi (Abs)"));
  s->DAT(Supply_Pressure)->setText("74.73");
  s->DAT(Term_Pressure)->setText("69.73");
  s->DAT(Load)->clear();
  Click(s->CMD(0));
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_GT(Number(s->DAT(Severed_Flow)), Number(s->DAT(Load))) << s->DAT(Severed_Flow)->text().toStdString();

  const std::string pdf = dir.File("absolute.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Atmospheric Pressure At Supply Location: 14.732 Psi (Abs)",
                           "Atmospheric Pressure At Termination Location: 14.732 Psi (Abs)"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A new install: the default tables with the example valve's curve beside them. Its sample
// service solves with every valve value and no warning; a load no flow gives names its field.
TEST_F(Service_Screen, NewInstallSampleUsesTheExampleValveCurve) {
  using namespace svc;
  // The settings of a program started without a KX50.ini.
  const test::Kept_Shell_Settings kept;
  Apply_Missing_Ini_Values();
  const std::filesystem::path data = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data";
  std::string error;
  ASSERT_TRUE(Write_Tables_From_Csv((data / "tables").string() + "/", Folders().Properties_Dir, error)) << error;
  test::Write_Bytes(Folders().Ini_Dir + "CalcService.ini", test::Read_Bytes((data / "defaults" / "CalcService.ini").string()));
  Show_Notices(Load_Prop_Tables());
  CalcService* s = Open();
  ASSERT_TRUE(s->Fill_Sample());
  Click(s->CMD(0));
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  for (int dat : {102, 103, 105, 106, 107, 108}) EXPECT_NE(s->DAT(dat)->text(), "*Not Calculated*") << dat;
  EXPECT_GT(Number(s->DAT(Term_Pressure)), 0);
  EXPECT_LT(Number(s->DAT(Term_Pressure)), 60);
  // Its load solved for from ten times its supply pressure: the line, held to the speed of
  // sound, chokes long before its end comes down to that termination pressure, which is
  // refused naming the piece that chokes and the most the line carries, with the focus on
  // that pressure.
  Click(s->CALC(Load));
  s->DAT(Supply_Pressure)->setText("600");
  Click(s->CMD(0));
  EXPECT_FALSE(s->Results_Shown);
  const std::string said = messenger.Last().text;
  EXPECT_EQ(said.rfind("Choked Flow Present In The ", 0), 0u) << said;
  EXPECT_NE(said.find(" - Max Load = "), std::string::npos) << said;
  EXPECT_EQ(said.substr(said.size() - (s->UNIT_LST(Load)->currentText().size() + 4)),
            " " + s->UNIT_LST(Load)->currentText().toStdString() + "...")
      << said;
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(Term_Pressure));
}

TEST_F(Service_Screen, EnteredAtmosphericPressureRelabelsBothEnds) {
  using namespace svc;
  CalcService* s = Open();
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(Supply_Elevation)->text(), "Atmospheric Pressure:");
  EXPECT_EQ(s->LBL(Term_Elevation)->text(), "Atmospheric Pressure:");
  EXPECT_EQ(s->UNIT_LST(Supply_Elevation)->findText("Feet"), -1) << "pressure units in place of lengths";
  EXPECT_EQ(s->UNITS(Term_Elevation)->text(), s->UNIT_LST(Supply_Elevation)->currentText());
  s->Set_Patm(0);
  EXPECT_FALSE(s->DAT(Supply_Elevation)->isEnabled());
  EXPECT_FALSE(s->DAT(Term_Elevation)->isEnabled());
  s->Set_Patm(1);
  EXPECT_EQ(s->LBL(Supply_Elevation)->text(), "Elevation:");
  EXPECT_TRUE(s->DAT(Term_Elevation)->isEnabled());
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(Service_Screen, AbsolutePressuresAskTheSampleAgain) {
  using namespace svc;
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 60 psig at the main, the outlet solved; Mueller's low-pressure form holds the atmosphere in
  // its coefficient.
  for (const char* equation : {"IGT-Improved", "Mueller-LP"}) {
    const test::Asked_Both_Ways row{std::string("One Inch Service With An EFV by ") + equation, "CalcService",
                                    {{{Role::DAT_LST, Equation}, equation}},
                                    {{{Role::UNIT_LST, Supply_Pressure}, "Psi (Abs)"}, {{Role::DAT, Supply_Pressure}, "74.73179"}},
                                    {{Role::DAT, Pressure_Drop}, {Role::DAT, Equivalent_Length}, {Role::DAT, Bypass_Rate}, {Role::DAT, Reset_Time},
                                     {Role::DAT, Min_Trip}, {Role::DAT, Max_Trip}, {Role::DAT, Protected_Length}, {Role::DAT, Severed_Flow}},
                                    {},
                                    {{Role::DAT, Term_Pressure}}};
    test::Expect_Same_Answer(row, messenger);
  }
}

}  // namespace
}  // namespace kx
