// The Service Line Sizing report: the supply, service line and demand data as shown, the
// atmospheric pressures the last calculation used, the excess-flow valve's results, the gas
// properties, what was calculated, the references and the notes.
#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/units.h"
#include "pipe/engine/service_calc.h"
#include "pipe/screens/calc_service_report.h"

namespace kx {

namespace {

// What the last calculation kept for the report (Keep_Run); before any, a run's defaults.
const Service_Run& Last_Run(const Calc_Print_Data& s) {
  // The function-local static lives until the program ends, so the reference returned when nothing
  // was kept stays valid. A report printed before any calculation shows its default members.
  static const Service_Run none;
  const Service_Run* kept = s.Kept_Run<Service_Run>();
  return kept ? *kept : none;
}

// The atmosphere the last calculation used at one end, in the supply pressure's unit with the
// decimals of DAT(decimals_of).
Report_Row Atmosphere(std::string label, float Service_Run::*psia, int decimals_of) {
  using namespace svc;
  // The lambda holds only the pointer to member and takes the print record as its argument. The
  // pressure is therefore looked up in the record passed to it, not fixed when the spec is built.
  // One helper serves both ends of the line: the caller picks Supply_Patm or Term_Patm.
  return Report_Field(std::move(label),
                      Kept_In_Unit([psia](const Calc_Print_Data& s) { return Last_Run(s).*psia; }, "PUS", Supply_Pressure,
                                   decimals_of));
}

}  // namespace

// Builds a declaration, not a printout: the lambdas below run later against a print record, so
// whatever depends on the case has to be read inside them. The rows stand in the order in which
// they are listed.
Report_Spec Service_Report() {
  using namespace svc;
  Report_Spec r;
  r.kind = "Service Line Calculation";
  r.prompt = Prompt_Unknown_Error;
  // Pairs a value with the unit chosen in a UNIT_LST control. The two termination rows further
  // down are spelled out instead, because their unit is read from Role::UNITS.
  auto field = [](std::string label, int dat, int units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, units});
  };
  // For values picked from a list: the text comes from the DAT_LST control and no unit is
  // attached.
  auto code = [](std::string label, int dat) { return Report_Field(std::move(label), {Role::DAT_LST, dat}); };
  auto result = [](std::string label, int dat) { return Report_Field(std::move(label), {Role::DAT, dat}); };
  // Ties a row to runs that solved for Pipe. Blank rows go through it too, so the spacing
  // disappears together with the rows it separates.
  auto sizing = [](Report_Row row) {
    return Report_Only(std::move(row), [](const Calc_Print_Data& s) { return s.Solve_For() == Pipe; });
  };
  // This row prints itself through Print_Pipe_Size instead of declaring a label and a value. The
  // page number comes in by reference and is handed on the same way. diameter_label is there only
  // to fill the call's argument; nothing reads it afterwards.
  Report_Row size = Report_Custom([](const Calc_Print_Data& s, std::int16_t& page) {
    std::string diameter_label;
    Print_Pipe_Size(s.Text(Role::DAT_LST, Pipe), "Service Line Size/Type", diameter_label,
                    s.Unit(Pipe), 1, 1,
                    Trim_Caption(s.Text(Role::CALC, Pipe)), page);
  });
  Report_Row gas = Report_Gas_Block({});
  // The chained assignments set each of these marks to 1. They must be made before gas is listed
  // in r.rows, because the list takes a copy and a later change to this variable would not reach
  // the report.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  r.rows = {
      code("Tap/Connection Type", Tap),
      field("Supply Pressure", Supply_Pressure, Supply_Pressure),
      field("Elevation At Supply Location", Supply_Elevation, Supply_Elevation),
      Atmosphere("Atmospheric Pressure At Supply Location", &Service_Run::Supply_Patm, Supply_Pressure),
      Report_Blank(),
      field("Flowing Temperature", Temperature, Temperature),
      Report_Blank(),
      code("Excess Flow Valve Type", Valve),
      Report_Blank(),
      size,
      field("Service Line Length", Length, Length),
      // The velocity says whether it is the limit entered or the run's.
      Report_Expanded([](const Calc_Print_Data& s) {
        // A marked CALC control means that the velocity was the unknown of the run; unmarked, the
        // number is the limit the user typed. The suffix depends on that state, so the row has to
        // be built on expansion.
        const bool calculated = s.State(Role::CALC, Max_Velocity).marked;
        return std::vector<Report_Row>{
            Report_Value("Maximum Velocity", Field_With_Unit(s, Max_Velocity, Max_Velocity) +
                                                 (calculated ? "  (Calculated)" : "  (Entered Limit Value)"))};
      }),
      field("Pipe Efficiency", Efficiency, Efficiency),
      Report_Blank(),
      code("Flow Equation", Equation),
      sizing(Report_Blank()),
      sizing(Report_Expanded([](const Calc_Print_Data& s) {
        return std::vector<Report_Row>{Report_Text(s.Checked(Composite)
                                                       ? "Composite/Multiple Pipe Sizes Were Allowed During Calculation"
                                                       : "Composite/Multiple Pipe Sizes Were Not Allowed During Calculation")};
      })),
      sizing(code("Sizing Group", Sizing_Group)),
      sizing(Report_Blank()),
      sizing(result("Selected Pipe Size", Selected_Sizes)),
      // The fittings and components as listed, when there are any.
      Report_Expanded([](const Calc_Print_Data& s) {
        // Returned empty when nothing is listed, so the blank line and the heading are left out as
        // well as the items.
        std::vector<Report_Row> rows;
        const std::vector<std::string>& components = s.State(Role::COMP, Components).lines;
        if (components.empty()) return rows;
        rows = {Report_Blank(), Report_Text("Additional Fittings & Components...")};
        // Items are numbered from 1 while the index starts at 0. Three components give five rows:
        // the blank, the heading, then "1) ", "2) " and "3) " before their texts.
        for (size_t i = 0; i < components.size(); ++i)
          rows.push_back(Report_Text(std::to_string(i + 1) + ") " + components[i], 0.1));
        return rows;
      }),
      Report_Blank(),
      field("Load", Load, Load),
      Report_Field("Termination Pressure", {Role::DAT, Term_Pressure}, Control_Ref{Role::UNITS, Term_Pressure}),
      Report_Field("Elevation At Termination Location", {Role::DAT, Term_Elevation},
                   Control_Ref{Role::UNITS, Term_Elevation}),
      Atmosphere("Atmospheric Pressure At Termination Location", &Service_Run::Term_Patm, Term_Pressure),
      Report_Blank(),
      code("Riser/Termination Type", Riser),
      Report_Blank(),
      result("Total Equivalent Length", Equivalent_Length),
      Report_Blank(),
      result("Total Linear Pressure Drop", Pressure_Drop),
      Report_Blank(),
      result("Minimum Severed Flow", Severed_Flow),
      result("Minimum EFV Trip Point", Min_Trip),
      result("Maximum EFV Trip Point", Max_Trip),
      // The length shown in red is shorter than the service pipe.
      Report_Expanded([](const Calc_Print_Data& s) {
        // The lengths are not compared here. The red state of the field is the only signal, so the
        // warning follows whatever rule colours that field.
        const bool short_protection = s.State(Role::DAT, Protected_Length).red;
        return std::vector<Report_Row>{Report_Value(
            "Maximum Protected Length",
            s.Dat(Protected_Length) + (short_protection ? " *** Less Than Service Length ***" : ""))};
      }),
      result("Maximum EFV By-Pass Rate", Bypass_Rate),
      result("EFV Reset Time", Reset_Time),
      gas,
  };
  // The blank and the heading are wrapped in the same way as the note itself, so the three appear
  // or stay away together.
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")),
             Report_With_Results(Report_Text(
                 "These calculations are only valid within the applicability of the selected flow equation.", 0.1))};
  // Looked up on expansion because the equation and the two methods belong to the case being
  // printed. The methods come from the record's gas data, whereas the atmospheric pressures in the
  // rows above come from the kept run.
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{
        Report_Text("Flow Equation - " + Pipe_Eq_Ref(s.Code(Role::DAT_LST, Equation)), 0.1),
        Report_Text("Compressibility - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1),
        Report_Text("Atmospheric Pressure - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1)};
  })};
  return r;
}

}  // namespace kx
