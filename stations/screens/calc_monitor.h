// The Regulator & Monitor System screen (form 30): two regulators in series, one controlling
// the outlet while the other stands by as a monitor, with the supply, intermediate, downstream
// and outlet piping, on the station frame.
#pragma once

#include "stations/screens/station_screen.h"

namespace kx {

class CalcMonitor : public Station_Screen {
  Q_OBJECT

 public:
  CalcMonitor();
  // Clear also empties the configuration's description.
  void Clear_All() override;
  // The record its reports print from: the frame's, with the drawing above the tabs as
  // shown, printed with its blinking item shown.
  Calc_Print_Data Report_Record() override;

 protected:
  // A monitor station of another declaration (tests: a calculation of their own).
  CalcMonitor(Screen_Spec spec, Station_Parts parts);
  void Build_Own() override;
  Station_Run Calculate_Station(const Calc_Snapshot& in) override;
};

Screen_Spec Monitor_Spec();
Station_Parts Monitor_Parts();

QWidget* Create_CalcMonitor();

}  // namespace kx
