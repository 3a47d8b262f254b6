// The lines the compressor and line-heater files keep after their values: the unit texts of
// the screen's unit lists, the index solved for and the code of the calculation method.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace kx {

class Calc_Reader;
class Calc_Writer;
class Calc_Screen;

struct Duty_Lines {
  std::map<int, std::string> units;  // by unit list, only those read
  std::optional<std::int16_t> solve_for;
  std::optional<std::int32_t> method;
};

// The unit texts of the lists in order, the index solved for and the selected method's code
// (-1 when none is selected).
void Write_Duty_Lines(Calc_Writer& file, const Calc_Screen& screen, const std::vector<int>& unit_lists);
Duty_Lines Read_Duty_Lines(Calc_Reader& file, const std::vector<int>& unit_lists);

// Selects the stored units of the lists named (a text the list lacks leaves it as it is).
void Select_Units(const Calc_Screen& screen, const Duty_Lines& lines, const std::vector<int>& unit_lists);

}  // namespace kx
