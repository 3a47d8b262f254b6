// One pipe-flow case as the Pipe Flow screen solves it, after its inputs are read and checked:
// piping components folded into an equivalent pipe, the solve (repeated with a new
// compressibility when a pressure is solved), pipe sizing, line volume and velocities.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pipe/engine/pipe_flow.h"

namespace kx {

struct Pipe_Case {
  bool Sonic_Limit = false;  // the run's switch: no gas faster than sound in the pipe
  int Eq_Code = 0;
  std::string Unknown;  // "D", "L", "E", "R", "Q", "P1", "P2"
  double D = 0;         // pipe inside diameter, in (from the table or typed)
  double L = 0;         // pipe length, ft (without the components)
  double E = 1, R = 0, Q = 0, P1 = 0, P2 = 0;
  double Elev_In = 0, Elev_Out = 0;
  double Pb = 14.73, Tb = 519.67, G = 0.6, Visc = 0.0000069, K = 1.3;
  double T_In = 519.67, T_Out = 519.67;  // R
  double Patm_In = 0, Patm_Out = 0;      // psia
  double Z = 1, Zb = 1;
  int ZF_Method = 0;
  // Compressibility at a new absolute average pressure, for the passes of a pressure solve.
  std::function<double(double pave_abs)> Z_At;
  int Thermal = 0;
  Thermal_Source* Caller = nullptr;
  double Allowed_Velocity = 0;  // ft/s, for sizing
  // Piping components: the smallest inside diameter of the run, its equivalent length at that
  // diameter, and each entry's inside diameter. Empty when none are attached or they are ignored.
  bool Components = false;
  double Comp_D = 0, Comp_L = 0;
  std::vector<double> Comp_Dias;
  // Pipe sizing (solving "D").
  int Sizing_Group = -1;
  int Two_Sizes = 0;
  double Length_Factor = 1;
  std::string Length_Unit;
  std::string Length_Format = "0.000";
  int Patm_Method = 0;
};

struct Pipe_Case_Result {
  int Status = 0;  // 0 solved; -1 the equation rejected the inputs; -2 a pressure's compressibility never settled
  int Passes = 0;
  double D_Used = 0;   // diameter of the solve, in
  double L = 0;        // pipe length without the components, ft (solved when "L")
  double L_Comp = 0;   // components' equivalent length, ft, at the pipe (or outlet-end size)
  double E = 0, R = 0, Q = 0, P1 = 0, P2 = 0;
  double Choke = 0;
  double Outlet_Velocity = 0;
  double Pave = 0;  // absolute average pressure
  double Z = 1;
  double Line_Volume = 0;  // standard ft3
  double V_Min = 0, V_Max = 0;
  // The flow the line carries: the passed flow, or where a pressure solve found it choked the
  // largest flow it passes (Choke). The velocity of that flow at the outlet, as the equation
  // works it out but without the cut to the sonic velocity, and the fastest at the inlet end
  // (the pipe or a component, at the inlet pressure) as the screen shows them.
  double Q_Carried = 0;
  double V_Outlet = 0, V_Inlet_Max = 0;
  double Sonic_Velocity = 0;  // ft/s, the equation's
  int Thermal = 0;
  double T_In = 0, T_Out = 0;
  // Sizing.
  std::string Size_Label;  // "(Vel Sized)" or "(Dp Sized)"
  std::string Selection;
  double D1 = 0, D2 = 0, L1 = 0, L2 = 0;
};

Pipe_Case_Result Solve_Pipe_Case(const Pipe_Case& c);

}  // namespace kx
