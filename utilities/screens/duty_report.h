// The report rows the Compressor Values and Line Heater reports share: the calculation method
// with the empty line under it, and the gas block with the run's atmospheric pressure and
// compressibility.
#pragma once

#include <vector>

#include "app/frame/report_rows.h"

namespace kx {

// The method list both screens have, LST 0.
namespace duty {
inline constexpr int Method = 0;
}  // namespace duty

std::vector<Report_Row> Duty_Method_Rows();
Report_Row Duty_Gas_Block();

}  // namespace kx
