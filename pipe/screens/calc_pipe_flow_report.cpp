// The Pipe Flow report: segment data and end conditions as entered, components, sizing and
// heat-transfer inputs, the results of the last calculation, the gas properties, notes on what
// was calculated, references and the user's notes. Declared as rows; the rows a screen works
// out while printing (components, heat inputs, values of the last run) expand from its state.
#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/screens/calc_pipe_flow_report.h"
#include "report/engine/report.h"

namespace kx {

namespace {

// The run the report prints, or one of none before the first.
const Pipe_Flow_Run& Last_Run(const Calc_Print_Data& s) {
  static const Pipe_Flow_Run none;
  const Pipe_Flow_Run* kept = s.Kept_Run<Pipe_Flow_Run>();
  return kept ? *kept : none;
}

bool Sizing(const Calc_Print_Data& s) {
  using namespace pf;
  return s.Solve_For() == Pipe;
}
bool Patm_Entered(const Calc_Print_Data& s) { return Patm_Is_Entered(s.gas.Patm_Method); }
bool JT_Included(const Calc_Print_Data& s) {
  using namespace pf;
  return s.Checked(Joule_Thomson);
}
bool Notice_Shown(const Calc_Print_Data& s) {
  using namespace pf;
  return !s.Hidden(Role::LBL, Notice);
}
// Whether the outlet temperature was worked out (by a heat method or the Joule-Thomson
// cooling); without results, whether a heat method was chosen.
bool Temperature_Calculated(const Calc_Print_Data& s) {
  using namespace pf;
  if (!s.results_shown) return s.Code(Role::LST, Heat_Method) != 0;
  return s.Text(Role::LST, Heat_Method) != "None" || JT_Included(s);
}

// A label over an inlet and an outlet value, each with a unit list's text.
Report_Row In_Out(std::string label, int in, int out, int unit_list) {
  Report_Row row;
  row.kind = Report_Kind::Three;
  const Control_Ref unit{Role::UNIT_LST, unit_list};
  row.columns = {{std::move(label)}, {"", Control_Ref{Role::DAT, in}, unit}, {"", Control_Ref{Role::DAT, out}, unit}};
  return row;
}

Report_Row Field(std::string label, Control_Ref value, std::optional<Control_Ref> units = std::nullopt) {
  return Report_Field(std::move(label), value, units);
}

std::vector<Report_Row> Body() {
  using namespace pf;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Row pipe_size = Report_Custom([](const Calc_Print_Data& s, std::int16_t& page) {
    std::string diameter_label;
    // The roughness prints on its own row from the field the user sees (a typed diameter has
    // one too), not as the pipe block's "Not Entered".
    Print_Pipe_Size(s.Text(Role::DAT_LST, Pipe), "Pipe Size/Type", diameter_label,
                    s.Unit(Pipe), 1, 0, Trim_Caption(s.Text(Role::CALC, Pipe)), page);
  });
  Report_Row captions;
  captions.kind = Report_Kind::Three;
  captions.columns = {{""}, {"Inlet (Upstream) Values..."}, {"Outlet (Downstream) Values..."}};
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility = 1;
  gas.gas.Compressibility_Method = 1;
  // With elevations entered, the atmospheric pressures the last run worked out from them.
  Report_Row worked_atmospheres;
  worked_atmospheres.kind = Report_Kind::Three;
  const auto atm = [](float Atm_Pressures::*end) {
    return Kept_In_Unit([end](const Calc_Print_Data& s) { return Last_Run(s).Atm.*end; }, "PUS", In_Pressure);
  };
  worked_atmospheres.columns = {{"Atmospheric Pressure:"}, {"", {}, {}, atm(&Atm_Pressures::In)},
                                {"", {}, {}, atm(&Atm_Pressures::Out)}};
  // The compressibility the calculation used at the base conditions, in the decimals of the
  // average one's field.
  Row_Text base_compressibility =
      Kept_In_Decimals_Of([](const Calc_Print_Data& s) { return Last_Run(s).Base_Compressibility; }, Compressibility);
  base_compressibility.kept->with_results = true;

  return {
      Field("Flow Equation", {Role::LST, Equation}),
      Report_Blank(),
      pipe_size,
      Field("Length", dat(Length), unit(Length)),
      Field("Efficiency", dat(Efficiency), unit(Efficiency)),
      Report_Only(Field("Roughness", dat(Roughness), unit(Roughness)),
                  [](const Calc_Print_Data& s) { return s.Enabled(Role::CALC, Roughness); }),
      Field("Flow Rate", dat(Flow), unit(Flow)),
      Report_Blank(),
      captions,
      In_Out("Pressure:", In_Pressure, Out_Pressure, In_Pressure),
      Report_Only(In_Out("Atmospheric Pressure:", In_Elevation, Out_Elevation, In_Elevation), Patm_Entered),
      Report_Only(In_Out("Elevation:", In_Elevation, Out_Elevation, In_Elevation),
                  [](const Calc_Print_Data& s) { return !Patm_Entered(s); }),
      // With elevations entered, the atmospheric pressures the last run worked out from them.
      Report_Only(worked_atmospheres, [](const Calc_Print_Data& s) { return !Patm_Entered(s); }),
      In_Out("Temperature:", In_Temperature, Out_Temperature, In_Temperature),
      Report_Expanded([](const Calc_Print_Data& s) {
        const std::vector<std::string>& comp = s.State(Role::COMP, Components).lines;
        std::vector<Report_Row> rows;
        if (comp.empty()) return rows;
        rows.push_back(Report_Blank());
        rows.push_back(Report_Text("Additional Components..."));
        for (size_t i = 0; i < comp.size(); ++i)
          rows.push_back(Report_Text(std::to_string(i + 1) + ") " + comp[i], 0.1));
        rows.push_back(Report_Blank());
        rows.push_back(Report_Text("Total Equivalent Length Of The Additional Components = " +
                                       s.Dat(Additional_Length) + " " + s.Unit(Length),
                                   0.1));
        return rows;
      }),
      Report_Only(Report_Blank(), Sizing),
      Report_Only(Field("Sizing Group", {Role::LST, Sizing_Group}), Sizing),
      Report_Only(Field("Allowable Velocity", dat(Allowable_Velocity), Control_Ref{Role::UNITS, Allowable_Velocity}),
                  Sizing),
      Report_Blank(),
      Field("Heat Loss Or Gain Calculation Method", {Role::LST, Heat_Method}),
      // The heat inputs the chosen method shows, under the captions it gives them.
      Report_Expanded([](const Calc_Print_Data& s) {
        std::vector<Report_Row> rows;
        if (s.Code(Role::LST, Heat_Method) == 0) return rows;
        for (int i = Ambient_Temperature; i <= Heat_Row_18; ++i) {
          if (s.Hidden(Role::LBL, i)) continue;
          std::string u = s.Text(Role::UNITS, i);
          if ((i == Insulation_Thickness || i == Pipe_Conductivity) && s.Hidden(Role::UNITS, i)) u = s.Unit(i);
          rows.push_back(Report_Value("  " + Trim_Caption(s.Text(Role::LBL, i)), s.Dat(i) + " " + u));
        }
        return rows;
      }),
      Report_Only(Report_Blank(), JT_Included),
      Report_Only(Report_Text("Joules-Thomson Cooling Was Included"), JT_Included),
      Report_Blank(),
      Field("Linear Pressure Drop", dat(Pressure_Drop)),
      Field("Minimum/Maximum Velocity", dat(Velocity), unit(Velocity_Units)),
      Field("Line Volume At Average Pressure", dat(Line_Volume)),
      Field("Average Pressure", dat(Ave_Pressure)),
      Report_Field("Velocity Limit",
                   Kept_In_Unit([](const Calc_Print_Data& s) { return Last_Run(s).Velocity_Limit; }, "VELUS",
                                Velocity_Units, Velocity)),
      Report_Blank(),
      // The compressibilities the calculation used: at the base conditions and at the line's
      // average conditions.
      Report_Field("Compressibility Factor (Base)", base_compressibility),
      Field("Average Compressibility", dat(Compressibility)),
      Report_Expanded([](const Calc_Print_Data& s) {
        return std::vector<Report_Row>{
            Report_Value("Calculation Method", Get_ZF_Method_Name(s.gas.ZF_Method))};
      }),
      Report_Only(Report_Blank(), Sizing),
      Report_Only(Field("Selected Pipe Sizes", dat(Selected_Sizes)), Sizing),
      gas,
  };
}

std::vector<Report_Row> Notes_Rows() {
  using namespace pf;
  auto result = [](Report_Row row) {
    row.when = Report_When::Results;
    return row;
  };
  auto result_if = [&](Report_Row row, std::function<bool(const Calc_Print_Data&)> shown) {
    return result(Report_Only(std::move(row), std::move(shown)));
  };
  // The notice the run left under the results, set off by an empty line.
  auto notice = [](double indent) {
    return Report_Expanded(
        [indent](const Calc_Print_Data& s) {
          if (!Notice_Shown(s)) return std::vector<Report_Row>{};
          return std::vector<Report_Row>{Report_Blank(), Report_Text(s.Text(Role::LBL, Notice), indent)};
        },
        Report_When::Results);
  };
  auto violation = [](const Calc_Print_Data& s) { return Last_Run(s).Violation_Ignored != 0; };
  return {
      notice(0),
      result_if(Report_Text("The Outlet (Downstream) Temperature was calculated."), Temperature_Calculated),
      result_if(Report_Blank(), violation),
      result_if(Report_Status("*** At Least One Calculation Violation Was Ignored ***", Report_When::Results),
                violation),
      result(Report_Blank()),
      result(Report_Text("Comments:")),
      result(Report_Text("These calculations are only valid within the applicabile range of the selected flow equation.",
                         0.1)),
      result_if(Report_Blank(), Temperature_Calculated),
      result_if(Report_Text("Temperature calculations are only valid within the applicabile range of the selected "
                            "method.",
                            0.1),
                Temperature_Calculated),
      result_if(Report_Blank(), JT_Included),
      result_if(Report_Text("Temperature calculations based on Joule-Thomson Cooling are approximate and only valid "
                            "for high methane content natural gas.",
                            0.1),
                JT_Included),
      result(Report_Blank()),
      Report_Expanded(
          [](const Calc_Print_Data& s) {
            const bool sized = Sizing(s);
            return std::vector<Report_Row>{
                Report_Text("The Minimum Velocity value is based on the " +
                                std::string(sized ? "larger of the inside diameter value of the larger Selected Pipe Size"
                                                  : "larger of the inside diameter value of the specified pipe Size/Type") +
                                " and any attached components, and the Inlet Pressure and AverageTemperature values.",
                            0.1),
                Report_Text("The Maximum Velocity value is based on the " +
                                std::string(sized ? "smaller of the inside diameter value of the Smaller Selected Pipe"
                                                  : "smaller of the inside diameter value of the specified pipe Size/Type") +
                                " and any attached components, and the Outlet Pressure and Average Temperature values.",
                            0.1)};
          },
          Report_When::Results),
      notice(0.1),
  };
}

std::vector<Report_Row> Reference_Rows() {
  using namespace pf;
  return {
      Report_Expanded([](const Calc_Print_Data& s) {
        return std::vector<Report_Row>{
            Report_Text("Flow Equation - " + Pipe_Eq_Ref(s.Code(Role::LST, Equation)), 0.1),
            Report_Text("Compressibility - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1),
            Report_Text("Atmospheric Pressure - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1)};
      }),
      Report_Only(Report_Text("Temperature Calculation - Derived. See Calculation Reference For Documentation.", 0.1),
           Temperature_Calculated),
  };
}

}  // namespace

Report_Spec Pipe_Flow_Report() {
  using namespace pf;
  Report_Spec r;
  r.kind = "Pipe Flow Calculation";
  r.rows = Body();
  r.solved_sentences = {{Pipe, "Inside Diameter"}, {Length, "Length"},
                        {Efficiency, "Efficiency"}, {Roughness, "Roughness"},
                        {Flow, "Flow"},           {In_Pressure, "Inlet (Upstream) Pressure"},
                        {Out_Pressure, "Outlet (Downstream) Pressure"}};
  // The violation line follows the run's notice and the temperature sentence, so it stays a row.
  r.notes = Notes_Rows();
  r.reference_rows = Reference_Rows();
  r.prompt = Prompt_Unknown_Error;
  return r;
}

}  // namespace kx
