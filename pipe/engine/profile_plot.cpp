/*
 * Parses a fill or vent history into rows and a trailer of units, then turns them into plot
 * curves. Read_Profile_Log only loads the bytes and leaves the parsing to Read_Profile_Text, so a
 * file and a history held in memory follow one path. Build_Profile draws nothing unless the parser
 * set `complete`, because the trailer's units choose its conversion factors. Points and ranges
 * stay in logged units, and only the label texts are converted.
 */
#include "pipe/engine/profile_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/number_entry.h"
#include "common/plain_number.h"
#include "common/units.h"

namespace kx {

namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t first = 0;
  while (first < s.size() && (s[first] == ' ' || s[first] == '\t')) ++first;
  return s.substr(first);
}

// The numbers of a line; false when any item is not a number.
bool Numbers_Of(const std::string& line, std::vector<double>& out) {
  out.clear();
  std::istringstream in(line);
  std::string item;
  while (in >> item) {
    const std::optional<double> v = Plain_Value(item);
    if (!v) return false;
    out.push_back(*v);
  }
  return !out.empty();
}

// Turns a unit's factor into its inverse, since the log holds engine units and the labels show the
// trailer's. A factor of 0 or one that is not finite gives 1, so the logged number is shown
// unconverted instead of dividing by 0.
float Inverse_Factor(const char* unit_class, const std::string& unit) {
  const float f = Get_Unit_Factor(unit_class, std::string_view(unit));
  return f != 0 && std::isfinite(f) ? 1.0f / f : 1.0f;
}

std::string Label(double value, float factor, const std::string& pattern, const std::string& unit) {
  return Format_Value(value * factor, pattern) + " " + unit;
}

}  // namespace

Profile_Log Read_Profile_Log(const std::string& path, Profile_Kind kind) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Read_Profile_Text(bytes, kind);
}

Profile_Log Read_Profile_Text(const std::string& bytes, Profile_Kind kind) {
  Profile_Log log;
  std::istringstream file(bytes);
  const size_t values = kind == Profile_Kind::Vent ? 6 : 5;
  std::string line;
  std::vector<double> n;
  bool marker = false;
  while (std::getline(file, line)) {
    if (!Numbers_Of(line, n)) return log;
    // Tested before the column count, because a marker line may hold fewer numbers than a row.
    if (n[0] == -99) {
      marker = true;
      break;
    }
    if (n.size() < values) return log;
    Profile_Row r;
    r.t = n[0];
    r.p = static_cast<float>(n[1]);
    r.q = static_cast<float>(n[2]);
    r.v = static_cast<float>(n[3]);
    r.w = static_cast<float>(n[4]);
    if (values == 6) r.po = static_cast<float>(n[5]);
    log.rows.push_back(r);
  }
  // The line after the marker must start with the time step; the five unit names follow in the
  // fixed order of the array below.
  if (!marker || !std::getline(file, line) || !Numbers_Of(line, n)) return log;
  log.dt = n[0];
  std::string* units[] = {&log.time_unit, &log.pressure_unit, &log.flow_unit, &log.volume_unit, &log.velocity_unit};
  for (std::string* u : units) {
    if (!std::getline(file, line)) return log;
    *u = Trimmed(line);
  }
  log.complete = true;
  return log;
}

void Fit_Profile_Range(double& bottom, double& top) {
  // The difference is taken in single precision, so ends that differ by less than that count as
  // equal. Ends 5 and 5 become 0 to 5; ends 0 and 0 become 0 to 100.
  float r = static_cast<float>(top - bottom);
  if (r == 0) {
    bottom = 0;
    r = static_cast<float>(top);
  }
  if (r == 0) {
    bottom = 0;
    top = 100;
  }
}

std::vector<std::pair<double, double>> Hold_Filtered(const std::vector<Profile_Row>& rows) {
  std::vector<std::pair<double, double>> points;
  if (rows.size() < 2) return points;
  const double t0 = rows.front().t;
  points.emplace_back(0.0, rows[0].w);
  float held = rows[1].w;
  for (size_t k = 1; k < rows.size(); ++k) {
    if (held == 0) break;
    // The change is measured from the held value, not from the previous row, so a slow drift still
    // shows once it adds up. With 100 held, 100.05 is drawn as 100, while 100.12 differs by 0.0012
    // and becomes the new held value.
    if (std::fabs(rows[k].w - held) / held > 0.001f) held = rows[k].w;
    points.emplace_back(rows[k].t - t0, held);
  }
  return points;
}

std::string Profile_Report_Kind(Profile_Kind kind) {
  return kind == Profile_Kind::Vent ? "Pipe Vent Time Calculation" : "Pipe Fill Calculation";
}

Profile_Plot Build_Profile(const Profile_Log& log, Profile_Kind kind) {
  Profile_Plot plot;
  const bool vent = kind == Profile_Kind::Vent;
  plot.caption = vent ? "Pipe Vent - Calculation Results Plot..." : "Pipe Fill - Calculation Results Plot...";
  if (!log.complete || log.rows.empty() || !(log.rows.back().t > 0)) return plot;
  const std::vector<Profile_Row>& rows = log.rows;
  plot.time_factor = Inverse_Factor("TIMESUS", log.time_unit);
  plot.time_unit = log.time_unit;
  plot.span = rows.back().t;
  plot.first_time = rows.front().t;
  for (int i = 0; i <= 4; ++i) plot.time_labels[i] = Format_Value(plot.span * i / 4 * plot.time_factor, "0.0");
  const float fp = Inverse_Factor("PUS", log.pressure_unit), fq = Inverse_Factor("QUS", log.flow_unit),
              fw = Inverse_Factor("VELUS", log.velocity_unit);
  float q_max = 0, q_min = 1E+08F, w_max = 0, w_min = 1E+08F;  // the lowest sought from 1E+08 down
  for (const Profile_Row& r : rows) {
    q_max = std::max(q_max, r.q);
    q_min = std::min(q_min, r.q);
    w_max = std::max(w_max, r.w);
    w_min = std::min(w_min, r.w);
  }
  // Adds one curve. The range is fitted before the labels are made, so they name the ends really
  // drawn.
  auto curve = [&](std::string caption, unsigned rgb, std::string unit, std::string pattern, float factor,
                   double bottom, double top, auto value) {
    Profile_Curve c;
    c.caption = std::move(caption);
    c.rgb = rgb;
    c.unit = std::move(unit);
    c.pattern = std::move(pattern);
    c.factor = factor;
    Fit_Profile_Range(bottom, top);
    c.bottom = bottom;
    c.top = top;
    const double r = static_cast<float>(top - bottom);
    c.labels = {Label(bottom, factor, c.pattern, c.unit), Label(bottom + r / 2, factor, c.pattern, c.unit),
                Label(top, factor, c.pattern, c.unit)};
    for (const Profile_Row& row : rows) c.points.emplace_back(row.t - plot.first_time, value(row));
    plot.curves.push_back(std::move(c));
  };
  const Profile_Row &first = rows.front(), &last = rows.back();
  // A vent's pressure falls and a fill's rises, so the first and last rows swap as top and bottom.
  // The ends come from those two rows, not from a search of the extremes as for rate and velocity.
  if (vent)
    curve("Pressure", 0xFF0000, log.pressure_unit, "0.00", fp, last.p, first.p, [](const Profile_Row& r) { return r.p; });
  else
    curve("Pressure", 0xFF0000, log.pressure_unit, "0.00", fp, first.p, last.p, [](const Profile_Row& r) { return r.p; });
  curve(vent ? "Vent Rate" : "Fill Rate", 0x00FF00, log.flow_unit, "0", fq, q_min, q_max,
        [](const Profile_Row& r) { return r.q; });
  curve(vent ? "Vent Velocity" : "Fill Velocity", 0x0000FF, log.velocity_unit, "0", fw, w_min, w_max,
        [](const Profile_Row& r) { return r.w; });
  if (vent) {
    // Replaces the points of the curve added last, so this must come after the velocity curve and
    // before the outlet pressure is added.
    plot.curves.back().points = Hold_Filtered(rows);
    curve("Outlet Pressure", 0xFF00FF, log.pressure_unit, "0.00", fp, last.po, first.po,
          [](const Profile_Row& r) { return r.po; });
  }
  return plot;
}

}  // namespace kx
