// The Pipe Purging & Clearing report: the inputs as entered, both component lists, the
// results text of the last calculation, the gas properties that matter for a purge, the
// references of the method, flame speed, stratification, equation and atmospheric pressure.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "pipe/engine/purge.h"
#include "pipe/screens/calc_pipe_purge.h"
#include "report/engine/report.h"

namespace kx {

namespace {

Report_Row Field(std::string label, Control_Ref value, std::optional<Control_Ref> units = std::nullopt) {
  return {std::move(label), value, units};
}

// The chosen option of a group of Air, Gas and Nitrogen from OPT(first).
std::string Medium_Of(const Calc_Screen& s, int first) {
  const char* names[] = {"Air", "Gas", "Nitrogen"};
  for (int i = 0; i < 3; ++i)
    if (s.OPT(first + i)->isChecked()) return names[i];
  return "";
}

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

Report_Spec Purge_Report() {
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  auto label = [](int i) { return Control_Ref{Role::UNITS, i}; };
  auto enabled = [](int lbl) { return [lbl](const Calc_Screen& s) { return s.LBL(lbl)->isEnabled(); }; };
  Report_Row supply = Field("Supply Pressure", dat(4), label(4));
  supply.shown = enabled(4);
  Report_Row velocity = Field("Allowable Minimum Velocity", dat(5), label(5));
  velocity.shown = enabled(5);
  Report_Row results = Report_Custom([](const Calc_Screen& s, std::int16_t& page) {
    std::string text = Control_Text(Find_Control(&s, Role::DAT, 100));
    // Up to a NUL, without trailing blanks.
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The box shows its lines apart; the report prints them as the calculation wrote them.
    std::string lines;
    for (char c : text) {
      if (c == '\n' && (lines.empty() || lines.back() != '\r')) lines += '\r';
      lines += c;
    }
    Print_Lines(lines, page);
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Viscosity = gas.gas.Specific_Gravity = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;

  Report_Spec r;
  r.kind = "Pipe Purging & Clearing Calculation";
  r.rows = {
      Field("Calculation Method", {Role::LST, 0}),
      Report_Blank(),
      Report_Component_List(0),
      Report_Blank(),
      Report_Component_List(1),
      Report_Blank(),
      Field("Outlet Pressure", dat(3), unit(3)),
      Field("Pipe Flow Efficiency", dat(6), unit(6)),
      Field("Vent Flow Efficiency", dat(12), label(12)),
      Field("Pipe & Vent Flow Equation", {Role::DAT_LST, 7}),
      Field("Number Of Vents", dat(0)),
      Report_Blank(),
      // With an entered atmospheric pressure this line shows it, under the same label.
      Field("Average Elevation", dat(1), unit(1)),
      Field("Average Flowing Temperature", dat(2), unit(2)),
      Field("Inert Slug Length", dat(11), unit(11)),
      supply,
      velocity,
      Report_Blank(),
      Report_Expanded([](const Calc_Screen& s) {
        std::vector<Report_Row> rows;
        if (s.OPT(7)->isChecked())
          rows.push_back(Report_Value("Volume Exchange Margin - Number Of Volume Exchanges", s.DAT(7)->text().toStdString()));
        else
          rows.push_back(Report_Value("Volume Exchange Margin - Extended Time Duration", s.DAT(8)->text().toStdString() + " %"));
        return rows;
      }),
      Field("Velocity Safety Factor", dat(9)),
      Field("Displacement Efficiency", dat(10), label(10)),
      Report_Blank(),
      Report_Expanded([](const Calc_Screen& s) {
        return std::vector<Report_Row>{Report_Value("Initial Contents", Medium_Of(s, 0)),
                                       Report_Value("Purge Medium", Medium_Of(s, 3))};
      }),
      Report_Blank(),
      results,
      gas,
  };
  r.reference_rows = {Report_Expanded([](const Calc_Screen& s) {
    const int method = Get_List_Data(s.LST(0));
    return std::vector<Report_Row>{
        Report_Text("Calculation Method - " + Method_Reference(method), 0.1),
        Report_Text("Flame Speed - Derived from Intext Educational Publishers, Internal Combustion Engines & Air "
                    "Pollution, Edward F. Obert, 1973.",
                    0.1),
        Report_Text("Stratification Velocity - " + Method_Reference(Purge_Strat_Velocity), 0.1),
        Report_Text("Pipe/Vent Flow Equation - " + Pipe_Eq_Ref(Get_List_Data(s.DAT_LST(7))), 0.1),
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.Screen_Gas_Record.Patm_Method), 0.1)};
  })};
  r.prompt = Prompt_Unknown_Error;
  r.notes_blank_with_results = false;
  return r;
}

}  // namespace kx
