// A screen's calculation files: Open and Save, the current layout written, and every version
// read back into the controls, with the damage a file shows.
#include "app/frame/calc_screen.h"
#include "app/frame/calc_screen_parts.h"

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
#include "common/trash.h"
#include "common/units.h"
#include "common/globals.h"
#include "common/lists.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_record.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_output.h"
#include "report/qt/set_print.h"

namespace kx {

bool Calc_Screen::Open_Calc_File(int action) {
  // The dialog works on its own copy: the current file changes only when a file was read
  // (open) or chosen (save).
  std::string path = Calc_File_Path;
  for (;;) {
    const std::string first =
        Calc_File_Dialog(action, spec_.extension, path, spec_.dialog_title.empty() ? spec_.title : spec_.dialog_title, 1);
    const bool known = Reads_Signature(first);
    if (first == "CANCEL") return false;
    if (known && action != 2 && !Is_Own_File(path, first)) {
      Msg().Error("Incorrect File Type...");
      continue;
    }
    if (action == 2) {
      Calc_File_Path = path;
      return true;
    }
    if (known) return Open_Path(path);
    Msg().Error("Incorrect File Type...");
  }
}

bool Calc_Screen::Reads_Signature(const std::string& signature) const {
  return signature == spec_.signature || std::find(spec_.older_signatures.begin(), spec_.older_signatures.end(),
                                                   signature) != spec_.older_signatures.end();
}

bool Calc_Screen::Open_Named_File(const std::string& path) {
  std::string signature;
  if (!Read_File_Signature(path, signature)) return false;
  if (!Reads_Signature(signature) || !Is_Own_File(path, signature)) {
    Msg().Error("Incorrect File Type...");
    return false;
  }
  return Open_Path(path);
}

bool Calc_Screen::Open_Path(const std::string& path) {
  if (const Whole_File read = Read_Whole_File(path, 1); read.bytes && read.bytes->empty()) {
    Msg().Error(Empty_File_Notice(path));
    return false;
  } else if (read.being_written) {
    Msg().Error(Being_Written_Notice(path));
    return false;
  }
  if (!Read_Calc_File(path)) {
    Msg().Error("Error Reading " + path + " - Check For Valid Path And Filename...");
    return false;
  }
  if (file_damage_ != File_Damage::None) {
    // A damaged file never becomes the screen's file: Save would write what it did not hold
    // over it. Damaged before its lines, the screen keeps what it showed and its own file;
    // cut short, its inputs are the file's as far as it goes and the screen has no file yet.
    Msg().Error(Damaged_File_Notice(path));
    if (file_damage_ == File_Damage::Lines) {
      Calc_File_Path.clear();
      Is_Calculated = false;
      ++holding_results_;
      Clear_Form();
      --holding_results_;
      Inputs_Changed = true;
      setWindowTitle(base_caption_);
    }
    return false;
  }
  Calc_File_Path = path;
  Is_Calculated = false;
  ++holding_results_;
  Clear_Form();
  --holding_results_;
  Inputs_Changed = false;
  Set_File_Caption();
  return true;
}

Save_Result Calc_Screen::Save_Calc_File(const std::string& path) {
  // The installed samples are every user's: a save lands in the user's own Files folder.
  if (In_Shared_Samples(path)) return {Save_Problem::Other};
  return Replace_File_Safely(path, File_Bytes());
}

bool Calc_Screen::Closing_Loses_Changes() {
  if (Calc_File_Path.empty() || !Inputs_Changed) return false;
  std::ifstream file(Calc_File_Path, std::ios::binary);
  if (!file) return true;
  const std::string held((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    return File_Bytes() != held;
  } catch (...) {
    return true;  // what cannot be written now is asked about, not taken as saved
  }
}

std::string Calc_Screen::File_Bytes() {
  Calc_Writer w;
  Write_File(w);
  return w.Bytes();
}

Calc_File_Layout Calc_Screen::File_Layout() const {
  Calc_File_Layout layout{spec_.signature, spec_.input_decimals_max, spec_.result_decimals_max, spec_.file_lines,
                          spec_.revision_line};
  layout.gas_record = spec_.gas_record;
  layout.one_bound = spec_.one_decimals_bound;
  layout.range_maxes = spec_.result_range_maxes;
  layout.decimals_left_out = spec_.decimals_left_out;
  layout.after_gas = spec_.file_lines_after_gas;
  layout.bounds_written = true;
  layout.least_result_bound =
      spec_.written_result_decimals_max >= 0 ? spec_.written_result_decimals_max : spec_.result_decimals_max;
  return layout;
}

void Calc_Screen::Write_File(Calc_Writer& w) {
  // The screen's own result bound, or a larger one a file brought; the decimals array always
  // reaches entry 100, which a screen without result fields (bound below 100) does not write.
  const int held = static_cast<int>(Field_Decimals.size()) - 1;
  const int result_max = spec_.written_result_decimals_max >= 0 ? spec_.written_result_decimals_max
                         : held > std::max(spec_.result_decimals_max, 100) ? held
                                                                           : spec_.result_decimals_max;
  Calc_Snapshot shown = Snapshot(false);
  for (const auto& [ref, state] : kept_) shown.controls[ref] = state;
  for (const std::vector<File_Line>* lines : {&spec_.file_lines, &spec_.file_lines_after_gas})
    for (const File_Line& l : *lines)
      if (l.screen_number) {
        shown.controls[{l.role, l.index}].text = std::to_string(l.screen_number(*this));
      } else if (l.match_number && l.kind != File_Line::Kind::Value_Single && l.kind != File_Line::Kind::Value_Double) {
        // An entry that starts with a number shows it in the locale's notation; the file holds
        // the program's own, which the reader matches under any locale.
        if (auto it = shown.controls.find({l.role, l.index}); it != shown.controls.end())
          it->second.text = Normalize_Number_Text(it->second.text);
      } else if ((l.kind == File_Line::Kind::Text || l.kind == File_Line::Kind::List_Text ||
                  l.kind == File_Line::Kind::Whole_Line) &&
                 Number_Symbols_Differ() != 0) {
        // A number typed where a text may stand (a diameter in a pipe-code list) is kept in the
        // program's notation, as a number line is.
        const auto* combo = qobject_cast<const QComboBox*>(Find_Control(this, l.role, l.index));
        if (auto it = shown.controls.find({l.role, l.index});
            it != shown.controls.end() && (!combo || combo->isEditable()) && Whole_Number_Value(it->second.text))
          it->second.text = Normalize_Number_Text(it->second.text);
      }
  for (const auto& [dat, text] : held_results_)
    if (Control_State& state = shown.controls[{Role::DAT, dat}];
        QString::fromStdString(state.text).trimmed().isEmpty())
      state.text = text;
  if (spec_.one_decimals_bound)
    Write_Calc_Header_One_Bound(w, spec_.signature, spec_.input_decimals_max, Field_Decimals, spec_.revision_line);
  else
    Write_Calc_Header(w, spec_.signature, result_max, spec_.input_decimals_max, Field_Decimals, spec_.revision_line,
                      spec_.decimals_left_out, spec_.result_range_maxes);
  Write_Calc_Lines(w, spec_.file_lines, shown);
  if (spec_.gas_record) Write_Gas_Record(w, Screen_Gas_Record);
  Write_Calc_Lines(w, spec_.file_lines_after_gas, shown);
  Write_Calc_Notes(w, Notes);
}

std::string Damaged_File_Notice(const std::string& path) {
  // A save cut short where the file could only be written in place (a hard link, a folder of
  // another's) leaves it damaged, its whole older version in the trash: the notice says where.
  const std::string kept = Trashed_Copy_Of(path);
  return "The File " + path +
         " Is Damaged Or Incomplete - Its Values Were Read As Far As Possible, And It Is Not Taken As This "
         "Screen's File (Save Asks For A Name)" +
         (kept.empty() ? std::string() : " - Its Previous Version Is Kept In The Trash As " + kept) + "...";
}

bool Calc_Screen::Read_Calc_File(const std::string& path) {
  file_damage_ = File_Damage::None;
  read_values_.clear();
  auto reader = Calc_Reader::Open(path, Calc_File_Max_Bytes);
  if (!reader) return false;
  if (reader->Past_Bound()) {
    // No screen's file is that long: nothing of it is taken, and the screen stays as it was.
    file_damage_ = File_Damage::Header;
    return true;
  }
  std::string signature;
  if (!reader->Line(signature)) return false;
  signature = Item_Of(signature);
  Is_Calculated = false;
  const bool loading = Is_Loading;
  Is_Loading = true;  // list selections made by the reader are no user changes
  const auto older = std::find_if(spec_.older_layouts.begin(), spec_.older_layouts.end(),
                                  [&](const Calc_File_Layout& l) { return l.signature == signature; });
  Engine_File_Read engine_read;
  if (spec_.engine_reader && (signature == spec_.signature || older == spec_.older_layouts.end())) {
    if (spec_.engine_reader(signature, *reader, Field_Decimals, engine_read)) {
      if (signature == spec_.signature) Read_As_Written(engine_read.lines, spec_.solve_for);
      Read_Engine_File(*reader, engine_read);
    }
  } else if (signature == spec_.signature) {
    Read_Version(*reader, File_Layout());
  } else if (older != spec_.older_layouts.end()) {
    Read_Version(*reader, *older);
  } else {
    // A signature the screen names but declares no layout for: nothing is read, and the
    // screen is left as it was.
    Is_Loading = loading;
    return false;
  }
  Is_Loading = loading;
  // A damaged file brings no decimals beyond the screen's own: its bounds cannot be trusted,
  // and the last inputs and every later save would carry them.
  if (file_damage_ != File_Damage::None) {
    const size_t own = static_cast<size_t>(std::max({spec_.result_decimals_max, spec_.written_result_decimals_max,
                                                     spec_.input_decimals_max, 100})) + 1;
    if (Field_Decimals.size() > own) Field_Decimals.resize(own);
  }
  // The results the file holds are shown no longer (they are not this run's), but Save keeps
  // writing them until an edit or a calculation replaces them.
  std::map<int, std::string> results;
  for (const auto& f : spec_.fields)
    if (Is_Result(f))
      if (const QLineEdit* e = DAT(f.dat); e && !e->text().trimmed().isEmpty()) results[f.dat] = Value_Text(e);
  ++holding_results_;
  Clear_Form();
  --holding_results_;
  held_results_ = std::move(results);
  Note_Overruled_Values();
  return true;
}

namespace {

// The entry of a list that a file's text names (letter case and surrounding blanks aside);
// in a unit list also the entry of today's name of an older version's spelling of it. -1 when
// the list holds neither.
int File_List_Entry(const QComboBox* list, const std::string& text, bool units) {
  auto find = [list](const std::string& name) {
    const QString wanted = QString::fromStdString(name).trimmed();
    for (int i = 0; i < list->count(); ++i)
      if (list->itemText(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  const int entry = find(text);
  const std::string today = units ? Unit_Of_Older_Spelling(text) : std::string();
  return entry >= 0 || today.empty() ? entry : find(today);
}

// A list whose entries the program fixes (a unit list, or an option list of declared entries
// or of a fixed keyword list), rather than a list of what the property tables or the folders
// hold: a text from a file that none of its entries has is damage there, and only there.
bool Fixed_Entries(const Screen_Spec& spec, Role role, int index) {
  if (role == Role::UNIT_LST) return true;
  for (const List_Spec& l : spec.lists) {
    if (l.index != index || (l.data_list ? Role::DAT_LST : Role::LST) != role) continue;
    if (!l.entries.empty()) return true;
    if (l.keyword.empty()) return false;
    const std::string keyword = Upper_Case(l.keyword);
    for (const auto& lists : {list_data::Unit_Lists, list_data::Option_Lists, list_data::Method_Lists,
                              list_data::Equation_Lists})
      if (!list_data::Find_Coded(lists, keyword).empty()) return true;
    return false;
  }
  return false;
}

bool Has_Item_Data(const QComboBox* list, int code) {
  for (int i = 0; i < list->count(); ++i)
    if (list->itemData(i).toInt() == code) return true;
  return false;
}

// An editable list whose entries are all numbers (a time step, an increment): what is typed in
// it is a number too.
bool Numeric_List(const QComboBox* list) {
  if (!list->isEditable() || list->count() == 0) return false;
  for (int i = 0; i < list->count(); ++i)
    if (!Plain_Value(list->itemText(i).trimmed().toStdString())) return false;
  return true;
}

}  // namespace

void Calc_Screen::Apply_Read(const File_Line& l, const Control_State& read) {
  QWidget* w = Find_Control(this, l.role, l.index);
  if (!w) return;
  Control_State c = read;
  // A text in the line of an editable list of numbers that does not read as a number is an item
  // not of its kind: damage, and the list keeps what it shows.
  if (auto* list = qobject_cast<QComboBox*>(w);
      list && Numeric_List(list) && !QString::fromStdString(c.text).trimmed().isEmpty() &&
      !Parse_File_Number(QString::fromStdString(c.text).trimmed().toStdString()) &&
      (l.kind == File_Line::Kind::List_Text || l.kind == File_Line::Kind::Text || l.kind == File_Line::Kind::Whole_Line)) {
    file_damage_ = File_Damage::Lines;
    return;
  }
  // A number a text line holds where one may be typed (a diameter in a pipe-code list) shows in
  // the locale's notation, as a number line does.
  if (auto* list = qobject_cast<QComboBox*>(w);
      (!list || list->isEditable()) && Number_Symbols_Differ() != 0 && Plain_Value(c.text) &&
      (l.kind == File_Line::Kind::List_Text || l.kind == File_Line::Kind::Text || l.kind == File_Line::Kind::Whole_Line))
    c.text = Shown_Number(c.text);
  // A text that no entry of a list of fixed entries holds (a unit no unit list has) is damage,
  // whatever the line then shows; an older version's spelling of a unit the list holds is that
  // unit. A list whose entries start with a number is matched by it below.
  if (auto* list = qobject_cast<QComboBox*>(w);
      list && !list->isEditable() && !c.text.empty() && !l.code_of_name &&
      (l.kind == File_Line::Kind::List_Text || l.kind == File_Line::Kind::Text ||
       l.kind == File_Line::Kind::Whole_Line)) {
    const int entry = File_List_Entry(list, c.text, l.role == Role::UNIT_LST);
    if (entry >= 0)
      c.text = list->itemText(entry).toStdString();
    else if (Fixed_Entries(spec_, l.role, l.index) && (!l.match_number || l.kind == File_Line::Kind::Whole_Line))
      file_damage_ = File_Damage::Lines;
  }
  switch (l.kind) {
    case File_Line::Kind::Value_Double:
    case File_Line::Kind::Value_Single:
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && l.match_number) {
        if (!Select_Leading_Number(combo, c.text)) {
          combo->setCurrentIndex(-1);
          combo->setEditText(QString::fromStdString(c.text));
        }
        break;
      }
      Set_Exact_Value(w, c.text, c.exact);
      break;
    case File_Line::Kind::Value_Integer:
      Set_Control_Text(w, c.text);
      break;
    case File_Line::Kind::List_Text:
    case File_Line::Kind::Text:
      if (l.keep_when_empty && c.text.empty()) break;
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && l.empty_clears && c.text.empty()) {
        combo->setCurrentIndex(-1);
        break;
      }
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && l.code_of_name) {
        // A text of a sister screen by the choice it names; one that names none is damage.
        if (!Select_By_Item_Data(combo, c.code) && !c.text.empty()) file_damage_ = File_Damage::Lines;
      } else if (combo && l.first_when_missing)
        Select_List_Text(combo, c.text);
      else if (combo && !Select_Combo_Text(combo, c.text) && l.match_number) {
        if (!Select_Leading_Number(combo, c.text)) {
          if (!combo->isEditable() && Fixed_Entries(spec_, l.role, l.index)) file_damage_ = File_Damage::Lines;
          if (l.first_when_damaged && combo->count() > 0) combo->setCurrentIndex(0);
        }
      } else if (!combo)
        Set_Control_Text(w, c.text);
      break;
    case File_Line::Kind::Whole_Line:
      if (l.keep_when_empty && c.text.empty()) break;
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable() && l.empty_clears && c.text.empty()) {
        combo->setCurrentIndex(-1);
        break;
      }
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && l.first_when_missing)
        Select_List_Text(combo, QString::fromStdString(c.text).trimmed().toStdString());
      else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        combo->setEditText(QString::fromStdString(c.text));
      else
        Set_Control_Text(w, c.text);
      break;
    case File_Line::Kind::List_Lines:
      if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->clear();
        for (const std::string& entry : c.lines) list->addItem(QString::fromStdString(entry));
      }
      break;
    case File_Line::Kind::List_Code:
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && l.minus_index) {
        // A pick the list has no entry for leaves it as it is: the file is damaged there.
        if (c.entry < 0) {
          combo->setCurrentIndex(-1);
          combo->setEditText(QString::fromStdString(c.text));
        } else if (c.entry < combo->count()) {
          combo->setCurrentIndex(c.entry);
        } else {
          file_damage_ = File_Damage::Lines;  // a value no control could take
        }
      } else if (combo && l.empty_clears && c.code == l.no_code && !Has_Item_Data(combo, c.code)) {
        // nothing chosen (an entry whose code is the no-choice number is that entry)
        combo->setCurrentIndex(-1);
      } else if (!Select_By_Item_Data(combo, c.code) && combo &&
                 (l.code_of_name ? c.text.find_first_not_of(std::string(" \t\0", 3)) != std::string::npos
                                 : c.code != l.no_code)) {
        file_damage_ = File_Damage::Lines;  // a code, or a name, no entry has
      }
      break;
    case File_Line::Kind::Check:
      if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(c.checked);
      else if (auto* o = qobject_cast<QRadioButton*>(w); o && c.checked) o->setChecked(true);
      break;
    case File_Line::Kind::Day_Number:
      Set_Control_Text(w, Date_Text_Of_Day(c.code));
      break;
    case File_Line::Kind::Check_Codes:
      // The stored codes check their entries as the user's checks would; nothing is unchecked
      // here, and a stored 0 or a code the list does not offer checks nothing.
      if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) {
          const int code = list->item(i)->data(Qt::UserRole).toInt();
          if (code != 0 && std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end())
            Set_Entry_Checked(list, i, true);
        }
      break;
    default:  // the kinds that name no control of their own, or are applied elsewhere
      break;
  }
}

void Calc_Screen::Keep_Read(const std::vector<File_Line>& lines, const Calc_Snapshot& read) {
  // A kept number the file lacks, or cannot be read, is 0 again: it belongs to the file.
  for (const File_Line& l : lines)
    if (l.kept) {
      const auto it = read.controls.find({l.role, l.index});
      kept_[{l.role, l.index}] = it == read.controls.end() ? Control_State{} : it->second;
    }
}

void Calc_Screen::Apply_Cells(const Calc_Snapshot& read) {
  for (const auto& [cell, text] : read.cells) {
    auto* table = qobject_cast<QTableWidget*>(Find_Control(this, Role::GRD, cell.grid));
    // A plain table's row and column as the table counts them (headings included); column -1
    // is the row's data, on its first cell. A declared grid's cell by its data row and column.
    if (!table) continue;
    if (auto* grid = qobject_cast<Calc_Grid*>(table)) {
      if (cell.column >= 1) grid->Set_Cell(cell.row, cell.column, text);
      continue;
    }
    const int col = cell.column < 0 ? 0 : cell.column;
    if (cell.row < 0 || cell.row >= table->rowCount() || col >= table->columnCount()) continue;
    QTableWidgetItem* it = table->item(cell.row, col);
    if (!it) {
      it = new QTableWidgetItem;
      table->setItem(cell.row, col, it);
    }
    if (cell.column < 0)
      it->setData(Qt::UserRole, std::stoi(text));
    else
      it->setText(QString::fromStdString(text));
  }
}

void Calc_Screen::Set_Controls(const Calc_Snapshot& set) {
  for (const auto& [ref, state] : set.controls) {
    QWidget* w = Find_Control(this, ref.role, ref.index);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
      Select_List_Text(combo, state.text);  // a text no entry has: the first entry
    else if (qobject_cast<QListWidget*>(w))
      Apply_Read({File_Line::Kind::List_Lines, ref.role, ref.index}, state);
    else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
      Apply_Read({File_Line::Kind::Check, ref.role, ref.index}, state);
    else if (!state.exact.empty())  // a number shown with fewer decimals than it has
      Apply_Read({File_Line::Kind::Value_Single, ref.role, ref.index}, state);
    else
      Apply_Read({File_Line::Kind::Whole_Line, ref.role, ref.index}, state);
  }
}

void Calc_Screen::Apply_Option(const File_Line& l, const Calc_Snapshot& read) {
  int set = -1;
  for (int i = l.index; i < l.index + l.option_count; ++i)
    if (const auto it = read.controls.find({l.role, i}); it != read.controls.end()) {
      Apply_Read({File_Line::Kind::Check, l.role, i}, it->second);
      if (it->second.checked && set < 0) set = i;
    }
  if (l.read_into && set >= 0) l.read_into(*this, set);
}

void Calc_Screen::Apply_Tab_Page(const File_Line& l, const Calc_Snapshot& read) {
  // An inner control's page is shown with the outer page it lies on, after it: showing a stage
  // opens it on its first page.
  if (l.role == Role::TB && !spec_.inner_tabs.empty()) return;
  const auto it = read.controls.find({l.role, l.index});
  if (it == read.controls.end()) return;
  const int page = it->second.code;
  Select_Tab(page);
  for (const Inner_Tabs_Spec& inner : spec_.inner_tabs)
    if (inner.page == page)
      if (const auto shown = read.controls.find({Role::TB, inner.index}); shown != read.controls.end())
        Select_Inner_Tab(inner.index, shown->second.code);
}

void Calc_Screen::Apply_Grids(const Calc_Snapshot& read, bool own) {
  // Before the other lines: a list of a grid's rows (the nodes of a line) is rebuilt from them
  // before the file's pick in it is selected.
  for (const Input_Grid_Spec& g : spec_.grids) {
    Calc_Grid* grid = GRD(g.index);
    const auto it = read.controls.find({Role::GRD, g.index});
    if (!grid || it == read.controls.end()) continue;
    for (size_t slot = 0; slot < it->second.units.size(); ++slot) {
      const std::string& text = it->second.units[slot];
      if (text.empty()) continue;
      // A unit its list does not hold is damage (the grid keeps its own); an older spelling
      // is the unit it names.
      const std::string unit =
          slot < g.units.size() ? File_Unit_Name(text, {Upper_Case(g.units[slot].keyword)}) : std::string();
      if (unit.empty()) {
        file_damage_ = File_Damage::Lines;
        continue;
      }
      grid->Set_Unit(static_cast<int>(slot), Unit_Of_Older_Spelling(text).empty() ? text : unit);
    }
    // This program writes a grid's rows with its own columns: another count is a line out of
    // its place, and every cell after it would be read into another column.
    if (own && it->second.checked && it->second.code != grid->Data_Columns()) file_damage_ = File_Damage::Lines;
    if (it->second.checked) grid->Set_Rows(it->second.lines, it->second.code);
  }
}

void Calc_Screen::Read_Engine_File(Calc_Reader& r, const Engine_File_Read& read) {
  for (const File_Line& l : read.lines)
    if (const auto it = read.read.controls.find({l.role, l.index}); it != read.read.controls.end()) Apply_Read(l, it->second);
  if (read.damaged) r.Mark_Damaged();
  // A gas block that fails is damage, and what follows it is no notes.
  const bool gas_whole = !read.gas_record || Read_Gas_Record(r, Screen_Gas_Record, Run_Switches_Of(Pref_Options()));
  if (read.gas_record) Set_Patm(Screen_Gas_Record.Patm_Method);
  if (gas_whole) Read_Calc_Notes(r, Notes, read.title_and_notes, read.title_and_notes);
  Note_File_Damage(r);
  File_Read();
}

void Calc_Screen::Note_File_Damage(const Calc_Reader& r) {
  // Damaged or cut short anywhere: read as far as it goes, but never taken as the screen's
  // file, which Save would then overwrite with what it did not hold.
  if (r.Damaged() || !r.Ends_Whole()) file_damage_ = File_Damage::Lines;
}

void Calc_Screen::Read_As_Written(std::vector<File_Line>& lines, const std::vector<int>& solve_for_labels) {
  // What this program writes for a list with nothing chosen (an empty text, an empty line for a
  // list that numbers its picks) reads back as nothing chosen, whatever the list showed before: a
  // new screen saved as it stands reopens as it was saved; so does a quantity solved for that
  // names no label. A unit list always shows a unit: an empty one is damage, or, in a list a
  // method refills after the gas block, keeps what it is given (keep_when_empty). A list's code
  // line keeps its declared rule: a code no entry has, the -1 of no choice among them, selects
  // the first entry, as the screens that say so have it (a line declares empty_clears where no
  // choice reads back as none). Older layouts keep their own rules: their empty lines were
  // written by versions that had no such list, or left it as it was.
  using K = File_Line::Kind;
  for (File_Line& l : lines)
    if ((l.kind == K::List_Text || l.kind == K::Text || l.kind == K::Whole_Line ||
         (l.kind == K::List_Code && l.minus_index)) &&
        l.role != Role::UNIT_LST) {
      l.empty_clears = true;
      l.keep_when_empty = false;
    } else if (l.kind == K::Solve_For && !l.label_of && !l.read_into && !solve_for_labels.empty())
      l.off_when_none = true;  // written -1 (or its no-choice number): no label marked
}

void Calc_Screen::Read_Version(Calc_Reader& r, Calc_File_Layout layout) {
  // A value read back is shown with its field's decimals entry.
  for (std::vector<File_Line>* lines : {&layout.lines, &layout.after_gas})
    for (File_Line& l : *lines)
      for (const auto& f : spec_.fields)
        if (l.role == Role::DAT && f.dat == l.index && f.decimals >= 0 && l.decimals < 0) l.decimals = f.decimals;
  if (layout.clears_first) Clear_All();
  if (layout.solve_for_first >= 0) Solve_For_Click(layout.solve_for_first);
  if (layout.no_decimals) std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{0});
  if (layout.preset) {
    Calc_Snapshot set;
    layout.preset(set);
    Set_Controls(set);
  }
  if (Read_Calc_Header(r, layout, Field_Decimals) < 0) {
    // Damaged where the lines begin: the screen keeps what it showed.
    file_damage_ = File_Damage::Header;
    File_Read();
    return;
  }
  // The version's own counts, whatever its header holds.
  for (const auto& [entry, count] : layout.decimals_set) {
    if (entry < 0) continue;
    if (static_cast<size_t>(entry) >= Field_Decimals.size()) Field_Decimals.resize(static_cast<size_t>(entry) + 1, 3);
    Field_Decimals[static_cast<size_t>(entry)] = static_cast<std::int16_t>(count);
  }
  Calc_Snapshot read;
  // The layout this program writes holds only what it writes; an older one may hold less.
  const bool own = layout.bounds_written;
  if (own)
    for (std::vector<File_Line>* lines : {&layout.lines, &layout.after_gas}) Read_As_Written(*lines, spec_.solve_for);
  Read_Calc_Lines(r, layout.lines, Field_Decimals, read, own);
  // Counts an older layout gives item by item.
  if (read.decimals.size() == Field_Decimals.size()) Field_Decimals = read.decimals;
  Apply_Grids(read, own);
  Apply_Cells(read);
  Keep_Read(layout.lines, read);
  // Into the controls in the file's order, so that a list's pick precedes what depends on it;
  // the late lines after the gas block, the last ones after every other.
  enum class Phase { First, Late, Last };
  auto apply = [&](Phase phase) {
    for (const File_Line& l : layout.lines) {
      if ((l.last ? Phase::Last : l.late ? Phase::Late : Phase::First) != phase || l.kept || !l.read_back) continue;
      if (l.kind == File_Line::Kind::Solve_For) {
        Apply_Solve_For(l, read.solve_for);
        if (l.read_into && read.solve_for >= 0) l.read_into(*this, read.solve_for);
        continue;
      }
      if (l.kind == File_Line::Kind::Solve_For_2) {
        // A stored value is applied as the label it names, whichever group that is.
        Apply_Solve_For_2(read.solve_for_2);
        continue;
      }
      if (l.kind == File_Line::Kind::Option_Index) {
        Apply_Option(l, read);
        continue;
      }
      if (l.kind == File_Line::Kind::Tab_Page) {
        Apply_Tab_Page(l, read);
        continue;
      }
      if (const auto it = read.controls.find({l.role, l.index}); it != read.controls.end()) {
        if (l.screen_number) {
          if (l.read_into) l.read_into(*this, static_cast<int>(std::lround(Text_To_Value(it->second.text))));
          continue;
        }
        Apply_Read(l, it->second);
        // As the user's pick: a declared device pick's values too.
        if (l.pick) Device_Picked(l.index);
      }
    }
  };
  apply(Phase::First);
  // A gas block that fails is damage, and what follows it is neither its lines nor notes.
  bool gas_whole = true;
  // The block's lines as the file holds them, before the preferences put the current base
  // conditions or gas properties in their place: the lines that repeat them must agree.
  std::vector<std::string> gas_lines;
  if (layout.gas_record && !layout.after_gas.empty()) {
    Calc_Reader block = r;
    for (std::string line; gas_lines.size() < 15 && block.Line(line);) gas_lines.push_back(line);
  }
  if (layout.gas_record) {
    gas_whole = Read_Gas_Record(r, Screen_Gas_Record, Run_Switches_Of(Pref_Options()));
    // The method a version shows is the record's too: the calculation and the next save read it there.
    if (layout.patm_method >= 0) Screen_Gas_Record.Patm_Method = static_cast<std::int16_t>(layout.patm_method);
    Set_Patm(Screen_Gas_Record.Patm_Method);
  }
  if (read.zf_method < 0) read.zf_method = layout.zf_method;
  if (read.zf_method >= 0) {
    Screen_Gas_Record.ZF_Method = static_cast<std::int16_t>(read.zf_method);
    Set_ZF(read.zf_method);
  }
  Calc_Snapshot after;
  if (gas_whole && !layout.after_gas.empty()) {
    after.gas_lines = std::move(gas_lines);
    // What the lines before the block read, for a line after it that repeats one of them.
    after.controls = read.controls;
    Read_Calc_Lines(r, layout.after_gas, Field_Decimals, after, own);
    Apply_Cells(after);
    Keep_Read(layout.after_gas, after);
    for (const File_Line& l : layout.after_gas)
      if (const auto it = after.controls.find({l.role, l.index}); !l.kept && it != after.controls.end())
        Apply_Read(l, it->second);
  }
  apply(Phase::Late);
  apply(Phase::Last);
  if (!gas_whole) {
    // the notes stay as they were
  } else if (layout.no_notes) {
    // A version without notes lines: what the screen showed stays, as far as the layout says.
    // The file ends with its lines; more after them is another layout's body.
    for (std::string rest; r.Line(rest);)
      if (rest.find_first_not_of(" \t") != std::string::npos) r.Mark_Damaged();
    if (layout.clears_notes) {
      Notes.Calc_Title.clear();
      Notes.Notes_Text.clear();
    }
    if (layout.clears_notes || !layout.keeps_other_notes) {
      Notes.Project_ID.clear();
      Notes.Prepared_By.clear();
      Notes.Reviewed_By.clear();
    }
  } else {
    Read_Calc_Notes(r, Notes, layout.title_only, layout.keeps_other_notes);
    if (layout.title_quoted) Notes.Calc_Title = Unquoted_Line(Notes.Calc_Title);
  }
  if (layout.from_read) {
    Calc_Snapshot set;
    layout.from_read(read, set);
    Set_Controls(set);
  }
  if (layout.fill_in) {
    Calc_Snapshot fill;
    layout.fill_in(Snapshot(false), fill);
    Set_Controls(fill);
  }
  for (const auto& [hand_over, number] : layout.read_into) hand_over(*this, number);
  Note_File_Damage(r);
  File_Read();
  if (own) {
    Keep_Read_Values(layout.lines, read);
    Keep_Read_Values(layout.after_gas, after);
  }
}

void Calc_Screen::Keep_Read_Values(const std::vector<File_Line>& lines, const Calc_Snapshot& read) {
  for (const File_Line& l : lines) {
    if ((l.kind != File_Line::Kind::Value_Double && l.kind != File_Line::Kind::Value_Single) || l.role != Role::DAT ||
        l.index >= 100 || l.kept || !l.read_back || l.place_of || l.screen_number || l.match_number)
      continue;
    if (const auto it = read.controls.find({l.role, l.index}); it != read.controls.end())
      read_values_[l.index] = Text_To_Value(it->second.exact.empty() ? it->second.text : it->second.exact);
  }
}

void Calc_Screen::Note_Overruled_Values() {
  // A value the file holds that another line's rule replaced once it was read (an outlet the
  // atmosphere's check box holds at 0, read as 10; a limit a checked box empties) contradicts
  // that line: this program never writes the two together, and the file cannot say which it
  // means.
  for (const auto& [dat, held] : read_values_)
    if (const auto* field = qobject_cast<const QLineEdit*>(Find_Control(this, Role::DAT, dat))) {
      const double shown = Text_To_Value(Value_Text(field));
      if (std::fabs(shown - held) > 1e-6 * std::max(std::fabs(shown), std::fabs(held))) file_damage_ = File_Damage::Lines;
    }
  read_values_.clear();
}

}  // namespace kx
