// The Energy Conversions screen: a quantity of one fuel as the quantity of another holding
// the same heat; the result follows every edit.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx {

class CalcEnergy : public Calc_Screen {
  Q_OBJECT

 public:
  CalcEnergy();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void File_Read() override;

 private:
  void Build_Own() override;
  // Fills the unit list paired with a fuel list (LST 0 for 2, 1 for 3) with the fuel's units,
  // keeping the unit shown when the new fuel has it.
  void Fuel_Picked(int fuel_list);
  bool read_file_ = false;
};

QWidget* Create_CalcEnergy();

}  // namespace kx
