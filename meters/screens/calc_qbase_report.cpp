// The Base Conditions Conversion report: both sets of conditions, the factor, the status and
// the method's reference; no gas block.
#include <tuple>

#include "meters/screens/calc_qbase.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec QBase_Report() {
  Report_Spec r;
  r.kind = "Base Conditions Conversion Calculation";
  for (const auto& [heading, p, t, v] :
       {std::tuple{"First Conditions...", 0, 2, 1}, std::tuple{"Second Conditions...", 4, 6, 5}})
    r.rows.insert(r.rows.end(), {Report_Text(heading), Volume_Field("   Base Pressure", p),
                                 Volume_Field("   Base Temperature", t), Volume_Field("   Volume", v), Report_Blank()});
  r.rows.push_back(Report_Field("Volume Conversion Factor", {Role::DAT, 100}));
  r.references = {Volume_Method_Reference()};
  return r;
}

}  // namespace kx
