// The Compressor Values screen: one of flow, suction or discharge pressure, efficiency or
// power of a single-stage compression duty solved by the rule of thumb or the theoretic
// adiabatic or polytropic method, with the compression ratio, the fuel consumption and the
// outlet temperature.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx {

class CalcCompressor : public Calc_Screen {
  Q_OBJECT

 public:
  CalcCompressor();
  float Atm_Pressure = 0;     // psia, of the last calculation
  float Compressibility = 1;  // of the last calculation, printed in the report
  void Print_Calc() override;
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Atm_Pressure;
    z = Compressibility;
  }
  // Field 4 as the atmospheric-pressure method has it: disabled (0), the atmospheric
  // pressure itself (11) or the elevation.
  void Set_Patm(int code) override;

 protected:
  void Run_Calculation(bool report) override;
  void Write_Extra(Calc_Writer& file) override;
  void Read_Extra(Calc_Reader& file) override;

 private:
  // Three constants no method uses, kept from the file they came in.
  float constants_[3] = {0, 0, 0};
  std::string held_unit_4_;  // the file's field-4 unit, selected once Set_Patm refilled its list
};

QWidget* Create_CalcCompressor();

}  // namespace kx
