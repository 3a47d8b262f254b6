#include "gas/screens/calc_therm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "gas/engine/gas_props_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

namespace {

const char* const AGA10_Reference = "American Gas Association, Report No 10, Speed Of Sound, 2003.";

Report_Spec Therm_Report() {
  using namespace avg;
  using namespace therm;
  Report_Spec r = Average_Method_Report("Thermodynamic Properties Calculation");
  const Report_Row gas =
      Report_Gas_Block({.Base_Pressure = 1, .Base_Temperature = 1, .Gas_File = 1, .Atm_Pressure = 1, .Atm_Method = 1});
  r.rows.insert(
      r.rows.end(),
      {
          Report_Field("Real Gas Specific Enthalpy", {Role::DAT, Enthalpy}, Control_Ref{Role::UNIT_LST, Enthalpy}),
          Report_Field("Real Gas Specific Entropy", {Role::DAT, Entropy}, Control_Ref{Role::UNIT_LST, Entropy}),
          Report_Field("Real Gas Constant Volume Specific Heat Capacity", {Role::DAT, Heat_Capacity_V},
                       Control_Ref{Role::UNIT_LST, Heat_Capacity_V}),
          Report_Field("Real Gas Constant Pressure Specific Heat Capacity", {Role::DAT, Heat_Capacity_P},
                       Control_Ref{Role::UNIT_LST, Heat_Capacity_V}),
          Report_Blank(),
          Text_Lines_Row([](const Calc_Print_Data& s) { return s.Kept_Text("Other Values"); }),
          gas,
      });
  r.reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& s) {
    const int code = Average_Method_Code(s);
    return std::vector<std::string>{
        std::string("Calculation Method - ") + (code == 1 ? AGA10_Reference : ""),
        "Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method),
        "Compressibility Factor Method - " + ZF_Method_Ref(code)};
  })};
  return r;
}

Screen_Spec Therm_Spec() {
  using namespace avg;
  using namespace therm;
  Screen_Spec s = Average_Spec("CalcTherm", {.entries = {{"American Gas Association Report 10 - 2003", 1}}});
  s.result_decimals_max = 104;
  s.fields.insert(
      s.fields.end(),
      {
          {.dat = Enthalpy, .caption = "Real Gas Specific Enthalpy:", .lbl = Enthalpy_Label, .unit_list = "ENTHALPY",
           .unit = "Btu/Lbm"},
          {.dat = Entropy, .caption = "Real Gas Specific Entropy:", .lbl = Entropy_Label, .unit_list = "ENTROPY", .unit = "Btu/Lbm-F"},
          {.dat = Heat_Capacity_V, .caption = "Real Gas Constant Volume Specific Heat Capacity:", .lbl = Heat_Capacity_V_Label,
           .unit_list = "ENTROPY", .unit = "Btu/Lbm-F"},
          {.dat = Heat_Capacity_P, .caption = "Real Gas Constant Pressure Specific Heat Capacity:", .lbl = Heat_Capacity_P_Label,
           .units_of = Heat_Capacity_V},
          {.dat = Values_Text, .caption = "Other Values...", .lbl = Values_Label, .text_box = true},
      });
  for (int list : {Pressure, Temperature, Elevation, Enthalpy, Entropy, Heat_Capacity_V})
    s.file_lines.push_back(Unit_Line(list));
  s.file_lines.push_back(Method_Code_Line());
  s.report = Therm_Report();
  s.sample = {"Properties Of The Gulf Coast Gas At 1000 Psi",
              {{{Role::DAT_LST, Method}, "American Gas Association Report 10 - 2003"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Enthalpy}, "Btu/Lbm"},
               {{Role::UNIT_LST, Entropy}, "Btu/Lbm-F"},
               {{Role::UNIT_LST, Heat_Capacity_V}, "Btu/Lbm-F"},
               {{Role::DAT, Pressure}, "1000"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"}}};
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
  using namespace avg;
  using namespace therm;
  Messenger_Dialogue dialogue;
  const Therm_Run run = Run_Therm(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  if (Show_Outcome(run, report))
    if (const Result_Text* t = run.Result(Role::DAT, Values_Text)) Other_Values = t->text;
}

void CalcTherm::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const Therm_Run* run = Kept_Run<Therm_Run>();
  atm_pressure = run ? run->Atm_Pressure : 0;
  compressibility = 1;
}

QWidget* Create_CalcTherm() { return Create_Screen<CalcTherm>(); }

}  // namespace kx
