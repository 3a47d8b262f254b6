#include "stations/screens/station_reports.h"

#include <QComboBox>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/shell/literature_refs.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "report/qt/qt_surface.h"
#include "stations/engine/schematic_geometry.h"
#include "stations/screens/station_report_sections.h"
#include "stations/screens/station_schematic.h"
#include "stations/screens/station_screen.h"
#include "stations/engine/station_file.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The screen's texts; where the screen has no UNITS label, the unit list it repeats.
class Shown : public Shown_Controls {
 public:
  explicit Shown(const Station_Print_Data& d)
      : Shown_Controls(d.shown, {{1, 2}, {12, 2}, {13, 2}, {14, 2}, {5, 0}, {8, 0}, {10, 9}, {22, 9}, {24, 7}}),
        d_(d) {}
  int Style() const { return d_.shown.Code(Role::LST, 0); }
  // A design-grid cell as the table counts it (row 0 and column 0 its headings); a row
  // caption the snapshot lacks is the grid's own.
  std::string Cell(int grid, int row, int col) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(std::max(g.code, 0)) + static_cast<size_t>(col);
    std::string text = row >= 0 && col < g.code && at < g.lines.size() ? g.lines[at] : "";
    if (text.empty() && col == 0 && row >= 1) {
      if (grid == 0 && row <= 3) return Limits_Row_Captions()[static_cast<size_t>(row - 1)];
      if (grid == 1 && row <= Station_Design_Rows) return Design_Rows()[static_cast<size_t>(row - 1)].first;
    }
    return text;
  }
  // Rows of a grid, its heading row included.
  int Grid_Rows(int grid) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    return g.code > 0 ? static_cast<int>(g.lines.size()) / g.code : 0;
  }

 private:
  const Station_Print_Data& d_;
};

std::string With(const std::string& value, const std::string& unit) { return Shown::With(value, unit); }

// The schematic through the run: a drawing that fails says so itself, and the report still
// prints the rest and ends as a printing error.
void Schematic_Step(Report_Steps& p, const Station_Print_Data& d, int flag) {
  p.Part([&](std::int16_t& page) { return Print_Schematic(d, flag, page); });
}

// One report run: the engine's run with the footer's date or without, the body's guarded
// steps, the closing steps; its Report_Status.
int Run_Report(const Station_Print_Data& d, int footer_no_date,
               const std::function<void(Report_Steps&, const Shown&, int style)>& body) {
  const Shown shown(d);
  Report_Run run(Prompt_Check_Printer, footer_no_date);
  if (run.Begin()) {
    Report_Steps p(run);
    body(p, shown, shown.Style());
  }
  return run.Finish();
}

// The title line, the project block and the station's names.
void Opening(Report_Steps& p, const Station_Print_Data& d, const Shown& v, const std::string& kind) {
  Report_Head(p, d.notes, kind, 0);
  Site_Lines(p, v, 15);
}

// Review date, reviewed by, previous and next review date.
constexpr int Review_Dats[4] = {20, 23, 11, 21};

// The sizing factor with its area unit while the screen shows one.
std::string Sizing_Factor(const Station_Print_Data& d, const Shown& v) {
  return v.With_Shown_Unit(109, d.area_unit_shown);
}

// The results of the intermediate or outlet piping: pressures and temperature, flow and velocity.
void Piping_Results(Report_Steps& p, const Shown& v, int in, int out, const std::string& temperature_label, int temperature,
                    int flow, int velocity) {
  p.Field("Inlet Pressure", v.Dat(in));
  p.Field("Outlet Pressure", v.Dat(out));
  p.Field(temperature_label, v.Dat(temperature));
  p.Blank();
  p.Field("Flow Rate", v.Dat(flow));
  p.Field("Maximum Velocity", v.Dat(velocity));
}

// The regulator's values of the short report and the inspection form.
void Regulator_Values(Report_Steps& p, const Shown& v) {
  p.Two("Valve Factor", v.Dat(102), "Set Pressure", With(v.Dat(6), v.Unit(6)));
  p.Two("Inlet Pressure", v.Dat(103), "Outlet Pressure", v.Dat(104));
  p.Field("Flow Rate", v.Dat(105));
}

// The capacity comparison of the short report and the inspection form: none for the
// maximum-capacity styles.
void Capacity_Line(Report_Steps& p, const Shown& v, int style) {
  p.Wrapped("Capacity Comparision...");
  if (style == 0) p.Two("  Maximum Station Capacity", v.Dat(117), "Required Capacity", v.Dat(118));
  if (style == 1) p.Two("  Failed Regulator Capacity", v.Dat(117), "Relief Valve Capacity", v.Dat(118));
  p.Blank();
}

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

Station_Print_Data Print_Data_Of(const Calc_Screen& screen) {
  Station_Print_Data d;
  d.shown = screen.Snapshot(false);
  d.notes = screen.Notes;
  d.calc_path = screen.Calc_File_Path;
  d.gas = screen.Screen_Gas_Record;
  screen.Gas_Block_Values(d.patm, d.z);
  d.results_valid = screen.Results_Shown;
  if (const QComboBox* area = screen.UNIT_LST(109)) d.area_unit_shown = !area->isHidden();
  d.schematic = Design_Schematic(d.shown.Code(Role::LST, 0));
  return d;
}

Station_Print_Data Live_Print_Data_Of(Station_Screen& screen, const std::vector<Schematic_Data_Label>& labels,
                                      const std::vector<Control_Ref>& watched) {
  Station_Print_Data d = Print_Data_Of(screen);
  d.data_labels = labels;
  if (const Station_Schematic* drawing = screen.Schematic()) {
    d.schematic = drawing->State();
    d.take_schematic = [drawing] { return drawing->State(); };
  }
  for (const Control_Ref& c : watched)
    if (const QWidget* w = Find_Control(&screen, c.role, c.index); w && w->isHidden()) d.hidden_controls.insert(c);
  // The drawing prints with its blinking item shown: the blink preference is held off while it
  // prints and put back afterwards, and the shown page's blink starts again.
  auto held = std::make_shared<int>(0);
  auto show_tab = [&screen] {
    if (QTabWidget* tb = screen.Outer_Tabs()) screen.Select_Tab(tb->currentIndex());
  };
  d.pause_flashing = [held, show_tab] {
    if (Pref_Options().size() > 4) std::swap(*held, Pref_Options()[4]);
    show_tab();
  };
  d.resume_flashing = [held, show_tab] {
    if (Pref_Options().size() > 4) std::swap(*held, Pref_Options()[4]);
    show_tab();
  };
  return d;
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
  static const std::vector<Schematic_Data_Label> labels = {
      {1000, {Role::COMP, 0}, "No Supply Piping"}, {1001, {Role::DAT_LST, 5}},
      {1002, {Role::COMP, 1}, "No Int Piping"},    {1003, {Role::COMP, 3}, "No Outlet Piping"},
      {1004, {Role::DAT_LST, 8}, "", 11},          {1005, {Role::COMP, 2}, "No Stack Piping"}};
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

Report_Drawing Station_Drawing(const Station_Print_Data& d, int data_flag) {
  const Shown shown(d);
  const Station_Schematic_State schematic = d.take_schematic ? d.take_schematic() : d.schematic;
  std::vector<std::string> texts;
  std::vector<Schematic_Data_Label> anchors;
  if (data_flag != 0) {
    for (const auto& l : schematic.labels) {
      std::string text = l.caption;
      Schematic_Data_Label at;
      for (const Schematic_Data_Label& data : d.data_labels) {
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
  if (d.two_line_data && data_flag != 0) {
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

bool Print_Schematic(const Station_Print_Data& d, int data_flag, std::int16_t& page) {
  return Print_Drawing_Section(
      {"Schematic...", [&] { return Station_Drawing(d, data_flag); }, d.pause_flashing, d.resume_flashing}, page);
}

void Station_Closing(Report_Steps& p, const Station_Print_Data& d, int style, bool compressibility) {
  Gas_Print_Flags flags;
  flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
  flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
  if (!compressibility) flags.Compressibility_Method = -1;  // the block says there is none
  p.Do([&] { Print_Gas_Block(d.gas, flags, d.patm, d.z, p.Page()); });
  p.Do([&] { Print_Notes_Heading(p.Page()); });
  if (d.results_valid) {
    p.Blank();
    p.Wrapped("Comments:");
    p.Wrapped("The Supply elevation is used to calculate results for all pipe sections and devices.", 0.1);
    p.Wrapped("The Intermediate pipe flow equation is used to calculate results for the Intermediate and Downstream "
              "pipe section.",
              0.1);
    p.Wrapped("The Relief Valve set pressure is assumed to be sensed at the Relief Valve inlet.", 0.1);
    p.Wrapped(style == 1 ? "The Minimum Downstream Flow Rate was used in the calculations"
                         : "The Maximum Downstream Flow Rate was used in the calculations",
              0.1);
    p.Wrapped("The Downstream Flow Rate is applied at the downstream end of the Outlet Piping.", 0.1);
  }
  p.Blank();
  p.Wrapped("References:");
  p.Wrapped("Supply Pipe Flow Equation - " + Pipe_Eq_Ref(d.shown.Code(Role::DAT_LST, 1)), 0.1);
  p.Wrapped("Intermediate & Outlet Pipe Flow Equation - " + Pipe_Eq_Ref(d.shown.Code(Role::DAT_LST, 25)), 0.1);
  p.Wrapped("Stack Pipe Flow Equation - " + Pipe_Eq_Ref(d.shown.Code(Role::DAT_LST, 26)), 0.1);
  // The first relief valve's references only; a device that is not chosen has no equation,
  // reference or description to print.
  const int reg_row = d.shown.Code(Role::DAT_LST, 5), rlf_row = d.shown.Code(Role::DAT_LST, 8);
  const Reg_Record* reg = Regulator_Row(reg_row);
  const Relief_Record* rlf = Relief_Row(rlf_row);
  Device_Lines regulator{.name = "Regulator"}, relief{.name = "Relief Valve"};
  if (reg)
    regulator = {true, "Regulator", Reg_Eq_Ref(style == 1 ? reg->failed_eq : reg->control_eq),
                 reg->reference.Value(), reg->description.Value()};
  if (rlf) relief = {true, "Relief Valve", Relief_Eq_Ref(rlf_row), rlf->reference.Value(), rlf->description.Value()};
  Device_Notes(p, {regulator, relief}, d.notes.Notes_Text);
}

int Print_Calc(const Station_Print_Data& d) {
  return Run_Report(d, 0, [&](Report_Steps& p, const Shown& v, int style) {
    Opening(p, d, v, "Regulator & Relief Valve System Calculation - Standard Report");
    p.Blank();
    Review_Lines(p, v, Review_Dats, false);
    p.Blank();
    p.Field("Operating / Calculation Method", v.Text(Role::LST, 0));
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
    Schematic_Step(p, d, 0);

    p.Heading("Supply Data...");
    p.Blank();
    p.Field("Maximum Inlet Pressure", With(v.Dat(2), v.Unit(2)));
    p.Field("Minimum Inlet Pressure", With(v.Dat(1), v.Units(1)));
    p.Do([&] {
      Print_Elevation_Line(d.gas.Patm_Method, Trim_Caption(v.Caption(3, "Elevation:")), v.Dat(3), v.Unit(3), p.Page());
    });
    p.Field("Flowing Temperature", With(v.Dat(4), v.Unit(4)));
    p.Blank();
    Component_Lines(p, v.Components(0), "Supply Piping");
    p.Blank();
    p.Field("Supply Pipe Efficiency", With(v.Dat(0), v.Unit(0)));
    p.Field("Supply Pipe Flow Equation", v.List(1));
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(115));
    p.Field("Outlet Pressure", v.Dat(100));
    p.Blank();
    p.Field("Flow Rate", v.Dat(101));
    p.Field("Maximum Velocity", With(v.Dat(131), v.Unit(131)));

    p.Heading("Regulator Data...");
    p.Blank();
    p.Field("Regulator Size/Type", v.List(5));
    p.Blank();
    p.Field(Trim_Caption(v.Caption(102, style == 1 ? "Wide-Open Valve Factor:" : "Controlling Valve Factor:")),
            v.Dat(102));
    p.Field("Required Valve Factor", v.Dat(144));
    p.Field("Ratio Of Required Valve Factor To Rated Factor (Factor Ratio)", v.Dat(145));
    p.Blank();
    p.Field("Set Pressure", With(v.Dat(6), v.Unit(6)));
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(103));
    p.Field("Outlet Pressure", v.Dat(104));
    p.Field("Outlet Temperature", v.Dat(137));
    p.Blank();
    p.Field("Flow Rate", v.Dat(105));
    p.Field("Flow Mode", v.Dat(147));
    p.Field("Device Outlet Velocity", v.Dat(136));
    p.Blank();
    // The maximum-capacity styles run the regulator controlling, as the normal one does.
    p.Field("Operating Status", style == 1 ? "Failed Wide-Open" : "Normal Controlling");

    p.Heading("Intermediate Piping Data...");
    p.Blank();
    Component_Lines(p, v.Components(1), "Intermediate Piping");
    p.Blank();
    p.Field("Intermediate Pipe Efficiency", With(v.Dat(8), v.Units(8)));
    p.Field("Intermediate Pipe Flow Equation", v.List(25));
    p.Blank();
    Piping_Results(p, v, 106, 107, "Flowing Temperature", 139, 108, 134);

    p.Heading("Relief Valve Data...");
    p.Blank();
    p.Field("Relief Valve Size/Type", v.List(8));
    p.Field("Sizing Factor", Sizing_Factor(d, v));
    p.Blank();
    p.Field("Set Pressure", With(v.Dat(9), v.Unit(9)));
    p.Field("Minimum Build-up Pressure", With(v.Dat(10), v.Units(10)));
    p.Field("Number Of Valves", v.List(11));
    p.Blank();
    p.Field("Inlet (Build-up) Pressure", v.Dat(110));
    p.Field("Outlet (Back) Pressure", v.Dat(111));
    p.Field("Outlet Temperature", v.Dat(141));
    p.Blank();
    p.Field("Flow Rate", v.Dat(112));
    p.Field("Device Outlet Velocity", v.Dat(140));
    p.Blank();
    p.Wrapped("Operating Status: " + v.Dat(113));

    p.Heading("Stack Piping Data...");
    p.Blank();
    Component_Lines(p, v.Components(2), "Stack Piping");
    p.Blank();
    p.Field("Stack Pipe Efficiency", With(v.Dat(5), v.Units(5)));
    p.Field("Stack Pipe Flow Equation", v.List(26));
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(114));
    p.Field("Set Outlet Pressure",
            With(v.Dat(22), v.Units(22)) + (d.shown.Checked(1) ? " (Set To Atmospheric Pressure)" : ""));
    p.Field("Calculated Outlet Pressure", v.Dat(135));
    p.Field("Inlet Flowing Temperature", v.Dat(142));
    p.Blank();
    p.Field("Flow Rate", v.Dat(116));
    p.Field("Maximum Velocity", v.Dat(132));

    p.Heading("Outlet Piping Data...");
    p.Blank();
    Component_Lines(p, v.Components(3), "Outlet Piping");
    p.Blank();
    p.Field("Downstream Pipe Efficiency", With(v.Dat(8), v.Units(8)));
    p.Field("Downstream Pipe Flow Equation", v.List(25));
    p.Blank();
    p.Field("Minimum Downstream Flow Rate", With(v.Dat(7), v.Unit(7)));
    p.Field("Maximum Downstream Flow Rate", With(v.Dat(24), v.Units(24)));
    p.Blank();
    Piping_Results(p, v, 128, 129, "Average Flowing Temperature", 143, 130, 133);

    Station_Compliance_And_Design(p, v, style, "Relief Valve:");

    Station_Closing(p, d, style, true);
  });
}

int Print_Calc_Short(const Station_Print_Data& d) {
  return Run_Report(d, 0, [&](Report_Steps& p, const Shown& v, int style) {
    Opening(p, d, v, "Regulator & Relief Valve System Calculation - Short Report");
    Review_Lines(p, v, Review_Dats, true);
    p.Blank();
    p.Wrapped("Operating Mode: " + v.Text(Role::LST, 0));
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    Schematic_Step(p, d, 1);
    p.Heading("Regulator Data/Results...");
    p.Blank();
    Regulator_Values(p, v);
    p.Heading("Relief Valve Data/Results...");
    p.Blank();
    p.Field("Sizing Factor", Sizing_Factor(d, v));
    p.Field("Set Pressure", With(v.Dat(9), v.Unit(9)));
    p.Field("Min Build-up Pressure", With(v.Dat(10), v.Units(10)));
    p.Two("Inlet (Build-up) Pressure", v.Dat(110), "Outlet (Back) Pressure", v.Dat(111));
    p.Field("Flow Rate", v.Dat(112));
    p.Heading("Compliance Data...", 1);
    p.Blank();
    Capacity_Line(p, v, style);
    p.Wrapped("Pressure Comparision...");
    Station_Short_Pressures(p, v);
    Closing_Notes(p, d.notes.Notes_Text);
  });
}

int Print_Calc_Inspection(const Station_Print_Data& d) {
  return Run_Report(d, 1, [&](Report_Steps& p, const Shown& v, int style) {
    Inspection_Opening(p, "Regulator & Relief Valve System - Inspection", d.notes, d.calc_path, v, 15, 11);
    p.Heading("Regulator Data...", 1);
    p.Blank();
    p.Field("Regulator Size/Type", v.List(5));
    Regulator_Values(p, v);
    p.Heading("Relief Valve Data...", 1);
    p.Blank();
    const std::string plural = Text_To_Value(v.List(11)) > 1 ? "s" : "";
    p.Two("Relief Valve Size/Type", v.List(8), "(" + v.List(11) + ") Valve" + plural, "");
    p.Two("Sizing Factor", Sizing_Factor(d, v), "Set Pressure", With(v.Dat(9), v.Unit(9)));
    p.Two("In (Build-up) Pressure", v.Dat(110), "Out (Back) Pressure", v.Dat(111));
    p.Field("Flow Rate", v.Dat(112));
    p.Heading("Compliance Data...", 1);
    p.Blank();
    Capacity_Line(p, v, style);
    p.Wrapped("Pressure Comparison...");
    Report_Table pressures;
    pressures.weights = {1, 1, 1};
    const char* titles[3] = {"  Inlet", "  Interstage", "  Outlet"};
    for (int r = 0; r < 3; ++r) {
      const std::string unit = v.Units(12 + r);
      pressures.rows.push_back({titles[r], "MAOP: " + With(v.Dat(12 + r), unit), "Max Value: " + With(v.Dat(119 + 3 * r), unit)});
    }
    p.Table(pressures);
    p.Heading("Field Inspection...", 1);
    p.Blank();
    Inspection_Check_List(p);
    p.Field("Set Points... ", "");
    const std::string points = "- Initial: __________  Final: __________";
    p.Two("Regulator (1)" + points + " " + v.Unit(6) + " ", "", "Regulator (2) " + points + " " + v.Unit(6) + " ", "");
    p.Two("Relief Valve (1)" + points + " " + v.Unit(9) + " ", "", "Relief Valve (2) " + points + " " + v.Unit(9) + " ",
          "");
    Inspection_Closing(p);
  });
}

int Print_Station_Report(const Station_Print_Data& data, int report_style) {
  Printer_Surface_Scope printer;
  if (report_style == 1) return Print_Calc_Inspection(data);
  if (report_style == 2) return Print_Calc_Short(data);
  return Print_Calc(data);
}

}  // namespace kx
