// The controls of the Station MatchMaker, besides those every MatchMaker has (namespace mm):
// DAT 4 the outlet pressure (UNIT_LST 4); LBL 0 the type's caption, 1 the flow's, 3 the
// minimum and 2 the maximum inlet pressure's, 4 the outlet pressure's. Grid columns 7 and 8
// hold a station's file and drawing names.
#pragma once

#include "devices/engine/device_matchmaker.h"

namespace kx::msta {
using namespace mm;
inline constexpr int Outlet_Pressure = 4;
inline constexpr int Type_Label = 0, Flow_Label = 1, Min_Inlet_Label = 3, Max_Inlet_Label = 2;
inline constexpr int File_Column = 7, Drawing_Column = 8;
}  // namespace kx::msta
