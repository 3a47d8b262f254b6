// The Pipe Hydraulic Diameter report: the method, the three dimensions as shown, the status
// line and the method's reference.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcPId::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  Report_Lines lines(run);
  std::int16_t& page = run.Page();
  const std::string unit = UNIT_LST(0)->currentText().toStdString();
  auto caption = [this](int i) { return Trim_Caption(CALC(i)->text().toStdString()); };
  const int method = Get_List_Data(LST(0));
  if (run.Begin()) {
    lines.Head("Pipe Hydraulic Diameter Calculation", Notes, Calc_File_Path);
    lines.Field("Calculation Method", LST(0)->currentText().toStdString());
    lines.Blank();
    const std::string od = DAT_LST(0)->currentText().toStdString();
    if (Solve_For_Index == 0) {
      lines.Field(caption(0), od + " " + unit);
    } else {
      run.Step([&] {
        std::string label = caption(0);
        Print_Pipe_Size(od, "Pipe Size/Type", label, unit, 0, 0, caption(0), page);
      });
    }
    // A dimension ratio has no unit.
    lines.Field(caption(1), DAT(1)->text().toStdString() + (method == 1 ? "" : " " + unit));
    lines.Field(caption(2), DAT(2)->text().toStdString() + " " + unit);
    lines.Dimensions_Tail(*this,
                          method == 1 || method == 2
                              ? "Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008."
                              : "Derived. See Calculation Reference For Documentation.",
                          Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
