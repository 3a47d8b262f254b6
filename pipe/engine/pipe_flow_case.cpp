#include "pipe/engine/pipe_flow_case.h"

#include <algorithm>
#include <cmath>

#include "common/engineering.h"
#include "pipe/engine/pipe_sizing.h"

namespace kx {

namespace {

double Avg_Pressure(double a, double b) {
  if (a + b == 0) return 0;
  return (2.0 / 3.0) * (a + b - a * b / (a + b));
}

}  // namespace

// Length of a run re-expressed at another diameter for the same flow and pressure drop.
double Scale_Length(double new_dia, double old_dia, double length, int eq_code) {
  return Scale_Equiv_Length(static_cast<float>(new_dia), static_cast<float>(old_dia),
                            static_cast<float>(length), eq_code);
}

namespace {

// The flow equation's arguments of a case, solved over a run of diameter d and length l at the
// average temperature tave.
Pipe_Flow_Args Flow_Args_Of(const Pipe_Case& c, double d, double l, double tave) {
  Pipe_Flow_Args a;
  a.Sonic_Limit = c.Sonic_Limit;
  a.Eq_Code = c.Eq_Code;
  a.Unknown = c.Unknown;
  a.D = d;
  a.L = l;
  a.E = c.E;
  a.R = c.R;
  a.Q = c.Q;
  a.P1 = c.P1;
  a.P2 = c.P2;
  a.Elev_In = c.Elev_In;
  a.Elev_Out = c.Elev_Out;
  a.Pb = c.Pb;
  a.Tb = c.Tb;
  a.T = tave;
  a.G = c.G;
  a.Visc = c.Visc;
  a.K = c.K;
  a.Patm_In = c.Patm_In;
  a.Patm_Out = c.Patm_Out;
  a.Z = c.Z;
  a.T_In = c.T_In;
  a.T_Out = c.T_Out;
  a.Caller = c.Caller;
  return a;
}

// A diameter solved: the pipe sizes the group offers for it (one or two), with their lengths
// and the components' length re-expressed at the outlet size.
void Pick_Sizes(const Pipe_Case& c, double solved_d, double tave, double z, Pipe_Case_Result& r) {
  r.Size_Label = r.Choke != 0 ? "(Vel Sized)" : "(Dp Sized)";
  Pipe_Size_Request s;
  s.Sonic_Limit = c.Sonic_Limit;
  s.Eq_Code = c.Eq_Code;
  s.Diameter = solved_d;
  s.Length = c.L;
  s.E = c.E;
  s.R = c.R;
  s.Q = c.Q;
  s.P1 = c.P1;
  s.P2 = c.P2;
  s.Elev_In = c.Elev_In;
  s.Elev_Out = c.Elev_Out;
  s.Pb = c.Pb;
  s.Tb = c.Tb;
  s.T = tave;
  s.G = c.G;
  s.Visc = c.Visc;
  s.Patm_In = c.Patm_In;
  s.Patm_Out = c.Patm_Out;
  s.Z = z;
  s.Thermal = 0;
  s.K = c.K;
  s.T_In = s.T_Out = tave;
  s.Length_Factor = c.Length_Factor;
  s.Length_Unit = c.Length_Unit;
  s.Velocity_Limit = c.Allowed_Velocity;
  s.Length_Format = c.Length_Format;
  s.Patm_Method = c.Patm_Method;
  s.Sizing_Group = c.Sizing_Group;
  s.Two_Sizes = c.Two_Sizes;
  r.Selection = solved_d == No_Solution ? std::string() : Pick_Pipe_Size(s);
  r.D1 = s.D1;
  r.D2 = s.D2;
  r.L1 = s.L1;
  r.L2 = s.L2;
  r.L_Comp = c.Components ? Scale_Length(r.D2 != 0 ? r.D2 : r.D1, c.Comp_D, c.Comp_L, c.Eq_Code) : 0;
}

// The velocities of a solved case at the flow it carries: the least and greatest at the
// inlets of the components and the pipe, the outlet's by the equation's own compressibility,
// and the speed of sound.
void Velocities(const Pipe_Case& c, double tave, double z, Pipe_Case_Result& r) {
  const std::string& u = c.Unknown;
  // A flow larger than a pressure solve's largest passes only as that largest flow.
  const bool choked = (u == "P1" || u == "P2") && static_cast<float>(c.Q) > static_cast<float>(r.Choke);
  r.Q_Carried = choked ? r.Choke : r.Q;
  auto velocity = [&](double d, double p_abs) {
    return Pipe_Gas_Velocity_Limited(r.Q_Carried, d, c.Pb, p_abs, tave, c.Tb, z, c.Zb, 0);
  };
  r.V_Min = 1000000000;
  r.V_Max = u == "D" ? 0 : r.Outlet_Velocity;
  auto inlet = [&](double d) {
    const double v = velocity(d, r.P1 + c.Patm_In);
    r.V_Min = std::min(r.V_Min, v);
    r.V_Inlet_Max = std::max(r.V_Inlet_Max, v);
  };
  for (double d : c.Comp_Dias) inlet(d);
  const double outlet_d = u != "D" ? r.D_Used : r.D2 != 0 ? r.D2 : r.D1;
  if (u != "D") {
    inlet(r.D_Used);
  } else {
    r.V_Max = std::max(r.V_Max, velocity(outlet_d, r.P2 + c.Patm_Out));
    inlet(r.D1);
  }
  // The equation's own outlet velocity and sonic velocity: the high-pressure family takes the
  // compressibility, the others 1, and none the base compressibility.
  const Flow_Eq_Info* eq = Find_Flow_Eq(c.Eq_Code);
  const double z_eq = eq && eq->Family == Flow_Family::High_Pressure ? z : 1;
  r.V_Outlet = Pipe_Gas_Velocity_Limited(r.Q_Carried, outlet_d, c.Pb, r.P2 + c.Patm_Out, tave, c.Tb, z_eq, 1, 0);
  r.Sonic_Velocity = Pipe_Sonic_Velocity(c.K, tave, c.G);
}

}  // namespace

Pipe_Case_Result Solve_Pipe_Case(const Pipe_Case& c) {
  Pipe_Case_Result r;
  const double tave = (c.T_In + c.T_Out) / 2;
  const std::string& u = c.Unknown;

  // Components narrower than the pipe: solve the whole run at their diameter, with the pipe
  // re-expressed there; otherwise re-express the components at the pipe.
  double d_used = c.D;
  double l_solve = c.L;
  double l_comp = 0;
  bool re_expressed = false;
  if (c.Components) {
    if (c.D > c.Comp_D) {
      l_comp = c.Comp_L;
      l_solve = Scale_Length(c.Comp_D, c.D, c.L, c.Eq_Code);
      d_used = c.Comp_D;
      re_expressed = true;
    } else {
      l_comp = Scale_Length(c.D, c.Comp_D, c.Comp_L, c.Eq_Code);
    }
  }

  Pipe_Flow_Args a = Flow_Args_Of(c, d_used, l_comp + l_solve, tave);
  double pave = Avg_Pressure(c.P1 + c.Patm_In, c.P2 + c.Patm_Out);
  double z = c.Z;
  double z_prev = z;
  Single_Settling settled;
  bool last_pass = false;  // a swing met: one more pass at the larger compressibility, then the end
  double l_pipe = c.L;

  for (;;) {
    ++r.Passes;
    const double z_used = z;
    Pipe_Flow_Args pass = a;
    pass.Thermal = c.Thermal;
    pass.Velocity = u == "D" ? c.Allowed_Velocity : 0;
    pass.Choke = 0;
    pass.Z = z;
    if (Calc_Pipe_Flow(pass) != 0) {
      r.Status = -1;
      return r;
    }
    // The next pass starts from the end temperatures of this one.
    a.T_In = pass.T_In;
    a.T_Out = pass.T_Out;
    r.Thermal = pass.Thermal;
    a.D = pass.D;
    a.L = pass.L;
    a.E = pass.E;
    a.R = pass.R;
    a.Q = pass.Q;
    a.P1 = pass.P1;
    a.P2 = pass.P2;
    r.Choke = pass.Choke;
    r.Outlet_Velocity = pass.Velocity;
    if (u == "L") {
      if (pass.L == No_Solution) {
        l_pipe = No_Solution;
      } else {
        // The solved length is the whole run at the solve's diameter; take the components off
        // and, when the pipe was re-expressed at the components' diameter, bring it back to the
        // pipe's own diameter.
        l_pipe = std::max(0.0, pass.L - l_comp);
        if (re_expressed) l_pipe = Scale_Length(c.D, c.Comp_D, l_pipe, c.Eq_Code);
      }
    }
    if (u != "P1" && u != "P2") break;
    pave = Avg_Pressure(a.P1 + c.Patm_In, a.P2 + c.Patm_Out);
    if (c.ZF_Method == 0 || !c.Z_At) break;
    z = c.Z_At(pave);
    if (!(z > 0)) z = 1;
    // Until the compressibility no longer changes: a stop at a change of 0.00001 left the
    // pressure where the search began it, in its last printed digit (55.119 psig or 55.120,
    // from the field's last text). A method of single precision may step back and forth in its
    // last digit for ever (a 386,394 Cfh line's inlet pressure was refused as unsettled): that
    // has settled too, and the answer is the pass at the larger of the two, whichever the passes
    // met first, so that the last digit of a pressure near a rounding does not hang on where
    // they began.
    if (last_pass) {
      z = z_used;
      break;
    }
    if (std::fabs(z - z_prev) <= 1e-9 * z) break;
    if (settled(static_cast<float>(z), static_cast<float>(z_prev))) {
      if (!(z > z_used)) {
        z = z_used;
        break;
      }
      last_pass = true;
    }
    z_prev = z;
    if (r.Passes >= 50 && !last_pass) {
      r.Status = -2;
      return r;
    }
  }

  r.Z = z;
  r.D_Used = u == "D" ? a.D : d_used;
  r.L = l_pipe;
  r.E = a.E;
  r.R = a.R;
  r.Q = a.Q;
  r.P1 = a.P1;
  r.P2 = a.P2;
  r.T_In = a.T_In;
  r.T_Out = a.T_Out;
  r.Pave = pave;
  r.L_Comp = l_comp;

  if (u == "D") Pick_Sizes(c, a.D, tave, z, r);

  // Gas in the line: the pipe itself at its own diameter and length.
  const double volume_d = re_expressed ? c.D : r.D_Used;
  const double volume_l = u == "L" ? r.L : c.L;
  r.Line_Volume = Calc_Pipe_Gas_Content(static_cast<float>(volume_d), static_cast<float>(volume_l),
                                        static_cast<float>(pave), static_cast<float>(tave),
                                        static_cast<float>(z), static_cast<float>(c.Pb),
                                        static_cast<float>(c.Tb), static_cast<float>(c.Zb));
  Velocities(c, tave, z, r);
  return r;
}

}  // namespace kx
