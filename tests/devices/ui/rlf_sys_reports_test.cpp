// The relief valve and piping system's reports as the recording surface takes them down: the
// standard report with and without a chosen valve and a completed calculation, the schematic in
// captions and in contents with its scale and pens, a schematic that cannot be drawn, the
// short report and the inspection form; then the three to PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/screen_switches.h"
#include "common/globals.h"
#include "common/dll_print.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/calc_rlf_sys.h"
#include "devices/screens/rlf_schematic.h"
#include "devices/screens/rlf_sys_reports.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "report/fake_surface.h"
#include "report/ui/report_ui_support.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "support/show_found.h"
#include "support/styled_report.h"

namespace kx {
namespace {

// Fills a print record by hand, prints it in each report style and compares the recorded texts,
// lines and pictures with the fields they must come from. System() gives most numbered fields a
// text that names their own index, so field 7 prints as "7.000" and field 103 as "r103", and a
// report line shows which field it took. Each test alters that record, prints style 0 (standard),
// 1 (inspection form) or 2 (short), then reads back the last document on the recording surface.
// The hooks, print settings, property tables and options are shared by the whole program, so they
// are set before a test and put back after it. The last test needs no fixture and prints the same
// record to real PDF files.
Calc_Print_Data System() {
  Calc_Print_Data d;
  d.units_of = Units_Of(Rlf_Sys_Spec());  // the fields whose unit label repeats another's list
  Calc_Snapshot& s = d.shown;
  for (int dat = 0; dat <= 22; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).append(".000"));
  // The "r" before the index keeps results apart from entries: field 105 reads "r105", which no
  // entered field can produce.
  for (int dat = 100; dat <= 118; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).insert(0, 1, 'r'));
  // The two named texts are set after the loops, so they replace the index text where the loops
  // have already written one.
  s.Set_Text(Role::DAT, rss::Station_Id, "RV-7");
  s.Set_Text(Role::DAT, rss::Status, "Continuously Open.");
  // Only these seven fields get a unit label of their own. The set pressure, field 7, gets none
  // here and still prints as "7.000 Psi", so its label has to be found through units_of.
  for (auto [u, text] : std::vector<std::pair<int, const char*>>{
           {0, "Decimal"}, {2, "Psi"}, {3, "Feet"}, {4, "Fahrenheit"}, {5, "Cfh"}, {101, "Ft/sec"}, {102, "Inches sq"}})
    s.Set_Text(Role::UNIT_LST, u, text);
  s.controls[{Role::UNIT_LST, rss::Sizing_Factor}].hidden = true;  // a valve sized by its factor
  s.Set_Text(Role::LBL, rss::Elevation, "Elevation:");
  // The choice lists carry both the text that is shown and the code behind it. A test that changes
  // a choice sets the two together.
  s.Set(Role::DAT_LST, rss::Valve_Count, {.text = "2", .code = 2});
  s.Set(Role::DAT_LST, rss::Upstream_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, rss::Stack_Equation, {.text = "Weymouth", .code = 4});
  // Three components against one in the stack: the standard report numbers them "1)" to "3)", and
  // the schematic shows only the first, with "..." after it when more follow.
  s.Set(Role::COMP, rss::Upstream_Components, {.lines = {"P: upstream one", "P: upstream two", "F: elbow"}});
  s.Set(Role::COMP, rss::Stack_Components, {.lines = {"P: stack"}});
  // The notes' "B. Reviewer" is printed in the short report's heading, while "Reviewed By: 20.000"
  // in General Data comes from field 20. The two lines share a caption and must not be mixed up.
  d.notes = {"Relief 7", "P-7", "A. Engineer", "B. Reviewer", "A note."};
  d.gas.Base_Pressure = 14.73f;
  d.gas.Base_Temperature = 519.67f;
  d.gas.Specific_Gravity = 0.6f;
  d.gas.Specific_Heat_Ratio = 1.3f;
  d.gas.Viscosity = 0.0000069f;
  // Method 1 brings the upstream elevation line and the comment about that elevation into the
  // standard report. With method 0 both are gone, which the test without a valve checks.
  d.gas.Patm_Method = 1;
  return d;
}

// Code 1 is the row of "RLF-2" in the relief table that SetUp fills, behind the empty row 0. The
// reference and description lines of the standard report come from that row, so text and code must
// go on naming the same valve.
void Choose_Valve(Calc_Print_Data& d) { d.shown.Set(Role::DAT_LST, rss::Relief_Valve, {.text = "RLF-2", .code = 1}); }

// Each test gets a fresh recording surface and messenger, while hooks and tables are program-wide
// and are reset on both sides of it. Pref_Options is not restored here, so a test that changes it
// has to put it back itself.
class Rlf_Sys_Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    test::Reset_Report_Hooks();
    // A fixed date lets the footers be compared as whole texts on any day. It is set after the
    // hooks are reset, so that the reset cannot take it away.
    Hooks().date_text = [] { return std::string("12/17/2026"); };
    auto& t = Prop_Tables();
    // Starting from an empty state keeps rows loaded by an earlier test out of the reports.
    t = Prop_Table_State{};
    Relief_Record rlf;
    rlf.code.Set_Plain("RLF-2");
    rlf.equation = 13;
    rlf.reference.Set_Plain("Maker's data sheet");
    rlf.description.Set_Plain("A test relief valve");
    // The empty record fills row 0, so that the chosen valve's code 1 can be used as the index of
    // "RLF-2".
    t.relief = {Relief_Record{}, rlf};
  }
  void TearDown() override {
    test::Reset_Report_Hooks();
    // The test's valve must not be left for tests that expect empty tables.
    Prop_Tables() = Prop_Table_State{};
  }
  // Reads the surface's last document anew at each call. After several prints in one test, the
  // checks therefore see the latest report and nothing of those before it.
  std::vector<std::string> Texts() const { return test::Strings_Of(surface.Last_Document()); }
  bool Has(const std::string& text) const { return test::Has_Text(Texts(), text); }
  // Compares the beginning only, for lines whose end is cut by a narrow column or varies. Has
  // needs the whole text to be equal.
  bool Has_Start(const std::string& start) const { return test::Has_Start(Texts(), start); }
  // The texts appear in this order (others between them).
  ::testing::AssertionResult In_Order(const std::vector<std::string>& wanted) const {
    // The texts are copied once, because the iterator kept between the wanted texts must stay in
    // one and the same list.
    const auto t = Texts();
    auto at = t.begin();
    for (const std::string& w : wanted) {
      // The search goes on from the last match rather than from the top, so a text that appears
      // only before its predecessor counts as missing.
      at = std::find(at, t.end(), w);
      if (at == t.end()) {
        // A failure lists the whole document with each text in brackets, which makes empty texts
        // and trailing blanks visible.
        std::string all;
        for (const std::string& x : t) all += "[" + x + "]\n";
        return ::testing::AssertionFailure() << "missing or out of order: " << w << "\n" << all;
      }
      // Steps past the match, so a text wanted twice in a row has to be printed twice.
      ++at;
    }
    return ::testing::AssertionSuccess();
  }
  // The text right after `text`.
  std::string After(const std::string& text) const {
    const auto t = Texts();
    const auto at = std::find(t.begin(), t.end(), text);
    return at == t.end() || at + 1 == t.end() ? "<none>" : *(at + 1);
  }

  // Collects the messages that printing would show, so a test can demand that none came or compare
  // their exact words.
  test::Scripted_Messenger msg;
  test::Fake_Surface surface;
};

// The fullest case: a valve, finished results, both check boxes and a file path are all set, so
// the optional lines appear along with the fixed ones.
TEST_F(Rlf_Sys_Reports, StandardReportOfACalculatedSystem) {
  Calc_Print_Data d = System();
  Choose_Valve(d);
  d.results_shown = true;
  // System() hides this unit label. Shown again, the sizing factor prints as "r102 Inches sq"
  // instead of "r102" alone.
  d.shown.controls[{Role::UNIT_LST, rss::Sizing_Factor}].hidden = false;
  // The index picks the sentence about what was solved for: 2 gives "The Inlet Pressure value was
  // calculated.", and 5 gives the one for the flow rate.
  d.shown.solve_for = 2;
  // This check adds "(Set To Atmospheric" behind the stack's outlet pressure, and the next one
  // adds the line about sonic velocity.
  d.shown.Set(Role::CK, rss::Atmospheric_Outlet, {.checked = true});
  d.shown.Set(Role::CK, rss::Sonic_Limit, {.checked = true});
  d.calc_path = "/files/Relief7.rss";
  EXPECT_EQ(Print_Style(Rlf_Sys_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty());
  EXPECT_TRUE(surface.Last_Kept());
  // The recording surface's letters are 0.1 inch wide: long lines are cut to their columns.
  EXPECT_TRUE(Has_Start("Relief Valve & Piping System Calculation - Standa"));
  // Captions repeat between sections, so it is the value that proves the place: "Flow Rate" is
  // 5.000 upstream, r105 at the valve and r109 in the stack.
  EXPECT_TRUE(In_Order({"Project Identification: P-7", "Calculation Data/Results...", "General Data...",
                        "Station Identification: RV-7", "Location: 17.000", "Review Date: 18.000",
                        "Reviewed By: 20.000", "Previous Review Date: 6.000", "Next Review Date: 19.000",
                        "Filename: /files/Relief7.rss", "Schematic...", "Upstream Piping...", "Relief Valve...",
                        "Stack...", "Upstream Data/Results...", "Inlet Pressure: 2.000 Psi", "Elevation: 3.000 Feet",
                        "Flowing Temperature: 4.000 Fahrenheit", "Flow Rate: 5.000 Cfh",
                        "The Piping Components Of The Upstream Piping Are...", "1) P: upstream one", "3) F: elbow",
                        "Upstream Efficiency: 0.000 Decimal", "Upstream Flow Equation: Weymouth",
                        "Outlet Pressure: r100", "Maximum Velocity: r101 Ft/sec", "Relief Valve Data/Results...",
                        "Relief Valve Size/Type: RLF-2", "Sizing Factor: r102 Inches sq", "Number Of Valves: 2",
                        "Set Pressure: 7.000 Psi", "Minimum Build-Up Pressure: 8.000 Psi",
                        "Downstream Flow Rate: 10.000 Cfh", "Inlet (Build-Up) Pressure: r103",
                        "Outlet (Back) Pressure: r104", "Flow Rate: r105", "Outlet Velocity: r116",
                        "Operating Status...", "Continuously Open.", "Stack Piping Data/Results...",
                        "The Piping Components Of The Stack Piping Are...", "1) P: stack",
                        "Stack Efficiency: 1.000 Decimal", "Stack Flow Equation: Weymouth",
                        "The Stack Flow Rate May Be Limited To Sonic Velocity", "Inlet Pressure: r107",
                        "Flow Rate: r109", "Maximum Velocity: r110", "Compliance Data/Results...",
                        "Calculated Capacity: r114", "Allowable Build-Up Pressure: 12.000 Psi",
                        "Calculated Maximum Pressure: r115", "Maximum Allowable Velocity: 22.000 Ft/sec",
                        "Calculated Maximum Value: r113", "Gas Properties...", "Calculation Notes...",
                        "The Inlet Pressure value was calculated.", "Comments:",
                        "The Upstream Elevation is used for all piping and devices.", "References:",
                        "Relief Valve Data - Maker's data sheet", "Notes:",
                        "Relief Valve Description - A test relief valve", "A note."}));
  // These lines are compared by their start, apart from the ordered list, because that list needs
  // whole texts and these go on beyond what is compared.
  EXPECT_TRUE(Has_Start("Outlet Pressure: 9.000 Psi (Set To Atmospheric"));
  EXPECT_TRUE(Has_Start("Required Relief Valve & Stack Capacity: 11.000 Cfh"));
  EXPECT_TRUE(Has_Start("Upstream Pipe Flow Equation - "));
  EXPECT_TRUE(Has_Start("Relief Valve Flow - "));
  EXPECT_FALSE(Has("*** Calculation Not Completed ***"));
  // The footer is the last text printed on a page, so the document's last text is the footer of
  // its last page.
  const std::string footer = Texts().back();
  EXPECT_EQ(footer.rfind("Page No ", 0), 0u) << footer;
  EXPECT_NE(footer.find(" (Last),  Date: 12/17/2026"), std::string::npos) << footer;  // more than one page
}

// Results are not marked as shown and no valve is chosen, so each line that depends on either must
// be left out without an empty caption in its place.
TEST_F(Rlf_Sys_Reports, StandardReportWithoutAValveOrResults) {
  Calc_Print_Data d = System();
  d.shown.solve_for = 5;
  d.gas.Patm_Method = 0;
  // An empty entry clears the list, and the report then prints a sentence in place of the numbered
  // components.
  d.shown.Set(Role::COMP, rss::Upstream_Components, {});
  // No relief valve chosen: no valve lines, and no printer prompt for the missing row.
  EXPECT_EQ(Print_Style(Rlf_Sys_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty());
  EXPECT_EQ(After("Calculation Notes..."), "*** Calculation Not Completed ***");
  EXPECT_TRUE(In_Order({"No Components Are Defined For The Upstream Piping", "Sizing Factor: r102", "References:",
                        "Notes:", "A note."}));
  // With method 1 the line "Elevation: 3.000 Feet" stands between these two, so their being
  // neighbours proves that it was left out.
  EXPECT_EQ(After("Inlet Pressure: 2.000 Psi"), "Flowing Temperature: 4.000 Fahrenheit");  // method 0
  // Neither the sonic line nor the "(Set To Atmospheric" ending may appear, as both boxes are
  // unchecked in this record.
  EXPECT_EQ(After("Stack Flow Equation: Weymouth"), "Outlet Pressure: 9.000 Psi");
  EXPECT_EQ(After("Notes:"), "A note.");
  // The flow rate sentence is absent although solve_for is 5: the index counts only once there are
  // results.
  for (const char* gone : {"Comments:", "The Flow Rate value was calculated.", "Relief Valve Flow - ",
                           "Relief Valve Data - ", "Relief Valve Description - ", "Filename:",
                           "The Stack Flow Rate May Be Limited To Sonic Velocity"})
    EXPECT_FALSE(Has_Start(gone)) << gone;
}

// The schematic is laid out in its own units, 10275 wide and 1815 high, and scaled to the
// printable width. The test works out the expected inches from those units and compares them with
// the recorded lines.
TEST_F(Rlf_Sys_Reports, SchematicScaleAndPens) {
  // 0.75-inch side margins leave 7 inches of printable width on a letter sheet.
  Print_Settings()[4] = 0.75;
  Print_Settings()[5] = 0.75;
  Calc_Print_Data d = System();
  Choose_Valve(d);
  std::int16_t page = 1;
  // Begin_Print answers -1 when the document has started. Nothing can be recorded without one, so
  // the test stops here otherwise.
  ASSERT_EQ(Begin_Print(), -1);
  // 8.5 inches less two margins of 0.75 leave 7.0. The scale below relies on exactly this width.
  ASSERT_NEAR(Page_Geometry().Print_Width, 7.0, 1e-6);
  const double before = surface.Y;
  ASSERT_TRUE(Print_Rlf_Sys_Schematic(d, 1, page));
  // One drawing unit is 7 / 10275, about 0.00068 inch, which makes the frame 1815 units or about
  // 1.24 inches high.
  const double s = 7.0 / 10275;
  EXPECT_NEAR(1815 * s, 1.24, 0.005);
  // The frame's height (or more, where its texts took lines below it), then two empty lines.
  EXPECT_GE(surface.Y - before, 1815 * s + 2 * 0.2 - 1e-6);
  std::vector<Draw_Op> lines;
  int images = 0;
  for (const Draw_Op& op : surface.Pages().back().ops) {
    // Lines with a width in printer pixels are the schematic's own pens. The filter keeps other
    // rules on the page out of the count.
    if (op.kind == Draw_Op::Kind::Line && op.device_width) lines.push_back(op);
    images += op.kind == Draw_Op::Kind::Image;
  }
  // The lines are recorded in drawing order: two thin branch lines, then the upstream pipe, then
  // the stack. The indexes below depend on that order.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].line_width, 6);  // 0.01 inch at 600 pixels an inch
  EXPECT_EQ(lines[1].line_width, 6);
  EXPECT_EQ(lines[2].line_width, 12);  // 0.02 inch
  const double left = Page_Geometry().Margin_Left;
  // 3960 units are about 2.70 inches and 6300 about 4.29, so the pipe runs about 1.59 inches
  // across the drawing, measured from the left margin.
  EXPECT_NEAR(lines[2].x, left + 3960 * s, 1e-9);  // the upstream pipe, red
  EXPECT_NEAR(lines[2].x2, left + 6300 * s, 1e-9);
  // The lowest byte of the colour is red and the next one green, so 0xFF is pure red and 0xFF00
  // pure green.
  EXPECT_EQ(lines[2].color, 0x000000FFu);
  // The start lies below the end because y grows down the page: the stack is drawn upwards, over
  // 480 units or about 0.33 inch.
  EXPECT_NEAR(lines[3].y - lines[3].y2, 480 * s, 1e-9);  // the stack, green
  EXPECT_EQ(lines[3].color, 0x0000FF00u);
  EXPECT_EQ(images, 1);  // the coloured valve; the yellow one is not shown
  const test::Placed_Text valve = test::Find_Text(surface.Pages(), "(2) RLF-2");
  ASSERT_GE(valve.page, 0);
  EXPECT_GE(valve.x, left);
  // The label's y is its top edge and a text line is 0.2 inch high, so its lower edge must not
  // pass the point where the report goes on.
  EXPECT_LE(valve.y + 0.2, surface.Y + 1e-9) << "inside the drawing";
  for (const char* t : {"P: upstream one...", "P: stack"})
    EXPECT_GE(test::Find_Text(surface.Pages(), t).page, 0) << t;
  // Ends the first document, so that the second drawing starts in one of its own and its lines are
  // counted from nothing.
  surface.End_Doc(false);

  // Empty lists and the branch lines hidden.
  d.shown.Set(Role::COMP, rss::Upstream_Components, {});
  d.shown.Set(Role::COMP, rss::Stack_Components, {});
  // Hiding the branch takes away the two thin lines, so two of the four pens are left: the pipe
  // and the stack.
  Rlf_Sys_Drawing_In(d).branch_shown = false;
  ASSERT_EQ(Begin_Print(), -1);
  ASSERT_TRUE(Print_Rlf_Sys_Schematic(d, 1, page));
  int drawn = 0;
  for (const Draw_Op& op : surface.Pages().back().ops) drawn += op.kind == Draw_Op::Kind::Line && op.device_width;
  EXPECT_EQ(drawn, 2);
  for (const char* t : {"No Upstream Piping", "No Stack Piping"})
    EXPECT_GE(test::Find_Text(surface.Pages(), t).page, 0) << t;
  surface.End_Doc(false);
}

TEST_F(Rlf_Sys_Reports, AFailedSchematicIsAPrintingError) {
  Calc_Print_Data d = System();
  // Called for its effect: it puts a drawing into the record, and without one d.drawing could not
  // be given a callback below.
  Rlf_Sys_Drawing_In(d);
  // The printer fails once, at the schematic's first drawing step: the schematic reports
  // itself, and the report prints on. The page is shown again before (blinking nothing) and
  // after (blinking again).
  std::vector<bool> blinks;
  d.drawing->show_blink = [&] {
    blinks.push_back(Schematic_Item_Blinks());
    // Only the first call arms the failure, on the very next step of the surface. The second call
    // comes after the schematic, and arming again there would break the rest of the report too.
    if (blinks.size() == 1) surface.fail_at = surface.steps + 1;
  };
  Pref_Options()[4] = 1;
  EXPECT_EQ(Print_Style(Rlf_Sys_Report(), d, 0), Status_Not_Set_Up);
  // Blinking is switched on before the print, yet the first call finds it off and the second on.
  // So the schematic turns it off for the drawing and gives it back even when the drawing fails.
  EXPECT_EQ(blinks, (std::vector<bool>{false, true}));
  // The fixture does not restore this option, and left on it would reach the tests that follow.
  Pref_Options()[4] = 0;
  const auto texts = msg.Texts();
  // Checked before the texts are indexed, as a missing message would otherwise be read past the
  // end.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Error Printing Schematic...");
  EXPECT_EQ(texts[1], "Error Printing...");  // not "Printing Canceled By User..."
  // The failure costs the schematic but not the document: it is kept, and the sections after the
  // drawing are still printed.
  EXPECT_TRUE(surface.Last_Kept());
  EXPECT_TRUE(Has("Upstream Data/Results..."));
}

// The calculation is not marked as completed here, and this style says nothing about that, unlike
// the standard report.
TEST_F(Rlf_Sys_Reports, ShortReport) {
  Calc_Print_Data d = System();
  Choose_Valve(d);
  d.calc_path = "/files/Relief7.rss";
  // The count goes in front of the valve's name on the schematic, giving "(1) RLF-2".
  d.shown.Set(Role::DAT_LST, rss::Valve_Count, {.text = "1", .code = 1});
  EXPECT_EQ(Print_Style(Rlf_Sys_Report(), d, 2), Status_Printed);
  EXPECT_EQ(Footer_No_Date(), 0);
  EXPECT_TRUE(Has_Start("Relief Valve & Piping System Calculation - Short"));
  EXPECT_EQ(After("Reviewed By: B. Reviewer"), "General Data...");  // no blank line, no section
  EXPECT_TRUE(In_Order({"General Data...", "Location: 17.000", "Review Date: 18.000", "Reviewed By: 20.000",
                        "Previous Review Date: 6.000", "Next Review Date: 19.000", "Filename: /files/Relief7.rss",
                        "Schematic...", "P: upstream one...", "(1) RLF-2", "P: stack",
                        "Relief Valve Data/Results...", "Sizing Factor: r102", "Set Pressure: 7.000 Psi",
                        "Inlet (Build-Up) Pressure: r103", "Flow Rate: r105",
                        "Minimum Downstream Flow Rate: 10.000 Cfh", "Operating Status...", "Continuously Open.",
                        "Compliance Data...", "Capacity Comparision...", "  Required Capacity: 11.000 Cfh",
                        "Pressure Comparision...", "  Allowable Build-Up: 12.000 Psi", "Maximum Calculated: r115",
                        "Calculation Notes...", "A note."}));
  // The last text ends in a blank on purpose of the comparison: "Sizing Factor: r102" is printed,
  // and a unit behind it would make it start with this text. Its label is hidden in this record.
  for (const char* gone : {"Calculation Data/Results...", "Relief Valve Size/Type", "Number Of Valves",
                           "Upstream Data/Results...", "Gas Properties...", "References:", "Comments:",
                           "*** Calculation Not Completed ***", "Sizing Factor: r102 "})
    EXPECT_FALSE(Has_Start(gone)) << gone;
  // Compared as a whole text, so it fixes the number of pages at two as well as the date.
  EXPECT_TRUE(Has("Page No 2 (Last),  Date: 12/17/2026"));
}

// The form takes some values from other fields than the standard report does: its calculated
// capacity is r105, where the standard report's compliance section prints r114.
TEST_F(Rlf_Sys_Reports, InspectionForm) {
  Calc_Print_Data d = System();
  Choose_Valve(d);
  d.shown.controls[{Role::UNIT_LST, rss::Sizing_Factor}].hidden = false;
  EXPECT_EQ(Print_Style(Rlf_Sys_Report(), d, 1), Status_Printed);
  // The form sets this switch to 1 to leave the date out of its footers. It stays set after the
  // print, which is why the end of the test prints a standard report again.
  EXPECT_EQ(Footer_No_Date(), 1);
  EXPECT_TRUE(Has_Start("Relief Valve & Piping System - Inspection: Relief"));
  // The checklist's columns are narrow for the recording surface's wide letters: its items
  // wrap there (the PDF test reads them whole).
  EXPECT_TRUE(In_Order({"District: 15.000", "Station No: RV-7", "Location: 17.000", "Legal: 16.000",
                        "Description: 14.000", "Previous Inspection Date: 6.000", "Notes:", "A note.",
                        "Relief Valve Data...", "Relief Valve Size/Type: RLF-2", "(2) Valves",
                        "Sizing Factor: r102 Inches sq", "Set Pressure: 7.000 Psi", "Calculated Capacity: r105",
                        "Compliance Data...", "Capacity Comparision...", "Pressure Comparision...",
                        "Maximum Calculated: r115", "Field Inspection...", "  Y       N        X  ", "Other: ", "Set Point...: ", "Comments: ",
                        "Date:_______________"}));
  EXPECT_NE(Texts().back().find("(Last)"), std::string::npos) << Texts().back();
  EXPECT_TRUE(Has_Start("Relief Valve - Initial: __________     Final: __________ Psi"));
  EXPECT_TRUE(Has_Start("Inspected By:____"));
  EXPECT_FALSE(Has_Start("Filename"));
  EXPECT_FALSE(Has("Schematic..."));
  // Each page's footer is checked, not just the last, since the form can run over several pages
  // here.
  for (const std::string& text : Texts())  // no date in the footers
    if (text.rfind("Page No", 0) == 0) {
      EXPECT_EQ(text.find("Date"), std::string::npos) << text;
    }
  // Seventeen items with their box rows; the last line has nothing in its third and fourth columns.
  const auto t = Texts();
  // Each checklist item prints one box row, so the texts that begin with a box count the items.
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind("[    ]", 0) == 0; }), 17);
  // The boxes keep their room whole; the items wrap in what is left of the line.
  for (const std::string& x : t)
    if (x.rfind("[", 0) == 0) {
      // A box row that was cut or wrapped would still begin with a bracket but would no longer be
      // equal to this text.
      EXPECT_EQ(x, "[    ]    [    ]    [    ]");
    }
  // The valve count's plural: one valve, a count that is no number.
  for (auto [count, label] : std::vector<std::pair<const char*, const char*>>{{"1", "(1) Valve"}, {"", "() Valve"},
                                                                             {"Two", "(Two) Valve"}}) {
    // Just the shown text varies and the code stays 1. Together with "(2) Valves" above, this
    // shows that an empty or worded count takes the singular.
    d.shown.Set(Role::DAT_LST, rss::Valve_Count, {.text = count, .code = 1});
    Print_Style(Rlf_Sys_Report(), d, 1);
    EXPECT_TRUE(Has(label)) << label;
  }
  // A standard report after the form has its date again.
  Print_Style(Rlf_Sys_Report(), d, 0);
  EXPECT_EQ(Footer_No_Date(), 0);
  EXPECT_NE(Texts().back().find(",  Date: 12/17/2026"), std::string::npos);
}

// Runs without the fixture's surface and valve table, so the record has no valve chosen and the
// pages go through the real printer path into a PDF.
TEST(Rlf_Sys_Pdf, EveryReportStyle) {
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  Calc_Print_Data d = System();
  d.results_shown = true;
  // With results shown, 5 must produce the flow rate sentence that the standard case looks for.
  d.shown.solve_for = 5;
  // No screen stands behind this record to supply the valve's picture, so the drawing is given one
  // here.
  Rlf_Sys_Drawing_In(d).valve_png = Rlf_Valve_Png(false);
  // A report style with some of the texts its PDF must contain. Their order in the file is not
  // checked.
  struct Case {
    int style;
    std::vector<const char*> parts;
  };
  // The PDF's letters are narrow enough for whole checklist items, such as "9. Regulators
  // Operated?", which wrap on the recording surface.
  for (const Case& c : {Case{0, {"Standard Report: Relief 7", "Station Identification: RV-7", "Schematic...",
                                 "Upstream Piping...", "Inlet Pressure: 2.000 Psi", "The Flow Rate value was calculated.",
                                 "A note."}},
                        Case{2, {"Short Report: Relief 7", "P: upstream one...", "Pressure Comparision..."}},
                        Case{1, {"Inspection: Relief 7", "(2) Valves", "Field Inspection...", "9. Regulators Operated?", "17. Other (see",
                                 "Inspected By:____"}}}) {
    // One file for each style, so that a text left from another style cannot satisfy a check.
    const std::string pdf = dir.File("style" + std::to_string(c.style) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    // The screen's own Print path, from the record alone: the declared report of the style.
    d.report_style = c.style;
    {
      // The inner block ends the printer surface's life before the PDF is read back.
      Printer_Surface_Scope printer;
      EXPECT_EQ(Print_Report(Rlf_Sys_Spec().report, d), 0);
    }
    const std::string text = test::Pdf_Text(pdf);
    for (const char* part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.style << ": " << part;
  }
  EXPECT_TRUE(messenger.Texts().empty());
}

}  // namespace
}  // namespace kx
