// The Cone Meter report: the method, the meter run, the reference temperatures and expansion
// factors, the meter factor, the velocities, the equation's detail text, the gas block, the
// status and the references.
#include <QComboBox>

#include "app/base/combo_lists.h"
#include "meters/engine/cone_meter.h"
#include "meters/screens/calc_cone.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec Cone_Report() {
  const auto field = [](std::string label, int dat, Role units, int unit_index) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{units, unit_index});
  };
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity =
      gas.gas.Specific_Heat_Ratio = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method =
          gas.gas.Compressibility_Method = 1;
  Report_Row method_reference = Report_Expanded([](const Calc_Screen& s) {
    const int method = Get_List_Data(s.LST(0));
    return std::vector<Report_Row>{Report_Text(
        std::string("Meter Calculation Method - ") +
            (method >= Cone_Adiabatic && method <= Cone_Wafer_Cone
                 ? "McCrometer, Lit.#24509-54, Rev.3.2/02-08; McCrometer, Article ARTC02031710, 2002"
                 : "No Reference Available."),
        0.1)};
  });
  Report_Spec r;
  r.kind = "Cone Meter Calculation";
  r.rows = {Report_Field("Cone Calculation Method", {Role::LST, 0}),
            Report_Blank(),
            Report_Field("Meter Coefficient", {Role::DAT, 0}),
            Meter_Run_Size_Row(),
            field("Cone Diameter", 1, Role::UNITS, 1),
            Volume_Field("Volumetric Flow Rate", 3),
            Report_Blank(),
            Volume_Field("Differential Pressure", 2),
            Volume_Field("Static Pressure", 4),
            Report_Blank(),
            Report_Elevation(5),
            Volume_Field("Gas Flowing Temperature", 6),
            Report_Blank(),
            Volume_Field("Reference Temperature For Cone Dimensions", 9),
            Volume_Field("Cone Material Expansion Factor", 11),
            field("Reference Temperature For Tube Dimensions", 10, Role::UNITS, 10),
            // Both expansion factors are in the one unit of the cone's list.
            field("Tube Material Expansion Factor", 12, Role::UNIT_LST, 11),
            Report_Blank(),
            Report_Field("Meter Factor", {Role::DAT, 13}),
            Report_Blank(),
            Volume_Field("Gas Velocity Through The Meter Tube/Pipe (At Static Pressure)", 101),
            field("Gas Velocity Through The Cone Throat (At Static Pressure)", 103, Role::UNITS, 103),
            Report_Blank(),
            Meter_Detail_Row(),
            gas};
  r.reference_rows = {method_reference, Method_References_Row()};
  return r;
}

}  // namespace kx
