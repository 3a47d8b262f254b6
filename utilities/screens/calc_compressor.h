// The Compressor Values screen: one of flow, suction or discharge pressure, efficiency or
// power of a single-stage compression duty solved by the rule of thumb or the theoretic
// adiabatic or polytropic method, with the compression ratio, the fuel consumption and the
// outlet temperature.
#pragma once

#include "utilities/screens/duty_screen.h"

namespace kx {

class CalcCompressor : public Duty_Screen {
  Q_OBJECT

 public:
  CalcCompressor();

 protected:
  void Run_Calculation(bool report) override;
};

QWidget* Create_CalcCompressor();

}  // namespace kx
