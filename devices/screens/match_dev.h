// The Device MatchMaker: the regulators or relief valves of the loaded tables, of one
// manufacturer or any, that carry a duty (List Matching Devices), or every one of them with the
// flow range it would cover (List All Devices), in an eight-column grid that sorts by any column
// and opens a device's data on a click. The listing lies in devices/engine/device_matchmaker.
#pragma once

#include <string>

#include "devices/screens/match_screen.h"

namespace kx {

class MatchDev : public Match_Screen {
  Q_OBJECT

 public:
  MatchDev();
  // 0 regulator, 1 relief valve, -1 none chosen.
  int Device_Kind() const;
  void Turn_On_Match(int style) override;
  void Show_Row_Device(int row);
  using Calc_Screen::Set_Patm;
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Report_Atm_Pressure;
    z = 1;
  }

  float Report_Atm_Pressure = 0;  // psia, of the last listing that passed its checks

 protected:
  void Set_Up() override;
  bool Grid_Ready() const override;
  void Grid_Clicked(int row, int col) override;
  void Grid_Double_Clicked(int row, int) override { Show_Row_Device(row); }

 private:
  void Type_Picked();
  void Fill_Manufacturers();
};

QWidget* Create_MatchDev();

}  // namespace kx
