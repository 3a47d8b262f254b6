// The relief valve values screen: one relief valve of the relief-valve table solved for its
// required valve factor (an orifice area for the area-sized equations), flow, inlet or outlet
// pressure, with the matching relief valves list.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"
#include "devices/engine/relief_calc.h"

class QComboBox;
class QTableWidget;

namespace kx {

class CalcRelief : public Calc_Screen {
  Q_OBJECT

 public:
  CalcRelief();
  QComboBox* DAT_LST(int i) const;
  QTableWidget* GRD() const;

  float Atm_Pressure = 0;

  // The valve's row in the relief-valve table for the code shown; -1 for none.
  int Relief_Row() const;
  // The valve's data: labels for its kind of equation, the rated value, the area unit.
  void Show_Valve_Data(int row);
  void Make_Grid();
  void Turn_Off_Match();
  void Turn_On_Match();
  void Grid_Row_Clicked(int grid_row);

  void Print_Calc() override;
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    atm_pressure = Atm_Pressure;
    compressibility = 1;
  }
  using Calc_Screen::Set_Patm;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Inputs_Cleared() override;
  void Results_Cleared() override;
  bool Keeps_Result(int dat) const override { return dat == 100; }
  void Solve_For_Changed(int index) override;
  void File_Read() override;
  void Read_Older(const std::string& signature, Calc_Reader& file) override;
  void Decimals_Changed(int dat) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A valve chosen: its data, and the rated value as the required one while that is an input.
  void Valve_Picked();
  bool Area_Shown() const;

  int previous_solve_for_ = -1;
};

QWidget* Create_CalcRelief();

}  // namespace kx
