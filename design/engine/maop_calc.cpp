#include "design/engine/maop_calc.h"

#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/prop_tables.h"

namespace kx {

bool Enter_MAOP_Condition(int method, int code) {
  if (method == MAOP_Method_DOT) return code == 101 || code == 102 || code == 303;
  if (method == MAOP_Method_B318) return code == 102 || code == 104;
  return false;
}

void Apply_Conditions(int method, const std::vector<std::int32_t>& codes, MAOP_Case& c) {
  for (std::int32_t code : codes) {
    if (method == MAOP_Method_DOT) {
      switch (code) {
        case 101: c.limit_state = Limit_Uprated; break;
        case 102: c.limit_state = Limit_Operator; break;
        case 105: c.limit_state = Limit_Converted; break;
        case 106: c.offshore_state = 3; break;
        case 107: c.offshore_state = 4; break;
        case 108: c.offshore_state = 5; break;
        case 111: c.limit_state = Limit_Alternative; break;
        case 301: c.service_state = 1; break;
        case 302: c.bell_spigot = true; break;
        case 303: c.limit_state = Limit_Parting; break;
        default: break;
      }
    } else if (method == MAOP_Method_B318) {
      switch (code) {
        case 100: c.service_state = 1; break;
        case 101: c.service_state = 2; break;
        case 102: c.limit_state = Limit_Operator; break;
        case 103: c.bell_spigot = true; break;
        case 104: c.limit_state = Limit_Parting; break;
        case 105: c.limit_state = Limit_Uprated; break;
        default: break;
      }
    }
  }
}

namespace {

float Finite(double v) {
  const auto f = static_cast<float>(v);
  if (!std::isfinite(f)) throw Calc_Fault{};
  return f;
}

}  // namespace

MAOP_Run Run_MAOP(const Calc_Snapshot& in, const MAOP_View& view, Calc_Dialogue& dialogue) {
  using namespace maop;
  MAOP_Run out;
  const int method = in.Code(Role::LST, Calc_Method);
  MAOP_Case& c = out.rule_case;
  c.facility = in.Code(Role::LST, Facility_Type);
  c.material = in.Code(Role::LST, Pipe_Material);
  c.class_location = in.Code(Role::LST, Class_Location);

  const std::string& od_text = in.Text(Role::DAT_LST, Diameter);
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  c.outside_diameter = Get_Pipe_Data(od_text, od, wall, id, roughness, efficiency, smys)
                           ? od
                           : Finite(Text_To_Value(od_text) * in.Factor("DUS", Diameter));
  auto pressure = [&](int dat) { return Finite(in.Value(dat) * in.Factor("PUS", dat)); };
  c.design_pressure = pressure(Design_Pressure);
  c.yield_test_pressure = pressure(Yield_Test_Pressure);
  c.appliance_pressure = view.appliance_shown ? pressure(Appliance_Pressure) : 0;
  c.intended_pressure = pressure(Intended_Pressure);
  c.test_pressure = pressure(Test_Pressure);
  const float entered_maop = Finite(in.Value(MAOP) * in.Factor("PUS", MAOP));
  c.design_known = !in.Checked(Design_Pressure);
  c.yield_known = !in.Checked(Yield_Test_Pressure);
  c.tested = !in.Checked(Test_Date);
  const std::int32_t test_date = in.Code(Role::DAT, Test_Date);
  c.installation_date = in.Code(Role::DAT, Installation_Date);
  const std::vector<std::int32_t>& codes = in.State(Role::CK_LST, Limiting_Conditions).codes;
  Apply_Conditions(method, codes, c);
  bool enter_maop = false;
  for (std::int32_t code : codes) enter_maop = enter_maop || Enter_MAOP_Condition(method, code);

  auto ask = [&](const char* text, int focus) {
    if (dialogue.Ask({text, "Mervane Warning...", Msg_Icon::Question, Msg_Buttons::YesNo})) return true;
    out.Stop(Dat(focus));
    return false;
  };
  if (c.design_known && c.design_pressure <= 0 &&
      !ask("Unacceptable Design Pressure Value - Continue...", Design_Pressure))
    return out;
  if (!c.design_known && c.material == Material_Plastic &&
      !ask("The Design Pressure Value Is Indicated To Be Unknown - Continue...", Design_Pressure))
    return out;
  if (view.yield_shown && c.yield_known && c.yield_test_pressure <= 0 &&
      !ask("Unacceptable Yield Test Pressure Value - Continue...", Yield_Test_Pressure))
    return out;
  if (c.intended_pressure < 0) {
    out.Refuse("Unacceptable Maximum Operating Pressure Value...", Dat(Intended_Pressure));
    return out;
  }
  if (c.intended_pressure == 0 &&
      !ask("Unacceptable Maximum Operating Pressure Value - Continue...", Intended_Pressure))
    return out;
  if (c.test_pressure <= 0) {
    out.Refuse("Unacceptable Test Pressure Value...", Dat(Test_Pressure));
    return out;
  }
  if (c.tested && test_date < 0) {
    out.Refuse("Unacceptable Test Date Value...", Dat(Test_Date));
    return out;
  }
  if (c.tested && test_date == 0 && !ask("Unacceptable Test Date Value - Continue...", Test_Date)) return out;
  if (enter_maop && entered_maop <= 0) {
    out.Refuse("Unacceptable MAOP Value...", Dat(MAOP));
    return out;
  }
  // Steel of unknown design and yield test pressures takes its design limit from the pipe's
  // size: a diameter of 0 is no pipe, and would pass for one at most 12.75 inches. Elsewhere
  // the diameter enters nothing, and the report leaves out one that is not above zero.
  if (method == MAOP_Method_DOT && c.material == Material_Steel && !c.design_known && !c.yield_known &&
      !(c.outside_diameter > 0)) {
    out.Refuse("Unacceptable Outside Diameter Value...", Control_Ref{Role::DAT_LST, Diameter});
    return out;
  }

  std::string basis;
  if (method == MAOP_Method_DOT || method == MAOP_Method_B318) {
    const MAOP_Method rules = method == MAOP_Method_DOT ? MAOP_Method::US_DOT : MAOP_Method::B31_8;
    const bool entered = c.limit_state == Limit_Parting || c.limit_state == Limit_Operator ||
                         (method == MAOP_Method_DOT && c.limit_state == Limit_Uprated);
    if (entered) c.test_pressure = entered_maop;
    rules == MAOP_Method::US_DOT ? Calc_DOT_MAOP(c) : Calc_B318_MAOP(c);
    // An MAOP is a pressure the line may be run at. A design pressure below 0, accepted at its
    // question, governs below every other limit, and the rules give it back as the MAOP, where
    // -1 to -5 would read as their failures: refused on the design pressure first.
    if (c.design_known && c.design_pressure < 0 && c.result == c.design_pressure) {
      out.Refuse("Unacceptable Design Pressure Value...", Dat(Design_Pressure));
      return out;
    }
    if (const std::string failure = MAOP_Failure_Message(rules, c.result); !failure.empty()) {
      out.Refuse(failure);
      return out;
    }
    // Nor one derived from a yield test pressure of 0 or below accepted at its question, or held
    // to a low-pressure system's appliance pressure of 0.
    if (!(c.result > 0)) {
      if (view.yield_shown && c.yield_known && c.yield_test_pressure <= 0) {
        out.Refuse("Unacceptable Yield Test Pressure Value...", Dat(Yield_Test_Pressure));
        return out;
      }
      if (view.appliance_shown && c.facility == Facility_LP_Distribution && c.appliance_pressure <= 0) {
        out.Refuse("Unacceptable Maximum Safe Appliance Operating Pressure Value...", Dat(Appliance_Pressure));
        return out;
      }
      out.Refuse("Unacceptable MAOP Value...", Dat(MAOP));
      return out;
    }
    basis = MAOP_Basis(rules, c.basis);
  } else {
    // No code chosen: the MAOP as it stands, no factor and no basis.
    c.result = entered_maop;
    c.factor = 0;
  }
  if (!std::isfinite(c.result) || !std::isfinite(c.factor) || !std::isfinite(c.design_pressure)) throw Calc_Fault{};
  const Result_Color red = c.intended_pressure > c.result ? Result_Color::Red : Result_Color::Normal;
  out.Show(Dat(MAOP), Result_Value_Text(Finite(c.result / in.Factor("PUS", MAOP)), in.Decimals(MAOP)), red);
  out.Show(Dat(Adjustment_Factor), c.factor == 0 ? "N/A" : Result_Value_Text(c.factor, in.Decimals(Adjustment_Factor)));
  if (!c.design_known)
    out.Show(Dat(Design_Pressure), Result_Value_Text(Finite(c.design_pressure / in.Factor("PUS", Design_Pressure)),
                                                     in.Decimals(Design_Pressure)));
  out.Show(Dat(Basis), basis);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
