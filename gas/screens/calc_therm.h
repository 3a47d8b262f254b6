// The thermodynamic-properties screen: real-gas enthalpy, entropy and heat capacities of the
// record's gas at an average pressure and temperature by AGA Report No. 10, with a text of
// further values.
#pragma once

#include <string>

#include "gas/screens/average_screen.h"

namespace kx {

class CalcTherm : public Average_Screen {
  Q_OBJECT

 public:
  CalcTherm();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

  std::string Other_Values;  // the last calculation's text of further values

 protected:
  void Run_Calculation(bool report) override;
  void Results_Cleared() override { Other_Values.clear(); }
  void Keep_For_Report(Calc_Print_Data& d) const override { d.texts["Other Values"] = Other_Values; }
};

QWidget* Create_CalcTherm();

}  // namespace kx
