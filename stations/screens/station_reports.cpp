#include "stations/screens/station_reports.h"

#include <QComboBox>
#include <cmath>
#include <stdexcept>

#include "app/frame/calc_screen.h"
#include "app/shell/literature_refs.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "stations/engine/schematic_geometry.h"
#include "stations/screens/station_schematic.h"
#include "stations/engine/station_file.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

class Shown {
 public:
  explicit Shown(const Station_Print_Data& d) : d_(d) {}
  const std::string& Text(Role role, int index) const { return d_.shown.Text(role, index); }
  const std::string& Dat(int i) const { return Text(Role::DAT, i); }
  const std::string& Unit(int i) const { return Text(Role::UNIT_LST, i); }
  const std::string& List(int i) const { return Text(Role::DAT_LST, i); }
  // A UNITS label's caption; where the screen has none, the unit list it repeats.
  std::string Units(int i) const {
    if (d_.shown.controls.count({Role::UNITS, i})) return Text(Role::UNITS, i);
    switch (i) {
      case 1: case 12: case 13: case 14: return Unit(2);
      case 5: case 8: return Unit(0);
      case 10: case 22: return Unit(9);
      case 24: return Unit(7);
      default: return "";
    }
  }
  // A label's caption, or the one the screen gives it for the style when it has none.
  std::string Caption(int lbl, const std::string& otherwise) const {
    return d_.shown.controls.count({Role::LBL, lbl}) ? Text(Role::LBL, lbl) : otherwise;
  }
  int Style() const { return d_.shown.Code(Role::LST, 0); }
  const std::vector<std::string>& Components(int c) const { return d_.shown.State(Role::COMP, c).lines; }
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

std::string With(const std::string& value, const std::string& unit) { return value + " " + unit; }

// The chosen device's row of its table; nullptr for none (no entry chosen, or a row beyond
// the table), so that no line of a device's data is printed for it.
const Reg_Record* Regulator_Row(int row) {
  const auto& t = Regulator_Table();
  return row > 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}
const Relief_Record* Relief_Row(int row) {
  const auto& t = Relief_Table();
  return row > 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

// Steps of one report run, each guarded.
class Steps {
 public:
  explicit Steps(Report_Run& run) : run_(run) {}
  std::int16_t& Page() { return run_.Page(); }
  void Do(const std::function<void()>& step) { run_.Step(step); }
  void Blank() { Do([] { Print_Empty_Line(); }); }
  void Field(const std::string& label, const std::string& value, int fill = 0) {
    Do([&] { Print_Field(label, value, Page(), fill); });
  }
  void Two(const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    Do([&] { Print_Two_Fields(l1, v1, l2, v2, Page()); });
  }
  void Heading(const std::string& text, int blank_lines = 0) { Do([&] { Print_Heading(text, Page(), blank_lines); }); }
  void Wrapped(const std::string& text, double indent = 0) { Do([&] { Print_Wrapped(text, indent, Page()); }); }
  void Row(const std::vector<std::string>& texts, const std::vector<float>& weights) {
    Do([&] {
      Print_Field_Row(static_cast<int>(texts.size()), texts, std::vector<std::string>(texts.size()), Page(), weights);
    });
  }
  void Schematic(const Station_Print_Data& d, int flag) {
    Do([&] {
      if (!Print_Schematic(d, flag, Page())) run_.Part_Failed();
    });
  }

 private:
  Report_Run& run_;
};

std::string First_Component(const std::vector<std::string>& list, const std::string& none) {
  if (list.empty()) return none;
  return list.size() == 1 ? list[0] : list[0] + "...";
}

// One report run: the engine's run with the footer's date or without, the body's guarded
// steps, the closing steps; its Report_Status.
int Run_Report(const Station_Print_Data& d, int footer_no_date,
               const std::function<void(Steps&, const Shown&, int style)>& body) {
  const Shown shown(d);
  Report_Run run(Prompt_Check_Printer, footer_no_date);
  if (run.Begin()) {
    Steps p(run);
    body(p, shown, shown.Style());
  }
  return run.Finish();
}

// The title line, the project block and the station's names.
void Opening(Steps& p, const Station_Print_Data& d, const Shown& v, const std::string& kind) {
  p.Do([&] { Print_Title(kind, d.notes.Calc_Title, p.Page()); });
  p.Do([&] { Print_Project(1, d.notes.Project_ID, d.notes.Prepared_By, d.notes.Reviewed_By, p.Page(), 0); });
  p.Heading("General Data...");
  p.Blank();
  p.Field("Station Identification", v.Dat(15));
  p.Field("Station Description", v.Dat(16));
  p.Field("District Identification", v.Dat(17));
  p.Field("Legal Description", v.Dat(18));
  p.Field("Location", v.Dat(19));
}

// The sizing factor with its area unit while the screen shows one.
std::string Sizing_Factor(const Station_Print_Data& d, const Shown& v) {
  return d.area_unit_shown ? With(v.Dat(109), v.Unit(109)) : v.Dat(109);
}

// The results of the intermediate or outlet piping: pressures and temperature, flow and velocity.
void Piping_Results(Steps& p, const Shown& v, int in, int out, const std::string& temperature_label, int temperature,
                    int flow, int velocity) {
  p.Field("Inlet Pressure", v.Dat(in));
  p.Field("Outlet Pressure", v.Dat(out));
  p.Field(temperature_label, v.Dat(temperature));
  p.Blank();
  p.Field("Flow Rate", v.Dat(flow));
  p.Field("Maximum Velocity", v.Dat(velocity));
}

// The regulator's values of the short report and the inspection form.
void Regulator_Values(Steps& p, const Shown& v) {
  p.Two("Valve Factor", v.Dat(102), "Set Pressure", With(v.Dat(6), v.Unit(6)));
  p.Two("Inlet Pressure", v.Dat(103), "Outlet Pressure", v.Dat(104));
  p.Field("Flow Rate", v.Dat(105));
}

// The capacity comparison of the short report and the inspection form: none for the
// maximum-capacity styles.
void Capacity_Line(Steps& p, const Shown& v, int style) {
  p.Wrapped("Capacity Comparision...");
  if (style == 0) p.Two("  Maximum Station Capacity", v.Dat(117), "Required Capacity", v.Dat(118));
  if (style == 1) p.Two("  Failed Regulator Capacity", v.Dat(117), "Relief Valve Capacity", v.Dat(118));
  p.Blank();
}

}  // namespace

Station_Schematic_State Design_Schematic(int calc_style) {
  Station_Schematic_State s;
  s.width = Schematic_Width;
  s.height = Schematic_Height;
  for (const Schematic_Label& l : Schematic_Labels())
    if (l.index >= 1000 && l.index <= 1005) s.labels[static_cast<size_t>(l.index - 1000)] = {double(l.left), double(l.top), l.caption};
  const Schematic_Colours c = Colours_Of_Style(calc_style);
  const std::uint32_t pipes[4] = {c.supply, c.intermediate, c.outlet, c.stack};
  for (const Schematic_Line& l : Schematic_Lines()) {
    const Station_Schematic_State::Line line{double(l.x1), double(l.y1), double(l.x2), double(l.y2), l.colour};
    if (l.index >= 100 && l.index <= 103) s.thin[static_cast<size_t>(l.index - 100)] = line;
    if (l.index >= 200 && l.index <= 203) {
      s.thick[static_cast<size_t>(l.index - 200)] = line;
      s.thick[static_cast<size_t>(l.index - 200)].color = pipes[l.index - 200];
    }
  }
  const bool failed = calc_style == 1;
  for (const Schematic_Picture& p : Schematic_Pictures()) {
    const int at = p.index == 100 ? 0 : p.index == 101 ? 1 : p.index == 200 ? 2 : p.index == 201 ? 3 : -1;
    if (at >= 0) s.pictures[static_cast<size_t>(at)] = {double(p.left), double(p.top), Station_Picture_Png(p.index), (at % 2 == 1) == failed};
  }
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

bool Print_Schematic(const Station_Print_Data& d, int data_flag, std::int16_t& page) {
  Report_Dialog_Flag() = 0;
  if (d.pause_flashing) d.pause_flashing();
  if (Hooks().process_events) Hooks().process_events();
  bool drawn = true;
  try {
    const Shown shown(d);
    const Station_Schematic_State& sc = d.schematic;
    float left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
    Get_Page_Layout(left, right, top, bottom, width, height);
    if (!(sc.width > 0)) throw std::runtime_error("schematic without a frame");
    const double s = width / sc.width;  // inches per twip, the same both ways
    Report_Surface& surface = Surface();
    const double end_y = surface.Y + sc.height * s;  // taken before the heading
    Print_Heading("Schematic...", page, 0);
    const double y0 = surface.Y;
    surface.Set_Bold(false);
    const std::string data[6] = {First_Component(shown.Components(0), "No Supply Piping"),
                                 shown.List(5),
                                 First_Component(shown.Components(1), "No Int Piping"),
                                 First_Component(shown.Components(3), "No Outlet Piping"),
                                 "(" + shown.List(11) + ") " + shown.List(8),
                                 First_Component(shown.Components(2), "No Stack Piping")};
    for (size_t i = 0; i < sc.labels.size(); ++i) {
      surface.X = left + sc.labels[i].left * s;
      surface.Y = y0 + sc.labels[i].top * s;
      surface.Print(data_flag == 0 ? sc.labels[i].caption : data[i], true);
    }
    // Pens of 0.01 and 0.02 inch in whole printer pixels.
    const double twips_per_pixel = surface.Twips_Per_Pixel_Y();
    const int thin = static_cast<int>(std::lround(14.4 / twips_per_pixel));
    const int thick = static_cast<int>(std::lround(28.8 / twips_per_pixel));
    auto line = [&](const Station_Schematic_State::Line& l, int pixels) {
      surface.Draw_Pen_Line(left + l.x1 * s, y0 + l.y1 * s, left + l.x2 * s, y0 + l.y2 * s, pixels, l.color);
    };
    for (const auto& l : sc.thin)
      if (l.visible) line(l, thin);
    for (const auto& l : sc.thick) line(l, thick);  // drawn whether shown or not
    // The pictures at their own size, a third of an inch; the higher index over the lower.
    for (const auto& p : sc.pictures)
      if (p.visible) surface.Draw_Image(left + p.left * s, y0 + p.top * s, 1.0 / 3, 1.0 / 3, p.png);
    surface.X = left;
    surface.Y = end_y;
    Print_Empty_Line();
    Print_Empty_Line();
  } catch (const std::exception&) {
    Msg().Error("Error Printing Schematic...");
    Report_Dialog_Flag() = -1;
    drawn = false;
  }
  if (d.resume_flashing) d.resume_flashing();
  return drawn;
}

int Print_Calc(const Station_Print_Data& d) {
  return Run_Report(d, 0, [&](Steps& p, const Shown& v, int style) {
    Opening(p, d, v, "Regulator & Relief Valve System Calculation - Standard Report");
    p.Blank();
    p.Field("Review Date", v.Dat(20));
    p.Field("Reviewed By", v.Dat(23));
    p.Field("Previous Review Date", v.Dat(11));
    p.Field("Next Review Date", v.Dat(21));
    p.Blank();
    p.Field("Operating / Calculation Method", v.Text(Role::LST, 0));
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
    p.Schematic(d, 0);

    p.Heading("Supply Data...");
    p.Blank();
    p.Field("Maximum Inlet Pressure", With(v.Dat(2), v.Unit(2)));
    p.Field("Minimum Inlet Pressure", With(v.Dat(1), v.Units(1)));
    p.Do([&] {
      Print_Elevation_Line(d.gas.Patm_Method, Trim_Caption(v.Caption(3, "Elevation:")), v.Dat(3), v.Unit(3), p.Page());
    });
    p.Field("Flowing Temperature", With(v.Dat(4), v.Unit(4)));
    p.Blank();
    auto components = [&](int list, const std::string& name) {
      p.Do([&] {
        Print_Component_List(v.Components(list), "The Piping Components Of The " + name + " Are...",
                             "No Components Are Defined For The " + name, 0, "", 1, p.Page());
      });
    };
    components(0, "Supply Piping");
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
    components(1, "Intermediate Piping");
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
    components(2, "Stack Piping");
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
    components(3, "Outlet Piping");
    p.Blank();
    p.Field("Downstream Pipe Efficiency", With(v.Dat(8), v.Units(8)));
    p.Field("Downstream Pipe Flow Equation", v.List(25));
    p.Blank();
    p.Field("Minimum Downstream Flow Rate", With(v.Dat(7), v.Unit(7)));
    p.Field("Maximum Downstream Flow Rate", With(v.Dat(24), v.Units(24)));
    p.Blank();
    Piping_Results(p, v, 128, 129, "Average Flowing Temperature", 143, 130, 133);

    p.Heading("Compliance Data...");
    p.Blank();
    p.Wrapped("Capacity Comparision...");
    p.Field("  " + Trim_Caption(v.Caption(117, style == 1 ? "Failed Regulator:" : "Maximum Station:")), v.Dat(117));
    p.Field("  " + Trim_Caption(v.Caption(118, style == 1 ? "Relief Valve:" : "Required:")), v.Dat(118));
    p.Blank();
    p.Wrapped("Pressure Comparison...");
    const char* rows[3] = {"  Upstream (Supply):", "  Intermediate:", "  Outlet:"};
    for (int r = 0; r < 3; ++r) {
      const std::string unit = v.Units(12 + r);
      if (r > 0) p.Blank();
      p.Field(rows[r], "");
      p.Field("    MAOP", With(v.Dat(12 + r), unit));
      p.Field("    Maximum Allowable Value", With(v.Dat(119 + 3 * r), unit));
      p.Field("    Maximum Calculated Value", With(v.Dat(120 + 3 * r), unit));
      p.Field("    Percent(%) of MAOP", v.Dat(121 + 3 * r));
    }

    p.Heading("Design Data...");
    p.Blank();
    p.Wrapped("Intended Operational Limits...");
    const std::vector<float> limits_weights = {20, 15, 10, 10, 10};
    p.Row({"   Item", "Minimum/Maximum", "Calculated", "Units", "% of Maximum"}, limits_weights);
    for (int r = 1; r < v.Grid_Rows(0); ++r)
      p.Row({"   " + v.Cell(0, r, 0), v.Cell(0, r, 1) + "/" + v.Cell(0, r, 2), v.Cell(0, r, 3), v.Cell(0, r, 4),
             v.Cell(0, r, 5)},
            limits_weights);
    p.Blank();
    p.Field("Station Drawing File", v.Dat(800));
    p.Blank();
    p.Wrapped("Minimum Pipe Strength & Flange-Body Rating Requirements...");
    const std::vector<float> design_weights = {12, 10, 8, 15, 8, 12, 12};
    p.Row({"   Segment", "Item", "Design Factor", "Specification", "Min Reqd Rating", "Strengh-Pressure Rating",
           "Required/Strengh Ratio"},
          design_weights);
    for (int r = 1; r < v.Grid_Rows(1); ++r) {
      std::vector<std::string> cells = {"   " + v.Cell(1, r, 0)};
      for (int c = 1; c <= 6; ++c) cells.push_back(v.Cell(1, r, c));
      p.Row(cells, design_weights);
    }

    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
    flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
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
    // A device that is not chosen has no equation, reference or description to print.
    const int reg_row = d.shown.Code(Role::DAT_LST, 5), rlf_row = d.shown.Code(Role::DAT_LST, 8);
    const Reg_Record* reg = Regulator_Row(reg_row);
    const Relief_Record* rlf = Relief_Row(rlf_row);
    if (reg) p.Wrapped("Regulator Flow - " + Reg_Eq_Ref(style == 1 ? reg->failed_eq : reg->control_eq), 0.1);
    if (rlf) p.Wrapped("Relief Valve Flow - " + Relief_Eq_Ref(rlf_row), 0.1);
    if (reg && !reg->reference.Value().empty()) p.Wrapped("Regulator Data - " + reg->reference.Value(), 0.1);
    if (rlf && !rlf->reference.Value().empty()) p.Wrapped("Relief Valve Data - " + rlf->reference.Value(), 0.1);
    p.Blank();
    p.Wrapped("Notes:");
    if (reg && !reg->description.Value().empty()) {
      p.Blank();
      p.Wrapped("Regulator Description - " + reg->description.Value(), 0.1);
    }
    if (rlf && !rlf->description.Value().empty())
      p.Wrapped("Relief Valve Description - " + rlf->description.Value(), 0.1);
    p.Wrapped(d.notes.Notes_Text, 0.1);
  });
}

int Print_Calc_Short(const Station_Print_Data& d) {
  return Run_Report(d, 0, [&](Steps& p, const Shown& v, int style) {
    Opening(p, d, v, "Regulator & Relief Valve System Calculation - Short Report");
    p.Two("Review Date", v.Dat(20), "Reviewed By", v.Dat(23));
    p.Two("Previous Review Date", v.Dat(11), "Next Review Date", v.Dat(21));
    p.Blank();
    p.Wrapped("Operating Mode: " + v.Text(Role::LST, 0));
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    p.Schematic(d, 1);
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
    auto four = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& e) {
      p.Do([&] { Print_Four_Fields(a, "", b, "", c, "", e, "", p.Page()); });
    };
    four("", "MAOP", "Max Allowable", "Max Calculated");
    four("  Upstream (Supply):", With(v.Dat(12), v.Units(12)), v.Dat(119), v.Dat(120));
    four("  Intermediate:", With(v.Dat(13), v.Units(13)), v.Dat(122), v.Dat(123));
    four("  Outlet:", With(v.Dat(14), v.Units(14)), v.Dat(125), v.Dat(126));
    p.Do([&] { Print_Notes_Heading(p.Page()); });
    p.Blank();
    p.Wrapped(d.notes.Notes_Text, 0.1);
  });
}

int Print_Calc_Inspection(const Station_Print_Data& d) {
  return Run_Report(d, 1, [&](Steps& p, const Shown& v, int style) {
    auto wide = [&](const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
      p.Do([&] { Print_Two_Fields_Wide(l1, v1, l2, v2, p.Page()); });
    };
    p.Do([&] { Print_Title("Regulator & Relief Valve System - Inspection", d.notes.Calc_Title, p.Page()); });
    p.Do([] { Print_Below_Title(); });
    p.Blank();
    wide("District", v.Dat(17), "Station No", v.Dat(15));
    wide("Location", v.Dat(19), "Legal", v.Dat(18));
    p.Field("Description", v.Dat(16));
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    p.Field("Previous Inspection Date", v.Dat(11));
    p.Blank();
    p.Wrapped("Notes:");
    p.Wrapped(d.notes.Notes_Text, 0.1);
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
    auto three = [&](const std::string& title, int maop, int max_value) {
      const std::string unit = v.Units(maop);
      p.Do([&] {
        Print_Three_Fields(title, "", "MAOP", With(v.Dat(maop), unit), "Max Value", With(v.Dat(max_value), unit),
                           p.Page());
      });
    };
    three("  Inlet", 12, 119);
    three("  Interstage", 13, 122);
    three("  Outlet", 14, 125);
    p.Heading("Field Inspection...", 1);
    p.Blank();
    const std::string boxes = "[    ]    [    ]    [    ]", head = "  Y       N        X  ";
    const char* checks[9][2] = {{"1. Vault/Building OK?", "10. Regulators Lock-Up OK?"},
                                {"2. Paint OK?", "11. Regulator Internals Inspected?"},
                                {"3. Site Protection OK?", "12. Relief/OPP Operated?"},
                                {"4. Required Signs Installed?", "13. Relief/OPP Lock-Up OK?"},
                                {"5. All Vents Cleared?", "14. OPP Internals Inspected?"},
                                {"6. Strainer Cleaned?", "15. Press Recorder Tested?"},
                                {"7. All Valves Operational?", "16. Atmospheric Corrosion OK?"},
                                {"8. Required Locks Installed?", "17. Other (see below)"},
                                {"9. Regulators Operated?", ""}};
    auto check_row = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& e) {
      p.Do([&] { Print_Four_Fields_Weighted(a, "", b, "", c, "", e, "", p.Page(), 1, 0.5f, 1, 0.5f); });
    };
    check_row("", head, "", head);
    for (int i = 0; i < 9; ++i) check_row(checks[i][0], boxes, checks[i][1], i < 8 ? boxes : "");
    p.Blank();
    p.Field("Other", "", 1);
    p.Blank();
    p.Field("Set Points... ", "");
    const std::string points = "- Initial: __________  Final: __________";
    p.Two("Regulator (1)" + points + " " + v.Unit(6) + " ", "", "Regulator (2) " + points + " " + v.Unit(6) + " ", "");
    p.Two("Relief Valve (1)" + points + " " + v.Unit(9) + " ", "", "Relief Valve (2) " + points + " " + v.Unit(9) + " ",
          "");
    p.Blank();
    p.Field("Comments", "", 1);
    p.Blank();
    p.Two("Inspected By:______________________________", "", "Date:_______________", "");
  });
}

int Print_Station_Report(const Station_Print_Data& data, int report_style) {
  Printer_Surface_Scope printer;
  if (report_style == 1) return Print_Calc_Inspection(data);
  if (report_style == 2) return Print_Calc_Short(data);
  return Print_Calc(data);
}

}  // namespace kx
