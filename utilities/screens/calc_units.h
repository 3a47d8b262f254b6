// The Unit Conversions screen: one value from any unit of a family to another unit of the
// same family; the result follows every edit.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx {

class CalcUnits : public Calc_Screen {
  Q_OBJECT

 public:
  CalcUnits();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void File_Read() override;

 private:
  void Build_Own() override;
  // Refills the converted units when the known unit's family changed, selecting the same unit.
  void Known_Unit_Picked();
  std::int32_t family_ = -1;  // the family whose units LST 1 holds
  bool read_file_ = false;
};

QWidget* Create_CalcUnits();

}  // namespace kx
