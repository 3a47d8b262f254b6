// The Fitting Values report: the fitting, the operating data, the results with the velocity
// limit and the equivalent pipe, the gas properties, the notes and the equation's reference.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/calc_fitting.h"
#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "tables/engine/prop_tables.h"

namespace kx {

void CalcFitting::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  if (run.Begin()) {
    lines.Head("Fitting Values Calculation", Notes, Calc_File_Path);
    field("Fitting Size/Type", DAT_LST(0)->currentText().toStdString());
    field("Equivalent Length", Value_With_Unit(text(100), unit(100)));
    lines.Blank();
    field("Flow Rate", Value_With_Unit(text(1), unit(1)));
    field("Inlet Pressure", Value_With_Unit(text(2), unit(2)));
    field("Outlet Pressure", Value_With_Unit(text(3), unit(2)));
    field("Average Temperature", Value_With_Unit(text(4), unit(4)));
    if (LBL(5)->isEnabled()) {
      std::string caption = LBL(5)->text().toStdString();
      if (!caption.empty()) caption.pop_back();
      field(caption, Value_With_Unit(text(5), unit(5)));
    }
    field("Pipe Flow Equation", DAT_LST(6)->currentText().toStdString());
    lines.Blank();
    field("Pressure Drop", text(101));
    field("Outlet Velocity", Value_With_Unit(text(102), unit(102)));
    field("Velocity Limit",
          Result_Value_Text(Velocity_Limit / Get_Unit_Factor("VELUS", unit(102)), Decimals_Of(102)) + " " + unit(102));
    lines.Blank();
    field("Equivalent Pipe Size", LST(2)->currentText().toStdString());
    field("Equivalent Pipe Length", Value_With_Unit(text(103), UNITS(103)->text().toStdString()));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
      flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Report_Atm_Pressure, 0, page);
    });
    run.Step([&] { Print_Notes_Heading(page); });
    lines.Blank();
    Print_Opening_Notes(*this, run);
    lines.Blank();
    lines.Wrapped("References:", 0);
    const QComboBox* equation = DAT_LST(6);
    lines.Wrapped("Flow Equation - " + Pipe_Eq_Ref(equation->currentIndex() >= 0 ? equation->currentData().toInt() : 0),
                  0.1);
    lines.Blank();
    lines.Wrapped("Notes:", 0);
    const int row = Fitting_Row();
    if (row >= 1 && row < static_cast<int>(Fitting_Table().size())) {
      const std::string description = Trim_Null_Text(Fitting_Table()[static_cast<size_t>(row)].description.Value());
      if (!description.empty()) lines.Wrapped("Fitting Description - " + description, 0.1);
    }
    lines.Wrapped(Notes.Notes_Text, 0.1);
  }
  run.Finish();
}

}  // namespace kx
