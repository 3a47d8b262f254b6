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
#include <optional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// CMD of a piping list's buttons under it: Add, Delete, Insert and Clear.
struct Piping_Commands {
  int add, remove, insert, clear;
};

// The controls of the regulator and relief-valve station screen, by page. The dual relief-valve
// station holds the same controls under the same numbers (dual_relief_calc.h adds its second
// branch), and both stations' reports, files and cases read them by these names.
namespace regrlf {
// General: the style (LST 0), the site's texts, the review dates, the matching check (CK 0).
inline constexpr int Style = 0, Station_Id = 15, Station_Description = 16, District_Id = 17, Legal_Description = 18,
                     Location = 19, Review_Date = 20, Next_Review = 21, Reviewed_By = 23, Previous_Review = 11,
                     Matching = 0;
// Supply: its inputs (the inlet pressures share UNIT_LST 2, the efficiencies UNIT_LST 0), the
// supply piping's components (COMP 0) and flow equation (DAT_LST 1), its results.
inline constexpr int Min_Inlet_Pressure = 1, Max_Inlet_Pressure = 2, Elevation = 3, Temperature = 4,
                     Supply_Efficiency = 0, Supply_Piping = 0, Supply_Equation = 1, Supply_Inlet_Pressure = 115,
                     Supply_Outlet_Pressure = 100, Supply_Flow = 101, Supply_Velocity = 131;
// Regulator: its size/type (DAT_LST 5), the factor shown from its record, the set pressure, its
// results.
inline constexpr int Regulator_Code = 5, Regulator_Factor = 102, Required_Factor = 144, Factor_Ratio = 145,
                     Regulator_Set_Pressure = 6, Regulator_Inlet_Pressure = 103, Regulator_Outlet_Pressure = 104,
                     Regulator_Outlet_Temperature = 137, Regulator_Flow = 105, Flow_Mode = 147,
                     Regulator_Velocity = 136, Regulator_Sound = 138;
// Intermediate piping: efficiency, components (COMP 1), flow equation (DAT_LST 25, the outlet
// piping's too), results.
inline constexpr int Intermediate_Efficiency = 8, Intermediate_Piping = 1, Intermediate_Equation = 25,
                     Intermediate_Inlet_Pressure = 106, Intermediate_Outlet_Pressure = 107,
                     Intermediate_Temperature = 139, Intermediate_Flow = 108, Intermediate_Velocity = 134;
// Relief valve: its size/type (DAT_LST 8), the sizing factor shown from its record (an area in
// UNIT_LST 109), the set pressure (its unit list the build-up's and the stack's), the number of
// valves (DAT_LST 11), its results and status text.
inline constexpr int Relief_Code = 8, Sizing_Factor = 109, Relief_Set_Pressure = 9, Min_Buildup = 10,
                     Valve_Count = 11, Relief_Inlet_Pressure = 110, Relief_Outlet_Pressure = 111,
                     Relief_Outlet_Temperature = 141, Relief_Flow = 112, Relief_Velocity = 140, Relief_Sound = 146,
                     Relief_Status = 113;
// Stack: efficiency, components (COMP 2), flow equation (DAT_LST 26), the set outlet pressure
// with its "Set To Atmospheric Pressure" check (CK 1), results.
inline constexpr int Stack_Efficiency = 5, Stack_Piping = 2, Stack_Equation = 26, Stack_Set_Outlet = 22,
                     Stack_To_Atmosphere = 1, Stack_Inlet_Pressure = 114, Stack_Outlet_Pressure = 135,
                     Stack_Temperature = 142, Stack_Flow = 116, Stack_Velocity = 132;
// Outlet piping: the least and most downstream flows (UNIT_LST 7), components (COMP 3), results.
inline constexpr int Min_Flow = 7, Max_Flow = 24, Outlet_Piping = 3, Outlet_Inlet_Pressure = 128,
                     Outlet_Outlet_Pressure = 129, Outlet_Temperature = 143, Outlet_Flow = 130, Outlet_Velocity = 133;
// Compliance: the capacities compared, and per section its MAOP (in UNIT_LST 2) with the most
// allowed and calculated pressures and the per cent of MAOP.
inline constexpr int Capacity = 117, Required_Capacity = 118, Supply_MAOP = 12, Supply_Allowable = 119,
                     Supply_Calculated = 120, Supply_Percent = 121, Intermediate_MAOP = 13,
                     Intermediate_Allowable = 122, Intermediate_Calculated = 123, Intermediate_Percent = 124,
                     Outlet_MAOP = 14, Outlet_Allowable = 125, Outlet_Calculated = 126, Outlet_Percent = 127;
// The schematic's part captions (LBL), each over the part whose data the printed drawing shows.
inline constexpr int Supply_Label = 1000, Regulator_Label = 1001, Intermediate_Label = 1002, Outlet_Label = 1003,
                     Relief_Label = 1004, Stack_Label = 1005;
// The pages (of TB) up to the stack, which both relief-valve stations have, each with its frame
// (FRM) of the same number; the regulator's and the relief valve's pages have a "Valve Data..."
// frame besides for the list and the factor its pick shows.
inline constexpr int General_Page = 0, Supply_Page = 1, Regulator_Page = 2, Intermediate_Page = 3, Relief_Page = 4,
                     Stack_Page = 5;
inline constexpr int General_Frame = 0, Supply_Frame = 1, Regulator_Frame = 2, Intermediate_Frame = 3,
                     Relief_Frame = 4, Stack_Frame = 5, Regulator_Valve_Frame = 20, Relief_Valve_Frame = 40;
// CMD: "Calculate Next Review Date"; the "?" and "i" of the regulator's and the relief valve's
// lists; the buttons of the piping lists.
inline constexpr int Next_Review_Command = 21, Regulator_Picker = 26, Regulator_Data = 28, Relief_Picker = 27,
                     Relief_Data = 29;
inline constexpr Piping_Commands Supply_Commands{1, 7, 8, 9}, Intermediate_Commands{10, 11, 12, 13},
    Stack_Commands{14, 15, 16, 17}, Outlet_Commands{22, 23, 24, 25};
// The schematic's parts a calculation style sets, which both relief-valve stations draw alike
// (schematic_geometry.cpp, dual_relief_station.cpp): the regulator's pictures (img) normal and
// failed wide open, the relief valve's closed and open; the pipes (ln) whose colours follow the
// style.
inline constexpr int Regulator_Picture = 100, Failed_Regulator_Picture = 101, Relief_Picture = 200,
                     Open_Relief_Picture = 201;
inline constexpr int Supply_Pipe = 200, Intermediate_Pipe = 201, Outlet_Pipe = 202, Stack_Pipe = 203;
}  // namespace regrlf

// The regulator and relief-valve station's own pages after the stack and their frames (the
// dual relief-valve station's second branch comes before its outlet: dual_relief_calc.h).
namespace single_rlf {
using namespace regrlf;
inline constexpr int Outlet_Page = 6, Compliance_Page = 7, Design_Page = 8;
inline constexpr int Outlet_Frame = 6, Compliance_Frame = 7, Design_Frame = 8;
}  // namespace single_rlf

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

// A station calculated with no style chosen (a new screen, a file saved so) runs no case and
// reads no input: refused before anything else on its style list, on the General page (0), as
// an unknown style is. True when refused so.
bool Refused_No_Style(int style, bool style_known, Control_Ref style_list, Station_Run& out);

struct Case_Refusal;
// A case that refused (-99): its message and the input to focus, or, after a declined
// question, a stop with nothing more to say.
void Refuse_Station(Station_Run& out, const Case_Refusal& refusal);

struct Relief_Guard;
struct Style_Unread;
// A success of `style` refused on the set pressure of its first relief valve set at or below
// its regulator's, where the style reads both (station_cases.h): true when refused so.
bool Refused_Relief_Set(const Calc_Snapshot& in, int style, const std::vector<Style_Unread>& unread,
                        std::initializer_list<Relief_Guard> guards, Station_Run& out);
// The inputs a style of the two relief-valve stations leaves out: the failed regulator's case
// starts from the maximum inlet pressure and takes its regulator wide open, at no set pressure.
// (The other styles show the relief valve closed at the regulator's outlet, so they hold it
// above the regulator's set pressure.)
std::vector<Style_Unread> Relief_Station_Unread();

// How a station's case shows its results: each number with its field's decimals, a blank and
// the unit of its unit list; a velocity in the unit of UNIT_LST(velocity_units) (the number
// alone in the field beside that list) with its limit colour (the failed-regulator limit in
// style 1); a temperature in the unit of UNIT_LST(temperature_units).
class Station_Display {
 public:
  Station_Display(const Calc_Snapshot& in, const Gas_Record& gas, int style, Station_Run& out,
                  int temperature_units = regrlf::Temperature,
                  int velocity_units = regrlf::Supply_Velocity);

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

// The rated valve factor of the regulator chosen in DAT_LST(code_list), which a required
// factor's ratio is taken to: the number the regulator's record holds (its box shows it in the
// desktop's notation, and a ratio never reads that text back). Nothing for a code of no row, a
// regulator sized by a table (its box shows "N/A") or a factor of 0.
std::optional<double> Rated_Valve_Factor(const Calc_Snapshot& in, int code_list);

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
