// The Regulator & Dual Relief Valve System screen (form 102): the regulator and relief-valve
// station with a second relief branch (intermediate piping 2, relief valve 2, stack 2) between
// the first branch and the outlet piping, on the station frame.
#pragma once

#include <cstdint>

#include "stations/screens/station_screen.h"

namespace kx {

class CalcRegRlfRlf : public Station_Screen {
  Q_OBJECT

 public:
  CalcRegRlfRlf();
  // The record its reports print from: the frame's, with the drawing above the tabs as
  // shown, printed with its blinking item shown.
  Calc_Print_Data Report_Record() override;
  // The schematic as a section of the report being printed (mode 0 the part captions, any
  // other the parts' contents); false after a fault, which it has reported itself.
  bool Print_Schematic(int mode, std::int16_t& page);

 protected:
  // A dual relief station of another declaration (tests: a calculation of their own).
  CalcRegRlfRlf(Screen_Spec spec, Station_Parts parts);
  void Build_Own() override;
  Station_Run Calculate_Station(const Calc_Snapshot& in) override;
};

Screen_Spec RegRlfRlf_Spec();
Station_Parts RegRlfRlf_Parts();

QWidget* Create_CalcRegRlfRlf();

}  // namespace kx
