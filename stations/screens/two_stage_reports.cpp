#include "stations/screens/two_stage_reports.h"

#include <string>
#include <utility>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "report/qt/qt_surface.h"
#include "stations/screens/station_report_rows.h"
#include "stations/screens/station_screen.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The screen's texts; where a field's unit is a label repeating a unit list, that list.
class Shown : public Shown_Controls {
 public:
  explicit Shown(const Station_Print_Data& d)
      : Shown_Controls(d.shown, {{1, 2},
                                 {24, 23},
                                 {21, 0},
                                 {7, 0},
                                 {40, 0},
                                 {10, 9},
                                 {19, 18},
                                 {25, 2},
                                 {26, 6},
                                 {27, 6},
                                 {28, 15},
                                 {29, 15}}) {}
};

int Style(const Station_Print_Data& d) { return d.shown.Code(Role::DAT_LST, 30); }
bool Is_Shown(const Station_Print_Data& d, Control_Ref c) { return !d.hidden_controls.count(c); }

// What one stage prints: the indices of its controls (the first stage's supply inputs and
// stack efficiency are the station's, printed in the first stage only).
struct Stage_Rows {
  int stage;  // 0 or 1
  const char* n;
  int supply_comp, supply_in, supply_out, supply_flow, supply_velocity;
  int regulator, controlling, wide_open, set_pressure, reg_in, reg_out, reg_flow;
  int intermediate_comp, intermediate_efficiency, intermediate_eq, int_in, int_out, int_flow, int_velocity;
  int relief, sizing, relief_set, build_up, valves, rlf_in, rlf_out, rlf_flow, status;
  int stack_comp, stack_check, stack_in, stack_out, stack_flow, stack_velocity;
};
// By line: supply; regulator; intermediate; relief valve; stack.
constexpr Stage_Rows First{0, "1",                                 //
                           0, 119, 100, 101, 102,                  //
                           5, 120, 103, 6, 104, 105, 106,          //
                           1, 21, 39, 107, 108, 109, 110,          //
                           8, 111, 9, 10, 11, 112, 113, 114, 115,  //
                           2, 0, 116, 123, 117, 118};
constexpr Stage_Rows Second{1, "2",                                  //
                            3, 219, 200, 201, 202,                   //
                            14, 220, 203, 15, 204, 205, 206,         //
                            4, 7, 16, 207, 208, 209, 210,            //
                            17, 211, 18, 19, 20, 212, 213, 214, 215, //
                            5, 1, 216, 223, 217, 218};

// The sizing factor with its area unit while the screen shows that unit list.
Station_Row Sizing_Field(int dat) {
  return Row_Custom([dat](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v) {
    p.Field("Sizing Factor", v.With_Shown_Unit(dat, Is_Shown(d, Unit_List(dat))));
  });
}

void Add_Stage(Station_Rows& rows, const Stage_Rows& s) {
  const std::string n = s.n;
  const bool first = s.stage == 0;
  // Supply.
  rows.insert(rows.end(), {Row_Heading("Supply " + n + " Data..."), Row_Blank()});
  if (first)
    rows.insert(rows.end(), {Row_Field("Maximum Inlet Pressure", {Dat(2), Unit_List(2)}),
                             Row_Field("Minimum Inlet Pressure", {Dat(1), Units_Label(1)}),
                             Row_Custom([](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v) {
                               p.Do([&] {
                                 Print_Elevation_Line(d.gas.Patm_Method, v.Caption(3, "Elevation:"), v.Dat(3),
                                                      v.Unit(3), p.Page());
                               });
                             }),
                             Row_Field("Average Flowing Temperature", {Dat(4), Unit_List(4)}), Row_Blank()});
  rows.insert(rows.end(), {Row_Components(s.supply_comp, "Supply Piping"), Row_Blank()});
  if (first)
    rows.insert(rows.end(), {Row_Field("Supply Pipe Efficiency", {Dat(0), Unit_List(0)}),
                             Row_Field("Supply Pipe Flow Equation", Data_List(1)), Row_Blank()});
  rows.insert(rows.end(), {Row_Field("Inlet Pressure", Dat(s.supply_in)),
                           Row_Field("Outlet Pressure", Dat(s.supply_out)), Row_Field("Flow Rate", Dat(s.supply_flow)),
                           // The first stage's velocity unit is a list beside it; the others carry theirs.
                           first ? Row_Field("Maximum Velocity", {Dat(s.supply_velocity), Unit_List(s.supply_velocity)})
                                 : Row_Field("Maximum Velocity", Dat(s.supply_velocity))});
  // Regulator.
  rows.insert(
      rows.end(),
      {Row_Heading("Regulator " + n + " Data..."), Row_Blank(),
       Row_Field("Regulator Size/Type", Data_List(s.regulator)), Row_Blank(),
       Row_Field("Controlling Valve Factor", Dat(s.controlling)), Row_Field("Wide-open Valve Factor", Dat(s.wide_open)),
       Row_Blank(), Row_Field("Set Pressure", {Dat(s.set_pressure), Unit_List(s.set_pressure)}), Row_Blank(),
       Row_Field("Inlet Pressure", Dat(s.reg_in)), Row_Field("Outlet Pressure", Dat(s.reg_out)),
       Row_Field("Flow Rate", Dat(s.reg_flow)), Row_Blank(),
       Row_Custom([stage = s.stage](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls&) {
         p.Field(stage == 0 ? "Operating Mode" : "Operating Status", Two_Stage_Regulator_Mode(stage, Style(d)));
       })});
  // Intermediate piping.
  rows.insert(rows.end(),
              {Row_Heading("Intermediate " + n + " Piping Data..."), Row_Blank(),
               Row_Components(s.intermediate_comp, "Intermediate Piping"), Row_Blank(),
               Row_Field("Intermediate Pipe Efficiency",
                         {Dat(s.intermediate_efficiency), Units_Label(s.intermediate_efficiency)}),
               Row_Field("Intermediate Pipe Flow Equation", Data_List(s.intermediate_eq)), Row_Blank(),
               Row_Field("Inlet Pressure", Dat(s.int_in)), Row_Field("Outlet Pressure", Dat(s.int_out)),
               Row_Field("Flow Rate", Dat(s.int_flow)), Row_Field("Maximum Velocity", Dat(s.int_velocity))});
  // Relief valve.
  rows.insert(
      rows.end(),
      {Row_Heading("Relief Valve " + n + " Data..."), Row_Blank(),
       Row_Field("Relief Valve Size/Type", Data_List(s.relief)), Sizing_Field(s.sizing), Row_Blank(),
       Row_Field("Set Pressure", {Dat(s.relief_set), Unit_List(s.relief_set)}),
       Row_Field("Minimum Build-up Pressure", {Dat(s.build_up), Units_Label(s.build_up)}),
       // The count as a whole number ("2" for the entry "2").
       Row_Custom([valves = s.valves](Report_Steps& p, const Station_Print_Data&, const Shown_Controls& v) {
         p.Field("Number Of Valves", Format_Value(Text_To_Value(v.List(valves)), 0));
       }),
       Row_Blank(), Row_Field("Inlet Pressure", Dat(s.rlf_in)), Row_Field("Outlet Pressure", Dat(s.rlf_out)),
       Row_Field("Flow Rate", Dat(s.rlf_flow)), Row_Blank(), Row_Wrapped({"Operating Status: ", Dat(s.status)})});
  // Stack: the first stage's efficiency and equation serve both stacks.
  rows.insert(
      rows.end(),
      {Row_Heading("Stack " + n + " Piping Data..."), Row_Blank(), Row_Components(s.stack_comp, "Stack Piping"),
       Row_Blank(), Row_Field("Stack Pipe Efficiency", {Dat(40), Units_Label(40)}),
       Row_Field("Stack Pipe Flow Equation", Data_List(12)), Row_Blank(), Row_Field("Inlet Pressure", Dat(s.stack_in)),
       Row_Custom([check = s.stack_check, out = s.stack_out](Report_Steps& p, const Station_Print_Data&,
                                                             const Shown_Controls& v) {
         p.Field("Outlet Pressure", v.Dat(out) + (v.Checked(check) ? " (Set To Atmospheric Pressure)" : ""));
       }),
       Row_Field("Flow Rate", Dat(s.stack_flow)), Row_Field("Maximum Velocity", Dat(s.stack_velocity))});
}

// The compliance tab's pressure table of the standard report: a group of five lines a section.
struct Pressure_Group {
  const char* label;
  const char* short_label;
  int maop, allowable, calculated, percent;
};
constexpr Pressure_Group Pressure_Groups[5] = {{"  Upstream (First Cut Supply):", "  Supply 1:", 25, 306, 307, 308},
                                               {"  Intermediate (First Cut):", "  Intermediate 1:", 26, 309, 310, 311},
                                               {"  Upstream (Second Cut Supply):", "  Supply 2:", 27, 312, 313, 314},
                                               {"  Intermediate (Second Cut):", "  Intermediate 2:", 28, 315, 316, 317},
                                               {"  Outlet:", "  Outlet:", 29, 318, 319, 320}};

const char* const Comments[5] = {
    "The Supply Elevation is used for all piping and regulators.",
    "The Supply Flowing temperature is used for all piping.",
    "The First Stage Stack Efficiency and Flow Equation are used for the Second Stage Stack piping.",
    "The Second Stage Intermediate Efficiency and Flow Equation are used for the Outlet piping.",
    "The Relief Set Pressure is assumed to be sensed at the relief valve inlet."};

// A device of the notes: its row of its table, none for a code that names no row (no entry
// chosen, code 0, or past the table's end), so that nothing is read outside the table.
Device_Lines Regulator_Lines(const Station_Print_Data& d, int list, int stage, const char* name, const char* flow) {
  Device_Lines lines{.name = name, .flow_name = flow, .flow_always = true};
  if (const Reg_Record* r = Regulator_Row(d.shown.Code(Role::DAT_LST, list))) {
    const bool failed = Two_Stage_Regulator_Mode(stage, Style(d)) == "Failed Wide-Open";
    lines.chosen = true;
    lines.flow = Reg_Eq_Ref(failed ? r->failed_eq : r->control_eq);
    lines.data = r->reference.Value();
    lines.description = r->description.Value();
  }
  return lines;
}
Device_Lines Relief_Lines(const Station_Print_Data& d, int list, const char* name, const char* flow) {
  Device_Lines lines{.name = name, .flow_name = flow, .flow_always = true};
  const int row = d.shown.Code(Role::DAT_LST, list);
  if (const Relief_Record* r = Relief_Row(row)) {
    lines.chosen = true;
    lines.flow = Relief_Eq_Ref(row);
    lines.data = r->reference.Value();
    lines.description = r->description.Value();
  }
  return lines;
}

Station_Row Calculation_Notes() {
  return Row_Custom([](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls&) {
    const int style = Style(d);
    p.Do([&] { Print_Notes_Heading(p.Page()); });
    if (d.results_valid) {
      p.Blank();
      p.Wrapped("Comments:");
      for (const char* c : Comments) p.Wrapped(c, 0.1);
      const bool minimum = style == 0 || style == 1 || style == 3;
      p.Wrapped(minimum ? "The Minimum Downstream Flow Rate was used in the calculations"
                        : "The Maximum Downstream Flow Rate was used in the calculations",
                0.1);
      p.Wrapped("The Downstream Flow Rate is applied at the downstream end of the Downstream piping.", 0.1);
    }
    p.Blank();
    p.Wrapped("References:");
    const std::pair<const char*, int> pipes[4] = {{"Supply 1 Pipe Flow Equation - ", 1},
                                                  {"Intermediate 1 & Supply 2 Pipe Flow Equation - ", 39},
                                                  {"Stack 1 & 2 Pipe Flow Equation - ", 12},
                                                  {"Intermediate 2 & Outlet Pipe Flow Equation - ", 16}};
    for (const auto& [text, list] : pipes) p.Wrapped(text + Pipe_Eq_Ref(d.shown.Code(Role::DAT_LST, list)), 0.1);
    Device_Notes(p,
                 {Regulator_Lines(d, 5, 0, "First Stage Regulator", "Regulator 1 Flow"),
                  Relief_Lines(d, 8, "First Stage Relief Valve", "Relief 1 Valve Flow"),
                  Regulator_Lines(d, 14, 1, "Second Stage Regulator", "Regulator 2 Flow"),
                  Relief_Lines(d, 17, "Second Stage Relief Valve", "Relief 2 Valve Flow")},
                 d.notes.Notes_Text, {.blank_before_each_description = true});
  });
}

Station_Rows Standard_Rows() {
  const auto shown = [](int dat) { return While_Shown(Dat(dat)); };
  Station_Rows rows = {
      Row_Head("Regulator & Relief Valve 2 Stage System Calculation - Standard Report"),
      Row_Site(31),
      Row_Blank(),
      Row_Reviews({36, 38, 5, 37}, false),
      Row_Blank(),
      Row_Field("Operating / Calculation Method", Data_List(30)),
      Row_Filename(),
      Row_Schematic(0),
      Row_Heading("First Stage Values >>>"),
  };
  Add_Stage(rows, First);
  rows.push_back(Row_Heading("Second Stage Values >>>"));
  Add_Stage(rows, Second);
  rows.insert(
      rows.end(),
      {Row_Heading("Outlet Piping Data..."), Row_Blank(),
       Row_Field("Minimum Downstream Flow Rate", {Dat(23), Unit_List(23)}),
       Row_Field("Maximum Downstream Flow Rate", {Dat(24), Units_Label(24)}), Row_Blank(),
       Row_Components(6, "Outlet Piping"), Row_Blank(),
       // The second stage's intermediate efficiency and equation serve the outlet.
       Row_Field("Outlet Pipe Efficiency", {Dat(7), Units_Label(7)}),
       Row_Field("Outlet Pipe Flow Equation", Data_List(16)), Row_Blank(), Row_Field("Inlet Pressure", Dat(300)),
       Row_Field("Outlet Pressure", Dat(302)), Row_Field("Flow Rate", Dat(301)),
       Row_Field("Maximum Velocity", Dat(303)),

       Row_Heading("Compliance Data..."), Row_Blank(), Row_Wrapped("Capacity Comparision..."),
       Row_When(Row_Wrapped("  Upstream Devices:"), shown(304)),
       Row_When(Row_Two("    Regulator Capacity", Dat(304), "Total Relief Valve Capacity", Dat(305)), shown(304)),
       Row_When(Row_Blank(),
                [](const Station_Print_Data& d) { return Is_Shown(d, Dat(304)) && Is_Shown(d, Dat(321)); }),
       Row_When(Row_Wrapped("  Downstream Devices:"), shown(321)),
       Row_When(Row_Two("    Regulator Capacity", Dat(321), "Total Relief Valve Capacity", Dat(322)), shown(321)),
       Row_Blank(), Row_Wrapped("Pressure Comparison...")});
  for (const Pressure_Group& g : Pressure_Groups) {
    if (&g != Pressure_Groups) rows.push_back(Row_Blank());
    const Control_Ref unit = Units_Label(g.maop);
    rows.insert(rows.end(), {Row_Field(g.label), Row_Field("    MAOP", {Dat(g.maop), unit}),
                             Row_Field("    Maximum Allowable Value", {Dat(g.allowable), unit}),
                             Row_Field("    Maximum Calculated Value", {Dat(g.calculated), unit}),
                             Row_Field("    Percent(%) of MAOP", Dat(g.percent))});
  }
  rows.insert(rows.end(), {Row_Gas_Block(), Calculation_Notes()});
  return rows;
}

// The capacity comparison of the short report and the inspection form, from the captions and
// visibility the style gives the summary's labels.
Station_Row Capacity_Lines() {
  return Row_Custom([](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v) {
    const auto label = [&](int lbl) { return Trim_Caption(v.Caption(lbl, "")); };
    if (Is_Shown(d, {Role::LBL, 304})) {
      if (Is_Shown(d, {Role::LBL, 305}))
        p.Two("  " + label(304), v.Dat(304), label(305), v.Dat(305));
      else
        p.Field("  " + label(304) + " ", v.Dat(304));
    }
    if (Is_Shown(d, {Role::LBL, 321}) && Is_Shown(d, {Role::LBL, 322}))
      p.Two("  " + label(321), v.Dat(321), label(322), v.Dat(322));
  });
}

// "Valve Factor" by the regulator's role in the style, beside the set pressure.
Station_Row Valve_Factor_Line(int stage, int set_pressure) {
  return Row_Custom([stage, set_pressure](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v) {
    p.Two("Valve Factor", v.Dat(Two_Stage_Valve_Factor(stage, Style(d))), "Set Pressure",
          Shown_Controls::With(v.Dat(set_pressure), v.Unit(set_pressure)));
  });
}

// The sizing factor with its unit while the unit list shows, as a cell of a two-field line.
Station_Row Sizing_And_Set(int sizing, int set_pressure) {
  return Row_Custom([sizing, set_pressure](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v) {
    p.Two("Sizing Factor", v.With_Shown_Unit(sizing, Is_Shown(d, Unit_List(sizing))), "Set Pressure",
          Shown_Controls::With(v.Dat(set_pressure), v.Unit(set_pressure)));
  });
}

Station_Rows Short_Rows() {
  Station_Rows rows = {
      Row_Head("Regulator & Relief Valve 2 Stage System Calculation - Short Report"),
      Row_Site(31),
      Row_Reviews({36, 38, 5, 37}, true),
      Row_Blank(),
      Row_Wrapped({"Operating Mode: ", Data_List(30)}),
      // The file's path as stored, its letter case kept.
      Row_Custom([](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls&) {
        if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
      }),
      Row_Schematic(1),
      Row_Heading("First Stage Regulator Data/Results..."),
      Row_Blank(),
      Valve_Factor_Line(0, 6),
      Row_Two("Inlet Pressure", Dat(104), "Outlet Pressure", Dat(105)),
      Row_Field("Flow Rate", Dat(106)),
      Row_Heading("First Stage Relief Valve Data/Results..."),
      Row_Blank(),
      Sizing_Field(111),
      Row_Two("Set Pressure", {Dat(9), Unit_List(9)}, "Min Build-up Pressure", {Dat(10), Units_Label(10)}),
      Row_Two("Inlet Pressure", Dat(112), "Outlet Pressure", Dat(113)),
      Row_Field("Flow Rate", Dat(114)),
      Row_Heading("Second Stage Regulator Data/Results..."),
      Row_Blank(),
      Valve_Factor_Line(1, 15),
      Row_Two("Inlet Pressure", Dat(204), "Outlet Pressure", Dat(205)),
      Row_Field("Flow Rate", Dat(206)),
      Row_Heading("Second Stage Relief Valve Data..."),
      Row_Blank(),
      Sizing_And_Set(211, 18),
      Row_Two("Inlet Pressure", Dat(212), "Outlet Pressure", Dat(213)),
      Row_Field("Flow Rate", Dat(214)),
      Row_Heading("Compliance Data..."),
      Row_Blank(),
      Row_Wrapped("Capacity Comparision..."),
      Capacity_Lines(),
      Row_Blank(),
      Row_Wrapped("Pressure Comparision..."),
      Row_Four("", "MAOP", "Max Allowable", "Max Calculated"),
  };
  for (const Pressure_Group& g : Pressure_Groups)
    rows.push_back(Row_Four(g.short_label, {Dat(g.maop), Units_Label(g.maop)}, {Dat(g.allowable), Units_Label(g.maop)},
                            {Dat(g.calculated), Units_Label(g.maop)}));
  rows.push_back(Row_Custom([](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls&) {
    Closing_Notes(p, d.notes.Notes_Text);
  }));
  return rows;
}

// "(2) Valves", "(1) Valve", "() Valve": the count list's text and the plural by its number.
Station_Row Relief_Count_Line(int relief, int valves) {
  return Row_Custom([relief, valves](Report_Steps& p, const Station_Print_Data&, const Shown_Controls& v) {
    const std::string plural = Text_To_Value(v.List(valves)) > 1 ? "s" : "";
    p.Two("Relief Valve Size/Type", v.List(relief), "(" + v.List(valves) + ") Valve" + plural, "");
  });
}

Station_Row Heading_1(std::string text) {
  return Row_Custom([text = std::move(text)](Report_Steps& p, const Station_Print_Data&, const Shown_Controls&) {
    p.Heading(text, 1);
  });
}

// A stage's regulator and relief valve on the inspection form.
void Add_Inspection_Stage(Station_Rows& rows, const Stage_Rows& s) {
  const std::string stage = s.stage == 0 ? "First Stage " : "Second Stage ";
  rows.insert(rows.end(), {Heading_1(stage + "Regulator Data..."), Row_Blank(),
                           Row_Field("Regulator Size/Type", Data_List(s.regulator)),
                           Valve_Factor_Line(s.stage, s.set_pressure),
                           Row_Two("Inlet Pressure", Dat(s.reg_in), "Outlet Pressure", Dat(s.reg_out)),
                           Heading_1(stage + "Relief Valve Data..."), Row_Blank(), Relief_Count_Line(s.relief, s.valves),
                           Sizing_And_Set(s.sizing, s.relief_set),
                           Row_Two("Inlet Pressure", Dat(s.rlf_in), "Outlet Pressure", Dat(s.rlf_out))});
}

Station_Rows Inspection_Rows() {
  Station_Rows rows = {Row_Custom([](Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v) {
    Inspection_Opening(p, "Regulator & Relief Valve 2 Stage System - Inspection", d.notes, d.calc_path, v, 31, 5, "",
                       false);
  })};
  Add_Inspection_Stage(rows, First);
  Add_Inspection_Stage(rows, Second);
  rows.insert(rows.end(), {
                              Heading_1("Compliance Data..."),
                              Row_Blank(),
                              Row_Wrapped("Capacity Comparision..."),
                              Capacity_Lines(),
                              Heading_1("Field Inspection..."),
                              Row_Blank(),
                              Row_Custom([](Report_Steps& p, const Station_Print_Data&, const Shown_Controls&) {
                                Inspection_Check_List(p);
                              }),
                              Row_Field("Set Points... "),
                              Row_Set_Point("First Stage Regulator", 6),
                              Row_Set_Point("First Stage Relief Valve", 9),
                              Row_Set_Point("Second Stage Regulator", 15),
                              Row_Set_Point("Second Stage Relief Valve", 18),
                              Row_Custom([](Report_Steps& p, const Station_Print_Data&, const Shown_Controls&) {
                                Inspection_Closing(p);
                              }),
                          });
  return rows;
}

int Run_Report(const Station_Print_Data& d, int footer_no_date, const Station_Rows& rows) {
  return Run_Station_Rows(d, Shown(d), Prompt_Check_Printer, footer_no_date, rows);
}

}  // namespace

std::string Two_Stage_Regulator_Mode(int stage, int calc_style) {
  const bool failed = calc_style == 0 || calc_style == 1 || calc_style == (stage == 0 ? 3 : 4);
  return failed ? "Failed Wide-Open" : "Normal Controlling";
}

int Two_Stage_Valve_Factor(int stage, int calc_style) {
  const bool controlling = calc_style == 2 || calc_style == 5 || calc_style == (stage == 0 ? 4 : 3);
  if (stage == 0) return controlling ? 120 : 103;
  return controlling ? 220 : 203;
}

const std::vector<Schematic_Data_Label>& Two_Stage_Data_Labels() {
  // The data texts print beside their parts: the pipes' under them, the regulators' above them,
  // each relief valve's right of it and each stack's right of its top.
  static const std::vector<Schematic_Data_Label> labels = {{200, {Role::COMP, 0}, "No Supply Piping", -1, 494, 1582},
                                                           {201, {Role::DAT_LST, 5}, "", -1, 1747, 494},
                                                           {202, {Role::COMP, 1}, "No Int Piping", -1, 2530, 1582},
                                                           {203, {Role::COMP, 2}, "No Stack Piping", -1, 3873, 40},
                                                           {204, {Role::DAT_LST, 8}, "", 11, 3956, 791},
                                                           {205, {Role::COMP, 3}, "No Supply Piping", -1, 4368, 1582},
                                                           {206, {Role::DAT_LST, 14}, "", -1, 5769, 494},
                                                           {207, {Role::COMP, 4}, "No Int Piping", -1, 6264, 1582},
                                                           {208, {Role::DAT_LST, 17}, "", 20, 7730, 791},
                                                           {209, {Role::COMP, 5}, "No Stack Piping", -1, 7665, 40},
                                                           {210, {Role::COMP, 6}, "No Outlet Piping", -1, 8159, 1582}};
  return labels;
}

const std::vector<Control_Ref>& Two_Stage_Watched_Controls() {
  static const std::vector<Control_Ref> watched = {
      {Role::LBL, 304}, {Role::LBL, 305}, {Role::LBL, 321}, {Role::LBL, 322},      {Role::DAT, 304},
      {Role::DAT, 305}, {Role::DAT, 321}, {Role::DAT, 322}, {Role::UNIT_LST, 111}, {Role::UNIT_LST, 211}};
  return watched;
}

Station_Print_Data Two_Stage_Print_Data_Of(Station_Screen& screen) {
  Station_Print_Data d = Live_Print_Data_Of(screen, Two_Stage_Data_Labels(), Two_Stage_Watched_Controls());
  // Two stations' parts share the width of one drawing: on one line the data texts run past
  // the parts they name.
  d.two_line_data = true;
  return d;
}

int Print_Two_Stage_Calc(const Station_Print_Data& d) {
  static const Station_Rows rows = Standard_Rows();
  return Run_Report(d, 0, rows);
}

int Print_Two_Stage_Calc_Short(const Station_Print_Data& d) {
  static const Station_Rows rows = Short_Rows();
  return Run_Report(d, 0, rows);
}

int Print_Two_Stage_Calc_Inspection(const Station_Print_Data& d) {
  static const Station_Rows rows = Inspection_Rows();
  return Run_Report(d, 1, rows);
}

int Print_Two_Stage_Report(const Station_Print_Data& data, int report_style) {
  Printer_Surface_Scope printer;
  if (report_style == 1) return Print_Two_Stage_Calc_Inspection(data);
  if (report_style == 2) return Print_Two_Stage_Calc_Short(data);
  return Print_Two_Stage_Calc(data);
}

}  // namespace kx
