// Every back-solve of the regulator, relief-valve and valve equations reproduces the case it was
// asked for: each row is solved for its flow, then for its valve factor and both pressures from
// that flow, on both sides of each regime boundary; the cases of earlier faults; and hostile
// inputs, which may be refused but never answered with a value that does not give the asked
// flow back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "common/engineering.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_capacity.h"
#include "devices/engine/valve_flow.h"
#include "device_fixture.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Reg_Call;
using test::Reg_Row;
using test::Relief_Row;

std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.7g", v);
  return b;
}

bool Failed_Mode(int mode) { return mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max; }

// A device under test: its solve for one unknown ("CG", "Q", "P1", "P2"), true when it gave an
// answer (a refusal, a failed status or a calculation error is none).
struct Device {
  std::function<bool(const std::string& key, float& vf, double& q, float& p1, float& p2, int& mode)> solve;

  bool Solve(const std::string& key, float& vf, double& q, float& p1, float& p2, int& mode) const {
    try {
      return solve(key, vf, q, p1, p2, mode);
    } catch (const Engineering_Fault&) {
      return false;
    }
  }
  // The flow at a valve factor and two pressures, -1 where there is none.
  double Flow(float vf, float p1, float p2, int* mode = nullptr) const {
    double q = 0;
    int m = 0;
    if (!Solve("Q", vf, q, p1, p2, m)) return -1;
    if (mode) *mode = m;
    return q;
  }
  // Whether a solved outlet pressure passes q and no higher one passes it first: within
  // Tol_Pressure of where the curve reaches q (through a step of it at a regime boundary). A flow
  // whose drop lies below the last representable step under P1 has that step.
  bool Outlet_Passes(float vf, float p1, double q, float p2, double tol) const {
    if (p2 == std::nextafter(p1, 0.0f)) return true;
    const double at = Flow(vf, p1, p2);
    const double above = Flow(vf, p1, std::min(std::nextafter(p1, 0.0f), p2 + Tol_Pressure));
    const double below = Flow(vf, p1, std::max(0.0f, p2 - Tol_Pressure));
    return at >= 0 && std::min(at, above) <= q + tol && std::max(at, below) >= q - tol;
  }
  bool Inlet_Passes(float vf, float p2, double q, float p1, double tol) const {
    if (p1 == std::nextafter(p2, HUGE_VALF)) return true;
    const double at = Flow(vf, p1, p2);
    const double below = Flow(vf, std::max(std::nextafter(p2, HUGE_VALF), p1 - Tol_Pressure), p2);
    const double above = Flow(vf, p1 + Tol_Pressure, p2);
    return at >= 0 && std::min(at, below) <= q + tol && std::max(at, above) >= q - tol;
  }

  // The case solved for its flow and back for each other unknown; what did not come back. The
  // valve factor comes back within 1e-5; a pressure within Tol_Pressure, or, where a lower inlet
  // or a higher outlet pressure passes the flow too, that pressure (the one reached first).
  std::string Round_Trip(float vf, float p1, float p2, bool factor_refused = false) const {
    std::string faults;
    auto fault = [&](const std::string& what) { faults += " | " + what; };
    int regime = 0;
    const double q = Flow(vf, p1, p2, &regime);
    if (!(q > 0)) return " | no flow";
    {
      float v = 0, x1 = p1, x2 = p2;
      double f = q;
      int mode = -99;
      const bool answered = Solve("CG", v, f, x1, x2, mode);
      if (factor_refused ? answered : !answered || std::fabs(v / vf - 1) > 1e-5 || mode != regime)
        fault("CG " + Num(v) + " mode " + Num(mode));
    }
    {
      float v = vf, x1 = 0, x2 = p2;
      double f = q;
      int mode = -99, at_mode = -1;
      const bool answered = Solve("P1", v, f, x1, x2, mode);
      const double back = Flow(vf, x1, p2, &at_mode);
      const bool near = std::fabs(x1 - p1) <= Tol_Pressure ||
                        (x1 < p1 && back >= q * (1 - 1e-5) && Inlet_Passes(vf, p2, q, x1, 1e-5 * q));
      if (!answered || !near || mode != at_mode)
        fault("P1 " + Num(x1) + " mode " + Num(mode) + "/" + Num(at_mode) + " q " + Num(back / q));
    }
    {
      float v = vf, x1 = p1, x2 = 0;
      double f = q;
      int mode = -99, at_mode = -1;
      const bool answered = Solve("P2", v, f, x1, x2, mode);
      const double back = Flow(vf, p1, x2, &at_mode);
      // A critical flow passes at every outlet pressure below its critical one.
      const bool near = (std::fabs(x2 - p2) <= Tol_Pressure || (x2 > p2 && back >= q * (1 - 1e-5))) &&
                        Outlet_Passes(vf, p1, q, x2, 1e-5 * q);
      if (!answered || !near || mode != at_mode)
        fault("P2 " + Num(x2) + " mode " + Num(mode) + "/" + Num(at_mode) + " q " + Num(back / q));
    }
    return faults;
  }

  // A hostile solve: refused, or answered with a finite, possible value that gives q back
  // (within 1e-5 or the flow tolerance). Empty when it holds.
  std::string Hostile(const std::string& key, float vf, double q, float p1, float p2, bool& answered) const {
    float v = vf, x1 = p1, x2 = p2;
    double f = q;
    int mode = 0;
    answered = Solve(key, v, f, x1, x2, mode) && !Failed_Mode(mode);
    if (!answered) return {};
    const double tol = std::max(1e-5 * q, static_cast<double>(Tol_Flow));
    bool ok = false;
    if (key == "CG")
      ok = std::isfinite(v) && v > 0 && std::fabs(Flow(v, p1, p2) - q) <= tol;
    else if (key == "P1")
      ok = std::isfinite(x1) && x1 > p2 && Inlet_Passes(vf, p2, q, x1, tol);
    else
      ok = std::isfinite(x2) && x2 > 0 && x2 < p1 && Outlet_Passes(vf, p1, q, x2, tol);
    if (ok) return {};
    return key + " vf " + Num(vf) + " p1 " + Num(p1) + " p2 " + Num(p2) + " q " + Num(q) + " -> " +
           Num(key == "CG" ? v : key == "P1" ? x1 : x2);
  }
};

Device Regulator(int index) {
  return {[index](const std::string& key, float& vf, double& q, float& p1, float& p2, int& mode) {
    Reg_Call c;
    c.index = index;
    c.key = key;
    c.vf = vf;
    c.q = q;
    c.p1 = p1;
    c.p2 = p2;
    const int r = test::Solve_Reg(c);
    vf = c.vf, q = c.q, p1 = c.p1, p2 = c.p2, mode = c.mode;
    return r >= 1 && !Failed_Mode(mode);
  }};
}

// Relief valves at 520 R, gravity 0.6, k 1.4 (critical ratio 0.5283), 14.7 psia and 520 R base.
Device Relief(int index, float t = 520, float g = 0.6f, float k = 1.4f, float z = 1) {
  return {[=](const std::string& key, float& vf, double& q, float& p1, float& p2, int& mode) {
    float zf = z;
    const int r = Calc_RV_Capacity(key, index, vf, q, p1, p2, t, 14.7f, 520, 14.7f, g, k, zf, mode, false);
    return r >= 1 && !Failed_Mode(mode);
  }};
}

// Valves at 520 R, gravity 0.6 (the valve screen's "CV" is the factor's key).
Device Valve(int index, float k = 1.3f) {
  return {[=](const std::string& key, float& vf, double& q, float& p1, float& p2, int& mode) {
    mode = 0;
    return Calc_Valve_Flow(key == "CG" ? "CV" : key, index, vf, q, p1, p2, 520, 0.6f, k) == Valve_Flow_Done;
  }};
}

struct Row {
  const char* name;  // the size/type code (the Grove 900 sizes read theirs from it)
  int code;
  float param_1, param_2;
  float p1, p2;
};

TEST(SolveBack, RegulatorEquationsGiveTheirFlowBack) {
  Device_Tables tables;
  // Each equation on both sides of its critical boundary: Fisher, Pietro Fiorentini and Donkin
  // at half the inlet pressure, the square-root laws at the ratio 1.894, ISA and the Groves at
  // xT Fk, Mooney at the drop ratio 0.64, Universal at its sine's top, Mokveld where its
  // expansion term stops at 1.5; the Grove 80 also below, on and above its opening ramp.
  const Row rows[] = {
      {"FISHER", 0, 35, 0, 100, 95},         {"FISHER", 0, 35, 0, 100, 80},      {"FISHER", 0, 35, 0, 100, 51},
      {"FISHER", 0, 35, 0, 100, 49},         {"FISHER", 0, 35, 0, 100, 20},      {"FISHER", 0, 35, 0, 1500, 1300},
      {"ROCKWELL", 1, 0, 0, 100, 80},        {"ROCKWELL", 1, 0, 0, 100, 53},     {"ROCKWELL", 1, 0, 0, 100, 52.7f},
      {"ROCKWELL", 1, 0, 0, 100, 20},        {"EQUIMETER", 2, 0, 0, 100, 80},    {"EQUIMETER", 2, 0, 0, 100, 20},
      {"AFV", 3, 0.7f, 0, 100, 80},          {"AFV", 3, 0.7f, 0, 100, 36},       {"AFV", 3, 0.7f, 0, 100, 34},
      {"AFV", 3, 0.7f, 0, 100, 10},          {"ISA", 5, 0.7f, 0, 100, 80},       {"ISA", 5, 0.7f, 0, 100, 36},
      {"ISA", 5, 0.7f, 0, 100, 34},          {"ISA", 5, 0.7f, 0, 100, 10},       {"AMERICAN", 4, 0, 0, 100, 80},
      {"AMERICAN", 4, 0, 0, 100, 53},        {"AMERICAN", 4, 0, 0, 100, 52.7f},  {"AMERICAN", 4, 0, 0, 100, 20},
      {"GROVE 3N300", 6, 0.7f, 0, 100, 80},  {"GROVE 3N300", 6, 0.7f, 0, 100, 55}, {"GROVE 3N300", 6, 0.7f, 0, 100, 50},
      {"GROVE 3N300", 6, 0.7f, 0, 100, 10},  {"GROVE 2N300", 17, 0.7f, 0, 100, 80}, {"GROVE 2N300", 17, 0.7f, 0, 100, 10},
      {"GROVE", 6, 0.7f, 0, 100, 80},        {"MOONEY", 7, 34, 0, 100, 95},      {"MOONEY", 7, 34, 0, 100, 80},
      {"MOONEY", 7, 34, 0, 100, 37},         {"MOONEY", 7, 34, 0, 100, 35},      {"MOONEY", 7, 34, 0, 100, 10},
      {"MOONEY", 7, 34, 0, 1500, 1300},      {"GROVE 80", 8, 0.7f, 10, 100, 95}, {"GROVE 80", 8, 0.7f, 10, 100, 88},
      {"GROVE 80", 8, 0.7f, 10, 100, 80},    {"GROVE 80", 8, 0.7f, 10, 100, 36}, {"GROVE 80", 8, 0.7f, 10, 100, 34},
      {"GROVE 80", 8, 0.7f, 10, 100, 10},    {"GROVE 80", 8, 0.7f, 10, 1500, 1300},
      {"PIETRO", 10, 106, 0, 100, 95},       {"PIETRO", 10, 106, 0, 100, 80},    {"PIETRO", 10, 106, 0, 100, 51},
      {"PIETRO", 10, 106, 0, 100, 49},       {"PIETRO", 10, 106, 0, 100, 20},    {"UNIVERSAL", 11, 35, 0, 100, 80},
      {"UNIVERSAL", 11, 35, 0, 100, 51},     {"UNIVERSAL", 11, 35, 0, 100, 49},  {"UNIVERSAL", 11, 35, 0, 100, 16},
      {"UNIVERSAL", 11, 35, 0, 100, 14},     {"MOKVELD", 15, 0.9f, 0, 100, 80},  {"MOKVELD", 15, 0.9f, 0, 100, 32},
      {"MOKVELD", 15, 0.9f, 0, 100, 30},     {"MOKVELD", 15, 0.9f, 0, 100, 10},  {"ITRON", 16, 0, 0, 100, 80},
      {"ITRON", 16, 0, 0, 100, 53},          {"ITRON", 16, 0, 0, 100, 52.7f},    {"ITRON", 16, 0, 0, 100, 20},
      {"DONKIN", 18, 106, 0, 100, 95},       {"DONKIN", 18, 106, 0, 100, 80},    {"DONKIN", 18, 106, 0, 100, 51},
      {"DONKIN", 18, 106, 0, 100, 49},       {"DONKIN", 18, 106, 0, 100, 20},
  };
  for (const Row& r : rows) {
    const Device d = Regulator(tables.Add(Reg_Row(r.name, r.code, r.param_1, r.param_2)));
    // Below 0.8 of its opening differential the Grove 80 does not open: no valve factor.
    const bool closed = r.code == 8 && r.p1 - r.p2 <= 0.8f * r.param_2;
    const std::string faults = d.Round_Trip(100, r.p1, r.p2, closed);
    EXPECT_TRUE(faults.empty()) << r.name << " " << r.p1 << "/" << r.p2 << " psia" << faults;
  }
}

TEST(SolveBack, ReliefStandardsGiveTheirFlowBack) {
  Device_Tables tables;
  // ASME and API 520 on both sides of the critical ratio 0.5283, without a back-pressure factor
  // and with one below 1 (the critical flow then less than the sub-critical flow beside it);
  // Anderson Greenwood 90 on both sides of its 15 psi critical drop and below 1.5 psi.
  const Row rows[] = {
      {"ASME", 12, 0.95f, 0, 100, 80},     {"ASME", 12, 0.95f, 0, 100, 53},     {"ASME", 12, 0.95f, 0, 100, 52.5f},
      {"ASME", 12, 0.95f, 0, 100, 20},     {"ASME KB", 12, 0.95f, 0.7755f, 100, 80},
      {"ASME KB", 12, 0.95f, 0.7755f, 100, 53}, {"ASME KB", 12, 0.95f, 0.7755f, 100, 52.5f},
      {"ASME KB", 12, 0.95f, 0.7755f, 100, 20}, {"API", 13, 0, 0, 100, 80},     {"API", 13, 0, 0, 100, 53},
      {"API", 13, 0, 0, 100, 52.5f},       {"API", 13, 0, 0, 100, 20},          {"API KB", 13, 0, 0.7755f, 1455.86f, 1200},
      {"API KB", 13, 0, 0.7755f, 1455.86f, 780}, {"API KB", 13, 0, 0.7755f, 1455.86f, 760},
      {"AG90", 14, 0.9f, 0, 100, 99.5f},   {"AG90", 14, 0.9f, 0, 100, 90},      {"AG90", 14, 0.9f, 0, 100, 85.01f},
      {"AG90", 14, 0.9f, 0, 100, 85},      {"AG90", 14, 0.9f, 0, 100, 50},
  };
  for (const Row& r : rows) {
    // AG90 takes the sub-critical correction 1 x P2^0.05 / P1^0.05.
    const bool ag90 = r.code == 14;
    const Device d = Relief(tables.Add(Relief_Row(r.name, r.code, r.param_1, ag90 ? 1 : r.param_2,
                                                  ag90 ? 0.05f : 0, ag90 ? 0.05f : 0)));
    const std::string faults = d.Round_Trip(2, r.p1, r.p2);
    EXPECT_TRUE(faults.empty()) << r.name << " " << r.p1 << "/" << r.p2 << " psia" << faults;
  }
}

TEST(SolveBack, ValveEquationsGiveTheirFlowBack) {
  // Crane valves of 1.61 in with the resistances of three chart rows (K = 891 d^4 / Cv^2) at
  // drop ratios below 0.1, below and past the peak of the flow at 1 / (3 s), past the limiting
  // ratio xl; the resistance form at a small and a large drop. Cv 48.33 at k 1.38 (K 2.56, s
  // 0.6172, xl 0.6082) also just either side of x = 0.1, of its peak at x = 0.540 and of xl.
  struct Valve_Row {
    int code;
    float cv;
    float p1, p2;
    float k;
  } rows[] = {
      {1, 48.33f, 1416.37f, 1300, 1.38f}, {1, 48.33f, 1416.37f, 900, 1.38f},   {1, 48.33f, 1416.37f, 680.98f, 1.38f},
      {1, 48.33f, 1416.37f, 300, 1.38f},  {1, 48.33f, 1416.37f, 1276.15f, 1.38f}, {1, 48.33f, 1416.37f, 1273.22f, 1.38f},
      {1, 48.33f, 1416.37f, 665.69f, 1.38f}, {1, 48.33f, 1416.37f, 637.37f, 1.38f}, {1, 48.33f, 1416.37f, 566.55f, 1.38f},
      {1, 48.33f, 1416.37f, 538.22f, 1.38f},  {1, 3.199f, 1357.97f, 572.811f, 1.5f}, {1, 25, 100, 95, 1.3f},
      {1, 25, 100, 80, 1.3f},             {1, 25, 100, 30, 1.3f},              {1, 5, 100, 60, 1.3f},
      {1, 5, 100, 10, 1.3f},              {2, 2.5f, 100, 99, 1.3f},            {2, 2.5f, 100, 20, 1.3f},
  };
  Prop_Table_State saved = Prop_Tables();
  for (const Valve_Row& r : rows) {
    Valve_Record v;
    v.code.Set_Padded(r.code == 1 ? "CRANE" : "ROCKWELL");
    v.equation = static_cast<std::int16_t>(r.code);
    v.equiv_dia = r.cv < 4 ? 0.5f : 1.61f;
    v.d_units.Set_Padded("Inches");
    Prop_Tables().valve = {Valve_Record{}, v};
    const std::string faults = Valve(1, r.k).Round_Trip(r.cv, r.p1, r.p2);
    EXPECT_TRUE(faults.empty()) << r.code << " Cv " << r.cv << " " << r.p1 << "/" << r.p2 << " psia" << faults;
  }
  Prop_Tables() = saved;
}

TEST(SolveBack, CasesOfEarlierFaults) {
  Device_Tables tables;
  // Grove 80, xT 0.7 and Dp 10: 20,000 cfh from 100 psia passes before the drop opens the
  // regulator fully, well above the critical 35 psia (where it passes 414,285 cfh).
  Reg_Call g;
  g.index = tables.Add(Reg_Row("GROVE 80", 8, 0.7f, 10));
  g.p2 = 35;
  ASSERT_EQ(test::Solve_Reg(g), Calc_Done);
  EXPECT_NEAR(g.q, 414285, 1);
  g.key = "P2";
  g.q = 20000;
  g.p2 = 0;
  ASSERT_EQ(test::Solve_Reg(g), Calc_Done);
  EXPECT_EQ(g.mode, Flow_Subcritical);
  EXPECT_GT(g.p2, 88);
  EXPECT_NEAR(Regulator(g.index).Flow(100, 100, g.p2) / 20000, 1, 1e-5);
  // Twice its critical flow has no outlet pressure: over capacity, no value.
  g.q = 2 * 414285;
  g.p2 = 0;
  test::Solve_Reg(g);
  EXPECT_EQ(g.mode, Flow_Over_Capacity);

  // The square-root laws at exactly their critical capacity (100 psia, 4,969.69 cfh): the
  // critical outlet pressure P1 / 1.894.
  for (int code : {1, 2, 16}) {
    Reg_Call c;
    c.index = tables.Add(Reg_Row("SQUARE ROOT", code));
    c.p2 = 20;
    ASSERT_EQ(test::Solve_Reg(c), Calc_Done);
    if (code != 16) {
      EXPECT_NEAR(c.q, 4969.69, 0.01);
    }
    c.key = "P2";
    c.p2 = 0;
    ASSERT_EQ(test::Solve_Reg(c), Calc_Done);
    EXPECT_EQ(c.mode, Flow_Critical) << code;
    EXPECT_NEAR(c.p2, 100 / 1.894, 1e-3) << code;
  }

  // A 5 psi drop solved back for its inlet pressure is sub-critical, whatever the trials on the
  // way passed through.
  for (const Row& r : {Row{"FISHER", 0, 35}, Row{"PIETRO", 10, 106}, Row{"DONKIN", 18, 106}, Row{"MOONEY", 7, 34}}) {
    Reg_Call c;
    c.index = tables.Add(Reg_Row(r.name, r.code, r.param_1));
    c.p2 = 95;
    ASSERT_EQ(test::Solve_Reg(c), Calc_Done);
    c.key = "P1";
    c.p1 = 0;
    ASSERT_EQ(test::Solve_Reg(c), Calc_Done);
    EXPECT_EQ(c.mode, Flow_Subcritical) << r.name;
    EXPECT_NEAR(c.p1, 100, Tol_Pressure) << r.name;
  }

  // API 520 with Kb 0.7755 (A 4.34 in2, P1 1455.86 psia, 741.81 R, G 0.7243, k 1.1642, Z 0.8222):
  // 6,322,616 scfh is more than the critical flow but passes at 1086.912 psia, sub-critically;
  // and its inlet pressure back from 1086.912 psia is the lowest that passes it.
  const Device api = Relief(tables.Add(Relief_Row("API KB", 13, 0, 0.7755f)), 741.81f, 0.7243f, 1.1642f, 0.8222f);
  {
    float vf = 4.34f, p1 = 1455.86f, p2 = 0;
    double q = 6322616;
    int mode = 0;
    ASSERT_TRUE(api.Solve("P2", vf, q, p1, p2, mode));
    EXPECT_NEAR(p2, 1086.912, Tol_Pressure);
    EXPECT_EQ(mode, Flow_Subcritical);
    p1 = 0;
    ASSERT_TRUE(api.Solve("P1", vf, q, p1, p2, mode));
    EXPECT_NEAR(p1, 1455.86, Tol_Pressure);
    EXPECT_EQ(mode, Flow_Subcritical);
    // Its critical flow needs an inlet pressure 12 to 29 percent higher: the sub-critical one is
    // the lowest that passes it, with its regime stated.
    float critical_p1 = 0, low_p2 = 100;
    q = api.Flow(vf, 1455.86f, low_p2);
    ASSERT_TRUE(api.Solve("P1", vf, q, critical_p1, low_p2, mode));
    EXPECT_NEAR(critical_p1, 1455.86, Tol_Pressure);
    EXPECT_EQ(mode, Flow_Critical);
  }

  // Anderson Greenwood 90, A 1 in2 and K 0.9: a drop of 0.5 psi solved back.
  {
    const Device ag90 = Relief(tables.Add(Relief_Row("AG90", 14, 0.9f, 1, 0, 0)));
    float vf = 1, p1 = 100, p2 = 99.5f;
    double q = ag90.Flow(vf, p1, p2);
    int mode = 0;
    p2 = 0;
    ASSERT_TRUE(ag90.Solve("P2", vf, q, p1, p2, mode));
    EXPECT_NEAR(p2, 99.5, Tol_Pressure);
  }

  // API 520 Part I, examples 1 (critical) and 2 (sub-critical): 24,270 kg/h of a gas of molar
  // mass 51 at 670 kPa and 348 K, Z 0.90, k 1.11, relieving to 101.325 kPa and 532 kPa; the
  // required areas 5.73353 in2 and 6.58497 in2 (3,699.0 and 4,248.3 mm2) give their flows back.
  {
    const float g = static_cast<float>(51 / Air_Molar_Mass), t = 348 * 1.8f;
    const Device api_1 = Relief(tables.Add(Relief_Row("API 520", 13, 0, 0)), t, g, 1.11f, 0.9f);
    const float p1 = 670 / 6.894757f;
    for (const auto& [p2, area] : {std::pair{101.325f / 6.894757f, 5.73353f}, std::pair{532 / 6.894757f, 6.58497f}}) {
      const double q = api_1.Flow(area, p1, p2);
      // The mass flow at standard conditions (379.5 ft3 a lb-mol), within the rounding of the
      // standard's constants.
      EXPECT_NEAR(q / (24270 * 2.20462 / 51 * 379.5), 1, 0.003) << area;
      float vf = 0, x1 = p1, x2 = p2;
      double f = q;
      int mode = 0;
      ASSERT_TRUE(api_1.Solve("CG", vf, f, x1, x2, mode));
      EXPECT_NEAR(vf, area, 1e-5 * area);
    }
  }

  // Valves: the resistance form refuses a factor for an outlet above the inlet and an outlet
  // pressure for five times the flow it passes; a small Crane valve's factor gives its flow back;
  // a Crane flow between the choked flow and the peak before it has an outlet pressure.
  {
    Prop_Table_State saved = Prop_Tables();
    Valve_Record k_form, small, crane;
    k_form.equation = 2;
    k_form.equiv_dia = 4;
    k_form.d_units.Set_Padded("Inches");
    small = k_form;
    small.equation = 1;
    small.equiv_dia = 0.5f;
    crane = small;
    crane.equiv_dia = 1.61f;
    Prop_Tables().valve = {Valve_Record{}, k_form, small, crane};
    float k = 0, p1 = 80, p2 = 100;
    double q = 1e5;
    EXPECT_THROW(Calc_Valve_Flow("CV", 1, k, q, p1, p2, 520, 0.6f, 1.3f), Engineering_Fault);
    k = 2.5f, p1 = 100, p2 = 80;
    q = 0;
    ASSERT_EQ(Calc_Valve_Flow("Q", 1, k, q, p1, p2, 520, 0.6f, 1.3f), Valve_Flow_Done);
    q *= 5;
    EXPECT_EQ(Calc_Valve_Flow("P2", 1, k, q, p1, p2, 520, 0.6f, 1.3f), Valve_Flow_Choked);
    EXPECT_EQ(p2, 0);

    float cv = 3.199f;
    p1 = 1357.97f, p2 = 572.811f;
    ASSERT_EQ(Calc_Valve_Flow("Q", 2, cv, q, p1, p2, 520, 0.6f, 1.5f), Valve_Flow_Done);
    cv = 0;
    ASSERT_EQ(Calc_Valve_Flow("CV", 2, cv, q, p1, p2, 520, 0.6f, 1.5f), Valve_Flow_Done);
    EXPECT_NEAR(cv, 3.199, 3.199e-5);

    cv = 48.33f;
    p1 = 1416.37f;
    float choked_p2 = 1;
    double choked = 0, peak = 0;
    ASSERT_EQ(Calc_Valve_Flow("Q", 3, cv, choked, p1, choked_p2, 520, 0.6f, 1.38f), Valve_Flow_Done);
    p2 = 680.98f;
    ASSERT_EQ(Calc_Valve_Flow("Q", 3, cv, peak, p1, p2, 520, 0.6f, 1.38f), Valve_Flow_Done);
    ASSERT_GT(peak, choked);
    p2 = 0;
    ASSERT_EQ(Calc_Valve_Flow("P2", 3, cv, peak, p1, p2, 520, 0.6f, 1.38f), Valve_Flow_Done);
    EXPECT_NEAR(p2, 680.98, Tol_Pressure);
    Prop_Tables() = saved;
  }
}

TEST(SolveBack, HostileInputsAreAnsweredOrRefused) {
  Device_Tables tables;
  Prop_Table_State saved_valves = Prop_Tables();
  std::mt19937 random(4848);
  std::uniform_real_distribution<double> unit(0, 1);
  auto between = [&](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * unit(random)); };
  auto log_between = [&](double lo, double hi) { return static_cast<float>(lo * std::pow(hi / lo, unit(random))); };
  struct Kind {
    int code;
    const char* name;
    double a_lo, a_hi, b_lo, b_hi;  // the ranges of the record's two parameters
  } regulators[] = {
      {0, "FISHER", 10, 60, 0, 0},     {1, "ROCKWELL", 0, 0, 0, 0},     {3, "AFV", 0.2, 0.95, 0, 0},
      {4, "AMERICAN", 0, 0, 0, 0},     {5, "ISA", 0.2, 0.95, 0, 0},     {6, "GROVE 4N150", 0.2, 0.95, 0, 0},
      {7, "MOONEY", 10, 60, 0, 0},     {8, "GROVE 80", 0.2, 0.95, 0, 20}, {10, "PIETRO", 60, 130, 0, 0},
      {11, "UNIVERSAL", 10, 60, 0, 0}, {15, "MOKVELD", 0.5, 1.2, 0, 0}, {16, "ITRON", 0, 0, 0, 0},
      {17, "GROVE 6N300", 0.2, 0.95, 0, 0}, {18, "DONKIN", 60, 130, 0, 0},
  },
    reliefs[] = {{12, "ASME", 0.6, 1, 0.5, 1.2}, {13, "API", 0, 0, 0.5, 1.2}, {14, "AG90", 0.6, 1, 0.5, 1.5}},
    valves[] = {{1, "CRANE", 0.2, 6, 0, 0}, {2, "ROCKWELL", 0.2, 6, 0, 0}};
  int answered = 0, refused = 0;
  // A block: random conditions and a flow from a twentieth to four times what the device
  // passes at half its inlet pressure, solved for each unknown.
  auto block = [&](const Device& d, const char* name, float vf) {
    const float p1 = log_between(1, 3000), p2 = p1 * between(0.02, 1.12);
    const double q = std::max(d.Flow(vf, p1, p1 / 2), 1.0) * log_between(0.05, 4);
    for (const char* key : {"CG", "P1", "P2"}) {
      bool ok = false;
      const std::string fault = d.Hostile(key, vf, q, p1, p2, ok);
      (ok ? answered : refused)++;
      EXPECT_TRUE(fault.empty()) << name << " " << fault;
    }
  };
  for (const Kind& m : regulators)
    for (int i = 0; i < 60; ++i)
      block(Regulator(tables.Add(Reg_Row(m.name, m.code, between(m.a_lo, m.a_hi), between(m.b_lo, m.b_hi)))), m.name,
            log_between(0.1, 2000));
  for (const Kind& m : reliefs)
    for (int i = 0; i < 200; ++i) {
      const int row = tables.Add(Relief_Row(m.name, m.code, between(m.a_lo, m.a_hi), between(m.b_lo, m.b_hi),
                                            between(0, 0.1), between(0, 0.1)));
      block(Relief(row, between(400, 700), between(0.5, 1.5), between(1.05, 1.7), between(0.7, 1)), m.name,
            log_between(0.01, 30));
    }
  for (const Kind& m : valves)
    for (int i = 0; i < 200; ++i) {
      Valve_Record v;
      v.equation = static_cast<std::int16_t>(m.code);
      v.equiv_dia = between(m.a_lo, m.a_hi);
      v.d_units.Set_Padded("Inches");
      Prop_Tables().valve = {Valve_Record{}, v};
      block(Valve(1, between(1.1, 1.6)), m.name, m.code == 1 ? log_between(0.5, 3000) : log_between(0.05, 50));
    }
  Prop_Tables().valve = saved_valves.valve;
  // Most solves have an answer; the rest ask for more than the device passes.
  EXPECT_GT(answered, refused);
}

}  // namespace
}  // namespace kx
