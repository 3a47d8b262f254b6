// Gas lost by permeation through the walls of plastic pipe: Q = K x S x P, with K the
// permeability in ft3-mil/(ft2-day-atm), P the average pressure in atmospheres and S the sum,
// over the pipe segments of a component list, of each segment's outside wall area (ft2)
// divided by its wall thickness (mils).
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

// S over the list, ft2 per mil: only pipe segments ("P" lines) whose code the pipe table has
// count; fittings and unknown codes add nothing.
double Permeation_Area_Sum(const std::vector<std::string>& entries);

// The controls of the Pipe Permeation screen: DAT 0 the average pressure, DAT 1 the
// permeability (with CMD 101, its selection list), COMP 0 the pipe segments; results DAT 100
// the lost gas volume per the time unit of UNIT_LST 102, DAT 101 the total pipe area per the
// wall-thickness unit of UNIT_LST 103. Each field's unit list carries its number.
namespace perm {
inline constexpr int Pressure = 0, Permeability = 1, Segments = 0, Lost_Volume = 100, Area_Ratio = 101,
                     Volume_Time_Units = 102, Area_Thickness_Units = 103, Select_Permeability = 101;
// The captions (LBL 0 and 2 those of the two "per" units) and the two headings.
inline constexpr int Pressure_Label = 6, Permeability_Label = 8, Lost_Volume_Label = 4, Area_Ratio_Label = 1,
                     Volume_Per_Label = 0, Area_Per_Label = 2, Conditions_Heading = 9, Segments_Heading = 11;
// The frames (FRM) by their captions, and the buttons (CMD) under the segment list.
inline constexpr int Pipe_Frame = 0, Results_Frame = 1;
inline constexpr int Add_Segment = 7, Insert_Segment = 8, Delete_Segment = 9, Clear_Segments = 10;
}  // namespace perm

// The Pipe Permeation screen's calculation: the lost volume Q and the area ratio S.
Calc_Outcome Run_Pipe_Perm(const Calc_Snapshot& in);

}  // namespace kx
