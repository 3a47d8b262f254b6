// The Regulator & Relief Valve System screen (form 26): the base member of the station screens.
#pragma once

#include <string>
#include <vector>

#include "stations/screens/station_screen.h"
#include "stations/screens/station_share.h"

namespace kx {

class CalcRegRlf : public Station_Screen {
  Q_OBJECT

 public:
  CalcRegRlf();
  // The report of Report_Style (0 standard, 1 inspection form, 2 short report), the style the
  // frame's Print asked for after the print settings.
  void Print_Calc() override;
};

Screen_Spec RegRlf_Spec();
Station_Parts RegRlf_Parts();
// The words the regulator and relief-valve checks refuse an input with, in each style (the
// failed regulator's own for its pipes and its supply), which the dual relief-valve station
// shares.
std::vector<Station_Parts::Refusal> Relief_Station_Refusals();

QWidget* Create_CalcRegRlf();

}  // namespace kx
