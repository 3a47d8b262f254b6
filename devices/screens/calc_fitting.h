// The Fitting Values screen: the flow through one fitting of the fitting table, or the inlet
// or outlet pressure that goes with a flow, with the length of a table pipe that has the same
// pressure drop. The calculation lies in devices/engine/fitting_values_calc.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"
#include "devices/engine/fitting_values_calc.h"

namespace kx {

class CalcFitting : public Calc_Screen {
  Q_OBJECT

 public:
  CalcFitting();

  void Gas_Block_Values(float& atm, float& z) const override {
    const Fitting_Run* run = Kept_Run<Fitting_Run>();
    atm = run ? run->Atm_Pressure : 0;
    z = 0;
  }
  using Calc_Screen::Set_Patm;
  // The table row of the fitting code shown; -1 for none or a typed code no row has.
  int Fitting_Row() const;
  void Keep_For_Report(Calc_Print_Data& d) const override { d.values["Fitting Row"] = Fitting_Row(); }

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Unit_Picked(int index) override;
  // The chosen fitting's equivalent length is shown, not calculated.
  bool Keeps_Result(int dat) const override { return dat == ftg::Equivalent_Length; }
  void Decimals_Changed(int dat) override;
  void File_Read() override;

 private:
  void Show_Equivalent_Length();
  void Clear_All_Fittings();
};

QWidget* Create_CalcFitting();

}  // namespace kx
