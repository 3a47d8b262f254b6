// The regulator values screen and the regulator capacity table screen: one declaration of
// their shared fields, one class for what they share (the size/type code and its rated
// factor, normal or failed operation, the set point droop row, the elevation row, the
// matching regulators list, the report and the files' common part), and each screen's own
// calculation: one regulator at one set of conditions, or the capacity table sweep.
#pragma once

#include <string>

#include "devices/engine/regulator_calc.h"
#include "devices/screens/match_grid.h"

class QComboBox;
class QTableWidget;

namespace kx {

class Reg_Screen : public Device_Screen {
  Q_OBJECT

 public:
  Reg_Screen(Screen_Spec spec, bool sweep);

  // The screen's state besides its controls.
  // The pressure derived through the droop: the outlet pressure from the set pressure, or the
  // reverse.
  int Pressure_Calc_Index = reg::Outlet_Pressure;
  bool Factor_From_Code = false;

  // The regulator's row in the regulator table for the code shown; -1 for none.
  int Reg_Row() const;
  void Keep_For_Report(Calc_Print_Data& d) const override { d.values["Regulator Row"] = Reg_Row(); }
  // A size/type code taken as a pick: the rated factor, and which quantities the regulator allows.
  void Size_Type_Picked();
  Reg_Conditions Get_Calc_Vars() const;

  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    const Reg_Run* run = Kept_Run<Reg_Run>();
    atm_pressure = run ? run->Atm_Pressure : 0;
    compressibility = 1;
  }
  using Calc_Screen::Set_Patm;

  // The file's lines of the screen's own state: the derived pressure written and read back,
  // the controls normal or failed operation enables, and the capacity table's quantity solved;
  // the older versions hand the first two what their files imply.
  static int Derived_Pressure_Of(const Calc_Screen& screen);
  static void Derived_Pressure_Read(Calc_Screen& screen, int index);
  static void Operation_Read(Calc_Screen& screen, int option);
  static void Sweep_Solved_Read(Calc_Screen& screen, int index);

 protected:
  void Build_Own() override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Results_Cleared() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The snapshot of a calculation and the choices beside it.
  Reg_Choices Choices() const;
  // Marks the set or outlet pressure as the one derived through the droop.
  void Derived_Pressure_Click(int index);
  void Show_Option_State(int index);
  // The calculation's end on both screens: "List Matching Regulators" follows a success.
  void Finish_Run(const Reg_Run& run, bool report);

  const bool sweep_;

 private:
  QString rated_text_;
};

class CalcRegulator : public Reg_Screen {
  Q_OBJECT

 public:
  CalcRegulator();

 protected:
  void Run_Calculation(bool report) override;
  void Solve_For_Changed(int index) override;
  void Option_Clicked(int index) override;
};

class CalcRegCap : public Reg_Screen {
  Q_OBJECT

 public:
  CalcRegCap();
  // Where the sweep writes its table: the Ini folder's "calc_reg_cap_" and the number of the
  // instance (its process), ".csv".
  static std::string Table_Path();

 protected:
  void Run_Calculation(bool report) override;
  // Nothing is chosen on this screen: the flow is always solved, the options wait for the
  // next Calculate.
  void Option_Clicked(int) override {}
  bool eventFilter(QObject* watched, QEvent* event) override;
};

QWidget* Create_CalcRegulator();
QWidget* Create_CalcRegCap();

}  // namespace kx
