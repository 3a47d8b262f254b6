// The stand-in calculations of the station screen tests answer for an empty station, whose
// inputs the frame would refuse before any calculation: while a Stand_In_Inputs is held, the
// frame leaves its checks to the calculation.
#pragma once

#include "app/frame/calc_screen.h"

namespace kx::test {

struct Stand_In_Inputs {
  Stand_In_Inputs() { Calc_Screen::Frame_Checks_Inputs() = false; }
  ~Stand_In_Inputs() { Calc_Screen::Frame_Checks_Inputs() = true; }
  Stand_In_Inputs(const Stand_In_Inputs&) = delete;
  Stand_In_Inputs& operator=(const Stand_In_Inputs&) = delete;
};

}  // namespace kx::test
