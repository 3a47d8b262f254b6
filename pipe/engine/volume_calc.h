// Gas content of pipe segments and of containers: the physical volume, and the standard
// volume of gas the pipe or container holds at a pressure and temperature (base conditions of
// the screen's gas-property record).
#pragma once

#include <cstdint>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// What the reports print besides the shown results.
struct Volume_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia
  float Base_Compressibility = 1, Flowing_Compressibility = 1;
  std::int16_t Violation_Ignored = 0;
};

// The controls of Pipe Volume: COMP 0 the segments, DAT 0 pressure, DAT 1 elevation (or the
// atmospheric pressure for method 11), DAT 2 temperature; UNIT_LST 100 the volume unit, 101 and
// 102 the diameter and length units of the pipe equivalent. Results DAT 100 empty, 101 the pipe
// equivalent, 102 filled, 103 physical volume, in FRM 2 with the pipe equivalent's unit lists.
namespace pipe_volume {
inline constexpr int Segments = 0, Pressure = 0, Elevation = 1, Temperature = 2, Empty_Volume = 100,
                     Pipe_Equivalent = 101, Filled_Volume = 102, Physical_Volume = 103;
inline constexpr int Diameter_Units = 101, Length_Units = 102;  // UNIT_LST
inline constexpr int Segments_Frame = 0, Conditions_Frame = 1, Results_Frame = 2;  // FRM
// The buttons (CMD) under the segment list.
inline constexpr int Add_Segment = 7, Insert_Segment = 8, Delete_Segment = 9, Clear_Segments = 10;
}  // namespace pipe_volume

Volume_Run Run_Pipe_Volume(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

// The container shapes, the codes of the shape list.
enum Container_Shape { Shape_Pipe = 0, Shape_Spherical_Ends = 1, Shape_Flat_Ends = 2, Shape_Sphere = 3, Shape_Box = 4 };
// Whether a shape has a length (height) and a depth.
bool Shape_Has_Length(int shape);
bool Shape_Has_Depth(int shape);

// The controls of the Container Volume screen: LST 0 the shape, DAT_LST 0 the diameter or
// width (a pipe code of the table gives its inside diameter; with "?" CMD 14 and "i" CMD 15),
// DAT 1 the length or height, 2 the depth (in the length's unit list), 3 the elevation or the
// atmospheric pressure, 4 the filled pressure (under LBL 10), 5 the filled temperature (under
// LBL 9), 6 and 7 the entered base and filled compressibilities; results DAT 100 the physical
// volume (in UNIT_LST 100), 101 the content with its unit. FRM 0 the shape, 1 its data, 2 the
// calculated values.
namespace container {
inline constexpr int Size = 0, Length = 1, Depth = 2, Elevation = 3, Pressure = 4, Temperature = 5, Z_Base = 6,
                     Z_Filled = 7, Physical_Volume = 100, Content_Volume = 101;
inline constexpr int Shape = 0;  // LST
inline constexpr int Pressure_Label = 10, Temperature_Label = 9;
inline constexpr int Shape_Frame = 0, Data_Frame = 1, Results_Frame = 2;
}  // namespace container

// Container Volume (its controls: namespace container).
Volume_Run Run_Container_Volume(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
