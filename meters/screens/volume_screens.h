// What the volume correction screens have in common beyond the frame: the check box that
// shows the record's base pressure (and temperature) locked in place of typed ones, the
// calculated item written after the input lines, and the elevation row that becomes an
// atmospheric-pressure row for an entered atmospheric pressure.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"

namespace kx {

// The run the screen kept for its report, or a run of the record's defaults before the first
// (what the report printed then).
template <class Run>
Run Last_Run(const Calc_Screen& screen) {
  const Run* run = screen.Kept_Run<Run>();
  return run ? *run : Run{};
}
template <class Run>
Run Last_Run(const Calc_Print_Data& record) {
  const Run* run = record.Kept_Run<Run>();
  return run ? *run : Run{};
}

class Volume_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  using Calc_Screen::Calc_Screen;

 protected:
  // Shows the record's base pressure in DAT(p_dat) and, when t_dat >= 0, its base temperature
  // in DAT(t_dat), in the record's units and locked, while `checked`; unlocks them otherwise.
  void Show_Record_Base(bool checked, int p_dat, int t_dat);
  // The check box CK(ck) runs `click` (not while the screen is still opening), then CK_Calc.
  void Connect_Base_Check(int ck, std::function<void()> click);
  // The elevation row DAT(row) (label LBL(label)) for an atmospheric-pressure method: disabled
  // for 0, an entered atmospheric pressure for 11 (absolute units, first the metering
  // pressure's own), else an elevation. A unit held from a file is selected afterwards.
  void Set_Elevation_Row(int code, int label, int row, int pressure_list);
  std::string Held_Row_Unit;  // from a file, for the row's list once it is refilled

  // The record replaced by the current base conditions, when there are any (a new install
  // without them keeps the record its last inputs gave, without a message at every opening).
  void Take_Current_Base_Cond();
};

}  // namespace kx
