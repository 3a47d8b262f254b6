#include "design/engine/permeation_calc.h"

#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr double Pi = 3.141592654;
const std::string Length_Mark = "  L: ";

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

double Permeation_Area_Sum(const std::vector<std::string>& entries) {
  double sum = 0;
  for (const std::string& raw : entries) {
    const std::string entry = Trim(raw);
    if (entry.empty() || entry[0] != 'P') continue;
    const auto mark = entry.find(Length_Mark);
    if (mark == std::string::npos || mark < 3) continue;
    const std::string code = entry.substr(3, mark - 3);
    float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
    if (!Get_Pipe_Data(code, od, wall, id, roughness, efficiency, smys)) continue;
    const std::string rest = entry.substr(mark + Length_Mark.size());
    const auto blank = rest.find(' ');
    const std::string length_text = rest.substr(0, blank);
    const std::string unit = blank == std::string::npos ? "" : rest.substr(blank + 1);
    const double length = Text_To_Value(length_text) * Get_Unit_Factor("LUS", unit);
    // A wall of 0 in a damaged table divides by zero: that is a calculation fault, not an
    // infinite area.
    const double area = Pi * (od / 12.0) * length / (1000.0 * wall);
    if (!std::isfinite(area)) throw Calc_Fault{};
    sum += area;
  }
  return sum;
}

Calc_Outcome Run_Pipe_Perm(const Calc_Snapshot& in) {
  using namespace perm;
  Calc_Outcome out;
  const double p = in.Value(Pressure) * in.Factor("PUS", Pressure) / Get_Unit_Factor("PUS", "ATMOSPHERE");
  const double k = in.Value(Permeability) * in.Factor("PERMUS", Permeability);
  const std::vector<std::string>& entries = in.State(Role::COMP, Segments).lines;
  const double s = Permeation_Area_Sum(entries);
  const Control_Ref list{Role::COMP, Segments};
  if (p < 0) {
    out.Refuse("Unacceptable Pressure Value...", Control_Ref{Role::DAT, Pressure});
    return out;
  }
  if (k < 0) {
    out.Refuse("Unacceptable Permeability Value...", Control_Ref{Role::DAT, Permeability});
    return out;
  }
  if (!(s > 0)) {
    out.Refuse("Unacceptable Segment Area Value...", list);
    return out;
  }
  for (const std::string& entry : entries)
    if (Get_Component_Dia(entry) == 0) {
      out.Refuse("Unacceptable Pipe Component...", list);
      return out;
    }
  const double q = k * s * p;  // ft3 per day
  const double volume = q / in.Factor("VOLUS", Lost_Volume) * in.Factor("TIMEUS", Volume_Time_Units);
  const double ratio = s / in.Factor("AUS", Area_Ratio) * 144 * in.Factor("DUS", Area_Thickness_Units) * 1000;
  if (!std::isfinite(volume) || !std::isfinite(ratio)) throw Calc_Fault{};
  out.Show({Role::DAT, Lost_Volume}, Result_Value_Text(volume, in.Decimals(Lost_Volume)));
  out.Show({Role::DAT, Area_Ratio}, Result_Value_Text(ratio, in.Decimals(Area_Ratio)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
