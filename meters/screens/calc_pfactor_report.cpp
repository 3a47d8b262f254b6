// The Fixed Pressure Measurement Factor report: the metering and base values, the factor, the
// gas block with the atmospheric pressure of the last run, the status and the references.
#include "meters/engine/volume_calc.h"
#include "meters/screens/calc_pfactor_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec PFactor_Report() {
  using namespace pfactor;
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  Report_Spec r;
  r.kind = "Fixed Pressure Measurement Factor Calculation";
  r.rows = {Volume_Field("Metered Pressure", Pressure),
            Volume_Field("Metered Volume", Volume),
            Report_Elevation(Elevation),
            Report_Blank(),
            Volume_Field("Base Pressure For Factor", Base_Pressure),
            Volume_Field("Volume At Base Pressure", Base_Volume),
            Report_Blank(),
            Report_Field("Compressibility Factor", {Role::DAT, Flowing_Compressibility}),
            ZF_Method_Name_Row("Compressibility Factor Method"),
            Report_Blank(),
            Report_Field("Fixed Pressure Measurement Factor", {Role::DAT, Measurement_Factor}),
            gas};
  r.references = {Volume_Method_Reference()};
  r.reference_rows = {Method_References_Row()};
  return r;
}

}  // namespace kx
