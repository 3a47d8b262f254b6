// The Valve Values screen: the flow through one valve of the valve table, or the valve
// factor or a pressure that goes with a flow, and the list of table valves that could carry
// the same duty. The calculation lies in devices/engine/valve_values_calc.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"
#include "devices/engine/valve_values_calc.h"

class QTableWidget;

namespace kx {

class CalcValve : public Calc_Screen {
  Q_OBJECT

 public:
  CalcValve();
  QComboBox* DAT_LST(int i) const;
  QTableWidget* GRD() const;

  void Print_Calc() override;
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Report_Atm_Pressure;
    z = Report_Z;
  }
  using Calc_Screen::Set_Patm;
  // The matching valves list (List Matching Valves) and its reset.
  void Turn_On_Match();
  void Turn_Off_Match();
  // A grid row's valve in the data view; Select/Apply takes it into the screen.
  void Grid_Row_Clicked(int grid_row);

  float Report_Atm_Pressure = 0;  // psia, of the last calculation or matching list
  float Report_Z = 1;
  float Velocity_Limit = 0;       // ft/s, of the last calculation
  bool Match_Allowed = false;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Results_Cleared() override;
  // DAT 100 shows the rated valve factor of the picked valve: no result.
  bool Keeps_Result(int dat) const override { return dat == 100; }
  void Decimals_Changed(int dat) override;
  void Read_Older(const std::string& signature, Calc_Reader& file) override;

 private:
  void Valve_Picked(bool take_factor = true);
  void Make_Grid();
};

QWidget* Create_CalcValve();

}  // namespace kx
