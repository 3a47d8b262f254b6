// The Valve Values report: the valve and its factors, the operating data, the results, the
// gas properties, the matching valves while they are listed, the notes and the valve's
// references.
#include "devices/screens/calc_valve_report.h"
#include "devices/engine/valve_values_calc.h"
#include "app/frame/result_grid.h"
#include "devices/screens/device_report.h"
#include "pipe/screens/small_pipe_reports.h"
#include "report/engine/report.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The valve of the table the list shows; none for no pick.
const Valve_Record* Valve_Shown(const Calc_Print_Data& s) {
  using namespace vlv;
  const int row = s.Code(Role::DAT_LST, Valve);
  return row >= 1 && row < static_cast<int>(Valve_Table().size()) ? &Valve_Table()[static_cast<size_t>(row)] : nullptr;
}

}  // namespace

Report_Spec Valve_Report() {
  using namespace vlv;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Spec r;
  r.kind = "Valve Values Calculation";
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Gas_File = 1;
  gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility = 1;
  r.rows = {Report_Field("Valve Size/Type", {Role::DAT_LST, Valve}),
            Report_Blank(),
            Report_Field("Rated Valve Factor", dat(Rated_Factor)),
            Report_Field("Required Valve Factor", dat(Required_Factor)),
            Report_Field("Ratio Of Required To Rated Valve Factors (Valve Factor Ratio)", dat(Factor_Ratio)),
            Report_Blank(),
            Report_Field("Flow Rate", dat(Flow), unit(Flow)),
            Report_Field("Inlet Pressure", dat(Inlet_Pressure), unit(Inlet_Pressure)),
            Report_Field("Outlet Pressure", dat(Outlet_Pressure), unit(Inlet_Pressure)),
            Report_Field("Inlet Temperature", dat(Temperature), unit(Temperature)),
            Report_Elevation(Elevation),
            Report_Blank(),
            Report_Field("Pressure Drop", dat(Pressure_Drop)),
            Report_Field("Maximum Velocity", dat(Velocity), unit(Velocity)),
            Velocity_Limit_Row(Velocity,
                               [](const Calc_Print_Data& s) {
                                 const Valve_Run* run = s.Kept_Run<Valve_Run>();
                                 return run ? run->Velocity_Limit : 0;
                               }),
            // The valve equations are worked with a compressibility of 1, not by the record's
            // method: the factor prints, the method does not.
            gas,
            Report_Result_Grid_Lines(0)};
  r.notes = {Report_Expanded(
      [](const Calc_Print_Data& s) {
        std::vector<Report_Row> lines = {
            Report_Blank(), Report_Text("Comments:"),
            Report_Text("The Maximum Velocity value is based on the Equivalent Diameter value for the selected valve.",
                        0.1)};
        if (const auto grid = s.grids.find(0); grid != s.grids.end() && grid->second.listed) {
          lines.push_back(Report_Blank());
          lines.push_back(Report_Text(
              "Matching Valves were selected by comparing thier flow and pressure ratings to the specified values."));
        }
        return lines;
      },
      Report_When::Results)};
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    std::vector<Report_Row> lines;
    if (const Valve_Record* v = Valve_Shown(s)) {
      lines.push_back(Report_Text("Flow Equation - " + Valve_Eq_Ref(v->equation), 0.1));
      lines.push_back(Report_Text("Valve Data - " + Trim_Null_Text(v->reference.Value()), 0.1));
    }
    return lines;
  })};
  r.user_notes_rows = {Device_Description("Valve", [](const Calc_Print_Data& s) {
    const Valve_Record* v = Valve_Shown(s);
    return v ? Trim_Null_Text(v->description.Value()) : std::string();
  })};
  return r;
}

}  // namespace kx
