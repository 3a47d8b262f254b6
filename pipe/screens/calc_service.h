// The Service Line Sizing screen: a service line from the main to the meter set (tap,
// excess-flow valve, fittings and components, service pipe, riser), solved for one quantity
// and checked against its excess-flow valve. The calculation is Run_Service (pipe/engine).
#pragma once

#include "app/frame/calc_screen.h"

class QComboBox;

namespace kx {

class CalcService : public Calc_Screen {
  Q_OBJECT

 public:
  CalcService();
  void Set_Patm(int code) override;

  // "?" of a fitting (kind 5) or valve (kind 8) code list DAT_LST(dat), and its "i".
  void Pick_Code(int kind, int dat, int button);
  void Show_Code_Data(int kind, int dat, int button);

 protected:
  void Run_Calculation(bool report) override;
  void Build_Own() override;
  void Set_Up() override;
  void Solve_For_Changed(int index) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

};

QWidget* Create_CalcService();

}  // namespace kx
