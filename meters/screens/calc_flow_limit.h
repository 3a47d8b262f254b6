// The Flow Limiting Device screen: a critical orifice or sonic nozzle that limits a line's
// flow, its bore for a flow or the flow of a bore, with the actual flow, the pressure drop and
// the thickest plate a critical orifice may have.
#pragma once

#include "meters/screens/volume_screens.h"

namespace kx {

class CalcFlowLimit : public Volume_Screen {
  Q_OBJECT

 public:
  CalcFlowLimit();
  void Gas_Block_Values(float& atm, float& z) const override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
};

QWidget* Create_CalcFlowLimit();

}  // namespace kx
