// Buried steel and polyethylene pipe at crossings: the API RP 1102 stresses and trial solver,
// the GPTC method and its solvers, the PPI formulas and the screen's checks, result grids and
// faults on snapshots of the External Loading screen.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/number_entry.h"
#include "design/engine/api1102.h"
#include "design/engine/api1102_fits.h"
#include "design/engine/external_calc.h"
#include "design/engine/gptc.h"
#include "design/engine/ppi_formulas.h"

namespace kx {
namespace {

constexpr Control_Ref Pipe{Role::DAT_LST, ext_load::Pipe};

std::string Text(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->text : "<none>";
}

// ---- API RP 1102 ----------------------------------------------------------------------------

// A 12.75 in x 0.25 in pipe at 1000 psi bored under a flexible-pavement tandem road, 6 ft of
// soft-clay cover in a 14.75 in bore, 12 kip wheel load.
struct Api_Case {
  float D = 12.75f, t = 0.25f, P = 1000, W = 14.75f / 12, H = 6, load = 12000;
  std::int16_t soil = 0, crossing = 1;
  float L_G = 0;
  bool bored = true, roadway = true;
  float Stress(Api_Cyclic& c) const {
    return Calc_API_Stresses(D, t, P, W, H, load, soil, crossing, 0, L_G, bored, roadway, c);
  }
};

// With no earth or live load (t / D above the earth-load chart, no wheel load) the effective
// stress is the von Mises stress of the hoop stress on the mean diameter, Poisson's share of it
// and the radial -P, and the hoop stress reported is Barlow's on the outside diameter: the two
// differ by D / (D - t).
TEST(Api_1102, PressureOnlyStressesUseMeanAndOutsideDiameters) {
  Api_Case c;
  c.t = 1.1f;  // t / D = 0.086: K_He is 0
  c.load = 0;
  Api_Cyclic cyc;
  const double hoop = (c.D - c.t) * c.P / (2.0 * c.t);
  const double s2 = 0.275f * hoop, s3 = -c.P;
  const double expected = std::sqrt(0.5 * ((s2 - s3) * (s2 - s3) + (hoop - s2) * (hoop - s2) + (s3 - hoop) * (s3 - hoop)));
  EXPECT_NEAR(c.Stress(cyc), expected, expected * 1e-6);

  float D = c.D, t = c.t, P = c.P, W = c.W, H = c.H, load = 0, S_T = 0, S_Hi = 0, girth = 0, lng = 0;
  ASSERT_TRUE(Calc_API_1102(D, t, P, W, H, load, 0, 1, 0, 0, S_T, S_Hi, girth, lng, "ST", true, true));
  EXPECT_NEAR(S_Hi / hoop, c.D / (c.D - c.t), 1e-5);
}

// The chart-by-chart reading of the case: every factor from its fit, multiplied as RP 1102's
// equations for S_He, delta S_Hh and delta S_Lh say.
TEST(Api_1102, StressesAreTheProductsOfTheChartFactors) {
  const Api_Case c;
  Api_Cyclic cyc;
  const float s = c.Stress(cyc);
  const double S_He = Fit_KHe(c.t, c.D, 0.5f) * Fit_Be(c.H, c.W, 0) * Fit_Ee(c.D, c.W, 1) * 0.069f * c.D;
  const double w = c.load / 144.0, F_i = Fit_Fi(c.H, 1);
  const double dS_H = Fit_KHh(c.t, c.D, 5) * Fit_GHh(c.H, c.D) * 1.0 * 1.0 * F_i * w;
  const double dS_L = Fit_KLh(c.t, c.D, 5) * Fit_GLh(c.H, c.D) * 1.0 * 1.0 * F_i * w;
  EXPECT_NEAR(cyc.dS_H, dS_H, dS_H * 1e-5);
  EXPECT_NEAR(cyc.dS_L, dS_L, dS_L * 1e-5);
  const double hoop = (c.D - c.t) * c.P / (2.0 * c.t);
  const double s1 = S_He + dS_H + hoop, s2 = 0.275f * (hoop + S_He) + dS_L, s3 = -c.P;
  const double expected = std::sqrt(0.5 * ((s2 - s3) * (s2 - s3) + (s1 - s2) * (s1 - s2) + (s3 - s1) * (s3 - s1)));
  EXPECT_NEAR(s, expected, expected * 1e-5);
}

TEST(Api_1102, RailroadDoubleTrackFactors) {
  Api_Case c;
  c.roadway = false;
  c.H = 5;
  c.load = 80000;
  Api_Cyclic single, twin;
  c.crossing = 0;
  c.Stress(single);
  EXPECT_EQ(single.N_H, 1);
  EXPECT_EQ(single.N_L, 1);
  c.crossing = 1;
  c.Stress(twin);
  EXPECT_NEAR(twin.N_H, Fit_NH(5, c.D), 1e-6);
  EXPECT_NEAR(twin.dS_H, single.dS_H * twin.N_H, single.dS_H * 1e-5);

  // The fatigue stresses leave the double-track factor out; the girth weld's takes its factor.
  float D = c.D, t = c.t, P = c.P, W = c.W, H = c.H, load = c.load, S_T = 0, S_Hi = 0, girth = 0, lng = 0;
  ASSERT_TRUE(Calc_API_1102(D, t, P, W, H, load, 0, 1, 0, 7, S_T, S_Hi, girth, lng, "ST", true, false));
  EXPECT_NEAR(lng, single.dS_H, single.dS_H * 1e-5);
  EXPECT_NEAR(girth, Fit_Girth_Weld(7, 5, c.D) * single.dS_L, single.dS_L * 1e-4);
}

// Fits read beyond their bands: the soft-soil highway stiffness curve is -3.78 at t / D = 0.08
// beside its fixed 1.85, and the double-track curve 0.0368 at 2 in between 6 and 10 ft. The
// stresses take the fixed value and 1 instead.
TEST(Api_1102, FitsBeyondTheirBandsNeverLowerTheStress) {
  Api_Case c;
  c.D = 10;
  c.t = 0.8f;
  Api_Cyclic cyc;
  c.Stress(cyc);
  const double expected = 1.85f * Fit_GHh(c.H, c.D) * 1.0 * 1.0 * Fit_Fi(c.H, 1) * (c.load / 144.0);
  EXPECT_NEAR(cyc.dS_H, expected, expected * 1e-5);

  Api_Case rail;
  rail.roadway = false;
  rail.D = 2;
  rail.t = 0.1f;
  rail.W = 0.5f;
  rail.H = 8;
  Api_Cyclic twin;
  rail.Stress(twin);
  EXPECT_EQ(twin.N_H, 1);
}

// Each unknown solved with the allowed stress a known case reaches comes back to that case's
// value, on the trial grid of its letter.
TEST(Api_1102, SolversReturnTheTrialThatMeetsTheAllowedStress) {
  const Api_Case c;
  Api_Cyclic cyc;
  const float S = c.Stress(cyc);
  struct Case {
    const char* letter;
    float Api_Case::*field;
    float expected;
    float tolerance;
  };
  for (const Case& k : std::vector<Case>{{"P", &Api_Case::P, 1000, 0},
                                          {"T", &Api_Case::t, 0.25f, 0},
                                          {"L", &Api_Case::load, 12000, 0},
                                          {"D", &Api_Case::D, 12.75f, 0}}) {
    Api_Case v = c;
    v.*(k.field) = -1;
    float S_T = S, S_Hi = 0, girth = 0, lng = 0;
    ASSERT_TRUE(Calc_API_1102(v.D, v.t, v.P, v.W, v.H, v.load, 0, 1, 0, 0, S_T, S_Hi, girth, lng, k.letter, true, true))
        << k.letter;
    EXPECT_NEAR(v.*(k.field), k.expected, k.tolerance) << k.letter;
    EXPECT_LE(S_T, S + 0.5f) << k.letter;
  }
  // The depth is the shallowest quarter foot from 3 ft (6 ft on a railroad) that meets it.
  for (bool roadway : {true, false}) {
    Api_Case v = c;
    v.roadway = roadway;
    float S_T = 40000, S_Hi = 0, girth = 0, lng = 0;
    ASSERT_TRUE(Calc_API_1102(v.D, v.t, v.P, v.W, v.H, v.load, 0, 1, 0, 0, S_T, S_Hi, girth, lng, "H", true, roadway));
    EXPECT_EQ(v.H, roadway ? 3 : 6);
  }
}

TEST(Api_1102, NoTrialMeetingTheAllowedStressIsNoAnswer) {
  for (const char* letter : {"D", "T", "P", "W", "H", "L"}) {
    Api_Case v;
    float S_T = 100, S_Hi = 0, girth = 0, lng = 0;
    EXPECT_FALSE(Calc_API_1102(v.D, v.t, v.P, v.W, v.H, v.load, 0, 1, 0, 0, S_T, S_Hi, girth, lng, letter, true, true))
        << letter;
    EXPECT_EQ(S_T, 100) << letter;
  }
}

TEST(Api_1102, ZeroWallOrDiameterIsACalculationFault) {
  Api_Cyclic cyc;
  Api_Case c;
  c.t = 0;
  EXPECT_THROW(c.Stress(cyc), Calc_Fault);
  c.t = 0.25f;
  c.D = 0;
  EXPECT_THROW(c.Stress(cyc), Calc_Fault);
}

// ---- GPTC -----------------------------------------------------------------------------------

TEST(Gptc, LoadCoefficientAtItsBandEdges) {
  EXPECT_NEAR(Calc_Load_Coef(0.5f, 1, 0), 0.4549, 1e-4);
  EXPECT_FLOAT_EQ(Calc_Load_Coef(0.4999f, 1, 0), 0.455f);
  EXPECT_NEAR(Calc_Load_Coef(15, 1, 0), 2.591, 1e-3);
  EXPECT_FLOAT_EQ(Calc_Load_Coef(15.01f, 1, 0), 2.599f);
  EXPECT_EQ(Calc_Load_Coef(5, 1, 5), 0);
}

// The polynomials follow Marston's closed form within a percent over their range.
TEST(Gptc, LoadCoefficientFollowsMarstonsFormula) {
  for (std::int16_t code = 0; code <= 4; ++code)
    for (float x = 0.5f; x <= 15; x += 0.5f) {
      const double closed = Marston_Load_Coef(x, code);
      EXPECT_NEAR(Calc_Load_Coef(x, 1, code), closed, closed * 0.01) << code << " at " << x;
    }
}

// 12.75 x 0.25 at 500 psi, 4 ft trench 6 ft deep, 16 kip wheel, impact 1.5, 30 degree support,
// saturated topsoil at 120 lbf/ft^3.
struct Gptc_Case {
  float D = 12.75f, t = 0.25f, P = 500, W = 4, H = 6, load = 16000;
  float S_T = 0, S_Hi = 0, S_He = 0;
  bool Solve(const char* letter) {
    return Calc_GPTC(D, t, P, W, H, load, 2, 2, 1, S_T, S_Hi, S_He, 120, letter);
  }
};

TEST(Gptc, SpanglerAndBarlowStresses) {
  Gptc_Case g;
  ASSERT_TRUE(g.Solve("ST"));
  EXPECT_FLOAT_EQ(g.S_Hi, 12.75f * 500 / 0.5f);
  const double C_d = Calc_Load_Coef(6, 4, 2);
  const double W_t = 16000 * 0.0104 * 12.75 * 1.5 / (6 * 3.141592654 * 6) + C_d * 0.0833 * 120 * 4 * 4;
  const double S_He = 3 * 0.235f * W_t * 3e7 * 12.75 * 0.25 / (3e7 * std::pow(0.25, 3) + std::pow(12.75, 3) * 3 * 0.108f * 500);
  EXPECT_NEAR(g.S_He, S_He, S_He * 1e-5);
  EXPECT_FLOAT_EQ(g.S_T, g.S_Hi + g.S_He);
}

TEST(Gptc, SolversComeBackToTheCase) {
  Gptc_Case base;
  ASSERT_TRUE(base.Solve("ST"));
  struct Case {
    const char* letter;
    float Gptc_Case::*field;
    float tolerance;
  };
  for (const Case& k : std::vector<Case>{{"L", &Gptc_Case::load, 1},
                                          {"P", &Gptc_Case::P, 0.01f},
                                          {"T", &Gptc_Case::t, 0.001f},
                                          {"D", &Gptc_Case::D, 0.01f},
                                          {"W", &Gptc_Case::W, 0.002f}}) {
    Gptc_Case g = base;
    g.*(k.field) = k.field == &Gptc_Case::W ? 0.0f : 1.0f;
    g.S_T = base.S_T;
    ASSERT_TRUE(g.Solve(k.letter)) << k.letter;
    EXPECT_NEAR(g.*(k.field), base.*(k.field), k.tolerance) << k.letter;
  }
  // The depth is the first from half the trench width up that meets the allowed stress.
  Gptc_Case h = base;
  h.H = 0;
  ASSERT_TRUE(h.Solve("H"));
  EXPECT_GE(h.H, base.W / 2 + 0.001f);
  EXPECT_LE(h.S_Hi + h.S_He, base.S_T);
}

// An allowed stress below what pressure alone gives has no answer: no width, depth or load, and
// the pressure quadratic's larger root is negative.
TEST(Gptc, UnmetAllowedStressIsNoAnswer) {
  for (const char* letter : {"W", "H", "L", "P"}) {
    Gptc_Case g;
    g.S_T = 1000;
    EXPECT_FALSE(g.Solve(letter)) << letter;
  }
}

// A pipe with no pressure in it still needs a wall for its load: the ring stress alone meets the
// allowed stress, and the wall found gives it back; with no load either, no wall meets it.
TEST(Gptc, WallForNoPressureCarriesTheLoadAlone) {
  Gptc_Case g;
  g.P = 0;
  g.S_T = 20000;
  g.t = 1;
  ASSERT_TRUE(g.Solve("T"));
  EXPECT_GT(g.t, 0);
  EXPECT_LT(2 * g.t, g.D);
  Gptc_Case back = g;
  ASSERT_TRUE(back.Solve("ST"));
  EXPECT_NEAR(back.S_T, 20000, 1);
  Gptc_Case none;
  none.P = 0;
  none.load = 0;
  none.H = 6;
  none.S_T = 20000;
  EXPECT_FALSE(Calc_GPTC(none.D, none.t, none.P, none.W, none.H, none.load, 2, 2, 1, none.S_T, none.S_Hi,
                         none.S_He, 0, "T"));
}

TEST(Gptc, FaultsOfTheFormulas) {
  Gptc_Case l;
  l.S_T = 20000;
  EXPECT_THROW(Calc_GPTC(l.D, l.t, l.P, l.W, l.H, l.load, 2, 9, 1, l.S_T, l.S_Hi, l.S_He, 120, "L"), Calc_Fault);
}

// ---- PPI formulas ---------------------------------------------------------------------------

TEST(Ppi, InfluenceAndSoilSupportTables) {
  struct Case {
    float a, b, expected;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 0.5f, 0.084f},
                                         {0.05f, 0.3f, 0.013f},
                                         {1.35f, 3, 0.2175f},
                                         {0.65f, 0.65f, 0.11725f},
                                         {0.1f, 2.0f, 0.031f},
                                         {0.1f, 2.01f, 0.032f}})
    EXPECT_NEAR(Get_Influence_Value(c.a * 10, c.b * 10, 10), c.expected, 1e-6) << c.a << ", " << c.b;
  for (const Case& c : std::vector<Case>{{4, 1.5f, 1.875f},
                                         {0.3f, 4.5f, 0.9675f},
                                         {0.9f, 2.25f, 0.9625f},
                                         {1, 3.3f, 1},
                                         {6, 1.5f, 1}})
    EXPECT_NEAR(Get_Soil_Support_Factor(1000, c.a * 1000, c.b * 12, 12), c.expected, 1e-6) << c.a << ", " << c.b;
}

TEST(Ppi, BucklingDeflectionAndLoads) {
  float water = 0;
  const float at_grade = Calc_Buckling_Pressure(2, 5, water, 28000, 1000, 12, 1);
  EXPECT_FLOAT_EQ(water, 5);
  water = 10;
  const float dry = Calc_Buckling_Pressure(2, 5, water, 28000, 1000, 12, 1);
  EXPECT_NEAR(at_grade / dry, std::sqrt(0.67), 1e-5);

  float allowed = 0;
  Calc_Ring_Deflection(11, 1, 33, 5, 5, 28000, 1000, 1000, allowed);
  EXPECT_FLOAT_EQ(allowed, 10 * 0.05f);
  Calc_Ring_Deflection(11.01f, 1, 33, 5, 5, 28000, 1000, 1000, allowed);
  EXPECT_FLOAT_EQ(allowed, 10.01f * 0.06f);
  EXPECT_THROW(Calc_Ring_Deflection(11, 1, 33, 5, 5, 28000, 0, 1000, allowed), Calc_Fault);

  const double single = 3 * 1.5 * 16000 / (2 * 3.141592654 * 25) / 144;
  EXPECT_NEAR(Calc_Boussinesq_Load(-1, 5, 16000, 150), single, single * 1e-6);
  EXPECT_NEAR(Calc_Boussinesq_Load(0, 5, 16000, 150), 2 * single, single * 1e-6);
  EXPECT_EQ(Calc_Rectangular_Load_Pressure(2, 8, 0.5f, 5, 50000), 0);
}

// ---- The screen's calculation ---------------------------------------------------------------

// Internal units throughout: the unit lists are left empty (factor 1).
Calc_Snapshot Steel_Screen(int method, int target) {
  Calc_Snapshot s;
  s.decimals.assign(102, 3);
  s.solve_for = target;
  s.controls[{Role::LST, ext_load::Method}].code = method;
  for (auto [ref, text] : std::vector<std::pair<Control_Ref, std::string>>{{Pipe, "12.75"},
                                                                           {Dat(ext_load::Wall), "0.25"},
                                                                           {Dat(ext_load::Pressure), "500"},
                                                                           {Dat(ext_load::Yield), "35000"},
                                                                           {Dat(ext_load::Width), "4"},
                                                                           {Dat(ext_load::Depth), "6"},
                                                                           {Dat(ext_load::Load), "16000"},
                                                                           {Dat(ext_load::Backfill_Density), "120"},
                                                                           {Dat(ext_load::Combined_Stress), "30000"},
                                                                           {Dat(ext_load::Separation), "0"}})
    s.Set_Text(ref.role, ref.index, text);
  s.controls[{Role::DAT_LST, ext_load::Support}].code = method == Api_Method ? 60 : 1;
  s.controls[{Role::DAT_LST, ext_load::Soil}].code = method == Api_Method ? 6 : 2;
  s.controls[{Role::DAT_LST, ext_load::Crossing}].code = method == Api_Method ? 1 : 2;
  s.controls[{Role::DAT_LST, ext_load::Specification}].code = 100;
  s.controls[{Role::DAT_LST, ext_load::Grade}].code = 12000;
  s.controls[{Role::OPT, ext_load::Roadway}].checked = true;
  return s;
}

TEST(External_Calc, SteelChecksInOrder) {
  struct Case {
    int method;
    Control_Ref field;
    const char* text;
    bool roadway;
    const char* message;  // empty: passes
  };
  const std::string depth = "Unacceptable Depth Value - The Value Must Be Greater Than ";
  const std::string od = "Unacceptable Outside Diameter Value...";
  for (const Case& c : std::vector<Case>{
           {Api_Method, Dat(ext_load::Depth), "2.9999", true,
            "Unacceptable Depth Value - The Value Must Be Greater Than 2.9999 ..."},
           {Api_Method, Dat(ext_load::Depth), "3", true, ""},
           {Api_Method, Dat(ext_load::Depth), "5.9999", false,
            "Unacceptable Depth Value - The Value Must Be Greater Than 5.9999 ..."},
           {Api_Method, Dat(ext_load::Depth), "6", false, ""},
           {Gptc_Method, Dat(ext_load::Depth), "0", true,
            "Unacceptable Depth Value - The Value Must Be Greater Than 0.0000 ..."},
           {Api_Method, Pipe, "1.9999", true, "Unacceptable Outside Diameter Value..."},
           {Api_Method, Pipe, "2", true, ""},
           {Api_Method, Pipe, "42", true, ""},
           {Api_Method, Pipe, "42.01", true, "Unacceptable Outside Diameter Value..."},
           {Gptc_Method, Pipe, "99", true, ""},
           {Gptc_Method, Pipe, "99.01", true, "Unacceptable Outside Diameter Value..."},
           {Gptc_Method, Dat(ext_load::Wall), "0", true, "Unacceptable Thickness Value..."},
           {Gptc_Method, Dat(ext_load::Width), "1.0625", true, ""},  // 12 W = D
           {Gptc_Method, Dat(ext_load::Width), "1.06", true, "Unacceptable Trench/Bore Width Value..."},
           {Gptc_Method, Dat(ext_load::Backfill_Density), "-1", true, "Unacceptable Backfill Density Value..."},
           {Gptc_Method, Dat(ext_load::Backfill_Density), "0", true, ""},
           {Api_Method, Dat(ext_load::Backfill_Density), "-1", true, ""},
       }) {
    Calc_Snapshot s = Steel_Screen(c.method, 100);
    s.controls[{Role::OPT, ext_load::Roadway}].checked = c.roadway;
    if (c.field == Pipe) s.Set_Text(Role::DAT, ext_load::Width, "9");
    s.Set_Text(c.field.role, c.field.index, c.text);
    const External_Run run = Run_External(s);
    if (*c.message) {
      EXPECT_EQ(run.message, c.message) << c.text;
      EXPECT_EQ(run.focus, std::optional<Control_Ref>(c.field)) << c.text;
    } else {
      EXPECT_TRUE(run.Done()) << c.text << ": " << run.message;
    }
  }
  Calc_Snapshot none = Steel_Screen(Gptc_Method, 3);
  EXPECT_EQ(Run_External(none).message, "No Parameter Selected For Calculation...");
  Calc_Snapshot empty_stress = Steel_Screen(Gptc_Method, 4);
  empty_stress.Set_Text(Role::DAT, ext_load::Combined_Stress, "");
  EXPECT_EQ(Run_External(empty_stress).message, "Unacceptable Combined Stress Value...");
  empty_stress.solve_for = ext_load::Combined_Stress;
  EXPECT_TRUE(Run_External(empty_stress).Done());
}

// A wall of half the outside diameter or more leaves no bore for the pressure nor a ring to
// deflect: refused when typed, with either steel method and each quantity solved for that is no
// dimension of the pipe. A 12.75 in pipe: 6.37 in computes, 6.375 in and more is refused.
// The width and depth lists offer every diameter unit: 4 ft and 6 ft given in inches, mm or mil
// load the pipe alike, and a depth solved in mil is the one solved in feet (the length class
// alone read 48000 mil as 48000 ft).
TEST(External_Calc, WidthAndDepthInEveryUnitOfTheirListLoadAlike) {
  for (int method : {Gptc_Method, Api_Method}) {
    SCOPED_TRACE(method);
    const double feet = Text_To_Value(Text(Run_External(Steel_Screen(method, 100)), Dat(ext_load::Combined_Stress)));
    ASSERT_GT(feet, 0);
    const std::tuple<const char*, const char*, const char*> units[] = {
        {"Inches", "48", "72"}, {"mm", "1219.2", "1828.8"}, {"mil", "48000", "72000"}};
    for (auto [unit, width, depth] : units) {
      Calc_Snapshot s = Steel_Screen(method, 100);
      s.Set_Text(Role::UNIT_LST, ext_load::Width, unit);
      s.Set_Text(Role::UNIT_LST, ext_load::Depth, unit);
      s.Set_Text(Role::DAT, ext_load::Width, width);
      s.Set_Text(Role::DAT, ext_load::Depth, depth);
      EXPECT_NEAR(Text_To_Value(Text(Run_External(s), Dat(ext_load::Combined_Stress))), feet, feet * 1e-3) << unit;
    }
    // The depth solved in mil is the one solved in feet (the stress has two depths: the earth
    // load grows with depth as the wheel load fades).
    Calc_Snapshot h = Steel_Screen(method, 7);
    h.Set_Text(Role::DAT, ext_load::Combined_Stress,
               Text(Run_External(Steel_Screen(method, 100)), Dat(ext_load::Combined_Stress)));
    h.Set_Text(Role::DAT, ext_load::Depth, "");
    const double in_feet = Text_To_Value(Text(Run_External(h), Dat(ext_load::Depth)));
    h.Set_Text(Role::UNIT_LST, ext_load::Depth, "mil");
    EXPECT_NEAR(Text_To_Value(Text(Run_External(h), Dat(ext_load::Depth))), in_feet * 12000, in_feet * 12);
  }
}

TEST(External_Calc, SteelWallOfHalfTheDiameterOrMoreIsRefused) {
  struct Row {
    const char* wall;
    bool refused;
  } rows[] = {{"6.37", false}, {"6.375", true}, {"7", true}, {"30", true}};
  for (int method : {Gptc_Method, Api_Method}) {
    for (int target : {100, 4, 7, 13}) {
      for (const Row& row : rows) {
        Calc_Snapshot s = Steel_Screen(method, target);
        s.Set_Text(Role::DAT, ext_load::Wall, row.wall);
        const External_Run run = Run_External(s);
        const std::string where = std::to_string(method) + " " + std::to_string(target) + " " + row.wall;
        if (row.refused) {
          EXPECT_EQ(run.message, "Unacceptable Thickness Value...") << where;
          EXPECT_EQ(run.focus, std::optional<Control_Ref>(Dat(ext_load::Wall))) << where;
          EXPECT_TRUE(run.results.empty() && run.grid.empty()) << where;
        } else {
          EXPECT_TRUE(run.Done()) << where << ": " << run.message;
        }
      }
    }
  }
}

// A diameter or wall solved for that leaves no bore is no answer. An allowed stress below the
// pressure asks Barlow for a wall above half the diameter (GPTC gave 7.659 in on a 12.75 in
// pipe at 450 psi against 500 psi); API RP 1102's largest trial diameter, 42 in, under a 25 in
// wall is a solid bar too (it was shown as the diameter).
TEST(External_Calc, SolvedDiameterOrWallWithoutABoreIsNoAnswer) {
  struct Row {
    int method, target;
    const char* wall;
    const char* stress;
    const char* message;  // empty: solves
  } rows[] = {
      {Gptc_Method, 1, "0.25", "550", ""},
      {Gptc_Method, 1, "0.25", "520", "No Wall Thickness Meets The Allowed Combined Stress..."},
      {Gptc_Method, 1, "0.25", "450", "No Wall Thickness Meets The Allowed Combined Stress..."},
      {Gptc_Method, 0, "0.25", "30000", ""},
      {Api_Method, 0, "10", "30000", ""},
      {Api_Method, 0, "25", "30000", "No Outside Diameter Meets The Allowed Combined Stress..."},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Steel_Screen(row.method, row.target);
    s.Set_Text(Role::DAT, ext_load::Wall, row.wall);
    s.Set_Text(Role::DAT, ext_load::Combined_Stress, row.stress);
    const External_Run run = Run_External(s);
    const std::string where = std::to_string(row.method) + " " + std::to_string(row.target) + " " + row.wall + " " +
                              row.stress;
    if (*row.message) {
      EXPECT_EQ(run.message, row.message) << where;
      EXPECT_EQ(run.unsolved, std::optional<Control_Ref>(row.target == 0 ? Pipe : Dat(ext_load::Wall))) << where;
      continue;
    }
    ASSERT_TRUE(run.Done()) << where << ": " << run.message;
    const double D = row.target == 0 ? std::stod(Text(run, Pipe)) : 12.75;
    const double t = row.target == 1 ? std::stod(Text(run, Dat(ext_load::Wall))) : std::stod(row.wall);
    EXPECT_LT(2 * t, D) << where;
  }
}

// A diameter solved where the passes from 1 in run away (GPTC: a deep, high-pressure case whose
// stress at 1 in is well above the allowed, each pass halving the diameter through 0 and on out
// of the Single range) is found among the pipes they tried, or refused on the diameter: never a
// calculation fault on no field, which the runaway trial threw.
TEST(External_Calc, RunawayDiameterPassesEndInAnAnswerOrARefusalOnTheDiameter) {
  Calc_Snapshot s = Steel_Screen(Gptc_Method, ext_load::Combined_Stress);
  for (const auto& [dat, text] : std::vector<std::pair<int, std::string>>{
           {ext_load::Wall, "0.110807206"}, {ext_load::Pressure, "4424.24686"}, {ext_load::Yield, "9375.99015"},
           {ext_load::Width, "6.02712739"}, {ext_load::Depth, "81.9533014"}, {ext_load::Backfill_Density, "2149.44331"},
           {ext_load::Load, "73348.2301"}})
    s.Set_Text(Role::DAT, dat, text);
  const External_Run stress = Run_External(s);
  ASSERT_TRUE(stress.Done()) << stress.message;
  Calc_Snapshot d = s;
  d.solve_for = ext_load::Pipe;
  d.Set_Text(Role::DAT, ext_load::Combined_Stress, Text(stress, Dat(ext_load::Combined_Stress)));
  // The diameter to six decimals: the root lies below half an inch, where a thousandth of an
  // inch is some 900 psi of the stress.
  d.decimals[ext_load::Wall] = 6;
  External_Run run;
  ASSERT_NO_THROW(run = Run_External(d));
  if (!run.Done()) {
    EXPECT_EQ(run.message, "No Outside Diameter Meets The Allowed Combined Stress...");
    return;
  }
  Calc_Snapshot back = s;
  back.Set_Text(Role::DAT_LST, ext_load::Pipe, Text(run, Pipe));
  const External_Run again = Run_External(back);
  ASSERT_TRUE(again.Done()) << again.message;
  EXPECT_NEAR(Text_To_Value(Text(again, Dat(ext_load::Combined_Stress))),
              Text_To_Value(Text(stress, Dat(ext_load::Combined_Stress))), 2.0)
      << "the diameter " << Text(run, Pipe);
}

TEST(External_Calc, ApiGridAndPercentSmys) {
  Calc_Snapshot s = Steel_Screen(Api_Method, 100);
  s.Set_Text(Role::DAT, ext_load::Wall, "0.5");
  External_Run run = Run_External(s);
  ASSERT_TRUE(run.Done());
  ASSERT_EQ(run.grid.size(), 4u);
  // Hoop stress 500 x 12.75 / 1 = 6375 psi against 0.60 x 35000 x 1.00 = 21000.
  EXPECT_EQ(run.grid[0].cells[1], "6375.000");
  EXPECT_EQ(run.grid[0].cells[2], "21000.000 - OK");
  EXPECT_EQ(run.grid[1].cells[2], "25200.002 - OK");  // 0.72 as a Single
  EXPECT_EQ(run.grid[2].cells[2], "7200.000 - OK");
  const float S = static_cast<float>(std::stod(Text(run, Dat(ext_load::Combined_Stress))));
  EXPECT_EQ(Text(run, Dat(ext_load::Percent_SMYS)), Format_Value(S * 100 / 35000, 3) + "%");

  // A hoop stress equal to its limit is excessive: 1.00 x 12750 x 1.00 = 500 x 12.75 / 0.5.
  s.Set_Text(Role::DAT, ext_load::Wall, "0.25");
  s.Set_Text(Role::DAT, ext_load::Yield, "12750");
  s.controls[{Role::DAT_LST, ext_load::Support}].code = 100;
  run = Run_External(s);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(run.grid[0].cells[2], "12750.000 - Excessive");
  EXPECT_EQ(run.Result(Role::DAT, ext_load::Percent_SMYS)->color, Result_Color::Red);
  s.Set_Text(Role::DAT, ext_load::Yield, "0");
  EXPECT_EQ(Text(Run_External(s), Dat(ext_load::Percent_SMYS)), " N/A");
}

TEST(External_Calc, GptcGridDerivesTheExternalStressFromTheAllowedOne) {
  Calc_Snapshot s = Steel_Screen(Gptc_Method, 13);
  const External_Run run = Run_External(s);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(run.grid[0].cells[1], "12750.000");
  EXPECT_EQ(run.grid[1].cells[1], "17250.000");
  EXPECT_EQ(run.grid[1].cells[2], "N/A - Included In Combined Stress");
  EXPECT_NE(Text(run, Dat(ext_load::Load)), "<none>");
  // Solved for, the combined stress gives the external one as calculated, not as the digits
  // its field shows.
  Calc_Snapshot solved = Steel_Screen(Gptc_Method, ext_load::Combined_Stress);
  const std::string external = Run_External(solved).grid.at(1).cells.at(1);
  solved.decimals[ext_load::Combined_Stress] = 0;
  EXPECT_EQ(Run_External(solved).grid.at(1).cells.at(1), external);
}

TEST(External_Calc, UnmetAllowedStressEmptiesTheUnknown) {
  Calc_Snapshot s = Steel_Screen(Api_Method, 0);
  s.Set_Text(Role::DAT, ext_load::Combined_Stress, "100");
  const External_Run run = Run_External(s);
  EXPECT_FALSE(run.Done());
  EXPECT_EQ(run.message, "No Outside Diameter Meets The Allowed Combined Stress...");
  EXPECT_EQ(run.unsolved, std::optional<Control_Ref>(Pipe));
  EXPECT_TRUE(run.grid.empty());
}

Calc_Snapshot PE_Screen(int method) {
  Calc_Snapshot s;
  s.decimals.assign(102, 3);
  s.solve_for = ext_load::Combined_Pressure;
  s.controls[{Role::LST, ext_load::Method}].code = method;
  for (auto [ref, text] : std::vector<std::pair<Control_Ref, std::string>>{{Pipe, "6.625"},
                                                                           {Dat(ext_load::Wall), "0.602"},
                                                                           {Dat(ext_load::Allowable_Stress), "1150"},
                                                                           {Dat(ext_load::Apparent_Modulus), "28000"},
                                                                           {Dat(ext_load::Pressure), "0"},
                                                                           {Dat(ext_load::Yield), "3200"},
                                                                           {Dat(ext_load::Width), "2"},
                                                                           {Dat(ext_load::Depth), "4"},
                                                                           {Dat(ext_load::Water_Table), "10"},
                                                                           {Dat(ext_load::PE_Backfill_Density), "120"},
                                                                           {Dat(ext_load::Backfill_Modulus), "1000"},
                                                                           {Dat(ext_load::Native_Modulus), "1000"},
                                                                           {Dat(ext_load::Separation), "6"},
                                                                           {Dat(ext_load::Contact), "144"},
                                                                           {Dat(ext_load::Load), "16000"},
                                                                           {Dat(ext_load::Safety_Factor), "2"}})
    s.Set_Text(ref.role, ref.index, text);
  s.controls[{Role::DAT_LST, ext_load::Crossing}].code = 100;
  s.controls[{Role::OPT, ext_load::Roadway}].checked = true;
  return s;
}

TEST(External_Calc, PolyethyleneMethods) {
  for (int method : {PE_Method_B, PE_Method_T, PE_Railway}) {
    const External_Run run = Run_External(PE_Screen(method));
    ASSERT_TRUE(run.Done()) << method << run.message;
    EXPECT_EQ(run.grid.size(), 8u);
    EXPECT_NE(Text(run, Dat(ext_load::Combined_Pressure)), "<none>");
  }
  // Method B, one wheel: 3 I_f W / (2 pi H^2) / 144 with I_f = 1.
  const External_Run b = Run_External(PE_Screen(PE_Method_B));
  EXPECT_EQ(b.grid[1].cells[1], Format_Value(3 * 16000 / (2 * 3.141592654 * 16) / 144, 3));
  EXPECT_EQ(b.grid[7].cells[0], "Deflection - Due To All Loads, ");

  Calc_Snapshot shallow = PE_Screen(PE_Method_T);
  shallow.Set_Text(Role::DAT, ext_load::Depth, "1.4999");
  EXPECT_EQ(Run_External(shallow).message, "Unacceptable Depth Value - The Value Must Be Greater Than 1.4999 ...");
  Calc_Snapshot no_area = PE_Screen(PE_Method_T);
  no_area.Set_Text(Role::DAT, ext_load::Contact, "0");
  EXPECT_EQ(Run_External(no_area).message, "Unacceptable Contact Area Value - The Value Must Be Greater Than 0...");
  // A 6.625 in pipe: a wall of 3.31 in computes, half the diameter or more is refused (a wall
  // between half and all of the diameter gave a buckling and crown strength limit as if a ring).
  for (int method : {PE_Method_B, PE_Method_T, PE_Railway}) {
    const std::pair<const char*, bool> walls[] = {{"3.31", false}, {"3.3125", true}, {"6", true}, {"13", true}};
    for (const auto& [wall, refused] : walls) {
      Calc_Snapshot thick = PE_Screen(method);
      thick.Set_Text(Role::DAT, ext_load::Wall, wall);
      const External_Run run = Run_External(thick);
      if (refused) {
        EXPECT_EQ(run.message, "Unacceptable Thickness Value...") << method << " " << wall;
        EXPECT_EQ(run.focus, std::optional<Control_Ref>(Dat(ext_load::Wall))) << method << " " << wall;
      } else {
        EXPECT_TRUE(run.Done()) << method << " " << wall << ": " << run.message;
      }
    }
  }
  Calc_Snapshot no_modulus = PE_Screen(PE_Railway);
  no_modulus.Set_Text(Role::DAT, ext_load::Backfill_Modulus, "0");
  EXPECT_THROW(Run_External(no_modulus), Calc_Fault);
}

}  // namespace
}  // namespace kx
