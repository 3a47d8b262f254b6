#include "gas/engine/gas_props_calc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "gas/engine/message_guards.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/aga10.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/nx19.h"

namespace kx {

namespace {

const Control_Ref Method_List{Role::DAT_LST, avg::Method};
const char* const No_Method = "No Calculation Method Selected - Select One From The List...";
const char* const Unsupported_ZF =
    "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select Another "
    "And Retry...";

// A value a Single must hold: anything else is a calculation fault, never a number shown.
float Finite_Single(double value) {
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw Calc_Fault{};
  return static_cast<float>(value);
}

// The factor of a unit list's unit, a divisor of every result shown in it.
float Divisor(const Calc_Snapshot& in, const char* unit_class, int list) {
  const float f = in.Factor(unit_class, list);
  if (!(f != 0) || !std::isfinite(f)) throw Calc_Fault{};
  return f;
}

// The routine's value lines ("Cp0 (Ideal Gas) = 2.14719728135974 kJ/kg-K") with each value in
// the decimals given: the routine writes every digit it has, more than any field shows.
std::string Values_In_Decimals(const std::string& text, int decimals) {
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    const size_t equals = text.find(" = ", at);
    if (equals == std::string::npos) {
      shown += text.substr(at);
      break;
    }
    const size_t begin = equals + 3;
    const size_t end = std::min(text.find_first_of(" \r\n", begin), text.size());
    const std::string number = text.substr(begin, end - begin);
    shown += text.substr(at, begin - at);
    // A value written with no more decimals than these stands as it is (no zeros it never had).
    const size_t point = number.find(Decimal_Symbol());
    const bool longer = number.find_first_of("eE") != std::string::npos ||
                        (point != std::string::npos && number.size() - point - Decimal_Symbol().size() >
                                                           static_cast<size_t>(decimals));
    shown += Is_Number_Entry_Text(number) && longer ? Result_Value_Text(Text_To_Value(number), decimals) : number;
    at = end;
  }
  return shown;
}

bool No_Gas_File(const Gas_Record& gas) { return Upper_Case(gas.Gas_Prop_File_Name) == "NONE"; }

// A result shown as its number only: the unit stands in the list beside it.
void Show_Number(Calc_Outcome& out, int dat, double value, int decimals) {
  if (!std::isfinite(value)) throw Calc_Fault{};
  out.Show({Role::DAT, dat}, Result_Value_Text(value, decimals));
}

// Zf, Zbase and the two densities by a compressibility method, as the compressibility and
// thermodynamic-properties screens work them out. False when a compressibility failed (the
// outcome then holds the refusal).
struct Z_Pair {
  float Zf = 1, Zb = 1, flowing_density = 0, base_density = 0;
};
bool Z_Pair_Of(std::int16_t method, const Average_State& s, const Gas_Record& gas, Calc_Outcome& out, Z_Pair& z,
               Calc_Dialogue& user) {
  std::int16_t violation = 0;  // neither screen reports it
  // A method that said why it failed (its range question declined, its error shown) ends the
  // run quietly: a second box would repeat it.
  Counting_Dialogue dialogue(user);
  // A stop may send the user to the field the method's message is about.
  const auto failed = [&](const char* text, std::optional<Control_Ref> said_of = std::nullopt) {
    if (dialogue.Said_Why())
      out.Stop(said_of);
    else
      out.Refuse(text);
    return false;
  };
  const bool nx19 = Is_NX19_Method(method);
  float sg = gas.Specific_Gravity;
  const ZF_Result flowing = Calc_ZF_Result(method, s.Pabs, s.Patm, gas.Base_Pressure, gas.Base_Temperature, sg, s.T,
                                           gas.Gas_Prop_File_Name, z.flowing_density, violation, 0, dialogue);
  z.Zf = flowing.z;
  if (z.Zf == 0 || std::isnan(z.Zf)) {
    out.Refuse(Unsupported_ZF);
    return false;
  }
  if (z.Zf < 0) {
    // NX-19's range is the state's: the user is sent to the value outside it.
    std::optional<Control_Ref> outside;
    if (flowing.outside != NX19_Out_Of_Range::None)
      outside =
          Control_Ref{Role::DAT, flowing.outside == NX19_Out_Of_Range::Pressure ? avg::Pressure : avg::Temperature};
    return failed("An Error Occured Calculating The Compressibility Value - Check The Entered Values...", outside);
  }
  sg = gas.Specific_Gravity;
  z.Zb = Calc_ZF(method, gas.Base_Pressure, s.Patm, gas.Base_Pressure, gas.Base_Temperature, sg,
                 gas.Base_Temperature, gas.Gas_Prop_File_Name, z.base_density, violation, 0, dialogue);
  if (z.Zb < 0)
    return failed("An Error Occured Calculating The Base Compressibility Value - Check The Entered Values...");
  if (std::isnan(z.Zb)) throw Calc_Fault{};
  if (nx19) z.Zb = 1.0f;
  const bool density_of_method = method == ZF_AGA8_Detail || method == ZF_AGA8_Gross1 || method == ZF_AGA8_Gross2 ||
                                 method == ZF_GERG88;
  if (!density_of_method) {
    // An empty record (a zero base temperature) divides by zero here: a calculation fault.
    z.flowing_density = Calc_Gas_Density(s.Pabs, s.Pabs, gas.Specific_Gravity, s.T, z.Zf);
    z.base_density =
        Calc_Gas_Density(gas.Base_Pressure, gas.Base_Pressure, gas.Specific_Gravity, gas.Base_Temperature, z.Zb);
  }
  return true;
}

// The record checks of a compressibility method: the heating value only for the gross and
// NX-19 methods; none for the other codes.
std::string Record_Fault_For(std::int16_t method, const Gas_Record& gas) {
  if (method == ZF_AGA8_Detail) return Gas_Record_Fault(gas, false);
  if (method >= ZF_AGA8_Gross1 && method <= ZF_NX19_Heating_Value) return Gas_Record_Fault(gas, true);
  return "";
}

// The checks the compressibility and the thermodynamic-properties runs make alike, in their
// order, before a compressibility method works on the state: each gives its refusal's text
// (empty when the state passes) and the field it focuses. `method` is the compressibility
// method the run works with.
struct State_Check {
  std::string (*refusal)(std::int16_t method, const Average_State& s, const Gas_Record& gas);
  std::optional<Control_Ref> focus;
};

const State_Check State_Checks[] = {
    {[](std::int16_t m, const Average_State&, const Gas_Record& gas) -> std::string {
       return No_Gas_File(gas) && m >= 1 && m <= 7 ? "Selected Method Requires Gas Properties..." : "";
     },
     Method_List},
    {[](std::int16_t, const Average_State& s, const Gas_Record&) -> std::string {
       return s.T > 0 ? "" : "Unacceptable Temperature Value...";
     },
     Control_Ref{Role::DAT, avg::Temperature}},
    {[](std::int16_t, const Average_State& s, const Gas_Record&) -> std::string {
       return s.Pabs > 0 ? "" : "Unacceptable Pressure Value...";
     },
     Control_Ref{Role::DAT, avg::Pressure}},
    {[](std::int16_t m, const Average_State&, const Gas_Record& gas) { return Record_Fault_For(m, gas); },
     std::nullopt},
    {[](std::int16_t, const Average_State& s, const Gas_Record& gas) -> std::string {
       return Atmosphere_Acceptable(s.Patm, gas.Patm_Method) ? "" : "Unacceptable Atmospheric Pressure Value...";
     },
     Control_Ref{Role::DAT, avg::Elevation}},
};

// Refuses the run at the first of the checks the state fails; true when it did.
bool Refuse_State(std::int16_t method, const Average_State& s, const Gas_Record& gas, Calc_Outcome& out) {
  for (const State_Check& check : State_Checks) {
    if (std::string text = check.refusal(method, s, gas); !text.empty()) {
      out.Refuse(std::move(text), check.focus);
      return true;
    }
  }
  return false;
}

}  // namespace

Average_State Average_State_Of(const Calc_Snapshot& in, std::int16_t patm_method) {
  using namespace avg;
  Average_State s;
  s.P = Finite_Single(static_cast<double>(in.Single_Value(Pressure)) * in.Factor("PUS", Pressure));
  // The site's atmosphere whatever the pressure's unit: a method that works in gauge pressure
  // (NX-19) takes it off an absolute pressure again.
  s.Patm = Site_Atmosphere(in, patm_method, Elevation);
  if (!std::isfinite(s.Patm)) throw Calc_Fault{};  // an elevation beyond the method's atmosphere
  s.Pabs = Finite_Single(Absolute_Pressure(static_cast<double>(s.P), in.Unit(Pressure), static_cast<double>(s.Patm)));
  s.T = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  if (!std::isfinite(s.T)) throw Calc_Fault{};
  return s;
}

ZFactor_Run Run_ZFactor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace avg;
  using namespace zfac;
  ZFactor_Run out;
  const Average_State s = Average_State_Of(in, gas.Patm_Method);
  out.Atm_Pressure = s.Patm;
  const std::int16_t m = static_cast<std::int16_t>(in.Code(Role::DAT_LST, Method));
  if (Refuse_State(m, s, gas, out)) return out;
  Z_Pair z;
  if (!Z_Pair_Of(m, s, gas, out, z, dialogue)) return out;
  out.Flowing_Density = z.flowing_density;
  const float f = Divisor(in, "DENSITY", Base_Density);
  Show_Number(out, Z_Flowing, z.Zf, in.Decimals(Z_Flowing));
  Show_Number(out, Supercompressibility, std::sqrt(static_cast<double>(z.Zb) / z.Zf),
              in.Decimals(Supercompressibility));
  Show_Number(out, Base_Density, z.base_density / f, in.Decimals(Base_Density));
  Show_Number(out, Flowing_Density, z.flowing_density / f, in.Decimals(Flowing_Density));
  Show_Number(out, Z_Base, z.Zb, in.Decimals(Z_Base));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Therm_Run Run_Therm(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace avg;
  using namespace therm;
  Therm_Run out;
  const Average_State s = Average_State_Of(in, gas.Patm_Method);
  out.Atm_Pressure = s.Patm;
  const std::int16_t zf = gas.ZF_Method;
  if (Refuse_State(zf, s, gas, out)) return out;
  // Without a method there is nothing to calculate: zeros are no properties of the gas.
  const std::int16_t method = static_cast<std::int16_t>(in.Code(Role::DAT_LST, Method));
  if (method != 1) {
    out.Refuse(No_Method, Method_List);
    return out;
  }
  Z_Pair z;
  if (!Z_Pair_Of(zf, s, gas, out, z, dialogue)) return out;
  float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
  std::string text1, text2;
  float r = 0;
  bool told = false;
  {
    Counting_Dialogue counter(dialogue);
    r = Calc_Therm_Props(method, 99, s.Pabs, s.T, z.Zf, z.Zb, z.flowing_density, s.Patm, gas, H, S, Cv, Cp, JT, text1,
                         text2, counter);
    told = counter.Said_Why();
  }
  // A value outside the routine's limits, a declined question or an unreadable gas-property
  // file (0 with an entropy of -1) has been said. A property it could not work out (a
  // negative heat capacity or enthalpy) comes back negative without a word: the state lies
  // in the dense, cold region beyond the method's reach, which only a low temperature enters,
  // so the temperature is the field to mend.
  if (r < 0 || (r == 0 && S < 0)) {
    if (told)
      out.Stop();
    else
      out.Refuse("The Temperature Value Is Outside The Limits Of The Calculation Method...",
                 Control_Ref{Role::DAT, Temperature});
    return out;
  }
  if (!(Cv > 0) || !(Cp > 0)) {
    out.Refuse("Error Calculating The Specific Heat Values - Check The Entered Values...");
    return out;
  }
  Show_Number(out, Enthalpy, H / Divisor(in, "ENTHALPY", Enthalpy), in.Decimals(Enthalpy));
  Show_Number(out, Entropy, S / Divisor(in, "ENTROPY", Entropy), in.Decimals(Entropy));
  const float cap = Divisor(in, "ENTROPY", Heat_Capacity_V);
  Show_Number(out, Heat_Capacity_V, static_cast<double>(Cv) * 1000 / cap, in.Decimals(Heat_Capacity_V));
  Show_Number(out, Heat_Capacity_P, static_cast<double>(Cp) * 1000 / cap, in.Decimals(Heat_Capacity_P));
  // The box's values in the decimals the screen shows its results with: the most of its fields.
  int decimals = in.Decimals(Values_Text);
  for (const int dat : {Enthalpy, Entropy, Heat_Capacity_V, Heat_Capacity_P})
    decimals = std::max(decimals, in.Decimals(dat));
  out.Show({Role::DAT, Values_Text}, Values_In_Decimals(text1 + text2, decimals));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Sonic_Run Run_Sonic(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace avg;
  using namespace sonic;
  Sonic_Run out;
  const Average_State s = Average_State_Of(in, gas.Patm_Method);
  out.Atm_Pressure = s.Patm;
  const int method = in.Code(Role::DAT_LST, Method);
  if (!(s.T > 0)) {
    out.Refuse("Unacceptable Temperature Value...", Control_Ref{Role::DAT, Temperature});
    return out;
  }
  if (s.Pabs < 0) {
    out.Refuse("Unacceptable Pressure Value...", Control_Ref{Role::DAT, Pressure});
    return out;
  }
  if (method == 0) {
    if (const std::string fault = Gas_Record_Fault(gas, false); !fault.empty()) {
      out.Refuse(fault);
      return out;
    }
  } else if (method == 1) {
    if (No_Gas_File(gas)) {
      out.Refuse("No Gas Properties File Assigned. The Selected Method Requires Gas Properties...");
      return out;
    }
  } else {
    // A velocity of 0 would read as a result: say why there is none.
    out.Refuse(No_Method, Method_List);
    return out;
  }
  if (!Atmosphere_Acceptable(s.Patm, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, Elevation});
    return out;
  }
  if (method == 1 && gas.ZF_Method != ZF_AGA8_Detail) {
    const bool go_on = dialogue.Ask({"Unacceptable Compressibility Method. The Selected Method Requires The Use Of "
                                     "The AGA 8 Detailed Compressibility Method. Ignore And Continue...",
                                     Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
    if (!go_on) {
      out.Stop();
      return out;
    }
    out.Violation_Ignored = 1;
  }
  float Z = 1.0f;
  double c = 0;
  std::string text;
  if (method == 0) {
    c = Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, s.T, gas.Specific_Gravity);
  } else {
    c = Calc_AGA10(s.Pabs, s.T, Z, s.Patm, gas, text, dialogue);
    out.Compressibility = Z;
    // Negative: refused or failed; 0: the compressibility method gives no value. Either way
    // the routine has said why, and 0 is no speed of sound.
    if (!(c > 0)) {
      out.Stop();
      return out;
    }
  }
  out.Compressibility = Z;
  Show_Number(out, Velocity, c / Divisor(in, "VELUS", Velocity), in.Decimals(Velocity));
  out.Show({Role::DAT, Values_Text}, text);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
