/*
 * Turns the entries of a fill or vent screen into engine arguments, runs the stepped calculation
 * on them and puts the answer back in display units. Run_Fill and Run_Vent take the same path:
 * read and convert every entry, stop at the first unacceptable one with a message and the control
 * it belongs to, add the gas properties, call Calc_Fill or Calc_Vent, then report a failure or
 * show the results. The engine writes its results into the same argument struct it was given, so
 * the values shown are read from there after the call.
 */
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

constexpr Control_Ref Segment_List{Role::COMP, fill_vent::Segments};
constexpr Control_Ref Connection_List{Role::COMP, fill_vent::Connection};

// Whether the tables know every entry of a list.
bool All_Known(const std::vector<std::string>& lines) {
  // A diameter of 0 is taken as the mark of an entry the tables do not have. An empty list passes,
  // so the callers test the summed diameter and length first.
  for (const std::string& line : lines)
    if (Get_Component_Dia(line) == 0) return false;
  return true;
}

// Gives null for a code that has no message, Fill_Vent_Done among them, and the callers take null
// as success. A new failure code needs a case here, or its run would be shown as completed.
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
  // Tells a run that started and found no answer from an entry refused beforehand, which goes
  // through Refuse alone and leaves this flag as it was.
  out.Failed = true;
  return out;
}

// The results of a completed run: the quantity solved for and the three volumes.
void Show_Fill_Vent(Fill_Vent_Run& out, const Calc_Snapshot& in, int pressure_list, float pf, float et, double vi,
                    double vf, double change) {
  using namespace fill_vent;
  // Factors multiply on the way in and divide on the way out. The three volumes share the unit
  // chosen for the initial volume; with a factor of 1000, 250000 scf would show as 250.
  const float fv = in.Factor("VOLUS", Initial_Volume);
  // The pressure is divided by the factor of pressure_list, which must be the list the caller
  // multiplied its pressures by.
  if (in.solve_for == Final_Pressure)
    out.Show_Value(Final_Pressure, pf / in.Factor("PUS", pressure_list), in.Decimals(Final_Pressure));
  if (in.solve_for == Elapsed_Time)
    out.Show_Value(Elapsed_Time, et / in.Factor("TIMESUS", Elapsed_Time), in.Decimals(Elapsed_Time));
  out.Show_Value(Initial_Volume, vi / fv, in.Decimals(Initial_Volume));
  out.Show_Value(Final_Volume, vf / fv, in.Decimals(Final_Volume));
  out.Show_Value(Volume_Change, change / fv, in.Decimals(Volume_Change));
  out.status = Calc_Outcome::Status::Done;
}

// The order has to follow the members of History_Units: time, pressure, volume.
History_Units Units_Of(const Calc_Snapshot& in, int pressure_list) {
  using namespace fill_vent;
  return {in.Unit(Elapsed_Time), in.Unit(pressure_list), in.Unit(Initial_Volume)};
}

}  // namespace

// The entries are all converted before the first check, so the checks compare engine units: psig,
// degrees Rankine and seconds. The first check that fails decides the message.
Fill_Vent_Run Run_Fill(const Calc_Snapshot& in, const Gas_Record& gas, Step_Flow& flow, History_Log& log,
                       Fill_Vent_Progress* progress) {
  using namespace fill_vent;
  Fill_Vent_Run out;
  const std::vector<std::string>& segments = in.State(Role::COMP, Segments).lines;
  const std::vector<std::string>& connection = in.State(Role::COMP, Connection).lines;
  const Component_Sums section = Sum_Component_List(segments, 97);
  // The unit of the supply pressure serves the initial and final pressures too, which makes the
  // three directly comparable in the checks below.
  const float fp = in.Factor("PUS", Supply_Pressure);
  Fill_Args a;
  a.Sonic_Limit = in.switches.sonic_limit;
  a.Ps = in.Single_Value(Supply_Pressure) * fp;
  a.Elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  // Temperature goes through Convert_Temp because a scale may differ by an offset as well as a
  // factor: 60 degrees Fahrenheit is 519.67 Rankine.
  a.T = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  a.Pi = in.Single_Value(Initial_Pressure) * fp;
  a.Pf = in.Single_Value(Final_Pressure) * fp;
  // Has to be read before the connection is summed, since that sum depends on the equation. The
  // section's sum uses a fixed code and does not.
  a.Eq_Code = in.Code(Role::DAT_LST, Equation);
  const Component_Sums fill = Sum_Component_List(connection, a.Eq_Code);
  a.D1 = section.diameter;
  a.L1 = section.main_length;
  a.D2 = fill.diameter;
  a.L2 = fill.main_length;
  a.R = fill.roughness;
  a.E = in.Single_Value(Efficiency) * in.Factor("EUS", Efficiency);
  a.ET = in.Single_Value(Elapsed_Time) * in.Factor("TIMESUS", Elapsed_Time);
  const int quantity = in.solve_for;
  // Records the refusal in out and returns a copy of it, so that each check can be a single return
  // statement.
  auto refuse = [&](const char* message, std::optional<Control_Ref> focus) {
    out.Refuse(message, focus);
    return out;
  };
  // Tested first because later checks skip the field being solved for, whose entry is only an
  // output.
  if (quantity != Final_Pressure && quantity != Elapsed_Time)
    return refuse("No Parameter Selected For Calculation...", {});
  if (a.Pi < 0) return refuse("Unacceptable Initial Pressure Value...", Dat(Initial_Pressure));
  if (quantity != Final_Pressure && a.Pf < 0)
    return refuse("Unacceptable Final Pressure Value...", Dat(Final_Pressure));
  if (a.Ps < 0) return refuse("Unacceptable Supply Pressure Value...", Dat(Supply_Pressure));
  if (a.T < 0) return refuse("Unacceptable Temperature Value...", Dat(Temperature));
  // A connection of no efficiency passes no gas: no time fills the pipe through it.
  if (!(a.E > 0)) return refuse("Unacceptable Efficiency Value...", Dat(Efficiency));
  if (quantity != Elapsed_Time && a.ET < 0) return refuse("Unacceptable Elapsed Time Value...", Dat(Elapsed_Time));
  // The limit is 10000 * (1 + 10) = 110000 s; exactly 110000 is still accepted.
  if (quantity != Elapsed_Time && a.ET > Fill_Vent_Longest_Time)
    return refuse("Unacceptable Elapsed Time Value...", Dat(Elapsed_Time));
  // Filling only raises the pressure: a lower final pressure is reached in no time by nothing,
  // and its "change in volume" would be gas taken out.
  if (quantity == Elapsed_Time && a.Pf < a.Pi) return refuse(Fill_Final_Below_Initial, Dat(Final_Pressure));
  // Nor does it rise above its supply: the stepping would stop there and show the time to the
  // supply pressure as the time to a pressure never reached.
  if (quantity == Elapsed_Time && a.Pf > a.Ps) return refuse(Fill_Final_Above_Supply, Dat(Final_Pressure));
  // Written as a negated comparison so that a NaN is refused along with zero and negative values.
  if (!(a.D1 > 0)) return refuse("Unacceptable Segment Diameter Value...", Segment_List);
  if (!(a.L1 > 0)) return refuse("Unacceptable Segment Length Value...", Segment_List);
  if (!(a.D2 > 0)) return refuse("Unacceptable Fill Connection Diameter Value...", Connection_List);
  if (!(a.L2 > 0)) return refuse("Unacceptable Fill Connection Length Value...", Connection_List);
  if (!All_Known(segments)) return refuse("Unacceptable Pipe Component...", Segment_List);
  if (!All_Known(connection)) return refuse("Unacceptable Vent Component...", Connection_List);
  a.Patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = a.Patm;
  a.Pb = gas.Base_Pressure;
  a.Tb = gas.Base_Temperature;
  a.SG = gas.Specific_Gravity;
  a.Visc = gas.Viscosity;
  a.K = gas.Specific_Heat_Ratio;
  a.Selector = quantity == Elapsed_Time ? "ET" : "PF";
  a.Units = Units_Of(in, Supply_Pressure);
  const int code = Calc_Fill(a, flow, log, progress);
  // Set before the failure test, so an elapsed-time run that failed on its flow or ran out of time
  // still counts as having a history. One that found no gas at the start does not.
  out.History = a.Selector == "ET" && code != Fill_Vent_No_Content;
  if (const char* failure = Failure_Message(code, true)) return Run_Failed(out, code, failure, quantity);
  if (a.Filled) out.Notice = Filled_Before_Time_Ends;
  // An elapsed-time run also overwrites Pf with the pressure reached, but Show_Fill_Vent shows Pf
  // only when it was the quantity solved for. The change is end minus start, so gas added counts
  // as positive.
  Show_Fill_Vent(out, in, Supply_Pressure, a.Pf, a.ET, a.Vi, a.Vf, a.Vf - a.Vi);
  return out;
}

// Follows Run_Fill with the pressures reversed, and adds the vent count, the compressibility
// method and a dialogue that the engine can use while it runs.
Fill_Vent_Run Run_Vent(const Calc_Snapshot& in, const Gas_Record& gas, Step_Flow& flow, History_Log& log,
                       Calc_Dialogue& dialogue, Fill_Vent_Progress* progress) {
  using namespace fill_vent;
  Fill_Vent_Run out;
  const std::vector<std::string>& segments = in.State(Role::COMP, Segments).lines;
  const std::vector<std::string>& connection = in.State(Role::COMP, Connection).lines;
  const Component_Sums section = Sum_Component_List(segments, 97);
  Vent_Args a;
  a.Sonic_Limit = in.switches.sonic_limit;
  // Here the unit of the initial pressure serves all three pressures, so the same list is passed
  // on for the history units and the results.
  const float fp = in.Factor("PUS", Initial_Pressure);
  a.Po = in.Single_Value(Outlet_Pressure) * fp;
  a.Elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  a.T = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  a.Pi = in.Single_Value(Initial_Pressure) * fp;
  a.Pf = in.Single_Value(Final_Pressure) * fp;
  a.Eq_Code = in.Code(Role::DAT_LST, Equation);
  const Component_Sums vent = Sum_Component_List(connection, a.Eq_Code);
  a.Ds = section.diameter;
  a.Ls = section.main_length;
  a.Dv = vent.diameter;
  a.Lv = vent.main_length;
  a.R = vent.roughness;
  a.E = in.Single_Value(Efficiency) * in.Factor("EUS", Efficiency);
  // A count is a whole number, halves going to the even one.
  const double count = std::nearbyint(in.Value(Vent_Count));
  a.ET = in.Single_Value(Elapsed_Time) * in.Factor("TIMESUS", Elapsed_Time);
  const int quantity = in.solve_for;
  auto refuse = [&](const char* message, std::optional<Control_Ref> focus) {
    out.Refuse(message, focus);
    return out;
  };
  if (quantity != Final_Pressure && quantity != Elapsed_Time)
    return refuse("No Parameter Selected For Calculation...", {});
  // Worked out ahead of the range checks because one of them tests it; a refusal from here on
  // therefore carries the atmospheric pressure with it.
  a.Patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = a.Patm;
  // The count is already rounded: 0.5 becomes 0 and is refused, 0.6 becomes 1, and both 1.5 and
  // 2.5 become 2.
  if (!(count > 0)) return refuse("Unacceptable Vent Count Value...", Dat(Vent_Count));
  if (!(a.Po >= 0)) return refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure));
  if (!(a.Pi >= 0)) return refuse("Unacceptable Initial Pressure Value...", Dat(Initial_Pressure));
  if (quantity != Final_Pressure && !(a.Pf >= 0))
    return refuse("Unacceptable Final Pressure Value...", Dat(Final_Pressure));
  if (!(a.T > 0)) return refuse("Unacceptable Temperature Value...", Dat(Temperature));
  if (!(a.E > 0)) return refuse("Unacceptable Vent Efficiency Value...", Dat(Efficiency));
  if (!Atmosphere_Acceptable(a.Patm, gas.Patm_Method))
    return refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  // A vent needs a time above zero, whereas a fill accepts 0 s.
  if (quantity != Elapsed_Time && !(a.ET > 0)) return refuse("Unacceptable Elapsed Time Value...", Dat(Elapsed_Time));
  if (quantity != Elapsed_Time && a.ET > Fill_Vent_Longest_Time)
    return refuse("Unacceptable Elapsed Time Value...", Dat(Elapsed_Time));
  // Venting only lowers the pressure (the same final pressure takes no time).
  if (quantity == Elapsed_Time && a.Pf > a.Pi) return refuse(Vent_Final_Above_Initial, Dat(Final_Pressure));
  // Nor below its outlet: the stepping would stop there, at a pressure above the one asked for.
  if (quantity == Elapsed_Time && a.Pf < a.Po) return refuse(Vent_Final_Below_Outlet, Dat(Final_Pressure));
  if (!(a.Ds > 0)) return refuse("Unacceptable Segment Diameter Value...", Segment_List);
  if (!(a.Ls > 0)) return refuse("Unacceptable Segment Length Value...", Segment_List);
  if (!(a.Dv > 0)) return refuse("Unacceptable Vent Diameter Value...", Connection_List);
  if (!(a.Lv > 0)) return refuse("Unacceptable Vent Length Value...", Connection_List);
  // Calc_Vent ends an unsupported method with code 0, the same code as a finished run, so the
  // entered method has to be stopped before the call.
  if (gas.ZF_Method == ZF_Entered)
    return refuse(
        "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
        "Another And Retry...",
        {});
  if (!All_Known(segments)) return refuse("Unacceptable Pipe Component...", Segment_List);
  if (!All_Known(connection)) return refuse("Unacceptable Vent Component...", Connection_List);
  // The cap comes before the cast because converting a double beyond the range of int, such as
  // 3e9, is undefined. The check above leaves a count of at least 1.
  a.Vents = count > 1e6 ? 1000000 : static_cast<int>(count);
  a.Pb = gas.Base_Pressure;
  a.Tb = gas.Base_Temperature;
  a.SG = gas.Specific_Gravity;
  a.Visc = gas.Viscosity;
  a.K = gas.Specific_Heat_Ratio;
  a.ZF_Method = gas.ZF_Method;
  a.Gas_File = gas.Gas_Prop_File_Name;
  a.Selector = quantity == Elapsed_Time ? "ET" : "PF";
  a.Units = Units_Of(in, Initial_Pressure);
  const int code = Calc_Vent(a, flow, log, dialogue, progress);
  // Copied before the failure test, so a failed run also reports that a state outside a method's
  // range was accepted.
  out.Violation_Ignored = a.Violation;
  out.History = a.Selector == "ET" && code != Fill_Vent_No_Content;
  if (const char* failure = Failure_Message(code, false)) return Run_Failed(out, code, failure, quantity);
  // Told through the dialogue and only when the snapshot asks for reports; a fill leaves its
  // counterpart in Notice instead.
  if (a.Vented && in.report) dialogue.Tell({Vented_Before_Time_Ends, Title_Message, Msg_Icon::Information});
  // Start minus end, the reverse of a fill, so the gas let out shows as a positive change.
  Show_Fill_Vent(out, in, Initial_Pressure, a.Pf, a.ET, a.Vi, a.Vf, a.Vi - a.Vf);
  return out;
}

}  // namespace kx
