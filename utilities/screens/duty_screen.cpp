#include "utilities/screens/duty_screen.h"

#include <QComboBox>

#include <algorithm>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/units.h"

namespace kx {

std::vector<File_Line> Duty_File_Lines(const std::vector<int>& unit_lists, int atm_row,
                                       const std::vector<int>& after_method) {
  std::vector<File_Line> lines;
  for (int i : unit_lists)
    lines.push_back({.kind = File_Line::Kind::Text,
                     .role = Role::UNIT_LST,
                     .index = i,
                     .first_when_missing = true,
                     .keep_when_empty = i == atm_row,
                     .late = i == atm_row || std::find(after_method.begin(), after_method.end(), i) != after_method.end()});
  lines.push_back({.kind = File_Line::Kind::Solve_For, .off_when_none = true});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = duty::Method, .no_code = -1});
  return lines;
}

Duty_Screen::Duty_Screen(Screen_Spec spec) : Calc_Screen(std::move(spec)) {}

int Duty_Screen::Method_Code() const {
  const QComboBox* method = LST(duty::Method);
  return method && method->currentIndex() >= 0 ? method->currentData().toInt() : -1;
}

std::vector<Report_Row> Duty_Method_Rows() {
  return {Report_Field("Calculation Method", {Role::LST, duty::Method}), Report_Blank()};
}

Report_Row Duty_Gas_Block() {
  Report_Row row = Report_Gas_Block({});
  Gas_Print_Flags& flags = row.gas;
  flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Heat_Ratio = flags.Gas_File = 1;
  flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility = flags.Compressibility_Method = 1;
  return row;
}

}  // namespace kx
