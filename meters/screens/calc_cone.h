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
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Atm_Pressure;
    z = Zf;
  }
  void Set_Patm(int code) override;

  // Of the last calculation, for the report.
  float Atm_Pressure = 0, Zb = 1, Zf = 1, Velocity_Limit = 0;
  bool Violation_Ignored = false;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  void Build_Own();
  bool built_ = false;
};

Report_Spec Cone_Report();  // calc_cone_report.cpp
QWidget* Create_CalcCone();

}  // namespace kx
