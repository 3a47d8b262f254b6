// The relief valve and piping system screen's Print: the reports of devices/screens/
// rlf_sys_reports.h printed from what the screen shows.
#include <memory>

#include "app/frame/form_registry.h"
#include "app/frame/screen_switches.h"
#include "devices/screens/calc_rlf_sys.h"
#include "devices/screens/rlf_sys_print_data.h"
#include "report/engine/report.h"
#include "report/qt/set_output.h"

namespace kx {

Rlf_Sys_Print_Data CalcRlfSys::Print_Data() {
  Rlf_Sys_Print_Data d = Rlf_Sys_Print_Data_Of(*this);
  d.valve_png = Rlf_Valve_Png(false);
  d.yellow_valve_png = Rlf_Valve_Png(true);
  d.yellow_valve_shown = schematic_ && schematic_->state.valve_yellow;
  // The printed schematic shows every item, whatever the blink has hidden: the preference
  // that makes the item of the page shown blink is off while it draws, then given back.
  auto held = std::make_shared<bool>(false);
  d.pause_flashing = [this, held] {
    *held = Hold_Schematic_Blink();
    Tab_Shown();
  };
  d.resume_flashing = [this, held] {
    Give_Back_Schematic_Blink(*held);
    Tab_Shown();
  };
  return d;
}

void CalcRlfSys::Print_Calc() { Print_Rlf_Sys_Report(Print_Data(), Report_Style()); }

void CalcRlfSys::Print_Schematic(int flag, std::int16_t& page) { Print_Rlf_Sys_Schematic(Print_Data(), flag, page); }

}  // namespace kx
