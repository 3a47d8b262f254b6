#include "devices/screens/match_grid.h"

#include "common/number_entry.h"

namespace kx {

Result_Grid_Spec Device_Match_Grid(int frame, std::string caption, std::string tooltip) {
  Result_Grid_Spec g;
  g.frame = frame;
  g.columns = {{.caption = "Size/Type", .width = Column_Width::Like_Control, .number = false,
                .like = {Role::DAT_LST, 0}},
               {.caption = "Total Rating"},
               {.caption = "Flow Ratio"},
               {.caption = "Pressure Ratio"}};
  g.empty_rows = 3;
  g.command = 6;
  g.command_caption = std::move(caption);
  g.command_tooltip = std::move(tooltip);
  g.select_rows = true;
  g.enter_moves_on = true;
  g.min_height = 120;
  g.report = {"Matching Valves...", {{"", {0}, 30}, {"", {1}, 20}, {"", {2}, 20}, {"", {3}, 20}}};
  return g;
}

std::vector<Result_Row> Device_Match_Rows(const std::vector<Device_Match>& matches,
                                          const std::function<std::string(int row)>& code_of) {
  auto percent = [](float v) { return Format_Value(double(v) * 100, 0) + "%"; };
  std::vector<Result_Row> rows;
  for (const Device_Match& m : matches)
    rows.push_back({{code_of(m.row), percent(m.rating), percent(m.flow_ratio), percent(m.pressure_ratio)}, m.row});
  return rows;
}

}  // namespace kx
