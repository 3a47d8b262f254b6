// The pipe transient engine: the steady state against the steady pipe-flow equation, mass
// conservation over a run, the pressure wave of a sudden outlet closure, the results table and
// summary, cancelling through the hook, the refused inputs and the arithmetic faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/transient.h"
#include "pipe/engine/tran_summary.h"
#include "tran_fixture.h"

namespace kx {
namespace {

constexpr double Cfh_Per_MMscfd = 1e6 / 24;

struct Row {
  float time;      // s
  double mmscfd;   // demand
};

// A line of equal segments: 500 psig supply, 60 F, SG 0.6, base 14.73 psia and 519.67 R, no
// atmospheric pressure and no compressibility, results in psig and cfh.
Tran_Args Line(int segments, float length, int pieces, const std::vector<Row>& profile, float duration = 0,
               float max_step = 1000, int increment = 1, float rise = 0) {
  Tran_Args a = tran_test::Level_Line(segments, length, pieces);
  for (int g = 1; g <= segments; ++g) {
    a.Seg_Inlet_Elev[g] = rise * (g - 1) / segments;
    a.Seg_Outlet_Elev[g] = rise * g / segments;
  }
  a.Inlet_Pressure = 500;
  a.Time_Duration = duration;
  a.Max_Time_Step = max_step;
  a.Profile_Count = static_cast<int>(profile.size());
  a.Profile_Times.assign(profile.size() + 1, 0);
  a.Profile_Flows.assign(profile.size() + 1, 0);
  for (size_t r = 0; r < profile.size(); ++r) {
    a.Profile_Times[r + 1] = profile[r].time;
    a.Profile_Flows[r + 1] = profile[r].mmscfd * Cfh_Per_MMscfd;
  }
  a.Display_Increment = increment;
  return a;
}

using tran_test::At;
using tran_test::Levels;
using tran_test::Nodes;

// Records what the engine shows and cancels at a chosen pass.
class Recording_Hook : public Tran_Hook {
 public:
  explicit Recording_Hook(int cancel_at_pass = -1) : cancel_at_(cancel_at_pass) {}
  void Set_Status(const std::string& text) override { status.push_back(text); }
  void Let_Events_Run() override { ++passes; }
  bool Cancel_Requested() override { return passes == cancel_at_; }
  void Set_Pointer(int code) override { pointer.push_back(code); }
  std::vector<std::string> status;
  std::vector<int> pointer;
  int passes = 0;

 private:
  int cancel_at_;
};

TEST(Transient, WaveSpeedAndPressureTolerance) {
  EXPECT_NEAR(Tran_Wave_Speed(519.67f, 0.6f, 1), 1219.1, 0.05);
  EXPECT_DOUBLE_EQ(Tran_Wave_Speed(519.67f, 0.6f, 0), Tran_Wave_Speed(519.67f, 0.6f, 1));
  EXPECT_DOUBLE_EQ(Tran_Wave_Speed(519.67f, 0.6f, -0.5f), Tran_Wave_Speed(519.67f, 0.6f, 1));
  EXPECT_NEAR(Tran_Wave_Speed(519.67f, 0.6f, 0.81f), 0.9 * 1219.1, 0.05);
  const std::pair<float, float> table[] = {{0.5f, 0.0001f}, {1, 0.001f},   {99.9f, 0.001f},
                                           {100, 0.01f},    {499.9f, 0.01f}, {500, 0.05f}};
  for (const auto& [p, tol] : table) EXPECT_FLOAT_EQ(Tran_Press_Tol(p), tol) << p;
}

// By hand: 12.000 in, 52,800 ft in 10 pieces, level, 500 psig: the squared-pressure march
// gives 497.65 psig at 10 MMscfd and 490.54 at 20.
TEST(Transient, SteadyStateByHand) {
  for (const auto& [q, p2] : {std::pair{10.0, 497.65}, std::pair{20.0, 490.54}}) {
    Tran_Args a = Line(1, 52800, 10, {{0, q}, {600, q}});
    EXPECT_EQ(Calc_Transient(a), Tran_Ok);
    EXPECT_NEAR(At(a, 0, 11).Res_Pressure, p2, 0.006) << q;
    EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Pressure, 500);
    EXPECT_NEAR(At(a, 0, 11).Res_Flow, q * Cfh_Per_MMscfd, 0.1);
    EXPECT_EQ(Levels(a), 1);  // a duration of 0 stores the steady state only
  }
}

// The outlet pressure (psig) of 10 mi of 12 in pipe from 500 psig at q MMscfd by the general
// flow equation with the fully turbulent transmission factor of the engine's friction.
double General_Flow_P2(double q, double rise) {
  Pipe_Flow_Args f;
  f.Eq_Code = 10;
  f.Unknown = "P2";
  f.D = 12;
  f.L = 52800;
  f.E = 1;
  f.R = 0.00264;
  f.Q = q * Cfh_Per_MMscfd;
  f.P1 = 500;
  f.Elev_Out = rise;
  f.T = f.T_In = f.T_Out = 519.67;
  f.G = 0.6;
  f.Z = 1;
  EXPECT_EQ(Calc_Pipe_Flow(f), 0);
  return f.P2;
}

// The steady limit of the engine is the general flow equation with the fully turbulent
// transmission factor 4 log10(3.7 D / e) = 2 / sqrt(0.014) = 16.903 (roughness 0.00264 in).
TEST(Transient, SteadyStateMatchesGeneralFlowEquation) {
  for (float rise : {0.0f, 300.0f}) {
    for (double q : {10.0, 20.0}) {
      Tran_Args a = Line(1, 52800, 10, {{0, q}, {600, q}}, 0, 1000, 1, rise);
      ASSERT_EQ(Calc_Transient(a), Tran_Ok);
      const double p2_engine = At(a, 0, 11).Res_Pressure;

      const double p2 = General_Flow_P2(q, rise);
      if (rise == 0) {
        EXPECT_NEAR(p2, q == 10 ? 497.650 : 490.533, 0.002);
      }
      const double drop_flow = 500.0 * 500 - p2 * p2;
      const double drop_engine = 500.0 * 500 - p2_engine * p2_engine;
      EXPECT_NEAR(drop_engine / drop_flow, 1, 0.001) << "rise " << rise << " q " << q;
    }
  }
}

// A demand step on 10 mi of 12 in pipe in ten pieces (a wave crosses a piece in 4.3 s), at
// every maximum step the screen offers: the run settles within the six hours, and its last two
// levels carry the new demand into the line within 0.1 % and drop the pressure within 1 % of
// the steady general flow equation. A step far above the crossing time is solved in sub-steps,
// so the levels no longer swing about the answer; a short step, over which a line still
// filling changes little, no longer ends the run before the inlet carries the demand.
TEST(Transient, DemandStepSettlesToTheSteadyAnswerAtEveryStep) {
  const double steady_drop = 500 - General_Flow_P2(20, 0);
  for (float step : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 100.0f, 1000.0f}) {
    Tran_Args a = Line(1, 52800, 10, {{0, 10}, {60, 20}}, 6 * 3600, step, 1);
    ASSERT_EQ(Calc_Transient(a), Tran_Ok) << step;
    const int n = Nodes(a), last = Levels(a) - 1;
    ASSERT_GE(last, 2) << step;
    EXPECT_LT(At(a, last, 1).Res_Time, 6 * 3600) << step;
    for (int level : {last - 1, last}) {
      EXPECT_NEAR(At(a, level, 1).Res_Flow / (20 * Cfh_Per_MMscfd), 1, 0.001) << step << " level " << level;
      EXPECT_NEAR((500 - At(a, level, n).Res_Pressure) / steady_drop, 1, 0.01) << step << " level " << level;
    }
  }
}

// A step far below the time a wave takes to cross a piece (4.3 s for each mile of this line)
// is a finer solution of the same line: from 0.1 s down to 0.0005 s every run reaches its 30 s
// in exactly as many steps as the step divides into it, and its last level agrees with the
// finest one within 0.01 psi and 0.01 MMscfd. These steps ended in "Unknown Calculation
// Error..." (an interior node not converged) or, at 0.1 s, showed pressures of 800 psig on a
// 500 psig line as a solution.
TEST(Transient, SmallStepsGiveTheFinerSolutionOfTheSameLine) {
  const std::pair<double, double> demands[] = {{10, 20}, {10, 5}, {10, 0}, {0, 10}};  // MMscfd at 0 and 60 s
  const float steps[] = {0.0005f, 0.001f, 0.01f, 0.1f};  // the first is the reference
  for (const auto& [from, to] : demands) {
    std::vector<float> p_ref, q_ref;
    for (float step : steps) {
      const int count = static_cast<int>(std::lround(30 / step));
      Tran_Args a = Line(1, 52800, 10, {{0, from}, {60, to}}, 30, step, count);
      ASSERT_EQ(Calc_Transient(a), Tran_Ok) << from << " to " << to << " at " << step;
      EXPECT_NE(Tran_Summary_Text(a).find("Solution Complete - " + std::to_string(count) + " Time Steps Used..."),
                std::string::npos)
          << step;
      ASSERT_EQ(Levels(a), 2) << step;
      EXPECT_FLOAT_EQ(At(a, 1, 1).Res_Time, 30) << step;
      for (int i = 1; i <= Nodes(a); ++i) {
        const float p = At(a, 1, i).Res_Pressure;
        const float q = At(a, 1, i).Res_Flow / static_cast<float>(Cfh_Per_MMscfd);
        if (p_ref.size() < static_cast<size_t>(Nodes(a))) {
          p_ref.push_back(p);
          q_ref.push_back(q);
          continue;
        }
        EXPECT_NEAR(p, p_ref[i - 1], 0.01) << from << " to " << to << " at " << step << " node " << i;
        EXPECT_NEAR(q, q_ref[i - 1], 0.01) << from << " to " << to << " at " << step << " node " << i;
      }
    }
  }
}

// With a compressibility method the wave speed, and with it the friction term, takes the Z of
// each piece's upstream pressure; a method that gives no Z (the entered value, 0) counts as 1.
TEST(Transient, CompressibilityScalesTheSteadyDrop) {
  auto drop = [](std::int16_t method) {
    Tran_Args a = Line(1, 52800, 1, {{0, 20}, {600, 20}});
    a.ZF_Method = method;
    EXPECT_EQ(Calc_Transient(a), Tran_Ok);
    const double p2 = At(a, 0, 2).Res_Pressure;
    return 500.0 * 500 - p2 * p2;
  };
  const double ideal = drop(ZF_None);
  EXPECT_NEAR(drop(ZF_GPSA) / ideal, Calc_Z_GPSA(500, 0.6f, 519.67f), 0.0005);
  EXPECT_NEAR(drop(ZF_Entered) / ideal, 1, 1e-6);
}

// Line pack: the gas held in the line changes by what came in at the inlet less what left at
// the outlet. Every solved level is stored (a 10 s step is solved whole), so the flows between
// the stored levels are the ones the solution used.
TEST(Transient, LinePackChangeEqualsNetInflow) {
  Tran_Args a = Line(1, 52800, 10, {{0, 10}, {60, 20}}, 3600, 10, 1);
  ASSERT_EQ(Calc_Transient(a), Tran_Ok);
  const int n = Nodes(a);
  const double area = 0.7854 * 1.0 * 1.0;  // ft2
  const double dx = 5280;
  auto pack = [&](int level) {  // standard ft3 at Pb 14.73 and Tb = T
    double v = 0;
    for (int i = 1; i < n; ++i) v += area * dx * 0.5 * (At(a, level, i).Res_Pressure + At(a, level, i + 1).Res_Pressure) / 14.73;
    return v;
  };
  double net = 0;  // standard ft3
  for (int l = 1; l < Levels(a); ++l) {
    const double dt = At(a, l, 1).Res_Time - At(a, l - 1, 1).Res_Time;
    const double in = 0.5 * (At(a, l, 1).Res_Flow + At(a, l - 1, 1).Res_Flow);
    const double out = 0.5 * (At(a, l, n).Res_Flow + At(a, l - 1, n).Res_Flow);
    net += (in - out) * dt / 3600;
  }
  const double change = pack(Levels(a) - 1) - pack(0);
  ASSERT_LT(change, 0);  // the higher demand draws the line down
  EXPECT_NEAR(change / net, 1, 0.005);
}

// A sudden closure at the outlet: the pressure there rises at once by about the Joukowsky
// amount a dm / A (B dQ in psi), and the front travels up the line at the wave speed. With
// one piece per wave-travel step (Courant number 1) the front stays sharp.
TEST(Transient, OutletClosureRiseAndWaveSpeed) {
  const double q0 = 20;
  const double wave = Tran_Wave_Speed(519.67f, 0.6f, 1);
  Tran_Args a = Line(1, 52800, 100, {{0, q0}, {0.5f, 0}, {200, 0}}, 60, static_cast<float>(528 / wave), 1);
  ASSERT_EQ(Calc_Transient(a), Tran_Ok);
  const int n = Nodes(a);
  const double cm = 14.73 * 0.6 * 144 / (519.67 * 6177600 * 0.000024);  // slug/s per MMscfd
  const double joukowsky = wave * cm * q0 / (0.7854 * 144);             // psi, D = 1 ft

  auto level_at = [&](double t) {
    int best = 0;
    for (int l = 0; l < Levels(a); ++l)
      if (std::fabs(At(a, l, 1).Res_Time - t) < std::fabs(At(a, best, 1).Res_Time - t)) best = l;
    return best;
  };
  // Two seconds after the closure the outlet has risen by the Joukowsky amount.
  const double rise = At(a, level_at(2.5), n).Res_Pressure - At(a, 0, n).Res_Pressure;
  EXPECT_NEAR(rise / joukowsky, 1, 0.1) << "rise " << rise << " estimate " << joukowsky;

  // Half way up the line nothing moves until the front arrives after L / 2a.
  const int mid = (n + 1) / 2;
  const double mid_arrival = 0.5 + 26400 / wave;
  const double steady_mid = At(a, 0, mid).Res_Pressure;
  EXPECT_NEAR(At(a, level_at(0.95 * mid_arrival), mid).Res_Pressure, steady_mid, 0.01);
  EXPECT_GT(At(a, level_at(mid_arrival + 2), mid).Res_Pressure - steady_mid, 0.3 * joukowsky);

  // The inlet flow keeps its value until the front has run the whole line, L / a.
  const double in_arrival = 0.5 + 52800 / wave;
  const double q_in = At(a, 0, 1).Res_Flow;
  EXPECT_NEAR(At(a, level_at(0.95 * in_arrival), 1).Res_Flow / q_in, 1, 0.0001);
  EXPECT_LT(At(a, level_at(in_arrival + 2), 1).Res_Flow / q_in, 0.8);
}

TEST(Transient, ResultsTableLayoutAndGrowth) {
  // Two nodes, three profile rows: the table starts with an upper bound of 3 x 2 x 10 = 60 and
  // grows by half each time a transient level reaches it: 90, 135, 202 (202.5 to even), 303.
  Tran_Args a = Line(1, 5280, 1, {{0, 10}, {60, 20}, {200, 5}}, 200, 1, 1, 30);
  ASSERT_EQ(Calc_Transient(a), Tran_Ok);
  ASSERT_EQ(Nodes(a), 2);
  const long long upper = static_cast<long long>(a.Tran_Results.size()) - 1;
  const long long last = static_cast<long long>(a.Tran_Results[0].Res_Pressure);
  EXPECT_EQ(last, 2LL * Levels(a));
  long long expect = 60;
  while (expect <= last) expect = std::llrint(expect * 1.5);  // nearest, halves to even
  EXPECT_EQ(upper, expect);
  EXPECT_GT(upper, 202);  // the half-even step was passed

  EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Piece_Length, 5280);
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Piece_Length, 5280);
  EXPECT_FLOAT_EQ(At(a, 0, 2).Res_Piece_Length, 0);
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Node_Elevation, 0);
  EXPECT_FLOAT_EQ(At(a, 0, 2).Res_Node_Elevation, 30);
  EXPECT_FLOAT_EQ(At(a, 3, 2).Res_Elevation, 30);
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Time, 0);
  EXPECT_FLOAT_EQ(At(a, 1, 1).Res_Time, 1);  // increment 1: level numbers are step numbers
  EXPECT_FLOAT_EQ(At(a, 2, 2).Res_Time, 2);
  EXPECT_TRUE(a.Seg_Inside_Dia.empty());
}

// A step that ends exactly on the time of a row before the last is stored whatever its number;
// steps that pass over the row's time store nothing there.
TEST(Transient, StepsEndingOnARowTimeAreStored) {
  const std::pair<float, int> cases[] = {{2.5f, 2}, {7.0f, 1}};  // maximum step, levels stored
  for (const auto& [max_step, levels] : cases) {
    Tran_Args a = Line(1, 52800, 1, {{0, 10}, {60, 20}, {120, 15}}, 180, max_step, 30000);
    ASSERT_EQ(Calc_Transient(a), Tran_Ok) << max_step;
    ASSERT_EQ(Levels(a), levels) << max_step;
    if (levels == 2) {
      EXPECT_FLOAT_EQ(At(a, 1, 1).Res_Time, 60);
    }
  }
}

TEST(Transient, SummaryTextAndStatus) {
  Tran_Args a = Line(1, 5280, 1, {{0, 10}, {120, 10}}, 240, 60, 2);
  a.Time_Unit = "Minutes";
  a.Flow_Unit = "MMcfd";
  a.Flow_Unit_Factor = static_cast<float>(Cfh_Per_MMscfd);
  Recording_Hook hook;
  a.Status_Box = &hook;
  ASSERT_EQ(Calc_Transient(a), Tran_Ok);
  const double p2 = At(a, 0, 2).Res_Pressure;
  const std::string head =
      "\r\nSystem Summary...\r\n\r\n\tPipe Count = 1\r\n\tSegment Count = 1\r\n\tNode/Junction Count = 2\r\n\r\n"
      "\tTotal Pipe Length = 5280.00 Feet\r\n\tTime Period Count = 2\r\n\r\n"
      "\tStarting Supply/Inlet Pressure = 500.00 Psig\r\n"
      "\tStarting Demand/Outlet Flow Pressure = 10.000 MMcfd\r\n\r\n"
      "Steady/Intial State Results...\r\n\r\nTime Step = 0, T = 0.0 Minutes\r\n"
      "\t   Node\t\tP, Psig\t\tQ, MMcfd\r\n"
      "\t   1\t\t500.00\t\t10.000\r\n"
      "\t   2\t\t" + Format_Value(p2, 2) + "\t\t10.000\r\n\r\n\r\n"
      "UnSteady/Transient State Results...\r\n\r\nTime Step Display Increment = 2\r\n\r\n"
      "Time Step For Period 1 = ";
  const std::string summary = Tran_Summary_Text(a);
  EXPECT_EQ(summary.substr(0, head.size()), head);
  EXPECT_NE(summary.find("\r\nTime Step = 1, T = "), std::string::npos);
  const std::string tail = "\r\n\r\nSolution Complete - " + std::to_string(hook.passes) + " Time Steps Used...\r\n";
  ASSERT_GE(summary.size(), tail.size());
  EXPECT_EQ(summary.substr(summary.size() - tail.size()), tail);
  ASSERT_GE(hook.status.size(), 2u);
  EXPECT_EQ(hook.status.front().rfind("Calculating For Time = ", 0), 0u);
  EXPECT_NE(hook.status.front().find(" Minutes"), std::string::npos);
  EXPECT_EQ(hook.status.back(), "Solution Complete...");
  EXPECT_EQ(hook.pointer, (std::vector<int>{-1, 0}));
}

// The stored levels' lines are made from their values when the summary is read: each level
// reads as the engine writes it, the periods' lines stand between them, and the lines a view
// reads one by one are those of the whole text.
TEST(Transient, StoredLevelsReadAsTheirLines) {
  Tran_Args a = Line(2, 2640, 2, {{0, 10}, {30, 25}, {50, 5}}, 80, 1, 3);
  a.Time_Unit = "Minutes";
  a.Pressure_Unit = "Kpa";
  a.Pressure_Unit_Factor = 0.145038f;
  ASSERT_EQ(Calc_Transient(a), Tran_Ok);
  ASSERT_GT(a.Tran_Level_Runs.size(), 1u);  // a period's line between runs of levels
  const std::string text = Tran_Summary_Text(a);
  std::string level;
  for (int l = 1; l < Levels(a); ++l) {
    level = "\r\nTime Step = " + std::to_string(l) + ", T = " + Format_Value(At(a, l, 1).Res_Time * static_cast<float>(1.0 / 60), 1) +
            " Minutes\r\n\t   Node\t\tP, Kpa\t\tQ, Cfh\r\n";
    for (int i = 1; i <= Nodes(a); ++i)
      level += "\t   " + std::to_string(i) + "\t\t" + Format_Value(At(a, l, i).Res_Pressure, 2) + "\t\t" +
               Format_Value(At(a, l, i).Res_Flow, 3) + "\r\n";
    EXPECT_NE(text.find(level), std::string::npos) << l;
  }
  EXPECT_EQ(text.find("Time Step = " + std::to_string(Levels(a)) + ","), std::string::npos);
  EXPECT_NE(text.find("Time Step For Period 2 = "), std::string::npos);

  const Tran_Summary_Lines lines(a, a.Tran_Results);
  std::vector<std::string> split;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      split.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  split.push_back(line);
  ASSERT_EQ(lines.Count(), static_cast<int>(split.size()));
  for (int i = 0; i < lines.Count(); ++i) ASSERT_EQ(lines.Line(i), split[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(lines.Line(-1), "");
  EXPECT_EQ(lines.Line(lines.Count()), "");
}

// A run at a small step keeps its levels as numbers: the summary's text does not grow with the
// levels stored, and the table holds a time, a pressure and a flow per node value (the fields a
// transient leaves at zero take no room).
TEST(Transient, ManyStoredLevelsTakeTheRoomOfTheirValues) {
  Tran_Args a = Line(2, 26400, 5, {{0, 10}, {60, 20}}, 40, 0.0005f, 1);
  ASSERT_EQ(Calc_Transient(a), Tran_Ok);
  const std::size_t values = a.Tran_Results.size();
  ASSERT_GT(Levels(a), 80000);
  EXPECT_LT(a.Tran_Summary.size(), 4000u);
  EXPECT_EQ(a.Tran_Level_Runs.size(), 1u);
  // Three columns of four bytes, with the steady level's two columns in a block each.
  EXPECT_LE(a.Tran_Results.Bytes(), 3 * 4 * values + 2 * 4 * 65536 + 3 * 4 * 65536);
  // The text's own lines and each level's blank line, time, heading and nodes.
  const long long text_lines = std::count(a.Tran_Summary.begin(), a.Tran_Summary.end(), '\n') + 1;
  EXPECT_EQ(Tran_Summary_Lines(a, a.Tran_Results).Count(), text_lines + (Levels(a) - 1LL) * (Nodes(a) + 3));
}

// A demand that never changes: once the last row's period has begun the line has settled, so
// the run ends long before its duration.
TEST(Transient, ConstantDemandEndsEarlyWhenSettled) {
  Tran_Args a = Line(2, 26400, 5, {{0, 15}, {60, 15}}, 36000, 10, 1);
  Recording_Hook hook;
  a.Status_Box = &hook;
  EXPECT_EQ(Calc_Transient(a), Tran_Ok);
  EXPECT_LT(hook.passes, 100);
  EXPECT_LT(At(a, Levels(a) - 1, 1).Res_Time, 1000);
}

TEST(Transient, CancelThroughTheHook) {
  {  // before the first step: the steady level only
    Tran_Args a = Line(1, 52800, 10, {{0, 10}, {60, 20}}, 600);
    Recording_Hook hook(1);
    a.Status_Box = &hook;
    EXPECT_EQ(Calc_Transient(a), Tran_Cancelled);
    EXPECT_EQ(Levels(a), 1);
    EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Pressure, 11);
    const std::string tail = "\r\n***Solution Incomplete - 0 Time Steps Completed...\r\n";
    EXPECT_EQ(a.Tran_Summary.substr(a.Tran_Summary.size() - tail.size()), tail);
    EXPECT_EQ(hook.status.back(), "***Solution Incomplete...");
  }
  {  // during the run: the steps done so far stay readable
    Tran_Args a = Line(1, 52800, 10, {{0, 10}, {60, 20}}, 600, 1, 1);
    Recording_Hook hook(6);
    a.Status_Box = &hook;
    EXPECT_EQ(Calc_Transient(a), Tran_Cancelled);
    EXPECT_EQ(Levels(a), 6);
    EXPECT_FLOAT_EQ(At(a, 5, 11).Res_Time, 5);
    EXPECT_NE(Tran_Summary_Text(a).find("***Solution Incomplete - 5 Time Steps Completed..."), std::string::npos);
  }
  {  // the default hook reads the global flag
    Tran_Args a = Line(1, 52800, 10, {{0, 10}, {60, 20}}, 600);
    Tran_Cancel() = 1;
    EXPECT_EQ(Calc_Transient(a), Tran_Cancelled);
    Tran_Cancel() = 0;
  }
}

TEST(Transient, SteadyStateFailure) {
  Tran_Args a = Line(2, 52800, 3, {{0, 400}, {60, 20}}, 600, 1, 1, 50);
  EXPECT_EQ(Calc_Transient(a), Tran_Steady_Failed);
  EXPECT_EQ(a.Tran_Summary, "\r\n***Solution Incomplete - 0 Time Steps Completed...\r\n");
  EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Time, 7);
  EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Pressure, 0);
  EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Flow, 0);
  EXPECT_FLOAT_EQ(a.Tran_Results[7].Res_Node_Elevation, 50);
  EXPECT_FLOAT_EQ(a.Tran_Results[1].Res_Pressure, 0);
}

TEST(Transient, RefusedInputsNameTheCell) {
  struct Case {
    const char* what;
    void (*spoil)(Tran_Args&);
    int grid, row, col;
    const char* index_control;
    std::string message;
  };
  const Case cases[] = {
      {"length 0", [](Tran_Args& a) { a.Seg_Length[2] = 0; }, Tran_Segment_Grid, 2, pipe_tran::Length_Column, "",
       "The Length Of Segment 2 Must Be Greater Than 0. Cannot Calculate..."},
      {"no segments", [](Tran_Args& a) { a.Seg_Count = 0; }, Tran_Segment_Grid, 1, pipe_tran::Size_Column, "",
       "No Pipe Segments Have Been Entered. Cannot Calculate..."},
      {"too many pieces",
       [](Tran_Args& a) {
         a.Seg_Pieces[1] = 30000;
         a.Seg_Pieces[2] = 2768;
       },
       Tran_Segment_Grid, 2, pipe_tran::Pieces_Column, "",
       "The Total Segment Count Of The Line (32768) Exceeds 32767. Cannot Calculate..."},
      {"no pieces", [](Tran_Args& a) { a.Seg_Pieces[1] = 0; }, Tran_Segment_Grid, 1, pipe_tran::Pieces_Column, "",
       "The Segment Count Of Segment 1 Must Be At Least 1. Cannot Calculate..."},
      {"profile not at 0", [](Tran_Args& a) { a.Profile_Times[1] = 5; }, Tran_Profile_Grid, 1, pipe_tran::Time_Column,
       "", "The Outlet Flow Profile Must Start At Time 0. Cannot Calculate..."},
      {"one row at 0", [](Tran_Args& a) { a.Profile_Count = 1; }, Tran_Profile_Grid, 1, pipe_tran::Time_Column, "",
       "The Outlet Flow Profile Needs A Second Row After Time 0. Cannot Calculate..."},
      {"no rows", [](Tran_Args& a) { a.Profile_Count = 0; }, Tran_Profile_Grid, 1, pipe_tran::Time_Column, "",
       "The Outlet Flow Profile Has No Rows. Cannot Calculate..."},
      {"repeated time", [](Tran_Args& a) { a.Profile_Times[3] = 60; }, Tran_Profile_Grid, 3, pipe_tran::Time_Column, "",
       "The Time Of Event 3 Must Be Later Than The Time Of Event 2. Cannot Calculate..."},
      {"no time step", [](Tran_Args& a) { a.Max_Time_Step = 0; }, -1, 0, 0, "DAT_LST0",
       "The Maximum Time Step Must Be Greater Than 0. Cannot Calculate..."},
      {"no increment", [](Tran_Args& a) { a.Display_Increment = 0; }, -1, 0, 0, "DAT_LST4",
       "The Time Step Display Increment Must Be At Least 1. Cannot Calculate..."},
      {"negative duration", [](Tran_Args& a) { a.Time_Duration = -600; }, -1, 0, 0, "DAT3",
       "The Time Duration Cannot Be Negative. Cannot Calculate..."},
      // A pipe shorter than its bore is no pipe to carry a flow along.
      {"a segment shorter than its bore", [](Tran_Args& a) { a.Seg_Length[2] = 0.5f; }, Tran_Segment_Grid, 2,
       pipe_tran::Length_Column, "",
       "Unacceptable Length Value - Segment 2 (0.500 Feet) Is Shorter Than Its Inside Diameter (12.000 Inches): "
       "The Flow Along A Pipe Is Not Calculated Over Less Than Its Bore..."},
      // Steps the times, held in single precision, cannot tell apart by the end of the run: the
      // field that sets them is named, the duration where they are as long as a wave's crossing.
      {"a step lost in the times", [](Tran_Args& a) { a.Max_Time_Step = 0.00001f; }, -1, 0, 0, "DAT_LST0",
       "Unacceptable Maximum Time Step Value - A Run Of 600 Seconds At Steps Of At Most 0.0000100 Seconds Cannot "
       "Tell Its Steps Apart: Its Times Are Held In Single Precision, To 0.0000610 Seconds At Its End..."},
      {"a last interval lost in the times", [](Tran_Args& a) { a.Profile_Times[3] = 60.00005f; }, Tran_Profile_Grid, 3,
       pipe_tran::Time_Column, "",
       "Unacceptable Time Value - A Run Of 600 Seconds At Steps Of At Most 0.0000496 Seconds Cannot Tell Its Steps "
       "Apart: Its Times Are Held In Single Precision, To 0.0000610 Seconds At Its End..."},
      {"a duration its steps are lost in", [](Tran_Args& a) { a.Time_Duration = 6e8f; }, -1, 0, 0, "DAT3",
       "Unacceptable Time Duration Value - A Run Of 600000000 Seconds At Steps Of At Most 60.0 Seconds Cannot Tell "
       "Its Steps Apart: Its Times Are Held In Single Precision, To 64.0 Seconds At Its End..."},
      // More stored levels than the results table's count holds.
      {"results past the table", [](Tran_Args& a) { a.Max_Time_Step = 0.0001f; }, -1, 0, 0, "DAT_LST0",
       "Unacceptable Maximum Time Step Value - A Run Of 600 Seconds At Steps Of At Most 0.000100 Seconds, Storing One "
       "Step In 1, Would Hold 30,000,005 Node Values; The Results Hold At Most 16,777,216..."},
  };
  for (const Case& c : cases) {
    Tran_Args a = Line(2, 5280, 2, {{0, 10}, {60, 20}, {120, 5}}, 600);
    ASSERT_FALSE(Check_Transient_Inputs(a)) << c.what;
    c.spoil(a);
    const std::optional<Tran_Refusal> r = Check_Transient_Inputs(a);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->Message, c.message) << c.what;
    EXPECT_EQ(r->Grid, c.grid) << c.what;
    if (c.grid >= 0) {
      EXPECT_EQ(r->Row, c.row) << c.what;
      EXPECT_EQ(r->Col, c.col) << c.what;
    } else {
      EXPECT_EQ(r->Control + std::to_string(r->Index), c.index_control) << c.what;
    }
    EXPECT_THROW(Calc_Transient(a), Engineering_Fault) << c.what;
  }
}

// Inputs whose arithmetic has no answer become the calculation error, not a crash or a
// silent run on infinities.
TEST(Transient, ArithmeticFaultsBecomeTheCalculationError) {
  const std::pair<const char*, void (*)(Tran_Args&)> cases[] = {
      {"negative temperature: root of a negative", [](Tran_Args& a) { a.Gas_Temp = -10; }},
      {"gravity 0: division by zero", [](Tran_Args& a) { a.Gas_SG = 0; }},
      {"temperature 0: no wave speed, Courant number 0", [](Tran_Args& a) { a.Gas_Temp = 0; }},
      {"exp overflow", [](Tran_Args& a) { a.Gas_Temp = 0.001f; a.Seg_Outlet_Elev[1] = 5000; }},
      {"diameter 0", [](Tran_Args& a) { a.Seg_Inside_Dia[1] = 0; }},
  };
  for (const auto& [what, spoil] : cases) {
    Tran_Args a = Line(1, 5280, 2, {{0, 10}, {60, 20}}, 600);
    Recording_Hook hook;
    a.Status_Box = &hook;
    spoil(a);
    EXPECT_THROW(Calc_Transient(a), Engineering_Fault) << what;
    EXPECT_EQ(hook.pointer, (std::vector<int>{-1, 0})) << what;
  }
}

}  // namespace
}  // namespace kx
