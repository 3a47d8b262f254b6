// The Pipe Purging & Clearing report: the inputs as entered, both component lists, the
// results text of the last calculation, the gas properties that matter for a purge, the
// references of the method, flame speed, stratification, equation and atmospheric pressure.
#include "app/base/combo_lists.h"
#include "app/frame/report_rows.h"
#include "app/shell/literature_refs.h"
#include "pipe/engine/purge.h"
#include "report/engine/report.h"

namespace kx {

namespace {

Report_Row Field(std::string label, Control_Ref value, std::optional<Control_Ref> units = std::nullopt) {
  return Report_Field(std::move(label), value, units);
}

// The chosen option of a group of Air, Gas and Nitrogen from OPT(first).
std::string Medium_Of(const Calc_Print_Data& s, int first) {
  // The names follow the order of the option indices, so Air, Gas and Nitrogen must be consecutive
  // from first. With Initial_Gas chosen, first + 1 is the one set and the result is Gas; with none
  // set the result is empty.
  const char* names[] = {"Air", "Gas", "Nitrogen"};
  for (int i = 0; i < 3; ++i)
    if (s.Opt(first + i)) return names[i];
  return "";
}

// Used twice in the references: with the chosen method's code, and with Purge_Strat_Velocity for
// the stratification line, which prints under every method. A code of no method, such as -1, ends
// in the default.
std::string Method_Reference(int code) {
  switch (code) {
    case Purge_Strat_Velocity:
      return "Gas Research Institute, Pipeline Purging Principles and Practices Research, GRI-91/0104, 1997.";
    case Purge_Fixed_44: return "American Gas Association, Purging Principles And Practice, Third Ed, 2001.";
    case Purge_Set_Pressure:
    case Purge_Entered_Velocity: return "Derived. No Reference Available.";
    case Purge_Fixed_333: return "Industrial Press, Gas Engineers Handbook, 1965.";
    default: return "No Method Selected.";
  }
}

}  // namespace

// Runs when the screen's spec is built, before there is anything to print. Whatever depends on the
// inputs is therefore put in lambdas that read the print record at printing time.
Report_Spec Purge_Report() {
  using namespace purge;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // For fields without a unit list of their own: the unit is taken from the label beside the
  // field, such as the percent sign of the displacement efficiency.
  auto label = [](int i) { return Control_Ref{Role::UNITS, i}; };
  // The inner lambda copies lbl, as it outlives this function. The enabled state of the caption
  // was set by the method's variant, so at most one of the supply pressure and minimum velocity
  // rows is printed.
  auto enabled = [](int lbl) { return [lbl](const Calc_Print_Data& s) { return s.Enabled(Role::LBL, lbl); }; };
  Report_Row supply = Field("Supply Pressure", dat(Supply_Pressure), label(Supply_Pressure));
  supply.shown = enabled(Supply_Pressure);
  Report_Row velocity = Field("Allowable Minimum Velocity", dat(Minimum_Velocity), label(Minimum_Velocity));
  velocity.shown = enabled(Minimum_Velocity);
  Report_Row results = Report_Custom([](const Calc_Print_Data& s, std::int16_t& page) {
    std::string text = s.Text(Role::DAT, Results);
    // Up to a NUL, without trailing blanks.
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The box shows its lines apart; the report prints them as the calculation wrote them.
    std::string lines;
    // Puts a carriage return before each line feed that lacks one: A, LF, B becomes A, CR, LF, B,
    // while a CR LF pair already there passes unchanged. An LF at the very start gets its CR too,
    // which the empty test allows for before back() is called.
    for (char c : text) {
      if (c == '\n' && (lines.empty() || lines.back() != '\r')) lines += '\r';
      lines += c;
    }
    Print_Lines(lines, page);
  });
  Report_Row gas = Report_Gas_Block({});
  // Turns on four lines of the block. The atmospheric pressure among them is the one
  // Gas_Block_Values gives.
  gas.gas.Viscosity = gas.gas.Specific_Gravity = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;

  Report_Spec r;
  r.kind = "Pipe Purging & Clearing Calculation";
  r.rows = {
      Field("Calculation Method", {Role::LST, Method}),
      Report_Blank(),
      Report_Component_List(Segments),
      Report_Blank(),
      Report_Component_List(Vents),
      Report_Blank(),
      Field("Outlet Pressure", dat(Outlet_Pressure), unit(Outlet_Pressure)),
      Field("Pipe Flow Efficiency", dat(Pipe_Efficiency), unit(Pipe_Efficiency)),
      Field("Vent Flow Efficiency", dat(Vent_Efficiency), label(Vent_Efficiency)),
      Field("Pipe & Vent Flow Equation", {Role::DAT_LST, Equation}),
      Field("Number Of Vents", dat(Vent_Count)),
      Report_Blank(),
      // With an entered atmospheric pressure this line shows it, under the same label.
      Field("Average Elevation", dat(Elevation), unit(Elevation)),
      Field("Average Flowing Temperature", dat(Temperature), unit(Temperature)),
      Field("Inert Slug Length", dat(Slug_Length), unit(Slug_Length)),
      supply,
      velocity,
      Report_Blank(),
      Report_Expanded([](const Calc_Print_Data& s) {
        // Both margin fields keep their text, so the option decides which one is printed. The
        // sample, with 1 exchange and 100 in the disabled field, prints only the 1. The percent
        // sign is added by hand because Report_Value is given finished text.
        std::vector<Report_Row> rows;
        if (s.Opt(By_Exchanges))
          rows.push_back(Report_Value("Volume Exchange Margin - Number Of Volume Exchanges",
                                      s.Dat(Volume_Exchanges)));
        else
          rows.push_back(Report_Value("Volume Exchange Margin - Extended Time Duration",
                                      s.Dat(Extended_Time) + " %"));
        return rows;
      }),
      Field("Velocity Safety Factor", dat(Safety_Factor)),
      Field("Displacement Efficiency", dat(Displacement_Efficiency), label(Displacement_Efficiency)),
      Report_Blank(),
      Report_Expanded([](const Calc_Print_Data& s) {
        return std::vector<Report_Row>{Report_Value("Initial Contents", Medium_Of(s, Initial_Air)),
                                       Report_Value("Purge Medium", Medium_Of(s, Medium_Air))};
      }),
      Report_Blank(),
      results,
      gas,
  };
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    // Read at printing time, so the references follow the method, equation and atmospheric
    // pressure method in the record being printed.
    const int method = s.Code(Role::LST, Method);
    return std::vector<Report_Row>{
        Report_Text("Calculation Method - " + Method_Reference(method), 0.1),
        Report_Text("Flame Speed - Derived from Intext Educational Publishers, Internal Combustion Engines & Air "
                    "Pollution, Edward F. Obert, 1973.",
                    0.1),
        Report_Text("Stratification Velocity - " + Method_Reference(Purge_Strat_Velocity), 0.1),
        Report_Text("Pipe/Vent Flow Equation - " + Pipe_Eq_Ref(s.Code(Role::DAT_LST, Equation)), 0.1),
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1)};
  })};
  r.prompt = Prompt_Unknown_Error;
  r.notes_blank_with_results = false;
  return r;
}

}  // namespace kx
