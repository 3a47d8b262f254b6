// The Fixed Pressure Measurement Factor screen: a volume metered at a fixed pressure and the
// same gas at a base pressure, at the record's base temperature; either volume solved.
#pragma once

#include "meters/screens/volume_screens.h"

namespace kx {

class CalcPFactor : public Volume_Screen {
  Q_OBJECT

 public:
  CalcPFactor();
  void Gas_Block_Values(float& atm, float& z) const override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Set_Patm(int code) override;
};

QWidget* Create_CalcPFactor();

}  // namespace kx
