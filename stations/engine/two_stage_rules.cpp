// The two-stage station as the cases read it, and the rules every case shares: relief status,
// compliance rows, the searches' policies and the checker's table rows.
#include <cmath>

#include "common/engineering.h"
#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/device_match.h"
#include "devices/engine/reg_capacity.h"
#include "stations/engine/station_design.h"
#include "stations/engine/two_stage_cases.h"
#include "tables/engine/prop_tables.h"

namespace kx::two_stage {

const char* const Closed_Relief_Text =
    "Continuously Closed - Normal Operating Conditions. The Valve Will Remain Closed.";
const char* const Calculation_Error =
    "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...";

namespace {

// A count the station's files keep in 16 bits; beyond that range the reading is at fault.
int Relief_Valves(const Calc_Snapshot& in, int list) {
  const double n = std::round(Text_To_Value(in.Text(Role::DAT_LST, list)));
  if (!(n >= -32768 && n <= 32767)) throw Calc_Fault{};
  return static_cast<int>(n);
}

// A stage's relief valve with its inputs: its sizing factor (an orifice area in the unit of
// its own unit list for an area-sized valve), its set pressure and build-up in the set
// pressure's unit.
Station_Relief Read_Relief(const Calc_Snapshot& in, const Stage_Controls& c) {
  Station_Relief r;
  r.row = Find_Device_Index(Table_Kind::Relief, in.Text(Role::DAT_LST, c.relief));
  if (r.row >= static_cast<int>(Relief_Table().size())) r.row = 0;
  r.set = in.Psi_Value(c.relief_set, c.relief_set);
  r.build_up = in.Psi_Value(c.build_up, c.relief_set);
  r.full_open = r.set + r.build_up;
  r.factor = in.Single_Value(c.sizing);
  r.count = Relief_Valves(in, c.valves);
  if (r.row > 0) {
    const Relief_Record& rec = Relief_Table()[static_cast<size_t>(r.row)];
    r.equation = rec.equation;
    // The area of a valve sized by its orifice is typed in the unit its list shows.
    if (rec.equation >= 12 && rec.equation <= 14) r.factor *= in.Factor("AUS", c.sizing);
    const float fr = Get_Unit_Factor("PUS", rec.p_units.Value());
    r.reseat = r.set - rec.reset_differential * fr;
    r.min_diff = Min_Differential(rec, in.switches);
  }
  return r;
}

void Read_Regulator(const Calc_Snapshot& in, const Stage_Controls& c, Station_Stage& s) {
  s.reg_row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, c.regulator));
  if (s.reg_row >= static_cast<int>(Regulator_Table().size())) s.reg_row = 0;
  if (s.reg_row > 0) {
    const Reg_Record& rec = Regulator_Table()[static_cast<size_t>(s.reg_row)];
    s.reg_factor = rec.valve_factor;
    s.reg_wide_open = rec.wide_open_factor;
  }
}

}  // namespace

Two_Stage_Station Read_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas) {
  const Stage_Controls &c1 = First_Stage, &c2 = Second_Stage;
  Two_Stage_Station st;
  st.eff_factor = in.Factor("EUS", Supply_Efficiency);
  const float fe = st.eff_factor;
  const int eq_supply = in.Code(Role::DAT_LST, Supply_Equation),
            eq_inter1 = in.Code(Role::DAT_LST, c1.intermediate_equation),
            eq_inter2 = in.Code(Role::DAT_LST, c2.intermediate_equation),
            eq_stack = in.Code(Role::DAT_LST, Stack_Equation);
  const float e_inter1 = in.Single_Value(c1.intermediate_efficiency) * fe,
              e_inter2 = in.Single_Value(c2.intermediate_efficiency) * fe,
              e_stack = in.Single_Value(Stack_Efficiency) * fe;
  st.p_min = in.Psi_Value(Min_Inlet_Pressure, Max_Inlet_Pressure);
  st.p_max = in.Psi_Value(Max_Inlet_Pressure, Max_Inlet_Pressure);
  st.elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  st.t_flow = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  st.patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);

  // The second stage's supply is of the first intermediate's kind; the stacks share the first
  // stack's equation and efficiency.
  const int supply_eq[2] = {eq_supply, eq_inter1}, inter_eq[2] = {eq_inter1, eq_inter2};
  const float supply_e[2] = {in.Single_Value(Supply_Efficiency) * fe, e_inter1}, inter_e[2] = {e_inter1, e_inter2};
  for (int k = 0; k < 2; ++k) {
    const Stage_Controls& c = Stages[k];
    Station_Stage& s = st.stage[k];
    s.supply = Section_Of(in, c.supply_list, supply_eq[k], supply_e[k]);
    s.inter = Section_Of(in, c.intermediate_list, inter_eq[k], inter_e[k]);
    s.stack = Section_Of(in, c.stack_list, eq_stack, e_stack);
    Read_Regulator(in, c, s);
    s.set_pressure = in.Psi_Value(c.set_pressure, c.set_pressure);
    s.relief = Read_Relief(in, c);
    s.stack_out = in.Psi_Value(c.stack_pressure, c.relief_set);
    s.stack_out_typed = in.Checked_Value(c.stack_pressure);
  }

  st.outlet.pipe = Section_Of(in, Outlet_List, eq_inter2, e_inter2);
  const float fq = in.Factor("QUS", Min_Flow);
  st.outlet.q_min = in.Checked_Value(Min_Flow) * fq;
  st.outlet.q_max = in.Checked_Value(Max_Flow) * fq;
  st.maop_inter1 = in.Psi_Value(c1.intermediate_compliance.maop, c1.set_pressure);
  st.maop_inter2 = in.Psi_Value(c2.intermediate_compliance.maop, c2.set_pressure);
  return st;
}

// ---- shared rules ----------------------------------------------------------------------------

Relief_Status Open_Relief_Status(float inlet, float outlet, const Station_Relief& rv) {
  Relief_Status s;
  s.inlet = inlet;
  if (inlet < rv.reseat) {
    s.popping = true;
    s.inlet = rv.full_open;
    s.text =
        "Popping - The Full Open Inlet Pressure To The Relief Valve Is Less Than The Set Pressure Minus The Reset "
        "Pressure.The Valve Will Cycle Open And Closed.";
  } else {
    s.text =
        "Continuously Open - The Full Open Inlet Pressure To The Relief Valve Is Greater Than The Set Pressure Minus "
        "The Reset Pressure.The Valve Will Remain Open.";
  }
  if (s.inlet - outlet < rv.min_diff)
    s.text +=
        " *** The Flowing Differential Across The Relief Valve Is Less Than The Specified Minimum - The Valve May Not "
        "Fully Open.";
  return s;
}

void Show_Compliance(const Calc_Snapshot& in, Station_Run& out, const Compliance_Row& row) {
  const double typed = in.Checked_Value(row.controls.maop);
  float m = static_cast<float>(typed);
  float v = row.calculated;
  float m_psi = in.Psi_Value(row.controls.maop, row.unit_list);
  const Color_Value colour = Pressure_Limit_Color(m_psi, row.psi, row.apply != 0 ? 1 : 0);
  // The overpressure allowance is set in psi; the row shows it in its own unit again.
  if (row.apply != 0) m = m_psi / in.Factor("PUS", row.unit_list);
  const Result_Color c = colour == Color_Red ? Result_Color::Red : Result_Color::Normal;
  const int allowable = row.controls.allowable, calculated = row.controls.calculated, percent = row.controls.percent;
  out.Show({Role::DAT, calculated}, Result_Value_Text(v, in.Decimals(calculated)), c);
  const double shown = row.apply != 0 ? static_cast<double>(m) : typed;
  out.Show({Role::DAT, allowable}, Result_Value_Text(shown, in.Decimals(allowable)),
           row.allowable_coloured ? c : Result_Color::Normal);
  out.Show({Role::DAT, percent}, Share_Of_Maop_Text(static_cast<double>(v), m, in.Decimals(percent)), c);
}

Search_Policy Balance_Search(double low, float settle) {
  Search_Policy p;
  p.low = low;
  p.high = Flow_Ceiling;
  p.tolerance = settle;
  p.rule = Narrow_Rule::B;
  p.max_passes = 100;  // the bracket settles in about a dozen passes
  p.final_pass = false;
  return p;
}

Search_Policy Capacity_Search() {
  Search_Policy p;
  p.low = 0.1;
  p.high = Flow_Ceiling;
  p.max_passes = 100;
  p.final_pass = true;
  return p;
}

}  // namespace kx::two_stage
