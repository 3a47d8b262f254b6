// The MAOP screen's calculation: its inputs read from a snapshot (method, facility type,
// material and class location by their codes; dates as day numbers; pressures in their
// units; the checked limiting conditions), the checks in their order with their questions,
// the rules of US DOT Part 192 or ASME B31.8 (maop_rules.h) and the results as the screen
// shows them.
#pragma once

#include <cstdint>
#include <vector>

#include "common/calc_outcome.h"
#include "design/engine/maop_rules.h"

namespace kx {

// The controls of the MAOP screen: LST 0 the method, LST 1 the facility type, LST 2 the pipe
// material, LST 3 the class location (captioned by LBL 13); DAT_LST 0 the outside diameter (a
// pipe code or a typed value); DAT 1 and 2 the installation and test dates; DAT 3 the maximum
// intended operating pressure, DAT 4 the test pressure, DAT 5 the design pressure (CMD 105
// borrows it from a design screen), DAT 6 the yield test pressure (CMD 106 its selection list),
// DAT 7 the maximum safe appliance operating pressure; CK 1, 2, 5 and 6 the Unknown boxes of
// the field of the same number; CK_LST 0 the limiting conditions. Results: DAT 100 the MAOP
// (entered under an Enter-MAOP condition), DAT 101 the adjustment factor, DAT 102 the basis.
namespace maop {
inline constexpr int Calc_Method = 0, Facility_Type = 1, Pipe_Material = 2, Class_Location = 3, Facility_Label = 11,
                     Material_Label = 12, Class_Label = 13, Conditions_Label = 14;
inline constexpr int Diameter = 0, Installation_Date = 1, Test_Date = 2, Intended_Pressure = 3, Test_Pressure = 4,
                     Design_Pressure = 5, Yield_Test_Pressure = 6, Appliance_Pressure = 7, MAOP = 100,
                     Adjustment_Factor = 101, Basis = 102, Limiting_Conditions = 0, Find_Design_Pressure = 105,
                     Select_Yield = 106;
// The button (CMD) beside a row is numbered Row_Buttons + the row's field, as the two above are.
inline constexpr int Row_Buttons = 100;
}  // namespace maop

// Calc_Method codes.
inline constexpr int MAOP_Method_DOT = 0, MAOP_Method_B318 = 1;

// Whether a limiting condition of a method has the MAOP entered rather than calculated (its
// text ends "- Enter MAOP Value").
bool Enter_MAOP_Condition(int method, int code);
// The condition states the checked conditions set, walked from the first entry to the last
// (a code of 0 is an unchecked entry); a later one overrides an earlier one of the same state.
void Apply_Conditions(int method, const std::vector<std::int32_t>& codes, MAOP_Case& c);

// What the snapshot cannot say: which optional rows the screen shows.
struct MAOP_View {
  bool yield_shown = true;      // the yield test pressure row, shown and enabled
  bool appliance_shown = false; // the appliance pressure row
};

struct MAOP_Run : Calc_Outcome {
  MAOP_Case rule_case;  // the case as the rule left it
};

// Controls: LST 0 to 3 (method, facility, material, class location), DAT_LST 0 with UNIT_LST 0
// (outside diameter: a pipe code or a typed value), DAT 1 and 2 (installation and test date,
// their day numbers in `code`), DAT 3 to 7 with UNIT_LST 3 to 7, DAT 100 with UNIT_LST 100 (the
// MAOP, entered under an Enter-MAOP condition), CK 2, 5 and 6 (test date, design and yield
// test pressure unknown), CK_LST 0 (the limiting conditions). Results: DAT 100 (red above the
// intended pressure), DAT 101 (the factor, "N/A" for none), DAT 102 (the basis) and, with the
// design pressure unknown, DAT 5 (the design pressure the rule derived).
MAOP_Run Run_MAOP(const Calc_Snapshot& in, const MAOP_View& view, Calc_Dialogue& dialogue);

}  // namespace kx
