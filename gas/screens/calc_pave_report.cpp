// The Average Pressure report: both conditions side by side, the averages, the gas
// properties, notes on the calculation, references and the user's notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/screens/calc_pave.h"
#include "gas/screens/gas_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcPAve::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  Gas_Report report(run);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int list) { return UNIT_LST(list)->currentText().toStdString(); };
  auto blank = [&] { report.Blank(); };
  auto field = [&](const std::string& label, const std::string& value) { report.Field(label, value); };
  auto three = [&](const std::string& label, const std::string& first, const std::string& second) {
    report.Conditions(label, first, second);
  };
  if (run.Begin()) {
    report.Start("Average Pressure Calculation", Notes, Calc_File_Path);
    field("Calculation Method", LST(0)->currentText().toStdString());
    blank();
    report.Condition_Heads();
    three("Pressure:", Value_With_Unit(text(0), unit(0)), Value_With_Unit(text(2), unit(2)));
    if (LBL(1)->isEnabled()) {
      const std::string units3 = UNITS(3)->text().toStdString();
      if (LBL(1)->text().toUpper().startsWith(QStringLiteral("ATM"))) {
        three("Atmoshperic Pressure:", Value_With_Unit(text(1), unit(1)), text(3) + " " + units3);
      } else {
        three("Elevation:", Value_With_Unit(text(1), unit(1)), text(3) + " " + units3);
        blank();
        const float f = Get_Unit_Factor("PUS", unit(0));
        auto shown = [&](float psia) {
          return Result_Value_Text(f == 0 ? 0.0 : psia / f, Decimals_Of(0)) + " " + Abs_Unit_Label(unit(0));
        };
        three("Atmoshperic Pressure:", shown(Atm_Pressure1), shown(Atm_Pressure2));
      }
    }
    blank();
    field("Average Absolute Pressure", text(100));
    field("Average Gauge Pressure", text(101));
    field("Average Atmospheric Pressure", text(102));
    blank();
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Atm_Pressure = flags.Atm_Method = 1;
      // The block's atmospheric-pressure line: the average of the two shown above.
      Print_Gas_Block(Screen_Gas_Record, flags, Calc_Avg_Pressure(Atm_Pressure1, Atm_Pressure2), 0, page);
    });
    const int method = LST(0)->currentIndex() < 0 ? -1 : Get_List_Data(LST(0));
    const std::string method_ref = method == 1   ? "Derived. See Calculation Reference For Documentation."
                                   : method == 2 ? "Gas Processors Suppliers Association, Engineering Data Book, 1998."
                                                 : "";
    report.Finish_Notes(Gas_Report::Opening(*this),
                        {"Calculation Method - " + method_ref,
                         "Atmospheric Pressure Method - " + Patm_Method_Ref(Screen_Gas_Record.Patm_Method)},
                        Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
