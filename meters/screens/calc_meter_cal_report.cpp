// The Meter Calibration Values report: the matching method, the flow and test conditions (the
// pressure rows only where a gas file gives them), the base conditions and the references.
#include "meters/engine/meter_cal.h"
#include "meters/screens/calc_meter_cal_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

// Which rows appear depends on the state of the controls at printing, so the one description
// serves calculations with and without gas files.
Report_Spec MeterCal_Report() {
  using namespace mcal;
  // Makes a test for one field. The index is captured by value because the test is called after
  // this function has returned.
  const auto enabled = [](int dat) { return [dat](const Calc_Print_Data& s) { return s.Enabled(Role::DAT, dat); }; };
  // Takes the row by value and returns it with the condition attached, which lets a conditional
  // row be written in place within the list below.
  const auto when = [](Report_Row row, std::function<bool(const Calc_Print_Data&)> shown) {
    row.shown = std::move(shown);
    return row;
  };
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Atm_Method = 1;
  Report_Spec r;
  r.kind = "Meter Calibration Values";
  // The service temperature and elevation are tested through Pressure because Flow_Gas_Picked
  // enables the three together. The test temperature and elevation have no condition, as they stay
  // enabled with None. With None on both sides, neither pressure is printed, yet the test
  // temperature still is.
  r.rows = {Report_Field("Matching Method", {Role::LST, Method}),
            Report_Blank(),
            Report_Text("Values At Flow Conditions..."),
            Report_Blank(),
            Volume_Field("  Flow Rate (Actual)", Flow),
            when(Volume_Field("  Pressure", Pressure), enabled(Pressure)),
            when(Volume_Field("  Temperature", Temperature), enabled(Pressure)),
            when(Volume_Field("  Elevation", Elevation), enabled(Pressure)),
            Report_Blank(),
            Report_Field("  Gas Properties File", {Role::LST, Flow_Gas}),
            Volume_Field("  Density", Density),
            Volume_Field("  Viscosity", Viscosity),
            Report_Blank(),
            Report_Text("Values At Calibration Test Conditions..."),
            Report_Blank(),
            Report_Field("  Flow Rate (Actual)", {Role::DAT, Test_Flow}, Control_Ref{Role::UNITS, Test_Flow}),
            when(Volume_Field("  Pressure", Test_Pressure), enabled(Test_Pressure)),
            Volume_Field("  Temperature", Test_Temperature),
            Volume_Field("  Elevation", Test_Elevation),
            Report_Blank(),
            Report_Field("  Gas Properties File", {Role::LST, Test_Gas}),
            Volume_Field("  Density", Test_Density),
            Volume_Field("  Viscosity", Test_Viscosity),
            gas};
  r.references = {"Calibration Values - American Gas Association, Report No 7, Measurement of Natural Gas by "
                  "Turbine Meters, 2006."};
  r.reference_rows = {Method_References_Row(false)};
  return r;
}

}  // namespace kx
