// The fill and vent screens' calculations on snapshots, with a connection of constant flow:
// the vent count as a whole number, a failed run that shows its message and no results, and
// the results plot model read from a history without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "pipe/engine/fill_vent_calc.h"
#include "pipe/engine/profile_plot.h"
#include "support/comma_locale.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

struct Fixed_Flow : Step_Flow {
  double q = 36000;  // ten standard cubic feet a second
  int Solve(Pipe_Flow_Args& f) override {
    f.Q = q;
    f.Velocity = 20;
    return 0;
  }
};

struct Kept_Log : History_Log {
  std::vector<std::string> lines;
  int opened = 0;
  void Open() override {
    lines.clear();
    ++opened;
  }
  void Line(const std::string& text) override { lines.push_back(text); }
  void Close() override {}
};

struct Quiet_Dialogue : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return false; }
  void Tell(const Msg_Request&) override {}
};

class Fill_Vent_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    for (auto [code, id] : {std::pair{"12 STD", 12.0f}, {"2 STD", 2.067f}}) {
      Pipe_Record r;
      r.code.Set_Plain(code);
      r.od = id + 0.5f;
      r.wall = 0.25f;
      r.id = id;
      r.roughness = 0.0018f;
      r.efficiency = 100;
      t.pipe.push_back(r);
    }
    t.pipe_count = 2;
    t.pipe_loaded = true;
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  static Gas_Record Gas(int patm_method) {
    Gas_Record g;
    g.Base_Pressure = 14.73f;
    g.Base_Temperature = 519.67f;
    g.Viscosity = 0.0000069f;
    g.Specific_Gravity = 0.6f;
    g.Specific_Heat_Ratio = 1.3f;
    g.Heating_Value = 1000;
    g.Gas_Prop_File_Name = "None";
    g.Patm_Method = patm_method;
    return g;
  }
  static Calc_Snapshot Common(int pressure_list) {
    Calc_Snapshot s;
    s.decimals.assign(103, 3);
    s.solve_for = fill_vent::Elapsed_Time;
    s.Set(Role::COMP, fill_vent::Segments, {.lines = {"P: 12 STD  L: 1000 Feet"}});
    s.Set(Role::COMP, fill_vent::Connection, {.lines = {"P: 2 STD  L: 10 Feet"}});
    s.Set_Text(Role::UNIT_LST, pressure_list, "Psi");
    s.Set_Text(Role::DAT, fill_vent::Elevation, "0");
    s.Set_Text(Role::UNIT_LST, fill_vent::Elevation, "Feet");
    s.Set_Text(Role::DAT, fill_vent::Temperature, "60");
    s.Set_Text(Role::UNIT_LST, fill_vent::Temperature, "Fahrenheit");
    s.Set_Text(Role::DAT, fill_vent::Efficiency, "100");
    s.Set_Text(Role::UNIT_LST, fill_vent::Efficiency, "Percent");
    s.Set(Role::DAT_LST, fill_vent::Equation, {.text = "Weymouth", .code = 4});
    s.Set_Text(Role::UNIT_LST, fill_vent::Elapsed_Time, "Seconds");
    s.Set_Text(Role::UNIT_LST, fill_vent::Initial_Volume, "Cf");
    return s;
  }
  static Calc_Snapshot Vent(const std::string& count) {
    Calc_Snapshot s = Common(fill_vent::Initial_Pressure);
    s.Set_Text(Role::DAT, fill_vent::Vent_Count, count);
    s.Set_Text(Role::DAT, fill_vent::Outlet_Pressure, "0");
    s.Set_Text(Role::DAT, fill_vent::Initial_Pressure, "60");
    s.Set_Text(Role::DAT, fill_vent::Final_Pressure, "10");
    return s;
  }
  static Calc_Snapshot Fill() {
    Calc_Snapshot s = Common(fill_vent::Supply_Pressure);
    s.Set_Text(Role::DAT, fill_vent::Supply_Pressure, "60");
    s.Set_Text(Role::DAT, fill_vent::Initial_Pressure, "0");
    s.Set_Text(Role::DAT, fill_vent::Final_Pressure, "50");
    return s;
  }
  double Vent_Time(const std::string& count) {
    Kept_Log log;
    const Fill_Vent_Run out = Run_Vent(Vent(count), Gas(3), flow, log, dialogue);
    EXPECT_TRUE(out.Done()) << count << ": " << out.message;
    const Result_Text* t = out.Result(Role::DAT, fill_vent::Elapsed_Time);
    return t ? Text_To_Value(t->text) : -1;
  }
  Fixed_Flow flow;
  Quiet_Dialogue dialogue;
};

TEST_F(Fill_Vent_Calc, VentCountIsAWholeNumberHalvesToEven) {
  EXPECT_EQ(Vent_Time("2.5"), Vent_Time("2"));
  EXPECT_EQ(Vent_Time("3.5"), Vent_Time("4"));
  EXPECT_LT(Vent_Time("4"), Vent_Time("2"));
  Kept_Log log;
  const Fill_Vent_Run out = Run_Vent(Vent("0.4"), Gas(3), flow, log, dialogue);
  EXPECT_EQ(out.message, "Unacceptable Vent Count Value...");
  EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, fill_vent::Vent_Count}));
  EXPECT_EQ(log.opened, 0);
}

TEST_F(Fill_Vent_Calc, FillRunsAndAFailedFillShowsNoResults) {
  Kept_Log log;
  Fill_Vent_Run out = Run_Fill(Fill(), Gas(3), flow, log);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_TRUE(out.History);
  EXPECT_GT(Text_To_Value(out.Result(Role::DAT, fill_vent::Elapsed_Time)->text), 0);
  EXPECT_EQ(log.lines.back(), "Fps");

  // No atmosphere and 0 psig: nothing to fill from. The message, no results, no history, so
  // the screen stays "not completed".
  Kept_Log none;
  out = Run_Fill(Fill(), Gas(0), flow, none);
  EXPECT_EQ(out.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(out.message, "Error Calculating Initial Volume Value...");
  EXPECT_TRUE(out.results.empty());
  EXPECT_EQ(none.opened, 0);

  Calc_Snapshot unmarked = Fill();
  unmarked.solve_for = -1;
  EXPECT_EQ(Run_Fill(unmarked, Gas(3), flow, none).message, "No Parameter Selected For Calculation...");
  // A connection of no efficiency passes no gas: refused on it, not "Error Calculating Fill
  // Flow Rate...".
  Calc_Snapshot closed = Fill();
  closed.Set_Text(Role::DAT, fill_vent::Efficiency, "0");
  out = Run_Fill(closed, Gas(3), flow, none);
  EXPECT_EQ(out.message, "Unacceptable Efficiency Value...");
  EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, fill_vent::Efficiency}));
}

// The time to a final pressure the pipe is already past is no time at all, and the "change in
// volume" would run the wrong way: refused. The pressure it stands at takes no time. A fill
// above its supply (60 psig) or a vent below its outlet (5 psig) never gets there: the stepping
// stopped at the supply or the outlet and showed that time for the pressure asked.
TEST_F(Fill_Vent_Calc, AFinalPressureAlreadyPassedIsRefused) {
  struct Row {
    bool vent;
    const char* final_pressure;
    const char* message;  // nullptr: a run of no time and no change
  } rows[] = {
      {true, "70", Vent_Final_Above_Initial},    {true, "10000", Vent_Final_Above_Initial},
      {true, "60", nullptr},                     {false, "0", Fill_Final_Below_Initial},
      {false, "20", nullptr},                    {false, "60.5", Fill_Final_Above_Supply},
      {true, "4", Vent_Final_Below_Outlet},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.final_pressure);
    Kept_Log log;
    Calc_Snapshot s = r.vent ? Vent("1") : Fill();
    if (!r.vent) s.Set_Text(Role::DAT, fill_vent::Initial_Pressure, "20");
    if (r.vent) s.Set_Text(Role::DAT, fill_vent::Outlet_Pressure, "5");
    s.Set_Text(Role::DAT, fill_vent::Final_Pressure, r.final_pressure);
    const Fill_Vent_Run out = r.vent ? Run_Vent(s, Gas(3), flow, log, dialogue) : Run_Fill(s, Gas(3), flow, log);
    if (r.message) {
      EXPECT_EQ(out.status, Calc_Outcome::Status::Refused);
      EXPECT_EQ(out.message, r.message);
      EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, fill_vent::Final_Pressure}));
      EXPECT_EQ(log.opened, 0);
    } else {
      ASSERT_TRUE(out.Done()) << out.message;
      EXPECT_EQ(Text_To_Value(out.Result(Role::DAT, fill_vent::Elapsed_Time)->text), 0);
      EXPECT_EQ(Text_To_Value(out.Result(Role::DAT, fill_vent::Volume_Change)->text), 0);
    }
  }
}

// A section that fills or vents within the first step of the stepping (a foot or two of 12 in
// pipe, a vent from 1 psig) takes the share of that step its gas needs: never no time beside the
// gas it moved, a longer pipe longer, and shown in figures that say it at the field's decimals.
TEST_F(Fill_Vent_Calc, ASectionFilledOrVentedWithinTheFirstStepTakesATimeAboveZero) {
  flow.q = 3.6e6;  // a thousand standard cubic feet a second
  struct Row {
    bool vent;
    const char* length;
  } rows[] = {{false, "1"}, {false, "1.5"}, {false, "2"}, {true, "1"}, {true, "2"}};
  double last[2] = {0, 0};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.vent ? "vent" : "fill") + " " + r.length + " ft");
    Calc_Snapshot s = r.vent ? Vent("1") : Fill();
    if (r.vent) s.Set_Text(Role::DAT, fill_vent::Initial_Pressure, "1");
    if (r.vent) s.Set_Text(Role::DAT, fill_vent::Final_Pressure, "0");
    s.Set(Role::COMP, fill_vent::Segments, {.lines = {std::string("P: 12 STD  L: ") + r.length + " Feet"}});
    Kept_Log log;
    const Fill_Vent_Run out = r.vent ? Run_Vent(s, Gas(3), flow, log, dialogue) : Run_Fill(s, Gas(3), flow, log);
    ASSERT_TRUE(out.Done()) << out.message;
    const std::string time = out.Result(Role::DAT, fill_vent::Elapsed_Time)->text;
    const double seconds = Text_To_Value(time);
    EXPECT_GT(std::fabs(Text_To_Value(out.Result(Role::DAT, fill_vent::Volume_Change)->text)), 0);
    EXPECT_GT(seconds, 0) << time;
    EXPECT_LE(seconds, 0.1) << time;
    EXPECT_NE(time.find_first_of("123456789"), std::string::npos) << time;
    EXPECT_GT(seconds, last[r.vent]) << time;
    last[r.vent] = seconds;
  }
}

// The final pressure is found after at most the longest time an elapsed-time run finds,
// 110,000 s, in any time unit; a longer time (31 hours, a million seconds) is refused rather
// than stepped through second by second for as long as it takes.
TEST_F(Fill_Vent_Calc, AFinalPressureAfterMoreThanTheLongestTimeIsRefused) {
  struct Row {
    bool vent;
    const char* time;
    const char* unit;
    bool refused;
  } rows[] = {
      {true, "110000", "Seconds", false}, {true, "110001", "Seconds", true}, {true, "31", "Hours", true},
      {true, "1", "Hours", false},        {false, "110000", "Seconds", false}, {false, "1000000", "Seconds", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.time) + " " + r.unit);
    Kept_Log log;
    Calc_Snapshot s = r.vent ? Vent("1") : Fill();
    s.solve_for = fill_vent::Final_Pressure;
    s.Set_Text(Role::DAT, fill_vent::Elapsed_Time, r.time);
    s.Set_Text(Role::UNIT_LST, fill_vent::Elapsed_Time, r.unit);
    flow.q = 0.036;  // a trickle: the pressure hardly moves in the time
    const Fill_Vent_Run out = r.vent ? Run_Vent(s, Gas(3), flow, log, dialogue) : Run_Fill(s, Gas(3), flow, log);
    if (r.refused) {
      EXPECT_EQ(out.message, "Unacceptable Elapsed Time Value...");
      EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, fill_vent::Elapsed_Time}));
      EXPECT_EQ(log.opened, 0);
    } else {
      EXPECT_TRUE(out.Done()) << out.message;
    }
  }
}

// ---- the results plot model --------------------------------------------------------------

class Profile_Model : public ::testing::Test {
 protected:
  std::string Write(const std::vector<std::string>& lines) {
    const std::string path = dir.File("history.log");
    std::ofstream f(path, std::ios::binary);
    for (const auto& l : lines) f << l << "\r\n";
    return path;
  }
  // A step line: time, pressure, a flow of 3600 scfh, a content of 50 scf, the velocity.
  static std::string Row(int t, int p, int w) {
    std::ostringstream line;
    line << ' ' << t << "  " << p << "  3600  50  " << w << ' ';
    return line.str();
  }
  static std::vector<std::string> Trailer(const char* time_unit) {
    return {"-99 ", " 1 ", time_unit, "Psi", "Mcfh", "Mcf", "Fps"};
  }
  test::Temp_Dir dir;
};

TEST_F(Profile_Model, TimeAxisInTheHistorysUnitAndRangesOfConstantQuantities) {
  std::vector<std::string> lines;
  for (int t = 0; t <= 600; t += 100) lines.push_back(Row(t, 100 - t / 10, 0));
  for (const auto& l : Trailer("Minutes")) lines.push_back(l);
  const Profile_Plot plot = Build_Profile(Read_Profile_Log(Write(lines), Profile_Kind::Fill), Profile_Kind::Fill);
  ASSERT_FALSE(plot.Empty());
  EXPECT_EQ(plot.time_labels, (std::array<std::string, 5>{"0.0", "2.5", "5.0", "7.5", "10.0"}));
  ASSERT_EQ(plot.curves.size(), 3u);
  // A constant flow ranges from 0 to itself; a velocity of 0 throughout from 0 to 100.
  EXPECT_EQ(plot.curves[1].bottom, 0);
  EXPECT_EQ(plot.curves[1].top, 3600);
  EXPECT_EQ(plot.curves[2].bottom, 0);
  EXPECT_EQ(plot.curves[2].top, 100);
  EXPECT_EQ(plot.curves[2].labels[1], "50 Fps");
}

TEST_F(Profile_Model, AFillHistoryOfMoreThanTenThousandRowsReadsToItsMarker) {
  std::vector<std::string> lines;
  for (int t = 0; t <= 10000; ++t) lines.push_back(Row(t, 5, 12));
  for (const auto& l : Trailer("Seconds")) lines.push_back(l);
  const Profile_Log log = Read_Profile_Log(Write(lines), Profile_Kind::Fill);
  EXPECT_EQ(log.rows.size(), 10001u);
  EXPECT_TRUE(log.complete);
  EXPECT_EQ(log.pressure_unit, "Psi");
  EXPECT_FALSE(Build_Profile(log, Profile_Kind::Fill).Empty());
}

// A history holds its numbers with a point; under a desktop locale that writes a decimal comma
// it reads whole all the same, and the plot's labels show the comma.
TEST_F(Profile_Model, AHistoryWithFractionsReadsUnderACommaLocale) {
  std::vector<std::string> lines;
  for (int t = 0; t <= 4; ++t) lines.push_back(" " + std::to_string(t) + ".5  12.25  3600.5  .5  1.75 ");
  for (const auto& l : Trailer("Seconds")) lines.push_back(l);
  const std::string path = Write(lines);
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  const Profile_Log log = Read_Profile_Log(path, Profile_Kind::Fill);
  ASSERT_TRUE(log.complete);
  ASSERT_EQ(log.rows.size(), 5u);
  EXPECT_EQ(log.rows[4].t, 4.5);
  EXPECT_EQ(log.rows[0].p, 12.25f);
  EXPECT_EQ(log.rows[0].w, 1.75f);
  const Profile_Plot plot = Build_Profile(log, Profile_Kind::Fill);
  ASSERT_FALSE(plot.Empty());
  EXPECT_EQ(plot.time_labels[2], "2,3");  // half the span of 4.5 seconds
}

TEST_F(Profile_Model, DamagedHistoriesGiveEmptyPictures) {
  const std::vector<std::vector<std::string>> cases = {
      {},                                                      // empty
      {" 0  5  3600  50  12 ", " 10  5  3600  50  12 "},      // no trailer
      {" 0  5  3600  50  12 ", "-99 ", " 1 ", "Seconds"},     // short trailer
      {" 0  5  3600  50  12 ", "-99 ", " 1 ", "Seconds", "Psi", "Mcfh", "Mcf", "Fps"},  // no time past 0
      {" 0  5  x  50  12 ", "-99 ", " 1 ", "Seconds", "Psi", "Mcfh", "Mcf", "Fps"},     // not a row
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_TRUE(Build_Profile(Read_Profile_Log(Write(cases[i]), Profile_Kind::Fill), Profile_Kind::Fill).Empty()) << i;
  EXPECT_TRUE(Build_Profile(Read_Profile_Log(dir.File("missing.log"), Profile_Kind::Vent), Profile_Kind::Vent).Empty());
}

TEST(Profile_Hold, SmallChangesDrawFlatAndAZeroEndsTheLine) {
  auto rows = [](std::vector<float> w) {
    std::vector<Profile_Row> r;
    for (size_t k = 0; k < w.size(); ++k) r.push_back({.t = double(k), .w = w[k]});
    return r;
  };
  auto ys = [](const std::vector<std::pair<double, double>>& p) {
    std::vector<double> y;
    for (const auto& [t, v] : p) y.push_back(v);
    return y;
  };
  EXPECT_EQ(ys(Hold_Filtered(rows({100, 100, 100.05f, 100.2f}))), (std::vector<double>{100, 100, 100, 100.2f}));
  EXPECT_TRUE(ys(Hold_Filtered(rows({50, 0, 40}))).size() == 1);  // a second row of 0: no line beyond the start
  EXPECT_EQ(ys(Hold_Filtered(rows({50, 40, 0, 30}))), (std::vector<double>{50, 40, 0}));
}

}  // namespace
}  // namespace kx
