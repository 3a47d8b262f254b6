#include "utilities/engine/line_heater_calc.h"

#include "common/atmosphere.h"
#include "common/calc_outcome.h"
#include "common/engineering.h"
#include "common/units.h"
#include "gas/engine/aga10.h"
#include "gas/engine/calc_zf.h"

namespace kx {

namespace {

double Divide(double a, double b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

// The compressibility and density at a state (1 the inlet, 2 the required outlet); false with
// the message when it fails.
bool State_Z(const Gas_Record& gas, int state, float p_abs, float t, float patm, float& z, float& rho,
             Heater_Status& st, Calc_Dialogue& dialogue) {
  float sg = gas.Specific_Gravity, density = 0;
  std::int16_t ignored = 0;
  const ZF_Result result = Calc_ZF_Result(gas.ZF_Method, p_abs, patm, gas.Base_Pressure, gas.Base_Temperature, sg,
                                          t, gas.Gas_Prop_File_Name, density, ignored, 0, dialogue);
  z = result.z;
  if (z == 0) {
    st = {-2, "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - "
              "Select Another And Retry..."};
    return false;
  }
  if (z < 0) {
    st = {-2, "An Error Occured Calculating The Compressibility Value - Check The Entered Values...", state,
          result.outside};
    return false;
  }
  // Only some methods return a density; every method gets one from its own state, never a
  // value left over from an earlier state or none at all.
  rho = density > 0 ? density : Heater_Density(p_abs, t, gas.Specific_Gravity, z);
  return true;
}

bool Base_Z(const Gas_Record& gas, float patm, float& zb, Heater_Status& st, Calc_Dialogue& dialogue) {
  float sg = gas.Specific_Gravity, density = 0;
  std::int16_t ignored = 0;
  zb = Calc_ZF(gas.ZF_Method, gas.Base_Pressure, patm, gas.Base_Pressure, gas.Base_Temperature, sg,
               gas.Base_Temperature, gas.Gas_Prop_File_Name, density, ignored, 0, dialogue);
  if (zb < 0) {
    st = {-2, "An Error Occured Calculating The Base Compressibility Value - Check The Entered Values..."};
    return false;
  }
  if (Is_NX19_Method(gas.ZF_Method)) zb = 1.0f;
  return true;
}

// A heater only adds heat, and only to a gas that stays above absolute zero: a heater outlet
// temperature at or below it, or no enthalpy rise to supply, leaves nothing to size, and the
// rating, flow or efficiency solved from it would come out 0, negative or a division by zero.
Heater_Status Solve(Heater_Values& v, const Gas_Record& gas, double dH) {
  if (!(v.t_out > 0)) return {-3, ""};
  if (!(dH > 0)) return {-4, ""};
  const double p1a = static_cast<double>(v.P1) + v.Patm;
  const double to_actual = Divide(gas.Base_Pressure, p1a) * Divide(v.T1, gas.Base_Temperature) * Divide(v.Z, v.Zb);
  if (v.solve_for == "HEAT_RATE") {
    v.HR = Divide(dH * v.rho1 * v.Qb * to_actual, v.E);
  } else if (v.solve_for == "Q") {
    const double m = Divide(static_cast<double>(v.E) * v.HR, dH);
    v.Qb = Divide(Divide(m, v.rho1), to_actual);
  } else if (v.solve_for == "E") {
    const double e = Divide(dH * v.rho1 * v.Qb * to_actual, v.HR);
    // More heat into the gas than the rating burns. The margin keeps a rating solved at an
    // efficiency of 1, and shown at its decimals, giving 1 back.
    if (e > 1 + 1e-6) return {-5, ""};
    v.E = static_cast<float>(e);
  }
  return {};
}

// The outlet temperature ahead of the cooling of the pressure drop, JT in F/psi.
float Outlet_Temperature(const Heater_Values& v, double jt_f_per_psi) {
  return static_cast<float>(v.T2 + (static_cast<double>(v.P1) - v.P2) * jt_f_per_psi);
}

}  // namespace

float Heater_Density(float p_abs, float t, float sg, float z) { return Calc_Gas_Density(p_abs, p_abs, sg, t, z); }

Heater_Status Calc_Heat_Calc_Enthalpy(Heater_Values& v, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Heater_Status st;
  const float p1a = v.P1 + v.Patm, p2a = v.P2 + v.Patm;
  if (p1a <= 0) return {-1, ""};
  if (!Base_Z(gas, v.Patm, v.Zb, st, dialogue)) return st;
  float z2 = 1, rho2 = 0;
  if (!State_Z(gas, 2, p2a, v.T2, v.Patm, z2, rho2, st, dialogue)) return st;
  float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
  std::string property_text, summary_text;
  // A gas-property file without a readable composition leaves a negative entropy and its
  // message; the enthalpies would otherwise be taken as 0.
  if (Calc_Therm_Props(1, 99, p2a, v.T2, z2, v.Zb, rho2, v.Patm, gas, H, S, Cv, Cp, JT, property_text,
                       summary_text, dialogue) < 0 ||
      S < 0)
    return {-2, ""};
  v.h2 = H / 2326.0f;
  if (!State_Z(gas, 1, p1a, v.T1, v.Patm, v.Z, v.rho1, st, dialogue)) return st;
  if (Calc_Therm_Props(1, 99, p1a, v.T1, v.Z, v.Zb, v.rho1, v.Patm, gas, H, S, Cv, Cp, JT, property_text,
                       summary_text, dialogue) < 0 ||
      S < 0)
    return {-2, ""};
  v.h1 = H / 2326.0f;
  v.JT = JT;
  v.t_out = Outlet_Temperature(v, static_cast<double>(JT) * 1.8 * 0.006894757);
  return Solve(v, gas, static_cast<double>(v.h2) - v.h1);
}

namespace {

// The entered-property methods: compressibilities and the inlet density first, then the
// pressure check, then the outlet temperature by the entered coefficient (F/psi).
bool Entered_Inlet(Heater_Values& v, const Gas_Record& gas, Heater_Status& st, Calc_Dialogue& dialogue) {
  if (!Base_Z(gas, v.Patm, v.Zb, st, dialogue)) return false;
  if (!State_Z(gas, 1, v.P1 + v.Patm, v.T1, v.Patm, v.Z, v.rho1, st, dialogue)) return false;
  if (v.P1 + v.Patm <= 0) {
    st = {-1, ""};
    return false;
  }
  v.t_out = Outlet_Temperature(v, v.JT);
  return true;
}

}  // namespace

Heater_Status Calc_Heat_With_H(Heater_Values& v, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Heater_Status st;
  if (!Entered_Inlet(v, gas, st, dialogue)) return st;
  return Solve(v, gas, static_cast<double>(v.h2) - v.h1);
}

Heater_Status Calc_Heat_With_CP(Heater_Values& v, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Heater_Status st;
  if (!Entered_Inlet(v, gas, st, dialogue)) return st;
  return Solve(v, gas, static_cast<double>(v.cp) * (static_cast<double>(v.t_out) - v.T1));
}

}  // namespace kx

namespace kx {

namespace {

// The entered enthalpies and specific heat are taken in Btu/lbm and Btu/lbm-F whatever unit
// of their list they were typed in.
constexpr double Joule_Per_Kg_Per_Btu_Per_Lbm = 2326;
constexpr double Joule_Per_Kg_K_Per_Btu_Per_Lbm_F = 4186.8;

}  // namespace

Heater_Run Run_Line_Heater(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace line_heater;
  Heater_Run out;
  const int method = in.Code(Role::LST, Method);
  Heater_Values v;
  const double fq = in.Factor("QUS", Flow);
  v.Qb = in.Value(Flow) * fq;
  // The heater works in gauge pressures beside the site's atmosphere, whatever unit they are
  // typed in.
  v.Patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  v.P1 = static_cast<float>(Gauge_Pressure_Double(in, Inlet_Pressure, Inlet_Pressure, v.Patm));
  v.P2 = static_cast<float>(Gauge_Pressure_Double(in, Outlet_Pressure, Inlet_Pressure, v.Patm));
  v.T1 = Convert_Temp(in.Unit(Inlet_Temperature), "R", in.Single_Value(Inlet_Temperature));
  v.T2 = Convert_Temp(in.Unit(Inlet_Temperature), "R", in.Single_Value(Required_Temperature));
  v.HR = in.Value(Rating);
  const float fe = in.Factor("EUS", Efficiency);
  v.E = static_cast<float>(in.Value(Efficiency) * fe);
  if (method == 1) {
    const double f = in.Factor("ENTHALPY", Enthalpy_In) / Joule_Per_Kg_Per_Btu_Per_Lbm;
    v.h1 = static_cast<float>(in.Value(Enthalpy_In) * f);
    v.h2 = static_cast<float>(in.Value(Enthalpy_Out) * f);
  } else if (method == 2) {
    v.cp = static_cast<float>(in.Value(Specific_Heat) * in.Factor("ENTROPY", Specific_Heat) /
                              Joule_Per_Kg_K_Per_Btu_Per_Lbm_F);
  }
  v.JT = in.Single_Value(Joule_Thomson);  // its one unit is F/Psi

  out.Atm_Pressure = v.Patm;

  static const std::string q = "Q", rate = "HEAT_RATE", e = "E";
  const std::string* key = in.solve_for == Flow         ? &q
                           : in.solve_for == Rating     ? &rate
                           : in.solve_for == Efficiency ? &e
                                                        : nullptr;
  if (!key) return out.Refuse("No Item Selected For Calculation..."), out;
  v.solve_for = *key;
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault), out;
  const std::string& u = v.solve_for;
  if (!Atmosphere_Acceptable(v.Patm, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;
  // An efficiency needs a flow to heat: from none it would come out 0, which no heater has.
  if (u != "Q" && (v.Qb < 0 || (u == "E" && v.Qb == 0)))
    return out.Refuse("Unacceptable Flow Rate Value...", Dat(Flow)), out;
  if (u != "E" && (v.E <= 0 || v.E > 1)) return out.Refuse("Unacceptable Efficiency Value...", Dat(Efficiency)), out;
  // A heater of no rating heats no flow, at no efficiency.
  if (u != "HEAT_RATE" && !(v.HR > 0)) return out.Refuse("Unacceptable Heater Rating Value...", Dat(Rating)), out;
  if (v.P1 + v.Patm < 0) return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure)), out;
  if (v.P2 + v.Patm < 0) return out.Refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure)), out;
  if (v.T1 <= 0) return out.Refuse("Unacceptable Inlet Temperature Value...", Dat(Inlet_Temperature)), out;
  if (v.T2 <= 0) return out.Refuse("Unacceptable Outlet Temperature Value...", Dat(Required_Temperature)), out;
  // Pressure falls through a station, never rises; equal pressures are a heater with no cut.
  // An inlet of no absolute pressure has its own refusal from the method.
  if (v.P1 + v.Patm > 0 && v.P2 > v.P1) return out.Refuse(Inlet_Above_Outlet, Dat(Inlet_Pressure)), out;
  if (method == 2 && !(v.cp > 0)) return out.Refuse("Unacceptable Specific Heat Value...", Dat(Specific_Heat)), out;
  // The method list always has a choice on this screen; a code it does not know is refused.
  if (method < 0 || method > 2)
    return out.Refuse("No Item Selected For Calculation...", Control_Ref{Role::LST, Method}), out;

  const Heater_Status st = method == 0   ? Calc_Heat_Calc_Enthalpy(v, gas, dialogue)
                           : method == 1 ? Calc_Heat_With_H(v, gas, dialogue)
                                         : Calc_Heat_With_CP(v, gas, dialogue);
  out.Compressibility = v.Z;
  if (st.code == -1)
    return out.Refuse("Unacceptable Inlet Pressure - Double Check Value And Retry......", Dat(Inlet_Pressure)), out;
  if (st.code == -3)
    return out.Refuse(
               "Unacceptable Joule-Thomson Value - The Heater Outlet Temperature Would Be Below Absolute "
               "Zero...",
               Dat(method == 0 ? Inlet_Pressure : Joule_Thomson)),
           out;
  if (st.code == -4) {
    // The entered enthalpies alone give the rise; otherwise the inlet gas is already warm
    // enough to leave the station at the required temperature.
    if (method == 1)
      return out.Refuse("Unacceptable Enthalpy Value - Enthalpy Out Must Be Greater Than Enthalpy In...",
                        Dat(Enthalpy_Out)),
             out;
    return out.Refuse(
               "Unacceptable Inlet Temperature Value - The Gas Needs No Heating To Reach The Required Outlet "
               "Temperature...",
               Dat(Inlet_Temperature)),
           out;
  }
  if (st.code == -5)
    return out.Refuse("Unacceptable Heater Rating Value - The Heater Rating Is Less Than The Heat Required...",
                      Dat(Rating)),
           out;
  if (st.code != 0) {
    // A compressibility outside NX-19's range names the value outside it.
    std::optional<Control_Ref> focus;
    if (st.outside != NX19_Out_Of_Range::None) {
      const bool pressure = st.outside == NX19_Out_Of_Range::Pressure;
      focus = st.state == 1 ? Dat(pressure ? Inlet_Pressure : Inlet_Temperature)
                            : Dat(pressure ? Outlet_Pressure : Required_Temperature);
    }
    // A property step has shown its own message when it gave none here.
    if (st.message.empty())
      out.Stop();
    else
      out.Refuse(st.message, focus);
    return out;
  }
  if (u == "Q") out.Show_Value(Flow, Divide(v.Qb, fq), in.Decimals(Flow));
  if (u == "HEAT_RATE") out.Show_Value(Rating, v.HR, in.Decimals(Rating));
  if (u == "E") out.Show({Role::DAT, Efficiency}, Positive_Result_Text(Divide(v.E, fe), in.Decimals(Efficiency)));
  out.Show_Value(Heat_Required, static_cast<double>(v.E) * v.HR, in.Decimals(Rating), in.Unit(Rating));
  out.Show_Value(Fuel_Consumption, Divide(v.HR, gas.Heating_Value), in.Decimals(Fuel_Consumption), "Cfh");
  out.Show_Value(Heater_Outlet_Temperature, Convert_Temp("R", in.Unit(Inlet_Temperature), v.t_out),
                 in.Decimals(Inlet_Temperature), in.Unit(Inlet_Temperature));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
