#include "gas/screens/calc_sonic.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "gas/engine/gas_props_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

namespace {

Report_Spec Sonic_Report() {
  Report_Spec r;
  r.kind = "Sonic Velocity Calculation";
  r.prompt = Prompt_Unknown_Error;
  Report_Row pressure = Report_Field("Average Pressure", {Role::DAT, 0}, Control_Ref{Role::UNIT_LST, 0});
  pressure.shown = [](const Calc_Screen& s) { return s.DAT(0)->isEnabled(); };
  const Report_Row elevation = Report_Elevation(2);
  // AGA Report No. 10 works with the record's compressibility method; the ideal-gas equation
  // with none, so neither a factor nor a method is printed for it.
  Report_Row gas = Report_Expanded([](const Calc_Screen& s) {
    const bool compressibility = Average_Method_Code(s) == 1;
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Gravity = flags.Specific_Heat_Ratio = 1;
    flags.Heating_Value = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
    flags.Compressibility = compressibility ? 1 : 0;
    flags.Compressibility_Method = compressibility ? 1 : -1;
    return std::vector<Report_Row>{Report_Gas_Block(flags)};
  });
  r.rows = {
      pressure,
      Report_Field("Average Temperature", {Role::DAT, 1}, Control_Ref{Role::UNIT_LST, 1}),
      elevation,
      Report_Blank(),
      Report_Field("Sonic Velocity", {Role::DAT, 100}, Control_Ref{Role::UNIT_LST, 100}),
      Report_Field("Calculation Method", {Role::DAT_LST, 3}),
      Report_Blank(),
      Text_Lines_Row([](const Calc_Screen& s) { return static_cast<const CalcSonic&>(s).Other_Values; }),
      gas,
  };
  r.reference_rows = {Reference_Text_Rows([](const Calc_Screen& s) {
    const int code = Average_Method_Code(s);
    const std::string reference = code == 1   ? "American Gas Association, Report No 10, Speed Of Sound, 2003."
                                  : code == 0 ? "Gas Processors Suppliers Association, Engineering Data Book, 1998."
                                              : "";
    std::vector<std::string> references = {
        "Calculation Method - " + reference,
        "Atmospheric Pressure Method - " + Patm_Method_Ref(s.Screen_Gas_Record.Patm_Method)};
    if (code == 1) references.push_back("Compressibility Factor Method - " + ZF_Method_Ref(s.Screen_Gas_Record.ZF_Method));
    return references;
  })};
  return r;
}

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
  s.report = Sonic_Report();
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

QWidget* Create_CalcSonic() { return Create_Screen<CalcSonic>(); }

}  // namespace kx
