#include "stations/engine/monitor_file.h"

#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_station.h"
#include "stations/engine/station_file.h"

namespace kx {

namespace {

using Trim = File_Line::Trim;

const std::string Normal_Style = "Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring";

// The layouts "KX55_MON" to "KX50_MON", by version: 55 has the previous review date and keeps
// its texts as they were typed (the older ones are read without the blanks at both ends); 54
// the minimum differential location; 52 and 50 store the equations by name.
std::vector<File_Line> Lines_Of(int version, int (*eq_code)(const std::string&)) {
  using namespace monitor;
  std::vector<File_Line> lines;
  const Trim texts = version == 55 ? Trim::Null : Trim::Both;
  lines.push_back(Station_Value(Supply_Efficiency));
  if (version == 55) lines.push_back(Station_Text(Previous_Review));
  for (int dat : {Inlet_Pressure, Elevation, Temperature, Upstream_Set_Pressure, Downstream_Set_Pressure,
                  Monitor_Pressure, Required_Flow})
    lines.push_back(Station_Value(dat));
  for (int dat : {Station_Id, Station_Description, District_Id, Legal_Description, Location, Review_Date, Next_Review,
                  Reviewed_By})
    lines.push_back(Station_Text(dat, texts));
  for (int dat : {Supply_Compliance.maop, Intermediate_Compliance.maop, Downstream_Compliance.maop,
                  Intermediate_Efficiency, Downstream_Efficiency, Outlet_Compliance.maop})
    lines.push_back(Station_Value(dat));
  for (int u : {Supply_Efficiency, Inlet_Pressure, Elevation, Temperature, Upstream_Set_Pressure,
                Downstream_Set_Pressure, Monitor_Pressure, Required_Flow, Supply_Velocity})
    lines.push_back(Station_Unit(u, u == Elevation));
  const bool by_name = version <= 52;
  // A list saved with nothing chosen (a new station's equations and configuration) is written
  // "-1 " and reopens with nothing chosen, as it was saved.
  auto code = [&](int index, bool equation) {
    File_Line l = Station_Code(Role::DAT_LST, index, equation && by_name ? eq_code : nullptr, equation);
    l.empty_clears = version == 55;
    return l;
  };
  lines.push_back(code(Supply_Equation, true));
  lines.push_back(Station_Whole(Role::DAT_LST, Upstream_Regulator));
  lines.push_back(code(Configuration_List, false));
  lines.push_back(Station_Whole(Role::DAT_LST, Downstream_Regulator));
  lines.push_back(code(Downstream_Equation, true));
  lines.push_back(code(Intermediate_Equation, true));
  for (int c : {Supply_List, Intermediate_List, Outlet_List, Downstream_List}) lines.push_back(Station_Components(c));
  lines.push_back(Station_Integer(Monitor_Capacity_Basis));
  lines.push_back(Station_Code(Role::LST, Style_List));
  // A station saved with no style chosen (an oldest file opened on a screen that showed none)
  // reopens with none, as it was saved.
  if (version == 55) lines.back().empty_clears = true;
  if (version >= 54) {
    lines.push_back(Station_Code(Role::LST, Min_Diff_Location));
    lines.back().empty_clears = version == 55;
  }
  return lines;
}

// The layouts without the minimum differential location open at "Intermediate".
void Intermediate_Location(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace monitor;
  fill.Set_Text(Role::LST, Min_Diff_Location, "Intermediate");
}

// ---- the version-4 layouts

// What each decimals position sets: the direct readers (4.0, 4.2, 4.3) one field each, the
// clearing readers (4.1, 4.4) the fields of today that show the same quantity.
std::vector<int> Decimals_Of_Position(int position, bool clearing) {
  using namespace monitor;
  if (clearing) {
    switch (position) {
      case 5: return {Supply_Flow, Up_Flow, Inter_Flow, Dn_Flow, Down_Flow, Outlet_Flow};
      case 6: return {Supply_Outlet, Up_Inlet};
      case 8: return {Up_Outlet, Inter_Inlet};
      case 11: return {Inter_Outlet, Dn_Inlet};
      case 16: return {Dn_Outlet, Down_Inlet, Down_Outlet};
      case 19: return {Outlet_Outlet};
      case 21: return {Up_Factor_Ratio};
      case 22: return {Up_Rated_Factor};
      case 23: return {Up_Required_Factor};
      case 24: return {Dn_Required_Factor};
      case 25: return {Dn_Rated_Factor};
      case 26: return {Dn_Factor_Ratio};
      default: return {};
    }
  }
  static const int direct[27] = {
      Supply_Efficiency, Downstream_Set_Pressure, Inlet_Pressure,  Elevation,          Temperature,
      Supply_Flow,       Supply_Outlet,           Up_Inlet,        Up_Outlet,          Up_Flow,
      Inter_Inlet,       Inter_Outlet,            Inter_Flow,      Upstream_Set_Pressure, -1,
      Dn_Inlet,          Dn_Outlet,               Dn_Flow,         Outlet_Inlet,       Outlet_Outlet,
      Required_Flow,     Up_Factor_Ratio,         Up_Rated_Factor, Up_Required_Factor, Dn_Required_Factor,
      Dn_Rated_Factor,   Dn_Factor_Ratio};
  return position >= 0 && position < 27 && direct[position] >= 0 ? std::vector<int>{direct[position]} : std::vector<int>{};
}

// The values block: positions 0 to 20; only the inputs are kept (the results a direct reader
// would show are cleared once the file is read). Position 13, the upstream set pressure (and
// the monitor pressure), is shown with the decimals of the upstream set pressure.
File_Line Value_Of_Position(int position) {
  using namespace monitor;
  switch (position) {
    case 0: return Version_4_Value(Supply_Efficiency);
    case 1: return Version_4_Value(Downstream_Set_Pressure);
    case 2: return Version_4_Value(Inlet_Pressure);
    case 3: return Version_4_Value(Elevation);
    case 4: return Version_4_Value(Temperature);
    case 13: return Version_4_Value(Upstream_Set_Pressure);
    case 20: return Version_4_Value(Required_Flow);
    default: return {File_Line::Kind::Skip};
  }
}

// version 40 to 44.
std::vector<File_Line> Version_4_Lines(int version, int (*eq_code)(const std::string&)) {
  using namespace monitor;
  const bool clearing = version == 41 || version == 44;
  std::vector<File_Line> lines;
  for (int p = 0; p <= 26; ++p) {
    if (p == 14 && !clearing) continue;  // no line in the direct readers' layouts
    const std::vector<int> entries = Decimals_Of_Position(p, clearing);
    lines.push_back(entries.empty() ? Decimals_Item(-1)
                                    : Decimals_Item(entries.front(), std::vector<int>(entries.begin() + 1, entries.end())));
  }
  for (int p = 0; p <= 20; ++p) lines.push_back(Value_Of_Position(p));
  if (version >= 42)
    for (int dat : {Station_Id, District_Id, Review_Date, Next_Review, Legal_Description, Station_Description, Location})
      lines.push_back({File_Line::Kind::List_Text, Role::DAT, dat});
  auto eq = [&](int index) { return Station_Code(Role::DAT_LST, index, eq_code, true); };
  for (int u : {Supply_Efficiency, Inlet_Pressure, Required_Flow, Elevation, Temperature})
    lines.push_back(Station_Whole(Role::UNIT_LST, u));
  lines.push_back(eq(Supply_Equation));
  lines.push_back(Station_Whole(Role::DAT_LST, Upstream_Regulator));
  lines.push_back(Station_Whole(Role::DAT_LST, Downstream_Regulator));
  lines.push_back(eq(Downstream_Equation));
  lines.push_back(Station_Whole(Role::UNIT_LST, Upstream_Set_Pressure));
  lines.push_back(Station_Whole(Role::UNIT_LST, Downstream_Set_Pressure));
  for (int c : {Supply_List, Intermediate_List, Outlet_List}) lines.push_back(Station_Components(c, Qty_Suffixed));
  lines.push_back(Station_Code(Role::DAT_LST, Configuration_List));
  if (version == 43 || version == 44) lines.push_back({File_Line::Kind::Skip});
  return lines;
}

// The monitor pressure and its unit are the upstream set pressure's; the intermediate pipe
// takes the supply's equation; the location is "Intermediate".
void Common_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace monitor;
  fill.Set_Text(Role::DAT, Monitor_Pressure, shown.Text(Role::DAT, Upstream_Set_Pressure));
  fill.Set_Text(Role::UNIT_LST, Monitor_Pressure, shown.Text(Role::UNIT_LST, Upstream_Set_Pressure));
  fill.Set_Text(Role::DAT_LST, Intermediate_Equation, shown.Text(Role::DAT_LST, Supply_Equation));
  fill.Set_Text(Role::LST, Min_Diff_Location, "Intermediate");
}

// The direct readers: no downstream piping, the MAOPs at the pressures of their sections.
template <int version>
void Direct_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace monitor;
  Common_Fill(shown, fill);
  // The style is not in these layouts: the screen keeps the one it showed, or none.
  fill.Set(Role::COMP, Downstream_List, {});
  fill.Set_Text(Role::DAT, Supply_Compliance.maop, shown.Text(Role::DAT, Inlet_Pressure));
  fill.Set_Text(Role::DAT, Intermediate_Compliance.maop, shown.Text(Role::DAT, Upstream_Set_Pressure));
  fill.Set_Text(Role::DAT, Downstream_Compliance.maop, shown.Text(Role::DAT, Downstream_Set_Pressure));
  if (version == 40)
    for (int dat : {Station_Id, Station_Description, District_Id, Legal_Description, Location, Review_Date,
                    Next_Review, Reviewed_By})
      fill.Set_Text(Role::DAT, dat, "");
  else
    fill.Set_Text(Role::DAT, Reviewed_By, "");  // the one text the layout lacks
}

// The clearing readers: the MAOPs and efficiencies from what the layout has, and the set
// pressure of the controlling regulator given to the regulator that stood in its place.
void Clearing_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace monitor;
  Common_Fill(shown, fill);
  fill.Set_Text(Role::DAT, Supply_Compliance.maop, shown.Text(Role::DAT, Inlet_Pressure));
  fill.Set_Text(Role::DAT, Intermediate_Compliance.maop, shown.Text(Role::DAT, Inlet_Pressure));
  fill.Set_Text(Role::DAT, Downstream_Compliance.maop, shown.Text(Role::DAT, Downstream_Set_Pressure));
  fill.Set_Text(Role::DAT, Outlet_Compliance.maop, shown.Text(Role::DAT, Downstream_Set_Pressure));
  fill.Set_Text(Role::DAT, Intermediate_Efficiency, shown.Text(Role::DAT, Supply_Efficiency));
  fill.Set_Text(Role::DAT, Downstream_Efficiency, shown.Text(Role::DAT, Supply_Efficiency));
  const int configuration = shown.Code(Role::DAT_LST, Configuration_List);
  const int up = Upstream_Set_Pressure, down = Downstream_Set_Pressure;
  if (configuration == 0) {
    fill.Set_Text(Role::DAT, up, shown.Text(Role::DAT, down));
    fill.Set_Text(Role::UNIT_LST, up, shown.Text(Role::UNIT_LST, down));
  } else if (configuration == 1) {
    fill.Set_Text(Role::DAT, down, shown.Text(Role::DAT, up));
    fill.Set_Text(Role::UNIT_LST, down, shown.Text(Role::UNIT_LST, up));
  }
}

void Normal_Operation(Calc_Snapshot& set) {
  using namespace monitor;
  set.Set_Text(Role::LST, Style_List, Normal_Style);
}

}  // namespace

std::vector<File_Line> Monitor_Lines() { return Lines_Of(55, nullptr); }

std::vector<File_Line> Monitor_After_Gas_Lines() {
  using namespace monitor;
  std::vector<File_Line> l = Design_Row_Lines(Monitor_Design_Rows);
  for (const File_Line& m : Match_Values_Block(Required_Flow, Inlet_Pressure, Downstream_Set_Pressure,
                                               Station_Description, File_Line::Trim::Null))
    l.push_back(m);
  return l;
}

const std::vector<std::string>& Monitor_Older_Signatures() {
  static const std::vector<std::string> s = {"KX54_MON", "KX53_MON", "KX52_MON", "KX51_MON", "KX50_MON",
                                             "KX44_MON", "KX43_MON", "KX42_MON", "KX41_MON", "KX40_MON"};
  return s;
}

std::vector<Calc_File_Layout> Monitor_Older_Layouts(int (*eq_code)(const std::string& name)) {
  std::vector<Calc_File_Layout> layouts;
  auto current_kind = [&](const std::string& signature, int version) {
    Calc_File_Layout l;
    l.signature = signature;
    l.input_decimals_max = Monitor_Input_Decimals_Max;
    l.result_decimals_max = Monitor_Result_Decimals_Max;
    l.lines = Lines_Of(version, eq_code);
    l.gas_record = true;
    if (version >= 52) l.after_gas = Monitor_After_Gas_Lines();
    if (version <= 53) l.fill_in = Intermediate_Location;
    layouts.push_back(l);
  };
  current_kind("KX54_MON", 54);
  current_kind("KX53_MON", 53);
  current_kind("KX52_MON", 52);
  current_kind("KX51_MON", 50);
  current_kind("KX50_MON", 50);
  for (int version : {44, 43, 42, 41, 40}) {
    Calc_File_Layout l = Version_4("KX" + std::to_string(version) + "_MON", Version_4_Lines(version, eq_code));
    l.keeps_other_notes = true;
    if (version == 41 || version == 44) {
      l.clears_first = true;
      l.preset = Normal_Operation;
      l.fill_in = Clearing_Fill;
    } else {
      l.fill_in = version == 40 ? Direct_Fill<40> : Direct_Fill<42>;
    }
    layouts.push_back(l);
  }
  return layouts;
}

}  // namespace kx
