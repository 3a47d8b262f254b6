// The Velocity report: the method, size, flow data, compressibilities, flow mode and sonic
// velocity, the gas properties, the status line, the references and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcVelocity::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  auto with_unit = [&](int dat) { return text(dat) + " " + unit(dat); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  auto line = [&](const std::string& s, double indent) { lines.Wrapped(s, indent); };
  auto blank = [&] { lines.Blank(); };
  const int zf = Screen_Gas_Record.ZF_Method, patm = Screen_Gas_Record.Patm_Method;
  if (run.Begin()) {
    lines.Head("Velocity Calculation", Notes, Calc_File_Path);
    field("Calculation Method", LST(0)->currentText().toStdString());
    run.Step([&] {
      std::string diameter_label;
      Print_Pipe_Size(DAT_LST(0)->currentText().toStdString(), "Flow Diameter", diameter_label, unit(0), 1, 0,
                      Trim_Caption(CALC(0)->text().toStdString()), page);
    });
    field("Volumetric Flow Rate", with_unit(1));
    field("Static Pressure", with_unit(2));
    run.Step([&] { Print_Elevation_Line(patm, LBL(3)->text().toStdString(), text(3), unit(3), page); });
    field("Flowing Temperature", with_unit(4));
    field("Flow Velocity", with_unit(5));
    blank();
    field("Compressibility Factor (Base)", General_Number_Text(Base_Compressibility));
    field("Compressibility Factor (Flowing)", General_Number_Text(Flowing_Compressibility));
    field("Compressibility Factor Method", Get_ZF_Method_Name(zf));
    blank();
    field("Flow Mode", text(101));
    field("Sonic Velocity", text(100));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = 1;
      flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility = flags.Compressibility_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Flowing_Compressibility, page);
    });
    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    Print_Opening_Notes(*this, run);
    blank();
    line("References:", 0);
    line("Velocity Calculation - Gas Processors Suppliers Association, Engineering Data Book, 1998.", 0.1);
    line("Compressibility Factor Method - " + ZF_Method_Ref(zf), 0.1);
    line("Atmospheric Pressure Calculation - " + Patm_Method_Ref(patm), 0.1);
    lines.Notes(Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
