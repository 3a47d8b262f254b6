// The thermodynamic-properties screen: real-gas enthalpy, entropy and heat capacities of the
// record's gas at an average pressure and temperature by AGA Report No. 10, with a text of
// further values.
#pragma once

#include <string>

#include "gas/screens/average_screen.h"

namespace kx {

class CalcTherm : public Average_Screen {
  Q_OBJECT

 public:
  CalcTherm();
  void Print_Calc() override;

  std::string Other_Values;  // the last calculation's text of further values

 protected:
  void Run_Calculation(bool report) override;
  void Results_Cleared() override { Other_Values.clear(); }
  void Write_Extra(Calc_Writer& file) override;
  void Read_Extra(Calc_Reader& file) override;
};

QWidget* Create_CalcTherm();

}  // namespace kx
