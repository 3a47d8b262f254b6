// The report rows the volume and meter screens share: an input line (its text, a blank and its
// unit), the meter run's size, the equation's detail text and the method
// references.
#pragma once

#include <string>

#include "app/frame/report_rows.h"

namespace kx {

// "Calculation Method - " and the volume corrections' method (GEOP M-1).
std::string Volume_Method_Reference();
// DAT(dat) with its unit list UNIT_LST(dat), under `label`.
Report_Row Volume_Field(std::string label, int dat);
// `label` and the name of the record's compressibility method.
Report_Row ZF_Method_Name_Row(std::string label);
// The reference of the record's atmospheric-pressure method and, with `zf_method`, of its
// compressibility method.
Report_Row Method_References_Row(bool zf_method = true);
// The meter run's size (DAT_LST(0), its unit list and caption) and the equation's detail lines
// (DAT(102)) of the differential meters.
Report_Row Meter_Run_Size_Row();
Report_Row Meter_Detail_Row();

}  // namespace kx
