// Per-choice set-up of a screen's rows: which rows a method list's choice (or the quantity
// solved for) shows or enables, with their captions, units, list entries, first texts and
// the solve-for choice it allows. Declared as `variants` on the Screen_Spec; the frame applies
// them (Calc_Screen::Show_Variant). See app/frame/README.md, "The declaration's rows".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

class Calc_Screen;

// A variant keyed by the quantity solved for rather than by a list: its `codes` are solve-for
// indices (the label underlined).
constexpr int Variant_Solve_For = -1;

// A row as one choice of a list shows it.
//
// With `role` DAT (the default) the row is field DAT(dat) with its caption, its unit (a unit
// list refilled from a keyword with an entry picked, a fixed unit label, or the label
// repeating another unit list; a row that names none shows the field's own unit list as it
// is), its entry tooltip and the buttons shown with it. With role LST or DAT_LST the row is
// that list with the caption its List_Spec gives it, refilled from `entries` or the method
// list `keyword` when set; with OPT or CK it is that option button or check box, `caption`
// its text. An empty caption leaves the caption as it is.
struct Variant_Row {
  int dat = 0;
  Role role = Role::DAT;
  std::string caption;
  std::string unit_list;  // refill UNIT_LST(dat) from this keyword and show it
  std::string unit_pick;  // the entry then selected, by text ("" the first)
  bool keep_unit = false; // after the refill, the unit shown before when the list has it
  bool none_if_lost = false;  // with keep_unit: no entry when the list lacks it (not unit_pick)
  std::string units;      // or: UNITS(dat) shows this text
  int units_of = -1;      // or: UNITS(dat) shows the text of UNIT_LST(units_of)
  std::string tooltip;    // set when tooltips are shown; none leaves the field's own
  std::vector<int> buttons;
  // A list's entries, then a method list keyword's: a list that does not hold them already is
  // refilled with `entry` selected (-1 none), one that does keeps its pick (the user's, a
  // file's, the last inputs'). A field's first text, set when the choice comes to show the
  // row (not when the same choice is shown again).
  std::vector<std::pair<std::string, int>> entries;
  std::string keyword;
  int entry = 0;
  std::string text;
};

// While LST(list) holds one of `codes` (-1: no entry chosen), its rows are shown as they say.
// Every row and button a variant of the list names is hidden while no variant of the list
// shows it (a variant without codes names rows that no choice shows); with `enables` the
// variant's rows are disabled instead of hidden. With `solve_for` the choice solves for that
// quantity only: every solve-for label of the first group is disabled and a choice of another
// label (a click, a file, Clear) marks that one; another choice of the list enables the labels
// again.
struct Variant_Spec {
  int list = 0;  // or Variant_Solve_For
  std::vector<int> codes;
  std::vector<Variant_Row> rows;
  bool enables = false;
  int solve_for = -1;
  // The unit lists the variant refills go back to their fields' own class (the shown unit kept
  // where that class has it, else the field's own) under a choice that no variant refills them
  // for, as a new screen has them: a file saved under that choice names a unit of that class.
  bool own_units_elsewhere = false;
};

// The quantity to mark for a choice of `index` in the first solve-for group: the one a shown
// variant fixes, else `index`.
int Variant_Solve_For_Lock(const Calc_Screen& screen, int index);

}  // namespace kx
