// The plot model of the transient screens: node list and node choice, styles, extremes,
// vertical scales and labels, the axes in the screen's units, markers, letters, profile
// frames and the gas-front plot of the purge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/units.h"
#include "pipe/engine/transient_plot.h"

namespace kx {
namespace {

// A results table of `nodes` nodes and `levels` levels, one level every 30 s, pieces of
// 1000 ft; pressure 100 - node - level, flow 10 node + level, velocity 0; the front passes
// one node per level (the last node never shows it).
Tran_Result_Table Table(int nodes, int levels) {
  Tran_Result_Table res;
  res.resize(static_cast<size_t>(nodes * levels) + 1);
  res.Update(0, [&](Tran_Result_Record& r) {
    r.Res_Time = static_cast<float>(nodes);
    r.Res_Pressure = static_cast<float>(nodes * levels);
    r.Res_Flow = static_cast<float>(levels);
    r.Res_Piece_Length = 1000.0f * (nodes - 1);
  });
  for (int l = 0; l < levels; ++l) {
    for (int i = 1; i <= nodes; ++i) {
      Tran_Result_Record r;
      r.Res_Time = 30.0f * l;
      r.Res_Pressure = static_cast<float>(100 - i - l);
      r.Res_Flow = static_cast<float>(10 * i + l);
      r.Res_Position = 1000.0 * (i - 1);
      r.Res_Arrived = static_cast<std::int16_t>(i < nodes && i <= l ? 1 : 0);
      if (l == 0) r.Res_Piece_Length = i < nodes ? 1000.0f : 0.0f;
      if (l == 0) r.Res_Node_Elevation = 5.0f * i;
      res.Set(static_cast<size_t>(l * nodes + i), r);
    }
  }
  return res;
}

std::vector<double> Xs(const std::vector<Plot_Point>& pts) {
  std::vector<double> x;
  for (const Plot_Point& p : pts) x.push_back(p.X);
  return x;
}
std::vector<double> Ys(const std::vector<Plot_Point>& pts) {
  std::vector<double> y;
  for (const Plot_Point& p : pts) y.push_back(p.Y);
  return y;
}

TEST(Transient_Plot, NodeListAndChoice) {
  const std::vector<Node_List_Entry> list = Make_Node_List(3);
  ASSERT_EQ(list.size(), 7u);
  const char* texts[] = {"Combined In/Out Nodes", "Node 1 - Inlet", "Node 2", "Node 3",
                         "Node 4 - Outlet", "Pipe Segments", "Pipe Segments With Elevation"};
  const int data[] = {9996, 9998, 2, 3, 9999, 9997, 9995};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Text, texts[i]);
    EXPECT_EQ(list[i].Data, data[i]);
  }
  EXPECT_EQ(Make_Node_List(0).size(), 2u);

  const std::vector<int> one_each{0, 1, 1, 1};
  const std::vector<int> split{0, 3, 2, 4};  // 9 pieces, 10 nodes
  struct Case {
    int choice, style;
    const std::vector<int>& pieces;
    int nodes;
    bool purge;
    int node;
  };
  const Case cases[] = {
      {9996, 1, one_each, 4, false, 9996}, {9998, 1, one_each, 4, false, 0},  {9999, 1, split, 10, false, 9},
      {9997, 1, one_each, 4, false, -9997}, {9995, 1, one_each, 4, false, -9995}, {2, 1, one_each, 4, false, 1},
      {3, 1, one_each, 4, false, 2},
      // "Node 2" is the end of segment 1, "Node 3" of segment 2
      {2, 1, split, 10, false, 3}, {3, 1, split, 10, false, 5},
      // "Location vs Time" plots the front for every node entry, not for the profiles
      {9998, 5, split, 10, true, 9994}, {9996, 5, split, 10, true, 9994}, {2, 5, split, 10, true, 9994},
      {9997, 5, split, 10, true, -9997}, {9998, 5, split, 10, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Plot_Node(c.choice, c.style, c.pieces, c.nodes, c.purge), c.node) << c.choice << " " << c.style;
}

TEST(Transient_Plot, StylesAndSwitches) {
  ASSERT_EQ(Plot_Style_List(false).size(), 4u);
  const std::vector<Node_List_Entry> purge = Plot_Style_List(true);
  ASSERT_EQ(purge.size(), 5u);
  EXPECT_EQ(purge[1].Text, "Location vs Time");
  EXPECT_EQ(purge[1].Data, 5);
  const Plot_Switches both = Plot_Switches_For(3, 9995, false);
  EXPECT_TRUE(both.Show_Pressure && both.Show_Flow && both.Show_Elevation && !both.Show_Velocity);
  EXPECT_TRUE(Plot_Switches_For(5, 9998, true).Show_Location);
  const Plot_Switches none = Plot_Switches_For(5, 9998, false);
  EXPECT_FALSE(none.Show_Pressure || none.Show_Flow || none.Show_Velocity || none.Show_Location);
}

TEST(Transient_Plot, DataExtremesAndScales) {
  Tran_Result_Table steady = Table(3, 1);
  EXPECT_FALSE(Has_Plot_Data(steady));  // only the steady state at time 0
  EXPECT_FALSE(Has_Plot_Data(Tran_Result_Table{}));
  const Tran_Result_Table res = Table(3, 4);
  EXPECT_TRUE(Has_Plot_Data(res));

  // The combined plot takes the inlet and the outlet only.
  const Plot_Extremes combined = Find_Extremes(res, 9996, Plot_Switches_For(3, 9996, false), "Feet");
  EXPECT_EQ(combined.Pressure.Max, 99);
  EXPECT_EQ(combined.Pressure.Min, 94);
  EXPECT_EQ(combined.Flow.Min, 10);
  EXPECT_EQ(combined.Flow.Max, 33);
  const Plot_Extremes node2 = Find_Extremes(res, 1, Plot_Switches_For(2, 2, false), "Feet");
  EXPECT_EQ(node2.Flow.Min, 20);
  EXPECT_EQ(node2.Flow.Max, 23);
  EXPECT_EQ(node2.Pressure.Min, 9999999);  // not switched on
  // Profile plots: every element; the elevation beyond the first level's elements is 0.
  const Plot_Extremes profile = Find_Extremes(res, -9995, Plot_Switches_For(1, 9995, false), "Feet");
  EXPECT_EQ(profile.Elevation.Min, 0);
  EXPECT_EQ(profile.Elevation.Max, 15);
  EXPECT_EQ(Find_Extremes(res, 9994, Plot_Switches_For(5, 9998, true), "Feet").Location_Max, 2000);
  EXPECT_EQ(Find_Extremes(res, -9997, Plot_Switches_For(5, 9997, true), "Feet").Location_Max, 1);

  struct Case {
    double hi, lo;
    const char* unit;
    std::array<const char*, 3> labels;
  };
  const Case cases[] = {
      // velocity on the pipe screen is never written: 0 to 100
      {0, 0, "Fps", {"0.00 Fps", "50.00 Fps", "100.00 Fps"}},
      // a constant pressure p: 0 to p
      {80, 80, "Psig", {"0.00 Psig", "40.00 Psig", "80.00 Psig"}},
      {30, 10, "Cfh", {"10.00 Cfh", "20.00 Cfh", "30.00 Cfh"}},
      // a purge line of length 0: the location axis 0 to 100
      {0, 0, "", {"0.00 ", "50.00 ", "100.00 "}},
  };
  for (const Case& c : cases) {
    const Profile_Scale s = Scale_Profile(c.hi, c.lo, c.unit, 1);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.Labels[i], c.labels[i]) << c.hi;
    EXPECT_EQ(s.Label_Stack, 1);
  }
}

// The axis, its title, the markers and the captions all name the screen's time unit, so the
// seconds of the results are converted; lengths come in the screen's length unit.
TEST(Transient_Plot, AxesMarkersAndCaptionsInTheScreensUnits) {
  const Tran_Result_Table res = Table(3, 5);  // last time 120 s
  const Plot_Axis time = Make_Plot_Axis(res, true, "Minutes", "Feet");
  EXPECT_DOUBLE_EQ(time.Span, 2);
  EXPECT_EQ(time.Line1, (std::array<std::string, 3>{"0.00", "2.00", "Time, Minutes"}));
  EXPECT_EQ(time.Line2, (std::array<std::string, 3>{"0", "5", "Time Step"}));
  const double meter = Get_Unit_Factor("LUS", "Meters");
  const Plot_Axis length = Make_Plot_Axis(res, false, "Minutes", "Meters");
  EXPECT_NEAR(length.Span, 2000 / meter, 1e-9);
  EXPECT_NEAR(length.Span, 609.6, 0.05);
  EXPECT_EQ(length.Line1[2], "Length, Meters");
  EXPECT_EQ(length.Line2, (std::array<std::string, 3>{}));
  const std::vector<double> x = Node_Positions(res, "Meters");
  ASSERT_EQ(x.size(), 4u);
  EXPECT_DOUBLE_EQ(x[1], 0);
  EXPECT_NEAR(x[2], 1000 / meter, 1e-9);
  EXPECT_NEAR(x[3], length.Span, 1e-9);  // the outlet marker at the axis end

  EXPECT_EQ(Profile_Markers({0, 0, 60, 180}, 3, "Minutes"), (std::vector<double>{1, 3}));
  EXPECT_TRUE(Profile_Markers({0, 0}, 1, "Minutes").empty());

  EXPECT_EQ(Frame_Caption(res, 1, "Seconds"), "Time Step 0, 0.00 Seconds");
  EXPECT_EQ(Frame_Caption(res, 3, "Minutes"), "Time Step 2, 1.00 Minutes");
  EXPECT_EQ(Xs(Node_Series(res, 2, Plot_Field::Flow, "Minutes")), (std::vector<double>{0, 0.5, 1, 1.5, 2}));
  EXPECT_EQ(Ys(Node_Series(res, 2, Plot_Field::Flow, "Minutes")), (std::vector<double>{30, 31, 32, 33, 34}));
  EXPECT_TRUE(Node_Series(res, 3, Plot_Field::Flow, "Minutes").empty());  // beyond the last node
}

TEST(Transient_Plot, LettersEveryTwoFiftiethsOfTheSpan) {
  const std::vector<Plot_Point> line{{0, 1}, {1, 1}, {2.5, 1}, {3, 1}, {7, 1}, {8, 1}, {9, 1}};
  // The threshold moves on by 2/50 of the span once per lettered point: 2, 4, 6, 8, 10.
  EXPECT_EQ(Xs(Letter_Points(line, 50)), (std::vector<double>{2.5, 7, 8, 9}));
}

// A curve of many more points than columns keeps, of each column's run of points, its first,
// lowest, highest and last, in order; a shorter curve is kept whole.
TEST(Transient_Plot, ALongCurveIsDrawnByItsColumnsExtremes) {
  std::vector<Plot_Point> pts;
  for (int i = 0; i < 1000; ++i) pts.push_back({static_cast<double>(i), std::sin(i * 0.37) * (i % 7)});
  EXPECT_EQ(Drawn_Points(pts, 250).size(), 1000u);
  const std::vector<Plot_Point> drawn = Drawn_Points(pts, 100);  // ten points a column
  ASSERT_LE(drawn.size(), 400u);
  for (int c = 0; c < 100; ++c) {
    double lo = INFINITY, hi = -INFINITY;
    for (int i = 10 * c; i < 10 * c + 10; ++i) {
      lo = std::min(lo, pts[static_cast<size_t>(i)].Y);
      hi = std::max(hi, pts[static_cast<size_t>(i)].Y);
    }
    double got_lo = INFINITY, got_hi = -INFINITY;
    bool first = false, last = false;
    for (const Plot_Point& p : drawn) {
      if (p.X < 10 * c || p.X >= 10 * c + 10) continue;
      got_lo = std::min(got_lo, p.Y);
      got_hi = std::max(got_hi, p.Y);
      first = first || p.X == 10 * c;
      last = last || p.X == 10 * c + 9;
    }
    EXPECT_EQ(got_lo, lo) << c;
    EXPECT_EQ(got_hi, hi) << c;
    EXPECT_TRUE(first && last) << c;
  }
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_LT(drawn[i - 1].X, drawn[i].X);
}

TEST(Transient_Plot, ProfileFramesAndTheGasFront) {
  const Tran_Result_Table res = Table(3, 5);
  const std::vector<double> x = Node_Positions(res, "Feet");
  EXPECT_EQ(Ys(Frame_Series(res, 2, Plot_Field::Pressure, x)), (std::vector<double>{98, 97, 96}));
  EXPECT_EQ(Xs(Frame_Series(res, 2, Plot_Field::Pressure, x)), (std::vector<double>{0, 1000, 2000}));
  EXPECT_EQ(Ys(Frame_Arrived(res, 1, x)), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Ys(Frame_Arrived(res, 3, x)), (std::vector<double>{1, 1, 0}));  // the last node ends at 0

  // Heights in meters; 0 until node 1 is passed; then the farthest node passed, never beyond the node
  // before the last.
  const std::vector<Plot_Point> front = Front_Series(res, "Seconds", "Meters");
  EXPECT_EQ(Xs(front), (std::vector<double>{0, 0, 30, 60, 90, 120}));
  const std::vector<double> y = Ys(front);
  ASSERT_EQ(y.size(), 6u);
  EXPECT_EQ(y[0], 0);
  EXPECT_EQ(y[1], 0);
  EXPECT_EQ(y[2], 0);  // node 1, at the inlet
  const double meter = Get_Unit_Factor("LUS", "Meters");
  EXPECT_NEAR(y[3], 1000 / meter, 1e-9);
  EXPECT_NEAR(y[5], 1000 / meter, 1e-9);
}

}  // namespace
}  // namespace kx
