// Dimensions of a circular pipe: the hydraulic (inside) diameter from the outside diameter
// and the wall thickness or the polyethylene dimension ratio, and the flow area from the
// outside diameter and the wall; each solved for any one of its three quantities.
#pragma once

#include "common/calc_outcome.h"
#include "pipe/engine/small_pipe_controls.h"

namespace kx {

// The controls of the Pipe Hydraulic Diameter screen: LST 0 the method, DAT_LST 0 the outside
// diameter (a pipe code or a number), DAT 1 the wall thickness or the dimension ratio, DAT 2
// the inside diameter, all in UNIT_LST 0. solve_for is the field's number.
namespace pid {
using namespace small_pipe;
inline constexpr int Outside_Diameter = 0, Wall = 1, Inside_Diameter = 2;
}  // namespace pid

// The controls of the Pipe Flow Area screen: DAT_LST 0 the outside diameter (a pipe code gives
// its wall too), DAT 1 the wall in the diameter's unit list UNIT_LST 0, DAT 2 the flow area in
// UNIT_LST 2. solve_for is the field's number.
namespace parea {
using namespace small_pipe;
inline constexpr int Outside_Diameter = 0, Wall = 1, Area = 2;
}  // namespace parea

// The three relations of the hydraulic diameter, each solving the quantity of `solve_for`
// (0 outside diameter, 1 wall thickness or dimension ratio, 2 inside diameter) in place; a
// negative result becomes 0. Single precision in and out, the arithmetic in double.
// Customary and conservative: ID = OD - 2 t.
void Calc_OD_Wall(int solve_for, float& od, float& t, float& id);
// PPI dimension ratio: ID = OD (1 - 2.12 / DR). A dimension ratio equal to 2.12 (as a
// Single) leaves no divisor when the outside diameter is solved: a Calc_Fault.
void Calc_PPI_DR(int solve_for, float& od, float& dr, float& id);
// PPI wall thickness: ID = OD - 2.12 t.
void Calc_PPI_Wall(int solve_for, float& od, float& t, float& id);

// The hydraulic diameter screen: LST 0 the method (0 and 3 outside diameter and wall, 1 PPI
// DR, 2 PPI wall), DAT_LST 0 the outside diameter (a pipe code or a number), DAT 1 the wall or
// DR, DAT 2 the inside diameter, one length unit UNIT_LST 0; solve_for 0, 1 or 2.
Calc_Outcome Run_Pipe_Id(const Calc_Snapshot& in);

// The flow area screen: DAT_LST 0 the outside diameter (a pipe code gives its wall too),
// DAT 1 the wall in the diameter unit UNIT_LST 0, DAT 2 the flow area in UNIT_LST 2;
// solve_for 0, 1 or 2.
Calc_Outcome Run_Pipe_Area(const Calc_Snapshot& in);

}  // namespace kx
