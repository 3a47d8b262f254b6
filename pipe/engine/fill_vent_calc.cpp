#include "pipe/engine/fill_vent_calc.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "tables/engine/component_list.h"

namespace kx {

namespace {

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Segments{Role::COMP, 0};
constexpr Control_Ref Connection{Role::COMP, 1};

// Whether the tables know every entry of a list.
bool All_Known(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (Get_Component_Dia(line) == 0) return false;
  return true;
}

const char* Failure_Message(int code, bool fill) {
  switch (code) {
    case Fill_Vent_Flow_Failed: return fill ? "Error Calculating Fill Flow Rate..." : "Error Calculating Vent Flow Rate...";
    case Fill_Vent_Time_Exceeded:
      return fill ? "Error Calculating Elapsed Fill Time Value..." : "Error Calculating Elapsed Vent Time Value...";
    case Fill_Vent_No_Content: return "Error Calculating Initial Volume Value...";
    default: return nullptr;
  }
}

// A run that found no answer: its message, on the field of the quantity solved for where the
// time ran out before the target was reached; no result of an earlier run stays beside it.
Fill_Vent_Run Run_Failed(Fill_Vent_Run& out, int code, const char* message, int quantity) {
  out.Refuse(message, code == Fill_Vent_Time_Exceeded ? std::optional<Control_Ref>(Dat(quantity)) : std::nullopt);
  out.Failed = true;
  return out;
}

// The results of a completed run: the quantity solved for and the three volumes.
void Show_Fill_Vent(Fill_Vent_Run& out, const Calc_Snapshot& in, int pressure_list, float pf, float et, double vi,
                    double vf, double change) {
  const float fv = in.Factor("VOLUS", 100);
  if (in.solve_for == 5) out.Show_Value(5, pf / in.Factor("PUS", pressure_list), in.Decimals(5));
  if (in.solve_for == 8) out.Show_Value(8, et / in.Factor("TIMESUS", 8), in.Decimals(8));
  out.Show_Value(100, vi / fv, in.Decimals(100));
  out.Show_Value(101, vf / fv, in.Decimals(101));
  out.Show_Value(102, change / fv, in.Decimals(102));
  out.status = Calc_Outcome::Status::Done;
}

History_Units Units_Of(const Calc_Snapshot& in, int pressure_list) {
  return {in.Unit(8), in.Unit(pressure_list), in.Unit(100)};
}

}  // namespace

Fill_Vent_Run Run_Fill(const Calc_Snapshot& in, const Gas_Record& gas, Step_Flow& flow, History_Log& log,
                       Fill_Vent_Progress* progress) {
  Fill_Vent_Run out;
  const std::vector<std::string>& segments = in.State(Role::COMP, 0).lines;
  const std::vector<std::string>& connection = in.State(Role::COMP, 1).lines;
  const Component_Sums section = Sum_Component_List(segments, 97);
  const float fp = in.Factor("PUS", 0);
  Fill_Args a;
  a.Ps = in.Single_Value(0) * fp;
  a.Elevation = in.Single_Value(1) * in.Factor("LUS", 1);
  a.T = Convert_Temp(in.Unit(2), "R", in.Single_Value(2));
  a.Pi = in.Single_Value(4) * fp;
  a.Pf = in.Single_Value(5) * fp;
  a.Eq_Code = in.Code(Role::DAT_LST, 7);
  const Component_Sums fill = Sum_Component_List(connection, a.Eq_Code);
  a.D1 = section.diameter;
  a.L1 = section.main_length;
  a.D2 = fill.diameter;
  a.L2 = fill.main_length;
  a.R = fill.roughness;
  a.E = in.Single_Value(6) * in.Factor("EUS", 6);
  a.ET = in.Single_Value(8) * in.Factor("TIMESUS", 8);
  const int quantity = in.solve_for;
  auto refuse = [&](const char* message, std::optional<Control_Ref> focus) {
    out.Refuse(message, focus);
    return out;
  };
  if (quantity != 5 && quantity != 8) return refuse("No Parameter Selected For Calculation...", {});
  if (a.Pi < 0) return refuse("Unacceptable Initial Pressure Value...", Dat(4));
  if (quantity != 5 && a.Pf < 0) return refuse("Unacceptable Final Pressure Value...", Dat(5));
  if (a.Ps < 0) return refuse("Unacceptable Supply Pressure Value...", Dat(0));
  if (a.T < 0) return refuse("Unacceptable Temperature Value...", Dat(2));
  // A connection of no efficiency passes no gas: no time fills the pipe through it.
  if (!(a.E > 0)) return refuse("Unacceptable Efficiency Value...", Dat(6));
  if (quantity != 8 && a.ET < 0) return refuse("Unacceptable Elapsed Time Value...", Dat(8));
  if (quantity != 8 && a.ET > Fill_Vent_Longest_Time) return refuse("Unacceptable Elapsed Time Value...", Dat(8));
  // Filling only raises the pressure: a lower final pressure is reached in no time by nothing,
  // and its "change in volume" would be gas taken out.
  if (quantity == 8 && a.Pf < a.Pi) return refuse(Fill_Final_Below_Initial, Dat(5));
  // Nor does it rise above its supply: the stepping would stop there and show the time to the
  // supply pressure as the time to a pressure never reached.
  if (quantity == 8 && a.Pf > a.Ps) return refuse(Fill_Final_Above_Supply, Dat(5));
  if (!(a.D1 > 0)) return refuse("Unacceptable Segment Diameter Value...", Segments);
  if (!(a.L1 > 0)) return refuse("Unacceptable Segment Length Value...", Segments);
  if (!(a.D2 > 0)) return refuse("Unacceptable Fill Connection Diameter Value...", Connection);
  if (!(a.L2 > 0)) return refuse("Unacceptable Fill Connection Length Value...", Connection);
  if (!All_Known(segments)) return refuse("Unacceptable Pipe Component...", Segments);
  if (!All_Known(connection)) return refuse("Unacceptable Vent Component...", Connection);
  a.Patm = Site_Atmosphere(in, gas.Patm_Method, 1);
  out.Atm_Pressure = a.Patm;
  a.Pb = gas.Base_Pressure;
  a.Tb = gas.Base_Temperature;
  a.SG = gas.Specific_Gravity;
  a.Visc = gas.Viscosity;
  a.K = gas.Specific_Heat_Ratio;
  a.Selector = quantity == 8 ? "ET" : "PF";
  a.Units = Units_Of(in, 0);
  const int code = Calc_Fill(a, flow, log, progress);
  out.History = a.Selector == "ET" && code != Fill_Vent_No_Content;
  if (const char* failure = Failure_Message(code, true)) return Run_Failed(out, code, failure, quantity);
  if (a.Filled) out.Notice = Filled_Before_Time_Ends;
  Show_Fill_Vent(out, in, 0, a.Pf, a.ET, a.Vi, a.Vf, a.Vf - a.Vi);
  return out;
}

Fill_Vent_Run Run_Vent(const Calc_Snapshot& in, const Gas_Record& gas, Step_Flow& flow, History_Log& log,
                       Calc_Dialogue& dialogue, Fill_Vent_Progress* progress) {
  Fill_Vent_Run out;
  const std::vector<std::string>& segments = in.State(Role::COMP, 0).lines;
  const std::vector<std::string>& connection = in.State(Role::COMP, 1).lines;
  const Component_Sums section = Sum_Component_List(segments, 97);
  Vent_Args a;
  const float fp = in.Factor("PUS", 4);
  a.Po = in.Single_Value(3) * fp;
  a.Elevation = in.Single_Value(1) * in.Factor("LUS", 1);
  a.T = Convert_Temp(in.Unit(2), "R", in.Single_Value(2));
  a.Pi = in.Single_Value(4) * fp;
  a.Pf = in.Single_Value(5) * fp;
  a.Eq_Code = in.Code(Role::DAT_LST, 7);
  const Component_Sums vent = Sum_Component_List(connection, a.Eq_Code);
  a.Ds = section.diameter;
  a.Ls = section.main_length;
  a.Dv = vent.diameter;
  a.Lv = vent.main_length;
  a.R = vent.roughness;
  a.E = in.Single_Value(6) * in.Factor("EUS", 6);
  // A count is a whole number, halves going to the even one.
  const double count = std::nearbyint(in.Value(0));
  a.ET = in.Single_Value(8) * in.Factor("TIMESUS", 8);
  const int quantity = in.solve_for;
  auto refuse = [&](const char* message, std::optional<Control_Ref> focus) {
    out.Refuse(message, focus);
    return out;
  };
  if (quantity != 5 && quantity != 8) return refuse("No Parameter Selected For Calculation...", {});
  a.Patm = Site_Atmosphere(in, gas.Patm_Method, 1);
  out.Atm_Pressure = a.Patm;
  if (!(count > 0)) return refuse("Unacceptable Vent Count Value...", Dat(0));
  if (!(a.Po >= 0)) return refuse("Unacceptable Outlet Pressure Value...", Dat(3));
  if (!(a.Pi >= 0)) return refuse("Unacceptable Initial Pressure Value...", Dat(4));
  if (quantity != 5 && !(a.Pf >= 0)) return refuse("Unacceptable Final Pressure Value...", Dat(5));
  if (!(a.T > 0)) return refuse("Unacceptable Temperature Value...", Dat(2));
  if (!(a.E > 0)) return refuse("Unacceptable Vent Efficiency Value...", Dat(6));
  if (!Atmosphere_Acceptable(a.Patm, gas.Patm_Method)) return refuse("Unacceptable Atmospheric Pressure Value...", Dat(1));
  if (quantity != 8 && !(a.ET > 0)) return refuse("Unacceptable Elapsed Time Value...", Dat(8));
  if (quantity != 8 && a.ET > Fill_Vent_Longest_Time) return refuse("Unacceptable Elapsed Time Value...", Dat(8));
  // Venting only lowers the pressure (the same final pressure takes no time).
  if (quantity == 8 && a.Pf > a.Pi) return refuse(Vent_Final_Above_Initial, Dat(5));
  // Nor below its outlet: the stepping would stop there, at a pressure above the one asked for.
  if (quantity == 8 && a.Pf < a.Po) return refuse(Vent_Final_Below_Outlet, Dat(5));
  if (!(a.Ds > 0)) return refuse("Unacceptable Segment Diameter Value...", Segments);
  if (!(a.Ls > 0)) return refuse("Unacceptable Segment Length Value...", Segments);
  if (!(a.Dv > 0)) return refuse("Unacceptable Vent Diameter Value...", Connection);
  if (!(a.Lv > 0)) return refuse("Unacceptable Vent Length Value...", Connection);
  if (gas.ZF_Method == 11)
    return refuse(
        "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
        "Another And Retry...",
        {});
  if (!All_Known(segments)) return refuse("Unacceptable Pipe Component...", Segments);
  if (!All_Known(connection)) return refuse("Unacceptable Vent Component...", Connection);
  a.Vents = count > 1e6 ? 1000000 : static_cast<int>(count);
  a.Pb = gas.Base_Pressure;
  a.Tb = gas.Base_Temperature;
  a.SG = gas.Specific_Gravity;
  a.Visc = gas.Viscosity;
  a.K = gas.Specific_Heat_Ratio;
  a.ZF_Method = gas.ZF_Method;
  a.Gas_File = gas.Gas_Prop_File_Name;
  a.Selector = quantity == 8 ? "ET" : "PF";
  a.Units = Units_Of(in, 4);
  const int code = Calc_Vent(a, flow, log, dialogue, progress);
  out.Violation_Ignored = a.Violation;
  out.History = a.Selector == "ET" && code != Fill_Vent_No_Content;
  if (const char* failure = Failure_Message(code, false)) return Run_Failed(out, code, failure, quantity);
  if (a.Vented && in.report) dialogue.Tell({Vented_Before_Time_Ends, Title_Message, Msg_Icon::Information});
  Show_Fill_Vent(out, in, 4, a.Pf, a.ET, a.Vi, a.Vf, a.Vi - a.Vf);
  return out;
}

}  // namespace kx
