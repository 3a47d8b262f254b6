// The Calculate path of every screen: the commands, the frame's checks before and after a
// run, the snapshot a calculation reads, its outcome shown, and the results made stale; and the
// record a report prints from, taken from the window as the snapshot is.
#include "app/frame/calc_screen.h"
#include "app/frame/calc_screen_parts.h"
#include "app/frame/calc_grid.h"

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

namespace {
// A field showing a text the last calculation put there, for as long as it shows that text.
constexpr const char* Result_Text_Property = "kxResultText";

// The quantity solved for still showing the last case's answer: a refusal or a stopped run
// empties it, or it would read as the answer to the inputs beside it (Hoop Stress kept 40000.000
// beside a refused pressure). A value the user typed there, never calculated, is kept: it is an
// input again once another quantity is solved for.
void Clear_Last_Solved_Results(Calc_Screen& s) {
  for (const Field_Spec& f : s.Spec().fields) {
    if (f.dat >= 100 || f.calc < 0 || (f.calc != s.Solve_For_Index && f.calc != s.Solve_For_Index_2)) continue;
    QLineEdit* e = s.DAT(f.dat);
    if (Calc_Screen::Shows_Its_Result(e)) e->clear();
  }
}
}  // namespace

bool Calc_Screen::Shows_Its_Result(const QWidget* control) {
  const auto* e = qobject_cast<const QLineEdit*>(control);
  if (!e || e->text().isEmpty()) return false;
  const QVariant shown = e->property(Result_Text_Property);
  return shown.isValid() && shown.toString() == e->text();
}

bool Calc_Screen::Clears_Result(int dat) const {
  // A device's value from its table (a rated factor) shows the code's device, no case's result.
  for (const Device_Pick_Spec& p : spec_.device_picks)
    for (const Device_Fill& fill : p.fills)
      if (fill.dat == dat && !fill.input) return false;
  return std::any_of(spec_.fields.begin(), spec_.fields.end(),
                     [&](const Field_Spec& f) { return f.dat == dat && Is_Result(f); });
}

bool& Calc_Screen::Frame_Checks_Inputs() {
  static bool on = true;
  return on;
}

void Calc_Screen::Run_Command(Command c) {
  switch (c) {
    case Command::Calculate:
      Calculate();
      break;
    case Command::Open:
      Open_Calc_File(1);  // the caption follows the file read
      break;
    case Command::Save: {
      // Inputs as they were opened or last saved still show the results their file holds.
      if (spec_.save_asks_to_calculate && !Results_Shown && (Inputs_Changed || Calc_File_Path.empty())) {
        const Msg_Answer a =
            Msg().Yes_No_Cancel("Calculate Results Before Saving...", Title_Message, Msg_Icon::Question);
        if (a == Msg_Answer::Cancel) break;
        if (a == Msg_Answer::Yes) {
          Calculate();
          QCoreApplication::processEvents();
        }
      }
      const std::string previous = Calc_File_Path;
      if (!Open_Calc_File(2)) break;
      if (const Save_Result saved = Save_Calc_File(Calc_File_Path)) {
        Set_File_Caption();
        Inputs_Changed = false;
      } else {
        // The old file (if any) is where it was; the screen keeps its changes and its file.
        Msg().Error(Save_Error_Message(Calc_File_Path, saved.problem));
        Calc_File_Path = previous;
        Inputs_Changed = true;
      }
      break;
    }
    case Command::Print: {
      Print_Window_Name() = spec_.window_name;
      auto print_settings = [this] {
        Dialog_Flag() = 0;
        if (print_settings_dialog) {
          print_settings_dialog();
        } else if (!Show_Print_Settings(this)) {
          Dialog_Flag() = -1;
        }
        return Dialog_Flag() == 0;
      };
      if (spec_.report.styles.empty()) {
        if (print_settings()) Print_As_Calculated(*this);
      } else if (const int style = Choose_Report_Style(this, spec_.report.styles, print_settings); style >= 0) {
        Report_Style() = static_cast<std::int16_t>(style);
        Print_As_Calculated(*this);
      }
      break;
    }
    case Command::Close:
      if (Closing_Loses_Changes()) {
        const Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To Calculation File Before Closing...",
                                                 Title_Message, Msg_Icon::Question);
        if (a == Msg_Answer::Cancel) return;
        if (a == Msg_Answer::Yes)
          if (const Save_Result saved = Save_Calc_File(Calc_File_Path); !saved) {
            Msg().Error(Save_Error_Message(Calc_File_Path, saved.problem));
            return;  // closing now would lose the changes
          }
      }
      Before_Close(c);
      Cancel_Pressed = false;
      closing_by_command_ = true;
      if (!Frame_Of(this)->close()) closing_by_command_ = false;
      break;
    case Command::Cancel:
      Before_Close(c);
      Cancel_Pressed = true;
      closing_by_command_ = true;
      if (!Frame_Of(this)->close()) closing_by_command_ = false;
      break;
    case Command::Clear:
      Clear_All();
      break;
    case Command::Notes:
      Edit_Notes(Notes);
      break;
    case Command::Help:
      if (help_opener)
        help_opener(spec_.window_name);
      else
        Show_Help(spec_.window_name);
      break;
    case Command::Base_Conditions:
      Dialog_Flag() = -1;
      // The gas area's screens install the dialog at start-up.
      if (base_cond_dialog) base_cond_dialog(Screen_Gas_Record);
      if (Dialog_Flag() == 0) {
        Set_Patm(Screen_Gas_Record.Patm_Method);
        Clear_Form();
      }
      break;
  }
}

const std::string& Calc_Screen::Calc_Error_Message() const {
  return spec_.calc_error_text.empty() ? Calc_Error_Text : spec_.calc_error_text;
}

void Calc_Screen::Empty_Results() {
  // Whatever the calculation wrote before the fault is no result, nor a note of one.
  for (const auto& f : spec_.fields)
    if (Is_Result(f)) Set_Control_Text(Find_Control(this, Role::DAT, f.dat), "");
  for (const auto& [role, index] : spec_.result_notes)
    if (QWidget* w = Find_Control(this, role, index)) w->hide();
  Results_Shown = false;
  if (QPushButton* b = Command_Button(Command::Calculate)) b->setText(QString::fromLatin1(Stale_Caption));
}

bool Calc_Screen::Run_Guarded(const std::function<void()>& step) {
  const QPointer<Calc_Screen> self(this);
  return Run_Guarded_Command(step, Calc_Error_Message(), [self] {
    if (!self) return;
    self->Empty_Results();
    Clear_Last_Solved_Results(*self);
  });
}

void Calc_Screen::Calculate() { Run_Checked([this] { Run_Calculation(true); }); }

void Calc_Screen::Run_Checked(const std::function<void()>& run) {
  if (spec_.calculation_pending) {
    Msg().Message("The " + spec_.title + " Calculation Is Not Available In This Version...");
    return;
  }
  const bool changed = Inputs_Changed;
  struct Keep_Mark {
    Calc_Screen& s;
    bool changed;
    ~Keep_Mark() {
      if (s.spec_.calculation_keeps_changed_mark) s.Inputs_Changed = changed;
    }
  } keep{*this, changed};
  Clear_Form();
  Is_Calculated = true;
  // Inputs no engineer could mean never reach the screen's calculation.
  if (Frame_Checks_Inputs())
    if (const std::optional<Input_Refusal> refused = Frame_Input_Refusal()) {
      // What the screen works out among its inputs is no value of this case either (the
      // field solved for keeps its value, as an edit leaves it).
      for (const Field_Spec& f : spec_.fields)
        if (QLineEdit* e = f.dat < 100 ? DAT(f.dat) : nullptr;
            e && e->property("kxCalculated").toBool() &&
            !(f.calc >= 0 && (f.calc == Solve_For_Index || f.calc == Solve_For_Index_2)))
          e->clear();
      Clear_Last_Solved_Results(*this);
      Msg().Error(refused->message);
      Focus_Control(Find_Control(this, refused->control.role, refused->control.index));
      if (Calc_Grid* grid = refused->control.role == Role::GRD ? GRD(refused->control.index) : nullptr)
        grid->Set_Current(refused->row, refused->col);
      else if (auto* table = qobject_cast<QTableWidget*>(Find_Control(this, refused->control.role, refused->control.index)))
        table->setCurrentCell(refused->row, refused->col);
      return;
    }
  // A quantity solved for is held to what its row takes as an input: a temperature solved at
  // absolute zero or past the gas methods' range, a negative length, an efficiency above 100 %
  // is no answer. The error names it by the focus.
  QPointer<QWidget> impossible;
  const bool ran = Run_Guarded([&] {
    run();
    if (Results_Shown)
      if (const std::optional<Control_Ref> solved = Unphysical_Solved_Value()) {
        impossible = Find_Control(this, solved->role, solved->index);
        throw Calc_Fault{};
      }
  });
  if (!ran && impossible) Focus_Control(impossible);
}

bool Calc_Screen::Input_Error(int dat, const std::string& message, bool report) {
  if (report) {
    Msg().Error(message);
    Focus_Control(DAT(dat));
  }
  return false;
}

double Calc_Screen::Value_Of(int dat) const {
  const QLineEdit* e = DAT(dat);
  if (!e) return 0.0;
  // A result a file gave, not shown since: what the file held, for the writers of a screen's
  // own lines as for the declared ones.
  if (const auto held = held_results_.find(dat); held != held_results_.end() && e->text().trimmed().isEmpty())
    return Text_To_Value(held->second);
  return Text_To_Value(Value_Text(e));
}

float Calc_Screen::Single_Value_Of(int dat) const { return static_cast<float>(Single_Range(Value_Of(dat))); }

void Calc_Screen::Show_Result(int dat, double value, const std::string& unit) {
  Single_Range(value);  // a value beyond the Single range is no result
  QLineEdit* e = DAT(dat);
  if (!e) return;
  std::string text = Result_Value_Text(value, Decimals_Of(dat));
  if (Unusable_Result_Text(text)) throw Calc_Fault{};  // more digits than a field shows, a marker
  if (!unit.empty() || dat >= 100) text += " " + unit;
  e->setText(QString::fromStdString(text));
  e->setProperty(Result_Text_Property, e->text());
}

Calc_Snapshot Calc_Screen::Snapshot(bool report) const {
  Calc_Snapshot snap;
  snap.decimals = Field_Decimals;
  snap.solve_for = Solve_For_Index;
  snap.zf_method = Screen_Gas_Record.ZF_Method;
  snap.solve_for_2 = Solve_For_Index_2;
  snap.report = report;
  snap.switches = Run_Switches_Of(Pref_Options());
  for (QWidget* w : findChildren<QWidget*>()) {
    const std::optional<Role> role = Control_Role(w);
    if (!role) continue;
    const int index = Control_Index(w);
    if (index < 0) continue;
    Control_State state;
    state.text = Value_Text(w);
    if (Own_Property(w, "kxDate").toBool()) state.code = Day_Number_Of_Text(state.text);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      // A text typed over an editable list's entry is the user's, not the entry's: no code.
      const int at = combo->currentIndex();
      const bool typed_over = at >= 0 && combo->isEditable() && combo->currentText() != combo->itemText(at);
      state.code = at < 0 || typed_over ? -1 : combo->currentData().toInt();
      if (at >= 0 && !typed_over) state.entry = at;
    } else if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable()) {
      state.checked = box->isChecked();
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      state.code = tabs->currentIndex();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) state.lines.push_back(list->item(i)->text().toStdString());
      if (*role == Role::CK_LST) state.codes = Check_List_Codes(list);
    } else if (auto* grid = qobject_cast<Calc_Grid*>(w)) {
      state.lines = grid->Cells();
      state.code = grid->Data_Columns();
      for (size_t slot = 0; slot < grid->Spec().units.size(); ++slot) state.units.push_back(grid->Unit(static_cast<int>(slot)));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      // A plain table: every cell, row 0 and column 0 included, and each row's data (the
      // Qt::UserRole of its first cell).
      state.code = table->columnCount();
      for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
          const QTableWidgetItem* it = table->item(r, c);
          state.lines.push_back(it ? it->text().toStdString() : std::string());
        }
        const QTableWidgetItem* first = table->item(r, 0);
        const QVariant data = first ? first->data(Qt::UserRole) : QVariant();
        state.row_data.push_back(data.isValid() ? data.toInt() : -1);
      }
    }
    snap.Set(*role, index, std::move(state));
  }
  if (spec_.gas_record) {
    Calc_Writer gas;
    Write_Gas_Record(gas, Screen_Gas_Record);
    const std::string& bytes = gas.Bytes();
    for (size_t at = 0; at < bytes.size();) {
      const size_t end = bytes.find("\r\n", at);
      snap.gas_lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? bytes.size() : end + 2;
    }
  }
  return snap;
}

bool Calc_Screen::Show_Outcome(const Calc_Outcome& run, bool report) {
  // What the run states of its results (a gas velocity beside the sonic one) may make its
  // completion a refusal: the rules of usable results hold for every screen here.
  Calc_Outcome outcome = run;
  outcome.Refuse_Broken_Rules();
  auto control = [this](const std::optional<Control_Ref>& c) {
    return c ? Find_Control(this, c->role, c->index) : nullptr;
  };
  if (outcome.status == Calc_Outcome::Status::Refused || outcome.status == Calc_Outcome::Status::Stopped)
    Clear_Last_Solved_Results(*this);
  if (outcome.status == Calc_Outcome::Status::Refused && report) {
    Msg().Error(outcome.message);
    Focus_Control(control(outcome.focus));
  }
  if (outcome.status == Calc_Outcome::Status::Refused && !report && spec_.live_result)
    Show_Live_Refusal(outcome.message);
  if (outcome.status == Calc_Outcome::Status::Stopped) Focus_Control(control(outcome.focus));
  if (!outcome.Done()) return false;
  for (const Result_Text& r : outcome.results) {
    QWidget* w = Find_Control(this, r.control.role, r.control.index);
    if (!w) continue;
    const QString text = QString::fromStdString(r.text);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
      combo->setEditText(text);
    else
      Set_Control_Text(w, r.text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setProperty(Result_Text_Property, e->text());
    if (r.show) w->show();
    if (r.color == Result_Color::Red) {
      const bool yellow = w->property("kxCalculated").toBool();
      w->setStyleSheet(yellow ? QStringLiteral("background-color: #ffff00; color: red;") : QStringLiteral("color: red;"));
      coloured_.emplace_back(w);
    }
  }
  Results_Done();
  return true;
}

void Calc_Screen::Show_Live_Refusal(const std::string& message) {
  bool first = true;
  for (const auto& f : spec_.fields)
    if (Is_Result(f)) {
      Set_Control_Text(Find_Control(this, Role::DAT, f.dat), first ? message : "");
      first = false;
    }
  Results_Shown = false;
}

void Calc_Screen::Results_Done() {
  Results_Shown = true;
  held_results_.clear();
  if (QPushButton* b = Command_Button(Command::Calculate)) b->setText(QString::fromLatin1(Calc_Caption));
}

void Calc_Screen::Clear_Form() {
  Inputs_Changed = true;
  if (Is_Loading) return;
  // A result a file held that is an input now (another quantity is solved for): what the file
  // held is the value the user works with, shown in its field.
  for (auto held = held_results_.begin(); held != held_results_.end();) {
    QLineEdit* e = DAT(held->first);
    if (e && Keeps_Result(held->first) && e->text().trimmed().isEmpty()) {
      e->setText(QString::fromStdString(held->second));
      held = held_results_.erase(held);
    } else {
      ++held;
    }
  }
  if (holding_results_ == 0) held_results_.clear();
  // The field solved for keeps its value: the next run starts from it, and a value a file
  // gave it stays until the user changes it. (Every change of an input comes here: a result
  // box already empty is left as it is, not laid out and announced again.)
  for (const auto& f : spec_.fields)
    if (Is_Result(f))
      if (QWidget* w = Find_Control(this, Role::DAT, f.dat)) {
        if (const auto* e = qobject_cast<const QLineEdit*>(w); e && e->text().isEmpty()) continue;
        Set_Control_Text(w, "");
      }
  for (const auto& [role, index] : spec_.result_notes)
    if (QWidget* w = Find_Control(this, role, index)) w->hide();
  // Colours belong to the results they marked; a calculated field stays yellow.
  for (const QPointer<QWidget>& w : coloured_)
    if (w) w->setStyleSheet(w->property("kxCalculated").toBool() ? QStringLiteral("background-color: #ffff00;") : QString());
  coloured_.clear();
  for (const auto& [flasher, by_clear] : flashers_)
    if (flasher && by_clear) flasher->Stop();
  Results_Cleared();
  Results_Shown = false;
  if (QPushButton* b = Command_Button(Command::Calculate)) b->setText(QString::fromLatin1(Stale_Caption));
  if (spec_.live_result && !live_running_) {
    live_running_ = true;
    try {
      // What the frame refuses is converted no more than Calculate would take it: the result
      // says so, never what part of the text reads as.
      if (const std::optional<Input_Refusal> refused = Frame_Checks_Inputs() ? Frame_Input_Refusal() : std::nullopt)
        Show_Live_Refusal(refused->message);
      else
        Run_Calculation(false);
    } catch (...) {
      for (const auto& f : spec_.fields)
        if (Is_Result(f))
          Set_Control_Text(Find_Control(this, Role::DAT, f.dat), "");
      Results_Shown = false;
    }
    live_running_ = false;
  }
}

QWidget* Calc_Screen::Value_Control(const Field_Spec& f) const {
  return Find_Control(this, f.code_list.empty() && f.choices.empty() ? Role::DAT : Role::DAT_LST, f.dat);
}

void Calc_Screen::Clear_All() {
  Is_Calculated = false;
  for (const Input_Grid_Spec& g : spec_.grids)
    if (Calc_Grid* grid = GRD(g.index)) grid->Make_Header(true);
  for (const auto& f : spec_.fields) {
    if (f.dat >= 100 || f.kept_by_clear) continue;
    // A row is its text box or its list, never both (two rows may share an index).
    if (auto* codes = qobject_cast<QComboBox*>(Value_Control(f)))
      codes->setEditText(QString());
    else if (QLineEdit* e = DAT(f.dat))
      e->clear();
  }
  for (const auto& l : spec_.lists) {
    if (l.data_list) {
      if (l.kept_by_clear) continue;
      if (auto* c = qobject_cast<QComboBox*>(Find_Control(this, Role::DAT_LST, l.index)); c && c->count() > 0)
        c->setCurrentIndex(std::max(l.default_entry, 0));
    } else if (QComboBox* c = LST(l.index); c && !l.kept_by_clear && l.default_entry < c->count()) {
      c->setCurrentIndex(l.default_entry);
    }
  }
  for (const auto& c : spec_.checks)
    if (QCheckBox* b = CK(c.index); b && !c.kept_by_clear) b->setChecked(c.default_checked);
  for (const Check_List_Spec& c : spec_.check_lists)
    if (QListWidget* list = CK_LST(c.index))
      for (int i = 0; i < list->count(); ++i) Set_Entry_Checked(list, i, false);
  for (const auto& c : spec_.component_lists)
    if (QListWidget* list = COMP(c.index); list && !c.kept_by_clear) {
      list->clear();
      Components_Changed(c.index, true);
    }
  // Component lists a screen builds itself, not declared, are emptied as well.
  for (auto* list : findChildren<QListWidget*>()) {
    if (list->objectName() != QLatin1String(Role_Name(Role::COMP))) continue;
    const int index = Control_Index(list);
    bool declared = false;
    for (const auto& c : spec_.component_lists) declared = declared || c.index == index;
    if (!declared) list->clear();
  }
  Notes = Notes_Texts{};
  Device_Picks_Cleared(*this);
  Inputs_Cleared();
  Clear_Form();
  if (spec_.default_solve_for >= 0) Solve_For_Click(spec_.default_solve_for);
  if (spec_.default_solve_for_2 >= 0) Solve_For_Click(spec_.default_solve_for_2);
}

void Calc_Screen::CK_Calc() {
  if (Is_Loading) {
    Inputs_Changed = true;
    return;
  }
  if (Is_Calculated)
    Calculate();
  else
    Clear_Form();
}

void Calc_Screen::Print_Calc() {
  Printer_Surface_Scope printer;
  Print_Report(spec_.report, Report_Record());
}

// The Print command's report. Without a completed calculation the field solved for holds no
// result of the inputs shown: a file's value, or an earlier run's before a refused or stopped
// one. The report prints it empty, as it prints the emptied results, beside its "Not
// Completed" status; the screen keeps showing it, for the next run to start from.
void Print_As_Calculated(Calc_Screen& s) {
  Calc_Print_Data record = s.Report_Record();
  if (!record.results_shown) {
    for (const Field_Spec& f : s.Spec().fields) {
      if (f.calc < 0 || (f.calc != s.Solve_For_Index && f.calc != s.Solve_For_Index_2)) continue;
      Role role = Role::DAT;
      QWidget* w = s.DAT(f.dat);
      if (!w) {
        role = Role::DAT_LST;
        w = s.DAT_LST(f.dat);
      }
      // A list of fixed entries has no empty text to show.
      auto* combo = qobject_cast<QComboBox*>(w);
      if (!w || (combo && !combo->isEditable()) || !record.Has(role, f.dat)) continue;
      Control_State& state = record.shown.controls[{role, f.dat}];
      if (QString::fromStdString(state.text).trimmed().isEmpty()) continue;
      state.text.clear();
      state.exact.clear();
      if (combo) state.entry = -1;  // an empty text over the entry is no entry
    }
  }
  Printer_Surface_Scope printer;
  Print_Report(s.Spec().report, record);
}

Calc_Print_Data Calc_Screen::Print_Record() const {
  Calc_Print_Data d;
  d.shown = Snapshot(false);
  for (QWidget* w : findChildren<QWidget*>()) {
    const std::optional<Role> role = Control_Role(w);
    if (!role) continue;
    const int index = Control_Index(w);
    if (index < 0) continue;
    Control_State& state = d.shown.controls[{*role, index}];
    // The report prints what the window shows; a number kept beside its digits stays the
    // calculation's.
    const std::string text = Control_Text(w);
    if (text != state.text) state.exact = state.text;
    state.text = text;
    state.hidden = w->isHidden();
    state.visible = w->isVisibleTo(this);
    state.enabled = w->isEnabled();
    state.red = w->styleSheet().contains(QStringLiteral("red"));
    state.marked = w->font().underline();
    // A list's code is its current entry's, also under a text typed over it.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !Own_Property(w, "kxDate").toBool())
      state.code = combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* h = table->horizontalHeaderItem(c);
        state.headings.push_back(h ? h->text().toStdString() : std::string());
      }
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
          const QTableWidgetItem* it = table->item(r, c);
          state.table.push_back(it ? it->text().toStdString() : std::string());
        }
    }
    if (*role == Role::CK_LST)
      if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) state.checks.push_back(Entry_Checked(list, i) ? 1 : 0);
    if (*role == Role::DAT) d.decimals_of[index] = Decimals_Of(index);
  }
  for (const Field_Spec& f : spec_.fields)
    if (!d.decimals_of.count(f.dat)) d.decimals_of[f.dat] = Decimals_Of(f.dat);
  d.units_of = Units_Of(spec_);
  d.kept = kept_run_;
  d.notes = Notes;
  d.calc_path = Calc_File_Path;
  d.gas = Screen_Gas_Record;
  Gas_Block_Values(d.patm, d.z);
  d.results_shown = Results_Shown;
  d.report_style = Report_Style();
  d.component_lists = &spec_.component_lists;
  for (const auto& grid : result_grids_) d.grids[grid->Spec().index] = grid->Listing();
  Keep_For_Report(d);
  return d;
}

}  // namespace kx
