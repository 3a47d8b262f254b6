// The reports of the regulator and dual relief-valve station: the standard report (the second
// relief branch in sections of its own between the first stack and the outlet piping), the
// short report and the inspection form (the first relief valve only), each its declared rows,
// and the schematic drawn into the first two. Each prints what the screen shows, from its print
// record (the second relief valve's area unit printed while UNIT_LST(148) is not hidden).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stations/screens/station_reports.h"

namespace kx {

// The design drawing of the dual relief station with the pipe colours and pictures of a
// calculation style; the second branch and the underlays are not printed.
Station_Schematic_State Dual_Relief_Design_Schematic(int calc_style);

// The schematic as it prints: mode 0 labels the parts with their captions, any other the
// station's data (first components, regulator, valve count and the first relief valve).
Report_Drawing Dual_Relief_Drawing(const Calc_Print_Data& data, int mode);
bool Print_Dual_Relief_Schematic(const Calc_Print_Data& data, int mode, std::int16_t& page);

// The inspection form's set-point fill-ins: regulator (1) and (2), relief valve (1) and (2),
// each in its own device's set-pressure unit (UNIT_LST(6), (9) and (33)).
std::array<std::string, 4> Dual_Relief_Set_Points(const Calc_Snapshot& shown);

// The report's declaration: its three styles' rows, the standard report (Report_Style 0), the
// inspection form (1) and the short report (2).
Report_Spec Dual_Relief_Report();

}  // namespace kx
