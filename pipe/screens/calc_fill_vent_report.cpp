// The Pipe Fill Time and Pipe Vent Time reports: both lists, the conditions, the time and
// volumes, the gas properties, the status line, the references and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "gas/engine/base_cond.h"
#include "pipe/screens/component_box.h"
#include "pipe/screens/fill_vent_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "tables/screens/set_component.h"

namespace kx {

namespace {

// What both reports print after their own rows: the gas block, the status, the references
// and the notes.
void Fill_Vent_Tail(Report_Run& run, Report_Lines& lines, const Fill_Vent_Screen& s, int eq_code,
                    const char* equation_label) {
  run.Step([&] {
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
    flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
    Print_Gas_Block(s.Screen_Gas_Record, flags, s.Atm_Pressure, 1.0f, run.Page());
  });
  run.Step([&] { Print_Notes_Heading(run.Page()); });
  if (!s.Results_Shown) lines.Blank();
  Print_Opening_Notes(s, run);
  lines.Blank();
  lines.Wrapped("References:", 0);
  lines.Wrapped("Calculation Method - Derived. See Calculation Reference For Documentation.", 0.1);
  lines.Wrapped(std::string(equation_label) + Pipe_Eq_Ref(eq_code), 0.1);
  lines.Wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(s.Screen_Gas_Record.Patm_Method), 0.1);
  lines.Notes(s.Notes.Notes_Text);
}

}  // namespace

void CalcPipeFill::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  auto label = [this](int i) { return UNITS(i)->text().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& l, const std::string& value) { lines.Field(l, value); };
  if (run.Begin()) {
    lines.Head("Pipe Fill Calculation", Notes, Calc_File_Path);
    run.Step([&] {
      Print_Component_List(Component_Lines(Component_Box(*this, 0)), "Segments To Be Filled...", "", 0, "", 0,
                           run.Page());
    });
    lines.Blank();
    field("Supply Pressure", text(0) + " " + unit(0));
    field("Supply Elevation", text(1) + " " + unit(1));
    field("Supply Temperature", text(2) + " " + unit(2));
    lines.Blank();
    field("Initial Pressure", text(4) + " " + label(4));
    field("Final Pressure", text(5) + " " + label(5));
    lines.Blank();
    run.Step([&] {
      Print_Component_List(Component_Lines(Component_Box(*this, 1)), "Fill Connection...", "", 0, "", 1, run.Page());
    });
    lines.Blank();
    field("Efficiency", text(6) + " " + unit(6));
    field("Pipe Flow Equation", DAT_LST(7)->currentText().toStdString());
    lines.Blank();
    field("Elapsed Time To Fill To Final Pressure", text(8) + " " + unit(8));
    lines.Blank();
    field("Initial Volume", text(100) + " " + unit(100));
    field("Final Volume", text(101) + " " + unit(100));
    field("Changed In Volume", text(102) + " " + unit(100));
    Fill_Vent_Tail(run, lines, *this, DAT_LST(7)->currentData().toInt(), "Fill Connection Flow Equation - ");
  }
  run.Finish();
}

void CalcPipeVent::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  auto label = [this](int i) { return UNITS(i)->text().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& l, const std::string& value) { lines.Field(l, value); };
  if (run.Begin()) {
    lines.Head("Pipe Vent Time Calculation", Notes, Calc_File_Path);
    run.Step([&] {
      Print_Component_List(Component_Lines(Component_Box(*this, 0)), "Segments To Be Vented...", "", 0, "", 0,
                           run.Page());
    });
    lines.Blank();
    run.Step([&] {
      Print_Component_List(Component_Lines(Component_Box(*this, 1)), "Vent Connection Segments...", "", 0, "", 0,
                           run.Page());
    });
    lines.Blank();
    field("Outlet Pressure", text(3) + " " + label(3));
    field("Vent Efficiency", text(6) + " " + unit(6));
    field("Vent Flow Equation", DAT_LST(7)->currentText().toStdString());
    field("Number Of Vents", text(0));
    lines.Blank();
    field("Initial Pressure", text(4) + " " + unit(4));
    field("Final Pressure", text(5) + " " + label(5));
    lines.Blank();
    field("Average Elevation", text(1) + " " + unit(1));
    field("Average Temperature", text(2) + " " + unit(2));
    lines.Blank();
    field("Elapsed Time To Vent To Final Pressure", text(8) + " " + unit(8));
    lines.Blank();
    field("Initial Volume", text(100) + " " + unit(100));
    field("Final Volume", text(101) + " " + label(101));
    field("Change In Volume", text(102) + " " + label(102));
    Fill_Vent_Tail(run, lines, *this, DAT_LST(7)->currentData().toInt(), "Vent Pipe Flow Equation - ");
  }
  run.Finish();
}

}  // namespace kx
