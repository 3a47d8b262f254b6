/*
 * Finds the saved stations in a folder that can serve a wanted duty. Get_Sta_Match_Values reads
 * the match block of one file and converts its limits to common units, and List_Stations compares
 * them with the duty, brought to the same standard conditions. Station_Grid_Cells divides by the
 * screen's factors to show the limits again. A station that cannot be converted is given an
 * Include of 0, which List_Stations passes over.
 */
#include "stations/engine/station_match.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "common/ascii_case.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/gas_record.h"

namespace kx {

namespace {

// A double can be finite and still too large for a float, 1e39 for example, so the range is tested
// before narrowing.
bool Finite_Single(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

// One value a line: an unreadable item leaves the value as it was and the next line follows.
template <class T>
void Read_Number(Calc_Reader& file, T& value) {
  std::string line;
  if (!file.Line(line)) return;
  if (const std::optional<double> v = Parse_File_Number(Item_Of(line))) {
    if constexpr (std::is_same_v<T, double>) {
      value = *v;
    } else if constexpr (std::is_same_v<T, float>) {
      if (Finite_Single(*v)) value = static_cast<float>(*v);
    } else {
      // The range is tested before rounding: 2.5 gives 3, while 32767.4 is refused and leaves the
      // value alone.
      if (*v >= -32768 && *v <= 32767) value = static_cast<T>(std::lround(*v));
    }
  }
}

void Read_Item(Calc_Reader& file, std::string& text) {
  std::string line;
  if (file.Line(line)) text = Item_Of(line);
}

// Removes only the line end, so blanks and punctuation inside a description or drawing name
// survive.
void Read_Whole(Calc_Reader& file, std::string& text) {
  std::string line;
  if (file.Line(line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    text = line;
  }
}

}  // namespace

// Written without the dot; List_Stations adds it when comparing.
const std::vector<std::string>& Matched_Station_Extensions() {
  static const std::vector<std::string> extensions = {"mon", "rrs"};
  return extensions;
}

Station_Match_Values Get_Sta_Match_Values(const std::string& path) {
  Station_Match_Values v;
  std::optional<Calc_Reader> file = Calc_Reader::Open(path);
  if (!file) return v;
  std::string line;
  if (!file->Line(line) || !file->Line(line)) return v;  // signature and revision: not examined
  bool found = false;
  while (file->Line(line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    // The comparison is exact, which is why the line end is stripped first. A marker with nothing
    // after it does not count as a block.
    if (line == "[/MATCH_VALUES]" && !file->At_End()) {
      found = true;
      break;
    }
  }
  if (!found) return v;
  // The reads from here on follow the order of Match_Values_Block line for line. Starting at 0
  // means an unreadable check leaves the station out.
  int include = 0;
  Read_Number(*file, include);
  Read_Number(*file, v.Flow_Min);
  Read_Number(*file, v.Flow_Max);
  std::string flow_unit, in_unit, out_unit, unused;
  Read_Item(*file, flow_unit);
  Read_Number(*file, v.In_Min);
  Read_Number(*file, v.In_Max);
  Read_Item(*file, in_unit);
  Read_Number(*file, v.Out_Min);
  Read_Number(*file, v.Out_Max);
  Read_Item(*file, out_unit);
  // An unreadable base temperature stays 0 and is caught by the test below. The two unit lines are
  // read only to keep in step.
  float pb = 0, tb = 0;
  Read_Number(*file, pb);
  Read_Item(*file, unused);
  Read_Number(*file, tb);
  Read_Item(*file, unused);
  Read_Whole(*file, v.Description);
  Read_Whole(*file, v.Drawing);
  v.Include = include;
  // A station left out returns its limits still in the file's own units.
  if (include == 0) return v;
  // No standard conditions without a base temperature; such a station is not matched.
  if (!(tb > 0)) {
    v.Include = 0;
    return v;
  }
  // Brings flow to 14.7 psia and 520 degrees Rankine: with a unit factor of 1, a base of 29.4 and
  // 520 doubles the flow. The formula must stay the same as Standard_Factor, which converts the
  // duty it is compared with.
  const float flow_factor = static_cast<float>(Get_Unit_Factor("QUS", flow_unit) * pb / 14.7 * 520 / tb);
  const float fi = Get_Unit_Factor("PUS", in_unit), fo = Get_Unit_Factor("PUS", out_unit);
  const double flow_min = v.Flow_Min * flow_factor, flow_max = v.Flow_Max * flow_factor;
  // Multiplied as doubles, so that a product beyond a float is seen by the check instead of
  // overflowing first.
  const double in_min = static_cast<double>(v.In_Min) * fi, in_max = static_cast<double>(v.In_Max) * fi;
  const double out_min = static_cast<double>(v.Out_Min) * fo, out_max = static_cast<double>(v.Out_Max) * fo;
  if (!std::isfinite(flow_min) || !std::isfinite(flow_max) || !Finite_Single(in_min) || !Finite_Single(in_max) ||
      !Finite_Single(out_min) || !Finite_Single(out_max)) {
    v.Include = 0;
    return v;
  }
  // Stored only once all six have passed, so the limits are never half converted.
  v.Flow_Min = flow_min;
  v.Flow_Max = flow_max;
  v.In_Min = static_cast<float>(in_min);
  v.In_Max = static_cast<float>(in_max);
  v.Out_Min = static_cast<float>(out_min);
  v.Out_Max = static_cast<float>(out_max);
  return v;
}

// The first failed test decides the answer. The number beside the message tells which input it
// concerns, -1 for the gas record. Zero is accepted for flow and inlet pressures, and equal inlet
// pressures pass.
Station_Refusal Check_Station_Duty(const Station_Duty& d, const Gas_Record& gas) {
  if (d.Q < 0) return {"Unacceptable Maximum Flow Rate Value...", 0};
  if (d.P_Min < 0) return {"Unacceptable Minimum Inlet Pressure Value...", 2};
  if (d.P_Max < 0) return {"Unacceptable Maximum Inlet Pressure Value...", 3};
  if (d.P_Max < d.P_Min) return {"The Maximum Inlet Pressure Is Less Than The Minimum Inlet Pressure Value...", 2};
  if (d.P_Out < 0) return {"Unacceptable Outlet Pressure Value...", 4};
  if (d.P_Out >= d.P_Min)
    return {"Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...", 4};
  if (std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return {fault, -1};
  return {};
}

// tb is a divisor and must be above zero.
float Standard_Factor(float pb, float tb) { return static_cast<float>(pb / 14.7 * 520 / tb); }

std::vector<Station_Listed> List_Stations(const std::string& folder, const Station_Duty& duty) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  std::string wanted;
  // "RRS" becomes ".rrs" and so matches "A.RRS" too. An empty extension matches files that have
  // none.
  if (!duty.Extension.empty()) wanted = '.' + Lower_Case(duty.Extension);
  // The error code form does not throw for a missing folder: the list is just empty. An error part
  // way ends the scan with the names found so far.
  for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, so one entry whose type cannot be read is skipped without ending the
    // scan.
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    if (Lower_Case(it->path().extension().string()) == wanted) names.push_back(it->path().filename().string());
  }
  // A directory is read in no set order; sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  const double qs = duty.Q * Standard_Factor(duty.Pb, duty.Tb);
  std::vector<Station_Listed> out;
  for (const std::string& name : names) {
    Station_Listed s{name, Get_Sta_Match_Values((fs::path(folder) / name).string())};
    const Station_Match_Values& v = s.Values;
    if (v.Include == 0) continue;
    // Only style 0 filters by duty; other styles list every included station. Limits count as
    // inside, and both inlet pressures must fit: a station for 100 to 300 fails a duty of 150 to
    // 320.
    if (duty.Style == 0 &&
        !(v.Flow_Min <= qs && qs <= v.Flow_Max && v.In_Min <= duty.P_Min && duty.P_Min <= v.In_Max &&
          v.In_Min <= duty.P_Max && duty.P_Max <= v.In_Max && v.Out_Min <= duty.P_Out && duty.P_Out <= v.Out_Max))
      continue;
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<std::string> Station_Grid_Cells(const Station_Listed& s, const Station_Grid_Units& u,
                                            const std::vector<int>& decimals) {
  // An entry beyond the end of the list gets three decimals.
  auto places = [&](size_t entry) { return entry < decimals.size() ? decimals[entry] : 3; };
  const Station_Match_Values& v = s.Values;
  // Undoes both conversions at once: a stored 1000 with Flow 1 and Standard 2 shows as 500. The
  // factors are divisors and must not be zero.
  const double flow = u.Flow * u.Standard;
  return {v.Description,
          Format_Value(v.Flow_Min / flow, places(0)),
          Format_Value(v.Flow_Max / flow, places(1)),
          Format_Value(v.In_Min / u.Inlet, places(3)),
          Format_Value(v.In_Max / u.Inlet, places(4)),
          Format_Value(v.Out_Min / u.Outlet, places(5)),
          Format_Value(v.Out_Max / u.Outlet, places(5)),
          s.File,
          v.Drawing};
}

std::string Drawing_Path(const std::string& files_dir, const std::string& name) {
  // Only a bare file name is accepted, so the result lies directly in files_dir. An empty string
  // means refused.
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..") return {};
  const std::string ext = Lower_Case(std::filesystem::path(name).extension().string());
  if (ext != ".pdf" && ext != ".dwg" && ext != ".dxf" && ext != ".dgn") return {};
  // Joined as it stands, so files_dir must end with its separator.
  return files_dir + name;
}

}  // namespace kx
