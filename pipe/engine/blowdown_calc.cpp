#include "pipe/engine/blowdown_calc.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/blowdown.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "tables/engine/component_list.h"

namespace kx {

namespace {

constexpr Control_Ref Segment_List{Role::COMP, blowdown::Segments};

float Stack_Diameter_Of(const Calc_Snapshot& in, int list, float factor) {
  const std::string& text = in.Text(Role::DAT_LST, list);
  return static_cast<float>(Pipe_Field_Diameter(text, factor).value_or(Text_To_Value(text) * factor));
}

}  // namespace

const std::vector<std::string>& Choke_Entries() {
  static const std::vector<std::string> entries = {
      "1.0 - Full Port Ball Valve",    "1.6 - Full Port Gate Valve",    "1.8 - Regular Gate Valve",
      "2.0 - Lubricated Plug Valve",   "2.3 - Venturi Port Ball Valve", "3.2 - Venturi Plug Valve"};
  return entries;
}

const char* const Blown_Down_Sooner =
    "The Segment Is Blown Down To Atmospheric Pressure Before The Elapsed Time Ends - No Final Pressure Can Be "
    "Calculated, Reduce The Elapsed Time...";
const char* const Other_Stacks_Suffice =
    "The Other Stacks Blow The Segment Down Within The Elapsed Time - No Stack Diameter Or Choke Factor Is "
    "Required Of The First Stack...";

Blowdown_Run Run_Blowdown(const Calc_Snapshot& in, const Gas_Record& gas, bool stack3_enabled,
                          Calc_Dialogue& dialogue) {
  using namespace blowdown;
  Blowdown_Run out;
  std::int16_t violation = 0;
  const int quantity = in.solve_for;
  const bool stack2 = in.Checked(Stack2_In_Use), stack3 = in.Checked(Stack3_In_Use);
  const std::vector<std::string>& lines = in.State(Role::COMP, Segments).lines;
  const Component_Sums sums = Sum_Component_List(lines, 97);

  Blowdown_Args a;
  a.D = sums.diameter;
  a.L = sums.main_length;
  const float fd = in.Factor("DUS", Stack_Diameter);
  a.d1 = Stack_Diameter_Of(in, Stack_Diameter, fd);
  a.d2 = stack2 ? Stack_Diameter_Of(in, Stack2_Diameter, fd) : 0;
  a.d3 = stack3 && stack3_enabled ? Stack_Diameter_Of(in, Stack3_Diameter, fd) : 0;
  const float fp = in.Factor("PUS", Initial_Pressure);
  const std::string& p_unit = in.Unit(Initial_Pressure);
  // The relation works in gauge pressures: against the site's atmosphere, also where they are
  // typed absolute (the line blows down to the air, whatever the unit).
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  a.P1 = Gauge_Pressure(in, Initial_Pressure, Initial_Pressure, pa);
  a.P2 = Gauge_Pressure(in, Final_Pressure, Initial_Pressure, pa);
  a.F1 = Choke_Factor_Of(in.Text(Role::DAT_LST, Choke_Factor));
  a.F2 = stack2 ? Choke_Factor_Of(in.Text(Role::DAT_LST, Stack2_Choke)) : 1.0f;
  a.F3 = stack3 ? Choke_Factor_Of(in.Text(Role::DAT_LST, Stack3_Choke)) : 1.0f;
  const float ft = in.Factor("TIMESUS", Elapsed_Time) / 60;
  a.t = in.Single_Value(Elapsed_Time) * ft;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));

  auto refuse = [&](const char* message, std::optional<Control_Ref> focus) {
    out.Refuse(message, focus);
    return out;
  };
  if (quantity != Stack_Diameter && !(a.d1 > 0))
    return refuse("Unacceptable Stack Diameter Value...", Dat_Lst(Stack_Diameter));
  if (stack2 && !(a.d2 > 0)) return refuse("Unacceptable Stack 2 Diameter Value...", Dat_Lst(Stack2_Diameter));
  if (stack3 && stack3_enabled && !(a.d3 > 0))
    return refuse("Unacceptable Stack 3 Diameter Value...", Dat_Lst(Stack3_Diameter));
  // The relation takes the pressures as read, under cube roots: a vacuum gauge pressure has none.
  // Equal pressures blow nothing down, and leave no stack or choke that does it in a time.
  if (quantity != Initial_Pressure && !(a.P1 >= 0))
    return refuse("Unacceptable Initial Pressure Value...", Dat(Initial_Pressure));
  if (quantity != Final_Pressure && !(a.P2 >= 0))
    return refuse("Unacceptable Finial Pressure Value...", Dat(Final_Pressure));
  if (quantity != Initial_Pressure && quantity != Final_Pressure &&
      !(static_cast<float>(a.P1 + pa) > static_cast<float>(a.P2 + pa)))
    return refuse("Final Pressure Must Be Less Than Initial Pressure...", Dat(Final_Pressure));
  if (!(t >= 0)) return refuse("Unacceptable Temperature Value...", Dat(Temperature));
  if (quantity != Choke_Factor && !(a.F1 > 0)) return refuse("Unacceptable Choke Factor Value...", Dat_Lst(Choke_Factor));
  if (!(a.F2 > 0)) return refuse("Unacceptable Choke Factor 2 Value...", Dat_Lst(Stack2_Choke));
  if (!(a.F3 > 0)) return refuse("Unacceptable Choke Factor 3 Value...", Dat_Lst(Stack3_Choke));
  if (quantity != Elapsed_Time && !(a.t > 0)) return refuse("Unacceptable Elapsed Time Value...", Dat(Elapsed_Time));
  if (!(a.D > 0)) return refuse("Unacceptable Segment Diameter Value...", Segment_List);
  if (!(a.L > 0)) return refuse("Unacceptable Segment Length Value...", Segment_List);
  for (const std::string& line : lines)
    if (Get_Component_Dia(line) == 0) return refuse("Unacceptable Pipe Component...", Segment_List);
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return refuse(fault.c_str(), {});
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method))
    return refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  const char* key = quantity == Initial_Pressure ? "P1"
                    : quantity == Final_Pressure ? "P2"
                    : quantity == Stack_Diameter ? "D"
                    : quantity == Choke_Factor   ? "F"
                    : quantity == Elapsed_Time   ? "TM"
                                                 : nullptr;
  if (!key) return refuse("No Item Selected For Calculation...", {});
  a.G = gas.Specific_Gravity;
  Solve_Blowdown(key, a);
  // A vacuum gauge pressure under a cube root, or a zero divisor solving a stack, gives no
  // number: the calculation-error message, never a result.
  for (float v : {a.P1, a.P2, a.d1, a.F1, a.t})
    if (!std::isfinite(v)) throw Calc_Fault{};
  // The relation answers past the end of the blowdown too: a final pressure below the
  // atmosphere (the cube of a negative base), or a stack diameter or choke factor of 0 where the
  // other stacks alone empty the segment within the time. None of these is a state the segment
  // reaches, nor one the relation gives the time back from: no result.
  if (quantity == Final_Pressure && !(a.P2 >= 0)) return refuse(Blown_Down_Sooner, Dat(Elapsed_Time));
  // At the segment's whole blowdown time, as that time is typed to its digits, the relation
  // leaves the cube of a rounding: some trillionths of a psi that the absolute pressure, held
  // in single precision as the gas content is, cannot tell from the atmosphere. It is the
  // atmosphere, never a value shown by its first digits that no field takes back.
  if (quantity == Final_Pressure && static_cast<float>(a.P2 + pa) == pa) a.P2 = 0;
  if ((quantity == Stack_Diameter && !(a.d1 > 0)) || (quantity == Choke_Factor && !(a.F1 > 0)))
    return refuse(Other_Stacks_Suffice, Dat(Elapsed_Time));

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  float sg = gas.Specific_Gravity, density = 0;
  float z1 = Calc_ZF(gas.ZF_Method, a.P1 + pa, pa, pb, tb, sg, t, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
  if (z1 == 0)
    return refuse(
        "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
        "Another And Retry...",
        {});
  const Msg_Request unity{"An Error Occured Calculating The Compressibility Value - The Value Will Be Set To Unity (1.0)...",
                          Title_Error, Msg_Icon::Error};
  if (z1 < 0) {
    dialogue.Tell(unity);
    z1 = 1.0f;
  }
  float z2 = Calc_ZF(gas.ZF_Method, a.P2 + pa, pa, pb, tb, sg, t, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
  if (z2 < 0) {
    dialogue.Tell(unity);
    z2 = 1.0f;
  }
  // A zero factor at the final pressure leaves the remaining gas undefined.
  if (z2 == 0) throw Calc_Fault{};
  out.Z1 = z1;
  out.Z2 = z2;
  out.Violation_Ignored = violation;
  const double v1 = Calc_Pipe_Gas_Content(a.D, a.L, a.P1 + pa, t, z1, pb, tb, 1.0f);
  const double v2 = Calc_Pipe_Gas_Content(a.D, a.L, a.P2 + pa, t, z2, pb, tb, 1.0f);
  const float fv = in.Factor("VOLUS", Vented_Volume);
  out.Show_Value(Vented_Volume, (v1 - v2) / fv, in.Decimals(Vented_Volume));
  out.Show_Value(Remaining_Volume, v2 / fv, in.Decimals(Remaining_Volume), in.Unit(Vented_Volume));
  switch (quantity) {
    case Initial_Pressure:
      out.Show_Value(Initial_Pressure, Shown_From_Gauge(a.P1, p_unit, pa) / fp, in.Decimals(Initial_Pressure));
      break;
    case Final_Pressure:
      out.Show_Value(Final_Pressure, Shown_From_Gauge(a.P2, p_unit, pa) / fp, in.Decimals(Final_Pressure));
      break;
    case Stack_Diameter: out.Show(Dat_Lst(Stack_Diameter), Result_Value_Text(a.d1 / fd, 3)); break;
    case Choke_Factor: out.Show(Dat_Lst(Choke_Factor), Result_Value_Text(a.F1, 2)); break;
    case Elapsed_Time: out.Show(Dat(Elapsed_Time), Positive_Result_Text(a.t / ft, in.Decimals(Elapsed_Time))); break;
    default: break;
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
