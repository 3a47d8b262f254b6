// The Fixed Pressure Measurement Factor report: the metering and base values, the factor, the
// gas block with the atmospheric pressure of the last run, the status and the references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gas/engine/base_cond.h"
#include "meters/screens/calc_pfactor.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcPFactor::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Spec().report.prompt);
  std::int16_t& page = run.Page();
  const Gas_Record& g = Screen_Gas_Record;
  if (run.Begin()) {
    run.Step([&] { Print_Title("Fixed Pressure Measurement Factor Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Metered Pressure", Report_Value(*this, 0), page); });
    run.Step([&] { Print_Field("Metered Volume", Report_Value(*this, 1), page); });
    run.Step([&] {
      Print_Elevation_Line(g.Patm_Method, LBL(3)->text().toStdString(), DAT(3)->text().toStdString(),
                           UNIT_LST(3)->currentText().toStdString(), page);
    });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Base Pressure For Factor", Report_Value(*this, 5), page); });
    run.Step([&] { Print_Field("Volume At Base Pressure", Report_Value(*this, 6), page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Compressibility Factor", DAT(101)->text().toStdString(), page); });
    run.Step([&] { Print_Field("Compressibility Factor Method", Get_ZF_Method_Name(g.ZF_Method), page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Fixed Pressure Measurement Factor", DAT(100)->text().toStdString(), page); });
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Atm_Pressure = flags.Atm_Method = 1;
    run.Step([&] { Print_Gas_Block(g, flags, Atm_Pressure, Z, page); });
    Print_Volume_Status(run, *this);
    Print_Volume_References(run, g.Patm_Method, g.ZF_Method);
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
