// The Pipe Tap report: the tap data, the compressibility, the flow mode and velocity, the
// equivalent pipe, the gas properties, the status line, the references and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/calc_files.h"
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "pipe/screens/calc_tap.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcTap::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  auto with_unit = [&](int dat, int units) { return text(dat) + " " + unit(units); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  auto line = [&](const std::string& s, double indent) { lines.Wrapped(s, indent); };
  auto blank = [&] { lines.Blank(); };
  const int zf = Screen_Gas_Record.ZF_Method, patm = Screen_Gas_Record.Patm_Method;
  const int equation = LST(1)->currentIndex() >= 0 ? LST(1)->currentData().toInt() : -1;
  if (run.Begin()) {
    lines.Head("Pipe Tap Calculation", Notes, Calc_File_Path);
    field("Tap Diameter", with_unit(0, 0));
    field("Volumetric Flow Rate", with_unit(1, 1));
    field("Main Line Pressure", with_unit(2, 2));
    field("Pressure Drop", with_unit(3, 2));
    run.Step([&] { Print_Elevation_Line(patm, LBL(4)->text().toStdString(), text(4), unit(4), page); });
    field("Flowing Temperature", with_unit(5, 5));
    field("Shape Factor / Flow Efficiency", with_unit(6, 6));
    blank();
    field("Average Compressibility Factor", General_Number_Text(Compressibility));
    field("Compressibility Factor Method", Get_ZF_Method_Name(zf));
    blank();
    field("Flow Mode", text(100));
    field("Tap Velocity", with_unit(101, 101));
    blank();
    field("Equivalent Flow Equation", LST(1)->currentText().toStdString());
    field("Equivalent Pipe Size", LST(2)->currentText().toStdString());
    field("Equivalent Pipe Length", with_unit(102, 102));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Gravity = flags.Specific_Heat_Ratio = 1;
      flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Compressibility, page);
    });
    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    Print_Opening_Notes(*this, run);
    blank();
    line("References:", 0);
    line("Tap Calculation - Derived From American Gas Association, Report No 3, Orifice Metering of Natrual Gas, "
         "3rd Ed, 1992.",
         0.1);
    line("Pipe Flow Equation - " + Pipe_Eq_Ref(equation), 0.1);
    line("Compressibility Factor Method - " + ZF_Method_Ref(zf), 0.1);
    line("Atmospheric Pressure Calculation - " + Patm_Method_Ref(patm), 0.1);
    lines.Notes(Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
