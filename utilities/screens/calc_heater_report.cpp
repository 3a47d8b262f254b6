// The Line Heater report: the method, the station and heater data with the rows the method
// shows, the results, the gas properties, what was calculated, the references and the notes.
#include <QLabel>

#include "utilities/screens/calc_heater.h"

namespace kx {

Report_Spec Heater_Report() {
  Report_Spec r;
  r.kind = "Line Heater Calculation";
  r.prompt = Prompt_Unknown_Error;
  // The enthalpy, specific-heat and Joule-Thomson rows under their captions, only while the
  // method shows them.
  Report_Row method_rows = Report_Expanded([](const Calc_Screen& s) {
    std::vector<Report_Row> rows;
    for (const auto& [dat, units] : {std::pair{8, Control_Ref{Role::UNIT_LST, 8}}, std::pair{9, Control_Ref{Role::UNITS, 9}},
                                     std::pair{10, Control_Ref{Role::UNIT_LST, 10}}}) {
      const QLabel* caption = s.LBL(dat);
      if (caption->isHidden()) continue;
      std::string label = caption->text().toStdString();
      if (!label.empty() && label.back() == ':') label.pop_back();
      rows.push_back(Report_Field(label, {Role::DAT, dat}, units));
    }
    return rows;
  });
  r.rows = Duty_Method_Rows();
  const std::vector<Report_Row> rows = {
      Report_Field("Volumetric Flow Rate", {Role::DAT, 0}, Control_Ref{Role::UNIT_LST, 0}),
      Report_Field("Station Inlet Pressure", {Role::DAT, 1}, Control_Ref{Role::UNIT_LST, 1}),
      Report_Field("Station Outlet Pressure", {Role::DAT, 2}, Control_Ref{Role::UNIT_LST, 1}),
      Report_Field("Current Inlet Gas Temperature", {Role::DAT, 3}, Control_Ref{Role::UNIT_LST, 3}),
      Report_Field("Required Outlet Gas Temperature", {Role::DAT, 4}, Control_Ref{Role::UNIT_LST, 3}),
      Report_Elevation(5),
      Report_Field("Heater Rating", {Role::DAT, 6}, Control_Ref{Role::UNIT_LST, 6}),
      Report_Field("Efficiency", {Role::DAT, 7}, Control_Ref{Role::UNIT_LST, 7}),
      method_rows,
      Report_Blank(),
      Report_Field("Actual Heat Required", {Role::DAT, 100}),
      Report_Field("Heater Fuel Gas Consumption", {Role::DAT, 101}),
      Report_Field("Heater Outlet Temperature", {Role::DAT, 102}),
      Duty_Gas_Block(),
  };
  r.rows.insert(r.rows.end(), rows.begin(), rows.end());
  r.references = {"Calculation Method - Derived. No Reference Available."};
  // The calculated-enthalpy method takes its enthalpies and Joule-Thomson coefficient from AGA 10.
  Report_Row aga10 = Report_Expanded([](const Calc_Screen& s) {
    if (static_cast<const Duty_Screen&>(s).Method_Code() != 0) return std::vector<Report_Row>{};
    const std::string aga10 = "American Gas Association, Report No 10, Speed Of Sound, 2003.";
    return std::vector<Report_Row>{Report_Text("Enthalpy - " + aga10, 0.1),
                                   Report_Text("Joule-Thomson Coefficient - " + aga10, 0.1)};
  });
  r.reference_rows = {aga10};
  return r;
}

}  // namespace kx
