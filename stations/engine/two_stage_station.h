// The two-stage regulator and relief-valve station: two stages in series (supply piping,
// regulator, intermediate piping, relief valve with its stack), sharing the outlet piping.
#pragma once

#include "stations/engine/schematic_geometry.h"

namespace kx {

// The station's pages by number, as the schematic, the blinking and the error marks name them:
// General; the first stage's Supply, Regulator, Intermediate, Relief and Stack; the same of
// the second stage; Outlet; Compliance.
enum Two_Stage_Page {
  Two_Stage_General = 0,
  Two_Stage_First = 1,    // + 0 to 4: Supply 1 to Stack 1
  Two_Stage_Second = 6,   // + 0 to 4: Supply 2 to Stack 2
  Two_Stage_Outlet = 11,
  Two_Stage_Compliance = 12,
};

// 10335 by 2175 twips: pipes ln 200 supply 1, 201 intermediate 1, 202 stack 1, 203 supply 2,
// 204 intermediate 2, 205 stack 2, 206 outlet over their grey twins ln 1, 4, 2, 7, 8, 9, 10;
// the regulators img 100/101 and 200/201 and the relief valves img 300/301 and 400/401
// (normal, failed) over the twins img 0 to 3; the part labels LBL 200 to 210.
const Schematic_Geometry& Two_Stage_Schematic();

}  // namespace kx
