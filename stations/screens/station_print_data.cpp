// What a station's report prints from, taken from the screen when Print runs: the inputs as
// shown, the kept results, notes and gas record, and what only the window knows (a unit list
// hidden by the method, the schematic as drawn, the flashing to hold while it prints). The
// report files print from this record alone and never read the window.
#include "stations/screens/station_print_data.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <utility>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/screen_switches.h"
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

Station_Print_Data Print_Data_Of(const Calc_Screen& screen) {
  using namespace regrlf;
  Station_Print_Data d;
  d.shown = screen.Snapshot(false);
  d.notes = screen.Notes;
  d.calc_path = screen.Calc_File_Path;
  d.gas = screen.Screen_Gas_Record;
  screen.Gas_Block_Values(d.patm, d.z);
  d.results_valid = screen.Results_Shown;
  if (const QComboBox* area = screen.UNIT_LST(Sizing_Factor)) d.area_unit_shown = !area->isHidden();
  d.schematic = Design_Schematic(d.shown.Code(Role::LST, Style));
  return d;
}

Station_Print_Data Live_Print_Data_Of(Station_Screen& screen, const std::vector<Schematic_Data_Label>& labels,
                                      const std::vector<Control_Ref>& watched) {
  Station_Print_Data d = Print_Data_Of(screen);
  d.data_labels = labels;
  if (const Station_Schematic* drawing = screen.Schematic()) {
    d.schematic = drawing->State();
    d.take_schematic = [drawing] { return drawing->State(); };
  }
  for (const Control_Ref& c : watched)
    if (const QWidget* w = Find_Control(&screen, c.role, c.index); w && w->isHidden()) d.hidden_controls.insert(c);
  // The drawing prints with its blinking item shown: the blink preference is held off while it
  // prints and put back afterwards, and the shown page's blink starts again.
  auto held = std::make_shared<bool>(false);
  auto show_tab = [&screen] {
    if (QTabWidget* tb = screen.Outer_Tabs()) screen.Select_Tab(tb->currentIndex());
  };
  d.pause_flashing = [held, show_tab] {
    *held = Hold_Schematic_Blink();
    show_tab();
  };
  d.resume_flashing = [held, show_tab] {
    Give_Back_Schematic_Blink(*held);
    show_tab();
  };
  return d;
}

Dual_Relief_Print_Data Dual_Relief_Print_Data_Of(const Calc_Screen& screen) {
  using namespace dual_rlf;
  Dual_Relief_Print_Data d;
  d.station = Print_Data_Of(screen);
  d.station.schematic = Dual_Relief_Design_Schematic(d.station.shown.Code(Role::LST, Style));
  if (const QComboBox* area = screen.UNIT_LST(Sizing_Factor_2)) d.area_unit_2_shown = !area->isHidden();
  return d;
}

Station_Print_Data Monitor_Print_Data_Of(Station_Screen& screen) {
  using namespace monitor;
  Station_Print_Data d = Live_Print_Data_Of(screen, Monitor_Data_Labels());
  if (const QLineEdit* monitor = screen.DAT(Monitor_Pressure); monitor && monitor->isHidden())
    d.hidden_fields.insert(Monitor_Pressure);
  // The elevation field turned off by the atmospheric-pressure method, not merely lying on a
  // page that is not shown (whose frame is disabled while another page is).
  if (const QLineEdit* elevation = screen.DAT(monitor::Elevation))
    d.patm_field_on = !elevation->testAttribute(Qt::WA_ForceDisabled);
  return d;
}

Station_Print_Data Two_Stage_Print_Data_Of(Station_Screen& screen) {
  Station_Print_Data d = Live_Print_Data_Of(screen, Two_Stage_Data_Labels(), Two_Stage_Watched_Controls());
  // Two stations' parts share the width of one drawing: on one line the data texts run past
  // the parts they name.
  d.two_line_data = true;
  return d;
}

}  // namespace kx
