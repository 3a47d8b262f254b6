// Every back-solve of the regulator equations reproduces the case it was asked for: each row is
// solved for its flow, then for its valve factor and both pressures from that flow, on both
// sides of each regime boundary; the quoted cases of earlier faults; and hostile inputs, which
// may be refused but never answered with a value that does not give the asked flow back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "common/engineering.h"
#include "devices/engine/reg_capacity.h"
#include "device_fixture.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Reg_Call;
using test::Reg_Row;

std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.7g", v);
  return b;
}

bool Failed_Mode(int mode) { return mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max; }

// The flow of a call's device at other pressures (-1 when it has none there).
double Flow_At(Reg_Call c, float p1, float p2, int* mode = nullptr) {
  c.key = "Q";
  c.p1 = p1;
  c.p2 = p2;
  try {
    if (test::Solve_Reg(c) < 1) return -1;
  } catch (const Engineering_Fault&) {
    return -1;
  }
  if (mode) *mode = c.mode;
  return c.q;
}

// Whether a solved outlet pressure passes the flow and no higher one passes it first: within
// Tol_Pressure of where the curve reaches the flow (through a step of it, at a regime boundary).
// A flow so small that its drop is below the last representable step under P1 has that step.
bool Outlet_Passes(const Reg_Call& c, double q, float p2, double tol) {
  if (p2 == std::nextafter(c.p1, 0.0f)) return true;
  const double at = Flow_At(c, c.p1, p2);
  const double above = Flow_At(c, c.p1, std::min(std::nextafter(c.p1, 0.0f), p2 + Tol_Pressure));
  const double below = Flow_At(c, c.p1, std::max(0.0f, p2 - Tol_Pressure));
  return at >= 0 && std::min(at, above) <= q + tol && std::max(at, below) >= q - tol;
}
bool Inlet_Passes(const Reg_Call& c, double q, float p1, double tol) {
  if (p1 == std::nextafter(c.p2, HUGE_VALF)) return true;
  const double at = Flow_At(c, p1, c.p2);
  const double below = Flow_At(c, std::max(std::nextafter(c.p2, HUGE_VALF), p1 - Tol_Pressure), c.p2);
  const double above = Flow_At(c, p1 + Tol_Pressure, c.p2);
  return at >= 0 && std::min(at, below) <= q + tol && std::max(at, above) >= q - tol;
}

struct Reg_Case {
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
  const Reg_Case cases[] = {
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
  for (const Reg_Case& rc : cases) {
    std::string faults;
    auto fault = [&](const std::string& what) { faults += " | " + what; };
    Reg_Call q;
    q.index = tables.Add(Reg_Row(rc.name, rc.code, rc.param_1, rc.param_2));
    q.p1 = rc.p1;
    q.p2 = rc.p2;
    ASSERT_EQ(test::Solve_Reg(q), Calc_Done);
    ASSERT_GT(q.q, 0) << rc.name;
    const double flow = q.q;
    try {
      Reg_Call cg = q;
      cg.key = "CG";
      cg.vf = 0;
      const int r = test::Solve_Reg(cg);
      if (rc.code == 8 && rc.p1 - rc.p2 <= 0.8f * rc.param_2) {
        // Below 0.8 of its opening differential the Grove 80 does not open: no valve factor.
        if (r != Calc_Done || cg.mode != Flow_Over_Capacity || cg.vf != 0) fault("CG opens " + Num(cg.vf));
      } else if (r != Calc_Done || Failed_Mode(cg.mode) || std::fabs(cg.vf / 100 - 1) > 1e-5) {
        fault("CG " + Num(cg.vf) + " mode " + Num(cg.mode));
      }
    } catch (const std::exception& e) {
      fault(std::string("CG fault ") + e.what());
    }
    try {
      Reg_Call p1 = q;
      p1.key = "P1";
      p1.p1 = 0;
      const int r = test::Solve_Reg(p1);
      int mode = -1;
      const double back = Flow_At(q, p1.p1, rc.p2, &mode);
      // The case's inlet pressure, or a lower one that passes the flow too.
      const bool near = std::fabs(p1.p1 - rc.p1) <= Tol_Pressure || (p1.p1 < rc.p1 && back >= flow * (1 - 1e-5));
      if (r != Calc_Done || Failed_Mode(p1.mode) || !near || p1.mode != mode)
        fault("P1 " + Num(p1.p1) + " mode " + Num(p1.mode) + "/" + Num(mode) + " q " + Num(back / flow));
    } catch (const std::exception& e) {
      fault(std::string("P1 fault ") + e.what());
    }
    try {
      Reg_Call p2 = q;
      p2.key = "P2";
      p2.p2 = 0;
      const int r = test::Solve_Reg(p2);
      int mode = -1;
      const double back = Flow_At(q, rc.p1, p2.p2, &mode);
      // The case's outlet pressure, or a higher one that passes the flow too (a critical flow
      // passes at every outlet pressure below its critical one), reached first.
      const bool near = (std::fabs(p2.p2 - rc.p2) <= Tol_Pressure || (p2.p2 > rc.p2 && back >= flow * (1 - 1e-5))) &&
                        Outlet_Passes(q, flow, p2.p2, 1e-5 * flow);
      if (r != Calc_Done || Failed_Mode(p2.mode) || !near || p2.mode != mode)
        fault("P2 " + Num(p2.p2) + " mode " + Num(p2.mode) + "/" + Num(mode) + " q " + Num(back / flow));
    } catch (const std::exception& e) {
      fault(std::string("P2 fault ") + e.what());
    }
    if (!faults.empty()) ADD_FAILURE() << rc.name << " " << rc.p1 << "/" << rc.p2 << " psia" << faults;
  }
}

TEST(SolveBack, RegulatorCasesOfEarlierFaults) {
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
  EXPECT_NEAR(Flow_At(g, 100, g.p2) / 20000, 1, 1e-5);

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
  for (const Reg_Case& rc : {Reg_Case{"FISHER", 0, 35}, Reg_Case{"PIETRO", 10, 106}, Reg_Case{"DONKIN", 18, 106},
                             Reg_Case{"MOONEY", 7, 34}}) {
    Reg_Call c;
    c.index = tables.Add(Reg_Row(rc.name, rc.code, rc.param_1));
    c.p2 = 95;
    ASSERT_EQ(test::Solve_Reg(c), Calc_Done);
    c.key = "P1";
    c.p1 = 0;
    ASSERT_EQ(test::Solve_Reg(c), Calc_Done);
    EXPECT_EQ(c.mode, Flow_Subcritical) << rc.name;
    EXPECT_NEAR(c.p1, 100, Tol_Pressure) << rc.name;
  }
}

TEST(SolveBack, RegulatorHostileInputsAreAnsweredOrRefused) {
  Device_Tables tables;
  std::mt19937 random(4848);
  std::uniform_real_distribution<double> unit(0, 1);
  auto log_between = [&](double lo, double hi) { return lo * std::pow(hi / lo, unit(random)); };
  struct Model {
    int code;
    const char* name;
    double p1_lo, p1_hi, p2_lo, p2_hi;  // the ranges of the record's two parameters
  } models[] = {
      {0, "FISHER", 10, 60, 0, 0},   {1, "ROCKWELL", 0, 0, 0, 0},     {3, "AFV", 0.2, 0.95, 0, 0},
      {4, "AMERICAN", 0, 0, 0, 0},   {5, "ISA", 0.2, 0.95, 0, 0},     {6, "GROVE 4N150", 0.2, 0.95, 0, 0},
      {7, "MOONEY", 10, 60, 0, 0},   {8, "GROVE 80", 0.2, 0.95, 0, 20}, {10, "PIETRO", 60, 130, 0, 0},
      {11, "UNIVERSAL", 10, 60, 0, 0}, {15, "MOKVELD", 0.5, 1.2, 0, 0}, {16, "ITRON", 0, 0, 0, 0},
      {17, "GROVE 6N300", 0.2, 0.95, 0, 0}, {18, "DONKIN", 60, 130, 0, 0},
  };
  const char* keys[] = {"CG", "P1", "P2"};
  int answered = 0, refused = 0;
  for (const Model& m : models) {
    for (int block = 0; block < 60; ++block) {
      Reg_Call c;
      c.index = tables.Add(Reg_Row(m.name, m.code, static_cast<float>(m.p1_lo + (m.p1_hi - m.p1_lo) * unit(random)),
                                   static_cast<float>(m.p2_lo + (m.p2_hi - m.p2_lo) * unit(random))));
      c.vf = static_cast<float>(log_between(0.1, 2000));
      c.p1 = static_cast<float>(log_between(1, 3000));
      c.p2 = static_cast<float>(c.p1 * (0.02 + 1.1 * unit(random)));  // sometimes above P1
      c.g = static_cast<float>(0.5 + unit(random));
      c.t = static_cast<float>(400 + 300 * unit(random));
      c.k = static_cast<float>(1.05 + 0.6 * unit(random));
      const double q = std::max(Flow_At(c, c.p1, std::min(c.p1, c.p2)), 1.0) * log_between(0.05, 4);
      for (const char* key : keys) {
        Reg_Call s = c;
        s.key = key;
        s.q = q;
        int r = 0;
        try {
          r = test::Solve_Reg(s);
        } catch (const Engineering_Fault&) {
          ++refused;  // a calculation error is a refusal too
          continue;
        }
        if (r < 1 || Failed_Mode(s.mode)) {
          ++refused;
          continue;
        }
        ++answered;
        const double tol = std::max(1e-5 * q, static_cast<double>(Tol_Flow));
        const std::string where = std::string(m.name) + " " + key + " vf " + Num(c.vf) + " p1 " + Num(c.p1) +
                                  " p2 " + Num(c.p2) + " q " + Num(q);
        if (std::string(key) == "CG") {
          const double back = [&] {
            Reg_Call f = c;
            f.vf = s.vf;
            return Flow_At(f, c.p1, c.p2);
          }();
          EXPECT_TRUE(std::isfinite(s.vf) && s.vf > 0 && std::fabs(back - q) <= tol) << where << " -> " << s.vf;
        } else if (std::string(key) == "P1") {
          EXPECT_TRUE(std::isfinite(s.p1) && s.p1 > c.p2 && Inlet_Passes(s, q, s.p1, tol)) << where << " -> " << s.p1;
        } else {
          EXPECT_TRUE(std::isfinite(s.p2) && s.p2 > 0 && s.p2 < c.p1 && Outlet_Passes(s, q, s.p2, tol))
              << where << " -> " << s.p2;
        }
      }
    }
  }
  // Most blocks have an answer; the rest ask for more than the device passes.
  EXPECT_GT(answered, refused);
}

}  // namespace
}  // namespace kx
