// The P, V, T report: both states side by side with their atmospheres and compressibilities,
// the base volume, the gas properties, what was calculated, references and notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "gas/screens/calc_pvt.h"
#include "gas/screens/gas_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcPVT::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  Gas_Report report(run);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int list) { return UNIT_LST(list)->currentText().toStdString(); };
  auto three = [&](const std::string& label, const std::string& first, const std::string& second) {
    report.Conditions(label, first, second);
  };
  auto atm = [&](float psia, int list, int dat) {
    const float f = Get_Unit_Factor("PUS", unit(list));
    return Result_Value_Text(f == 0 ? 0.0 : psia / f, Decimals_Of(dat)) + " " + unit(list);
  };
  if (run.Begin()) {
    report.Start("Pressure, Temperature & Volume Calculation", Notes, Calc_File_Path);
    report.Condition_Heads();
    three("Pressure:", Value_With_Unit(text(0), unit(0)), Value_With_Unit(text(4), unit(4)));
    three("Volume:", Value_With_Unit(text(1), unit(1)), Value_With_Unit(text(5), unit(5)));
    three("Temperature:", Value_With_Unit(text(2), unit(2)), Value_With_Unit(text(6), unit(6)));
    three("Elevation:", Value_With_Unit(text(3), unit(3)), Value_With_Unit(text(7), UNITS(7)->text().toStdString()));
    report.Blank();
    three("Atmoshperic Pressure:", atm(Atm_Pressure1, 0, 0), atm(Atm_Pressure2, 4, 4));
    report.Field("Atmopsheric Pressure Method", Get_Patm_Method_Name(Screen_Gas_Record.Patm_Method));
    report.Blank();
    three("Compressibility:", Format_Value(Z1, "0.000000"), Format_Value(Z2, "0.000000"));
    report.Field("Compressibility Factor Method", Get_ZF_Method_Name(Screen_Gas_Record.ZF_Method));
    report.Blank();
    report.Field("Equivalent Volume At Base Conditions", text(100));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Atm_Pressure = flags.Atm_Method = 1;
      // The block's atmospheric-pressure line: the first state's, the one the base volume uses.
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure1, 0, page);
    });
    std::vector<Gas_Report::Line> done = Gas_Report::Opening(*this);
    if (Results_Shown)
      done.insert(done.end(), {{""}, {"Comments:"}, {"These calculations are valid for dry real or ideal gases.", 0.1}});
    report.Finish_Notes(done,
                        {"Calculation Method - American Gas Association, GEOP Series, Measurement, Book M-1, 1993.",
                         "Atmospheric Pressure Method - " + Patm_Method_Ref(Screen_Gas_Record.Patm_Method),
                         "Compressibility Factor Method - " + ZF_Method_Ref(Screen_Gas_Record.ZF_Method)},
                        Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
