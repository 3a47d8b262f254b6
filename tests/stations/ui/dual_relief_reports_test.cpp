// The dual relief station's reports as the recording surface takes them down: the standard
// report (the second branch between the first stack and the outlet, no comments until a
// calculation completes, a stack to the atmosphere, the failed mode's captions), the
// schematic without the second branch, the short report and the inspection form; and the
// three printed to PDF from the screen.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dll_print.h"
#include "report/engine/report.h"
#include "report/fake_surface.h"
#include "report/ui/report_ui_support.h"
#include "stations/screens/dual_relief_reports.h"
#include "report/qt/qt_surface.h"
#include "stations/screens/calc_regrlf_rlf.h"
#include "stations/screens/station_print_data.h"
#include "stations/ui/dual_relief_support.h"
#include "stations/engine/dual_relief_calc.h"
#include "support/styled_report.h"

namespace kx {
namespace {

// Builds by hand the data a report prints from, so the report tests need no screen. A test changes
// a few fields of it, prints one report style onto the fixture's fake surface, and then searches
// the texts of the last document taken down there. The device codes set here are positions in the
// tables that SetUp fills, so the two must change together. The last test takes the other path: it
// fills a real screen, takes its print data once and prints that to PDF files, whose text it reads
// back. The argument is the operating mode, 0 or 1, and not the report style.
Calc_Print_Data Station(int style) {
  using namespace dual_rlf;
  Calc_Print_Data d;
  d.units_of = Units_Of(RegRlfRlf_Spec());  // the fields whose unit label repeats another's list
  Calc_Snapshot& s = d.shown;
  // The filler carries the field's own number, so a printed value tells where it came from: field
  // 22 prints as 22.000, and field 109 of the next loop as r109.
  for (int dat = 0; dat <= 42; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).append(".000"));
  for (int dat = 100; dat <= 168; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).insert(0, 1, 'r'));
  // Named texts come after both loops; set earlier, one whose number falls in either range would
  // be overwritten by filler.
  s.Set_Text(Role::DAT, Station_Id, "RVV-9");
  s.Set_Text(Role::DAT, Relief_Status, "Relieving.");
  s.Set_Text(Role::DAT, Relief_2_Status, "Closed.");
  // Keyed by the field that owns the unit list. Others borrow through units_of: build-up field 10
  // prints in the Psi of field 9, while fields 36 and 42 print in the mBar of field 33. Giving the
  // two branches different units exposes a value that takes the wrong branch's unit.
  for (auto [u, text] : std::vector<std::pair<int, const char*>>{
           {0, "Decimal"}, {2, "Psi"}, {3, "Feet"}, {4, "Fahrenheit"}, {6, "In-WC"}, {7, "Cfh"}, {9, "Psi"},
           {33, "mBar"}, {109, "Inches sq"}, {148, "Mm sq"}, {131, "Ft/sec"}})
    s.Set_Text(Role::UNIT_LST, u, text);
  const char* styles[2] = {"Normal - Regulator Controlling Normally, Relief Valve Closed",
                           "Failed - Regulator Failed Wide Open, Relief Valve Open"};
  // The style serves both as index into the two captions and as the stored code, so a value other
  // than 0 or 1 would read past the array.
  s.Set(Role::LST, Style, {.text = styles[style], .code = style});
  for (int eq : {1, 25, 26}) s.Set(Role::DAT_LST, eq, {.text = "Weymouth", .code = 4});
  // The counts differ on purpose of telling the branches apart: 2 belongs to the first relief
  // valve and 1 to the second.
  s.Set(Role::DAT_LST, Valve_Count, {.text = "2", .code = 2});
  s.Set(Role::DAT_LST, Valve_Count_2, {.text = "1", .code = 1});
  // Code 2 is the position of RLF-B in the relief table. The regulator and the first relief valve
  // stay unchosen here; a test that needs their data picks them itself.
  s.Set(Role::DAT_LST, Relief_2_Code, {.text = "RLF-B", .code = 2});
  // Several lines let the schematic show its shortened label, "P: supply one...", while the single
  // line below prints in the piping list as "1) P: second intermediate". The first intermediate
  // piping is left empty, which brings out the "No Components Are Defined" line.
  s.Set(Role::COMP, Supply_Piping, {.lines = {"P: supply one", "P: supply two", "P: supply three"}});
  s.Set(Role::COMP, Intermediate_2_Piping, {.lines = {"P: second intermediate"}});
  s.Set(Role::CK, Stack_To_Atmosphere, {.checked = true});
  d.notes = {"Station 9", "P-9", "A. Engineer", "B. Reviewer", "A note."};
  // The drawing is made for the same mode as the Style field above; with different modes the
  // pictures would contradict the captions.
  Station_Schematic_In(d).schematic = Dual_Relief_Design_Schematic(style);
  d.gas.Base_Pressure = 14.73f;
  d.gas.Base_Temperature = 519.67f;
  d.gas.Specific_Gravity = 0.6f;
  d.gas.Specific_Heat_Ratio = 1.3f;
  d.gas.Viscosity = 0.0000069f;
  return d;
}

// Each test gets a new fixture object, and with it a new messenger and surface, but the hooks and
// property tables are shared by the whole program. SetUp therefore resets them before filling
// them, and TearDown empties them again so that no device or fixed date reaches a later test.
class Dual_Relief_Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    // The reset comes before the date hook is set, since it would otherwise wipe it. The fixed
    // date keeps the printed text the same on whatever day the test runs.
    Hooks() = {};
    Hooks().date_text = [] { return std::string("12/17/2026"); };
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    // Position 0 holds a blank record, so the first real device has code 1.
    t.regulator = {Reg_Record{}, test::Dual_Regulator("REG-A", 1, 123.4f, 2, 456.7f)};
    t.relief = {Relief_Record{}, test::Dual_Valve("RLF-A", 13, 0.785f, 0.975f), test::Dual_Valve("RLF-B", 4, 0, 88.5f)};
    // Different reference texts show which valve's sheet a report has printed.
    t.relief[1].reference.Set_Plain("First valve sheet");
    t.relief[2].reference.Set_Plain("Second valve sheet");
  }
  void TearDown() override {
    Hooks() = {};
    Prop_Tables() = Prop_Table_State{};
  }
  std::vector<std::string> Texts() const { return test::Strings_Of(surface.Last_Document()); }
  bool Has(const std::string& text) const { return test::Has_Text(Texts(), text); }
  bool Has_Start(const std::string& start) const { return test::Has_Start(Texts(), start); }
  ::testing::AssertionResult In_Order(const std::vector<std::string>& wanted) const {
    // One copy is kept for the whole search. Texts() returns a new vector at each call, and
    // iterators of two different vectors can't be compared.
    const auto t = Texts();
    auto at = t.begin();
    for (const std::string& w : wanted) {
      // The search goes on from the last match and needs the whole text to be equal, but other
      // texts may stand between two matches.
      at = std::find(at, t.end(), w);
      if (at == t.end()) {
        std::string all;
        for (const std::string& x : t) all += "[" + x + "]\n";
        return ::testing::AssertionFailure() << "missing or out of order: " << w << "\n" << all;
      }
      // Stepping past the match keeps one printed text from answering two wanted ones. In a
      // document of a, b, c, b the list b, c, b is found, while b, b, c fails at c, because the
      // second b has already used the last text.
      ++at;
    }
    return ::testing::AssertionSuccess();
  }

  test::Scripted_Messenger msg;
  test::Fake_Surface surface;
};

// The second branch's set, build-up and stack outlet pressures, which the screen shows as the
// file spells them, print in their fields' decimals beside the first branch's.
TEST_F(Dual_Relief_Reports, TheSecondBranchPrintsItsPressuresInTheirFieldsDecimals) {
  using namespace dual_rlf;
  Calc_Print_Data d = Station(0);
  // The unformatted texts show what printing adds: "65" becomes 65.000, "5" becomes 5.0 with its
  // one decimal, and "Typed", which is no number, passes unchanged.
  d.shown.Set_Text(Role::DAT, Relief_2_Set_Pressure, "65");
  d.shown.Set_Text(Role::DAT, Min_Buildup_2, "5");
  d.shown.Set_Text(Role::DAT, Stack_2_Set_Outlet, "Typed");
  d.decimals_of[Min_Buildup_2] = 1;  // the others the default three
  EXPECT_EQ(Print_Style(Dual_Relief_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(In_Order({"Relief Valve 2 Data...", "Set Pressure: 65.000 mBar", "Minimum Build-up Pressure: 5.0 mBar",
                        "Set Outlet Pressure: Typed mBar"}));
}

TEST_F(Dual_Relief_Reports, StandardReportOfANeverCalculatedStation) {
  using namespace dual_rlf;
  Calc_Print_Data d = Station(0);
  d.shown.Set(Role::DAT_LST, Regulator_Code, {.text = "REG-A", .code = 1});
  d.shown.Set(Role::DAT_LST, Relief_Code, {.text = "RLF-A", .code = 1});
  // The list still holds "Mm sq", but being hidden it must not print: the second valve's line ends
  // at r148, while the first valve's shows "r109 Inches sq".
  d.shown.controls[{Role::UNIT_LST, Sizing_Factor_2}].hidden = true;
  EXPECT_EQ(Print_Style(Dual_Relief_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty());
  // The title and the style's name wrap on the recording surface's wide letters.
  EXPECT_TRUE(In_Order({"Regulator & Relief Valve System Calculation -", "Standard Report: Station 9"}));
  EXPECT_TRUE(In_Order({"Station Identification: RVV-9", "Operating / Calculation Method: Normal - Regulator",
                        "Controlling Normally, Relief Valve Closed",
                        "Schematic...", "Supply Piping...", "Intermediate Piping 1...", "Relief Valve 1...",
                        "Stack 1...", "Supply Data...", "Regulator Data...", "Controlling Valve Factor: r102",
                        "Operating Status: Normal Controlling", "Intermediate 1 Piping Data...",
                        "No Components Are Defined For The Intermediate Piping", "Relief Valve 1 Data...",
                        "Sizing Factor: r109 Inches sq", "Minimum Build-up Pressure: 10.000 Psi",
                        "Number Of Valves: 2", "Operating Status: Relieving.", "Stack 1 Piping Data...",
                        "Intermediate 2 Piping Data...", "1) P: second intermediate", "Inlet Pressure: r150",
                        "Maximum Velocity: r154", "Relief Valve 2 Data...", "Relief Valve Size/Type: RLF-B",
                        "Sizing Factor: r148", "Set Pressure: 33.000 mBar", "Minimum Build-up Pressure: 36.000 mBar",
                        "Number Of Valves: 1", "Inlet (Build-up) Pressure: r155", "Operating Status: Closed.",
                        "Stack 2 Piping Data...", "No Components Are Defined For The Stack Piping",
                        "Set Outlet Pressure: 42.000 mBar", "Calculated Outlet Pressure: r163",
                        "Outlet Piping Data...", "Compliance Data...", "  Maximum Station: r117", "  Required: r118",
                        "Design Data...", "Gas Properties...", "Compressibility Not Considered.",
                        "Calculation Notes...", "References:", "Notes:", "A note."}));
  // The second branch prints between the first stack and the outlet; the schematic leaves it out.
  EXPECT_FALSE(Has("Intermediate Piping 2..."));
  EXPECT_FALSE(Has("Relief Valve 2..."));
  EXPECT_FALSE(Has("Comments:")) << "never calculated";
  EXPECT_FALSE(Has_Start("Filename:"));
  EXPECT_TRUE(Has_Start("Set Outlet Pressure: 22.000 Psi (Set To Atmosph"));
  EXPECT_TRUE(Has_Start("Relief Valve Data - First valve sheet"));
  EXPECT_FALSE(Has_Start("Relief Valve Data - Second")) << "the first relief valve's references only";
  // Station gives field 167 a text, so its absence comes from the report's layout and not from an
  // empty field.
  EXPECT_FALSE(Has("r167"));
  EXPECT_FALSE(Has_Start("Heating Value"));
}

TEST_F(Dual_Relief_Reports, StandardReportOfACalculatedFailedStationWithoutDevices) {
  using namespace dual_rlf;
  Calc_Print_Data d = Station(1);
  d.results_shown = true;
  d.calc_path = "/files/Rvv9.rvv";
  // Without the check mark the outlet line ends at its unit, so the whole text can be compared.
  d.shown.Set(Role::CK, Stack_To_Atmosphere, {.checked = false});
  EXPECT_EQ(Print_Style(Dual_Relief_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty()) << "no device chosen: no line of its data, and no printer prompt";
  EXPECT_TRUE(In_Order({"Filename: /files/Rvv9.rvv", "Wide-Open Valve Factor: r102", "Operating Status: Failed Wide-Open",
                        "Set Outlet Pressure: 22.000 Psi", "  Failed Regulator: r117", "  Total Relief Valves: r118",
                        "Comments:", "References:", "Notes:", "A note."}));
  EXPECT_TRUE(Has_Start("The Minimum Downstream Flow Rate was used"));
  EXPECT_FALSE(Has_Start("Regulator Flow - "));
  EXPECT_FALSE(Has_Start("Relief Valve Flow - "));
}

TEST_F(Dual_Relief_Reports, SchematicInDataAndTheShortReport) {
  using namespace dual_rlf;
  Calc_Print_Data d = Station(1);
  d.shown.Set(Role::DAT_LST, Relief_Code, {.text = "RLF-A", .code = 1});
  const Report_Drawing drawing = Dual_Relief_Drawing(d, 1);
  // In twips; at 15 to a pixel this is 891 pixels, the width the screen test expects of the
  // schematic.
  EXPECT_EQ(drawing.width_twips, 13365);
  std::vector<std::string> labels;
  for (const auto& t : drawing.texts) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"P: supply one...", "", "No Int Piping", "(2) RLF-A", "No Stack Piping",
                                              "No Outlet Piping"}));
  // The failed pictures and the failed style's pipes.
  int shown = 0;
  // Hidden pictures remain in the drawing's list, so only the visible ones are counted.
  for (const auto& p : drawing.pictures) shown += p.visible ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(drawing.lines.size(), 8u) << "no line of the second branch";

  // The last argument picks the report: 0 standard, 1 inspection, 2 short. It is independent of
  // the failed mode passed to Station.
  EXPECT_EQ(Print_Style(Dual_Relief_Report(), d, 2), Status_Printed);
  EXPECT_TRUE(In_Order({"Station Identification: RVV-9", "Schematic...", "P: supply one...", "(2) RLF-A", "Regulator Data/Results...",
                        "Relief Valve Data/Results...", "Sizing Factor: r109 Inches sq", "Compliance Data...",
                        "Capacity Comparision...", "Pressure Comparision...", "Calculation Notes...", "A note."}));
  EXPECT_TRUE(Has_Start("Operating Mode: Failed - Regulator"));
  EXPECT_TRUE(Has_Start("  Failed Regulator Capacity"));
  EXPECT_FALSE(Has("Relief Valve 2 Data..."));
}

TEST_F(Dual_Relief_Reports, InspectionForm) {
  Calc_Print_Data d = Station(0);
  EXPECT_EQ(Print_Style(Dual_Relief_Report(), d, 1), Status_Printed);
  EXPECT_EQ(Footer_No_Date(), 1);
  EXPECT_TRUE(In_Order({"Station No: RVV-9", "Notes:", "A note.", "Regulator Data...", "Relief Valve Data...",
                        "(2) Valves", "Compliance Data...", "Field Inspection...", "Set Points... "}));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test for the footers.
  for (const std::string& text : Texts())  // no date in the footers
    if (text.rfind("Page No", 0) == 0) {
      EXPECT_EQ(text.find("Date"), std::string::npos) << text;
    }
  EXPECT_TRUE(Has_Start("Relief Valve (2) - Initial"));
  // Each relief valve's fill-in in its own set-pressure unit (the column cuts it on paper).
  const std::array<std::string, 4> points = Dual_Relief_Set_Points(d.shown);
  // The units come from the set-pressure fields 6, 9 and 33 of Station, in that order.
  EXPECT_EQ(points[1], "Regulator (2) - Initial: __________  Final: __________ In-WC ");
  EXPECT_EQ(points[2], "Relief Valve (1)- Initial: __________  Final: __________ Psi ");
  EXPECT_EQ(points[3], "Relief Valve (2) - Initial: __________  Final: __________ mBar ");
}

// The three reports of a filled screen, by report style, to PDF.
class Dual_Relief_Pdf : public test::Dual_Relief_Test {};

TEST_F(Dual_Relief_Pdf, EveryStyleOfAFilledScreen) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  s->DAT(Station_Id)->setText("RVV-9");
  s->DAT(Max_Inlet_Pressure)->setText("125");
  Pick(s->UNIT_LST(Max_Inlet_Pressure), "Psi");
  Pick(s->UNIT_LST(Relief_2_Set_Pressure), "mBar");
  Pick(s->DAT_LST(Valve_Count), "2");
  Pick(s->DAT_LST(Relief_2_Code), "RLF-1");
  s->COMP(Supply_Piping)->addItem("P: supply pipe");
  s->Notes = {"Station 9", "P-9", "A. Engineer", "B. Reviewer", "Checked on site."};
  // Taken once, after the last change to the screen; the loop changes only the report style, so
  // the three reports print the same station.
  Calc_Print_Data data = Dual_Relief_Print_Data_Of(*s);
  EXPECT_TRUE(data.Hides(Role::UNIT_LST, Sizing_Factor_2)) << "a valve sized by its factor has no area unit";
  struct Case {
    int style;
    std::vector<const char*> parts;
  };
  for (const Case& c : {Case{0, {"Standard Report: Station 9", "Station Identification: RVV-9", "Schematic...",
                                 "Maximum Inlet Pressure: 125 Psi", "Relief Valve 2 Data...", "Relief Valve Size/Type: RLF-1",
                                 "Checked on site."}},
                        Case{2, {"Short Report: Station 9", "P: supply pipe", "Pressure Comparision..."}},
                        Case{1, {"Inspection: Station 9", "(2) Valves", "Field Inspection..."}}}) {
    const std::string pdf = dir.File("style" + std::to_string(c.style) + ".pdf");
    // A failure here ends the test, as the later steps print to this file and read it back.
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    data.report_style = c.style;
    {
      // The inner braces end the printer's scope before the file is read back.
      Printer_Surface_Scope printer;
      EXPECT_EQ(Print_Report(RegRlfRlf_Spec().report, data), 0);
    }
    const std::string text = test::Pdf_Text(pdf);
    // Each part may stand anywhere in the PDF's text; unlike In_Order, this does not check their
    // sequence.
    for (const char* part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.style << ": " << part;
  }
}

}  // namespace
}  // namespace kx
