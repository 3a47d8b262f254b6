// The Well Flow (Top Hole Curve) screen: deliverability of a group of identical gas wells by
// the back-pressure equation, any one of six quantities solved.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx {

class CalcWellFlow : public Calc_Screen {
  Q_OBJECT

 public:
  CalcWellFlow();
  // The atmospheric pressure (psia) of the last calculation's kept run.
  void Gas_Block_Values(float& atm, float& z) const override;
  // Field 3 as the atmospheric-pressure method has it: disabled (0), the atmospheric
  // pressure itself (11) or the wellhead elevation.
  using Calc_Screen::Set_Patm;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  // The absolute pressure units follow the gauge ones in the pressure list, once.
  void Build_Own() override;
  void Keep_Input_Decimals();
};

QWidget* Create_CalcWellFlow();

}  // namespace kx
