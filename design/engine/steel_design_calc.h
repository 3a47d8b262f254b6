// The steel pipe design screen's calculation: P = 2 S t / D x F x E x T solved for the outside
// diameter, wall thickness, SMYS or design pressure, with the factors of the entries selected
// in the design-code, class, exception or facility, joint and temperature lists.
#pragma once

#include "common/calc_outcome.h"

namespace kx {

// The controls of Steel Pipe Design: LST 4 the design code, LST 0 the class location, LST 1
// its exceptions (US DOT) or facility (B31.8), LST 2 the longitudinal joint, LST 3 the
// operating temperature; DAT 101 to 103 the design, joint and temperature derating factors of
// those lists and DAT 104 the overall factor; DAT_LST 0 a pipe code or an outside diameter (with
// UNIT_LST 0, the pipe buttons CMD 14 and 15), DAT 1 the wall, DAT 2 the SMYS (its selection
// list CMD 102), DAT 3 the design pressure. The pipe, wall, SMYS and pressure are solved for.
namespace sdesign {
inline constexpr int Class_Location = 0, Exceptions = 1, Joint = 2, Operating_Temperature = 3, Design_Code = 4;
inline constexpr int Pipe = 0, Wall = 1, SMYS = 2, Pressure = 3, Design_Factor = 101, Joint_Factor = 102,
                     Temperature_Factor = 103, Overall_Factor = 104, Select_Pipe = 14, Pipe_Info = 15,
                     Select_SMYS = 102;
// The captions whose numbers are not their control's, and the heading over the factors.
inline constexpr int Class_Label = 6, Exceptions_Label = 4, Joint_Label = 8, Temperature_Label = 9, Overall_Label = 1,
                     Value_Heading = 5;
// The frames (FRM) by their captions; Factors_Frame "Design Factors..." holds the lists and their factors.
inline constexpr int Method_Frame = 0, Factors_Frame = 1, Pipe_Frame = 2;
}  // namespace sdesign

// The factors of the selected entries: the design factor F by design code (LST 4), class
// (LST 0) and exception or facility (LST 1); E = the joint entry's code / 100 (LST 2); T = the
// temperature entry's code / 1000 (LST 3). 0 for a list without a selection, F 0 without a
// design code.
struct Steel_Factors {
  float F = 0, E = 0, T = 0;
  float Overall() const { return F * E * T; }
};
Steel_Factors Steel_Factors_Of(const Calc_Snapshot& in);

// DAT_LST 0 a pipe code or an outside diameter (UNIT_LST 0), DAT 1 the wall, DAT 2 the SMYS
// (UNIT_LST 2), DAT 3 the pressure (UNIT_LST 3); solve_for 0 to 3 names the unknown. The
// solved value goes into its own field, the overall factor into DAT 104.
Calc_Outcome Run_Steel_Design(const Calc_Snapshot& in);

}  // namespace kx
