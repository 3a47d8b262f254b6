// The Fitting Values report: the fitting, the operating data, the results with the velocity
// limit and the equivalent pipe, the gas properties, the notes and the equation's reference.
#include <QComboBox>
#include <QLabel>

#include "app/shell/literature_refs.h"
#include "devices/screens/calc_fitting.h"
#include "devices/screens/device_report.h"
#include "tables/engine/prop_tables.h"

namespace kx {

Report_Spec Fitting_Report() {
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Spec r;
  r.kind = "Fitting Values Calculation";
  // The elevation (or atmospheric pressure) row, while the atmospheric method asks for it.
  const Report_Row elevation = Report_Expanded([](const Calc_Screen& s) {
    std::vector<Report_Row> rows;
    if (!s.LBL(5)->isEnabled()) return rows;
    std::string caption = s.LBL(5)->text().toStdString();
    if (!caption.empty()) caption.pop_back();
    rows.push_back(Report_Value(caption, Value_With_Unit(s, 5, 5)));
    return rows;
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  r.rows = {Report_Field("Fitting Size/Type", {Role::DAT_LST, 0}),
            Report_Field("Equivalent Length", dat(100), unit(100)),
            Report_Blank(),
            Report_Field("Flow Rate", dat(1), unit(1)),
            Report_Field("Inlet Pressure", dat(2), unit(2)),
            Report_Field("Outlet Pressure", dat(3), unit(2)),
            Report_Field("Average Temperature", dat(4), unit(4)),
            elevation,
            Report_Field("Pipe Flow Equation", {Role::DAT_LST, 6}),
            Report_Blank(),
            Report_Field("Pressure Drop", dat(101)),
            Report_Field("Outlet Velocity", dat(102), unit(102)),
            Velocity_Limit_Row(102, [](const Calc_Screen& s) { return static_cast<const CalcFitting&>(s).Velocity_Limit; }),
            Report_Blank(),
            Report_Field("Equivalent Pipe Size", {Role::LST, 2}),
            Report_Field("Equivalent Pipe Length", dat(103), Control_Ref{Role::UNITS, 103}),
            gas};
  r.reference_rows = {Report_Expanded([](const Calc_Screen& s) {
    const QComboBox* equation = s.DAT_LST(6);
    return std::vector<Report_Row>{Report_Text(
        "Flow Equation - " + Pipe_Eq_Ref(equation->currentIndex() >= 0 ? equation->currentData().toInt() : 0), 0.1)};
  })};
  r.user_notes_rows = {Device_Description("Fitting", [](const Calc_Screen& s) {
    const int row = static_cast<const CalcFitting&>(s).Fitting_Row();
    return row >= 1 && row < static_cast<int>(Fitting_Table().size())
               ? Trim_Null_Text(Fitting_Table()[static_cast<size_t>(row)].description.Value())
               : std::string();
  })};
  return r;
}

}  // namespace kx
