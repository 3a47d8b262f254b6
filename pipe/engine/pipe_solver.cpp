// The one entry through which a pipe segment is solved: the thermal request, the dispatch to
// the equation families, the no-solution guard and the temperature pass.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "common/temp_change.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

namespace {

double* Solved_Quantity(Pipe_Flow_Args& a) {
  const std::string_view u = a.Unknown;
  if (u == "Q") return &a.Q;
  if (u == "D") return &a.D;
  if (u == "L") return &a.L;
  if (u == "E") return &a.E;
  if (u == "R") return &a.R;
  if (u == "P1") return &a.P1;
  if (u == "P2") return &a.P2;
  return nullptr;
}

bool Uses_Roughness(int code) { return code == 10 || code == 14 || code == 34; }

bool Uses_Viscosity(const Flow_Eq_Info& info) {
  if (info.Factor_Mode == 1) return true;  // through the Reynolds number
  switch (info.Code) {
    case 1: case 15: case 18: case 21: case 22: case 32: case 33: case 37: case 38: return true;
    default: return false;
  }
}

// Inputs that no pipe can have. The equations would turn them into numbers (a negative
// absolute pressure squares into a positive one, a negative roughness or a zero viscosity
// drives a logarithm to its huge stand-in), so they are refused before any equation runs.
bool Impossible_Inputs(const Pipe_Flow_Args& a, const Flow_Eq_Info& info) {
  // The unknown is named once: a stepped run asks this a hundred thousand times.
  enum Name { D, L, E, R, Q, P1, P2, Other, Blank };
  const std::string_view u = a.Unknown;
  const Name solving = u == "Q" ? Q : u == "D" ? D : u == "L" ? L : u == "E" ? E : u == "R" ? R : u == "P1" ? P1
                       : u == "P2" ? P2 : u.empty() ? Blank : Other;
  // Every input a number: a NaN or an infinity carried through the equations comes out as an
  // answer that looks like one. (An input of no name is not read when nothing is solved for.)
  static constexpr Name names[] = {D, L, E, R, Q, P1, P2, Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank,
                                   Blank, Blank, Blank};
  const double inputs[] = {a.D,  a.L,  a.E, a.R,    a.Q, a.P1, a.P2, a.Elev_In, a.Elev_Out,
                           a.Pb, a.Tb, a.T, a.G, a.Visc, a.K, a.Patm_In, a.Patm_Out, a.Z};
  static_assert(std::size(names) == std::size(inputs));
  // x - x is 0 for a number and NaN for an infinity or a NaN: a sum of 0 says at once that every
  // input is a number, as it nearly always is, and the names need not be looked at.
  double probe = 0;
  for (double value : inputs) probe += value - value;
  if (!(probe == 0))
    for (std::size_t i = 0; i < std::size(inputs); ++i)
      if (solving != names[i] && !std::isfinite(inputs[i])) return true;
  // Temperatures, a gravity, atmospheres and a compressibility no gas has; a negative size,
  // length or efficiency (0 stands for a piece that is not there).
  if (!(a.Tb > 0) || !(a.T > 0) || !(a.G > 0) || a.Patm_In < 0 || a.Patm_Out < 0) return true;
  if ((solving != D && a.D < 0) || (solving != L && a.L < 0) || (solving != E && a.E < 0)) return true;
  if (info.Family == Flow_Family::High_Pressure && !(a.Z > 0)) return true;
  if (!(a.Pb > 0)) return true;
  if (solving != P1 && a.P1 + a.Patm_In < 0) return true;
  if (solving != P2 && a.P2 + a.Patm_Out < 0) return true;
  if (solving != Q && a.Q < 0) return true;
  if (solving == L && !(a.D > 0)) return true;
  if (solving != R && Uses_Roughness(info.Code) && a.R < 0) return true;
  if (Uses_Viscosity(info) && !(a.Visc > 0)) return true;
  return false;
}

// A solved quantity no pipe can have: a size, length, efficiency or flow not above zero, a
// negative roughness, a negative absolute pressure (0 is the equations' answer for a flow
// that uses up the whole pressure, which the chains read as "no pressure left"), or, with gas
// flowing along a line that does not fall, an outlet pressure above the inlet's (equal, to
// the rounding of the equations' single-precision pressures, for a line of no length).
bool Impossible_Result(const Pipe_Flow_Args& a, const double* solved) {
  if ((solved == &a.D && !(a.D > 0)) || (solved == &a.L && !(a.L > 0)) || (solved == &a.E && !(a.E > 0)) ||
      (solved == &a.Q && !(a.Q > 0)) || (solved == &a.R && !(a.R >= 0)))
    return true;
  const double p1 = a.P1 + a.Patm_In, p2 = a.P2 + a.Patm_Out;
  if ((solved == &a.P1 && !(p1 >= 0)) || (solved == &a.P2 && !(p2 >= 0))) return true;
  return a.Q > 0 && a.Elev_Out >= a.Elev_In && p2 - p1 > 1e-6 * std::fabs(p1);
}

}  // namespace

int Calc_Pipe_Flow(Pipe_Flow_Args& a) {
  // Only a caller that can supply thermal inputs gets a temperature pass; it is asked before
  // the code is examined, as it always has been.
  Thermal_Inputs thermal;
  if (a.Thermal != 0) {
    a.Thermal = (a.Caller != nullptr && a.Caller->Get_T_Vars(thermal)) ? 1 : 0;
  }

  const Flow_Eq_Info* info = Find_Flow_Eq(a.Eq_Code);
  if (!info) return -1;
  a.Note = Solve_Settled;
  // The quantity named by the unknown, found once.
  double* const solved = Solved_Quantity(a);
  if (Impossible_Inputs(a, *info)) {
    if (solved) *solved = No_Solution;
    return -1;
  }
  switch (info->Family) {
    case Flow_Family::Low_Pressure:
      Calc_Flow_LP(a);
      break;
    case Flow_Family::Tubing:
      Calc_Flow_CSST(a);
      if (a.Velocity == -1) {
        a.Velocity = 0;
        return -1;
      }
      break;
    default:
      Calc_Flow_HP(a);
      break;
  }

  // A root of a negative number or an overflow inside an equation is no answer: report it as
  // the no-solution value rather than hand a NaN or an infinity to the caller.
  if (solved && !std::isfinite(*solved)) *solved = No_Solution;
  if (!std::isfinite(a.Velocity)) a.Velocity = No_Solution;
  if (!std::isfinite(a.Choke)) a.Choke = 0;
  if (a.Note == Solve_Not_Converged) {
    if (solved) *solved = No_Solution;
    return -1;
  }
  if (solved && *solved != No_Solution && Impossible_Result(a, solved)) {
    *solved = No_Solution;
    return -1;
  }

  if (a.Thermal != 0) {
    auto f = [](double v) { return static_cast<float>(v); };
    Pipe_Temp_Args t;
    t.direction = 0;
    t.heat_method = thermal.Method;
    t.joule_thomson = thermal.JT_Flag;
    t.jt_ignored = thermal.JT_Ignored;
    t.q = f(a.Q);
    t.d = f(a.D);
    t.l = f(a.L);
    t.p1 = f(a.P1 + a.Patm_In);
    t.p2 = f(a.P2 + a.Patm_Out);
    t.t1 = f(a.T_In);
    t.t2 = f(a.T_Out);
    t.pb = f(a.Pb);
    t.tb = f(a.Tb);
    t.patm1 = f(a.Patm_In);
    t.patm2 = f(a.Patm_Out);
    t.z = f(a.Z);
    t.sg = f(a.G);
    t.k = f(a.K);
    t.ts = f(thermal.Ambient_F);
    t.method_value = f(thermal.Coef[0]);
    t.influence = f(thermal.Coef[1]);
    t.k_pipe = f(thermal.Coef[2]);
    t.k_insulation = f(thermal.Coef[3]);
    t.k_environment = f(thermal.Coef[4]);
    t.wall = f(thermal.Coef[5]);
    t.unused = f(thermal.Coef[6]);
    Calc_Pipe_Temp_Change(t);
    // A temperature change that came out as no number leaves the temperatures as passed.
    if (std::isfinite(t.t1) && std::isfinite(t.t2)) {
      a.T_In = t.t1;
      a.T_Out = t.t2;
    }
  }
  return 0;
}

}  // namespace kx
