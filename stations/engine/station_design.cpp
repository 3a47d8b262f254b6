/*
 * Works out the strength and rating requirements of a station's design grid and holds the small
 * text and lookup helpers that the grids share. A declared layout says which section, item kind
 * and component lists each row belongs to. The calculation first scans the component lists for one
 * governing steel and one governing plastic pipe per section, then walks the rows, reading factor
 * and grade from the snapshot's table and emitting result cells. The inputs are not modified:
 * results leave as a list of cells, so a row that is skipped simply adds none.
 */
#include "stations/engine/station_design.h"

#include <cmath>
#include <optional>

#include "common/lists.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/barlow.h"
#include "stations/engine/station_calc.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The plastics whose strength the design grid rates. The table editor's material list spells
// polyamide "Plastic - PA-11"; older tables say "Plastic - PA11": both count.
bool Is_Design_Plastic(const std::string& upper) {
  for (const char* m : {"PLASTIC - MDPE", "PLASTIC - HDPE", "PLASTIC - PE", "PLASTIC - PA11", "PLASTIC - PA-11"})
    if (upper == m) return true;
  return false;
}

struct Governing {
  // All zeros means no pipe was found; Calc_Design tests d and t for this before it solves for
  // stress.
  float ratio = 0, d = 0, t = 0;
};

// The governing steel and plastic pipes of a component list (plastic only where it counts).
void Scan(const std::vector<std::string>& lines, bool plastic_counts, Governing& steel, Governing& plastic) {
  for (const std::string& line : lines) {
    if (Find_Component_Pipe(line) <= 0) continue;
    const std::string code = Get_Component_Code(line);
    float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
    // The wall test is written as a negation so that a NaN is rejected along with 0 and negatives;
    // it also guards the division below.
    if (!Get_Pipe_Data(code, od, wall, id, rough, eff, smys) || !(wall > 0)) continue;
    const Design_Item material = Design_Pipe_Kind(Get_Pipe_Material(code));
    Governing* kind = nullptr;
    if (material == Design_Item::Steel_Pipe)
      kind = &steel;
    else if (plastic_counts && material == Design_Item::Plastic_Pipe)
      kind = &plastic;
    if (!kind) continue;
    const float ratio = od / wall;
    // Strictly greater, so the first of several equal pipes is kept. A 4.5 pipe with 0.237 wall
    // gives about 19.0; an 8.625 pipe with 0.322 wall gives about 26.8 and replaces it.
    if (ratio > kind->ratio) *kind = {ratio, od, wall};
  }
}

// The rated value a row carries in the table, when the snapshot holds row data.
template <class State>
std::optional<int> Row_Data(const State& table, int row) {
  // Checked at compile time on the template's type, so this still builds for a table type that has
  // no row_data member.
  if constexpr (requires { table.row_data; }) {
    // The sign is tested before the cast, since a negative row would turn into a huge index.
    if (row >= 0 && static_cast<size_t>(row) < table.row_data.size()) return table.row_data[static_cast<size_t>(row)];
  }
  return std::nullopt;
}

}  // namespace

Design_Item Design_Pipe_Kind(const std::string& material) {
  // Trailing blanks and NUL characters are cut because the comparisons below need the whole text
  // to match.
  std::string upper = Upper_Case(material);
  while (!upper.empty() && (upper.back() == ' ' || upper.back() == '\0')) upper.pop_back();
  if (upper == "STEEL - CARBON") return Design_Item::Steel_Pipe;
  return Is_Design_Plastic(upper) ? Design_Item::Plastic_Pipe : Design_Item::Instrument;
}

const Design_Grid_Rows& RegRlf_Design_Grid() {
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // and pointers to its rows stay valid.
  static const Design_Grid_Rows grid = [] {
    using enum Design_Item;
    Design_Grid_Rows g;
    g.limits = {"Maximum Station Capacity:", "Inlet Pressure:", "Outlet Pressure:"};
    // Sections: 0 supply, 1 intermediate, 2 outlet, 3 stack.
    g.rows = {{"Supply-Inlet:", "Pipe, Steel", 0, Steel_Pipe, true, "No Steel Pipe"},
              {"Supply-Inlet:", "Pipe, Plastic", 0, Plastic_Pipe, true, "No Plastic Pipe"},
              {"Supply-Inlet:", "Flange-Body, Steel", 0, Steel_Flange},
              {"Supply-Inlet:", "Flange-Body, Iron", 0, Iron_Flange},
              {"Intermediate:", "Pipe, Steel", 1, Steel_Pipe, false, "No Steel Pipe"},
              {"Intermediate:", "Flange-Body, Steel", 1, Steel_Flange},
              {"Intermediate:", "Flange-Body, Iron", 1, Iron_Flange},
              {"Outlet:", "Pipe, Steel", 2, Steel_Pipe, true, "No Steel Pipe"},
              {"Outlet:", "Pipe, Plastic", 2, Plastic_Pipe, true, "No Plastic Pipe Assigned"},
              {"Outlet:", "Flange-Body, Steel", 2, Steel_Flange},
              {"Outlet:", "Flange-Body, Iron", 2, Iron_Flange},
              {"Stack:", "Pipe, Steel", 3, Steel_Pipe, false, "No Steel Pipe"},
              {"Stack:", "Flange-Body, Steel", 3, Steel_Flange},
              {"Stack:", "Flange-Body, Iron", 3, Iron_Flange},
              {"Instrument Piping:", "", 0, Instrument}};
    // Row numbers count from 1. The instrument row, 15, is worked straight after the supply rows
    // whose section 0 it shares; this order is also the order of the returned cells.
    g.order = {1, 2, 3, 4, 15, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // Indexed by section, holding COMP numbers. The last two cross over: section 2 (outlet) reads
    // COMP 3 and section 3 (stack) reads COMP 2.
    g.section_lists = {{0}, {1}, {3}, {2}};
    g.plastic_counts = {true, false, true, false};
    return g;
  }();
  return grid;
}

std::vector<const char*> Design_Option_Lists(Design_Item item) {
  switch (item) {
    case Design_Item::Steel_Pipe: return {"PIPE_GRADE_API", "PIPE_GRADE_ASTM"};
    case Design_Item::Plastic_Pipe: return {"PIPE_GRADE_PLASTIC"};
    case Design_Item::Steel_Flange: return {"FITTING_RATING_ANSI"};
    case Design_Item::Iron_Flange: return {"FITTING_RATING_CLASS"};
    default: return {};
  }
}

Design_Item Design_Item_Of(const std::string& item) {
  const std::string key = Upper_Case(item);
  if (key == "PIPE, STEEL") return Design_Item::Steel_Pipe;
  if (key == "PIPE, PLASTIC") return Design_Item::Plastic_Pipe;
  if (key == "FLANGE-BODY, STEEL") return Design_Item::Steel_Flange;
  if (key == "FLANGE-BODY, IRON") return Design_Item::Iron_Flange;
  return Design_Item::Instrument;
}

std::string Share_Of_Maximum_Text(float calculated, float maximum, bool has_value) {
  if (!has_value || !(maximum > 0)) return "N/C";
  const double share = double(calculated) / maximum * 100;
  // Negated so that a NaN share also ends as "N/C".
  if (!(std::fabs(share) < 1e6)) return "N/C";
  return Format_Value(share, "0.00");
}

std::string Share_Of_Maop_Text(double pressure, double maop, int decimals) {
  const std::string none(25, 'X');
  if (!(maop > 0)) return none;
  std::string text = Result_Value_Text(pressure / maop * 100, decimals);
  return Unusable_Result_Text(text) ? none : text;
}

std::string Table_Cell(const Control_State& table, int row, int col) {
  // Without the upper bound on col, a column past the end would read a cell of the next row.
  if (table.code <= 0 || row < 0 || col < 0 || col >= table.code) return {};
  // With 7 cells a row, row 2 column 3 is at 2 * 7 + 3 = 17.
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(table.code) + static_cast<size_t>(col);
  return i < table.lines.size() ? table.lines[i] : std::string();
}

int Design_Rated_Value(Design_Item item, const std::string& specification) {
  if (specification == "N/A") return -1;
  // The lists are searched in order and the first exact match wins, letter case included. An
  // instrument row has no lists and so gets 0.
  for (const char* keyword : Design_Option_Lists(item))
    for (const List_Entry& e : Option_List_Entries(keyword))
      if (e.text == specification) return e.code;
  return 0;
}

int Design_Rated_Value(int row, const std::string& specification) {
  if (specification == "N/A") return -1;
  const Design_Row* r = RegRlf_Design_Grid().Row(row);
  return r ? Design_Rated_Value(r->kind, specification) : 0;
}

float Design_Factor_Of(const std::string& text) {
  const std::optional<double> f = Typed_Number(text);
  return f && *f > 0 && std::isfinite(static_cast<float>(*f)) ? static_cast<float>(*f) : 1.0f;
}

namespace {

// A rating or ratio a cell can show: a number of at most fifteen figures with its decimals and
// below the largest size a result shows. A factor of 1e-12 asks a rating of 1e14 psi, which no
// field holds; its cell says it is not calculated rather than print sixteen figures.
bool Shown_In_Digits(double value, int decimals) {
  // With 2 decimals the second test limits the value to below 1e13. A NaN or infinity fails the
  // comparisons and is not shown.
  return std::fabs(value) < Result_Digits_Bound && std::fabs(value) * std::pow(10.0, decimals) < 1e15;
}

const char* const Not_Shown = "N/C";

}  // namespace

std::vector<Station_Grid_Cell> Calc_Design(const Calc_Snapshot& in, const Design_Grid_Rows& design,
                                           const std::vector<float>& section_pressures) {
  std::vector<Station_Grid_Cell> cells;
  const std::string& unit = in.Unit(design.pressure_units);
  const float factor = in.Factor("PUS", design.pressure_units);
  const int decimals = in.Decimals(design.pressure_units);
  const Control_State& grid = in.State(Role::GRD, Requirements_Grid);
  auto cell = [&](int row, int col) { return Table_Cell(grid, row, col); };
  auto put = [&](int row, int col, std::string text) { cells.push_back({1, row, col, std::move(text)}); };
  // Takes psi and divides by the unit's factor; the size test applies to the converted number, the
  // one that is printed.
  auto pressure_text = [&](float psi) {
    const float shown = psi / factor;
    return Shown_In_Digits(shown, decimals) ? Format_Value(shown, decimals) + " " + unit : std::string(Not_Shown);
  };

  const size_t sections = design.section_lists.size();
  std::vector<Governing> steel(sections), plastic(sections);
  // A section beyond the end of plastic_counts is scanned for steel only.
  for (size_t s = 0; s < sections; ++s)
    for (int comp : design.section_lists[s])
      Scan(in.State(Role::COMP, comp).lines, s < design.plastic_counts.size() && design.plastic_counts[s], steel[s],
           plastic[s]);

  std::vector<int> order = design.order;
  if (order.empty())
    for (int row = 1; row <= design.Rows(); ++row) order.push_back(row);
  for (int row : order) {
    const Design_Row* kind = design.Row(row);
    if (!kind) continue;
    const std::string spec = cell(row, 3);
    if (spec == "N/A") continue;
    float f = Design_Factor_Of(cell(row, 2));
    const size_t section = static_cast<size_t>(kind->section);
    // A section with no pressure supplied is worked at 0.
    float P = section < section_pressures.size() ? section_pressures[section] : 0;
    float S = 0;
    if (kind->kind == Design_Item::Steel_Pipe || kind->kind == Design_Item::Plastic_Pipe) {
      Governing g = section >= sections                        ? Governing{}
                          : kind->kind == Design_Item::Steel_Pipe ? steel[section]
                                                                  : plastic[section];
      // The row's text for a missing pipe goes in column 4, and columns 5 and 6 get no cell.
      if (g.d == 0 || g.t == 0) {
        put(row, 4, kind->no_pipe);
        continue;
      }
      Solve_Barlow("S", g.d, g.t, S, P, f);
    } else {
      // A pressure of 100 psig with a factor of 0.5 needs a rating of 200.
      S = P / f;
    }
    put(row, 4, kind->blank_zero && S == 0 ? std::string() : pressure_text(S));
    // Row data takes precedence whenever the row has an entry, even one of 0 or -1; the grade text
    // counts only when there is none.
    const float rated = static_cast<float>(Row_Data(grid, row).value_or(Design_Rated_Value(kind->kind, spec)));
    // Both "N/A" (-1) and an unknown grade (0) stop here, which also keeps the ratio from dividing
    // by 0.
    if (rated > 0) {
      put(row, 5, pressure_text(rated));
      // Both values are still in psi, so the ratio does not depend on the display unit: 200 needed
      // against 275 rated shows "72.73 %".
      const double ratio = double(S) / rated * 100;
      put(row, 6, Shown_In_Digits(ratio, 2) ? Format_Value(ratio, "0.00") + " %" : std::string(Not_Shown));
    }
  }
  return cells;
}

std::vector<Station_Grid_Cell> Calc_Design(const Calc_Snapshot& in, const Design_Pressures& p) {
  auto design_pressure = [](float maop, float pressure) { return maop > pressure ? maop : pressure; };
  // The order must follow the section indexes of the declared rows: supply, intermediate, outlet,
  // stack. Each section takes the pressure entering it, so the intermediate uses the regulator's
  // outlet and the outlet section the intermediate's.
  return Calc_Design(in, RegRlf_Design_Grid(),
                     {design_pressure(p.maop_supply, p.p_supply_in), design_pressure(p.maop_inter, p.p_reg_out),
                      design_pressure(p.maop_outlet, p.p_inter_out), p.p_relief_out});
}

}  // namespace kx
