// The Average Pressure screen: the average absolute, gauge and atmospheric pressure between
// two conditions of a gas line.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"

namespace kx {

class CalcPAve : public Calc_Screen {
  Q_OBJECT

 public:
  CalcPAve();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

 protected:
  void Run_Calculation(bool report) override;
};

QWidget* Create_CalcPAve();

}  // namespace kx
