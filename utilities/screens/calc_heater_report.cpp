// The Line Heater report: the method, the station and heater data with the rows the method
// shows, the results, the gas properties, what was calculated, the references and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gas/screens/gas_report.h"
#include "report/qt/qt_surface.h"
#include "utilities/screens/calc_heater.h"

namespace kx {

void CalcHeater::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  Gas_Report report(run);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int list) { return UNIT_LST(list)->currentText().toStdString(); };
  auto field = [&](const std::string& label, int dat, int list) { report.Field(label, With_Unit(dat, list)); };
  // A method's row under its own caption, only while the method shows it.
  auto shown_row = [&](int dat, const std::string& units) {
    if (LBL(dat)->isHidden()) return;
    std::string label = LBL(dat)->text().toStdString();
    if (!label.empty() && label.back() == ':') label.pop_back();
    report.Field(label, text(dat) + " " + units);
  };
  const int method = Method_Code();
  if (run.Begin()) {
    Start_Duty_Report(report, "Line Heater Calculation");
    field("Volumetric Flow Rate", 0, 0);
    field("Station Inlet Pressure", 1, 1);
    field("Station Outlet Pressure", 2, 1);
    field("Current Inlet Gas Temperature", 3, 3);
    field("Required Outlet Gas Temperature", 4, 3);
    Print_Atm_Row(run);
    field("Heater Rating", 6, 6);
    field("Efficiency", 7, 7);
    shown_row(8, unit(8));
    shown_row(9, UNITS(9)->text().toStdString());
    shown_row(10, unit(10));
    report.Blank();
    report.Field("Actual Heat Required", text(100));
    report.Field("Heater Fuel Gas Consumption", text(101));
    report.Field("Heater Outlet Temperature", text(102));
    Print_Duty_Gas_Block(run);
    std::vector<std::string> references = {"Calculation Method - Derived. No Reference Available."};
    if (method == 0) {
      const std::string aga10 = "American Gas Association, Report No 10, Speed Of Sound, 2003.";
      references.push_back("Enthalpy - " + aga10);
      references.push_back("Joule-Thomson Coefficient - " + aga10);
    }
    report.Finish_Notes(Gas_Report::Opening(*this), references, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
