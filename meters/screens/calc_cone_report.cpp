// The Cone Meter report: the method, the meter run, the reference temperatures and expansion
// factors, the meter factor, the velocities, the equation's detail text, the gas block, the
// status and the references.
#include "app/base/combo_lists.h"
#include "meters/engine/cone_calc.h"
#include "meters/engine/cone_meter.h"
#include "meters/screens/calc_cone_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

// Nothing is computed here: the function returns a description whose rows are listed in printing
// order, and the lambda for the method reference runs later against the print record.
Report_Spec Cone_Report() {
  using namespace cone;
  // Takes the role and index of the unit apart from the value's index, so a row can print a unit
  // that belongs to another control, as the tube expansion row does with the cone's list.
  const auto field = [](std::string label, int dat, Role units, int unit_index) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{units, unit_index});
  };
  Report_Row gas = Report_Gas_Block({});
  // These flags can be set only once Report_Gas_Block has made the row. Viscosity and the specific
  // heat ratio are among them, beside the base conditions, the gas file and the atmospheric and
  // compressibility entries.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity =
      gas.gas.Specific_Heat_Ratio = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method =
          gas.gas.Compressibility_Method = 1;
  Report_Row method_reference = Report_Expanded([](const Calc_Print_Data& s) {
    // The range test accepts each code from Cone_Adiabatic to Cone_Wafer_Cone, so those codes must
    // stay together. A code outside the range gives "No Reference Available.", and so would a new
    // method numbered beyond it.
    const int method = s.Code(Role::LST, Method);
    return std::vector<Report_Row>{Report_Text(
        std::string("Meter Calculation Method - ") +
            (method >= Cone_Adiabatic && method <= Cone_Wafer_Cone
                 ? "McCrometer, Lit.#24509-54, Rev.3.2/02-08; McCrometer, Article ARTC02031710, 2002"
                 : "No Reference Available."),
        0.1)};
  });
  Report_Spec r;
  r.kind = "Cone Meter Calculation";
  r.rows = {
      Report_Field("Cone Calculation Method", {Role::LST, Method}), Report_Blank(),
      Report_Field("Meter Coefficient", {Role::DAT, Coefficient}), Meter_Run_Size_Row(),
      field("Cone Diameter", Cone_Diameter, Role::UNITS, Cone_Diameter), Volume_Field("Volumetric Flow Rate", Flow),
      Report_Blank(), Volume_Field("Differential Pressure", Differential), Volume_Field("Static Pressure", Pressure),
      Report_Blank(), Report_Elevation(Elevation), Volume_Field("Gas Flowing Temperature", Temperature), Report_Blank(),
      Volume_Field("Reference Temperature For Cone Dimensions", Cone_Ref_Temp),
      Volume_Field("Cone Material Expansion Factor", Cone_Expansion),
      field("Reference Temperature For Tube Dimensions", Tube_Ref_Temp, Role::UNITS, Tube_Ref_Temp),
      // Both expansion factors are in the one unit of the cone's list.
      field("Tube Material Expansion Factor", Tube_Expansion, Role::UNIT_LST, Cone_Expansion), Report_Blank(),
      Report_Field("Meter Factor", {Role::DAT, Meter_Factor}), Report_Blank(),
      Volume_Field("Gas Velocity Through The Meter Tube/Pipe (At Static Pressure)", Tube_Velocity),
      field("Gas Velocity Through The Cone Throat (At Static Pressure)", Throat_Velocity, Role::UNITS, Throat_Velocity),
      Report_Blank(), Meter_Detail_Row(), gas};
  // The row for the chosen cone method comes first, then the shared row of method references.
  r.reference_rows = {method_reference, Method_References_Row()};
  return r;
}

}  // namespace kx
