// AGA Report No. 3 (1992), engineering form at standard conditions (14.73 psia, 519.67 R):
// Qs = Cd Fn Y Ftf Fgr Fpv sqrt(Pf1 hw), Cd = Fc + Fsl the flange-tap coefficient; pipe taps
// keep the 1985 basic orifice and Reynolds number factors. Base flow Qb = Qs (Ps/Pb)(Tb/Ts)(Zb/Zs).
#include <cfloat>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "common/globals.h"
#include "common/notices.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/orifice.h"

namespace kx {

namespace {

// Flange-tap coefficient constants of AGA Report No. 3 (1992), Part 1 (Reader-Harris/Gallagher).
constexpr double A0 = 0.5961, A1 = 0.0291, A2 = -0.229, A3 = 0.003, A4 = 2.8, A5 = 0.000511, A6 = 0.021;
constexpr double S1 = 0.0049, S2 = 0.0433, S3 = 0.0712, S4 = -0.1145, S5 = -0.23, S6 = -0.0116, S7 = -0.52,
                 S8 = -0.14;

constexpr float Ps = 14.73f;
constexpr float Ts = 519.67f;

double Tap_A(double beta, double ReD) { return Power(19000 * beta / ReD, 0.8); }

// The user's dialogue for a run of trial solutions: each question reaches the user once and
// its answer stands for the trials after; each notice is shown once.
class Once_Dialogue : public Calc_Dialogue {
 public:
  explicit Once_Dialogue(Calc_Dialogue& user) : user_(user) {}
  bool Ask(const Msg_Request& question) override {
    const auto found = answers_.find(question.text);
    if (found != answers_.end()) return found->second;
    const bool answer = user_.Ask(question);
    answers_.emplace(question.text, answer);
    return answer;
  }
  void Tell(const Msg_Request& notice) override {
    if (told_.insert(notice.text).second) user_.Tell(notice);
  }

 private:
  Calc_Dialogue& user_;
  std::map<std::string, bool> answers_;
  std::set<std::string> told_;
};

}  // namespace

void Check_Orifice_Inputs(const Orifice_Inputs& in) {
  const std::string& sel = in.Solve_For;
  const bool physical = in.Gas.Base_Pressure > 0 && in.Gas.Base_Temperature > 0 && in.P > 0 && in.Tf > 0 &&
                        in.Patm >= 0 && in.D >= 0 && (sel == "Q" || in.Q >= 0) && (sel == "DP" || in.hw >= 0) &&
                        (sel == "ORF" || in.d >= 0);
  if (!physical) throw Engineering_Fault("an input outside its physical range");
}

Orifice_Outcome Differential_At_Downstream_Tap(Orifice_Equation eq, const Orifice_Inputs& in, Calc_Dialogue& dialogue) {
  Once_Dialogue once(dialogue);
  Orifice_Inputs trial = in;
  trial.Solve_For = "DP";
  Orifice_Outcome out;
  bool ended = false;
  // The differential that the upstream pressure of the trial differential h gives, less h.
  auto short_of = [&](float h) {
    trial.hw = h;
    out = eq(trial, once);
    ended = out.Status != Meter_Status::Completed || out.Zf < 0;
    if (!ended && !(std::isfinite(out.hw) && out.hw >= 0)) throw Engineering_Fault("no differential");
    return static_cast<double>(out.hw) - h;
  };
  // The differential falls as the upstream pressure rises, so the one sought lies between 0
  // and the differential at the static pressure itself.
  double lo = 0, g_lo = short_of(0);
  if (ended || g_lo < Tol_Pressure) return out;
  double hi = g_lo, g_hi = short_of(static_cast<float>(hi));
  if (ended || std::fabs(g_hi) < Tol_Pressure) return out;
  // False position, the end that stays halved (Illinois), halving where a step stalls.
  int side = 0;
  for (int pass = 0; pass < 200; ++pass) {
    double h = hi - g_hi * (hi - lo) / (g_hi - g_lo);
    if (!(h > lo && h < hi)) h = (lo + hi) / 2;
    const double g = short_of(static_cast<float>(h));
    if (ended || std::fabs(g) < Tol_Pressure) return out;
    if (g > 0) {
      lo = h;
      g_lo = g;
      if (side == 1) g_hi /= 2;
      side = 1;
    } else {
      hi = h;
      g_hi = g;
      if (side == -1) g_lo /= 2;
      side = -1;
    }
    if (static_cast<float>(lo) == static_cast<float>(hi)) break;
  }
  throw Engineering_Fault("the differential at the downstream tap does not settle");
}

double Calc_Fc_92(double beta, double D, double ReD) {
  if (!(ReD > 0) || !(D > 0)) return 0;
  const double A = Tap_A(beta, ReD);
  const double L = 1 / D;  // flange taps: L1 = L2 = 1 in / D
  const double M2 = Divide(2 * L, 1 - beta);
  const double B = Divide(std::pow(beta, 4), 1 - std::pow(beta, 4));
  double Fc = A0 + A1 * beta * beta + A2 * std::pow(beta, 8) +
              (S2 + S3 * std::exp(-8.5 * L) + S4 * std::exp(-6.0 * L)) * (1 + S5 * A) * B +
              S6 * (M2 + S7 * Power(M2, 1.3)) * Power(beta, 1.1) * (1 + S8 * A);
  if (D < A4) Fc += A3 * (1 - beta) * (A4 - D);
  return Fc;
}

double Calc_Fsl_92(double beta, double ReD) {
  if (!(ReD > 0)) return 0;
  const double A = Tap_A(beta, ReD);
  return A5 * Power(1e6 * beta / ReD, 0.7) + (A6 + S1 * A) * std::pow(beta, 4) * std::pow(1e6 / ReD, 0.35);
}

double Calc_Reynolds_92(double Q, float P, float gravity, float viscosity, double diameter, float T, float z_air) {
  return Divide(0.0114541 * Q * P * gravity, viscosity * diameter * T * z_air);
}

double Calc_Y_92(double beta, float k, float hw, float P, double& x1, int static_tap, int tap) {
  const double water = static_cast<double>(Inches_Water_Per_Psi) * P;
  x1 = static_tap == 3 ? Divide(hw, water) : Divide(hw, hw + water);
  double coefficient;
  if (tap == 0) {
    coefficient = 0.41 + 0.35 * std::pow(beta, 4);
  } else if (tap == 1) {
    coefficient = 0.333 + 1.145 * (beta * beta + 0.7 * std::pow(beta, 5) + 12 * std::pow(beta, 13));
  } else {
    return 0;
  }
  return 1 - coefficient * Divide(x1, k);
}

namespace {
Orifice_Outcome Solve_AGA3_92(const Orifice_Inputs& in, Calc_Dialogue& dialogue);
}  // namespace

Orifice_Outcome Eq_AGA3_92(const Orifice_Inputs& in, Calc_Dialogue& dialogue) {
  Check_Orifice_Inputs(in);
  // At the downstream tap the upstream pressure holds the differential being solved.
  if (in.Solve_For == "DP" && in.Static_Tap != 3 && in.Q > 0) return Differential_At_Downstream_Tap(Solve_AGA3_92, in, dialogue);
  return Solve_AGA3_92(in, dialogue);
}

namespace {

// One solution, the upstream pressure of a downstream tap taken with the differential as given:
// the factors of the geometry and the gas, then the quantity solved for, then the detail lines.
// Each step reads and writes this state, in the order Solve_AGA3_92 calls them.
struct AGA3_92_Run {
  AGA3_92_Run(const Orifice_Inputs& inputs, Calc_Dialogue& user)
      : in(inputs),
        dialogue(user),
        out(Unsolved(inputs)),
        flange(inputs.Tap == 0),
        k(inputs.Gas.Specific_Heat_Ratio),
        mu(inputs.Gas.Viscosity),
        Pb(inputs.Gas.Base_Pressure),
        Tb(inputs.Gas.Base_Temperature),
        Pf1(inputs.Static_Tap == 3 ? inputs.P : inputs.P + inputs.hw / Inches_Water_Per_Psi),
        orifice_expansion((inputs.Tf - inputs.Tr_Orifice) * static_cast<double>(inputs.Alpha_Orifice) + 1),
        d(inputs.d * orifice_expansion),
        D(inputs.D * ((inputs.Tf - inputs.Tr_Tube) * static_cast<double>(inputs.Alpha_Tube) + 1)),
        sel(inputs.Solve_For) {}

  const Orifice_Inputs& in;
  Calc_Dialogue& dialogue;
  Orifice_Outcome out;
  const bool flange;
  const float k, mu, Pb, Tb;
  double beta = 0.5, Ev = 0, Fc = 1.0, Fsl = 0, Qs = 0, Fn = 0, Fb = 0, E = 0;
  static constexpr double Fpb = 1.0, Ftb = 1.0;
  const float Pf1;
  const double orifice_expansion;
  double d;
  const double D;
  const std::string& sel;
  double x1 = 0, Y = 0, Ftf = 0, Fpv = 0, Fgr = 0, to_standard = 0, Q1 = 0;
  float Zb = 0, Zf = 0, Zs = 0, Gr = 0;

  // The velocity of approach of the current bore.
  void Approach() {
    if (d > 0 && D > 0) {
      beta = d / D;
      Ev = 1 / Root(1 - std::pow(beta, 4));
    } else {
      Ev = 0;
    }
  }

  // The numeric conversion factor of the current d and beta; pipe taps keep Fb and E for the
  // Reynolds number factor.
  void Numeric_Factor() {
    if (flange) {
      Fn = 338.196 * d * d * Ev;
    } else {
      E = Calc_E_Factor_85(d, D, 1);
      Fb = Calc_Fb_85(d, D, E, 1);
      Fn = Fb;
    }
  }

  // The Reynolds-number factors of a flow q at pressure P and temperature T: the flange taps'
  // coefficient on the tube's number, the pipe taps' numeric factor on the bore's.
  void Reynolds_Factors(double q, float P, float T) {
    if (flange) {
      const double ReD = Calc_Reynolds_92(q, P, Gr, mu, D, T, Air_Z_Standard);
      Fc = Calc_Fc_92(beta, D, ReD);
      Fsl = Calc_Fsl_92(beta, ReD);
    } else {
      Fn = Fb * (1 + Divide(E, Calc_Reynolds_92(q, P, Gr, mu, d, T, Air_Z_Standard)));
    }
  }

  // The geometry's factors and the flowing temperature factor.
  void Geometry() {
    if (sel != "ORF" && d > 0 && D > 0) Approach();
    Numeric_Factor();
    Y = Calc_Y_92(beta, k, in.hw, Pf1, x1, 3, in.Tap);
    Ftf = Root(Divide(Ts, in.Tf));
  }

  // The flowing, base and standard compressibilities and the real-gas relative density; false
  // where the method cannot give them or the user declined its question.
  bool Gas_Factors() {
    const Gas_Record& gas = in.Gas;
    if (gas.ZF_Method != ZF_Entered) {
      std::int16_t violation = 0;
      float flowing_out = 0, base_out = 0;
      const bool ok = Meter_Z_Flowing_Base(gas, Pf1, in.Tf, in.Patm, Ps, Ts, flowing_out, base_out, violation,
                                           out.Zf, out.Zb, dialogue) &&
                      Meter_Z(gas.ZF_Method, Ps, in.Patm, Ps, Ts, gas.Specific_Gravity, Ts, gas.Gas_Prop_File_Name,
                              base_out, violation, false, out.Zs, dialogue);
      out.Violation = violation != 0;
      if (!ok) {
        out.Status = Meter_Status::Z_Not_Supported;
        return false;
      }
    }
    Zb = out.Zb;
    Zf = out.Zf;
    Zs = out.Zs;
    Fpv = Root(Divide(Zs, Zf));
    if (!Real_Gas_Gravity(gas, Zb, Gr, out.Violation, dialogue)) {
      out.Zf = -1.0f;
      out.Status = Meter_Status::Gravity_Declined;
      return false;
    }
    Fgr = Power(Gr, -0.5);
    to_standard = (static_cast<double>(Pb) / Ps) * (static_cast<double>(Ts) / Tb) * Divide(Zs, Zb);
    return true;
  }

  // The flow its Reynolds-number factors give for a trial flow q, the factors left as they are.
  double Flow_Given_By(double q, double K) const {
    const double re = Calc_Reynolds_92(q, Ps, Gr, mu, D, Ts, Air_Z_Standard);
    return flange ? (Calc_Fc_92(beta, D, re) + Calc_Fsl_92(beta, re)) * K * Fn
                  : K * Fb * (1 + Divide(E, Calc_Reynolds_92(q, Ps, Gr, mu, d, Ts, Air_Z_Standard)));
  }

  // The flow of the given differential; false where it is none at all (the run ends there,
  // with no detail).
  bool Solve_Flow() {
    const double K = Y * Fpb * Ftb * Ftf * Fgr * Fpv * Root(static_cast<double>(Pf1) * in.hw);
    Q1 = K * Fn;
    if (Q1 == 0) {
      out.Q = 0;
      out.Detail.clear();
      return false;
    }
    double Qn = Q1;
    int pass = 0;
    for (; pass < 30; ++pass) {
      Reynolds_Factors(Q1, Ps, Ts);
      const double qc = (Fc + Fsl) * K * Fn;
      Qn = Checked(Q1 - Divide(qc - Q1, qc / (Q1 * Q1) - 1));
      if (std::fabs(Qn - Q1) <= 0.0001) break;
      Q1 = Qn;
    }
    // A start flow that does not move in the first pass is taken as no solution.
    Qs = Qn;
    if (pass > 0) {
      // The flow whose Reynolds-number factors give it back: where the passes do not settle
      // (a low Reynolds number), halved to, since Q less what the factors give grows with Q.
      if (!(Qs > 0) || std::fabs(Flow_Given_By(Qs, K) - Qs) > 1e-7 * std::fabs(Qs)) {
        if (!(K > 0)) throw Engineering_Fault("no flow");
        Qs = Flow_Giving_Itself([&](double q) { return q - Flow_Given_By(q, K); }, Q1 > 0 ? Q1 : 1);
        Reynolds_Factors(Qs, Ps, Ts);
      }
    }
    out.Q = pass == 0 ? 0.0 : Divide(Qs, to_standard);
    return true;
  }

  // The differential that passes the given flow.
  void Solve_Differential() {
    if (!(in.Q > 0)) {
      out.hw = 0;
      return;
    }
    Qs = in.Q * to_standard;
    Reynolds_Factors(in.Q, Pb, Tb);
    const double K = (Fc + Fsl) * Fn * Fpb * Ftb * Ftf * Fgr * Fpv * Root(Pf1);
    float hprev = static_cast<float>(Power(Divide(Qs, K), 2));
    double h = hprev;
    for (int pass = 0; pass < 20; ++pass) {
      Y = Calc_Y_92(beta, k, hprev, Pf1, x1, 3, in.Tap);
      h = Power(Divide(Divide(Qs, K), Y), 2);
      if (!(h <= FLT_MAX)) break;
      out.hw = static_cast<float>(h);
      if (std::fabs(out.hw - hprev) < Tol_Pressure) break;
      hprev = out.hw;
    }
    // The flow K Y sqrt(hw) grows with hw until Y, falling linearly, reaches 2/3.
    auto passes = [&](double hw) { return K * Calc_Y_92(beta, k, static_cast<float>(hw), Pf1, x1, 3, in.Tap) * std::sqrt(hw); };
    const double top = Divide(1, 3 * (1 - Calc_Y_92(beta, k, 1, Pf1, x1, 3, in.Tap)));
    h = Differential_Passing(passes, Qs, top, h);
    if (!(h <= FLT_MAX)) throw Engineering_Fault("overflow");
    out.hw = static_cast<float>(h);
    Y = Calc_Y_92(beta, k, out.hw, Pf1, x1, 3, in.Tap);
  }

  // The flow a bore of diameter b passes at the given differential, its factors left as they
  // stand for b.
  double Flow_Of_Bore(double b, double K) {
    d = b;
    Approach();
    Numeric_Factor();
    Reynolds_Factors(in.Q, Pb, Tb);
    Y = Calc_Y_92(beta, k, in.hw, Pf1, x1, 3, in.Tap);
    return (Fc + Fsl) * K * Fn * Y;
  }

  // The bore that passes the given flow at the given differential.
  void Solve_Bore() {
    if (!(in.Q > 0) || !(Zf > 0)) {
      d = 0;
    } else {
      Qs = in.Q * to_standard;
      d = 0.5 * D;
      const double K = Fpb * Ftb * Ftf * Fgr * Fpv * Root(static_cast<double>(Pf1) * in.hw);
      // Passes that run past the tube find no plate in it (the calculation error).
      for (int pass = 0; pass < 30; ++pass) {
        Q1 = Flow_Of_Bore(d, K);
        if (std::fabs(Qs - Q1) < 0.0001) break;
        d = d * Root(Divide(Qs, Q1));
      }
      if (!(d > 0 && d < D && std::fabs(Flow_Of_Bore(d, K) - Qs) <= 1e-6 * Qs)) Halve_To_Bore(K);
    }
    out.d = static_cast<float>(Divide(d, orifice_expansion));
  }

  // Passes that wander inside the tube without settling: the first bore that passes the flow,
  // halved to.
  void Halve_To_Bore(double K) {
    auto passes = [&](double b) {
      try {
        return Flow_Of_Bore(b, K);
      } catch (const Engineering_Fault&) {
        return -HUGE_VAL;
      }
    };
    double lo = 0, hi = 0;
    for (int j = 1; j < 1000 && hi == 0; ++j) {
      const double b = D * j / 1000.0;
      if (passes(b) >= Qs)
        hi = b;
      else
        lo = b;
    }
    if (hi == 0) throw Engineering_Fault("no orifice in the tube passes the flow");
    for (int i = 0; i < 200 && static_cast<float>(lo) != static_cast<float>(hi); ++i) {
      const double mid = (lo + hi) / 2;
      (passes(mid) < Qs ? lo : hi) = mid;
    }
    Q1 = Flow_Of_Bore(hi, K);
  }

  // The detail lines of the solution.
  void Write_Detail() {
    const double ReD = Calc_Reynolds_92(Qs, Ps, Gr, mu, D, Ts, Air_Z_Standard);
    const double Red = d > 0 ? Calc_Reynolds_92(Qs, Ps, Gr, mu, d, Ts, Air_Z_Standard) : 0;
    const double Cd = Fc + Fsl;
    const double hw = out.hw;
    const char* f6 = "0.000000";
    const char* f3 = "0.000";
    std::string& t = out.Detail;
    Detail_Line(t, "Calculated Orifice Diameter (d) = ", d, f6, " Inches");
    Detail_Line(t, "Calculated Run Diameter (D) = ", D, f6, " Inches");
    Detail_Line(t, "Beta Factor (B) = ", beta, f6, "", true);
    Detail_Line(t, "Velocity Of Approach Factor (Ev) = ", Ev, f6);
    Detail_Line(t, "Pressure Ratio (x1) = ", x1, f6);
    Detail_Line(t, "Expansion Factor (Y1) = ", Y, f6, "", true);
    Detail_Line(t, "Numeric Conversion Factor (Fn) = ", Fn, f6);
    Detail_Line(t, "Orifice Calculation Factor (Fc) = ", Fc, f6);
    Detail_Line(t, "Orifice Slope Factor (Fsl) = ", Fsl, f6);
    Detail_Line(t, "Coefficient Of Discharge (Cd = Fc + Fsl) = ", Cd, f6);
    Detail_Line(t, "Base Pressure Factor (Fpb) = ", Fpb, f6);
    Detail_Line(t, "Base Temperature Factor (Ftb) = ", Ftb, f6);
    Detail_Line(t, "Flowing Temperature Factor (Ftf) = ", Ftf, f6);
    Detail_Line(t, "Real Gas Relative Density Factor (Fgr) = ", Fgr, f6, "", true);
    Detail_Line(t, "Standard Air Compressibility Factor (ZsAir) = ", Air_Z_Standard, f6);
    Detail_Line(t, "Standard Compressibility Factor (Zs) = ", Zs, f6);
    Detail_Line(t, "Base Air Compressibility Factor (ZbAir) = ", 0.99959, f6);
    Detail_Line(t, "Base Compressibility Factor (Zb) = ", Zb, f6);
    Detail_Line(t, "Compressibility Factor (Zf) = ", Zf, f6);
    Detail_Line(t, "Supercompressibility Factor (Fpv) = ", Fpv, f6, "", true);
    Detail_Line(t, "Tube Reynolds Number (ReD) = ", ReD, "0");
    Detail_Line(t, "Orifice Reynolds Number (Red) = ", Red, "0", "", true);
    Detail_Line(t, "Static Upstream Pressure (Pf1) = ", Pf1, f3, " Psi (abs)");
    Detail_Line(t, "Atmospheric Pressure (Patm) = ", in.Patm, f3, " Psi (abs)", true);
    Detail_Line(t, "Standard Pressure (Ps) = ", Ps, f3, " Psi (abs)");
    Detail_Line(t, "Standard Temperature (Ts) = ", Ts, f3, " Deg R", true);
    Detail_Line(t, "Extension = ", Root(Pf1 * hw), f6, "", true);
    Detail_Line(t, "Composite Orifice Factor (C') = ", Cd * Fn * Y * Fpb * Ftb * Ftf * Fgr * Fpv, f6, "", true);
    Detail_Line(t, "Volumetric Flow Rate, Standard (Qs) = ", Qs, "0", " Cfh");
    Detail_Line(t, "Volumetric Flow Rate, Base (Qb) = ", out.Q, "0", " Cfh", true);
    if (sel == "ORF" || sel == "Q") Detail_Line(t, "Solution Flow Error (Q - Q1) = ", Qs - Q1, f6, " Cfh");
  }

  // The method's limits, told as warnings.
  void Warn_Limits() {
    const double ReD = Calc_Reynolds_92(Qs, Ps, Gr, mu, D, Ts, Air_Z_Standard);
    if (beta < 0.1 || beta > 0.75)
      dialogue.Tell(Warning_Request("The Orifice To Run Size Ratio Is Outside The Limits Of This Method - Results May Be In Error..."));
    if (ReD < 4000)
      dialogue.Tell(Warning_Request("The Reynolds Number Is Outside The Limits Of This Method - Results May Be In Error..."));
    if (D * beta <= 0.45)
      dialogue.Tell(Warning_Request("The Orifice Size Is Outside The Limits Of This Method - Results May Be In Error..."));
  }
};

Orifice_Outcome Solve_AGA3_92(const Orifice_Inputs& in, Calc_Dialogue& dialogue) {
  AGA3_92_Run run(in, dialogue);
  run.Geometry();
  if (!run.Gas_Factors()) return run.out;
  if (run.sel == "Q") {
    if (!run.Solve_Flow()) return run.out;
  } else if (run.sel == "DP") {
    run.Solve_Differential();
  } else if (run.sel == "ORF") {
    run.Solve_Bore();
  }
  run.Write_Detail();
  run.Warn_Limits();
  return run.out;
}

}  // namespace

}  // namespace kx
