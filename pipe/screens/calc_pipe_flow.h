// The Pipe Flow screen: one pipe segment between two end conditions solved for its diameter,
// length, efficiency, roughness, flow rate, inlet or outlet pressure, with attached piping
// components, pipe sizing by sizing group and the heat exchanged along the pipe.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_flow_calc.h"

class QListWidget;
class QTabWidget;

namespace kx {

class CalcPipeFlow : public Calc_Screen {
  Q_OBJECT

 public:
  CalcPipeFlow();

  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  // The thermal inputs the solver asks for, read from the screen as a run reads them.
  bool Get_T_Vars(Thermal_Inputs& inputs);

  // Screen procedures other parts of the screen (and its tests) call.
  void Set_Roughness_Enable();
  void Set_Diameter(bool fill_roughness);
  void Display_Eq_L();
  void Paint_Thermal();
  void Set_Out_Temp();
  void Swap_Pressures();
  void Clear_Pipe_Inputs();  // the "Clea&r" button
  void Clear_Components();
  void Pipe_Picked();        // a pick of a pipe code in the pipe list
  void Select_Tab(int tab);
  // The elevation rows shaped for an atmospheric-pressure method (the frame's, by their `atm`).
  using Calc_Screen::Set_Patm;

  int Unknown_Index() const { return Solve_For_Index; }

  // What the last calculation worked out for the report (Keep_Run): the atmospheric
  // pressures, the compressibilities and the velocity limit; before any, a run's defaults.
  const Pipe_Flow_Run& Last_Run() const;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Unit_Picked(int index) override;
  void Build_Own() override;
  void File_Read() override;
  void Solve_For_Changed(int index) override;
  void Code_Picked(int dat) override;
  void Components_Changed(int index, bool cleared) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  float Factor(const char* unit_class, int unit_list) const;
  std::string Unit_Text(int unit_list) const;
  void Pick_Pipe();
  void Show_Pipe_Info();
};

QWidget* Create_CalcPipeFlow();

}  // namespace kx
