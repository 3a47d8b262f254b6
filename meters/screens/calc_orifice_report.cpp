// The Orifice Meter report: the method, the meter run with its taps, the reference
// temperatures and expansion factors the method uses, the velocities, the equation's detail
// text, the gas block, the status and the references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "meters/engine/meter_ranges.h"
#include "meters/engine/orifice_calc.h"
#include "meters/screens/calc_orifice.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

namespace {

std::string Method_Reference(int method) {
  switch (method) {
    case Orifice_AGA3_1985: return "American Gas Association, Report No. 3, Second Edition, 1985";
    case Orifice_AGA3_1992: return "American Gas Association, Report No 3, Orifice Metering of Natrual Gas, 3rd Ed, 1992.";
    case Orifice_ISO_5167: return "International Standard Organization, ISO-5167-1, First Edition, 1991-12-15";
    default: return "No Reference Available.";
  }
}

}  // namespace

void CalcOrifice::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  const Gas_Record& g = Screen_Gas_Record;
  auto text = [](const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
    return std::string();
  };
  auto field = [&](const std::string& label, int dat, const QWidget* unit) {
    run.Step([&] { Print_Field(label, Value_With_Unit(text(DAT(dat)), text(unit)), page); });
  };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto wrapped = [&](const std::string& line, double indent) { run.Step([&] { Print_Wrapped(line, indent, page); }); };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Orifice Meter Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    blank();
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    blank();
    run.Step([&] { Print_Field("Orifice Calculation Method", text(LST(0)), page); });
    blank();
    run.Step([&] {
      std::string diameter_label;
      Print_Pipe_Size(text(DAT_LST(0)), "Run Size/Type", diameter_label, text(UNIT_LST(0)), 1, 0,
                      Trim_Caption(text(LBL(0))), page);
    });
    field("Orifice Size", 1, UNITS(1));
    field("Volumetric Flow Rate", 3, UNIT_LST(3));
    field("Differential Pressure", 2, UNIT_LST(2));
    if (LBL(2)->isEnabled()) {
      static const char* const taps[] = {"Flange", "Pipe", "Corner"};
      const int tap = Tap_Code();
      wrapped(std::string("Differential Tap Location: ") + (tap >= 0 ? taps[tap] : ""), 0);
    }
    blank();
    field("Static Pressure", 4, UNIT_LST(4));
    if (LBL(3)->isEnabled())
      wrapped(std::string("Static Pressure Measurement Location: ") +
                  (OPT(Orifice_Static_Upstream)->isChecked() ? "Upstream" : "Downstream"),
              0);
    run.Step([&] { Print_Elevation_Line(g.Patm_Method, text(LBL(5)), text(DAT(5)), text(UNIT_LST(5)), page); });
    field("Gas Flowing Temperature", 6, UNIT_LST(6));
    if (DAT(7)->isEnabled()) {
      blank();
      field("Reference Temperature For Orifice Dimensions", 7, UNIT_LST(7));
      field("Orifice Material Expansion Factor", 9, UNIT_LST(9));
    }
    if (DAT(8)->isEnabled()) {
      field("Reference Temperature For Tube Dimensions", 8, UNITS(8));
      field("Tube Material Expansion Factor", 10, UNIT_LST(9));
    }
    blank();
    field("Gas Velocity Through The Meter Tube/Pipe (At Static Pressure)", 101, UNIT_LST(101));
    field("Gas Velocity Through The Orifice (At Static Pressure)", 103, UNITS(103));
    blank();
    run.Step([&] { Print_Lines(text(DAT(102)), page); });
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = flags.Specific_Heat_Ratio =
        flags.Heating_Value = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility_Method = 1;
    run.Step([&] { Print_Gas_Block(g, flags, Atm_Pressure, Zf, page); });
    Print_Volume_Status(run, *this);
    blank();
    wrapped("References:", 0);
    wrapped("Meter Equation - " + Method_Reference(Get_List_Data(LST(0))), 0.1);
    wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(g.Patm_Method), 0.1);
    wrapped("Compressibility Factor Method - " + ZF_Method_Ref(g.ZF_Method), 0.1);
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
