// What the device screens' declared reports (regulator, relief valve, valve and fitting values)
// print alike: the capacity equations' gas block, the velocity limit and the device's
// description under the user-notes caption.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/report_rows.h"

namespace kx {

// The gas block of the regulator and relief valve reports: their capacity equations are worked
// with a compressibility of 1, not by the record's method, so the factor prints and the
// method does not (the screen's Gas_Block_Values gives the 1).
Report_Row Capacity_Gas_Block();
// "Velocity Limit": the limit of the last calculation (`limit_fps`, ft/s) in the unit of the
// velocity field DAT(dat) / UNIT_LST(dat), with that field's decimals.
Report_Row Velocity_Limit_Row(int dat, std::function<double(const Calc_Print_Data&)> limit_fps);
// "<device> Description - <text>" indented, for a device whose table row has a description;
// nothing for an empty one.
Report_Row Device_Description(std::string device, std::function<std::string(const Calc_Print_Data&)> description);

}  // namespace kx
