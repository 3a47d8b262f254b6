// The Average Temperature report: the two temperatures, the two averages, the notes and the
// method reference.
#include <QComboBox>
#include <QLineEdit>

#include "gas/screens/calc_tave.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcTAve::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  const std::string unit = UNIT_LST(0)->currentText().toStdString();
  if (run.Begin()) {
    run.Step([&] { Print_Title("Average Temperature Calculation", Notes.Calc_Title, page); });
    run.Step([&] {
      Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0);
    });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Temperature At First Conditions", text(0) + " " + unit, page); });
    run.Step([&] { Print_Field("Temperature At Second Conditions", text(1) + " " + unit, page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Average Absolute Temperature", text(100), page); });
    run.Step([&] { Print_Field("Average Common Temperature", text(101), page); });
    run.Step([&] { Print_Notes_Heading(page); });
    run.Step([&] { Print_Empty_Line(); });
    if (!Results_Shown)
      run.Step([&] { Print_Wrapped("*** Calculation Not Completed ***", 0, page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Wrapped("References:", 0, page); });
    run.Step([&] {
      Print_Wrapped("Calculation Method - Derived. See Calculation Reference For Documentation.",
                    0.1, page);
    });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Wrapped("Notes:", 0, page); });
    run.Step([&] { Print_Wrapped(Notes.Notes_Text, 0.1, page); });
  }
  run.Finish();
}

}  // namespace kx
