// The P, V, T report: both states side by side with their atmospheres and compressibilities,
// the base volume, the gas properties, what was calculated, references and notes.
#include "app/frame/report_rows.h"
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/pvt_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

Report_Spec PVT_Report() {
  using namespace pvt;
  const auto state = [](std::string label, int first) {
    const int second = first + (Pressure2 - Pressure1);
    return Conditions_Row(
        std::move(label), Condition_Cell({Role::DAT, first}, Control_Ref{Role::UNIT_LST, first}),
        Condition_Cell({Role::DAT, second}, Control_Ref{second == Elevation2 ? Role::UNITS : Role::UNIT_LST, second}));
  };
  // What the last run worked out for each state, and the record's methods it used.
  const auto kept = [](float PVT_Run::*value) {
    return [value](const Calc_Print_Data& s) { return s.Last_Run<PVT_Run>().*value; };
  };
  const auto atm = [&kept](float PVT_Run::*psia, int dat) -> Report_Cell {
    return {.text = Kept_In_Unit(kept(psia), "PUS", dat)};
  };
  const auto z = [&kept](float PVT_Run::*z) -> Report_Cell { return {.text = Kept_Compressibility(kept(z))}; };
  Report_Row worked = Report_Expanded([=](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{
        Conditions_Row("Atmoshperic Pressure:", atm(&PVT_Run::Atm_Pressure1, Pressure1),
                       atm(&PVT_Run::Atm_Pressure2, Pressure2)),
        Report_Value("Atmopsheric Pressure Method", Get_Patm_Method_Name(s.gas.Patm_Method)),
        Report_Blank(),
        Conditions_Row("Compressibility:", z(&PVT_Run::Z1), z(&PVT_Run::Z2)),
        Report_Value("Compressibility Factor Method", Get_ZF_Method_Name(s.gas.ZF_Method)),
    };
  });
  const Report_Row gas =
      Report_Gas_Block({.Base_Pressure = 1, .Base_Temperature = 1, .Atm_Pressure = 1, .Atm_Method = 1});
  Report_Spec r;
  r.kind = "Pressure, Temperature & Volume Calculation";
  r.rows = {
      Condition_Heads_Row(),
      state("Pressure:", 0),
      state("Volume:", 1),
      state("Temperature:", 2),
      state("Elevation:", 3),
      Report_Blank(),
      worked,
      Report_Blank(),
      Report_Field("Equivalent Volume At Base Conditions", {Role::DAT, Base_Volume}),
      gas,
  };
  Report_Row set_off = Report_Blank();
  set_off.when = Report_When::Results;
  r.notes = {set_off};
  for (Report_Row& row : Results_Comment_Rows("These calculations are valid for dry real or ideal gases."))
    r.notes.push_back(std::move(row));
  r.references = {"Calculation Method - American Gas Association, GEOP Series, Measurement, Book M-1, 1993."};
  r.reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& s) {
    return std::vector<std::string>{
        "Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method),
        "Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method)};
  })};
  return r;
}

}  // namespace kx
