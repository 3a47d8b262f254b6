#include "devices/screens/rlf_sys_reports.h"

#include <cctype>
#include <cstdlib>

#include "app/shell/literature_refs.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/rlf_schematic.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The screen's texts; where the screen has no UNITS label, the unit list it repeats.
class Shown : public Shown_Controls {
 public:
  explicit Shown(const Calc_Print_Data& d)
      : Shown_Controls(d),
        sizing_unit_shown_(!d.Hidden(Role::UNIT_LST, rss::Sizing_Factor)) {}
  // DAT(Sizing_Factor) with its area unit while the unit list shows, alone while it is hidden.
  std::string Sizing_Factor() const { return With_Shown_Unit(rss::Sizing_Factor, sizing_unit_shown_); }

 private:
  bool sizing_unit_shown_;
};

std::string Right_Trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// The leading whole number of a text; 0 when it does not begin with one.
long Leading_Number(const std::string& text) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '+' || text[0] == '-')) return 0;
  return std::strtol(text.c_str(), nullptr, 10);
}

// The schematic through the run: a drawing that fails says so itself, and the report still
// prints the rest and ends as a printing error.
void Schematic_Step(Report_Steps& p, const Calc_Print_Data& d, int flag) {
  p.Part([&](std::int16_t& page) { return Print_Rlf_Sys_Schematic(d, flag, page); });
}

// Review date, reviewed by, previous and next review date.
constexpr int Review_Dats[4] = {rss::Review_Date, rss::Reviewed_By, rss::Previous_Review, rss::Next_Date};

void Compliance_Comparisons(Report_Steps& p, const Shown& v) {
  using namespace rss;
  p.Heading("Compliance Data...");
  p.Blank();
  p.Wrapped("Capacity Comparision...");
  p.Two("  Required Capacity", Shown::With(v.Dat(Required_Capacity), v.Units(Required_Capacity)), "Calculated Relief Valve Capacity", v.Dat(Capacity));
  p.Blank();
  p.Wrapped("Pressure Comparision...");
  p.Two("  Allowable Build-Up", Shown::With(v.Dat(Allowable_Build_Up), v.Units(Allowable_Build_Up)), "Maximum Calculated", v.Dat(Build_Up));
}

}  // namespace

const Rlf_Sys_Drawing& Rlf_Sys_Drawing_Of(const Calc_Print_Data& d) { return d.Drawing_Or_Default<Rlf_Sys_Drawing>(); }

Rlf_Sys_Drawing& Rlf_Sys_Drawing_In(Calc_Print_Data& d) { return d.Set_Drawing<Rlf_Sys_Drawing>(); }

Report_Drawing Rlf_Sys_Schematic(const Calc_Print_Data& d, int flag) {
  using namespace rss;
  const Shown v(d);
  const Rlf_Sys_Drawing& drawn = Rlf_Sys_Drawing_Of(d);
  Report_Drawing s;
  s.width_twips = Schematic_Width_Twips;
  s.height_twips = Schematic_Height_Twips;
  const bool captions = flag == 0;
  auto text = [&](int lbl, std::string what) {
    return Report_Drawing::Text{Schematic_Place(lbl).left(), Schematic_Place(lbl).top(), std::move(what)};
  };
  const std::string upstream_text =
      captions ? "Upstream Piping..." : First_Component(v.Components(Upstream_Components), "No Upstream Piping");
  const std::string valve_text = captions ? "Relief Valve..." : "(" + v.List(Valve_Count) + ") " + v.List(Relief_Valve);
  const std::string stack_text =
      captions ? "Stack..." : First_Component(v.Components(Stack_Components), "No Stack Piping");
  s.texts = {text(Upstream_Caption, upstream_text), text(Valve_Caption, valve_text),
             text(Stack_Caption, stack_text)};
  s.lines = {{5700, 1200, 5700, 1440, 0, false, drawn.branch_shown},  // ln 102, then 103: pipe to valve
             {5700, 1200, 6240, 1200, 0, false, drawn.branch_shown},
             {3960, 1500, 6300, 1500, Rlf_Upstream_Colour, true},   // the upstream pipe
             {6600, 900, 6600, 420, Rlf_Stack_Colour, true}};  // the stack
  // The coloured valve always (the blink is stopped for the print), the yellow one over it.
  const QRectF valve = Schematic_Place(Valve_Picture);
  s.pictures = {{valve.left(), valve.top(), valve.width(), valve.height(), drawn.valve_png, true},
                {valve.left(), valve.top(), valve.width(), valve.height(), drawn.yellow_valve_png,
                 drawn.yellow_valve_shown}};
  return s;
}

bool Print_Rlf_Sys_Schematic(const Calc_Print_Data& d, int flag, std::int16_t& page) {
  return Print_Drawing_Section({"Schematic...", [&] { return Rlf_Sys_Schematic(d, flag); },
                                [&d] { d.Pause_Flashing(); }, [&d] { d.Resume_Flashing(); }},
                               page);
}

int Print_Rlf_Sys_Standard(const Calc_Print_Data& d) {
  using namespace rss;
  const Shown v(d);
  Report_Run run(Prompt_Check_Printer, 0);
  if (run.Begin()) {
    Report_Steps p(run);
    using S = Shown;
    Report_Head(p, d.notes, "Relief Valve & Piping System Calculation - Standard Report", 0);
    p.Do([&] { Print_Section(0, p.Page()); });
    Site_Lines(p, v, Station_Id);
    p.Blank();
    Review_Lines(p, v, Review_Dats, false);
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
    Schematic_Step(p, d, 0);

    p.Heading("Upstream Data/Results...");
    p.Blank();
    p.Field("Inlet Pressure", S::With(v.Dat(Inlet_Pressure), v.Unit(Inlet_Pressure)));
    p.Do([&] {
      Print_Elevation_Line(d.gas.Patm_Method, Trim_Caption(v.Caption(Elevation, "Elevation:")), v.Dat(Elevation), v.Unit(Elevation), p.Page());
    });
    p.Field("Flowing Temperature", S::With(v.Dat(Temperature), v.Unit(Temperature)));
    p.Field("Flow Rate", S::With(v.Dat(Flow), v.Unit(Flow)));
    p.Blank();
    Component_Lines(p, v.Components(Upstream_Components), "Upstream Piping");
    p.Blank();
    p.Field("Upstream Efficiency", S::With(v.Dat(Upstream_Efficiency), v.Unit(Upstream_Efficiency)));
    p.Field("Upstream Flow Equation", v.List(Upstream_Equation));
    p.Blank();
    p.Field("Outlet Pressure", v.Dat(Upstream_Outlet));
    p.Field("Maximum Velocity", S::With(v.Dat(Upstream_Velocity), v.Unit(Upstream_Velocity)));

    p.Heading("Relief Valve Data/Results...");
    p.Blank();
    p.Field("Relief Valve Size/Type", v.List(Relief_Valve));
    p.Field("Sizing Factor", v.Sizing_Factor());
    p.Field("Number Of Valves", v.List(Valve_Count));
    p.Blank();
    p.Field("Set Pressure", S::With(v.Dat(Set_Pressure), v.Units(Set_Pressure)));
    p.Field("Minimum Build-Up Pressure", S::With(v.Dat(Min_Build_Up), v.Units(Min_Build_Up)));
    p.Blank();
    p.Field("Downstream Flow Rate", S::With(v.Dat(Downstream_Flow), v.Units(Downstream_Flow)));
    p.Blank();
    p.Field("Inlet (Build-Up) Pressure", v.Dat(Valve_Inlet));
    p.Field("Outlet (Back) Pressure", v.Dat(Valve_Outlet));
    p.Field("Flow Rate", v.Dat(Valve_Flow));
    p.Field("Outlet Velocity", v.Dat(Valve_Velocity));
    p.Blank();
    p.Wrapped("Operating Status...");
    p.Wrapped(v.Dat(Status), 0.1);

    p.Heading("Stack Piping Data/Results...");
    p.Blank();
    Component_Lines(p, v.Components(Stack_Components), "Stack Piping");
    p.Blank();
    p.Field("Stack Efficiency", S::With(v.Dat(Stack_Efficiency), v.Units(Stack_Efficiency)));
    p.Field("Stack Flow Equation", v.List(Stack_Equation));
    p.Blank();
    p.Field("Outlet Pressure", S::With(v.Dat(Stack_Outlet_Pressure), v.Units(Stack_Outlet_Pressure)) + (v.Checked(Atmospheric_Outlet) ? " (Set To Atmospheric Pressure)" : ""));
    if (v.Checked(Sonic_Limit)) {
      p.Blank();
      p.Wrapped("The Stack Flow Rate May Be Limited To Sonic Velocity");
    }
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(Stack_Inlet));
    p.Field("Flow Rate", v.Dat(Stack_Flow));
    p.Field("Maximum Velocity", v.Dat(Stack_Velocity));

    p.Heading("Compliance Data/Results...");
    p.Blank();
    p.Field("Required Relief Valve & Stack Capacity", S::With(v.Dat(Required_Capacity), v.Units(Required_Capacity)));
    p.Field("Calculated Capacity", v.Dat(Capacity));
    p.Blank();
    p.Field("Allowable Build-Up Pressure", S::With(v.Dat(Allowable_Build_Up), v.Units(Allowable_Build_Up)));
    p.Field("Calculated Maximum Pressure", v.Dat(Build_Up));
    p.Blank();
    p.Field("Maximum Allowable Velocity", S::With(v.Dat(Allowable_Velocity), v.Units(Allowable_Velocity)));
    p.Field("Calculated Maximum Value", v.Dat(Largest_Velocity));

    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Atm_Pressure = flags.Atm_Method = 1;
    p.Do([&] { Print_Gas_Block(d.gas, flags, d.patm, d.z, p.Page()); });

    p.Do([&] { Print_Notes_Heading(p.Page()); });
    p.Blank();
    if (d.results_shown) {
      if (d.shown.solve_for == Inlet_Pressure) p.Wrapped("The Inlet Pressure value was calculated.");
      if (d.shown.solve_for == Flow) p.Wrapped("The Flow Rate value was calculated.");
      p.Blank();
      p.Wrapped("Comments:");
      p.Wrapped("The Upstream Elevation is used for all piping and devices.", 0.1);
      p.Wrapped("The Upstream Flowing Temperature is used for all piping and devices.", 0.1);
      p.Wrapped("The Relief Valve Set Pressure is assumed to be sensed at the Relief Valve inlet.", 0.1);
      p.Wrapped("The Downstream Flow Rate is applied at the downstream end of the Upstream Piping.", 0.1);
    } else {
      p.Wrapped("*** Calculation Not Completed ***");
    }

    p.Blank();
    p.Wrapped("References:");
    p.Wrapped("Upstream Pipe Flow Equation - " + Pipe_Eq_Ref(v.Code(Upstream_Equation)), 0.1);
    p.Wrapped("Stack Pipe Flow Equation - " + Pipe_Eq_Ref(v.Code(Stack_Equation)), 0.1);
    // Without a chosen valve there is no equation to cite and no data sheet to name.
    const int row = v.Code(Relief_Valve);
    Device_Lines valve{.name = "Relief Valve"};
    if (const Relief_Record* r = Relief_Row(row))
      valve = {true, "Relief Valve", Relief_Eq_Ref(row), Right_Trimmed(r->reference.Value()),
               Right_Trimmed(r->description.Value())};
    Device_Notes(p, {valve}, d.notes.Notes_Text);
  }
  return run.Finish();
}

int Print_Rlf_Sys_Inspection(const Calc_Print_Data& d) {
  using namespace rss;
  const Shown v(d);
  Report_Run run(Prompt_Check_Printer, 1);  // the form's footers carry no date
  if (run.Begin()) {
    Report_Steps p(run);
    using S = Shown;
    Inspection_Opening(p, "Relief Valve & Piping System - Inspection", d.notes, d.calc_path, v, Station_Id,
                       Previous_Review);

    p.Heading("Relief Valve Data...");
    p.Blank();
    const std::string plural = Leading_Number(v.List(Valve_Count)) > 1 ? "s" : "";
    p.Two("Relief Valve Size/Type", v.List(Relief_Valve), "(" + v.List(Valve_Count) + ") Valve" + plural, "");
    p.Two("Sizing Factor", v.Sizing_Factor(), "Set Pressure", S::With(v.Dat(Set_Pressure), v.Unit(Inlet_Pressure)));
    p.Two("Inlet (Build-Up) Pressure", v.Dat(Valve_Inlet), "Outlet (Back) Pressure", v.Dat(Valve_Outlet));
    p.Field("Calculated Capacity", v.Dat(Valve_Flow));

    Compliance_Comparisons(p, v);

    p.Heading("Field Inspection...");
    p.Blank();
    Inspection_Check_List(p);
    p.Field("Set Point...", "");
    p.Field("Relief Valve - Initial: __________     Final: __________ " + v.Unit(Inlet_Pressure) + " ", "");
    Inspection_Closing(p);
  }
  return run.Finish();
}

int Print_Rlf_Sys_Short(const Calc_Print_Data& d) {
  using namespace rss;
  const Shown v(d);
  Report_Run run(Prompt_Check_Printer, 0);
  if (run.Begin()) {
    Report_Steps p(run);
    using S = Shown;
    Report_Head(p, d.notes, "Relief Valve & Piping System Calculation - Short Report", 1);
    Site_Lines(p, v, Station_Id);
    Review_Lines(p, v, Review_Dats, true);
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    Schematic_Step(p, d, 1);

    p.Heading("Relief Valve Data/Results...");
    p.Blank();
    p.Field("Sizing Factor", v.Sizing_Factor());
    p.Two("Set Pressure", S::With(v.Dat(Set_Pressure), v.Units(Set_Pressure)), "Minimum Build-Up Pressure", S::With(v.Dat(Min_Build_Up), v.Units(Min_Build_Up)));
    p.Two("Inlet (Build-Up) Pressure", v.Dat(Valve_Inlet), "Outlet (Back) Pressure", v.Dat(Valve_Outlet));
    p.Field("Flow Rate", v.Dat(Valve_Flow));
    p.Blank();
    p.Field("Minimum Downstream Flow Rate", S::With(v.Dat(Downstream_Flow), v.Units(Downstream_Flow)));
    p.Blank();
    p.Wrapped("Operating Status...");
    p.Wrapped(v.Dat(Status), 0.1);

    Compliance_Comparisons(p, v);
    Closing_Notes(p, d.notes.Notes_Text);
  }
  return run.Finish();
}

int Print_Rlf_Sys_Report(const Calc_Print_Data& data, int report_style) {
  if (report_style == 1) return Print_Rlf_Sys_Inspection(data);
  if (report_style == 2) return Print_Rlf_Sys_Short(data);
  return Print_Rlf_Sys_Standard(data);
}

}  // namespace kx
