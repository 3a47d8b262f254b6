// The calculation-screen frame. A screen is declared as a table (Screen_Spec: its fields,
// lists, commands, file lines and share links); the frame builds the window from it and
// owns everything the screens have in common: load and unload, every command, Enter /
// Delete / change handling, stale results, solve-for labels, decimals by double-click, the
// calculation file and last inputs, data sharing and the calculation-error message. A screen
// adds only Run_Calculation, its checks and its report. See app/frame/README.md.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/atm_row.h"
#include "app/frame/calc_grid.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/device_pick.h"
#include "app/frame/dialogs.h"
#include "app/frame/flasher.h"
#include "app/frame/report_notes.h"
#include "app/frame/report_rows.h"
#include "app/frame/report_styles.h"
#include "app/frame/result_grid.h"
#include "app/frame/share.h"
#include "app/frame/variants.h"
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

class Calc_Reader;
class Calc_Writer;

enum class Command { Calculate, Open, Save, Print, Close, Help, Notes, Cancel, Clear, Base_Conditions };

// What Open tells of a calculation file that is damaged or cut short.
std::string Damaged_File_Notice(const std::string& path);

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
  // The entry the unit list starts at on a new screen (the unit the screen is usually worked
  // in), until last inputs or a file choose one; -1 none.
  int unit_entry = -1;
  int units_of = -1;       // or: UNITS(dat) shows the text of UNIT_LST(units_of)
  // A UNITS(dat) label beside the unit list as well, which a variant shows in its place.
  bool units_label = false;
  int frame = 0;           // FRM index the row sits in
  int tooltip_kind = 0;    // Tooltip_Kind of the input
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
  // The refusal of a value outside the row's kind where the screen's own text for it is not
  // "Unacceptable <caption without its colon> Value...".
  std::string refusal;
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
  std::function<std::pair<int, std::string>(const Calc_Screen&)> report_size;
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

// Hooks to dialogs that live in other areas; each is installed once by its area.
// Replaces the print settings dialog (by default the program's own): shows it and sets
// Dialog_Flag (0: print).
void Set_Print_Settings_Dialog(std::function<void()> show);
// Replaces the base-conditions dialog (by default the program's own): shows it for a record
// and, when applied (Dialog_Flag 0), updates the record.
void Set_Base_Cond_Dialog(std::function<void(Gas_Record&)> show);
// Fills a unit list of a keyword (entries with their codes).
void Set_Unit_List_Filler(std::function<void(QComboBox*, const std::string&)> fill);
void Fill_Frame_List(QComboBox* list, const std::string& keyword);
// How the Help command opens a screen's document.
void Set_Help_Opener(std::function<void(const std::string& form_name)> open);

// The list operations behind a component list's buttons, installed by the area that owns the
// piping-components dialog: each gives 0 when the list changed, -1 when it did not.
struct Component_Editor {
  std::function<int(QListWidget*, int segments, int fittings)> add, insert, edit;
  std::function<int(QListWidget*)> remove;
};
void Set_Component_Editor(Component_Editor editor);

// Set while one of the screens with base conditions is loaded.
bool& Base_Cond_Screen_Open();


// The modal device view: kind, select-enabled flag, table row, units and capacity text.
struct Show_Device_Request {
  int kind = 0;  // 0 regulator, 1 relief valve, 2 pipe, 3 valve, 5 fitting, 7 meter, 8 EFV
  int select_enabled = 0;
  int row = 0;
  std::string pressure_unit, diameter_unit, capacity;
};
Show_Device_Request& Show_Device_Globals();
void Set_Device_View(std::function<void(const Show_Device_Request&)> show);
// Dialog_Flag afterwards: -1 when the user chose "Select/&Apply", 0 otherwise.
void Show_Device_Dialog(int kind, int select_enabled, int row, const std::string& pressure_unit,
                        const std::string& diameter_unit, const std::string& capacity);

// The equipment-code pickers that live in other areas (the fitting and excess-flow-valve
// pickers), by the device kind of Show_Device_Request (5 fitting, 8 EFV), installed once by
// their area. A picker opens on `code` and, when applied, leaves the picked code in it.
using Code_Picker = std::function<bool(std::string& code)>;
void Set_Code_Picker(int kind, Code_Picker pick);
// True with the picked code in `code`; false when cancelled or no picker of the kind is installed.
bool Pick_Equipment_Code(int kind, std::string& code);

class Calc_Screen : public QWidget {
  Q_OBJECT

 public:
  explicit Calc_Screen(Screen_Spec spec, QWidget* parent = nullptr);
  ~Calc_Screen() override;

  // Builds, places and fills the screen and reads its last inputs. Called once by the
  // screen's factory, right after construction.
  void Form_Load();

  const Screen_Spec& Spec() const { return spec_; }

  // Controls by role and index (nullptr when the screen has none).
  QLineEdit* DAT(int i) const;
  QComboBox* UNIT_LST(int i) const;
  QComboBox* LST(int i) const;
  QLabel* CALC(int i) const;
  QLabel* UNITS(int i) const;
  QLabel* LBL(int i) const;
  QPushButton* CMD(int i) const;
  QPushButton* Command_Button(Command c) const;
  QCheckBox* CK(int i) const;
  QListWidget* COMP(int i) const;
  QListWidget* CK_LST(int i) const;
  Calc_Grid* GRD(int i) const;
  Result_Grid* Result_Grid_Of(int index) const;
  QComboBox* DAT_LST(int i) const;
  QRadioButton* OPT(int i) const;
  QTabWidget* TB() const;
  QTabWidget* TB(int i) const;
  // The outer tab control: TB_CUT of a screen with inner tabs, else TB.
  QTabWidget* Outer_Tabs() const;
  // Shows a page of TB(inner) as a click would (its change handling runs even when it is
  // already shown).
  void Select_Inner_Tab(int inner, int tab);

  // Tab pages: shows a page (its tab-change handling runs even when it is already shown) and
  // gives the tab control the focus; the page holding a control (-1 outside the pages).
  void Select_Tab(int tab);
  int Page_Of(const QWidget* control) const;
  // Shows the page of a control and puts the focus on it: a refused input is shown where it is.
  void Focus_Control(QWidget* control);

  // A unit a file gave an atmospheric-pressure row's list UNIT_LST(list), selected by the next
  // Set_Patm once the list holds the file's method's units.
  void Hold_Atm_Unit(int list, const std::string& unit);

  // Commands and procedures every screen has.
  void Run_Command(Command c);
  void Calculate();
  // What Calculate does with `run` in place of Run_Calculation: the inputs held to the frame's
  // rules first, then `run` guarded, its solved quantity held to its row. A command of the
  // screen's own that calculates (a MatchMaker's list) runs through it.
  void Run_Checked(const std::function<void()>& run);
  // A slot for connect that runs `f` guarded (Run_Guarded): every command of a screen, the
  // frame's and its own, goes through it, so that a fault is a message and never an abort.
  // A command that ended in a refusal leaves the focus on the field refused, whatever the
  // command did after it (a pick moves on to the next field).
  template <class F>
  auto Guarded(F f) {
    const QPointer<Calc_Screen> self(this);
    return Guarded_Slot(std::move(f), [self](const std::function<void()>& step) {
      if (!self) return;
      const int refusals = self->refusals_focused_;
      self->Run_Guarded(step);
      if (self && self->refusals_focused_ != refusals && self->refusal_focus_ &&
          QApplication::focusWidget() != self->refusal_focus_)
        self->refusal_focus_->setFocus();
    });
  }
  bool Open_Calc_File(int action);
  // Opens `path` as the Open command does once a file is chosen: read by its signature, the
  // results cleared, the changed mark clear, and the path and caption its own. False (with the
  // reading error shown) when it cannot be read, and false with Damaged_File_Notice when it is
  // damaged (Last_File_Damage): read as far as it goes, never under its own name.
  bool Open_Path(const std::string& path);
  void Set_File_Caption();
  bool Save_Calc_File(const std::string& path);  // false when the file could not be written
  // The calculation file of what the screen holds now, as Save_Calc_File writes it.
  std::string File_Bytes();
  // Whether closing would lose anything: the screen has a file, its changed mark is set, and
  // what Save would write is not what the file holds (a mark left by a recalculation of the
  // inputs just saved, or by values shown again unchanged, loses nothing).
  bool Closing_Loses_Changes();
  void Clear_Form();
  virtual void Clear_All();
  void CK_Calc();
  virtual void Print_Calc();
  // The atmospheric pressure (psia) and compressibility the report's gas block prints with a
  // filled record: the last calculation's.
  virtual void Gas_Block_Values(float& atm_pressure, float& compressibility) const {
    atm_pressure = 0;
    compressibility = 1;
  }
  Q_INVOKABLE void Solve_For_Click(int index);
  // A device pick's code taken as a pick: its declared values, then the screen's Code_Picked.
  void Device_Picked(int dat);
  virtual void Edit_Field_Decimals(int dat);
  bool Read_Calc_File(const std::string& path);  // the reader of the screen's signatures
  // How the last file read was found: whole, damaged before its lines (the screen kept what
  // it showed), or damaged part way (its lines read as far as it allows): an item not of its
  // kind, a failed gas block (the notes then stay as they were), a cut, a text no list of
  // fixed entries holds, a code no entry has. A damaged file leaves the decimals table no
  // larger than the screen's own.
  enum class File_Damage { None, Header, Lines };
  File_Damage Last_File_Damage() const { return file_damage_; }
  // For a line's read_into that is handed a number the screen has no state for: the file is
  // damaged there, as a code no entry has.
  void Mark_File_Damaged() { file_damage_ = File_Damage::Lines; }

  // Data sharing: what the frame does when the screen loses the focus and at first paint.
  void Form_Deactivate();
  void Form_First_Paint();

  // State of one screen instance.
  std::string Calc_File_Path;
  std::string Work_Folder;
  std::vector<std::int16_t> Field_Decimals;  // inputs 0.., results 100..
  bool Is_Calculated = false;
  bool Results_Shown = false;
  bool Inputs_Changed = false;
  bool Is_Loading = false;
  bool First_Paint_Pending = false;
  bool Cancel_Pressed = false;
  int Solve_For_Index = -1;
  int Solve_For_Index_2 = -1;  // the label solved for in the second group
  Gas_Record Screen_Gas_Record;
  Notes_Texts Notes;

  int Decimals_Of(int dat) const;
  // Whether the last calculation showed this control's result in the limit colour (red).
  bool Shown_Red(const QWidget* control) const;
  // Sets the declared sample over what the screen shows: its values, the quantity solved for
  // and its title. Returns false when the screen declares none.
  bool Fill_Sample();
  // Shows the rows of the variant that the list's current choice selects (Variant_Solve_For:
  // the quantity solved for); app/frame/variants.cpp.
  void Show_Variant(int list);
  // Every control of the screen as a calculation in the engine reads it, with the decimals
  // and the choice of the quantity solved for.
  Calc_Snapshot Snapshot(bool report) const;

  // The frame's rules for inputs (app/frame/input_check.cpp). The kind of quantity a row holds
  // (Field_Spec::kind resolved: the row's own, that of the row whose unit list it repeats, else
  // its unit class's for the unit shown; Any where none says); the unit shown beside it; the
  // screen's atmosphere in psia, with which its gauge pressures are taken (the largest its
  // elevation rows give, 0 under the method "None", the standard atmosphere on a screen without
  // base conditions).
  Value_Kind Input_Kind(const Field_Spec& f) const;
  std::string Input_Unit(const Field_Spec& f) const;
  double Input_Atmosphere() const;
  // The row's caption as shown, without its colon (a variant's or an atmosphere row's own).
  std::string Input_Caption(const Field_Spec& f) const;
  // The first input, in the order of the rows, that the frame refuses before the screen's own
  // checks run: a required field left empty, or a value no engineer could mean for its kind
  // (common/input_rules.h), with the row's text. Rows not shown, disabled, locked as the
  // quantity solved for or a value the screen works out, and codes in a code list, are the
  // screen's own. Calculate shows it with the focus on the row.
  struct Input_Refusal {
    Control_Ref control;
    std::string message;
  };
  std::optional<Input_Refusal> Frame_Input_Refusal() const;
  // The first quantity the last run solved for that its row would not take as an input.
  std::optional<Control_Ref> Unphysical_Solved_Value() const;
  // Whether Calculate applies the frame's input rules; a test turns them off to see what a
  // screen's own checks say of an input (every screen's rows in tests/app/ui/).
  static bool& Frame_Checks_Inputs();
  // The message a run-time fault in a calculation shows (the declared one, else the general).
  const std::string& Calc_Error_Message() const;
  // Whether DAT(dat) is a result of the case calculated: a result field that is neither an
  // input's display (input_only, a device's value from its table) nor a value the screen keeps
  // (Keeps_Result). No refusal leaves one on view.
  bool Clears_Result(int dat) const;

 protected:
  // The layout the frame built the screen's frames and buttons in (inside the window's
  // scroll area); a screen adds its own rows of buttons or tab pages to it.
  QVBoxLayout* Body_Layout() const { return body_; }
  // The layout of page `tab` of TB, above its "<Back" / "Next>" row (nullptr without it).
  QVBoxLayout* Page_Layout(int tab) const;
  // A flashing item of this screen on its own clock (app/frame/flasher.h); every one stops
  // when the window closes, and those `stopped_by_clear` also when the results are cleared.
  Flasher* Add_Flasher(int interval_ms, bool stopped_by_clear = true);
  // After Clear_Form has emptied the results: screen-specific result indicators.
  virtual void Results_Cleared() {}
  // While a file is being opened: the clearing then is the opening's own, not a change of the
  // user's, and the results the file gave are kept for Save.
  bool Holding_Results() const { return holding_results_ > 0; }
  // A result field that Clear_Form leaves as it is (a value entered by hand in place of the
  // result, a display-only total of the inputs).
  virtual bool Keeps_Result(int /*dat*/) const { return false; }
  // After a component list changed (an entry added, edited, inserted or deleted; `cleared`:
  // emptied by its Clear button or by Clear), before the results go stale.
  virtual void Components_Changed(int /*index*/, bool /*cleared*/) {}
  // A code picked from a code list, or an entry of a data list selected, before CK_Calc.
  virtual void Code_Picked(int /*dat*/) {}
  // The screen's calculation: reads, checks and computes. Input errors go through
  // Input_Error; results through Show_Result; any exception, NaN, infinity or result beyond
  // the Single range becomes the calculation-error message.
  virtual void Run_Calculation(bool report) = 0;
  // Screen-specific set-up at the end of loading (step before first paint).
  virtual void Set_Up() {}
  // The screen's own controls that no row declares, built once right after the frame's and
  // before the last inputs are read into them.
  virtual void Build_Own() {}
  // After a file of any version was read by its layout (the current one or an older one):
  // what the screen works out from the values read (labels, sums shown).
  virtual void File_Read() {}
  // A file that carries one of the screen's signatures but is of another screen's kind (a
  // signature two screens share): Open refuses it as "Incorrect File Type...", and neither
  // Open nor the last inputs read it.
  virtual bool Is_Own_File(const std::string& /*path*/, const std::string& /*signature*/) const { return true; }
  // After a unit list was picked (the frame has already updated the UNITS that follow it).
  virtual void Unit_Picked(int /*index*/) {}
  // The layout of the current version (the declared lines).
  Calc_File_Layout File_Layout() const;
  virtual int Patm_Method() const { return Screen_Gas_Record.Patm_Method; }
  // Shapes the declared elevation / atmospheric-pressure rows (`atm`) for the method; a screen
  // that does more calls it first.
  virtual void Set_Patm(int code);
  virtual int ZF_Method() const { return Screen_Gas_Record.ZF_Method; }
  virtual void Set_ZF(int /*code*/) {}
  // After Clear has emptied the inputs, before the results are cleared.
  virtual void Inputs_Cleared() {}
  // After the first paint took another screen's shared values by the links (not a twin's
  // copy): what the links cannot say (a table pipe's own wall).
  virtual void Shared_Taken() {}
  // The visibility changes of a solve-for choice.
  virtual void Solve_For_Changed(int /*index*/) {}
  // The text Calculate refuses an input of the frame's rules with (Frame_Input_Refusal): the
  // row's `refusal`, else "Unacceptable <caption without its colon> Value...". A screen whose
  // own texts change with its method gives them here (Plastic Pipe Design).
  virtual std::string Input_Refusal_Text(const Field_Spec& f) const;
  // Close (after its save question) and Cancel, before the window closes: a screen opened
  // for another one hands its value back here.
  virtual void Before_Close(Command /*command*/) {}
  // After the decimals of a field were changed in the dialog, before any recalculation: a
  // value the screen shows itself (one Keeps_Result names) is shown again with them.
  virtual void Decimals_Changed(int /*dat*/) {}
  // An entry of a check list checked or unchecked (by the user or from code); by default the
  // results follow.
  virtual void Check_List_Changed(int /*index*/, int /*row*/) { CK_Calc(); }
  // An option button clicked by the user (it is already set); by default the results follow.
  virtual void Option_Clicked(int /*index*/) { CK_Calc(); }

  // Shows an input error (report on), puts the focus on the field; returns false.
  bool Input_Error(int dat, const std::string& message, bool report);
  // The value of an input field as typed.
  double Value_Of(int dat) const;
  // The same as a Single; a value beyond the Single range is a calculation fault.
  float Single_Value_Of(int dat) const;
  // Writes a result with the field's decimals and, when given, a blank and its unit; a value
  // no engineer could use (Unusable_Result_Text) is a calculation fault.
  void Show_Result(int dat, double value, const std::string& unit = "");
  // Shows what a calculation in the engine returned: a refusal's message (when report) with
  // the focus on its control, the results with their colours and notes; a completed run marks
  // the results current (Results_Done). A completed run whose stated results break a rule of
  // usable results (Calc_Outcome::Refuse_Broken_Rules: a gas faster than sound where no choking
  // is shown) is shown as that rule's refusal. Returns whether the run completed.
  bool Show_Outcome(const Calc_Outcome& outcome, bool report);
  // Marks the calculation complete.
  void Results_Done();
  // Runs a calculation of the screen's own besides Run_Calculation (a button that works out
  // one input): any exception becomes the calculation-error message. False after a fault.
  bool Run_Guarded(const std::function<void()>& step);
  // Empties the results a fault left and marks them stale.
  void Empty_Results();
  // The field the last refusal put the focus on, and how many refusals did (Guarded).
  QPointer<QWidget> refusal_focus_;
  int refusals_focused_ = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Builds the window from the declaration, once (app/frame/screen_build.cpp).
  friend class Screen_Builder;
  void Build();
  QWidget* Value_Control(const Field_Spec& f) const;
  // The unit a row that repeats a unit list (`units_of`) shows beside DAT(dat): the list's, but
  // for a difference of pressures (a row declared Not_Negative: a drop, an increment) its gauge
  // unit where the list shows an absolute one, since a difference has no atmosphere.
  QString Repeated_Unit_Text(int dat, const QComboBox* list) const;
  // The row whose unit list UNIT_LST(f.units_of) is, nullptr when none.
  const Field_Spec* Units_Owner(const Field_Spec& f) const;
  void Connect_Input(QWidget* control);
  bool Is_Result(const Field_Spec& f) const;
  void Component_Command(int list, int command);
  // A declared component list with its heading and buttons at the foot of `grid`; then the
  // lists declared to follow the last command in the tab order.
  void Build_Component_List(const Component_List_Spec& c, QGridLayout* grid);
  void Tab_Component_Lists();
  void Unit_List_Click(int index);
  void Size_Decimals(int result_max);
  void Write_File(Calc_Writer& w);
  // A whole version into the screen: its lines, gas block, late lines, notes and fill-ins.
  void Read_Version(Calc_Reader& r, Calc_File_Layout layout);
  // What the engine's reader of the file gave (Screen_Spec::engine_reader), then the gas block
  // and the notes that follow it.
  void Read_Engine_File(Calc_Reader& r, const Engine_File_Read& read);
  // Marks the file read damaged when its readers found it so, or it ends inside a line.
  void Note_File_Damage(const Calc_Reader& r);
  File_Damage file_damage_ = File_Damage::None;
  void Apply_Read(const File_Line& line, const Control_State& state);
  void Apply_Grids(const Calc_Snapshot& read);
  void Apply_Cells(const Calc_Snapshot& read);
  // The kept lines' numbers as a file gave them (File_Line::kept), for the next save.
  void Keep_Read(const std::vector<File_Line>& lines, const Calc_Snapshot& read);
  void Set_Controls(const Calc_Snapshot& set);
  void Apply_Option(const File_Line& line, const Calc_Snapshot& read);
  // The outer page a file gives, then the page of the inner control on it.
  void Apply_Tab_Page(const File_Line& line, const Calc_Snapshot& read);
  void Form_Unload();
  void Step_Tab(int from, int step);
  void Take_Step(const Tab_Step& step);
  // Underlines `index` in its group (-1: none of the second group) without clearing.
  void Mark_Solve_For(int index, bool second);
  bool Toggles_Off(int index) const;
  void Solve_For_Off();
  // A Solve_For line's index read back: its label marked (off_when_none: none marked when it
  // names none of the group).
  void Apply_Solve_For(const File_Line& line, int stored);
  void Apply_Solve_For_2(int stored);
  void Pick_Shared_Codes(int block);
  void Activate();
  void Build_Result_Grids();

  Screen_Spec spec_;
  std::map<std::pair<int, int>, QWidget*> controls_;  // (role, index) -> control
  QString base_caption_;
  QVBoxLayout* body_ = nullptr;
  std::vector<QVBoxLayout*> pages_;
  std::map<int, std::vector<QVBoxLayout*>> inner_pages_;  // TB(index) -> its pages
  std::vector<std::pair<QPointer<Flasher>, bool>> flashers_;
  std::map<int, std::string> held_atm_units_;  // Hold_Atm_Unit
  std::map<Control_Ref, Control_State> kept_;   // Keep_Read
  // Results read from a file, written by Save until an edit or a calculation replaces them.
  std::map<int, std::string> held_results_;
  int holding_results_ = 0;  // while reading a file, clearing the results keeps them held
  std::vector<std::unique_ptr<Result_Grid>> result_grids_;
  std::vector<QPointer<QWidget>> coloured_;  // results a calculation gave a colour
  bool unloaded_ = false;
  bool closing_by_command_ = false;
  bool live_running_ = false;
  bool loaded_ = false;
};

// The screen that has the focus; a screen losing it to another publishes its inputs first.
Calc_Screen* Active_Screen();

// Creates a screen, loads it and shows it as a child window: the usual catalogue factory.
template <class Screen>
QWidget* Create_Screen() {
  auto* s = new Screen;
  s->Form_Load();
  return s;
}

}  // namespace kx
