// The Pipe Purging & Clearing screen: the segments to be purged and the vent connection as
// component lists, the conditions, the purge medium and the initial contents, the volume
// exchange margin and one of five methods; the purge models of pipe/engine/purge write the
// results text. Its files (KX51_PPURGE, older KX50_PPURGE) and its report.
#pragma once

#include "pipe/screens/small_pipe_screens.h"

namespace kx {

class CalcPipePurge : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcPipePurge();

  // The report's atmospheric pressure (psia) is the last run's (0 before any).
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;
  // The margin field of the chosen margin option.
  void Margin_Able();
  // "Atmospheric Pressure" puts 0 into the outlet pressure and locks it.
  void Outlet_Able();

 protected:
  void Build_Own() override;
  void Set_Up() override;
  void Run_Calculation(bool report) override;
  void Inputs_Cleared() override;
  void Option_Clicked(int index) override;
  // Enter on an option, the box or a component list recalculates once the screen has been
  // calculated, as it does in a field.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

QWidget* Create_CalcPipePurge();

}  // namespace kx
