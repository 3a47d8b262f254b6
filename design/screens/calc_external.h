// The External Loading screen: a buried steel or polyethylene pipe where it crosses a road or a
// railroad, by the GPTC guide, API RP 1102 or one of three Plastic Pipe Institute methods
// (design/engine/external_calc.h). What is here: each method's set-up of rows, captions and
// lists, the crossing options, the results grid, the pickers, the older file
// versions' layouts and the report.
#pragma once

#include <string>

#include "pipe/screens/small_pipe_screens.h"

class QTableWidget;

namespace kx {

class CalcExternal : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcExternal();
  // The method code of LST(0) (0 GPTC, 1 API RP 1102, 2 to 4 the PPI methods), -1 for none.
  int Method() const;
  QTableWidget* Results_Grid() const { return grid_; }
  int Wheel_Load_Kind() const { return wheel_load_kind_; }

 protected:
  void Run_Calculation(bool report) override;
  void Build_Own() override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Option_Clicked(int index) override;
  void Solve_For_Changed(int index) override;
  bool Keeps_Result(int dat) const override;
  void Results_Cleared() override;
  void Inputs_Cleared() override;

 public:
  // An option read back from a file, taken as the user's click of it.
  static void Option_Read(Calc_Screen& screen, int index) { static_cast<CalcExternal&>(screen).Option_Clicked(index); }

 private:
  void Method_Changed();
  void Crossing_Changed(int index);
  void Refill(int list, const std::vector<std::pair<std::string, int>>& entries, int select, bool keep_text);
  void Show_Selection(int index);
  QTableWidget* grid_ = nullptr;
  int wheel_load_kind_ = 0;
  bool built_ = false;
};

}  // namespace kx

namespace kx {
QWidget* Create_CalcExternal();  // the catalogue's factory
}  // namespace kx
