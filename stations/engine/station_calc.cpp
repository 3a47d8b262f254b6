#include "stations/engine/station_calc.h"

#include <algorithm>
#include <cmath>

#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_design.h"
#include "stations/engine/station_state.h"
#include "stations/engine/station_texts.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

const char* const Not_Calculated = "*Not Calculated*";

Result_Color Color_Of(Color_Value c) { return c == Color_Red ? Result_Color::Red : Result_Color::Normal; }

}  // namespace

Station_Display::Station_Display(const Calc_Snapshot& in, const Gas_Record& gas, int style, Station_Run& out,
                                 int temperature_units, int velocity_units)
    : in_(in), gas_(gas), failed_(style == 1 ? 1 : 0), out_(out), temperature_units_(temperature_units),
      velocity_units_(velocity_units) {}

std::string Station_Display::Number(int dat, double value) const { return Result_Value_Text(value, in_.Decimals(dat)); }

void Station_Display::Value(int dat, double value, const char* unit_class, int unit_list, Result_Color c) {
  if (std::string_view(unit_class) == "PUS") value = Gauge_As_Shown(value, out_.Screen_Patm);
  out_.Show(Dat(dat), Number(dat, value / in_.Factor(unit_class, unit_list)) + " " + in_.Unit(unit_list), c);
}

void Station_Display::Temperature(int dat, float t_rankine) {
  const std::string& unit = in_.Unit(temperature_units_);
  out_.Show(Dat(dat), Number(dat, Convert_Temp("R", unit, t_rankine)) + " " + unit);
}

void Station_Display::Copy(int dat, int source) {
  const Result_Text* r = out_.Result(Role::DAT, source);
  out_.Show(Dat(dat), r ? r->text : std::string());
}

void Station_Display::Text(int dat, std::string text, Result_Color c) { out_.Show(Dat(dat), std::move(text), c); }

Result_Color Station_Display::Velocity_Color(float v, float t, float addend) const {
  const float limit = Get_Velocity_Limit(gas_.Specific_Heat_Ratio, t, gas_.Specific_Gravity, failed_, addend);
  return Color_Of(Limit_Color(v, limit, 0));
}

void Station_Display::Velocity(int dat, float v, float t, float addend) {
  // The velocity formula's 9999999 for a section at no absolute pressure is no velocity.
  if (!(v < 9999999)) {
    out_.Show(Dat(dat), "*Not Calculated*");
    return;
  }
  const float f = in_.Factor("VELUS", velocity_units_);
  std::string text = Number(dat, v / f);
  if (dat != velocity_units_) text += " " + in_.Unit(velocity_units_);
  out_.Show(Dat(dat), std::move(text), Velocity_Color(v, t, addend));
}

std::optional<double> Rated_Valve_Factor(const Calc_Snapshot& in, int code_list) {
  const int row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, code_list));
  if (row <= 0 || row >= static_cast<int>(Regulator_Table().size())) return std::nullopt;
  const Reg_Record& r = Regulator_Table()[static_cast<size_t>(row)];
  const double rated = r.valve_factor;
  if (r.control_eq == 9 || !(rated > 0) || !std::isfinite(rated)) return std::nullopt;
  return rated;
}

void Show_Station_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const Station_Vars& v,
                          Station_Run& out) {
  using namespace single_rlf;
  Station_Display d(in, gas, calc_style, out);
  d.Value(Supply_Inlet_Pressure, v.P_Supply_In, "PUS", Max_Inlet_Pressure);
  d.Value(Supply_Outlet_Pressure, v.P_Supply_Out, "PUS", Max_Inlet_Pressure);
  d.Value(Supply_Flow, v.Q_Supply, "QUS", Min_Flow);
  d.Velocity(Supply_Velocity, v.V_Supply, v.T_Supply);
  d.Copy(Regulator_Inlet_Pressure, Supply_Outlet_Pressure);
  d.Value(Regulator_Outlet_Pressure, v.P_Reg_Out, "PUS", Regulator_Set_Pressure);
  d.Copy(Regulator_Flow, Supply_Flow);
  if (v.V_Reg_Out >= 0)
    d.Velocity(Regulator_Velocity, v.V_Reg_Out, v.T_Reg_Out);
  else
    d.Text(Regulator_Velocity, Not_Calculated);
  if (v.T_Reg_Out >= 0)
    d.Temperature(Regulator_Outlet_Temperature, v.T_Reg_Out);
  else
    d.Text(Regulator_Outlet_Temperature, Not_Calculated);
  if (v.CG_Required >= 0) {
    d.Text(Required_Factor, d.Number(Required_Factor, v.CG_Required));
    if (const std::optional<double> rated = Rated_Valve_Factor(in, Regulator_Code))
      d.Text(Factor_Ratio, d.Number(Factor_Ratio, v.CG_Required / *rated * 100) + "%");
  } else {
    d.Text(Required_Factor, Not_Calculated);
    d.Text(Factor_Ratio, Not_Calculated);
  }
  if (std::string mode = Flow_Mode_Text(v.Reg_Flow_Mode); !mode.empty()) d.Text(Flow_Mode, mode);
  d.Copy(Intermediate_Inlet_Pressure, Regulator_Outlet_Pressure);
  d.Value(Intermediate_Outlet_Pressure, v.P_Inter_Out, "PUS", Regulator_Set_Pressure);
  d.Copy(Intermediate_Flow, Supply_Flow);
  d.Velocity(Intermediate_Velocity, v.V_Inter, v.T_Reg_Out);
  d.Copy(Intermediate_Temperature, Regulator_Outlet_Temperature);
  d.Value(Relief_Inlet_Pressure, calc_style == 1 ? v.P_Relief_In : v.P_Inter_Out, "PUS", Regulator_Set_Pressure);
  d.Value(Relief_Outlet_Pressure, v.P_Relief_Out, "PUS", Relief_Set_Pressure);
  d.Value(Stack_Outlet_Pressure, v.P_Stack_Out, "PUS", Relief_Set_Pressure);
  d.Value(Relief_Flow, v.Q_Relief, "QUS", Min_Flow);
  d.Velocity(Stack_Velocity, v.V_Stack, v.T_Relief_Out, 0.001f);
  d.Text(Relief_Status, Relief_Status_Text(v.Relief_Status));
  if (v.V_Relief_Out >= 0)
    d.Velocity(Relief_Velocity, v.V_Relief_Out, v.T_Relief_Out);
  else
    d.Text(Relief_Velocity, Not_Calculated);
  if (v.T_Relief_Out > 0)
    d.Temperature(Relief_Outlet_Temperature, v.T_Relief_Out);
  else
    d.Text(Relief_Outlet_Temperature, Not_Calculated);
  d.Copy(Stack_Inlet_Pressure, Relief_Outlet_Pressure);
  d.Copy(Stack_Flow, Relief_Flow);
  d.Copy(Stack_Temperature, Relief_Outlet_Temperature);
  d.Copy(Outlet_Inlet_Pressure, Intermediate_Outlet_Pressure);
  d.Value(Outlet_Outlet_Pressure, v.P_Outlet_Out, "PUS", Regulator_Set_Pressure);
  d.Value(Outlet_Flow, v.Q_Outlet, "QUS", Min_Flow);
  d.Velocity(Outlet_Velocity, v.V_Outlet, v.T_Reg_Out);
  d.Copy(Outlet_Temperature, Regulator_Outlet_Temperature);

  // The capacities of the compliance tab.
  const std::string& max_flow = in.Text(Role::DAT, Max_Flow);
  if (calc_style != 1) {
    // The station's capacity against the flow it carries, as the search found it (the box
    // shows it cut to its decimals, or the next value it shows where that carries too); a
    // capacity that could not be worked out shows red beside any flow.
    const Result_Color c = Color_Of(
        Limit_Color(static_cast<float>(v.Q_Supply), static_cast<float>(std::max(v.Q_Max_Found, v.Q_Max_Station)), 0));
    if (v.Q_Max_Station > 0)
      d.Value(Capacity, v.Q_Max_Station, "QUS", Min_Flow, c);
    else
      d.Text(Capacity, Not_Calculated, c);
    d.Text(Required_Capacity,
           Result_Value_Text(Text_To_Value(max_flow), in.Decimals(Supply_Flow)) + " " + in.Unit(Min_Flow), c);
  } else {
    d.Value(Capacity, v.Q_Failed_Reg, "QUS", Min_Flow);
    const Result_Color c =
        Color_Of(Limit_Color(static_cast<float>(v.Q_Failed_Reg), static_cast<float>(v.Q_Relief_Capacity), 0));
    d.Value(Required_Capacity, v.Q_Relief_Capacity, "QUS", Min_Flow, c);
    out.Show({Role::LBL, Required_Capacity}, v.Relief_Count < 2 ? "Relief Valve:" : "Relief Valves:");
  }

  // The pressures of the compliance tab against the MAOPs.
  const float fp = in.Factor("PUS", Max_Inlet_Pressure);
  struct Row {
    float maop, value;
    int apply, allowed, calculated, percent;
  };
  const int failed = calc_style == 1 ? 1 : 0;
  const Row rows[3] = {
      {v.MAOP_Supply, v.P_Supply_In, 0, Supply_Allowable, Supply_Calculated, Supply_Percent},
      {v.MAOP_Inter, std::max(v.P_Reg_Out, v.P_Failed_Max), failed, Intermediate_Allowable, Intermediate_Calculated,
       Intermediate_Percent},
      {v.MAOP_Outlet, std::max(v.P_Inter_Out, v.P_Failed_Max), failed, Outlet_Allowable, Outlet_Calculated,
       Outlet_Percent}};
  for (const Row& r : rows) {
    float allowable = r.maop;
    const Result_Color c = Color_Of(Pressure_Limit_Color(allowable, r.value, r.apply));
    d.Text(r.allowed, d.Number(r.allowed, allowable / fp), c);
    d.Text(r.calculated, d.Number(r.calculated, r.value / fp), c);
    d.Text(r.percent, Share_Of_Maop_Text(double(r.value), r.maop, in.Decimals(r.percent)), c);
  }

  // The upper design grid: the calculated column, the units and the share of the maximum. The
  // station's capacity is the one the Compliance tab shows, also when it falls short of the
  // demand; the failed style finds none (its capacity is the failed regulator's), and the row
  // says so rather than show the demand as a capacity.
  const Control_State& grid = in.State(Role::GRD, Limits_Grid);
  auto cell = [&](int row, int col) { return Table_Cell(grid, row, col); };
  std::string calculated[4];
  calculated[1] = Not_Calculated;
  if (calc_style != 1 && v.Q_Max_Station > 0) {
    const Result_Text* shown = out.Result(Role::DAT, Capacity);
    calculated[1] = First_Word(shown ? shown->text : std::string());
  }
  calculated[2] = in.Text(Role::DAT, Max_Inlet_Pressure);
  calculated[3] = in.Text(Role::DAT, Regulator_Set_Pressure);
  out.grid_cells.push_back({Limits_Grid, 2, 4, in.Unit(Max_Inlet_Pressure)});
  out.grid_cells.push_back({Limits_Grid, 3, 4, in.Unit(Regulator_Set_Pressure)});
  // The capacity's share of its maximum from the capacity calculated, not the digits its box shows.
  const double values[4] = {0, v.Q_Max_Station / in.Factor("QUS", Min_Flow), Text_To_Value(calculated[2]),
                            Text_To_Value(calculated[3])};
  for (int row = 1; row <= 3; ++row) {
    out.grid_cells.push_back({Limits_Grid, row, 3, calculated[row]});
    const float c = static_cast<float>(values[row]);
    const float m = static_cast<float>(Text_To_Value(cell(row, 2)));
    const bool has_value = calculated[row] != Not_Calculated;
    out.grid_cells.push_back({Limits_Grid, row, 5, Share_Of_Maximum_Text(c, m, has_value)});
  }

  const Design_Pressures dp{v.P_Supply_In, v.P_Reg_Out, v.P_Inter_Out, v.P_Relief_Out,
                            v.MAOP_Supply, v.MAOP_Inter, v.MAOP_Outlet};
  for (Station_Grid_Cell& c : Calc_Design(in, dp)) out.grid_cells.push_back(std::move(c));

  // The data tabs holding red results.
  auto red = [&](int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r && r->color == Result_Color::Red;
  };
  const int tab_fields[6][2] = {{Supply_Page, Supply_Velocity},   {Regulator_Page, Regulator_Velocity},
                                {Intermediate_Page, Intermediate_Velocity}, {Relief_Page, Relief_Velocity},
                                {Stack_Page, Stack_Velocity},     {Outlet_Page, Outlet_Velocity}};
  for (const auto& [tab, dat] : tab_fields)
    if (red(dat)) out.error_tabs.push_back(tab);
  for (int dat = Capacity; dat <= Outlet_Percent; ++dat)
    if (red(dat)) {
      out.error_tabs.push_back(Compliance_Page);
      break;
    }
  out.status = Calc_Outcome::Status::Done;
}

std::vector<Style_Unread> Relief_Station_Unread() {
  using namespace single_rlf;
  return {{{Min_Inlet_Pressure, Regulator_Set_Pressure}, {1}}};
}

bool Refused_Relief_Set(const Calc_Snapshot& in, int style, const std::vector<Style_Unread>& unread,
                        std::initializer_list<Relief_Guard> guards, Station_Run& out) {
  const Relief_Guard* g = Relief_Set_At_Or_Below_Regulator(in, style, unread, guards);
  if (!g) return false;
  // Nothing the run found stays on view.
  Station_Run refused;
  refused.calc_style = out.calc_style;
  refused.Screen_Patm = out.Screen_Patm;
  refused.Screen_Z = out.Screen_Z;
  out = std::move(refused);
  Refuse_Station(out, {g->message, Control_Ref{Role::DAT, g->relief_set}, g->page});
  out.stage_tab = g->stage_page;
  return true;
}

bool Refused_No_Style(int style, bool style_known, Control_Ref style_list, Station_Run& out) {
  if (style_known) return false;
  out = Station_Run{};
  out.calc_style = style;
  out.result = 0;
  out.focus_tab = 0;
  out.Refuse("Unknown Calculation Error...", style_list);
  return true;
}

void Refuse_Station(Station_Run& out, const Case_Refusal& refusal) {
  out.result = -99;
  out.focus_tab = refusal.tab;
  if (refusal.message.empty())
    out.Stop(refusal.focus);  // a declined question: nothing more to say
  else
    out.Refuse(refusal.message, refusal.focus);
}

Station_Run Run_Station(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                        Station_Solvers& solvers) {
  using namespace single_rlf;
  Station_Run out;
  const int style = in.Code(Role::LST, Style);
  out.calc_style = style;
  if (Refused_No_Style(style, style >= 0 && style <= 3, {Role::LST, Style}, out)) return out;
  Station_Vars v;
  v.Allow_Empty_Lists = in.switches.allow_empty_lists;
  solvers.switches = in.switches;
  Station_Inputs inputs;
  int result = style == 1 ? -2 : -10;
  Pipe_Failure failed_pipe;
  const auto relief_refused = [&] {
    return Refused_Relief_Set(in, style, Relief_Station_Unread(),
                              {{Relief_Set_Pressure, Regulator_Set_Pressure,
                                "Relief Valve Set Pressure Must Be Greater Than The Regulator Set Pressure...",
                                Relief_Page}},
                              out);
  };
  // Every case and style goes through the one check of the state it reached.
  const auto state_refused = [&] {
    Station_State_Check check;
    Case_Refusal refusal;
    const int fault = Record_Station_State(style, v, inputs.patm, gas, check, refusal);
    if (fault == 0) return false;
    out.result = fault;
    out.focus_tab = refusal.tab;
    out.Refuse(refusal.message, refusal.focus);
    return true;
  };
  try {
    inputs = Read_Station_Inputs(in, gas);
    out.Screen_Patm = inputs.patm;
    v.MAOP_Supply = inputs.maop_supply;
    v.MAOP_Inter = inputs.maop_inter;
    v.MAOP_Outlet = inputs.maop_outlet;
    Case_Env env(inputs, gas, dialogue, solvers, in.switches.sonic_limit);
    result = Run_Station_Case(style, env, v);
    failed_pipe = env.failed_pipe;
    if (result == -99) {
      if (env.refusal.box_too_small && (relief_refused() || (env.refusal.state_at_flow && state_refused())))
        return out;
      Refuse_Station(out, env.refusal);
      return out;
    }
  } catch (...) {
    result = style == 1 ? -2 : -10;
  }
  out.result = result;
  if (result == 1) {
    if (relief_refused() || state_refused()) return out;
  }
  if (result != 1) {
    const Case_Refusal refusal = Station_Code_Refusal(style, result, failed_pipe);
    out.focus_tab = refusal.tab;
    out.Refuse(refusal.message, refusal.focus);
    return out;
  }
  try {
    Show_Station_Results(in, gas, style, v, out);
  } catch (...) {
    out = Station_Run{};
    out.calc_style = style;
    out.result = style == 1 ? -2 : -10;
    out.Refuse(Station_Result_Message(style, out.result));
  }
  return out;
}

Station_Run Run_Station(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Station_Solvers solvers;
  return Run_Station(in, gas, dialogue, solvers);
}

}  // namespace kx
