#include "pipe/engine/pipe_tran_calc.h"

#include <algorithm>
#include <cmath>

#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/engine/transient_plot.h"

namespace kx {

namespace {

// A grid row holds its columns from column 1 on.
std::string Cell_Of(const std::vector<std::string>& row, int column) {
  const size_t i = static_cast<size_t>(column - 1);
  return column >= 1 && i < row.size() ? row[i] : "";
}
double Value_Of(const std::vector<std::string>& row, int column) { return Text_To_Value(Cell_Of(row, column)); }

}  // namespace

int Tran_Round_Count(double value, int low, int high) {
  if (!(value > 0)) return low;
  const double r = std::nearbyint(std::min(value, 1e9));  // the current rounding: half to even
  if (r <= 0) return low;
  if (r > high) return high;
  return static_cast<int>(r);
}

Tran_Prepared Prepare_Transient(const Tran_Screen_Input& in) {
  using namespace pipe_tran;
  Tran_Prepared out;
  Tran_Args& a = out.args;
  const int n = static_cast<int>(in.segments.size());
  a.Seg_Count = n;
  a.Seg_Pipe_Code.assign(static_cast<size_t>(n) + 1, "");
  a.Seg_Inside_Dia.assign(static_cast<size_t>(n) + 1, 0);
  a.Seg_Length.assign(static_cast<size_t>(n) + 1, 0);
  a.Seg_Efficiency.assign(static_cast<size_t>(n) + 1, 0);
  a.Seg_Inlet_Elev.assign(static_cast<size_t>(n) + 1, 0);
  a.Seg_Outlet_Elev.assign(static_cast<size_t>(n) + 1, 0);
  a.Seg_Pieces.assign(static_cast<size_t>(n) + 2, 0);
  const float length_factor = Get_Unit_Factor("LUS", in.length_unit);
  const float elevation_factor = Get_Unit_Factor("LUS", in.elevation_unit);
  for (int i = 1; i <= n; ++i) {
    const auto& row = in.segments[static_cast<size_t>(i - 1)];
    const std::string code = Cell_Of(row, Size_Column);
    // A code of the pipe table, or an inside diameter typed in inches.
    const std::optional<double> id = Pipe_Field_Diameter(code, 1.0);
    if (!id) {
      out.refusal =
          Tran_Refusal{"Pipe Size/Type " + code + " Not Found In The Pipe Properties Table. Cannot Calculate...",
                       Tran_Segment_Grid, i, Size_Column};
      return out;
    }
    const auto k = static_cast<size_t>(i);
    a.Seg_Pipe_Code[k] = code;
    a.Seg_Inside_Dia[k] = static_cast<float>(*id);
    a.Seg_Length[k] = static_cast<float>(Value_Of(row, Length_Column) * length_factor);
    a.Seg_Inlet_Elev[k] = static_cast<float>(Value_Of(row, In_Elevation_Column) * elevation_factor);
    a.Seg_Outlet_Elev[k] = static_cast<float>(Value_Of(row, Out_Elevation_Column) * elevation_factor);
    const double e = Value_Of(row, Efficiency_Column) * 0.01;
    a.Seg_Efficiency[k] = e > 0 ? static_cast<float>(e) : 1.0f;
    a.Seg_Pieces[k] = Tran_Round_Count(Value_Of(row, Pieces_Column), 1, 1000000000);
  }
  a.Pressure_Unit = in.pressure_unit;
  a.Pressure_Unit_Factor = Get_Unit_Factor("PUS", in.pressure_unit);
  a.Inlet_Pressure = static_cast<float>(Text_To_Value(in.pressure) * a.Pressure_Unit_Factor);
  a.Gas_Temp = Convert_Temp(in.temperature_unit, "R", static_cast<float>(Text_To_Value(in.temperature)));
  a.Spare_Flag = 1;
  a.End_At_Steady = in.end_at_steady ? 1 : 0;
  const float time_factor = Get_Unit_Factor("TIMESUS", in.time_unit);
  a.Flow_Unit = in.flow_unit;
  a.Flow_Unit_Factor = Get_Unit_Factor("QUS", in.flow_unit);
  a.Time_Duration = static_cast<float>(Text_To_Value(in.duration) * time_factor);
  a.Display_Increment = Tran_Round_Count(Text_To_Value(in.increment), 1, 30000);
  const double step = Text_To_Value(in.max_time_step);
  a.Max_Time_Step = step > 0 ? static_cast<float>(step) : 1.0f;
  const int pc = static_cast<int>(in.profile.size());
  a.Profile_Count = pc;
  a.Profile_Times.assign(static_cast<size_t>(pc) + 1, 0);
  a.Profile_Flows.assign(static_cast<size_t>(pc) + 1, 0);
  for (int j = 1; j <= pc; ++j) {
    const auto& row = in.profile[static_cast<size_t>(j - 1)];
    a.Profile_Times[static_cast<size_t>(j)] = static_cast<float>(Value_Of(row, Time_Column) * time_factor);
    // The Purge Test's column is the supply pressure, in the unit of the supply pressure
    // whatever flow unit its heading keeps (the files share the transient screen's layout):
    // never converted as a flow. The purge engine reads a thousandth of it as psig.
    a.Profile_Flows[static_cast<size_t>(j)] = in.supply_psig
                                                  ? Value_Of(row, Flow_Column) * a.Pressure_Unit_Factor * 1000
                                                  : Value_Of(row, Flow_Column) * a.Flow_Unit_Factor;
  }
  a.Length_Unit = in.length_unit;
  a.Length_Unit_Factor = length_factor;
  a.Time_Unit = in.time_unit;
  a.Base_Pressure = in.gas.Base_Pressure;
  a.Base_Temp = in.gas.Base_Temperature;
  a.Gas_SG = in.gas.Specific_Gravity;
  a.Gas_Viscosity = in.gas.Viscosity;
  a.ZF_Method = in.gas.ZF_Method;
  a.Prop_File_Name = in.gas.Gas_Prop_File_Name;
  a.Patm_Method = in.gas.Patm_Method;
  if (Patm_Is_Entered(in.gas.Patm_Method)) {
    out.refusal = Tran_Refusal{
        "Entered Atmopsheric Pressure Values Are Not Allowed For This Calculation Routine. Select A Another "
        "Atmospheric Calculation Method And Try Again...",
        -1, 0, 0, "", 0};
    return out;
  }
  // A purged line vents to the atmosphere. Without one (the method "None") the line would start
  // as a vacuum whose inner nodes have no solution: the run would stop after its first steps
  // and leave only the initial table, the supply at the inlet and nothing along the line.
  if (in.supply_psig && in.gas.Patm_Method == 0) {
    out.refusal = Tran_Refusal{Purge_No_Atmosphere_Message, -1, 0, 0, "", 0};
    return out;
  }
  // What would divide by zero, never end or overflow is refused before the run; the purge
  // engine takes no maximum time step.
  out.refusal = Check_Tran_Line_And_Profile(a, !in.supply_psig);
  return out;
}

std::string Tran_Code_Message(int code) {
  switch (code) {
    case Tran_Inlet_Failed: return "Error Calculating Inlet Flow Rate...";
    case Tran_Outlet_Failed: return "Error Calculating Outlet Pressure Value...";
    case Tran_Steady_Failed: return "Error Calculating Steady State Pressure Values...";
    case Tran_Cancelled: return "Calculation Canceled By User...";
    case Tran_Results_Full: return Tran_Results_Full_Message();
    default: return "Unknown Calculation Error...";
  }
}

std::string Tran_Results_Full_Message() {
  return "The Results Of This Run Have Filled The Results Table (" + Tran_Table_Text() +
         " Node Values) - Use A Larger Time Step Display Increment...";
}

std::optional<Tran_Refusal> Tran_Nothing_Stored(const Tran_Args& run, double duration) {
  using namespace pipe_tran;
  if (Has_Plot_Data(run.Tran_Results)) return std::nullopt;
  const std::string steps = run.Steps_Used == 1 ? "1 Time Step" : std::to_string(run.Steps_Used) + " Time Steps";
  // The duration as it was read ("5%" is 0.05), not as it was typed.
  const std::string taken = "A Run Of " + General_Number_Text(duration) + " " + run.Time_Unit + " Takes " + steps;
  Tran_Refusal r;
  r.Control = "DAT_LST";
  r.Index = Display_Increment;
  if (run.Display_Increment > 1 && run.Steps_Used >= 1) {
    r.Message = "Unacceptable Time Step Display Increment Value - " + taken + ": Storing One Step In " +
                std::to_string(run.Display_Increment) + " Keeps None After The Start, Nothing To Plot Or List...";
  } else {
    r.Control = "DAT";
    r.Index = Duration;
    r.Message = "Unacceptable Time Duration Value - " + taken + ": None Is Kept After The Start, Nothing To Plot Or List...";
  }
  return r;
}

std::optional<Tran_Refusal> Purge_Node_Refusal(const Tran_Args& run) {
  using namespace pipe_tran;
  const int rows = std::min<int>(run.Profile_Count, static_cast<int>(run.Profile_Flows.size()) - 1);
  if (rows < 1) return std::nullopt;
  int highest = 1;
  for (int r = 2; r <= rows; ++r)
    if (run.Profile_Flows[static_cast<size_t>(r)] > run.Profile_Flows[static_cast<size_t>(highest)]) highest = r;
  Tran_Refusal refusal;
  refusal.Message = "Unacceptable Supply Pressure Value At Event " + std::to_string(highest) +
                    " - The Line Pressures Cannot Be Calculated Through The Purge From This Supply...";
  refusal.Grid = Tran_Profile_Grid;
  refusal.Row = highest;
  refusal.Col = Flow_Column;
  return refusal;
}

std::string Purge_Test_Code_Message(int code) {
  if (code == Tran_Inlet_Failed || code == Tran_Cancelled || code == Tran_Results_Full) return Tran_Code_Message(code);
  return "Unknown Calculation Error..." + std::to_string(code);
}

}  // namespace kx
