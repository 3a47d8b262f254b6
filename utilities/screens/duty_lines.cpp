#include "utilities/screens/duty_lines.h"

#include <QComboBox>

#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"

namespace kx {

void Write_Duty_Lines(Calc_Writer& file, const Calc_Screen& screen, const std::vector<int>& unit_lists) {
  for (int i : unit_lists) {
    const QComboBox* units = screen.UNIT_LST(i);
    file.Print_Text(units ? units->currentText().toStdString() : std::string());
  }
  file.Print_Number(screen.Solve_For_Index, Num_Kind::Integer);
  const QComboBox* method = screen.LST(0);
  file.Print_Number(method && method->currentIndex() >= 0 ? method->currentData().toInt() : -1, Num_Kind::Integer);
}

Duty_Lines Read_Duty_Lines(Calc_Reader& file, const std::vector<int>& unit_lists) {
  Duty_Lines lines;
  for (int i : unit_lists) {
    std::string text;
    if (file.Line(text)) lines.units[i] = Unquoted_Line(text);
  }
  std::int16_t solve_for = 0;
  if (file.Number(solve_for)) lines.solve_for = solve_for;
  std::int32_t method = 0;
  if (file.Number(method)) lines.method = method;
  return lines;
}

void Select_Units(const Calc_Screen& screen, const Duty_Lines& lines, const std::vector<int>& unit_lists) {
  for (int i : unit_lists)
    if (const auto it = lines.units.find(i); it != lines.units.end())
      if (QComboBox* units = screen.UNIT_LST(i)) Select_List_Text(units, it->second);
}

}  // namespace kx
