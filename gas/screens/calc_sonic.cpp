#include "gas/screens/calc_sonic.h"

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

Screen_Spec Sonic_Spec() {
  Screen_Spec s = Average_Spec("CalcSonic", {.keyword = "SONIC"});
  s.result_decimals_max = 100;
  s.fields.insert(s.fields.end(),
                  {
                      {.dat = 100, .caption = "Sonic Velocity:", .lbl = 3, .unit_list = "VELUS", .unit_entry = 0},
                      {.dat = 101, .caption = "Other Values...", .lbl = 4, .text_box = true},
                  });
  // The method is stored by its text; an older file's "AGA10-2003" selects the first entry, as
  // does an empty pressure or temperature unit.
  for (int list : {0, 1})
    s.file_lines.push_back(
        {.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = list, .first_when_missing = true});
  for (int list : {2, 100}) s.file_lines.push_back(Unit_Line(list));
  s.file_lines.push_back(
      {.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = 3, .first_when_missing = true});
  s.sample = {"Speed Of Sound Of A Natural Gas At 60 F",
              {{{Role::DAT_LST, 3}, "Gas Processors Suppliers Association"},
               {{Role::UNIT_LST, 0}, "Psi"},
               {{Role::UNIT_LST, 1}, "Fahrenheit"},
               {{Role::UNIT_LST, 100}, "Feet/sec"},
               {{Role::DAT, 0}, "100"},
               {{Role::DAT, 1}, "60"},
               {{Role::DAT, 2}, "0"}}};
  s.help = {"The speed of sound in the gas of the base conditions at an average pressure and temperature.",
            {"American Gas Association Report 10 - 2003: from the gas-property file's composition by the AGA 8 "
             "detail equation, with a text of further properties.",
             "Gas Processors Suppliers Association: 223 (k T / (28.96256 G))^0.5 ft/s from the ratio of specific "
             "heats k, the temperature T in degrees Rankine and the specific gravity G."}};
  s.report.violation = {.holds = Violation_Ignored_Of<CalcSonic>(), .set_off = Violation_Note::Set_Off::None};
  return s;
}

}  // namespace

CalcSonic::CalcSonic() : Average_Screen(Sonic_Spec()) {}

void CalcSonic::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Sonic_Run run = Run_Sonic(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Compressibility = run.Compressibility;
  Violation_Ignored = run.Violation_Ignored;
  if (Show_Outcome(run, report))
    if (const Result_Text* t = run.Result(Role::DAT, 101)) Other_Values = t->text;
}

void CalcSonic::Code_Picked(int index) {
  if (index != 3) return;
  const auto* method = qobject_cast<const QComboBox*>(Find_Control(this, Role::DAT_LST, 3));
  const bool on = !(method && method->currentIndex() >= 0 && method->currentData().toInt() == 0);
  for (int i : {0, 2}) {
    if (QLabel* l = LBL(i)) l->setEnabled(on);
    if (QLineEdit* e = DAT(i)) e->setEnabled(on);
    if (QComboBox* u = UNIT_LST(i)) u->setEnabled(on);
  }
}

void CalcSonic::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  Gas_Report report(run);
  if (run.Begin()) {
    report.Start("Sonic Velocity Calculation", Notes, Calc_File_Path);
    if (DAT(0)->isEnabled()) report.Field("Average Pressure", Text(0) + " " + Unit(0));
    report.Field("Average Temperature", Text(1) + " " + Unit(1));
    run.Step([&] {
      Print_Elevation_Line(Screen_Gas_Record.Patm_Method, LBL(2)->text().toStdString(), Text(2), Unit(2),
                           run.Page());
    });
    report.Blank();
    report.Field("Sonic Velocity", Text(100) + " " + Unit(100));
    const auto* method = qobject_cast<const QComboBox*>(Find_Control(this, Role::DAT_LST, 3));
    report.Field("Calculation Method", method->currentText().toStdString());
    report.Blank();
    run.Step([&] {
      std::string text = Other_Values;
      Print_Lines(Trim_Null(text), run.Page());
    });
    const int code = method->currentIndex() < 0 ? -1 : method->currentData().toInt();
    // AGA Report No. 10 works with the record's compressibility method; the ideal-gas equation
    // with none, so neither a factor nor a method is printed for it.
    const bool compressibility = code == 1;
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Gravity = flags.Specific_Heat_Ratio = 1;
      flags.Heating_Value = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
      flags.Compressibility = compressibility ? 1 : 0;
      flags.Compressibility_Method = compressibility ? 1 : -1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Compressibility, run.Page());
    });
    const std::string reference = code == 1   ? "American Gas Association, Report No 10, Speed Of Sound, 2003."
                                  : code == 0 ? "Gas Processors Suppliers Association, Engineering Data Book, 1998."
                                              : "";
    std::vector<std::string> references = {"Calculation Method - " + reference,
                                           "Atmospheric Pressure Method - " + Patm_Method_Ref(Screen_Gas_Record.Patm_Method)};
    if (compressibility) references.push_back("Compressibility Factor Method - " + ZF_Method_Ref(Screen_Gas_Record.ZF_Method));
    report.Finish_Notes(Gas_Report::Opening(*this), references, Notes.Notes_Text);
  }
  run.Finish();
}

QWidget* Create_CalcSonic() { return Create_Screen<CalcSonic>(); }

}  // namespace kx
