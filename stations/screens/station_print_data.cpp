// What a station's report prints from, taken from the screen when Print runs: the inputs as
// shown, the kept results, notes and gas record, and what only the window knows (a unit list
// hidden by the method, the schematic as drawn, the flashing to hold while it prints). The
// report files print from this record alone and never read the window.
#include "stations/screens/station_print_data.h"

#include <QLineEdit>
#include <QTabWidget>
#include <utility>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/globals.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/dual_relief_station.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/station_calc.h"
#include "stations/screens/dual_relief_reports.h"
#include "stations/screens/monitor_reports.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/station_schematic.h"
#include "stations/screens/station_screen.h"

namespace kx {

Calc_Print_Data Print_Data_Of(const Calc_Screen& screen) {
  Calc_Print_Data d = screen.Print_Record();
  Station_Schematic_In(d).schematic = Design_Schematic(d.shown.Code(Role::LST, regrlf::Style));
  return d;
}

void Show_Page_Blink(Calc_Print_Data& d, Station_Screen& screen) {
  // The drawing prints with its blinking item shown; the shown page's blink starts again
  // afterwards.
  Station_Schematic_In(d);
  d.drawing->show_blink = [&screen] {
    if (QTabWidget* tb = screen.Outer_Tabs()) screen.Select_Tab(tb->currentIndex());
  };
}

Calc_Print_Data Live_Print_Data_Of(Station_Screen& screen, const std::vector<Schematic_Data_Label>& labels) {
  Calc_Print_Data d = Print_Data_Of(screen);
  Station_Schematic_Shown& drawn = Station_Schematic_In(d);
  drawn.data_labels = labels;
  if (const Station_Schematic* drawing = screen.Schematic()) {
    drawn.schematic = drawing->State();
    drawn.take = [drawing] { return drawing->State(); };
  }
  Show_Page_Blink(d, screen);
  return d;
}

Calc_Print_Data Dual_Relief_Print_Data_Of(const Calc_Screen& screen) {
  Calc_Print_Data d = Print_Data_Of(screen);
  Station_Schematic_In(d).schematic = Dual_Relief_Design_Schematic(d.shown.Code(Role::LST, dual_rlf::Style));
  return d;
}

Calc_Print_Data Monitor_Print_Data_Of(Station_Screen& screen) {
  Calc_Print_Data d = Live_Print_Data_Of(screen, Monitor_Data_Labels());
  // The elevation field turned off by the atmospheric-pressure method, not merely lying on a
  // page that is not shown (whose frame is disabled while another page is).
  if (const QLineEdit* elevation = screen.DAT(monitor::Elevation))
    d.values[Monitor_Elevation_On] = elevation->testAttribute(Qt::WA_ForceDisabled) ? 0 : 1;
  return d;
}

Calc_Print_Data Two_Stage_Print_Data_Of(Station_Screen& screen) {
  Calc_Print_Data d = Live_Print_Data_Of(screen, Two_Stage_Data_Labels());
  // Two stations' parts share the width of one drawing: on one line the data texts run past
  // the parts they name.
  Station_Schematic_In(d).two_line_data = true;
  return d;
}

}  // namespace kx
