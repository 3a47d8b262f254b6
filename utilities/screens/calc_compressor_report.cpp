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
  std::int16_t& page = run.Page();
  Gas_Report report(run);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int list) { return UNIT_LST(list)->currentText().toStdString(); };
  auto field = [&](const std::string& label, int dat, int list) { report.Field(label, text(dat) + " " + unit(list)); };
  const Gas_Record& g = Screen_Gas_Record;
  if (run.Begin()) {
    report.Start("Compressor Calculation", Notes, Calc_File_Path);
    report.Field("Calculation Method", LST(0)->currentText().toStdString());
    report.Blank();
    field("Volumetric Flow Rate", 0, 0);
    field("Suction Pressure", 1, 1);
    field("Discharge Pressure", 2, 1);
    field("Inlet Gas Temperature", 3, 3);
    run.Step([&] { Print_Elevation_Line(g.Patm_Method, LBL(4)->text().toStdString(), text(4), unit(4), page); });
    field("Efficiency", 5, 5);
    field("Power", 6, 6);
    field("Fuel Rate", 7, 7);
    report.Blank();
    report.Field("Average Compressibility Factor", General_Number(Compressibility));
    report.Field("Compressibility Factor Method", Get_ZF_Method_Name(g.ZF_Method));
    report.Blank();
    report.Field("Compression Ratio", text(100));
    report.Field("Fuel Consumption", text(101));
    report.Field("Outlet Temperature", text(102));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Heat_Ratio = flags.Gas_File = 1;
      flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility = flags.Compressibility_Method = 1;
      Print_Gas_Block(g, flags, Atm_Pressure, Compressibility, page);
    });
    std::vector<Gas_Report::Line> done = {{"*** Calculation Not Completed ***"}};
    if (Results_Shown) {
      done.clear();
      const int unknown = Solve_For_Index;
      const char* solved = unknown == 0   ? "The Flow Rate value was calculated."
                           : unknown == 1 ? "The Suction Pressure value was calculated."
                           : unknown == 2 ? "The Discharge Pressure value was calculated."
                           : unknown == 5 ? "The Efficiency value was calculated."
                           : unknown == 6 ? "The Power value was calculated."
                                          : nullptr;
      if (solved) done.push_back({solved});
    }
    std::vector<std::string> references;
    const int method = LST(0)->currentIndex() < 0 ? -1 : LST(0)->currentData().toInt();
    if (method == 0 || method == 3) {
      references = {std::string("Calculation Method - ") + Comp_Theoretic_Reference,
                    std::string("Outlet Temperature - ") + Comp_Sizing_Reference};
    } else if (method == 1) {
      references = {std::string("Calculation Method - ") + Comp_Rule_Of_Thumb_Reference,
                    std::string("Outlet Temperature - ") + Comp_Rule_Of_Thumb_Reference};
    }
    report.Finish_Notes(done, references, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
