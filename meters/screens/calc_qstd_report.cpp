// The Standard Volume report: flowing and base conditions, the compressibilities with their
// method, the adjustment factor, the gas block, the status and the references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gas/engine/base_cond.h"
#include "meters/screens/calc_qstd.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcQstd::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Spec().report.prompt);
  std::int16_t& page = run.Page();
  const Gas_Record& g = Screen_Gas_Record;
  auto field = [&](const char* label, int dat) { run.Step([&, label, dat] { Print_Field(label, Report_Value(*this, dat), page); }); };
  auto result = [&](const char* label, int dat) {
    run.Step([&, label, dat] { Print_Field(label, DAT(dat)->text().toStdString(), page); });
  };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Standard Volume Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    field("Pressure At Flowing/Measured Conditions", 0);
    field("Temperature At Flowing/Measured Conditions", 2);
    field("Volume At Flowing/Measured Conditions", 1);
    run.Step([&] {
      Print_Elevation_Line(g.Patm_Method, LBL(3)->text().toStdString(), DAT(3)->text().toStdString(),
                           UNIT_LST(3)->currentText().toStdString(), page);
    });
    run.Step([&] { Print_Empty_Line(); });
    field("Base Pressure For Standard Conditions", 4);
    field("Base Temperature For Standard Conditions", 6);
    field("Volume At Standard/Base Conditions", 5);
    run.Step([&] { Print_Empty_Line(); });
    result("Compressibility Factor At Standard/Base Conditions", 101);
    result("Compressibility Factor At Flowing/Measured Conditions", 102);
    run.Step([&] { Print_Field("Compressibility Factor Method", Get_ZF_Method_Name(g.ZF_Method), page); });
    run.Step([&] { Print_Empty_Line(); });
    result("Total (P,T,Z) Volume Adjustment Factor", 100);
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method =
        flags.Compressibility_Method = 1;
    run.Step([&] { Print_Gas_Block(g, flags, Atm_Pressure, 1, page); });
    Print_Volume_Status(run, *this);
    Print_Volume_References(run, g.Patm_Method, g.ZF_Method);
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
