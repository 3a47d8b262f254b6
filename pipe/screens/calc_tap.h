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

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  void Clear_Tap();
};

QWidget* Create_CalcTap();

}  // namespace kx
