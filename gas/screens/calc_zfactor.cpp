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
  using K = File_Line::Kind;
  std::vector<File_Line> lines;
  for (int dat = 0; dat <= 2; ++dat) lines.push_back({K::Value_Single, Role::DAT, dat});
  auto text = [](Role role, int index) {
    return File_Line{.kind = K::List_Text, .role = role, .index = index, .first_when_missing = true};
  };
  for (int list = 0; list <= 2; ++list) lines.push_back(text(Role::UNIT_LST, list));
  lines.push_back(text(Role::DAT_LST, 3));
  Calc_File_Layout kx40{"KX40_ZFR", 6, 99, lines, false};
  kx40.decimals_bounds = false;
  kx40.lines.push_back(text(Role::UNIT_LST, 103));
  kx40.title_only = true;
  Calc_File_Layout kx20{"KX20_ZFACTOR", -1, 99, lines, false};
  kx20.decimals_bounds = false;
  kx20.no_notes = true;
  return {kx40, kx20};
}

Report_Spec ZFactor_Report() {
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
                    Report_Field("Compressibility Factor At Base Conditions", {Role::DAT, 100}),
                    Report_Field("Compressibility Factor At Specified Conditions", {Role::DAT, 101}),
                    Report_Field("Supercompressibility Factor", {Role::DAT, 102}),
                    Report_Field("Density At Base Conditions", {Role::DAT, 103}, Control_Ref{Role::UNIT_LST, 103}),
                    Report_Field("Density At Specified Conditions", {Role::DAT, 104}, Control_Ref{Role::UNITS, 104}),
                    gas,
                });
  r.reference_rows = {Reference_Text_Rows([](const Calc_Screen& s) {
    return std::vector<std::string>{
        "Atmospheric Pressure Method - " + Patm_Method_Ref(s.Screen_Gas_Record.Patm_Method),
        "Compressibility Factor Method - " + ZF_Method_Ref(Average_Method_Code(s))};
  })};
  return r;
}

Screen_Spec ZFactor_Spec() {
  Screen_Spec s = Average_Spec("CalcZFactor", {.keyword = "ZF_LONG"});
  s.result_decimals_max = 104;
  for (Command_Spec& c : s.commands)
    if (c.command == Command::Notes) c.tooltip = "Click To View & Edit Calculation Notes";
  s.fields.insert(s.fields.end(),
                  {
                      {.dat = 100, .caption = "Compressibility Factor At Base Conditions: ( Zbase )", .lbl = 3},
                      {.dat = 101, .caption = "Compressibility Factor At Specified Conditions: ( Zf )", .lbl = 11},
                      {.dat = 102, .caption = "Supercompressibility Factor: ( Zbase/Zf )^0.5", .lbl = 4},
                      {.dat = 103, .caption = "Density At Base Conditions:", .lbl = 103, .unit_list = "DENSITY",
                       .unit_entry = 1},
                      {.dat = 104, .caption = "Density At Specified Conditions:", .lbl = 104, .units_of = 103},
                  });
  for (int list : {0, 1, 2, 103}) s.file_lines.push_back(Unit_Line(list));
  s.file_lines.push_back(Method_Code_Line());
  s.older_layouts = ZFactor_Older();
  s.report = ZFactor_Report();
  s.sample = {"Compressibility Of A Lean Gas At 500 Psi",
              {{{Role::DAT_LST, 3}, "Gas Processors Suppliers Association"},
               {{Role::UNIT_LST, 0}, "Psi"},
               {{Role::UNIT_LST, 1}, "Fahrenheit"},
               {{Role::UNIT_LST, 103}, "Lbm/cf"},
               {{Role::DAT, 0}, "500"},
               {{Role::DAT, 1}, "60"},
               {{Role::DAT, 2}, "0"}}};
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
  Atm_Pressure = run.Atm_Pressure;
  Show_Outcome(run, report);
}

QWidget* Create_CalcZFactor() { return Create_Screen<CalcZFactor>(); }

}  // namespace kx
