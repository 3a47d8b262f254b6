// The Line Heater screen: the heater ahead of a pressure-reducing station that brings the gas
// to the required outlet temperature after the Joule-Thomson cooling of the pressure drop;
// one of flow, heater rating or efficiency solved, the enthalpy rise calculated from the gas
// composition, from entered enthalpies or from an entered specific heat.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx {

class CalcHeater : public Calc_Screen {
  Q_OBJECT

 public:
  CalcHeater();
  float Atm_Pressure = 0;     // psia, of the last calculation
  float Compressibility = 1;  // at the inlet state of the last calculation
  void Print_Calc() override;
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Atm_Pressure;
    z = Compressibility;
  }
  // Field 5 as the atmospheric-pressure method has it: disabled (0), the atmospheric
  // pressure itself (11) or the elevation.
  void Set_Patm(int code) override;

 protected:
  void Run_Calculation(bool report) override;
  void Write_Extra(Calc_Writer& file) override;
  void Read_Extra(Calc_Reader& file) override;

 private:
  std::string held_unit_5_;  // the file's field-5 unit, selected once Set_Patm refilled its list
};

QWidget* Create_CalcHeater();

}  // namespace kx
