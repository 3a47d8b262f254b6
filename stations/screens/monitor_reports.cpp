/*
 * Declares the regulator and monitor station's standard report, short report and inspection form
 * as lists of rows, which Monitor_Report hands over as one specification. The lists are built
 * without any station data: a row holds control numbers, or a function that receives the print
 * record later, so whatever depends on the configuration, calculation style or hidden fields must
 * be decided inside such a function. Row order in a list is the order of the report's sections.
 * The short report and the inspection form share the helpers for regulator values and the capacity
 * line, and all three reports walk the same table of pressure groups. Monitor_Regulator_Text and
 * Monitor_Data_Labels stand outside the anonymous namespace, so other code can use the same
 * wording and label sources.
 */
#include "stations/screens/monitor_reports.h"

#include <array>
#include <utility>

#include "app/shell/literature_refs.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/station_design.h"
#include "stations/screens/station_report_rows.h"
#include "stations/screens/station_report_sections.h"
#include "stations/screens/station_schematic.h"

namespace kx {

using namespace monitor;

namespace {

// The configuration (Monitor_Config) and the calculation style, as the report reads them.
int Configuration(const Calc_Print_Data& d) { return d.shown.Code(Role::DAT_LST, Configuration_List); }
// Code 0 stands for normal conditions and any other code for failed ones; code 2 also means the
// flow results are the maximum rather than the required rate. Style 1 therefore prints "Failed
// Operating Conditions" with the required flow sentence, and style 2 the same conditions with the
// maximum flow sentence.
int Style(const Calc_Print_Data& d) { return d.shown.Code(Role::LST, Style_List); }

// Whether the upstream regulator has a monitor pressure is read from the field being visible, not
// from the configuration code, so the reports follow whatever rule the screen uses to hide it.
bool Monitor_Shown(const Calc_Print_Data& d) { return !d.Hides(Role::DAT, Monitor_Pressure); }
// Must stay the exact opposite of Monitor_Shown: rows are declared in pairs under the two
// conditions, and if both could hold or both fail, a set pressure would print twice or not at all.
bool Monitor_Hidden(const Calc_Print_Data& d) { return d.Hides(Role::DAT, Monitor_Pressure); }
// Any value other than 0 keeps the elevation row in the standard report.
bool Patm_On(const Calc_Print_Data& d) { return d.Kept_Value(Monitor_Elevation_On, 1) != 0; }
// The station file's capacity basis; 0 leaves the capacity comparison out of the short
// report and the inspection form.
bool Capacity_Basis(const Calc_Print_Data& d) {
  // The basis is held as text and compared as a number, so it is the parsed value that counts and
  // not whether the field has text in it.
  return Text_To_Value(d.shown.Text(Role::DAT, Monitor_Capacity_Basis)) != 0;
}


// Review date, reviewed by, previous and next review date.
constexpr std::array<int, 4> Review_Dats = {Review_Date, Reviewed_By, Previous_Review, Next_Review};

// The regulator texts: configuration, mode in the normal style, mode in another style; by
// configuration, upstream then downstream.
const char* const Regulator_Texts[3][2][3] = {
    {{"Passive Monitor Regulator", "In Normal Monitor Operation", "In Failed Downstream Control"},
     {"Controlling Regulator", "In Normal Control Operation", "Failed Wide-Open"}},
    {{"Controlling Regulator", "In Normal Control Operation", "Failed Wide-Open"},
     {"Passive Monitor Regulator", "In Normal Monitor Operation", "In Failed Downstream Conrol"}},
    {{"Working Monitor Regulator", "In Normal Upstream Control / Downsream Monitor Operation",
      "In Failed Downstream Control"},
     {"Controlling Regulator", "In Normal Control Operation", "Failed Wide-Open"}}};

// Regulator 0 is the upstream one and 1 the downstream one, matching the second index of
// Regulator_Texts.
Report_Row Regulator_Lines(int regulator) {
  // The number is captured by value because the function runs after Regulator_Lines has returned.
  // The texts can't be looked up earlier, as the configuration and style are known only from the
  // print record. For a configuration outside 0 to 2 both labels are still declared, with empty
  // values.
  return Report_Expanded([regulator](const Calc_Print_Data& d) {
    const int configuration = Configuration(d), style = Style(d);
    return Report_Rows{
        Report_Value("Regulator Configuration", Monitor_Regulator_Text(configuration, regulator, 0, style)),
        Report_Value("Regulator Operating Mode", Monitor_Regulator_Text(configuration, regulator, 1, style))};
  });
}

// The elevation row while the screen has one: its label's caption without the colon
// ("Elevation", or "Atm Pressure" for an entered atmospheric pressure).
Report_Row Elevation() {
  return Report_Only(Report_Expanded([](const Calc_Print_Data& d) {
                       const Shown_Controls v(d);
                       // The caption is read from the print record because it changes with what
                       // the user entered; "Elevation:" is handed over as the text to go with a
                       // caption that is not there.
                       std::string label = v.Caption(monitor::Elevation, "Elevation:");
                       // Drops the last character whatever it is, so the caption has to end with
                       // its colon: "Atm Pressure:" becomes "Atm Pressure". The test is needed
                       // because pop_back on an empty string is undefined.
                       if (!label.empty()) label.pop_back();
                       return Report_Rows{
                           Report_Field(label, {Dat(monitor::Elevation), Unit_List(monitor::Elevation)})};
                     }),
                     Patm_On);
}

// A piping section's results: pressures and temperature, then flow and velocity.
void Add_Piping_Results(Report_Rows& rows, int in, int out, int temperature, int flow, int velocity) {
  // Appends at the end of the list, so the caller must already have added the section's heading,
  // components and equation. The five control numbers are plain ints, and the compiler won't
  // notice two that are swapped. The supply section doesn't use this helper: its inlet pressure
  // and temperature are entered values printed further up with their own unit lists.
  rows.insert(rows.end(), {Report_Field("Inlet Pressure", Dat(in)), Report_Field("Outlet Pressure", Dat(out)),
                           Report_Field("Flowing Temperature", Dat(temperature)), Report_Blank(),
                           Report_Field("Flow Rate", Dat(flow)), Report_Field("Maximum Velocity", Dat(velocity))});
}

// A table of a design grid in weighted columns: the header, then each row below the grid's
// own heading, under the table's title.
Report_Row Grid_Table(int grid, std::vector<std::string> header, std::vector<float> weights) {
  // Copies the header and weights into the function, since it runs after Grid_Table has returned
  // and its parameters are gone.
  return Report_Expanded([=](const Calc_Print_Data& d) {
    std::vector<std::vector<std::string>> table = {header};
    const Control_State& g = d.shown.State(Role::GRD, grid);
    // The grid's cells lie in one flat list, row after row, with g.code as the number of columns.
    // With 7 columns and 21 cells there are 3 rows, of which rows 1 and 2 are printed. The test
    // keeps a grid without columns from dividing by zero; it then gives no rows and the table is
    // its header alone.
    const int rows = g.code > 0 ? static_cast<int>(g.lines.size()) / g.code : 0;
    // Starts at 1 because row 0 holds the grid's own headings, which the header passed in
    // replaces.
    for (int r = 1; r < rows; ++r) {
      std::vector<std::string> cells = {Table_Cell(g, r, 0)};
      if (grid == 0) {
        // Grid 0 joins its minimum and maximum columns into one cell, such as "10/60". With
        // columns 0 and 3 to 5 that makes five cells, as many as the five headings and weights
        // given for the operational limits.
        cells.push_back(Table_Cell(g, r, 1) + "/" + Table_Cell(g, r, 2));
        for (int c = 3; c <= 5; ++c) cells.push_back(Table_Cell(g, r, c));
      } else {
        // Any other grid prints columns 0 to 6 unchanged, seven cells for the seven headings of
        // the strength requirements. A further grid with another column count would need a branch
        // of its own, or its cells would not line up with its header.
        for (int c = 1; c <= 6; ++c) cells.push_back(Table_Cell(g, r, c));
      }
      table.push_back(cells);
    }
    return Report_Rows{Station_Table(table, weights)};
  });
}

// The four sections' pressure comparison of the standard report: a group of five lines each.
struct Pressure_Group {
  const char* label;
  // The control numbers of the section's MAOP, allowable value, calculated value and percentage.
  // They name fields and hold no pressures, which is why the table can be constexpr.
  Compliance_Controls row;
};
// The order is relied on elsewhere: the short report and the inspection form index this table
// alongside label lists of their own, so moving an entry here without moving those labels would
// print pressures under the wrong section.
constexpr Pressure_Group Pressure_Groups[4] = {{"  Upstream (Supply):", Supply_Compliance},
                                               {"  Intermediate:", Intermediate_Compliance},
                                               {"  Downstream:", Downstream_Compliance},
                                               {"  Outlet:", Outlet_Compliance}};

// The sentences of the comments: the assumptions of every calculation, then where the
// regulators sense, by configuration.
const char* const Comments[5] = {
    "These calculations are only valid when used within the applicable operating range of the selected regulators.",
    "These calculations are only valid when used within the applicable range of the associated sizing equation for "
    "the selected regulators.",
    "These calculations are only valid within the applicabile range of the selected pipe flow equations.",
    "The Supply elevation is used to calculate results for all pipe sections and devices.",
    "The Downstream pipe flow equation is used to calculate results for the Downstream and Outlet pipe sections."};
// Indexed by the same configuration codes as Regulator_Texts, so the two must change together: in
// configuration 0 the upstream regulator is the passive monitor there and has the monitor sense
// point here. The lists differ in length, two sentences for configurations 0 and 1 and three for
// 2, where the upstream regulator both monitors and controls.
const std::vector<std::string> Sense_Points[3] = {
    {"The monitor sense point for the Upstream Regulator is assumed to be at the downstream end of the Downstream "
     "Piping.",
     "The control sense point for the Downstream Regulator is assumed to be at the downstream end of the Downstream "
     "Piping."},
    {"The control sense point for the Upstream Regulator is assumed to be at the downstream end of the Downstream "
     "Piping.",
     "The monitor sense point for the Downstream Regulator is assumed to be at the downstream end of the Downstream "
     "Piping."},
    {"The monitor sense point for the Upstream Regulator is assumed to be at the downstream end of the Downstream "
     "Piping.",
     "The control sense point for the Upstream Regulator is assumed to be immediately downstream of the Upstream "
     "Regulator.",
     "The control sense point for the Downstream Regulator is assumed to be at the downstream end of the Ddownstream "
     "Piping."}};

// The notes of the standard report: the calculation's status and basis, the comments, the
// references, the regulators' data and descriptions and the user's notes.
Report_Rows Calculation_Notes() {
  // Puts the results condition around a row that may already carry one of its own; a row wrapped
  // in both results and in_style has to meet both.
  const auto results = [](Report_Row row) { return Report_With_Results(std::move(row)); };
  const auto in_style = [](Report_Row row, bool normal) {
    // Compares two truth values, so one helper serves both halves of a pair. In style 2, Style(d)
    // == 0 is false: a row declared with normal = false prints and one with normal = true does
    // not.
    return Report_Only(std::move(row), [normal](const Calc_Print_Data& d) { return (Style(d) == 0) == normal; });
  };
  Report_Rows rows = {
      Report_Custom([](const Calc_Print_Data&, std::int16_t& page) { Print_Notes_Heading(page); }),
      Report_Blank(),
      Report_Status("*** Calculation Not Completed ***"),
      results(in_style(Report_Field("Results Calculated For", "Normal Operating Conditions"), true)),
      results(in_style(Report_Field("Results Calculated For", "Failed Operating Conditions"), false)),
      results(Report_Only(Row_Wrapped("Flow Results Reflect The Maximum Flow Rate"),
                          [](const Calc_Print_Data& d) { return Style(d) == 2; })),
      results(Report_Only(Row_Wrapped("Flow Results Reflect The Required Flow Rate"),
                          [](const Calc_Print_Data& d) { return Style(d) != 2; })),
      results(Report_Blank()),
      results(Row_Wrapped("Comments:")),
      results(in_style(Row_Wrapped("These calculations assumed that passive monitor regulators are in a wide-open position.", 0.1),
                       true)),
      results(in_style(Row_Wrapped("These calculations assumed that failed regulators are in a wide-open position.", 0.1),
                       false)),
  };
  for (const char* c : Comments) rows.push_back(results(Row_Wrapped(c, 0.1)));
  // The sentences depend on the configuration, so they are made when the record is at hand. The
  // results condition is given to the expansion as a whole and not to each row within it.
  rows.push_back(Report_Expanded(
      [](const Calc_Print_Data& d) {
        Report_Rows sense;
        const int configuration = Configuration(d);
        // The code indexes an array of three, so one outside 0 to 2, such as a list with nothing
        // chosen, has to be stopped here; the report then has no sense-point sentences.
        if (configuration >= 0 && configuration <= 2)
          for (const std::string& s : Sense_Points[configuration]) sense.push_back(Row_Wrapped(s, 0.1));
        return sense;
      },
      Report_When::Results));
  // From here on rows are no longer wrapped in the results condition: the references, regulator
  // descriptions and user's notes don't depend on a completed calculation.
  Append(rows, {
                   Report_Blank(),
                   Row_Wrapped("References:"),
                   Report_Expanded([](const Calc_Print_Data& d) {
                     Report_Rows references =
                         Pipe_Equation_Rows(d, {{"Upstream Pipe Flow Equation - ", Supply_Equation},
                                                {"Intermediate Pipe Flow Equation - ", Intermediate_Equation},
                                                {"Downstream & Outlet Pipe Flow Equation - ", Downstream_Equation}});
                     // A regulator that is not chosen has no equation, data or description to print.
                     auto regulator = [&](int list, const char* name) {
                       // Starts with the name alone and every other member at its default. The
                       // full set, with its leading flag true, replaces it only when the regulator
                       // is found.
                       Device_Lines lines{.name = name};
                       // The lookup gives a null pointer when the list's code matches no
                       // regulator, so the record is read only inside this test.
                       if (const Reg_Record* r = Regulator_Row(d.Code(Role::DAT_LST, list)))
                         lines = {true, name, Reg_Eq_Ref(r->control_eq), r->reference.Value(), r->description.Value()};
                       return lines;
                     };
                     // Upstream comes before downstream, as in the body of the report, and the
                     // user's notes text goes in with them.
                     Append(references, Device_Notes_Rows({regulator(Upstream_Regulator, "Upstream Regulator"),
                                                           regulator(Downstream_Regulator, "Downstream Regulator")},
                                                          d.notes.Notes_Text));
                     return references;
                   }),
               });
  return rows;
}

Report_Rows Standard_Rows() {
  // Ends in the middle of the intermediate piping section, so that the shared result rows can be
  // appended straight after its equation. The lists that follow are cut at the same point of the
  // downstream and outlet sections; a row added at the end of one of them lands before that
  // section's results.
  Report_Rows rows = {
      Row_Head("Regulator & Monitor System Calculation - Standard Report"),
      Row_Site(Station_Id),
      Report_Blank(),
      Row_Reviews(Review_Dats, false),
      Report_Blank(),
      Report_Field("Operating Configuration", Data_List(Configuration_List)),
      Report_Field("Operating Mode", List_Box(Style_List)),
      Row_Filename(),
      Row_Schematic(0),

      Row_Heading("Supply Data..."),
      Report_Blank(),
      Report_Field("Inlet Pressure", {Dat(Inlet_Pressure), Unit_List(Inlet_Pressure)}),
      Elevation(),
      Report_Field("Flowing Temperature", {Dat(Temperature), Unit_List(Temperature)}),
      Report_Blank(),
      Row_Components(Supply_List, "Supply Piping"),
      Report_Blank(),
      Report_Field("Efficiency", {Dat(Supply_Efficiency), Unit_List(Supply_Efficiency)}),
      Report_Field("Flow Equation", Data_List(Supply_Equation)),
      Report_Blank(),
      Report_Field("Outlet Pressure", Dat(Supply_Outlet)),
      Report_Field("Flowing Temperature", Dat(Supply_Temperature)),
      Report_Blank(),
      Report_Field("Flow Rate", Dat(Supply_Flow)),
      Report_Field("Maximum Velocity", {Dat(Supply_Velocity), Unit_List(Supply_Velocity)}),

      Row_Heading("Upstream Regulator Data..."),
      Report_Blank(),
      Regulator_Lines(0),
      Report_Blank(),
      Report_Field("Regulator Size/Type", Data_List(Upstream_Regulator)),
      Report_Blank(),
      Report_Field("Rated Valve Factor", Dat(Up_Rated_Factor)),
      Report_Field("Required Valve Factor", Dat(Up_Required_Factor)),
      Report_Field("Ratio Of Required Factor To Rated Factor (Factor Ratio)", Dat(Up_Factor_Ratio)),
      Report_Blank(),
      Report_Field("Set Pressure", {Dat(Upstream_Set_Pressure), Unit_List(Upstream_Set_Pressure)}),
      Report_Only(Report_Field("Monitor Set Pressure", {Dat(Monitor_Pressure), Unit_List(Monitor_Pressure)}), Monitor_Shown),
      Report_Blank(),
      // The label ends with a blank: the line is the label alone.
      Report_Field({"Minimum Differential Measured At ", List_Box(Min_Diff_Location), " Location "}),
      Report_Blank(),
      Report_Field("Inlet Pressure", Dat(Up_Inlet)),
      Report_Field("Outlet Pressure", Dat(Up_Outlet)),
      Report_Field("Outlet Temperature", Dat(Up_Temperature)),
      Report_Blank(),
      Report_Field("Flow Rate", Dat(Up_Flow)),
      Report_Field("Device Outlet Velocity", Dat(Up_Velocity)),
      Report_Field("Flow Mode", Dat(Up_Flow_Mode)),

      Row_Heading("Intermediate Piping Data..."),
      Report_Blank(),
      Row_Components(Intermediate_List, "Intermediate Piping"),
      Report_Blank(),
      Report_Field("Pipe Efficiency", {Dat(Intermediate_Efficiency), Units_Label(Intermediate_Efficiency)}),
      Report_Field("Pipe Flow Equation", Data_List(Intermediate_Equation)),
      Report_Blank(),
  };
  Add_Piping_Results(rows, Inter_Inlet, Inter_Outlet, Inter_Temperature, Inter_Flow, Inter_Velocity);
  rows.insert(rows.end(),
              {
                  Row_Heading("Downstream Regulator Data..."),
                  Report_Blank(),
                  Regulator_Lines(1),
                  Report_Blank(),
                  Report_Field("Regulator Size/Type", Data_List(Downstream_Regulator)),
                  Report_Blank(),
                  Report_Field("Rated Valve Factor", Dat(Dn_Rated_Factor)),
                  Report_Field("Required Valve Factor", Dat(Dn_Required_Factor)),
                  Report_Field("Ratio Of Required Factor To Rated Factor", Dat(Dn_Factor_Ratio)),
                  Report_Blank(),
                  Report_Field("Set Pressure", {Dat(Downstream_Set_Pressure), Unit_List(Downstream_Set_Pressure)}),
                  Report_Blank(),
                  Report_Field("Inlet Pressure", Dat(Dn_Inlet)),
                  Report_Field("Outlet Pressure", Dat(Dn_Outlet)),
                  Report_Field("Outlet Temperature", Dat(Dn_Temperature)),
                  Report_Blank(),
                  Report_Field("Flow Rate", Dat(Dn_Flow)),
                  Report_Field("Device Outlet Velocity", Dat(Dn_Velocity)),
                  Report_Field("Flow Mode", Dat(Dn_Flow_Mode)),

                  Row_Heading("Downstream Piping Data..."),
                  Report_Blank(),
                  Row_Components(Downstream_List, "Downstream Piping"),
                  Report_Blank(),
                  Report_Field("Pipe Efficiency", {Dat(Downstream_Efficiency), Units_Label(Downstream_Efficiency)}),
                  Report_Field("Flow Equation", Data_List(Downstream_Equation)),
                  Report_Blank(),
              });
  Add_Piping_Results(rows, Down_Inlet, Down_Outlet, Down_Temperature, Down_Flow, Down_Velocity);
  // The outlet has no efficiency or equation of its own: the downstream piping's serve it.
  rows.insert(rows.end(),
              {
                  Row_Heading("Outlet Piping Data..."),
                  Report_Blank(),
                  Row_Components(Outlet_List, "Outlet Piping"),
                  Report_Blank(),
                  Report_Field("Pipe Efficiency", {Dat(Downstream_Efficiency), Units_Label(Downstream_Efficiency)}),
                  Report_Field("Flow Equation", Data_List(Downstream_Equation)),
                  Report_Blank(),
                  Report_Field("Required Flow Rate", {Dat(Required_Flow), Unit_List(Required_Flow)}),
                  Report_Blank(),
              });
  Add_Piping_Results(rows, Outlet_Inlet, Outlet_Outlet, Outlet_Temperature, Outlet_Flow, Outlet_Velocity);

  rows.insert(rows.end(), {
                              Row_Heading("Compliance Data..."),
                              Report_Blank(),
                              Row_Wrapped("Capacity Comparision..."),
                              Report_Field("  Maximum Regulator/Station Capacity", Dat(Station_Capacity)),
                              Report_Field("  Required Capacity", Dat(Required_Capacity)),
                              Report_Blank(),
                              Row_Wrapped("Pressure Comparison..."),
                          });
  for (const Pressure_Group& g : Pressure_Groups) {
    // Compares addresses to recognise the first group, which puts blanks between the groups only:
    // three for four groups. This works because the loop variable is a reference into the table; a
    // copy would have an address of its own and add a blank before the first group too.
    if (&g != Pressure_Groups) rows.push_back(Report_Blank());
    rows.insert(rows.end(), {Report_Field(g.label), Report_Field("    MAOP", {Dat(g.row.maop), Units_Label(g.row.maop)}),
                             Report_Field("    Maximum Allowable Value", Dat(g.row.allowable)),
                             Report_Field("    Maximum Calculated Value", Dat(g.row.calculated)),
                             Report_Field("    Percent(%) of MAOP", Dat(g.row.percent))});
  }
  rows.insert(rows.end(),
              {
                  Row_Heading("Design Data..."),
                  Report_Blank(),
                  Row_Wrapped("Intended Operational Limits..."),
                  Grid_Table(Limits_Grid, {"Item", "Minimum/Maximum", "Calculated", "Units", "% of Maximum"},
                             {20, 15, 10, 10, 10}),
                  Report_Blank(),
                  Report_Field("Station Drawing File", Dat(Drawing)),
                  Report_Blank(),
                  Row_Wrapped("Minimum Pipe Strength & Flange-Body Rating Requirements..."),
                  Grid_Table(Requirements_Grid,
                             {"Segment", "Item", "Design Factor", "Specification", "Min Reqd Rating",
                              "Strengh-Pressure Rating", "Required/Strengh Ratio"},
                             {12, 10, 8, 15, 8, 12, 12}),
                  Row_Gas_Block(),
              });
  Append(rows, Calculation_Notes());
  return rows;
}

// The upstream regulator's factor and set pressure: a working monitor's pressure beside its
// set pressure, the factor then alone on its line.
void Add_Upstream_Values(Report_Rows& rows) {
  // With a monitor pressure this gives four rows: factor, set and monitor pressure, inlet and
  // outlet pressure, flow. Without one it gives three, the factor sharing a line with the set
  // pressure. Both the short report and the inspection form print these rows, so a change here
  // shows in both.
  rows.insert(rows.end(),
              {
                  Report_Only(Report_Field("Valve Factor", Dat(Up_Rated_Factor)), Monitor_Shown),
                  Report_Only(Row_Two("Set Pressure", {Dat(Upstream_Set_Pressure), Unit_List(Upstream_Set_Pressure)},
                                   "Monitor Pressure", {Dat(Monitor_Pressure), Unit_List(Monitor_Pressure)}),
                           Monitor_Shown),
                  Report_Only(Row_Two("Valve Factor", Dat(Up_Rated_Factor), "Set Pressure",
                                   {Dat(Upstream_Set_Pressure), Unit_List(Upstream_Set_Pressure)}),
                           Monitor_Hidden),
                  Row_Two("Inlet Pressure", Dat(Up_Inlet), "Outlet Pressure", Dat(Up_Outlet)),
                  Report_Field("Flow Rate", Dat(Up_Flow)),
              });
}

// Needs no conditions, unlike the upstream rows, since the monitor pressure belongs to the
// upstream regulator only.
void Add_Downstream_Values(Report_Rows& rows) {
  rows.insert(rows.end(), {
                              Row_Two("Valve Factor", Dat(Dn_Rated_Factor), "Set Pressure",
                                      {Dat(Downstream_Set_Pressure), Unit_List(Downstream_Set_Pressure)}),
                              Row_Two("Inlet Pressure", Dat(Dn_Inlet), "Outlet Pressure", Dat(Dn_Outlet)),
                              Report_Field("Flow Rate", Dat(Dn_Flow)),
                          });
}

// Carries its condition with it, but the caption and blank above it are separate rows in each
// caller. They must use Capacity_Basis as well, or a caption would be left with no figures under
// it.
Report_Row Capacity_Line() {
  return Report_Only(
      Row_Two("  Maximum Station Capacity", Dat(Station_Capacity), "Required Capacity", Dat(Required_Capacity)),
      Capacity_Basis);
}

Report_Rows Short_Rows() {
  Report_Rows rows = {
      Row_Head("Regulator & Monitor System Calculation - Short Report"),
      Row_Site(Station_Id),
      Row_Reviews(Review_Dats, true),
      Report_Blank(),
      Row_Wrapped({"Station Configuration: ", Data_List(Configuration_List)}),
      Row_Wrapped({"Operating Mode: ", List_Box(Style_List)}),
      Row_Filename(),
      Row_Schematic(1),
      Row_Heading("Upstream Regulator Data/Results..."),
      Report_Blank(),
  };
  Add_Upstream_Values(rows);
  rows.insert(rows.end(), {Row_Heading("Downstream Regulator Data/Results..."), Report_Blank()});
  Add_Downstream_Values(rows);
  // The compliance heading itself has no condition here, because the pressure comparison below it
  // is printed whatever the capacity basis.
  rows.insert(rows.end(), {
                              Row_Heading("Compliance Data..."),
                              Report_Only(Report_Blank(), Capacity_Basis),
                              Report_Only(Row_Wrapped("Capacity Comparision..."), Capacity_Basis),
                              Capacity_Line(),
                              Report_Blank(),
                              Row_Wrapped("Pressure Comparision..."),
                              Row_Four("", "MAOP", "Max Allowable", "Max Calculated"),
                          });
  // Paired by position with Pressure_Groups, whose own labels belong to the standard report's
  // layout.
  const char* labels[4] = {"  Supply:", "  Intermediate:", "  Downstream:", "  Outlet:"};
  for (size_t i = 0; i < 4; ++i) {
    const Pressure_Group& g = Pressure_Groups[i];
    rows.push_back(
        Row_Four(labels[i], {Dat(g.row.maop), Units_Label(g.row.maop)}, Dat(g.row.allowable), Dat(g.row.calculated)));
  }
  rows.push_back(Row_Closing_Notes());
  return rows;
}

Report_Rows Inspection_Rows() {
  Report_Rows rows = {
      Row_Inspection_Opening("Regulator & Monitor System - Inspection", Station_Id, Previous_Review,
                             Row_Text("Operating Configuration: ", Data_List(Configuration_List))),
      Row_Heading("Upstream Regulator Data..."),
      Report_Blank(),
      Report_Field("Regulator Size/Type", Data_List(Upstream_Regulator)),
  };
  Add_Upstream_Values(rows);
  rows.insert(rows.end(), {Row_Heading("Downstream Regulator Data..."), Report_Blank(),
                           Report_Field("Regulator Size/Type", Data_List(Downstream_Regulator))});
  Add_Downstream_Values(rows);
  // Here the heading is under the capacity condition too. With a basis of 0 the pressure
  // comparison follows the downstream regulator's values after a single blank.
  rows.insert(rows.end(), {
                              Report_Only(Row_Heading("Compliance Data..."), Capacity_Basis),
                              Report_Only(Report_Blank(), Capacity_Basis),
                              Report_Only(Row_Wrapped("Capacity Comparision..."), Capacity_Basis),
                              Capacity_Line(),
                              Report_Blank(),
                              Row_Wrapped("Pressure Comparison..."),
                          });
  // Different wording for the same four groups in the same order: "Inlet" is the supply and
  // "Interstage" the intermediate section.
  const char* labels[4] = {"  Inlet", "  Interstage", "  Downstream", "  Outlet"};
  for (size_t i = 0; i < 4; ++i) {
    const Pressure_Group& g = Pressure_Groups[i];
    // The form has one figure beside the MAOP, and it is the allowable value; the calculated value
    // and percentage are not printed here.
    rows.push_back(Row_Three(labels[i], "", "MAOP", {Dat(g.row.maop), Units_Label(g.row.maop)}, "Max Value",
                             Dat(g.row.allowable)));
  }
  // The set-point rows follow the same split as Add_Upstream_Values. A visible monitor pressure
  // gives three fill-ins, working, monitor and downstream, and a hidden one gives two.
  rows.insert(
      rows.end(),
      {
          Row_Heading("Field Inspection..."),
          Report_Blank(),
          Row_Check_List(),
          Report_Field("Set Points... "),
          Report_Only(Row_Set_Point("Upstream Regulator, Working Pressure", Upstream_Set_Pressure), Monitor_Shown),
          Report_Only(Row_Set_Point("Upstream Regulator, Monitor Pressure", Monitor_Pressure), Monitor_Shown),
          Report_Only(Row_Set_Point("Upstream Regulator", Upstream_Set_Pressure), Monitor_Hidden),
          Row_Set_Point("Downstream Regulator", Downstream_Set_Pressure),
          Row_Inspection_Closing(),
      });
  return rows;
}

}  // namespace

std::string Monitor_Regulator_Text(int configuration, int regulator, int line, int calc_style) {
  // Guards both array indexes; the result is then an empty string. The line and style need no
  // check, because the next statement turns any value of theirs into 0, 1 or 2.
  if (configuration < 0 || configuration > 2 || regulator < 0 || regulator > 1) return "";
  const int text = line == 0 ? 0 : (calc_style == 0 ? 1 : 2);
  return Regulator_Texts[configuration][regulator][text];
}

const std::vector<Schematic_Data_Label>& Monitor_Data_Labels() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Each entry ties a schematic label to the control that supplies its text. The piping
  // entries add a wording for a section without components, while the two regulator entries have
  // none.
  static const std::vector<Schematic_Data_Label> labels = {
      {Supply_Label, {Role::COMP, Supply_List}, "No Supply Piping"},
      {Upstream_Label, {Role::DAT_LST, Upstream_Regulator}},
      {Intermediate_Label, {Role::COMP, Intermediate_List}, "No Int Piping"},
      {Downstream_Label, {Role::DAT_LST, Downstream_Regulator}},
      {Outlet_Label, {Role::COMP, Outlet_List}, "No Outlet Piping"},
      {Downstream_Piping_Label, {Role::COMP, Downstream_List}, "No Downstream Piping"}};
  return labels;
}

Report_Spec Monitor_Report() {
  // All three arguments have the same type, so nothing but their order tells the styles apart:
  // standard, inspection form, short report. Swapping two would compile and print the wrong report
  // for a style.
  Report_Spec r = Standard_Styled_Report(Standard_Rows(), Inspection_Rows(), Short_Rows());
  // The first entry is the standard report's because its rows were passed first; the other two
  // styles keep the prompt they were given.
  r.style_rows.front().prompt = Prompt_Unknown_Error;  // the standard report's fault prompt
  return r;
}

}  // namespace kx
