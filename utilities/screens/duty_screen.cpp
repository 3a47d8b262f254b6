#include "utilities/screens/duty_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = 0, .no_code = -1});
  return lines;
}

Duty_Screen::Duty_Screen(Screen_Spec spec, int atm_row) : Calc_Screen(std::move(spec)), atm_row_(atm_row) {}

int Duty_Screen::Method_Code() const {
  const QComboBox* method = LST(0);
  return method && method->currentIndex() >= 0 ? method->currentData().toInt() : -1;
}

void Duty_Screen::Start_Duty_Report(Gas_Report& report, const std::string& kind) const {
  report.Start(kind, Notes, Calc_File_Path);
  report.Field("Calculation Method", LST(0)->currentText().toStdString());
  report.Blank();
}

std::string Duty_Screen::With_Unit(int dat, int unit_list) const {
  return DAT(dat)->text().toStdString() + " " + UNIT_LST(unit_list)->currentText().toStdString();
}

void Duty_Screen::Print_Atm_Row(Report_Run& run) const {
  run.Step([&] {
    Print_Elevation_Line(Screen_Gas_Record.Patm_Method, LBL(atm_row_)->text().toStdString(),
                         DAT(atm_row_)->text().toStdString(), UNIT_LST(atm_row_)->currentText().toStdString(),
                         run.Page());
  });
}

void Duty_Screen::Print_Duty_Gas_Block(Report_Run& run) const {
  run.Step([&] {
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Heat_Ratio = flags.Gas_File = 1;
    flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility = flags.Compressibility_Method = 1;
    Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Compressibility, run.Page());
  });
}

}  // namespace kx
