// Blowdown Time: how long a pipe section takes to vent from one pressure to another through
// one to three stacks, with the gas vented and left. The calculation is pipe/engine/blowdown_calc.
#pragma once

#include "pipe/screens/small_pipe_screens.h"

namespace kx {

struct Blowdown_Run;

class CalcBlowDown : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcBlowDown();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;
  // Stacks 2 and 3: their rows follow their check boxes; a stack taken out of a calculated
  // screen recalculates at once.
  void Stack_Clicked();
  // The last run's record (or one of no run: no atmosphere, compressibilities of 1).
  const Blowdown_Run& Last_Run() const;

 protected:
  void Build_Own() override;
  void Set_Up() override;
  void Run_Calculation(bool report) override;
  void Solve_For_Changed(int index) override;
  void Inputs_Cleared() override;

 private:
  void First_Chokes(bool always);
  void Apply_Stacks();
  int Stacks_In_Use() const;
};

QWidget* Create_CalcBlowDown();

}  // namespace kx
