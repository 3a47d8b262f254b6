// The Pipe Flow Area report: the three dimensions as shown, the status line and the
// reference.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcPArea::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  Report_Lines lines(run);
  std::int16_t& page = run.Page();
  const std::string unit = UNIT_LST(0)->currentText().toStdString();
  if (run.Begin()) {
    lines.Head("Pipe Flow Area Calculation", Notes, Calc_File_Path);
    const std::string od = DAT_LST(0)->currentText().toStdString();
    if (Solve_For_Index == 0) {
      lines.Field("Outside Diameter:", od + " " + unit);
    } else {
      run.Step([&] {
        std::string label = "Outside Diameter:";
        Print_Pipe_Size(od, "Pipe Size/Type", label, unit, 0, 0, "Outside Diameter:", page);
      });
    }
    lines.Field("Wall Thickness:", DAT(1)->text().toStdString() + " " + unit);
    lines.Field("Flow Area:", DAT(2)->text().toStdString() + " " + UNIT_LST(2)->currentText().toStdString());
    lines.Dimensions_Tail(*this, "Derived. See Calculation Reference For Documentation.",
                          Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
