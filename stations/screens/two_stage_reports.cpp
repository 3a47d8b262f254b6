/*
 * Builds the rows of the three printed forms of a two-stage regulator and relief valve
 * calculation, and the part labels of its schematic. The row builders take no print data: they
 * name controls by index, and whatever depends on the calculation style or on what is hidden waits
 * in a closure that is handed the Calc_Print_Data. Both stages go through the same helpers, each
 * driven by its Stage_Controls, so a change to a helper shows in both stages. The style code
 * decides which regulator counts as failed open, and from that follow the printed mode, the valve
 * factor and the flow equation in the notes.
 */
#include "stations/screens/two_stage_reports.h"

#include <string>
#include <utility>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_cases.h"
#include "stations/screens/station_report_rows.h"
#include "tables/engine/prop_tables.h"

namespace kx {

using namespace two_stage;

namespace {

// The code of the chosen calculation style, which the mode, valve factor, flow rate note and
// capacity caption all branch on. It is -1 while no style is chosen, so each test on it also has
// to give a sensible answer for -1.
int Style(const Calc_Print_Data& d) { return d.shown.Code(Role::DAT_LST, Style_List); }
bool Is_Shown(const Calc_Print_Data& d, Control_Ref c) { return !d.Hides(c.role, c.index); }

// Appends one stage in flow order: supply, regulator, intermediate piping, relief valve, stack.
// Nothing is read from the screen here, since the rows only name the controls that belong to the
// stage. The stage number is 0 or 1 in the data and "1" or "2" in the headings.
void Add_Stage(Report_Rows& rows, const Stage_Controls& s) {
  const std::string n = s.stage == 0 ? "1" : "2";
  const bool first = s.stage == 0;
  // Supply.
  rows.insert(rows.end(), {Row_Heading("Supply " + n + " Data..."), Report_Blank()});
  // The inlet pressures, elevation and flowing temperature are entered once for the whole station,
  // so they print under Supply 1 only. The notes tell the reader that the elevation and
  // temperature apply to the rest.
  if (first)
    rows.insert(rows.end(),
                {Report_Field("Maximum Inlet Pressure", {Dat(Max_Inlet_Pressure), Unit_List(Max_Inlet_Pressure)}),
                 Report_Field("Minimum Inlet Pressure", {Dat(Min_Inlet_Pressure), Units_Label(Min_Inlet_Pressure)}),
                 Report_Elevation(Elevation),
                 Report_Field("Average Flowing Temperature", {Dat(Temperature), Unit_List(Temperature)}), Report_Blank()});
  rows.insert(rows.end(), {Row_Components(s.supply_list, "Supply Piping"), Report_Blank()});
  // Supply 2 has no efficiency or equation rows of its own: the references in the notes list its
  // equation together with that of Intermediate 1.
  if (first)
    rows.insert(rows.end(),
                {Report_Field("Supply Pipe Efficiency", {Dat(Supply_Efficiency), Unit_List(Supply_Efficiency)}),
                 Report_Field("Supply Pipe Flow Equation", Data_List(Supply_Equation)), Report_Blank()});
  rows.insert(rows.end(),
              {Report_Field("Inlet Pressure", Dat(s.supply_inlet)), Report_Field("Outlet Pressure", Dat(s.supply_outlet)),
               Report_Field("Flow Rate", Dat(s.supply_flow)),
               // The first stage's velocity unit is a list beside it; the others carry theirs.
               first ? Report_Field("Maximum Velocity", {Dat(s.supply_velocity), Unit_List(s.supply_velocity)})
                     : Report_Field("Maximum Velocity", Dat(s.supply_velocity))});
  // Regulator.
  rows.insert(
      rows.end(),
      {Row_Heading("Regulator " + n + " Data..."), Report_Blank(),
       Report_Field("Regulator Size/Type", Data_List(s.regulator)), Report_Blank(),
       Report_Field("Controlling Valve Factor", Dat(s.controlling)), Report_Field("Wide-open Valve Factor", Dat(s.wide_open)),
       Report_Blank(), Report_Field("Set Pressure", {Dat(s.set_pressure), Unit_List(s.set_pressure)}), Report_Blank(),
       Report_Field("Inlet Pressure", Dat(s.reg_inlet)), Report_Field("Outlet Pressure", Dat(s.reg_outlet)),
       Report_Field("Flow Rate", Dat(s.reg_flow)), Report_Blank(),
       Report_Expanded([stage = s.stage](const Calc_Print_Data& d) {
         // The mode depends on the style, which is known only from the print data, so the row is
         // made inside the closure. The stage number is copied into it, so the closure does not
         // hold on to the reference s. The caption differs by stage: "Operating Mode" for the
         // first, "Operating Status" for the second.
         return Report_Rows{
             Report_Value(stage == 0 ? "Operating Mode" : "Operating Status", Two_Stage_Regulator_Mode(stage, Style(d)))};
       })});
  // Intermediate piping.
  rows.insert(rows.end(),
              {Row_Heading("Intermediate " + n + " Piping Data..."), Report_Blank(),
               Row_Components(s.intermediate_list, "Intermediate Piping"), Report_Blank(),
               Report_Field("Intermediate Pipe Efficiency",
                         {Dat(s.intermediate_efficiency), Units_Label(s.intermediate_efficiency)}),
               Report_Field("Intermediate Pipe Flow Equation", Data_List(s.intermediate_equation)), Report_Blank(),
               Report_Field("Inlet Pressure", Dat(s.inter_inlet)), Report_Field("Outlet Pressure", Dat(s.inter_outlet)),
               Report_Field("Flow Rate", Dat(s.inter_flow)), Report_Field("Maximum Velocity", Dat(s.inter_velocity))});
  // Relief valve.
  rows.insert(rows.end(),
              {Row_Heading("Relief Valve " + n + " Data..."), Report_Blank(),
               Report_Field("Relief Valve Size/Type", Data_List(s.relief))});
  // The sizing factor rows come from a shared helper as a list of their own, so the relief valve
  // section is inserted in two parts around them. Moving this call would move the factor away from
  // the valve's size and type.
  Append(rows, Sizing_Factor_Rows(s.sizing));
  rows.insert(rows.end(),
              {Report_Blank(),
               Report_Field("Set Pressure", {Dat(s.relief_set), Unit_List(s.relief_set)}),
               Report_Field("Minimum Build-up Pressure", {Dat(s.build_up), Units_Label(s.build_up)}),
               // The count as a whole number ("2" for the entry "2").
               Report_Field("Number Of Valves", Number_In_Decimals(Data_List(s.valves), 0)),
               Report_Blank(), Report_Field("Inlet Pressure", Dat(s.relief_inlet)),
               Report_Field("Outlet Pressure", Dat(s.relief_outlet)), Report_Field("Flow Rate", Dat(s.relief_flow)),
               Report_Blank(), Row_Wrapped({"Operating Status: ", Dat(s.relief_status)})});
  // Stack: the first stage's efficiency and equation serve both stacks.
  rows.insert(rows.end(),
              {Row_Heading("Stack " + n + " Piping Data..."), Report_Blank(), Row_Components(s.stack_list, "Stack Piping"),
               Report_Blank(), Report_Field("Stack Pipe Efficiency", {Dat(Stack_Efficiency), Units_Label(Stack_Efficiency)}),
               Report_Field("Stack Pipe Flow Equation", Data_List(Stack_Equation)), Report_Blank(),
               Report_Field("Inlet Pressure", Dat(s.stack_inlet)),
               Report_Only(Report_Field("Outlet Pressure", Row_Text("", Dat(s.stack_outlet), " (Set To Atmospheric Pressure)")),
                           While_Checked(s.stack_check)),
               Report_Only(Report_Field("Outlet Pressure", Dat(s.stack_outlet)), While_Not_Checked(s.stack_check)),
               Report_Field("Flow Rate", Dat(s.stack_flow)), Report_Field("Maximum Velocity", Dat(s.stack_velocity))});
}

// The compliance tab's pressure table of the standard report: a group of five lines a section.
struct Pressure_Group {
  // The long caption heads a group of lines in the standard report. The short one starts a single
  // four-column line in the short report, so it has to stay brief.
  const char* label;
  const char* short_label;
  Compliance_Controls row;
};
// The order here is the print order in both reports and follows the gas from the first supply to
// the outlet. The array is constexpr, so the stage tables it copies from must remain constant
// expressions too.
constexpr Pressure_Group Pressure_Groups[5] = {
    {"  Upstream (First Cut Supply):", "  Supply 1:", First_Stage.supply_compliance},
    {"  Intermediate (First Cut):", "  Intermediate 1:", First_Stage.intermediate_compliance},
    {"  Upstream (Second Cut Supply):", "  Supply 2:", Second_Stage.supply_compliance},
    {"  Intermediate (Second Cut):", "  Intermediate 2:", Second_Stage.intermediate_compliance},
    {"  Outlet:", "  Outlet:", Outlet_Compliance}};

// The size is written out, so taking a text away without lowering the 5 leaves a null pointer at
// the end, which the loop in Calculation_Notes would pass on to Row_Wrapped. These texts state
// which inputs are shared between piping sections and must change along with that sharing.
const char* const Comments[5] = {
    "The Supply Elevation is used for all piping and regulators.",
    "The Supply Flowing temperature is used for all piping.",
    "The First Stage Stack Efficiency and Flow Equation are used for the Second Stage Stack piping.",
    "The Second Stage Intermediate Efficiency and Flow Equation are used for the Outlet piping.",
    "The Relief Set Pressure is assumed to be sensed at the relief valve inlet."};

// A device of the notes: its row of its table, none for a code that names no row (no entry
// chosen, code 0, or past the table's end), so that nothing is read outside the table.
Device_Lines Regulator_Lines(const Calc_Print_Data& d, const Stage_Controls& s, const char* name, const char* flow) {
  // The device's name and flow caption are set before the lookup, so a device without a table row
  // still returns its captions, with chosen left at its default.
  Device_Lines lines{.name = name, .flow_name = flow, .flow_always = true};
  if (const Reg_Record* r = Regulator_Row(d.shown.Code(Role::DAT_LST, s.regulator))) {
    // The equation follows the same mode the report prints. With style 3 the first stage is
    // "Failed Wide-Open" and takes failed_eq, while the second is "Normal Controlling" and takes
    // control_eq. The comparison is on the text itself, so rewording it in
    // Two_Stage_Regulator_Mode alone would make every regulator cite control_eq.
    const bool failed = Two_Stage_Regulator_Mode(s.stage, Style(d)) == "Failed Wide-Open";
    lines.chosen = true;
    lines.flow = Reg_Eq_Ref(failed ? r->failed_eq : r->control_eq);
    lines.data = r->reference.Value();
    lines.description = r->description.Value();
  }
  return lines;
}
Device_Lines Relief_Lines(const Calc_Print_Data& d, int list, const char* name, const char* flow) {
  Device_Lines lines{.name = name, .flow_name = flow, .flow_always = true};
  const int row = d.shown.Code(Role::DAT_LST, list);
  if (const Relief_Record* r = Relief_Row(row)) {
    lines.chosen = true;
    // A relief valve has no failed and controlling pair, so the style plays no part here. The
    // equation is looked up by the row number, not from the record, which is why the code is kept
    // in a variable.
    lines.flow = Relief_Eq_Ref(row);
    lines.data = r->reference.Value();
    lines.description = r->description.Value();
  }
  return lines;
}

// Builds the closing notes: the fixed comments, the flow rate assumption and the equation and
// device references. Rows passed through results() are tied to the presence of results; the
// "References:" heading and what follows it are not, so they do not depend on a finished
// calculation.
Report_Rows Calculation_Notes() {
  const auto results = [](Report_Row row) { return Report_With_Results(std::move(row)); };
  // Styles 0, 1 and 3 are the ones run at the minimum downstream flow. Any other code, including
  // -1 for none chosen, counts as maximum, because the second note is the plain negation of this
  // test. One of the two sentences therefore qualifies for every code: style 3 gives the minimum
  // one, style 4 the maximum one.
  const auto minimum = [](const Calc_Print_Data& d) {
    const int style = Style(d);
    return style == 0 || style == 1 || style == 3;
  };
  Report_Rows rows = {
      Report_Custom([](const Calc_Print_Data&, std::int16_t& page) { Print_Notes_Heading(page); }),
      results(Report_Blank()),
      results(Row_Wrapped("Comments:")),
  };
  for (const char* c : Comments) rows.push_back(results(Row_Wrapped(c, 0.1)));
  // Four captions cover seven piping sections, because some sections borrow their equation from
  // another. Each entry names the list that really holds the choice: Supply 2 reads Intermediate
  // 1's list and the outlet reads Intermediate 2's. The closure below copies this vector, since it
  // is called after the function has returned.
  const std::vector<std::pair<std::string, int>> pipes = {
      {"Supply 1 Pipe Flow Equation - ", Supply_Equation},
      {"Intermediate 1 & Supply 2 Pipe Flow Equation - ", First_Stage.intermediate_equation},
      {"Stack 1 & 2 Pipe Flow Equation - ", Stack_Equation},
      {"Intermediate 2 & Outlet Pipe Flow Equation - ", Second_Stage.intermediate_equation}};
  Append(rows,
         {results(Report_Only(Row_Wrapped("The Minimum Downstream Flow Rate was used in the calculations", 0.1), minimum)),
          results(Report_Only(Row_Wrapped("The Maximum Downstream Flow Rate was used in the calculations", 0.1),
                              [minimum](const Calc_Print_Data& d) { return !minimum(d); })),
          results(Row_Wrapped("The Downstream Flow Rate is applied at the downstream end of the Downstream piping.", 0.1)),
          Report_Blank(), Row_Wrapped("References:"),
          Report_Expanded([pipes](const Calc_Print_Data& d) {
            // The pipe equations come first and the four devices after them, in station order. The
            // devices go to Device_Notes_Rows in one call, along with the user's notes text, so
            // that it can lay them out together.
            Report_Rows references = Pipe_Equation_Rows(d, pipes);
            Append(references,
                   Device_Notes_Rows({Regulator_Lines(d, First_Stage, "First Stage Regulator", "Regulator 1 Flow"),
                                      Relief_Lines(d, First_Stage.relief, "First Stage Relief Valve", "Relief 1 Valve Flow"),
                                      Regulator_Lines(d, Second_Stage, "Second Stage Regulator", "Regulator 2 Flow"),
                                      Relief_Lines(d, Second_Stage.relief, "Second Stage Relief Valve", "Relief 2 Valve Flow")},
                                     d.notes.Notes_Text, {.blank_before_each_description = true}));
            return references;
          })});
  return rows;
}

// Assembles the standard report: opening lines, both stages, outlet piping, compliance data, gas
// block and notes. Rows print in the order they are appended, so the "Second Stage Values" heading
// has to be pushed between the two Add_Stage calls.
Report_Rows Standard_Rows() {
  const auto shown = [](int dat) { return While_Shown(Dat(dat)); };
  Report_Rows rows = {
      Row_Head("Regulator & Relief Valve 2 Stage System Calculation - Standard Report"),
      Row_Site(Station_Id),
      Report_Blank(),
      Row_Reviews({Review_Date, Reviewed_By, Previous_Review, Next_Review}, false),
      Report_Blank(),
      Report_Field("Operating / Calculation Method", Data_List(Style_List)),
      Row_Filename(),
      Row_Schematic(0),
      Row_Heading("First Stage Values >>>"),
  };
  Add_Stage(rows, First_Stage);
  rows.push_back(Row_Heading("Second Stage Values >>>"));
  Add_Stage(rows, Second_Stage);
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  rows.insert(
      rows.end(),
      {Row_Heading("Outlet Piping Data..."), Report_Blank(),
       Report_Field("Minimum Downstream Flow Rate", {Dat(Min_Flow), Unit_List(Min_Flow)}),
       Report_Field("Maximum Downstream Flow Rate", {Dat(Max_Flow), Units_Label(Max_Flow)}), Report_Blank(),
       Row_Components(Outlet_List, "Outlet Piping"), Report_Blank(),
       // The second stage's intermediate efficiency and equation serve the outlet.
       Report_Field("Outlet Pipe Efficiency", {Dat(s2.intermediate_efficiency), Units_Label(s2.intermediate_efficiency)}),
       Report_Field("Outlet Pipe Flow Equation", Data_List(s2.intermediate_equation)), Report_Blank(),
       Report_Field("Inlet Pressure", Dat(Outlet_Inlet)), Report_Field("Outlet Pressure", Dat(Outlet_Outlet)),
       Report_Field("Flow Rate", Dat(Outlet_Flow)), Report_Field("Maximum Velocity", Dat(Outlet_Velocity)),

       Row_Heading("Compliance Data..."), Report_Blank(), Row_Wrapped("Capacity Comparision..."),
       Report_Only(Row_Wrapped("  Upstream Devices:"), shown(s1.regulator_capacity)),
       // The normal maximum style sets the station's whole capacity beside the maximum flow
       // required of it, no relief valve's capacity.
       Report_Only(Row_Two("    Total Station Capacity", Dat(s1.regulator_capacity), "Maximum Required Capacity",
                           Dat(s1.relief_capacity)),
                   [](const Calc_Print_Data& d) {
                     // This row and the next show the same two values under different captions,
                     // and their style tests are exact opposites, so at most one prints. Both also
                     // need the regulator capacity to be visible, and neither prints while it is
                     // hidden. The closure names First_Stage directly because the local s1 is not
                     // captured.
                     return Is_Shown(d, Dat(First_Stage.regulator_capacity)) && Style(d) == two_stage::Normal_Max;
                   }),
       Report_Only(Row_Two("    Regulator Capacity", Dat(s1.regulator_capacity), "Total Relief Valve Capacity",
                           Dat(s1.relief_capacity)),
                   [](const Calc_Print_Data& d) {
                     return Is_Shown(d, Dat(First_Stage.regulator_capacity)) && Style(d) != two_stage::Normal_Max;
                   }),
       Report_Only(Report_Blank(),
                [](const Calc_Print_Data& d) {
                  // The blank line separates the upstream group from the downstream one, so it
                  // prints only when both are there. With either capacity hidden it would leave a
                  // stray gap.
                  return Is_Shown(d, Dat(First_Stage.regulator_capacity)) &&
                         Is_Shown(d, Dat(Second_Stage.regulator_capacity));
                }),
       Report_Only(Row_Wrapped("  Downstream Devices:"), shown(s2.regulator_capacity)),
       Report_Only(Row_Two("    Regulator Capacity", Dat(s2.regulator_capacity), "Total Relief Valve Capacity",
                        Dat(s2.relief_capacity)),
                shown(s2.regulator_capacity)),
       Report_Blank(), Row_Wrapped("Pressure Comparison...")});
  for (const Pressure_Group& g : Pressure_Groups) {
    // Comparing addresses finds the first group, which gets no blank line above it. This relies on
    // the loop variable being a reference into the array: as a copy, its address would never
    // match.
    if (&g != Pressure_Groups) rows.push_back(Report_Blank());
    // One unit label serves the MAOP, the allowable value and the calculated value, so those three
    // must be held in the same unit. The percentage is printed without one.
    const Control_Ref unit = Units_Label(g.row.maop);
    rows.insert(rows.end(), {Report_Field(g.label), Report_Field("    MAOP", {Dat(g.row.maop), unit}),
                             Report_Field("    Maximum Allowable Value", {Dat(g.row.allowable), unit}),
                             Report_Field("    Maximum Calculated Value", {Dat(g.row.calculated), unit}),
                             Report_Field("    Percent(%) of MAOP", Dat(g.row.percent))});
  }
  rows.push_back(Row_Gas_Block());
  Append(rows, Calculation_Notes());
  return rows;
}

// The capacity comparison of the short report and the inspection form, from the captions and
// visibility the style gives the summary's labels.
Report_Row Capacity_Lines() {
  // The captions themselves change with the style, so they are taken from the screen's labels and
  // not written here. The result may hold no rows at all when the labels are hidden.
  return Report_Expanded([](const Calc_Print_Data& d) {
    // A label missing from the print record gives an empty caption, so its text is asked for only
    // after Has has confirmed it.
    const auto label = [&](int lbl) { return Trim_Caption(d.Has(Role::LBL, lbl) ? d.Text(Role::LBL, lbl) : ""); };
    const int reg1 = First_Stage.regulator_capacity, rlf1 = First_Stage.relief_capacity,
              reg2 = Second_Stage.regulator_capacity, rlf2 = Second_Stage.relief_capacity;
    Report_Rows rows;
    // Visibility is read from the caption labels here, while the standard report tests the value
    // controls. The first stage has two forms: regulator and second caption side by side, or the
    // regulator alone when the second label is hidden.
    if (Is_Shown(d, {Role::LBL, reg1})) {
      if (Is_Shown(d, {Role::LBL, rlf1}))
        rows.push_back(Row_Two("  " + label(reg1), Dat(reg1), label(rlf1), Dat(rlf1)));
      else
        rows.push_back(Report_Field("  " + label(reg1) + " ", Dat(reg1)));
    }
    // The second stage has no single-value form: if either of its labels is hidden, the whole line
    // is left out.
    if (Is_Shown(d, {Role::LBL, reg2}) && Is_Shown(d, {Role::LBL, rlf2}))
      rows.push_back(Row_Two("  " + label(reg2), Dat(reg2), label(rlf2), Dat(rlf2)));
    return rows;
  });
}

// "Valve Factor" by the regulator's role in the style, beside the set pressure.
Report_Row Valve_Factor_Line(const Stage_Controls& s) {
  // Two_Stage_Valve_Factor returns a control index, not a number, so Dat turns it into a reference
  // to the value. With style 4 the first stage prints its controlling factor and the second its
  // wide-open one. The closure keeps only the two integers it needs.
  return Report_Expanded([stage = s.stage, set_pressure = s.set_pressure](const Calc_Print_Data& d) {
    return Report_Rows{Row_Two("Valve Factor", Dat(Two_Stage_Valve_Factor(stage, Style(d))), "Set Pressure",
                               {Dat(set_pressure), Unit_List(set_pressure)})};
  });
}

// The relief valve's sizing factor with its unit while the unit list shows, as a cell of a
// two-field line beside its set pressure.
Report_Row Sizing_And_Set(const Stage_Controls& s) {
  return Report_Expanded([sizing = s.sizing, set_pressure = s.relief_set](const Calc_Print_Data& d) {
    // Some sizing methods show no unit list. Its visibility is checked first, so a unit the screen
    // hides is not printed beside the factor.
    const Row_Text factor = Is_Shown(d, Unit_List(sizing)) ? Row_Text(Dat(sizing), Unit_List(sizing)) : Row_Text(Dat(sizing));
    return Report_Rows{Row_Two("Sizing Factor", factor, "Set Pressure", {Dat(set_pressure), Unit_List(set_pressure)})};
  });
}

// Builds the short report, which pairs related values on one line and leaves out the piping
// sections. The relief valves are treated differently: the first prints its full sizing block and
// its build-up pressure, the second one combined line of sizing factor and set pressure.
Report_Rows Short_Rows() {
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  Report_Rows rows = {
      Row_Head("Regulator & Relief Valve 2 Stage System Calculation - Short Report"),
      Row_Site(Station_Id),
      Row_Reviews({Review_Date, Reviewed_By, Previous_Review, Next_Review}, true),
      Report_Blank(),
      Row_Wrapped({"Operating Mode: ", Data_List(Style_List)}),
      // The file's path as stored, its letter case kept.
      Row_Filename_If_Any(),
      Row_Schematic(1),
      Row_Heading("First Stage Regulator Data/Results..."),
      Report_Blank(),
      Valve_Factor_Line(s1),
      Row_Two("Inlet Pressure", Dat(s1.reg_inlet), "Outlet Pressure", Dat(s1.reg_outlet)),
      Report_Field("Flow Rate", Dat(s1.reg_flow)),
      Row_Heading("First Stage Relief Valve Data/Results..."),
      Report_Blank(),
      Row_Block(Sizing_Factor_Rows(s1.sizing)),
      Row_Two("Set Pressure", {Dat(s1.relief_set), Unit_List(s1.relief_set)}, "Min Build-up Pressure",
              {Dat(s1.build_up), Units_Label(s1.build_up)}),
      Row_Two("Inlet Pressure", Dat(s1.relief_inlet), "Outlet Pressure", Dat(s1.relief_outlet)),
      Report_Field("Flow Rate", Dat(s1.relief_flow)),
      Row_Heading("Second Stage Regulator Data/Results..."),
      Report_Blank(),
      Valve_Factor_Line(s2),
      Row_Two("Inlet Pressure", Dat(s2.reg_inlet), "Outlet Pressure", Dat(s2.reg_outlet)),
      Report_Field("Flow Rate", Dat(s2.reg_flow)),
      Row_Heading("Second Stage Relief Valve Data..."),
      Report_Blank(),
      Sizing_And_Set(s2),
      Row_Two("Inlet Pressure", Dat(s2.relief_inlet), "Outlet Pressure", Dat(s2.relief_outlet)),
      Report_Field("Flow Rate", Dat(s2.relief_flow)),
      Row_Heading("Compliance Data..."),
      Report_Blank(),
      Row_Wrapped("Capacity Comparision..."),
      Capacity_Lines(),
      Report_Blank(),
      Row_Wrapped("Pressure Comparision..."),
      Row_Four("", "MAOP", "Max Allowable", "Max Calculated"),
  };
  // The columns must follow the order of the Row_Four heading above: MAOP, allowable, calculated.
  // As in the standard report, the MAOP's unit label is used for all three, here repeated in each
  // cell.
  for (const Pressure_Group& g : Pressure_Groups)
    rows.push_back(Row_Four(g.short_label, {Dat(g.row.maop), Units_Label(g.row.maop)},
                            {Dat(g.row.allowable), Units_Label(g.row.maop)},
                            {Dat(g.row.calculated), Units_Label(g.row.maop)}));
  rows.push_back(Row_Closing_Notes());
  return rows;
}

// A stage's regulator and relief valve on the inspection form.
void Add_Inspection_Stage(Report_Rows& rows, const Stage_Controls& s) {
  // The prefix ends in a space because the headings join it directly to "Regulator Data..." and
  // "Relief Valve Data...".
  const std::string stage = s.stage == 0 ? "First Stage " : "Second Stage ";
  rows.insert(
      rows.end(),
      {Row_Heading(stage + "Regulator Data...", 1), Report_Blank(), Report_Field("Regulator Size/Type", Data_List(s.regulator)),
       Valve_Factor_Line(s), Row_Two("Inlet Pressure", Dat(s.reg_inlet), "Outlet Pressure", Dat(s.reg_outlet)),
       Row_Heading(stage + "Relief Valve Data...", 1), Report_Blank(), Row_Relief_Count(s.relief, s.valves), Sizing_And_Set(s),
       Row_Two("Inlet Pressure", Dat(s.relief_inlet), "Outlet Pressure", Dat(s.relief_outlet))});
}

// Builds the form taken to the station: the data of both stages for reference, then the part to be
// filled in. Each of the four devices gets a set point row naming the control of its set pressure,
// in the order the gas meets them.
Report_Rows Inspection_Rows() {
  Report_Rows rows = {Row_Inspection_Opening("Regulator & Relief Valve 2 Stage System - Inspection", Station_Id,
                                             Previous_Review, {}, false)};
  Add_Inspection_Stage(rows, First_Stage);
  Add_Inspection_Stage(rows, Second_Stage);
  rows.insert(
      rows.end(),
      {
          Row_Heading("Compliance Data...", 1),
          Report_Blank(),
          Row_Wrapped("Capacity Comparision..."),
          Capacity_Lines(),
          Row_Heading("Field Inspection...", 1),
          Report_Blank(),
          Row_Check_List(),
          Report_Field("Set Points... "),
          Row_Set_Point("First Stage Regulator", First_Stage.set_pressure),
          Row_Set_Point("First Stage Relief Valve", First_Stage.relief_set),
          Row_Set_Point("Second Stage Regulator", Second_Stage.set_pressure),
          Row_Set_Point("Second Stage Relief Valve", Second_Stage.relief_set),
          Row_Inspection_Closing(),
      });
  return rows;
}


}  // namespace

// Styles 0 and 1 fail both regulators, style 3 only the first and style 4 only the second;
// everything else, -1 included, reads as controlling. So style 4 gives "Normal Controlling" for
// stage 0 and "Failed Wide-Open" for stage 1. Any stage other than 0 is taken as the second.
std::string Two_Stage_Regulator_Mode(int stage, int calc_style) {
  const bool failed = calc_style == 0 || calc_style == 1 || calc_style == (stage == 0 ? 3 : 4);
  return failed ? "Failed Wide-Open" : "Normal Controlling";
}

// For styles 0 to 5 this agrees with Two_Stage_Regulator_Mode: 2 and 5 have both regulators
// controlling, 4 the first and 3 the second. The two tests are written separately, so a new style
// has to be added to both. Outside that range they part: -1 yields the wide-open factor here but
// "Normal Controlling" there.
int Two_Stage_Valve_Factor(int stage, int calc_style) {
  const bool controlling = calc_style == 2 || calc_style == 5 || calc_style == (stage == 0 ? 4 : 3);
  const Stage_Controls& s = Stages[stage == 0 ? 0 : 1];
  return controlling ? s.controlling : s.wide_open;
}

const std::vector<Schematic_Data_Label>& Two_Stage_Data_Labels() {
  // The data texts print beside their parts: the pipes' under them, the regulators' above them,
  // each relief valve's right of it and each stack's right of its top.
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Only the two relief valves name a valve count control; the other parts hold -1 in that
  // place. The piping entries carry a text for an empty component list, the devices an empty
  // string.
  static const std::vector<Schematic_Data_Label> labels = {
      {Supply_1_Label, {Role::COMP, s1.supply_list}, "No Supply Piping", -1, 494, 1582},
      {Regulator_1_Label, {Role::DAT_LST, s1.regulator}, "", -1, 1747, 494},
      {Intermediate_1_Label, {Role::COMP, s1.intermediate_list}, "No Int Piping", -1, 2530, 1582},
      {Stack_1_Label, {Role::COMP, s1.stack_list}, "No Stack Piping", -1, 3873, 40},
      {Relief_1_Label, {Role::DAT_LST, s1.relief}, "", s1.valves, 3956, 791},
      {Supply_2_Label, {Role::COMP, s2.supply_list}, "No Supply Piping", -1, 4368, 1582},
      {Regulator_2_Label, {Role::DAT_LST, s2.regulator}, "", -1, 5769, 494},
      {Intermediate_2_Label, {Role::COMP, s2.intermediate_list}, "No Int Piping", -1, 6264, 1582},
      {Relief_2_Label, {Role::DAT_LST, s2.relief}, "", s2.valves, 7730, 791},
      {Stack_2_Label, {Role::COMP, s2.stack_list}, "No Stack Piping", -1, 7665, 40},
      {Outlet_Label, {Role::COMP, Outlet_List}, "No Outlet Piping", -1, 8159, 1582}};
  return labels;
}

// All three arguments have the same type, so the compiler would not notice a swap. Their order
// must match the Report_Style numbers: standard 0, inspection 1, short 2.
Report_Spec Two_Stage_Report() { return Standard_Styled_Report(Standard_Rows(), Inspection_Rows(), Short_Rows()); }

}  // namespace kx
