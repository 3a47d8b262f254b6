// The station's reports as the recording surface takes them down: the standard report of a
// normal and a failed-regulator station, with and without chosen devices, the schematic in
// captions and in data with its scale and pens, a schematic that cannot be drawn, the short
// report and the inspection form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/screen_switches.h"
#include "common/globals.h"
#include "common/dll_print.h"
#include "report/engine/report.h"
#include "report/fake_surface.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/station_schematic.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_design.h"
#include "support/scripted_messenger.h"
#include "tables/engine/prop_tables.h"
#include "schematic_labels.h"
#include "support/show_found.h"
#include "support/styled_report.h"

namespace kx {
namespace {

Calc_Print_Data Station(int style) {
  using namespace regrlf;
  Calc_Print_Data d;
  d.units_of = Units_Of(RegRlf_Spec());  // the fields whose unit label repeats another's list
  Calc_Snapshot& s = d.shown;
  for (int dat = 0; dat <= 24; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).append(".000"));
  for (int dat = 100; dat <= 147; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).insert(0, 1, 'r'));
  s.Set_Text(Role::DAT, Station_Id, "STA-9");
  s.Set_Text(Role::DAT, Relief_Status, "Continuously Closed.");
  s.Set_Text(Role::DAT, Drawing_File, "sta-9.pdf");
  for (auto [u, text] : std::vector<std::pair<int, const char*>>{
           {0, "Decimal"}, {2, "Psi"}, {3, "Feet"}, {4, "Fahrenheit"}, {6, "In-WC"}, {7, "Cfh"}, {9, "Psi"},
           {109, "Inches sq"}, {131, "Ft/sec"}})
    s.Set_Text(Role::UNIT_LST, u, text);
  const char* styles[4] = {"Normal - Regulator Controlling Normally, Relief Valve Closed",
                           "Failed - Regulator Failed Wide Open, Relief Valve Open",
                           "Maximum Station Capacity - No Velocity Limit", "Maximum Station Capacity - Velocity Limited"};
  s.Set(Role::LST, Style, {.text = styles[style], .code = style});
  s.Set(Role::DAT_LST, Supply_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, Intermediate_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, Stack_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, Valve_Count, {.text = "2", .code = 2});
  s.Set(Role::COMP, Supply_Piping, {.lines = {"P: supply one", "P: supply two"}});
  s.Set(Role::COMP, Outlet_Piping, {.lines = {"P: outlet"}});
  // The grids as the snapshot holds a plain table: every cell, headings included.
  Control_State limits{.code = 6};
  limits.lines = {"Item", "Minimum", "Maximum", "Calculated", "Units", "% of Maximum",
                  "Maximum Station Capacity:", "1000", "5000", "4200", "Cfh", "84.00",
                  "Inlet Pressure:", "100", "125", "", "Psi", ""};
  s.Set(Role::GRD, Limits_Grid, limits);
  Control_State design{.code = 7};
  design.lines = {"Segment", "Item", "Design Factor", "Specification", "Min", "Rating", "Ratio",
                  "Supply-Inlet:", "Pipe, Steel", "0.720", "API 5L - Grade X52", "1000", "52000", "1.92 %"};
  s.Set(Role::GRD, Requirements_Grid, design);
  d.notes = {"Station 9", "P-9", "A. Engineer", "B. Reviewer", "A note."};
  Station_Schematic_In(d).schematic = Design_Schematic(style);
  d.gas.Base_Pressure = 14.73f;
  d.gas.Base_Temperature = 519.67f;
  d.gas.Specific_Gravity = 0.6f;
  d.gas.Specific_Heat_Ratio = 1.3f;
  d.gas.Viscosity = 0.0000069f;
  return d;
}

void Choose_Devices(Calc_Print_Data& d) {
  using namespace regrlf;
  d.shown.Set(Role::DAT_LST, Regulator_Code, {.text = "REG-B", .code = 1});
  d.shown.Set(Role::DAT_LST, Relief_Code, {.text = "RLF-2", .code = 1});
}

class Station_Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    test::Reset_Report_Hooks();
    Hooks().date_text = [] { return std::string("12/17/2026"); };
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    Reg_Record reg;
    reg.code.Set_Plain("REG-B");
    reg.control_eq = 1;
    reg.failed_eq = 2;
    reg.description.Set_Plain("A test regulator");
    reg.reference.Set_Plain("Maker's data sheet");
    t.regulator = {Reg_Record{}, reg};
    Relief_Record rlf;
    rlf.code.Set_Plain("RLF-2");
    rlf.equation = 13;
    rlf.description.Set_Plain("A test relief valve");
    t.relief = {Relief_Record{}, rlf};
  }
  void TearDown() override {
    test::Reset_Report_Hooks();
    Prop_Tables() = Prop_Table_State{};
  }
  std::vector<std::string> Texts() const { return test::Strings_Of(surface.Last_Document()); }
  bool Has(const std::string& text) const { return test::Has_Text(Texts(), text); }
  bool Has_Start(const std::string& start) const { return test::Has_Start(Texts(), start); }
  // The texts appear in this order (others between them).
  ::testing::AssertionResult In_Order(const std::vector<std::string>& wanted) const {
    const auto t = Texts();
    auto at = t.begin();
    for (const std::string& w : wanted) {
      at = std::find(at, t.end(), w);
      if (at == t.end()) {
        std::string all;
        for (const std::string& x : t) all += "[" + x + "]\n";
        return ::testing::AssertionFailure() << "missing or out of order: " << w << "\n" << all;
      }
      ++at;
    }
    return ::testing::AssertionSuccess();
  }

  test::Scripted_Messenger msg;
  test::Fake_Surface surface;
};

TEST_F(Station_Reports, StandardReportOfANormalStation) {
  Calc_Print_Data d = Station(0);
  Choose_Devices(d);
  d.results_shown = true;
  d.calc_path = "/files/Sta9.rrs";
  EXPECT_EQ(Print_Style(Station_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(surface.Last_Kept());
  // The recording surface's letters are 0.1 inch wide: the title and the style's name wrap.
  EXPECT_TRUE(In_Order({"Regulator & Relief Valve System Calculation -", "Standard Report: Station 9"}));
  EXPECT_TRUE(In_Order({"Project Identification: P-9", "General Data...", "Station Identification: STA-9",
                        "Operating / Calculation Method: Normal - Regulator",
                        "Controlling Normally, Relief Valve Closed",
                        "Filename: /files/Sta9.rrs", "Schematic...", "Supply Piping...", "Supply Data...",
                        "Maximum Inlet Pressure: 2.000 Psi", "Minimum Inlet Pressure: 1.000 Psi",
                        "The Piping Components Of The Supply Piping Are...", "1) P: supply one",
                        "Supply Pipe Efficiency: 0.000 Decimal", "Maximum Velocity: r131 Ft/sec", "Regulator Data...",
                        "Regulator Size/Type: REG-B", "Controlling Valve Factor: r102", "Set Pressure: 6.000 In-WC",
                        "Operating Status: Normal Controlling", "Intermediate Piping Data...",
                        "No Components Are Defined For The Intermediate Piping", "Relief Valve Data...",
                        "Sizing Factor: r109 Inches sq", "Number Of Valves: 2",
                        "Operating Status: Continuously Closed.", "Stack Piping Data...",
                        "Set Outlet Pressure: 22.000 Psi", "Outlet Piping Data...",
                        "Maximum Downstream Flow Rate: 24.000 Cfh", "Compliance Data...", "Capacity Comparision...",
                        "  Maximum Station: r117", "  Required: r118", "Pressure Comparison...",
                        "    MAOP: 12.000 Psi", "    Maximum Allowable Value: r119 Psi", "    Percent(%) of MAOP: r121",
                        "Design Data...", "Intended Operational Limits...", "   Item", "   Maximum", "1000/5000",
                        "4200", "Cfh", "84.00", "   Station", "   Capacity:", "   Inlet", "100/125", "Psi",
                        "Station Drawing File: sta-9.pdf",
                        "Minimum Pipe Strength & Flange-Body Rating Requirements...", "Gas Properties...",
                        "Calculation Notes...", "Comments:", "References:",
                        "Relief Valve Flow - American Petroleum Institute, API-520.",
                        "Regulator Data - Maker's data sheet", "Notes:", "Regulator Description - A test regulator",
                        "Relief Valve Description - A test relief valve", "A note."}));
  EXPECT_TRUE(Has_Start("The Maximum Downstream Flow Rate was used"));
  EXPECT_TRUE(Has_Start("Regulator Flow - "));
  EXPECT_TRUE(Has_Start("Relief Valve Flow - "));
  EXPECT_FALSE(Has_Start("Relief Valve Data - "));  // a blank reference is left out
  EXPECT_TRUE(Has("Page No 6 (Last),  Date: 12/17/2026"));
}

// The screen's declared report prints the style the record names from a record made by hand,
// and the standard report for a style it does not declare: the Print command needs no window.
TEST_F(Station_Reports, TheDeclaredReportPrintsEachStyleFromAHandMadeRecord) {
  Calc_Print_Data d = Station(1);
  Choose_Devices(d);
  const Report_Spec report = RegRlf_Spec().report;
  for (auto [style, title] : std::vector<std::pair<int, const char*>>{
           {0, "Standard Report: Station"}, {1, "Regulator & Relief Valve System - Inspection: Station"},
           {2, "Report: Station"}, {7, "Standard Report: Station"}}) {
    SCOPED_TRACE(style);
    d.report_style = style;
    EXPECT_EQ(Print_Report(report, d), Status_Printed);
    EXPECT_TRUE(Has_Start(title));
  }
}

TEST_F(Station_Reports, StandardReportOfAFailedStationWithoutDevices) {
  using namespace regrlf;
  Calc_Print_Data d = Station(1);
  d.shown.controls[{Role::UNIT_LST, regrlf::Sizing_Factor}].hidden = true;
  d.shown.Set(Role::CK, Stack_To_Atmosphere, {.checked = true});
  // No regulator or relief valve chosen: no device line, and no printer prompt.
  EXPECT_EQ(Print_Style(Station_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty());
  EXPECT_TRUE(In_Order({"Wide-Open Valve Factor: r102", "Operating Status: Failed Wide-Open", "Sizing Factor: r109",
                        "  Failed Regulator: r117", "  Relief Valve: r118", "References:", "Notes:", "A note."}));
  EXPECT_TRUE(Has_Start("Set Outlet Pressure: 22.000 Psi (Set To Atmosph"));
  EXPECT_FALSE(Has("Comments:"));  // no completed calculation
  EXPECT_FALSE(Has_Start("Regulator Flow - "));
  EXPECT_FALSE(Has_Start("Relief Valve Flow - "));
  EXPECT_FALSE(Has_Start("Regulator Description - "));
  EXPECT_FALSE(Has_Start("Filename:"));
}

TEST_F(Station_Reports, SchematicScaleAndPens) {
  using namespace regrlf;
  Calc_Print_Data d = Station(1);
  std::int16_t page = 1;
  ASSERT_EQ(Begin_Print(), -1);
  const double before = surface.Y;
  ASSERT_TRUE(Print_Schematic(d, 1, page));
  const double s = 6.5 / 11325;  // 0.000574 inch per twip on a 6.5-inch printable width
  EXPECT_NEAR(s, 0.000574, 0.0000005);
  EXPECT_NEAR(surface.Y - before, 1.21 + 2 * 0.2, 0.01);  // the frame's height, then two blank lines
  const test::Placed_Text heading = test::Find_Text(surface.Pages(), "Schematic...");
  ASSERT_GE(heading.page, 0);
  std::vector<Draw_Op> lines;
  for (const Draw_Op& op : surface.Pages().back().ops)
    if (op.kind == Draw_Op::Kind::Line && op.device_width) lines.push_back(op);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].line_width, 6);  // 0.01 inch at 600 pixels an inch
  EXPECT_EQ(lines[4].line_width, 12);
  const double left = Page_Geometry().Margin_Left;
  EXPECT_NEAR(lines[4].x, left + 1320 * s, 1e-9);  // the supply pipe
  EXPECT_NEAR(lines[4].x2, left + 3660 * s, 1e-9);
  // Failed style: red, red, yellow, red.
  EXPECT_EQ(lines[4].color, 0x000000FFu);
  EXPECT_EQ(lines[5].color, 0x000000FFu);
  EXPECT_EQ(lines[6].color, 0x0000FFFFu);
  EXPECT_EQ(lines[7].color, 0x000000FFu);
  const auto texts = test::Strings_Of(surface.Pages());
  for (const char* t : {"P: supply one...", "No Int Piping", "P: outlet", "(2) ", "No Stack Piping"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  // The failed regulator and the open relief valve, as the screen's drawing shows them, at
  // their places in the frame.
  std::vector<Draw_Op> images;
  for (const Draw_Op& op : surface.Pages().back().ops)
    if (op.kind == Draw_Op::Kind::Image) images.push_back(op);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].text, Station_Picture_Png(Failed_Regulator_Picture));
  EXPECT_EQ(images[1].text, Station_Picture_Png(Open_Relief_Picture));
  for (const Draw_Op& op : images) EXPECT_EQ(op.text.substr(0, 4), "\x89PNG");
  EXPECT_NEAR(images[0].x, left + 3780 * s, 1e-9);
  EXPECT_NEAR(images[1].x, left + 6540 * s, 1e-9);
  EXPECT_NEAR(images[1].y - images[0].y, (960 - 1200) * s, 1e-9);
  EXPECT_NEAR(images[0].y - lines[4].y, (1200 - 1500) * s, 1e-9);  // above the supply pipe
  surface.End_Doc(false);
}

TEST_F(Station_Reports, AFailedSchematicIsAPrintingError) {
  Calc_Print_Data d = Station(0);
  Station_Schematic_In(d).schematic.width = 0;  // nothing to scale by
  // The page is shown again as the drawing starts, blinking nothing, and after it fails, blinking.
  std::vector<bool> blinks;
  d.drawing->show_blink = [&] { blinks.push_back(Schematic_Item_Blinks()); };
  Pref_Options()[4] = 1;
  EXPECT_EQ(Print_Style(Station_Report(), d, 0), Status_Not_Set_Up);
  EXPECT_EQ(blinks, (std::vector<bool>{false, true}));
  Pref_Options()[4] = 0;
  const auto texts = msg.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Error Printing Schematic...");
  EXPECT_EQ(texts[1], "Error Printing...");
  EXPECT_TRUE(surface.Last_Kept());  // the rest of the report printed
  EXPECT_TRUE(Has("Supply Data..."));
}

// The data schematic's labels, with long piping entries and device names, neither cover each
// other nor run past the right border; captions neither.
TEST_F(Station_Reports, SchematicLabelsStayApart) {
  using namespace regrlf;
  Calc_Print_Data d = Station(0);
  for (int c : {0, 1, 2, 3}) d.shown.Set(Role::COMP, c, {.lines = {"P: a long piping entry of the station's list"}});
  d.shown.Set(Role::DAT_LST, Regulator_Code, {.text = "REGULATOR WITH A LONG CODE", .code = 1});
  d.shown.Set(Role::DAT_LST, Relief_Code, {.text = "RELIEF VALVE WITH A LONG CODE", .code = 1});
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    ASSERT_EQ(Begin_Print(), -1);
    std::int16_t page = 1;
    ASSERT_TRUE(Print_Schematic(d, flag, page));
    surface.End_Doc(true);
    const std::vector<test::Placed_Text> labels = test::Schematic_Labels(surface.Last_Document());
    EXPECT_EQ(labels.size(), 6u);
    EXPECT_TRUE(test::Labels_Apart(labels, surface));
  }
}

TEST_F(Station_Reports, ShortReport) {
  Calc_Print_Data d = Station(2);
  Choose_Devices(d);
  d.calc_path = "/files/Sta9.rrs";
  EXPECT_EQ(Print_Style(Station_Report(), d, 2), Status_Printed);
  EXPECT_TRUE(In_Order({"Regulator & Relief Valve System Calculation - Short", "Report: Station 9"}));
  EXPECT_TRUE(In_Order({"General Data...", "Review Date: 20.000", "Reviewed By: 23.000",
                        "Operating Mode: Maximum Station Capacity - No Velocity Limit", "Filename: /files/Sta9.rrs",
                        "Schematic...", "P: supply one...", "REG-B", "No Int Piping", "P: outlet", "(2) RLF-2",
                        "No Stack Piping", "Regulator Data/Results...", "Valve Factor: r102",
                        "Set Pressure: 6.000 In-WC", "Relief Valve Data/Results...", "Sizing Factor: r109 Inches sq",
                        "Min Build-up Pressure: 10.000 Psi", "Compliance Data...", "Capacity Comparision...",
                        "Pressure Comparision...", "MAOP", "Max Allowable", "Max Calculated", "12.000 Psi", "r119 Psi",
                        "r120 Psi", "Calculation Notes...", "A note."}));
  // Styles 2 and 3 have no capacity line between the two comparisons.
  const auto t = Texts();
  const auto capacity = std::find(t.begin(), t.end(), "Capacity Comparision...");
  ASSERT_NE(capacity, t.end());
  EXPECT_EQ(*(capacity + 1), "Pressure Comparision...");
  EXPECT_FALSE(Has_Start("  Maximum Station Capacity"));  // no capacity line for styles 2 and 3
  EXPECT_TRUE(Has("Page No 2 (Last),  Date: 12/17/2026"));
}

TEST_F(Station_Reports, InspectionForm) {
  using namespace regrlf;
  Calc_Print_Data d = Station(0);
  Choose_Devices(d);
  EXPECT_EQ(Print_Style(Station_Report(), d, 1), Status_Printed);
  EXPECT_EQ(Footer_No_Date(), 1);
  EXPECT_TRUE(Has_Start("Regulator & Relief Valve System - Inspection: Station"));
  EXPECT_TRUE(In_Order({"District: 17.000", "Station No: STA-9", "Notes:",
                        "A note.", "Regulator Data...", "Regulator Size/Type: REG-B", "Relief Valve Data...",
                        "Relief Valve Size/Type: RLF-2", "(2) Valves", "Compliance Data...",
                        "Required Capacity: r118", "  Inlet", "MAOP: 12.000 Psi", "Max Value: r119 Psi",
                        "  Interstage", "Field Inspection...", "Other: ",
                        "Set Points... ", "Comments: ", "Date:_______________"}));
  EXPECT_NE(Texts().back().find("(Last)"), std::string::npos) << Texts().back();
  EXPECT_TRUE(Has_Start("  Maximum Station Capacity"));
  // Every question keeps its three boxes under their Y, N and X, and every set point its unit.
  const auto texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "[    ]    [    ]    [    ]"), 17);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "  Y       N        X  "), 2);
  for (const std::string& text : texts)
    if (text.rfind("[", 0) == 0) {
      EXPECT_EQ(text, "[    ]    [    ]    [    ]");
    }
  for (const char* point : {"Regulator (1)- Initial: __________  Final: __________ In-WC ",
                            "Regulator (2) - Initial: __________  Final: __________ In-WC ",
                            "Relief Valve (1)- Initial: __________  Final: __________ Psi ",
                            "Relief Valve (2) - Initial: __________  Final: __________ Psi "})
    EXPECT_TRUE(Has(point)) << point;
  EXPECT_FALSE(Has_Start("Filename"));
  for (const std::string& text : Texts())  // no date in the footers
    if (text.rfind("Page No", 0) == 0) {
      EXPECT_EQ(text.find("Date"), std::string::npos) << text;
    }
  // One valve is singular.
  d.shown.Set(Role::DAT_LST, Valve_Count, {.text = "1", .code = 1});
  Print_Style(Station_Report(), d, 1);
  EXPECT_TRUE(Has("(1) Valve"));
}

}  // namespace
}  // namespace kx
