// What a calculation screen declares: its fields, lists, options, checks, component lists,
// frames and tabs, commands, file lines, share links, grids, report, sample and help, as one
// Screen_Spec the frame builds the window from (calc_screen.h). See app/frame/README.md.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/atm_row.h"
#include "app/frame/calc_grid.h"
#include "app/frame/controls.h"
#include "app/frame/device_pick.h"
#include "app/frame/form_registry.h"
#include "app/frame/report_notes.h"
#include "app/frame/report_rows.h"
#include "app/frame/report_styles.h"
#include "app/frame/result_grid.h"
#include "app/frame/share.h"
#include "app/frame/variants.h"
#include "common/calc_file_layout.h"
#include "common/input_rules.h"
#include "gas/engine/gas_record.h"
#include "report/engine/report.h"

class QCheckBox;
class QRadioButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;
class QListWidget;
class QTabWidget;
class QVBoxLayout;

namespace kx {

enum class Command { Calculate, Open, Save, Print, Close, Help, Notes, Cancel, Clear, Base_Conditions };

class Calc_Screen;

// A button beside a value or a list ("?" opens a picker, "i" shows the item's data), or one
// of the screen's own row of buttons. With `click` the frame connects it; without, the
// screen connects CMD(index) in its Build_Own or Set_Up.
struct Button_Spec {
  int index = 0;
  std::string caption;
  std::string tooltip;
  std::function<void(Calc_Screen&)> click;
};

// One row of the screen's field table: DAT(dat) with its caption and unit.
struct Field_Spec {
  int dat = 0;
  std::string caption;
  int lbl = -1;            // LBL index of the caption
  int calc = -1;           // or: CALC index, the caption is a solve-for label
  std::string unit_list;   // keyword of UNIT_LST(dat) beside the field
  bool sorted_units = false;  // the unit list in alphabetical order (gauge and absolute units mixed)
  // The unit list's own index when it is not the field's: a unit list beside a result that
  // files and sharing name apart (Pipe Flow's velocity units, UNIT_LST(100) beside DAT 106).
  int unit_index = -1;
  // The unit the list starts at on a new screen (the unit the screen is usually worked in),
  // until last inputs or a file choose one: by its text ("Psi"), or by its place in the list
  // (unit_entry, -1 none) where a declaration works it out.
  int unit_entry = -1;
  std::string unit;
  int units_of = -1;       // or: UNITS(dat) shows the text of UNIT_LST(units_of)
  // A UNITS(dat) label beside the unit list as well, which a variant shows in its place.
  bool units_label = false;
  int frame = 0;           // FRM index the row sits in
  Tooltip_Kind tooltip_kind = Tooltip_Kind::Value;  // the input's entry tooltip
  std::string tooltip;     // an entry tooltip of its own, in place of the kind's
  std::string initial;     // text at load
  int decimals = -1;       // Field_Decimals entry; -1 the field's own number
  bool number = true;      // an input that takes only what the number entry reads
  bool whole_text = false; // a result shown whole (as wide as its text, the text as tooltip)
  bool text_box = false;   // a result of several lines: a read-only text box beside the caption
  // A read-only field among the results that shows what the inputs give (a pipe's inside
  // diameter): it keeps its text while the results are out of date and is no result.
  bool input_only = false;
  bool after_options = false;  // placed under the frame's lists and check boxes
  bool caption_above = false;  // the caption across the row above its value, not before it
  // An editable list of codes (DAT_LST(dat), filled from this equipment keyword, "PIPE")
  // in place of the text box: a code is picked or a value typed. A list that is only picked
  // from is a data list (List_Spec::data_list), which can stand among the field rows.
  std::string code_list;
  // Or: an editable list of these entries (DAT_LST(dat)); its text is the value.
  std::vector<std::string> choices;
  std::vector<Button_Spec> buttons;  // beside the value, in this order
  bool kept_by_clear = false;  // Clear leaves its text (a droop, a method's own value)
  bool pick_clears = true;     // false: picking an entry of the code list leaves the results
  // An input the calculation file does not keep (typed again after a file is read).
  bool in_file = true;
  // An input that must be entered: Calculate refuses it empty, before the screen's own checks,
  // with "Unacceptable <caption without its colon> Value..." (an empty field is no 0).
  bool required = false;
  // The caption and the unit list only, no value: a unit the results are shown in (a results
  // text's volume or time unit); with a result index its unit list is that index's.
  bool units_only = false;
  // A date typed in the system's short date format (no number validator); the snapshot
  // gives its day number in `code`, a Day_Number file line stores it.
  bool date = false;
  // A second unit list after a "per" label LBL(per_lbl) beside the first: a rate's time unit
  // (a volume per day), UNIT_LST(per_index) filled from this keyword.
  std::string per_units;
  int per_index = -1;
  int per_entry = -1;  // the entry the "per" list starts at, as unit_entry
  int per_lbl = -1;
  // An elevation row that holds an entered atmospheric pressure under the method "None -
  // Entered Value": Set_Patm recaptions it and refills its unit list (app/frame/atm_row.h).
  Atm_Row_Spec atm;
  // What the value is, for the rules of physics the frame holds every input to before the
  // calculation runs (common/input_rules.h): by default what the unit class of the list beside
  // it says for the unit shown (a pressure above zero absolute, a temperature the gas methods
  // cover, an efficiency above zero and at most 100 %, a flow, size, length or time not below
  // zero, a height); declared where the class cannot tell it: an elevation in a length list,
  // a strength or modulus in a pressure list (Positive), a difference of pressures
  // (Not_Negative), a stress that may be compressive (Any). A row that repeats another's unit
  // list (`units_of`) is of that row's kind unless it declares its own.
  Value_Kind kind = Value_Kind::By_Unit;
  // A point on a span: from 0 up to the value of DAT(within), in the unit they share (the
  // location of a point load on its span).
  int within = -1;
  // A least value of a range: at most the value of DAT(at_most), its greatest, in the unit they
  // share (a station's minimum inlet pressure, under its maximum). A range the wrong way round
  // is refused on the greatest when it alone was typed since the values were last set, else on
  // the least.
  int at_most = -1;
  // The refusal of a value outside the row's kind where the screen's own text for it is not
  // "Unacceptable <caption without its colon> Value...".
  std::string refusal;
  // A quantity of any size, a converter's: what is typed is still read whole (the typed-number
  // rule), but no bound of the magnitudes a calculation's physical inputs have applies to it.
  bool any_magnitude = false;
  // An input the screen takes empty and words itself (a station section's efficiency, which a
  // section without components leaves blank): the frame holds only a value typed to its rules,
  // never reads the empty field as 0.
  bool empty_is_screens = false;
};

// Fields laid out as a table in their frame: column headings over the values, a caption
// before each row (the station's MAOP comparison, one row per piping section). The fields are
// declared in `fields` as usual, for their units, decimals, files and sharing; the table only
// places them, where the first of them would stand, and its row captions stand for theirs.
struct Field_Table_Spec {
  struct Row {
    std::string caption;
    std::vector<int> dats;  // one field per column, in column order
  };
  int frame = 0;
  std::vector<std::string> columns;
  std::vector<Row> rows;
};

// A heading label LBL(lbl) in a frame, placed above the row of DAT(before) (at the end of
// the frame when no row has that index).
struct Heading_Spec {
  int lbl = 0;
  std::string caption;
  int frame = 0;
  int before = -1;
  int calc = -1;  // or: the heading is the solve-for label CALC(calc) of a quantity without a field
};

// Option buttons OPT(index) of one frame and group, in a row after a caption; exactly one of
// the row is set (none until a click, a file or the screen sets one).
struct Option_Spec {
  int index = 0;
  std::string caption;
  int frame = 0;
  std::string tooltip = "Click To Select This Option";
  int group = 0;  // a second exclusive row in the same frame (the orifice's static tap)
  // The button a screen starts with while nothing (a file, the last inputs) set one of its group.
  bool starts_checked = false;
};

// An option list LST(index) with its entries (text, code) and default entry.
struct List_Spec {
  int index = 0;
  std::string caption;
  int lbl = -1;
  std::vector<std::pair<std::string, int>> entries;
  std::string keyword;  // or: filled from a keyword list
  std::vector<int> codes_left_out;  // entries of the keyword's list this screen does not offer
  int default_entry = 0;
  int frame = 0;
  std::string tooltip;
  bool kept_by_clear = false;  // Clear leaves the choice as it is
  // A drop-down data list among the inputs, DAT_LST(index), in place of an option list LST:
  // a list picked from only (a method, a device code, a count) that files and sharing name by
  // its DAT_LST index. A pick (by the user or from code) shows the values a device pick of
  // that index declares, then reaches the screen's Code_Picked(index), then CK_Calc; Clear
  // selects its first entry even when it starts with none (default_entry -1).
  bool data_list = false;
  // The list among the field rows, just before the row of DAT(before) (the tab order follows),
  // in a field's value cell; a help document lists it as an input there. -1: after the
  // frame's fields, across the value and unit columns.
  int before = -1;
  std::vector<Button_Spec> buttons;  // beside the list, in this order
};

struct Check_Spec {
  int index = 0;
  std::string caption;
  bool default_checked = false;
  int frame = 0;
  std::string tooltip = "Check To Select This Option";
  bool kept_by_clear = false;  // Clear leaves the box as it is
};

// A list box of piping components, COMP(index), with its row of buttons under it. The
// buttons and a double-click edit the list through the piping-components dialog; a change
// reaches the screen's Components_Changed and makes the results stale. In files it is a
// List_Lines line (the count less one, -1 for an empty list, then one entry a line).
struct Component_List_Spec {
  int index = 0;
  int frame = 0;
  // CMD indices of Add, Delete, Insert and Clear, in the row's order; -1 leaves one out.
  int add = 9, remove = 10, insert = 11, clear = 12;
  int segments = 1;  // the dialog's segment tab: 1 offered
  int fittings = 1;  // 0 no fittings, 1 fittings, 2 fittings and the relief-branch markers
  int insert_fittings = -1;  // what Insert offers of them; -1 as `fittings`
  std::string tooltip = "Double Click A Component To Edit Or Use Command Buttons Below To Edit The List";
  bool kept_by_clear = false;  // Clear leaves the list as it is
  int minimum_height = 0;      // pixels; 0 leaves the list its own
  // The report's Report_Component_List row: the heading over the numbered entries, and each
  // pipe's inside wall roughness printed under it (`report_roughness` 1).
  std::string report_heading;
  int report_roughness = 0;
  // A list laid out with the screen's own rows (Gas Loss's supply routes): `heading` is a label
  // over it; `button_order` the row's buttons by command (0 Add, 1 Delete, 2 Insert, 3 Clear);
  // `after_own_rows` builds it once the screen's Build_Own has added its rows to the frame,
  // under them (and after them in the tab order); `tab_after_commands` puts the list and its
  // buttons after the last command in the tab order, in the order the lists are declared.
  std::string heading;
  std::array<int, 4> button_order = {0, 1, 2, 3};
  bool after_own_rows = false;
  bool tab_after_commands = false;
  // The report row: the text printed for an empty list ("" none), and the decimals and unit of
  // each pipe's inside diameter (and roughness) from the screen's state (a puncture's size);
  // without it, or with no unit, each pipe's own unit with 3 decimals.
  std::string report_empty;
  std::function<std::pair<int, std::string>(const Calc_Print_Data&)> report_size;
};

// A check list CK_LST(index): entries that can each be checked, with their codes in their
// item data, filled by the screen (Add_Check_Entry, app/frame/controls.h). A check or uncheck
// by the user or from code reaches the screen's Check_List_Changed. The snapshot gives the
// entries' texts in `lines` and per entry its code when checked, else 0, in `codes`; in files
// it is a Check_Codes line. Clear unchecks every entry.
struct Check_List_Spec {
  int index = 0;
  std::string caption;
  int lbl = -1;
  int frame = 0;
  std::string tooltip = "Check To Select The Options That Apply";
};

struct Frame_Spec {
  int index = 0;
  std::string caption;
  int tab = -1;  // the page of TB the frame sits on; -1 outside the tabs
  int inner = -1;  // with inner tabs: `tab` is a page of TB(inner), not of the outer control
  // Outside the tabs: the frame stands to the right of the frame declared before it, both at
  // the top of their row (a tall list of inputs beside its results, so a screen fits a desktop).
  bool beside_previous = false;
};

// A tab control on a page of the outer one (a station's stage): TB(index) on page `page` of
// TB_CUT, with pages of its own. A screen that declares any has TB_CUT as its outer control.
struct Inner_Tabs_Spec {
  int index = 0;
  int page = 0;
  std::vector<std::string> tabs;
  std::string tooltip = "Click A Tab To Display The Associated Data";
};

// One "<Back" or "Next>" button of a screen with inner tabs, at the foot of the page it sits
// on (an outer page, or page inner_page of TB(inner)): it shows the outer page to_page (-1
// keeps the outer page) and then page to_inner_page of TB(to_inner) (-1 none). The focus goes
// to the outer control when it changed the outer page, else to TB(to_inner).
struct Tab_Step {
  int command = 0;
  bool next = true;
  int page = 0;
  int inner = -1, inner_page = -1;
  int to_page = -1;
  int to_inner = -1, to_inner_page = -1;
};

// The "<Back" / "Next>" buttons at the foot of every page of TB: page t has CMD(first + 2t)
// "<Back" and CMD(first + 2t + 1) "Next>". Back on the first page shows the last, Next on the
// last page the first; a disabled page is passed over.
struct Tab_Navigation {
  int first_command = -1;  // -1: no buttons
  // With inner tabs, the buttons one by one (first_command is not used).
  std::vector<Tab_Step> steps;
  std::string back_tooltip = "Click To Display Previous Tab";
  std::string next_tooltip = "Click To Display Next Tab";
};

struct Command_Spec {
  int index = 0;
  Command command = Command::Calculate;
  std::string caption;  // a caption of its own in place of the command's ("No&tes...")
  std::string tooltip;  // a tooltip of its own ("Click To View & Edit Calculation Notes")
};

// The sample calculation a new install carries, written at build time by the program's own
// file writer: a filled, solved case over the screen's shipped last inputs.
struct Sample_Spec {
  std::string title;  // the sample's calculation title and file name
  std::vector<std::pair<Control_Ref, std::string>> values;  // list and unit texts, field texts, "1"/"0" checks
  int solve_for = -1;
  // Grid rows by grid index: the cells of each row, columns 1 on; and unit texts by slot.
  std::vector<std::pair<int, std::vector<std::vector<std::string>>>> grid_rows;
  std::vector<std::pair<int, std::vector<std::string>>> grid_units;
  // Cells of a plain table GRD(grid) (a station's design limits), by the table's own row and
  // column, headings counted.
  std::vector<std::pair<Cell_Ref, std::string>> cells;
  // The questions its calculation asks on the way (answered No when the samples are written).
  std::vector<std::string> questions;
};

// What the screen's help document says besides what its rows say.
struct Help_Spec {
  std::string purpose;               // what the screen calculates
  std::vector<std::string> methods;  // the methods and their references
};

struct Screen_Spec {
  int form_number = 0;
  std::string window_name;  // "CalcTAve": form name, last-inputs and window files, help
  std::string caption;      // "Average Temperature..."
  std::string title;        // "Average Temperature": file dialog and caption after Open / Save
  std::string extension;    // "tav"
  std::string signature;    // the signature written, e.g. "KX50_TAVE"
  std::vector<std::string> older_signatures;  // read too, each by its layout (older_layouts)
  std::string dialog_title;  // the file dialog's calculation title, when not `title`
  // Save without current results first asks "Calculate Results Before Saving..." (Yes
  // calculates, No saves as it is, Cancel stops).
  bool save_asks_to_calculate = false;
  int input_decimals_max = 0;
  int result_decimals_max = 100;
  std::vector<std::string> tabs;  // captions of the pages of TB, when the screen has tabs
  // Tab controls on pages of the outer one; with any, the outer control is TB_CUT.
  std::vector<Inner_Tabs_Spec> inner_tabs;
  Tab_Navigation tab_navigation;
  std::vector<Frame_Spec> frames;
  std::vector<Heading_Spec> headings;
  std::vector<Field_Spec> fields;
  std::vector<List_Spec> lists;
  std::vector<Check_Spec> checks;
  std::vector<Component_List_Spec> component_lists;
  std::vector<Check_List_Spec> check_lists;
  std::vector<Option_Spec> options;
  std::string options_caption;  // the label before the option buttons
  // A row's own label LBL(lbl) before its option buttons, in place of options_caption.
  struct Option_Caption {
    int frame = 0;
    std::string caption;
    int lbl = -1;
    int group = 0;
  };
  std::vector<Option_Caption> option_captions;
  std::vector<Command_Spec> commands;
  // A row of the screen's own buttons under the commands (Swap Pressures, Clear); the screen
  // connects CMD(index) in its Build_Own or Set_Up.
  std::vector<Button_Spec> button_row;
  // The tab order of these controls, one after the other, where it is not the order they are
  // built in (a button row that follows the fields); the others keep their places.
  std::vector<Control_Ref> tab_order;
  std::vector<File_Line> file_lines;
  // Lines after the gas block, before the notes (a design table, a block other programs read).
  std::vector<File_Line> file_lines_after_gas;
  // The upper result index the file writes when it is not result_decimals_max (fields that
  // reach beyond what the layout has always stored); -1: result_decimals_max, or the larger
  // table a file brought.
  int written_result_decimals_max = -1;
  // The layouts of older versions, each keyed by its signature, read only: every older
  // signature has one (or the screen's engine_reader reads it); a file of a signature with
  // neither is not read.
  std::vector<Calc_File_Layout> older_layouts;
  // Tables of inputs (GRD), each in its frame with its row buttons.
  std::vector<Input_Grid_Spec> grids;
  // Result grids a calculation fills (app/frame/result_grid.h), built before Set_Up.
  std::vector<Result_Grid_Spec> result_grids;
  // Only an edit of the inputs marks them changed (the save question on Close): a calculation
  // leaves the mark as it was.
  bool calculation_keeps_changed_mark = false;
  // Controls a copy from another instance of the screen leaves as they are (by role).
  std::vector<Role> twin_copy_leaves;
  // The window's close box asks the Close command's save question.
  bool close_box_asks = false;
  bool revision_line = true;      // the revision line follows the signature
  // Result decimals entries the file does not hold (a text result without decimals of its own).
  std::vector<int> decimals_left_out;
  // The decimals under one upper index (input_decimals_max), entries 0 to it: a screen whose
  // results lie among its inputs.
  bool one_decimals_bound = false;
  // Result decimals in ranges of a hundred (Calc_File_Layout::range_maxes): the upper indices
  // of the ranges below the highest, whose bound is result_decimals_max.
  std::vector<int> result_range_maxes;
  bool gas_record = false;        // the file carries the gas-property block
  bool base_cond_screen = false;  // sets Base_Cond_Screen_Open while loaded
  // The message of a run-time fault in the calculation, when it is not the general one.
  std::string calc_error_text;
  // Last inputs that cannot be written on closing are reported rather than lost in silence.
  bool last_inputs_reported = false;
  // A screen without Calculate: its result follows every edit, quietly (no messages).
  bool live_result = false;
  // A screen whose calculation is not built yet: Calculate says so ("The <title> Calculation
  // Is Not Available In This Version...") and shows no results; its sample is written as it
  // was filled.
  bool calculation_pending = false;
  std::vector<int> solve_for;     // CALC candidates
  int default_solve_for = -1;
  // None of the candidates chosen is a case of its own, not a missing choice: the quantity is
  // then entered (Total Stress's longitudinal stress due to pressure).
  bool solve_for_optional = false;
  // A second group of CALC candidates, solved for beside the first (a strength label beside
  // the dimension labels): one label of each group is underlined.
  std::vector<int> solve_for_2;
  int default_solve_for_2 = -1;
  // The second group's label is turned on and off by clicks on it (a quantity calculated
  // besides the first, or entered as a limit); off, Solve_For_Index_2 is 0, as files store it.
  bool solve_for_2_toggles = false;
  // Indicators that belong to the results (notes, warnings): hidden whenever results are
  // cleared, shown again only by a calculation.
  std::vector<std::pair<Role, int>> result_notes;
  std::vector<Variant_Spec> variants;
  std::vector<Device_Pick_Spec> device_picks;  // equipment code lists whose pick fills values
  std::vector<Field_Table_Spec> field_tables;
  // Data sharing.
  int share_group = 0;
  Share_Part share_part = Share_Part::None;
  int share_block = 0;  // the block written (the group's, or another for light members)
  std::vector<Share_Link> share;
  Sample_Spec sample;
  Help_Spec help;
  Report_Spec report;
  // ---- A file an engine reads too ----
  // The engine's one reader of every version of the file: the current signature and every
  // older one without a layout go to it (common/calc_file_layout.h, Engine_File_Reader), and
  // the screen applies what it read as it applies a layout's lines.
  Engine_File_Reader engine_reader = nullptr;
  // Older signatures that Open reads but the last inputs at loading do not: the screen starts
  // without them.
  std::vector<std::string> last_inputs_not_read;
};

// A screen's declaration starts from its catalogue row: form number, window name, caption,
// title, extension, signatures and share group come from there and nowhere else.
Screen_Spec Catalogue_Spec(const std::string& window_name);

// Each field's DAT index -> the unit list its UNITS label repeats (its `units_of`).
std::map<int, int> Units_Of(const Screen_Spec& spec);

}  // namespace kx
