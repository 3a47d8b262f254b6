// The Flow Limiting Device report: the device, its bore and flow, the flowing conditions and
// compressibilities, the results, the gas block, the status and the references.
#include "common/number_entry.h"
#include "meters/engine/flow_limit_calc.h"
#include "meters/screens/calc_flow_limit_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

namespace {

// The compressibilities entered, when the screen shows them, else those of the last run.
Report_Row Flow_Limit_Compressibility_Rows() {
  using namespace lmt;
  const auto run = [](float Flow_Limit_Run::*z) {
    return Kept_Compressibility([z](const Calc_Print_Data& s) { return s.Last_Run<Flow_Limit_Run>().*z; });
  };
  return Report_Expanded([run](const Calc_Print_Data& s) {
    const bool entered = s.Visible(Role::DAT, Z_Flowing);
    const auto z = [&](int dat, float Flow_Limit_Run::*kept) {
      return entered ? Number_In_Decimals({Role::DAT, dat}) : run(kept);
    };
    return std::vector<Report_Row>{Report_Field("Compressibility (Base)", z(Z_Base, &Flow_Limit_Run::Zb)),
                                   Report_Field("Compressibility (Flowing)", z(Z_Flowing, &Flow_Limit_Run::Zf))};
  });
}

}  // namespace

Report_Spec FlowLimit_Report() {
  using namespace lmt;
  const auto result = [](std::string label, int dat) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNITS, dat});
  };
  Report_Row thickness = result("Maximum Allowable Orifice Plate Thickness", Plate_Thickness);
  thickness.shown = [](const Calc_Print_Data& s) { return s.Visible(Role::LBL, Plate_Thickness); };
  // Both compressibilities are printed above; the block leaves its factor line out.
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Gas_File =
      gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility_Method = 1;
  Report_Spec r;
  r.kind = "Flow Limiting Device Calculation";
  r.rows = {Report_Field("Device Type", {Role::LST, Device}),
            Report_Blank(),
            Volume_Field("Orifice Size", Bore),
            Volume_Field("Volumetric Flow Rate (At Base Conditions)", Flow),
            Report_Blank(),
            Volume_Field("Static Pressure", Pressure),
            Volume_Field("Gas Flowing Temperature", Temperature),
            Report_Elevation(Elevation),
            Report_Blank(),
            Flow_Limit_Compressibility_Rows(),
            ZF_Method_Name_Row("Compressibility Calculation Method"),
            Report_Blank(),
            result("Actual Flow Rate (At Flowing Conditions)", Actual_Flow),
            result("Pressure Drop", Pressure_Drop),
            thickness,
            gas};
  r.references = {
      "Device Values - American Gas Association, Report No 7, Measurement of Natural Gas by Turbine Meters, 2006."};
  r.reference_rows = {Method_References_Row()};
  return r;
}

}  // namespace kx
