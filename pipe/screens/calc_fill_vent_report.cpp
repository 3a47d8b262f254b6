// The Pipe Fill Time and Pipe Vent Time reports: both lists, the conditions, the time and
// volumes, the gas properties, the status line and the references.
#include "app/shell/literature_refs.h"
#include "gas/engine/base_cond.h"
#include "pipe/engine/fill_vent_calc.h"
#include "pipe/screens/small_pipe_reports.h"
#include "report/engine/report.h"

namespace kx {

namespace {

// Shorthand for a row that reads a value field. Leaving `units` out gives the row no unit
// reference, as for the number of vents, which is a plain count.
Report_Row Field(std::string label, int dat, std::optional<Control_Ref> units = {}) {
  return Report_Field(std::move(label), {Role::DAT, dat}, units);
}
// Unit() points at a unit list the user picks from, Label() at the text that shows a unit. Both
// take the same field index, so the choice between them has to match the kind of control the
// screen has for that field.
Control_Ref Unit(int i) { return {Role::UNIT_LST, i}; }
Control_Ref Label(int i) { return {Role::UNITS, i}; }

// What both reports print after their own rows: the gas block, the opening of the notes and
// the references of the method, the connection's equation and the atmospheric pressure.
Report_Spec Fill_Vent_Report(std::string kind, std::vector<Report_Row> rows, std::string equation_label) {
  Report_Spec r;
  r.kind = std::move(kind);
  r.prompt = Prompt_Unknown_Error;
  Report_Row gas = Report_Gas_Block({});
  // The block starts from an empty request and gets its lines switched on one by one. A new gas
  // line appears in both reports, since both specs come through here.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Specific_Heat_Ratio = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  rows.push_back(gas);
  r.rows = std::move(rows);
  r.notes_blank_with_results = false;
  r.references = {"Calculation Method - Derived. See Calculation Reference For Documentation."};
  // This row is worked out from the printed snapshot, after this function has returned. The label
  // is therefore moved into the lambda, which owns it; a captured reference would dangle.
  Report_Row methods = Report_Expanded([equation_label = std::move(equation_label)](const Calc_Print_Data& s) {
    // A negative code means no equation is chosen. It is turned into 0, so Pipe_Eq_Ref gets the
    // reference of code 0 instead of a negative index.
    const int equation = s.Code(Role::DAT_LST, fill_vent::Equation);
    return std::vector<Report_Row>{
        Report_Text(equation_label + Pipe_Eq_Ref(equation < 0 ? 0 : equation), 0.1),
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1)};
  });
  r.reference_rows = {methods};
  return r;
}

}  // namespace

// All three volume rows borrow the unit list of the initial volume. The vent report below instead
// reads the final volume's and the change's own unit labels, so rows can't be copied between the
// two lists unchanged.
Report_Spec Pipe_Fill_Report() {
  using namespace fill_vent;
  return Fill_Vent_Report(
      "Pipe Fill Calculation",
      {Report_Component_List(Segments), Report_Blank(),
       Field("Supply Pressure", Supply_Pressure, Unit(Supply_Pressure)),
       Field("Supply Elevation", Elevation, Unit(Elevation)),  // also when it holds the atmospheric pressure
       Field("Supply Temperature", Temperature, Unit(Temperature)), Report_Blank(),
       Field("Initial Pressure", Initial_Pressure, Label(Initial_Pressure)),
       Field("Final Pressure", Final_Pressure, Label(Final_Pressure)), Report_Blank(),
       Report_Component_List(Connection), Report_Blank(), Field("Efficiency", Efficiency, Unit(Efficiency)),
       Report_Field("Pipe Flow Equation", {Role::DAT_LST, Equation}), Report_Blank(),
       Field("Elapsed Time To Fill To Final Pressure", Elapsed_Time, Unit(Elapsed_Time)), Report_Blank(),
       Field("Initial Volume", Initial_Volume, Unit(Initial_Volume)),
       Field("Final Volume", Final_Volume, Unit(Initial_Volume)),
       Field("Changed In Volume", Volume_Change, Unit(Initial_Volume))},
      "Fill Connection Flow Equation - ");
}

// Here the initial pressure carries the unit list and the final and outlet pressures carry labels,
// while in the fill report the supply pressure has the list and the initial pressure a label.
Report_Spec Pipe_Vent_Report() {
  using namespace fill_vent;
  return Fill_Vent_Report(
      "Pipe Vent Time Calculation",
      {Report_Component_List(Segments),
       Report_Blank(),
       Report_Component_List(Connection),
       Report_Blank(),
       Field("Outlet Pressure", Outlet_Pressure, Label(Outlet_Pressure)),
       Field("Vent Efficiency", Efficiency, Unit(Efficiency)),
       Report_Field("Vent Flow Equation", {Role::DAT_LST, Equation}),
       Field("Number Of Vents", Vent_Count),
       Report_Blank(),
       Field("Initial Pressure", Initial_Pressure, Unit(Initial_Pressure)),
       Field("Final Pressure", Final_Pressure, Label(Final_Pressure)),
       Report_Blank(),
       Field("Average Elevation", Elevation, Unit(Elevation)),  // whatever the atmospheric-pressure method
       Field("Average Temperature", Temperature, Unit(Temperature)),
       Report_Blank(),
       Field("Elapsed Time To Vent To Final Pressure", Elapsed_Time, Unit(Elapsed_Time)),
       Report_Blank(),
       Field("Initial Volume", Initial_Volume, Unit(Initial_Volume)),
       Field("Final Volume", Final_Volume, Label(Final_Volume)),
       Field("Change In Volume", Volume_Change, Label(Volume_Change))},
      "Vent Pipe Flow Equation - ");
}

}  // namespace kx
