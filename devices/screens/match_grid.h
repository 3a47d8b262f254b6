// The matching-devices list of the device screens (regulator, relief valve and valve values):
// "List Matching ..." (CMD 6) and a four-column result grid under the screen's results, each
// row keeping the device's table row, printed in the report as "Matching Valves...". The grid
// is declared with the screen's result grids; what the list does (check the limits, run the
// screen's search, list, take a row's device) is Device_Screen's, each screen declaring only
// its sizing limits, its device table and its search.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "app/frame/result_grid.h"
#include "devices/engine/device_match.h"

class QTableWidget;

namespace kx {

// The declared grid in FRM(frame), its list command captioned `caption`; the size/type column
// as wide as the screen's code list. The command lists and a click (or double click) on a row
// offers its device, on a Device_Screen.
Result_Grid_Spec Device_Match_Grid(int frame, std::string caption, std::string tooltip);
// The rows of the matches, the ratings in whole percent, each with its device's table row.
std::vector<Result_Row> Device_Match_Rows(const std::vector<Device_Match>& matches,
                                          const std::function<std::string(int row)>& code_of);

// What a device screen's matching list is made of.
struct Device_Match_List {
  // The row of the preferences' sizing limits the list is checked against: 0 regulators,
  // 1 valves, 2 relief valves.
  int limits = 0;
  // The device table, as the device view names it: 0 regulators, 1 relief valves, 3 valves.
  int kind = 0;
  // The search: the devices that carry the screen's duty within the check limits lower and
  // upper (percent); it keeps the atmospheric pressure it used for the report.
  std::function<Match_Result(Calc_Screen& screen, float lower, float upper)> search;
  // A listed device's capacity (scfh) at the screen's duty, shown in its data view in the unit
  // of the flow field DAT(flow_dat); none: the view shows no capacity.
  std::function<double(Calc_Screen& screen, int row)> capacity;
  int flow_dat = 0;
  // After the list command the focus moves on to the next control.
  bool focus_moves_on = true;
  // A device taken from the list runs the screen's device pick even when it is the one shown;
  // false: the code list's own change brings the device's values (a device taken again keeps
  // the values shown).
  bool pick_taken = true;
};

// A device screen with a matching list: its grid is result grid 0, declared by
// Device_Match_Grid; the results cleared empty it.
class Device_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  Device_Screen(Screen_Spec spec, Device_Match_List list);
  QTableWidget* GRD() const;

  // The empty list, its command disabled.
  void Make_Grid();
  // Unless a file is being read, the list goes (any change of the inputs or results).
  void Turn_Off_Match();
  // The list of the matching devices: the limits checked, the screen's search, the list or
  // "No Matches Found...".
  void Turn_On_Match();
  // The list command: the list, then the focus moves on when the screen says so.
  void List_Command();
  // A listed row's device in its data view, with its capacity; Select/Apply takes it into the
  // screen, which then needs a new calculation. A heading or an empty row does nothing.
  void Grid_Row_Clicked(int grid_row);

  // A matching list's atmosphere in the kept run of type Run, which the report prints: the
  // list works at the site's atmosphere of the inputs as they stand, which may differ from the
  // last calculation's.
  template <class Run>
  void Keep_Atmosphere(float patm) {
    const Run* last = Kept_Run<Run>();
    Run kept = last ? *last : Run{};
    kept.Atm_Pressure = patm;
    Keep_Run(std::move(kept));
  }

 protected:
  void Results_Cleared() override { Turn_Off_Match(); }

 private:
  Device_Match_List list_;
};

}  // namespace kx
