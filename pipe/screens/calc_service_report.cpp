// The Service Line Sizing report: the supply, service line and demand data as shown, the
// atmospheric pressures the last calculation used, the excess-flow valve's results, the gas
// properties, what was calculated, the references and the notes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "pipe/screens/calc_service.h"
#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcService::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  auto code = [this](int dat) { return DAT_LST(dat)->currentText().toStdString(); };
  auto with_unit = [this](int dat, int units) { return Value_With_Unit(*this, dat, units); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  auto line = [&](const std::string& s, double indent) { lines.Wrapped(s, indent); };
  auto blank = [&] { lines.Blank(); };
  // The atmospheres the calculation used, in the supply pressure's unit.
  auto atmosphere = [&](float psia, int decimals_of) {
    return Result_Value_Text(psia / Get_Unit_Factor("PUS", unit(1)), Decimals_Of(decimals_of)) + " " + unit(1);
  };
  const bool velocity_calculated = CALC(9)->font().underline();
  if (run.Begin()) {
    lines.Head("Service Line Calculation", Notes, Calc_File_Path);
    field("Tap/Connection Type", code(0));
    field("Supply Pressure", with_unit(1, 1));
    field("Elevation At Supply Location", with_unit(2, 2));
    field("Atmospheric Pressure At Supply Location", atmosphere(Supply_Patm, 1));
    blank();
    field("Flowing Temperature", with_unit(3, 3));
    blank();
    field("Excess Flow Valve Type", code(4));
    blank();
    run.Step([&] {
      std::string diameter_label;
      Print_Pipe_Size(code(7), "Service Line Size/Type", diameter_label, unit(7), 1, 1,
                      Trim_Caption(CALC(7)->text().toStdString()), page);
    });
    field("Service Line Length", with_unit(8, 8));
    field("Maximum Velocity",
          with_unit(9, 9) + (velocity_calculated ? "  (Calculated)" : "  (Entered Limit Value)"));
    field("Pipe Efficiency", with_unit(5, 5));
    blank();
    field("Flow Equation", DAT_LST(6)->currentText().toStdString());
    if (Solve_For_Index == 7) {
      blank();
      line(CK(0)->isChecked() ? "Composite/Multiple Pipe Sizes Were Allowed During Calculation"
                              : "Composite/Multiple Pipe Sizes Were Not Allowed During Calculation",
           0);
      field("Sizing Group", DAT_LST(10)->currentText().toStdString());
      blank();
      field("Selected Pipe Size", text(104));
    }
    if (const QListWidget* components = COMP(0); components->count() > 0) {
      blank();
      line("Additional Fittings & Components...", 0);
      for (int i = 0; i < components->count(); ++i)
        line(std::to_string(i + 1) + ") " + components->item(i)->text().toStdString(), 0.1);
    }
    blank();
    field("Load", with_unit(11, 11));
    field("Termination Pressure", Value_With_Unit(text(12), UNITS(12)->text().toStdString()));
    field("Elevation At Termination Location", Value_With_Unit(text(13), UNITS(13)->text().toStdString()));
    field("Atmospheric Pressure At Termination Location", atmosphere(Term_Patm, 12));
    blank();
    field("Riser/Termination Type", code(14));
    blank();
    field("Total Equivalent Length", text(101));
    blank();
    field("Total Linear Pressure Drop", text(100));
    blank();
    field("Minimum Severed Flow", text(108));
    field("Minimum EFV Trip Point", text(105));
    field("Maximum EFV Trip Point", text(106));
    // The length shown in red is shorter than the service pipe.
    const bool short_protection = DAT(107)->styleSheet().contains(QStringLiteral("red"));
    field("Maximum Protected Length", text(107) + (short_protection ? " *** Less Than Service Length ***" : ""));
    field("Maximum EFV By-Pass Rate", text(102));
    field("EFV Reset Time", text(103));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
      flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, 0, 0, page);
    });
    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    Print_Opening_Notes(*this, run);
    if (Results_Shown) {
      blank();
      line("Comments:", 0);
      line("These calculations are only valid within the applicability of the selected flow equation.", 0.1);
    }
    blank();
    line("References:", 0);
    line("Flow Equation - " + Pipe_Eq_Ref(Get_List_Data(DAT_LST(6))), 0.1);
    line("Compressibility - " + ZF_Method_Ref(Screen_Gas_Record.ZF_Method), 0.1);
    line("Atmospheric Pressure - " + Patm_Method_Ref(Screen_Gas_Record.Patm_Method), 0.1);
    lines.Notes(Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
