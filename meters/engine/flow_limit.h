// Flow-limiting devices at critical flow after AGA Report No. 7: a sonic nozzle, or a critical
// orifice, whose bore is 1.17 times that of the nozzle that passes the same flow.
//
// Units: inches, Cfh at base conditions, psia, degrees Rankine. Arithmetic without an answer
// throws Engineering_Fault (the screen's calculation error).
#pragma once

#include <string_view>

namespace kx {

enum Flow_Limit_Device { Device_Sonic_Nozzle = 0, Device_Critical_Orifice = 1 };

// "Q" writes the flow that bore d passes, "ORF" the bore that passes flow Q; any other
// selector changes nothing.
void Eq_AGA7_FlowLimit(int device, std::string_view selector, float& d, double& Q, float P, float T, float Pb,
                       float Tb, float gravity, float Zb, float Zf);

// What the screen shows beside the solved quantity.
struct Flow_Limit_Results {
  double Actual_Flow = 0;     // Cfh at flowing conditions
  float Pressure_Drop = 0;    // psi: to half the static pressure, or to the atmosphere when higher
  float Plate_Thickness = 0;  // inches, the most a critical orifice plate may be
};
Flow_Limit_Results Calc_Flow_Limit_Results(float d, double Q, float P, float Patm, float T, float Pb, float Tb,
                                           float Zb, float Zf);

}  // namespace kx
