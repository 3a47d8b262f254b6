// What a calculation screen's report prints from: what the calculation kept, never the live
// window. The frame takes it from the screen once when Print runs (Calc_Screen::Report_Record):
// every control as shown (its text, list code, check, list lines, and whether it is shown,
// hidden and enabled), the run record the screen kept (Keep_Run), the notes, the file, the gas
// record, the gas block's values and, for a screen that draws its station or system, the
// drawing. Every report reads only this (Print_Report), so that a report is printed and tested
// from a record made by hand, without a window.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/screen_switches.h"
#include "common/calc_file_layout.h"
#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

class Calc_Screen;
struct Report_Spec;
struct Component_List_Spec;

// One printed column of the report's grid section: the cells of `cells` joined by "/", under
// `caption` (empty: the first cell's column caption). A column of number cells is as wide as
// its widest cell; the text columns share the rest of the line by `weight`, each taking no
// more than its widest text, and wrap inside their cells where it is not enough.
struct Grid_Print_Column {
  std::string caption;
  std::vector<int> cells;
  float weight = 1;
};

// The report's grid section, printed only while a listing is shown: an empty line, the title,
// the headings and one line per row, the first column indented.
struct Grid_Print {
  std::string title;
  std::vector<Grid_Print_Column> columns;  // empty: every grid column, equally weighted
};

// A result grid's listing as the report prints it: whether it is listed, its columns as shown
// (0: listed before it had any), the declared columns' captions, the records' cells by row and
// the grid's declared section.
struct Result_Grid_Listing {
  bool listed = false;
  int columns = 0;
  std::vector<std::string> captions;
  std::vector<std::vector<std::string>> rows;
  Grid_Print report;
};

// A text without the blanks, tabs and line ends around it (as a list's text is taken for a size).
inline std::string Trimmed_Text(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The drawing a report prints among its lines (a station's schematic, the relief system's):
// the report's own record of it as the screen shows it, and the screen's page shown again so
// that its blink follows the print's switch (Set_Printing_Drawing): stopped with its item
// shown while the drawing prints, then started again.
struct Shown_Drawing {
  std::any shown;
  std::function<void()> show_blink;
};

struct Calc_Print_Data {
  Calc_Snapshot shown;  // every control as shown (the text on view, not a kept exact value)
  std::any kept;        // the run the screen kept (Keep_Run)
  Notes_Texts notes;
  std::string calc_path;
  Gas_Record gas;
  float patm = 0, z = 1;      // the gas block's atmosphere and compressibility (Gas_Block_Values)
  bool results_shown = false; // a completed calculation is shown
  int report_style = 0;
  std::map<int, int> decimals_of;             // DAT index -> its decimals (Decimals_Of)
  // DAT index -> the unit list its UNITS label repeats (the declaration's units_of), for a
  // report that prints the unit of a field whose label the record lacks.
  std::map<int, int> units_of;
  std::map<int, Result_Grid_Listing> grids;   // result grid index -> its listing
  // What a screen keeps for its report beyond its controls and run (Calc_Screen::Keep_For_Report):
  // the source of a coefficient, the further values of the last calculation, a table row picked.
  std::map<std::string, std::string> texts;
  std::map<std::string, double> values;
  const std::vector<Component_List_Spec>* component_lists = nullptr;
  std::optional<Shown_Drawing> drawing;       // the screen's drawing, where it has one

  // The drawing's record as its report keeps it; nullptr without one of that kind.
  template <class T>
  const T* Drawing() const {
    return drawing ? std::any_cast<T>(&drawing->shown) : nullptr;
  }
  // The drawing's record, or a T of its defaults without one of that kind.
  template <class T>
  const T& Drawing_Or_Default() const {
    static const T none{};
    const T* shown = Drawing<T>();
    return shown ? *shown : none;
  }
  // The drawing's record to set, made a T of its defaults where the record has none of that kind.
  template <class T>
  T& Set_Drawing() {
    if (!drawing) drawing.emplace();
    if (!std::any_cast<T>(&drawing->shown)) drawing->shown = T{};
    return *std::any_cast<T>(&drawing->shown);
  }
  // While the drawing prints, nothing blinks; afterwards the shown page blinks again.
  void Pause_Flashing() const {
    Set_Printing_Drawing(true);
    if (drawing && drawing->show_blink) drawing->show_blink();
  }
  void Resume_Flashing() const {
    Set_Printing_Drawing(false);
    if (drawing && drawing->show_blink) drawing->show_blink();
  }

  template <class T>
  const T* Kept_Run() const {
    return std::any_cast<T>(&kept);
  }
  // The kept run, or a run's defaults before any.
  template <class T>
  const T& Last_Run() const {
    static const T none{};
    const T* run = Kept_Run<T>();
    return run ? *run : none;
  }
  const Control_State& State(Role role, int index) const { return shown.State(role, index); }
  // Whether the screen has the control.
  bool Has(Role role, int index) const { return shown.controls.count({role, index}) > 0; }
  const std::string& Text(Role role, int index) const { return shown.Text(role, index); }
  const std::string& Dat(int i) const { return Text(Role::DAT, i); }
  const std::string& Unit(int i) const { return Text(Role::UNIT_LST, i); }
  std::int32_t Code(Role role, int index) const { return shown.Code(role, index); }
  bool Checked(int ck) const { return shown.Checked(ck); }
  bool Opt(int opt) const { return shown.Opt(opt); }
  // A control's own state: not hidden itself, shown within the window, enabled; an absent
  // control is none of them.
  bool Hidden(Role role, int index) const { return !Has(role, index) || State(role, index).hidden; }
  bool Visible(Role role, int index) const { return Has(role, index) && State(role, index).visible; }
  bool Enabled(Role role, int index) const { return Has(role, index) && State(role, index).enabled; }
  // The screen has the control and hides it (one it lacks is not hidden by it).
  bool Hides(Role role, int index) const { return Has(role, index) && State(role, index).hidden; }
  const std::string& Kept_Text(const std::string& name) const {
    static const std::string none;
    const auto it = texts.find(name);
    return it == texts.end() ? none : it->second;
  }
  double Kept_Value(const std::string& name, double absent = 0) const {
    const auto it = values.find(name);
    return it == values.end() ? absent : it->second;
  }
  // The factor of a unit class for the unit UNIT_LST(unit_list) shows: the one rule the
  // engines read a unit by (Calc_Snapshot::Factor), for a kept value printed in that unit.
  float Factor(const char* unit_class, int unit_list) const { return shown.Factor(unit_class, unit_list); }
  int Solve_For() const { return shown.solve_for; }
  int Solve_For_2() const { return shown.solve_for_2; }
  // The decimals of DAT(dat) (3 for a field the screen lacks).
  int Decimals_Of(int dat) const {
    const auto it = decimals_of.find(dat);
    return it == decimals_of.end() ? 3 : it->second;
  }
};

}  // namespace kx
