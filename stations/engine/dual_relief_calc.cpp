#include "stations/engine/dual_relief_calc.h"

#include <algorithm>
#include <cmath>

#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "stations/engine/station_design.h"
#include "stations/engine/station_texts.h"

namespace kx {

using namespace dual_rlf;

using dual::Dual_Vars;

namespace {

const char* const Not_Calculated = "*Not Calculated*";
constexpr const char* General_Error =
    "A General Calculation Error Has Occured - Double Check Data Values And Dimensional Units...";
const char* const Unknown_Error = "Unknown Calculation Error...";

// A code's message and the page of the part it names (the frame focuses the page's first
// input); 0 for a code that names no part.
struct Code_Row {
  int code;
  const char* message;
  int page = 0;
};

constexpr Code_Row Normal_Codes[] = {
    {-1, "Insufficent Supply Piping Capacity...", Supply_Page},
    {-2, "Insufficent Regulator Capacity...", Regulator_Page},
    {-3, "Insufficent Intermediate Piping Capacity...", Intermediate_Page},
    {-5, "Error Calculating Pipe Flow Values..."},
    {-6, "Error Calculating Regulator Values...", Regulator_Page},
    {-10, General_Error},
};

constexpr Code_Row Failed_Codes[] = {
    {-1, "Error Calculating Relief Valve Values...", Relief_Page},
    {-2, General_Error},
    {-3, "Error Calculating Regulator Values...", Regulator_Page},
    {-4, "Error Calculating Supply Piping Values...", Supply_Page},
    {-60,
     "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be "
     "Completed...",
     2},
};

// The row of a style's code; nullptr for a code the style's table lacks.
const Code_Row* Code_Row_Of(int calc_style, int result) {
  if (calc_style == 0)
    for (const Code_Row& r : Normal_Codes)
      if (r.code == result) return &r;
  if (calc_style == 1)
    for (const Code_Row& r : Failed_Codes)
      if (r.code == result) return &r;
  return nullptr;
}

int Code_Page(int calc_style, int result) {
  const Code_Row* r = Code_Row_Of(calc_style, result);
  return r ? r->page : 0;
}

Result_Color Red_When(bool red) { return red ? Result_Color::Red : Result_Color::Normal; }
Result_Color Color_Of(Color_Value c) { return Red_When(c == Color_Red); }

// What a result box shows.
enum class What {
  Pressure,     // psig in the unit of UNIT_LST(units)
  Flow,         // scfh in the unit of UNIT_LST(7)
  Velocity,     // ft/s against the velocity limit at the temperature `t`; "*Not Calculated*" below 0
  Temperature,  // R in the unit of UNIT_LST(4); "*Not Calculated*" below 0
  Copy,         // the text of DAT(units)
  Status,       // a Relief_Status text
};

// A value of the case record, whatever its precision.
struct Field {
  float Dual_Vars::*f = nullptr;
  double Dual_Vars::*d = nullptr;
  int Dual_Vars::*i = nullptr;
  double Of(const Dual_Vars& v) const { return f ? v.*f : d ? v.*d : i ? v.*i : 0; }
};
constexpr Field F(float Dual_Vars::*f) { return {f, nullptr, nullptr}; }
constexpr Field D(double Dual_Vars::*d) { return {nullptr, d, nullptr}; }
constexpr Field I(int Dual_Vars::*i) { return {nullptr, nullptr, i}; }

struct Box_Row {
  int dat;
  What what;
  Field value{};
  int units = 0;                   // the unit list, or the box a copy reads
  float Dual_Vars::*t = nullptr;   // a velocity's temperature
  float addend = 0;                // added to a velocity limit
  bool not_calculated_below_0 = false;
};

// The relief and stack velocities are judged at the valve's outlet temperature, with a hair of
// room so that a stack exit held at the speed of sound is not red.
constexpr float Relief_Addend = 0.001f;

// The result boxes in the order they are written.
const Box_Row Box_Rows[] = {
    // Supply
    {Supply_Inlet_Pressure, What::Pressure, F(&Dual_Vars::P_Inlet), Max_Inlet_Pressure},
    {Supply_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Supply_Out), Max_Inlet_Pressure},
    {Supply_Flow, What::Flow, D(&Dual_Vars::Q_Station)},
    {Supply_Velocity, What::Velocity, F(&Dual_Vars::V_Supply), 0, &Dual_Vars::T_Supply},
    // Regulator (the factors and flow mode follow the table)
    {Regulator_Inlet_Pressure, What::Copy, {}, Supply_Outlet_Pressure},
    {Regulator_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Reg_Out), Regulator_Set_Pressure},
    {Regulator_Flow, What::Copy, {}, Supply_Flow},
    {Regulator_Velocity, What::Velocity, F(&Dual_Vars::V_Reg_Out), 0, &Dual_Vars::T_Reg_Out, 0, true},
    {Regulator_Outlet_Temperature, What::Temperature, F(&Dual_Vars::T_Reg_Out)},
    // Int 1
    {Intermediate_Inlet_Pressure, What::Copy, {}, Regulator_Outlet_Pressure},
    {Intermediate_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Tee_1), Regulator_Set_Pressure},
    {Intermediate_Flow, What::Copy, {}, Supply_Flow},
    {Intermediate_Velocity, What::Velocity, F(&Dual_Vars::V_Inter_1), 0, &Dual_Vars::T_Reg_Out},
    {Intermediate_Temperature, What::Copy, {}, Regulator_Outlet_Temperature},
    // Relief 1
    {Relief_Inlet_Pressure, What::Pressure, F(&Dual_Vars::P_Valve_1_In), Regulator_Set_Pressure},
    {Relief_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Valve_1_Out), Relief_Set_Pressure},
    {Relief_Flow, What::Flow, D(&Dual_Vars::Q_Valve_1)},
    {Relief_Status, What::Status, I(&Dual_Vars::Status_1)},
    {Relief_Velocity, What::Velocity, F(&Dual_Vars::V_Valve_1_Out), 0, &Dual_Vars::T_Stack_1, Relief_Addend, true},
    {Relief_Outlet_Temperature, What::Temperature, F(&Dual_Vars::T_Stack_1)},
    // Stack 1
    {Stack_Inlet_Pressure, What::Copy, {}, Relief_Outlet_Pressure},
    {Stack_Flow, What::Copy, {}, Relief_Flow},
    {Stack_Temperature, What::Copy, {}, Relief_Outlet_Temperature},
    {Stack_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Stack_1_Out), Relief_Set_Pressure},
    {Stack_Velocity, What::Velocity, F(&Dual_Vars::V_Stack_1), 0, &Dual_Vars::T_Stack_1, Relief_Addend},
    // Int 2
    {Intermediate_2_Inlet_Pressure, What::Copy, {}, Intermediate_Outlet_Pressure},
    {Intermediate_2_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Tee_2), Regulator_Set_Pressure},
    {Intermediate_2_Temperature, What::Copy, {}, Intermediate_Temperature},
    {Intermediate_2_Flow, What::Flow, D(&Dual_Vars::Q_Inter_2)},
    {Intermediate_2_Velocity, What::Velocity, F(&Dual_Vars::V_Inter_2), 0, &Dual_Vars::T_Reg_Out},
    // Relief 2
    {Relief_2_Inlet_Pressure, What::Pressure, F(&Dual_Vars::P_Valve_2_In), Regulator_Set_Pressure},
    {Relief_2_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Valve_2_Out), Relief_2_Set_Pressure},
    {Relief_2_Outlet_Temperature, What::Temperature, F(&Dual_Vars::T_Stack_2)},
    {Relief_2_Flow, What::Flow, D(&Dual_Vars::Q_Valve_2)},
    {Relief_2_Velocity, What::Velocity, F(&Dual_Vars::V_Valve_2_Out), 0, &Dual_Vars::T_Stack_2, Relief_Addend, true},
    {Relief_2_Status, What::Status, I(&Dual_Vars::Status_2)},
    // Stack 2
    {Stack_2_Inlet_Pressure, What::Copy, {}, Relief_2_Outlet_Pressure},
    {Stack_2_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Stack_2_Out), Relief_2_Set_Pressure},
    {Stack_2_Temperature, What::Copy, {}, Relief_2_Outlet_Temperature},
    {Stack_2_Flow, What::Copy, {}, Relief_2_Flow},
    {Stack_2_Velocity, What::Velocity, F(&Dual_Vars::V_Stack_2), 0, &Dual_Vars::T_Stack_2, Relief_Addend},
    // Outlet
    {Outlet_Inlet_Pressure, What::Copy, {}, Intermediate_2_Outlet_Pressure},
    {Outlet_Outlet_Pressure, What::Pressure, F(&Dual_Vars::P_Outlet_Out), Regulator_Set_Pressure},
    {Outlet_Flow, What::Flow, D(&Dual_Vars::Q_Outlet)},
    {Outlet_Velocity, What::Velocity, F(&Dual_Vars::V_Outlet), 0, &Dual_Vars::T_Reg_Out},
    {Outlet_Temperature, What::Copy, {}, Regulator_Outlet_Temperature},
};

// The data tabs whose red results mark them, and the compliance boxes that mark the compliance tab.
constexpr std::pair<int, int> Deciding_Results[] = {
    {Supply_Page, Supply_Velocity},         {Regulator_Page, Regulator_Velocity},
    {Intermediate_Page, Intermediate_Velocity}, {Relief_Page, Relief_Velocity},
    {Stack_Page, Stack_Velocity},           {Intermediate_2_Page, Intermediate_2_Velocity},
    {Relief_2_Page, Relief_2_Velocity},     {Stack_2_Page, Stack_2_Velocity},
    {Outlet_Page, Outlet_Velocity}};

}  // namespace

std::string Dual_Relief_Result_Message(int calc_style, int result) {
  if (result == 1 || result == -99) return {};
  const Code_Row* r = Code_Row_Of(calc_style, result);
  return r ? r->message : Unknown_Error;
}

void Show_Dual_Relief_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const Dual_Vars& case_v,
                              Station_Run& out) {
  Dual_Vars v = case_v;
  // The normal case leaves the valves closed: their inlets stand at their tees.
  if (calc_style == 0) {
    v.P_Valve_1_In = v.P_Tee_1;
    v.P_Valve_2_In = v.P_Tee_2;
  }
  Station_Display d(in, gas, calc_style, out, Temperature, Supply_Velocity);
  for (const Box_Row& r : Box_Rows) {
    const double value = r.value.Of(v);
    switch (r.what) {
      case What::Pressure:
        d.Value(r.dat, value, "PUS", r.units);
        break;
      case What::Flow:
        d.Value(r.dat, value, "QUS", Min_Flow);
        break;
      case What::Velocity:
        if (r.not_calculated_below_0 && value < 0)
          d.Text(r.dat, Not_Calculated);
        else
          d.Velocity(r.dat, static_cast<float>(value), v.*r.t, r.addend);
        break;
      case What::Temperature:
        if (value < 0)
          d.Text(r.dat, Not_Calculated);
        else
          d.Temperature(r.dat, static_cast<float>(value));
        break;
      case What::Copy:
        d.Copy(r.dat, r.units);
        break;
      case What::Status:
        d.Text(r.dat, Dual_Relief_Status_Text(static_cast<int>(value)));
        break;
    }
  }
  // The required valve factor and its share of the regulator's rated factor.
  if (v.CG_Required >= 0) {
    d.Text(Required_Factor, d.Number(Required_Factor, v.CG_Required));
    if (const std::optional<double> rated = Rated_Valve_Factor(in, Regulator_Code))
      d.Text(Factor_Ratio, d.Number(Factor_Ratio, v.CG_Required / *rated * 100) + "%");
  } else {
    d.Text(Required_Factor, Not_Calculated);
    d.Text(Factor_Ratio, Not_Calculated);
  }
  if (std::string mode = Flow_Mode_Text(v.Reg_Flow_Mode); !mode.empty()) d.Text(Flow_Mode, mode);

  // The compliance tab's capacities.
  if (calc_style == 0) {
    // The station's flow against its capacity as found (its box shows it cut to its decimals,
    // or the next value it shows where that carries too); a capacity that could not be worked
    // out shows red beside any flow.
    const Result_Color c = Color_Of(Limit_Color(
        static_cast<float>(v.Q_Station), static_cast<float>(std::max(v.Q_Capacity_Found, v.Q_Reg_Capacity)), 0));
    if (v.Q_Reg_Capacity > 0)
      d.Value(Capacity, v.Q_Reg_Capacity, "QUS", Min_Flow, c);
    else
      d.Text(Capacity, Not_Calculated, c);
    const Result_Text* flow = out.Result(Role::DAT, Regulator_Flow);
    d.Text(Required_Capacity, flow ? flow->text : std::string(), c);
  } else if (calc_style == 1) {
    // A failed regulator that never holds the valves' reseat pressure has no capacity at it.
    if (v.Q_Reg_Capacity >= 0)
      d.Value(Capacity, v.Q_Reg_Capacity, "QUS", Min_Flow);
    else
      d.Text(Capacity, Not_Calculated);
    const double relief = v.Q_Relief_Cap_1 + v.Q_Relief_Cap_2;
    d.Value(Required_Capacity, relief, "QUS", Min_Flow,
            Color_Of(Limit_Color(static_cast<float>(v.Q_Reg_Capacity), static_cast<float>(relief), 0)));
    d.Value(Relief_1_Capacity, v.Q_Relief_Cap_1, "QUS", Min_Flow);
    d.Value(Relief_2_Capacity, v.Q_Relief_Cap_2, "QUS", Min_Flow);
  }

  // The compliance tab's pressures against the MAOPs, compared in psig whatever units the
  // MAOPs and the pressures are shown in, and shown in the MAOPs' unit; in the failed case the
  // intermediate and outlet parts may rise to the overpressure limit of their MAOPs.
  const float fp = in.Factor("PUS", Max_Inlet_Pressure);
  struct Maop_Row {
    int maop;
    float pressure;
    bool overpressure;
    int allowed, calculated, percent;
  };
  const bool failed = calc_style == 1;
  const Maop_Row rows[] = {
      {Supply_MAOP, v.P_Inlet, false, Supply_Allowable, Supply_Calculated, Supply_Percent},
      {Intermediate_MAOP, v.P_Reg_Out, failed, Intermediate_Allowable, Intermediate_Calculated, Intermediate_Percent},
      {Outlet_MAOP, v.P_Tee_2, failed, Outlet_Allowable, Outlet_Calculated, Outlet_Percent}};
  for (const Maop_Row& r : rows) {
    // Read as the station's own pressures are, to the digits a Single carries: a regulator set at
    // its MAOP is then at the limit, not over it by the last digit of a conversion.
    float allowable = in.Psi_Value(r.maop, Max_Inlet_Pressure);
    const Result_Color c = Color_Of(Pressure_Limit_Color(allowable, r.pressure, r.overpressure ? 1 : 0));
    d.Text(r.allowed, d.Number(r.allowed, allowable / fp), c);
    d.Text(r.calculated, d.Number(r.calculated, r.pressure / fp), c);
    d.Text(r.percent, Share_Of_Maop_Text(double(r.pressure), allowable, in.Decimals(r.percent)), c);
  }

  // The intended operational limits: the calculated value of each row, its share of the
  // maximum, and the units of the pressures. The station's capacity is the normal case's, the
  // one the Compliance tab shows, also when it falls short of the demand; where none was worked
  // out (the failed mode, or a capacity that could not be calculated) the row says so rather
  // than show the demand as a capacity. The outlet pressure is the one the regulator reached,
  // which falls short of its set point when the regulator cannot hold it and lies above it when
  // the regulator has failed open.
  const Control_State& limits = in.State(Role::GRD, Limits_Grid);
  auto first_word = [&](int dat) {
    const Result_Text* shown = out.Result(Role::DAT, dat);
    return First_Word(shown ? shown->text : std::string());
  };
  std::string calculated[4];
  calculated[1] = Not_Calculated;
  if (calc_style == 0 && v.Q_Reg_Capacity > 0) calculated[1] = first_word(Capacity);
  calculated[2] = in.Text(Role::DAT, Max_Inlet_Pressure);
  calculated[3] = first_word(Regulator_Outlet_Pressure);
  const int units[4] = {0, -1, Max_Inlet_Pressure, Regulator_Set_Pressure};
  // Each row's share of its maximum from the value calculated, not the digits its box shows.
  const double values[4] = {0, v.Q_Reg_Capacity / in.Factor("QUS", Min_Flow), Text_To_Value(calculated[2]),
                            calculated[3].empty() ? 0.0 : v.P_Reg_Out / in.Factor("PUS", Regulator_Set_Pressure)};
  for (int row = 1; row <= 3; ++row) {
    out.grid_cells.push_back({Limits_Grid, row, 3, calculated[row]});
    const float c = static_cast<float>(values[row]);
    const float m = static_cast<float>(Text_To_Value(Table_Cell(limits, row, 2)));
    const bool has_value = calculated[row] != Not_Calculated;
    out.grid_cells.push_back({Limits_Grid, row, 5, Share_Of_Maximum_Text(c, m, has_value)});
    if (units[row] >= 0) out.grid_cells.push_back({Limits_Grid, row, 4, in.Unit(units[row])});
  }

  // The strength and rating requirements.
  const Design_Pressures dp{v.P_Inlet,
                            v.P_Reg_Out,
                            v.P_Tee_1,
                            v.P_Valve_1_Out,
                            in.Psi_Value(Supply_MAOP, Max_Inlet_Pressure),
                            in.Psi_Value(Intermediate_MAOP, Max_Inlet_Pressure),
                            in.Psi_Value(Outlet_MAOP, Max_Inlet_Pressure)};
  for (Station_Grid_Cell& cell : Calc_Design(in, dp)) out.grid_cells.push_back(std::move(cell));

  auto red = [&](int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r && r->color == Result_Color::Red;
  };
  for (const auto& [tab, dat] : Deciding_Results)
    if (red(dat)) out.error_tabs.push_back(tab);
  for (int dat = Capacity; dat <= Outlet_Percent; ++dat)
    if (red(dat)) {
      out.error_tabs.push_back(Compliance_Page);
      break;
    }
  out.status = Calc_Outcome::Status::Done;
}

Station_Run Run_Dual_Relief(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                            Station_Solvers& solvers) {
  Station_Run out;
  const int style = in.Code(Role::LST, Style);
  out.calc_style = style;
  out.Screen_Z = 1;
  auto general = [&](int code) {
    Station_Run failed;
    failed.calc_style = style;
    failed.result = code;
    failed.Screen_Patm = out.Screen_Patm;
    failed.Refuse(Dual_Relief_Result_Message(style, code));
    return failed;
  };
  // Without an operating mode there is nothing to calculate: no results, nothing marked valid.
  if (Refused_No_Style(style, style == 0 || style == 1, {Role::LST, Style}, out)) return out;
  Dual_Vars v;
  solvers.switches = in.switches;
  dual::Dual_Env env(in, gas, dialogue, solvers, in.switches.sonic_limit, in.switches.allow_empty_lists);
  const int result = dual::Run_Case(style, env, v);
  out.Screen_Patm = env.Station_Patm;
  if (result == -99) {
    Refuse_Station(out, env.refusal);
    return out;
  }
  out.result = result;
  if (result != 1) {
    if (const int page = Code_Page(style, result); page != 0) out.focus_tab = page;
    std::string message = Dual_Relief_Result_Message(style, result);
    // A pipe solve that failed points at its section's page; one whose gas was cooled beyond
    // the gas methods says so.
    // In the failed style such a solve ends the case as its fault code: said the same way, on
    // the section's page, never as the general error (a supply of 20,000 psig cooled through the
    // wide-open regulator beyond the gas methods).
    auto pipe_page = [](int comp) {
      if (comp == Supply_Piping) return Supply_Page;
      if (comp == Intermediate_Piping) return Intermediate_Page;
      if (comp == Intermediate_2_Piping) return Intermediate_2_Page;
      return comp == Outlet_Piping ? Outlet_Page : -1;
    };
    if (style == 0 && result == -5) {
      const int page = pipe_page(env.failed_pipe.comp);
      out.focus_tab = page;
      if (page > 0 && env.failed_pipe.outside_methods) message = Temperature_Outside_Methods;
    } else if (style == 1 && result == -2 && pipe_page(env.ended_by_pipe.comp) > 0) {
      out.focus_tab = pipe_page(env.ended_by_pipe.comp);
      message = env.ended_by_pipe.outside_methods ? Temperature_Outside_Methods : Dual_Relief_Result_Message(0, -5);
    } else if (style == 1 && result == -2 && env.ended_by_relief != 0) {
      // A relief branch that ended the case is said as its relief valve, on that valve's page,
      // never as the general error.
      out.focus_tab = env.ended_by_relief == 1 ? Relief_Page : Relief_2_Page;
      message = Dual_Relief_Result_Message(1, -1);
    }
    out.Refuse(message, dual::Part_Focus(out.focus_tab, message == Temperature_Outside_Methods));
    return out;
  }
  if (Refused_Relief_Set(
          in, style, Relief_Station_Unread(),
          {{Relief_Set_Pressure, Regulator_Set_Pressure,
            "Relief Valve 1 Set Pressure Must Be Greater Than The Regulator Set Pressure...", Relief_Page},
           {Relief_2_Set_Pressure, Regulator_Set_Pressure,
            "Relief Valve 2 Set Pressure Must Be Greater Than The Regulator Set Pressure...", Relief_2_Page}},
          out))
    return out;
  try {
    Show_Dual_Relief_Results(in, gas, style, v, out);
  } catch (...) {
    return general(style == 1 ? -2 : -10);
  }
  return out;
}

Station_Run Run_Dual_Relief(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Station_Solvers solvers;
  return Run_Dual_Relief(in, gas, dialogue, solvers);
}

}  // namespace kx
