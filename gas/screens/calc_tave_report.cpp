// The Average Temperature report. Placeholder until the report layouts land: printing
// produces nothing yet.
#include "gas/screens/calc_tave.h"

namespace kx {

void CalcTAve::Print_Calc() {}

}  // namespace kx
