// The P, V, T screen: two states of one quantity of gas by the real-gas law, any one of the
// six state values solved, and the first state's volume at base conditions.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/calc_screen.h"

namespace kx {

class CalcPVT : public Calc_Screen {
  Q_OBJECT

 public:
  CalcPVT();
  // The block's atmospheric-pressure line: the first state's, the one the base volume uses.
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

 protected:
  void Run_Calculation(bool report) override;

 private:
  // The unit texts of the older versions, each selected as it is read.
};

QWidget* Create_CalcPVT();

}  // namespace kx
