// The pipe stress screens of the Pipe menu: Hoop Stress, Bending Stress For Spans, Thermal
// Expansion, Total Pipe Stress and Buoyancy. Their calculations lie in design/engine; what is
// here are the hooks no declaration row says (pickers, the second group of unknowns' buttons,
// the older file versions, the reports) and the apply mode in which Total Pipe Stress takes
// values back from the other three.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/frame/apply_wait.h"
#include "design/engine/stress_calc.h"
#include "pipe/screens/small_pipe_screens.h"

class QRadioButton;

namespace kx {

// The hand-over of apply mode: the opened screen's values in psi (-1 or 0 when nothing was
// handed back) and the flag of each kind of screen, cleared when it is left by Apply or Cancel.
float& Applied_Value();
float& Applied_Value_2();
int& Hoop_Apply_Flag();
int& Bending_Apply_Flag();
int& Thermal_Apply_Flag();

// What the stress screens share: apply mode (Close captioned "&Apply..."), the reference
// picker behind a "?" of a value, and what a press with Shift held does on a field.
class Stress_Screen : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  using Small_Pipe_Screen::Small_Pipe_Screen;
  bool In_Apply_Mode() const;
  virtual void Enter_Apply_Mode();

 protected:
  // CMD(button) opens the reference table `kind` for DAT(field) and its unit list; an applied
  // value recalculates when asked (CK_Calc).
  void Connect_Reference_Picker(int button, int field, int kind, bool recalculate = true);
  // A mouse press with Shift alone on DAT(field) runs `action` instead of placing the cursor.
  void On_Shift_Press(int field, std::function<void()> action);
  // That press opens the reference table `kind` for DAT(field), as its "?" does, but leaves
  // the results to the next Calculate: a value or unit taken makes them stale.
  void Connect_Shift_Picker(int field, int kind);
  // The texts of a field and its unit as a report line value.
  std::string With_Unit(int dat, int unit_list) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<const QObject*, std::function<void()>> shift_presses_;
};

// The report row of the pipe size field DAT_LST(0): the code's size block with the outside
// diameter, in the unit of UNIT_LST(0), beside it under the caption of `caption` (the design
// screens' diameter is a solve-for label).
Report_Row Pipe_Size_Report_Row(Control_Ref caption = {Role::LBL, stress_pipe::Pipe});
// DAT(dat) and the text of `units` under the caption `label` shows while printing, which a
// method or the solve-for label may have changed.
Report_Row Caption_Report_Row(int dat, Control_Ref label, Control_Ref units);

class CalcHoopStress : public Stress_Screen {
  Q_OBJECT

 public:
  CalcHoopStress();
  void Enter_Apply_Mode() override;
  QRadioButton* OPT(int i) const { return i == 0 ? opt_0_ : opt_1_; }

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Solve_For_Changed(int index) override;
  void Decimals_Changed(int dat) override;
  void Before_Close(Command command) override;
  void File_Read() override;

 private:
  void Build_Own();
  void Method_Caption();
  QRadioButton* opt_0_ = nullptr;
  QRadioButton* opt_1_ = nullptr;
};

class CalcBendStress : public Stress_Screen {
  Q_OBJECT

 public:
  CalcBendStress();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Before_Close(Command command) override;

 private:
  bool set_up_ = false;
};

class CalcThermal : public Stress_Screen {
  Q_OBJECT

 public:
  CalcThermal();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Before_Close(Command command) override;

 private:
  bool set_up_ = false;
};

class CalcTotalStress : public Stress_Screen {
  Q_OBJECT

 public:
  CalcTotalStress();
  // The "?" of the hoop, bending and thermal rows: each opens the default instance of its
  // screen in apply mode and takes the stress it hands back (only values above 0).
  void Calc_Hoop(float preset);
  void Calc_Bending();
  void Calc_Thermal();
  // The solve-for mark of the pressure stress, set (1) or removed (any other index).
  void Mark_Pressure_Stress(int index);

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void File_Read() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show_Method_Rows();
  void Take(int dat, float value);
  bool set_up_ = false;
};

class CalcBuoyancy : public Stress_Screen {
  Q_OBJECT

 public:
  CalcBuoyancy();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Decimals_Changed(int dat) override;
  void File_Read() override;

 private:
  void Build_Own() override;
  bool set_up_ = false;
};

// The default instances that Total Pipe Stress opens (created on first use).
CalcHoopStress* Default_Hoop_Stress();
CalcBendStress* Default_Bend_Stress();
CalcThermal* Default_Thermal();

QWidget* Create_CalcHoopStress();
QWidget* Create_CalcBendStress();
QWidget* Create_CalcThermal();
QWidget* Create_CalcTotalStress();
QWidget* Create_CalcBuoyancy();

}  // namespace kx
