// The Atmospheric Pressure screen: the pressure at an elevation or the elevation of a
// pressure, by the chosen atmospheric-pressure method.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx {

class CalcAtmoP : public Calc_Screen {
  Q_OBJECT

 public:
  CalcAtmoP();

 protected:
  void Run_Calculation(bool report) override;
  void File_Read() override;
};

QWidget* Create_CalcAtmoP();

}  // namespace kx
