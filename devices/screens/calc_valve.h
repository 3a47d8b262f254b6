// The Valve Values screen: the flow through one valve of the valve table, or the valve
// factor or a pressure that goes with a flow, and the list of table valves that could carry
// the same duty. The calculation lies in devices/engine/valve_values_calc, the matching list
// in devices/screens/match_grid.
#pragma once

#include <string>

#include "devices/engine/valve_values_calc.h"
#include "devices/screens/match_grid.h"

class QTableWidget;

namespace kx {

class CalcValve : public Device_Screen {
  Q_OBJECT

 public:
  CalcValve();

  // The kept run's atmosphere (of the last calculation or matching list); the valve equations
  // work with a compressibility of 1.
  void Gas_Block_Values(float& atm, float& z) const override {
    const Valve_Run* run = Kept_Run<Valve_Run>();
    atm = run ? run->Atm_Pressure : 0;
    z = 1;
  }
  using Calc_Screen::Set_Patm;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  // The rated valve factor of the picked valve is shown, not calculated.
  bool Keeps_Result(int dat) const override { return dat == vlv::Rated_Factor; }
  void Decimals_Changed(int dat) override;

 private:
  void Valve_Picked(bool take_factor = true);
};

QWidget* Create_CalcValve();

}  // namespace kx
