// The purge engine: its friction factor, the vent pipe against the steady pipe-flow equation,
// the initial block and the result file, the run to the arrival of the gas front, the vent at
// the end of the line, cancelling, and the inputs and arithmetic it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/purge_transient.h"
#include "support/test_paths.h"
#include "tran_fixture.h"

namespace kx {
namespace {

struct Supply_Row {
  float time;  // s
  float psig;
};

// A level line of equal 12 in segments at 60 F, base 14.73 psia and 519.67 R, the atmosphere
// by elevation, results in psig and cfh, times in seconds.
Tran_Args Purge_Line(int segments, float length, int pieces, const std::vector<Supply_Row>& profile,
                     float duration = 36000, int increment = 1) {
  Tran_Args a = tran_test::Level_Line(segments, length, pieces);
  a.Inlet_Pressure = profile.front().psig;
  a.Time_Duration = duration;
  a.Max_Time_Step = 0;  // not read by the purge
  a.Profile_Count = static_cast<int>(profile.size());
  a.Profile_Times.assign(profile.size() + 1, 0);
  a.Profile_Flows.assign(profile.size() + 1, 0);
  for (size_t r = 0; r < profile.size(); ++r) {
    a.Profile_Times[r + 1] = profile[r].time;
    a.Profile_Flows[r + 1] = profile[r].psig * 1000.0;
  }
  a.Patm_Method = 1;
  a.Display_Increment = increment;
  return a;
}

int Blocks(const Tran_Args& a) { return tran_test::Levels(a); }
using tran_test::At;
using tran_test::Nodes;

// The Colebrook-White equation of the steady pipe-flow solver for SG 0.6, viscosity
// 0.000007 lbm/ft-s, roughness 0.0096 in, Z 1 and efficiency 1, at 60 F.
Pipe_Flow_Args Colebrook_Pipe(const char* unknown, double d, double l, double patm) {
  Pipe_Flow_Args f;
  f.Eq_Code = 14;
  f.Unknown = unknown;
  f.D = d;
  f.L = l;
  f.E = 1;
  f.R = 0.0096;
  f.Patm_In = f.Patm_Out = patm;
  f.Pb = 14.73;
  f.Tb = 519.67;
  f.T = f.T_In = f.T_Out = 519.67;
  f.G = 0.6;
  f.Visc = 0.000007;
  f.Z = 1;
  return f;
}

class Counting_Hook : public Tran_Hook {
 public:
  explicit Counting_Hook(int cancel_at = -1) : cancel_at_(cancel_at) {}
  void Let_Events_Run() override { ++passes; }
  bool Cancel_Requested() override { return passes == cancel_at_; }
  void Set_Status(const std::string& text) override { status = text; }
  int passes = 0;
  std::string status;

 private:
  int cancel_at_;
};

class Purge : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Folders().Ini_Dir;
    Folders().Ini_Dir = dir_.Path();
  }
  void TearDown() override { Folders().Ini_Dir = saved_; }
  std::string File_Text() const { return test::Read_Bytes(dir_.File("purge_tran.tmp")); }

  test::Temp_Dir dir_;
  std::string saved_;
};

TEST(Purge_Friction, RegimesAndColebrook) {
  const double pb = 14.73, tb = 519.67, visc = 0.000007, d = 12, k = 0.0096;
  EXPECT_DOUBLE_EQ(Calc_Tran_Friction(0.6, 0, pb, visc, d, tb, k, 0), 1.0 / 196);
  const double q_re_1000 = Calc_Reynolds_Q(0.6, 1000, pb, visc, d, tb);
  EXPECT_NEAR(Calc_Tran_Friction(0.6, q_re_1000, pb, visc, d, tb, k, 0), 16.0 / 1000, 1e-9);
  // Turbulent: the factor satisfies the Colebrook equation in its Fanning form, whether
  // started from a stored factor or from none (a stored 0 must not divide by zero).
  for (double re : {5e3, 1e5, 1e7}) {
    const double q = Calc_Reynolds_Q(0.6, re, pb, visc, d, tb);
    for (double f0 : {0.0, 1.0 / 196, 0.004}) {
      const double f = Calc_Tran_Friction(0.6, q, pb, visc, d, tb, k, f0);
      const double residual = 1 / std::sqrt(f) + 4 * std::log10(k / (3.7 * d) + 1.255 / (re * std::sqrt(f)));
      EXPECT_NEAR(residual, 0, 0.001) << re << " " << f0;
    }
  }
  // Haaland's explicit form (within 2 % of Colebrook): Re 1e5, relative roughness 0.0008 gives
  // a Darcy factor of 0.02125, four times the Fanning factor.
  const double q = Calc_Reynolds_Q(0.6, 1e5, pb, visc, d, tb);
  EXPECT_NEAR(4 * Calc_Tran_Friction(0.6, q, pb, visc, d, tb, 0.0008 * d, 0) / 0.02125, 1, 0.02);
}

// The unchoked vent is the general flow equation with the Colebrook factor over 60 ft of
// 7.981 in pipe; beyond the sonic limit it carries the flow that moves the gas at the wave
// speed at atmospheric pressure.
TEST(Purge_Vent, MatchesTheColebrookPipeFlowAndCapsAtTheWaveSpeed) {
  const float pb = 14.73f, tb = 519.67f, t = 519.67f;
  const double patm = 14.696;
  const double wave = std::sqrt(1716.0 * t / 0.6);
  for (double gauge : {0.05, 0.2, 0.5}) {
    double fv = 0;
    const double vent = Calc_Purge_Vent_Flow(patm + gauge, patm, pb, tb, t, wave, 0, 1, fv);
    Pipe_Flow_Args f = Colebrook_Pipe("Q", 7.981, 60, patm);
    f.P1 = gauge;
    f.P2 = 0;
    ASSERT_EQ(Calc_Pipe_Flow(f), 0);
    EXPECT_NEAR(vent, f.Q, 3) << gauge;
    EXPECT_LT(Calc_Gas_Velocity_Limited(vent, 7.981f, pb, patm, t, tb, 1, 1, 0), wave) << gauge;
  }
  double fv = 0;
  const double capped = Calc_Purge_Vent_Flow(patm + 30, patm, pb, tb, t, wave, 0, 1, fv);
  EXPECT_NEAR(capped, Calc_Flow_For_Velocity(static_cast<float>(wave), 7.981f, pb, static_cast<float>(patm), t, tb, 1, 1),
              1e-6);
  EXPECT_NEAR(Calc_Gas_Velocity_Limited(capped, 7.981f, pb, patm, t, tb, 1, 1, 0), wave, 0.01);
  // At or below the atmosphere nothing leaves; with no atmosphere (Patm method 0) the wave-speed
  // flow at zero pressure is 0.
  fv = 0;
  EXPECT_EQ(Calc_Purge_Vent_Flow(patm - 0.01, patm, pb, tb, t, wave, 50, 1, fv), 0);
  fv = 0;
  EXPECT_EQ(Calc_Purge_Vent_Flow(10, 0, pb, tb, t, wave, 0, 1, fv), 0);
}

// One mile of 12 in pipe in ten pieces at a constant 10 psig: the admitted gas pushes the
// line's content out through the vent until the front reaches the end of the line.
TEST_F(Purge, RunsUntilTheFrontArrives) {
  Tran_Args a = Purge_Line(1, 5280, 10, {{0, 10}, {60, 10}});
  Counting_Hook hook;
  a.Status_Box = &hook;
  ASSERT_EQ(Calc_Purge_Transient(a), Tran_Ok);
  const int n = Nodes(a);
  ASSERT_EQ(n, 11);
  const int last = Blocks(a) - 1;
  ASSERT_GT(last, 20);
  EXPECT_EQ(hook.status, "Solution Complete...");
  EXPECT_LT(At(a, last, 1).Res_Time, a.Time_Duration);
  // Every step but the one on which the front arrived wrote a block.
  EXPECT_EQ(Blocks(a), hook.passes);
  EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Pressure, static_cast<float>(last * n + n));
  EXPECT_FLOAT_EQ(a.Tran_Results[0].Res_Piece_Length, 5280);
  EXPECT_TRUE(a.Seg_Inside_Dia.empty());

  // The arrived flags turn on in node order and stay on; the last node never shows one.
  for (int b = 0; b <= last; ++b) {
    EXPECT_EQ(At(a, b, n).Res_Arrived, 0) << b;
    for (int i = 2; i < n; ++i) EXPECT_LE(At(a, b, i).Res_Arrived, At(a, b, i - 1).Res_Arrived) << b << " " << i;
    if (b == 0) continue;
    for (int i = 1; i <= n; ++i) EXPECT_GE(At(a, b, i).Res_Arrived, At(a, b - 1, i).Res_Arrived) << b << " " << i;
  }
  EXPECT_EQ(At(a, last, n - 1).Res_Arrived, 1);
  for (int i = 1; i <= n; ++i) EXPECT_DOUBLE_EQ(At(a, last, i).Res_Position, 528.0 * (i - 1));

  // By then the line flows steadily: the same flow along it, and the drop of the Colebrook
  // pipe-flow equation over the mile; the vent carries that flow at the last node's pressure.
  const double q = At(a, last, n).Res_Flow;
  EXPECT_NEAR(At(a, last, 1).Res_Flow / q, 1, 0.001);
  Pipe_Flow_Args f = Colebrook_Pipe("P2", 12, 5280, Calc_Patm(0, 0, 1));
  f.Q = q;
  f.P1 = 10;
  ASSERT_EQ(Calc_Pipe_Flow(f), 0);
  EXPECT_NEAR(At(a, last, n).Res_Pressure, f.P2, 0.03);
  double fv = 0;
  const double patm = Calc_Patm(0, 0, 1);
  const double vent = Calc_Purge_Vent_Flow(At(a, last, n).Res_Pressure + patm, patm, 14.73f, 519.67f, 519.67f,
                                           std::sqrt(1716 * 519.67 / 0.6), 0, 1, fv);
  EXPECT_NEAR(vent / q, 1, 0.001);
  // The node velocity is the flow's velocity in the piece that starts there.
  EXPECT_FLOAT_EQ(At(a, last, 5).Res_Velocity,
                  Calc_Gas_Velocity_Limited(At(a, last, 5).Res_Flow, 12, 14.73f, At(a, last, 5).Res_Pressure + patm,
                                            519.67f, 519.67f, 1, 1, 0));

  const std::string text = File_Text();
  const std::string tail = "Gas Front Location = ";
  const std::string end = "\nSolution Complete - " + std::to_string(hook.passes) + " Time Steps Used...\n\r\n";
  ASSERT_GT(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
  EXPECT_EQ(text.find("Time Step = " + std::to_string(hook.passes) + ","), std::string::npos);
  EXPECT_EQ(text.find('\r'), text.size() - 2);  // one text: LF breaks, CR LF at its end
  // Level ground: the vent outlet stands at the atmosphere of node 1.
  EXPECT_NE(text.find("\t   Vent Outlet\t\t0.00\t\t"), std::string::npos);
  EXPECT_EQ(a.Tran_Summary, "Solution Complete - " + std::to_string(hook.passes) + " Time Steps Used...\n");
}

// Two instances purging at one moment, into one Ini folder: each run hands back its own text,
// whatever the other wrote to the result file meanwhile, and the file holds one whole run.
TEST_F(Purge, TwoInstancesEachGetTheirOwnRunsText) {
  const float supply[2] = {10, 15};
  std::string own[2];
  for (int w = 0; w < 2; ++w) {
    Tran_Args a = Purge_Line(1, 5280, 10, {{0, supply[w]}, {60, supply[w]}});
    ASSERT_EQ(Calc_Purge_Transient(a), Tran_Ok);
    own[w] = a.Purge_Text;
    ASSERT_EQ(own[w], File_Text());
  }
  ASSERT_NE(own[0], own[1]);
  constexpr int runs = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < 2; ++w) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int other = 0;
      for (int r = 0; r < runs; ++r) {
        Tran_Args a = Purge_Line(1, 5280, 10, {{0, supply[w]}, {60, supply[w]}});
        if (Calc_Purge_Transient(a) != Tran_Ok || a.Purge_Text != own[w]) ++other;
      }
      _exit(std::min(other, 100));
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int st = 0;
    ASSERT_EQ(waitpid(child, &st, 0), child);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "runs that showed another text, of " << runs;
  }
  const std::string left = File_Text();
  EXPECT_TRUE(left == own[0] || left == own[1]) << left.size();
}

// A line of one piece has no interior node: the last node is solved against the inlet. The
// initial block and the first event stand in the file as written.
TEST_F(Purge, OnePieceFileAndInitialBlock) {
  Tran_Args a = Purge_Line(1, 5280, 1, {{0, 10}, {60, 10}});
  ASSERT_EQ(Calc_Purge_Transient(a), Tran_Ok);
  ASSERT_EQ(Nodes(a), 2);
  EXPECT_GT(At(a, Blocks(a) - 1, 2).Res_Flow, 100000);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FLOAT_EQ(At(a, 0, i).Res_Flow, 0);
    EXPECT_FLOAT_EQ(At(a, 0, i).Res_Velocity, 0);
    EXPECT_EQ(At(a, 0, i).Res_Arrived, 0);
  }
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Pressure, 10);
  EXPECT_FLOAT_EQ(At(a, 0, 2).Res_Pressure, 0);
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Piece_Length, 5280);
  EXPECT_FLOAT_EQ(At(a, 0, 2).Res_Piece_Length, 0);

  const std::string head =
      "\nSystem Summary...\n\n\tPipe Count = 1\n\tSegment Count = 1\n\tNode/Junction Count = 2\n\n"
      "\tTotal Pipe Length = 5280.00 Feet\n\tTime Period Count = 2\n\n"
      "\tStarting Supply/Inlet Pressure = 10.00 Psig\n\n"
      "Steady/Intial State Results...\n\nTime Step = 0, T = 0.00 Seconds\n"
      "\t   Node\t\tP, Psig\t\tQ, Cfh\t\tVelocity, Fps\t\tArrived\n"
      "\t   1\t\t10.00\t\t0.000\t\t0.000\t\tN\t\t0\n"
      "\t   2\t\t0.00\t\t0.000\t\t0.000\t\tN\t\t5280\n\n\n"
      "UnSteady/Transient State Results...\n\nTime Step Display Increment = 1\n"
      // 60 s in steps of at most one wave travel over the piece (4.33 s): 14 steps
      "\nTime Step For Event 1 = 4.29 Seconds\nInteria Multiplier (Alpha) For Event 1 = 1\n"
      "\nTime Step = 1, T = 4.29 Seconds\n";
  const std::string text = File_Text();
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_NE(text.find("\nAverage Velocity = "), std::string::npos);
  // The whole file, byte for byte, as engineers' tools read it.
  EXPECT_EQ(text, test::Read_Bytes(std::string(KX_TEST_DATA) + "/fixtures/saved/purge_one_piece.tmp"));
}

// Node elevations are chained from the inlet by each segment's rise, whatever inlet elevation
// a later segment states; the vent outlet row stands against the atmosphere of node 1.
TEST_F(Purge, ElevationsChainByRise) {
  Tran_Args a = Purge_Line(2, 2640, 2, {{0, 10}, {60, 10}});
  a.Seg_Inlet_Elev = {0, 0, 500};
  a.Seg_Outlet_Elev = {0, 100, 300};
  ASSERT_EQ(Calc_Purge_Transient(a), Tran_Ok);
  const float z[] = {0, 50, 100, 0, -100};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(At(a, 0, i).Res_Node_Elevation, z[i - 1]) << i;
    EXPECT_FLOAT_EQ(At(a, 1, i).Res_Elevation, z[i - 1]) << i;
    EXPECT_FLOAT_EQ(At(a, 1, i).Res_Node_Elevation, 0) << i;
  }
  const double outlet = Calc_Patm(-100, -100, 1) - Calc_Patm(0, 0, 1);
  ASSERT_GT(outlet, 0.04);
  EXPECT_NE(File_Text().find("\t   Vent Outlet\t\t" + Format_Value(outlet, 2) + "\t\t"), std::string::npos);
}

// The first step takes the starting supply pressure; later steps the profile at the time of
// the step before, and after the last row its pressure.
TEST_F(Purge, SupplyFollowsTheProfile) {
  Tran_Args a = Purge_Line(1, 52800, 10, {{0, 5}, {40, 15}, {80, 15}}, 60);
  a.Inlet_Pressure = 7;
  ASSERT_EQ(Calc_Purge_Transient(a), Tran_Ok);
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Pressure, 5);
  EXPECT_FLOAT_EQ(At(a, 1, 1).Res_Pressure, 7);
  for (int b = 2; b < Blocks(a); ++b) {
    const double t_before = At(a, b - 1, 1).Res_Time;
    const double expect = t_before > 40 ? 15 : 5 + 10 * t_before / 40;
    EXPECT_NEAR(At(a, b, 1).Res_Pressure, expect, 0.001) << b;
  }
  EXPECT_GE(At(a, Blocks(a) - 1, 1).Res_Time, 60);
  // The results table grew from 3 x 11 x 10 by halves as blocks came.
  long long upper = 330;
  while (upper <= static_cast<long long>(a.Tran_Results[0].Res_Pressure)) upper = std::llrint(upper * 1.5);
  EXPECT_EQ(static_cast<long long>(a.Tran_Results.size()) - 1, upper);
  const std::string text = File_Text();
  EXPECT_NE(text.find("Interia Multiplier (Alpha) For Event 2 = "), std::string::npos);
}

// A short step over pieces of a mile's tenth: the profile's last interval of 0.002 s steps the
// whole run at it, a 3 ft piece at the end of the line steps it at 0.0025 s. The inertia term
// is then small beside the friction, and a node whose flow lies at the change from laminar to
// turbulent friction has no root between the two factors: these runs ended after a few steps
// in "Unknown Calculation Error...-3". Bracketed, they purge the mile as the line does at its
// own step, the front arriving at the same time and carrying the same flow.
TEST_F(Purge, SmallStepsPurgeTheLineAsItsOwnStepDoes) {
  struct Case {
    const char* what;
    int pieces;
    float last_row;   // s
    float end_piece;  // ft, 0 for none
  };
  const Case cases[] = {{"a last interval of 0.002 s", 3, 0.002f, 0}, {"a 3 ft end piece", 5, 60, 3}};
  for (const Case& c : cases) {
    auto run = [&](bool small) {
      Tran_Args a = Purge_Line(small && c.end_piece > 0 ? 2 : 1, 5280, c.pieces,
                               {{0, 10}, {small ? c.last_row : 60, 10}}, 3600, small ? 100 : 1);
      if (small && c.end_piece > 0) {
        a.Seg_Length[2] = c.end_piece;
        a.Seg_Pieces[2] = 1;
      }
      EXPECT_EQ(Calc_Purge_Transient(a), Tran_Ok) << c.what << (small ? "" : ", at the line's own step");
      return a;
    };
    const Tran_Args own = run(false), small = run(true);
    ASSERT_GT(Blocks(small), 100) << c.what;
    const Tran_Result_Record& end_own = At(own, Blocks(own) - 1, 1);
    const Tran_Result_Record& end_small = At(small, Blocks(small) - 1, 1);
    EXPECT_NEAR(end_small.Res_Time / end_own.Res_Time, 1, 0.02) << c.what;
    EXPECT_NEAR(end_small.Res_Flow / end_own.Res_Flow, 1, 0.01) << c.what;
  }
}

// A step that ends exactly on the next row's time writes a block whatever the display
// increment: 610 ft pieces take half-second steps, 32 of them to the row at 16 s.
TEST_F(Purge, ABlockAtEveryRowTimeReached) {
  Tran_Args a = Purge_Line(1, 12200, 20, {{0, 10}, {16, 10}, {100, 10}}, 20, 30000);
  ASSERT_EQ(Calc_Purge_Transient(a), Tran_Ok);
  ASSERT_EQ(Blocks(a), 2);
  EXPECT_FLOAT_EQ(At(a, 1, 1).Res_Time, 16);
  EXPECT_NE(File_Text().find("Time Step = 1, T = 16.00 Seconds\n"), std::string::npos);
}

// The engine's gas is its own: the caller's gravity and viscosity change nothing.
TEST_F(Purge, CallersGasHasNoEffect) {
  auto run = [this](float sg, float visc) {
    Tran_Args a = Purge_Line(2, 2640, 3, {{0, 10}, {60, 10}});
    a.Gas_SG = sg;
    a.Gas_Viscosity = visc;
    EXPECT_EQ(Calc_Purge_Transient(a), Tran_Ok);
    return File_Text();
  };
  EXPECT_EQ(run(0.6f, 0.000007f), run(1.2f, 0.00002f));
}

// Without an atmosphere the gauge pressures are absolute and a node at 0 psia shows the
// velocity limit's 9999999.
TEST_F(Purge, NoAtmosphere) {
  Tran_Args a = Purge_Line(1, 5280, 2, {{0, 10}, {60, 10}});
  a.Patm_Method = 0;
  const int code = Calc_Purge_Transient(a);
  EXPECT_TRUE(code == Tran_Ok || code == Tran_Inlet_Failed || code == Tran_Node_Failed) << code;
  EXPECT_FLOAT_EQ(At(a, 0, 1).Res_Pressure, 10);
  EXPECT_FLOAT_EQ(At(a, 0, 3).Res_Pressure, 0);
  EXPECT_FLOAT_EQ(At(a, 0, 3).Res_Velocity, 9999999);
}

TEST_F(Purge, CancelThroughTheHook) {
  Tran_Args a = Purge_Line(1, 5280, 10, {{0, 10}, {60, 10}});
  Counting_Hook hook(3);
  a.Status_Box = &hook;
  EXPECT_EQ(Calc_Purge_Transient(a), Tran_Cancelled);
  EXPECT_EQ(hook.status, "***Solution Incomplete...");
  EXPECT_EQ(Blocks(a), 3);
  const std::string end = "\n***Solution Incomplete - 2 Time Steps Completed...\n\r\n";
  const std::string text = File_Text();
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// Inputs that would leave the run without a time step, or arithmetic without an answer, end
// as the calculation error; the file then says how far the run came.
TEST_F(Purge, RefusedInputsAndFaults) {
  const std::pair<const char*, void (*)(Tran_Args&)> refused[] = {
      {"one row at 0: a period of length 0", [](Tran_Args& a) { a.Profile_Count = 1; }},
      {"first row after 0: the first step has no Courant numbers", [](Tran_Args& a) { a.Profile_Times[1] = 1; }},
      {"two rows at one time", [](Tran_Args& a) { a.Profile_Times[2] = 0; }},
      {"no rows", [](Tran_Args& a) { a.Profile_Count = 0; }},
      {"no display increment", [](Tran_Args& a) { a.Display_Increment = 0; }},
      {"steps of the last interval lost in the times of 10 hours", [](Tran_Args& a) { a.Profile_Times[2] = 0.001f; }},
      {"a segment shorter than its bore", [](Tran_Args& a) { a.Seg_Length[1] = 0.9f; }},
  };
  for (const auto& [what, spoil] : refused) {
    Tran_Args a = Purge_Line(1, 5280, 2, {{0, 10}, {60, 10}});
    EXPECT_FALSE(Check_Purge_Inputs(a)) << what;  // a maximum time step of 0 is not the purge's
    spoil(a);
    EXPECT_TRUE(Check_Purge_Inputs(a)) << what;
    EXPECT_THROW(Calc_Purge_Transient(a), Engineering_Fault) << what;
  }
  const std::pair<const char*, void (*)(Tran_Args&)> faults[] = {
      {"temperature 0: no wave speed", [](Tran_Args& a) { a.Gas_Temp = 0; }},
      {"negative temperature", [](Tran_Args& a) { a.Gas_Temp = -10; }},
      {"diameter 0", [](Tran_Args& a) { a.Seg_Inside_Dia[1] = 0; }},
      {"efficiency 0", [](Tran_Args& a) { a.Seg_Efficiency[1] = 0; }},
  };
  for (const auto& [what, spoil] : faults) {
    Tran_Args a = Purge_Line(1, 5280, 2, {{0, 10}, {60, 10}});
    spoil(a);
    EXPECT_THROW(Calc_Purge_Transient(a), Engineering_Fault) << what;
    const std::string text = File_Text();
    const std::string end = " Time Steps Completed...\n\r\n";
    ASSERT_GT(text.size(), end.size()) << what;
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << what;
  }
}

}  // namespace
}  // namespace kx
