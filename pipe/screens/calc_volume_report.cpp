// The reports of Pipe Volume and Container Volume: the inputs, the compressibilities of the
// last run, the volumes, the gas properties, the status line, the references and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "pipe/engine/volume_calc.h"
#include "pipe/screens/component_box.h"
#include "pipe/screens/volume_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "tables/screens/set_component.h"

namespace kx {

namespace {

std::string Fixed_Six(float value) { return Format_Value(value, 6); }

}  // namespace

void CalcPipeVolume::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  auto blank = [&] { lines.Blank(); };
  const int zf = Screen_Gas_Record.ZF_Method, patm = Screen_Gas_Record.Patm_Method;
  if (run.Begin()) {
    lines.Head("Pipe Volume Calculation", Notes, Calc_File_Path);
    run.Step([&] {
      Print_Component_List(Component_Lines(Component_Box(*this, 0)), "Pipe Segments...", "", 0, "", 0, run.Page());
    });
    blank();
    field("Average Pressure", text(0) + " " + unit(0));
    field("Average Elevation", text(1) + " " + unit(1));
    field("Average Temperature", text(2) + " " + unit(2));
    blank();
    field("Compressibility Factor At Base Conditions", Fixed_Six(Base_Compressibility));
    field("Compressibility Factor At Filled Pressure", Fixed_Six(Flowing_Compressibility));
    field("Compressibility Factor Method", Get_ZF_Method_Name(zf));
    blank();
    field("Total Empty Volume", text(100) + " " + unit(100));
    field("Total Filled Volume", text(102) + " " + unit(100));
    field("Physical Volume", text(103) + " " + UNITS(103)->text().toStdString());
    blank();
    field("Equivalent Volume Pipe (Pipe Equivalent)", text(101));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
      flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, 1.0f, run.Page());
    });
    run.Step([&] { Print_Notes_Heading(run.Page()); });
    if (!Results_Shown) blank();
    Print_Opening_Notes(*this, run);
    blank();
    lines.Wrapped("References:", 0);
    lines.Wrapped("Calculation Method - Gas Processors Suppliers Association, Engineering Data Book, 1998.", 0.1);
    lines.Wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(patm), 0.1);
    lines.Wrapped("Compressibility Factor Method - " + ZF_Method_Ref(zf), 0.1);
    lines.Notes(Notes.Notes_Text);
  }
  run.Finish();
}

void CalcVolume::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  auto blank = [&] { lines.Blank(); };
  const int zf = Screen_Gas_Record.ZF_Method, patm = Screen_Gas_Record.Patm_Method;
  const std::string size = DAT_LST(0)->currentText().trimmed().toStdString();
  if (run.Begin()) {
    lines.Head("Container Volume Calculation", Notes, Calc_File_Path);
    const int shape = LST(0)->currentIndex() < 0 ? -1 : LST(0)->currentData().toInt();
    if (shape >= 0) {
      field("Geometeric Shape", LST(0)->currentText().toStdString());
      blank();
    }
    switch (shape) {
      case Shape_Pipe:
        run.Step([&] {
          std::string diameter_label;
          Print_Pipe_Size(size, "Pipe Size/Type", diameter_label, unit(0), 0, 0,
                          Trim_Caption(LBL(0)->text().toStdString()), run.Page());
        });
        field("Pipe Length", text(1) + " " + unit(1));
        break;
      case Shape_Spherical_Ends:
      case Shape_Flat_Ends:
        field("Inside Diameter", size + " " + unit(0));
        field("Cylinderical Length", text(1) + " " + unit(1));
        break;
      case Shape_Sphere: field("Inside Diameter", size + " " + unit(0)); break;
      case Shape_Box:
        field("Width", size + " " + unit(0));
        field("Height", text(1) + " " + unit(1));
        field("Depth", text(2) + " " + unit(1));
        break;
      default: break;
    }
    run.Step([&] { Print_Elevation_Line(patm, LBL(3)->text().toStdString(), text(3), unit(3), run.Page()); });
    blank();
    const bool entered = zf == 11;
    field("Compressibility Factor (Base Conditions)", entered ? text(6) : Fixed_Six(Base_Compressibility));
    field("Compressibility Factor (Flowing Conditions)", entered ? text(7) : Fixed_Six(Flowing_Compressibility));
    field("Compressibility Calculation Method", Get_ZF_Method_Name(zf));
    blank();
    field("Filled Pressure", text(4) + " " + unit(4));
    field("Filled Temperature", text(5) + " " + unit(5));
    blank();
    field("Physical (Empty) Volume", text(100) + " " + unit(100));
    field("Content (Filled) Volume", text(101));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Flowing_Compressibility, run.Page());
    });
    run.Step([&] { Print_Notes_Heading(run.Page()); });
    blank();
    Print_Opening_Notes(*this, run);
    blank();
    lines.Wrapped("References:", 0);
    lines.Wrapped("Calculation Method - CRC Press, Standard Mathematical Tables, 24th Ed, 1976", 0.1);
    lines.Notes(Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
