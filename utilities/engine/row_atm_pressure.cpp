#include "utilities/engine/row_atm_pressure.h"

#include "common/units.h"
#include "gas/engine/calc_zf.h"

namespace kx {

float Row_Atm_Pressure(const Calc_Snapshot& in, int pressure_list, int row, std::int16_t patm_method) {
  const float h = in.Single_Value(row);
  if (Is_Abs_Unit(in.Unit(pressure_list))) return 0;
  if (patm_method == 11) return h * in.Factor("PUS", row);
  const float elevation = h * in.Factor("LUS", row);
  return Calc_Patm(elevation, elevation, patm_method);
}

}  // namespace kx
