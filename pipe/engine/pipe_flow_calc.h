// The Pipe Flow calculation, free of the screen: it reads a snapshot of the screen's controls,
// checks the inputs in their order, works out the atmospheric pressures, the average pressure
// and temperature and the compressibilities, assembles the case for the solver and returns
// the results by control. The screen shows what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

// The inside diameter (inches) a pipe field's text stands for: the loaded pipe table's inside
// diameter of a pipe code, or a typed diameter in the unit of `unit_factor` (a number, or the
// number a sizing run left before " - (... Sized)"). A text that is neither, such as a pipe
// code that is not in the loaded table, stands for no diameter (nullopt): it is never read as
// the number it starts with.
std::optional<double> Pipe_Field_Diameter(const std::string& text, double unit_factor);

// The volume unit and its size in cubic feet that go with a flow unit ("MCFH" -> 1000, "Mcf").
std::pair<double, std::string> Volume_Unit_Of(const std::string& flow_unit);

// The equations that use the pipe wall roughness.
bool Uses_Roughness(int eq_code);

// Atmospheric pressures (psia) of a run: the site's at the inlet, at the outlet and at their
// mean, whatever unit the pressures are typed in.
struct Atm_Pressures {
  float Mean = 0, In = 0, Out = 0;
};

// The thermal inputs the solver asks for while it solves; false after a notice (or when
// there is nothing to calculate), and the temperatures then stay as they are.
bool Pipe_Flow_Thermal_Inputs(const Calc_Snapshot& in, Calc_Dialogue& dialogue, Thermal_Inputs& out);

// A run's outcome and the values the report prints besides the shown results. The
// atmospheric pressures are set once they are worked out (Atm_Set), the compressibilities
// and the velocity limit once the solver has solved (Solved).
struct Pipe_Flow_Run : Calc_Outcome {
  bool Atm_Set = false;
  bool Solved = false;
  Atm_Pressures Atm;
  float Velocity_Limit = 0;
  float Compressibility = 1, Base_Compressibility = 1;
  std::int16_t Violation_Ignored = 0;
};

// The calculation. Unknown: the snapshot's solve_for, 0 Diameter to 6 Out Pressure. A result
// that is no finite number raises Calc_Fault; `out` then keeps what the run had worked out.
void Run_Pipe_Flow(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Pipe_Flow_Run& out);
Pipe_Flow_Run Run_Pipe_Flow(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
