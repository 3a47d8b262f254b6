/*
 * Solves circular pipe dimensions in two runs, each taking a const snapshot of the screen and
 * returning an outcome. A run scales typed values by their unit factors, takes a table pipe's
 * values as they stand, checks the known quantities, solves the remaining one and divides the
 * factor back out for display. Run_Pipe_Id passes the solve to one of three relations that
 * overwrite the unknown in place, while Run_Pipe_Area does its own arithmetic. The checks have to
 * come first, because the relations themselves test only one divisor.
 */
#include "pipe/engine/pipe_dims_calc.h"

#include <algorithm>
#include <cmath>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr double PPI_Factor = 2.12;
constexpr double Pi_As_Written = 3.141592654;
constexpr Control_Ref OD_Field{Role::DAT_LST, small_pipe::Size};

// The order of the arguments matters: std::max returns its first one when the comparison fails, so
// a NaN becomes 0 as a negative does.
float Not_Negative(double v) { return static_cast<float>(std::max(0.0, v)); }

struct Pipe_Row {
  bool found = false;
  float od = 0, wall = 0;
};

Pipe_Row Row_Of(const std::string& code) {
  Pipe_Row row;
  float id = 0, roughness = 0, efficiency = 0, smys = 0;
  // The size and wall are meant to be read only when found is true; the other table values are
  // dropped.
  row.found = Get_Pipe_Data(code, row.od, row.wall, id, roughness, efficiency, smys);
  return row;
}

// A result field's colour against 0: red when the value is not above it.
Result_Color Zero_Color(float value) {
  return Limit_Color(0, value, 1) == Color_Red ? Result_Color::Red : Result_Color::Normal;
}

}  // namespace

void Calc_OD_Wall(int solve_for, float& od, float& t, float& id) {
  using namespace pid;
  if (solve_for == Outside_Diameter) od = static_cast<float>(double(id) + 2.0 * t);
  if (solve_for == Wall) t = Not_Negative((double(od) - id) / 2.0);
  if (solve_for == Inside_Diameter) id = Not_Negative(double(od) - 2.0 * t);
}

void Calc_PPI_DR(int solve_for, float& od, float& dr, float& id) {
  using namespace pid;
  if (solve_for == Outside_Diameter) {
    // Compared as a float because dr is one: against the double 2.12 the quotient would miss 1 by
    // a hair, and the divisor would be tiny instead of zero. A smaller ratio makes the divisor
    // negative, and the result becomes 0.
    if (dr == static_cast<float>(PPI_Factor)) throw Calc_Fault{};
    od = Not_Negative(id / (1.0 - PPI_Factor / dr));
  }
  // With an outside diameter of 10 and an inside one of 8, the ratio is 2.12 / (1 - 0.8) = 10.6.
  // Equal diameters would divide by zero, so the caller has to rule them out.
  if (solve_for == Wall) dr = Not_Negative(PPI_Factor / (1.0 - double(id) / od));
  if (solve_for == Inside_Diameter) id = Not_Negative((1.0 - PPI_Factor / dr) * od);
}

void Calc_PPI_Wall(int solve_for, float& od, float& t, float& id) {
  using namespace pid;
  if (solve_for == Outside_Diameter) od = static_cast<float>(double(id) + PPI_Factor * t);
  if (solve_for == Wall) t = Not_Negative((double(od) - id) / PPI_Factor);
  if (solve_for == Inside_Diameter) id = Not_Negative(double(od) - PPI_Factor * t);
}

Calc_Outcome Run_Pipe_Id(const Calc_Snapshot& in) {
  using namespace pid;
  Calc_Outcome out;
  const int method = in.Code(Role::LST, Method);
  if (method < 0) {
    out.Refuse("Unacceptable Calculation Method - Select A Method...", Control_Ref{Role::LST, Method});
    return out;
  }
  if (method > 3) {
    out.Stop();
    return out;
  }
  const int solve = in.solve_for;
  const bool dr_method = method == 1;
  const float f = in.Factor("DUS", Outside_Diameter);
  const std::string& od_text = in.Text(Role::DAT_LST, Outside_Diameter);
  const Pipe_Row row = Row_Of(od_text);
  float od = row.found ? row.od : static_cast<float>(Text_To_Value(od_text)) * f;
  // The customary and conservative methods take a table pipe's exact wall; the PPI wall
  // method takes the wall as shown.
  float second = dr_method                   ? in.Single_Value(Wall)
                 : (method != 2 && row.found) ? row.wall
                                              : in.Single_Value(Wall) * f;
  float id = in.Single_Value(Inside_Diameter) * f;

  // Written as !(x > 0) so that a NaN is refused along with zero and negatives. The quantity being
  // solved is exempt here and below, since its field need not hold a usable value.
  if (!(od > 0) && solve != Outside_Diameter) {
    out.Refuse("Unacceptable Outside Diameter Value...", OD_Field);
    return out;
  }
  if (!(second > 0) && solve != Wall) {
    out.Refuse(dr_method ? "Unacceptable Dimension Ratio Value..." : "Unacceptable Wall Thickness Value...", Dat(Wall));
    return out;
  }
  if (!(id > 0) && solve != Inside_Diameter) {
    out.Refuse("Unacceptable Inside Diameter Value...", Dat(Inside_Diameter));
    return out;
  }
  // Refusing an inside diameter that reaches the outside one also keeps the divisor of the
  // dimension ratio solve above zero.
  if (solve == Wall && !(static_cast<float>(od - id) > 0)) {
    out.Refuse("Unacceptable Outside Or Inside Diameter Value...", Dat(Inside_Diameter));
    return out;
  }
  if (solve < Outside_Diameter || solve > Inside_Diameter) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  // A wall that leaves no bore (a ratio at or below the PPI factor) is no pipe: no inside
  // diameter, nor an outside one around a bore, comes from it.
  const bool no_bore = dr_method ? !(second > static_cast<float>(PPI_Factor))
                                 : !(static_cast<double>(od) - (method == 2 ? PPI_Factor : 2.0) * second > 0);
  // A ratio without a bore spoils both diameter solves. A wall can only spoil the inside one: an
  // outer diameter of 4 with a wall of 2 leaves 4 - 2 * 2 = 0 and is refused. When the outside
  // diameter is solved from a wall, od still holds the field's value, so no_bore says nothing
  // about the result.
  if (solve != Wall && no_bore && (dr_method || solve == Inside_Diameter)) {
    out.Refuse(dr_method ? "Unacceptable Dimension Ratio Value..." : "Unacceptable Wall Thickness Value...", Dat(Wall));
    return out;
  }
  if (dr_method)
    Calc_PPI_DR(solve, od, second, id);
  else if (method == 2)
    Calc_PPI_Wall(solve, od, second, id);
  else
    Calc_OD_Wall(solve, od, second, id);

  // The outside diameter follows the decimals of the second field.
  if (solve == Outside_Diameter) out.Show(OD_Field, Result_Value_Text(od / f, in.Decimals(Wall)));
  // A dimension ratio has no unit, so only a wall is divided by the length factor.
  if (solve == Wall) out.Show_Value(Wall, dr_method ? second : second / f, in.Decimals(Wall), "", Zero_Color(second));
  if (solve == Inside_Diameter) out.Show_Value(Inside_Diameter, id / f, in.Decimals(Inside_Diameter), "", Zero_Color(id));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Calc_Outcome Run_Pipe_Area(const Calc_Snapshot& in) {
  using namespace parea;
  Calc_Outcome out;
  const int solve = in.solve_for;
  const float fd = in.Factor("DUS", Outside_Diameter), fa = in.Factor("AUS", Area);
  const std::string& od_text = in.Text(Role::DAT_LST, Outside_Diameter);
  const Pipe_Row row = Row_Of(od_text);
  float od = row.found ? row.od : static_cast<float>(Text_To_Value(od_text)) * fd;
  // A table pipe's wall replaces the wall field, also when the outside diameter is the unknown.
  float t = row.found ? row.wall : in.Single_Value(Wall) * fd;
  // This bore counts only when the area is solved; the other two solves replace it with one worked
  // out from the area.
  float id = od - 2 * t;
  float area = in.Single_Value(Area) * fa;

  if (solve != Outside_Diameter && !(od > 0)) {
    out.Refuse("Unacceptable Outside Diameter Value...", OD_Field);
    return out;
  }
  // A wall must be above 0 and leave a bore; a thick wall (over a quarter of the outside
  // diameter) is a real pipe and passes.
  if (solve != Wall && (!(t > 0) || (solve != Outside_Diameter && !(id > 0)))) {
    out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall));
    return out;
  }
  if (solve != Area && !(area > 0)) {
    out.Refuse("Unacceptable Flow Area Value...", Dat(Area));
    return out;
  }
  if (solve < Outside_Diameter || solve > Area) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  if (solve == Area) {
    // An outside diameter of 4.5 with a wall of 0.25 has a bore of 4, which gives 16 * 3.141592654
    // / 4, about 12.57.
    area = static_cast<float>(std::pow(double(id), 2) * Pi_As_Written / 4);
    out.Show_Value(Area, area / fa, in.Decimals(Area), "", Zero_Color(id));
  } else {
    // Inverts the circle area: 12.57 gives back a bore of about 4, from which a wall of 0.25 makes
    // an outside diameter of 4.5.
    id = static_cast<float>(std::pow(area * 4 / Pi_As_Written, 0.5));
    if (solve == Outside_Diameter) {
      od = 2 * t + id;
      out.Show(OD_Field, Result_Value_Text(od / fd, in.Decimals(Wall)));
    } else {
      // An area wider than the pipe's outside leaves no wall to solve.
      if (!(static_cast<double>(od) - id > 0)) {
        out.Refuse("Unacceptable Flow Area Value...", Dat(Area));
        return out;
      }
      // Half the difference, as the wall lies on both sides of the bore: (4.5 - 4) / 2 = 0.25.
      t = Not_Negative((double(od) - id) / 2);
      out.Show_Value(Wall, t / fd, in.Decimals(Wall), "", Zero_Color(t));
    }
  }
  // Reached only after a result is shown; the refusals above return without setting Done.
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
