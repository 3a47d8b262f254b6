// The Calculate command of the regulator and relief-valve station screen, free of the windowing
// layer: the style picked in LST(0) runs one case over the station (0 normal operation,
// 1 regulator failed wide open, 2 and 3 maximum station capacity without and with the velocity
// limit), and the run hands back every result the screen shows, by control.
//
// What the screen puts into the snapshot (the controls by role and index):
//   LST(0) the style (its code); DAT(0) to DAT(14), DAT(22), DAT(24) the inputs; DAT(102) and
//   DAT(109) the device factors shown from the device records; DAT_LST(1), DAT_LST(25),
//   DAT_LST(26) the flow equations (codes); DAT_LST(5), DAT_LST(8) the regulator and relief
//   valve size/type codes (texts); DAT_LST(11) the number of valves (text "1" or "2");
//   UNIT_LST(0), (2), (3), (4), (6), (7), (9), (109), (131) the unit lists; CK(1) "Set To
//   Atmospheric Pressure"; COMP(0) to COMP(3) the component lists (lines);
//   GRD(0) (4 x 6) and GRD(1) (16 x 7) the design grids as plain tables: `lines` every cell
//   row by row, row 0 (the headings) and column 0 included, `code` the column count, so cell
//   (row r, column c) is lines[r * code + c]; GRD(1)'s `row_data` (where the snapshot has it)
//   the rated value of each row, else the value of the row's grade or rating text is taken.
//   The decimals are the screen's Field_Decimals.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// A design-grid cell the run fills, by row and column of the whole table: GRD(0) columns 3
// and 5 of rows 1 to 3 (and the units, column 4, of rows 2 and 3), GRD(1) columns 4 to 6 of
// rows 1 to 15. The screen's Clear_Form empties the same cells before every run.
struct Station_Grid_Cell {
  int grid = 0;
  int row = 0, col = 0;
  std::string text;
  Result_Color color = Result_Color::Normal;
};

// What the screen shows after a run.
// - Done: `results` holds DAT(100) to DAT(147) (not 102, 109, 138, 146) with their colours and,
//   in style 1, the caption of LBL(118); `grid_cells` the design grids' calculated cells;
//   `error_tabs` the data tabs holding red results, for the tab flashing when the preference
//   asks for it.
// - Refused: `message` is the message to show (title "Mervane Error...", critical icon);
//   `focus`, when set, is the input to focus and `focus_tab` its tab. The screen clears its
//   results afterwards.
// - Stopped: the user declined a question; nothing more is shown and the results are cleared.
struct Station_Run : Calc_Outcome {
  int calc_style = -1;
  int result = 0;              // the case's result: 1 success, -99 said already, else a fault code
  int focus_tab = -1;          // the tab of `focus` (0 General ... 8 Design), -1 none
  int stage_tab = -1;          // a station with stages: the stage's own tab of `focus`, -1 none
  std::vector<Station_Grid_Cell> grid_cells;
  std::vector<int> error_tabs;  // 1 Supply ... 7 Compliance, ascending
  // A station with stages: the stages' own tabs holding red results, 10 x stage + tab.
  std::vector<int> stage_error_tabs;
  float Screen_Patm = 0;        // psia, for the report's gas-property block
  float Screen_Z = 1;
};

Station_Run Run_Station(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

struct Case_Refusal;
// A case that refused (-99): its message and the input to focus, or, after a declined
// question, a stop with nothing more to say.
void Refuse_Station(Station_Run& out, const Case_Refusal& refusal);

struct Relief_Guard;
// A success refused on the set pressure of its first relief valve set at or below its
// regulator's (station_cases.h): true when refused so.
bool Refused_Relief_Set(const Calc_Snapshot& in, std::initializer_list<Relief_Guard> guards, Station_Run& out);

// How a station's case shows its results: each number with its field's decimals, a blank and
// the unit of its unit list; a velocity in the unit of UNIT_LST(velocity_units) (the number
// alone in the field beside that list) with its limit colour (the failed-regulator limit in
// style 1); a temperature in the unit of UNIT_LST(temperature_units).
class Station_Display {
 public:
  Station_Display(const Calc_Snapshot& in, const Gas_Record& gas, int style, Station_Run& out, int temperature_units = 4,
                  int velocity_units = 131);

  std::string Number(int dat, double value) const;
  // A value (internal units) in its unit list's unit.
  void Value(int dat, double value, const char* unit_class, int unit_list, Result_Color c = Result_Color::Normal);
  void Temperature(int dat, float t_rankine);
  // The text another result shows.
  void Copy(int dat, int source);
  void Text(int dat, std::string text, Result_Color c = Result_Color::Normal);
  // Red above the velocity limit of the gas at temperature t (R).
  Result_Color Velocity_Color(float v, float t, float addend) const;
  void Velocity(int dat, float v, float t, float addend = 0);

  const Calc_Snapshot& in_;
  const Gas_Record& gas_;
  const int failed_;
  Station_Run& out_;
  const int temperature_units_, velocity_units_;
};

struct Station_Vars;
class Station_Solvers;
// The same with other solvers in place of the real ones (tests).
Station_Run Run_Station(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                        Station_Solvers& solvers);
// The results of a successful case as the screen shows them: every field with its unit,
// decimals and colour, the upper design grid, the design requirements and the error tabs.
void Show_Station_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const Station_Vars& v,
                          Station_Run& out);

}  // namespace kx
