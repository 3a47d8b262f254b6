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
  using namespace avg;
  using namespace sonic;
  Report_Spec r;
  r.kind = "Sonic Velocity Calculation";
  r.prompt = Prompt_Unknown_Error;
  Report_Row pressure = Report_Field("Average Pressure", {Role::DAT, Pressure}, Control_Ref{Role::UNIT_LST, Pressure});
  pressure.shown = [](const Calc_Print_Data& s) { return s.Enabled(Role::DAT, Pressure); };
  const Report_Row elevation = Report_Elevation(Elevation);
  // AGA Report No. 10 works with the record's compressibility method; the ideal-gas equation
  // with none, so neither a factor nor a method is printed for it.
  Report_Row gas = Report_Expanded([](const Calc_Print_Data& s) {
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
      Report_Field("Average Temperature", {Role::DAT, Temperature}, Control_Ref{Role::UNIT_LST, Temperature}),
      elevation,
      Report_Blank(),
      Report_Field("Sonic Velocity", {Role::DAT, Velocity}, Control_Ref{Role::UNIT_LST, Velocity}),
      Report_Field("Calculation Method", {Role::DAT_LST, Method}),
      Report_Blank(),
      Text_Lines_Row([](const Calc_Print_Data& s) { return s.Kept_Text("Other Values"); }),
      gas,
  };
  r.reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& s) {
    const int code = Average_Method_Code(s);
    const std::string reference = code == 1   ? "American Gas Association, Report No 10, Speed Of Sound, 2003."
                                  : code == 0 ? "Gas Processors Suppliers Association, Engineering Data Book, 1998."
                                              : "";
    std::vector<std::string> references = {
        "Calculation Method - " + reference,
        "Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method)};
    if (code == 1) references.push_back("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method));
    return references;
  })};
  return r;
}

Screen_Spec Sonic_Spec() {
  using namespace avg;
  using namespace sonic;
  Screen_Spec s = Average_Spec("CalcSonic", {.keyword = "SONIC"});
  s.result_decimals_max = 100;
  s.fields.insert(s.fields.end(),
                  {
                      {.dat = Velocity, .caption = "Sonic Velocity:", .lbl = Velocity_Label, .unit_list = "VELUS", .unit = "Feet/sec"},
                      {.dat = Values_Text, .caption = "Other Values...", .lbl = Values_Label, .text_box = true},
                  });
  // The method is stored by its text; an older file's "AGA10-2003" selects the first entry, as
  // does an empty pressure or temperature unit.
  for (int list : {Pressure, Temperature})
    s.file_lines.push_back(
        {.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = list, .first_when_missing = true});
  for (int list : {Elevation, Velocity}) s.file_lines.push_back(Unit_Line(list));
  s.file_lines.push_back(
      {.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = Method, .first_when_missing = true});
  s.sample = {"Speed Of Sound Of A Natural Gas At 60 F",
              {{{Role::DAT_LST, Method}, "Gas Processors Suppliers Association"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Velocity}, "Feet/sec"},
               {{Role::DAT, Pressure}, "100"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"}}};
  s.help = {"The speed of sound in the gas of the base conditions at an average pressure and temperature.",
            {"American Gas Association Report 10 - 2003: from the gas-property file's composition by the AGA 8 "
             "detail equation, with a text of further properties.",
             "Gas Processors Suppliers Association: 223 (k T / (28.96256 G))^0.5 ft/s from the ratio of specific "
             "heats k, the temperature T in degrees Rankine and the specific gravity G."}};
  s.report = Sonic_Report();
  s.report.violation = {.holds =
                            [](const Calc_Print_Data& s) {
                              const Sonic_Run* run = s.Kept_Run<Sonic_Run>();
                              return run && run->Violation_Ignored != 0;
                            },
                        .set_off = Violation_Note::Set_Off::None};
  return s;
}

}  // namespace

CalcSonic::CalcSonic() : Average_Screen(Sonic_Spec()) {}

void CalcSonic::Run_Calculation(bool report) {
  using namespace avg;
  using namespace sonic;
  Messenger_Dialogue dialogue;
  const Sonic_Run run = Run_Sonic(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  if (Show_Outcome(run, report))
    if (const Result_Text* t = run.Result(Role::DAT, Values_Text)) Other_Values = t->text;
}

void CalcSonic::Code_Picked(int index) {
  using namespace avg;
  using namespace sonic;
  if (index != Method) return;
  const auto* method = qobject_cast<const QComboBox*>(Find_Control(this, Role::DAT_LST, Method));
  const bool on = !(method && method->currentIndex() >= 0 && method->currentData().toInt() == 0);
  for (int i : {Pressure, Elevation}) {
    if (QLabel* l = LBL(i)) l->setEnabled(on);
    if (QLineEdit* e = DAT(i)) e->setEnabled(on);
    if (QComboBox* u = UNIT_LST(i)) u->setEnabled(on);
  }
}

void CalcSonic::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const Sonic_Run* run = Kept_Run<Sonic_Run>();
  atm_pressure = run ? run->Atm_Pressure : 0;
  compressibility = run ? run->Compressibility : 1;
}

QWidget* Create_CalcSonic() { return Create_Screen<CalcSonic>(); }

}  // namespace kx
