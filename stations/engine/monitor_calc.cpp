#include "stations/engine/monitor_calc.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/monitor_station.h"
#include "stations/engine/station_design.h"
#include "stations/engine/station_texts.h"

namespace kx {

using namespace monitor;

namespace {

constexpr const char* General_Error = "General Calculation Error...";
const char* const Unknown_Error = "Unknown Calculation Error...";

struct Code_Row {
  int code;
  const char* message;  // nullptr: none
  bool shows;
};

// The results of the normal and maximum-capacity cases (and of no style at all).
constexpr Code_Row Station_Codes[] = {
    {1, nullptr, true},
    {-121, "Insufficent Minimum Differential For Downstream Regulator...", true},
    {-13, "Insufficent Minimum Differential For Downstream Regulator...", true},
    {-120, "Insufficent Minimum Differential For Upstream Regulator...", true},
    {-99, nullptr, false},
    {-98, "Error Reading Supply Piping Data Values...", false},
    {-97, "Error Reading Upstream Regulator Data Values...", false},
    {-96, "Error Reading Intermediate Piping Data Values...", false},
    {-95, "Error Reading Downstream Regulator Data Values...", false},
    {-94, "Error Reading Outlet Data Values...", false},
    {-93, "Error Reading Downstream Data Values...", false},
    {-60, "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be "
          "Completed...",
     false},
    {-54, "Error Calculating Maximum Upstream Regulator Capacity - Minimum Differential Could Not Be Achieved...",
     false},
    {-53, "Error Calculating Maximum Downstream Regulator Capacity - Minimum Differential Could Not Be Achieved...",
     false},
    {-52, "Insuficent Outlet Piping Capacity...", false},
    {-51, "Error Calculating Maximum Downstream Regulator Capacity...", false},
    {-50, "Error Calculating Maximum Upstream Regulator Capacity...", false},
    {-33, "Insufficent Downstream Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
    {-32, "Insufficent Intermediate Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
    {-12, "Insufficent Intermediate Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
    {-31, "Insufficent Upstream Regulator Capacity - Upstream Set Pressure Cannot Be Maintained...", true},
    {-30, "Insufficent Supply Piping Capacity - Minimum Upstream Differential Cannot Be Met...", true},
    {-24, "Insufficent Intermediate Piping Capacity...", true},
    {-23, "Insuficent Downstream Regulator Capacity...", true},
    {-14, "Insuficent Downstream Regulator Capacity...", true},
    {-22, "Insufficent Downstream Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
    {-21, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...", true},
    {-11, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...", true},
    {-20, "Insufficent Supply Piping Capacity...", true},
    {-10, "Insufficent Supply Piping Capacity...", true},
    {-6, "Error Calculating Downstream Regulator Values...", false},
    {-5, "Error Calculating Pipe Flow Values...", false},
    {-4, "Error Calculating Upstream Regulator Values...", false},
    {-2, "Error Solving For Pressure And Flow Values...", false},
    {-1, General_Error, false},
};

// The failed-regulator case's own; its errors are those of the first table.
constexpr Code_Row Failed_Codes[] = {
    {1, nullptr, true},
    {-121, "Insufficent Minimum Differential For Downstream Regulator...", true},
    {-120, "Insufficent Minimum Differential For Upstream Regulator...", true},
    {-113, "Insufficent Downstream Regulator Or Piping Capacity...", true},
    {-112, "Cannot Achieve Downstream Minimum Differential Pressure...", true},
    {-111, "Insufficent Upstream Regulator Capacity...", true},
    {-106, "Insufficent Upstream Regulator Capacity...", true},
    {-110, "Insufficent Supply Piping Capacity...", true},
    {-104, "Cannot Achieve Upstream Minimum Differential Pressure...", true},
    {-102, "Cannot Achieve Upstream Minimum Differential Pressure...", true},
    {-101, "Insufficent Downstream Regulator Capacity...", true},
    {-99, nullptr, false},
};
// The first table's errors the failed style says too: the reading and solving errors, and the
// outlet that cannot carry the flow, which the shared check of the state finds in every style.
constexpr int Failed_Errors[] = {-98, -97, -96, -95, -94, -93, -60, -52, -6, -5, -4, -2, -1};

// A code's row in a style's tables; nullptr for a code they do not know.
constexpr const Code_Row* Row_Of(int calc_style, int result) {
  if (calc_style == 1) {
    for (const Code_Row& r : Failed_Codes)
      if (r.code == result) return &r;
    bool error = false;
    for (int e : Failed_Errors) error = error || e == result;
    if (!error) return nullptr;
  }
  for (const Code_Row& r : Station_Codes)
    if (r.code == result) return &r;
  return nullptr;
}

// Whether a style's tables hold a text for a code.
constexpr bool Has_Text(int calc_style, int code) {
  const Code_Row* r = Row_Of(calc_style, code);
  return r && r->message;
}

}  // namespace

Monitor_Result Monitor_Result_Of(int calc_style, int result) {
  const Code_Row* r = Row_Of(calc_style, result);
  if (!r) return {Unknown_Error, false};
  return {r->message ? r->message : "", r->shows};
}

// ---- the design grids -------------------------------------------------------------------------

std::vector<Station_Grid_Cell> Calc_Monitor_Design(const Calc_Snapshot& in, const Monitor_Design_Pressures& p) {
  // A later value replaces an earlier one only when it is greater.
  auto greatest = [](std::initializer_list<float> values) {
    float m = *values.begin();
    for (float v : values)
      if (v > m) m = v;
    return m;
  };
  return Calc_Design(in, Monitor_Design_Grid(),
                     {greatest({p.p_inlet, p.maop_supply}), greatest({p.p_inter, p.maop_inter}),
                      greatest({p.p_down, p.maop_down, p.p_outlet, p.maop_outlet})});
}

// ---- the display --------------------------------------------------------------------------------

namespace {

using monitor::Calculated;
using monitor::Pressure_Preset;
using monitor::Temperature_Preset;

// What a result box shows.
enum class What {
  Pressure,     // value in the unit of UNIT_LST(ref), when calculated
  Flow,         // Q_Out in the unit of UNIT_LST(Required_Flow)
  Velocity,     // value with the velocity unit when `point` is calculated; "*N/C*" below 0
  Temperature,  // `point` in the temperature unit, when calculated
  Text_Of,      // the text of DAT(ref), its own colour kept
  Colour_Of,    // the colour of DAT(ref), its text kept
  Factor,       // a valve factor, number only
  Ratio,        // that factor over the rated factor of the regulator of DAT_LST(ref), in percent
};

// When a box shows red.
enum class Red {
  Never,
  Upstream_Differential,    // the upstream regulator's differential not met at the supply outlet
  Downstream_Differential,  // the downstream regulator's differential not met at this pressure
  Below_Set,                // the sensing point's controller below its set pressure
  Not_Positive,             // at or below 0
  Velocity_Limit,           // above the normal velocity limit at `point`
};

struct Box_Row {
  int dat;
  What what;
  float Case_Args::*value = nullptr;
  int ref = 0;
  float Case_Args::*point = nullptr;  // the temperature a velocity or temperature box needs
  Red red = Red::Never;
  bool config_0_only = false;
};

// The result boxes in the order they are written, as the Calculate command has always written
// them. The inlet boxes of the upstream regulator take the supply outlet's colour once it is
// written (before, a red supply outlet stayed black on the first run after a change).
const Box_Row Box_Rows[] = {
    {Supply_Outlet, What::Pressure, &Case_Args::P2, Inlet_Pressure, nullptr, Red::Upstream_Differential},
    {Up_Inlet, What::Colour_Of, nullptr, Supply_Outlet},
    {Up_Outlet, What::Colour_Of, nullptr, Supply_Outlet, nullptr, Red::Never, true},
    {Inter_Inlet, What::Colour_Of, nullptr, Supply_Outlet, nullptr, Red::Never, true},
    {Inter_Outlet, What::Colour_Of, nullptr, Supply_Outlet, nullptr, Red::Never, true},
    {Dn_Inlet, What::Colour_Of, nullptr, Supply_Outlet, nullptr, Red::Never, true},
    {Supply_Flow, What::Flow},
    {Supply_Velocity, What::Velocity, &Case_Args::V_Supply, 0, &Case_Args::T1, Red::Velocity_Limit},
    {Supply_Temperature, What::Temperature, nullptr, 0, &Case_Args::T1},
    {Up_Outlet, What::Pressure, &Case_Args::P3, Upstream_Set_Pressure, nullptr, Red::Downstream_Differential},
    {Inter_Inlet, What::Colour_Of, nullptr, Up_Outlet},
    {Inter_Outlet, What::Colour_Of, nullptr, Up_Outlet},
    {Dn_Inlet, What::Colour_Of, nullptr, Up_Outlet},
    {Up_Inlet, What::Text_Of, nullptr, Supply_Outlet},
    {Up_Flow, What::Text_Of, nullptr, Supply_Flow},
    {Up_Velocity, What::Velocity, &Case_Args::V_Up_Reg, 0, &Case_Args::T3, Red::Velocity_Limit},
    {Up_Temperature, What::Temperature, nullptr, 0, &Case_Args::T3},
    {Up_Required_Factor, What::Factor, &Case_Args::Up_Cg},
    {Up_Factor_Ratio, What::Ratio, &Case_Args::Up_Cg, Upstream_Regulator},
    {Inter_Outlet, What::Pressure, &Case_Args::P4, Upstream_Set_Pressure, nullptr, Red::Downstream_Differential},
    {Dn_Inlet, What::Colour_Of, nullptr, Inter_Outlet},
    {Inter_Inlet, What::Text_Of, nullptr, Up_Outlet},
    {Inter_Flow, What::Text_Of, nullptr, Supply_Flow},
    {Inter_Velocity, What::Velocity, &Case_Args::V_Inter, 0, &Case_Args::T3, Red::Velocity_Limit},
    {Inter_Temperature, What::Temperature, nullptr, 0, &Case_Args::T3},
    {Dn_Inlet, What::Text_Of, nullptr, Inter_Outlet},
    {Dn_Outlet, What::Pressure, &Case_Args::P5, Downstream_Set_Pressure, nullptr, Red::Below_Set},
    {Outlet_Inlet, What::Colour_Of, nullptr, Dn_Outlet},
    {Dn_Velocity, What::Velocity, &Case_Args::V_Dn_Reg, 0, &Case_Args::T5, Red::Velocity_Limit},
    {Dn_Flow, What::Text_Of, nullptr, Supply_Flow},
    {Dn_Temperature, What::Temperature, nullptr, 0, &Case_Args::T5},
    {Dn_Required_Factor, What::Factor, &Case_Args::Dn_Cg},
    {Dn_Factor_Ratio, What::Ratio, &Case_Args::Dn_Cg, Downstream_Regulator},
    {Down_Inlet, What::Text_Of, nullptr, Dn_Outlet},
    {Down_Outlet, What::Pressure, &Case_Args::P6, Downstream_Set_Pressure, nullptr, Red::Not_Positive},
    {Down_Flow, What::Text_Of, nullptr, Supply_Flow},
    {Down_Velocity, What::Velocity, &Case_Args::V_Down, 0, &Case_Args::T5, Red::Velocity_Limit},
    {Down_Temperature, What::Temperature, nullptr, 0, &Case_Args::T5},
    {Outlet_Inlet, What::Text_Of, nullptr, Down_Outlet},
    {Outlet_Outlet, What::Pressure, &Case_Args::P7, Downstream_Set_Pressure, nullptr, Red::Not_Positive},
    {Outlet_Flow, What::Text_Of, nullptr, Supply_Flow},
    {Outlet_Velocity, What::Velocity, &Case_Args::V_Outlet, 0, &Case_Args::T5, Red::Velocity_Limit},
    {Outlet_Temperature, What::Temperature, nullptr, 0, &Case_Args::T5},
};

// The boxes as they are written: a box is shown once, with its last text and colour, so that
// a colour given before its text counts.
class Boxes {
 public:
  struct Box {
    std::string text;
    Result_Color color = Result_Color::Normal;
    bool written = false;
    std::optional<double> psi;  // a pressure box's pressure, as calculated (not as its digits show it)
  };
  void Text(int dat, std::string text) {
    Box& b = At(dat);
    b.text = std::move(text);
    b.written = true;
  }
  void Text(int dat, std::string text, Result_Color c) {
    Text(dat, std::move(text));
    Colour(dat, c);
  }
  void Colour(int dat, Result_Color c) { At(dat).color = c; }
  void Pressure(int dat, double psi) { At(dat).psi = psi; }
  const Box& Of(int dat) {
    return At(dat);
  }
  void Emit(Station_Run& out) const {
    for (int dat : order_) {
      const Box& b = boxes_.at(dat);
      if (b.written) out.Show(Dat(dat), b.text, b.color);
    }
  }

 private:
  Box& At(int dat) {
    auto [it, added] = boxes_.try_emplace(dat);
    if (added) order_.push_back(dat);
    return it->second;
  }
  std::map<int, Box> boxes_;
  std::vector<int> order_;
};

Result_Color Red_When(bool red) { return red ? Result_Color::Red : Result_Color::Normal; }

}  // namespace

void Show_Monitor_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const Case_Args& a,
                          Station_Run& out) {
  // The velocity limit is always that of normal operation, whatever the style.
  Station_Display d(in, gas, 0, out, Temperature, Supply_Velocity);
  Boxes boxes;
  const int config = a.Monitor_Config;
  const bool p3 = Calculated(a.P3, Pressure_Preset), p5 = Calculated(a.P5, Pressure_Preset);

  auto pressure_text = [&](int dat, float psi, int unit_list) {
    return d.Number(dat, Gauge_As_Shown(psi, out.Screen_Patm) / in.Factor("PUS", unit_list)) + " " + in.Unit(unit_list);
  };
  auto colour = [&](const Box_Row& r, float value) -> std::optional<Result_Color> {
    switch (r.red) {
      case Red::Upstream_Differential:
        if (a.Min_Diff_Location == 1 && p5) return Red_When(a.P5 + a.Up_Min_DP > a.P2);
        if (a.Min_Diff_Location == 0 && p3) return Red_When(a.P3 + a.Up_Min_DP > a.P2);
        return std::nullopt;
      case Red::Downstream_Differential:
        if (!p5) return std::nullopt;
        return Red_When(a.Dn_Min_DP + a.P5 > value);
      case Red::Below_Set:
        return Red_When((config == 1 ? a.Up_Set_P : a.Dn_Set_P) > value);
      case Red::Not_Positive:
        return Red_When(Gauge_As_Shown(value, out.Screen_Patm) <= 0);
      default:
        return std::nullopt;
    }
  };

  for (const Box_Row& r : Box_Rows) {
    if (r.config_0_only && config != 0) continue;
    switch (r.what) {
      case What::Pressure: {
        const float p = a.*r.value;
        if (!Calculated(p, Pressure_Preset)) break;
        boxes.Text(r.dat, pressure_text(r.dat, p, r.ref));
        boxes.Pressure(r.dat, p);
        if (const auto c = colour(r, p)) boxes.Colour(r.dat, *c);
        break;
      }
      case What::Flow:
        boxes.Text(r.dat, d.Number(r.dat, a.Q_Out / in.Factor("QUS", Required_Flow)) + " " + in.Unit(Required_Flow));
        break;
      case What::Velocity: {
        const float v = a.*r.value, t = a.*r.point;
        if (v == monitor::Velocity_Preset) break;  // never worked out: left empty
        if (v < 0) {
          boxes.Text(r.dat, "*N/C*");
        } else if (Calculated(t, Temperature_Preset)) {
          std::string text = d.Number(r.dat, v / in.Factor("VELUS", Supply_Velocity));
          if (r.dat != Supply_Velocity) text += " " + in.Unit(Supply_Velocity);
          boxes.Text(r.dat, std::move(text), d.Velocity_Color(v, t, 0));
        }
        break;
      }
      case What::Temperature: {
        const float t = a.*r.point;
        if (!Calculated(t, Temperature_Preset)) break;
        const std::string& unit = in.Unit(Temperature);
        boxes.Text(r.dat, d.Number(r.dat, Convert_Temp("R", unit, t)) + " " + unit);
        break;
      }
      case What::Text_Of:
        if (boxes.Of(r.ref).written) {
          const Boxes::Box source = boxes.Of(r.ref);
          boxes.Text(r.dat, source.text);
          if (source.psi) boxes.Pressure(r.dat, *source.psi);
        }
        break;
      case What::Colour_Of:
        boxes.Colour(r.dat, boxes.Of(r.ref).color);
        break;
      case What::Factor:
        // A required factor the regulator solve could not give stays empty.
        if (a.*r.value >= 0) boxes.Text(r.dat, d.Number(r.dat, a.*r.value));
        break;
      case What::Ratio:
        // Nor is there a ratio to a regulator sized by a table ("N/A").
        if (const std::optional<double> rated = Rated_Valve_Factor(in, r.ref); rated && a.*r.value >= 0)
          boxes.Text(r.dat, d.Number(r.dat, double(a.*r.value) / *rated * 100) + "%");
        break;
    }
  }

  // The Compliance tab: the capacity against the required flow.
  const std::string& flow_unit = in.Unit(Required_Flow);
  if (calc_style == 2 || calc_style == 3)
    // The required flow against the capacity as found where the search found one, not the
    // digits its box cuts it to.
    boxes.Text(Station_Capacity, boxes.Of(Outlet_Flow).text,
               Red_When(std::max(a.Q_Out, a.Q_Capacity_Found) < a.Q_Required));
  else
    boxes.Text(Station_Capacity, "*Not Calculated*", Result_Color::Normal);
  boxes.Text(Required_Capacity,
             d.Number(Required_Capacity, Text_To_Value(in.Text(Role::DAT, Required_Flow))) + " " + flow_unit);

  // Each MAOP against the pressure of its part; in the failed style the intermediate,
  // downstream and outlet parts may rise to the overpressure limit of theirs, worked out in
  // psig whatever unit the MAOP is typed in.
  // `at`: the box whose pressure the row compares (none: the station's inlet pressure typed).
  struct Maop_Row {
    monitor::Compliance_Controls c;
    int unit_list, at;
    bool overpressure;
  };
  const bool failed = calc_style == 1;
  const Maop_Row rows[] = {{Supply_Compliance, Inlet_Pressure, -1, false},
                           {Intermediate_Compliance, Upstream_Set_Pressure, Inter_Inlet, failed},
                           {Downstream_Compliance, Downstream_Set_Pressure, Down_Inlet, failed},
                           {Outlet_Compliance, Downstream_Set_Pressure, Outlet_Inlet, failed}};
  for (const Maop_Row& r : rows) {
    const std::string& unit = in.Unit(r.unit_list);
    float m = static_cast<float>(Text_To_Value(in.Text(Role::DAT, r.c.maop)));
    const float f = in.Factor("PUS", r.unit_list);
    // The MAOP in psig as the station reads its own pressures, to the digits a Single carries:
    // a regulator set at the MAOP of the part it feeds is then at the limit, not over it by the
    // last digit of a conversion.
    float m_psi = in.Psi_Value(r.c.maop, r.unit_list);
    if (r.overpressure) {
      m_psi = Calc_Overpressure_Limit(m_psi);
      m = m_psi / f;
    }
    // A part the case never reached has no calculated pressure to compare: only its allowable
    // value is shown.
    if (r.at >= 0 && !boxes.Of(r.at).written) {
      boxes.Text(r.c.allowable, d.Number(r.c.allowable, m) + " " + unit);
      continue;
    }
    // The pressure calculated, in the MAOP's unit: a box's own pressure, not the digits its unit
    // shows (a set pressure in GPa shows 0.000).
    double calculated_v = in.Value(Inlet_Pressure);
    float v_psi = in.Psi_Value(Inlet_Pressure, Inlet_Pressure);
    if (r.at >= 0) {
      calculated_v = boxes.Of(r.at).psi.value_or(0) / f;
      v_psi = static_cast<float>(boxes.Of(r.at).psi.value_or(0));
    }
    const float v = static_cast<float>(calculated_v);
    const Result_Color c = Red_When(v_psi > m_psi);
    boxes.Text(r.c.allowable, d.Number(r.c.allowable, m) + " " + unit, c);
    boxes.Text(r.c.calculated, d.Number(r.c.calculated, v) + " " + unit, c);
    boxes.Pressure(r.c.calculated, double(v) * f);
    boxes.Text(r.c.percent, Share_Of_Maop_Text(double(v), m, in.Decimals(r.c.percent)), c);
  }

  // The regulators' flow modes.
  if (std::string mode = Flow_Mode_Text(a.Up_Flow_Mode); !mode.empty()) boxes.Text(Up_Flow_Mode, mode);
  if (std::string mode = Flow_Mode_Text(a.Dn_Flow_Mode); !mode.empty()) boxes.Text(Dn_Flow_Mode, mode);
  boxes.Emit(out);

  // The operational limits: the calculated value of each, its unit and its share of the maximum.
  const Control_State& limits = in.State(Role::GRD, Limits_Grid);
  auto shown = [&](int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r ? r->text : std::string();
  };
  // The station's capacity is the one the Compliance tab shows, where a capacity style found
  // one; the other styles find none, and the row says so rather than show the required flow as
  // a capacity. A pressure of a part never reached has no value either.
  const int supply_at = Supply_Compliance.calculated, downstream_at = Downstream_Compliance.calculated;
  const std::string calculated[] = {
      calc_style == 2 || calc_style == 3 ? First_Word(shown(Station_Capacity)) : "*Not Calculated*",
      First_Word(shown(supply_at)), First_Word(shown(downstream_at))};
  const int units[] = {Required_Flow, Inlet_Pressure, Downstream_Set_Pressure};
  // Each row's share of its maximum is worked out from the value calculated, not from the
  // digits its box shows in the unit chosen.
  auto pressure_of = [&](int dat, int unit_list) { return boxes.Of(dat).psi.value_or(0) / in.Factor("PUS", unit_list); };
  const double values[] = {a.Q_Out / in.Factor("QUS", Required_Flow), pressure_of(supply_at, Inlet_Pressure),
                           pressure_of(downstream_at, Downstream_Set_Pressure)};
  for (int row = 1; row <= 3; ++row) {
    const std::string& value = calculated[row - 1];
    out.grid_cells.push_back({Limits_Grid, row, 3, value});
    out.grid_cells.push_back({Limits_Grid, row, 4, in.Unit(units[row - 1])});
    const float maximum = static_cast<float>(Text_To_Value(Table_Cell(limits, row, 2)));
    const float c = static_cast<float>(values[row - 1]);
    const bool has_value = !value.empty() && value.front() != '*';
    out.grid_cells.push_back({Limits_Grid, row, 5, Share_Of_Maximum_Text(c, maximum, has_value)});
  }

  // The strength and rating requirements, once the case has reached the sensing point.
  if (p3 && p5 && Calculated(a.P6, Pressure_Preset)) {
    const Monitor_Design_Pressures dp{
        a.P1,
        a.P3,
        a.P5,
        a.P6,
        in.Psi_Value(Supply_Compliance.maop, Inlet_Pressure),
        in.Psi_Value(Intermediate_Compliance.maop, Upstream_Set_Pressure),
        in.Psi_Value(Downstream_Compliance.maop, Downstream_Set_Pressure),
        in.Psi_Value(Outlet_Compliance.maop, Downstream_Set_Pressure)};
    for (Station_Grid_Cell& cell : Calc_Monitor_Design(in, dp)) out.grid_cells.push_back(std::move(cell));
  }

  out.status = Calc_Outcome::Status::Done;
}

// ---- the Calculate command ------------------------------------------------------------------

namespace {

// The input of the part a state fault lies in, on its tab.
Control_Ref Fault_Focus(int tab) {
  switch (tab) {
    case Upstream_Page: return {Role::DAT_LST, Upstream_Regulator};
    case Intermediate_Page: return {Role::COMP, Intermediate_List};
    case Downstream_Page: return {Role::DAT_LST, Downstream_Regulator};
    case Down_Piping_Page: return {Role::COMP, Downstream_List};
    case Outlet_Page: return {Role::COMP, Outlet_List};
    default: return {Role::COMP, Supply_List};
  }
}

// The insufficient-capacity code nearest to a fault in the part of a tab.
constexpr int Capacity_Code(int style, int config, int tab) {
  const bool failed = style == 1;
  switch (tab) {
    case Upstream_Page: return failed ? -106 : config == 2 ? -31 : config == 1 ? -21 : -11;
    case Intermediate_Page: return failed ? -113 : -24;
    case Downstream_Page: return failed ? -101 : -14;
    case Down_Piping_Page: return failed ? -113 : -22;
    case Outlet_Page: return -52;
    default: return failed ? -110 : -20;
  }
}

// Every code the check of the state can refuse a case with has its text in the case's style.
constexpr bool Every_Fault_Said() {
  for (int style = -1; style <= 3; ++style)
    for (int config = 0; config <= 2; ++config)
      for (int tab = Supply_Page; tab <= Outlet_Page; ++tab)
        if (!Has_Text(style, Capacity_Code(style, config, tab))) return false;
  return true;
}
static_assert(Every_Fault_Said(), "a state fault with no text in its style");

// The tab of the part a failure code names.
int Code_Tab(int code) {
  switch (code) {
    case -11: case -21: case -31: case -106: case -111: return Upstream_Page;
    case -12: case -24: case -32: return Intermediate_Page;
    case -14: case -23: case -101: return Downstream_Page;
    case -13: case -22: case -33: case -113: return Down_Piping_Page;
    case -52: return Outlet_Page;
    default: return Supply_Page;
  }
}

// The tab of the part a code that shows nothing names; 0 for one that names none (the general
// error, a pipe flow or a solve that did not say where).
int Error_Tab(int code) {
  switch (code) {
    case -98: return Supply_Page;
    case -97: case -60: case -54: case -50: case -4: return Upstream_Page;
    case -96: return Intermediate_Page;
    case -95: case -53: case -51: case -6: return Downstream_Page;
    case -93: return Down_Piping_Page;
    case -94: case -52: return Outlet_Page;
    default: return 0;
  }
}

// The tab of the section of COMP(comp); 0 none.
int Pipe_Tab(int comp) {
  if (comp == Supply_List) return Supply_Page;
  if (comp == Intermediate_List) return Intermediate_Page;
  if (comp == Downstream_List) return Down_Piping_Page;
  if (comp == Outlet_List) return Outlet_Page;
  return 0;
}

}  // namespace

// The one check every case and style goes through before its results are shown. A walk that
// stopped at a failure code shows only the points it reached; a state that is still not
// possible, or a success that is not, is refused with the nearest failure code's message (the
// tab of the fault returned, 0 when the state is possible). A maximum capacity of 0 is no
// capacity: refused with the code of what stopped the least flow.
int Check_Monitor_State(int style, monitor::Case_Args& a, float patm, const Gas_Record& gas, int& result,
                        Monitor_Result& shown) {
  if (result != 1) monitor::Clear_Unreached(a, patm);
  Station_State_Check check;
  const bool capacity = style == 2 || style == 3;
  if (capacity) check.Capacity("maximum station capacity", a.Q_Out);
  monitor::State_Fault fault = monitor::Record_State(a, patm, gas, check);
  if (check.Possible()) return 0;
  if (fault.tab == 0) fault.tab = Code_Tab(result);
  if (result == 1 || fault.message) {
    if (result == 1) result = Capacity_Code(style, a.Monitor_Config, fault.tab);
    shown = Monitor_Result_Of(style, result);
    if (fault.message) shown.message = fault.message;
  }
  return fault.tab;
}

Station_Run Run_Monitor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                        Station_Solvers& solvers) {
  Station_Run out;
  const int style = in.Code(Role::LST, Style_List);
  out.calc_style = style;
  out.Screen_Z = 1;
  if (Refused_No_Style(style, style >= 0 && style <= 3, {Role::LST, Style_List}, out)) return out;
  auto refuse = [&](const std::string& message, Control_Ref focus, int tab) {
    out.result = -99;
    out.focus_tab = tab;
    out.Refuse(message, focus);
    return out;
  };
  auto general = [&] {
    Station_Run failed;
    failed.calc_style = style;
    failed.result = -1;
    failed.Screen_Patm = out.Screen_Patm;
    failed.Refuse(General_Error);
    return failed;
  };
  try {
    const int config = in.Code(Role::DAT_LST, Configuration_List);
    const int location = std::max(0, static_cast<int>(in.Code(Role::LST, Min_Diff_Location)));
    const float p1 = in.Psi_Value(Inlet_Pressure, Inlet_Pressure);
    const std::pair<int, const char*> maops[] = {
        {Supply_Compliance.maop, "Unacceptable Upstream MAOP Value..."},
        {Intermediate_Compliance.maop, "Unacceptable Intermediate MAOP Value..."},
        {Downstream_Compliance.maop, "Unacceptable Downstream MAOP Value..."},
        {Outlet_Compliance.maop, "Unacceptable Outlet MAOP Value..."}};
    for (const auto& [dat, message] : maops)
      if (in.Value(dat) < 0) return refuse(message, Dat(dat), Compliance_Page);
    const float up_set = in.Psi_Value(Upstream_Set_Pressure, Upstream_Set_Pressure);
    const float dn_set = in.Psi_Value(Downstream_Set_Pressure, Downstream_Set_Pressure);
    const Control_Ref inlet = Dat(Inlet_Pressure);
    if (!(p1 > 0)) return refuse("Unacceptable Inlet Pressure Value...", inlet, Supply_Page);
    if (config == 0 && p1 < dn_set)
      return refuse("Inlet Pressure Must Be Greater Than The Downstream Regulator Set Pressure...", inlet, Supply_Page);
    if (config == 1 && p1 < up_set)
      return refuse("Inlet Pressure Must Be Greater Than The Upstream Regulator Set Pressure...", inlet, Supply_Page);
    // With the controlling regulator failed the monitor holds the station's pressure, and no
    // regulator delivers more than the station's inlet: a monitor set above it has no state.
    if (style == 1 && config != 1 && p1 < up_set)
      return refuse("Inlet Pressure Must Be Greater Than The Upstream Regulator Set Pressure...", inlet, Supply_Page);
    if (style == 1 && config == 1 && p1 < dn_set)
      return refuse("Inlet Pressure Must Be Greater Than The Downstream Regulator Set Pressure...", inlet, Supply_Page);

    Case_Args a;
    a.Monitor_Config = config;
    a.P1 = p1;
    a.Min_Diff_Location = location;
    a.Allow_Empty = in.switches.allow_empty_lists;
    solvers.switches = in.switches;
    monitor::Monitor_Env env(in, gas, dialogue, solvers, in.switches.sonic_limit);
    int result = monitor::Run_Case(style, env, a);
    out.Screen_Patm = env.Station_Patm;
    if (result == -99) {
      // A capacity too small for its box: a state the station's gas cannot be in at the flow
      // found is said instead, as it is with more decimals.
      if (env.refusal.box_too_small && env.refusal.state_at_flow) {
        int at_flow = 1;
        Monitor_Result state = Monitor_Result_Of(style, at_flow);
        if (const int fault = Check_Monitor_State(style, a, env.Station_Patm, gas, at_flow, state); fault != 0) {
          out.result = at_flow;
          out.focus_tab = fault;
          out.Refuse(state.message, Fault_Focus(fault));
          return out;
        }
      }
      Refuse_Station(out, env.refusal);
      return out;
    }
    Monitor_Result shown = Monitor_Result_Of(style, result);
    // A station shown as it stopped must hold numbers throughout, as a success must.
    if (shown.shows && result != 1 && !monitor::All_Finite(a)) {
      result = -1;
      shown = Monitor_Result_Of(style, result);
    }
    out.result = result;
    if (!shown.shows) {
      int tab = Error_Tab(result);
      // A pipe solve that failed points at its section's page; one whose gas was cooled beyond
      // the gas methods says so.
      if (result == -5) {
        tab = Pipe_Tab(env.failed_pipe.comp);
        if (tab != 0 && env.failed_pipe.outside_methods) shown.message = Temperature_Outside_Methods;
      }
      if (tab != 0) {
        out.focus_tab = tab;
        out.Refuse(shown.message, Fault_Focus(tab));
      } else {
        out.Refuse(shown.message);
      }
      return out;
    }
    if (const int fault = Check_Monitor_State(style, a, env.Station_Patm, gas, result, shown); fault != 0) {
      out.result = result;
      out.focus_tab = fault;
      out.Refuse(shown.message, Fault_Focus(fault));
      return out;
    }
    if (!shown.message.empty() && in.report)
      dialogue.Tell({shown.message, "Mervane Error...", Msg_Icon::Error, Msg_Buttons::Ok, 0});
    Show_Monitor_Results(in, gas, style, a, out);
    return out;
  } catch (...) {
    return general();
  }
}

Station_Run Run_Monitor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Station_Solvers solvers;
  return Run_Monitor(in, gas, dialogue, solvers);
}

}  // namespace kx
