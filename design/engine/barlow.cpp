#include "design/engine/barlow.h"

#include <cmath>
#include <limits>

#include "common/calc_outcome.h"

namespace kx {

namespace {

// The stored Single, or a fault for a divisor of 0 or a value beyond the Single range.
float Stored(double numerator, double divisor) {
  if (divisor == 0) throw Calc_Fault{};
  const double v = numerator / divisor;
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw Calc_Fault{};
  return static_cast<float>(v);
}

}  // namespace

void Solve_Barlow(const std::string& key, float& D, float& t, float& S, float& P, float& F) {
  if (key == "D")
    D = Stored(2.0 * S * t * F, P);
  else if (key == "T")
    t = Stored(double(D) * P, 2.0 * S * F);
  else if (key == "S")
    S = Stored(double(D) * P, 2.0 * t * F);
  else if (key == "P")
    P = Stored(2.0 * S * t * F, D);
}

}  // namespace kx
