// The Meter Calibration Values report: the matching method, the flow and test conditions (the
// pressure rows only where a gas file gives them), the base conditions and the references.
#include <QLineEdit>

#include "meters/screens/calc_meter_cal.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec MeterCal_Report() {
  const auto enabled = [](int dat) { return [dat](const Calc_Screen& s) { return s.DAT(dat)->isEnabled(); }; };
  const auto when = [](Report_Row row, std::function<bool(const Calc_Screen&)> shown) {
    row.shown = std::move(shown);
    return row;
  };
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Atm_Method = 1;
  Report_Spec r;
  r.kind = "Meter Calibration Values";
  r.rows = {Report_Field("Matching Method", {Role::LST, 0}),
            Report_Blank(),
            Report_Text("Values At Flow Conditions..."),
            Report_Blank(),
            Volume_Field("  Flow Rate (Actual)", 0),
            when(Volume_Field("  Pressure", 1), enabled(1)),
            when(Volume_Field("  Temperature", 2), enabled(1)),
            when(Volume_Field("  Elevation", 10), enabled(1)),
            Report_Blank(),
            Report_Field("  Gas Properties File", {Role::LST, 1}),
            Volume_Field("  Density", 3),
            Volume_Field("  Viscosity", 4),
            Report_Blank(),
            Report_Text("Values At Calibration Test Conditions..."),
            Report_Blank(),
            Report_Field("  Flow Rate (Actual)", {Role::DAT, 5}, Control_Ref{Role::UNITS, 5}),
            when(Volume_Field("  Pressure", 6), enabled(6)),
            Volume_Field("  Temperature", 7),
            Volume_Field("  Elevation", 11),
            Report_Blank(),
            Report_Field("  Gas Properties File", {Role::LST, 2}),
            Volume_Field("  Density", 8),
            Volume_Field("  Viscosity", 9),
            gas};
  r.references = {"Calibration Values - American Gas Association, Report No 7, Measurement of Natural Gas by "
                  "Turbine Meters, 2006."};
  r.reference_rows = {Method_References_Row(false)};
  return r;
}

}  // namespace kx
