#include "gas/engine/gas_prop_calc.h"

#include <cmath>
#include <limits>

#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/aga8_gross.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/composition.h"
#include "gas/engine/gpa2172.h"

namespace kx {

namespace {

// A caption without its last character: "Methane (CH4):" names Methane (CH4), and the label
// of Hexane, which ends with a blank, keeps its colon.
std::string Caption_Name(const std::string& caption) {
  return caption.empty() ? caption : caption.substr(0, caption.size() - 1);
}

float Single_Of(double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw Calc_Fault{};
  return static_cast<float>(v);
}

Msg_Request Warning(std::string text) { return {std::move(text), Title_Error, Msg_Icon::Warning, Msg_Buttons::Ok, 0}; }

}  // namespace

std::optional<float> Heating_Value_By_Method(int code, float pb, float tb, const float x[24]) {
  switch (code) {
    case HV_AGA8_1992: return Calc_HV_AGA8_92(pb, tb, x);
    case HV_GPA2172_86: return Calc_HV_GPA2172_86(pb, tb, x);
    case HV_GPA2172_09: return Calc_HV_GPA2172_09(pb, tb, x);
    case HV_GPA2172_C6_1: return Calc_HV_GPA2172_C6_1(pb, tb, x);
    case HV_GPA2172_C6_2: return Calc_HV_GPA2172_C6_2(pb, tb, x);
    case HV_GPSA_1998: return Calc_HV_GPSA1998(pb, tb, x);
    default: return std::nullopt;
  }
}

Gas_Prop_Run Run_Gas_Prop(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          const Gas_Prop_Temp_Writer& write_temp_file) {
  using namespace gprop;
  Gas_Prop_Run out;
  float x[24] = {};
  float total = 0;
  for (int i = 0; i < Component_Count; ++i) {
    const float v = Single_Of(in.Value(First_Component + i));
    if (v < 0) {
      dialogue.Tell(
          Warning("Unacceptable Component Value For " + Caption_Name(in.Text(Role::LBL, First_Component + i)) + "..."));
      out.Stop(Control_Ref{Role::DAT, First_Component + i});
      return out;
    }
    total += v;
    x[i] = v / 100;
  }
  if (!std::isfinite(total)) throw Calc_Fault{};
  // The composition must round to 100 at the decimals it is shown with.
  const int decimals = in.Decimals(First_Component);
  if (Format_Value(total, decimals) != Format_Value(100, decimals)) {
    dialogue.Tell(Warning("Composition Does Not Total 100 Percent (Total = " + Format_Value(total, decimals) + ")..."));
    out.Stop();
    return out;
  }

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  float zb = 1, za = 1;
  const bool real = in.Checked(Real_Gas);
  if (real) {
    const int method = gas.ZF_Method;
    if (method == 1 || method == 10 || method == 12) {
      const Gas_Prop_Temp_File temp = write_temp_file();
      if (!temp.written) {
        out.Refuse("Error Writing " + temp.path + " - Check For Valid Path And Filename...");
        return out;
      }
      const std::string& file = temp.path;
      float sg = gas.Specific_Gravity, density = 0;
      zb = Calc_ZF(static_cast<std::int16_t>(method), pb, 0, pb, tb, sg, tb, file, density, out.Violation_Ignored, 0,
                   dialogue);
      if (zb == 0) {
        out.Refuse(
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
        return out;
      }
      if (zb < 0) {
        dialogue.Tell({"An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity "
                       "(1.0)...",
                       Title_Error, Msg_Icon::Error, Msg_Buttons::Ok, 0});
        zb = 1;
      }
      za = method == 12 ? Calc_Z_Air_GPA(pb) : Calc_Z_Air_Virial(pb, tb, 1);
    } else {
      const bool yes = dialogue.Ask(
          {"Unacceptable Compressibility Method - Calculation Of The Real Gas Specific Gravity Value Requires The Use "
           "Of A Full Composition Calculation Method. Ignore And Continue...",
           Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
      if (!yes) {
        out.Stop();
        return out;
      }
      out.Violation_Ignored = 1;
    }
  }
  out.Gas_Z = zb;
  out.Air_Z = za;

  if (!in.Checked(Keep_Heating_Value)) {
    std::optional<float> hv = Heating_Value_By_Method(in.Code(Role::LST, Heating_Method), pb, tb, x);
    if (!hv) {
      out.Refuse("Unacceptable Heating Calculation Method...", Control_Ref{Role::LST, Heating_Method});
      return out;
    }
    if (real) *hv /= zb;
    out.Show_Value(Heating_Value, *hv / in.Factor("HVUS", Heating_Value), in.Decimals(Heating_Value));
  }
  if (!in.Checked(Keep_Gravity)) {
    float sg = CalcSG_Ideal(x);
    if (real) sg = sg * za / zb;
    out.Show_Value(Gravity, sg, in.Decimals(Gravity));
  }
  if (!in.Checked(Keep_Viscosity)) {
    const float mu = CalcMU(x);
    out.Show_Value(Viscosity, mu * Get_Unit_Factor("VUS", "MICROPOISE") / in.Factor("VUS", Viscosity),
                   in.Decimals(Viscosity));
  }
  if (!in.Checked(Keep_Heat_Ratio)) {
    const float k = Calc_K_Composition(x);
    if (k != 0)
      out.Show_Value(Heat_Ratio, k, in.Decimals(Heat_Ratio));
    else
      out.Show({Role::DAT, Heat_Ratio}, " N/A");
  }
  // Values entered by hand are only warned about: the user may mean them.
  for (int i = Keep_Heating_Value; i <= Keep_Heat_Ratio; ++i) {
    if (!in.Checked(i)) continue;
    const double v = in.Value(Heating_Value + i);
    const bool bad = i == Keep_Heating_Value ? v < 0 : v <= 0;
    if (bad)
      dialogue.Tell(Warning("Unacceptable Value Entered For " + Caption_Name(in.Text(Role::LBL, Heating_Value + i)) +
                            " - Calulation Errors Will Result..."));
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

std::optional<std::array<std::string, 24>> Force_Composition_Total(const std::array<std::string, 24>& texts,
                                                                   int decimals, Calc_Dialogue& dialogue) {
  float total = 0;
  for (const std::string& t : texts) total += Single_Of(Text_To_Value(t));
  if (!std::isfinite(total)) throw Calc_Fault{};
  const std::string shown = Format_Value(total, decimals);
  const double t = Text_To_Value(shown);
  if (t == 100) {
    dialogue.Tell({"The Composition Total Equals 100% - No Adjustment Required...", Title_Message, Msg_Icon::Error,
                   Msg_Buttons::Ok, 0});
    return std::nullopt;
  }
  const std::string question =
      t > 100 ? "The Composition Total Is Greater Than 100% (" + shown + ").\r\nTo Force The The Composition Total To " +
                    "Equal 100% Each Component Amount Will Be Reduce By A Prorated Amount.\r\nProceed With The Change..."
              : "The Composition Total Is Less Than 100% (" + shown + ").\r\nProceed With The Change...";
  if (!dialogue.Ask({question, Title_Error, Msg_Icon::Question, Msg_Buttons::YesNo, 0})) return std::nullopt;
  std::array<std::string, 24> out = texts;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) continue;  // an empty component stays empty
    const float x = static_cast<float>(Text_To_Value(texts[i]));
    // A total of 0 leaves no share to scale by: the calculation-error message, not a NaN.
    if (total == 0) throw Calc_Fault{};
    const float v = t > 100 ? x - x / total * (total - 100) : x + x / total * (100 - total);
    if (!std::isfinite(v)) throw Calc_Fault{};
    out[i] = Format_Value(v, decimals);
  }
  return out;
}

}  // namespace kx
