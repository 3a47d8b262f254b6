// The Orifice Meter screen: a gas orifice meter run by AGA Report No. 3 (1985 or 1992) or ISO
// 5167, solving the orifice size, the differential or the flow; the velocities in the tube
// and the orifice and the equation's detail text follow every solution.
#pragma once

#include <string>

#include "meters/screens/dp_meter_screen.h"

namespace kx {

class CalcOrifice : public DP_Meter_Screen {
  Q_OBJECT

 public:
  CalcOrifice();
  void Gas_Block_Values(float& atm, float& z) const override;
  // The controls of a method: taps, reference temperatures and expansion factors.
  void Apply_Method();
  void Set_Patm(int code) override;
  // The differential tap option set first (0 flange, 1 pipe, 2 corner); -1 none.
  int Tap_Code() const;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  void Build_Own();
  void Select_Option(int index);  // a tap code read from a file; any other code sets nothing
  bool built_ = false;
};

QWidget* Create_CalcOrifice();

}  // namespace kx
