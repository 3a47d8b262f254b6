#include "pipe/engine/pipe_flow_calc.h"

#include <algorithm>
#include <cctype>

#include "common/number_entry.h"
#include "tables/engine/prop_tables.h"

namespace kx {

std::optional<double> Pipe_Field_Diameter(const std::string& text, double unit_factor) {
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (Get_Pipe_Data(text, od, wall, id, roughness, efficiency, smys)) return id;
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  std::string number = text;
  if (upper.find(" SIZED)") != std::string::npos) number = text.substr(0, text.find(" - "));
  if (!Is_Number_Entry_Text(number)) return std::nullopt;
  return Text_To_Value(number) * unit_factor;
}

}  // namespace kx
