#pragma once
// The records a station's reports print from, taken from its screen when Print runs (the
// report files print from the record alone).
#include <vector>

#include "stations/screens/dual_relief_reports.h"
#include "stations/screens/monitor_reports.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/two_stage_reports.h"

namespace kx {

class Calc_Screen;
class Station_Screen;

// What the frame knows of a station screen: its controls, notes, file, gas record, the
// gas block's values, whether results are shown and the area unit's visibility; the drawing
// is the design one for the style shown.
Station_Print_Data Print_Data_Of(const Calc_Screen& screen);
// The same of a station screen with its drawing above the tabs: the drawing as shown once the
// blinking is paused (the blink preference held off while it prints, the shown page clicked
// again before and after), the part labels' data as `labels` give it, and which of `watched`
// the screen hides.
Station_Print_Data Live_Print_Data_Of(Station_Screen& screen, const std::vector<Schematic_Data_Label>& labels,
                                      const std::vector<Control_Ref>& watched = {});
// The dual relief station's record: the single relief station's with its own design drawing
// and the second relief valve's area unit.
Dual_Relief_Print_Data Dual_Relief_Print_Data_Of(const Calc_Screen& screen);
// The monitor screen's controls, notes, file and gas block, the drawing above its tabs as it
// shows it once the blinking is paused (the blink preference held off while it prints), which
// fields it hides and whether its elevation row is on.
Station_Print_Data Monitor_Print_Data_Of(Station_Screen& screen);
// The screen's controls, notes, file and gas block, the drawing above its tabs as shown once
// the blinking is paused, and which capacity labels, capacities and area units it hides.
Station_Print_Data Two_Stage_Print_Data_Of(Station_Screen& screen);

}  // namespace kx
