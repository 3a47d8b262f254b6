#include "design/engine/pe_temp_adj_calc.h"

#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/pipe_design.h"

namespace kx {

Calc_Outcome Run_PE_Temp_Adjust(const Calc_Snapshot& in, int method, const std::string& value_2,
                                const std::string& temp_2) {
  using namespace petadj;
  Calc_Outcome out;
  const float f = in.Factor("PUS", Rated_Value);
  const float s = in.Single_Value(Rated_Value) * f;
  const float s2 = static_cast<float>(Text_To_Value(value_2));
  // Temperatures on the 460 scale; the rating temperature is read as degrees Fahrenheit.
  const float tr = in.Single_Value(Rated_Temperature) + 460;
  const float t2 = static_cast<float>(Text_To_Value(temp_2)) + 460;
  const float tk = Convert_Temp(in.Unit(Operating_Temperature), "R", in.Single_Value(Operating_Temperature));
  const float t = tk - 459.67f + 460;
  if (!(s > 0)) return out.Refuse("Unacceptable Rated Value...", Control_Ref{Role::DAT, Rated_Value}), out;
  if (!(tr > 0))
    return out.Refuse("Unacceptable Rated Temperature Value...", Control_Ref{Role::DAT, Rated_Temperature}), out;
  if (!(tk > 0))
    return out.Refuse("Unacceptable Operating Temperature Value...", Control_Ref{Role::DAT, Operating_Temperature}),
           out;
  float adjusted = 0;
  if (method == 0) {
    std::string refusal;
    if (!Calc_PPI_Temp_Adj(s, tr, t, adjusted, refusal)) return out.Refuse(refusal), out;
  } else {
    adjusted = Calc_PPI_Temp_Interpolate(s, tr, s2, t2, t);
  }
  const double shown = static_cast<double>(adjusted) / f;
  if (!std::isfinite(shown)) throw Calc_Fault{};
  out.Show({Role::DAT, Adjusted_Value}, General_Number_Text(shown));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
