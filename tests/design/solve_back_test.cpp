// Every unknown the External Loading screen's steel methods solve for, asked back: a crossing
// drawn at random (fixed seed) is calculated for its combined stress, the stress it shows is
// put back as the allowed one, and each unknown is solved from it with its own field emptied.
// Each comes back to the case's own value within its printed digits (and what the stress's
// printed digits and its solver's tolerance leave open), or to another value that meets the
// allowed stress and that its solver's own order reaches first; never to "none meets", since
// the case itself meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/number_entry.h"
#include "design/engine/api1102.h"
#include "design/engine/external_calc.h"
#include "design/engine/gptc.h"

namespace kx {
namespace solve_back {
namespace {

constexpr Control_Ref Pipe_Field{Role::DAT_LST, ext_load::Pipe};

std::string Number_Text(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

// A draw in [a, b) from the generator's own output, the same on every standard library.
double Draw(std::mt19937& g, double a, double b) { return a + (b - a) * (g() / 4294967296.0); }
int Draw_Int(std::mt19937& g, int a, int b) { return a + static_cast<int>(g() % static_cast<unsigned>(b - a + 1)); }

// A steel crossing in internal units (the unit lists empty: factor 1), every field at 3 decimals.
struct Crossing {
  int method = Gptc_Method;
  double D = 12.75, t = 0.25, P = 500, W = 4, H = 6, load = 16000, gamma = 120;
  int soil = 0, crossing = 0, index8 = 0;
  bool bored = false, roadway = true;

  double Value(int target) const { return const_cast<Crossing&>(*this).Value(target); }
  double& Value(int target) {
    switch (target) {
      case 0: return D;
      case 1: return t;
      case 4: return P;
      case 6: return W;
      case 7: return H;
      default: return load;
    }
  }
  Calc_Snapshot Snapshot(int target, const std::string& allowed = "") const {
    Calc_Snapshot s;
    s.decimals.assign(102, 3);
    s.solve_for = target;
    s.controls[{Role::LST, ext_load::Method}].code = method;
    const std::vector<std::pair<Control_Ref, std::string>> texts = {
        {Pipe_Field, Number_Text(D)}, {Dat(1), Number_Text(t)},      {Dat(4), Number_Text(P)},
        {Dat(5), "35000"},            {Dat(6), Number_Text(W)},      {Dat(7), Number_Text(H)},
        {Dat(13), Number_Text(load)}, {Dat(16), Number_Text(gamma)}, {Dat(100), allowed},
        {Dat(11), "0"}};
    for (const auto& [ref, text] : texts) s.Set_Text(ref.role, ref.index, text);
    // The unknown's own value is not the solver's to read.
    if (target != 100) s.Set_Text(target == 0 ? Role::DAT_LST : Role::DAT, target, "");
    s.controls[{Role::DAT_LST, ext_load::Support}].code = index8;
    s.controls[{Role::DAT_LST, ext_load::Soil}].code = soil;
    s.controls[{Role::DAT_LST, ext_load::Crossing}].code = crossing;
    s.controls[{Role::DAT_LST, ext_load::Specification}].code = 100;
    s.controls[{Role::DAT_LST, ext_load::Grade}].code = 12000;
    s.controls[{Role::OPT, ext_load::Bored}].checked = bored;
    s.controls[{Role::OPT, ext_load::Roadway}].checked = roadway;
    return s;
  }
  // The combined (GPTC) or effective (API RP 1102) stress, as the screen shows it.
  std::optional<double> Stress() const {
    const External_Run run = Run_External(Snapshot(100));
    if (!run.Done()) return std::nullopt;
    return Text_To_Value(run.Result(Role::DAT, ext_load::Combined_Stress)->text);
  }
  // The case as its fields hold it: each value as typed, to six digits.
  Crossing Typed() const {
    Crossing c = *this;
    for (double* v : {&c.D, &c.t, &c.P, &c.W, &c.H, &c.load, &c.gamma}) *v = Text_To_Value(Number_Text(*v));
    return c;
  }
  std::string Describe() const {
    char b[320];
    std::snprintf(b, sizeof b,
                  "method %d: D %.6g in, t %.6g in, P %.6g psi, W %.6g ft, H %.6g ft, load %.6g lbf, "
                  "density %.6g, codes %d/%d/%d%s%s",
                  method, D, t, P, W, H, load, gamma, soil, crossing, index8, bored ? ", bored" : "",
                  roadway ? ", roadway" : ", railroad");
    return b;
  }
};

const char* Name(int target) {
  switch (target) {
    case 0: return "outside diameter";
    case 1: return "wall";
    case 4: return "pressure";
    case 6: return "width";
    case 7: return "depth";
    default: return "wheel load";
  }
}

// The GPTC crossings: pipes of 2 to 48 in with walls of a hundredth to a fifteenth of the
// diameter, 10 to 1400 psig, trenches from the pipe's width to 4 ft wider, 1 to 20 ft of cover
// (never less than half the trench width, where the depth search starts), wheel loads to 40 kip,
// every backfill, impact factor and support angle.
std::vector<Crossing> Gptc_Crossings(int n) {
  std::mt19937 g(1102);
  std::vector<Crossing> out;
  for (int k = 0; k < n; ++k) {
    Crossing c;
    c.D = Draw(g, 2, 48);
    c.t = c.D * Draw(g, 0.01, 0.067);
    c.P = Draw(g, 10, 1400);
    c.W = c.D / 12 + Draw(g, 0.05, 4);
    c.H = c.W / 2 + Draw(g, 0.05, 20);
    c.load = Draw(g, 0, 40000);
    c.gamma = Draw(g, 90, 140);
    c.soil = Draw_Int(g, 0, 4);
    c.crossing = Draw_Int(g, 0, 3);
    c.index8 = Draw_Int(g, 0, 6);
    out.push_back(c.Typed());
  }
  return out;
}

// The API RP 1102 crossings, each unknown on its solver's trial grid: a listed diameter, a wall
// in 1/32 in, the pressure in 5 psi, the width on the 0.1 in steps from the diameter, the depth
// in quarter feet, the wheel load in kip; highways and railroads, bored and trenched.
const float Api_Diameters[] = {2.375f, 4.5f, 6.625f, 8.625f, 10.75f, 12.75f, 14, 16, 18, 20, 22, 24,
                               26,     28,   30,     32,     34,     36,     38, 40, 42};
std::vector<Crossing> Api_Crossings(int n) {
  std::mt19937 g(1103);
  std::vector<Crossing> out;
  for (int k = 0; k < n; ++k) {
    Crossing c;
    c.method = Api_Method;
    c.D = Api_Diameters[Draw_Int(g, 0, 20)];
    const int n_max = static_cast<int>(std::nearbyint(c.D * 16)) - 1;
    const int n_lo = std::max(4, static_cast<int>(c.D * 0.01 * 32));
    c.t = std::min(n_max, Draw_Int(g, n_lo, std::max(n_lo, static_cast<int>(c.D * 0.08 * 32)))) * 0.03125;
    c.P = 5 * Draw_Int(g, 0, 300);
    // The width as the solver steps it: a Single counter from the diameter by 0.1 in.
    float x = static_cast<float>(c.D);
    for (int s = Draw_Int(g, 0, 60); s > 0; --s) x += 0.1f;
    c.W = x / 12;
    c.roadway = Draw_Int(g, 0, 3) > 0;
    c.bored = Draw_Int(g, 0, 1) == 1;
    c.H = 0.25 * Draw_Int(g, c.roadway ? 12 : 24, 80);
    c.load = 1000 * (c.roadway ? Draw_Int(g, 0, 40) : Draw_Int(g, 20, 80));
    c.soil = Draw_Int(g, 0, 7);
    c.crossing = c.roadway ? Draw_Int(g, 0, 5) : Draw_Int(g, 0, 1);
    c.index8 = 60;
    out.push_back(c.Typed());
  }
  return out;
}

// What is wrong with solving `target` back from the case's own stress; empty when nothing is.
std::string Solve_Back_Fault(const Crossing& c, int target, const std::string& stress_text) {
  const double S = Text_To_Value(stress_text);
  const External_Run run = Run_External(c.Snapshot(target, stress_text));
  const double own = c.Value(target);
  if (!run.Done()) return std::string(Name(target)) + " refused: " + run.message + " (own " + Number_Text(own) + ")";
  const Control_Ref field = target == 0 ? Pipe_Field : Dat(target);
  const double found = Text_To_Value(run.Result(field.role, field.index)->text);
  const bool api = c.method == Api_Method;

  // The stress's printed digits and the solver's tolerance on it (GPTC's wall and diameter 1 psi,
  // API RP 1102's trials half a psi) leave the value open by that over the stress's slope there.
  const double printed = 0.0005 + 1e-6 * S;  // the stress's last digit and the Single's
  const double stress_tolerance = api ? 0.5 : target == 0 || target == 1 ? 1 : 0;
  Crossing up = c, down = c;
  const double h = std::max(1e-4 * std::fabs(own), 1e-3);
  up.Value(target) += h;
  down.Value(target) -= h;
  const std::optional<double> S_up = up.Stress(), S_down = down.Stress();
  const double slope = S_up && S_down ? std::fabs(*S_up - *S_down) / (2 * h) : 0;
  // The solvers' steps: API RP 1102's trial grids, GPTC's width and depth searches of 0.001 ft.
  double step = 0.001;
  if (api) step = target == 0 ? 2.125 : target == 1 ? 0.03125 : target == 4 ? 5 : target == 6 ? 0.1 / 12 + 1e-6
                  : target == 7 ? 0.25 : 1000;
  else if (target == 6 || target == 7) step = 0.002;
  double tolerance = 0.0015 + (slope > 0 ? (printed + stress_tolerance) / slope : 0);
  if (api) tolerance = 0.0015;  // the case lies on its trial grid
  if (std::fabs(found - own) <= tolerance) return "";

  // Another value: it must meet the allowed stress, and come first in its solver's own order
  // (API RP 1102: the largest diameter, pressure and load, the thinnest wall, the narrowest width,
  // the shallowest depth; GPTC: the larger pressure root, the narrowest width, the shallowest
  // depth; GPTC's wall and diameter: the one its iteration approaches).
  Crossing other = c;
  other.Value(target) = found;
  const std::optional<double> S_found = other.Stress();
  const std::string said = std::string(Name(target)) + " " + Number_Text(found) + " for own " + Number_Text(own);
  if (!S_found) return said + ": the value found does not calculate";
  // The value found is shown to its printed digits: what half a digit moves its stress by.
  double shown = 0;
  for (double half : {0.0005, -0.0005}) {
    Crossing nudged = other;
    nudged.Value(target) += half;
    if (const std::optional<double> S_nudged = nudged.Stress()) shown = std::max(shown, std::fabs(*S_nudged - *S_found));
  }
  // What meeting it means to each solver: API RP 1102's trials and GPTC's depth search take the
  // first within the allowed stress, GPTC's width search the first that reaches it, the others
  // the stress itself.
  const double off = *S_found - S, slack = printed + shown;
  bool meets = std::fabs(off) <= stress_tolerance + slack + 0.01;
  if (api) meets = off <= 0.5 + slack;
  if (!api && target == 7) meets = off <= slack;
  if (!api && target == 6) meets = off >= -slack;
  if (!meets) return said + ": its stress " + Number_Text(*S_found) + " misses the allowed " + stress_text;
  const bool largest_first = api ? target == 0 || target == 4 || target == 13 : target == 4;
  const bool smallest_first = api ? target == 1 || target == 6 || target == 7 : target == 6 || target == 7;
  if (largest_first && found < own - tolerance) return said + ": a smaller value than the case's own, which meets it too";
  if (smallest_first && found > own + step) return said + ": a larger value than the case's own, which meets it too";
  return "";
}

void Solve_Every_Unknown_Back(const std::vector<Crossing>& crossings) {
  int calculated = 0;
  for (const Crossing& c : crossings) {
    const External_Run forward = Run_External(c.Snapshot(100));
    if (!forward.Done()) continue;
    ++calculated;
    const std::string stress = forward.Result(Role::DAT, ext_load::Combined_Stress)->text;
    for (int target : {0, 1, 4, 6, 7, 13}) {
      const std::string fault = Solve_Back_Fault(c, target, stress);
      EXPECT_EQ(fault, "") << c.Describe() << ", stress " << stress;
    }
  }
  // The draws are crossings the screen calculates: a generator gone wrong tests nothing.
  EXPECT_GE(calculated, static_cast<int>(crossings.size()) * 9 / 10);
}

TEST(Solve_Back, GptcEveryUnknownComesBackToTheCase) { Solve_Every_Unknown_Back(Gptc_Crossings(400)); }

TEST(Solve_Back, ApiEveryUnknownComesBackToTheCase) { Solve_Every_Unknown_Back(Api_Crossings(300)); }

// The written wall update t := t S / S_T swings about its answer when the load's stress is most
// of the total (the first row: 7563.92 psi, 30 rounds ending at 0.725186 in, more than 1 psi
// off), and the diameter's D := D (1 + (S_T - S) / S_T) creeps towards its answer too slowly to
// reach it in 100 rounds (the others): each was refused as meeting no allowed stress, though the
// case's own value meets it. There the stress rises with the diameter to a peak and falls again,
// so two diameters meet it: the one the rounds creep towards, below the case's own, is kept.
TEST(Solve_Back, WallAndDiameterThatTheWrittenIterationMisses) {
  struct Row {
    int target;
    Crossing c;
    const char* stress;
    const char* found;
  };
  auto crossing = [](double D, double t, double P, double W, double H, double load, int soil, int impact,
                     int support, double gamma) {
    Crossing c;
    std::tie(c.D, c.t, c.P, c.W, c.H, c.load, c.soil, c.crossing, c.index8, c.gamma) =
        std::tie(D, t, P, W, H, load, soil, impact, support, gamma);
    return c;
  };
  const Row rows[] = {
      {1, crossing(28.6569, 0.725291, 62.1136, 3.18057, 14.5961, 19610.7, 4, 0, 6, 129.674), "7563.934", "0.725"},
      {0, crossing(10.2547, 0.218578, 954.922, 4.67696, 15.4303, 11180.3, 0, 2, 0, 139.743), "65820.352", "9.717"},
      {0, crossing(39.1777, 0.5846, 277.262, 6.38364, 12.7264, 4548.75, 4, 3, 1, 110.503), "35336.082", "36.866"},
      // The case's own stress is the peak of its curve: the rounds creep up to below it, every
      // step from them misses the narrow span about the peak that meets it, and the search ran
      // down to the solid bar of twice the wall (0.686 in), refused as meeting nothing.
      {0, crossing(28.716, 0.3428, 139.25, 5.37042, 8.72697, 16895, 1, 2, 3, 115.198), "30304.783", "28.746"},
  };
  for (const Row& r : rows) {
    const External_Run forward = Run_External(r.c.Snapshot(100));
    ASSERT_TRUE(forward.Done());
    EXPECT_EQ(forward.Result(Role::DAT, ext_load::Combined_Stress)->text, r.stress);
    const External_Run back = Run_External(r.c.Snapshot(r.target, r.stress));
    ASSERT_TRUE(back.Done()) << back.message;
    const Control_Ref field = r.target == 0 ? Pipe_Field : Dat(r.target);
    EXPECT_EQ(back.Result(field.role, field.index)->text, r.found) << r.c.Describe();
  }
}

// API RP 1102's narrowest bore is the pipe itself: for a 6.625 in pipe 0.552083 ft, shown to
// three decimals "0.552", which typed back is narrower than the pipe and refused. It shows
// rounded up, and calculates typed back.
TEST(Solve_Back, ApiWidthOfThePipeItselfCalculatesTypedBack) {
  Crossing c;
  c.method = Api_Method;
  c.D = 6.625;
  c.t = 0.25;
  c.P = 500;
  c.W = 0.6;
  c.H = 6;
  c.load = 16000;
  c.index8 = 60;
  c.bored = true;
  const std::optional<double> S = c.Stress();
  ASSERT_TRUE(S);
  const External_Run run = Run_External(c.Snapshot(6, Number_Text(*S + 1000)));
  ASSERT_TRUE(run.Done()) << run.message;
  const std::string width = run.Result(Role::DAT, ext_load::Width)->text;
  EXPECT_EQ(width, "0.553");
  c.W = Text_To_Value(width);
  EXPECT_TRUE(c.Stress());
}

// A diameter solved for lies in its trench or bore: API RP 1102 solved 26 in under an 18 in
// bore (the largest listed diameter meeting the stress, whatever the bore), and GPTC 56.8 in in
// a 4 ft trench; each would be refused typed back. API RP 1102 takes the largest listed diameter
// that fits; GPTC has none within its trench whose stress reaches 60,000 psi, nor within the
// method's 99 in.
TEST(Solve_Back, DiameterSolvedFitsItsTrenchOrBore) {
  Crossing api;
  api.method = Api_Method;
  api.W = 1.5;
  api.index8 = 60;
  api.bored = true;
  const External_Run in_bore = Run_External(api.Snapshot(0, "30000"));
  ASSERT_TRUE(in_bore.Done()) << in_bore.message;
  EXPECT_EQ(in_bore.Result(Pipe_Field.role, Pipe_Field.index)->text, "18.000");

  Crossing gptc;
  gptc.soil = 2;
  gptc.crossing = 2;
  gptc.index8 = 1;
  const External_Run fits = Run_External(gptc.Snapshot(0, "40000"));
  ASSERT_TRUE(fits.Done()) << fits.message;
  EXPECT_NEAR(Text_To_Value(fits.Result(Pipe_Field.role, Pipe_Field.index)->text), 32.417, 0.002);
  const External_Run wider = Run_External(gptc.Snapshot(0, "60000"));
  EXPECT_FALSE(wider.Done());
  EXPECT_EQ(wider.message, "No Outside Diameter Meets The Allowed Combined Stress...");
  // In a 10 ft trench 118.1 in reaches 120,000 psi, beyond the 99 in the method takes.
  gptc.W = 10;
  const External_Run beyond = Run_External(gptc.Snapshot(0, "120000"));
  EXPECT_FALSE(beyond.Done());
  EXPECT_EQ(beyond.message, "No Outside Diameter Meets The Allowed Combined Stress...");
}

}  // namespace
}  // namespace solve_back
}  // namespace kx
