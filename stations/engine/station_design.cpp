#include "stations/engine/station_design.h"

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

enum class Item { Steel_Pipe, Plastic_Pipe, Steel_Flange, Iron_Flange, Instrument };

// Rows 1 to 15: the segment (0 supply, 1 intermediate, 2 outlet, 3 stack) and the item.
struct Row_Kind {
  int segment;
  Item item;
};
constexpr Row_Kind Rows[16] = {
    {0, Item::Instrument},   {0, Item::Steel_Pipe},   {0, Item::Plastic_Pipe}, {0, Item::Steel_Flange},
    {0, Item::Iron_Flange},  {1, Item::Steel_Pipe},   {1, Item::Steel_Flange}, {1, Item::Iron_Flange},
    {2, Item::Steel_Pipe},   {2, Item::Plastic_Pipe}, {2, Item::Steel_Flange}, {2, Item::Iron_Flange},
    {3, Item::Steel_Pipe},   {3, Item::Steel_Flange}, {3, Item::Iron_Flange},  {0, Item::Instrument},
};

struct Governing {
  float ratio = 0, d = 0, t = 0;
};

// The governing steel and plastic pipes of a component list (plastic only where it counts).
void Scan(const std::vector<std::string>& lines, bool plastic_counts, Governing& steel, Governing& plastic) {
  for (const std::string& line : lines) {
    if (Find_Component_Pipe(line) <= 0) continue;
    const std::string code = Get_Component_Code(line);
    float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
    if (!Get_Pipe_Data(code, od, wall, id, rough, eff, smys) || !(wall > 0)) continue;
    const std::string material = Upper_Case(Get_Pipe_Material(code));
    Governing* kind = nullptr;
    if (material == "STEEL - CARBON")
      kind = &steel;
    else if (plastic_counts && (material == "PLASTIC - MDPE" || material == "PLASTIC - HDPE" ||
                                material == "PLASTIC - PE" || material == "PLASTIC - PA11"))
      kind = &plastic;
    if (!kind) continue;
    const float ratio = od / wall;
    if (ratio > kind->ratio) *kind = {ratio, od, wall};
  }
}

const char* Option_List_Of(Item item, bool astm) {
  switch (item) {
    case Item::Steel_Pipe: return astm ? "PIPE_GRADE_ASTM" : "PIPE_GRADE_API";
    case Item::Plastic_Pipe: return "PIPE_GRADE_PLASTIC";
    case Item::Steel_Flange: return "FITTING_RATING_ANSI";
    case Item::Iron_Flange: return "FITTING_RATING_CLASS";
    default: return "";
  }
}

// The rated value a row carries in the table, when the snapshot holds row data.
template <class State>
std::optional<int> Row_Data(const State& table, int row) {
  if constexpr (requires { table.row_data; }) {
    if (row >= 0 && static_cast<size_t>(row) < table.row_data.size()) return table.row_data[static_cast<size_t>(row)];
  }
  return std::nullopt;
}

}  // namespace

std::string Table_Cell(const Control_State& table, int row, int col) {
  if (table.code <= 0 || row < 0 || col < 0 || col >= table.code) return {};
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(table.code) + static_cast<size_t>(col);
  return i < table.lines.size() ? table.lines[i] : std::string();
}

int Design_Rated_Value(int row, const std::string& specification) {
  if (specification == "N/A") return -1;
  if (row < 1 || row > 15) return 0;
  for (bool astm : {false, true}) {
    const char* keyword = Option_List_Of(Rows[row].item, astm);
    if (!*keyword) break;
    for (const List_Entry& e : Option_List_Entries(keyword))
      if (e.text == specification) return e.code;
  }
  return 0;
}

std::vector<Station_Grid_Cell> Calc_Design(const Calc_Snapshot& in, const Design_Pressures& p) {
  std::vector<Station_Grid_Cell> cells;
  const std::string& unit = in.Unit(2);
  const float factor = in.Factor("PUS", 2);
  const int decimals = in.Decimals(2);
  const Control_State& grid = in.State(Role::GRD, 1);
  auto cell = [&](int row, int col) { return Table_Cell(grid, row, col); };
  auto put = [&](int row, int col, std::string text) { cells.push_back({1, row, col, std::move(text)}); };
  auto pressure_text = [&](float psi) { return Format_Value(psi / factor, decimals) + " " + unit; };

  auto design_pressure = [](float maop, float p) { return maop > p ? maop : p; };
  const float segment_p[4] = {design_pressure(p.maop_supply, p.p_supply_in),
                              design_pressure(p.maop_inter, p.p_reg_out),
                              design_pressure(p.maop_outlet, p.p_inter_out), p.p_relief_out};
  Governing steel[4], plastic[4];
  const int comps[4] = {0, 1, 3, 2};
  for (int s = 0; s < 4; ++s) Scan(in.State(Role::COMP, comps[s]).lines, s == 0 || s == 2, steel[s], plastic[s]);

  for (int row : {1, 2, 3, 4, 15, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
    const std::string spec = cell(row, 3);
    if (spec == "N/A") continue;
    float f = static_cast<float>(Text_To_Value(cell(row, 2)));
    if (!(f > 0)) f = 1;
    const Row_Kind kind = Rows[row];
    float P = segment_p[kind.segment];
    float S = 0;
    if (kind.item == Item::Steel_Pipe || kind.item == Item::Plastic_Pipe) {
      Governing g = kind.item == Item::Steel_Pipe ? steel[kind.segment] : plastic[kind.segment];
      if (g.d == 0 || g.t == 0) {
        put(row, 4, kind.item == Item::Steel_Pipe ? "No Steel Pipe" : row == 2 ? "No Plastic Pipe" : "No Plastic Pipe Assigned");
        continue;
      }
      Solve_Barlow("S", g.d, g.t, S, P, f);
    } else {
      S = P / f;
    }
    const bool blank_zero = row == 1 || row == 2 || row == 8 || row == 9;
    put(row, 4, blank_zero && S == 0 ? std::string() : pressure_text(S));
    const float rated = static_cast<float>(Row_Data(grid, row).value_or(Design_Rated_Value(row, spec)));
    if (rated > 0) {
      put(row, 5, pressure_text(rated));
      put(row, 6, Format_Value(double(S) / rated * 100, "0.00") + " %");
    }
  }
  return cells;
}

}  // namespace kx
