// A device pick: an equipment code list DAT_LST(dat) whose "?" opens the kind's selection
// screen and whose "i" shows the data view of the code's table row, and whose pick fills
// values of that row (a rated factor, an orifice area in the screen's unit, a meter factor
// with its unit) into the screen's controls. The required value a pick also sets asks once,
// when its solve-for label is left, whether it should be reset to the rated value.
//
// The frame knows no device table: the area that owns the devices gives the selection screen
// (`select`), the table row of the code shown (`row`) and the values of a row (`value`).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace kx {

class Calc_Screen;

// What a table row gives a control: a number in its stored unit, or a text in its place
// ("N/A" for a device without the value, "Not Found" for a code of no row).
struct Device_Value {
  double value = 0;
  std::string unit;  // the row's unit of the value (for rescaling, or to be selected)
  std::string text;  // shown instead of the number when not empty
};

// One control a pick fills. `value` gets the screen and the row (-1: the code is no entry);
// nothing (nullopt) leaves the control as it is.
struct Device_Fill {
  int dat = 0;
  std::function<std::optional<Device_Value>(const Calc_Screen&, int row)> value;
  int decimals = -1;   // the field whose decimals it takes; -1 its own
  bool plain = false;  // the number as its shortest text (7 digits), not to the decimals
  // The unit list the value is shown in (UNIT_LST(unit_list)): with `unit_keyword` the value
  // is rescaled from the row's unit into the list's, and the list's unit picks show it again
  // while the list is shown.
  int unit_list = -1;
  std::string unit_keyword;
  enum class Unit_Take { None, When_Empty, Always };
  // The row's unit selected in the list: never, only while it has no selection (quietly), or
  // on every pick.
  Unit_Take take_unit = Unit_Take::None;
  // An input the pick sets (the required factor): set only by a pick, never by a refresh;
  // while no file is being read, `when` (if given) holds and CALC(unless_solved) is not the
  // quantity solved for.
  bool input = false;
  std::function<bool(const Calc_Screen&)> when;
  int unless_solved = -1;
  // An input equal to the shown value of the unit list's fill follows it into a new unit.
  bool follows_unit = false;
};

struct Device_Pick_Spec {
  int dat = 0;              // the code list DAT_LST(dat), a `code_list` field of the declaration
  int kind = 0;             // the data view's kind (Show_Device_Request)
  int pick_command = -1;    // CMD of the "?" beside the list; -1 none
  int data_command = -1;    // CMD of the "i"
  std::function<bool(std::string& code)> select;  // the selection screen, opened on the code shown
  bool new_code_only = false;  // a "?" that hands back the code shown changes nothing
  // The table row of the code shown (-1 none); by default the item data of the entry whose
  // text the list shows (Code_List_Row).
  std::function<int(const Calc_Screen&)> row;
  std::vector<Device_Fill> fills;
  // The solve-for label of the required value: when it is left (after a file is read), the
  // engineer is asked once whether the required value goes back to the rated one (a pick).
  int required_calc = -1;
  std::string reset_question = "Reset Required Valve Factor To Rated Value...";
  bool clear_picks_first = true;  // Clear shows the list's first entry, picked
  // A code taken from another screen at first paint, or a sample's code, brings its values along.
  bool follows_shared_code = false;
};

// The item data of the entry whose text the list shows (trimmed, letter case aside): a code
// typed that is no entry has none (-1).
int Code_List_Row(const QComboBox* list);

// The row of a declared pick's code (-1 none).
int Device_Pick_Row(const Calc_Screen& screen, int dat);
// Shows the declared values of the code shown; `pick` also sets the inputs a pick sets.
void Show_Device_Values(Calc_Screen& screen, int dat, bool pick);
// Opens a selection screen on the list's code; a code handed back is selected, runs as a pick
// of the list (Code_Picked) and makes the results follow (CK_Calc). False when nothing was
// picked (cancelled, or the code shown again with `new_code_only`).
bool Pick_Into_Code_List(Calc_Screen& screen, int dat, const std::function<bool(std::string&)>& select,
                         bool new_code_only = false);
// The data view of a table row, or "No Data Available For This Size/Type Code..." for none.
void Show_Row_Data(int kind, int row);
// The reset question is not asked on the next solve-for change (a choice re-applied).
void Forget_Solve_For(Calc_Screen& screen);

// The frame's steps (calc_screen.cpp).
void Build_Device_Picks(Calc_Screen& screen);
void Device_Picks_Activated(Calc_Screen& screen, int dat);  // a pick from the list, before Code_Picked
void Device_Picks_Solve_For(Calc_Screen& screen, int index);
void Device_Picks_Cleared(Calc_Screen& screen);
void Device_Picks_Unit_Picked(Calc_Screen& screen, int index);
void Device_Picks_First_Shown(Calc_Screen& screen);

}  // namespace kx
