// Relief-valve capacity: the entry Calc_RV_Capacity and the three relief-valve standards it
// computes itself, the ASME Boiler and Pressure Vessel Code gas equation, API 520 and the
// Anderson Greenwood 90 equation. For these three Valve_Factor is the effective orifice area
// in square inches; the record's valve factor is the coefficient of discharge K.
#pragma once

#include <string_view>

namespace kx {

// Solves "CG", "Q", "P1" or "P2" for row Device_Index of the relief-valve table. Returns -1
// for a row outside the table, -2 when Gravity x T_Flow x Z_Flow is not above 0 or the
// equation code is not handled (Flow_Mode 0), 1 after a relief standard, else the result of
// Calc_Reg_Capacity (the regulator-style equations, Device_Kind 1), which applies the record's
// minimum differential unless Ignore_Min_Diff.
int Calc_RV_Capacity(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow,
                     float& P1, float& P2, float T_Flow, float P_Base, float T_Base, float P_Atm,
                     float Gravity, float K_Ratio, float& Z_Flow, int& Flow_Mode, bool Ignore_Min_Diff);

// The three standards; they read the row's K and parameters. ASME and API 520 flows are at
// the standard conditions built into their constants, whatever P_Base and T_Base say.
void Calc_RV_ASME(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow, float& P1,
                  float& P2, float T_Flow, float Gravity, float K_Ratio, float Z_Flow, float P_Base,
                  float T_Base, int& Flow_Mode);
void Calc_RV_API520(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow, float& P1,
                    float& P2, float T_Flow, float Gravity, float K_Ratio, float Z_Flow, float P_Base,
                    float T_Base, int& Flow_Mode);
void Calc_RV_AG90(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow, float& P1,
                  float& P2, float T_Flow, float P_Base, float T_Base, float Gravity, float K_Ratio,
                  float Z_Flow, int& Flow_Mode);

// The gas coefficient C and critical pressure ratio of the ratio of specific heats k.
float Relief_Gas_Coef(float k);
float Relief_Critical_Ratio(float k);

}  // namespace kx
