// Meter runs for the equation tests: a natural gas at standard base conditions, and the
// values the equations print in their detail texts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "gas/engine/calc_zf.h"
#include "meters/engine/orifice.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"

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

// Random runs, bores, differentials, pressures and flows, each solved for the flow, the
// differential and the bore, every question answered Yes: a completed solve is a positive
// number that gives the others back; anything else is a calculation fault.
inline void Expect_Hostile_Runs(Orifice_Outcome (*eq)(const Orifice_Inputs&, Calc_Dialogue&), const Orifice_Inputs& base,
                                unsigned seed, int blocks) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  auto log_between = [&](double lo, double hi) { return static_cast<float>(lo * std::pow(hi / lo, unit(random))); };
  Scripted_Messenger msg;
  int answered = 0;
  for (int block = 0; block < blocks; ++block) {
    Orifice_Inputs in = base;
    in.Tap = block % 3;
    in.D = log_between(1, 30);
    in.d = in.D * log_between(0.05, 1.2);
    in.hw = log_between(0.1, 20000);
    in.P = log_between(20, 1500);
    in.Q = log_between(1e3, 1e9);
    for (const std::string key : {"Q", "DP", "ORF"}) {
      for (int i = 0; i < 6; ++i) msg.Answer(Msg_Answer::Yes);
      Orifice_Inputs s = in;
      s.Solve_For = key;
      Orifice_Outcome out;
      try {
        out = eq(s, test::Boxes());
      } catch (const Engineering_Fault&) {
        continue;
      }
      if (out.Status != Meter_Status::Completed) continue;
      ++answered;
      const std::string what = key + " tap " + std::to_string(in.Tap) + " D " + std::to_string(in.D) + " d " +
                               std::to_string(in.d) + " hw " + std::to_string(in.hw) + " P " + std::to_string(in.P) +
                               " Q " + std::to_string(in.Q);
      if (key == "Q") {
        EXPECT_TRUE(std::isfinite(out.Q) && out.Q >= 0) << what << " -> " << out.Q;
        continue;
      }
      const float solved = key == "DP" ? out.hw : out.d;
      ASSERT_TRUE(std::isfinite(solved) && solved > 0) << what << " -> " << solved;
      Orifice_Inputs back = s;
      back.Solve_For = "Q";
      (key == "DP" ? back.hw : back.d) = solved;
      // A bore near the tube's turns the flow on the last digits of its Single: the flow moves
      // 2 / (1 - beta^4) times as much as the bore does.
      const double b4 = std::pow(std::min(0.999999, key == "ORF" ? solved / in.D : 0.0), 4);
      EXPECT_NEAR(eq(back, test::Boxes()).Q / in.Q, 1, std::max(1e-5, 1e-6 * 2 / (1 - b4))) << what << " -> " << solved;
    }
  }
  EXPECT_GT(answered, blocks / 2);
}

}  // namespace kx::test
