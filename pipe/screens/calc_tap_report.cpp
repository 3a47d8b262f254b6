// The Pipe Tap report: the tap data, the compressibility, the flow mode and velocity, the
// equivalent pipe, the gas properties, the status line, the references and the notes.
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "pipe/engine/tap_calc.h"
#include "pipe/screens/calc_tap_report.h"
#include "pipe/screens/small_pipe_reports.h"

namespace kx {

// Leaves two parts of the spec unset, the solved sentences and the violation test; Tap_Spec adds
// them to the report it gets from here.
Report_Spec Tap_Report() {
  using namespace tap;
  Report_Spec r;
  r.kind = "Pipe Tap Calculation";
  // The value and its unit are separate arguments because they can differ: the pressure drop below
  // is printed with the unit of Line_Pressure.
  auto field = [](std::string label, int dat, int units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, units});
  };
  // of the last calculation
  const Report_Row compressibility = Report_Field(
      "Average Compressibility Factor",
      Kept_General([](const Calc_Print_Data& s) { return s.Last_Run<Tap_Run>().Compressibility; }));
  // Held in a variable so that its marks can be set before the row is copied into r.rows; a change
  // after that would not show.
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Specific_Heat_Ratio = 1;
  gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  r.rows = {
      field("Tap Diameter", Diameter, Diameter),
      field("Volumetric Flow Rate", Flow, Flow),
      field("Main Line Pressure", Line_Pressure, Line_Pressure),
      field("Pressure Drop", Pressure_Drop, Line_Pressure),  // in the line pressure's unit
      Report_Elevation(Elevation),
      field("Flowing Temperature", Temperature, Temperature),
      field("Shape Factor / Flow Efficiency", Shape_Factor, Shape_Factor),
      Report_Blank(),
      compressibility,
      ZF_Method_Row(),
      Report_Blank(),
      Report_Field("Flow Mode", {Role::DAT, Flow_Mode}),
      field("Tap Velocity", Velocity, Velocity),
      Report_Blank(),
      Report_Field("Equivalent Flow Equation", {Role::LST, Equation}),
      Report_Field("Equivalent Pipe Size", {Role::LST, Pipe_Size}),
      field("Equivalent Pipe Length", Pipe_Length, Pipe_Length),
      gas,
  };
  // The same sentence stands as a separate literal in the help of Tap_Spec, so a change of wording
  // has to be made in both places.
  r.references = {
      "Tap Calculation - Derived From American Gas Association, Report No 3, Orifice Metering of Natrual Gas, "
      "3rd Ed, 1992."};
  // Built on expansion because the reference depends on the equation chosen in the printed case,
  // unlike the fixed text above.
  Report_Row equation = Report_Expanded([](const Calc_Print_Data& s) {
    const int code = s.Code(Role::LST, Equation);
    return std::vector<Report_Row>{Report_Text("Pipe Flow Equation - " + Pipe_Eq_Ref(code), 0.1)};
  });
  // The equation's reference comes before those of the gas methods.
  r.reference_rows = {equation, Gas_Method_References()};
  return r;
}

}  // namespace kx
