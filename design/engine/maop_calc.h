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
