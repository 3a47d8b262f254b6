// The sonic-velocity screen: the speed of sound of the record's gas at an average pressure and
// temperature by AGA Report No. 10, or by the ideal-gas formula from the ratio of specific
// heats, the temperature and the specific gravity.
#pragma once

#include <cstdint>
#include <string>

#include "gas/screens/average_screen.h"

namespace kx {

class CalcSonic : public Average_Screen {
  Q_OBJECT

 public:
  CalcSonic();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

  // The last calculation's text of further values, for the report.
  std::string Other_Values;

 protected:
  void Run_Calculation(bool report) override;
  void Results_Cleared() override { Other_Values.clear(); }
  void Keep_For_Report(Calc_Print_Data& d) const override { d.texts["Other Values"] = Other_Values; }
  // The ideal-gas formula (code 0) needs neither the pressure nor the atmospheric pressure.
  void Code_Picked(int index) override;
};

QWidget* Create_CalcSonic();

}  // namespace kx
