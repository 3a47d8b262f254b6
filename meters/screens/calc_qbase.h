// The Base Conditions Conversion screen: a volume stated at one set of base conditions
// restated at another by the ideal-gas relation; any of the six quantities solved.
#pragma once

#include "meters/screens/volume_screens.h"

namespace kx {

class CalcQBase : public Volume_Screen {
  Q_OBJECT

 public:
  CalcQBase();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Set_Patm(int code) override;
};

QWidget* Create_CalcQBase();

}  // namespace kx
