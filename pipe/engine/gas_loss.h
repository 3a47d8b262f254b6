// Gas lost from a damaged pipe: a puncture (round, rectangular or irregular hole with a shape
// factor) or a completely severed pipe, fed by the piping of one supply or of two supplies
// from opposite directions, over a given time; its volume and what it is worth.
//
// For a puncture the pressure at the break is searched between 0 psig and the highest supply
// pressure until the flow the supply piping delivers equals the flow the hole passes to the
// atmosphere. A severed pipe discharges each supply at atmospheric pressure (limited to sonic
// velocity where the pipe-flow solver applies that limit).
#pragma once

#include <functional>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The damage options (OPT indices of the screen).
inline constexpr int Loss_Opt_Puncture = 0, Loss_Opt_Severed = 1, Loss_Opt_Circular = 2,
                     Loss_Opt_Rectangular = 3, Loss_Opt_Irregular = 4;

// One supply route in base units.
struct Loss_Supply {
  float d = 0, l = 0, r = 0;  // inches, feet, inches
  float p = 0;                // psig
  float t = 0;                // Rankine
  float z = 0;                // elevation, feet
  float patm = 0;             // psia
  double q_max = 0;           // scfh; 0 means no limit
};

struct Gas_Loss_Case {
  bool puncture = false;
  float dh = 0;  // equivalent hole diameter, inches
  float k = 0;   // shape (discharge) factor
  bool two_way = false;
  int eq = 0;
  float e = 1;
  Loss_Supply s1, s2;
  float z_break = 0, pa_break = 0;
  float pb = 14.73f, tb = 519.67f, g = 0.6f, visc = 0.0000069f, kratio = 1.3f;
};

// The flows the search balances; tests replace them with simple relations.
struct Loss_Flows {
  // Flow of a supply (1 or 2) into the break at the gauge break pressure; the out pressure is
  // the gauge outlet pressure that goes with the flow. Non-zero: no solution.
  std::function<int(const Gas_Loss_Case&, int supply, float p_break, double& q, double& out_p)> pipe;
  // Flow through the hole at the gauge break pressure.
  std::function<double(const Gas_Loss_Case&, float p_break)> puncture;
};
// Calc_Pipe_Flow for the supplies (Z = 1, no temperature pass) and Calc_Puncture_Flow.
Loss_Flows Real_Loss_Flows();

struct Gas_Loss_Solution {
  enum class End { Converged, Not_Converged, Supply_Failed } end = End::Not_Converged;
  float p_break = 0;  // psig
  double q1 = 0, q2 = 0;
  double o1 = 0, o2 = 0;  // gauge out pressures of the supplies
  int passes = 0;
};
Gas_Loss_Solution Solve_Gas_Loss(const Gas_Loss_Case& c, const Loss_Flows& flows);

struct Gas_Loss_Run : Calc_Outcome {
  float Pa_Break = 0, Pa_Supply1 = 0, Pa_Supply2 = 0;  // psia, kept for the report
  int Tab = -1;  // the tab a refusal or question returns to (0 break, 1 supply 1, 2 supply 2)
};

// The calculation on a snapshot of the screen. Controls: OPT 0 puncture (else severed), OPT
// 2-4 the hole shape, CK 0 two-way, CK 13 / CK 17 the flow limits, COMP 0 / COMP 1 the supply
// piping, DAT_LST 9 the equation, DAT 0-18 the inputs and DAT 100-107 the results.
Gas_Loss_Run Run_Gas_Loss(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          const Loss_Flows& flows = Real_Loss_Flows());

}  // namespace kx
