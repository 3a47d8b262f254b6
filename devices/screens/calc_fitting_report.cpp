// The Fitting Values report: the fitting, the operating data, the results with the velocity
// limit and the equivalent pipe, the gas properties, the notes and the equation's reference.
#include "app/shell/literature_refs.h"
#include "devices/engine/fitting_values_calc.h"
#include "devices/screens/calc_fitting_report.h"
#include "devices/screens/device_report.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// Declares the rows; the lambdas inside run later, when a print record is supplied. They capture
// nothing, so no reference to this function's locals outlives the call.
Report_Spec Fitting_Report() {
  using namespace ftg;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Spec r;
  r.kind = "Fitting Values Calculation";
  // The elevation (or atmospheric pressure) row, while the atmospheric method asks for it.
  const Report_Row elevation = Report_Expanded([](const Calc_Print_Data& s) {
    std::vector<Report_Row> rows;
    // The label's enabled state decides: a disabled elevation label gives an empty list, and the
    // row is left out.
    if (!s.Enabled(Role::LBL, Elevation)) return rows;
    std::string caption = s.Text(Role::LBL, Elevation);
    // Drops the caption's final colon, so "Elevation:" becomes "Elevation" and "Atm Pressure:"
    // becomes "Atm Pressure". The check matters because pop_back on an empty string is undefined.
    if (!caption.empty()) caption.pop_back();
    rows.push_back(Report_Value(caption, Field_With_Unit(s, Elevation, Elevation)));
    return rows;
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  // The outlet pressure is printed with the inlet pressure's unit, the one list both fields use.
  r.rows = {Report_Field("Fitting Size/Type", {Role::DAT_LST, Fitting}),
            Report_Field("Equivalent Length", dat(Equivalent_Length), unit(Equivalent_Length)),
            Report_Blank(),
            Report_Field("Flow Rate", dat(Flow), unit(Flow)),
            Report_Field("Inlet Pressure", dat(Inlet_Pressure), unit(Inlet_Pressure)),
            Report_Field("Outlet Pressure", dat(Outlet_Pressure), unit(Inlet_Pressure)),
            Report_Field("Average Temperature", dat(Temperature), unit(Temperature)),
            elevation,
            Report_Field("Pipe Flow Equation", {Role::DAT_LST, Equation}),
            Report_Blank(),
            Report_Field("Pressure Drop", dat(Pressure_Drop)),
            Report_Field("Outlet Velocity", dat(Velocity), unit(Velocity)),
            Velocity_Limit_Row(Velocity,
                               [](const Calc_Print_Data& s) {
                                 // The kept record may hold a limit carried over from an earlier
                                 // run by Run_Calculation; with no record at all the limit is 0.
                                 const Fitting_Run* run = s.Kept_Run<Fitting_Run>();
                                 return run ? run->Velocity_Limit : 0;
                               }),
            Report_Blank(),
            Report_Field("Equivalent Pipe Size", {Role::LST, Pipe}),
            Report_Field("Equivalent Pipe Length", dat(Pipe_Length), Control_Ref{Role::UNITS, Pipe_Length}),
            gas};
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    // With no equation chosen the code is negative, and the reference for code 0 is asked for
    // instead: -1 becomes 0, while 3 stays 3.
    const int equation = s.Code(Role::DAT_LST, Equation);
    return std::vector<Report_Row>{Report_Text("Flow Equation - " + Pipe_Eq_Ref(equation >= 0 ? equation : 0), 0.1)};
  })};
  r.user_notes_rows = {Device_Description("Fitting", [](const Calc_Print_Data& s) {
    // The row is the one the screen stored under "Fitting Row" for this print, or -1 if none was
    // stored. Row 0 and rows outside the table give an empty description, and the check precedes
    // the cast to size_t, which would turn -1 into a huge index.
    const int row = static_cast<int>(s.Kept_Value("Fitting Row", -1));
    return row >= 1 && row < static_cast<int>(Fitting_Table().size())
               ? Trim_Null_Text(Fitting_Table()[static_cast<size_t>(row)].description.Value())
               : std::string();
  })};
  return r;
}

}  // namespace kx
