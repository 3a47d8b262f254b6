// What the plots of the two transient screens show, without drawing it: the node list, the
// node a list entry stands for, the switches of a plot style, the extremes and vertical
// scales of the curves with their labels, the horizontal axis and its texts, the node
// positions along the line, the profile-change markers, the curves of the time plots, the
// "I"/"O" letters of the combined plot, the frames of a profile plot and the gas-front plot of
// the purge. The screen turns these into chart series and axes.
//
// Times in the results are seconds; everything handed out here is in the screen's time unit
// (the "TIMESUS" factor) and length unit (the "LUS" factor), so that the axis, its title and
// the frame captions agree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pipe/engine/transient.h"

namespace kx {

// Node_Choice values of the "Pipe/Node:" entries, and the front plot's Plot_Node.
enum : int {
  Node_Combined = 9996,
  Node_Inlet = 9998,
  Node_Outlet = 9999,
  Node_Profile = 9997,
  Node_Profile_Elevation = 9995,
  Node_Front = 9994,
};

struct Node_List_Entry {
  std::string Text;
  int Data;
};
// "Combined In/Out Nodes" 9996, "Node 1 - Inlet" 9998, then for S segment rows "Node c" c
// (c = 2 .. S), "Node S+1 - Outlet" 9999, "Pipe Segments" 9997 and "Pipe Segments With
// Elevation" 9995; with no segment rows only the first two.
std::vector<Node_List_Entry> Make_Node_List(int segment_rows);

// The 0-based result node an entry plots, -9997 / -9995 for the profile plots, 9996 for the
// combined plot and, on the Purge Test with "Location vs Time", 9994 for the front plot.
// "Node c" names the boundary that ends segment c - 1, which with segments of several pieces
// is the node after all their pieces (seg_pieces as the engine takes them, element 0 unused).
int Plot_Node(int node_choice, int plot_style, const std::vector<int>& seg_pieces, int node_count, bool purge);

struct Plot_Switches {
  bool Show_Pressure = false;
  bool Show_Flow = false;
  bool Show_Velocity = false;
  bool Show_Elevation = false;
  bool Show_Location = false;  // the Purge Test's "Location vs Time"
};
Plot_Switches Plot_Switches_For(int plot_style, int node_choice, bool purge);

// The plot styles of "Plot Style:" in list order; the Purge Test adds "Location vs Time" 5.
std::vector<Node_List_Entry> Plot_Style_List(bool purge);

// A curve's extremes: the minimum from 9999999, the maximum from -9999999.
struct Plot_Range {
  double Min = 9999999;
  double Max = -9999999;
  void Take(double v) {
    if (v < Min) Min = v;
    if (v > Max) Max = v;
  }
};
struct Plot_Extremes {
  Plot_Range Pressure, Flow, Velocity, Elevation;
  double Location_Max = 0;
};

// The node count N, the last element E and the stored level count of the header, E cut to
// what the table holds.
struct Plot_Header {
  int N = 0;
  long long E = 0;
  int Levels = 0;
};
Plot_Header Read_Plot_Header(const Tran_Result_Table& res);
// False when a plot would show nothing: no nodes, no elements, or a last stored time of 0
// (only the steady state): the screen then says "No Data To Plot...".
bool Has_Plot_Data(const Tran_Result_Table& res);

Plot_Extremes Find_Extremes(const Tran_Result_Table& res, int plot_node, const Plot_Switches& sw,
                            const std::string& length_unit);

// A curve's vertical scale: Lo on the bottom and Hi on the top edge of the plot area; a zero
// range becomes 0 to Hi, and 0 to 100 when Hi is 0 too. Labels for Lo, the middle and Hi, each
// "0.00", a blank and the unit. Label_Stack lines move the lower and middle labels up and the
// upper label down, so that the labels of up to three curves stand apart.
struct Profile_Scale {
  double Lo = 0, Hi = 0;
  std::array<double, 3> Levels{};
  std::array<std::string, 3> Labels;
  int Label_Stack = 0;
};
Profile_Scale Scale_Profile(double value_hi, double value_lo, const std::string& unit_text, int label_stack);

// The horizontal axis: its span and the texts under it (first line left, right, title; second
// line the same, empty in the profile plots).
struct Plot_Axis {
  double Span = 0;
  std::array<std::string, 3> Line1, Line2;
};
Plot_Axis Make_Plot_Axis(const Tran_Result_Table& res, bool time_plot, const std::string& time_unit,
                         const std::string& length_unit);

// Positions of nodes 1 to N along the line in the length unit (element 0 unused).
std::vector<double> Node_Positions(const Tran_Result_Table& res, const std::string& length_unit);
// The moments the profile changes (rows 2 to the count) in the time unit.
std::vector<double> Profile_Markers(const std::vector<float>& profile_times, int profile_count,
                                    const std::string& time_unit);

struct Plot_Point {
  double X, Y;
};
enum class Plot_Field { Pressure, Flow, Velocity };
// A time curve of one node (0-based) over the stored levels.
std::vector<Plot_Point> Node_Series(const Tran_Result_Table& res, int node, Plot_Field field,
                                    const std::string& time_unit);
// The points of a curve that draw it as it is at up to `columns` columns: a curve of more than
// four points a column keeps, of each of `columns` runs of points in turn, the first, the lowest,
// the highest and the last (in their order), which span every column as all of them would.
// A shorter curve is kept whole.
inline constexpr int Plot_Columns = 8192;
std::vector<Plot_Point> Drawn_Points(const std::vector<Plot_Point>& points, int columns);
// Where the combined plot letters a curve: the first point at or beyond 2/50 of the span, then
// at most one point each time the curve passes a further 2/50.
std::vector<Plot_Point> Letter_Points(const std::vector<Plot_Point>& series, double span);

// The caption of profile frame k (1 to the level count): "Time Step " k - 1 ", " time unit.
std::string Frame_Caption(const Tran_Result_Table& res, int k, const std::string& time_unit);
// One frame's curve along the line: the field of every node of level k - 1 at its position.
std::vector<Plot_Point> Frame_Series(const Tran_Result_Table& res, int k, Plot_Field field,
                                     const std::vector<double>& positions);
// The Purge Test's frame line of the arrived flags (0 or 1) of level k - 1.
std::vector<Plot_Point> Frame_Arrived(const Tran_Result_Table& res, int k,
                                      const std::vector<double>& positions);
// The Purge Test's front plot: at every stored time the position of the farthest node the
// front has passed, the nodes being passed in order from the inlet.
std::vector<Plot_Point> Front_Series(const Tran_Result_Table& res, const std::string& time_unit,
                                     const std::string& length_unit);

}  // namespace kx
