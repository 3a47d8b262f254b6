// The Line Heater report: the method, the station and heater data with the rows the method
// shows, the results, the gas properties, what was calculated, the references and the notes.
#include "utilities/engine/line_heater_calc.h"
#include "utilities/screens/calc_heater_report.h"
#include "utilities/screens/duty_report.h"

namespace kx {

Report_Spec Heater_Report() {
  using namespace line_heater;
  Report_Spec r;
  r.kind = "Line Heater Calculation";
  r.prompt = Prompt_Unknown_Error;
  // The enthalpy, specific-heat and Joule-Thomson rows under their captions, only while the
  // method shows them.
  Report_Row method_rows = Report_Expanded([](const Calc_Print_Data& s) {
    std::vector<Report_Row> rows;
    for (const auto& [dat, units] : {std::pair{Enthalpy_In, Control_Ref{Role::UNIT_LST, Enthalpy_In}},
                                     std::pair{Enthalpy_Out, Control_Ref{Role::UNITS, Enthalpy_Out}},
                                     std::pair{Joule_Thomson, Control_Ref{Role::UNIT_LST, Joule_Thomson}}}) {
      if (s.Hidden(Role::LBL, dat)) continue;
      std::string label = s.Text(Role::LBL, dat);
      if (!label.empty() && label.back() == ':') label.pop_back();
      rows.push_back(Report_Field(label, {Role::DAT, dat}, units));
    }
    return rows;
  });
  r.rows = Duty_Method_Rows();
  const std::vector<Report_Row> rows = {
      Report_Field("Volumetric Flow Rate", {Role::DAT, Flow}, Control_Ref{Role::UNIT_LST, Flow}),
      Report_Field("Station Inlet Pressure", {Role::DAT, Inlet_Pressure}, Control_Ref{Role::UNIT_LST, Inlet_Pressure}),
      Report_Field("Station Outlet Pressure", {Role::DAT, Outlet_Pressure},
                   Control_Ref{Role::UNIT_LST, Inlet_Pressure}),
      Report_Field("Current Inlet Gas Temperature", {Role::DAT, Inlet_Temperature},
                   Control_Ref{Role::UNIT_LST, Inlet_Temperature}),
      Report_Field("Required Outlet Gas Temperature", {Role::DAT, Required_Temperature},
                   Control_Ref{Role::UNIT_LST, Inlet_Temperature}),
      Report_Elevation(Elevation),
      Report_Field("Heater Rating", {Role::DAT, Rating}, Control_Ref{Role::UNIT_LST, Rating}),
      Report_Field("Efficiency", {Role::DAT, Efficiency}, Control_Ref{Role::UNIT_LST, Efficiency}),
      method_rows,
      Report_Blank(),
      Report_Field("Actual Heat Required", {Role::DAT, Heat_Required}),
      Report_Field("Heater Fuel Gas Consumption", {Role::DAT, Fuel_Consumption}),
      Report_Field("Heater Outlet Temperature", {Role::DAT, Heater_Outlet_Temperature}),
      Duty_Gas_Block(),
  };
  r.rows.insert(r.rows.end(), rows.begin(), rows.end());
  r.references = {"Calculation Method - Derived. No Reference Available."};
  // The calculated-enthalpy method takes its enthalpies and Joule-Thomson coefficient from AGA 10.
  Report_Row aga10 = Report_Expanded([](const Calc_Print_Data& s) {
    if (s.Code(Role::LST, duty::Method) != 0) return std::vector<Report_Row>{};
    const std::string aga10 = "American Gas Association, Report No 10, Speed Of Sound, 2003.";
    return std::vector<Report_Row>{Report_Text("Enthalpy - " + aga10, 0.1),
                                   Report_Text("Joule-Thomson Coefficient - " + aga10, 0.1)};
  });
  r.reference_rows = {aga10};
  return r;
}

}  // namespace kx
