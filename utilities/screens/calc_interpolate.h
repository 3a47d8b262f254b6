// The Value Interpolation and Value Extrapolation screens: linear steps in one variable, or
// in two over a grid of four corner values, without units or gas properties.
#pragma once

#include "app/frame/calc_screen.h"
#include "utilities/engine/interpolation_calc.h"

namespace kx {

class Calc_Grid_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  explicit Calc_Grid_Screen(Grid_Kind kind);

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;

 private:
  // Enables the fields the chosen style uses; the others keep their texts.
  void Enable_By_Style();
  Grid_Kind kind_;
};

class CalcInterpolate : public Calc_Grid_Screen {
  Q_OBJECT

 public:
  CalcInterpolate() : Calc_Grid_Screen(Grid_Kind::Interpolation) {}
};

class CalcExtrapolate : public Calc_Grid_Screen {
  Q_OBJECT

 public:
  CalcExtrapolate() : Calc_Grid_Screen(Grid_Kind::Extrapolation) {}
};

QWidget* Create_CalcInterpolate();
QWidget* Create_CalcExtrapolate();

}  // namespace kx
