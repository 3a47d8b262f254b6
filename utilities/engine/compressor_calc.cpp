#include "utilities/engine/compressor_calc.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "utilities/engine/compressor_methods.h"

namespace kx {

namespace {

double Divide(double a, double b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

}  // namespace

std::string Fuel_Consumption_Unit(const std::string& fuel_rate_unit) {
  const std::string u = Upper_Case(fuel_rate_unit);
  if (u == "CFH/HP" || u == "CFH/KW") return "Cfh";
  if (u == "MCFH/HP" || u == "MCFH/KW") return "Mcfh";
  if (u == "KWH/HP" || u == "KWH/KW") return "kW";
  if (u == "GPH/HP" || u == "GPH/KW") return "gph";
  return fuel_rate_unit;
}

Compressor_Run Run_Compressor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace comp_duty;
  Compressor_Run out;
  const int method = in.Code(Role::LST, Method);
  Comp_Duty d;
  const double fq = in.Factor("QUS", Flow);
  d.Q = in.Value(Flow) * fq;
  const float fp = in.Factor("PUS", Suction);
  // The compressor works in gauge pressures beside the site's atmosphere, whatever unit they
  // are typed in.
  d.Patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const std::string& p_unit = in.Unit(Suction);
  d.P1 = static_cast<float>(Gauge_Pressure_Double(in, Suction, Suction, d.Patm));
  d.P2 = static_cast<float>(Gauge_Pressure_Double(in, Discharge, Suction, d.Patm));
  d.Tf = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float fe = in.Factor("EUS", Efficiency), fhp = in.Factor("POWER", Power);
  d.E = static_cast<float>(in.Value(Efficiency) * fe);
  d.HP = static_cast<float>(in.Value(Power) * fhp);
  float fuel_rate = in.Single_Value(Fuel_Rate);

  out.Atm_Pressure = d.Patm;
  // A rate per kilowatt is brought to one per horsepower.
  const std::string fuel_unit = Upper_Case(in.Unit(Fuel_Rate));
  if (fuel_unit.ends_with("KW"))
    fuel_rate = static_cast<float>(Divide(fuel_rate, Get_Unit_Factor("POWER", "KW")));

  static const char* const keys[] = {"Q", "P1", "P2", "", "", "E", "HP"};
  if (in.solve_for < Flow || in.solve_for > Power || keys[in.solve_for][0] == '\0') {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  d.unknown = keys[in.solve_for];
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  const std::string& u = d.unknown;
  if (!Atmosphere_Acceptable(d.Patm, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;
  // A compressor that moves no gas, or has no power, compresses nothing: no pressure,
  // efficiency or power comes from it.
  if (u != "Q" && !(d.Q > 0)) return out.Refuse("Unacceptable Flow Rate Value...", Dat(Flow)), out;
  if (u != "E" && d.E <= 0) return out.Refuse("Unacceptable Efficiency Value...", Dat(Efficiency)), out;
  if (u != "HP" && !(d.HP > 0)) return out.Refuse("Unacceptable Power Value...", Dat(Power)), out;
  if (u != "P1" && d.P1 + d.Patm < 0) return out.Refuse("Unacceptable Suction Pressure Value...", Dat(Suction)), out;
  if (u != "P2" && d.P2 + d.Patm < 0)
    return out.Refuse("Unacceptable Discharge Pressure Value...", Dat(Discharge)), out;
  if (d.Tf <= 0) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature)), out;
  // Equal pressures take no power: the power of a flow is 0, but no flow or efficiency spends a
  // power on them.
  if (u != "P1" && u != "P2" && (d.P2 < d.P1 || (d.P2 == d.P1 && u != "HP")))
    return out.Refuse("Unacceptable Pressure Value - Discharge Pressure Must Be Greater Than Suction Pressure...",
                      Dat(Suction)),
           out;
  // The method list always has a choice on this screen; a code it does not know solves nothing,
  // and is refused rather than showing the inputs back as if solved.
  if (method != 0 && method != 1 && method != 3)
    return out.Refuse("No Item Selected For Calculation...", Control_Ref{Role::LST, Method}), out;

  d.Pb = gas.Base_Pressure;
  d.Tb = gas.Base_Temperature;
  d.k = gas.Specific_Heat_Ratio;
  float sg = gas.Specific_Gravity;
  auto z_at = [&](float p_abs) {
    float density = 0;
    std::int16_t ignored = 0;
    return Calc_ZF(gas.ZF_Method, p_abs, d.Patm, gas.Base_Pressure, gas.Base_Temperature, sg, d.Tf,
                   gas.Gas_Prop_File_Name, density, ignored, 0, dialogue);
  };
  if (u != "P1") {
    d.Z = z_at(d.P1 + d.Patm);
    if (d.Z == 0)
      return out.Refuse(
                 "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - "
                 "Select Another And Retry..."),
             out;
    if (d.Z < 0) {
      dialogue.Tell({"An Error Occured Calculating The Compressibility Value - The Compressibility Will Be Set To "
                     "Unity (1.0)...",
                     Title_Error, Msg_Icon::Error});
      d.Z = 1.0f;
    }
  } else {
    d.Z = 1.0f;  // the method refines it at each suction pressure it finds
  }

  std::int16_t status = Comp_Done;
  if (method == 1)
    status = Calc_Comp_ROT(d);
  else if (method == 0)
    status = Calc_Comp_Theoretic_Isentropic(d, z_at, Tol_Pressure);
  else
    status = Calc_Comp_Theoretic_Polytropic(d, z_at, Tol_Pressure);
  out.Compressibility = d.Z;
  // A rule-of-thumb pressure no trial reaches: the power given lies beyond what the rule's range
  // of pressures takes, and is the field to mend.
  if (status == Comp_No_Answer)
    return out.Refuse("Calculation Error - Double Check Values And Retry...", Dat(Power)), out;
  if (status == Comp_No_Converge) return out.Refuse("Calculation Error - Double Check Values And Retry..."), out;
  if (status == Comp_Power_Too_Low) return out.Refuse("Unacceptable Power Value...", Dat(Power)), out;
  if (status == Comp_Bad_Suction)
    return out.Refuse("Unacceptable Suction Pressure - Double Check Value And Retry......", Dat(Suction)), out;
  // An efficiency solved above 1 (beyond half the last digit it shows) is a power below the
  // least the method gives the duty, at an efficiency of 1.
  if (u == "E" && static_cast<double>(d.E) / fe >
                      1 / static_cast<double>(fe) + 0.5 * std::pow(10.0, -in.Decimals(Efficiency)))
    return out.Refuse("Unacceptable Power Value - The Power Is Less Than The Duty Needs At 100 Percent Efficiency...",
                      Dat(Power)),
           out;

  if (u == "Q") out.Show_Value(Flow, Divide(d.Q, fq), in.Decimals(Flow));
  if (u == "P1") out.Show_Value(Suction, Divide(Shown_From_Gauge(d.P1, p_unit, d.Patm), fp), in.Decimals(Suction));
  if (u == "P2") out.Show_Value(Discharge, Divide(Shown_From_Gauge(d.P2, p_unit, d.Patm), fp), in.Decimals(Discharge));
  if (u == "E") out.Show_Value(Efficiency, Divide(d.E, fe), in.Decimals(Efficiency));
  if (u == "HP") out.Show_Value(Power, Divide(d.HP, fhp), in.Decimals(Power));

  const double r = Divide(static_cast<double>(d.P2) + d.Patm, static_cast<double>(d.P1) + d.Patm);
  out.Show(Dat(Ratio), Result_Value_Text(r, in.Decimals(Ratio)) + " : 1");
  out.Show_Value(Fuel_Consumption, static_cast<double>(d.HP) * fuel_rate, in.Decimals(Fuel_Consumption),
                 Fuel_Consumption_Unit(in.Unit(Fuel_Rate)));
  const float e = d.E <= 0 ? 1.0f : d.E;
  const float rise = method == 1 ? Calc_Compression_Temp_Rise(d.Tf, static_cast<float>(r), d.k, 1.0f, 1.0f)
                                 : Calc_Compression_Temp_Rise(d.Tf, static_cast<float>(r), d.k, e, 0.9f);
  out.Show_Value(Outlet_Temperature, Convert_Temp("R", in.Unit(Temperature), d.Tf + rise),
                 in.Decimals(Outlet_Temperature), in.Unit(Temperature));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
