// The Meter Calibration Values report: the matching method, the flow and test conditions (the
// pressure rows only where a gas file gives them), the base conditions and the references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "meters/screens/calc_meter_cal.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcMeterCal::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto field = [&](const char* label, int dat) { run.Step([&, label, dat] { Print_Field(label, Report_Value(*this, dat), page); }); };
  auto list = [this](int l) { return LST(l)->currentText().toStdString(); };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Meter Calibration Values", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("Matching Method", list(0), page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Wrapped("Values At Flow Conditions...", 0, page); });
    run.Step([&] { Print_Empty_Line(); });
    field("  Flow Rate (Actual)", 0);
    if (DAT(1)->isEnabled()) {
      field("  Pressure", 1);
      field("  Temperature", 2);
      field("  Elevation", 10);
    }
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("  Gas Properties File", list(1), page); });
    field("  Density", 3);
    field("  Viscosity", 4);
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Wrapped("Values At Calibration Test Conditions...", 0, page); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] {
      Print_Field("  Flow Rate (Actual)", (DAT(5)->text() + QLatin1Char(' ') + UNITS(5)->text()).toStdString(), page);
    });
    if (DAT(6)->isEnabled()) field("  Pressure", 6);
    field("  Temperature", 7);
    field("  Elevation", 11);
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Field("  Gas Properties File", list(2), page); });
    field("  Density", 8);
    field("  Viscosity", 9);
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Atm_Method = 1;
    run.Step([&] { Print_Gas_Block(Screen_Gas_Record, flags, Flow_Atm_Pressure, 0, page); });
    run.Step([&] { Print_Notes_Heading(page); });
    run.Step([&] { Print_Empty_Line(); });
    Print_Opening_Notes(*this, run);
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Wrapped("References:", 0, page); });
    run.Step([&] {
      Print_Wrapped("Calibration Values - American Gas Association, Report No 7, Measurement of Natural Gas by "
                    "Turbine Meters, 2006.",
                    0.1, page);
    });
    run.Step([&] {
      Print_Wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(Screen_Gas_Record.Patm_Method), 0.1, page);
    });
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
