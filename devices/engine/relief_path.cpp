/*
 * Turns one pipe piece or the relief valve into a single pressure solve at a given flow, and
 * reduces the solver's status codes to true or false. The member solve and the flag-taking valve
 * solve bind the standard solvers, then hand over to the overloads that accept any solver, so both
 * routes share the same checks. The velocity helpers work from the same gas record and atmosphere.
 */
#include "devices/engine/relief_path.h"

#include <cmath>

#include "common/engineering.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/relief_capacity.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

bool Relief_Path::Solve(const Relief_Piece& piece, const char* unknown, double q, float t, float& p1,
                        float& p2) const {
  return Solve_Relief_Piece(*this, Calc_Pipe_Flow, piece, unknown, q, t, p1, p2);
}

bool Solve_Relief_Piece(const Relief_Path& path, const Relief_Pipe_Solver& solver, const Relief_Piece& piece,
                        const char* unknown, double q, float t, float& p1, float& p2) {
  const Gas_Record& gas = path.gas;
  if (!piece.Present()) {
    // Only the second character of unknown is read, so anything but '1' there counts as the
    // outlet.
    if (unknown[1] == '1')
      p1 = p2;
    else
      p2 = p1;
    return true;
  }
  Pipe_Flow_Args a;
  a.Sonic_Limit = path.sonic_limit;
  a.Eq_Code = piece.code;
  a.Unknown = unknown;
  a.D = piece.d;
  a.L = piece.l;
  a.E = piece.e;
  a.R = piece.r;
  a.Q = q;
  a.P1 = p1;
  a.P2 = p2;
  // Equal elevations at both ends leave no height difference in the solve.
  a.Elev_In = a.Elev_Out = path.elevation;
  a.Pb = gas.Base_Pressure;
  a.Tb = gas.Base_Temperature;
  a.G = gas.Specific_Gravity;
  a.Visc = gas.Viscosity;
  a.K = gas.Specific_Heat_Ratio;
  a.T = t;
  a.Patm_In = a.Patm_Out = path.patm;
  a.Z = 1;
  a.Thermal = 0;
  if (solver(a) != 0) return false;
  const double solved = unknown[1] == '1' ? a.P1 : a.P2;
  // The answer is checked as a double before either reference is written, so a failed solve leaves
  // the caller's pressures as they were.
  if (!std::isfinite(solved) || solved == No_Solution) return false;
  (unknown[1] == '1' ? p1 : p2) = static_cast<float>(solved);
  return true;
}

float Relief_Path::Velocity(double q, double d, float p, float t) const {
  return Calc_Gas_Velocity_Limited(q, static_cast<float>(d), gas.Base_Pressure, double(p) + patm, t,
                                   gas.Base_Temperature, 1.0f, 1.0f, 0.0f);
}

float Relief_Path::Choke_Pressure(double q, double d, float vs, float t) const {
  // Velocity varies inversely with absolute pressure, so vs can take the pressure argument and the
  // result is a pressure: if v = 6000 / p, passing 1500 gives 4.
  return Calc_Gas_Velocity(q, static_cast<float>(d), gas.Base_Pressure, vs, t, gas.Base_Temperature, 1.0f, 1.0f);
}

float Relief_Path::Sonic(float t) const {
  return Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity);
}

bool Solve_Relief_Valve(const char* unknown, int row, float factor, double q, float& p1, float& p2, float t,
                        const Gas_Record& gas, float patm, bool ignore_min_diff) {
  // The solver signature has no place for ignore_min_diff, so the lambda carries it.
  const Relief_Valve_Solver valve = [ignore_min_diff](std::string_view key, int r, float& f, double& flow, float& in,
                                                      float& out, float temperature, float pb, float tb, float pa,
                                                      float sg, float k, float& z, int& mode) {
    return Calc_RV_Capacity(key, r, f, flow, in, out, temperature, pb, tb, pa, sg, k, z, mode, ignore_min_diff);
  };
  return Solve_Relief_Valve(valve, unknown, row, factor, q, p1, p2, t, gas, patm);
}

bool Solve_Relief_Valve(const Relief_Valve_Solver& solver, const char* unknown, int row, float factor, double q,
                        float& p1, float& p2, float t, const Gas_Record& gas, float patm) {
  float z = 1;
  int mode = 0;
  const int rc = solver(unknown, row, factor, q, p1, p2, t, gas.Base_Pressure, gas.Base_Temperature, patm,
                        gas.Specific_Gravity, gas.Specific_Heat_Ratio, z, mode);
  // The mode needs its own test, since a relief standard returns 1 even for a flow over capacity.
  // By then p1 or p2 may be overwritten, so callers must not reuse them after false.
  if (rc < 1 || mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max) return false;
  return std::isfinite(p1) && std::isfinite(p2);
}

}  // namespace kx
