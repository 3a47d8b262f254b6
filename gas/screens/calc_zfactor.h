// The compressibility screen: Zf at an average pressure and temperature, Zbase at the record's
// base conditions, the supercompressibility factor and both densities, by one of nine methods.
#pragma once

#include "gas/screens/average_screen.h"

namespace kx {

class CalcZFactor : public Average_Screen {
  Q_OBJECT

 public:
  CalcZFactor();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

 protected:
  void Run_Calculation(bool report) override;
};

QWidget* Create_CalcZFactor();

}  // namespace kx
