// The relief valve and piping system screen's Print: the reports of devices/screens/
// rlf_sys_reports.h printed from what the screen shows.
#include <memory>

#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "devices/screens/calc_rlf_sys.h"
#include "devices/screens/rlf_sys_reports.h"
#include "report/engine/report.h"

namespace kx {

Calc_Print_Data CalcRlfSys::Report_Record() {
  Calc_Print_Data d = Print_Record();
  Rlf_Sys_Drawing& drawn = Rlf_Sys_Drawing_In(d);
  drawn.valve_png = Rlf_Valve_Png(false);
  drawn.yellow_valve_png = Rlf_Valve_Png(true);
  drawn.yellow_valve_shown = schematic_ && schematic_->state.valve_yellow;
  // The printed schematic shows every item, whatever the blink has hidden: the preference
  // that makes the item of the page shown blink is off while it draws, then given back.
  auto held = std::make_shared<int>(0);
  d.drawing->pause_flashing = [this, held] {
    *held = Pref_Option(4);
    if (Pref_Options().size() > 4) Pref_Options()[4] = 0;
    Tab_Shown();
  };
  d.drawing->resume_flashing = [this, held] {
    if (Pref_Options().size() > 4) Pref_Options()[4] = *held;
    Tab_Shown();
  };
  return d;
}

void CalcRlfSys::Print_Schematic(int flag, std::int16_t& page) { Print_Rlf_Sys_Schematic(Report_Record(), flag, page); }

}  // namespace kx
