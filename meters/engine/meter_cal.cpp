#include "meters/engine/meter_cal.h"

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_prop_file.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

// No file: "None", or an empty list (a Files folder without gas-properties files offers none).
bool Is_None(const std::string& name) {
  if (name.empty()) return true;
  return Same_Ignoring_Case(name, "NONE");
}

// The composition of a gas-properties file in equation order; false when it cannot be read.
bool Composition_Of(const std::string& name, float composition[24], float& viscosity, std::string& viscosity_unit) {
  float hv = 0, sg = 0, k = 0;
  std::string hv_unit;
  std::int16_t real_gas = 0;
  return Load_Gas_Prop_File(0, name, composition, hv, hv_unit, viscosity, viscosity_unit, sg, real_gas, k, 1) == 1;
}

float Quotient(float a, float b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

void MeterCal(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Meter_Cal_Run& out) {
  using namespace mcal;
  // 1. Flow conditions.
  const double qf = in.Value(Flow) * in.Factor("QUS", Flow);
  out.Flow_Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const float pf = Absolute_Pressure(in, Pressure, Pressure, out.Flow_Atm_Pressure);
  const float tf = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  // 2. Flowing density: entered, ideal from the file's composition, or by the method. From the
  // file it is worked only at a possible flowing state: an absolute temperature or pressure of
  // 0 or below is refused by the checks below, in their order, with its own message.
  const std::string flow_file = in.Text(Role::LST, Flow_Gas);
  const bool flow_entered = Is_None(flow_file);
  float rho_f = 0;
  if (flow_entered) {
    rho_f = in.Single_Value(Density) * in.Factor("DENSITY", Density);
  } else if (!(tf > 0) || !(pf > 0)) {
    // Refused at step 5.
  } else if (gas.ZF_Method == 0 || gas.ZF_Method == ZF_Entered) {
    float composition[24] = {};
    float mu = 0;
    std::string mu_unit;
    // Said, not passed over in silence: the run would otherwise end with nothing shown.
    if (!Composition_Of(flow_file, composition, mu, mu_unit))
      return out.Refuse("Error Reading Gas Properties File " + flow_file + "...", Control_Ref{Role::LST, Flow_Gas});
    out.Z = 1;
    rho_f = Calc_Density_From_Composition(pf, tf, 1.0f, composition);
  } else {
    float sg = gas.Specific_Gravity;
    out.Z = Calc_ZF(gas.ZF_Method, pf, out.Flow_Atm_Pressure, gas.Base_Pressure, gas.Base_Temperature, sg, tf,
                    flow_file, rho_f, out.Violation_Ignored, 0, dialogue);
    if (out.Z == 0)
      return out.Refuse(
          "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
          "Another And Retry...");
    if (out.Z < 0) {
      dialogue.Tell({"An Error Occured Calculating The Compressibility Value - The Value Will Be Set To Unity (1.0)...",
                     Title_Error, Msg_Icon::Error});
      out.Z = 1;
    }
    if (rho_f == 0) return out.Refuse("Error Calculating Flow Conditions Density...");
  }
  // 3. The remaining inputs.
  const float mu_f = in.Single_Value(Viscosity) * in.Factor("VUS", Viscosity);
  out.Test_Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Test_Elevation);
  const float tc = Convert_Temp(in.Unit(Test_Temperature), "R", in.Single_Value(Test_Temperature));
  float rho_c = rho_f;
  const float mu_c = in.Single_Value(Test_Viscosity) * in.Factor("VUS", Test_Viscosity);
  // 4. The matching method.
  const int method = in.Code(Role::LST, Method);
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  // 5. Checks.
  if (!(qf > 0) && method == 1) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  if (!flow_entered && !(tf > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (!flow_entered && !(pf > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(Pressure));
  if (flow_entered && !(rho_f > 0)) return out.Refuse("Unacceptable Density Value...", Dat(Density));
  if (flow_entered && !(mu_f > 0)) return out.Refuse("Unacceptable Viscosity Value...", Dat(Viscosity));
  if (!(mu_c > 0)) return out.Refuse("Unacceptable Viscosity Value...", Dat(Test_Viscosity));
  if (!(tc > 0)) return out.Refuse("Unacceptable Temperature Value...", Dat(Test_Temperature));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Flow_Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Flow Atmospheric Pressure Value...", Dat(Elevation));
  if (!Atmosphere_Acceptable(out.Test_Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Calibration Atmospheric Pressure Value...", Dat(Test_Elevation));
  // 6. Matching.
  double qc = 0;
  float pc = 0;
  const std::string test_file = in.Text(Role::LST, Test_Gas);
  Eq_AGA7_MeterCal(method, qf, pf, tf, rho_f, mu_f, flow_file, qc, pc, tc, rho_c, mu_c, test_file);
  // 7. Results.
  if (!flow_entered) out.Show_Value(Density, rho_f / in.Factor("DENSITY", Density), in.Decimals(Density));
  if (method == 0)
    out.Show_Value(Test_Flow, in.Value(Flow), in.Decimals(Test_Flow));
  else
    out.Show_Value(Test_Flow, qc / in.Factor("QUS", Flow), in.Decimals(Test_Flow));
  if (pc != 0) {
    out.Show_Value(
        Test_Pressure,
        Shown_From_Absolute(pc, in.Unit(Test_Pressure), out.Test_Atm_Pressure) / in.Factor("PUS", Test_Pressure),
        in.Decimals(Test_Pressure));
  } else if (!Is_None(test_file)) {
    out.Show(Dat(Test_Pressure), Meter_Cal_No_Pressure);
    out.Show_Note({Role::LBL, Test_Pressure_Note}, Meter_Cal_Unreachable_Note);
  }
  out.Show_Value(Test_Density, rho_c / in.Factor("DENSITY", Test_Density), in.Decimals(Test_Density));
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

float Test_Pressure_Search(float rho_c, float tc, std::span<const float> composition) {
  auto above = [&](float p) { return Calc_Density_From_Composition(p, tc, 1.0f, composition) > rho_c; };
  float p = 0;
  while (p <= 10000 && !above(p)) p += 1;
  if (p > 10000) return 0;
  for (const float step : {0.1f, 0.01f}) {
    p -= step * 10;
    while (p <= 10000 && !above(p)) p += step;
  }
  return p;
}

void Eq_AGA7_MeterCal(int method, double qf, float /*pf*/, float /*tf*/, float rho_f, float mu_f,
                      const std::string& /*flow_file*/, double& qc, float& pc, float tc, float& rho_c, float mu_c,
                      const std::string& test_file) {
  if (method == 0)
    rho_c = Quotient(mu_c * rho_f, mu_f);
  else if (method == 1)
    qc = mu_f == 0 ? throw Calc_Fault{} : qf * mu_c / mu_f;
  else
    return;
  pc = 0;
  if (Is_None(test_file)) return;
  float composition[24] = {};
  float mu = 0;
  std::string mu_unit;
  if (!Composition_Of(test_file, composition, mu, mu_unit)) return;
  pc = Test_Pressure_Search(rho_c, tc, composition);
}

Meter_Cal_Run Run_MeterCal(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Meter_Cal_Run out;
  MeterCal(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
