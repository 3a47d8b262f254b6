/*
 * Turns the transient result table into the curves, scales, axis texts and captions of the plots.
 * Element 0 is a header holding counts and the line length; from element 1 the records follow
 * level by level, N nodes to a level, so 0-based node j of level L is element 1 + L * N + j.
 * Plot_Node and Plot_Switches_For translate the user's choices, Find_Extremes sizes the scales
 * from them, and the series functions walk the table with a stride of N. The functions keep no
 * state between calls.
 */
#include "pipe/engine/transient_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

double Time_Factor(const std::string& time_unit) { return Get_Unit_Factor("TIMESUS", time_unit, 0); }
double Length_Factor(const std::string& length_unit) { return Get_Unit_Factor("LUS", length_unit, 0); }

// Bounds-checked read that hands back a copy, or nothing outside the table. Index 0 is valid here
// and yields the header, so callers looking for a node must start at 1.
std::optional<Tran_Result_Record> Element(const Tran_Result_Table& res, long long i) {
  if (i >= 0 && i < static_cast<long long>(res.size())) return res[static_cast<size_t>(i)];
  return std::nullopt;
}

double Field_Of(const Tran_Result_Record& r, Plot_Field field) {
  switch (field) {
    case Plot_Field::Pressure:
      return r.Res_Pressure;
    case Plot_Field::Flow:
      return r.Res_Flow;
    case Plot_Field::Velocity:
      return r.Res_Velocity;
  }
  return 0;
}

// Reads one field without a bounds check; the caller must have tested i.
double Field_At(const Tran_Result_Table& res, std::size_t i, Plot_Field field) {
  switch (field) {
    case Plot_Field::Pressure:
      return res.Pressure(i);
    case Plot_Field::Flow:
      return res.Flow(i);
    case Plot_Field::Velocity:
      return res.Velocity(i);
  }
  return 0;
}

void Take_Switched(Plot_Extremes& x, const Tran_Result_Table& res, long long i, const Plot_Switches& sw) {
  if (i < 0 || i >= static_cast<long long>(res.size())) return;
  const auto at = static_cast<std::size_t>(i);
  if (sw.Show_Pressure) x.Pressure.Take(res.Pressure(at));
  if (sw.Show_Flow) x.Flow.Take(res.Flow(at));
  if (sw.Show_Velocity) x.Velocity.Take(res.Velocity(at));
}

// One value of every node of level k - 1 at the node's position.
template <class Value>
std::vector<Plot_Point> Frame_Of(const Tran_Result_Table& res, int k, const std::vector<double>& positions,
                                 Value value) {
  std::vector<Plot_Point> pts;
  const int n = res.empty() ? 0 : static_cast<int>(std::nearbyint(res[0].Res_Time));
  for (int i = 1; i <= n && i < static_cast<int>(positions.size()); ++i) {
    // With 3 nodes, frame 2 reads elements 4, 5 and 6. A level cut off by the end of the table
    // gives a shorter curve.
    const std::optional<Tran_Result_Record> r = Element(res, static_cast<long long>(k - 1) * n + i);
    if (!r) break;
    pts.push_back({positions[static_cast<size_t>(i)], value(*r)});
  }
  return pts;
}

}  // namespace

std::vector<Node_List_Entry> Make_Node_List(int segment_rows) {
  std::vector<Node_List_Entry> list{{"Combined In/Out Nodes", Node_Combined}, {"Node 1 - Inlet", Node_Inlet}};
  if (segment_rows <= 0) return list;
  // S segments have S + 1 boundaries: 3 rows give "Node 2", "Node 3" and then "Node 4 - Outlet".
  for (int c = 2; c <= segment_rows; ++c) list.push_back({"Node " + std::to_string(c), c});
  list.push_back({"Node " + std::to_string(segment_rows + 1) + " - Outlet", Node_Outlet});
  list.push_back({"Pipe Segments", Node_Profile});
  list.push_back({"Pipe Segments With Elevation", Node_Profile_Elevation});
  return list;
}

// Data is the style number that Plot_Node and Plot_Switches_For expect. It does not follow the
// list position, so a selection must be passed on by Data.
std::vector<Node_List_Entry> Plot_Style_List(bool purge) {
  if (purge)
    return {{"Flow Rate vs Time", 2},
            {"Location vs Time", 5},
            {"Pressure vs Time", 1},
            {"Velocity vs Time", 4},
            {"Pressure & Flow Rate vs Time", 3}};
  return {{"Flow Rate vs Time", 2}, {"Pressure vs Time", 1}, {"Velocity vs Time", 4}, {"Pressure & Flow Rate vs Time", 3}};
}

int Plot_Node(int node_choice, int plot_style, const std::vector<int>& seg_pieces, int node_count, bool purge) {
  int node;
  switch (node_choice) {
    case Node_Combined:
      node = Node_Combined;
      break;
    case Node_Inlet:
      node = 0;
      break;
    case Node_Outlet:
      node = node_count - 1;
      break;
    case Node_Profile:
      // Negative values mark the profile plots, which keeps them apart from 0-based nodes;
      // Find_Extremes branches on the sign.
      node = -Node_Profile;
      break;
    case Node_Profile_Elevation:
      node = -Node_Profile_Elevation;
      break;
    default:
      // One piece per segment is assumed when seg_pieces does not reach this far. Otherwise the
      // pieces of the segments before the boundary are added up: with 2, 3 and 1 pieces, "Node 3"
      // becomes node 2 + 3 = 5.
      node = node_choice - 1;
      if (node_choice >= 2 && static_cast<int>(seg_pieces.size()) > node_choice - 1) {
        node = 0;
        for (int g = 1; g < node_choice; ++g) node += seg_pieces[static_cast<size_t>(g)];
      }
      break;
  }
  // Node_Combined is positive and so turns into the front plot as well; the negative profile
  // choices stay profiles.
  if (purge && plot_style == 5 && node >= 0) node = Node_Front;
  return node;
}

Plot_Switches Plot_Switches_For(int plot_style, int node_choice, bool purge) {
  Plot_Switches sw;
  switch (plot_style) {
    case 1:
      sw.Show_Pressure = true;
      break;
    case 2:
      sw.Show_Flow = true;
      break;
    case 3:
      sw.Show_Pressure = sw.Show_Flow = true;
      break;
    case 4:
      sw.Show_Velocity = true;
      break;
    case 5:
      sw.Show_Location = purge;
      break;
    default:
      break;
  }
  sw.Show_Elevation = node_choice == Node_Profile_Elevation;
  return sw;
}

// The header keeps its counts in the fields for time, pressure and flow, hence the rounding to
// whole numbers. An empty table or a negative count gives all zeros, which callers take as nothing
// to plot.
Plot_Header Read_Plot_Header(const Tran_Result_Table& res) {
  Plot_Header h;
  if (res.empty()) return h;
  h.N = static_cast<int>(std::nearbyint(res[0].Res_Time));
  h.E = static_cast<long long>(std::nearbyint(res[0].Res_Pressure));
  h.Levels = static_cast<int>(std::nearbyint(res[0].Res_Flow));
  // Element 0 is not a result: a table of 10 elements holds 9, and a header claiming 12 is cut to
  // 9. This makes res[h.E] a valid read for every caller.
  const long long held = static_cast<long long>(res.size()) - 1;
  if (h.E > held) h.E = held;
  if (h.N < 0 || h.E < 0) h = Plot_Header{};
  return h;
}

bool Has_Plot_Data(const Tran_Result_Table& res) {
  const Plot_Header h = Read_Plot_Header(res);
  return h.N > 0 && h.E > 0 && res[static_cast<size_t>(h.E)].Res_Time != 0;
}

// Ranges that take no value keep their starting Min above Max, so a caller should use only the
// ranges of the curves it shows.
Plot_Extremes Find_Extremes(const Tran_Result_Table& res, int plot_node, const Plot_Switches& sw,
                            const std::string& length_unit) {
  Plot_Extremes x;
  const Plot_Header h = Read_Plot_Header(res);
  // Also keeps the stepping loop below from running with a stride of 0.
  if (h.N <= 0) return x;
  if (plot_node == Node_Front) {
    x.Location_Max = res[0].Res_Piece_Length / Length_Factor(length_unit);
    return x;
  }
  if (plot_node < 0) {
    // Covers all nodes at all levels, so one scale fits every frame of a playback.
    for (long long i = 1; i <= h.E; ++i) {
      const Tran_Result_Record& r = res[static_cast<size_t>(i)];
      if (sw.Show_Pressure) x.Pressure.Take(r.Res_Pressure);
      if (sw.Show_Flow) x.Flow.Take(r.Res_Flow);
      // Taken by magnitude and whatever the switch says: -3 counts as 3.
      x.Velocity.Take(std::fabs(r.Res_Velocity));
      if (sw.Show_Elevation) x.Elevation.Take(r.Res_Node_Elevation);
    }
    // The arrived line of the frames only takes the values 0 and 1.
    if (sw.Show_Location) x.Location_Max = 1;
    return x;
  }
  for (long long first = 1; first <= h.E; first += h.N) {
    if (plot_node == Node_Combined) {
      // The combined plot needs the inlet and the outlet of each level: with 4 nodes, elements 1
      // and 4, then 5 and 8.
      Take_Switched(x, res, first, sw);
      Take_Switched(x, res, first + h.N - 1, sw);
    } else {
      Take_Switched(x, res, first + plot_node, sw);
    }
  }
  return x;
}

Profile_Scale Scale_Profile(double value_hi, double value_lo, const std::string& unit_text, int label_stack) {
  double r = value_hi - value_lo;
  // A flat curve at 50 gets the levels 0, 25 and 50; one at 0 falls through to the next test and
  // gets 0, 50 and 100.
  if (r == 0) {
    value_lo = 0;
    r = value_hi;
  }
  if (r == 0) {
    value_lo = 0;
    value_hi = 100;
    r = 100;
  }
  Profile_Scale s;
  s.Lo = value_lo;
  s.Hi = value_hi;
  s.Levels = {value_lo, value_lo + r / 2, value_hi};
  for (size_t i = 0; i < 3; ++i) s.Labels[i] = Format_Value(s.Levels[i], 2) + " " + unit_text;
  s.Label_Stack = label_stack;
  return s;
}

Plot_Axis Make_Plot_Axis(const Tran_Result_Table& res, bool time_plot, const std::string& time_unit,
                         const std::string& length_unit) {
  Plot_Axis axis;
  const Plot_Header h = Read_Plot_Header(res);
  if (time_plot) {
    // The last element belongs to the latest stored level, so its time is the length of the run.
    // An empty table would fail on this read, hence the test of E.
    axis.Span = h.E > 0 ? res[static_cast<size_t>(h.E)].Res_Time / Time_Factor(time_unit) : 0;
    axis.Line1 = {"0.00", Format_Value(axis.Span, 2), "Time, " + time_unit};
    axis.Line2 = {"0", std::to_string(h.Levels), "Time Step"};
  } else {
    axis.Span = res.empty() ? 0 : res[0].Res_Piece_Length / Length_Factor(length_unit);
    axis.Line1 = {"0.00", Format_Value(axis.Span, 2), "Length, " + length_unit};
  }
  return axis;
}

std::vector<double> Node_Positions(const Tran_Result_Table& res, const std::string& length_unit) {
  const Plot_Header h = Read_Plot_Header(res);
  std::vector<double> x(static_cast<size_t>(std::max(h.N, 0)) + 1, 0);
  const double factor = Length_Factor(length_unit);
  for (int i = 2; i <= h.N; ++i) {
    // Node i lies one piece beyond node i - 1, whose first-level record is element i - 1. Piece
    // lengths 10 and 20 place nodes 1 to 3 at 0, 10 and 30; the last node's own piece length is
    // not used.
    const std::optional<Tran_Result_Record> r = Element(res, i - 1);
    x[static_cast<size_t>(i)] = x[static_cast<size_t>(i - 1)] + (r ? r->Res_Piece_Length / factor : 0);
  }
  return x;
}

std::vector<double> Profile_Markers(const std::vector<float>& profile_times, int profile_count,
                                    const std::string& time_unit) {
  std::vector<double> x;
  const double factor = Time_Factor(time_unit);
  for (int i = 2; i <= profile_count && i < static_cast<int>(profile_times.size()); ++i)
    x.push_back(profile_times[static_cast<size_t>(i)] / factor);
  return x;
}

std::vector<Plot_Point> Node_Series(const Tran_Result_Table& res, int node, Plot_Field field,
                                    const std::string& time_unit) {
  std::vector<Plot_Point> pts;
  const Plot_Header h = Read_Plot_Header(res);
  // The codes for profile plots are negative and give an empty curve. For the combined plot the
  // caller asks for node 0 and node N - 1 separately.
  if (h.N <= 0 || node < 0 || node >= h.N) return pts;
  const double factor = Time_Factor(time_unit);
  for (long long first = 1; first <= h.E; first += h.N) {
    const long long i = first + node;
    // The last level may be incomplete, with its first node in the table and this one beyond it.
    if (i >= static_cast<long long>(res.size())) break;
    const auto at = static_cast<std::size_t>(i);
    pts.push_back({res.Time(at) / factor, Field_At(res, at, field)});
  }
  return pts;
}

std::vector<Plot_Point> Drawn_Points(const std::vector<Plot_Point>& points, int columns) {
  const std::size_t n = points.size();
  // More than four points a column means each run below holds at least four, so from and to - 1
  // are valid elements.
  if (columns < 1 || n <= 4 * static_cast<std::size_t>(columns)) return points;
  std::vector<Plot_Point> out;
  out.reserve(4 * static_cast<std::size_t>(columns));
  for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c) {
    const std::size_t from = n * c / columns, to = n * (c + 1) / columns;  // [from, to)
    std::size_t lo = from, hi = from;
    for (std::size_t i = from; i < to; ++i) {
      if (points[i].Y < points[lo].Y) lo = i;
      if (points[i].Y > points[hi].Y) hi = i;
    }
    // The four indices never decrease, so comparing each with the one before is enough to drop
    // repeats. When the first point is also the lowest, indices 0, 0, 3, 4 keep 0, 3 and 4.
    std::size_t keep[] = {from, std::min(lo, hi), std::max(lo, hi), to - 1};
    for (std::size_t k = 0; k < 4; ++k)
      if (k == 0 || keep[k] != keep[k - 1]) out.push_back(points[keep[k]]);
  }
  return out;
}

std::vector<Plot_Point> Letter_Points(const std::vector<Plot_Point>& series, double span) {
  std::vector<Plot_Point> at;
  const double pace = 2 * span / 50;
  double threshold = pace;
  for (const Plot_Point& p : series) {
    if (p.X >= threshold) {
      at.push_back(p);
      // Moves one pace for each letter, not to the point's own X. With a span of 100 the pace is
      // 4: points at 3, 5, 13 and 14 give letters at 5, 13 and 14, against thresholds 4, 8 and 12.
      threshold += pace;
    }
  }
  return at;
}

std::string Frame_Caption(const Tran_Result_Table& res, int k, const std::string& time_unit) {
  const Plot_Header h = Read_Plot_Header(res);
  // k * N is the last node of level k - 1, all nodes of a level sharing its time: with 3 nodes,
  // frame 2 reads element 6. A missing record shows time 0.
  const std::optional<Tran_Result_Record> r = Element(res, static_cast<long long>(k) * h.N);
  const double t = r ? r->Res_Time / Time_Factor(time_unit) : 0;
  return "Time Step " + std::to_string(k - 1) + ", " + Format_Value(t, 2) + " " + time_unit;
}

std::vector<Plot_Point> Frame_Series(const Tran_Result_Table& res, int k, Plot_Field field,
                                     const std::vector<double>& positions) {
  return Frame_Of(res, k, positions, [field](const Tran_Result_Record& r) { return Field_Of(r, field); });
}

std::vector<Plot_Point> Frame_Arrived(const Tran_Result_Table& res, int k,
                                      const std::vector<double>& positions) {
  return Frame_Of(res, k, positions, [](const Tran_Result_Record& r) { return r.Res_Arrived != 0 ? 1.0 : 0.0; });
}

std::vector<Plot_Point> Front_Series(const Tran_Result_Table& res, const std::string& time_unit,
                                     const std::string& length_unit) {
  std::vector<Plot_Point> pts;
  const Plot_Header h = Read_Plot_Header(res);
  if (h.N <= 0 || h.E < 1) return pts;
  const double tf = Time_Factor(time_unit), lf = Length_Factor(length_unit);
  // Declared outside the loop so that a level where not even the first node has been reached
  // repeats the height of the level before.
  double height = res[1].Res_Arrived;
  pts.push_back({0, height});
  for (long long first = 1; first <= h.E; first += h.N) {
    std::optional<Tran_Result_Record> last;
    for (int i = 0; i < h.N; ++i) {
      const std::optional<Tran_Result_Record> r = Element(res, first + i);
      if (!r) break;
      // Set before the arrived test, so the level's time is known even when its first node has not
      // been reached.
      last = r;
      // Nodes beyond the first one not reached are ignored, even if flagged. Flags 1, 1, 0 at
      // positions 0, 10 and 20 give a height of 10 before conversion.
      if (r->Res_Arrived == 0) break;
      height = r->Res_Position / lf;
    }
    if (!last) break;
    pts.push_back({last->Res_Time / tf, height});
  }
  return pts;
}

}  // namespace kx
