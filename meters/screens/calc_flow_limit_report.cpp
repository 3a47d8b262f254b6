// The Flow Limiting Device report: the device, its bore and flow, the flowing conditions and
// compressibilities, the results, the gas block, the status and the references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "meters/screens/calc_flow_limit.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcFlowLimit::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  const Gas_Record& g = Screen_Gas_Record;
  auto field = [&](const std::string& label, const std::string& value) {
    run.Step([&] { Print_Field(label, value, page); });
  };
  auto result = [&](const std::string& label, int dat) {
    field(label, Value_With_Unit(DAT(dat)->text().toStdString(), UNITS(dat)->text().toStdString()));
  };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto wrapped = [&](const std::string& line, double indent) { run.Step([&] { Print_Wrapped(line, indent, page); }); };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Flow Limiting Device Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    blank();
    field("Device Type", LST(0)->currentText().toStdString());
    blank();
    field("Orifice Size", Report_Value(*this, 0));
    field("Volumetric Flow Rate (At Base Conditions)", Report_Value(*this, 1));
    blank();
    field("Static Pressure", Report_Value(*this, 2));
    field("Gas Flowing Temperature", Report_Value(*this, 4));
    run.Step([&] {
      Print_Elevation_Line(g.Patm_Method, LBL(3)->text().toStdString(), DAT(3)->text().toStdString(),
                           UNIT_LST(3)->currentText().toStdString(), page);
    });
    blank();
    if (DAT(5)->isVisibleTo(this)) {
      field("Compressibility (Base)", Format_Value(Text_To_Value(DAT(6)->text().toStdString()), Decimals_Of(6)));
      field("Compressibility (Flowing)", Format_Value(Text_To_Value(DAT(5)->text().toStdString()), Decimals_Of(5)));
    } else {
      field("Compressibility (Base)", Format_Value(Zb, "0.000000"));
      field("Compressibility (Flowing)", Format_Value(Zf, "0.000000"));
    }
    field("Compressibility Calculation Method", Get_ZF_Method_Name(g.ZF_Method));
    blank();
    result("Actual Flow Rate (At Flowing Conditions)", 101);
    result("Pressure Drop", 100);
    if (LBL(102)->isVisibleTo(this)) result("Maximum Allowable Orifice Plate Thickness", 102);
    // Both compressibilities are printed above; the block leaves its factor line out.
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Specific_Gravity = flags.Gas_File = flags.Atm_Pressure =
        flags.Atm_Method = flags.Compressibility_Method = 1;
    run.Step([&] { Print_Gas_Block(g, flags, Atm_Pressure, Zf, page); });
    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    Print_Opening_Notes(*this, run);
    blank();
    wrapped("References:", 0);
    wrapped("Device Values - American Gas Association, Report No 7, Measurement of Natural Gas by Turbine Meters, 2006.",
            0.1);
    wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(g.Patm_Method), 0.1);
    wrapped("Compressibility Factor Method - " + ZF_Method_Ref(g.ZF_Method), 0.1);
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
