// The Volume Comparision screen (one window): a volume bought at one set of base conditions
// against one sold at another, the second restated at the first conditions.
#pragma once

#include "meters/screens/volume_screens.h"

namespace kx {

class CalcQCompare : public Volume_Screen {
  Q_OBJECT

 public:
  CalcQCompare();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Set_Patm(int code) override;

 private:
  void Show_Checked();
};

QWidget* Create_CalcQCompare();

}  // namespace kx
