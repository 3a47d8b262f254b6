// The Line Heater screen: the heater ahead of a pressure-reducing station that brings the gas
// to the required outlet temperature after the Joule-Thomson cooling of the pressure drop;
// one of flow, heater rating or efficiency solved, the enthalpy rise calculated from the gas
// composition, from entered enthalpies or from an entered specific heat.
#pragma once

#include "utilities/screens/duty_screen.h"

namespace kx {

class CalcHeater : public Duty_Screen {
  Q_OBJECT

 public:
  CalcHeater();

 protected:
  void Run_Calculation(bool report) override;
};

QWidget* Create_CalcHeater();

}  // namespace kx
