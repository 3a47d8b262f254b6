// The orifice meter calculation, free of the screen: reads the meter run from a snapshot of
// the screen, checks it in order, asks the chosen method's range questions, runs the method's
// equation and returns the solved quantity, the two velocities and the detail text.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "meters/engine/meter_support.h"

namespace kx {

// The controls of the orifice screen: DAT_LST 0 the tube size (a pipe code or a diameter in
// UNIT_LST 0); DAT 1 orifice size, 2 differential, 3 flow, 4 static pressure, 5 elevation or
// atmospheric pressure, 6 flowing temperature, 7 / 8 orifice / tube reference temperatures
// (UNIT_LST 7), 9 / 10 orifice / tube expansion coefficients (UNIT_LST 9), 11 / 12 entered base
// / flowing compressibility; LST 0 the method; LBL 2 and 3 the captions of the differential
// and static tap options. Results: DAT 101 tube velocity, 102 the detail text, 103 orifice
// velocity (UNIT_LST 101). Option buttons OPT 0 to 2 the differential taps (their index the
// tap code: 0 flange, 1 pipe, 2 corner), OPT 3 and 4 the static tap (3 upstream, 4
// downstream). The tube size, method, tube velocity, detail and frames are the differential
// meters' (dp_meter).
namespace orf {
using namespace dp_meter;
inline constexpr int Orifice_Size = 1, Differential = 2, Flow = 3, Pressure = 4, Elevation = 5, Temperature = 6,
                     Orifice_Ref_Temp = 7, Tube_Ref_Temp = 8, Orifice_Expansion = 9, Tube_Expansion = 10, Z_Base = 11,
                     Z_Flowing = 12, Orifice_Velocity = 103;
inline constexpr int Taps_Caption = 2, Static_Tap_Caption = 3, Orifice_Velocity_Label = 1, Detail_Label = 13;  // LBL
inline constexpr int Base_Conditions = 5;  // CMD, the base-conditions button
// CMD, the pipe selection "?" and pipe data "i" beside the tube size; the "?" beside each
// expansion factor that picks a thermal expansion coefficient.
inline constexpr int Pipe_Button = 14, Pipe_Data_Button = 15, Orifice_Expansion_Button = 109,
                     Tube_Expansion_Button = 110;
}  // namespace orf
inline constexpr int Orifice_Flange_Taps = 0, Orifice_Pipe_Taps = 1, Orifice_Corner_Taps = 2;
inline constexpr int Orifice_Static_Upstream = 3, Orifice_Static_Downstream = 4;
// The tap location code: the first differential tap option set, 0 when none is; the static
// tap code: the first static option set, 3 when none is.
int Orifice_Tap_Code(const Calc_Snapshot& in);
int Orifice_Static_Tap_Code(const Calc_Snapshot& in);

// Which inputs a method uses: the tube's reference temperature and expansion (1992 and ISO
// 5167), the differential tap options beyond flange and pipe (corner: ISO 5167 only) and the
// static tap location (the AGA 3 methods).
bool Orifice_Uses_Tube_Expansion(int method);
bool Orifice_Uses_Corner_Taps(int method);
bool Orifice_Uses_Static_Tap(int method);

// What a run worked out besides the results: kept by the screen for its report.
struct Orifice_Run : Calc_Outcome {
  float Atm_Pressure = 0;    // psia
  float Zb = 1, Zf = 1;      // as the equation left them
  float Velocity_Limit = 0;  // ft/s
  bool Violation = false;    // a range question was answered Yes
  std::string Detail;        // the equation's detail text, lines ended by CR LF
};

// solve_for: 1 orifice size, 2 differential, 3 flow rate.
Orifice_Run Run_Orifice(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
