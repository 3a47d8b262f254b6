/*
 * Runs a calculation screen from its Screen_Spec. Form_Load builds the controls and reads the last
 * inputs, the first show queues Form_First_Paint, which places the window and takes shared values,
 * and Form_Unload writes the inputs back. Controls are found by role and index, so an accessor
 * gives nullptr where the screen lacks one. Keys and clicks arrive in eventFilter and go on to
 * Calculate, Clear_Form or Solve_For_Click. active_screen names the screen in use; the one
 * replacing it first calls its Form_Deactivate, so that values are published before they are
 * taken. Dialogs of other areas are reached through function hooks set from outside.
 */
#include "app/frame/calc_screen.h"
#include "app/frame/calc_screen_parts.h"
#include "app/frame/screen_keys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/recycle.h"
#include "app/catalogue.h"
#include "app/frame/calc_files.h"
#include "app/frame/command_guard.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "common/notices.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/list_data.h"
#include "common/units.h"
#include "common/globals.h"
#include "common/lists.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_record.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_output.h"
#include "report/qt/set_print.h"

namespace kx {

const char* const Calc_Caption = "Ca&lculate";
const char* const Stale_Caption = "*** Ca&lculate ***";
const std::string& Calc_Error_Text = Command_Fault_Text;

// The digits after the decimal point of a number written plainly ("0.0000062" 7, "20" 0); an
// exponent form or a text that is no plain number (a pipe code) says nothing of its decimals.
int Decimals_Shown(const std::string& text) {
  // A blank or empty text gives npos here, which fails each bound check below and ends as 0
  // decimals.
  size_t i = text.find_first_not_of(' ');
  if (i != std::string::npos && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // No digit is needed before the point: ".5" has 1 decimal.
  if (i >= text.size() || text[i] != '.') return 0;
  const size_t point = i++;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // Only blanks may follow the digits: "1.250 " has its point at 1 and stops at 5, so 5 - 1 - 1 =
  // 3, while "1.5E-3" stops at the E and gives 0.
  return text.find_first_not_of(' ', i) == std::string::npos ? static_cast<int>(i - point - 1) : 0;
}

// Empty until the matching Set_ function below is called. An empty std::function throws when
// called, so test one before use.
std::function<void()> print_settings_dialog;
std::function<void(Gas_Record&)> base_cond_dialog;
std::function<void(QComboBox*, const std::string&)> unit_list_filler;
std::function<void(const std::string&)> help_opener;
std::function<void(const Show_Device_Request&)> device_view;
Component_Editor component_editor;
// A QPointer, since a screen deletes itself on close: it turns null instead of pointing at a
// deleted window.
QPointer<Calc_Screen> active_screen;
bool Is_Enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The walk starts at the widget itself, so a screen finds itself; a null widget or one outside any
// screen gives nullptr.
Calc_Screen* Screen_Of(QWidget* w) {
  while (w) {
    if (auto* s = qobject_cast<Calc_Screen*>(w)) return s;
    w = w->parentWidget();
  }
  return nullptr;
}

namespace {

// A screen that gets the focus becomes the active one; the one it replaces publishes first.
void Track_Focus() {
  static bool connected = false;
  // One connection serves all screens. Without an application the flag stays false, so that the
  // next screen made tries again.
  if (connected || !qApp) return;
  connected = true;
  Install_Decimals_Dialog();
  Install_Screen_Mnemonics();
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    // Focus that leaves for no widget, or for one outside any screen such as a dialog, keeps the
    // last screen active.
    if (Calc_Screen* s = Screen_Of(now)) {
      if (s != active_screen) {
        if (active_screen) active_screen->Form_Deactivate();
        active_screen = s;
      }
    }
  });
}

}  // namespace

void Style_Field_Input(QWidget* control, int style, const Field_Spec& f) {
  Set_Input_Style(control, style, f.tooltip_kind);
  // Set after Set_Input_Style, so that the field's own tooltip is the one that stands. Other
  // styles than 0 keep what that call gave.
  if (control && style == 0 && !f.tooltip.empty()) control->setToolTip(QString::fromStdString(f.tooltip));
}

Command_Text Text_Of(Command c) {
  switch (c) {
    // The button starts with the stale caption, as a screen opens without results.
    case Command::Calculate: return {Stale_Caption, "Click To Calculate Results"};
    case Command::Open: return {"&Open", "Click To Open A Saved File"};
    case Command::Save: return {"&Save", "Click To Save Current Data To A File"};
    case Command::Print: return {"&Print", "Click To Print Current Data & Results"};
    case Command::Close: return {"&Close", "Click To Exit & Save Changes"};
    case Command::Help: return {"&Help", "Click To View Information For This Calculation"};
    case Command::Notes: return {"No&tes", "Click To View & Edit Notes"};
    case Command::Cancel: return {"Ca&ncel", "Click To Exit Without Saving Changes"};
    case Command::Clear: return {"Clea&r", "Click To Clear Data Values"};
    case Command::Base_Conditions: return {"&Base Conditions", "Click To View & Edit Base Conditions"};
  }
  return {"", ""};
}

void Set_Print_Settings_Dialog(std::function<void()> show) { print_settings_dialog = std::move(show); }
void Set_Base_Cond_Dialog(std::function<void(Gas_Record&)> show) { base_cond_dialog = std::move(show); }

void Set_Unit_List_Filler(std::function<void(QComboBox*, const std::string&)> fill) {
  unit_list_filler = std::move(fill);
}

// Fills a list from the first source that knows the keyword. With a filler set, that filler alone
// decides; otherwise units, options, methods and equipment codes are tried in that order.
void Fill_Frame_List(QComboBox* list, const std::string& keyword) {
  if (!list) return;
  // "PUS+PUS_ABS": one list after the other (the gauge units, then the absolute ones).
  if (const size_t plus = keyword.find('+'); plus != std::string::npos) {
    // Each part is a full call of its own, so "A+B+C" works too: A is filled here and "B+C" splits
    // again below.
    Fill_Frame_List(list, keyword.substr(0, plus));
    // The rest is filled in a list of its own because a fill clears its target, which would drop
    // the first part. The item data is copied along with the text, or the entries would lose their
    // codes.
    QComboBox rest;
    Fill_Frame_List(&rest, keyword.substr(plus + 1));
    for (int i = 0; i < rest.count(); ++i) list->addItem(rest.itemText(i), rest.itemData(i));
    return;
  }
  if (unit_list_filler) {
    unit_list_filler(list, keyword);
    return;
  }
  Engine_List entries;
  Fill_Unit_List(entries, keyword, true);
  // Each further source is asked only while nothing was found, so a keyword known to two of them
  // shows the entries of the earlier one.
  if (entries.Count() == 0) Fill_Option_List(entries, keyword, true);
  if (entries.Count() == 0) Fill_Method_List(keyword, entries, true);
  if (entries.Count() == 0) Fill_Equip_List(entries, keyword, true);  // "PIPE": codes of a table
  // The list is cleared even when no source knew the keyword: it ends empty rather than keeping
  // its former entries.
  list->clear();
  for (const auto& e : entries.Entries()) list->addItem(QString::fromStdString(e.text), e.code);
}

void Set_Component_Editor(Component_Editor editor) { component_editor = std::move(editor); }
void Set_Help_Opener(std::function<void(const std::string&)> open) { help_opener = std::move(open); }
void Set_Device_View(std::function<void(const Show_Device_Request&)> show) { device_view = std::move(show); }

// One flag for the whole program, returned by reference: Form_Load of the base conditions screen
// sets it and Form_Unload takes it back.
bool& Base_Cond_Screen_Open() {
  static bool open = false;
  return open;
}

namespace {

// Made at the first call, so a picker can be registered from another unit's static initialisation
// without depending on the order of the two.
std::map<int, Code_Picker>& Code_Pickers() {
  static std::map<int, Code_Picker> pickers;
  return pickers;
}

}  // namespace

void Set_Code_Picker(int kind, Code_Picker pick) { Code_Pickers()[kind] = std::move(pick); }

// False when the kind has no picker or an empty one, and then the code is left as it was;
// otherwise the picker gets the code by reference and its answer is returned.
bool Pick_Equipment_Code(int kind, std::string& code) {
  const auto it = Code_Pickers().find(kind);
  return it != Code_Pickers().end() && it->second && it->second(code);
}

Show_Device_Request& Show_Device_Globals() {
  static Show_Device_Request r;
  return r;
}

void Show_Device_Dialog(int kind, int select_enabled, int row, const std::string& pressure_unit,
                        const std::string& diameter_unit, const std::string& capacity) {
  // The request stays in the shared record after this returns, until the next call overwrites it.
  Show_Device_Request& r = Show_Device_Globals();
  r = {kind, select_enabled, row, pressure_unit, diameter_unit, capacity};
  // Cleared before the view opens, so the flag of an earlier dialog does not linger; with no view
  // set it is still 0 on return.
  Dialog_Flag() = 0;
  if (device_view) device_view(r);
}

// A window name the catalogue lacks gives a spec with that name alone, the rest at its defaults.
Screen_Spec Catalogue_Spec(const std::string& window_name) {
  Screen_Spec s;
  s.window_name = window_name;
  const Screen_Entry* e = Find_By_Window_Name(window_name);
  if (!e) return s;
  s.form_number = e->form_number;
  s.caption = e->caption;
  s.title = e->title;
  s.extension = e->extension;
  if (!e->signatures.empty()) {
    // The first signature is the current one. Of three, the other two become older_signatures,
    // which Read_Last_Inputs accepts as well.
    s.signature = e->signatures.front();
    s.older_signatures.assign(e->signatures.begin() + 1, e->signatures.end());
  }
  s.share_group = e->share_group;
  return s;
}

Calc_Screen* Active_Screen() { return active_screen.data(); }

// Takes the declaration and names the window; the controls are made later, by Form_Load. The body
// reads spec_, since the parameter has been moved from.
Calc_Screen::Calc_Screen(Screen_Spec spec, QWidget* parent) : QWidget(parent), spec_(std::move(spec)) {
  setObjectName(QString::fromStdString(spec_.window_name));
  // Closing deletes the screen, so a pointer that may outlive the window has to be a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  base_caption_ = QString::fromStdString(spec_.caption);
  setWindowTitle(base_caption_);
  Track_Focus();
}

Calc_Screen::~Calc_Screen() {
  // The QPointer would clear itself only while the base class is destroyed; done here, nothing
  // reaches a screen whose own members are already gone.
  if (active_screen == this) active_screen = nullptr;
}

// Here and in the accessors below, the cast gives nullptr for a missing control and for one of
// another type, so callers test the result.
QLineEdit* Calc_Screen::DAT(int i) const { return qobject_cast<QLineEdit*>(Find_Control(this, Role::DAT, i)); }

QComboBox* Calc_Screen::UNIT_LST(int i) const {
  return qobject_cast<QComboBox*>(Find_Control(this, Role::UNIT_LST, i));
}

QComboBox* Calc_Screen::LST(int i) const { return qobject_cast<QComboBox*>(Find_Control(this, Role::LST, i)); }
QLabel* Calc_Screen::CALC(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::CALC, i)); }
QLabel* Calc_Screen::UNITS(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::UNITS, i)); }
QLabel* Calc_Screen::LBL(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::LBL, i)); }
QTabWidget* Calc_Screen::TB() const { return qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, Screen_Tabs)); }
QTabWidget* Calc_Screen::TB(int i) const { return qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, i)); }

// The tab control whose pages are counted by Select_Tab, Step_Tab and Page_Of: the one tagged
// TB_CUT where the screen has it, else TB().
QTabWidget* Calc_Screen::Outer_Tabs() const {
  if (auto* cut = qobject_cast<QTabWidget*>(Find_Control(this, Role::TB_CUT, Screen_Tabs))) return cut;
  return TB();
}

QVBoxLayout* Calc_Screen::Page_Layout(int tab) const {
  return tab >= 0 && tab < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(tab)] : nullptr;
}

void Calc_Screen::Select_Inner_Tab(int inner, int tab) {
  QTabWidget* tabs = TB(inner);
  if (!tabs || tab < 0 || tab >= tabs->count()) return;
  // Qt sends currentChanged only for a real change. Selecting the page already shown sends it by
  // hand, so that the page's handlers run either way.
  if (tabs->currentIndex() == tab)
    emit tabs->currentChanged(tab);
  else
    tabs->setCurrentIndex(tab);
}

// A negative to_page or to_inner leaves that level alone. The outer page is turned first, then the
// inner one on it.
void Calc_Screen::Take_Step(const Tab_Step& step) {
  if (step.to_page >= 0) Select_Tab(step.to_page);
  if (step.to_inner >= 0) Select_Inner_Tab(step.to_inner, step.to_inner_page);
  // The focus goes to the outermost tab control the step names, after both selections, so the
  // arrow keys go on from there.
  if (step.to_page >= 0) {
    if (QTabWidget* outer = Outer_Tabs()) outer->setFocus();
  } else if (QTabWidget* inner = TB(step.to_inner)) {
    inner->setFocus();
  }
}

// An index out of range is ignored. Unlike Select_Inner_Tab, this also takes the focus to the
// tabs, so a caller wanting it on a control must set it afterwards.
void Calc_Screen::Select_Tab(int tab) {
  QTabWidget* tabs = Outer_Tabs();
  if (!tabs || tab < 0 || tab >= tabs->count()) return;
  if (tabs->currentIndex() == tab)
    emit tabs->currentChanged(tab);
  else
    tabs->setCurrentIndex(tab);
  tabs->setFocus();
}

// Moves from a page to the next enabled one in the direction of step, round the ends.
void Calc_Screen::Step_Tab(int from, int step) {
  QTabWidget* tabs = Outer_Tabs();
  if (!tabs || tabs->count() == 0) return;
  const int n = tabs->count();
  int tab = from;
  // At most n tries, so tabs that are all disabled cannot loop for ever; n steps lead back to the
  // page started from.
  for (int k = 0; k < n; ++k) {
    // The second + n is for steps backwards, as % keeps the sign: of 5 tabs, from 0 by -1 gives
    // (-1 + 5) % 5 = 4, and from 4 by 1 gives 0.
    tab = ((tab + step) % n + n) % n;
    if (tabs->isTabEnabled(tab)) break;
  }
  Select_Tab(tab);
}

// Climbs from the control through its parents until one of them is a page of the outer tabs. -1
// means the control lies outside them or there are none, and Focus_Control then turns no page.
int Calc_Screen::Page_Of(const QWidget* control) const {
  QTabWidget* tabs = Outer_Tabs();
  if (!tabs) return -1;
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    const int tab = tabs->indexOf(const_cast<QWidget*>(w));
    if (tab >= 0) return tab;
  }
  return -1;
}

void Calc_Screen::Focus_Control(QWidget* control) {
  if (!control) return;
  refusal_focus_ = control;
  // Rises also when the same control is focused again, which the pointer alone would not show.
  ++refusals_focused_;
  // Turned only from another page: Select_Tab would signal the change again for a page already
  // shown and rerun its handlers.
  if (const int tab = Page_Of(control); tab >= 0 && Outer_Tabs()->currentIndex() != tab) Select_Tab(tab);
  // Then the page of an inner tab control that holds it.
  for (const Inner_Tabs_Spec& in : spec_.inner_tabs)
    if (QTabWidget* inner = TB(in.index))
      for (const QWidget* w = control; w; w = w->parentWidget())
        if (const int tab = inner->indexOf(const_cast<QWidget*>(w)); tab >= 0) {
          if (inner->currentIndex() != tab) Select_Inner_Tab(in.index, tab);
          break;
        }
  // Comes last: Select_Tab gives the focus to the tabs, and a control on a hidden page cannot hold
  // it.
  control->setFocus();
}

// The null test comes first because entries of deleted controls have turned null, and a null
// control would match one of them.
bool Calc_Screen::Shown_Red(const QWidget* control) const {
  return control && std::any_of(coloured_.begin(), coloured_.end(),
                                [control](const QPointer<QWidget>& w) { return w == control; });
}

Flasher* Calc_Screen::Add_Flasher(int interval_ms, bool stopped_by_clear) {
  auto* f = new Flasher(this, interval_ms);
  // The flag is kept beside the flasher. Form_Unload stops flashers whatever it says.
  flashers_.emplace_back(f, stopped_by_clear);
  return f;
}

QPushButton* Calc_Screen::CMD(int i) const { return qobject_cast<QPushButton*>(Find_Control(this, Role::CMD, i)); }
QCheckBox* Calc_Screen::CK(int i) const { return qobject_cast<QCheckBox*>(Find_Control(this, Role::CK, i)); }

QListWidget* Calc_Screen::COMP(int i) const {
  return qobject_cast<QListWidget*>(Find_Control(this, Role::COMP, i));
}

QListWidget* Calc_Screen::CK_LST(int i) const {
  return qobject_cast<QListWidget*>(Find_Control(this, Role::CK_LST, i));
}

Calc_Grid* Calc_Screen::GRD(int i) const { return qobject_cast<Calc_Grid*>(Find_Control(this, Role::GRD, i)); }

QComboBox* Calc_Screen::DAT_LST(int i) const {
  return qobject_cast<QComboBox*>(Find_Control(this, Role::DAT_LST, i));
}

QRadioButton* Calc_Screen::OPT(int i) const {
  return qobject_cast<QRadioButton*>(Find_Control(this, Role::OPT, i));
}

// Looks up the button number the screen declared for the command; nullptr when it declares none or
// the button is not made yet.
QPushButton* Calc_Screen::Command_Button(Command c) const {
  for (const auto& cs : spec_.commands)
    if (cs.command == c) return CMD(cs.index);
  return nullptr;
}

// Adds the heading, the list and its row of buttons to a frame. rowCount() is read again for each,
// so they stack below what the frame already holds.
void Calc_Screen::Build_Component_List(const Component_List_Spec& c, QGridLayout* grid) {
  if (!grid) return;
  if (!c.heading.empty()) grid->addWidget(new QLabel(QString::fromStdString(c.heading)), grid->rowCount(), 0, 1, 3);
  auto* list = new QListWidget;
  Tag_Control(list, Role::COMP, c.index);
  list->setToolTip(QString::fromStdString(c.tooltip));
  if (c.minimum_height > 0) list->setMinimumHeight(c.minimum_height);
  list->installEventFilter(this);
  // The handlers outlive this call, so they hold the index by value and Component_Command looks
  // the declaration up again.
  const int index = c.index;
  connect(list, &QListWidget::itemDoubleClicked, this, Guarded([this, index] { Component_Command(index, 4); }));
  auto* row = new QHBoxLayout;
  struct Button {
    int cmd;
    const char *caption, *tooltip;
  };
  // The place in this table is the command number Component_Command takes: 0 Add, 1 Delete, 2
  // Insert, 3 Clear. Reordering it would wire the captions to other commands.
  const Button buttons[] = {{c.add, "Add", "Click To Add A Component To The List"},
                            {c.remove, "Delete", "Click To Delete A Component From The List"},
                            {c.insert, "Insert", "Click To Insert A Component In The List"},
                            {c.clear, "Clear", "Click To Clear All Components From The List"}};
  for (int command : c.button_order) {
    // A number outside the table, or a command the list declares no button for (negative), is
    // passed over.
    if (command < 0 || command > 3 || buttons[command].cmd < 0) continue;
    auto* b = new QPushButton(QString::fromLatin1(buttons[command].caption));
    Tag_Control(b, Role::CMD, buttons[command].cmd);
    b->setToolTip(QString::fromLatin1(buttons[command].tooltip));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, Guarded([this, index, command] { Component_Command(index, command); }));
    row->addWidget(b);
  }
  grid->addWidget(list, grid->rowCount(), 0, 1, 3);
  grid->addLayout(row, grid->rowCount(), 0, 1, 3);
}

// Links each declared control to the one before it. A missing control is bridged: of A, B, C
// without B, A leads to C.
void Calc_Screen::Declared_Tab_Order() {
  QWidget* previous = nullptr;
  for (const Control_Ref& ref : spec_.tab_order) {
    QWidget* next = Find_Control(this, ref.role, ref.index);
    if (previous && next) setTabOrder(previous, next);
    if (next) previous = next;
  }
}

void Calc_Screen::Tab_Component_Lists() {
  // back() below needs at least one command.
  if (spec_.commands.empty()) return;
  QWidget* previous = CMD(spec_.commands.back().index);
  // A missing control leaves previous where it was, so the chain goes on from the last one found,
  // across lists too.
  auto follow = [&](QWidget* next) {
    if (previous && next) setTabOrder(previous, next);
    if (next) previous = next;
  };
  for (const Component_List_Spec& c : spec_.component_lists) {
    if (!c.tab_after_commands) continue;
    follow(COMP(c.index));
    // In the same order as the button table of Build_Component_List, as button_order indexes both.
    const int cmds[] = {c.add, c.remove, c.insert, c.clear};
    for (int command : c.button_order)
      if (command >= 0 && command <= 3 && cmds[command] >= 0) follow(CMD(cmds[command]));
  }
}

// Sends the control's events through eventFilter; without it Enter, Delete, the double click and
// the select-all on focus do not work for it.
void Calc_Screen::Connect_Input(QWidget* control) { control->installEventFilter(this); }
// Fields from 100 up are results, unless declared input_only or kept by the screen: 12 is an
// input, 104 a result. eventFilter draws the line at 100 too.
bool Calc_Screen::Is_Result(const Field_Spec& f) const { return f.dat >= 100 && !f.input_only && !Keeps_Result(f.dat); }

// 0 Add, 1 Delete, 2 Insert, 3 Clear, 4 edit the entry double-clicked.
void Calc_Screen::Component_Command(int index, int command) {
  QListWidget* list = COMP(index);
  const auto spec = std::find_if(spec_.component_lists.begin(), spec_.component_lists.end(),
                                 [index](const Component_List_Spec& c) { return c.index == index; });
  if (!list || spec == spec_.component_lists.end()) return;
  // Clear needs no editor dialog, so it works where none is set, and it alone passes true to
  // Components_Changed.
  if (command == 3) {
    list->clear();
    Components_Changed(index, true);
    Clear_Form();
    return;
  }
  // The piping-components dialog belongs to another area; without it nothing changes.
  const Component_Editor& e = component_editor;
  // An editor answers 0 when it changed the list. -1 stands for a function that is not set.
  int changed = -1;
  switch (command) {
    case 0: changed = e.add ? e.add(list, spec->segments, spec->fittings) : -1; break;
    case 1: changed = e.remove ? e.remove(list) : -1; break;
    case 2:
      // A negative insert_fittings means that Insert offers the same fittings as Add.
      changed = e.insert ? e.insert(list, spec->segments, spec->insert_fittings < 0 ? spec->fittings : spec->insert_fittings)
                         : -1;
      break;
    case 4: changed = e.edit ? e.edit(list, spec->segments, spec->fittings) : -1; break;
    default: break;
  }
  // With the list unchanged the results still hold, so they are not cleared.
  if (changed != 0) return;
  Components_Changed(index, false);
  Clear_Form();
}

// Readies the screen once; a second call returns at once. The order matters: controls are made
// before the last inputs are read into them, defaults fill only what the inputs left open, and the
// tab order comes when the controls exist.
void Calc_Screen::Form_Load() {
  if (loaded_) return;
  loaded_ = true;
  Is_Calculated = false;
  Results_Shown = false;
  // Stays set until the set-up is through, so code run on the way can tell loading from the user's
  // own changes.
  Is_Loading = true;
  if (spec_.base_cond_screen) Base_Cond_Screen_Open() = true;
  Size_Decimals(spec_.result_decimals_max);
  if (spec_.solve_for_2_toggles) Solve_For_Index_2 = 0;
  Build();
  Place_Form(this, spec_.form_number, 0.5f, 0.5f, 1);
  if (spec_.share_group != 0) Slot_Of(spec_.form_number).Share_Group = spec_.share_group;
  if (QPushButton* help = Command_Button(Command::Help)) Enable_Help(spec_.window_name, help);
  // Filled before the screen's own set-up and the reading of the inputs; later it would wipe out
  // decimals those steps had given.
  std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{3});
  Build_Own();
  // Lists declared after_own_rows wait for Build_Own, so that they land below the rows it adds to
  // the frame.
  for (const Component_List_Spec& c : spec_.component_lists)
    if (QWidget* frame = Find_Control(this, Role::FRM, c.frame); c.after_own_rows && frame)
      Build_Component_List(c, qobject_cast<QGridLayout*>(frame->layout()));
  Free_Page_Keys(this);  // the screen's own buttons too
  Work_Folder = Folders().Ini_Dir;
  // Goes in as the window name and comes back as the file found, whose folder becomes the work
  // folder.
  std::string path = spec_.window_name;
  Read_Last_Inputs(path);
  Work_Folder = Last_Inputs_Folder(path);
  // A default applies only while the last inputs chose no quantity to solve for (index still
  // negative).
  if (spec_.default_solve_for >= 0 && Solve_For_Index < 0) Solve_For_Click(spec_.default_solve_for);
  if (spec_.default_solve_for_2 >= 0 && Solve_For_Index_2 < 0) Solve_For_Click(spec_.default_solve_for_2);
  Build_Result_Grids();
  Check_Starting_Options();
  Set_Up();
  std::vector<int> variant_lists;
  // Several variants may hang on one list; each list is gathered once so that Show_Variant runs
  // once for it.
  for (const Variant_Spec& v : spec_.variants)
    if (std::find(variant_lists.begin(), variant_lists.end(), v.list) == variant_lists.end()) variant_lists.push_back(v.list);
  for (int list : variant_lists) Show_Variant(list);
  Clear_Tooltips(this);  // those the screen's own set-up gave, unless tooltips are shown
  // Tab by the controls' places, every control made by now, the declared orders over it; the
  // typing goes to the first input of the page shown when the window opens.
  Order_Tabs_By_Place(this);
  Declared_Tab_Order();
  Tab_Component_Lists();
  if (layout()) layout()->activate();
  first_input_ = First_Input_Of(this);
  if (first_input_) first_input_->setFocus(Qt::OtherFocusReason);
  // Read by showEvent, which queues the first-paint work while it is set.
  First_Paint_Pending = true;
  Is_Loading = false;
  if (spec_.live_result) Clear_Form();
}

// Reads the last inputs and returns quietly when they read whole, when there are none, or when
// their signature is one the screen declares as not read. Otherwise it falls back on the shipped
// inputs, warns, and remembers the file for Form_Unload. On return path names the user's file even
// when the shipped one was read.
void Calc_Screen::Read_Last_Inputs(std::string& path) {
  const std::string signature = Find_Last_Inputs(path);
  auto named = [&](const std::string& s) {
    return s == spec_.signature || std::find(spec_.older_signatures.begin(), spec_.older_signatures.end(), s) !=
                                       spec_.older_signatures.end();
  };
  auto not_read = [&](const std::string& s) {
    return std::find(spec_.last_inputs_not_read.begin(), spec_.last_inputs_not_read.end(), s) !=
           spec_.last_inputs_not_read.end();
  };
  if (named(signature) && !not_read(signature) && Is_Own_File(path, signature)) {
    // A file that fails here goes on to the damage handling below, not to a return.
    if (Read_Calc_File(path) && file_damage_ == File_Damage::None) return;
  } else if (!Name_Taken(path) || not_read(signature)) {
    return;  // none, or one this screen leaves alone
  }
  // A damaged last-inputs file (a line that is not its kind, a cut, a signature of no layout,
  // a file of its name that is not the screen's own) is told once, naming it, with what the screen shows instead: the inputs shipped with the
  // program when they read whole, else what could be read.
  const File_Damage damage = file_damage_;
  // Cleared so that what is seen after the second reading is the shipped file's own damage.
  file_damage_ = File_Damage::None;
  std::string shipped = spec_.window_name;
  // The folder is shared by the whole program, so it is put back right after the one search that
  // needs it empty.
  const std::string saved_ini = Folders().Ini_Dir;
  Folders().Ini_Dir.clear();  // the program folder's copy alone
  const std::string shipped_signature = Find_Last_Inputs(shipped);
  Folders().Ini_Dir = saved_ini;
  // Damage to single lines means the rest was taken; with other damage the controls are taken to
  // show their starting values.
  std::string shows = damage == File_Damage::Lines ? "What Could Be Read From It" : "Its Starting Values";
  // rfind from 0 is a prefix test: the file must lie in the shipped folder, and must not be the
  // damaged one again. Its signature has to pass the same tests as the user's file.
  if (!Shipped_Inputs_Dir().empty() && shipped.rfind(Shipped_Inputs_Dir(), 0) == 0 && shipped != path && named(shipped_signature) && !not_read(shipped_signature) &&
      Is_Own_File(shipped, shipped_signature) && Name_Taken(shipped)) {
    if (Read_Calc_File(shipped) && file_damage_ == File_Damage::None) shows = "The Inputs Shipped With The Program";
    file_damage_ = File_Damage::None;
  }
  Msg().Warning("The Last Inputs File " + path + " Is Damaged - The Screen Shows " + shows + " Instead...");
  // Form_Unload replaces this file with good inputs, even after Cancel.
  damaged_last_inputs_ = path;
}

void Calc_Screen::Check_Starting_Options() {
  for (const Option_Spec& o : spec_.options) {
    if (!o.starts_checked) continue;
    // Buttons belong together when both frame and group match. One already checked, by the last
    // inputs for instance, wins over starts_checked.
    const bool any = std::any_of(spec_.options.begin(), spec_.options.end(), [&](const Option_Spec& p) {
      return p.frame == o.frame && p.group == o.group && OPT(p.index) && OPT(p.index)->isChecked();
    });
    if (QRadioButton* button = OPT(o.index); button && !any) button->setChecked(true);
  }
}

void Calc_Screen::Device_Picked(int dat) {
  Show_Device_Values(*this, dat, true);
  Code_Picked(dat);
}

void Calc_Screen::Set_File_Caption() {
  setWindowTitle(QString::fromStdString(spec_.title + " - ") +
                 Shown_Path(Calc_File_Path) + QStringLiteral("..."));
}

// Makes a row that is chosen at print time: a negative style prints that no match was performed, 0
// the matching text, a higher one the other text.
Report_Row Report_Match_Comments(std::function<int(const Calc_Print_Data&)> style, std::string matching,
                                 std::string all) {
  Report_Row row;
  row.kind = Report_Kind::Rows;
  // The texts and the function are moved into the closure, since the row is expanded after this
  // call has ended.
  row.expand = [style = std::move(style), matching = std::move(matching), all = std::move(all)](const Calc_Print_Data& s) {
    const int kind = style(s);
    if (kind < 0) return std::vector<Report_Row>{Report_Status("*** No Match Performed ***", Report_When::Always)};
    return std::vector<Report_Row>{Report_Text("Comments:"), Report_Text(kind == 0 ? matching : all)};
  };
  return row;
}

// Returning true swallows the event; false lets the control handle it as well. The role is the
// control's object name, so a renamed control drops out of this handling.
bool Calc_Screen::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  const QString role = w->objectName();
  const int index = Control_Index(w);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (role == QLatin1String("CK") || role == QLatin1String("OPT")) {
        // Enter moves on from a check box or option; other keys, such as Space, stay with the
        // control.
        if (Is_Enter(k)) {
          Next_Field(w);
          return true;
        }
        return false;
      }
      const bool input = (role == QLatin1String("DAT") && index < 100) || role == QLatin1String("UNIT_LST") ||
                         role == QLatin1String("DAT_LST") || role == QLatin1String("LST");
      if (!input) return false;
      // A screen whose result follows the typing shows a refusal in its result while the value
      // is typed; when the typing ends by the keyboard (Enter, Tab, Shift+Tab) the refusal is
      // said as Calculate says it, and the focus stays on the field refused.
      if (spec_.live_result && (Is_Enter(k) || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
          Frame_Checks_Inputs() && Frame_Input_Refusal()) {
        Calculate();
        return true;
      }
      if (Is_Enter(k)) {
        // Enter calculates when Is_Calculated is set and moves to the next field otherwise. Where
        // the result follows the typing there is nothing to ask for, so it moves on in both cases.
        if (Is_Calculated && !spec_.live_result)
          Calculate();
        else
          Next_Field(w);
        return true;
      }
      // Results go stale through an edit of the text (textEdited), a pick, a unit change or
      // the Delete key; keys that only move the focus (Tab, Shift+Tab, Esc) change nothing.
      if (role != QLatin1String("LST") && k->key() == Qt::Key_Delete) Clear_Form();
      // The key goes on to the control, which does the actual editing.
      return false;
    }
    case QEvent::MouseButtonDblClick:
      // Works on result fields too, unlike the key handling above, which stops at 100.
      if (role == QLatin1String("DAT")) {
        Edit_Field_Decimals(index);
        return true;
      }
      return false;
    case QEvent::MouseButtonPress:
      if (role == QLatin1String("CALC")) {
        // A click on a quantity's label makes it the one to solve for; where the screen lets it
        // toggle, a click can switch solving off.
        if (Toggles_Off(index))
          Solve_For_Off();
        else
          Solve_For_Click(index);
        return true;
      }
      return false;
    case QEvent::FocusIn:
      if (role == QLatin1String("DAT") && index < 100) {
        QPointer<QLineEdit> e = qobject_cast<QLineEdit*>(w);
        // Put off until the event loop runs again: the mouse press that gave the focus would
        // otherwise set the caret and undo the selection. The field is the timer's context, so
        // nothing runs once it is deleted.
        QTimer::singleShot(0, e, [e] {
          if (e) e->selectAll();
        });
      }
      return false;
    default:
      return false;
  }
}

void Calc_Screen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first-paint work moves the window and takes shared values: done from the event loop
  // after the window is shown, never from inside a paint, where moving the window would
  // leave strips of other windows on the screen. The changed mark is not touched: only Open
  // and Save clear it.
  if (First_Paint_Pending) {
    // Bound to this, so it is dropped if the screen is deleted first. A second show before it runs
    // queues it twice, and Form_First_Paint then returns at once.
    QTimer::singleShot(0, this, [this] {
      Form_First_Paint();
      // Shown at its size, with what it took from other screens: the typing goes to the first
      // input as the window now reads, unless the user has moved on.
      if (first_input_ && focusWidget() == first_input_)
        if (QWidget* first = First_Input_Of(this); first && first != first_input_) first->setFocus(Qt::OtherFocusReason);
      first_input_ = nullptr;
    });
    Device_Picks_First_Shown(*this);
  }
}

void Calc_Screen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The event also comes when the window loses its activation; isActiveWindow() leaves that case
  // out.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void Calc_Screen::Activate() {
  if (active_screen == this) return;
  if (active_screen) active_screen->Form_Deactivate();
  active_screen = this;
}

void Calc_Screen::Form_First_Paint() {
  if (!First_Paint_Pending) return;
  // Cleared before the work, so that events it causes cannot start it again.
  First_Paint_Pending = false;
  // The screen that was active publishes before this one takes.
  Activate();
  if (qobject_cast<QMdiSubWindow*>(parentWidget())) Reposition_Form(this, spec_.form_number);
  // With preference 2 at 0 sharing is off, here as in Form_Deactivate. The parts None and Passive
  // take nothing.
  if (Pref_Option(2) == 0 || spec_.share_part == Share_Part::None || spec_.share_part == Share_Part::Passive) return;
  // A share_block of 0 means the screen shares through its own group's block.
  const int block = spec_.share_block != 0 ? spec_.share_block : spec_.share_group;
  // A screen taking another group's block takes it only while a screen of that group is open.
  const int s = block == spec_.share_group ? Share_State(spec_.form_number) : Share_State(spec_.form_number, block);
  const Share_Hooks hooks = {[this] { return Patm_Method(); }, [this](int c) { Set_Patm(c); },
                             [this] { return ZF_Method(); }, [this](int c) { Set_ZF(c); }};
  if (spec_.share_part == Share_Part::Full) {
    // For a Full screen, state 2 copies the controls of its twin and state 1 takes the linked
    // values. The other parts take the links in either state and never copy.
    if (s == 2)
      Copy_Form_Controls(this, spec_.twin_copy_leaves);
    else if (s == 1) {
      Take_Links(this, block, spec_.share, hooks);
      Pick_Shared_Codes(block);
      Shared_Taken();
    }
  } else if (s != 0) {
    Take_Links(this, block, spec_.share, hooks);
    Pick_Shared_Codes(block);
    Shared_Taken();
  }
  // A screen that copied another one's controls solves for the quantity its underlined label
  // now shows, not for the one its own last inputs had chosen.
  for (int i : spec_.solve_for) {
    QLabel* l = CALC(i);
    // The underline marks the quantity solved for. Solve_For_Click runs only when it differs from
    // the index held, and for the first such label alone.
    if (l && l->font().underline() && i != Solve_For_Index) {
      Solve_For_Click(i);
      break;
    }
  }
  for (int i : spec_.solve_for_2) {
    QLabel* l = CALC(i);
    if (l && l->font().underline() && i != Solve_For_Index_2) {
      Solve_For_Click(i);
      break;
    }
  }
}

// A code taken into a code list is handled as a pick of it, after every other shared value: a
// table pipe shows its own wall, locked, over the wall shared with it, whether or not the
// diameter unit that came with it changed the list's unit.
void Calc_Screen::Pick_Shared_Codes(int block) {
  Shared_Block& b = Shared_Values(block);
  for (const Share_Link& l : spec_.share) {
    // count() is asked before b[l.field] is read, as the brackets would add an empty entry to the
    // shared block.
    if (!l.take || l.kind != Share_Link::Kind::Text || l.role != Role::DAT_LST || !b.count(l.field)) continue;
    std::string code = b[l.field];
    if (Trim_Null(code).empty()) continue;
    // A code list has the number of the field it belongs to, so the link's index finds the field.
    for (const Field_Spec& f : spec_.fields)
      if (f.dat == l.index && !f.code_list.empty()) Code_Picked(f.dat);
  }
}

void Calc_Screen::Form_Deactivate() {
  // A cancelled screen publishes nothing, so values the user threw away do not reach other
  // screens.
  if (Cancel_Pressed || Pref_Option(2) == 0) return;
  const int block = spec_.share_block != 0 ? spec_.share_block : spec_.share_group;
  // Publishing only reads the two methods, so the setting hooks are left null.
  const Share_Hooks hooks = {[this] { return Patm_Method(); }, nullptr, [this] { return ZF_Method(); }, nullptr};
  if (spec_.share_part == Share_Part::Full) {
    Set_Share_Source(spec_.form_number, this);
    // Cleared before publishing, so that no value of an earlier screen survives beside the new
    // ones. A Light screen only adds its links to what is there.
    Clear_Shared(spec_.share_group);
    Publish_Links(this, block, spec_.share, hooks);
  } else if (spec_.share_part == Share_Part::Light) {
    Publish_Links(this, block, spec_.share, hooks);
  }
}

void Calc_Screen::closeEvent(QCloseEvent* event) {
  // The question is for the close box: a close by command, or one after Form_Unload has run,
  // passes straight through.
  if (spec_.close_box_asks && !closing_by_command_ && !unloaded_ && Closing_Loses_Changes()) {
    const Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To Calculation File Before Closing...", Title_Message,
                                             Msg_Icon::Question);
    const Save_Result saved = a == Msg_Answer::Yes ? Save_Calc_File(Calc_File_Path) : Save_Result{};
    // Cancel and a failed save both keep the window open with its data; the failure is told with
    // its reason.
    if (a == Msg_Answer::Cancel || !saved) {
      if (a == Msg_Answer::Yes) Msg().Error(Save_Error_Message(Calc_File_Path, saved.problem));
      event->ignore();
      return;
    }
  }
  closing_by_command_ = false;
  Form_Unload();
  QWidget::closeEvent(event);
}

void Calc_Screen::Form_Unload() {
  // Runs once, whether called by closeEvent or from elsewhere, so the inputs are not written a
  // second time from a closing window.
  if (unloaded_) return;
  unloaded_ = true;
  // Damaged last inputs, told at the opening, are replaced by the screen's own however it
  // closes, the damaged file kept in the trash, so that the next opening is not told again.
  const std::string own = Work_Folder + spec_.window_name + ".ini";
  const bool damaged = !damaged_last_inputs_.empty();
  // After Cancel nothing is written, unless a damaged file has to be replaced.
  if (!Cancel_Pressed || damaged) {
    Calc_Writer w;
    Write_File(w);
    if (!Cancel_Pressed) {
      // The last inputs are written quietly; a failure does not keep the window open. Into the
      // shipped folders a start stood in with, for a user's own that could not be made (which the
      // start told), nothing is written, and nothing more said.
      const Save_Result written =
          damaged_last_inputs_ == own ? Replace_Keeping_Old(own, w.Bytes()) : Write_File_Safely(own, w.Bytes());
      // A failure is told only by screens that declare last_inputs_reported.
      if (!written && spec_.last_inputs_reported && !In_Unwritten_Folder(own))
        Msg().Error(Save_Error_Message(own, written.problem));
    }
    // Covers what the write above did not: after Cancel, or when the damaged file lies elsewhere
    // than own. Otherwise it has been replaced already.
    if (damaged && (Cancel_Pressed || damaged_last_inputs_ != own)) Replace_Keeping_Old(damaged_last_inputs_, w.Bytes());
  }
  for (const auto& [flasher, by_clear] : flashers_)
    if (flasher) flasher->Stop();
  QTabWidget* tb = Outer_Tabs();
  // Passes on the page shown, 0 for a screen without tabs.
  Close_Form(this, spec_.form_number, tb ? tb->currentIndex() : 0, 1);
  if (spec_.base_cond_screen) Base_Cond_Screen_Open() = false;
  // With no active screen left, the next one to become active does not ask this closed one to
  // publish.
  if (active_screen == this) active_screen = nullptr;
}

}  // namespace kx
