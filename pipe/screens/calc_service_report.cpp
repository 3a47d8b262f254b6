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
#include "common/units.h"
#include "pipe/screens/calc_service.h"

namespace kx {

namespace {

const CalcService& Service(const Calc_Screen& s) { return static_cast<const CalcService&>(s); }

// The atmosphere the last calculation used at one end, in the supply pressure's unit with the
// decimals of DAT(decimals_of).
Report_Row Atmosphere(std::string label, float CalcService::*psia, int decimals_of) {
  return Report_Expanded([label = std::move(label), psia, decimals_of](const Calc_Screen& s) {
    const std::string unit = s.UNIT_LST(1)->currentText().toStdString();
    return std::vector<Report_Row>{Report_Value(
        label, Result_Value_Text(Service(s).*psia / Get_Unit_Factor("PUS", unit), s.Decimals_Of(decimals_of)) + " " +
                   unit)};
  });
}

}  // namespace

Report_Spec Service_Report() {
  Report_Spec r;
  r.kind = "Service Line Calculation";
  r.prompt = Prompt_Unknown_Error;
  auto field = [](std::string label, int dat, int units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, units});
  };
  auto code = [](std::string label, int dat) { return Report_Field(std::move(label), {Role::DAT_LST, dat}); };
  auto result = [](std::string label, int dat) { return Report_Field(std::move(label), {Role::DAT, dat}); };
  auto sizing = [](Report_Row row) {
    return Report_Only(std::move(row), [](const Calc_Screen& s) { return s.Solve_For_Index == 7; });
  };
  Report_Row size = Report_Custom([](const Calc_Screen& s, std::int16_t& page) {
    std::string diameter_label;
    Print_Pipe_Size(s.DAT_LST(7)->currentText().toStdString(), "Service Line Size/Type", diameter_label,
                    s.UNIT_LST(7)->currentText().toStdString(), 1, 1, Trim_Caption(s.CALC(7)->text().toStdString()),
                    page);
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  r.rows = {
      code("Tap/Connection Type", 0),
      field("Supply Pressure", 1, 1),
      field("Elevation At Supply Location", 2, 2),
      Atmosphere("Atmospheric Pressure At Supply Location", &CalcService::Supply_Patm, 1),
      Report_Blank(),
      field("Flowing Temperature", 3, 3),
      Report_Blank(),
      code("Excess Flow Valve Type", 4),
      Report_Blank(),
      size,
      field("Service Line Length", 8, 8),
      // The velocity says whether it is the limit entered or the run's.
      Report_Expanded([](const Calc_Screen& s) {
        const bool calculated = s.CALC(9)->font().underline();
        return std::vector<Report_Row>{
            Report_Value("Maximum Velocity", Value_With_Unit(s, 9, 9) + (calculated ? "  (Calculated)"
                                                                                    : "  (Entered Limit Value)"))};
      }),
      field("Pipe Efficiency", 5, 5),
      Report_Blank(),
      code("Flow Equation", 6),
      sizing(Report_Blank()),
      sizing(Report_Expanded([](const Calc_Screen& s) {
        return std::vector<Report_Row>{Report_Text(s.CK(0)->isChecked()
                                                       ? "Composite/Multiple Pipe Sizes Were Allowed During Calculation"
                                                       : "Composite/Multiple Pipe Sizes Were Not Allowed During Calculation")};
      })),
      sizing(code("Sizing Group", 10)),
      sizing(Report_Blank()),
      sizing(result("Selected Pipe Size", 104)),
      // The fittings and components as listed, when there are any.
      Report_Expanded([](const Calc_Screen& s) {
        std::vector<Report_Row> rows;
        const QListWidget* components = s.COMP(0);
        if (components->count() == 0) return rows;
        rows = {Report_Blank(), Report_Text("Additional Fittings & Components...")};
        for (int i = 0; i < components->count(); ++i)
          rows.push_back(Report_Text(std::to_string(i + 1) + ") " + components->item(i)->text().toStdString(), 0.1));
        return rows;
      }),
      Report_Blank(),
      field("Load", 11, 11),
      Report_Field("Termination Pressure", {Role::DAT, 12}, Control_Ref{Role::UNITS, 12}),
      Report_Field("Elevation At Termination Location", {Role::DAT, 13}, Control_Ref{Role::UNITS, 13}),
      Atmosphere("Atmospheric Pressure At Termination Location", &CalcService::Term_Patm, 12),
      Report_Blank(),
      code("Riser/Termination Type", 14),
      Report_Blank(),
      result("Total Equivalent Length", 101),
      Report_Blank(),
      result("Total Linear Pressure Drop", 100),
      Report_Blank(),
      result("Minimum Severed Flow", 108),
      result("Minimum EFV Trip Point", 105),
      result("Maximum EFV Trip Point", 106),
      // The length shown in red is shorter than the service pipe.
      Report_Expanded([](const Calc_Screen& s) {
        const bool short_protection = s.DAT(107)->styleSheet().contains(QStringLiteral("red"));
        return std::vector<Report_Row>{
            Report_Value("Maximum Protected Length",
                         s.DAT(107)->text().toStdString() + (short_protection ? " *** Less Than Service Length ***" : ""))};
      }),
      result("Maximum EFV By-Pass Rate", 102),
      result("EFV Reset Time", 103),
      gas,
  };
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")),
             Report_With_Results(Report_Text(
                 "These calculations are only valid within the applicability of the selected flow equation.", 0.1))};
  r.reference_rows = {Report_Expanded([](const Calc_Screen& s) {
    return std::vector<Report_Row>{
        Report_Text("Flow Equation - " + Pipe_Eq_Ref(Get_List_Data(s.DAT_LST(6))), 0.1),
        Report_Text("Compressibility - " + ZF_Method_Ref(s.Screen_Gas_Record.ZF_Method), 0.1),
        Report_Text("Atmospheric Pressure - " + Patm_Method_Ref(s.Screen_Gas_Record.Patm_Method), 0.1)};
  })};
  return r;
}

}  // namespace kx
