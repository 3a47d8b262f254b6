// The Valve Values report: the valve and its factors, the operating data, the results, the
// gas properties, the matching valves while they are listed, the notes and the valve's
// references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/calc_valve.h"
#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "tables/engine/prop_tables.h"

namespace kx {

void CalcValve::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  Report_Lines lines(run);
  auto field = [&](const std::string& label, const std::string& value) { lines.Field(label, value); };
  const int row = DAT_LST(0)->currentIndex() >= 0 ? DAT_LST(0)->currentData().toInt() : -1;
  const bool valve = row >= 1 && row < static_cast<int>(Valve_Table().size());
  const bool listed = Result_Grid_Of(0)->Listed();
  if (run.Begin()) {
    lines.Head("Valve Values Calculation", Notes, Calc_File_Path);
    field("Valve Size/Type", DAT_LST(0)->currentText().toStdString());
    lines.Blank();
    field("Rated Valve Factor", text(100));
    field("Required Valve Factor", text(1));
    field("Ratio Of Required To Rated Valve Factors (Valve Factor Ratio)", text(103));
    lines.Blank();
    field("Flow Rate", Value_With_Unit(text(2), unit(2)));
    field("Inlet Pressure", Value_With_Unit(text(3), unit(3)));
    field("Outlet Pressure", Value_With_Unit(text(4), unit(3)));
    field("Inlet Temperature", Value_With_Unit(text(5), unit(5)));
    run.Step([&] {
      Print_Elevation_Line(Screen_Gas_Record.Patm_Method, LBL(6)->text().toStdString(), text(6), unit(6), page);
    });
    lines.Blank();
    field("Pressure Drop", text(101));
    field("Maximum Velocity", Value_With_Unit(text(102), unit(102)));
    field("Velocity Limit",
          Result_Value_Text(Velocity_Limit / Get_Unit_Factor("VELUS", unit(102)), Decimals_Of(102)) + " " + unit(102));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Gravity = flags.Gas_File = 1;
      flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility = 1;
      // The valve equations are worked with a compressibility of 1, not by the record's method:
      // the factor prints, the method does not.
      Print_Gas_Block(Screen_Gas_Record, flags, Report_Atm_Pressure, Report_Z, page);
    });
    Print_Result_Grid(run, *Result_Grid_Of(0));
    run.Step([&] { Print_Notes_Heading(page); });
    lines.Blank();
    Print_Opening_Notes(*this, run);
    if (Results_Shown) {
      lines.Blank();
      lines.Wrapped("Comments:", 0);
      lines.Wrapped("The Maximum Velocity value is based on the Equivalent Diameter value for the selected valve.", 0.1);
      if (listed) {
        lines.Blank();
        lines.Wrapped(
            "Matching Valves were selected by comparing thier flow and pressure ratings to the specified values.", 0);
      }
    }
    lines.Blank();
    lines.Wrapped("References:", 0);
    std::string description;
    if (valve) {
      const Valve_Record& v = Valve_Table()[static_cast<size_t>(row)];
      lines.Wrapped("Flow Equation - " + Valve_Eq_Ref(v.equation), 0.1);
      lines.Wrapped("Valve Data - " + Trim_Null_Text(v.reference.Value()), 0.1);
      description = Trim_Null_Text(v.description.Value());
    }
    lines.Blank();
    lines.Wrapped("Notes:", 0);
    if (!description.empty()) lines.Wrapped("Valve Description - " + description, 0.1);
    lines.Wrapped(Notes.Notes_Text, 0.1);
  }
  run.Finish();
}

}  // namespace kx
