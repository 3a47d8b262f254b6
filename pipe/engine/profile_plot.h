// The results plot of a fill or vent history, free of the windowing layer: the history file
// read up to its -99 marker with its trailer of display units, and the curves of the plot
// with their value ranges, labels and time axis. The window (pipe/screens/view_profile) only
// draws what this gives.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace kx {

enum class Profile_Kind { Fill, Vent };

struct Profile_Row {
  double t = 0;  // s
  float p = 0;   // psig
  float q = 0;   // scfh
  float v = 0;   // scf (read, not plotted)
  float w = 0;   // ft/s
  float po = 0;  // psig, the vent's outlet pressure
};

struct Profile_Log {
  std::vector<Profile_Row> rows;
  double dt = 0;
  std::string time_unit, pressure_unit, flow_unit, volume_unit, velocity_unit;
  bool complete = false;  // the marker and the whole trailer were read
};

// The rows up to the -99 marker and the trailer after it. A missing file, a short trailer or
// a row that is not a row ends the reading; what was read before stays.
Profile_Log Read_Profile_Log(const std::string& path, Profile_Kind kind);
// The same of a history's bytes (a run's own, held by its screen).
Profile_Log Read_Profile_Text(const std::string& bytes, Profile_Kind kind);

struct Profile_Curve {
  std::string caption;  // the tab's caption
  unsigned rgb = 0;     // 0xRRGGBB
  std::string unit, pattern;
  float factor = 1;          // logged value to displayed value
  double bottom = 0, top = 0;  // the fitted range, logged units (top may lie below bottom)
  std::array<std::string, 3> labels;  // bottom, middle and top, each with a blank and its unit
  std::vector<std::pair<double, double>> points;  // (seconds since the first row, logged value)
};

struct Profile_Plot {
  std::string caption;  // the window's caption
  std::vector<Profile_Curve> curves;  // the tabs after "Combination", in order
  float time_factor = 1;              // seconds to the time unit
  std::string time_unit;
  double span = 0;                         // the time of the last row, s
  std::array<std::string, 5> time_labels;  // 0, T/4, T/2, 3T/4, T in the time unit
  double first_time = 0;                   // the time of the first row, s
  bool Empty() const { return curves.empty(); }
};

// The range of a curve as the plot fits it: a range of 0 starts at 0, and a quantity that is 0
// throughout is shown from 0 to 100.
void Fit_Profile_Range(double& bottom, double& top);

// The vent velocity as drawn: a change of 0.1 % or less from the value held draws a flat line,
// and the line ends where the held value is 0.
std::vector<std::pair<double, double>> Hold_Filtered(const std::vector<Profile_Row>& rows);

// The kind text of the printed plot's title line.
std::string Profile_Report_Kind(Profile_Kind kind);

// The plot of a history: empty (no curves) for a history without a row past time 0 or
// without its complete trailer.
Profile_Plot Build_Profile(const Profile_Log& log, Profile_Kind kind);

}  // namespace kx
