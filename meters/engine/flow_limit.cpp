#include "meters/engine/flow_limit.h"

#include <algorithm>
#include <cmath>

#include "meters/engine/meter_support.h"

namespace kx {

namespace {
constexpr float Nozzle_Constant = 0.00893f;
constexpr float Orifice_To_Nozzle = 1.17f;
}  // namespace

void Eq_AGA7_FlowLimit(int device, std::string_view selector, float& d, double& Q, float P, float T, float Pb,
                       float Tb, float gravity, float Zb, float Zf) {
  // No device runs at an absolute pressure or temperature at or below 0, or passes a negative flow.
  if (!(P > 0) || !(T > 0) || !(Pb > 0) || !(Tb > 0) || (selector == "ORF" && !(Q >= 0)))
    throw Engineering_Fault("an input outside its physical range");
  const double orifice = device == Device_Critical_Orifice ? Orifice_To_Nozzle : 1.0f;
  if (selector == "Q") {
    const double de = d / orifice;
    Q = Checked(Power(de / Nozzle_Constant, 2) / Root(gravity) * Divide(P, Pb) * Divide(Tb, T) * Divide(Zb, Zf));
  } else if (selector == "ORF") {
    const double de = Nozzle_Constant * Power(gravity, 0.25) *
                      Root(Divide(Pb * Q, P) * Divide(T, Tb) * Divide(Zf, Zb));
    d = static_cast<float>(de * orifice);
  }
}

Flow_Limit_Results Calc_Flow_Limit_Results(float d, double Q, float P, float Patm, float T, float Pb, float Tb,
                                           float Zb, float Zf) {
  Flow_Limit_Results r;
  r.Actual_Flow = Divide(Pb * Q, P) * Divide(T, Tb) * Divide(Zf, Zb);
  r.Pressure_Drop = P - std::max(P / 2, Patm);
  r.Plate_Thickness = 0.125f * d;
  return r;
}

}  // namespace kx
