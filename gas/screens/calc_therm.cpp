#include "gas/screens/calc_therm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "gas/engine/gas_props_calc.h"
#include "gas/screens/gas_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

namespace {

const char* const AGA10_Reference = "American Gas Association, Report No 10, Speed Of Sound, 2003.";

Screen_Spec Therm_Spec() {
  Screen_Spec s = Average_Spec("CalcTherm", {.entries = {{"American Gas Association Report 10 - 2003", 1}}});
  s.result_decimals_max = 104;
  s.fields.insert(s.fields.end(),
                  {
                      {.dat = 100, .caption = "Real Gas Specific Enthalpy:", .lbl = 4, .unit_list = "ENTHALPY",
                       .unit_entry = 0},
                      {.dat = 101, .caption = "Real Gas Specific Entropy:", .lbl = 5, .unit_list = "ENTROPY",
                       .unit_entry = 0},
                      {.dat = 103, .caption = "Real Gas Constant Volume Specific Heat Capacity:", .lbl = 6,
                       .unit_list = "ENTROPY", .unit_entry = 0},
                      {.dat = 104, .caption = "Real Gas Constant Pressure Specific Heat Capacity:", .lbl = 7,
                       .units_of = 103},
                      {.dat = 102, .caption = "Other Values...", .lbl = 3, .text_box = true},
                  });
  for (int list : {0, 1, 2, 100, 101, 103}) s.file_lines.push_back(Unit_Line(list));
  s.file_lines.push_back(Method_Code_Line());
  s.sample = {"Properties Of The Gulf Coast Gas At 1000 Psi",
              {{{Role::DAT_LST, 3}, "American Gas Association Report 10 - 2003"},
               {{Role::UNIT_LST, 0}, "Psi"},
               {{Role::UNIT_LST, 1}, "Fahrenheit"},
               {{Role::UNIT_LST, 100}, "Btu/Lbm"},
               {{Role::UNIT_LST, 101}, "Btu/Lbm-F"},
               {{Role::UNIT_LST, 103}, "Btu/Lbm-F"},
               {{Role::DAT, 0}, "1000"},
               {{Role::DAT, 1}, "60"},
               {{Role::DAT, 2}, "0"}}};
  s.help = {"The real-gas specific enthalpy and entropy and the heat capacities at constant volume and constant "
            "pressure of the gas of the base conditions' gas-property file, at an average pressure and "
            "temperature, with the ideal-gas parts, density, compressibility and Joule-Thomson coefficient.",
            {std::string("American Gas Association Report 10 - 2003: the AGA 8 detail equation of state with the "
                         "report's ideal-gas heat capacities. ") + AGA10_Reference}};
  return s;
}

}  // namespace

CalcTherm::CalcTherm() : Average_Screen(Therm_Spec()) {}

void CalcTherm::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Therm_Run run = Run_Therm(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  if (Show_Outcome(run, report))
    if (const Result_Text* t = run.Result(Role::DAT, 102)) Other_Values = t->text;
}

void CalcTherm::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run("Unknown Printer Error...");
  Gas_Report report(run);
  if (run.Begin()) {
    report.Start("Thermodynamic Properties Calculation", Notes, Calc_File_Path);
    Print_Conditions(report);
    report.Blank();
    const auto* method = qobject_cast<const QComboBox*>(Find_Control(this, Role::DAT_LST, 3));
    report.Field("Calculation Method", method->currentText().toStdString());
    report.Blank();
    report.Field("Real Gas Specific Enthalpy", Text(100) + " " + Unit(100));
    report.Field("Real Gas Specific Entropy", Text(101) + " " + Unit(101));
    report.Field("Real Gas Constant Volume Specific Heat Capacity", Text(103) + " " + Unit(103));
    report.Field("Real Gas Constant Pressure Specific Heat Capacity", Text(104) + " " + Unit(103));
    report.Blank();
    run.Step([&] {
      std::string text = Other_Values;
      Print_Lines(Trim_Null(text), run.Page());
    });
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, 1.0f, run.Page());
    });
    std::vector<Gas_Report::Line> done = Gas_Report::Opening(*this);
    if (Results_Shown)
      done.insert(done.end(),
                  {{"Comments:"},
                   {"These values are only valid within the constraints of the specified calculation method.", 0.1}});
    const int code = method->currentIndex() < 0 ? -1 : method->currentData().toInt();
    report.Finish_Notes(done,
                        {std::string("Calculation Method - ") + (code == 1 ? AGA10_Reference : ""),
                         "Atmospheric Pressure Method - " + Patm_Method_Ref(Screen_Gas_Record.Patm_Method),
                         "Compressibility Factor Method - " + ZF_Method_Ref(code)},
                        Notes.Notes_Text);
  }
  run.Finish();
}

QWidget* Create_CalcTherm() { return Create_Screen<CalcTherm>(); }

}  // namespace kx
