/*
 * Moves gas volumes between pressure and temperature conditions with the gas law, and compares two
 * volumes stated at different base conditions. Each public Run_ function creates an empty
 * Volume_Run and passes it to the matching private function, which converts the snapshot's entries
 * to common units, refuses the first bad one, solves, converts back and fills in the results.
 * Calc_Qstd and Calc_PTV hold the shared equations and write the answer over the argument chosen
 * by the key. The status becomes Done only as the last step, so an early return leaves it unset. A
 * zero divisor leaves as a thrown Calc_Fault, which nothing here catches.
 */
#include "meters/engine/volume_calc.h"

#include "common/atmosphere.h"
#include "common/globals.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/meter_support.h"

namespace kx {

namespace {

// Shown by Qstd when Calc_Qstd returns false, and by PFactor both for the entered method and for a
// factor of 0.
const char* const Not_Supported =
    "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - "
    "Select Another And Retry...";

// A quotient whose divisor is zero has no value: the run ends with the calculation-error
// message rather than showing an infinite or undefined number.
double Quotient(double a, double b) {
  // The test is for exactly zero, so 0 / 0 faults as well, while a tiny divisor still divides.
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

// The gas law works with ratios of absolute temperatures, so every entry goes to Rankine whatever
// its unit: 60 Fahrenheit becomes about 519.67.
float Temperature_R(const Calc_Snapshot& in, int dat) {
  return Convert_Temp(in.Unit(dat), "R", in.Single_Value(dat));
}

// A compressibility by the record's method: 0 when the method gives none here; a negative
// factor becomes 1 after the notice.
float Compressibility(std::int16_t method, float p, float patm, float pb, float tb, float sg, float t,
                      const std::string& file, std::int16_t& violation, const char* unity_notice,
                      Calc_Dialogue& dialogue) {
  // Calc_ZF takes a density argument, but its value is not used after the call.
  float density = 0;
  float gravity = sg;
  const float z = Calc_ZF(method, p, patm, pb, tb, gravity, t, file, density, violation, 0, dialogue);
  // Three outcomes are kept apart: -0.2 gives the notice and 1, 0 passes through so that the
  // caller can refuse the method, and a positive factor is returned as it is.
  if (z < 0) {
    dialogue.Tell({unity_notice, Title_Error, Msg_Icon::Error});
    return 1.0f;
  }
  return z;
}

// Solves the flowing or the base volume with both compressibilities. The solved volume's own entry
// may be empty or zero, since Calc_Qstd overwrites it; the other one must be positive.
void Qstd(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Volume_Run& out) {
  using namespace qstd;
  const int item = in.solve_for;
  // Factor multiplies on the way in and divides on the way out, so the equations see cubic feet.
  // With a factor of 1000, an entry of 2 is calculated as 2000.
  double q1 = in.Value(Volume) * in.Factor("VOLUS", Volume);
  const float t1 = Temperature_R(in, Temperature);
  const float pb = in.Single_Value(Base_Pressure) * in.Factor("PUS", Base_Pressure);
  double qb = in.Value(Base_Volume) * in.Factor("VOLUS", Base_Volume);
  const float tb = Temperature_R(in, Base_Temperature);
  // The atmosphere has to be known before the next line, which needs it to make the flowing
  // pressure absolute.
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const float p1 = Absolute_Pressure(in, Pressure, Pressure, out.Atm_Pressure);
  // A volume of gas has a pressure above absolute zero and a size: a volume solved from none
  // would be none, and its adjustment factor 0 / 0.
  if (!(p1 > 0)) return out.Refuse("Unacceptable Flowing Pressure Value...", Dat(Pressure));
  // Writing the test as !(x > 0) refuses zero, negatives and a not-a-number value alike; x <= 0
  // would let the last one through.
  if (!(q1 > 0) && item != Volume) return out.Refuse("Unacceptable Flowing Volume Value...", Dat(Volume));
  if (!(t1 > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (!(pb > 0)) return out.Refuse("Unacceptable Base Pressure Value...", Dat(Base_Pressure));
  if (!(qb > 0) && item != Base_Volume) return out.Refuse("Unacceptable Base Volume Value...", Dat(Base_Volume));
  if (!(tb > 0)) return out.Refuse("Unacceptable Base Temperature Value...", Dat(Base_Temperature));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  // Calc_Qstd treats any item other than Volume as "Q2" here, so an unknown item has to be stopped
  // before the call.
  if (item != Volume && item != Base_Volume) return out.Refuse("No Item Selected For Calculation...");
  // The solved volume comes back in q1 or qb, and the compressibilities and the violation flag go
  // straight into the run for the report.
  if (!Calc_Qstd(item == Volume ? "Q1" : "Q2", p1, q1, t1, pb, qb, tb, gas.ZF_Method, out.Zf, out.Zb, out.Atm_Pressure,
                 gas.Specific_Gravity, gas.Gas_Prop_File_Name, out.Violation_Ignored, dialogue))
    return out.Refuse(Not_Supported);
  const int solved = item == Volume ? Volume : Base_Volume;
  const double volume = (item == Volume ? q1 : qb) / in.Factor("VOLUS", solved);
  out.Show(Dat(solved), Positive_Result_Text(volume, in.Decimals(solved)));
  // The factor is base volume over flowing volume, whichever was solved: 1000 over 90 shows about
  // 11.11.
  out.Show_Value(Adjustment_Factor, Quotient(qb, q1), in.Decimals(Adjustment_Factor));
  out.Show_Value(Base_Compressibility, out.Zb, in.Decimals(Base_Compressibility));
  out.Show_Value(Flowing_Compressibility, out.Zf, in.Decimals(Flowing_Compressibility));
  out.status = Calc_Outcome::Status::Done;
}

// Solves one of six quantities from the other five with Calc_PTV. Compressibility plays no part,
// so neither a gas record nor a dialogue is needed.
void QBase(const Calc_Snapshot& in, Volume_Run& out) {
  using namespace qbase;
  const int item = in.solve_for;
  float p1 = in.Single_Value(First_Pressure) * in.Factor("PUS", First_Pressure);
  double q1 = in.Value(First_Volume) * in.Factor("VOLUS", First_Volume);
  float t1 = Temperature_R(in, First_Temperature);
  float p2 = in.Single_Value(Second_Pressure) * in.Factor("PUS", Second_Pressure);
  double q2 = in.Value(Second_Volume) * in.Factor("VOLUS", Second_Volume);
  float t2 = Temperature_R(in, Second_Temperature);
  // Each check skips the quantity being solved, whose entry is about to be replaced. The other
  // five must be positive because they appear as factors or divisors.
  if (!(p1 > 0) && item != First_Pressure)
    return out.Refuse("Unacceptable First Base Pressure Value...", Dat(First_Pressure));
  // A volume of none converts to none, and its ratio is 0 / 0.
  if (!(q1 > 0) && item != First_Volume) return out.Refuse("Unacceptable First Volume Value...", Dat(First_Volume));
  if (!(t1 > 0) && item != First_Temperature)
    return out.Refuse("Unacceptable First Base Temperature Value...", Dat(First_Temperature));
  if (!(p2 > 0) && item != Second_Pressure)
    return out.Refuse("Unacceptable Second Base Pressure Value...", Dat(Second_Pressure));
  if (!(q2 > 0) && item != Second_Volume) return out.Refuse("Unacceptable Second Volume Value...", Dat(Second_Volume));
  if (!(t2 > 0) && item != Second_Temperature)
    return out.Refuse("Unacceptable Second Base Temperature Value...", Dat(Second_Temperature));
  // The position in this table is the control number, so it must stay in step with the qbase
  // constants. Number 3 has no quantity; its empty key keeps the later ones in place and the next
  // line refuses it.
  static const char* const keys[] = {"P1", "Q1", "T1", "", "P2", "Q2", "T2"};
  if (item < 0 || item > 6 || item == 3) return out.Refuse("No Item Selected For Calculation...");
  Calc_PTV(keys[item], p1, t1, q1, p2, t2, q2);
  // Calc_PTV changed only the solved variable, so only that one is converted back to its own unit
  // and shown. The default branch can only be Second_Temperature, as the range was checked above.
  switch (item) {
    case First_Pressure:
      out.Show_Value(First_Pressure, p1 / in.Factor("PUS", First_Pressure), in.Decimals(First_Pressure));
      break;
    case First_Volume:
      out.Show_Value(First_Volume, q1 / in.Factor("VOLUS", First_Volume), in.Decimals(First_Volume));
      break;
    case First_Temperature:
      out.Show_Value(First_Temperature, Convert_Temp("R", in.Unit(First_Temperature), t1),
                     in.Decimals(First_Temperature));
      break;
    case Second_Pressure:
      out.Show_Value(Second_Pressure, p2 / in.Factor("PUS", Second_Pressure), in.Decimals(Second_Pressure));
      break;
    case Second_Volume:
      out.Show_Value(Second_Volume, q2 / in.Factor("VOLUS", Second_Volume), in.Decimals(Second_Volume));
      break;
    default:
      out.Show_Value(Second_Temperature, Convert_Temp("R", in.Unit(Second_Temperature), t2),
                     in.Decimals(Second_Temperature));
      break;
  }
  out.Show_Value(Conversion_Factor, Quotient(q2, q1), in.Decimals(Conversion_Factor));
  out.status = Calc_Outcome::Status::Done;
}

// Finds the metered or the base volume for a meter at fixed pressure. No flowing temperature is
// entered: the compressibility is taken at the record's base temperature, and the temperatures
// drop out of the volume ratio.
void PFactor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Volume_Run& out) {
  using namespace pfactor;
  const int item = in.solve_for;
  float v1 = static_cast<float>(in.Value(Volume) * in.Factor("VOLUS", Volume));
  // The record's base pressure is used as stored, while an entered one is first converted from its
  // unit.
  const float pb = in.Checked(Use_Record_Base) ? gas.Base_Pressure
                                               : in.Single_Value(Base_Pressure) * in.Factor("PUS", Base_Pressure);
  float v2 = static_cast<float>(in.Value(Base_Volume) * in.Factor("VOLUS", Base_Volume));
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const float p1 = Absolute_Pressure(in, Pressure, Pressure, out.Atm_Pressure);
  // An absolute pressure of exactly 0 passes here, unlike in Qstd. Solving the base volume then
  // gives 0, and solving the metered volume ends in the fault at the factor below.
  if (p1 < 0) return out.Refuse("Unacceptable Flowing Pressure Value...", Dat(Pressure));
  if (!(v1 > 0) && item != Volume) return out.Refuse("Unacceptable Flowing Volume Value...", Dat(Volume));
  if (!(pb > 0)) return out.Refuse("Unacceptable Base Pressure Value...", Dat(Base_Pressure));
  if (!(v2 > 0) && item != Base_Volume) return out.Refuse("Unacceptable Base Volume Value...", Dat(Base_Volume));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  // The pfactor controls have no entry for a compressibility, so the entered method has nothing to
  // work from.
  if (gas.ZF_Method == ZF_Entered) return out.Refuse(Not_Supported);
  if (item != Volume && item != Base_Volume) return out.Refuse("No Item Selected For Calculation...");
  out.Zf = Compressibility(gas.ZF_Method, p1, out.Atm_Pressure, gas.Base_Pressure, gas.Base_Temperature,
                           gas.Specific_Gravity, gas.Base_Temperature, gas.Gas_Prop_File_Name, out.Violation_Ignored,
                           "An Error Occured Calculating The Compressibility Value - The Value Will Be Set To Unity (1.0)...",
                           dialogue);
  if (out.Zf == 0) return out.Refuse(Not_Supported);
  const float z = out.Zf;
  if (item == Volume) {
    // With z 0.9, base pressure 14.7, base volume 1000 and flowing pressure 147, the metered
    // volume is 0.9 * 14.7 * 1000 / 147 = 90. The conditional keeps a pressure of 0 from dividing.
    v1 = p1 > 0 ? static_cast<float>(static_cast<double>(z) * pb * v2 / p1) : 0.0f;
    out.Show_Value(Volume, v1 / in.Factor("VOLUS", Volume), in.Decimals(Volume));
  } else {
    v2 = static_cast<float>(static_cast<double>(p1) * v1 / (static_cast<double>(z) * pb));
    out.Show_Value(Base_Volume, v2 / in.Factor("VOLUS", Base_Volume), in.Decimals(Base_Volume));
  }
  // A metered volume of 0 (solved at an absolute pressure of 0) leaves the factor undefined.
  out.Show_Value(Measurement_Factor, Quotient(v2, v1), in.Decimals(Measurement_Factor));
  out.Show_Value(Flowing_Compressibility, z, in.Decimals(Flowing_Compressibility));
  out.status = Calc_Outcome::Status::Done;
}

// Restates the second volume at the first base conditions, then gives the first volume's
// difference from it in percent. Nothing is selected to solve, so solve_for is not read.
void QCompare(const Calc_Snapshot& in, Volume_Run& out) {
  using namespace qcompare;
  const float pb1 = in.Single_Value(First_Pressure) * in.Factor("PUS", First_Pressure);
  const float tb1 = Temperature_R(in, First_Temperature);
  const double v1 = in.Value(First_Volume) * in.Factor("VOLUS", First_Volume);
  const float pb2 = in.Single_Value(Second_Pressure) * in.Factor("PUS", Second_Pressure);
  const float tb2 = Temperature_R(in, Second_Temperature);
  const double v2 = in.Value(Second_Volume) * in.Factor("VOLUS", Second_Volume);
  if (!(pb1 > 0)) return out.Refuse("Unacceptable First Base Pressure Value...", Dat(First_Pressure));
  // A first volume of 0 is allowed, because it is not a divisor; it gives a difference of -100 %.
  if (v1 < 0) return out.Refuse("Unacceptable First Volume Value...", Dat(First_Volume));
  if (!(tb1 > 0)) return out.Refuse("Unacceptable First Base Temperature Value...", Dat(First_Temperature));
  if (!(pb2 > 0)) return out.Refuse("Unacceptable Second Base Pressure Value...", Dat(Second_Pressure));
  // A second volume of 0 has nothing to be compared with: the difference would have no value.
  if (!(v2 > 0)) return out.Refuse("Unacceptable Second Volume Value...", Dat(Second_Volume));
  if (!(tb2 > 0)) return out.Refuse("Unacceptable Second Base Temperature Value...", Dat(Second_Temperature));
  // For 980 at 15 psia restated at 14.7 psia and the same temperature, this is 15 * 980 / 14.7 =
  // 1000. A first volume of 1020 is then 2 % above it; a negative result means the first volume is
  // the smaller.
  const double v2_at_1 = static_cast<double>(pb2) * v2 / pb1 * tb1 / tb2;
  const float difference = static_cast<float>((v1 - v2_at_1) / v2_at_1 * 100);
  out.Show_Value(Second_At_First, v2_at_1 / in.Factor("VOLUS", First_Volume), in.Decimals(Second_At_First),
                 in.Unit(First_Volume));
  out.Show_Value(Difference, difference, in.Decimals(Second_At_First), "%");
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

// The volume not named by the key is read and the named one overwritten. When zf is 0 the function
// returns before zb is set, so zb keeps the caller's value.
bool Calc_Qstd(const std::string& key, float p1, double& q1, float t1, float pb, double& qb, float tb,
               std::int16_t zf_method, float& zf, float& zb, float patm, float sg, const std::string& gas_file,
               std::int16_t& violation, Calc_Dialogue& dialogue) {
  zf = Compressibility(zf_method, p1, patm, pb, tb, sg, t1, gas_file, violation,
                       "An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To "
                       "Unity (1.0)...",
                       dialogue);
  if (zf == 0) return false;
  // The base factor uses the same method at pb and tb, so both factors come from one source and
  // their ratio is consistent.
  zb = Compressibility(zf_method, pb, patm, pb, tb, sg, tb, gas_file, violation,
                       "An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity "
                       "(1.0)...",
                       dialogue);
  if (zb == 0) return false;
  using X = long double;
  // Widening the first operand makes the whole product long double, so the float inputs are not
  // multiplied in single precision. With p1 147, pb 14.7, equal temperatures, zf 0.9, zb 1 and qb
  // 1000, q1 is 90. If a divisor is not positive, 9999999 is returned instead.
  if (key == "Q1") q1 = tb > 0 && p1 > 0 && zb > 0 ? static_cast<double>(X(t1) * pb * zf * qb / (X(p1) * tb * zb)) : 9999999;
  if (key == "Q2") qb = t1 > 0 && pb > 0 && zf > 0 ? static_cast<double>(X(p1) * tb * zb * q1 / (X(t1) * pb * zf)) : 9999999;
  return true;
}

// Exactly one key matches and only its argument changes; an unknown key changes nothing. Each
// quotient pairs two like quantities, so any units cancel provided both sides use the same ones
// and temperatures are absolute.
void Calc_PTV(const std::string& key, float& p1, float& t1, double& q1, float& p2, float& t2, double& q2) {
  using X = long double;
  auto q = [](X a, X b) -> X {
    if (b == 0) throw Calc_Fault{};
    return a / b;
  };
  // With equal temperatures, q2 200, q1 100 and p2 15, p1 is 1 * 2 * 15 = 30.
  if (key == "P1") p1 = static_cast<float>(q(t1, t2) * q(q2, q1) * p2);
  if (key == "T1") t1 = static_cast<float>(q(p1, p2) * q(q1, q2) * t2);
  if (key == "Q1") q1 = static_cast<double>(q(t1, t2) * q(p2, p1) * q2);
  if (key == "P2") p2 = static_cast<float>(q(t2, t1) * q(q1, q2) * p1);
  if (key == "Q2") q2 = static_cast<double>(q(p1, p2) * q(t2, t1) * q1);
  if (key == "T2") t2 = static_cast<float>(q(p2, p1) * q(q2, q1) * t1);
}

// The run is returned however Qstd ends, so a refused one still carries the values worked out
// before the refusal.
Volume_Run Run_Qstd(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Volume_Run out;
  Qstd(in, gas, dialogue, out);
  return out;
}

Volume_Run Run_QBase(const Calc_Snapshot& in) {
  Volume_Run out;
  QBase(in, out);
  return out;
}

Volume_Run Run_PFactor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Volume_Run out;
  PFactor(in, gas, dialogue, out);
  return out;
}

// The refusals inside QCompare are plain returns, so this single exit covers both a refused and a
// finished comparison.
Volume_Run Run_QCompare(const Calc_Snapshot& in) {
  Volume_Run out;
  QCompare(in, out);
  return out;
}

}  // namespace kx
