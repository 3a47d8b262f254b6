#include "stations/screens/dual_relief_reports.h"

#include <QComboBox>

#include "app/frame/calc_screen.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "report/qt/qt_surface.h"
#include "stations/engine/dual_relief_station.h"
#include "stations/screens/station_report_sections.h"
#include "stations/screens/station_schematic.h"

namespace kx {

namespace {

// Where the screen has no UNITS label, the unit list it repeats.
class Shown : public Shown_Controls {
 public:
  explicit Shown(const Station_Print_Data& d)
      : Shown_Controls(d.shown, {{1, 2}, {12, 2}, {13, 2}, {14, 2}, {5, 0}, {8, 0}, {10, 9}, {22, 9}, {24, 7},
                                 {36, 33}, {42, 33}}),
        d_(d) {}
  int Style() const { return d_.shown.Code(Role::LST, 0); }
  // A number the second branch's fields show as the file spells it, printed in the field's own
  // decimals beside the first branch's ("65" as 65.000 beside 60.000); a text that is no
  // number stays as it is.
  std::string In_Decimals(int dat) const {
    const std::string& text = Dat(dat);
    const std::optional<double> value = Parse_File_Number(text);
    return value ? Format_Value(*value, d_.shown.Decimals(dat)) : text;
  }
  // A design-grid cell as the table counts it (row 0 and column 0 its headings).
  std::string Cell(int grid, int row, int col) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(std::max(g.code, 0)) + static_cast<size_t>(col);
    return row >= 0 && col < g.code && at < g.lines.size() ? g.lines[at] : "";
  }
  int Grid_Rows(int grid) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    return g.code > 0 ? static_cast<int>(g.lines.size()) / g.code : 0;
  }

 private:
  const Station_Print_Data& d_;
};

std::string With(const std::string& value, const std::string& unit) { return Shown::With(value, unit); }

int Run_Report(const Dual_Relief_Print_Data& d, int footer_no_date,
               const std::function<void(Report_Steps&, const Shown&, int style)>& body) {
  const Shown shown(d.station);
  Report_Run run(Prompt_Check_Printer, footer_no_date);
  if (run.Begin()) {
    Report_Steps p(run);
    body(p, shown, shown.Style());
  }
  return run.Finish();
}

constexpr int Review_Dats[4] = {20, 23, 11, 21};

// A piping section's components: the list's own heading, and the text of an empty list.
void Components(Report_Steps& p, const std::vector<std::string>& list, const std::string& heading_name,
                const std::string& empty_name) {
  p.Do([&] {
    Print_Component_List(list, "The Piping Components Of The " + heading_name + " Are...",
                         "No Components Are Defined For The " + empty_name, 0, "", 1, p.Page());
  });
}

void Results(Report_Steps& p, const Shown& v, int in, int out, const std::string& temperature_label, int temperature,
             int flow, int velocity) {
  p.Field("Inlet Pressure", v.Dat(in));
  p.Field("Outlet Pressure", v.Dat(out));
  p.Field(temperature_label, v.Dat(temperature));
  p.Blank();
  p.Field("Flow Rate", v.Dat(flow));
  p.Field("Maximum Velocity", v.Dat(velocity));
}

// A relief valve's section: its list, factor (with its area unit while shown), set pressure
// unit list, build-up, valve count, and results from `first` (in, out, temperature, flow,
// velocity, status).
struct Relief_Fields {
  int list, factor, set, build_up, count;
  int in, out, temperature, flow, velocity, status;
};

void Relief_Section(Report_Steps& p, const Shown& v, const Relief_Fields& f, bool unit_shown) {
  p.Field("Relief Valve Size/Type", v.List(f.list));
  p.Field("Sizing Factor", v.With_Shown_Unit(f.factor, unit_shown));
  p.Blank();
  p.Field("Set Pressure", With(v.In_Decimals(f.set), v.Unit(f.set)));
  p.Field("Minimum Build-up Pressure", With(v.In_Decimals(f.build_up), v.Unit(f.set)));
  p.Field("Number Of Valves", v.List(f.count));
  p.Blank();
  p.Field("Inlet (Build-up) Pressure", v.Dat(f.in));
  p.Field("Outlet (Back) Pressure", v.Dat(f.out));
  p.Field("Outlet Temperature", v.Dat(f.temperature));
  p.Blank();
  p.Field("Flow Rate", v.Dat(f.flow));
  p.Field("Device Outlet Velocity", v.Dat(f.velocity));
  p.Blank();
  p.Wrapped("Operating Status: " + v.Dat(f.status));
}

void Set_Outlet(Report_Steps& p, const Shown& v, int dat, int check) {
  p.Field("Set Outlet Pressure",
          With(v.In_Decimals(dat), v.Units(dat)) + (v.Checked(check) ? " (Set To Atmospheric Pressure)" : ""));
}

void Regulator_Values(Report_Steps& p, const Shown& v) {
  p.Two("Valve Factor", v.Dat(102), "Set Pressure", With(v.Dat(6), v.Unit(6)));
  p.Two("Inlet Pressure", v.Dat(103), "Outlet Pressure", v.Dat(104));
  p.Field("Flow Rate", v.Dat(105));
}

void Capacity_Line(Report_Steps& p, const Shown& v, int style) {
  p.Wrapped("Capacity Comparision...");
  if (style == 0) p.Two("  Maximum Station Capacity", v.Dat(117), "Required Capacity", v.Dat(118));
  if (style == 1) p.Two("  Failed Regulator Capacity", v.Dat(117), "Relief Valve Capacity", v.Dat(118));
}

}  // namespace

Station_Schematic_State Dual_Relief_Design_Schematic(int calc_style) {
  const Schematic_Geometry& g = Dual_Relief_Schematic();
  Station_Schematic_State s;
  s.width = g.width;
  s.height = g.height;
  for (const Schematic_Label& l : g.labels)
    if (l.index >= 1000 && l.index <= 1005) s.labels.push_back({double(l.left), double(l.top), l.caption, l.index});
  const Schematic_Colours c = Colours_Of_Style(calc_style);
  const std::uint32_t pipes[4] = {c.supply, c.intermediate, c.outlet, c.stack};
  for (const Schematic_Line& l : g.lines)
    if (l.index >= 100 && l.index <= 103) s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), l.colour});
  for (const Schematic_Line& l : g.lines)
    if (l.index >= 200 && l.index <= 203)
      s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), pipes[l.index - 200], true, true});
  const bool failed = calc_style == 1;
  for (const Schematic_Picture& p : g.pictures)
    if (p.index >= 100)
      s.pictures.push_back({double(p.left), double(p.top), double(p.width), double(p.height), Schematic_Picture_Png(p),
                            (p.index % 100 == 1) == failed});
  return s;
}

Dual_Relief_Print_Data Dual_Relief_Print_Data_Of(const Calc_Screen& screen) {
  Dual_Relief_Print_Data d;
  d.station = Print_Data_Of(screen);
  d.station.schematic = Dual_Relief_Design_Schematic(d.station.shown.Code(Role::LST, 0));
  if (const QComboBox* area = screen.UNIT_LST(148)) d.area_unit_2_shown = !area->isHidden();
  return d;
}

Report_Drawing Dual_Relief_Drawing(const Dual_Relief_Print_Data& d, int mode) {
  const Shown shown(d.station);
  std::vector<std::string> texts;
  if (mode != 0) {
    const std::string data[6] = {First_Component(shown.Components(0), "No Supply Piping"),
                                 shown.List(5),
                                 First_Component(shown.Components(1), "No Int Piping"),
                                 First_Component(shown.Components(3), "No Outlet Piping"),
                                 "(" + shown.List(11) + ") " + shown.List(8),
                                 First_Component(shown.Components(2), "No Stack Piping")};
    for (const auto& l : d.station.schematic.labels)
      texts.push_back(l.index >= 1000 && l.index <= 1005 ? data[l.index - 1000] : l.caption);
  }
  return Schematic_Drawing(d.station.schematic, texts);
}

bool Print_Dual_Relief_Schematic(const Dual_Relief_Print_Data& d, int mode, std::int16_t& page) {
  return Print_Drawing_Section({"Schematic...", [&] { return Dual_Relief_Drawing(d, mode); }, d.station.pause_flashing,
                                d.station.resume_flashing},
                               page);
}

int Print_Dual_Relief(const Dual_Relief_Print_Data& data) {
  const Station_Print_Data& d = data.station;
  return Run_Report(data, 0, [&](Report_Steps& p, const Shown& v, int style) {
    Report_Head(p, d.notes, "Regulator & Relief Valve System Calculation - Standard Report", 0);
    Site_Lines(p, v, 15);
    p.Blank();
    Review_Lines(p, v, Review_Dats, false);
    p.Blank();
    p.Field("Operating / Calculation Method", v.Text(Role::LST, 0));
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
    p.Part([&](std::int16_t& page) { return Print_Dual_Relief_Schematic(data, 0, page); });

    p.Heading("Supply Data...");
    p.Blank();
    p.Field("Maximum Inlet Pressure", With(v.Dat(2), v.Unit(2)));
    p.Field("Minimum Inlet Pressure", With(v.Dat(1), v.Units(1)));
    p.Do([&] {
      Print_Elevation_Line(d.gas.Patm_Method, Trim_Caption(v.Caption(3, "Elevation:")), v.Dat(3), v.Unit(3), p.Page());
    });
    p.Field("Flowing Temperature", With(v.Dat(4), v.Unit(4)));
    p.Blank();
    Components(p, v.Components(0), "Supply Piping", "Supply Piping");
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
    p.Field("Operating Status", style == 1 ? "Failed Wide-Open" : "Normal Controlling");

    p.Heading("Intermediate 1 Piping Data...");
    p.Blank();
    Components(p, v.Components(1), "Intermediate 1 Piping", "Intermediate Piping");
    p.Blank();
    p.Field("Intermediate Pipe Efficiency", With(v.Dat(8), v.Units(8)));
    p.Field("Intermediate Pipe Flow Equation", v.List(25));
    p.Blank();
    Results(p, v, 106, 107, "Flowing Temperature", 139, 108, 134);

    p.Heading("Relief Valve 1 Data...");
    p.Blank();
    Relief_Section(p, v, {8, 109, 9, 10, 11, 110, 111, 141, 112, 140, 113}, d.area_unit_shown);

    p.Heading("Stack 1 Piping Data...");
    p.Blank();
    Components(p, v.Components(2), "Stack 1 Piping", "Stack Piping");
    p.Blank();
    p.Field("Stack Pipe Efficiency", With(v.Dat(5), v.Units(5)));
    p.Field("Stack Pipe Flow Equation", v.List(26));
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(114));
    Set_Outlet(p, v, 22, 1);
    p.Field("Calculated Outlet Pressure", v.Dat(135));
    p.Field("Average Flowing Temperature", v.Dat(142));
    p.Blank();
    p.Field("Flow Rate", v.Dat(116));
    p.Field("Maximum Velocity", v.Dat(132));

    // The second branch: its piping takes the first branch's efficiency and equation.
    p.Heading("Intermediate 2 Piping Data...");
    p.Blank();
    Components(p, v.Components(4), "Intermediate 2 Piping", "Intermediate Piping");
    p.Blank();
    Results(p, v, 150, 151, "Flowing Temperature", 152, 153, 154);

    p.Heading("Relief Valve 2 Data...");
    p.Blank();
    Relief_Section(p, v, {3, 148, 33, 36, 2, 155, 156, 157, 158, 159, 161}, data.area_unit_2_shown);

    p.Heading("Stack 2 Piping Data...");
    p.Blank();
    Components(p, v.Components(5), "Stack Piping", "Stack Piping");
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(162));
    Set_Outlet(p, v, 42, 2);
    p.Field("Calculated Outlet Pressure", v.Dat(163));
    p.Field("Flowing Temperature", v.Dat(164));
    p.Blank();
    p.Field("Flow Rate", v.Dat(165));
    p.Field("Maximum Velocity", v.Dat(166));

    p.Heading("Outlet Piping Data...");
    p.Blank();
    Components(p, v.Components(3), "Outlet Piping", "Outlet Piping");
    p.Blank();
    p.Field("Downstream Pipe Efficiency", With(v.Dat(8), v.Units(8)));
    p.Field("Downstream Pipe Flow Equation", v.List(25));
    p.Blank();
    p.Field("Minimum Downstream Flow Rate", With(v.Dat(7), v.Unit(7)));
    p.Field("Maximum Downstream Flow Rate", With(v.Dat(24), v.Units(24)));
    p.Blank();
    Results(p, v, 128, 129, "Average Flowing Temperature", 143, 130, 133);

    Station_Compliance_And_Design(p, v, style, "Total Relief Valves:");

    Station_Closing(p, d, style, false);  // no compressibility: the gas block says so
  });
}

int Print_Dual_Relief_Short(const Dual_Relief_Print_Data& data) {
  const Station_Print_Data& d = data.station;
  return Run_Report(data, 0, [&](Report_Steps& p, const Shown& v, int style) {
    Report_Head(p, d.notes, "Regulator & Relief Valve System Calculation - Short Report", 0);
    Site_Lines(p, v, 15);
    Review_Lines(p, v, Review_Dats, true);
    p.Blank();
    p.Wrapped("Operating Mode: " + v.Text(Role::LST, 0));
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    p.Part([&](std::int16_t& page) { return Print_Dual_Relief_Schematic(data, 1, page); });
    p.Heading("Regulator Data/Results...");
    p.Blank();
    Regulator_Values(p, v);
    p.Heading("Relief Valve Data/Results...");
    p.Blank();
    p.Field("Sizing Factor", v.With_Shown_Unit(109, d.area_unit_shown));
    p.Field("Set Pressure", With(v.Dat(9), v.Unit(9)));
    p.Field("Min Build-up Pressure", With(v.Dat(10), v.Units(10)));
    p.Two("Inlet (Build-up) Pressure", v.Dat(110), "Outlet (Back) Pressure", v.Dat(111));
    p.Field("Flow Rate", v.Dat(112));
    p.Heading("Compliance Data...", 1);
    p.Blank();
    Capacity_Line(p, v, style);
    p.Blank();
    p.Wrapped("Pressure Comparision...");
    Station_Short_Pressures(p, v);
    Closing_Notes(p, d.notes.Notes_Text);
  });
}

std::array<std::string, 4> Dual_Relief_Set_Points(const Calc_Snapshot& shown) {
  // Each fill-in carries its own device's set-pressure unit: relief valve 2 is set in its own.
  const std::string points = "- Initial: __________  Final: __________";
  auto unit = [&](int list) { return " " + shown.Text(Role::UNIT_LST, list) + " "; };
  return {"Regulator (1)" + points + unit(6), "Regulator (2) " + points + unit(6), "Relief Valve (1)" + points + unit(9),
          "Relief Valve (2) " + points + unit(33)};
}

int Print_Dual_Relief_Inspection(const Dual_Relief_Print_Data& data) {
  const Station_Print_Data& d = data.station;
  return Run_Report(data, 1, [&](Report_Steps& p, const Shown& v, int style) {
    Inspection_Opening(p, "Regulator & Relief Valve System - Inspection", d.notes, d.calc_path, v, 15, 11);
    p.Heading("Regulator Data...", 1);
    p.Blank();
    p.Field("Regulator Size/Type", v.List(5));
    Regulator_Values(p, v);
    p.Heading("Relief Valve Data...", 1);
    p.Blank();
    const std::string plural = Text_To_Value(v.List(11)) > 1 ? "s" : "";
    p.Two("Relief Valve Size/Type", v.List(8), "(" + v.List(11) + ") Valve" + plural, "");
    p.Two("Sizing Factor", v.With_Shown_Unit(109, d.area_unit_shown), "Set Pressure", With(v.Dat(9), v.Unit(9)));
    p.Two("In (Build-up) Pressure", v.Dat(110), "Out (Back) Pressure", v.Dat(111));
    p.Field("Flow Rate", v.Dat(112));
    p.Heading("Compliance Data...", 1);
    p.Blank();
    Capacity_Line(p, v, style);
    p.Heading("Field Inspection...", 1);
    p.Blank();
    Inspection_Check_List(p);
    p.Field("Set Points... ", "");
    const std::array<std::string, 4> points = Dual_Relief_Set_Points(d.shown);
    p.Two(points[0], "", points[1], "");
    p.Two(points[2], "", points[3], "");
    Inspection_Closing(p);
  });
}

int Print_Dual_Relief_Report(const Dual_Relief_Print_Data& data, int report_style) {
  Printer_Surface_Scope printer;
  if (report_style == 1) return Print_Dual_Relief_Inspection(data);
  if (report_style == 2) return Print_Dual_Relief_Short(data);
  return Print_Dual_Relief(data);
}

}  // namespace kx
