// The Meter Calibration Values screen: the flow rate, pressure and density at which a meter is
// to be tested so that its Reynolds number at the test matches service.
#pragma once

#include "meters/screens/volume_screens.h"

namespace kx {

class CalcMeterCal : public Volume_Screen {
  Q_OBJECT

 public:
  CalcMeterCal();
  // The gas block prints the flow conditions' atmospheric pressure and no compressibility.
  void Gas_Block_Values(float& atm, float& z) const override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Set_Patm(int code) override;
  void Unit_Picked(int index) override;

 private:
  void Flow_Gas_Picked();
  void Test_Gas_Picked();
  // DAT(dat) shows the viscosity of the gas-properties file in its own unit (0 when the file
  // cannot be read).
  void Show_File_Viscosity(int dat, const std::string& file);
};

QWidget* Create_CalcMeterCal();

}  // namespace kx
