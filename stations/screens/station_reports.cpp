#include "stations/screens/station_reports.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/shell/literature_refs.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "stations/engine/schematic_geometry.h"
#include "stations/screens/station_report_sections.h"
#include "stations/screens/station_schematic.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_design.h"
#include "stations/engine/station_file.h"
#include "stations/screens/station_report_rows.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The screen's texts; where the screen has no UNITS label, the unit list it repeats.
class Shown : public Shown_Controls {
 public:
  explicit Shown(const Calc_Print_Data& d)
      : Shown_Controls(d),
        d_(d) {}
  int Style() const { return d_.shown.Code(Role::LST, regrlf::Style); }
  // A design-grid cell as the table counts it (row 0 and column 0 its headings); a row
  // caption the snapshot lacks is the grid's own.
  std::string Cell(int grid, int row, int col) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(std::max(g.code, 0)) + static_cast<size_t>(col);
    std::string text = row >= 0 && col < g.code && at < g.lines.size() ? g.lines[at] : "";
    if (text.empty() && col == 0 && row >= 1) {
      if (grid == Limits_Grid && row <= 3) return Limits_Row_Captions()[static_cast<size_t>(row - 1)];
      if (grid == Requirements_Grid && row <= Station_Design_Rows)
        return Design_Rows()[static_cast<size_t>(row - 1)].first;
    }
    return text;
  }
  // Rows of a grid, its heading row included.
  int Grid_Rows(int grid) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    return g.code > 0 ? static_cast<int>(g.lines.size()) / g.code : 0;
  }

 private:
  const Calc_Print_Data& d_;
};

}  // namespace

Station_Schematic_State Design_Schematic(int calc_style) {
  const Schematic_Geometry& g = RegRlf_Schematic();
  Station_Schematic_State s;
  s.width = g.width;
  s.height = g.height;
  for (const Schematic_Label& l : g.labels) s.labels.push_back({double(l.left), double(l.top), l.caption, l.index});
  const Schematic_Colours c = Colours_Of_Style(calc_style);
  const std::uint32_t pipes[4] = {c.supply, c.intermediate, c.outlet, c.stack};
  // The connections, then the pipes over them.
  for (const Schematic_Line& l : g.lines)
    if (l.index >= 100 && l.index <= 103) s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), l.colour});
  for (const Schematic_Line& l : g.lines)
    if (l.index >= 200 && l.index <= 203)
      s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), pipes[l.index - 200], true, true});
  const bool failed = calc_style == 1;
  for (const Schematic_Picture& p : g.pictures)
    if (p.index >= 100)
      s.pictures.push_back({double(p.left), double(p.top), 480, 480, Schematic_Picture_Png(p), (p.index % 100 == 1) == failed});
  return s;
}

Report_Drawing Schematic_Drawing(const Station_Schematic_State& sc, const std::vector<std::string>& label_texts) {
  Report_Drawing r;
  r.width_twips = sc.width;
  r.height_twips = sc.height;
  for (size_t i = 0; i < sc.labels.size(); ++i)
    r.texts.push_back({sc.labels[i].left, sc.labels[i].top, i < label_texts.size() ? label_texts[i] : sc.labels[i].caption});
  // A pipe is drawn whether shown or not; a connection only while shown.
  for (const auto& l : sc.lines) r.lines.push_back({l.x1, l.y1, l.x2, l.y2, l.color, l.thick, l.thick || l.visible});
  // The pictures at their own size, a third of an inch; the higher index over the lower.
  for (const auto& p : sc.pictures) r.pictures.push_back({p.left, p.top, p.width, p.height, p.png, p.visible});
  return r;
}

const std::vector<Schematic_Data_Label>& RegRlf_Data_Labels() {
  using namespace regrlf;
  static const std::vector<Schematic_Data_Label> labels = {
      {Supply_Label, {Role::COMP, Supply_Piping}, "No Supply Piping"},
      {Regulator_Label, {Role::DAT_LST, Regulator_Code}},
      {Intermediate_Label, {Role::COMP, Intermediate_Piping}, "No Int Piping"},
      {Outlet_Label, {Role::COMP, Outlet_Piping}, "No Outlet Piping"},
      {Relief_Label, {Role::DAT_LST, Relief_Code}, "", Valve_Count},
      {Stack_Label, {Role::COMP, Stack_Piping}, "No Stack Piping"}};
  return labels;
}

namespace {

// A data text in two lines: a piping entry's size over its length (they stand two blanks
// apart), any other text broken at the blank nearest its middle; empty for a single word or a
// text short enough to stand on one line beside any part.
std::string Two_Lines(const std::string& text) {
  if (text.size() <= 12) return {};
  const size_t apart = text.find("  ");
  if (apart != std::string::npos && apart > 0) {
    const size_t next = text.find_first_not_of(' ', apart);
    if (next != std::string::npos) return text.substr(0, apart) + "\n" + text.substr(next);
  }
  size_t best = std::string::npos;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != ' ') continue;
    const auto off = [&](size_t at) { return at > text.size() / 2 ? at - text.size() / 2 : text.size() / 2 - at; };
    if (best == std::string::npos || off(i) < off(best)) best = i;
  }
  if (best == std::string::npos) return {};
  return text.substr(0, best) + "\n" + text.substr(best + 1);
}

}  // namespace

const Station_Schematic_Shown& Station_Schematic_Of(const Calc_Print_Data& d) {
  return d.Drawing_Or_Default<Station_Schematic_Shown>();
}

Station_Schematic_Shown& Station_Schematic_In(Calc_Print_Data& d) { return d.Set_Drawing<Station_Schematic_Shown>(); }

Report_Drawing Station_Drawing(const Calc_Print_Data& d, int data_flag) {
  const Shown shown(d);
  const Station_Schematic_Shown& drawn = Station_Schematic_Of(d);
  const Station_Schematic_State schematic = drawn.take ? drawn.take() : drawn.schematic;
  std::vector<std::string> texts;
  std::vector<Schematic_Data_Label> anchors;
  if (data_flag != 0) {
    for (const auto& l : schematic.labels) {
      std::string text = l.caption;
      Schematic_Data_Label at;
      for (const Schematic_Data_Label& data : drawn.data_labels) {
        if (data.lbl != l.index) continue;
        if (data.control.role == Role::COMP) {
          text = First_Component(shown.Components(data.control.index), data.none);
        } else {
          text = shown.Text(data.control.role, data.control.index);
          if (data.count_list >= 0) text = "(" + shown.List(data.count_list) + ") " + text;
        }
        at = data;
      }
      texts.push_back(text);
      anchors.push_back(at);
    }
  }
  Report_Drawing drawing = Schematic_Drawing(schematic, texts);
  if (drawn.two_line_data && data_flag != 0) {
    for (size_t i = 0; i < anchors.size() && i < drawing.texts.size(); ++i) {
      Report_Drawing::Text& t = drawing.texts[i];
      if (anchors[i].print_left >= 0) t.left = anchors[i].print_left;
      if (anchors[i].print_top >= 0) t.top = anchors[i].print_top;
      const std::string two = Two_Lines(t.text);
      if (two.empty()) continue;
      t.other_form = t.text;
      t.text = two;
    }
    // Room under the pipes for a row of two-line texts at a large printer font.
    drawing.height_twips += 300;
  }
  return drawing;
}

bool Print_Schematic(const Calc_Print_Data& d, int data_flag, std::int16_t& page) {
  return Print_Drawing_Section(
      {"Schematic...", [&] { return Station_Drawing(d, data_flag); }, [&d] { d.Pause_Flashing(); },
       [&d] { d.Resume_Flashing(); }},
      page);
}

Report_Rows Station_Closing_Rows(bool compressibility) {
  using namespace regrlf;
  Gas_Print_Flags flags;
  flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
  flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
  if (!compressibility) flags.Compressibility_Method = -1;  // the block says there is none
  const auto results = [](Report_Row row) { return Report_With_Results(std::move(row)); };
  return {
      Report_Gas_Block(flags),
      Report_Custom([](const Calc_Print_Data&, std::int16_t& page) { Print_Notes_Heading(page); }),
      results(Report_Blank()),
      results(Row_Wrapped("Comments:")),
      results(Row_Wrapped("The Supply elevation is used to calculate results for all pipe sections and devices.", 0.1)),
      results(Row_Wrapped("The Intermediate pipe flow equation is used to calculate results for the Intermediate and "
                          "Downstream pipe section.",
                          0.1)),
      results(Row_Wrapped("The Relief Valve set pressure is assumed to be sensed at the Relief Valve inlet.", 0.1)),
      results(Report_Only(Row_Wrapped("The Minimum Downstream Flow Rate was used in the calculations", 0.1),
                          [](const Calc_Print_Data& d) { return d.Code(Role::LST, Style) == 1; })),
      results(Report_Only(Row_Wrapped("The Maximum Downstream Flow Rate was used in the calculations", 0.1),
                          [](const Calc_Print_Data& d) { return d.Code(Role::LST, Style) != 1; })),
      results(Row_Wrapped("The Downstream Flow Rate is applied at the downstream end of the Outlet Piping.", 0.1)),
      Report_Blank(),
      Row_Wrapped("References:"),
      Report_Expanded([](const Calc_Print_Data& d) {
        Report_Rows rows = Pipe_Equation_Rows(d, {{"Supply Pipe Flow Equation - ", Supply_Equation},
                                                  {"Intermediate & Outlet Pipe Flow Equation - ", Intermediate_Equation},
                                                  {"Stack Pipe Flow Equation - ", Stack_Equation}});
        // The first relief valve's references only; a device that is not chosen has no
        // equation, reference or description to print.
        const int style = d.Code(Role::LST, Style);
        const int reg_row = d.Code(Role::DAT_LST, Regulator_Code), rlf_row = d.Code(Role::DAT_LST, Relief_Code);
        Device_Lines regulator{.name = "Regulator"}, relief{.name = "Relief Valve"};
        if (const Reg_Record* reg = Regulator_Row(reg_row))
          regulator = {true, "Regulator", Reg_Eq_Ref(style == 1 ? reg->failed_eq : reg->control_eq),
                       reg->reference.Value(), reg->description.Value()};
        if (const Relief_Record* rlf = Relief_Row(rlf_row))
          relief = {true, "Relief Valve", Relief_Eq_Ref(rlf_row), rlf->reference.Value(), rlf->description.Value()};
        Append(rows, Device_Notes_Rows({regulator, relief}, d.notes.Notes_Text));
        return rows;
      }),
  };
}

namespace {

using When = std::function<bool(const Calc_Print_Data&)>;

int Style_Of(const Calc_Print_Data& d) {
  using namespace regrlf;
  return d.shown.Code(Role::LST, Style);
}
When Style_Is(int style) {
  return [style](const Calc_Print_Data& d) { return Style_Of(d) == style; };
}
When Style_Not(int style) {
  return [style](const Calc_Print_Data& d) { return Style_Of(d) != style; };
}
bool Area_Unit_Shown(const Calc_Print_Data& d) { return !d.Hides(Role::UNIT_LST, regrlf::Sizing_Factor); }
bool Area_Unit_Hidden(const Calc_Print_Data& d) { return d.Hides(Role::UNIT_LST, regrlf::Sizing_Factor); }

// A control's text with a unit's, then `after`.
Row_Text Valued(const std::string& text, Control_Ref control, Control_Ref unit, std::string after = "") {
  Row_Text t(text, control, std::move(after));
  t.unit = unit;
  return t;
}

// Review date, reviewed by, previous and next review date.
constexpr std::array<int, 4> Review_Dats = {regrlf::Review_Date, regrlf::Reviewed_By, regrlf::Previous_Review, regrlf::Next_Review};

// A line whose label the screen's caption gives (by style, where the screen has none), its
// colon trimmed.
Report_Row Captioned_Field(int lbl, std::string failed, std::string otherwise) {
  return Report_Expanded([=](const Calc_Print_Data& d) {
    const std::string caption = d.Has(Role::LBL, lbl) ? d.Text(Role::LBL, lbl) : Style_Of(d) == 1 ? failed : otherwise;
    return Report_Rows{Report_Field(Trim_Caption(caption), Dat(lbl))};
  });
}


// The regulator's values of the short report and the inspection form.
Report_Rows Regulator_Values() {
  using namespace regrlf;
  return {Row_Two("Valve Factor", Dat(Regulator_Factor), "Set Pressure",
                  {Dat(Regulator_Set_Pressure), Unit_List(Regulator_Set_Pressure)}),
          Row_Two("Inlet Pressure", Dat(Regulator_Inlet_Pressure), "Outlet Pressure", Dat(Regulator_Outlet_Pressure)),
          Report_Field("Flow Rate", Dat(Regulator_Flow))};
}

// The capacity comparison of the short report and the inspection form: none for the
// maximum-capacity styles.
Report_Rows Capacity_Rows() {
  using namespace regrlf;
  return {Row_Wrapped("Capacity Comparision..."),
          Report_Only(Row_Two("  Maximum Station Capacity", Dat(Capacity), "Required Capacity", Dat(Required_Capacity)),
                   Style_Is(0)),
          Report_Only(Row_Two("  Failed Regulator Capacity", Dat(Capacity), "Relief Valve Capacity",
                           Dat(Required_Capacity)),
                   Style_Is(1))};
}

// The sections' MAOPs with their allowed and calculated pressures, each section's in the unit
// of its MAOP.
struct Section_Pressures {
  const char* label;
  int maop, allowable, calculated;
};
constexpr Section_Pressures Section_Rows[3] = {
    {"  Upstream (Supply):", regrlf::Supply_MAOP, regrlf::Supply_Allowable, regrlf::Supply_Calculated},
    {"  Intermediate:", regrlf::Intermediate_MAOP, regrlf::Intermediate_Allowable, regrlf::Intermediate_Calculated},
    {"  Outlet:", regrlf::Outlet_MAOP, regrlf::Outlet_Allowable, regrlf::Outlet_Calculated}};

}  // namespace

Report_Rows Relief_Piping_Results(const Piping_Result_Fields& f) {
  return {Report_Field("Inlet Pressure", Dat(f.in)),     Report_Field("Outlet Pressure", Dat(f.out)),
          Report_Field(f.temperature_label, Dat(f.temperature)), Report_Blank(),
          Report_Field("Flow Rate", Dat(f.flow)),        Report_Field("Maximum Velocity", Dat(f.velocity))};
}

Report_Rows Relief_Valve_Rows(const Relief_Valve_Fields& f, Report_Rows pressures) {
  Report_Rows rows = {Report_Field("Relief Valve Size/Type", Data_List(f.list))};
  Append(rows, Sizing_Factor_Rows(f.factor));
  rows.push_back(Report_Blank());
  Append(rows, pressures);
  Append(rows, {Report_Field("Number Of Valves", Data_List(f.count)), Report_Blank(),
                Report_Field("Inlet (Build-up) Pressure", Dat(f.in)), Report_Field("Outlet (Back) Pressure", Dat(f.out)),
                Report_Field("Outlet Temperature", Dat(f.temperature)), Report_Blank(), Report_Field("Flow Rate", Dat(f.flow)),
                Report_Field("Device Outlet Velocity", Dat(f.velocity)), Report_Blank(),
                Row_Wrapped({"Operating Status: ", Dat(f.status)})});
  return rows;
}

Report_Rows Relief_Station_Standard_Rows(const Relief_Station_Standard& parts) {
  using namespace regrlf;
  const std::string& branch = parts.branch;
  // A branch of two names its empty piping as the station's one.
  auto empty_name = [&branch](const char* name) { return branch.empty() ? std::string() : std::string(name); };
  Report_Rows rows = {
      Row_Head("Regulator & Relief Valve System Calculation - Standard Report"),
      Row_Site(Station_Id),
      Report_Blank(),
      Row_Reviews(Review_Dats, false),
      Report_Blank(),
      Report_Field("Operating / Calculation Method", List_Box(Style)),
      Row_Filename(),
      parts.schematic,

      Row_Heading("Supply Data..."),
      Report_Blank(),
      Report_Field("Maximum Inlet Pressure", {Dat(Max_Inlet_Pressure), Unit_List(Max_Inlet_Pressure)}),
      Report_Field("Minimum Inlet Pressure", {Dat(Min_Inlet_Pressure), Units_Label(Min_Inlet_Pressure)}),
      Report_Elevation(Elevation),
      Report_Field("Flowing Temperature", {Dat(Temperature), Unit_List(Temperature)}),
      Report_Blank(),
      Row_Components(Supply_Piping, "Supply Piping"),
      Report_Blank(),
      Report_Field("Supply Pipe Efficiency", {Dat(Supply_Efficiency), Unit_List(Supply_Efficiency)}),
      Report_Field("Supply Pipe Flow Equation", Data_List(Supply_Equation)),
      Report_Blank(),
      Report_Field("Inlet Pressure", Dat(Supply_Inlet_Pressure)),
      Report_Field("Outlet Pressure", Dat(Supply_Outlet_Pressure)),
      Report_Blank(),
      Report_Field("Flow Rate", Dat(Supply_Flow)),
      Report_Field("Maximum Velocity", {Dat(Supply_Velocity), Unit_List(Supply_Velocity)}),

      Row_Heading("Regulator Data..."),
      Report_Blank(),
      Report_Field("Regulator Size/Type", Data_List(Regulator_Code)),
      Report_Blank(),
      Captioned_Field(Regulator_Factor, "Wide-Open Valve Factor:", "Controlling Valve Factor:"),
      Report_Field("Required Valve Factor", Dat(Required_Factor)),
      Report_Field("Ratio Of Required Valve Factor To Rated Factor (Factor Ratio)", Dat(Factor_Ratio)),
      Report_Blank(),
      Report_Field("Set Pressure", {Dat(Regulator_Set_Pressure), Unit_List(Regulator_Set_Pressure)}),
      Report_Blank(),
      Report_Field("Inlet Pressure", Dat(Regulator_Inlet_Pressure)),
      Report_Field("Outlet Pressure", Dat(Regulator_Outlet_Pressure)),
      Report_Field("Outlet Temperature", Dat(Regulator_Outlet_Temperature)),
      Report_Blank(),
      Report_Field("Flow Rate", Dat(Regulator_Flow)),
      Report_Field("Flow Mode", Dat(Flow_Mode)),
      Report_Field("Device Outlet Velocity", Dat(Regulator_Velocity)),
      Report_Blank(),
      // The maximum-capacity styles run the regulator controlling, as the normal one does.
      Report_Only(Report_Field("Operating Status", "Failed Wide-Open"), Style_Is(1)),
      Report_Only(Report_Field("Operating Status", "Normal Controlling"), Style_Not(1)),

      Row_Heading("Intermediate" + branch + " Piping Data..."),
      Report_Blank(),
      Row_Components(Intermediate_Piping, "Intermediate" + branch + " Piping", empty_name("Intermediate Piping")),
      Report_Blank(),
      Report_Field("Intermediate Pipe Efficiency", {Dat(Intermediate_Efficiency), Units_Label(Intermediate_Efficiency)}),
      Report_Field("Intermediate Pipe Flow Equation", Data_List(Intermediate_Equation)),
      Report_Blank(),
  };
  Append(rows, Relief_Piping_Results({Intermediate_Inlet_Pressure, Intermediate_Outlet_Pressure, "Flowing Temperature",
                                      Intermediate_Temperature, Intermediate_Flow, Intermediate_Velocity}));
  Append(rows, {Row_Heading("Relief Valve" + branch + " Data..."), Report_Blank()});
  Append(rows, Relief_Valve_Rows({.list = Relief_Code, .factor = Sizing_Factor, .count = Valve_Count,
                                  .in = Relief_Inlet_Pressure, .out = Relief_Outlet_Pressure,
                                  .temperature = Relief_Outlet_Temperature, .flow = Relief_Flow,
                                  .velocity = Relief_Velocity, .status = Relief_Status},
                                 parts.relief_pressures));
  Append(rows, {
                   Row_Heading("Stack" + branch + " Piping Data..."),
                   Report_Blank(),
                   Row_Components(Stack_Piping, "Stack" + branch + " Piping", empty_name("Stack Piping")),
                   Report_Blank(),
                   Report_Field("Stack Pipe Efficiency", {Dat(Stack_Efficiency), Units_Label(Stack_Efficiency)}),
                   Report_Field("Stack Pipe Flow Equation", Data_List(Stack_Equation)),
                   Report_Blank(),
                   Report_Field("Inlet Pressure", Dat(Stack_Inlet_Pressure)),
               });
  Append(rows, parts.set_outlet);
  Append(rows, {
                   Report_Field("Calculated Outlet Pressure", Dat(Stack_Outlet_Pressure)),
                   Report_Field(parts.stack_temperature, Dat(Stack_Temperature)),
                   Report_Blank(),
                   Report_Field("Flow Rate", Dat(Stack_Flow)),
                   Report_Field("Maximum Velocity", Dat(Stack_Velocity)),
               });
  Append(rows, parts.second_branch);
  Append(rows, {
                   Row_Heading("Outlet Piping Data..."),
                   Report_Blank(),
                   Row_Components(Outlet_Piping, "Outlet Piping"),
                   Report_Blank(),
                   Report_Field("Downstream Pipe Efficiency",
                             {Dat(Intermediate_Efficiency), Units_Label(Intermediate_Efficiency)}),
                   Report_Field("Downstream Pipe Flow Equation", Data_List(Intermediate_Equation)),
                   Report_Blank(),
                   Report_Field("Minimum Downstream Flow Rate", {Dat(Min_Flow), Unit_List(Min_Flow)}),
                   Report_Field("Maximum Downstream Flow Rate", {Dat(Max_Flow), Units_Label(Max_Flow)}),
                   Report_Blank(),
               });
  Append(rows, Relief_Piping_Results({Outlet_Inlet_Pressure, Outlet_Outlet_Pressure, "Average Flowing Temperature",
                                      Outlet_Temperature, Outlet_Flow, Outlet_Velocity}));
  rows.push_back(parts.compliance);
  Append(rows, Station_Closing_Rows(parts.compressibility));
  return rows;
}

Report_Rows Relief_Station_Short_Rows(Report_Row schematic) {
  using namespace regrlf;
  Report_Rows rows = {
      Row_Head("Regulator & Relief Valve System Calculation - Short Report"),
      Row_Site(Station_Id),
      Row_Reviews(Review_Dats, true),
      Report_Blank(),
      Row_Wrapped({"Operating Mode: ", List_Box(Style)}),
      Row_Filename_If_Any(),
      std::move(schematic),
      Row_Heading("Regulator Data/Results..."),
      Report_Blank(),
  };
  Append(rows, Regulator_Values());
  Append(rows, {Row_Heading("Relief Valve Data/Results..."), Report_Blank()});
  Append(rows, Sizing_Factor_Rows(Sizing_Factor));
  Append(rows, {Report_Field("Set Pressure", {Dat(Relief_Set_Pressure), Unit_List(Relief_Set_Pressure)}),
                Report_Field("Min Build-up Pressure", {Dat(Min_Buildup), Units_Label(Min_Buildup)}),
                Row_Two("Inlet (Build-up) Pressure", Dat(Relief_Inlet_Pressure), "Outlet (Back) Pressure",
                        Dat(Relief_Outlet_Pressure)),
                Report_Field("Flow Rate", Dat(Relief_Flow)), Row_Heading("Compliance Data...", 1), Report_Blank()});
  Append(rows, Capacity_Rows());
  Append(rows, {Report_Blank(), Row_Wrapped("Pressure Comparision..."),
                Row_Four("", "MAOP", "Max Allowable", "Max Calculated")});
  for (const Section_Pressures& s : Section_Rows)
    rows.push_back(Row_Four(s.label, {Dat(s.maop), Units_Label(s.maop)}, {Dat(s.allowable), Units_Label(s.maop)},
                            {Dat(s.calculated), Units_Label(s.maop)}));
  rows.push_back(Row_Closing_Notes());
  return rows;
}

Report_Rows Relief_Station_Inspection_Rows(bool pressure_comparison, int second_relief_units) {
  using namespace regrlf;
  Report_Rows rows = {
      Row_Inspection_Opening("Regulator & Relief Valve System - Inspection", Station_Id, Previous_Review),
      Row_Heading("Regulator Data...", 1),
      Report_Blank(),
      Report_Field("Regulator Size/Type", Data_List(Regulator_Code)),
  };
  Append(rows, Regulator_Values());
  Append(rows, {
                   Row_Heading("Relief Valve Data...", 1),
                   Report_Blank(),
                   Row_Relief_Count(Relief_Code, Valve_Count),
                   Report_Only(Row_Two("Sizing Factor", {Dat(Sizing_Factor), Unit_List(Sizing_Factor)}, "Set Pressure",
                                    {Dat(Relief_Set_Pressure), Unit_List(Relief_Set_Pressure)}),
                            Area_Unit_Shown),
                   Report_Only(Row_Two("Sizing Factor", Dat(Sizing_Factor), "Set Pressure",
                                    {Dat(Relief_Set_Pressure), Unit_List(Relief_Set_Pressure)}),
                            Area_Unit_Hidden),
                   Row_Two("In (Build-up) Pressure", Dat(Relief_Inlet_Pressure), "Out (Back) Pressure",
                           Dat(Relief_Outlet_Pressure)),
                   Report_Field("Flow Rate", Dat(Relief_Flow)),
                   Row_Heading("Compliance Data...", 1),
                   Report_Blank(),
               });
  Append(rows, Capacity_Rows());
  if (pressure_comparison) {
    Append(rows, {Report_Blank(), Row_Wrapped("Pressure Comparison...")});
    const char* titles[3] = {"  Inlet", "  Interstage", "  Outlet"};
    for (size_t r = 0; r < 3; ++r) {
      const Section_Pressures& s = Section_Rows[r];
      rows.push_back(Row_Three(titles[r], "", Valued("MAOP: ", Dat(s.maop), Units_Label(s.maop)), "",
                               Valued("Max Value: ", Dat(s.allowable), Units_Label(s.maop)), ""));
    }
  }
  // Each fill-in carries its own device's set-pressure unit.
  const std::string points = "- Initial: __________  Final: __________";
  auto point = [&points](const std::string& device, int unit_list) {
    Row_Text t(device + points);
    t.unit = Unit_List(unit_list);
    t.after = " ";
    return t;
  };
  Append(rows, {
                   Row_Heading("Field Inspection...", 1),
                   Report_Blank(),
                   Row_Check_List(),
                   Report_Field("Set Points... "),
                   Row_Two(point("Regulator (1)", Regulator_Set_Pressure), "",
                           point("Regulator (2) ", Regulator_Set_Pressure), ""),
                   Row_Two(point("Relief Valve (1)", Relief_Set_Pressure), "",
                           point("Relief Valve (2) ", second_relief_units), ""),
                   Row_Inspection_Closing(),
               });
  return rows;
}

namespace {

// This station's parts of the standard report: its one relief branch.
Relief_Station_Standard Standard_Parts() {
  using namespace regrlf;
  Relief_Station_Standard parts;
  parts.schematic = Row_Schematic(0);
  parts.relief_pressures = {
      Report_Field("Set Pressure", {Dat(Relief_Set_Pressure), Unit_List(Relief_Set_Pressure)}),
      Report_Field("Minimum Build-up Pressure", {Dat(Min_Buildup), Units_Label(Min_Buildup)})};
  parts.set_outlet = {
      Report_Only(Report_Field("Set Outlet Pressure", Valued("", Dat(Stack_Set_Outlet), Units_Label(Stack_Set_Outlet),
                                                        " (Set To Atmospheric Pressure)")),
               While_Checked(Stack_To_Atmosphere)),
      Report_Only(Report_Field("Set Outlet Pressure", {Dat(Stack_Set_Outlet), Units_Label(Stack_Set_Outlet)}),
               While_Not_Checked(Stack_To_Atmosphere))};
  parts.stack_temperature = "Inlet Flowing Temperature";
  parts.compliance = Report_Expanded([](const Calc_Print_Data& d) {
    const Shown v(d);
    return Station_Compliance_And_Design(v, v.Style(), "Relief Valve:");
  });
  parts.compressibility = true;
  return parts;
}


}  // namespace

Report_Spec Station_Report() {
  return Standard_Styled_Report(Relief_Station_Standard_Rows(Standard_Parts()),
                                Relief_Station_Inspection_Rows(true, regrlf::Relief_Set_Pressure),
                                Relief_Station_Short_Rows(Row_Schematic(1)));
}

}  // namespace kx
