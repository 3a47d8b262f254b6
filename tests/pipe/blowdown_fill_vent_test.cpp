// Blowdown through stacks, and the time-stepped fill and vent of a pipe section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "gas/engine/calc_zf.h"
#include "gas/gas_test_support.h"
#include "pipe/engine/blowdown.h"
#include "pipe/engine/fill_vent.h"
#include "tests/support/scripted_dialogue.h"
#include "tests/support/test_paths.h"

namespace kx {
namespace {

// The worked example: 10 miles of 12 in pipe, one 4.026 in stack with a full port ball valve,
// gravity 0.6, blown down from 150 to 0 psig.
Blowdown_Args Worked_Example() {
  Blowdown_Args a;
  a.D = 12;
  a.L = 52800;
  a.P1 = 150;
  a.P2 = 0;
  a.d1 = 4.026f;
  a.F1 = Choke_Factor_Of("1.0 - Full Port Ball Valve");
  a.G = 0.6f;
  return a;
}

TEST(Blowdown, WorkedExampleSolvedForEachQuantity) {
  Blowdown_Args a = Worked_Example();
  Solve_Blowdown("TM", a);
  EXPECT_NEAR(a.t, 21.50, 0.005);
  EXPECT_EQ(a.P1, 150);  // only the named quantity changes

  // Absolute pressures enter the relation as they are: the time is shorter.
  Blowdown_Args abs = Worked_Example();
  abs.P1 = 164.7318f;
  abs.P2 = 14.7318f;
  Solve_Blowdown("TM", abs);
  EXPECT_NEAR(abs.t, 12.26, 0.005);

  Blowdown_Args p1 = Worked_Example();
  p1.P1 = 0;
  p1.t = 21.50f;
  Solve_Blowdown("P1", p1);
  EXPECT_NEAR(p1.P1, 150.007, 0.002);

  // Blown down for longer than it takes, the final "pressure" is the cube of a negative base.
  Blowdown_Args p2 = Worked_Example();
  p2.t = 30;
  Solve_Blowdown("P2", p2);
  EXPECT_NEAR(p2.P2, -9.271, 0.002);

  // The stack diameter and choke factor recover the worked example's.
  Blowdown_Args d = Worked_Example();
  d.t = a.t;
  d.d1 = 0;
  Solve_Blowdown("D", d);
  EXPECT_NEAR(d.d1, 4.026, 0.001);
  Blowdown_Args f = Worked_Example();
  f.t = a.t;
  f.F1 = 0;
  Solve_Blowdown("F", f);
  EXPECT_NEAR(f.F1, 1.0, 0.001);

  Blowdown_Args other = Worked_Example();
  Solve_Blowdown("X", other);
  EXPECT_EQ(other.t, 0);
}

TEST(Blowdown, OtherStacksAlreadyLargeEnoughGiveZeroDiameterAndFactor) {
  Blowdown_Args a = Worked_Example();
  a.t = 21.50f;
  a.d2 = 8;
  a.d3 = 8;
  Blowdown_Args f = a;
  Solve_Blowdown("D", a);
  EXPECT_EQ(a.d1, 0);
  Solve_Blowdown("F", f);
  EXPECT_EQ(f.F1, 0);
}

TEST(Blowdown, ChokeTextsReadAsListEntriesOrTypedFactors) {
  EXPECT_FLOAT_EQ(Choke_Factor_Of("1.6 - Full Port Gate Valve"), 1.6f);
  EXPECT_FLOAT_EQ(Choke_Factor_Of("3.2 - Venturi Plug Valve"), 3.2f);
  EXPECT_FLOAT_EQ(Choke_Factor_Of("2.5 anything typed after it"), 2.5f);
  EXPECT_FLOAT_EQ(Choke_Factor_Of("1.25"), 1.25f);
}

// A fill or vent connection that passes a fixed flow, or fails.
struct Constant_Flow : Step_Flow {
  double q = 3600;  // one standard cubic foot a second
  int rc = 0;
  int calls = 0;
  int Solve(Pipe_Flow_Args& f) override {
    ++calls;
    f.Q = q;
    f.Velocity = 12.5;
    f.P2 -= 0.5;  // the outlet pressure handed back, told apart from the one passed
    return rc;
  }
};

struct Memory_Log : History_Log {
  std::vector<std::string> lines;
  int opened = 0, closed = 0;
  void Open() override {
    lines.clear();
    ++opened;
  }
  void Line(const std::string& text) override { lines.push_back(text); }
  void Close() override { ++closed; }
  // The step lines, before the trailer's -99.
  std::vector<std::string> Steps() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l == "-99 ") break;
      out.push_back(l);
    }
    return out;
  }
  std::string Step_Time(const std::string& line) const { return line.substr(0, line.find(' ', 1) + 1); }
};

// The numbers of a history line, and where each begins.
std::vector<std::pair<std::size_t, double>> Values(const std::string& line) {
  std::vector<std::pair<std::size_t, double>> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' && (i + 1 >= line.size() || line[i + 1] == ' ' || line[i + 1] == '-')) {
      ++i;
      continue;
    }
    std::size_t used = 0;
    const double v = std::stod(line.substr(i), &used);
    out.emplace_back(i, v);
    i += used;
  }
  return out;
}

// A section of 100 cubic feet; with the base and atmospheric pressures equal and the flowing
// temperature at base, its content is 100 scf at 0 psig and 100 scf more per 14.73 psi.
constexpr float Section_Length = static_cast<float>(100 * 576 / (3.14159265358979 * 144));
constexpr float Patm = 14.73f;

float Gauge_For_Content(double scf) { return static_cast<float>(scf / 100 * Patm - Patm); }

Fill_Args Fill_Case(const std::string& selector, double target_scf) {
  Fill_Args a;
  a.Selector = selector;
  a.Eq_Code = 1;
  a.D1 = 12;
  a.L1 = Section_Length;
  a.D2 = 2;
  a.L2 = 10;
  a.Patm = Patm;
  a.Pb = Patm;
  a.Ps = 200;
  a.Pi = 0;
  a.Pf = Gauge_For_Content(target_scf);
  a.Units = {"Seconds", "Psi", "Mcf"};
  return a;
}

TEST(Fill, ElapsedTimeInWholeSecondsWithItsHistory) {
  Fill_Args a = Fill_Case("ET", 200);
  Constant_Flow flow;
  Memory_Log log;
  ASSERT_EQ(Calc_Fill(a, flow, log), Fill_Vent_Done);
  EXPECT_NEAR(a.Vi, 100, 1e-3);
  EXPECT_NEAR(a.Vf, 200, 1e-3);
  EXPECT_FLOAT_EQ(a.ET, 99);  // the start of the step in which the target was reached
  EXPECT_NEAR(a.Pf, Gauge_For_Content(199), 1e-3);
  const auto steps = log.Steps();
  ASSERT_EQ(steps.size(), 100u);
  EXPECT_EQ(log.Step_Time(steps.front()), " 0 ");
  EXPECT_EQ(log.Step_Time(steps.back()), " 99 ");
  EXPECT_NEAR(Values(steps.back()).at(3).second, 200, 1e-3);  // the last line shows the target content
  const std::vector<std::string> trailer(log.lines.end() - 7, log.lines.end());
  EXPECT_EQ(trailer, (std::vector<std::string>{"-99 ", " 1 ", "Seconds", "Psi", "Mcfh", "Mcf", "Fps"}));
  EXPECT_EQ(log.closed, 1);
}

TEST(Fill, ShortFillIsRerunAtTenthsOfASecond) {
  Fill_Args a = Fill_Case("ET", 129.95);
  a.Units.Volume_Unit = "m3";
  Constant_Flow flow;
  Memory_Log log;
  ASSERT_EQ(Calc_Fill(a, flow, log), Fill_Vent_Done);
  EXPECT_NEAR(a.ET, 29.9, 1e-3);
  EXPECT_EQ(log.opened, 2);
  EXPECT_EQ(log.Steps().size(), 300u);  // the fine steps alone, from 0
  EXPECT_EQ(log.lines[log.lines.size() - 6], " .1 ");
  EXPECT_EQ(log.lines[log.lines.size() - 3], "M3h");
  EXPECT_EQ(log.lines.back(), "Mps");
}

TEST(Fill, LongFillKeepsTheLastPassAndGivesUpAfterTenExtensions) {
  Fill_Args a = Fill_Case("ET", 250.005);
  Constant_Flow flow;
  flow.q = 36;  // a hundredth of a cubic foot a second: 15,000 s
  Memory_Log log;
  ASSERT_EQ(Calc_Fill(a, flow, log), Fill_Vent_Done);
  EXPECT_FLOAT_EQ(a.ET, 15000);
  const auto steps = log.Steps();
  EXPECT_EQ(log.Step_Time(steps.front()), " 10001 ");
  EXPECT_EQ(steps.size(), 5000u);

  Fill_Args never = Fill_Case("ET", 250);
  Constant_Flow none;
  none.q = 0;
  Memory_Log kept;
  EXPECT_EQ(Calc_Fill(never, none, kept), Fill_Vent_Time_Exceeded);
  EXPECT_EQ(none.calls, 110001);
  EXPECT_EQ(kept.Step_Time(kept.Steps().front()), " 100001 ");
  EXPECT_EQ(kept.lines[kept.lines.size() - 7], "-99 ");  // a failed run still ends its history
}

TEST(Fill, StopsOncePastTheSupplyPressure) {
  Fill_Args a = Fill_Case("ET", 400);
  a.Ps = 10;
  Constant_Flow flow;
  Memory_Log log;
  ASSERT_EQ(Calc_Fill(a, flow, log), Fill_Vent_Done);
  // 10 psig is passed once the content exceeds 167.9 scf, in the step starting at 67 s.
  EXPECT_FLOAT_EQ(a.ET, 67);
  EXPECT_GT(a.Pf, 10);
}

TEST(Fill, FailuresAndAnEmptySection) {
  Fill_Args failed = Fill_Case("ET", 200);
  Constant_Flow broken;
  broken.rc = -1;
  Memory_Log log;
  EXPECT_EQ(Calc_Fill(failed, broken, log), Fill_Vent_Flow_Failed);
  EXPECT_TRUE(log.Steps().empty());
  EXPECT_EQ(log.lines.size(), 7u);

  Fill_Args empty = Fill_Case("ET", 200);
  empty.Patm = 0;
  Memory_Log untouched;
  Constant_Flow flow;
  EXPECT_EQ(Calc_Fill(empty, flow, untouched), Fill_Vent_No_Content);
  EXPECT_EQ(untouched.opened, 0);
  EXPECT_EQ(flow.calls, 0);
}

TEST(Fill, FinalPressureAfterATimeWritesNoHistory) {
  Fill_Args a = Fill_Case("PF", 0);
  a.ET = 99;  // 1 s steps at 0 to 99: 100 scf added
  Constant_Flow flow;
  Memory_Log log;
  ASSERT_EQ(Calc_Fill(a, flow, log), Fill_Vent_Done);
  EXPECT_NEAR(a.Vf, 200, 1e-3);
  EXPECT_NEAR(a.Pf, Patm, 1e-3);
  EXPECT_EQ(log.opened, 0);

  Fill_Args zero = Fill_Case("PF", 0);
  zero.ET = 0;  // still one step, of a tenth of a second
  ASSERT_EQ(Calc_Fill(zero, flow, log), Fill_Vent_Done);
  EXPECT_NEAR(zero.Vf, 100.1, 1e-3);

  Fill_Args failed = Fill_Case("PF", 0);
  failed.ET = 30;
  Constant_Flow broken;
  broken.rc = -1;
  EXPECT_EQ(Calc_Fill(failed, broken, log), Fill_Vent_Flow_Failed);
  EXPECT_EQ(failed.Vf, 0);

  // Filled up to its supply before the time ends: the step that would take it above stops at
  // the supply pressure, with the gas the section holds there (it stepped on past the supply).
  Fill_Args to_supply = Fill_Case("PF", 0);
  to_supply.ET = 500;
  to_supply.Ps = Gauge_For_Content(150.5);
  ASSERT_EQ(Calc_Fill(to_supply, flow, log), Fill_Vent_Done);
  EXPECT_EQ(to_supply.Pf, to_supply.Ps);
  EXPECT_NEAR(to_supply.Vf, 150.5, 1e-3);
  EXPECT_TRUE(to_supply.Filled);
  EXPECT_FALSE(a.Filled);
}

Vent_Args Vent_Case(const std::string& selector, double target_scf) {
  Vent_Args a;
  a.Selector = selector;
  a.Eq_Code = 1;
  a.Ds = 12;
  a.Ls = Section_Length;
  a.Dv = 2;
  a.Lv = 10;
  a.Patm = Patm;
  a.Pb = Patm;
  a.ZF_Method = 0;
  a.Pi = Gauge_For_Content(200);
  a.Po = 0;
  a.Pf = Gauge_For_Content(target_scf);
  a.Units = {"Seconds", "Psi", "Mcf"};
  return a;
}

TEST(Vent, ShortVentIsRerunAtTenthsAndLaidOutInPrintZones) {
  Vent_Args a = Vent_Case("ET", 162.95);  // reached in the step starting at 37 s
  Constant_Flow flow;
  Memory_Log log;
  Scripted_Dialogue dialogue;
  ASSERT_EQ(Calc_Vent(a, flow, log, dialogue), Fill_Vent_Done);
  EXPECT_NEAR(a.ET, 37.0, 1e-3);  // 370 tenth steps take off 37 scf, the 371st crosses
  EXPECT_NEAR(a.Vf, 162.95, 1e-3);
  const auto steps = log.Steps();
  EXPECT_EQ(steps.size(), 371u);
  EXPECT_EQ(log.lines[log.lines.size() - 6], " .1 ");
  // Six values, each at the start of a 14-character zone: time, pressure, flow, content,
  // velocity and the outlet pressure the flow was found with.
  const auto first = Values(steps.front());
  ASSERT_EQ(first.size(), 6u);
  const double expected[] = {0, 14.73, 3600, 199.9, 12.5, -0.5};
  for (std::size_t i = 0; i < 6; ++i) {
    // A long value (the content) pushes the next to the zone after.
    EXPECT_EQ(first[i].first % 14, 0u) << i;
    EXPECT_GE(first[i].first, 14 * i) << i;
    EXPECT_NEAR(first[i].second, expected[i], 1e-3) << i;
  }
  EXPECT_TRUE(dialogue.told.empty());
}

TEST(Vent, VentsShareTheWorkAndAZeroCountIsOne) {
  Vent_Args one = Vent_Case("ET", 100.5), none = one, two = one;
  none.Vents = 0;
  two.Vents = 2;
  Constant_Flow flow;
  Memory_Log log;
  Scripted_Dialogue dialogue;
  ASSERT_EQ(Calc_Vent(one, flow, log, dialogue), Fill_Vent_Done);
  ASSERT_EQ(Calc_Vent(none, flow, log, dialogue), Fill_Vent_Done);
  ASSERT_EQ(Calc_Vent(two, flow, log, dialogue), Fill_Vent_Done);
  EXPECT_FLOAT_EQ(one.ET, 99);
  EXPECT_FLOAT_EQ(none.ET, 99);
  EXPECT_NEAR(two.ET, 49.7, 1e-3);  // under a minute: rerun at tenths
}

TEST(Vent, BelowTheOutletPressureAndLongVents) {
  // A final pressure below the outlet's is never reached: the vent ends below the outlet.
  Vent_Args a = Vent_Case("ET", 50);
  a.Po = Gauge_For_Content(150.55);
  Constant_Flow flow;
  Memory_Log log;
  Scripted_Dialogue dialogue;
  ASSERT_EQ(Calc_Vent(a, flow, log, dialogue), Fill_Vent_Done);
  EXPECT_NEAR(a.ET, 49.4, 1e-3);

  // 25,000 s at 1 s steps: two extensions, into one history with every step time once.
  Vent_Args slow = Vent_Case("ET", 199.995);
  slow.Pi = Gauge_For_Content(450);
  Constant_Flow trickle;
  trickle.q = 36;
  Memory_Log history;
  ASSERT_EQ(Calc_Vent(slow, trickle, history, dialogue), Fill_Vent_Done);
  EXPECT_FLOAT_EQ(slow.ET, 25000);
  const auto steps = history.Steps();
  ASSERT_GT(steps.size(), 10001u);
  EXPECT_EQ(history.Step_Time(steps[10000]), " 10000 ");
  EXPECT_EQ(history.Step_Time(steps[10001]), " 10001 ");
  EXPECT_EQ(history.opened, 1);
}

TEST(Vent, FinalPressureAfterATimeFollowsTheOutlet) {
  Vent_Args a = Vent_Case("PF", 0);
  a.ET = 59.05f;  // tenths: steps at 0 to 59.0, 591 of them, take off 59.1 scf
  Constant_Flow flow;
  Memory_Log log;
  Scripted_Dialogue dialogue;
  ASSERT_EQ(Calc_Vent(a, flow, log, dialogue), Fill_Vent_Done);
  EXPECT_NEAR(a.Vf, 200 - 59.1, 1e-3);
  EXPECT_NEAR(a.Pf, Gauge_For_Content(200 - 59.1), 1e-3);
  EXPECT_TRUE(log.Steps().empty());  // the trailer alone
  EXPECT_EQ(log.lines.size(), 7u);
  EXPECT_EQ(log.lines[1], " .1 ");

  // Vented down to its outlet before the time ends: the step that would take it below stops at
  // the outlet pressure, with the gas the section holds there (it stepped on to 150 scf and a
  // pressure below the outlet's).
  Vent_Args to_outlet = Vent_Case("PF", 0);
  to_outlet.ET = 500;
  to_outlet.Po = Gauge_For_Content(150.5);
  ASSERT_EQ(Calc_Vent(to_outlet, flow, log, dialogue), Fill_Vent_Done);
  EXPECT_EQ(to_outlet.Pf, to_outlet.Po);
  EXPECT_NEAR(to_outlet.Vf, 150.5, 1e-3);
  EXPECT_TRUE(to_outlet.Vented);
  EXPECT_FALSE(a.Vented);
}

TEST(Vent, UnsupportedCompressibilityAndFailures) {
  Vent_Args entered = Vent_Case("ET", 150);
  entered.ZF_Method = 11;  // entered by the user: no compressibility to compute
  Constant_Flow flow;
  Memory_Log log;
  Scripted_Dialogue dialogue;
  entered.ET = -1;
  EXPECT_EQ(Calc_Vent(entered, flow, log, dialogue), Fill_Vent_Done);
  ASSERT_EQ(dialogue.told.size(), 1u);
  EXPECT_EQ(dialogue.told[0].substr(0, 40), "The Selected Compressibility Calculation");
  EXPECT_EQ(log.opened, 0);
  EXPECT_EQ(entered.ET, -1);  // nothing reached is handed out

  Vent_Args failed = Vent_Case("ET", 150);
  failed.ET = -1;
  failed.Vf = -1;
  Constant_Flow broken;
  broken.rc = 3;
  EXPECT_EQ(Calc_Vent(failed, broken, log, dialogue), Fill_Vent_Flow_Failed);
  EXPECT_EQ(failed.ET, -1);
  EXPECT_EQ(failed.Vf, -1);
  EXPECT_EQ(log.lines.size(), 7u);

  Vent_Args stuck = Vent_Case("ET", 150);
  Constant_Flow none;
  none.q = 0;
  EXPECT_EQ(Calc_Vent(stuck, none, log, dialogue), Fill_Vent_Time_Exceeded);
  EXPECT_EQ(none.calls, 110001);
}

// Every step solved afresh, as a step with the inputs of the one before is not by Step_Flow.
struct Fresh_Flow : Step_Flow {
  int Solve(Pipe_Flow_Args& f) override { return Calc_Pipe_Flow(f); }
};

// A step asked again with its inputs unchanged (a vent through a connection of almost no
// efficiency, whose single-precision pressure never moves) is answered as it was: the
// history and the results are those of solving every step.
TEST(FillVent, ARepeatedStepIsAnsweredAsItWasSolved) {
  Scripted_Dialogue dialogue;
  for (const float efficiency : {1.0f, 1e-6f}) {
    for (const char* selector : {"ET", "PF"}) {
      // Stalled, an elapsed-time run would step to its limit of 110,000 s.
      if (efficiency < 1 && std::string(selector) == "ET") continue;
      Vent_Args vent = Vent_Case(selector, 150);
      vent.Eq_Code = 14;  // Colebrook: its factor iterates with the flow
      vent.Dv = 0.25f;
      vent.E = efficiency;
      vent.ET = 3000;
      vent.ZF_Method = 8;
      Vent_Args fresh_vent = vent;
      Fill_Args fill = Fill_Case(selector, 250);
      fill.D2 = 0.25f;
      fill.E = efficiency;
      fill.ET = 3000;
      Fill_Args fresh_fill = fill;
      Step_Flow kept;
      Fresh_Flow fresh;
      Memory_Log kept_log, fresh_log;
      const std::string where = std::string(selector) + " at " + std::to_string(efficiency);
      EXPECT_EQ(Calc_Vent(vent, kept, kept_log, dialogue), Calc_Vent(fresh_vent, fresh, fresh_log, dialogue)) << where;
      EXPECT_EQ(kept_log.lines, fresh_log.lines) << where;
      EXPECT_EQ(vent.Pf, fresh_vent.Pf) << where;
      EXPECT_EQ(vent.ET, fresh_vent.ET) << where;
      EXPECT_EQ(vent.Vf, fresh_vent.Vf) << where;
      EXPECT_EQ(Calc_Fill(fill, kept, kept_log), Calc_Fill(fresh_fill, fresh, fresh_log)) << where;
      EXPECT_EQ(kept_log.lines, fresh_log.lines) << where;
      EXPECT_EQ(fill.Pf, fresh_fill.Pf) << where;
      EXPECT_EQ(fill.ET, fresh_fill.ET) << where;
      EXPECT_EQ(fill.Vf, fresh_fill.Vf) << where;
    }
  }
  EXPECT_TRUE(dialogue.told.empty());
}

TEST(FillVent, HistoryFileIsWrittenWholeAtTheEnd) {
  test::Temp_Dir dir;
  const std::string path = dir.File("calcpipevent.log");
  {
    Vent_Args a = Vent_Case("ET", 190.5);
    Constant_Flow flow;
    File_History_Log log(path);
    Scripted_Dialogue dialogue;
    ASSERT_EQ(Calc_Vent(a, flow, log, dialogue), Fill_Vent_Done);
  }
  const auto file = Read_File(path);
  ASSERT_TRUE(file.has_value());
  const std::string& bytes = *file;
  EXPECT_EQ(bytes.substr(0, 3), " 0 ");
  EXPECT_TRUE(bytes.ends_with("Mcf\r\nFps\r\n"));

  Vent_Args a = Vent_Case("ET", 190.5);
  Constant_Flow flow;
  File_History_Log nowhere("/nonexistent-folder/calcpipevent.log");
  Scripted_Dialogue dialogue;
  EXPECT_ANY_THROW(Calc_Vent(a, flow, nowhere, dialogue));
}

// A vent's final pressure with the detail compressibility at every step, each step's asked
// alongside its flow at the pressure the step is expected to reach and taken only where the step
// reaches it: the bits of solving each step's compressibility after its flow, taken from a
// version that did so, for the quick (Weymouth) and the iterating (AGA partially turbulent)
// equation. A mile of 12 in at 1000 psig through 10 ft of 0.5 in for 20,000 s, falling to 92
// and to 4 psig, the Amarillo gas of AGA Report No. 8.
TEST(Vent, FinalPressureWithTheDetailCompressibilityKeepsItsBits) {
  test::Temp_Dir dir;
  const std::string gas = test::Write_Prp(dir, "amarillo.prp", test::AGA8_Example_Gas(1));
  const struct {
    int eq;
    float pf;
    double vf;
  } cases[] = {{4, 91.7435989f, 35123.190469513625}, {9, 3.65727305f, 6065.5297427224432}};
  for (const auto& c : cases) {
    Vent_Args a;
    a.Selector = "PF";
    a.Eq_Code = c.eq;
    a.T = 519.67f;
    a.R = 0.0018f;
    a.Patm = 14.73f;
    a.Ds = 12;
    a.Ls = 5280;
    a.Dv = 0.5f;
    a.Lv = 10;
    a.Pi = 1000;
    a.ET = 20000;
    a.SG = 0.605f;
    a.ZF_Method = ZF_AGA8_Detail;
    a.Gas_File = gas;
    Step_Flow flow;
    Memory_Log log;
    Scripted_Dialogue dialogue;
    ASSERT_EQ(Calc_Vent(a, flow, log, dialogue), Fill_Vent_Done) << c.eq;
    EXPECT_EQ(a.Pf, c.pf) << c.eq;
    EXPECT_EQ(a.Vf, c.vf) << c.eq;
    EXPECT_TRUE(dialogue.told.empty()) << c.eq;
  }
}

}  // namespace
}  // namespace kx
