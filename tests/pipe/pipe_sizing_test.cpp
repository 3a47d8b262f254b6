// Pipe size selection over a small sizing group.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_sizing.h"

namespace kx {
namespace {

// Runs the pipe size picker over a small fixed candidate table and checks the text, diameters and
// lengths it writes back into the request. The tests build a request from shared defaults, change
// the fields under test, then call the picker with the same rows. The two-size test also solves
// outlet pressures with the flow engine, first to choose a target and then to check the split
// found. The rows are deliberately out of diameter order.
const std::vector<Pipe_Size_Candidate> Rows = {
    {"4 STD", 1, 0, 4.026}, {"2 STD", 1, 0, 2.067}, {"3 STD", 1, 0, 3.068},
    {"6 STD", 1, 0, 6.065}, {"5 OFF", 0, 0, 5.047}, {"3 PE", 1, 1, 2.9},
};

Pipe_Size_Request Case(double diameter) {
  Pipe_Size_Request r;
  r.Eq_Code = 4;
  r.Diameter = diameter;
  r.Length = 5000;
  r.E = 1;
  r.Q = 60000;
  r.P1 = 60;
  r.Patm_In = r.Patm_Out = 14.7;
  r.Z = 1;
  r.Sizing_Group = 0;
  r.Length_Unit = "ft";
  r.Length_Format = "0.0";
  r.Velocity_Limit = 200;
  r.Patm_Method = 11;
  return r;
}

// Uses EXPECT rather than ASSERT because a fatal gtest assertion cannot be used in a function that
// returns a value; a failed solve is reported and P2 is still returned.
double Outlet_Pressure(const Pipe_Size_Request& r, double d, double l, double p1) {
  Pipe_Flow_Args a;
  a.Eq_Code = r.Eq_Code;
  a.Unknown = "P2";
  a.D = d;
  a.L = l;
  a.E = r.E;
  a.Q = r.Q;
  a.P1 = p1;
  a.Pb = r.Pb;
  a.Tb = r.Tb;
  a.T = r.T;
  a.G = r.G;
  a.Patm_In = r.Patm_In;
  a.Patm_Out = r.Patm_Out;
  a.Z = r.Z;
  EXPECT_EQ(Calc_Pipe_Flow(a), 0);
  return a.P2;
}

TEST(PipeSizing, SelectionCases) {
  struct Row {
    double diameter;
    int group;
    int two_sizes;
    const char* text;
    double d1;
  };
  for (Row row : {Row{3.5, -1, 0, "No Sizing Group Selected", 3.5},
                  Row{7.0, 0, 0, "A Matching Size Could Not Be Found In The Available Pipe Sizes", -5},
                  Row{3.0, 2, 0, "A Matching Size Could Not Be Found In The Available Pipe Sizes", -5},
                  Row{1.5, 0, 1, "2 STD - Smallest Available Size Selected", 2.067},
                  Row{1.5, 0, 0, "2 STD - Smallest Available Size Selected", 2.067},
                  Row{3.068, 0, 0, "3 STD - Single Size Selected", 3.068},
                  Row{4.5, 0, 0, "6 STD - Single Size Selected", 6.065},
                  Row{2.067, 0, 1, "2 STD - Single Size Selected", 2.067},
                  Row{2.5, 1, 0, "3 PE - Smallest Available Size Selected", 2.9}}) {
    Pipe_Size_Request r = Case(row.diameter);
    r.Sizing_Group = row.group;
    r.Two_Sizes = row.two_sizes;
    // Sentinels: D1 must keep -5 when no size is found, while L2 must be cleared to 0 on every
    // path.
    r.D1 = -5;
    r.L2 = 7;
    EXPECT_EQ(Pick_Pipe_Size(r, Rows), row.text) << row.diameter;
    EXPECT_NEAR(r.D1, row.d1, 1e-5) << row.diameter;
    EXPECT_EQ(r.L2, 0);
  }
}

// A limit of 0 is applied as a limit, not read as "no limit"; D2 then repeats the larger diameter.
TEST(PipeSizing, VelocityLimitOfZeroRejectsTheSmallerSize) {
  Pipe_Size_Request r = Case(3.5);
  r.Two_Sizes = 1;
  r.Velocity_Limit = 0;
  EXPECT_EQ(Pick_Pipe_Size(r, Rows),
            "4 STD - Could Not Calculate Composite - Velocity Criteria Could Not Be Met By Smaller Size");
  EXPECT_NEAR(r.D1, 4.026, 1e-5);
  EXPECT_NEAR(r.D2, 4.026, 1e-5);
}

TEST(PipeSizing, TwoSizesMeetTheOutletPressureWithoutOvershooting) {
  Pipe_Size_Request r = Case(0);
  const double p2_large = Outlet_Pressure(r, 4.026, r.Length, r.P1);
  const double p2_small = Outlet_Pressure(r, 3.068, r.Length, r.P1);
  // Midway between the two single-size results, so neither size alone lands on the target and a
  // split is needed.
  r.P2 = (p2_large + p2_small) / 2;
  r.Diameter = 3.5;  // between the two sizes
  r.Two_Sizes = 1;
  const std::string text = Pick_Pipe_Size(r, Rows);
  ASSERT_GT(r.L2, 0) << text;
  EXPECT_NEAR(r.D1, 4.026, 1e-5);
  EXPECT_NEAR(r.D2, 3.068, 1e-5);
  EXPECT_NEAR(r.L1 + r.L2, r.Length, 1e-3);
  EXPECT_EQ(text.rfind("4 STD - ", 0), 0u) << text;
  EXPECT_NE(text.find(" ft, 3 STD - "), std::string::npos) << text;
  // The reached outlet pressure is the target or just above it, never below by more than the
  // tolerance; one more step of smaller pipe would fall below it.
  const double junction = Outlet_Pressure(r, 4.026, r.L1, r.P1);
  // The pipes are in series, larger first, so the junction pressure is the smaller pipe's inlet.
  const double reached = Outlet_Pressure(r, 3.068, r.L2, junction);
  EXPECT_GT(reached, r.P2 - Tol_Pressure);
  // 5000 / 2000 = 2.5 ft, moved from the larger pipe to the smaller so the total length stays the
  // same.
  const double step = r.Length / 2000;
  const double over = Outlet_Pressure(r, 3.068, r.L2 + step, Outlet_Pressure(r, 4.026, r.L1 - step, r.P1));
  EXPECT_LT(over, r.P2 + Tol_Pressure);

  // The larger size over the whole length already meets the target: one size, no unit name.
  Pipe_Size_Request whole = Case(3.5);
  whole.P2 = p2_large;
  whole.Two_Sizes = 1;
  EXPECT_EQ(Pick_Pipe_Size(whole, Rows), "4 STD - 5000.0");
  EXPECT_EQ(whole.L2, 0);
  EXPECT_NEAR(whole.L1, 5000, 1e-9);
}

}  // namespace
}  // namespace kx
