// The Average Pressure report: both conditions side by side, the averages, the gas
// properties, notes on the calculation, references and the user's notes.
#include "app/base/combo_lists.h"
#include "app/frame/report_rows.h"
#include "app/shell/literature_refs.h"
#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/pave_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

Report_Spec PAve_Report() {
  using namespace pave;
  const auto cell = [](int dat, Control_Ref units) { return Condition_Cell({Role::DAT, dat}, units); };
  // The elevations, or the atmospheric pressures entered, while the method asks for them; with
  // elevations, the atmospheric pressures the last run worked out from them too.
  Report_Row atmospheres = Report_Expanded([cell](const Calc_Print_Data& s) -> std::vector<Report_Row> {
    if (!s.Enabled(Role::LBL, Elevation1)) return {};
    if (Patm_Is_Entered(s.gas.Patm_Method))
      return {Conditions_Row("Atmoshperic Pressure:", cell(Elevation1, {Role::UNIT_LST, Elevation1}),
                             cell(Elevation2, {Role::UNITS, Elevation2}))};
    // The atmospheres the last run worked out, absolute in the unit of the first pressure.
    const auto shown = [](float PAve_Run::*psia) -> Report_Cell {
      Row_Text t = Kept_In_Unit([psia](const Calc_Print_Data& d) { return d.Last_Run<PAve_Run>().*psia; }, "PUS",
                                Pressure1);
      t.kept->absolute_unit = true;
      return {.text = t};
    };
    return {Conditions_Row("Elevation:", cell(Elevation1, {Role::UNIT_LST, Elevation1}),
                           cell(Elevation2, {Role::UNITS, Elevation2})),
            Report_Blank(),
            Conditions_Row("Atmoshperic Pressure:", shown(&PAve_Run::Atm_Pressure1), shown(&PAve_Run::Atm_Pressure2))};
  });
  const Report_Row gas = Report_Gas_Block({.Atm_Pressure = 1, .Atm_Method = 1});
  Report_Spec r;
  r.kind = "Average Pressure Calculation";
  r.rows = {
      Report_Field("Calculation Method", {Role::LST, Method}),
      Report_Blank(),
      Condition_Heads_Row(),
      Conditions_Row("Pressure:", cell(Pressure1, {Role::UNIT_LST, Pressure1}),
                     cell(Pressure2, {Role::UNIT_LST, Pressure2})),
      atmospheres,
      Report_Blank(),
      Report_Field("Average Absolute Pressure", {Role::DAT, Average_Absolute}),
      Report_Field("Average Gauge Pressure", {Role::DAT, Average_Gauge}),
      Report_Field("Average Atmospheric Pressure", {Role::DAT, Average_Atmospheric}),
      Report_Blank(),
      gas,
  };
  r.reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& s) {
    const int method = s.Code(Role::LST, Method);
    const std::string method_ref = method == 1   ? "Derived. See Calculation Reference For Documentation."
                                   : method == 2 ? "Gas Processors Suppliers Association, Engineering Data Book, 1998."
                                                 : "";
    return std::vector<std::string>{"Calculation Method - " + method_ref,
                                    "Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method)};
  })};
  return r;
}

}  // namespace kx
