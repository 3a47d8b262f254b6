/*
 * Describes the file lines a duty screen keeps after its values and supplies the parts of its
 * report that depend on the last run. Gas_Block_Values looks for a kept compressor run, then for a
 * heater run, and Run_Compressibility takes its answer from there. The report rows refer to the
 * method list by role and index and not by widget.
 */
#include "utilities/screens/duty_screen.h"

#include <QComboBox>

#include <algorithm>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/units.h"
#include "utilities/engine/compressor_calc.h"
#include "utilities/engine/line_heater_calc.h"

namespace kx {

std::vector<File_Line> Duty_File_Lines(const std::vector<int>& unit_lists, int atm_row,
                                       const std::vector<int>& after_method) {
  std::vector<File_Line> lines;
  // With unit_lists {3, 5, 7}, atm_row 5 and after_method {7}, list 3 gets neither flag, list 5 is
  // kept when empty and late, and list 7 is only late.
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

void Duty_Screen::Gas_Block_Values(float& atm, float& z) const {
  // These defaults stand when neither kind of run is kept.
  atm = 0;
  z = 1;
  if (const auto* run = Kept_Run<Compressor_Run>()) {
    atm = run->Atm_Pressure;
    z = run->Compressibility;
  } else if (const auto* heater = Kept_Run<Heater_Run>()) {
    atm = heater->Atm_Pressure;
    z = heater->Compressibility;
  }
}

float Duty_Screen::Run_Compressibility() const {
  float atm = 0, z = 1;
  Gas_Block_Values(atm, z);
  return z;
}

int Duty_Screen::Method_Code() const {
  const QComboBox* method = LST(duty::Method);
  // The index is tested first because currentData of a list without a selection converts to 0,
  // which could pass for a method's code.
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
