// The two-stage station as the cases read it, and the rules every case shares: relief status,
// compliance rows, the searches' policies and the checker's table rows.
#include <cmath>

#include "common/engineering.h"
#include "common/atmosphere.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/device_match.h"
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

// The relief valve of DAT_LST(list) with its inputs: factor DAT(factor) (an orifice area in the
// unit of UNIT_LST(factor) for an area-sized valve), set pressure DAT(set) and build-up DAT(set + 1)
// in the unit of UNIT_LST(unit).
Station_Relief Read_Relief(const Calc_Snapshot& in, int list, int factor, int set, int build_up, int unit, int count) {
  Station_Relief r;
  r.row = Find_Device_Index(Table_Kind::Relief, in.Text(Role::DAT_LST, list));
  if (r.row >= static_cast<int>(Relief_Table().size())) r.row = 0;
  const float fp = in.Factor("PUS", unit);
  r.set = in.Single_Value(set) * fp;
  r.build_up = in.Single_Value(build_up) * fp;
  r.full_open = r.set + r.build_up;
  r.factor = in.Single_Value(factor);
  r.count = Relief_Valves(in, count);
  if (r.row > 0) {
    const Relief_Record& rec = Relief_Table()[static_cast<size_t>(r.row)];
    r.equation = rec.equation;
    // The area of a valve sized by its orifice is typed in the unit its list shows.
    if (rec.equation >= 12 && rec.equation <= 14) r.factor *= in.Factor("AUS", factor);
    const float fr = Get_Unit_Factor("PUS", rec.p_units.Value());
    r.reseat = r.set - rec.reset_differential * fr;
    r.min_diff = Pref_Option(11) != 0 ? 0.0f : rec.min_differential * fr;
  }
  return r;
}

void Read_Regulator(const Calc_Snapshot& in, int list, Station_Stage& s) {
  s.reg_row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, list));
  if (s.reg_row >= static_cast<int>(Regulator_Table().size())) s.reg_row = 0;
  if (s.reg_row > 0) {
    const Reg_Record& rec = Regulator_Table()[static_cast<size_t>(s.reg_row)];
    s.reg_factor = rec.valve_factor;
    s.reg_wide_open = rec.wide_open_factor;
  }
}

}  // namespace

Two_Stage_Station Read_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas) {
  Two_Stage_Station st;
  st.eff_factor = in.Factor("EUS", 0);
  const float fe = st.eff_factor;
  const int eq_supply = in.Code(Role::DAT_LST, 1), eq_inter1 = in.Code(Role::DAT_LST, 39),
            eq_inter2 = in.Code(Role::DAT_LST, 16), eq_stack = in.Code(Role::DAT_LST, 12);
  const float e_inter1 = in.Single_Value(21) * fe, e_inter2 = in.Single_Value(7) * fe,
              e_stack = in.Single_Value(40) * fe;
  const float fp2 = in.Factor("PUS", 2);
  st.p_min = in.Single_Value(1) * fp2;
  st.p_max = in.Single_Value(2) * fp2;
  st.elevation = in.Single_Value(3) * in.Factor("LUS", 3);
  st.t_flow = Convert_Temp(in.Unit(4), "R", in.Single_Value(4));
  st.patm = Site_Atmosphere(in, gas.Patm_Method, 3);

  Station_Stage& s1 = st.stage[0];
  s1.supply = Section_Of(in, 0, eq_supply, in.Single_Value(0) * fe);
  s1.inter = Section_Of(in, 1, eq_inter1, e_inter1);
  s1.stack = Section_Of(in, 2, eq_stack, e_stack);
  Read_Regulator(in, 5, s1);
  s1.set_pressure = in.Single_Value(6) * in.Factor("PUS", 6);
  s1.relief = Read_Relief(in, 8, 111, 9, 10, 9, 11);
  s1.stack_out = in.Single_Value(13) * in.Factor("PUS", 9);
  s1.stack_out_typed = in.Checked_Value(13);

  Station_Stage& s2 = st.stage[1];
  s2.supply = Section_Of(in, 3, eq_inter1, e_inter1);
  s2.inter = Section_Of(in, 4, eq_inter2, e_inter2);
  s2.stack = Section_Of(in, 5, eq_stack, e_stack);
  Read_Regulator(in, 14, s2);
  s2.set_pressure = in.Single_Value(15) * in.Factor("PUS", 15);
  s2.relief = Read_Relief(in, 17, 211, 18, 19, 18, 20);
  s2.stack_out = in.Single_Value(22) * in.Factor("PUS", 18);
  s2.stack_out_typed = in.Checked_Value(22);

  st.outlet.pipe = Section_Of(in, 6, eq_inter2, e_inter2);
  const float fq = in.Factor("QUS", 23);
  st.outlet.q_min = in.Checked_Value(23) * fq;
  st.outlet.q_max = in.Checked_Value(24) * fq;
  st.maop_inter1 = in.Single_Value(26) * in.Factor("PUS", 6);
  st.maop_inter2 = in.Single_Value(28) * in.Factor("PUS", 15);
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
  const double typed = in.Checked_Value(row.maop_dat);
  float m = static_cast<float>(typed);
  float v = row.calculated;
  Color_Value colour = 0;
  if (row.apply != 0) {
    // The overpressure allowance is set in psi; the row shows it in its own unit again.
    const float f = in.Factor("PUS", row.unit_list);
    float m_psi = m * f;
    colour = Pressure_Limit_Color(m_psi, v * f, 1);
    m = m_psi / f;
  } else {
    colour = Pressure_Limit_Color(m, v, 0);
  }
  const Result_Color c = colour == Color_Red ? Result_Color::Red : Result_Color::Normal;
  const int allowable = row.first_box, calculated = row.first_box + 1, percent = row.first_box + 2;
  out.Show({Role::DAT, calculated}, Result_Value_Text(v, in.Decimals(calculated)), c);
  const double shown = row.apply != 0 ? static_cast<double>(m) : typed;
  out.Show({Role::DAT, allowable}, Result_Value_Text(shown, in.Decimals(allowable)),
           row.allowable_coloured ? c : Result_Color::Normal);
  out.Show({Role::DAT, percent},
           m > 0 ? Result_Value_Text(static_cast<double>(v) / m * 100, in.Decimals(percent))
                 : std::string("XXXXXXXXXXXXXXXXXXXXXXXXX"),
           c);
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

Search_Policy Capacity_Search(float tolerance) {
  Search_Policy p;
  // From 0.1 Cfh, or from the least flow the capacity's box shows where that is less.
  p.low = std::min(0.1, static_cast<double>(tolerance));
  p.high = Flow_Ceiling;
  p.tolerance = tolerance;
  p.max_passes = 100;
  p.final_pass = true;
  return p;
}

}  // namespace kx::two_stage
