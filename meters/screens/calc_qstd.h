// The Standard Volume screen: a gas volume between flowing (measured) and standard (base)
// conditions, corrected for absolute pressure, absolute temperature and compressibility;
// either volume solved.
#pragma once

#include "meters/screens/volume_screens.h"

namespace kx {

class CalcQstd : public Volume_Screen {
  Q_OBJECT

 public:
  CalcQstd();
  // The gas block prints no compressibility factor line: both factors stand above it.
  void Gas_Block_Values(float& atm, float& z) const override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;
};

QWidget* Create_CalcQstd();

}  // namespace kx
