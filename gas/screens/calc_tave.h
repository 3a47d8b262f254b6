// The Average Temperature screen: the mean of two temperatures of one unit, shown as an
// absolute temperature and in the common scale that belongs to the unit.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"

namespace kx {

class CalcTAve : public Calc_Screen {
  Q_OBJECT

 public:
  CalcTAve();

  // Absolute and common unit names of a temperature unit text.
  static std::string Absolute_Unit(const std::string& unit);
  static std::string Common_Unit(const std::string& unit);

 protected:
  void Run_Calculation(bool report) override;
};

QWidget* Create_CalcTAve();

}  // namespace kx
