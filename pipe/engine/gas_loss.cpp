/*
 * Turns the entries of the gas loss screen into base units, checks them, finds the flow through
 * the break and shows the lost volume and its value. Run_Gas_Loss fills one Gas_Loss_Case, which
 * Solve_Gas_Loss then reads without touching the screen. The solver reaches the pipe and hole
 * formulas only through the two functions in Loss_Flows, so the search does not depend on how a
 * flow is computed. A severed pipe needs one evaluation per supply at 0 psig, while a puncture
 * needs a scan over the break pressure. Results are shown only after the solver reports
 * convergence.
 */
#include "pipe/engine/gas_loss.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/scan_search.h"
#include "tables/engine/component_list.h"

namespace kx {

namespace {

constexpr double Pi_As_Written = 3.141592654;

const std::string Bad_Equation = "Unacceptable Pipe Flow Equation...";

// Rounds to single at chosen points. The solver's tests depend on it: one of them asks whether a
// pressure step still changes a single.
float Sgl(double x) { return static_cast<float>(x); }

// A limit of 0 leaves the flow alone: 500 against a limit of 300 becomes 300, against 0 it stays
// 500. A negative limit would pull the flow below zero, so Run_Gas_Loss refuses one beforehand.
void Cap(double& q, double q_max) {
  if (q_max != 0 && q > q_max) q = q_max;
}

// Flow of one supply at the break pressure; false when its flow equation gave no solution.
bool Supply_Flow(const Gas_Loss_Case& c, const Loss_Flows& flows, int supply, float p_break, double& q, double& out_p) {
  const Loss_Supply& s = supply == 1 ? c.s1 : c.s2;
  q = 0;
  // The limit is applied only to a solved flow, and it lowers q alone; out_p stays as the pipe
  // function gave it.
  if (flows.pipe(c, supply, p_break, q, out_p) != 0) return false;
  Cap(q, s.q_max);
  return true;
}

}  // namespace

Loss_Flows Real_Loss_Flows() {
  Loss_Flows f;
  f.pipe = [](const Gas_Loss_Case& c, int supply, float p_break, double& q, double& out_p) {
    const Loss_Supply& s = supply == 1 ? c.s1 : c.s2;
    Pipe_Flow_Args a;
    a.Sonic_Limit = c.sonic_limit;
    a.Eq_Code = c.eq;
    a.Unknown = "Q";
    a.D = s.d;
    a.L = s.l;
    a.E = c.e;
    a.R = s.r;
    a.P1 = s.p;
    a.P2 = p_break;
    a.Elev_In = s.z;
    a.Elev_Out = c.z_break;
    a.Pb = c.pb;
    a.Tb = c.tb;
    a.T = s.t;
    a.G = c.g;
    a.Visc = c.visc;
    a.K = c.kratio;
    a.Patm_In = s.patm;
    a.Patm_Out = c.pa_break;
    a.Z = 1;
    a.Thermal = 0;
    const int r = Calc_Pipe_Flow(a);
    q = a.Q;
    // The meaning of Choke depends on the unknown: the low-pressure solver stores a flow there for
    // P1 or P2 and a 0 or 1 flag for D. With Q unknown it is read as the gauge outlet pressure
    // that the pipe contract asks for.
    out_p = a.Choke;
    return r;
  };
  f.puncture = [](const Gas_Loss_Case& c, float p_break) {
    double q = 0, d = c.dh, p2 = c.pa_break, e = c.k;
    // The plain mean of both supply temperatures, even with one supply. The case must therefore
    // carry s2.t equal to s1.t when two_way is false, as Run_Gas_Loss arranges; 520 and 0 would
    // give 260 Rankine.
    const float t_avg = Sgl((double(c.s1.t) + c.s2.t) * 0.5);
    // The hole's inlet pressure is passed as absolute, break gauge pressure plus the atmosphere at
    // the break, to match the absolute outlet pressure p2.
    Calc_Puncture_Flow("Q", q, d, Sgl(double(p_break) + c.pa_break), p2, c.tb, c.pb, t_avg, c.g, c.kratio, e);
    return q;
  };
  return f;
}

Gas_Loss_Solution Solve_Gas_Loss(const Gas_Loss_Case& c, const Loss_Flows& flows) {
  Gas_Loss_Solution out;
  using End = Gas_Loss_Solution::End;
  if (!c.puncture) {
    // Each supply discharges at atmospheric pressure at the break.
    if (!Supply_Flow(c, flows, 1, 0, out.q1, out.o1)) {
      out.end = End::Supply_Failed;
      return out;
    }
    if (c.two_way && !Supply_Flow(c, flows, 2, 0, out.q2, out.o2)) {
      out.end = End::Supply_Failed;
      return out;
    }
    out.end = End::Converged;
    return out;
  }
  Scan_Policy policy;
  policy.lo = 0;
  // Above the higher supply pressure neither supply could feed the break, so the balance lies
  // below it. The second supply's pressure counts only when that supply is in use.
  policy.hi = c.two_way && c.s2.p > c.s1.p ? c.s2.p : c.s1.p;
  policy.pass_limit = 100;
  policy.single = true;
  policy.sample_through_last_pass = true;
  bool failed = false;
  // Raising the break pressure cuts what the supplies deliver and raises what the hole passes, so
  // the balance is a single crossing. With 900 delivered against 600 passed the scan goes on to
  // higher pressures (Next); with 650 against 800 it has gone past the balance (Over).
  const Scan_Result r = Scan_Search(policy, [&](double x, double step) {
    const float pb = Sgl(x);
    // The trial writes straight into the result, so the pressure and flows of the trial that
    // converged are the ones returned.
    out.p_break = pb;
    const double qh = flows.puncture(c, pb);
    // A supply at or below the trial pressure is not solved and must count as zero; without this
    // reset its flow from an earlier trial would enter the sum. With supplies at 60 and 40 psig
    // and a trial at 50, only the first one feeds the break.
    out.q1 = out.q2 = 0;
    if (c.s1.p > pb && !Supply_Flow(c, flows, 1, pb, out.q1, out.o1)) {
      failed = true;
      return Scan_Trial::Abort;
    }
    // A supply 2 flow without a solution ends the run as supply 1's does: its flow would be
    // whatever the solver left behind.
    if (c.two_way && c.s2.p > pb && !Supply_Flow(c, flows, 2, pb, out.q2, out.o2)) {
      failed = true;
      return Scan_Trial::Abort;
    }
    const float sum = Sgl(out.q1 + out.q2);
    const float d = Sgl(std::fabs(double(sum) - qh));
    // Within half a Cfh, unless that is more than a hundredth of what a small hole passes.
    if (d < Tol_Flow && !(qh > 0 && d / qh > 0.01)) return Scan_Trial::Converged;
    // For large flows half a Cfh may be out of reach, so one percent is enough once the step is
    // below a hundredth of the pressure tolerance: 800 off in 100000 is 0.008 and passes.
    if (qh > 0 && d / qh <= 0.01 && 0.01 * Tol_Pressure > Sgl(step)) return Scan_Trial::Converged;
    // A hole so small that the line loses less to it than the last digit of a Single pressure
    // (0.05 in in a 4 in main at 100 psig): the break stands at that pressure and the hole, not
    // the line, sets the flow, which the supplies share as they would deliver it.
    if (Sgl(x + step) == pb && sum > 0 && qh > 0) {
      // Scaling keeps the supplies' shares and makes their total equal the hole's flow: 600 and
      // 200 against a hole flow of 400 become 300 and 100.
      out.q1 *= qh / sum;
      out.q2 *= qh / sum;
      return Scan_Trial::Converged;
    }
    if (out.q1 + out.q2 >= qh) return Scan_Trial::Next;
    return Scan_Trial::Over;
  });
  out.passes = r.passes;
  // The failure flag is tested first, so an aborted scan is reported as a supply without a
  // solution and not as a search that did not settle.
  out.end = failed ? End::Supply_Failed : r.end == Scan_End::Converged ? End::Converged : End::Not_Converged;
  return out;
}

Gas_Loss_Run Run_Gas_Loss(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          const Loss_Flows& flows) {
  using namespace gas_loss;
  Gas_Loss_Run out;
  // Records the message, the control to return to and the tab that holds it, then hands back a
  // copy of the outcome so a check can refuse and return in one statement.
  auto refuse = [&](const std::string& text, Control_Ref focus, int tab) {
    out.Refuse(text, focus);
    out.Tab = tab;
    return out;
  };
  const float h = in.Single_Value(Hours);
  const float m = Sgl(in.Value(Minutes) / 60);
  const float t = h + m;
  const float fp = in.Factor("PUS", Supply1_Pressure);
  const float fl = in.Factor("LUS", Break_Elevation);
  const int patm_method = gas.Patm_Method;

  Gas_Loss_Case c;
  c.sonic_limit = in.switches.sonic_limit;
  c.z_break = in.Single_Value(Break_Elevation) * fl;
  c.pa_break = Site_Atmosphere(in, patm_method, Break_Elevation);
  out.Pa_Break = c.pa_break;

  c.puncture = in.Opt(Loss_Opt_Puncture);
  // Stays 0 for a severed pipe, or when no hole shape is chosen. In the latter case the hole
  // diameter stays 0 too and the puncture size check refuses it.
  int shape = 0;
  if (c.puncture) {
    if (in.Opt(Loss_Opt_Circular)) shape = 1;
    else if (in.Opt(Loss_Opt_Rectangular)) shape = 2;
    else if (in.Opt(Loss_Opt_Irregular)) shape = 3;
  }
  float display_factor = 1;
  std::string display_unit;
  if (shape == 1) {
    display_factor = in.Factor("DUS", Hole_Diameter);
    display_unit = in.Unit(Hole_Diameter);
    c.dh = in.Single_Value(Hole_Diameter) * display_factor;
  } else if (shape == 2) {
    display_factor = in.Factor("DUS", Hole_Width);
    display_unit = in.Unit(Hole_Width);
    // Both sides share one unit, so its factor enters twice. The hole is then replaced by a circle
    // of equal area: 2 by 3 inches is 6 square inches, or about 2.76 inches across.
    const float a = in.Single_Value(Hole_Width) * in.Single_Value(Hole_Height) * display_factor * display_factor;
    c.dh = Sgl(std::sqrt(4 * double(a) / Pi_As_Written));
  } else if (shape == 3) {
    const float fa = in.Factor("AUS", Hole_Area);
    // The root of an area factor is the matching length factor, 144 giving 12, so the equivalent
    // diameter can be shown in the length unit that belongs to the entered area unit.
    display_factor = Sgl(std::sqrt(double(fa)));
    display_unit = Area_To_Length_Unit(in.Unit(Hole_Area));
    const float a = in.Single_Value(Hole_Area) * fa;
    c.dh = Sgl(std::sqrt(4 * double(a) / Pi_As_Written));
  }
  c.k = c.puncture ? in.Single_Value(Shape_Factor) : 0;
  // Price per base unit of volume, so that it can be multiplied by the lost volume directly: 5 per
  // 1000 cubic feet becomes 0.005. The heating value is passed for prices set per unit of energy.
  const float cost = Sgl(in.Value(Unit_Value) / Get_Unit_Factor("VOLUS", in.Unit(Value_Per_Units), gas.Heating_Value));
  c.e = in.Single_Value(Efficiency) * in.Factor("EUS", Efficiency);
  c.eq = in.Code(Role::DAT_LST, Equation);
  // Reduces the piping list to one diameter, length and roughness. The result depends on the flow
  // equation, so c.eq has to be read first.
  const Component_Sums sum1 = Sum_Component_List(in.State(Role::COMP, Supply1_Piping).lines, c.eq);
  c.s1.d = sum1.diameter;
  c.s1.l = sum1.main_length;
  c.s1.r = sum1.roughness;
  const float fq = in.Factor("QUS", Supply1_Flow);
  c.s1.p = in.Single_Value(Supply1_Pressure) * fp;
  c.s1.t = Convert_Temp(in.Unit(Supply1_Temperature), "R", in.Single_Value(Supply1_Temperature));
  c.s2.t = c.s1.t;
  c.s1.z = in.Single_Value(Supply1_Elevation) * fl;
  const float fq_limit = in.Factor("QUS", Supply1_Flow_Limit);
  // An unchecked limit is stored as 0, which Cap takes as no limit.
  c.s1.q_max = in.Checked(Limit_Supply1_Flow) ? in.Value(Supply1_Flow_Limit) * fq_limit : 0;
  c.two_way = in.Checked(Two_Way_Supply);
  if (c.two_way) {
    const Component_Sums sum2 = Sum_Component_List(in.State(Role::COMP, Supply2_Piping).lines, c.eq);
    c.s2.d = sum2.diameter;
    c.s2.l = sum2.main_length;
    c.s2.r = sum2.roughness;
    c.s2.p = in.Single_Value(Supply2_Pressure) * fp;
    c.s2.t = Convert_Temp(in.Unit(Supply1_Temperature), "R", in.Single_Value(Supply2_Temperature));
    c.s2.z = in.Single_Value(Supply2_Elevation) * fl;
    c.s2.q_max = in.Checked(Limit_Supply2_Flow) ? in.Value(Supply2_Flow_Limit) * fq_limit : 0;
  }
  c.s1.patm = Site_Atmosphere(in, patm_method, Supply1_Elevation, Break_Elevation);
  c.s2.patm = Site_Atmosphere(in, patm_method, Supply2_Elevation, Break_Elevation);
  out.Pa_Supply1 = c.s1.patm;
  out.Pa_Supply2 = c.s2.patm;
  c.pb = gas.Base_Pressure;
  c.tb = gas.Base_Temperature;
  c.g = gas.Specific_Gravity;
  c.visc = gas.Viscosity;
  c.kratio = gas.Specific_Heat_Ratio;

  const Control_Ref size_field = shape == 2 ? Dat(Hole_Width) : shape == 3 ? Dat(Hole_Area) : Dat(Hole_Diameter);
  const Control_Ref supply1_list{Role::COMP, Supply1_Piping}, supply2_list{Role::COMP, Supply2_Piping};
  // True means carry on. It divides by the pipe diameter, so it must follow the check that d is
  // positive. A 3 inch hole in a 4 inch pipe is exactly 0.75 and passes silently; 3.2 inches gives
  // 0.8 and asks.
  auto ratio_ok = [&](float d, const char* supply) {
    if (!c.puncture || !(Sgl(double(c.dh) / d) > 0.75f)) return true;
    const std::string text = std::string("The Puncture Diameter Compared To The Equivalent ") + supply +
                             " Pipe Diameter Is Large (Ratio Greater Than .75) - Consider Using The Completely "
                             "Severed Calculation Method...";
    return dialogue.Ask({text, "Mervane Warning...", Msg_Icon::Warning, Msg_Buttons::OkCancel});
  };
  // True means a fault here, the opposite sense to ratio_ok.
  auto shape_check = [&]() { return c.puncture && c.k <= 0; };

  // The first check that fails decides the message, focus and tab, so reordering these checks
  // changes what the user sees first.
  if (c.puncture && c.dh <= 0) return refuse("Unacceptable Puncture Size...", size_field, Tab_Break);
  if (c.e <= 0) return refuse("Unacceptable Efficiency Value...", Dat(Efficiency), Tab_Supply1);
  if (c.s1.d <= 0) return refuse("Unacceptable Supply 1 Diameter Value...", supply1_list, Tab_Supply1);
  if (c.s1.l <= 0) return refuse("Unacceptable Supply 1 Length Value...", supply1_list, Tab_Supply1);
  // Refuses a pressure below absolute zero: with 14.7 psia outside, -15 psig is refused and -14
  // passes.
  if (c.s1.p < -c.s1.patm) return refuse("Unacceptable Supply 1 Inlet Pressure...", Dat(Supply1_Pressure), Tab_Supply1);
  if (c.s1.t <= 0) return refuse("Unacceptable Supply 1 Inlet Temperature...", Dat(Supply1_Temperature), Tab_Supply1);
  if (c.s1.q_max < 0)
    return refuse("Unacceptable Maximum Flow Rate For Supply 1...", Dat(Supply1_Flow_Limit), Tab_Supply1);
  if (!ratio_ok(c.s1.d, "Supply 1")) {
    out.Stop(Control_Ref{Role::OPT, Loss_Opt_Puncture});
    out.Tab = Tab_Break;
    return out;
  }
  // With two supplies this check waits until supply 2's own values have been checked.
  if (!c.two_way && shape_check()) return refuse("Unacceptable Shape Factor...", Dat(Shape_Factor), Tab_Break);
  if (c.two_way) {
    if (c.s2.d <= 0) return refuse("Unacceptable Supply 2 Diameter Value...", supply2_list, Tab_Supply2);
    if (c.s2.l <= 0) return refuse("Unacceptable Supply 2 Length Value...", supply2_list, Tab_Supply2);
    if (c.s2.p < -c.s2.patm)
      return refuse("Unacceptable Supply 2 Inlet Pressure...", Dat(Supply2_Pressure), Tab_Supply2);
    if (c.s2.t <= 0) return refuse("Unacceptable Supply 2 Temperature...", Dat(Supply2_Temperature), Tab_Supply2);
    if (c.s2.q_max < 0)
      return refuse("Unacceptable Maximum Flow Rate For Supply 2...", Dat(Supply2_Flow_Limit), Tab_Supply2);
    if (shape_check()) return refuse("Unacceptable Shape Factor...", Dat(Shape_Factor), Tab_Break);
    if (!ratio_ok(c.s2.d, "Supply 2")) {
      out.Stop(Control_Ref{Role::OPT, Loss_Opt_Puncture});
      out.Tab = Tab_Break;
      return out;
    }
  }
  // Hours and minutes are tested separately as well as together, since -1 hour and 90 minutes
  // would add up to a positive half hour.
  if (h < 0) return refuse("Unacceptable Duration Value...", Dat(Hours), Tab_Break);
  if (m < 0) return refuse("Unacceptable Duration Value...", Dat(Minutes), Tab_Break);
  if (t <= 0) return refuse("Unacceptable Duration Value...", Dat(Hours), Tab_Break);
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (!Atmosphere_Acceptable(c.s1.patm, gas.Patm_Method))
    return refuse("Unacceptable Supply 1 Atmospheric Pressure Value...", Dat(Supply1_Elevation), Tab_Supply1);
  if (!Atmosphere_Acceptable(c.s2.patm, gas.Patm_Method))
    return refuse("Unacceptable Supply 2 Atmospheric Pressure Value...", Dat(Supply2_Elevation), Tab_Supply2);
  if (!Atmosphere_Acceptable(c.pa_break, gas.Patm_Method))
    return refuse("Unacceptable Break Atmospheric Pressure Value...", Dat(Break_Elevation), Tab_Break);
  if (cost < 0) return refuse("Invalid Unit Cost Value...", Dat(Unit_Value), Tab_Break);
  const double d1 = c.s1.d, d2 = c.two_way ? c.s2.d : 0;
  // Squared diameters stand for areas, as the common factor cancels. Pipes of 4 and 3 inches give
  // 25, so a 6 inch hole (36) raises the question and is cut to 5 inches on a yes.
  if (c.puncture && double(c.dh) * c.dh > d1 * d1 + d2 * d2) {
    const std::string text =
        "Unacceptable Puncture Size. The Area Of The Puncture Must Be Less Than The Combined Area Of The Supply "
        "Piping. Automatically Reduce And Continue...";
    if (!dialogue.Ask({text, "Mervane Warning...", Msg_Icon::Question, Msg_Buttons::YesNo})) {
      out.Stop(size_field);
      out.Tab = Tab_Break;
      return out;
    }
    c.dh = Sgl(std::sqrt(d1 * d1 + d2 * d2));
  }

  const Gas_Loss_Solution s = Solve_Gas_Loss(c, flows);
  // Either supply's failure leads to the one equation list on the supply 1 tab, because both
  // supplies use the same equation.
  if (s.end == Gas_Loss_Solution::End::Supply_Failed)
    return refuse(Bad_Equation, Control_Ref{Role::DAT_LST, Equation}, Tab_Supply1);
  if (s.end == Gas_Loss_Solution::End::Not_Converged) {
    // A search that did not settle has no results to show or print.
    out.Refuse("Error Calculating Gas Loss...");
    return out;
  }
  float p_break = s.p_break;
  // A severed pipe's outlet can stand above atmospheric pressure, and then the break pressure
  // shown comes from the outlets. Two outlets are averaged as absolute pressures, so the
  // atmosphere at the break is added first and taken off afterwards.
  if (!c.puncture && (s.o1 != 0 || s.o2 != 0))
    p_break = c.two_way ? Calc_Avg_Pressure(Sgl(s.o1 + c.pa_break), Sgl(s.o2 + c.pa_break)) - c.pa_break : Sgl(s.o1);
  // Hours times flow per hour: 1.5 hours at 2000 plus 1000 gives 4500.
  const double volume = t * (s.q1 + s.q2);
  const std::string& p_unit = in.Unit(Supply1_Pressure);
  out.Show(Dat(Supply1_Flow), Result_Value_Text(s.q1 / fq, in.Decimals(Supply1_Flow)));
  if (c.two_way)
    out.Show_Value(Supply2_Flow, s.q2 / fq, in.Decimals(Supply2_Flow), in.Unit(Supply1_Flow));
  else
    out.Show(Dat(Supply2_Flow), "");
  out.Show_Value(Break_Pressure, p_break / fp, in.Decimals(Break_Pressure), p_unit);
  out.Show(Dat(Lost_Volume),
           Result_Value_Text(volume / Get_Unit_Factor("VOLUS", in.Unit(Lost_Volume)), in.Decimals(Lost_Volume)));
  out.Show_Value(Supply1_Out_Pressure, s.o1 / fp, in.Decimals(Supply1_Out_Pressure), p_unit);
  out.Show_Value(Supply2_Out_Pressure, s.o2 / fp, in.Decimals(Supply2_Out_Pressure), p_unit);
  if (c.puncture)
    out.Show_Value(Puncture_Diameter, c.dh / display_factor, in.Decimals(Puncture_Diameter), display_unit);
  out.Show_Value(Total_Value, cost * volume, in.Decimals(Total_Value), in.Unit(Currency_Units));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
