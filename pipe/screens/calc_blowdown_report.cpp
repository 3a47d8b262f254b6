// The Blowdown Time report: the segments, conditions, compressibilities, stacks, time and
// volumes, the gas properties, what was solved, the references and the notes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "pipe/screens/blowdown_screen.h"
#include "pipe/screens/component_box.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "tables/screens/set_component.h"

namespace kx {

void CalcBlowDown::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto list = [this](int dat) { return DAT_LST(dat)->currentText().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  auto blank = [&] { lines.Blank(); };
  const int zf = Screen_Gas_Record.ZF_Method;
  if (run.Begin()) {
    lines.Head("Blowdown Time Calculation", Notes, Calc_File_Path);
    run.Step([&] {
      Print_Component_List(Component_Lines(Component_Box(*this, 0)), "Pipe Segments...", "", 0, "", 0, run.Page());
    });
    blank();
    field("Initial Pressure", text(0) + " " + unit(0));
    field("Final Pressure", text(1) + " " + unit(0));
    if (LBL(9)->isEnabled()) field("Average Elevation", text(9) + " " + unit(9));
    field("Average Temperature", text(10) + " " + unit(10));
    blank();
    field("Compressibility Factor At Base Conditions", Format_Value(1.0, 6));
    field("Compressibility Factor At Initial Conditions", Format_Value(Z1, 6));
    field("Compressibility Factor At Final Conditions", Format_Value(Z2, 6));
    field("Compressibility Factor Method", Get_ZF_Method_Name(zf));
    blank();
    const bool two = CK(4)->isChecked();
    auto stack = [&](const std::string& number, int size, int choke) {
      run.Step([&] {
        Print_Two_Fields("Stack " + number + "Diameter", list(size) + " " + unit(2), "Choke Factor", list(choke),
                         run.Page());
      });
    };
    stack(two ? "1 - " : "", 2, 3);
    if (two) stack("2 - ", 4, 5);
    if (CK(6)->isChecked()) stack("3 - ", 6, 7);
    blank();
    field("Elapsed Time To Blowdown To Final Pressure", text(8) + " " + unit(8));
    blank();
    field("Vented Volume", text(100) + " " + unit(100));
    field("Remaining Volume", text(101));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Specific_Gravity = flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Z1, run.Page());
    });
    run.Step([&] { Print_Notes_Heading(run.Page()); });
    blank();
    Print_Opening_Notes(*this, run);
    blank();
    lines.Wrapped("References:", 0);
    lines.Wrapped("Blowdown Values - Oil, Gas & Petrochem Equipment, January 1977", 0.1);
    lines.Wrapped("Volume Values - Derived. See Calculation Reference For Documentation.", 0.1);
    lines.Notes(Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
