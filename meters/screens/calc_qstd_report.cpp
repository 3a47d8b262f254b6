// The Standard Volume report: flowing and base conditions, the compressibilities with their
// method, the adjustment factor, the gas block, the status and the references.
#include "meters/screens/calc_qstd.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec Qstd_Report() {
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method =
      gas.gas.Compressibility_Method = 1;
  Report_Spec r;
  r.kind = "Standard Volume Calculation";
  r.rows = {Volume_Field("Pressure At Flowing/Measured Conditions", 0),
            Volume_Field("Temperature At Flowing/Measured Conditions", 2),
            Volume_Field("Volume At Flowing/Measured Conditions", 1),
            Report_Elevation(3),
            Report_Blank(),
            Volume_Field("Base Pressure For Standard Conditions", 4),
            Volume_Field("Base Temperature For Standard Conditions", 6),
            Volume_Field("Volume At Standard/Base Conditions", 5),
            Report_Blank(),
            Report_Field("Compressibility Factor At Standard/Base Conditions", {Role::DAT, 101}),
            Report_Field("Compressibility Factor At Flowing/Measured Conditions", {Role::DAT, 102}),
            ZF_Method_Name_Row("Compressibility Factor Method"),
            Report_Blank(),
            Report_Field("Total (P,T,Z) Volume Adjustment Factor", {Role::DAT, 100}),
            gas};
  r.references = {Volume_Method_Reference()};
  r.reference_rows = {Method_References_Row()};
  return r;
}

}  // namespace kx
