// The Regulator & Monitor System's reports as the recording surface takes them down: the
// standard report's pages, sections, regulator texts and notes, the short report and the
// inspection form by configuration and capacity basis, a regulator list without a selection;
// the schematic of the real screen with its scale, pens, captions and data, moved to a new page
// with its heading; a station opened, calculated and printed through Print to PDF.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/report.h"
#include "report/fake_surface.h"
#include "report/qt/set_output.h"
#include "report/ui/report_ui_support.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/monitor_station.h"
#include "stations/screens/calc_monitor.h"
#include "stations/screens/monitor_reports.h"
#include "stations/screens/station_schematic.h"
#include "stations/screens/station_print_data.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "../monitor_fixture.h"
#include "support/show_found.h"
#include "support/styled_report.h"

namespace kx {
namespace {

// A style's place in this array is also its code: Monitor(style, config) stores Styles[style] as
// the text and style as the code. 0 is normal operation, 1 the failed regulator, 2 and 3 the two
// maximum-capacity styles, so the order must not change.
const char* const Styles[4] = {
    "Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring",
    "Failed - Controlling Regulator Failed Wide Open, Monitor Regulator Controlling",
    "Maximum Station Capacity - No Velocity Limit", "Maximum Station Capacity - Velocity Limited"};
// Indexed by configuration code like Styles above. Codes 0 and 1 are the passive monitors, 2 the
// working monitor, the one case in which Monitor() leaves the monitor pressure, DAT 10, visible.
const char* const Configurations[3] = {"Upstream Passive Monitor - Downstream Control",
                                       "Downstream Passive Monitor - Upstream Control",
                                       "Upstream Working Monitor - Downstream Control"};

// A monitor station as the screen shows it: every input DAT(n) "n.0", every result "r" + n;
// style and configuration as given (-1 none chosen); a working monitor's pressure hidden unless
// configuration 2.
Calc_Print_Data Monitor(int style, int config) {
  using namespace monitor;
  Calc_Print_Data d;
  d.units_of = Units_Of(Monitor_Spec());  // the fields whose unit label repeats another's list
  Calc_Snapshot& s = d.shown;
  // Each input's text carries its own number, so an expected line tells which field it was read
  // from: "Set Pressure: 7.0 Psi" can only be DAT 7 with unit 7. A report that took a neighbouring
  // field would show another number.
  for (int dat = 0; dat <= 29; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat) + ".0");
  // The results carry an "r" before their number, 113 becoming "r113", so an input printed in a
  // result's place shows at once.
  for (int dat = 100; dat <= 154; ++dat) s.Set_Text(Role::DAT, dat, std::to_string(dat).insert(0, 1, 'r'));
  // The texts with a meaning of their own are set after the two loops, because the loops would
  // overwrite any of them whose number lies in their ranges.
  s.Set_Text(Role::DAT, Station_Id, "MON-1");
  s.Set_Text(Role::DAT, Station_Description, "District monitor");
  s.Set_Text(Role::DAT, Drawing, "mon-1.pdf");
  s.Set_Text(Role::DAT, Monitor_Capacity_Basis, "0");
  // Unit labels by field number. A value prints with its label behind it, as DAT 3 with "Feet" in
  // "Elevation: 3.0 Feet". MAOP lines such as "21.0 Psi" have no label of their own here and
  // depend on units_of above. Results without either print bare, as in "Outlet Pressure: r100".
  for (auto [u, text] : std::vector<std::pair<int, const char*>>{{0, "Decimal"}, {2, "Psi"}, {3, "Feet"},
                                                                 {4, "Fahrenheit"}, {7, "Psi"}, {9, "Psi"},
                                                                 {10, "In-WC"}, {11, "Cfh"}, {139, "Ft/sec"}})
    s.Set_Text(Role::UNIT_LST, u, text);
  // A style of -1 stores an empty text with code -1, the state of a list in which nothing is
  // selected; the test avoids indexing Styles with it. The configuration below is handled the same
  // way.
  s.Set(Role::LST, Style_List, {.text = style >= 0 ? Styles[style] : "", .code = style});
  s.Set(Role::DAT_LST, Configuration_List, {.text = config >= 0 ? Configurations[config] : "", .code = config});
  s.Set(Role::LST, Min_Diff_Location, {.text = "Intermediate", .code = 0});
  s.Set(Role::DAT_LST, Supply_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, Intermediate_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, Downstream_Equation, {.text = "Weymouth", .code = 4});
  s.Set(Role::DAT_LST, Upstream_Regulator, {.text = "REG-A", .code = 1});
  s.Set(Role::DAT_LST, Downstream_Regulator, {.text = "REG-B", .code = 2});
  s.Set(Role::LBL, Elevation, {.text = "Elevation:"});
  // Only the supply and the outlet piping get components. The intermediate and downstream lists
  // stay unset, which is what makes the reports print their "No Components Are Defined" and "No
  // Int Piping" texts.
  s.Set(Role::COMP, Supply_List, {.lines = {"P: supply one", "P: supply two"}});
  s.Set(Role::COMP, Outlet_List, {.lines = {"P: outlet"}});
  // The code of a grid is its number of columns and its lines are the cells row by row: 18 cells
  // at 6 columns are a heading row and two rows. The report joins minimum and maximum with a
  // slash, so the first row gives "1000/5000" and the blank pair of the second gives "/".
  Control_State limits{.code = 6};
  limits.lines = {"Item", "Minimum", "Maximum", "Calculated", "Units", "% of Maximum",
                  "Maximum Station Capacity:", "1000", "5000", "2000", "Cfh", "40.00",
                  "Inlet Pressure:", "", "", "", "Psi", ""};
  s.Set(Role::GRD, Limits_Grid, limits);
  // Seven columns here, so the 14 cells are the heading row and one pipe segment. A cell added or
  // dropped would shift every cell after it into another column.
  Control_State design{.code = 7};
  design.lines = {"Segment", "Item", "Design Factor", "Specification", "Min", "Rating", "Ratio",
                  "Supply-Inlet:", "Pipe, Steel", "0.500", "API 5L - X42", "2848", "42000", "6.78 %"};
  s.Set(Role::GRD, Requirements_Grid, design);
  // The place in this list decides the use: the first text ends the report's title line, the
  // second is the project identification, and the last is printed under the notes.
  d.notes = {"Monitor 1", "P-1", "A. Engineer", "B. Reviewer", "A note."};
  // The labels and the drawing come from the monitor screen's specification, not from an open
  // screen, so the tests that use this data need no window.
  Station_Schematic_In(d).data_labels = Monitor_Data_Labels();
  Station_Schematic_In(d).schematic = Station_Schematic(Monitor_Schematic()).State();
  // Any configuration but 2, -1 included, hides the monitor pressure. The reports leave out a
  // hidden field's line, and the inspection form then asks for one set point of the upstream
  // regulator in place of two.
  if (config != 2) d.shown.controls[{Role::DAT, 10}].hidden = true;
  // Stands for a completed calculation. A test that sets it to false gets "*** Calculation Not
  // Completed ***" in place of the result notes and comments.
  d.results_shown = true;
  d.gas.Base_Pressure = 14.73f;
  d.gas.Base_Temperature = 519.67f;
  d.gas.Specific_Gravity = 0.6f;
  d.gas.Specific_Heat_Ratio = 1.3f;
  d.gas.Viscosity = 0.0000069f;
  return d;
}

// The recording surface at another line height (reports of one or of three pages) and letter
// width (the long texts of this report whole).
class Line_Surface : public test::Fake_Surface {
 public:
  // Both are in inches and can be changed between prints. The height decides how many pages a
  // report takes, the letter width which texts are cut at their columns' edges.
  double height = 0.2, letter = 0.1;
  double Line_Height() override { return height; }
  // Width grows with the number of characters alone, and bold adds a fifth: ten characters at 0.05
  // measure 0.5 inch, in bold 0.6. The layout therefore does not depend on the fonts of the
  // machine that runs the tests.
  double Text_Width(const std::string& text) override {
    return static_cast<double>(text.size()) * letter * (Bold() ? 1.2 : 1);
  }
};

// Common ground of all the tests here: known print settings, a fixed date, a messenger that
// records prompts and a surface that records the pages, with helpers that search the recorded
// texts.
class Monitor_Report_Base : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    test::Reset_Report_Hooks();
    // With the date fixed, whole footers can be compared as exact strings. The hook is shared
    // state, which is why TearDown resets it.
    Hooks().date_text = [] { return std::string("12/17/2026"); };
  }
  void TearDown() override {
    test::Reset_Report_Hooks();
  }
  // Reads the last finished document, so a report has to be printed first, and each new print
  // replaces what the helpers below see. The schematic tests look before End_Doc and read
  // surface.Pages() instead.
  std::vector<std::string> Texts() const { return test::Strings_Of(surface.Last_Document()); }
  bool Has(const std::string& text) const { return test::Has_Text(Texts(), text); }
  bool Has_Start(const std::string& start) const { return test::Has_Start(Texts(), start); }
  // The texts appear in this order, `next` ones straight after each other.
  ::testing::AssertionResult In_Order(const std::vector<std::string>& wanted, bool next = false) const {
    // Texts() builds a new list at each call, so one copy is held for the iterators to stay valid
    // and belong to the same list.
    const auto t = Texts();
    auto at = t.begin();
    for (const std::string& w : wanted) {
      // The search starts behind the previous match. Texts between two matches are skipped unless
      // `next` is set, and a text wanted twice must be printed twice.
      auto found = std::find(at, t.end(), w);
      // The first wanted text may stand anywhere, since `at` is still at the beginning; from the
      // second on, `next` demands the match exactly at `at`. For texts A, X, B the list {A, B}
      // passes without `next` and fails with it. The first text is tied to its first occurrence
      // with no second try, so a run should begin with a text that is not printed earlier.
      if (found == t.end() || (next && at != t.begin() && found != at)) {
        // A failure shows the whole document, one bracketed text a line, so that leading and
        // trailing blanks, which count in the comparison, can be seen.
        std::string all;
        for (const std::string& x : t) all += "[" + x + "]\n";
        return ::testing::AssertionFailure() << "missing or out of order: " << w << "\n" << all;
      }
      at = found + 1;
    }
    return ::testing::AssertionSuccess();
  }
  // Collects the footers in page order, so back() is the last page's and the size is the number of
  // pages that have one.
  std::vector<std::string> Footers() const {
    std::vector<std::string> out;
    for (const std::string& t : Texts())
      if (t.rfind("Page No", 0) == 0) out.push_back(t);
    return out;
  }

  // Prompts are recorded here, and an empty Texts() after a print shows that the report ran
  // through without asking or complaining.
  test::Scripted_Messenger msg;
  Line_Surface surface;
};

// Adds two regulators to the property tables, for the lines that a report looks up by the selected
// regulator and does not read from the screen.
class Monitor_Reports : public Monitor_Report_Base {
 protected:
  void SetUp() override {
    Monitor_Report_Base::SetUp();
    surface.height = 0.1;
    surface.letter = 0.05;
    auto& t = Prop_Tables();
    // The tables are shared by the whole process. They are emptied before the test's records go in
    // and again in TearDown, so no test sees another's regulators.
    t = Prop_Table_State{};
    Reg_Record a;
    a.code.Set_Plain("REG-A");
    a.control_eq = 1;
    a.failed_eq = 2;
    a.description.Set_Plain("The upstream regulator");
    a.reference.Set_Plain("Maker's data sheet A");
    // Copied from the first record, so both regulators have the same equations; only the code,
    // description and reference differ. The blank reference lets the notes test see that such a
    // line is left out.
    Reg_Record b = a;
    b.code.Set_Plain("REG-B");
    b.description.Set_Plain("The downstream regulator");
    b.reference.Set_Plain("");
    // The empty record takes row 0, so the codes 1 and 2 that Monitor() gives the two regulator
    // lists lead to REG-A and REG-B. Without it each lookup would land one row off.
    t.regulator = {Reg_Record{}, a, b};
  }
  void TearDown() override {
    Prop_Tables() = Prop_Table_State{};
    Monitor_Report_Base::TearDown();
  }
};

// The last argument of Print_Style picks the report: 0 the standard report, 1 the inspection form,
// 2 the short report. Here the same data is printed at three line heights, for the page breaks
// first and the contents last.
TEST_F(Monitor_Reports, StandardReportPagesAndSections) {
  Calc_Print_Data d = Monitor(0, 0);
  // Small lines: the whole report on one page, and no file line for a station never saved.
  surface.height = 0.03;
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty());
  EXPECT_EQ(Footers(), std::vector<std::string>{"Page No 1 (Only),  Date: 12/17/2026"});
  EXPECT_FALSE(Has_Start("Filename:"));
  EXPECT_TRUE(In_Order({"Operating Mode: " + std::string(Styles[0]), "Schematic..."}, true));
  // Three pages: the footers counted on, the later pages titled as continued.
  surface.height = 0.082;
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  EXPECT_EQ(Footers(), (std::vector<std::string>{"Page No 1,  Date: 12/17/2026", "Page No 2,  Date: 12/17/2026",
                                                  "Page No 3 (Last),  Date: 12/17/2026"}));
  const auto texts = Texts();
  // Of the three pages only the second and third are continuations, hence two such titles.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Report: Continued..."), 2);

  surface.height = 0.1;
  // A path makes the data that of a saved station, which brings in the "Filename:" line that the
  // first print had to be without.
  d.calc_path = "/Files/Mon1.MON";
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  // A selection of the report's lines in their order; lines between them may go unnamed. Each text
  // must match in full, spelling and leading blanks included, so a caption changed in the report
  // has to be changed here too.
  EXPECT_TRUE(In_Order({"Regulator & Monitor System Calculation - Standard Report: Monitor 1",
                        "Project Identification: P-1", "General Data...", "Station Identification: MON-1",
                        "Review Date: 18.0", "Reviewed By: 20.0", "Previous Review Date: 1.0",
                        "Next Review Date: 19.0", "Operating Configuration: Upstream Passive Monitor - Downstream Control",
                        "Filename: /Files/Mon1.MON", "Schematic...", "Supply Data...", "Inlet Pressure: 2.0 Psi",
                        "Elevation: 3.0 Feet", "Flowing Temperature: 4.0 Fahrenheit",
                        "The Piping Components Of The Supply Piping Are...", "1) P: supply one",
                        "Efficiency: 0.0 Decimal", "Flow Equation: Weymouth", "Outlet Pressure: r100",
                        "Flowing Temperature: r123", "Flow Rate: r101", "Maximum Velocity: r139 Ft/sec",
                        "Upstream Regulator Data...", "Regulator Configuration: Passive Monitor Regulator",
                        "Regulator Operating Mode: In Normal Monitor Operation", "Regulator Size/Type: REG-A",
                        "Rated Valve Factor: r102", "Set Pressure: 7.0 Psi",
                        "Minimum Differential Measured At Intermediate Location ", "Inlet Pressure: r105",
                        "Outlet Temperature: r143", "Flow Mode: r121", "Intermediate Piping Data...",
                        "No Components Are Defined For The Intermediate Piping", "Pipe Efficiency: 24.0 Decimal",
                        "Pipe Flow Equation: Weymouth", "Maximum Velocity: r140", "Downstream Regulator Data...",
                        "Regulator Configuration: Controlling Regulator",
                        "Regulator Operating Mode: In Normal Control Operation", "Regulator Size/Type: REG-B",
                        "Ratio Of Required Factor To Rated Factor: r113", "Set Pressure: 9.0 Psi", "Flow Mode: r122",
                        "Downstream Piping Data...", "No Components Are Defined For The Downstream Piping",
                        "Pipe Efficiency: 26.0 Decimal", "Flow Equation: Weymouth", "Flowing Temperature: r149",
                        "Outlet Piping Data...", "1) P: outlet", "Pipe Efficiency: 26.0 Decimal",
                        "Flow Equation: Weymouth", "Required Flow Rate: 11.0 Cfh", "Flow Rate: r120",
                        "Maximum Velocity: r142", "Compliance Data...", "Capacity Comparision...",
                        "  Maximum Regulator/Station Capacity: r125", "  Required Capacity: r126",
                        "Pressure Comparison...", "  Upstream (Supply): ", "    MAOP: 21.0 Psi",
                        "    Maximum Allowable Value: r127", "    Percent(%) of MAOP: r129", "  Intermediate: ",
                        "    MAOP: 22.0 Psi", "  Downstream: ", "    MAOP: 23.0 Psi", "  Outlet: ",
                        "    MAOP: 29.0 Psi", "    Percent(%) of MAOP: r154", "Design Data...",
                        "Intended Operational Limits...", "   Item", "1000/5000", "2000", "40.00", "/",
                        "Station Drawing File: mon-1.pdf",
                        "Minimum Pipe Strength & Flange-Body Rating Requirements...", "   Segment",
                        "0.500", "6.78 %", "Gas Properties...", "Calculation Notes...",
                        "Results Calculated For: Normal Operating Conditions",
                        "Flow Results Reflect The Required Flow Rate", "Comments:", "References:", "Notes:",
                        "A note."}));
  EXPECT_FALSE(Has_Start("Monitor Set Pressure"));  // a passive monitor has none
  EXPECT_TRUE(Has("Ratio Of Required Factor To Rated Factor (Factor Ratio): r104"));
  // The header's own texts, cut at their columns' edges.
  EXPECT_TRUE(Has_Start("Strengh-Pr"));
  EXPECT_TRUE(Has_Start("Required/Str"));
}

// The elevation row by the atmospheric-pressure method: none for method 0, its label's caption
// otherwise.
TEST_F(Monitor_Reports, ElevationLineByMethod) {
  using namespace monitor;
  // `on` is the value kept for the method, `caption` the text of the elevation label and `line`
  // the row expected; an empty `line` means that there must be no row.
  struct Case {
    bool on;
    const char* caption;
    const char* line;
  };
  // The first case keeps a caption and a value and still expects no row, which shows that the
  // method decides and not the label. In the second only the caption changes: value and unit are
  // still those of DAT 3, giving "Atm Pressure: 3.0 Feet".
  for (const Case& c : {Case{false, "Elevation:", ""}, Case{true, "Atm Pressure:", "Atm Pressure: 3.0 Feet"},
                        Case{true, "Elevation:", "Elevation: 3.0 Feet"}}) {
    Calc_Print_Data d = Monitor(0, 0);
    d.values[Monitor_Elevation_On] = c.on ? 1 : 0;
    d.shown.Set(Role::LBL, Elevation, {.text = c.caption});
    EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
    // Both branches demand direct neighbours. With the method off, the inlet pressure must be
    // followed at once by the temperature, which leaves no room for a row under any caption.
    if (*c.line) {
      EXPECT_TRUE(In_Order({"Inlet Pressure: 2.0 Psi", c.line, "Flowing Temperature: 4.0 Fahrenheit"}, true));
    } else {
      EXPECT_TRUE(In_Order({"Inlet Pressure: 2.0 Psi", "Flowing Temperature: 4.0 Fahrenheit"}, true));
    }
  }
}

TEST_F(Monitor_Reports, RegulatorTextsByConfigurationAndStyle) {
  using namespace monitor;
  // A failed station with the monitor downstream: the upstream regulator is the controlling one
  // and stands wide open, and the downstream monitor has taken over.
  Calc_Print_Data d = Monitor(1, 1);
  // The sentence is printed even so, with nothing put in for the location; that is why the
  // expected text has two blanks between "At" and "Location".
  d.shown.Set(Role::LST, Min_Diff_Location, {.text = "", .code = -1});  // no minimum-differential location
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(In_Order({"Upstream Regulator Data...", "Regulator Configuration: Controlling Regulator",
                        "Regulator Operating Mode: Failed Wide-Open", "Minimum Differential Measured At  Location ",
                        "Downstream Regulator Data...", "Regulator Configuration: Passive Monitor Regulator",
                        "Regulator Operating Mode: In Failed Downstream Conrol"}));
  // The maximum-capacity styles print the failed texts; a working monitor its set pressure.
  struct Case {
    int style, config;
    std::string up_mode, down_mode;
  };
  for (const Case& c : {Case{2, 0, "In Failed Downstream Control", "Failed Wide-Open"},
                        Case{0, 2, "In Normal Upstream Control / Downsream Monitor Operation",
                             "In Normal Control Operation"},
                        Case{3, 2, "In Failed Downstream Control", "Failed Wide-Open"}}) {
    // The arguments are the configuration, the regulator (0 upstream, 1 downstream), the text
    // wanted (0 its configuration, 1 its operating mode) and the style. For {2, 0} the upstream
    // passive monitor is in control and the downstream regulator has failed, the same pair that
    // style 1 stands for.
    EXPECT_EQ(Monitor_Regulator_Text(c.config, 0, 1, c.style), c.up_mode);
    EXPECT_EQ(Monitor_Regulator_Text(c.config, 1, 1, c.style), c.down_mode);
  }
  EXPECT_EQ(Monitor_Regulator_Text(2, 0, 0, 0), "Working Monitor Regulator");
  EXPECT_EQ(Print_Style(Monitor_Report(), Monitor(0, 2), 0), Status_Printed);
  // DAT 10 is visible in configuration 2, so its line must stand directly between the set pressure
  // and the differential sentence.
  EXPECT_TRUE(In_Order({"Set Pressure: 7.0 Psi", "Monitor Set Pressure: 10.0 In-WC",
                        "Minimum Differential Measured At Intermediate Location "},
                       true));
  // No configuration: the four lines with empty values, and no sense-point sentence.
  EXPECT_EQ(Print_Style(Monitor_Report(), Monitor(0, -1), 0), Status_Printed);
  // The same two lines are wanted twice, once for each regulator. As the search moves on past
  // every match, one regulator's lines alone would not pass.
  EXPECT_TRUE(In_Order({"Regulator Configuration: ", "Regulator Operating Mode: ", "Regulator Configuration: ",
                        "Regulator Operating Mode: "}));
  EXPECT_FALSE(Has_Start("The monitor sense point"));
}

TEST_F(Monitor_Reports, NotesByStyleAndCompletion) {
  // Normal style with a working monitor: the required flow is reported, and all three sense-point
  // sentences follow one another up to the references.
  EXPECT_EQ(Print_Style(Monitor_Report(), Monitor(0, 2), 0), Status_Printed);
  EXPECT_TRUE(In_Order({"Results Calculated For: Normal Operating Conditions",
                        "Flow Results Reflect The Required Flow Rate", "Comments:"},
                       true));
  EXPECT_TRUE(Has_Start("These calculations assumed that passive monitor regulators"));
  EXPECT_TRUE(In_Order({"The monitor sense point for the Upstream Regulator is assumed to be at the downstream end of "
                        "the Downstream Piping.",
                        "The control sense point for the Upstream Regulator is assumed to be immediately downstream of "
                        "the Upstream Regulator.",
                        "The control sense point for the Downstream Regulator is assumed to be at the downstream end of "
                        "the Ddownstream Piping.",
                        "References:"},
                       true));

  // A maximum-capacity style counts as failed operation and reports the maximum flow, so both
  // lines under the notes heading differ from those of the print above.
  EXPECT_EQ(Print_Style(Monitor_Report(), Monitor(2, 0), 0), Status_Printed);
  EXPECT_TRUE(In_Order({"Results Calculated For: Failed Operating Conditions",
                        "Flow Results Reflect The Maximum Flow Rate", "Comments:"},
                       true));
  EXPECT_TRUE(Has_Start("These calculations assumed that failed regulators"));
  // The references: each section's equation, the regulators' equations and the one data sheet.
  for (const char* reference : {"Upstream Pipe Flow Equation - ", "Intermediate Pipe Flow Equation - ",
                                "Downstream & Outlet Pipe Flow Equation - "})
    EXPECT_TRUE(Has_Start(reference)) << reference;
  EXPECT_TRUE(Has_Start("Upstream Regulator Flow - "));
  EXPECT_TRUE(Has_Start("Downstream Regulator Flow - "));
  EXPECT_TRUE(Has("Upstream Regulator Data - Maker's data sheet A"));
  EXPECT_FALSE(Has_Start("Downstream Regulator Data - "));  // a blank reference is left out
  // The regulators' own descriptions come before the user's note, with nothing between them.
  EXPECT_TRUE(In_Order({"Notes:", "Upstream Regulator Description - The upstream regulator",
                        "Downstream Regulator Description - The downstream regulator", "A note."},
                       true));

  Calc_Print_Data d = Monitor(0, 0);
  d.results_shown = false;
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  // The references must follow the warning directly, so neither the result lines nor the comments
  // can have been printed between them.
  EXPECT_TRUE(In_Order({"Calculation Notes...", "*** Calculation Not Completed ***", "References:"}, true));
  EXPECT_FALSE(Has_Start("Results Calculated For"));
  EXPECT_FALSE(Has("Comments:"));
}

// A regulator list without a selection names no row: its lines are left out, and the report
// prints through without a prompt.
TEST_F(Monitor_Reports, ARegulatorWithoutASelectionPrintsNoLinesOfItsOwn) {
  using namespace monitor;
  Calc_Print_Data d = Monitor(0, 0);
  // Code -1 is no row of the table. The size line further down still prints with an empty value;
  // only the lines that need the regulator's record are dropped, and the downstream regulator
  // keeps its own.
  d.shown.Set(Role::DAT_LST, Upstream_Regulator, {.text = "", .code = -1});
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  EXPECT_TRUE(msg.Texts().empty());
  // The document was kept to its end and not given up halfway, which an empty list of prompts
  // alone would not show.
  EXPECT_TRUE(surface.Last_Kept());
  EXPECT_FALSE(Has_Start("Upstream Regulator Flow - "));
  EXPECT_FALSE(Has_Start("Upstream Regulator Data - "));
  EXPECT_FALSE(Has_Start("Upstream Regulator Description - "));
  EXPECT_TRUE(Has_Start("Downstream Regulator Flow - "));
  // The downstream description follows "Notes:" directly.
  EXPECT_TRUE(In_Order({"Notes:", "Downstream Regulator Description - The downstream regulator", "A note."}, true));
  EXPECT_TRUE(Has("Regulator Size/Type: "));
}

TEST_F(Monitor_Reports, ShortReportByConfigurationAndCapacityBasis) {
  Calc_Print_Data d = Monitor(0, 2);
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 2), Status_Printed);
  // The drawing's boxes show the first component of each list. The supply has two, so its text
  // ends in dots, "P: supply one..."; the outlet has one and prints plain; the two empty lists
  // print their "No ... Piping" texts.
  EXPECT_TRUE(In_Order({"Regulator & Monitor System Calculation - Short Report: Monitor 1", "General Data...",
                        "Location: 17.0", "Review Date: 18.0", "Reviewed By: 20.0",
                        "Station Configuration: Upstream Working Monitor - Downstream Control",
                        "Operating Mode: " + std::string(Styles[0]), "Schematic...", "P: supply one...", "REG-A",
                        "No Int Piping", "REG-B", "P: outlet", "No Downstream Piping",
                        "Upstream Regulator Data/Results...", "Valve Factor: r102", "Set Pressure: 7.0 Psi",
                        "Monitor Pressure: 10.0 In-WC", "Inlet Pressure: r105", "Outlet Pressure: r106",
                        "Flow Rate: r107", "Downstream Regulator Data/Results...", "Valve Factor: r111",
                        "Set Pressure: 9.0 Psi", "Flow Rate: r117", "Compliance Data...", "Pressure Comparision...",
                        "MAOP", "Max Allowable", "Max Calculated", "  Supply:", "21.0 Psi", "r127", "r128",
                        "  Outlet:", "29.0 Psi", "r152", "r153", "Calculation Notes...", "A note."}));
  // Set and monitor pressure share a line; the factor stands alone above them.
  const auto placed = test::Texts_Of(surface.Last_Document());
  // The vertical position of the first text that matches, or -1 when there is none. Two absent
  // texts would compare equal, so the check relies on the ordered list above having found both.
  auto y_of = [&](const std::string& t) {
    for (const auto& p : placed)
      if (p.text == t) return p.y;
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(y_of("Set Pressure: 7.0 Psi"), y_of("Monitor Pressure: 10.0 In-WC"));
  // Positions grow down the page, so a smaller y is a line higher up.
  EXPECT_LT(y_of("Valve Factor: r102"), y_of("Set Pressure: 7.0 Psi"));
  // Capacity basis 0: the heading straight before the pressure comparison; any other, the
  // capacity line between.
  EXPECT_TRUE(In_Order({"Compliance Data...", "Pressure Comparision..."}, true));
  EXPECT_FALSE(Has_Start("  Maximum Station Capacity"));
  EXPECT_FALSE(Has_Start("Filename:"));
  // Any basis other than 0 brings in the capacity lines; "120" is just such a value. The next line
  // hides the monitor pressure, so this second print covers both changes.
  d.shown.Set_Text(Role::DAT, Monitor_Capacity_Basis, "120");
  d.shown.controls[{Role::DAT, 10}].hidden = true;
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 2), Status_Printed);
  EXPECT_TRUE(In_Order({"Compliance Data...", "Capacity Comparision...", "  Maximum Station Capacity: r125",
                        "Required Capacity: r126", "Pressure Comparision..."},
                       true));
  // With the monitor pressure gone, the factor and the set pressure still follow each other
  // directly and nothing stands in for the missing value.
  EXPECT_TRUE(In_Order({"Valve Factor: r102", "Set Pressure: 7.0 Psi"}, true));
  EXPECT_FALSE(Has_Start("Monitor Pressure"));
}

TEST_F(Monitor_Reports, InspectionFormBySetPointsAndCapacityBasis) {
  Calc_Print_Data d = Monitor(0, 2);
  d.calc_path = "/Files/Mon1.MON";
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 1), Status_Printed);
  // The form is printed without a date, as it is filled in by hand. This flag tells the footer so;
  // it outlives the print, and the end of the test checks that the next report clears it.
  EXPECT_EQ(Footer_No_Date(), 1);
  for (const std::string& f : Footers()) EXPECT_EQ(f.find(",  Date: "), std::string::npos) << f;
  EXPECT_EQ(Footers().back(), "Page No 1 (Only)");
  EXPECT_TRUE(In_Order({"Regulator & Monitor System - Inspection: Monitor 1", "District: 15.0", "Station No: MON-1",
                        "Location: 17.0", "Legal: 16.0", "Description: District monitor",
                        "Filename: /Files/Mon1.MON", "Previous Inspection Date: 1.0",
                        "Operating Configuration: Upstream Working Monitor - Downstream Control", "Notes:",
                        "A note.", "Upstream Regulator Data...", "Regulator Size/Type: REG-A", "Valve Factor: r102",
                        "Set Pressure: 7.0 Psi", "Monitor Pressure: 10.0 In-WC", "Downstream Regulator Data...",
                        "Regulator Size/Type: REG-B", "Pressure Comparison...", "  Inlet", "MAOP: 21.0 Psi",
                        "Max Value: r127", "  Interstage", "  Downstream", "MAOP: 23.0 Psi", "Max Value: r133",
                        "  Outlet", "Field Inspection...", "17. Other (see below)", "Other: ", "Set Points... ",
                        "Upstream Regulator, Working Pressure - Initial: __________  Final: __________ Psi ",
                        "Upstream Regulator, Monitor Pressure - Initial: __________  Final: __________ In-WC ",
                        "Downstream Regulator - Initial: __________  Final: __________ Psi ", "Comments: ",
                        "Inspected By:______________________________", "Date:_______________"}));
  EXPECT_FALSE(Has("Compliance Data..."));  // capacity basis 0
  // The single set-point line and the pair for working and monitor pressure exclude each other.
  // DAT 10 visible gives the pair, hidden gives the single line, as the second print shows.
  EXPECT_FALSE(Has_Start("Upstream Regulator - Initial"));

  d.shown.Set_Text(Role::DAT, Monitor_Capacity_Basis, "120");
  d.shown.controls[{Role::DAT, 10}].hidden = true;
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 1), Status_Printed);
  EXPECT_TRUE(In_Order({"Flow Rate: r117", "Compliance Data...", "Capacity Comparision...",
                        "  Maximum Station Capacity: r125", "Required Capacity: r126", "Pressure Comparison..."},
                       true));
  EXPECT_TRUE(Has("Upstream Regulator - Initial: __________  Final: __________ Psi "));
  EXPECT_FALSE(Has_Start("Upstream Regulator, "));
  // The next standard report has the date again.
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 0), Status_Printed);
  EXPECT_EQ(Footer_No_Date(), 0);
  for (const std::string& f : Footers()) EXPECT_NE(f.find(",  Date: 12/17/2026"), std::string::npos) << f;
}

// The whole form of a working monitor with a capacity basis, line by line as it prints.
TEST_F(Monitor_Reports, InspectionFormWholeText) {
  Calc_Print_Data d = Monitor(0, 2);
  d.calc_path = "/Files/Mon1.MON";
  d.shown.Set_Text(Role::DAT, Monitor_Capacity_Basis, "120");
  surface.letter = 0.035;  // narrow enough for the check boxes' columns
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 1), Status_Printed);
  // The blank boxes for the three columns headed Y, N and X, printed as one text behind each
  // question.
  const std::string boxes = "[    ]    [    ]    [    ]";
  std::vector<std::string> expected = {
      "Regulator & Monitor System - Inspection: Monitor 1",
      "District: 15.0", "Station No: MON-1",
      "Location: 17.0", "Legal: 16.0",
      "Description: District monitor",
      "Filename: /Files/Mon1.MON",
      "Previous Inspection Date: 1.0",
      "Operating Configuration: Upstream Working Monitor - Downstream Control",
      "Notes:",
      "A note.",
      "Upstream Regulator Data...",
      "Regulator Size/Type: REG-A",
      "Valve Factor: r102",
      "Set Pressure: 7.0 Psi", "Monitor Pressure: 10.0 In-WC",
      "Inlet Pressure: r105", "Outlet Pressure: r106",
      "Flow Rate: r107",
      "Downstream Regulator Data...",
      "Regulator Size/Type: REG-B",
      "Valve Factor: r111", "Set Pressure: 9.0 Psi",
      "Inlet Pressure: r115", "Outlet Pressure: r116",
      "Flow Rate: r117",
      "Compliance Data...",
      "Capacity Comparision...",
      "  Maximum Station Capacity: r125", "Required Capacity: r126",
      "Pressure Comparison...",
      "  Inlet", "MAOP: 21.0 Psi", "Max Value: r127",
      "  Interstage", "MAOP: 22.0 Psi", "Max Value: r130",
      "  Downstream", "MAOP: 23.0 Psi", "Max Value: r133",
      "  Outlet", "MAOP: 29.0 Psi", "Max Value: r152",
      "Field Inspection...",
      "  Y       N        X  ", "  Y       N        X  "};
  // Each row holds the left and the right question of one printed line, 1 to 9 beside 10 to 17.
  // The left column is one longer, so the last row has a null pointer on the right, which the loop
  // below skips.
  const char* items[9][2] = {{"1. Vault/Building OK?", "10. Regulators Lock-Up OK?"},
                             {"2. Paint OK?", "11. Regulator Internals Inspected?"},
                             {"3. Site Protection OK?", "12. Relief/OPP Operated?"},
                             {"4. Required Signs Installed?", "13. Relief/OPP Lock-Up OK?"},
                             {"5. All Vents Cleared?", "14. OPP Internals Inspected?"},
                             {"6. Strainer Cleaned?", "15. Press Recorder Tested?"},
                             {"7. All Valves Operational?", "16. Atmospheric Corrosion OK?"},
                             {"8. Required Locks Installed?", "17. Other (see below)"},
                             {"9. Regulators Operated?", nullptr}};
  // Texts are recorded line by line across both columns: left question, boxes, right question,
  // boxes. The nine rows give 17 questions and 17 sets of boxes, 34 texts in all.
  for (const auto& item : items) {
    expected.insert(expected.end(), {item[0], boxes});
    if (item[1]) expected.insert(expected.end(), {item[1], boxes});
  }
  expected.insert(expected.end(),
                  {"Other: ", "Set Points... ",
                   "Upstream Regulator, Working Pressure - Initial: __________  Final: __________ Psi ",
                   "Upstream Regulator, Monitor Pressure - Initial: __________  Final: __________ In-WC ",
                   "Downstream Regulator - Initial: __________  Final: __________ Psi ", "Comments: ",
                   "Inspected By:______________________________", "Date:_______________",
                   "Mervane 5.0 Revision: 070 - April 23, 2018", "Page No 1 (Only)"});
  const auto texts = Texts();
  // A wrong count does not end the test: the loop still compares up to the shorter list, so the
  // first differing line shows where a text was added or lost.
  EXPECT_EQ(texts.size(), expected.size());
  for (size_t i = 0; i < std::min(texts.size(), expected.size()); ++i) EXPECT_EQ(texts[i], expected[i]) << "line " << i;
}

// The screen's own drawing, as the schematic of a report prints it.
class Monitor_Schematic_Print : public Monitor_Report_Base {
 protected:
  // Sets up what an open screen needs: its folders, an empty form registry, known options, the
  // equipment source and the device lists. All of it comes before Open_Fixture, which opens the
  // first screen.
  void SetUp() override {
    Monitor_Report_Base::SetUp();
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = Pref_Options()[4] = Pref_Options()[5] = 0;
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override {
    // The screens are closed first, while the hooks, the folder and the tables they may use still
    // exist. Option 4 goes back to 0 because one test switches it on.
    test::Cancel_Screens(open_);
    Pref_Options()[4] = 0;
    Monitor_Report_Base::TearDown();
  }
  // Opens the monitor screen from its menu and reads a saved station into it. Null means that the
  // screen did not open, so callers stop on it; a file that cannot be read is reported as a
  // failure, but the screen is still returned.
  CalcMonitor* Open_Fixture(const std::string& name) {
    auto* s = test::Open_Menu_Screen<CalcMonitor>(open_, "mnuV", 4);
    if (!s) return nullptr;
    const std::string path = dir.File("files/" + name);
    // The station is read from a copy in the temporary folder, so nothing done on the screen can
    // alter the fixture itself.
    test::Write_Bytes(path, test::Read_Bytes(std::string(KX_TEST_DATA) + "/fixtures/" + name));
    EXPECT_TRUE(s->Read_Calc_File(path)) << name;
    return s;
  }
  // The lines drawn with a pen of their own, on the last page.
  std::vector<Draw_Op> Pen_Lines() const {
    std::vector<Draw_Op> lines;
    // Lines with no device width are passed over; those that remain are the drawing's own, whose
    // width in pixels the tests check.
    for (const Draw_Op& op : surface.Pages().back().ops)
      if (op.kind == Draw_Op::Kind::Line && op.device_width) lines.push_back(op);
    return lines;
  }

  test::Monitor_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Dialogs dialogs;
  // A QPointer turns null when its screen is deleted, so a screen that has gone does not leave a
  // dangling pointer for TearDown.
  std::vector<QPointer<CalcMonitor>> open_;
};

TEST_F(Monitor_Schematic_Print, ScalePensCaptionsAndData) {
  using namespace monitor;
  CalcMonitor* s = Open_Fixture("monitor_style0_config2.mon");
  ASSERT_TRUE(s);
  Pref_Options()[4] = 1;  // the blink is on: held off while the drawing prints, then back
  // Passed by reference: Print_Schematic raises it when the drawing has to move to a new page.
  std::int16_t page = 1;
  ASSERT_EQ(Begin_Print(), -1);
  const double before = surface.Y;
  // The middle argument chooses the texts in the drawing: 0 the captions, such as "Supply
  // Piping...", and 1 the station's data, as in the second half of this test.
  ASSERT_TRUE(Print_Schematic(Monitor_Print_Data_Of(*s), 0, page));
  EXPECT_EQ(Pref_Options()[4], 1);
  // The drawing is 11325 twips wide and is fitted to 6.5 inches, so one twip becomes about
  // 0.000574 inch. Its height of 1575 twips comes to 0.904 inch.
  const double scale = 6.5 / 11325;  // inch per twip on a 6.5-inch printable width
  EXPECT_NEAR(1575 * scale, 0.904, 0.001);
  // The drawing (taller where the recording surface's wide letters take lines below it), then
  // two blank lines; every text inside it.
  EXPECT_GE(surface.Y - before, 1575 * scale + 2 * 0.2 - 1e-6);
  // The bottom of each text, its top plus a line of 0.2 inch, may not lie below the print
  // position, or the next section would be printed over it.
  for (const test::Placed_Text& t : test::Texts_Of(surface.Pages())) EXPECT_LE(t.y + 0.2, surface.Y + 1e-9) << t.text;
  const auto texts = test::Strings_Of(surface.Pages());
  for (const char* t : {"Schematic...", "Supply Piping...", "Working Monitor Regulator...", "Intermediate...",
                        "Control Regulator...", "Outlet Piping...", "Downstream Piping..."})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  // The working monitor's sensing line, ln 100 and 101, among the thin lines; 0.01 and 0.02
  // inch at 600 pixels an inch.
  const double left = Page_Geometry().Margin_Left;
  const auto lines = Pen_Lines();
  // Looks for a line by its ends in twips. The horizontal ends are compared with the left margin
  // added; vertically only the difference counts, since the drawing's top depends on the heading
  // above it.
  auto drawn = [&](int x1, int y1, int x2, int y2) {
    return std::any_of(lines.begin(), lines.end(), [&](const Draw_Op& l) {
      return std::abs(l.x - (left + x1 * scale)) < 1e-9 && std::abs(l.x2 - (left + x2 * scale)) < 1e-9 &&
             std::abs(l.y2 - l.y - (y2 - y1) * scale) < 1e-9;
    });
  };
  // The sensing line runs 540 twips across and then 240 down, about 0.31 and 0.14 inch on paper.
  // The second piece starts where the first ends.
  EXPECT_TRUE(drawn(3720, 540, 4260, 540));
  EXPECT_TRUE(drawn(4260, 540, 4260, 780));
  size_t thin = 0, thick = 0;
  // A 0.01-inch line is 6 pixels wide at 600 to the inch. Everything else is counted as thick, so
  // the loop further down makes sure that the rest are 12 and not some third width.
  for (const Draw_Op& l : lines) (l.line_width == 6 ? thin : thick) += 1;
  EXPECT_EQ(thick, 4u);
  EXPECT_EQ(thin, lines.size() - 4);
  for (const Draw_Op& l : lines) EXPECT_TRUE(l.line_width == 6 || l.line_width == 12);
  // The visible pictures at their own size: the working monitor and the controlling regulator.
  size_t images = 0;
  for (const Draw_Op& op : surface.Pages().back().ops) images += op.kind == Draw_Op::Kind::Image;
  EXPECT_EQ(images, 2u);
  surface.End_Doc(false);

  // A passive monitor has no sensing line of its own; the data texts in the captions' places.
  s->DAT_LST(Configuration_List)->setCurrentIndex(s->DAT_LST(Configuration_List)->findData(0));
  // An emptied list makes the intermediate piping print "No Int Piping" in the data drawing.
  s->COMP(Intermediate_List)->clear();
  ASSERT_EQ(Begin_Print(), -1);
  ASSERT_TRUE(Print_Schematic(Monitor_Print_Data_Of(*s), 1, page));
  // Without any recorded line the search below would find nothing and pass for the wrong reason.
  EXPECT_FALSE(Pen_Lines().empty());
  {
    const auto l = Pen_Lines();
    // Only the horizontal ends are compared, so no line may span 3720 to 4260 twips at any height.
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [&](const Draw_Op& op) {
      return std::abs(op.x - (left + 3720 * scale)) < 1e-9 && std::abs(op.x2 - (left + 4260 * scale)) < 1e-9;
    }));
  }
  const auto data = test::Strings_Of(surface.Pages());
  // The wanted texts are read from the screen itself, so they follow the fixture's contents and
  // need no change when its regulators or pipes do.
  for (const std::string& t :
       {s->COMP(Supply_List)->item(0)->text().toStdString(),
        s->DAT_LST(Upstream_Regulator)->currentText().toStdString(), std::string("No Int Piping"),
        s->DAT_LST(Downstream_Regulator)->currentText().toStdString()})
    EXPECT_NE(std::find(data.begin(), data.end(), t), data.end()) << t;
  surface.End_Doc(false);
}

// A heading half an inch above the page bottom moves with its drawing to the next page, and
// the next section starts under the drawing there; for this screen and the relief valve station.
TEST_F(Monitor_Schematic_Print, AHeadingNearThePageBottomTakesItsDrawingToTheNextPage) {
  CalcMonitor* s = Open_Fixture("monitor_style0_config0.mon");
  ASSERT_TRUE(s);
  const Calc_Print_Data monitor = Monitor_Print_Data_Of(*s);
  const Calc_Print_Data relief;  // the regulator and relief-valve station's design drawing
  const double scale = 6.5 / 11325;
  // Two drawings of different height: 1575 twips print 0.904 inch high and 2115 twips 1.214 inch.
  // Neither fits into the half inch left on the page.
  for (const auto& [data, height] : {std::pair{&monitor, 1575 * scale}, std::pair{&relief, 2115 * scale}}) {
    std::int16_t page = 1;
    ASSERT_EQ(Begin_Print(), -1);
    // Puts the print position near the bottom by hand, with the rest of the page left empty, so
    // that whatever is recorded comes from Print_Schematic alone.
    surface.Y = Page_Geometry().Page_Bottom_Y - 0.5;
    ASSERT_TRUE(Print_Schematic(*data, 0, page));
    EXPECT_EQ(page, 2);
    const test::Placed_Text heading = test::Find_Text(surface.Pages(), "Schematic...");
    // Recorded pages count from 0, so index 1 is the second page, the one that the print counter
    // calls 2.
    EXPECT_EQ(heading.page, 1);
    ASSERT_EQ(surface.Pages().size(), 2u);
    // Nothing of the drawing on the first page; under it on the second, the print position.
    for (const Draw_Op& op : surface.Pages()[0].ops) EXPECT_NE(op.kind, Draw_Op::Kind::Image);
    // The new page's drawing is measured from the blank line above the heading, one line height of
    // 0.2 inch higher than the heading's own text.
    const double top = heading.y - 0.2;  // the heading's empty line
    EXPECT_GE(surface.Y, top + height + 2 * 0.2 - 1e-6);
    surface.End_Doc(false);
  }
}

TEST_F(Monitor_Schematic_Print, AFailedSchematicIsAPrintingError) {
  Calc_Print_Data d = Monitor(0, 0);
  // Replaces the source of the drawing with one that returns a width of 0, for which no scale can
  // be worked out.
  Station_Schematic_In(d).take = [] {
    Station_Schematic_State none;
    none.width = 0;  // nothing to scale by
    return none;
  };
  EXPECT_EQ(Print_Style(Monitor_Report(), d, 2), Status_Not_Set_Up);
  // The failure is reported twice, first by the schematic and then by the report as a whole, while
  // the status returned tells the caller that the print was not a full success.
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Error Printing Schematic...", "Error Printing..."}));
  EXPECT_TRUE(surface.Last_Kept());  // the rest of the report printed
  EXPECT_TRUE(Has("Calculation Notes..."));
}

// The elevation line follows the atmospheric-pressure method, not the page shown: a page not
// shown has its frame disabled, the elevation field with it.
TEST_F(Monitor_Schematic_Print, TheElevationLineStandsWhicheverPageIsShown) {
  CalcMonitor* s = Open_Fixture("monitor_style0_config2.mon");
  ASSERT_TRUE(s);
  // With method 0 there is no elevation row on any page, and the loop below would have nothing to
  // prove.
  ASSERT_NE(s->Screen_Gas_Record.Patm_Method, 0);
  for (int page : {0, 1, 2}) {
    s->Show_Page(page);
    // The value must come from the gas record's method. Taken from the field's enabled state, it
    // would change as the loop moves from page to page.
    EXPECT_EQ(Monitor_Print_Data_Of(*s).Kept_Value(Monitor_Elevation_On), 1) << page;
  }
}

// As a user prints: a saved station opened, calculated, and Print through its two dialogs to
// each report.
TEST_F(Monitor_Schematic_Print, EveryReportToPdf) {
  CalcMonitor* s = Open_Fixture("monitor_style1_config2.mon");
  ASSERT_TRUE(s);
  // The station is calculated before printing, and the test stops if no results are shown, because
  // the reports would then lack the lines looked for below.
  s->Run_Command(Command::Calculate);
  ASSERT_TRUE(s->Results_Shown);
  s->Notes.Calc_Title = "Monitor 1";
  struct Case {
    int style;
    // Pieces of text looked for anywhere in the PDF, in no particular order; "Strengh" is the
    // start of a heading that its column cuts short.
    std::vector<const char*> parts;
  };
  for (const Case& c : {Case{0, {"Standard Report: Monitor 1", "Schematic...", "Working Monitor Regulator...",
                                 "In Failed Downstream Control", "Failed Operating Conditions",
                                 "Strengh"}},
                        Case{2, {"Short Report: Monitor 1", "Monitor Pressure", "Pressure Comparision..."}},
                        Case{1, {"Inspection: Monitor 1", "Monitor Pressure - Initial", "Field Inspection..."}}}) {
    const std::string pdf = dir.File("monitor" + std::to_string(c.style) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    // Answers are used in the order given and have to be ready before the click, which runs both
    // dialogs. The first dialog is accepted as it stands.
    dialogs.Answer([](QDialog&) {
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    // The second dialog chooses the report: the style is written where the screen reads it, and
    // accepting the dialog starts the print. The style is captured by value, so the answer does
    // not depend on the loop's variable.
    dialogs.Answer([style = c.style](QDialog&) {
      Report_Style() = static_cast<std::int16_t>(style);
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    s->Command_Button(Command::Print)->click();
    // Any message during the print is a failure, and the style number tells which of the three
    // reports it belongs to.
    EXPECT_TRUE(msg.Texts().empty()) << c.style;
    const std::string text = test::Pdf_Text(pdf);
    for (const char* part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.style << ": " << part;
  }
}

}  // namespace
}  // namespace kx
