/*
 * Lists the devices that carry a device screen's duty and lets the user take one into the screen.
 * The grid's callbacks are handed a plain Calc_Screen, so they cast it to Device_Screen and pass
 * the command or click on. Turn_On_Match checks the limits, runs the search the screen supplied
 * and fills result grid 0, each row carrying its device's table row. A click reads that table row
 * back, shows the device's data and, once it is accepted, selects the device in the code list.
 */
#include "devices/screens/match_grid.h"

#include <QComboBox>
#include <QPushButton>

#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// Null when the screen is of another class; the callbacks below then do nothing.
Device_Screen* Device_Screen_Of(Calc_Screen& screen) { return qobject_cast<Device_Screen*>(&screen); }

// The size/type code of a row of the device table `kind`.
std::string Device_Code(int kind, int row) {
  // A row below 0 or past the table's end gives an empty text instead of a bad index, as an
  // unlisted kind such as 2 does.
  auto code = [row](const auto& table) {
    return row >= 0 && row < static_cast<int>(table.size()) ? table[static_cast<size_t>(row)].code.Value()
                                                            : std::string();
  };
  switch (kind) {
    case 0: return code(Regulator_Table());
    case 1: return code(Prop_Tables().relief);
    case 3: return code(Valve_Table());
    default: return {};
  }
}

}  // namespace

Result_Grid_Spec Device_Match_Grid(int frame, std::string caption, std::string tooltip) {
  Result_Grid_Spec g;
  g.frame = frame;
  g.columns = {{.caption = "Size/Type", .width = Column_Width::Like_Control, .number = false,
                .like = {Role::DAT_LST, dev_match::Device_Code}},
               {.caption = "Total Rating"},
               {.caption = "Flow Ratio"},
               {.caption = "Pressure Ratio"}};
  g.empty_rows = 3;
  g.command = dev_match::List_Matches;
  g.command_caption = std::move(caption);
  g.command_tooltip = std::move(tooltip);
  g.list = [](Calc_Screen& screen) {
    if (Device_Screen* s = Device_Screen_Of(screen)) s->List_Command();
  };
  g.clicked = g.double_clicked = [](Calc_Screen& screen, int row, int) {
    if (Device_Screen* s = Device_Screen_Of(screen)) s->Grid_Row_Clicked(row);
  };
  g.select_rows = true;
  g.enter_moves_on = true;
  g.min_height = 120;
  g.report = {"Matching Valves...", {{"", {0}, 30}, {"", {1}, 20}, {"", {2}, 20}, {"", {3}, 20}}};
  return g;
}

std::vector<Result_Row> Device_Match_Rows(const std::vector<Device_Match>& matches,
                                          const std::function<std::string(int row)>& code_of) {
  std::vector<Result_Row> rows;
  for (const Device_Match& m : matches)
    rows.push_back(
        {{code_of(m.row), Rating_Percent(m.rating), Rating_Percent(m.flow_ratio), Rating_Percent(m.pressure_ratio)},
         m.row});
  return rows;
}

Device_Screen::Device_Screen(Screen_Spec spec, Device_Match_List list)
    : Calc_Screen(std::move(spec)), list_(std::move(list)) {}

QTableWidget* Device_Screen::GRD() const { return Result_Grid_Of(0)->grid(); }

void Device_Screen::Make_Grid() { Result_Grid_Of(0)->Make(); }

void Device_Screen::Turn_Off_Match() {
  if (Is_Loading) return;
  Make_Grid();
}

void Device_Screen::Turn_On_Match() {
  const float lower = Settings().Sizing_Limits[list_.limits][0], upper = Settings().Sizing_Limits[list_.limits][1];
  // A refusal, here or from the search, returns before Fill, so the list already shown stays as it
  // was.
  if (std::string refusal = Sizing_Limit_Refusal(lower, upper); !refusal.empty()) {
    Msg().Error(refusal);
    return;
  }
  if (!list_.search) return;
  const Match_Result m = list_.search(*this, lower, upper);
  if (!m.refusal.empty()) {
    Msg().Error(m.refusal);
    return;
  }
  const int kind = list_.kind;
  Result_Grid_Of(0)->Fill(Device_Match_Rows(m.matches, [kind](int row) { return Device_Code(kind, row); }));
  // Told after the fill, so a search that finds nothing has already replaced the earlier list.
  if (m.matches.empty()) Msg().Error("No Matches Found...");
}

void Device_Screen::List_Command() {
  Turn_On_Match();
  if (list_.focus_moves_on) Next_Field(CMD(dev_match::List_Matches));
}

void Device_Screen::Grid_Row_Clicked(int grid_row) {
  const int row = Result_Grid_Of(0)->Row_Index(grid_row);
  if (row < 1) return;  // the heading, an empty row or a grid without a list
  std::string capacity;
  // Worked out before the pick, from the inputs as they stand. The scfh figure is divided by the
  // unit's factor: at a factor of 1000, 25000 scfh becomes 25 followed by the unit's name.
  if (list_.capacity) {
    const std::string unit = UNIT_LST(list_.flow_dat)->currentText().toStdString();
    capacity = Format_Value(list_.capacity(*this, row) / Get_Unit_Factor("QUS", unit), Decimals_Of(list_.flow_dat)) +
               " " + unit;
  }
  // False ends here with the screen's device and results untouched.
  if (!Open_Row_Record(list_.kind, row, true, capacity)) return;
  // Stale before the pick, so that selecting the device never runs the results again.
  Is_Calculated = false;
  Select_By_Item_Data(DAT_LST(dev_match::Device_Code), row);
  // Selecting the entry that is already current signals no change in a combo box, so the pick is
  // run directly for screens that want the values loaded again.
  if (list_.pick_taken) Device_Picked(dev_match::Device_Code);
  Clear_Form();
}

}  // namespace kx
