// Gas flow through a valve of the valve table, by the valve's equation code: "Crane" (a flow
// coefficient Cv with the Crane expansion factor) or "Rockwell" (a resistance coefficient K).
// One unknown is solved: "CV" the valve factor, "Q" the flow, "P1" the inlet or "P2" the
// outlet pressure. Pressures are absolute (psia), the temperature in degrees Rankine, the
// flow in cubic feet per hour at the caller's base conditions.
//
// The equations check nothing the valve screen checks first; arithmetic without an answer
// (a zero factor or diameter, an outlet pressure above the inlet pressure under a root)
// throws Engineering_Fault, which the calling calculation reports as its calculation error.
#pragma once

#include <array>
#include <string>

namespace kx {

// Results of Calc_Valve_Flow and of the two equations.
inline constexpr int Valve_Flow_Done = -1;    // the unknown was solved
inline constexpr int Valve_Flow_Failed = 0;   // bad row, or an equation code without a model
// "P2" for a flow above the most the valve passes at the given inlet pressure: no outlet
// pressure passes it, and P2 is set to 0.
inline constexpr int Valve_Flow_Choked = -2;

// One row of the Crane Technical Paper No. 410 expansion-factor chart limits: the resistance
// coefficients from k_from up to the next row's, and for k = 1.3 and k = 1.4 the limiting
// pressure-drop ratio xl, the limiting factor Yl and the slope s of Y = 1 - s x below xl.
struct Crane_Expansion_Row {
  float k_from;
  float xl_13, yl_13, s_13;
  float xl_14, yl_14, s_14;
};
extern const std::array<Crane_Expansion_Row, 12> Crane_Expansion_Table;

// The expansion factor Y of the Crane equation for a drop from P1 to P2 (psia) through a
// valve of equivalent diameter d (inches) and flow coefficient Cv, with the ratio of
// specific heats k.
float Get_Expansion_Factor(float p1, float p2, float d, float cv, float k);

// Solves the unknown of solve_for for row device_index of Valve_Table. valve_factor is Cv
// for "Crane" and K for "Rockwell"; k_ratio is used by "Crane" only. A solved value gives the
// flow back through the valve's equation: an outlet pressure is the highest that passes the
// flow (on the rising branch of the Crane curve, which peaks before the limiting drop ratio),
// an inlet pressure the lowest; a solve without such a value is Valve_Flow_Choked ("P2") or
// Valve_Flow_Failed.
int Calc_Valve_Flow(const std::string& solve_for, int device_index, float& valve_factor, double& flow,
                    float& p1, float& p2, float t_flow, float gravity, float k_ratio);
int Calc_Valve_Cv(const std::string& solve_for, int device_index, float& valve_factor, double& flow,
                  float& p1, float& p2, float t_flow, float gravity, float k_ratio);
int Calc_Valve_K(const std::string& solve_for, int device_index, float& valve_factor, double& flow,
                 float& p1, float& p2, float t_flow, float gravity, float k_ratio);

}  // namespace kx
