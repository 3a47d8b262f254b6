// The controls the four small pipe calculators (Velocity, Reynolds Number, Pipe Hydraulic
// Diameter and Pipe Flow Area) have alike; each screen's own names are beside its calculation
// and take these in.
#pragma once

namespace kx {

namespace small_pipe {
// DAT_LST 0 the pipe size (a pipe code or a number; its unit list is UNIT_LST 0), with the pipe
// selection "?" CMD 14 and the pipe data "i" CMD 15 beside it; LST 0 the calculation method.
// DAT 1 is the wall a table pipe fills on the two dimension screens. The frames (FRM): 0 the
// calculation method, 1 the data, 2 the calculated values.
inline constexpr int Size = 0, Method = 0, Pipe_Button = 14, Pipe_Data_Button = 15, Table_Wall = 1;
inline constexpr int Method_Frame = 0, Data_Frame = 1, Results_Frame = 2;
}  // namespace small_pipe

// The flow data of Velocity and Reynolds Number, which print it alike: DAT 1 the flow rate,
// 2 the pressure, 3 the elevation (or the atmospheric pressure entered), 4 the flowing
// temperature, each with its unit list of the same number.
namespace flow_data {
inline constexpr int Flow = 1, Pressure = 2, Elevation = 3, Temperature = 4;
}  // namespace flow_data

}  // namespace kx
