// The Velocity report: the method, size, flow data, compressibilities, flow mode and sonic
// velocity, the gas properties, the status line, the references and the notes.
#include "pipe/engine/velocity_calc.h"
#include "pipe/screens/small_pipe_reports.h"

namespace kx {

Report_Spec Velocity_Report() {
  using namespace vel;
  Report_Spec r;
  r.kind = "Velocity Calculation";
  r.rows = {Report_Field("Calculation Method", {Role::LST, Method})};
  // These rows come from a shared builder and go between the method above and the velocity below;
  // the two insertions at the end of r.rows fix that order.
  const std::vector<Report_Row> flow = Flow_Data_Rows("Flow Diameter", 0);
  r.rows.insert(r.rows.end(), flow.begin(), flow.end());
  // of the last calculation
  const auto z = [](float Velocity_Run::*z) {
    return Kept_General([z](const Calc_Print_Data& s) { return s.Last_Run<Velocity_Run>().*z; });
  };
  // The marks are set on this variable before the row list copies it.
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = 1;
  gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility =
      gas.gas.Compressibility_Method = 1;
  const std::vector<Report_Row> rows = {
      Report_Field("Flow Velocity", {Role::DAT, Velocity}, Control_Ref{Role::UNIT_LST, Velocity}),
      Report_Blank(),
      Report_Field("Compressibility Factor (Base)", z(&Velocity_Run::Base_Compressibility)),
      Report_Field("Compressibility Factor (Flowing)", z(&Velocity_Run::Flowing_Compressibility)),
      ZF_Method_Row(),
      Report_Blank(),
      Report_Field("Flow Mode", {Role::DAT, Flow_Mode}),
      Report_Field("Sonic Velocity", {Role::DAT, Sonic_Velocity}),
      gas,
  };
  // Appended after the flow rows, so this call has to stay below the first insertion.
  r.rows.insert(r.rows.end(), rows.begin(), rows.end());
  r.references = {"Velocity Calculation - Gas Processors Suppliers Association, Engineering Data Book, 1998."};
  r.reference_rows = {Gas_Method_References()};
  return r;
}

}  // namespace kx
