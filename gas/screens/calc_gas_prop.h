// The physical properties screen: a gas composition of 24 components turned into heating
// value, viscosity, specific gravity and specific heat ratio at base conditions. Its file is
// the gas-property file that every other screen can name for its gas.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/calc_screen.h"

namespace kx {

class CalcGasProp : public Calc_Screen {
  Q_OBJECT

 public:
  CalcGasProp();

  // The adjustment of the composition to a total of 100 % (CMD 8).
  void Force_Composition_Total();
  // Unchecks the five boxes: every value calculated, ideal gas.
  void Clear_Over();
  void Edit_Field_Decimals(int dat) override;


  // Where the real-gas calculation leaves the composition for the compressibility methods.
  static std::string Temp_File_Path();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  bool Keeps_Result(int dat) const override;
  // The values a file gave stay shown through its own opening, until the first change.
  void Results_Cleared() override {
    if (!Holding_Results()) file_values_shown_ = false;
  }
  void File_Read() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Override_Click(int i);
  void Show_Override_Styles();
  void Update_Total();
  bool set_up_ = false;
  // The property values a file gave are shown until the next change, not cleared at Open.
  bool file_values_shown_ = false;
};

QWidget* Create_CalcGasProp();

}  // namespace kx
