// The Gas Loss Due To Damage screen: a punctured or severed pipe fed by one or two supplies,
// on three tabs (break, supply 1, supply 2), with its files of every version and its report.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"

class QListWidget;
class QTabWidget;

namespace kx {

struct Gas_Loss_Run;

class CalcLoss : public Calc_Screen {
  Q_OBJECT

 public:
  CalcLoss();

  QListWidget* COMP(int i) const;

  // The last run's record, for the report: the atmospheric pressures at the break and at each
  // supply (0 before any run).
  const Gas_Loss_Run& Last_Run() const;
  // The gas block's atmospheric pressure is that of the break.
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

  void Clear_All() override;
  // The supply 2 tab and schematic follow Two-Way Supply; the sizes follow the options.
  void Tab_Able();
  void Opt_Able();
  // Stops the schematic's flashing and shows the item again.
  void Reset_Tmr(int index);
  // The three elevation rows (break, supply 1, supply 2) follow the atmospheric pressure method.
  using Calc_Screen::Set_Patm;

 protected:
  void Build_Own() override;
  void Set_Up() override;
  void Run_Calculation(bool report) override;
  void Unit_Picked(int index) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Damage_Changed();
  void Flash_Tab(int tab);

  Flasher* flash_ = nullptr;
};

QWidget* Create_CalcLoss();

}  // namespace kx
