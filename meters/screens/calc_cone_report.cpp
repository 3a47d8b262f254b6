// The Cone Meter report: the method, the meter run, the reference temperatures and expansion
// factors, the meter factor, the velocities, the equation's detail text, the gas block, the
// status and the references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "meters/engine/cone_meter.h"
#include "meters/screens/calc_cone.h"
#include "meters/screens/volume_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

namespace {

}  // namespace

void CalcCone::Print_Calc() {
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
    run.Step([&] { Print_Field(label, unit ? text(DAT(dat)) + " " + text(unit) : text(DAT(dat)), page); });
  };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto wrapped = [&](const std::string& line, double indent) { run.Step([&] { Print_Wrapped(line, indent, page); }); };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Cone Meter Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    blank();
    run.Step([&] { Print_Field("Cone Calculation Method", text(LST(0)), page); });
    blank();
    field("Meter Coefficient", 0, nullptr);
    run.Step([&] {
      std::string diameter_label;
      Print_Pipe_Size(text(DAT_LST(0)), "Run Size/Type", diameter_label, text(UNIT_LST(0)), 1, 0,
                      Trim_Caption(text(LBL(0))), page);
    });
    field("Cone Diameter", 1, UNITS(1));
    field("Volumetric Flow Rate", 3, UNIT_LST(3));
    blank();
    field("Differential Pressure", 2, UNIT_LST(2));
    field("Static Pressure", 4, UNIT_LST(4));
    blank();
    run.Step([&] { Print_Elevation_Line(g.Patm_Method, text(LBL(5)), text(DAT(5)), text(UNIT_LST(5)), page); });
    field("Gas Flowing Temperature", 6, UNIT_LST(6));
    blank();
    field("Reference Temperature For Cone Dimensions", 9, UNIT_LST(9));
    field("Cone Material Expansion Factor", 11, UNIT_LST(11));
    field("Reference Temperature For Tube Dimensions", 10, UNITS(10));
    field("Tube Material Expansion Factor", 12, UNIT_LST(11));
    blank();
    field("Meter Factor", 13, nullptr);
    blank();
    field("Gas Velocity Through The Meter Tube/Pipe (At Static Pressure)", 101, UNIT_LST(101));
    field("Gas Velocity Through The Cone Throat (At Static Pressure)", 103, UNITS(103));
    blank();
    run.Step([&] { Print_Lines(text(DAT(102)), page); });
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = flags.Specific_Heat_Ratio =
        flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility_Method = 1;
    run.Step([&] { Print_Gas_Block(g, flags, Atm_Pressure, Zf, page); });
    Print_Volume_Status(run, *this);
    blank();
    wrapped("References:", 0);
    const int method = Get_List_Data(LST(0));
    wrapped(std::string("Meter Calculation Method - ") +
                (method >= Cone_Adiabatic && method <= Cone_Wafer_Cone
                     ? "McCrometer, Lit.#24509-54, Rev.3.2/02-08; McCrometer, Article ARTC02031710, 2002"
                     : "No Reference Available."),
            0.1);
    wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(g.Patm_Method), 0.1);
    wrapped("Compressibility Factor Method - " + ZF_Method_Ref(g.ZF_Method), 0.1);
    Print_Volume_Notes(run, Notes.Notes_Text);
  }
  run.Finish();
}

}  // namespace kx
