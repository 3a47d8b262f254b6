// The Joule-Thomson temperature screen: the temperatures of a gas before and after a pressure
// drop through the Joule-Thomson coefficient, any one of coefficient, pressures and
// temperatures solved; the coefficient can be worked out for the screen's gas.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"

namespace kx {

class CalcJTTemp : public Calc_Screen {
  Q_OBJECT

 public:
  CalcJTTemp();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  // "Calculate Coefficient": the coefficient of the screen's gas at the mean conditions.
  void Calculate_Coefficient();

  // How the coefficient shown was obtained; empty while it is the value entered.
  std::string Coefficient_Source;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void File_Read() override;
  void Keep_For_Report(Calc_Print_Data& d) const override { d.texts["Coefficient Source"] = Coefficient_Source; }
};

QWidget* Create_CalcJTTemp();

}  // namespace kx
