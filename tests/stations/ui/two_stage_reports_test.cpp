// The two-stage station's reports printed from a screen filled and calculated in code: the
// standard report's blocks by style, the short report's valve factors by style, the inspection
// form's footer, counts and columns, the schematic on a 7 in printable width with captions and
// data texts, a device naming no table row, faults of the drawing and of ending the document;
// and each report printed to PDF and read back whole against its expected text.
#include "stations/screens/two_stage_reports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/frame/controls.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "app/shell/literature_refs.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/fake_surface.h"
#include "report/qt/qt_surface.h"
#include "report/ui/report_ui_support.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "stations/screens/station_print_data.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/selection_lists.h"
#include "schematic_labels.h"
#include "two_stage_support.h"
#include "support/show_found.h"
#include "support/styled_report.h"

namespace kx {
namespace {

using two_stage::Failed_Double;
using two_stage::Failed_Downstream;
using two_stage::Failed_Single;
using two_stage::Failed_Upstream;
using two_stage::Normal_Both;
using two_stage::Normal_Max;

constexpr int All_Styles[6] = {Failed_Single,   Failed_Double,     Normal_Both,
                               Failed_Upstream, Failed_Downstream, Normal_Max};

// The recording surface with narrower letters and lines, so that the long lines of these
// reports print whole and a report takes few pages.
class Narrow_Surface : public test::Fake_Surface {
 public:
  double Line_Height() override { return 0.1; }
  double Text_Width(const std::string& text) override {
    return static_cast<double>(text.size()) * (Bold() ? 0.06 : 0.05);
  }
};

class Two_Stage_Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = Pref_Options()[4] = 0;
    Prop_Tables().reg_count = static_cast<int>(Prop_Tables().regulator.size());
    Prop_Tables().relief_count = static_cast<int>(Prop_Tables().relief.size());
    Prop_Tables().regulator[1].reference.Set_Plain("Maker's sheet R-2");
    Prop_Tables().regulator[1].description.Set_Plain("Two inch regulator");
    Prop_Tables().relief[1].description.Set_Plain("One inch relief valve");
    Install_Equip_Source();
    Build_Device_Lists(0);
    Set_Flash_Clock_Maker([] { return std::make_unique<Manual_Flash_Clock>(); });
    gas.Patm_Method = 2;
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    saved_date_ = Hooks().date_text;
    Hooks().show_box = test::Report_Boxes;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Set_Flash_Clock_Maker({});
    Hooks().date_text = saved_date_;
  }

  // A station of the style filled in and calculated on the screen, with its notes.
  CalcRegRlf2Cut* Calculated(int style, const Calc_Snapshot* station = nullptr) {
    const Calc_Snapshot filled = station ? *station : test::Two_Stage_Station(style);
    CalcRegRlf2Cut* s = test::Open_Filled_Two_Stage(open_, filled, gas);
    if (!s) return nullptr;
    for (auto [dat, text] : std::vector<std::pair<int, const char*>>{{31, "STA-52"},
                                                                     {32, "Two-stage district station"},
                                                                     {33, "North"},
                                                                     {34, "Sec 4 T2N R3E"},
                                                                     {35, "Main St & 5th"},
                                                                     {36, "12/01/2026"},
                                                                     {38, "C. Inspector"},
                                                                     {5, "12/01/2025"},
                                                                     {37, "12/01/2027"}})
      s->DAT(dat)->setText(QString::fromUtf8(text));
    s->Notes = {"North Station", "P-52", "A. Engineer", "B. Reviewer", "Checked on site."};
    // The footers' date, once the screen's program has set up its hooks.
    Hooks().date_text = [] { return std::string("12/17/2026"); };
    messenger.Clear();
    s->Run_Command(Command::Calculate);
    EXPECT_TRUE(s->Results_Shown) << style << " " << messenger.Last().text;
    return s;
  }
  std::vector<std::string> Texts() const { return test::Strings_Of(surface.Last_Document()); }
  bool Has(const std::string& text) const { return test::Has_Text(Texts(), text); }
  bool Has_Start(const std::string& start) const { return test::Has_Start(Texts(), start); }
  std::string Dat(CalcRegRlf2Cut* s, int dat) const { return s->DAT(dat)->text().toStdString(); }

  test::Station_Tables tables;
  Gas_Record gas = test::Station_Gas();
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<CalcRegRlf2Cut>> open_;
  Narrow_Surface surface;
  std::function<std::string()> saved_date_;
};

TEST_F(Two_Stage_Reports, StandardReportBlocksByStyle) {
  using namespace two_stage;
  for (int style : All_Styles) {
    SCOPED_TRACE(style);
    CalcRegRlf2Cut* s = Calculated(style);
    ASSERT_TRUE(s);
    EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 0), Status_Printed);
    const bool both = style == Failed_Single || style == Failed_Double;
    EXPECT_EQ(Has("  Upstream Devices:"), style != Normal_Both);
    EXPECT_EQ(Has("  Downstream Devices:"), both);
    // The normal maximum style's pair is the station's capacity and the flow required of it:
    // no relief valve's capacity stands under that caption.
    if (style == Normal_Max) {
      EXPECT_TRUE(Has("    Total Station Capacity: " + Dat(s, 304))) << Dat(s, 304);
      EXPECT_TRUE(Has("Maximum Required Capacity: " + Dat(s, 305))) << Dat(s, 305);
      EXPECT_FALSE(Has_Start("Total Relief Valve Capacity"));
    } else if (style != Normal_Both) {
      EXPECT_TRUE(Has("    Regulator Capacity: " + Dat(s, 304))) << Dat(s, 304);
      EXPECT_TRUE(Has("Total Relief Valve Capacity: " + Dat(s, 305))) << Dat(s, 305);
    }
    const bool first_failed = both || style == Failed_Upstream, second_failed = both || style == Failed_Downstream;
    EXPECT_TRUE(Has(std::string("Operating Mode: ") + (first_failed ? "Failed Wide-Open" : "Normal Controlling")));
    EXPECT_TRUE(Has(std::string("Operating Status: ") + (second_failed ? "Failed Wide-Open" : "Normal Controlling")));
    EXPECT_TRUE(Has(std::string("The ") + (first_failed ? "Minimum" : "Maximum") +
                    " Downstream Flow Rate was used in the calculations"));
    EXPECT_TRUE(Has("Comments:"));
    // The stacks' boxes are clear: their outlet pressures stand alone.
    for (const std::string& t : Texts()) EXPECT_EQ(t.find("(Set To Atmospheric Pressure)"), std::string::npos) << t;
  }
  // A ticked box prints behind its stack's outlet pressure; inputs changed after the
  // calculation leave the comments out and the results empty.
  CalcRegRlf2Cut* s = Calculated(Failed_Single);
  ASSERT_TRUE(s);
  s->Show_Page(Two_Stage_Second + 4);
  s->CK(Second_Stage.stack_check)->click();
  ASSERT_TRUE(s->CK(Second_Stage.stack_check)->isChecked());
  EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 0), Status_Printed);
  EXPECT_TRUE(Has("Outlet Pressure: " + Dat(s, 223) + " (Set To Atmospheric Pressure)")) << Dat(s, 223);
  s->Show_Page(Two_Stage_Outlet);
  s->DAT(Max_Flow)->setFocus();
  QTest::keyClicks(s->DAT(Max_Flow), "5");
  ASSERT_FALSE(s->Results_Shown);
  EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 0), Status_Printed);
  EXPECT_TRUE(Has("Outlet Pressure:  (Set To Atmospheric Pressure)"));
  EXPECT_FALSE(Has("Comments:"));
}

TEST_F(Two_Stage_Reports, ShortReportValveFactorsByStyle) {
  using namespace two_stage;
  struct Case {
    int style;
    int first, second;  // the DAT each stage's "Valve Factor" prints
  };
  for (const Case& c :
       {Case{Failed_Single, 103, 203}, Case{Failed_Double, 103, 203}, Case{Normal_Both, 120, 220},
        Case{Failed_Upstream, 103, 220}, Case{Failed_Downstream, 120, 203}, Case{Normal_Max, 120, 220}}) {
    SCOPED_TRACE(c.style);
    CalcRegRlf2Cut* s = Calculated(c.style);
    ASSERT_TRUE(s);
    // Distinct factors, so that each line shows which one it took.
    for (int dat : {103, 120, 203, 220}) s->DAT(dat)->setText(QString::number(dat) + ".5");
    s->Calc_File_Path = dir.File("North.RR2");
    EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 2), Status_Printed);
    const auto t = Texts();
    std::vector<std::string> factors;
    for (const std::string& x : t)
      if (x.rfind("Valve Factor: ", 0) == 0) factors.push_back(x);
    EXPECT_EQ(factors, (std::vector<std::string>{"Valve Factor: " + std::to_string(c.first) + ".5",
                                                 "Valve Factor: " + std::to_string(c.second) + ".5"}));
    EXPECT_TRUE(Has("Filename: " + dir.File("North.RR2")));
  }
  // No style chosen: both regulators wide-open.
  Calc_Print_Data d = Two_Stage_Print_Data_Of(*open_.back());
  d.shown.Set(Role::DAT_LST, Style_List, {.text = "", .code = -1});
  EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 2), Status_Printed);
  EXPECT_TRUE(Has("Valve Factor: 103.5") && Has("Valve Factor: 203.5"));
  EXPECT_TRUE(Has("Operating Mode: "));
}

TEST_F(Two_Stage_Reports, ShortReportCapacityLinesFollowTheStyle) {
  using namespace two_stage;
  struct Case {
    int style;
    std::vector<std::string> first_of_pairs;  // the lines' left labels
  };
  for (const Case& c :
       {Case{Failed_Single, {"  Regulator 1:", "  Regulator 2:"}}, Case{Failed_Upstream, {"  Regulator 1:"}},
        Case{Failed_Downstream, {"  Max Of Regs:"}}, Case{Normal_Max, {"  Total Station:"}}}) {
    SCOPED_TRACE(c.style);
    CalcRegRlf2Cut* s = Calculated(c.style);
    ASSERT_TRUE(s);
    EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 2), Status_Printed);
    for (const std::string& label : c.first_of_pairs) EXPECT_TRUE(Has_Start(label + " ")) << label;
  }
  // The normal style: the verdict sentence alone before the hidden capacity's text.
  CalcRegRlf2Cut* s = Calculated(Normal_Both);
  ASSERT_TRUE(s);
  const std::string verdict =
      Find_Control(s, Role::LBL, First_Stage.regulator_capacity)->property("text").toString().toStdString();
  EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 2), Status_Printed);
  EXPECT_TRUE(Has("  " + verdict + " " + Dat(s, 304))) << verdict;
  EXPECT_FALSE(Has_Start("  Regulator 2:"));
}

TEST_F(Two_Stage_Reports, InspectionFooterCountsAndColumns) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Calculated(Failed_Single);
  ASSERT_TRUE(s);
  s->DAT_LST(Second_Stage.valves)->setCurrentIndex(s->DAT_LST(Second_Stage.valves)->findText("2"));
  Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
  EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 1), Status_Printed);
  for (const std::string& t : Texts()) EXPECT_EQ(t.find(",  Date: "), std::string::npos) << t;
  EXPECT_TRUE(Has("(1) Valve"));
  EXPECT_TRUE(Has("(2) Valves"));
  EXPECT_TRUE(Has("First Stage Regulator - Initial: __________  Final: __________ Psi "));
  EXPECT_TRUE(Has("Second Stage Relief Valve - Initial: __________  Final: __________ Psi "));
  d.shown.Set(Role::DAT_LST, First_Stage.valves, {.text = "", .code = -1});
  EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 1), Status_Printed);
  EXPECT_TRUE(Has("() Valve"));
  // The check list's columns: items from the second indent, each row's two sets of three
  // boxes whole on the item's line, the second ending inside the printable width.
  const auto& g = Page_Geometry();
  const auto texts = test::Texts_Of(surface.Last_Document());
  double row = -1, first_item = -1;
  for (const auto& t : texts)
    if (t.text.rfind("1.", 0) == 0 && first_item < 0) {
      row = t.y;
      first_item = t.x;
    }
  EXPECT_NEAR(first_item, g.Indent_2_X, 1e-6);
  std::vector<double> boxes;
  for (const auto& t : texts)
    if (t.text == "[    ]    [    ]    [    ]" && std::abs(t.y - row) < 1e-6) boxes.push_back(t.x);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_LT(boxes[0], boxes[1]);
  EXPECT_LE(boxes[1] + surface.Text_Width("[    ]    [    ]    [    ]"), g.Right_X + 1e-9);
}

// The printed drawing of a 7 in printable width: its scale, height and texts.
TEST_F(Two_Stage_Reports, SchematicOnASevenInchWidth) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Calculated(Failed_Single);
  ASSERT_TRUE(s);
  s->COMP(Outlet_List)->clear();
  s->COMP(First_Stage.supply_list)->addItem("P: second supply pipe");
  s->DAT_LST(First_Stage.valves)->setCurrentIndex(s->DAT_LST(First_Stage.valves)->findText("2"));
  auto& settings = Print_Settings();
  settings[4] = settings[5] = 0.75;  // left and right margins: 8.5 - 1.5 = 7 in
  const Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
  ASSERT_EQ(Begin_Print(), -1);
  EXPECT_NEAR(Page_Geometry().Print_Width, 7.0, 1e-6);
  std::int16_t page = 1;
  const double before = surface.Y;
  ASSERT_TRUE(Print_Schematic(d, 1, page));
  const double scale = 7.0 / 10335;
  EXPECT_NEAR(scale, 0.000677, 5e-7);
  EXPECT_NEAR(2175 * scale, 1.47, 0.005);
  // Two empty lines below the frame's bottom (or the lowest text's) as measured before the heading.
  EXPECT_GE(surface.Y, before + 2175 * scale + 2 * surface.Line_Height() - 1e-6);
  surface.End_Doc(true);
  const auto texts = test::Strings_Of(surface.Last_Document());
  // A data text prints whole, on one line or on two (a piping entry's two data, or a text
  // broken at a blank).
  const auto printed = [&](const std::string& want) {
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == want || (i + 1 < texts.size() && (texts[i] + " " + texts[i + 1] == want ||
                                                        texts[i] + "  " + texts[i + 1] == want)))
        return true;
    return false;
  };
  for (const char* want : {"No Outlet Piping", "(2) RV 1", "(1) RV 1", "REG 2"}) EXPECT_TRUE(printed(want)) << want;
  const std::string first = s->COMP(First_Stage.supply_list)->item(0)->text().toStdString();
  EXPECT_TRUE(printed(first + "...")) << first;
  EXPECT_TRUE(printed(s->COMP(First_Stage.intermediate_list)->item(0)->text().toStdString()));
  // With captions: the screen's own at the labels' places.
  ASSERT_EQ(Begin_Print(), -1);
  ASSERT_TRUE(Print_Schematic(d, 0, page));
  surface.End_Doc(true);
  const test::Placed_Text outlet = test::Find_Text(surface.Last_Document(), "Outlet...");
  ASSERT_EQ(outlet.page, 0);
  EXPECT_NEAR(outlet.x, Page_Geometry().Margin_Left + 7860 * scale, 1e-6);
}

// Printed data labels of the schematic never cover each other, and none runs past the right
// border, here with long piping entries and device names.
TEST_F(Two_Stage_Reports, SchematicLabelsDoNotOverlap) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Calculated(Failed_Single);
  ASSERT_TRUE(s);
  for (int c = 0; c <= 6; ++c) s->COMP(c)->addItem("P: another long piping entry of the list");
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    const Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
    ASSERT_EQ(Begin_Print(), -1);
    std::int16_t page = 1;
    ASSERT_TRUE(Print_Schematic(d, flag, page));
    surface.End_Doc(true);
    const std::vector<test::Placed_Text> labels = test::Schematic_Labels(surface.Last_Document());
    // The captions on one line each, the data on one or two.
    if (flag == 0) {
      ASSERT_EQ(labels.size(), 11u);
    }
    ASSERT_GE(labels.size(), 11u);
    ASSERT_LE(labels.size(), 22u);
    EXPECT_TRUE(test::Labels_Apart(labels, surface));
  }
}

// A device code that names no table row prints an empty reference and neither data nor
// description; a chosen one prints all three.
TEST_F(Two_Stage_Reports, ADeviceWithoutATableRowPrintsNoData) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Calculated(Failed_Single);
  ASSERT_TRUE(s);
  Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
  EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(Has("First Stage Regulator Data - Maker's sheet R-2"));
  EXPECT_TRUE(Has("First Stage Regulator Description - Two inch regulator"));
  EXPECT_TRUE(Has("Second Stage Relief Valve Description - One inch relief valve"));
  for (int code : {-1, 0, 99}) {
    SCOPED_TRACE(code);
    d.shown.Set(Role::DAT_LST, First_Stage.regulator, {.text = "", .code = code});
    d.shown.Set(Role::DAT_LST, Second_Stage.relief, {.text = "", .code = code});
    EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 0), Status_Printed);
    EXPECT_TRUE(Has("Regulator 1 Flow - "));
    EXPECT_TRUE(Has("Relief 2 Valve Flow - "));
    EXPECT_FALSE(Has_Start("First Stage Regulator Data"));
    EXPECT_FALSE(Has_Start("First Stage Regulator Description"));
    EXPECT_FALSE(Has_Start("Second Stage Relief Valve Description"));
    EXPECT_TRUE(Has("Second Stage Regulator Data - Maker's sheet R-2"));
  }
}

// A fault while the schematic draws shows its message once and ends the run as a printing
// error, the rest printed; a fault while ending the document asks once, and Cancel there does
// not ask again.
TEST_F(Two_Stage_Reports, FaultsOfTheDrawingAndOfEndingTheDocument) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Calculated(Normal_Both);
  ASSERT_TRUE(s);
  const std::vector<std::string> drawing_failed = {"Error Printing Schematic...", "Error Printing..."};
  // The printer fails while the drawing draws.
  {
    const Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
    ASSERT_EQ(Begin_Print(), -1);
    std::int16_t page = 1;
    messenger.Clear();
    surface.fail_at = surface.steps + 5;
    EXPECT_FALSE(Print_Schematic(d, 1, page));
    EXPECT_EQ(messenger.Texts(), std::vector<std::string>{"Error Printing Schematic..."});
    surface.End_Doc(false);
    surface.fail_at = 0;
  }
  // Within a report: the message once, every other line printed, the run a printing error.
  Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
  Station_Schematic_In(d).take = []() -> Station_Schematic_State { throw Print_Fault("printer offline"); };
  messenger.Clear();
  EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 0), Status_Not_Set_Up);
  EXPECT_EQ(messenger.Texts(), drawing_failed);
  EXPECT_TRUE(Has("Relief 2 Valve Flow - " + Relief_Eq_Ref(1)));
  EXPECT_EQ(Print_Style(Two_Stage_Report(), d, 2), Status_Not_Set_Up);
  // The document cannot be ended: one prompt, and Cancel there asks nothing more.
  messenger.Clear();
  messenger.Answer(Msg_Answer::Cancel);
  surface.fail_on_emit = true;
  EXPECT_EQ(Print_Style(Two_Stage_Report(), Two_Stage_Print_Data_Of(*s), 1), Status_Prompt_Canceled);
  EXPECT_EQ(messenger.Texts(),
            std::vector<std::string>{"Error Printing - Check Printer And Connections, And Try Again..."});
  surface.fail_on_emit = false;
}

// Each report of a calculated station printed to PDF, read back as pdftotext -layout reads it and
// compared whole with its expected text.
std::string Expected(const std::string& name) {
  std::ifstream in(std::string(KX_TEST_DATA) + "/fixtures/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Two_Stage_Reports, EachReportToPdfReadsAsExpected) {
  using namespace two_stage;
  struct Case {
    int style, report;
    const char* expected;
  };
  for (const Case& c :
       {Case{Normal_Both, 0, "two_stage_style2_standard.txt"}, Case{Normal_Max, 0, "two_stage_style5_standard.txt"},
        Case{Normal_Max, 2, "two_stage_style5_short.txt"}, Case{Failed_Single, 1, "two_stage_style0_inspection.txt"}}) {
    SCOPED_TRACE(c.expected);
    CalcRegRlf2Cut* s = Calculated(c.style);
    ASSERT_TRUE(s);
    const std::string pdf = dir.File(std::string(c.expected) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    {
      // The printer's surface, and the footers' date fixed after it has set the hooks.
      Printer_Surface_Scope printer;
      Hooks().date_text = [] { return std::string("12/17/2026"); };
      const Calc_Print_Data d = Two_Stage_Print_Data_Of(*s);
      const int status = c.report == 1   ? Print_Style(Two_Stage_Report(), d, 1)
                         : c.report == 2 ? Print_Style(Two_Stage_Report(), d, 2)
                                         : Print_Style(Two_Stage_Report(), d, 0);
      EXPECT_EQ(status, Status_Printed);
    }
    const std::string text = test::Pdf_Text(pdf, true);
    if (const char* keep = std::getenv("KX_KEEP_REPORTS")) {
      std::ofstream(std::string(keep) + "/" + c.expected) << text;
    }
    EXPECT_EQ(text, Expected(c.expected));
  }
}

// The words of a PDF as pdftotext -bbox places them: text and right edge, points from the
// page's left edge.
struct Pdf_Word {
  std::string text;
  double x_max = 0;
};
std::vector<Pdf_Word> Pdf_Words(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  p.waitForFinished(30000);
  const std::string html = p.readAllStandardOutput().toStdString();
  std::vector<Pdf_Word> words;
  for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    const size_t x = html.find("xMax=\"", at), open = html.find('>', at), close = html.find("</word>", at);
    if (x == std::string::npos || open == std::string::npos || close == std::string::npos) break;
    words.push_back({html.substr(open + 1, close - open - 1), std::stod(html.substr(x + 6))});
  }
  return words;
}

// Long titles and style names wrap inside the right border of every station report (one
// inch margins on Letter: 7.5 in from the page's edge) and keep every word.
TEST_F(Two_Stage_Reports, TitleAndMethodLinesStayInsideTheRightBorder) {
  using namespace two_stage;
  const std::string title = "North district two-stage regulator station with the long review title of its owner";
  CalcRegRlf2Cut* s = Calculated(Failed_Downstream);
  ASSERT_TRUE(s);
  s->Notes.Calc_Title = title;
  Calc_Print_Data two_stage = Two_Stage_Print_Data_Of(*s);
  // The regulator and relief-valve station, as its screen shows it.
  Calc_Print_Data station;
  station.shown.Set(Role::LST, regrlf::Style,
                    {.text = "Maximum Capacity - Maximum Station Capacity Based On Inlet Pressure And "
                             "Piping Limits",
                     .code = 2});
  station.notes = two_stage.notes;
  struct Case {
    const Calc_Print_Data* data;
    bool two_stage;
    int report;
    std::string method;
  };
  const std::string two_stage_method = s->DAT_LST(Style_List)->currentText().toStdString();
  for (const Case& c :
       {Case{&two_stage, true, 0, two_stage_method}, Case{&two_stage, true, 1, ""},
        Case{&two_stage, true, 2, two_stage_method},
        Case{&station, false, 0, station.shown.Text(Role::LST, regrlf::Style)},
        Case{&station, false, 2, station.shown.Text(Role::LST, regrlf::Style)}}) {
    SCOPED_TRACE(std::to_string(c.two_stage) + " " + std::to_string(c.report));
    const std::string pdf = dir.File("border" + std::to_string(c.two_stage) + std::to_string(c.report) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    int status = -1;
    {
      Printer_Surface_Scope printer;
      status = c.two_stage ? Print_Style(Two_Stage_Report(), *c.data, c.report) : Print_Style(Station_Report(), *c.data, c.report);
    }
    EXPECT_EQ(status, Status_Printed);
    const std::vector<Pdf_Word> words = Pdf_Words(pdf);
    ASSERT_FALSE(words.empty());
    for (const Pdf_Word& w : words) EXPECT_LE(w.x_max, 7.5 * 72 + 0.5) << w.text;
    // Nothing of the title or the method is cut away.
    std::string all;
    for (const Pdf_Word& w : words) all += w.text + " ";
    for (const std::string& whole : {title, c.method}) {
      std::istringstream in(whole);
      for (std::string word; in >> word;) {
        std::string escaped;
        for (char ch : word) escaped += ch == '&' ? std::string("&amp;") : std::string(1, ch);
        EXPECT_NE(all.find(escaped + " "), std::string::npos) << word;
      }
    }
  }
}

}  // namespace
}  // namespace kx
