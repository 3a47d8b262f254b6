#include "utilities/engine/well_flow_calc.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"

namespace kx {

namespace {

double Divide(double a, double b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

double Root(double x) {
  if (x < 0) throw Calc_Fault{};
  return std::sqrt(x);
}

// The power rule of the run time: a negative base with a fractional exponent is a fault.
double Power(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw Calc_Fault{};
  if (base == 0 && exponent < 0) throw Calc_Fault{};
  return std::pow(base, exponent);
}

// A value its field cannot show in its digits: no number, or beyond the bound of a result.
bool Beyond_Its_Field(double value, int decimals) {
  return !std::isfinite(value) || Unusable_Result_Text(Format_Value(value, decimals));
}

}  // namespace

std::int16_t Well_Count(double typed) {
  const double n = std::nearbyint(typed);  // the default rounding mode: halves to even
  if (!(n >= -32768 && n <= 32767)) throw Calc_Fault{};
  return static_cast<std::int16_t>(n);
}

void Calc_Well(const std::string& key, Well_Values& v) {
  const double a = static_cast<float>(v.Pa + v.Ps), b = static_cast<float>(v.Pf + v.Pa);
  const double D = a * a - b * b;
  const double N = v.N;
  const double K = N * v.C * v.E;
  if (key == "Q") {
    v.Q = Power(D, v.n) * K;
  } else if (key == "E") {
    v.E = static_cast<float>(Divide(v.Q, Power(D, v.n) * N * v.C));
  } else if (key == "C") {
    v.C = static_cast<float>(Divide(v.Q, Power(D, v.n) * N * v.E));
  } else if (key == "N") {
    // Both logarithms need positive arguments; the screen refuses the inputs that lack them.
    const double ratio = Divide(v.Q, K);
    if (ratio <= 0 || D <= 0) throw Calc_Fault{};
    v.n = static_cast<float>(Divide(std::log10(ratio), std::log10(D)));
  } else if (key == "P1") {
    v.Ps = static_cast<float>(Root(b * b + Power(Divide(v.Q, K), Divide(1, v.n)))) - v.Pa;
  } else if (key == "P2") {
    v.Pf = static_cast<float>(Root(a * a - Power(Divide(v.Q, K), Divide(1, v.n)))) - v.Pa;
  }
}

Well_Run Run_Well_Flow(const Calc_Snapshot& in, std::int16_t patm_method) {
  using namespace well;
  Well_Run out;
  Well_Values v;
  const double q_factor = in.Factor("QUS", Flow);
  v.Q = in.Value(Flow) * q_factor;
  const float fp = in.Factor("PUS", Shut_In_Pressure);
  // The relation works in gauge pressures beside the site's atmosphere, whatever unit they are
  // typed in.
  v.Pa = Site_Atmosphere(in, patm_method, Elevation);
  const std::string& p_unit = in.Unit(Shut_In_Pressure);
  v.Ps = static_cast<float>(Gauge_Pressure_Double(in, Shut_In_Pressure, Shut_In_Pressure, v.Pa));
  v.Pf = static_cast<float>(Gauge_Pressure_Double(in, Flowing_Pressure, Shut_In_Pressure, v.Pa));
  out.Atm_Pressure = v.Pa;
  const float e_factor = in.Factor("EUS", Performance_Factor);
  v.E = static_cast<float>(in.Value(Performance_Factor) * e_factor);
  v.C = in.Single_Value(Coefficient);
  v.n = in.Single_Value(Exponent);
  v.N = Well_Count(in.Value(Wells));

  static const char* const keys[] = {"Q", "P1", "P2", "", "E", "C", "N"};
  if (in.solve_for < Flow || in.solve_for > Exponent || in.solve_for == Elevation) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  const std::string key = keys[in.solve_for];
  const auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  if (key != "Q" && v.Q < 0) return out.Refuse("Unacceptable Flow Rate Value...", dat(Flow)), out;
  if (key != "E" && v.E <= 0)
    return out.Refuse("Unacceptable Performance Factor Value...", dat(Performance_Factor)), out;
  if (key != "C" && v.C <= 0) return out.Refuse("Unacceptable Coefficient Value...", dat(Coefficient)), out;
  if (key != "N" && v.n <= 0) return out.Refuse("Unacceptable Exponent Value...", dat(Exponent)), out;
  // The pressures are judged against the site's atmosphere, which must be one.
  if (!Atmosphere_Acceptable(v.Pa, patm_method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", dat(Elevation)), out;
  if (key != "P1" && static_cast<float>(v.Pa + v.Ps) < 0)
    return out.Refuse("Unacceptable Downhole Pressure Value...", dat(Shut_In_Pressure)), out;
  if (key != "P2" && static_cast<float>(v.Pa + v.Pf) < 0)
    return out.Refuse("Unacceptable Wellhead Pressure Value...", dat(Flowing_Pressure)), out;
  if (v.N <= 0) return out.Refuse("Unacceptable Well Count Value...", dat(Wells)), out;
  // The exponent is the ratio of two logarithms: equal pressures (no drawdown) or no flow
  // leave it undefined, so they are refused rather than shown as a near-zero exponent; a
  // factor or a coefficient from no drawdown divides by zero.
  const bool pressures_apart = key == "N" || key == "E" || key == "C" ? v.Pf < v.Ps : v.Pf <= v.Ps;
  if (key != "P1" && key != "P2" && !pressures_apart)
    return out.Refuse("Unacceptable Pressure Value - Shut-in Pressure Must Be Greater Than Flowing Pressure...",
                      dat(Shut_In_Pressure)),
           out;
  if (key == "N" && v.Q <= 0) return out.Refuse("Unacceptable Flow Rate Value...", dat(Flow)), out;
  // A flow above what the well gives with its head open to absolute zero has no flowing
  // pressure (the root of a negative number).
  if (key == "P2") {
    const double a = static_cast<float>(v.Pa + v.Ps);
    if (!(a * a - Power(Divide(v.Q, double(v.N) * v.C * v.E), Divide(1, v.n)) >= 0))
      return out.Refuse(Beyond_The_Well, dat(Flow)), out;
  }

  // A flow raised beyond its field's digits (an exponent of 8 on a drawdown of 2.8E+7 psi
  // squared gives some 1E+58 Cfh) is no deliverability: the exponent is refused when the
  // drawdown's power alone is that large, the coefficient otherwise.
  if (key == "Q") {
    const double a = static_cast<float>(v.Pa + v.Ps), b = static_cast<float>(v.Pf + v.Pa);
    const double lifted = Power(a * a - b * b, v.n);
    const double flow = lifted * double(v.N) * v.C * v.E;
    if (Beyond_Its_Field(lifted / q_factor, in.Decimals(Flow)))
      return out.Refuse("Unacceptable Exponent Value...", dat(Exponent)), out;
    if (Beyond_Its_Field(flow / q_factor, in.Decimals(Flow)))
      return out.Refuse("Unacceptable Coefficient Value...", dat(Coefficient)), out;
  }

  // So too a shut-in pressure beyond its field's digits (an exponent of 0.117 raises the
  // drawdown a flow of 10,544 Cfh asks to some 1E+42 psi squared): the exponent is refused, as
  // the flow's is, not the calculation error on no field.
  if (key == "P1") {
    const double drawdown = Power(Divide(v.Q, double(v.N) * v.C * v.E), Divide(1, v.n));
    const double b = static_cast<float>(v.Pf + v.Pa);
    if (Beyond_Its_Field(std::sqrt(b * b + drawdown) / fp, in.Decimals(Shut_In_Pressure)))
      return out.Refuse("Unacceptable Exponent Value...", dat(Exponent)), out;
  }

  Calc_Well(key, v);
  // The flow grows with the drawdown, so its exponent is above 0 (an exponent of 0 or below is
  // refused as an input): a flow at or under what the coefficient gives at a drawdown of one
  // psi squared has no such exponent.
  if (key == "N" && !(v.n > 0)) return out.Refuse(No_Positive_Exponent, dat(Flow)), out;

  if (key == "Q") out.Show_Value(Flow, Divide(v.Q, q_factor), in.Decimals(Flow));
  if (key == "P1")
    out.Show_Value(Shut_In_Pressure, Divide(Shown_From_Gauge(v.Ps, p_unit, v.Pa), fp), in.Decimals(Shut_In_Pressure));
  if (key == "P2")
    out.Show_Value(Flowing_Pressure, Divide(Shown_From_Gauge(v.Pf, p_unit, v.Pa), fp), in.Decimals(Flowing_Pressure));
  if (key == "E") out.Show_Value(Performance_Factor, Divide(v.E, e_factor), in.Decimals(Performance_Factor));
  if (key == "C") out.Show_Value(Coefficient, v.C, in.Decimals(Coefficient));
  if (key == "N") out.Show_Value(Exponent, v.n, in.Decimals(Exponent));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
