// Meter runs for the equation tests: a natural gas at standard base conditions, and the
// values the equations print in their detail texts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gas/engine/calc_zf.h"
#include "meters/engine/orifice.h"

namespace kx::test {

inline Gas_Record Natural_Gas(std::int16_t zf_method = ZF_Entered, std::int16_t real_gas = 1) {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Specific_Gravity = 0.6f;
  g.Real_Gas_Flag = real_gas;
  g.Viscosity = 0.0000069f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.ZF_Method = zf_method;
  return g;
}

// A 4-inch run with a 2-inch plate, 100 in of water at 500 psia and 60 F.
inline Orifice_Inputs Orifice_Run(const char* solve_for, int tap = 0, int static_tap = 3) {
  Orifice_Inputs in;
  in.Solve_For = solve_for;
  in.D = 4.026f;
  in.d = 2.0f;
  in.hw = 100;
  in.Q = 0;
  in.P = 500;
  in.Tf = 519.67f;
  in.Patm = 14.7f;
  in.Gas = Natural_Gas();
  in.Zb = 0.998f;
  in.Zf = 0.92f;
  in.Tap = tap;
  in.Static_Tap = static_tap;
  in.Tr_Orifice = in.Tr_Tube = 527.67f;  // 68 F
  in.Alpha_Orifice = 0.00000925f;
  in.Alpha_Tube = 0.0000062f;
  return in;
}

// The number after a label of a detail text; fails the test when the label is missing.
inline double Detail_Value(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no line " << label << " in\n" << text;
    return 0;
  }
  return std::stod(text.substr(at + label.size()));
}

}  // namespace kx::test
