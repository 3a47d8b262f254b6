// The Base Conditions Conversion report: both sets of conditions, the factor, the status and
// the method's reference; no gas block.
#include <QComboBox>
#include <QLineEdit>

#include "meters/screens/calc_qbase.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcQBase::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Spec().report.prompt);
  std::int16_t& page = run.Page();
  auto value = [this](int dat) { return Report_Value(*this, dat); };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Base Conditions Conversion Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    for (const auto& [heading, p, t, v] : {std::tuple{"First Conditions...", 0, 2, 1}, std::tuple{"Second Conditions...", 4, 6, 5}}) {
      run.Step([&] { Print_Wrapped(heading, 0, page); });
      run.Step([&] { Print_Field("   Base Pressure", value(p), page); });
      run.Step([&] { Print_Field("   Base Temperature", value(t), page); });
      run.Step([&] { Print_Field("   Volume", value(v), page); });
      run.Step([&] { Print_Empty_Line(); });
    }
    run.Step([&] { Print_Field("Volume Conversion Factor", DAT(100)->text().toStdString(), page); });
    Print_Volume_Status(run, *this);
    Print_Volume_References(run, -1, 0);
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
