// The relief valve values screen: one relief valve of the relief-valve table solved for its
// required valve factor (an orifice area for the area-sized equations), flow, inlet or outlet
// pressure, with the matching relief valves list (devices/screens/match_grid).
#pragma once

#include <string>

#include "devices/engine/relief_calc.h"
#include "devices/screens/match_grid.h"

class QComboBox;
class QTableWidget;

namespace kx {

class CalcRelief : public Device_Screen {
  Q_OBJECT

 public:
  CalcRelief();

  // The valve's row in the relief-valve table for the code shown; -1 for none.
  int Relief_Row() const;
  void Keep_For_Report(Calc_Print_Data& d) const override { d.values["Relief Row"] = Relief_Row(); }
  // The valve's data: labels for its kind of equation, the rated value, the area unit.
  void Show_Valve_Data(int row);
  // Whether the rated and required values are areas (in the area unit shown).
  bool Area_Shown() const;

  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    const Relief_Run* run = Kept_Run<Relief_Run>();
    atm_pressure = run ? run->Atm_Pressure : 0;
    compressibility = 1;
  }
  using Calc_Screen::Set_Patm;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  bool Keeps_Result(int dat) const override { return dat == rlf::Rated; }
  void File_Read() override;
  void Decimals_Changed(int dat) override;

 private:
  void Show_Valve_Kind(int row);

};

QWidget* Create_CalcRelief();

}  // namespace kx
