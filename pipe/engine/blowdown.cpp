/*
 * Solves one closed-form relation for whichever quantity the key names, computing mostly in double
 * and storing the result as a float in the caller's struct.
 */
#include "pipe/engine/blowdown.h"

#include <cmath>

#include "common/number_entry.h"

namespace kx {

void Solve_Blowdown(const std::string& key, Blowdown_Args& a) {
  const double third = 1.0 / 3.0;
  const float lm = a.L / 5280.0f;
  // Includes the first stack, so the "D" and "F" branches, which solve for that stack, use others
  // instead.
  const float s = static_cast<float>(static_cast<double>(a.d1) * a.d1 / a.F1 + static_cast<double>(a.d2) * a.d2 / a.F2 +
                                     static_cast<double>(a.d3) * a.d3 / a.F3);
  const double k = 0.0588 * static_cast<double>(a.D) * a.D * std::sqrt(static_cast<double>(a.G)) * lm;
  // A negative pressure gives NaN here, which Run_Blowdown turns into a Calc_Fault.
  auto cube_root = [&](float p) { return std::pow(static_cast<double>(p), third); };
  // The stacks other than the first, which the solved first stack has to make up for.
  const double others = static_cast<double>(a.d2) * a.d2 / a.F2 + static_cast<double>(a.d3) * a.d3 / a.F3;
  if (key == "TM") {
    a.t = static_cast<float>(k * (cube_root(a.P1) - cube_root(a.P2)) / s);
  } else if (key == "P1") {
    // With P2 = 8 and s * t / k = 1, P1 is (2 + 1)^3 = 27.
    a.P1 = static_cast<float>(std::pow(cube_root(a.P2) + s * static_cast<double>(a.t) / k, 3.0));
  } else if (key == "P2") {
    // The base may be negative; its cube, the final pressure, is then negative too.
    a.P2 = static_cast<float>(std::pow(cube_root(a.P1) - s * static_cast<double>(a.t) / k, 3.0));
  } else if (key == "D") {
    // The required sum less the other stacks' share, times F1, is d1 squared: (10 - 6) * 1 = 4
    // gives d1 = 2.
    const float y = static_cast<float>((k * (cube_root(a.P1) - cube_root(a.P2)) / a.t - others) * a.F1);
    a.d1 = y < 0 ? 0.0f : static_cast<float>(std::sqrt(static_cast<double>(y)));
  } else if (key == "F") {
    const float f =
        static_cast<float>(static_cast<double>(a.d1) * a.d1 / (k * (cube_root(a.P1) - cube_root(a.P2)) / a.t - others));
    // NaN fails this test and is stored, so the caller's finite check still sees it.
    a.F1 = f < 0 ? 0.0f : f;
  }
}

float Choke_Factor_Of(const std::string& text) {
  return static_cast<float>(Text_To_Value(text.size() > 10 ? text.substr(0, 3) : text));
}

}  // namespace kx
