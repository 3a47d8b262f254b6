// The Volume Comparision report: both sets of conditions, the restated volume and the
// difference, the status and the method cited for both steps; no gas block.
#include <QLineEdit>

#include "meters/screens/calc_qcompare.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcQCompare::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Spec().report.prompt);
  std::int16_t& page = run.Page();
  const std::string geop = "American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";
  if (run.Begin()) {
    run.Step([&] { Print_Title("Volume Comparision Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    for (const auto& [heading, p, t, v] :
         {std::tuple{"First (Purchased) Conditions...", 0, 2, 1}, std::tuple{"Second (Sold) Conditions...", 4, 6, 5}}) {
      if (p == 4) run.Step([&] { Print_Empty_Line(); });
      run.Step([&] { Print_Wrapped(heading, 0, page); });
      run.Step([&] { Print_Field("   Base Pressure", Report_Value(*this, p), page); });
      run.Step([&] { Print_Field("   Base Temperature", Report_Value(*this, t), page); });
      run.Step([&] { Print_Field("   Volume", Report_Value(*this, v), page); });
    }
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Second Volume At First Conditions", DAT(100)->text().toStdString(), page); });
    run.Step([&] {
      Print_Field("Percentage Difference (Second Compared To First)", DAT(101)->text().toStdString(), page);
    });
    run.Step([&] { Print_Notes_Heading(page); });
    run.Step([&] { Print_Empty_Line(); });
    Print_Opening_Notes(*this, run);
    if (!Results_Shown) run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Wrapped("References:", 0, page); });
    run.Step([&] { Print_Wrapped("Second Volume Calculation Method - " + geop, 0.1, page); });
    run.Step([&] { Print_Wrapped("Volume Comparision Method - " + geop, 0.1, page); });
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
