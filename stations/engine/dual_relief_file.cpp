#include "stations/engine/dual_relief_file.h"

#include "common/file_line_as_stored.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/station_file.h"

namespace kx {

namespace {

// The second branch's numbers come back as the file spells them.
File_Line As_Stored(int dat) {
  File_Line l = Station_Value(dat);
  l.decimals = File_Line_As_Stored;
  return l;
}

// "KX51_RVV" (51) and "KX50_RVV" (50, without the previous review date).
std::vector<File_Line> Lines_Of(int version) {
  using namespace dual_rlf;
  std::vector<File_Line> lines;
  Append_Relief_Station_Inputs(lines, version >= 51);
  for (int dat : {Relief_2_Set_Pressure, Min_Buildup_2, Stack_2_Set_Outlet}) lines.push_back(As_Stored(dat));
  for (int u : {Supply_Efficiency, Max_Inlet_Pressure, Elevation, Temperature, Regulator_Set_Pressure, Min_Flow,
                Relief_Set_Pressure, Sizing_Factor, Supply_Velocity, Relief_2_Set_Pressure, Sizing_Factor_2})
    lines.push_back(Station_Unit(u, u == Elevation));
  lines.push_back(Station_Equation(Supply_Equation));
  for (int list : {Valve_Count_2, Relief_2_Code, Regulator_Code, Relief_Code, Valve_Count})
    lines.push_back(Station_Whole(Role::DAT_LST, list));
  lines.push_back(Station_Equation(Intermediate_Equation));
  lines.push_back(Station_Equation(Stack_Equation));
  for (int c : {Supply_Piping, Intermediate_Piping, Stack_Piping, Outlet_Piping, Intermediate_2_Piping, Stack_2_Piping})
    lines.push_back(Station_Components(c));
  lines.push_back({File_Line::Kind::Check, Role::CK, Stack_To_Atmosphere});
  lines.push_back({File_Line::Kind::Check, Role::CK, Stack_2_To_Atmosphere});
  lines.push_back(Station_Code(Role::LST, Style));
  // A station saved with no style chosen (a new screen shows none) reopens with none, as it was
  // saved, never with the style the screen showed before.
  if (version == 51) lines.back().empty_clears = true;
  return lines;
}

}  // namespace

std::vector<File_Line> Dual_Relief_Lines() { return Lines_Of(51); }

std::vector<File_Line> Dual_Relief_After_Gas_Lines() {
  using namespace dual_rlf;
  std::vector<File_Line> l = Design_Row_Lines(Dual_Relief_Design_Rows);
  for (const File_Line& m :
       Match_Values_Block(Min_Flow, Max_Inlet_Pressure, Regulator_Set_Pressure, Station_Description))
    l.push_back(m);
  return l;
}

std::vector<Calc_File_Layout> Dual_Relief_Older_Layouts() {
  Calc_File_Layout l;
  l.signature = "KX50_RVV";
  l.input_decimals_max = Dual_Relief_Input_Decimals_Max;
  l.result_decimals_max = Dual_Relief_Result_Decimals_Max;
  l.lines = Lines_Of(50);
  l.gas_record = true;
  l.after_gas = Dual_Relief_After_Gas_Lines();
  return {l};
}

}  // namespace kx
