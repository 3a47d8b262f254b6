// The Standard Volume report: flowing and base conditions, the compressibilities with their
// method, the adjustment factor, the gas block, the status and the references.
#include "meters/engine/volume_calc.h"
#include "meters/screens/calc_qstd_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec Qstd_Report() {
  using namespace qstd;
  Report_Row gas = Report_Gas_Block({});
  // One chained assignment switches on six items of the gas block. The compressibility method is
  // among them, but no compressibility value is, since both factors have rows of their own.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method =
      gas.gas.Compressibility_Method = 1;
  Report_Spec r;
  r.kind = "Standard Volume Calculation";
  // Rows print in this order, and a solved volume stands in the same place as an entered one, so
  // the layout does not depend on which was the unknown.
  r.rows = {Volume_Field("Pressure At Flowing/Measured Conditions", Pressure),
            Volume_Field("Temperature At Flowing/Measured Conditions", Temperature),
            Volume_Field("Volume At Flowing/Measured Conditions", Volume),
            Report_Elevation(Elevation),
            Report_Blank(),
            Volume_Field("Base Pressure For Standard Conditions", Base_Pressure),
            Volume_Field("Base Temperature For Standard Conditions", Base_Temperature),
            Volume_Field("Volume At Standard/Base Conditions", Base_Volume),
            Report_Blank(),
            Report_Field("Compressibility Factor At Standard/Base Conditions", {Role::DAT, Base_Compressibility}),
            Report_Field("Compressibility Factor At Flowing/Measured Conditions", {Role::DAT, Flowing_Compressibility}),
            ZF_Method_Name_Row("Compressibility Factor Method"),
            Report_Blank(),
            Report_Field("Total (P,T,Z) Volume Adjustment Factor", {Role::DAT, Adjustment_Factor}),
            gas};
  r.references = {Volume_Method_Reference()};
  // The fixed reference covers the volume method, while this row stands for the references of the
  // methods used, which depend on the gas record.
  r.reference_rows = {Method_References_Row()};
  return r;
}

}  // namespace kx
