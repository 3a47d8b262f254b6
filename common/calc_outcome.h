// What a calculation screen hands its calculation and what it gets back, free of the
// windowing layer: a snapshot of the screen's controls (role and index -> text, list code,
// check, list lines) and an outcome (a refusal with its message and the control to focus, or
// results by control with their colours). Questions a calculation must ask ("- Continue...")
// and notices it gives on the way go through a Calc_Dialogue, which the frame answers with
// message boxes and tests answer in code. The screens' checks are so tested without a display.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/messenger.h"
#include "common/run_switches.h"

namespace kx {

// The roles of a screen's controls; files, sharing and reports refer to controls by role and
// index (DAT 5, UNIT_LST 2, CALC 1 ...).
// TB_CUT is the outer tab control of a screen whose pages hold tab controls of their own (TB).
enum class Role { DAT, UNITS, UNIT_LST, LST, DAT_LST, CALC, CMD, CK, TB, COMP, LBL, FRM, OPT, GRD, CK_LST, TB_CUT };

// Controls the frame itself makes on every screen that has them: the screen's tab control (TB 0,
// or TB_CUT 0 outside tab controls of its pages) and a result grid's sort buttons.
inline constexpr int Screen_Tabs = 0;
inline constexpr int Sort_Descending_Command = 17, Sort_Ascending_Command = 18;  // CMD "Z-A", "A-Z"

struct Control_Ref {
  Role role = Role::DAT;
  int index = 0;
  auto operator<=>(const Control_Ref&) const = default;
};

// The field, data list and component list of a number, as refusals and results name them.
constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Dat_Lst(int i) { return {Role::DAT_LST, i}; }
constexpr Control_Ref Comp(int i) { return {Role::COMP, i}; }

// One control as the calculation sees it.
struct Control_State {
  std::string text;                // a field's or list's text, a label's caption
  // A number read from a file: its exact value's text (Exact_Value_Text), which the field
  // keeps beside the text its decimals show.
  std::string exact;
  std::int32_t code = -1;          // a list's selected code, -1 when nothing is selected or an
                                   // editable list shows a text typed over its entry; a date
                                   // field's day number from 30 December 1899, 0 for no date
  bool checked = false;            // a check box or option button
  std::vector<std::string> lines;  // the entries of a list box (component list); a grid's cells, row by row
  std::vector<std::string> units;  // a grid's unit texts (its header unit lists), by unit slot
  std::vector<std::int32_t> row_data;  // a plain table's data by row (-1 none), row 0 included
  // A check list's entries in order: the code of a checked entry, 0 for an unchecked one.
  std::vector<std::int32_t> codes;
  // A list's selected entry by its place (from 0); -1 when none is, or when an editable list
  // shows a text typed over it (the text is then the user's, not the entry's).
  std::int32_t entry = -1;
  // How the control is shown, for a report that prints a row only while its control is: not
  // hidden itself, visible within its window (its page and frame shown), enabled; a result shown
  // in the limit colour; a solve-for label marked as the one solved for; a table's column headings;
  // every cell of a table as shown, row by row (its column 0 included); a check list's entries
  // checked (1) or not (0).
  bool hidden = false, visible = true, enabled = true, red = false, marked = false;
  std::vector<std::string> headings, table;
  std::vector<std::int32_t> checks;
};

// The fault raised for a result that is not a finite number; the frame shows the
// calculation-error message for it, as for any exception.
struct Calc_Fault {};

// A number the calculation goes on with: finite and within the Single range (the range of the
// numbers the calculation files and reports carry); anything else is a calculation fault.
double Single_Range(double value);

// The text of a result with its decimals. A value of either sign too small for them to show two
// of its significant digits (141 Cf in MMcf, a differential of 50 in-wc in GPa, 1 ft in m at no
// decimals, a contraction of -0.949 in in kilometres) shows its first digits instead
// ("0.000141", "-0.0000241"), never 0 and never the calculation error: the decimals say how a
// value is shown, not whether it is one. Others are written as Format_Value writes them.
std::string Result_Value_Text(double value, int decimals);

// The text of a solved quantity that must be above zero (a size, a span, a pressure, a
// flow) with its decimals (Result_Value_Text): a value that is not above zero, lies beyond the
// Single range or too far below 1 for any text to show its digits is no answer, and a
// calculation fault.
std::string Positive_Result_Text(double value, int decimals);

// The refusal of a device or station whose outlet pressure is not below its inlet pressure.
inline constexpr const char* Inlet_Above_Outlet =
    "Unacceptable Pressure Value - Inlet Pressure Must Be Greater Than Outlet Pressure...";

// The largest size a result shows in its own unit. A number beyond it needs more digits than a
// field holds (a 21-digit tank volume, a deflection of 8E+22 inches): the result of a state no
// engineer could mean, or a search's bound, never a value to use.
inline constexpr double Result_Digits_Bound = 1e12;

// True for a result text no engineer could use, however it was formatted: a number in it
// that is not finite ("NaN", "Infinity"), lies beyond the Single range (a 40-digit number,
// "3.5E+39") or beyond Result_Digits_Bound, or is a search's bound or "none found" marker
// written as a number: six nines or more before the point and only zeros after it (999999,
// 9999999.000).
bool Unusable_Result_Text(std::string_view text);

// The refusal of a gas faster than sound where the screen shows no choked flow.
inline constexpr const char* Gas_Faster_Than_Sound =
    "Unacceptable Gas Velocity - The Velocity Exceeds The Sonic Velocity...";

// What a calculation knows of its results that their texts do not say, for the rules the frame
// holds for every screen. A gas velocity beside the speed of sound at the same point (both in
// one unit): a gas faster than sound is no result unless the screen shows the flow choked
// there; such an outcome is refused with `message` and the focus on `focus`.
struct Sonic_Check {
  double velocity = 0;
  double sonic = 0;
  bool choked = false;
  std::string message;
  std::optional<Control_Ref> focus;
};

// A cell of a table (GRD index, row and column as a plain table counts them, a declared grid's
// data row and column from 1); column -1 is the row's data.
struct Cell_Ref {
  int grid = 0, row = 0, column = 0;
  auto operator<=>(const Cell_Ref&) const = default;
};

class Calc_Snapshot {
 public:
  std::map<Control_Ref, Control_State> controls;
  std::vector<std::int16_t> decimals;  // Field_Decimals
  int solve_for = -1;                  // the CALC index solved for
  int zf_method = -1;                  // the gas record's compressibility method, when a file line has it
  int solve_for_2 = -1;                // and in a second group of labels, where a screen has one
  bool report = true;                  // errors and notices are shown (a calculation by command)
  // The gas block's lines as the file writes them, for a file line that repeats one of them.
  std::vector<std::string> gas_lines;
  // Cells of plain tables read from a file (Grid_Cell, Grid_Row_Data lines).
  std::map<Cell_Ref, std::string> cells;
  // The preference switches the run reads (the frame takes them from the preferences).
  Run_Switches switches;

  // An absent control reads as an empty text, code -1, unchecked, no lines.
  const Control_State& State(Role role, int index) const;
  const std::string& Text(Role role, int index) const { return State(role, index).text; }
  // The value typed in DAT(dat), as the number entry reads it.
  double Value(int dat) const;
  // The same as a Single; a value beyond the Single range is a calculation fault.
  float Single_Value(int dat) const;
  // The value in double precision, within the Single range (beyond it a calculation fault).
  double Checked_Value(int dat) const { return Single_Range(Value(dat)); }
  std::int32_t Code(Role role, int index) const { return State(role, index).code; }
  bool Checked(int ck) const { return State(Role::CK, ck).checked; }
  bool Opt(int opt) const { return State(Role::OPT, opt).checked; }
  // The decimals count of a Field_Decimals entry (0 to 8; 3 for an entry the screen lacks).
  int Decimals(int entry) const;
  // The unit factor of a unit class for the unit shown in UNIT_LST(unit_list).
  float Factor(const char* unit_class, int unit_list) const;
  // The pressure typed in DAT(dat) in the unit of UNIT_LST(unit_list), in psi, to the seven
  // digits a Single carries: a station's cases work in psi, and the same pressure typed in kPa
  // or bar is then the very case it is in psig, not one a rounding of the conversion apart
  // (which a search at a station's limit tells apart).
  float Psi_Value(int dat, int unit_list) const;
  const std::string& Unit(int unit_list) const { return Text(Role::UNIT_LST, unit_list); }
  void Set(Role role, int index, Control_State state) { controls.insert_or_assign({role, index}, std::move(state)); }
  void Set_Text(Role role, int index, std::string text) { controls[{role, index}].text = std::move(text); }
};

enum class Result_Color { Normal, Red };

struct Result_Text {
  Control_Ref control;
  std::string text;
  Result_Color color = Result_Color::Normal;
  bool show = false;  // a result note: shown with its text
};

struct Calc_Outcome {
  enum class Status {
    Done,     // results complete: the frame shows them and marks them current
    Refused,  // an input check failed: message (shown when reporting) and the control to focus
    Stopped,  // the user declined a question, or the run ended quietly: nothing is shown
  };
  Status status = Status::Stopped;
  std::string message;
  std::optional<Control_Ref> focus;
  std::vector<Result_Text> results;
  // The velocities the run found, each beside its sonic velocity (Check_Sonic).
  std::vector<Sonic_Check> sonic_checks;

  bool Done() const { return status == Status::Done; }
  // Ends the run at a failed check (a check reads `return out.Refuse(...);`).
  void Refuse(std::string text, std::optional<Control_Ref> control = std::nullopt);
  void Stop(std::optional<Control_Ref> control = std::nullopt);
  // A result's text; a text with a number in it that is not finite or lies beyond the Single
  // range (Unusable_Result_Text) is a calculation fault, however the calculation wrote it.
  void Show(Control_Ref control, std::string text, Result_Color color = Result_Color::Normal);
  // A number with its decimals (Result_Value_Text) and, when given (always for a result field), a
  // blank and a unit; a value that is not finite or lies beyond the Single range is a
  // calculation fault.
  void Show_Value(int dat, double value, int decimals, const std::string& unit = "",
                  Result_Color color = Result_Color::Normal);
  void Show_Note(Control_Ref control, std::string text);
  // The text written for a control, nullptr when none.
  const Result_Text* Result(Role role, int index) const;
  // States a gas velocity the run found beside the speed of sound at that point (any one unit
  // for both), and whether the screen shows the flow choked there: a faster gas that is not
  // choked makes the outcome a refusal (Refuse_Broken_Rules). The refusal's text and focus are
  // the screen's: the input that drives the flow.
  void Check_Sonic(double velocity, double sonic, bool choked, std::optional<Control_Ref> focus = std::nullopt,
                   std::string message = Gas_Faster_Than_Sound);
  // Turns a completed outcome that breaks a rule of results an engineer can use into the
  // refusal that rule states (a gas faster than sound where no choking is shown, the velocity
  // or the sonic velocity no finite number); true when it did. The frame calls it before it
  // shows an outcome; an engine test may call it to see what the screen would show.
  bool Refuse_Broken_Rules();
};

// Questions and notices while a calculation runs.
class Calc_Dialogue {
 public:
  virtual ~Calc_Dialogue() = default;
  // A question; true when the user answered Yes (or OK to a warning with OK and Cancel).
  virtual bool Ask(const Msg_Request& question) = 0;
  // A notice; the run goes on.
  virtual void Tell(const Msg_Request& notice) = 0;
};

// The dialogue through the program's Messenger: message boxes on screen, the scripted
// messenger in tests.
class Messenger_Dialogue : public Calc_Dialogue {
 public:
  bool Ask(const Msg_Request& question) override;
  void Tell(const Msg_Request& notice) override;
};

}  // namespace kx
