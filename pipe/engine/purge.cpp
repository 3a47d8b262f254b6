/*
 * Finds the flow that purges a pipeline through its vent piping, and writes the results as text.
 * Run_Pipe_Purge reads the screen into one Purge_Args, returns at the first refusal, and then
 * calls the model for a set velocity or a set supply pressure. Both models start with
 * Set_Up_Purge, let Scan_Search try flows through pipe and vents in series, and end in
 * Finish_Purge, which derives times, volumes and choking. Purge_Args is their shared state: its
 * `last` must hold the target velocity or supply pressure before a model is called. Pressures are
 * gauge until `patm` is added.
 */
#include "pipe/engine/purge.h"

#include <cfenv>
#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_prop_file.h"
#include "pipe/engine/scan_search.h"
#include "tables/engine/component_list.h"

namespace kx {

namespace {

const char* const Crlf = "\r\n";

float Sgl(double x) { return static_cast<float>(x); }

// A value that is not finite is the calculation error, never a result.
template <class T>
T Finite(T x) {
  if (!std::isfinite(static_cast<double>(x))) throw Calc_Fault{};
  return x;
}

// A volume written as ".0" formats it: one decimal, no leading zero before the point.
std::string Volume_Text(double v) {
  std::string s = Format_Value(v, 1);
  // Both decimal signs are handled: "0.5" becomes ".5" and "-0,5" becomes "-,5", while "10.5" is
  // left as it is.
  if (s.rfind("0.", 0) == 0 || s.rfind("0,", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0 || s.rfind("-0,", 0) == 0) s.erase(1, 1);
  return s;
}

// The minimums start far above a real diameter so that the first component replaces them. With no
// vents listed, vent_min keeps that start value and vent_max stays 0.
struct Diameters {
  float pipe_max = 0, pipe_min = 100000000, vent_max = 0, vent_min = 100000000;
  float strat_last = 0, strat_max = 0;
};

// Steps shared by both models: flame speed, diameters and stratification, sonic velocities.
struct Purge_Setup {
  float flame = 0;
  Diameters d;
  float a_pipe = 0, a_stack = 0;
  bool sonic_limit = false;
};

Purge_Setup Set_Up_Purge(Purge_Args& a) {
  Purge_Setup s;
  // Gravities of exactly 1.0 and 0.967 are those of Purge_Air and Purge_Nitrogen, so the flame
  // speed is looked up only when the purge medium or the initial content is something else.
  // Otherwise it stays 0.
  if (a.purge.sg != 1.0f && a.purge.sg != 0.967f) s.flame = Calc_Flame_Speed(a.gas_prop_file);
  else if (a.initial.sg != 1.0f && a.initial.sg != 0.967f) s.flame = Calc_Flame_Speed(a.gas_prop_file);
  a.z_report = 1.0f;
  for (const std::string& line : a.pipe_list) {
    const float d = Get_Component_Dia(line);
    if (d > s.d.pipe_max) s.d.pipe_max = d;
    if (d < s.d.pipe_min) s.d.pipe_min = d;
    const float v = Calc_Strat_Vel(2, d, a.purge.sg, a.purge.visc, a.initial.sg, a.initial.visc, a.pb, a.tb);
    s.d.strat_last = v;
    if (v > s.d.strat_max) s.d.strat_max = v;
  }
  for (const std::string& line : a.vent_list) {
    const float d = Get_Component_Dia(line);
    if (d > s.d.vent_max) s.d.vent_max = d;
    if (d < s.d.vent_min) s.d.vent_min = d;
  }
  // The pipe's sonic velocity is that of the purge medium and the stack's that of the initial
  // content, the same pairing Solve uses.
  s.a_pipe = Calc_Sonic_Velocity(a.purge.k, a.t, a.purge.sg);
  s.a_stack = Calc_Sonic_Velocity(a.initial.k, a.t, a.initial.sg);
  s.sonic_limit = a.sonic_limit;
  return s;
}

// Takes an absolute pressure, so callers add `patm` first. A result that is not finite ends the
// calculation with Calc_Fault.
float Velocity(const Purge_Args& a, double q, float d, double p_abs) {
  return Finite(Calc_Gas_Velocity_Limited(q, d, a.pb, p_abs, a.t, a.tb, 1, 1, 0));
}

// One solve of the vent piping (initial contents) or the pipeline (purge medium).
int Solve(const Purge_Args& a, bool vent, const char* unknown, double q, double p1, double p2, double& solved) {
  // Builds the arguments for the flow function. `unknown` is "P1" or "P2"; the caller passes 0 for
  // that pressure and gets the answer in `solved`. The vents carry the initial content and the
  // pipe the purge medium, each with its own diameter, length, efficiency and roughness.
  Pipe_Flow_Args f;
  f.Eq_Code = a.eq;
  f.Unknown = unknown;
  f.Sonic_Limit = a.sonic_limit;
  f.D = vent ? a.vent_d : a.pipe_d;
  f.L = vent ? a.vent_l : a.pipe_l;
  f.E = vent ? a.vent_e : a.pipe_e;
  f.R = vent ? a.vent_r : a.pipe_r;
  f.Q = q;
  f.P1 = p1;
  f.P2 = p2;
  f.Elev_In = f.Elev_Out = a.elevation;
  f.Pb = a.pb;
  f.Tb = a.tb;
  f.T = a.t;
  const Purge_Medium& m = vent ? a.initial : a.purge;
  f.G = m.sg;
  f.Visc = m.visc;
  f.K = m.k;
  f.Patm_In = f.Patm_Out = a.patm;
  f.Z = 1;
  f.Thermal = 0;
  const int r = a.flow(f);
  solved = std::string(unknown) == "P1" ? f.P1 : f.P2;
  // A solve that reports success but leaves a pressure that is not finite counts as failed, so the
  // search never judges such a number.
  if (r == 0 && !std::isfinite(solved)) return -1;
  return r;
}

// Shared by both models, so they search the same span of flows and stop on the same flow
// tolerance.
Scan_Policy Flow_Policy() {
  Scan_Policy p;
  p.lo = 0;
  p.hi = 999999999;
  p.pass_limit = Max_Iterations;
  p.skip_zero = true;
  p.floor_at_zero = true;
  p.end_step = Tol_Flow;
  return p;
}

// Steps 7 to 13 once the search found its flow.
int Finish_Purge(Purge_Args& a, const Purge_Setup& s, int code, double q, float p_supply, float p_stack_in,
                 float p_vent_out, float desired, bool set_pressure) {
  Purge_Detail d;
  d.set_pressure = set_pressure;
  d.q = q;
  // At one flow, gas moves slowest in the widest bore at the highest pressure and fastest in the
  // narrowest bore at the lowest. So the pipe minimum pairs the largest diameter with the supply
  // pressure, and the pipe maximum pairs the smallest with the stack inlet pressure. The stack
  // pair follows the same rule between its inlet and outlet.
  d.v_pipe_min = Velocity(a, q, s.d.pipe_max, double(p_supply) + a.patm);
  d.v_pipe_max = Velocity(a, q, s.d.pipe_min, double(p_stack_in) + a.patm);
  d.v_stack_min = Velocity(a, q, s.d.vent_max, double(p_stack_in) + a.patm);
  d.v_stack_max = Velocity(a, q, s.d.vent_min, double(p_vent_out) + a.patm);
  d.pipe_choked = d.v_pipe_max >= s.a_pipe;
  d.stack_choked = d.v_stack_max >= s.a_stack;
  d.desired = desired;
  // Falling short counts only beyond Tol_Velocity, and only for the velocity model, as a set
  // supply pressure has no velocity to reach.
  d.not_met = !set_pressure && d.v_pipe_min < desired && Sgl(std::fabs(double(d.v_pipe_min) - desired)) > Tol_Velocity;

  double re_min = 1e16, re_max = 0;
  double time = 0;
  const float p_avg = Calc_Avg_Pressure(Sgl(double(p_supply) + a.patm), Sgl(double(p_stack_in) + a.patm));
  for (const std::string& line : a.pipe_list) {
    const float dia = Get_Component_Dia(line);
    const float v = Velocity(a, q, dia, p_avg);
    const float l = Get_Component_Length(line);
    // Adds the travel time through this component: 1000 ft at 20 ft/s adds 50 s. A velocity of 0
    // adds nothing, which avoids a division by 0.
    if (v != 0) time = Sgl(time + double(l) / v);
    const double re = Finite(Calc_Reynolds(a.purge.sg, q, a.pb, a.purge.visc, dia, a.tb));
    if (re < re_min) re_min = re;
    if (re > re_max) re_max = re;
  }
  // Scales the travel time by the volume exchanges and the displacement efficiency: 100 s with 1.5
  // exchanges at 0.75 gives 200 s. A purge shorter than 1 s counts as 1 s, and the purge volume
  // below uses that raised time.
  time = Finite(Sgl(double(a.exchange) * time / a.displacement_eff));
  if (time < 1) time = 1;
  a.purge_time = Sgl(time);
  if (a.vent_list.empty()) d.v_stack_min = d.v_stack_max = 0;

  const Component_Sums vol = Sum_Component_List(a.pipe_list, 97);
  // The initial content is taken at the outlet pressure, the slug at the supply pressure in the
  // largest pipe diameter.
  d.initial_volume = Finite(Calc_Pipe_Gas_Content(vol.diameter, vol.main_length, Sgl(double(a.p_out) + a.patm), a.t,
                                                  1, a.pb, a.tb, 1));
  d.slug_volume = Finite(
      Calc_Pipe_Gas_Content(s.d.pipe_max, a.slug_length, Sgl(double(p_supply) + a.patm), a.t, 1, a.pb, a.tb, 1));
  // The flow is per hour and the time in seconds: 200 s at 9000 per hour uses 500.
  d.purge_volume = Finite(time * q / 3600);
  d.re_min = re_min;
  d.re_max = re_max;
  d.strat = s.d.strat_max;
  d.a_pipe = s.a_pipe;
  d.a_stack = s.a_stack;
  d.flame = s.flame;
  d.p_out = a.p_out;
  // Only the reported supply pressure is raised to 1; the velocities and volumes above use the one
  // found.
  d.p_supply = p_supply < 1 ? 1.0f : p_supply;
  d.time = a.purge_time;
  d.slug_length = a.slug_length;
  // Comes after the details and `purge_time` are filled in, because the text is made from them.
  a.detail = Purge_Detail_Text(d, a);

  // The last condition that holds wins, so a missed velocity outranks a choked stack, which
  // outranks a choked pipe. The text still carries a line for each one that holds. When none
  // holds, the code passed in is kept.
  if (d.pipe_choked) code = -4;
  if (d.stack_choked) code = -5;
  if (d.not_met) code = -3;
  return code;
}

}  // namespace

const char* Purge_Method_Text(int code) {
  switch (code) {
    case 0: return "Minimum Purge Velocity Based On Stratification Velocity";
    case 2: return "Fixed Purge Velocity Of 2 Minutes Per Mile (44 Ft/Sec) Criteria";
    case 3: return "Fixed/Entered Supply Pressure";
    case 4: return "Fixed/Entered Purge Velocity";
    case 5: return "Fixed Purge Velocity Of 200 Feet Per Minute (3.33 Ft/Sec) Criteria";
    default: return "";
  }
}

// Returns the highest table value among the components present, whatever their share: a little
// hydrogen in methane gives 6.39795. Components left at 0 in the table never raise the result.
float Calc_Flame_Speed(const std::string& gas_prop_file) {
  float table[Gas_Components] = {};
  table[SC_Methane] = 1.108978f;
  table[SC_Propane] = 1.27959f;
  table[SC_IButane] = 1.243499f;
  table[SC_NButane] = 1.243499f;
  table[SC_IPentane] = 1.263185f;
  table[SC_NPentane] = 1.263185f;
  table[SC_Hexane] = 1.269747f;
  table[SC_Heptane] = 1.266466f;
  table[SC_Hydrogen] = 6.39795f;
  float composition[Gas_Components] = {};
  const std::string upper = Upper_Case(gas_prop_file);
  // With no file name, or the name NONE in either case, the composition stays 0 and the methane
  // value is returned at the end.
  if (!gas_prop_file.empty() && upper != "NONE") {
    float hv = 0, visc = 0, sg = 0, k = 0;
    std::string hv_unit, visc_unit;
    std::int16_t real = 0;
    Load_Gas_Prop_File(0, gas_prop_file, composition, hv, hv_unit, visc, visc_unit, sg, real, k, 0);
  }
  float best = 0;
  for (int i = 0; i < Gas_Components; ++i)
    if (composition[i] != 0 && table[i] > best) best = table[i];
  return best == 0 ? table[SC_Methane] : best;
}

float Calc_Strat_Vel(int method, float d, float sg1, float visc1, float sg2, float visc2, float, float) {
  if (method != 2) return 0;
  // Above 5 inches the velocity follows from the difference in gravity. For 0.6 against 1.0 in a
  // 12 inch pipe, 0.4 * 64.4 / 1.6 is 16.1, and 0.7 times its root is about 2.81 ft/s. Equal
  // gravities give 0, and a gravity sum of 0 is a fault.
  if (d > 5) {
    const float sum = sg2 + sg1;
    if (sum == 0) throw Calc_Fault{};
    const float t = Sgl(std::fabs(double(sg1) - sg2) * 64.4 / sum);
    return Finite(Sgl(0.7 * std::sqrt(double(t) * d / 12)));
  }
  // In smaller pipes it is the velocity at which the Reynolds number reaches 4000, worked out for
  // both gases, and the higher one is returned. Air in a 4 inch pipe gives about 1.92 ft/s. A
  // diameter of 0 or less falls through to 0.
  if (d > 0) {
    const float rho1 = Sgl(sg1 / 13.334), rho2 = Sgl(sg2 / 13.334);
    if (rho1 == 0 || rho2 == 0) throw Calc_Fault{};
    const float v1 = Finite(Sgl(4000.0 * visc1 / (double(rho1) * d / 12)));
    const float v2 = Finite(Sgl(4000.0 * visc2 / (double(rho2) * d / 12)));
    return v2 > v1 ? v2 : v1;
  }
  return 0;
}

// Set_Up_Purge recognizes air and nitrogen by comparing these gravities exactly. Changing one here
// without changing it there would give that medium a flame speed.
Purge_Medium Purge_Air() { return {1.0f, 1.2e-5f, 1.4f}; }
Purge_Medium Purge_Nitrogen() { return {0.967f, 1.2e-5f, 1.4f}; }

int Calc_Purge_Vorn_Set_Velocity(Purge_Args& a) {
  // The search aims ten times finer than the tolerance Finish_Purge applies, so a converged flow
  // is not then reported as missing its velocity.
  const float tol_v = Tol_Velocity * 0.1f;
  const Purge_Setup s = Set_Up_Purge(a);
  float desired = 0;
  switch (a.method) {
    case Purge_Strat_Velocity: desired = s.d.strat_last; break;
    case Purge_Fixed_44: desired = 44.0f; break;
    case Purge_Entered_Velocity: desired = a.last; break;
    case Purge_Fixed_333: desired = 3.33f; break;
    default: break;
  }
  int recorded = 0;
  // The trial below writes these by reference, so Finish_Purge receives what the last completed
  // solves left in them.
  double p_stack_in = 0, p_supply = 0;
  // Works upstream from the known outlet pressure: the vents give the stack inlet pressure, which
  // is the pipe's outlet and so gives the supply pressure. The vents must therefore be solved
  // first. With the sonic limit on, a flow too fast for the stack is turned down before either
  // solve.
  const Scan_Result r = Scan_Search(Flow_Policy(), [&](double q, double) {
    const float v_stack_max = Velocity(a, q, s.d.vent_min, double(a.p_out) + a.patm);
    if (s.sonic_limit && v_stack_max > s.a_stack) return Scan_Trial::Over;
    // A trial whose flow could not be solved judges nothing on the pressures of another flow.
    if (Solve(a, true, "P1", q, 0, a.p_out, p_stack_in) != 0) {
      recorded = -2;
      return Scan_Trial::Failed;
    }
    if (Solve(a, false, "P1", q, 0, p_stack_in, p_supply) != 0) {
      recorded = -1;
      return Scan_Trial::Failed;
    }
    const float v_pipe_max = Velocity(a, q, s.d.pipe_min, p_stack_in + a.patm);
    if (s.sonic_limit && v_pipe_max > s.a_pipe) return Scan_Trial::Over;
    const float v_pipe_min = Velocity(a, q, s.d.pipe_max, p_supply + a.patm);
    // Closeness is tested before the direction, so a velocity just above the target ends the
    // search instead of being judged too high.
    if (Sgl(std::fabs(double(v_pipe_min) - desired)) < tol_v) return Scan_Trial::Converged;
    if (v_pipe_min > desired) return Scan_Trial::Over;
    return Scan_Trial::Next;
  });
  if (r.end == Scan_End::Failed) return recorded;
  if (r.end != Scan_End::Converged && r.end != Scan_End::Step_End) return -10;
  // A search that ends on its step size instead of converging still yields results, under code 2.
  // Purge_Code_Message has no text for 2, so the user sees no notice for it.
  return Finish_Purge(a, s, r.end == Scan_End::Step_End ? 2 : 0, r.x, Sgl(p_supply), Sgl(p_stack_in), a.p_out,
                      desired, false);
}

int Calc_Purge_Vorn_Set_Pressure(Purge_Args& a) {
  const Purge_Setup s = Set_Up_Purge(a);
  const float p_supply = a.last;
  int recorded = 0;
  double p_stack_in = 0, p_vent_out = 0;
  // Works downstream from the entered supply pressure: the pipe gives the stack inlet pressure,
  // and from it the vents give an outlet pressure to compare with the one asked for.
  const Scan_Result r = Scan_Search(Flow_Policy(), [&](double q, double) {
    if (Solve(a, false, "P2", q, p_supply, 0, p_stack_in) != 0) {
      recorded = -1;
      return Scan_Trial::Failed;
    }
    const float v_pipe_max = Velocity(a, q, s.d.pipe_min, p_stack_in + a.patm);
    if (s.sonic_limit && v_pipe_max > s.a_pipe) return Scan_Trial::Over;
    if (Solve(a, true, "P2", q, p_stack_in, 0, p_vent_out) != 0) {
      recorded = -2;
      return Scan_Trial::Failed;
    }
    if (Sgl(std::fabs(p_vent_out - a.p_out)) < Tol_Pressure) return Scan_Trial::Converged;
    // More flow loses more pressure, so an outlet pressure below the one asked for means too much
    // flow. With 0 asked for, a trial ending at 3 goes on to a higher flow and one ending at -1 is
    // over.
    if (p_vent_out < a.p_out) return Scan_Trial::Over;
    const float v_stack_max = Velocity(a, q, s.d.vent_min, double(a.p_out) + a.patm);
    if (s.sonic_limit && v_stack_max > s.a_stack) return Scan_Trial::Over;
    return Scan_Trial::Next;
  });
  if (r.end == Scan_End::Failed) return recorded;
  if (r.end != Scan_End::Converged && r.end != Scan_End::Step_End) return -10;
  // The desired velocity is 0 because this model has none; the final `true` turns off the test for
  // a missed velocity and leaves out the report lines about it.
  return Finish_Purge(a, s, r.end == Scan_End::Step_End ? 2 : 0, r.x, p_supply, Sgl(p_stack_in), Sgl(p_vent_out), 0,
                      true);
}

std::string Purge_Detail_Text(const Purge_Detail& d, const Purge_Args& u) {
  // The results are in engine units, so each is divided by its display unit's factor, the reverse
  // of the multiplication done when inputs are read.
  const float f_vol = Get_Unit_Factor("VOLUS", u.volume_unit), f_q = Get_Unit_Factor("QUS", u.flow_unit),
              f_v = Get_Unit_Factor("VELUS", u.velocity_unit), f_t = Get_Unit_Factor("TIMESUS", u.time_unit),
              f_p = Get_Unit_Factor("PUS", u.pressure_unit);
  std::string s;
  auto line = [&](const char* label, const std::string& value, const std::string& unit) {
    s += label + value + " " + unit + Crlf;
  };
  auto velocity = [&](const char* label, float v) { line(label, Format_Value(v / f_v, "0.00"), u.velocity_unit); };
  line("Volume Of Initial Content In The Pipe Segment = ", Volume_Text(d.initial_volume / f_vol), u.volume_unit);
  line("Volume Of Purge Medium Used = ", Volume_Text(d.purge_volume / f_vol), u.volume_unit);
  line("Calculated Minimum Flow Rate = ", Format_Value(d.q / f_q, "0.000"), u.flow_unit);
  velocity("Estimated Stratification Velocity = ", d.strat);
  velocity("Estimated Sonic Velocity For Pipe Section (Based On Purge Medium) = ", d.a_pipe);
  velocity("Estimated Sonic Velocity For Stack Section (Based On Initial Contents)= ", d.a_stack);
  if (!d.set_pressure) velocity("Desired Minimum Pipe Velocity = ", d.desired);
  velocity("Calculated Minimum Pipe Velocity = ", d.v_pipe_min);
  velocity("Calculated Maximum Pipe Velocity = ", d.v_pipe_max);
  if (!d.set_pressure && d.not_met) s += std::string("*** Minimum Desired Pipe Velocity Not Meet") + Crlf;
  if (d.pipe_choked) s += std::string("*** Pipe Flow Is Choked - Velocity Limited To Sonic Velocity") + Crlf;
  s += "Minimum Pipe Reynolds Number = " + Format_Value(d.re_min, "0") + Crlf;
  s += "Maximum Pipe Reynolds Number = " + Format_Value(d.re_max, "0") + Crlf;
  velocity("Estimated Flame Speed = ", d.flame);
  velocity("Minimum Stack Velocity = ", d.v_stack_min);
  velocity("Maximum Stack Velocity = ", d.v_stack_max);
  if (d.stack_choked) s += std::string("*** Stack Flow Is Choked - Velocity Limited To Sonic Velocity") + Crlf;
  line("Vent Outlet Pressure = ", Format_Value(d.p_out / f_p, "0.00"), u.pressure_unit);
  s += Crlf;
  if (!d.set_pressure)
    line("Minimum Pipe Purge Supply Pressure = ", Format_Value(d.p_supply / f_p, "0.00"), u.pressure_unit);
  line("Minimum Purge Time = ", Format_Value(d.time / f_t, "0.00"), u.time_unit);
  // Written only when a slug length was entered. As the last line it has no line break after it.
  if (d.slug_length != 0)
    s += "Required Inert Slug Volume = " + Volume_Text(d.slug_volume / f_vol) + " " + u.volume_unit;
  return s;
}

// Codes -1, -2 and -10 mean there are no results, while -3, -4 and -5 are warnings shown beside
// results. Codes 0 and 2 have no text.
std::string Purge_Code_Message(int code) {
  switch (code) {
    case -1: return "Error Calculating Pipeline Flow...";
    case -2: return "Error Calculating Vent Piping Flow...";
    case -3: return "Required Minimum Velocity Could Not Be Met...";
    case -4:
      return "The Pipe Flow Is Choked - Velocity Is Limited To Sonic Velocity - Pipe Velocity Requirements May Not Be "
             "Met...";
    case -5:
      return "The Stack Flow Is Choked - Velocity Is Limited To Sonic Velocity - Pipe Velocity Requirements May Not "
             "Be Met...";
    case -10: return "Unable To Calculate Solution...";
    default: return "";
  }
}

Purge_Run Run_Pipe_Purge(const Calc_Snapshot& in, const Gas_Record& gas,
                         const std::function<int(Pipe_Flow_Args&)>& flow) {
  using namespace purge;
  Purge_Run out;
  Purge_Args a;
  a.flow = flow;
  a.sonic_limit = in.switches.sonic_limit;
  a.method = in.Code(Role::LST, Method);
  a.eq = in.Code(Role::DAT_LST, Equation);
  const std::vector<std::string>& pipes = in.State(Role::COMP, Segments).lines;
  const std::vector<std::string>& vents = in.State(Role::COMP, Vents).lines;
  const Component_Sums seg = Sum_Component_List(pipes, a.eq);
  a.pipe_d = seg.diameter;
  a.pipe_l = seg.main_length;
  a.pipe_r = seg.roughness;
  // Also converts the supply pressure further down, so both pressures are read in the outlet
  // pressure's unit.
  const float fp = in.Factor("PUS", Outlet_Pressure);
  a.p_out = in.Single_Value(Outlet_Pressure) * fp;
  const float dat1 = in.Single_Value(Elevation);
  a.elevation = dat1 * in.Factor("LUS", Elevation);
  a.t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  if (!vents.empty()) {
    const Component_Sums v = Sum_Component_List(vents, a.eq);
    a.vent_d = v.diameter;
    a.vent_l = v.main_length;
    a.vent_r = v.roughness;
  }
  const float fe = in.Factor("EUS", Pipe_Efficiency);
  a.pipe_e = in.Single_Value(Pipe_Efficiency) * fe;
  a.vent_e = in.Single_Value(Vent_Efficiency) * fe;
  // Whole vents, halves to the even neighbour; a count an Integer cannot hold is the
  // calculation error.
  const double vents_value = std::nearbyint(in.Value(Vent_Count));
  // Written as a negated range so that a value that is not a number fails as well. The conversion
  // to int below is reached only with a count that fits.
  if (!(vents_value >= -32768 && vents_value <= 32767)) throw Calc_Fault{};
  a.vents = static_cast<int>(vents_value);
  out.Vents = a.vents;
  a.displacement_eff = Sgl(in.Value(Displacement_Efficiency) / 100);
  // With neither option chosen, `exchange` keeps its default. An extended time of 20 gives 1 + 20
  // / 100 = 1.2 exchanges.
  if (in.Opt(By_Exchanges)) a.exchange = in.Single_Value(Volume_Exchanges);
  // An extended duration lengthens the purge: p % more than one volume exchange.
  else if (in.Opt(By_Extended_Time))
    a.exchange = Sgl(1 + in.Value(Extended_Time) / 100);
  a.slug_length = in.Single_Value(Slug_Length) * in.Factor("LUS", Slug_Length);
  float supply = 0, min_velocity = 0;
  // Read only for the method that uses it and left at 0 otherwise; the checks below test it under
  // the same condition.
  if (a.method == Purge_Set_Pressure) supply = in.Single_Value(Supply_Pressure) * fp;
  if (a.method == Purge_Entered_Velocity)
    min_velocity = in.Single_Value(Minimum_Velocity) * Get_Unit_Factor("VELUS", in.Unit(Velocity_Units));
  a.safety_factor = in.Single_Value(Safety_Factor);
  a.patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  // Stored before the checks, so a refused run also carries the atmospheric pressure.
  out.Atm_Pressure = a.patm;

  const Control_Ref seg_list{Role::COMP, Segments}, vent_list{Role::COMP, Vents};
  // Each check records its refusal with the control it concerns and then returns `out` through the
  // comma operator. The first failed check is therefore the only one reported, and the order of
  // the checks decides which.
  if (a.vents <= 0) return out.Refuse("Unacceptable Vent Count Value...", Dat(Vent_Count)), out;
  if (a.p_out < 0) return out.Refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure)), out;
  if (a.displacement_eff <= 0)
    return out.Refuse("Unacceptable Displacement Efficiency Value...", Dat(Displacement_Efficiency)), out;
  if (a.t <= 0) return out.Refuse("Unacceptable Temperature Value...", Dat(Temperature)), out;
  if (a.slug_length < 0) return out.Refuse("Unacceptable Slug Length Value...", Dat(Slug_Length)), out;
  if (a.method == Purge_Entered_Velocity && min_velocity <= 0)
    return out.Refuse("Unacceptable Minimum Velocity Value...", Dat(Minimum_Velocity)), out;
  if (a.method == Purge_Set_Pressure) {
    if (supply <= 0) return out.Refuse("Unacceptable Supply Pressure Value...", Dat(Supply_Pressure)), out;
    // An equal supply pressure is refused too, since no pressure would be left to drive a flow.
    if (!(supply > a.p_out))
      return out.Refuse("The Supply Pressure Must Be Greater Than The Outlet Pressure Value...", Dat(Supply_Pressure)),
             out;
  }
  if (in.Opt(By_Exchanges)) {
    if (a.exchange <= 0)
      return out.Refuse("Unacceptable Number Of Volume Exchanges Value...", Dat(Volume_Exchanges)), out;
  } else if (in.Opt(By_Extended_Time) && in.Value(Extended_Time) < 0) {
    return out.Refuse("Unacceptable Extended Time Duration Value...", Dat(Extended_Time)), out;
  }
  if (a.safety_factor < 0) return out.Refuse("Unacceptable Velocity Safety Factor Value...", Dat(Safety_Factor)), out;
  if (a.pipe_e <= 0) return out.Refuse("Unacceptable Pipe Efficiency Value...", Dat(Pipe_Efficiency)), out;
  if (a.vent_e <= 0) return out.Refuse("Unacceptable Vent Efficiency Value...", Dat(Vent_Efficiency)), out;
  if (!Atmosphere_Acceptable(a.patm, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;
  if (pipes.empty() || a.pipe_d <= 0 || a.pipe_d >= 999999)
    return out.Refuse("Unacceptable Segment Diameter Value...", seg_list), out;
  if (a.pipe_l <= 0) return out.Refuse("Unacceptable Segment Length Value...", seg_list), out;
  if (!vents.empty()) {
    if (a.vent_d <= 0) return out.Refuse("Unacceptable Vent Diameter Value...", vent_list), out;
    if (a.vent_l <= 0) return out.Refuse("Unacceptable Vent Length Value...", vent_list), out;
  }
  // The summed diameter can be acceptable while one component has none. Such a component would
  // become the smallest diameter, from which the highest velocities are taken.
  for (const std::string& line : pipes)
    if (Get_Component_Dia(line) == 0) return out.Refuse("Unacceptable Pipe Component...", seg_list), out;
  for (const std::string& line : vents)
    if (Get_Component_Dia(line) == 0) return out.Refuse("Unacceptable Vent Component...", vent_list), out;

  // The media are set only after the checks. Gas takes its gravity, viscosity and heat ratio from
  // the record, while air and nitrogen have fixed values.
  const Purge_Medium gas_medium{gas.Specific_Gravity, gas.Viscosity, gas.Specific_Heat_Ratio};
  if (in.Opt(Medium_Air)) a.purge = Purge_Air();
  if (in.Opt(Medium_Gas)) a.purge = gas_medium;
  if (in.Opt(Medium_Nitrogen)) a.purge = Purge_Nitrogen();
  if (in.Opt(Initial_Air)) a.initial = Purge_Air();
  if (in.Opt(Initial_Gas)) a.initial = gas_medium;
  if (in.Opt(Initial_Nitrogen)) a.initial = Purge_Nitrogen();
  a.pb = gas.Base_Pressure;
  a.tb = gas.Base_Temperature;
  a.zf_method = gas.ZF_Method;
  a.gas_prop_file = gas.Gas_Prop_File_Name;
  a.pipe_list = pipes;
  a.vent_list = vents;
  a.volume_unit = in.Unit(Volume_Units);
  a.flow_unit = in.Unit(Flow_Units);
  a.velocity_unit = in.Unit(Velocity_Units);
  a.time_unit = in.Unit(Time_Units);
  a.pressure_unit = in.Unit(Outlet_Pressure);

  int code = 0;
  // `last` means the supply pressure for one model and the entered velocity for the other, so it
  // is set right before the call. The velocity model reads it only for the entered velocity
  // method.
  if (a.method == Purge_Set_Pressure) {
    a.last = supply;
    code = Calc_Purge_Vorn_Set_Pressure(a);
  } else if (a.method == 0 || a.method == 2 || a.method == 4 || a.method == 5) {
    a.last = min_velocity;
    code = Calc_Purge_Vorn_Set_Velocity(a);
  } else {
    // No method chosen: nothing was calculated, so nothing is marked complete.
    out.Stop(Control_Ref{Role::LST, Method});
    return out;
  }
  out.Code = code;
  out.Compressibility = a.z_report;
  out.Notice = Purge_Code_Message(code);
  // The message moves from the notice to the refusal, so it is not given twice.
  if (code == -1 || code == -2 || code == -10) {
    // No results: the message, and the results stay marked as not calculated.
    out.Refuse(out.Notice);
    out.Notice.clear();
    return out;
  }
  // Warning codes arrive here too: the run counts as done, and its notice goes out with the
  // results.
  out.Show(Dat(Results), a.detail);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
