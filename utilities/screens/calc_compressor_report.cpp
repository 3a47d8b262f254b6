// The Compressor report: the method, the operating data, the compressibility the run used,
// the results, the gas properties, what was calculated, the method's references and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gas/engine/base_cond.h"
#include "gas/screens/gas_report.h"
#include "report/qt/qt_surface.h"
#include "tables/engine/table_grid.h"
#include "utilities/engine/compressor_calc.h"
#include "utilities/screens/calc_compressor.h"

namespace kx {

void CalcCompressor::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  Gas_Report report(run);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto field = [&](const std::string& label, int dat, int list) { report.Field(label, With_Unit(dat, list)); };
  if (run.Begin()) {
    Start_Duty_Report(report, "Compressor Calculation");
    field("Volumetric Flow Rate", 0, 0);
    field("Suction Pressure", 1, 1);
    field("Discharge Pressure", 2, 1);
    field("Inlet Gas Temperature", 3, 3);
    Print_Atm_Row(run);
    field("Efficiency", 5, 5);
    field("Power", 6, 6);
    field("Fuel Rate", 7, 7);
    report.Blank();
    report.Field("Average Compressibility Factor", General_Number(Compressibility));
    report.Field("Compressibility Factor Method", Get_ZF_Method_Name(Screen_Gas_Record.ZF_Method));
    report.Blank();
    report.Field("Compression Ratio", text(100));
    report.Field("Fuel Consumption", text(101));
    report.Field("Outlet Temperature", text(102));
    Print_Duty_Gas_Block(run);
    std::vector<std::string> references;
    const int method = Method_Code();
    if (method == 0 || method == 3) {
      references = {std::string("Calculation Method - ") + Comp_Theoretic_Reference,
                    std::string("Outlet Temperature - ") + Comp_Sizing_Reference};
    } else if (method == 1) {
      references = {std::string("Calculation Method - ") + Comp_Rule_Of_Thumb_Reference,
                    std::string("Outlet Temperature - ") + Comp_Rule_Of_Thumb_Reference};
    }
    // This report prints its references flush with their heading.
    report.Finish_Notes(Gas_Report::Opening(*this), references, Notes.Notes_Text, 0);
  }
  run.Finish();
}

}  // namespace kx
