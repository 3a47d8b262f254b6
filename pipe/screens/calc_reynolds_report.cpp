// The Reynolds Number report: the pipe, the flow data, the Reynolds numbers, the velocity
// against its limit, the gas properties, the status line, the references and the notes.
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/reynolds_calc.h"
#include "pipe/screens/small_pipe_reports.h"

namespace kx {

Report_Spec Reynolds_Report() {
  using namespace rey;
  Report_Spec r;
  r.kind = "Reynolds Number Calculation";
  r.rows = Flow_Data_Rows("Pipe Diameter", 1);
  // the flow velocity beside the limit the calculation held it to
  Report_Row velocity;
  velocity.kind = Report_Kind::Two;
  velocity.columns = {
      {"Flow Velocity", Control_Ref{Role::DAT, Velocity}, Control_Ref{Role::UNIT_LST, Velocity}},
      {"Velocity Limit", {}, {},
       Kept_In_Unit([](const Calc_Print_Data& s) { return s.Last_Run<Reynolds_Run>().Velocity_Limit; }, "VELUS", Velocity)}};
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  const std::vector<Report_Row> rows = {
      Report_Field("Reynolds Number", {Role::DAT, Reynolds}),
      Report_Blank(),
      // The Reynolds number is worked without a compressibility: none is printed, nor a method.
      Report_Text("Compressibility Not Considered.", 0),
      Report_Blank(),
      Report_Field("Critical Reynolds Number", {Role::DAT, Critical}),
      velocity,
      gas,
  };
  r.rows.insert(r.rows.end(), rows.begin(), rows.end());
  r.references = {"Reynolds Number Calculation - American Gas Association, GEOP Series, Book D-1, 1990."};
  r.reference_rows = {Gas_Method_References(false)};
  return r;
}

}  // namespace kx
