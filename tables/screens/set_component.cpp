#include "tables/screens/set_component.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/calc_files.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/ascii_case.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/input_rules.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {

std::string& Component_Entry_Text() {
  static std::string text;
  return text;
}

int& Relief_Branch_Mode() {
  static int mode = 0;
  return mode;
}

namespace {

// The pipe area installs its pipe picker at start-up.
Code_Picker& Component_Pipe_Picker() {
  static Code_Picker picker;
  return picker;
}
Code_Picker& Fitting_Picker() {
  static Code_Picker picker;
  return picker;
}

std::string Text_Of(const QComboBox* combo) { return combo->currentText().toStdString(); }

class Set_Component_Dialog : public QDialog {
 public:
  Set_Component_Dialog(bool segment_tab, bool fitting_tab, bool editing);
  void done(int r) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The segment tab: the pipe's size and type, its length and unit.
  void Build_Segment_Tab();

  // The fitting tab: the fitting's size and type and how many.
  void Build_Fitting_Tab();

  // Cancel and Add/Insert (Apply when editing) in their row of the layout, and the tab switch.
  void Build_Commands(QVBoxLayout* layout, bool editing);

  // The lists, the last inputs, the tabs the caller allows and the entry being edited.
  void Load(bool segment_tab, bool fitting_tab);

  QComboBox* Combo(Role role, int index, bool editable);
  QPushButton* Button(int index, const char* caption);
  void Command(int index);
  static void Pick(const Code_Picker& picker, QComboBox* list);
  static void Show_Data(int kind, int row);
  void Enable_Frames();
  void Prefill(const std::string& entry);
  void Build();
  // The length typed on the segment tab (0 when empty), or none after its refusal.
  std::optional<double> Typed_Length();
  // The quantity typed on the fitting tab (0 when empty), or none after its refusal.
  std::optional<double> Typed_Quantity();

  // Last inputs as read, put on the dialog's fields.
  void Apply_Last_Inputs(const Component_Inputs& last);
  void Save_Last_Inputs(const std::string& path);

  QTabWidget* tabs_ = nullptr;
  QGroupBox* frames_[2] = {};
  QComboBox* pipe_ = nullptr;
  QComboBox* unit_ = nullptr;
  QComboBox* fitting_ = nullptr;
  QComboBox* quantity_ = nullptr;
  QLineEdit* length_ = nullptr;
  QPushButton* add_ = nullptr;
  int decimals_[2] = {0, 0};
  std::int32_t display_setting_ = 0;
};

Set_Component_Dialog::Set_Component_Dialog(bool segment_tab, bool fitting_tab, bool editing) : QDialog(Main_Window_Widget()) {
  setObjectName(QStringLiteral("SetComponent"));
  setWindowTitle(QStringLiteral("Piping Components..."));
  Dialog_Flag() = -1;  // any close but Add/Insert is a cancel
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  Tag_Control(tabs_, Role::TB, setcomp::Pages);
  layout->addWidget(tabs_);
  Build_Segment_Tab();
  Build_Fitting_Tab();
  Build_Commands(layout, editing);
  Load(segment_tab, fitting_tab);
  Slot_Of(Set_Component_Form).Open = 1;
}

void Set_Component_Dialog::done(int r) {
  Save_Last_Inputs(Folders().Ini_Dir + "SetComponent.ini");
  Close_Form(this, Set_Component_Form, tabs_->currentIndex(), 1);
  QDialog::done(r);
}

bool Set_Component_Dialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Next_Field(qobject_cast<QWidget*>(watched));
      return true;
    }
  }
  if (watched == length_ && event->type() == QEvent::FocusIn) length_->selectAll();
  return QDialog::eventFilter(watched, event);
}

void Set_Component_Dialog::Build_Segment_Tab() {
  QGroupBox*& frame = frames_[setcomp::Segment_Frame];
  frame = new QGroupBox(QStringLiteral("Segment Data..."));
  Tag_Control(frame, Role::FRM, setcomp::Segment_Frame);
  auto* seg = new QVBoxLayout(frame);
  pipe_ = Combo(Role::LST, setcomp::Pipe_Code, true);
  auto* pipe_row = new QHBoxLayout;
  pipe_row->addWidget(new QLabel(QStringLiteral("Size/Type:")));
  pipe_row->addWidget(pipe_, 1);
  pipe_row->addWidget(Button(setcomp::Pick_Pipe, "?"));
  pipe_row->addWidget(Button(setcomp::Pipe_Data, "i"));
  seg->addLayout(pipe_row);
  length_ = new QLineEdit;
  Tag_Control(length_, Role::DAT, setcomp::Length);
  length_->installEventFilter(this);
  unit_ = Combo(Role::LST, setcomp::Length_Units, false);
  auto* length_row = new QHBoxLayout;
  length_row->addWidget(new QLabel(QStringLiteral("Length:")));
  length_row->addWidget(length_);
  length_row->addWidget(unit_);
  seg->addLayout(length_row);
  tabs_->addTab(frame, QStringLiteral("Segment Data..."));
}

void Set_Component_Dialog::Build_Fitting_Tab() {
  QGroupBox*& frame = frames_[setcomp::Fitting_Frame];
  frame = new QGroupBox(QStringLiteral("Fitting Data..."));
  Tag_Control(frame, Role::FRM, setcomp::Fitting_Frame);
  auto* fit = new QVBoxLayout(frame);
  fitting_ = new QComboBox;
  fitting_->setObjectName(QStringLiteral("FIT_LST"));
  Keep_Typed_Text(fitting_);
  auto* fit_row = new QHBoxLayout;
  fit_row->addWidget(new QLabel(QStringLiteral("Size/Type:")));
  fit_row->addWidget(fitting_, 1);
  fit_row->addWidget(Button(setcomp::Pick_Fitting, "?"));
  fit_row->addWidget(Button(setcomp::Fitting_Data, "i"));
  fit->addLayout(fit_row);
  quantity_ = Combo(Role::DAT_LST, setcomp::Quantity, true);
  auto* qty_row = new QHBoxLayout;
  qty_row->addWidget(new QLabel(QStringLiteral("Quantity:")));
  qty_row->addWidget(quantity_);
  fit->addLayout(qty_row);
  tabs_->addTab(frame, QStringLiteral("Fitting Data..."));
  tabs_->tabBar()->installEventFilter(this);
}

void Set_Component_Dialog::Build_Commands(QVBoxLayout* layout, bool editing) {
  auto* buttons = new QHBoxLayout;
  auto* cancel = Button(setcomp::Cancel, "Ca&ncel");
  add_ = Button(setcomp::Add, editing ? "Apply..." : "Add/&Insert");
  buttons->addWidget(cancel);
  buttons->addWidget(add_);
  layout->addLayout(buttons);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { Enable_Frames(); });
  connect(add_, &QPushButton::clicked, this, [this] { Build(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    Dialog_Flag() = -1;
    reject();
  });
  Set_Dialog_Keys(*this, add_, cancel);
  // Centred on the program's window at the size its layout gives it, as every dialog opens.
  Place_When_Shown(this, [this] { Centre_On_Main_Window(this); });
}

void Set_Component_Dialog::Load(bool segment_tab, bool fitting_tab) {
  Fill_Equip_List(pipe_, "PIPE", true);
  Fill_Unit_List(unit_, "LUS", true);
  Fill_Method_List("1TO10", quantity_, true);
  fitting_->clear();
  if (Relief_Branch_Mode() != 0) {
    fitting_->addItem(QString::fromStdString(Relief_Branch_First), 0);
    fitting_->addItem(QString::fromStdString(Relief_Branch_Second), 0);
  }
  Fill_Equip_List(fitting_, "FITTING", false);
  std::string path = "SetComponent";
  Find_Last_Inputs(path);
  if (const auto last = Read_Component_Inputs(path)) Apply_Last_Inputs(*last);
  tabs_->setTabEnabled(0, segment_tab);
  tabs_->setTabEnabled(1, fitting_tab);
  Prefill(Component_Entry_Text());
  if (!tabs_->isTabEnabled(tabs_->currentIndex())) tabs_->setCurrentIndex(1 - tabs_->currentIndex());
  Enable_Frames();
}

QComboBox* Set_Component_Dialog::Combo(Role role, int index, bool editable) {
  auto* c = new QComboBox;
  if (editable) Keep_Typed_Text(c);
  Tag_Control(c, role, index);
  c->installEventFilter(this);
  return c;
}

QPushButton* Set_Component_Dialog::Button(int index, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption));
  Tag_Control(b, Role::CMD, index);
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, [this, index] { Command(index); });
  return b;
}

void Set_Component_Dialog::Command(int index) {
  switch (index) {
    case 14: Pick(Component_Pipe_Picker(), pipe_); break;
    case 2: Pick(Fitting_Picker(), fitting_); break;
    case 15: Show_Data(2, Find_Pipe_Index(Text_Of(pipe_))); break;
    case 3: Show_Data(5, Get_List_Data(fitting_)); break;
    default: return;
  }
  Next_Field(nullptr);
}

void Set_Component_Dialog::Pick(const Code_Picker& picker, QComboBox* list) {
  if (!picker) return;
  std::string code = Text_Of(list);
  if (picker(code)) Select_List_Text(list, code);
}

void Set_Component_Dialog::Show_Data(int kind, int row) {
  if (row == -1) {
    Msg().Warning("No Data Available For This Size/Type Code...");
    return;
  }
  Show_Device_Dialog(kind, 0, row, "", "", "");
}

void Set_Component_Dialog::Enable_Frames() {
  int current = tabs_->currentIndex();
  for (int frame : {setcomp::Segment_Frame, setcomp::Fitting_Frame}) frames_[frame]->setEnabled(current == frame);
}

void Set_Component_Dialog::Prefill(const std::string& entry) {
  if (entry.empty()) return;
  if (entry[0] == 'P') {
    tabs_->setCurrentIndex(0);
    size_t sep = entry.find("  L: ");
    if (sep == std::string::npos) return;  // a broken line prefills nothing
    Select_List_Text(pipe_, entry.size() > 3 ? entry.substr(3, sep - 3) : std::string());
    std::string rest = entry.substr(sep + 5);
    size_t blank = rest.find(' ');
    length_->setText(QString::fromStdString(rest.substr(0, blank)));
    if (blank != std::string::npos) Select_List_Text(unit_, rest.substr(blank + 1));
  } else if (entry[0] == 'F') {
    tabs_->setCurrentIndex(1);
    size_t sep = entry.find("  Qty: ");
    if (sep == std::string::npos) return;
    Select_List_Text(fitting_, entry.size() > 3 ? entry.substr(3, sep - 3) : std::string());
    quantity_->setEditText(QString::fromStdString(entry.substr(sep + 7)));
  }
}

namespace {

// What is typed is the number: a text that is not wholly one number ("12abc", "1,5" where the
// decimal symbol is a period) or a value of a kind it cannot have (below zero, 1e308) is
// refused on its field with the message, never read as the number it starts with. An empty
// field is 0, which the entry writes as 1.
std::optional<double> Typed_Entry_Number(QWidget* field, const std::string& typed, const std::string& unit,
                                         const char* refusal) {
  if (typed.empty()) return 0.0;
  const std::optional<double> number = Typed_Number(typed);
  if (number && Physical_Value(Typed_Value{Value_Kind::Not_Negative, *number, unit, 0})) return number;
  Msg().Error(refusal);
  field->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit()) list->lineEdit()->selectAll();
  return std::nullopt;
}

}  // namespace

std::optional<double> Set_Component_Dialog::Typed_Length() {
  return Typed_Entry_Number(length_, length_->text().trimmed().toStdString(), Text_Of(unit_),
                            "Unacceptable Length Value...");
}

std::optional<double> Set_Component_Dialog::Typed_Quantity() {
  const std::string typed = quantity_->currentText().trimmed().toStdString();
  // The "N/A" a relief-branch marker shows is no quantity typed.
  if (typed == "N/A") return 0.0;
  return Typed_Entry_Number(quantity_, typed, "", "Unacceptable Quantity Value...");
}

void Set_Component_Dialog::Build() {
  const int tab = tabs_->currentIndex();
  // A typed code that is no entry of the list counts as no selection (-1), not as the entry
  // selected before it was typed; a marker (list data 0) takes no quantity.
  const int index = fitting_->currentIndex();
  const bool typed_code = index < 0 || fitting_->itemText(index) != fitting_->currentText();
  const bool fitting = tab == 1 && (typed_code || Get_List_Data(fitting_) != 0);
  std::optional<double> length, quantity;
  if (tab == 0 && !(length = Typed_Length())) return;
  if (fitting && !(quantity = Typed_Quantity())) return;
  Dialog_Flag() = 0;
  if (tab == 0)
    Component_Entry_Text() = Make_Pipe_Entry(Text_Of(pipe_), *length, Text_Of(unit_));
  else if (fitting)
    Component_Entry_Text() = Make_Fitting_Entry(Text_Of(fitting_), *quantity);
  else if (tab == 1) {
    std::string marker = Text_Of(fitting_);
    Component_Entry_Text() = Make_Marker_Entry(Trim_Null(marker));
  }
  accept();
}

void Set_Component_Dialog::Apply_Last_Inputs(const Component_Inputs& last) {
  decimals_[0] = last.decimals[0];
  decimals_[1] = last.decimals[1];
  if (last.length) length_->setText(QString::fromStdString(Format_Value(*last.length, Decimal_Format(decimals_[0]))));
  if (last.quantity) quantity_->setEditText(QString::fromStdString(Format_Value(*last.quantity, "0")));
  if (last.pipe) Select_List_Text(pipe_, *last.pipe);
  if (last.unit) Select_List_Text(unit_, *last.unit);
  if (last.setting) display_setting_ = *last.setting;
  if (last.index && *last.index >= -1 && *last.index < fitting_->count()) fitting_->setCurrentIndex(*last.index);
  if (last.tab && (*last.tab == 0 || *last.tab == 1)) tabs_->setCurrentIndex(*last.tab);
  if (!last.current) quantity_->setEditText(QStringLiteral("1"));
}

void Set_Component_Dialog::Save_Last_Inputs(const std::string& path) {
  Component_Inputs inputs;
  inputs.decimals[0] = decimals_[0];
  inputs.decimals[1] = decimals_[1];
  inputs.length = Text_To_Value(length_->text().toStdString());
  inputs.quantity = Text_To_Value(Text_Of(quantity_));
  inputs.pipe = Text_Of(pipe_);
  inputs.unit = Text_Of(unit_);
  inputs.setting = display_setting_;
  inputs.index = fitting_->currentIndex();
  inputs.tab = static_cast<std::int16_t>(tabs_->currentIndex());
  Write_File_Safely(path, Component_Inputs_Bytes(inputs));  // a last-inputs file that cannot be written is skipped
}

}  // namespace

void Set_Component_Pipe_Picker(Code_Picker picker) { Component_Pipe_Picker() = std::move(picker); }
void Set_Component_Fitting_Picker(Code_Picker picker) { Fitting_Picker() = std::move(picker); }

void Show_Set_Component(bool segment_tab, bool fitting_tab, bool editing) {
  Set_Component_Dialog dialog(segment_tab, fitting_tab, editing);
  Run_Modal(dialog);
  Next_Field(nullptr);
}

int Add_Component(QListWidget* list, int segments_flag, int fittings_mode) {
  Component_Entry_Text().clear();
  Relief_Branch_Mode() = fittings_mode == 2 ? 1 : 0;
  Show_Set_Component(segments_flag != 0, fittings_mode != 0, false);
  if (Dialog_Flag() != 0) return -1;
  list->addItem(QString::fromStdString(Component_Entry_Text()));
  return 0;
}

int Insert_Component(QListWidget* list, int segments_flag, int fittings_mode) {
  int row = list->currentRow();
  if (row < 0 || list->selectedItems().isEmpty()) return -1;
  Relief_Branch_Mode() = fittings_mode == 2 ? 1 : 0;
  Show_Set_Component(segments_flag != 0, fittings_mode != 0, false);
  if (Dialog_Flag() != 0) return -1;
  list->insertItem(row, QString::fromStdString(Component_Entry_Text()));
  return 0;
}

int Edit_Component(QListWidget* list, int segments_flag, int fittings_flag) {
  int row = list->currentRow();
  if (row < 0 || list->selectedItems().isEmpty()) return 0;
  std::string text = list->item(row)->text().toStdString();
  Component_Entry_Text() = Trim_Null(text);
  if (Component_Entry_Text().empty()) return -1;
  Component_Entry_Text()[0] = Ascii_Upper(Component_Entry_Text()[0]);
  bool fitting = Component_Entry_Text()[0] == 'F';
  bool segments = !fitting && segments_flag != 0;
  bool fittings = fitting && fittings_flag != 0;
  Show_Set_Component(segments, fittings, true);
  if (Dialog_Flag() != 0) return -1;
  delete list->takeItem(row);
  list->insertItem(row, QString::fromStdString(Component_Entry_Text()));
  list->setCurrentRow(row);
  return 0;
}

int Delete_Component(QListWidget* list) {
  int row = list->currentRow();
  if (row < 0 || list->selectedItems().isEmpty()) return -1;
  delete list->takeItem(row);
  return 0;
}

std::vector<std::string> Component_Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

std::optional<Component_Inputs> Read_Component_Inputs(const std::string& path) {
  auto reader = Calc_Reader::Open(path, Calc_File_Max_Bytes);
  if (!reader) return std::nullopt;
  std::string signature;
  if (!reader->Item(signature) || (signature != "KX50_COMP" && signature != "KX40_COMPONENT")) return std::nullopt;
  Component_Inputs last;
  std::string item;
  last.current = signature == "KX50_COMP";
  std::int16_t result_bound = 1, input_bound = 1;
  if (last.current) {
    reader->Number(result_bound);
    reader->Number(input_bound);
  }
  std::vector<std::int16_t> decimals(2, 0);
  for (int i = 0; i <= std::max<int>(input_bound, 1) && i < 64; ++i) {
    std::int16_t d = 0;
    if (reader->Number(d) && i < 2) decimals[static_cast<size_t>(i)] = d;
  }
  for (int i = 100; i <= result_bound && i < 164; ++i) reader->Skip(1);
  last.decimals[0] = decimals[0];
  last.decimals[1] = decimals[1];
  double length = 0, quantity = 1;
  if (reader->Number(length)) last.length = length;
  if (last.current && reader->Number(quantity)) last.quantity = quantity;
  if (reader->Item(item)) last.pipe = Trim_Null(item);
  if (reader->Item(item)) last.unit = Trim_Null(item);
  std::int32_t setting = 0, index = -1;
  std::int16_t tab = 0;
  if (reader->Number(setting)) last.setting = setting;
  if (reader->Number(index)) last.index = index;
  if (reader->Number(tab)) last.tab = tab;
  return last;
}

std::string Component_Inputs_Bytes(const Component_Inputs& inputs) {
  Calc_Writer w;
  w.Line("KX50_COMP");
  w.Print_Number(1, Num_Kind::Integer);
  w.Print_Number(1, Num_Kind::Integer);
  w.Print_Number(inputs.decimals[0], Num_Kind::Integer);
  w.Print_Number(inputs.decimals[1], Num_Kind::Integer);
  w.Value_Number(inputs.length.value_or(0));
  w.Value_Number(inputs.quantity.value_or(1));
  w.Print_Text(inputs.pipe.value_or(""));
  w.Print_Text(inputs.unit.value_or(""));
  w.Print_Number(inputs.setting.value_or(0), Num_Kind::Integer);
  w.Print_Number(inputs.index.value_or(-1), Num_Kind::Integer);
  w.Print_Number(inputs.tab.value_or(0), Num_Kind::Integer);
  return w.Bytes();
}

}  // namespace kx

