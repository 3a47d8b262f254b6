#include "gas/screens/calc_zfactor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "gas/engine/gas_props_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

namespace {

// Version 4: seven decimals counts without bounds, the method by its name, the density unit,
// and the title and notes alone; version 2: no decimals, no density unit, no notes. Neither
// holds a gas record: the screen's stays as it was.
std::vector<Calc_File_Layout> ZFactor_Older() {
  using namespace avg;
  using namespace zfac;
  using K = File_Line::Kind;
  std::vector<File_Line> lines;
  for (int dat = Pressure; dat <= Elevation; ++dat) lines.push_back({K::Value_Single, Role::DAT, dat});
  auto text = [](Role role, int index) {
    return File_Line{.kind = K::List_Text, .role = role, .index = index, .first_when_missing = true};
  };
  for (int list = Pressure; list <= Elevation; ++list) lines.push_back(text(Role::UNIT_LST, list));
  lines.push_back(text(Role::DAT_LST, Method));
  Calc_File_Layout kx40{"KX40_ZFR", 6, 99, lines, false};
  kx40.decimals_bounds = false;
  kx40.lines.push_back(text(Role::UNIT_LST, Base_Density));
  kx40.title_only = true;
  Calc_File_Layout kx20{"KX20_ZFACTOR", -1, 99, lines, false};
  kx20.decimals_bounds = false;
  kx20.no_notes = true;
  return {kx40, kx20};
}

Report_Spec ZFactor_Report() {
  using namespace avg;
  using namespace zfac;
  Report_Spec r = Average_Method_Report("Compressibility Calculation");
  const Report_Row gas = Report_Gas_Block({.Base_Pressure = 1,
                                        .Base_Temperature = 1,
                                        .Specific_Gravity = 1,
                                        .Heating_Value = 1,
                                        .Gas_File = 1,
                                        .Atm_Pressure = 1,
                                        .Atm_Method = 1});
  r.rows.insert(r.rows.end(),
                {
                    Report_Field("Compressibility Factor At Base Conditions", {Role::DAT, Z_Base}),
                    Report_Field("Compressibility Factor At Specified Conditions", {Role::DAT, Z_Flowing}),
                    Report_Field("Supercompressibility Factor", {Role::DAT, Supercompressibility}),
                    Report_Field("Density At Base Conditions", {Role::DAT, Base_Density},
                                 Control_Ref{Role::UNIT_LST, Base_Density}),
                    Report_Field("Density At Specified Conditions", {Role::DAT, Flowing_Density},
                                 Control_Ref{Role::UNITS, Flowing_Density}),
                    gas,
                });
  r.reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& s) {
    return std::vector<std::string>{
        "Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method),
        "Compressibility Factor Method - " + ZF_Method_Ref(Average_Method_Code(s))};
  })};
  return r;
}

Screen_Spec ZFactor_Spec() {
  using namespace avg;
  using namespace zfac;
  Screen_Spec s = Average_Spec("CalcZFactor", {.keyword = "ZF_LONG"});
  s.result_decimals_max = 104;
  for (Command_Spec& c : s.commands)
    if (c.command == Command::Notes) c.tooltip = "Click To View & Edit Calculation Notes";
  s.fields.insert(
      s.fields.end(),
      {
          {.dat = Z_Base, .caption = "Compressibility Factor At Base Conditions: ( Zbase )", .lbl = Z_Base_Label},
          {.dat = Z_Flowing, .caption = "Compressibility Factor At Specified Conditions: ( Zf )", .lbl = Z_Flowing_Label},
          {.dat = Supercompressibility, .caption = "Supercompressibility Factor: ( Zbase/Zf )^0.5", .lbl = Supercompressibility_Label},
          {.dat = Base_Density, .caption = "Density At Base Conditions:", .lbl = Base_Density, .unit_list = "DENSITY",
           .unit = "Lbm/cf"},
          {.dat = Flowing_Density, .caption = "Density At Specified Conditions:", .lbl = Flowing_Density,
           .units_of = Base_Density},
      });
  for (int list : {Pressure, Temperature, Elevation, Base_Density}) s.file_lines.push_back(Unit_Line(list));
  s.file_lines.push_back(Method_Code_Line());
  s.older_layouts = ZFactor_Older();
  s.report = ZFactor_Report();
  s.sample = {"Compressibility Of A Lean Gas At 500 Psi",
              {{{Role::DAT_LST, Method}, "Gas Processors Suppliers Association"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Base_Density}, "Lbm/cf"},
               {{Role::DAT, Pressure}, "500"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"}}};
  s.help = {"The compressibility factor of a gas at an average pressure and temperature and at the base "
            "conditions, the supercompressibility factor (Zbase/Zf)^0.5 and the gas density at both.",
            {"American Gas Association Report No 8 1992, detailed and gross characterizations; AGA NX-19; "
             "Gas Processors Association 2172-09; Gas Processors Suppliers Association Engineering Data Book; "
             "GERG-88. The methods that need a composition read it from the gas-property file of the base "
             "conditions."}};
  return s;
}

}  // namespace

CalcZFactor::CalcZFactor() : Average_Screen(ZFactor_Spec()) {}

void CalcZFactor::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const ZFactor_Run run = Run_ZFactor(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

void CalcZFactor::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const ZFactor_Run* run = Kept_Run<ZFactor_Run>();
  atm_pressure = run ? run->Atm_Pressure : 0;
  compressibility = 1;
}

QWidget* Create_CalcZFactor() { return Create_Screen<CalcZFactor>(); }

}  // namespace kx
