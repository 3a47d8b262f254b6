// The Cone Meter screen: a differential-pressure meter with a cone centred in the tube, by the
// maker's adiabatic, V-Cone or Wafer-Cone expansion factor, solving the cone diameter, the
// differential or the flow; the tube and throat velocities and the detail text follow.
#pragma once

#include "meters/screens/dp_meter_screen.h"

namespace kx {

class CalcCone : public DP_Meter_Screen {
  Q_OBJECT

 public:
  CalcCone();
  void Gas_Block_Values(float& atm, float& z) const override;
  void Set_Patm(int code) override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  void Build_Own();
  bool built_ = false;
};

QWidget* Create_CalcCone();

}  // namespace kx
