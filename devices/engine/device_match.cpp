#include "devices/engine/device_match.h"

#include <utility>

#include "common/calc_outcome.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_record.h"

namespace kx {

const char* Device_Flow_Mode_Text(int mode) {
  switch (mode) {
    case 1: return "Sub-Sonic - Normal Flow";
    case 2: return "Sonic - Critical Flow";
    case 3: return "Over Capacity!!!";
    case 4: return "Flow Exceeds Capacity";
    default: return nullptr;
  }
}

std::string Rating_Percent(float ratio) {
  const float percent = ratio * 100;  // a ratio on a half percent rounds as the lists always have
  return Format_Value(percent, 0) + "%";
}

void Order_By_Rating(std::vector<Device_Match>& m) {
  for (size_t j = 0; j + 1 < m.size(); ++j)
    for (size_t h = j + 1; h < m.size(); ++h)
      if (m[h].rating > m[j].rating) std::swap(m[h], m[j]);
}

std::string Sizing_Limit_Refusal(float lower, float upper) {
  if (!(upper > 0)) return "Unacceptable Upper Check Limit...";
  if (!(lower > 0)) return "Unacceptable Lower Check Limit...";
  return {};
}

}  // namespace kx
