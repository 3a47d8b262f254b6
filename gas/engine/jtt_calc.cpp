/*
 * Solves the linear Joule-Thomson relation T1 - T2 = mu (P1 - P2) for any one of its five
 * quantities, and separately works out mu from a gas composition. Both runs bring the entries to
 * psia and degrees Fahrenheit through Conditions_Of, then refuse bad input through
 * Check_Conditions. Run_JTT solves once and shows the unknown in its own unit. Run_JT_Coefficient
 * evaluates the gas properties at the mean of the two conditions and, where one condition is
 * itself unknown, alternates that with Solve until the unknown stops moving. Refusals travel in
 * the outcome, while arithmetic that leaves the float range throws Calc_Fault.
 */
#include "gas/engine/jtt_calc.h"

#include <cfloat>
#include <cmath>

#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/aga10.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/message_guards.h"

namespace kx {

namespace {

// K/MPa to F/psi.
constexpr double F_Psi_Of_K_MPa = 1.8 * 0.006894757;

// Passes the value through, or throws when it is NaN, infinite or too large for a float, since
// results are later narrowed to float.
double Finite(double value) {
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw Calc_Fault{};
  return value;
}

// The two conditions as the relation reads them.
struct JT_Conditions {
  double mu = 0;            // F/psi
  double P1 = 0, P2 = 0;    // psia
  double T1 = 0, T2 = 0;    // degrees Fahrenheit
  float Atm1 = 0, Atm2 = 0; // psia
  int patm_method = 0;
};

JT_Conditions Conditions_Of(const Calc_Snapshot& in, std::int16_t patm_method) {
  using namespace jtt;
  JT_Conditions c;
  // Each condition at its own site's atmosphere (Elevation 2 in Elevation 1's unit list),
  // whatever unit its pressure is typed in.
  auto atm = [&](int dat) { return static_cast<float>(Finite(Site_Atmosphere(in, patm_method, dat, Elevation1))); };
  // The method is kept because Check_Conditions needs it to judge the two atmospheres.
  c.patm_method = patm_method;
  c.Atm1 = atm(Elevation1);
  c.Atm2 = atm(Elevation2);
  c.mu = in.Single_Value(Coefficient);
  // The factor brings the entry to psi first; the unit then tells Absolute_Pressure how to treat
  // it with this site's atmosphere.
  c.P1 = Finite(Absolute_Pressure(static_cast<double>(in.Single_Value(Pressure1)) * in.Factor("PUS", Pressure1),
                                  in.Unit(Pressure1), double{c.Atm1}));
  c.P2 = Finite(Absolute_Pressure(static_cast<double>(in.Single_Value(Pressure2)) * in.Factor("PUS", Pressure2),
                                  in.Unit(Pressure2), double{c.Atm2}));
  c.T1 = Convert_Temp(in.Unit(Temperature1), "F", in.Single_Value(Temperature1));
  // Both temperatures are read in Temperature 1's unit, and Run_JTT shows them in that unit too.
  c.T2 = Convert_Temp(in.Unit(Temperature1), "F", in.Single_Value(Temperature2));
  Finite(c.T1);
  Finite(c.T2);
  return c;
}

constexpr double Rankine_Offset = 459.67;

// The input checks, the unknown's own field excepted; an empty text when all pass.
bool Check_Conditions(const JT_Conditions& c, int unknown, Calc_Outcome& out) {
  using namespace jtt;
  struct Check {
    bool bad;
    const char* message;
    // Control the refusal points at; -1 when no single field is to blame.
    int dat;
  };
  // The first failing row gives the message, so the order of rows is the order in which faults are
  // reported. Temperatures are tested as a negated comparison so that NaN fails too. An absolute
  // pressure of exactly 0 passes.
  const Check checks[] = {
      {unknown != Coefficient && unknown != Pressure1 && unknown != Temperature1 && unknown != Pressure2 &&
           unknown != Temperature2,
       "No Item Selected For Calculation...", -1},
      {unknown != Pressure1 && c.P1 < 0, "Unacceptable Pressure 1 Value...", Pressure1},
      {unknown != Temperature1 && !(c.T1 + Rankine_Offset > 0), "Unacceptable Temperature 1 Value...", Temperature1},
      {!Atmosphere_Acceptable(c.Atm1, c.patm_method), "Unacceptable Atmospheric Pressure 1 Value...", Elevation1},
      {unknown != Pressure2 && c.P2 < 0, "Unacceptable Pressure 2 Value...", Pressure2},
      {unknown != Temperature2 && !(c.T2 + Rankine_Offset > 0), "Unacceptable Temperature 2 Value...", Temperature2},
      {!Atmosphere_Acceptable(c.Atm2, c.patm_method), "Unacceptable Atmospheric Pressure 2 Value...", Elevation2},
  };
  for (const Check& k : checks)
    if (k.bad) {
      if (k.dat < 0)
        out.Refuse(k.message);
      else
        out.Refuse(k.message, Control_Ref{Role::DAT, k.dat});
      return false;
    }
  return true;
}

// Solves the unknown of `c` in place by the relation; false (with the refusal) when the
// other four admit no solution.
bool Solve(int unknown, JT_Conditions& c, Calc_Outcome& out) {
  using namespace jtt;
  // One of these differences still holds the unknown's old value; each case below uses only the
  // ones made of known values.
  const double dP = c.P1 - c.P2, dT = c.T1 - c.T2;
  switch (unknown) {
    case Coefficient:
      // Equal pressures leave the coefficient undetermined and would divide by zero.
      if (dP == 0) {
        out.Refuse("Unacceptable Pressure Values - The Two Pressures Must Differ...",
                   Control_Ref{Role::DAT, Pressure2});
        return false;
      }
      c.mu = Finite(dT / dP);
      return true;
    case Pressure1:
    case Pressure2:
      // With a zero coefficient temperature does not depend on pressure, so no pressure follows
      // from the temperatures.
      if (c.mu == 0) {
        out.Refuse("Unacceptable Joule-Thompson Coefficient Value...", Control_Ref{Role::DAT, Coefficient});
        return false;
      }
      if (unknown == Pressure1)
        c.P1 = Finite(c.P2 + dT / c.mu);
      else
        c.P2 = Finite(c.P1 - dT / c.mu);
      // The field has already been overwritten when this refuses, so a caller that still needs the
      // old conditions must pass a copy.
      if ((unknown == Pressure1 ? c.P1 : c.P2) < 0) {
        out.Refuse("No Solution - The Calculated Pressure Is Below Zero Absolute - Check The Entered Values...");
        return false;
      }
      return true;
    case Temperature1:
    case Temperature2:
      // From 1000 psia and 100 F down to 500 psia with mu = 0.05, Temperature 2 is 100 - 0.05 *
      // 500 = 75 F.
      if (unknown == Temperature1)
        c.T1 = Finite(c.T2 + c.mu * dP);
      else
        c.T2 = Finite(c.T1 - c.mu * dP);
      if (!((unknown == Temperature1 ? c.T1 : c.T2) + Rankine_Offset > 0)) {
        out.Refuse("No Solution - The Calculated Temperature Is Below Absolute Zero - Check The Entered Values...");
        return false;
      }
      return true;
    default: return false;
  }
}

}  // namespace

JTT_Run Run_JTT(const Calc_Snapshot& in, std::int16_t patm_method) {
  using namespace jtt;
  using namespace jtt;
  JTT_Run out;
  JT_Conditions c = Conditions_Of(in, patm_method);
  // Filled in before the checks, so that a refused run still reports the atmospheres it used.
  out.Atm_Pressure1 = c.Atm1;
  out.Atm_Pressure2 = c.Atm2;
  const int unknown = in.solve_for;
  // The checks must come first: they turn away an unknown that is none of the five, for which
  // Solve returns false without a message.
  if (!Check_Conditions(c, unknown, out) || !Solve(unknown, c, out)) return out;
  // Reverses the steps of Conditions_Of: back from absolute for the unit shown, then divided by
  // the unit's factor, which therefore must not be zero.
  auto pressure = [&](int dat, double psia, float atm) {
    const float f = in.Factor("PUS", dat);
    if (!(f != 0)) throw Calc_Fault{};
    out.Show_Value(dat, Shown_From_Absolute(psia, in.Unit(dat), double{atm}) / f, in.Decimals(dat));
  };
  switch (unknown) {
    case Coefficient:
      out.Show_Value(Coefficient, c.mu, in.Decimals(Coefficient));
      break;
    case Pressure1:
      pressure(Pressure1, c.P1, c.Atm1);
      break;
    case Pressure2:
      pressure(Pressure2, c.P2, c.Atm2);
      break;
    case Temperature1:
      out.Show_Value(Temperature1, Convert_Temp("F", in.Unit(Temperature1), static_cast<float>(c.T1)),
                     in.Decimals(Temperature1));
      break;
    case Temperature2:
      out.Show_Value(Temperature2, Convert_Temp("F", in.Unit(Temperature1), static_cast<float>(c.T2)),
                     in.Decimals(Temperature2));
      break;
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

// The coefficient is the only value shown, even when another item is being solved for; that item
// is estimated just to place the mean condition.
JT_Coefficient_Run Run_JT_Coefficient(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace jtt;
  using namespace jtt;
  JT_Coefficient_Run out;
  JT_Conditions c = Conditions_Of(in, gas.Patm_Method);
  out.Atm_Pressure1 = c.Atm1;
  out.Atm_Pressure2 = c.Atm2;
  if (Upper_Case(gas.Gas_Prop_File_Name) == "NONE" || gas.Gas_Prop_File_Name.empty()) {
    out.Refuse("No Gas Properties File Assigned. The Selected Method Requires Gas Properties...");
    return out;
  }
  // The coefficient's own field is never needed; the other unknown is worked out on the way.
  const int unknown = in.solve_for == Coefficient ? -1 : in.solve_for;
  JT_Conditions check = c;
  // Naming the coefficient as the unknown makes all four pressures and temperatures subject to the
  // checks.
  if (!Check_Conditions(check, unknown < 0 ? Coefficient : unknown, out)) return out;
  // A first estimate of an unknown pressure or temperature: that of the other condition.
  if (unknown == Pressure1) c.P1 = c.P2;
  if (unknown == Pressure2) c.P2 = c.P1;
  if (unknown == Temperature1) c.T1 = c.T2;
  if (unknown == Temperature2) c.T2 = c.T1;
  // The property routines take a single atmosphere, so the two sites are averaged.
  const float atm = (c.Atm1 + c.Atm2) / 2;
  // Coefficient in F/psi at one state, P in psia and T in degrees Rankine. Z has to be found
  // first, because it and the density are passed on to the property call.
  auto evaluate = [&](float P, float T, float& mu, Calc_Dialogue& said) -> bool {
    float sg = gas.Specific_Gravity, density = 0;
    std::int16_t violation = 0;
    const float Z = Calc_ZF(ZF_AGA8_Detail, P, atm, gas.Base_Pressure, gas.Base_Temperature, sg, T,
                            gas.Gas_Prop_File_Name, density, violation, 0, said);
    if (!(Z > 0)) return false;
    float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
    std::string text1, text2;
    const float r =
        Calc_Therm_Props(1, 99, P, T, Z, 1, density, atm, gas, H, S, Cv, Cp, JT, text1, text2, said);
    if (r < 0 || (r == 0 && S < 0) || !(Cp > 0)) return false;
    // One K/MPa is 1.8 * 0.006894757 = 0.01241 F/psi, so 4 K/MPa becomes about 0.0496.
    mu = static_cast<float>(Finite(JT * F_Psi_Of_K_MPa));
    return true;
  };
  float mu = 0;
  for (int pass = 0; pass < 30; ++pass) {
    const float P = static_cast<float>((c.P1 + c.P2) / 2);
    // Example with Temperature 2 unknown and 100 F at condition 1: the first mean is 100 F, or
    // 559.67 R; if that yields 75 F for condition 2, the next mean is 87.5 F.
    const float T = static_cast<float>((c.T1 + c.T2) / 2 + Rankine_Offset);
    if (!(P > 0)) {
      out.Refuse("Unacceptable Pressure Value...", Control_Ref{Role::DAT, Pressure1});
      return out;
    }
    float next = 0;
    // Only the first pass speaks to the user; later passes run on a dialogue of their own, so the
    // same questions do not come up again at each step.
    if (pass == 0) {
      Counting_Dialogue counter(dialogue);
      if (!evaluate(P, T, next, counter)) {
        // If a reason has already been given, the run just stops; the general message is for a
        // failure nobody has explained.
        if (counter.Said_Why())
          out.Stop();
        else
          out.Refuse("Error Calculating The Joule-Thompson Coefficient - Check The Entered Values...");
        return out;
      }
    } else {
      Accepted_Dialogue quiet;
      if (!evaluate(P, T, next, quiet) || quiet.errors > 0) break;  // keep the last coefficient
    }
    // Coefficient and mean state are updated together, and only after a successful evaluation, so
    // they still belong to each other when a later pass breaks off.
    mu = next;
    out.Mean_Pressure = P;
    out.Mean_Temperature = T;
    // With all four conditions known the mean is fixed and one pass is enough.
    if (unknown < 0) break;
    JT_Conditions solved = c;
    solved.mu = mu;
    // A refusal while refining is dropped: the loop ends and the coefficient found at the present
    // mean stands as the result.
    Calc_Outcome ignored;
    if (!Solve(unknown, solved, ignored)) break;
    // Solve changes only the unknown among the four conditions, so this is the distance that one
    // value moved, in degrees F or psi.
    const double moved = std::fabs((solved.T1 + solved.T2) - (c.T1 + c.T2)) + std::fabs((solved.P1 + solved.P2) - (c.P1 + c.P2));
    c = solved;
    if (moved < 1e-5) break;
  }
  out.Coefficient = mu;
  out.Show_Value(Coefficient, mu, in.Decimals(Coefficient));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
