#include "gas/engine/calc_zf.h"

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "gas/engine/aga10.h"
#include "gas/engine/aga8_detail.h"
#include "gas/engine/aga8_gross.h"
#include "gas/engine/gerg88.h"
#include "gas/engine/gpa2172.h"
#include "gas/engine/nx19.h"

namespace kx {

double Calc_Log10(double x) { return x <= 0 ? 9E+32 : std::log(x) / std::log(10.0); }

float Calc_Z_Unity(float /*pressure*/) { return 1.0f; }

namespace {
// A value no formula can give (a division by zero, the root of a negative number) is a
// calculation fault: the calculating screen reports it as its calculation error.
double Finite(double value, const char* what) {
  if (!std::isfinite(value)) throw Engineering_Fault(what);
  return value;
}
}  // namespace

float Calc_Z_GPSA(float pressure, float specific_gravity, float temperature) {
  if (temperature < 0) return 1.0f;
  if (pressure <= 100) return 1.0f;
  if (temperature == 0) throw Engineering_Fault("GPSA compressibility at a temperature of zero");
  double p = pressure, sg = specific_gravity, t = temperature;
  return static_cast<float>(1.0 / (1.0 + 344400.0 * p * std::pow(10.0, 1.785 * sg) / std::pow(t, 3.825)));
}

float Calc_Sonic_Velocity(float k, float temperature, float specific_gravity) {
  if (temperature <= 0) return 999999.0f;
  double ratio = static_cast<double>(k) * temperature / (28.96256 * specific_gravity);
  if (!(ratio >= 0) || specific_gravity == 0) throw Engineering_Fault("sonic velocity of this gas");
  return static_cast<float>(Finite(223.0 * std::sqrt(ratio), "sonic velocity of this gas"));
}

namespace {
ZF_Result Dispatch(std::int16_t method, float pressure, float atmospheric_pressure, float base_pressure,
                   float base_temperature, float& specific_gravity, float temperature, const std::string& gas_file,
                   float& density, std::int16_t& violation_ignored, std::int16_t check_limits,
                   Calc_Dialogue& dialogue) {
  switch (method) {
    case ZF_AGA8_Detail:
      return {Calc_AGA8_Detail_Single(pressure, temperature, gas_file, density, check_limits, dialogue)};
    case ZF_AGA8_Gross1:
    case ZF_AGA8_Gross2:
      return {Calc_AGA8_Gross(pressure, temperature, base_pressure, base_temperature, gas_file,
                              method == ZF_AGA8_Gross1 ? 1 : 2, density, violation_ignored, dialogue)};
    case ZF_NX19_Standard:
    case ZF_NX19_Analysis:
    case ZF_NX19_Methane_Gravity:
    case ZF_NX19_Heating_Value: {
      static const std::int16_t modes[] = {NX19_Standard, NX19_Analysis, NX19_Methane_Gravity, NX19_Heating_Value};
      float gauge = pressure - atmospheric_pressure;
      float adjusted_p = 0, adjusted_t = 0;
      const NX19_Z z = Calc_NX19(gauge, specific_gravity, temperature, gas_file, modes[method - ZF_NX19_Standard],
                                 adjusted_p, adjusted_t, violation_ignored, dialogue);
      return {z.z, z.outside};
    }
    case ZF_GPSA: {
      // The correlation is a pipeline one: it falls with the pressure where a real gas turns
      // back up, leaving the AGA Report No. 8 detail values by more than a few percent above
      // 1500 psia (at 20,000 psia it gives 0.25 for a gas of about 1.7). Beyond that it is used
      // only as the user accepts, as the other methods ask about their ranges.
      if (pressure > GPSA_Max_Pressure) {
        const Msg_Request range{"Out-Of-Range Value. The Selected Method Requires The Pressure To Be <= 1500 Psia. "
                                "Ignore And Continue...",
                                Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1};
        if (!dialogue.Ask(range)) return {-1.0f};
        violation_ignored = 1;
      }
      return {Calc_Z_GPSA(pressure, specific_gravity, temperature)};
    }
    case ZF_Constant: return {Calc_Z_Unity(pressure)};
    case ZF_GERG88:
      return {static_cast<float>(Calc_GERG88(pressure, temperature, gas_file, density, check_limits, dialogue))};
    case ZF_Entered: return {0.0f};
    case ZF_GPA2172_Simple:
    case ZF_GPA2172_Rigorous:
      return {static_cast<float>(Calc_GPA2172(pressure, atmospheric_pressure, gas_file,
                                              method == ZF_GPA2172_Simple ? 0 : 1, violation_ignored, dialogue))};
    default: return {1.0f};
  }
}

}  // namespace

ZF_Result Calc_ZF_Result(std::int16_t method, float pressure, float atmospheric_pressure, float base_pressure,
                         float base_temperature, float& specific_gravity, float temperature,
                         const std::string& gas_file, float& density, std::int16_t& violation_ignored,
                         std::int16_t check_limits, Calc_Dialogue& dialogue) {
  ZF_Result z = Dispatch(method, pressure, atmospheric_pressure, base_pressure, base_temperature, specific_gravity,
                         temperature, gas_file, density, violation_ignored, check_limits, dialogue);
  z.z = static_cast<float>(Finite(z.z, "compressibility of this gas"));
  return z;
}

float Calc_ZF(std::int16_t method, float pressure, float atmospheric_pressure, float base_pressure,
              float base_temperature, float& specific_gravity, float temperature, const std::string& gas_file,
              float& density, std::int16_t& violation_ignored, std::int16_t check_limits, Calc_Dialogue& dialogue) {
  return Calc_ZF_Result(method, pressure, atmospheric_pressure, base_pressure, base_temperature, specific_gravity,
                        temperature, gas_file, density, violation_ignored, check_limits, dialogue)
      .z;
}

ZF_Of_Gas::ZF_Of_Gas(std::int16_t method, const std::string& gas_file) : method_(method), gas_file_(gas_file) {
  if (method != ZF_AGA8_Detail) return;
  const auto contents = Gas_Prop_Of(gas_file);
  if (contents && contents->Version > 0) {
    auto gas = std::make_shared<const Held_Gas>(contents);
    gas->Detail();  // its mixture found now rather than at the first state
    gas_ = std::move(gas);
  }
}

float ZF_Of_Gas::operator()(float pressure, float atmospheric_pressure, float base_pressure, float base_temperature,
                            float& specific_gravity, float temperature, float& density,
                            std::int16_t& violation_ignored, std::int16_t check_limits,
                            Calc_Dialogue& dialogue) const {
  if (!gas_)
    return Calc_ZF(method_, pressure, atmospheric_pressure, base_pressure, base_temperature, specific_gravity,
                   temperature, gas_file_, density, violation_ignored, check_limits, dialogue);
  density = 0;
  const float z = gas_->Detail().Z_Single(pressure, temperature, density, check_limits, dialogue);
  return static_cast<float>(Finite(z, "compressibility of this gas"));
}

bool ZF_Of_Gas::Quietly(float pressure, float temperature, float& z) const {
  if (!gas_) return false;
  const AGA8_Detail_Gas& detail = gas_->Detail();
  if (detail.Z_Single_Along(pressure, temperature, z) && std::isfinite(z) && z > 0) return true;
  struct Silent : Calc_Dialogue {
    bool said = false;
    bool Ask(const Msg_Request&) override {
      said = true;
      return false;
    }
    void Tell(const Msg_Request&) override { said = true; }
  } silent;
  float density = 0;
  z = detail.Z_Single(pressure, temperature, density, 0, silent);
  return !silent.said && std::isfinite(z) && z > 0;
}

}  // namespace kx
