// What the regulator and monitor station declares besides its screen: its schematic and its
// design grids.
#pragma once

#include "stations/engine/schematic_geometry.h"
#include "stations/engine/station_design.h"

namespace kx {

// The regulator and monitor station: 11325 by 1575 twips; pipes ln 203 supply, 200
// intermediate, 201 downstream, 202 outlet over their underlays 1, 2, 4, 5; sensing lines ln
// 100 to 106; the upstream regulator img 100 to 104 and the downstream one img 200 to 203, in
// their colours, over the underlays img 0 and 1; labels LBL 1000 to 1005.
const Schematic_Geometry& Monitor_Schematic();

// The design grids: 3 limits, 12 requirement rows (supply, intermediate, downstream-outlet,
// instrument piping); no "N/A" among the steel grades. Sections: 0 supply, 1 intermediate,
// 2 downstream-outlet (COMP 2 and 3).
const Design_Grid_Rows& Monitor_Design_Grid();

}  // namespace kx
