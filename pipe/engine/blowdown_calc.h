// The Blowdown Time calculation on a snapshot of its screen: reads the segments, pressures,
// stacks and time, checks them in order, solves the marked quantity by Solve_Blowdown and
// gives the vented and remaining gas volumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The six entries of each choke list: the factor, then the valve it belongs to.
const std::vector<std::string>& Choke_Entries();

struct Blowdown_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia
  float Z1 = 1, Z2 = 1;    // at the initial and final pressures
  std::int16_t Violation_Ignored = 0;
};

// A solved quantity past the end of the blowdown is refused: the final pressure (the time is
// longer than the blowdown takes), or the first stack's diameter or choke factor (the other
// stacks empty the segment within the time by themselves).
extern const char* const Blown_Down_Sooner;
extern const char* const Other_Stacks_Suffice;

// The controls of the blowdown screen. COMP 0 the segments; DAT 0 and 1 the initial and final
// pressures (UNIT_LST 0 their unit), DAT 8 the elapsed time to blow down to the final pressure,
// DAT 9 the elevation (or atmospheric pressure), DAT 10 the temperature (captioned by LBL 0);
// DAT_LST 2 and 3 the first stack's diameter (UNIT_LST 2, the unit of every stack) and choke
// factor, DAT_LST 4 and 5 the second stack's (in use with CK 4, its diameter captioned by
// LBL 12), DAT_LST 6 and 7 the third's (CK 6, LBL 13); DAT 100 the vented volume and DAT 101
// the remaining volume (captioned by LBL 3), both in UNIT_LST 100. solve_for, the CALC of the
// quantity: the initial or final pressure, the first stack's diameter or choke, or the time.
// CMD 114, 116 and 118 pick each stack's pipe, the "i" beside each shows its data.
namespace blowdown {
inline constexpr int Segments = 0, Initial_Pressure = 0, Final_Pressure = 1, Stack_Diameter = 2, Choke_Factor = 3,
                     Stack2_Diameter = 4, Stack2_Choke = 5, Stack3_Diameter = 6, Stack3_Choke = 7, Elapsed_Time = 8,
                     Elevation = 9, Temperature = 10, Vented_Volume = 100, Remaining_Volume = 101;
inline constexpr int Stack2_In_Use = 4, Stack3_In_Use = 6;  // CK
inline constexpr int Temperature_Label = 0, Remaining_Volume_Label = 3, Stack2_Diameter_Label = 12,
                     Stack3_Diameter_Label = 13;                                    // LBL
inline constexpr int Stack_Picker = 114, Stack2_Picker = 116, Stack3_Picker = 118;  // CMD, "i" one after
// The frames (FRM) by their captions; the pipe data's headings (LBL) over the conditions and the segments, and the
// buttons (CMD) under the segment list.
inline constexpr int Pipe_Frame = 0, Stack_Frame = 1, Time_Frame = 2, Results_Frame = 3;
inline constexpr int Conditions_Heading = 99, Segments_Heading = 11;
inline constexpr int Add_Segment = 11, Delete_Segment = 9, Insert_Segment = 8, Clear_Segments = 10;
}  // namespace blowdown

// The run of the screen above; `stack3_enabled`: CK 6 can be used.
Blowdown_Run Run_Blowdown(const Calc_Snapshot& in, const Gas_Record& gas, bool stack3_enabled, Calc_Dialogue& dialogue);

}  // namespace kx
