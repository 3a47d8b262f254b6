#include "utilities/engine/compressor_calc.h"

#include <algorithm>
#include <cctype>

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

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

Control_Ref Dat(int i) { return {Role::DAT, i}; }

}  // namespace

std::string Fuel_Consumption_Unit(const std::string& fuel_rate_unit) {
  const std::string u = Upper(fuel_rate_unit);
  if (u == "CFH/HP" || u == "CFH/KW") return "Cfh";
  if (u == "MCFH/HP" || u == "MCFH/KW") return "Mcfh";
  if (u == "KWH/HP" || u == "KWH/KW") return "kW";
  if (u == "GPH/HP" || u == "GPH/KW") return "gph";
  return fuel_rate_unit;
}

Compressor_Run Run_Compressor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Compressor_Run out;
  const int method = in.Code(Role::LST, 0);
  Comp_Duty d;
  const double fq = in.Factor("QUS", 0);
  d.Q = in.Value(0) * fq;
  const float fp = in.Factor("PUS", 1);
  // The compressor works in gauge pressures beside the site's atmosphere, whatever unit they
  // are typed in.
  d.Patm = Site_Atmosphere(in, gas.Patm_Method, 4);
  const std::string& p_unit = in.Unit(1);
  d.P1 = static_cast<float>(Gauge_Pressure_Double(in, 1, 1, d.Patm));
  d.P2 = static_cast<float>(Gauge_Pressure_Double(in, 2, 1, d.Patm));
  d.Tf = Convert_Temp(in.Unit(3), "R", in.Single_Value(3));
  const float fe = in.Factor("EUS", 5), fhp = in.Factor("POWER", 6);
  d.E = static_cast<float>(in.Value(5) * fe);
  d.HP = static_cast<float>(in.Value(6) * fhp);
  float fuel_rate = in.Single_Value(7);

  out.Atm_Pressure = d.Patm;
  // A rate per kilowatt is brought to one per horsepower.
  const std::string fuel_unit = Upper(in.Unit(7));
  if (fuel_unit.ends_with("KW"))
    fuel_rate = static_cast<float>(Divide(fuel_rate, Get_Unit_Factor("POWER", "KW")));

  static const char* const keys[] = {"Q", "P1", "P2", "", "", "E", "HP"};
  if (in.solve_for < 0 || in.solve_for > 6 || keys[in.solve_for][0] == '\0') {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  d.unknown = keys[in.solve_for];
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  const std::string& u = d.unknown;
  if (!Atmosphere_Acceptable(d.Patm, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(4)), out;
  // A compressor that moves no gas, or has no power, compresses nothing: no pressure,
  // efficiency or power comes from it.
  if (u != "Q" && !(d.Q > 0)) return out.Refuse("Unacceptable Flow Rate Value...", Dat(0)), out;
  if (u != "E" && d.E <= 0) return out.Refuse("Unacceptable Efficiency Value...", Dat(5)), out;
  if (u != "HP" && !(d.HP > 0)) return out.Refuse("Unacceptable Power Value...", Dat(6)), out;
  if (u != "P1" && d.P1 + d.Patm < 0) return out.Refuse("Unacceptable Suction Pressure Value...", Dat(1)), out;
  if (u != "P2" && d.P2 + d.Patm < 0) return out.Refuse("Unacceptable Discharge Pressure Value...", Dat(2)), out;
  if (d.Tf <= 0) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(3)), out;
  // Equal pressures take no power: the power of a flow is 0, but no flow or efficiency spends a
  // power on them.
  if (u != "P1" && u != "P2" && (d.P2 < d.P1 || (d.P2 == d.P1 && u != "HP")))
    return out.Refuse(
               "Unacceptable Pressure Value - Discharge Pressure Must Be Greater Than Suction Pressure...", Dat(1)),
           out;
  // The method list always has a choice on this screen; a code it does not know solves nothing,
  // and is refused rather than showing the inputs back as if solved.
  if (method != 0 && method != 1 && method != 3)
    return out.Refuse("No Item Selected For Calculation...", Control_Ref{Role::LST, 0}), out;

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
  if (status == Comp_No_Answer || status == Comp_No_Converge)
    return out.Refuse("Calculation Error - Double Check Values And Retry..."), out;
  if (status == Comp_Power_Too_Low) return out.Refuse("Unacceptable Power Value...", Dat(6)), out;
  if (status == Comp_Bad_Suction)
    return out.Refuse("Unacceptable Suction Pressure - Double Check Value And Retry......", Dat(1)), out;

  if (u == "Q") out.Show_Value(0, Divide(d.Q, fq), in.Decimals(0));
  if (u == "P1") out.Show_Value(1, Divide(Shown_From_Gauge(d.P1, p_unit, d.Patm), fp), in.Decimals(1));
  if (u == "P2") out.Show_Value(2, Divide(Shown_From_Gauge(d.P2, p_unit, d.Patm), fp), in.Decimals(2));
  if (u == "E") out.Show_Value(5, Divide(d.E, fe), in.Decimals(5));
  if (u == "HP") out.Show_Value(6, Divide(d.HP, fhp), in.Decimals(6));

  const double r = Divide(static_cast<double>(d.P2) + d.Patm, static_cast<double>(d.P1) + d.Patm);
  out.Show(Dat(100), Result_Value_Text(r, in.Decimals(100)) + " : 1");
  out.Show_Value(101, static_cast<double>(d.HP) * fuel_rate, in.Decimals(101), Fuel_Consumption_Unit(in.Unit(7)));
  const float e = d.E <= 0 ? 1.0f : d.E;
  const float rise = method == 1 ? Calc_Compression_Temp_Rise(d.Tf, static_cast<float>(r), d.k, 1.0f, 1.0f)
                                 : Calc_Compression_Temp_Rise(d.Tf, static_cast<float>(r), d.k, e, 0.9f);
  out.Show_Value(102, Convert_Temp("R", in.Unit(3), d.Tf + rise), in.Decimals(102), in.Unit(3));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
