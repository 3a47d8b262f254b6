// The Pipe Tap screen: flow through a tap drilled into a main, with its equivalent pipe.
#pragma once

#include <cstdint>

#include "pipe/screens/small_pipe_screens.h"

namespace kx {

class CalcTap : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcTap();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;

  // Of the last calculation, for the report.
  float Atm_Pressure = 0, Compressibility = 1;
  std::int16_t Violation_Ignored = 0;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  void Clear_Tap();
};

QWidget* Create_CalcTap();
Report_Spec Tap_Report();  // calc_tap_report.cpp

}  // namespace kx
