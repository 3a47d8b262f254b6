#pragma once
// The record the relief valve and piping system's report prints from, taken from its screen
// when Print runs.
#include "devices/screens/rlf_sys_reports.h"

namespace kx {

class Calc_Screen;

// What the frame knows of the screen: its controls, notes, file, gas record, the gas block's
// values, whether results are shown and whether the area unit list is visible.
Rlf_Sys_Print_Data Rlf_Sys_Print_Data_Of(const Calc_Screen& screen);

}  // namespace kx
