// The one entry through which a pipe segment is solved: the thermal request, the dispatch to
// the equation families, the no-solution guard and the temperature pass.
#include <cmath>

#include "pipe/engine/pipe_flow.h"

namespace kx {

namespace {

Temp_Change_Procedure Temp_Change = nullptr;

double* Solved_Quantity(Pipe_Flow_Args& a) {
  const std::string& u = a.Unknown;
  if (u == "Q") return &a.Q;
  if (u == "D") return &a.D;
  if (u == "L") return &a.L;
  if (u == "E") return &a.E;
  if (u == "R") return &a.R;
  if (u == "P1") return &a.P1;
  if (u == "P2") return &a.P2;
  return nullptr;
}

}  // namespace

void Set_Temp_Change_Procedure(Temp_Change_Procedure procedure) { Temp_Change = procedure; }
Temp_Change_Procedure Get_Temp_Change_Procedure() { return Temp_Change; }

int Calc_Pipe_Flow(Pipe_Flow_Args& a) {
  // Only a caller that can supply thermal inputs gets a temperature pass; it is asked before
  // the code is examined, as it always has been.
  Thermal_Inputs thermal;
  if (a.Thermal != 0) {
    a.Thermal = (a.Caller != nullptr && a.Caller->Get_T_Vars(thermal)) ? 1 : 0;
  }

  const Flow_Eq_Info* info = Find_Flow_Eq(a.Eq_Code);
  if (!info) return -1;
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
  if (double* solved = Solved_Quantity(a); solved && !std::isfinite(*solved)) *solved = No_Solution;
  if (!std::isfinite(a.Velocity)) a.Velocity = No_Solution;
  if (!std::isfinite(a.Choke)) a.Choke = 0;

  if (a.Thermal != 0 && Temp_Change != nullptr) {
    double t_in = a.T_In, t_out = a.T_Out;
    Temp_Change(thermal, static_cast<float>(a.Q), a.D, a.L, a.P1 + a.Patm_In, a.P2 + a.Patm_Out,
                t_in, t_out, a.Pb, a.Tb, a.Patm_In, a.Patm_Out, a.Z, a.G, a.K);
    if (std::isfinite(t_in) && std::isfinite(t_out)) {
      a.T_In = t_in;
      a.T_Out = t_out;
    }
  }
  return 0;
}

}  // namespace kx
