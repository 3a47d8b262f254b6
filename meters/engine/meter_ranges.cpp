#include "meters/engine/meter_ranges.h"

#include "meters/engine/meter_support.h"

namespace kx {

namespace {

const std::string Out_Of_Range = "Out-Of-Range Value. The Selected Method Requires The ";

// Strictly inside (lo D, hi D).
bool Inside(float d, float D, float lo, float hi) { return d > lo * D && d < hi * D; }

}  // namespace

std::vector<std::string> Orifice_Range_Questions(int method, int solve_for, float D, float d, float hw, float P) {
  std::vector<std::string> asks;
  const bool size_given = solve_for != Orifice_Solve_Size;
  const float beta = D != 0 ? d / D : 0;
  switch (method) {
    case Orifice_AGA3_1985:
      // Here a ratio on a bound is asked about too.
      if (size_given && !(beta > 0.20f && beta < 0.67f))
        asks.push_back(Out_Of_Range +
                       "Orifice Size To Be Between 20 and 67 Percent Of The Run Size. Ignore And Continue...");
      break;
    case Orifice_AGA3_1992:
      if (D < 1.939f)
        asks.push_back(Out_Of_Range + "Diameter To Be Greater Than 1.939 Inches (49mm). Ignore And Continue...");
      if (size_given && (beta < 0.1f || beta > 0.75f))
        asks.push_back(Out_Of_Range + "Orifice Size To Be Between 10 and 75 Of The Run Size. Ignore And Continue...");
      if (size_given && d < 0.45f)
        asks.push_back(Out_Of_Range + "Diameter To Be Greater Than .45 Inches (11mm). Ignore And Continue...");
      break;
    case Orifice_ISO_5167:
      if (D < 1.9685f)
        asks.push_back(Out_Of_Range + "Diameter To Be Greater Than 50mm (1.9685 Inches). Ignore And Continue...");
      if (D > 47.244f)
        asks.push_back(Out_Of_Range + "Diameter To Be Less Than 1200mm (47.244 Inches). Ignore And Continue...");
      if (size_given && (beta < 0.2f || beta > 0.75f))
        asks.push_back(Out_Of_Range +
                       "Orifice Size Must Be Between 20 and 75 Percent Of The Run Size. Ignore And Continue...");
      if (size_given && d < 0.492f)
        asks.push_back(Out_Of_Range + "Diameter Must Be Greater Than 12.5mm (0.492 Inches). Ignore And Continue...");
      // The static pressure counts as the upstream pressure whatever the static tap.
      if (solve_for != Orifice_Solve_Differential && P != 0 &&
          (static_cast<double>(P) - hw / static_cast<double>(Inches_Water_Per_Psi)) / P < 0.75)
        asks.push_back(Out_Of_Range +
                       "Upstream To Downstream Pressure Ratio Must Be Greater Than .75. Ignore And Continue...");
      break;
    default: break;
  }
  return asks;
}

std::string ISO_Compressibility_Refusal(std::int16_t zf_method) {
  if (zf_method >= 1 && zf_method <= 3) return {};
  return "The ISO EQuation Must Use One Of The AGA-8 Compressibility Methods - Select The Base Conditions Commnad "
         "Button To Change The Method...";
}

std::string Orifice_Size_Warning(int method, int tap, float d, float D) {
  if (method == Orifice_AGA3_1985 && tap == 0) {
    if (!Inside(d, D, 0.15f, 0.70f))
      return "Flow Out-Of-Range. The Required Orifice Size Is Outside The Range Of 15 To 70 Of The Run Size...";
  } else if (method == Orifice_AGA3_1985) {
    if (!Inside(d, D, 0.20f, 0.67f))
      return "Flow Out-Of-Range. The Required Orifice Size Is Outside The Range Of 20 To 67 Of The Run Size...";
  } else if (method == Orifice_AGA3_1992) {
    if (!Inside(d, D, 0.10f, 0.75f))
      return "Flow Out-Of-Range. The Required Orifice Size Is Outside The Range Of 10 To 75 Of The Run Size...";
  }
  return {};
}

std::string Cone_Size_Warning(int method, float d, float D) {
  if (method == 1 && !Inside(d, D, 0.15f, 0.70f))
    return "Flow Out-Of-Range. The Required Cone Diameter Size Is Outside The Range Of 15 To 70 Of The Run Size...";
  if (method == 2 && !Inside(d, D, 0.10f, 0.75f))
    return "Flow Out-Of-Range. The Required Cone Diameter Size Is Outside The Range Of 10 To 75 Of The Run Size...";
  return {};
}

}  // namespace kx
