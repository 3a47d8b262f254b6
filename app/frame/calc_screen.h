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
#include <any>
#include <array>
#include <memory>

#include "app/frame/code_picker.h"
#include "app/frame/command_guard.h"
#include "app/frame/dialogs.h"
#include "app/frame/flasher.h"
#include "app/frame/screen_spec.h"
#include "common/calc_file_io.h"

namespace kx {

class Calc_Reader;
class Calc_Writer;

// What Open tells of a calculation file that is damaged or cut short.
std::string Damaged_File_Notice(const std::string& path);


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
  // Opens a file named from outside the screen (the command line) as Open does once a file is
  // chosen: Open's messages for a file that cannot be read or is not the screen's kind.
  bool Open_Named_File(const std::string& path);
  // The screen's current signature or one of the older ones it reads.
  bool Reads_Signature(const std::string& signature) const;
  void Set_File_Caption();
  Save_Result Save_Calc_File(const std::string& path);  // a failure when the file could not be written
  // The calculation file of what the screen holds now, as Save_Calc_File writes it.
  std::string File_Bytes();
  // Whether closing would lose anything: the screen has a file, its changed mark is set, and
  // what Save would write is not what the file holds (a mark left by a recalculation of the
  // inputs just saved, or by values shown again unchanged, loses nothing).
  bool Closing_Loses_Changes();
  void Clear_Form();
  virtual void Clear_All();
  void CK_Calc();
  // Prints the report of the style Report_Style() on the printer, from the record
  // Report_Record takes (the Print command's report as calculated is Print_As_Calculated).
  void Print_Calc();
  // The atmospheric pressure (psia) and compressibility the report's gas block prints with a
  // filled record: the last calculation's.
  virtual void Gas_Block_Values(float& atm_pressure, float& compressibility) const {
    atm_pressure = 0;
    compressibility = 1;
  }
  // What the screen keeps for its report beyond its controls and kept run (Calc_Print_Data's
  // texts and values), added to the record Print_Record takes.
  virtual void Keep_For_Report(Calc_Print_Data& /*record*/) const {}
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
  // What the report prints from (app/frame/calc_print_data.h): every control as shown, with its
  // shown and enabled state, the kept run, the notes, the file, the gas record and its block's
  // values.
  Calc_Print_Data Print_Record() const;
  // The record a report prints from, taken once when Print runs: Print_Record, with the
  // drawing of a screen that draws its station or system.
  virtual Calc_Print_Data Report_Record() { return Print_Record(); }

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
  // Whether the text of the field row `f` is one Calculate takes for its kind: empty, or wholly
  // a number an engineer could mean. A value the screen works out among its inputs as they are
  // typed (a composition's total) is shown only from such texts: a total of inputs Calculate
  // refuses is no value.
  bool Takes_Input_Text(const Field_Spec& f) const;
  // The first input, in the order of the rows, that the frame refuses before the screen's own
  // checks run: a required field left empty, or a value no engineer could mean for its kind
  // (common/input_rules.h), with the row's text. Rows not shown, disabled, locked as the
  // quantity solved for or a value the screen works out, and codes in a code list, are the
  // screen's own. Calculate shows it with the focus on the row.
  // A grid's cell is held to the rules of its column as a field is to its row's, after the
  // fields; its refusal names the row and column and selects the cell.
  struct Input_Refusal {
    Control_Ref control;
    std::string message;
    int row = 0, col = 0;  // the cell of a grid (GRD) at fault
  };
  std::optional<Input_Refusal> Frame_Input_Refusal() const;
  // Whether the calculation as now chosen reads DAT(dat). A rule of the frame's that joins
  // fields (`within`, `at_most`) holds only where every one of them is read, and a field's own
  // kind only where it is read (one left out is held to the magnitudes a field takes). A screen
  // whose methods leave inputs out says so here (a station's styles).
  virtual bool Reads_Field(int /*dat*/) const { return true; }
  // The first value refused in a table of inputs the screen builds itself (a station's design
  // grids), held to the same rules after the declared grids; its cell (row, col) is the table's
  // own row and column.
  virtual std::optional<Input_Refusal> Own_Table_Refusal() const { return std::nullopt; }
  // The kind and unit a grid column's cells are held to (1-based column).
  Value_Kind Cell_Kind(const Input_Grid_Spec& g, int col) const;
  std::string Cell_Unit(const Input_Grid_Spec& g, int col) const;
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
  // Whether a field shows the text the last calculation put there, untouched since: the run's
  // own answer, not a value typed.
  static bool Shows_Its_Result(const QWidget* control);

  // What the last run worked out beyond the results it showed (its engine's run record: the
  // compressibilities, atmospheric pressures or cases its report prints), kept for the report,
  // so that a screen copies no result into members of its own. Keep_Run replaces the kept
  // record whole; Kept_Run is nullptr before a run kept one of that type. Clear leaves it.
  template <class T>
  void Keep_Run(T run) {
    kept_run_ = std::move(run);
  }
  template <class T>
  const T* Kept_Run() const {
    return std::any_cast<T>(&kept_run_);
  }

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
  // Reads the screen's last inputs (path: its window name, then the file found), a damaged
  // file with a word and what the screen shows instead.
  void Read_Last_Inputs(std::string& path);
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
  // A screen whose result follows every edit (a converter) asks nothing while it is typed in:
  // a refusal stands in its first result field, in place of any converted value.
  void Show_Live_Refusal(const std::string& message);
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
  std::any kept_run_;  // Keep_Run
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
  void Declared_Tab_Order();   // the declaration's `tab_order`, over the order by place
  void Tab_Component_Lists();
  void Unit_List_Click(int index);
  // The rows a shown variant lays out in UNIT_LST(index)'s unit show its new one (as the
  // fields that repeat it do); app/frame/variants.cpp.
  void Variant_Units_Follow(int index);
  void Size_Decimals(int result_max);
  void Write_File(Calc_Writer& w);
  // A whole version into the screen: its lines, gas block, late lines, notes and fill-ins.
  void Read_Version(Calc_Reader& r, Calc_File_Layout layout);
  // The screen's own layout read back as this program writes it: an empty or no-choice list
  // line is nothing chosen, and a quantity solved for that names no label marks none.
  static void Read_As_Written(std::vector<File_Line>& lines, const std::vector<int>& solve_for_labels);
  // What the engine's reader of the file gave (Screen_Spec::engine_reader), then the gas block
  // and the notes that follow it.
  void Read_Engine_File(Calc_Reader& r, const Engine_File_Read& read);
  // Marks the file read damaged when its readers found it so, or it ends inside a line.
  void Note_File_Damage(const Calc_Reader& r);
  File_Damage file_damage_ = File_Damage::None;
  // Last inputs found damaged at the opening, which the screen replaces with its own at close.
  std::string damaged_last_inputs_;
  void Apply_Read(const File_Line& line, const Control_State& state);
  void Apply_Grids(const Calc_Snapshot& read, bool own = false);
  // The numbers the value lines of this program's own layout held, by field, and the damage
  // of a field that no longer shows its number once the file is read and the form cleared.
  void Keep_Read_Values(const std::vector<File_Line>& lines, const Calc_Snapshot& read);
  void Note_Overruled_Values();
  std::map<int, double> read_values_;
  void Apply_Cells(const Calc_Snapshot& read);
  // The kept lines' numbers as a file gave them (File_Line::kept), for the next save.
  void Keep_Read(const std::vector<File_Line>& lines, const Calc_Snapshot& read);
  void Set_Controls(const Calc_Snapshot& set);
  void Apply_Option(const File_Line& line, const Calc_Snapshot& read);
  // The outer page a file gives, then the page of the inner control on it.
  void Apply_Tab_Page(const File_Line& line, const Calc_Snapshot& read);
  void Form_Unload();
  // Each option group that nothing set starts at its `starts_checked` button (before Set_Up).
  void Check_Starting_Options();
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
  QPointer<QWidget> first_input_;  // where the typing went as the window was made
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
