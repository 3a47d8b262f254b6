// The matching-devices list of the device screens (regulator, relief valve and valve values):
// "List Matching ..." (CMD 6) and a four-column result grid under the screen's results, each
// row keeping the device's table row, printed in the report as "Matching Valves...".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/result_grid.h"
#include "devices/engine/device_match.h"

namespace kx {

// The declared grid in FRM(frame), its list command captioned `caption`; the size/type column
// as wide as the screen's code list.
Result_Grid_Spec Device_Match_Grid(int frame, std::string caption, std::string tooltip);
// The rows of the matches, the ratings in whole percent, each with its device's table row.
std::vector<Result_Row> Device_Match_Rows(const std::vector<Device_Match>& matches,
                                          const std::function<std::string(int row)>& code_of);

}  // namespace kx
