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

// What the frame knows of a station screen (Print_Record: its controls as shown, with which it
// hides, notes, file, gas record, the gas block's values, whether results are shown), with the
// design drawing of the style shown.
Calc_Print_Data Print_Data_Of(const Calc_Screen& screen);
// The record's drawing shows the screen's page again as it starts and ends printing, so that
// the page's blink follows the print's hold on it (Set_Printing_Drawing).
void Show_Page_Blink(Calc_Print_Data& d, Station_Screen& screen);
// The same of a station screen with its drawing above the tabs: the drawing as shown once the
// blinking is held (Show_Page_Blink) and the part labels' data as `labels` give it.
Calc_Print_Data Live_Print_Data_Of(Station_Screen& screen, const std::vector<Schematic_Data_Label>& labels);
// The dual relief station's record: the single relief station's with its own design drawing.
Calc_Print_Data Dual_Relief_Print_Data_Of(const Calc_Screen& screen);
// The monitor screen's record with the drawing above its tabs as it shows it once the blinking
// is held, and whether its elevation row is on.
Calc_Print_Data Monitor_Print_Data_Of(Station_Screen& screen);
// The screen's record with the drawing above its tabs as shown once the blinking is held.
Calc_Print_Data Two_Stage_Print_Data_Of(Station_Screen& screen);

}  // namespace kx
