#include "design/engine/pe_temp_adj_calc.h"

#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/pipe_design.h"

namespace kx {

Calc_Outcome Run_PE_Temp_Adjust(const Calc_Snapshot& in, int method, const std::string& value_2,
                                const std::string& temp_2) {
  Calc_Outcome out;
  const float f = in.Factor("PUS", 0);
  const float s = in.Single_Value(0) * f;
  const float s2 = static_cast<float>(Text_To_Value(value_2));
  // Temperatures on the 460 scale; the rating temperature is read as degrees Fahrenheit.
  const float tr = in.Single_Value(1) + 460;
  const float t2 = static_cast<float>(Text_To_Value(temp_2)) + 460;
  const float tk = Convert_Temp(in.Unit(2), "R", in.Single_Value(2));
  const float t = tk - 459.67f + 460;
  if (!(s > 0)) return out.Refuse("Unacceptable Rated Value...", Control_Ref{Role::DAT, 0}), out;
  if (!(tr > 0)) return out.Refuse("Unacceptable Rated Temperature Value...", Control_Ref{Role::DAT, 1}), out;
  if (!(tk > 0)) return out.Refuse("Unacceptable Operating Temperature Value...", Control_Ref{Role::DAT, 2}), out;
  float adjusted = 0;
  if (method == 0) {
    std::string refusal;
    if (!Calc_PPI_Temp_Adj(s, tr, t, adjusted, refusal)) return out.Refuse(refusal), out;
  } else {
    adjusted = Calc_PPI_Temp_Interpolate(s, tr, s2, t2, t);
  }
  const double shown = static_cast<double>(adjusted) / f;
  if (!std::isfinite(shown)) throw Calc_Fault{};
  out.Show({Role::DAT, 100}, General_Number_Text(shown));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
