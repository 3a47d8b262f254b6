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

Duty_Screen::Duty_Screen(Screen_Spec spec, int atm_row, std::vector<int> unit_lists)
    : Calc_Screen(std::move(spec)), atm_row_(atm_row), unit_lists_(std::move(unit_lists)) {}

int Duty_Screen::Method_Code() const {
  const QComboBox* method = LST(0);
  return method && method->currentIndex() >= 0 ? method->currentData().toInt() : -1;
}

void Duty_Screen::Write_Duty_Lines(Calc_Writer& file) {
  for (int i : unit_lists_) file.Print_Text(UNIT_LST(i)->currentText().toStdString());
  file.Print_Number(Solve_For_Index, Num_Kind::Integer);
  file.Print_Number(Method_Code(), Num_Kind::Integer);
}

void Duty_Screen::Read_Duty_Lines(Calc_Reader& file, const std::vector<int>& after_method) {
  std::map<int, std::string> units;
  for (int i : unit_lists_) {
    std::string text;
    if (file.Line(text)) units[i] = Unquoted_Line(text);
  }
  auto later = [&](int i) {
    return i == atm_row_ || std::find(after_method.begin(), after_method.end(), i) != after_method.end();
  };
  for (const auto& [i, text] : units)
    if (!later(i)) Select_List_Text(UNIT_LST(i), text);
  if (const auto it = units.find(atm_row_); it != units.end()) Hold_Atm_Unit(atm_row_, it->second);
  std::int16_t solve_for = 0;
  if (file.Number(solve_for)) {
    Solve_For_Click(solve_for);
    Solve_For_Index = solve_for;
  }
  std::int32_t method = 0;
  if (file.Number(method)) Select_By_Item_Data(LST(0), method);
  for (int i : after_method)
    if (const auto it = units.find(i); it != units.end()) Select_List_Text(UNIT_LST(i), it->second);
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
