#include "gas/engine/elevation.h"

#include <cmath>
#include <limits>

#include "common/engineering.h"
#include "gas/engine/calc_zf.h"

namespace kx {

float Calc_Elev(float pressure, std::int16_t method) {
  const double p = pressure;
  const double sea_level = 14.696f;  // the Single nearest 14.696, as the forward formulas' divisor
  double x;
  switch (method) {
    case 1:
      if (pressure == 14.73f) return 0.0f;
      [[fallthrough]];
    case 6: x = (818684.85 - 55545 * p) / (p + 14.55); break;
    case 2: x = (288.15 - std::pow(p / 14.69, 1 / 5.256) * 288.15) / 0.0019811; break;
    case 3: x = (806344.78 - 54735 * p) / (p + 14.54); break;
    case 4:
      if (!(p > 0)) throw Engineering_Fault("elevation of this atmospheric pressure");
      x = Calc_Log10(sea_level / p) / 0.0000157;
      break;
    case 5: x = (1 - std::pow(p / sea_level, 1 / 5.2554)) / 6.86e-6; break;
    case 7: x = (1 - std::pow(p / sea_level, 1 / 5.2559)) / 6.8754e-6; break;
    default: return 0.0f;
  }
  if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max())
    throw Engineering_Fault("elevation of this atmospheric pressure");
  return static_cast<float>(x);
}

}  // namespace kx
