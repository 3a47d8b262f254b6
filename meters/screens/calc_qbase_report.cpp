// The Base Conditions Conversion report: both sets of conditions, the factor, the status and
// the method's reference; no gas block.
#include <tuple>

#include "meters/engine/volume_calc.h"
#include "meters/screens/calc_qbase_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec QBase_Report() {
  using namespace qbase;
  Report_Spec r;
  r.kind = "Base Conditions Conversion Calculation";
  for (const auto& [heading, p, t, v] :
       {std::tuple{"First Conditions...", First_Pressure, First_Temperature, First_Volume},
        std::tuple{"Second Conditions...", Second_Pressure, Second_Temperature, Second_Volume}})
    r.rows.insert(r.rows.end(), {Report_Text(heading), Volume_Field("   Base Pressure", p),
                                 Volume_Field("   Base Temperature", t), Volume_Field("   Volume", v), Report_Blank()});
  r.rows.push_back(Report_Field("Volume Conversion Factor", {Role::DAT, Conversion_Factor}));
  r.references = {Volume_Method_Reference()};
  return r;
}

}  // namespace kx
