// What the relief valve and piping system's report prints from, taken from the screen when
// Print runs; the report file prints from this record alone and never reads the window.
#include "devices/screens/rlf_sys_print_data.h"

#include <QComboBox>

#include "app/frame/calc_screen.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/rlf_sys_reports.h"

namespace kx {

Rlf_Sys_Print_Data Rlf_Sys_Print_Data_Of(const Calc_Screen& screen) {
  using namespace rss;
  Rlf_Sys_Print_Data d;
  d.shown = screen.Snapshot(false);
  d.notes = screen.Notes;
  d.calc_path = screen.Calc_File_Path;
  d.gas = screen.Screen_Gas_Record;
  screen.Gas_Block_Values(d.patm, d.z);
  d.results_shown = screen.Results_Shown;
  if (const QComboBox* area = screen.UNIT_LST(Sizing_Factor)) d.sizing_unit_shown = !area->isHidden();
  return d;
}

}  // namespace kx
