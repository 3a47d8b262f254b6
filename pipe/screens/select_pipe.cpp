/*
 * Lets the user pick a pipe code, or a sizing group in the dialog's second mode, by narrowing
 * material, then nominal size, then code. A choice in one list refills the next through its change
 * signal, and the pipe mode also offers a full list on a second tab. The result travels through
 * shared state: Apply stores the text in Selected_Pipe_Code or Selected_Group, and Dialog_Flag
 * tells a caller whether Cancel was used. Pick_Pipe_Code wraps this exchange, and the rest
 * attaches it to the pipe lists of other screens.
 */
#include "pipe/screens/select_pipe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/calc_screen.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {

namespace {

// Each mode has its own form number, given to Place_Form on opening and to Close_Form on every way
// out coded here, so the two calls have to agree.
constexpr int Pipe_Form = 84;
constexpr int Group_Form = 91;

// Brings a code to exactly 20 characters for comparison with the raw table field: a 5-character
// code gains 15 spaces, and a 25-character one loses its last 5.
std::string Padded_Code(const std::string& code) {
  std::string s = code.substr(0, std::min<size_t>(code.size(), 20));
  s.resize(20, ' ');
  return s;
}

// Enter in a list or on the tabs moves on instead of closing the dialog.
class Enter_Moves_On : public QObject {
 public:
  using QObject::QObject;
  // Returning true consumes the key press, so it does not travel on to the dialog, where Enter
  // could press a button. Both the main and the keypad Enter are handled; other events pass
  // through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Next_Field(qobject_cast<QWidget*>(watched));
        return true;
      }
    }
    return false;
  }
};

}  // namespace

// Carries the code both ways: the caller's current code before the dialog opens, and the applied
// one after it closes.
std::string& Selected_Pipe_Code() {
  static std::string code;
  return code;
}

std::string& Selected_Group() {
  static std::string group;
  return group;
}

Select_Pipe_Dialog::Select_Pipe_Dialog(bool group_picker, QWidget* parent) : QDialog(parent), group_(group_picker) {
  setObjectName(group_ ? QStringLiteral("SelectGroup") : QStringLiteral("SelectPipe"));
  setWindowTitle(group_ ? QStringLiteral("Sizing Group Selection...") : QStringLiteral("Pipe Selection..."));
  // Starts as 0, which stands for a pick; Cancel changes it to -1. Apply does not set it, so this
  // reset is what keeps an earlier cancel from spoiling a later pick.
  Dialog_Flag() = 0;
  Set_Pointer(-1);
  // One filter serves the tabs, the three combo boxes and the full list, and as a child of the
  // dialog it is deleted with it.
  auto* enter = new Enter_Moves_On(this);

  tabs_ = new QTabWidget;
  Tag_Control(tabs_, Role::TB, select_pipe::Tabs);
  tabs_->setToolTip(QStringLiteral("Click Tab To Display Associated Data"));
  tabs_->installEventFilter(enter);
  auto* page0 = new QWidget;
  Tag_Control(page0, Role::FRM, select_pipe::Size_Page);
  auto* grid = new QGridLayout(page0);
  const char* captions[3] = {"Material:", "Nominal Size:", "Size/Type Code:"};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i])), i, 0);
    lists_[i] = new QComboBox;
    Tag_Control(lists_[i], Role::LST, i);
    lists_[i]->installEventFilter(enter);
    grid->addWidget(lists_[i], i, 1);
  }
  lists_[0]->setToolTip(QStringLiteral("Select An Option From The List"));
  lists_[1]->setToolTip(QStringLiteral("Select An Option From The List"));
  lists_[2]->setToolTip(group_ ? QStringLiteral("Available Codes - Select A Code From The List")
                               : QStringLiteral("Select A Code From The List"));
  // The group field exists in this mode alone, so code that touches group_code_ must test group_
  // first.
  if (group_) {
    grid->addWidget(new QLabel(QStringLiteral("Group Code:")), 3, 0);
    group_code_ = new QLineEdit;
    Tag_Control(group_code_, Role::DAT, select_pipe::Group_Code);
    group_code_->setReadOnly(true);
    group_code_->setStyleSheet(QStringLiteral("background-color: #ffff00;"));
    group_code_->setToolTip(QStringLiteral("Selected/Calculated Value"));
    grid->addWidget(group_code_, 3, 1);
  }
  tabs_->addTab(page0, QStringLiteral("Material/Size"));
  auto* page1 = new QWidget;
  Tag_Control(page1, Role::FRM, select_pipe::Full_List_Page);
  auto* full = new QVBoxLayout(page1);
  full_list_ = new QListWidget;
  full_list_->setObjectName(QStringLiteral("FULL_LIST"));
  full_list_->setToolTip(QStringLiteral("Available Size/Type Codes - Select One From The List"));
  full_list_->installEventFilter(enter);
  full->addWidget(full_list_);
  tabs_->addTab(page1, QStringLiteral("Full List"));

  apply_ = new QPushButton(QStringLiteral("&Apply"));
  cancel_ = new QPushButton(QStringLiteral("Ca&ncel"));
  help_ = new QPushButton(QStringLiteral("&Help"));
  Tag_Control(apply_, Role::CMD, select_pipe::Apply_Button);
  Tag_Control(cancel_, Role::CMD, select_pipe::Cancel_Button);
  Tag_Control(help_, Role::CMD, select_pipe::Help_Button);
  apply_->setToolTip(group_ ? QStringLiteral("Click To Exit & Apply Group Code")
                            : QStringLiteral("Click To Exit & Apply Size/Type Code"));
  cancel_->setToolTip(group_ ? QStringLiteral("Click To Exit Without Applying Group Code")
                             : QStringLiteral("Click To Exit Without Applying Size/Type Code"));
  help_->setToolTip(QStringLiteral("Click To View Information For This Screen"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one of
  // them. The keys are assigned by Set_Dialog_Keys below instead.
  for (QPushButton* b : {apply_, cancel_, help_}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(apply_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);

  connect(apply_, &QPushButton::clicked, this, Guarded_Command([this] { Apply(); }));
  connect(cancel_, &QPushButton::clicked, this, Guarded_Command([this] { Cancel(); }));
  Set_Dialog_Keys(*this, apply_, cancel_);
  connect(help_, &QPushButton::clicked, this, Guarded_Command([this] {
    // The guide opens beside the dialog, which closes leaving the caller's value.
    Show_Help(objectName().toStdString());
    // Dialog_Flag stays 0 on this path, so Pick_Pipe_Code returns true, but with the code it was
    // given, since Selected_Pipe_Code has not been touched.
    Close_Form(this, group_ ? Group_Form : Pipe_Form, tabs_->currentIndex(), 1);
    reject();
  }));
  // Connected before the lists are filled, because the starting selection below relies on these
  // handlers to fill the sizes and codes.
  connect(lists_[0], &QComboBox::currentIndexChanged, this, Guarded_Command([this] { Material_Clicked(); }));
  connect(lists_[1], &QComboBox::currentIndexChanged, this, Guarded_Command([this] { Size_Clicked(); }));
  connect(lists_[2], &QComboBox::currentIndexChanged, this, Guarded_Command([this] { Code_Clicked(); }));
  // Keeps just the page in front enabled, so the controls of the hidden page cannot take the
  // focus.
  connect(tabs_, &QTabWidget::currentChanged, this, Guarded_Command([this](int tab) {
    for (int i = 0; i < 2; ++i) tabs_->widget(i)->setEnabled(i == tab);
  }));

  const Selection_List& materials = Pipe_Material_List();
  // Groups are numbered from 1, and the number is stored as item data for Material_Clicked to look
  // up the sizes.
  for (int g = 1; g <= materials.Group_Count(); ++g)
    lists_[0]->addItem(QString::fromStdString(materials.groups[static_cast<size_t>(g)]), g);
  // Qt selects the first item added to an empty combo box, so the selection is taken back here,
  // which also empties the two lists below it.
  lists_[0]->setCurrentIndex(-1);

  // Each mode has its own file, so a remembered group choice does not disturb the pipe choice. The
  // third text is used in group mode alone.
  const std::vector<std::string> remembered = Read_Remembered_Choices(Ini_Path(), 3);

  if (!group_) {
    Fill_Equip_List(full_list_, "PIPE", true);
    const std::string current = Selected_Pipe_Code();
    if (!current.empty()) {
      const auto& table = Pipe_Table();
      for (size_t i = 1; i < table.size() && static_cast<int>(i) <= Pipe_Count(); ++i) {
        // Rows with display 0 are passed over, so a current code that belongs to such a row leaves
        // the three lists without a preselection.
        if (table[i].display == 0 || table[i].code.Raw().substr(0, 20) != Padded_Code(current)) continue;
        // Material, size and code must be selected in this order, because each selection rebuilds
        // the list after it; a code selected first would be lost.
        Select_List_Text(lists_[0], table[i].material.Value());
        Select_List_Text(lists_[1], table[i].nominal_size.Value());
        Select_List_Text(lists_[2], table[i].code.Value());
        break;
      }
    } else {
      Select_List_Text(lists_[0], remembered[0]);
      Select_List_Text(lists_[1], remembered[1]);
    }
    Select_List_Text(full_list_, current);
  } else {
    if (lists_[0]->count() > 0) lists_[0]->setCurrentIndex(0);
    // The full list is filled in pipe mode alone, so the group picker turns its tab off.
    tabs_->setTabEnabled(select_pipe::Full_List_Page, false);
    Select_List_Text(lists_[0], remembered[0]);
    Select_List_Text(lists_[1], remembered[1]);
    Select_List_Text(lists_[2], remembered[2]);
    // Falls back to the first material when the remembered one left nothing selected.
    if (lists_[0]->currentIndex() < 0 && lists_[0]->count() > 0) lists_[0]->setCurrentIndex(0);
  }
  Place_Form(this, group_ ? Group_Form : Pipe_Form, 0.5f, 0.5f, 1);
  // The handler above was connected after the tabs were added and hears of later changes only, so
  // the starting state is set by hand.
  for (int i = 0; i < 2; ++i) tabs_->widget(i)->setEnabled(i == tabs_->currentIndex());
  Set_Pointer(0);
}

QPushButton* Select_Pipe_Dialog::CMD(int i) const {
  switch (i) {
    case select_pipe::Apply_Button: return apply_;
    case select_pipe::Cancel_Button: return cancel_;
    case select_pipe::Help_Button: return help_;
    default: return nullptr;
  }
}

// The file name is appended directly, so Ini_Dir has to end with its own separator.
std::string Select_Pipe_Dialog::Ini_Path() const {
  return Folders().Ini_Dir + (group_ ? "SelectGroup.ini" : "SelectPipe.ini");
}

// Stores the texts of the combo boxes, even when the pipe was applied from the full list. Group
// mode adds the code as a third entry, matching what the constructor reads back.
void Select_Pipe_Dialog::Save_Choice() const {
  std::vector<std::string> texts{lists_[0]->currentText().toStdString(), lists_[1]->currentText().toStdString()};
  if (group_) texts.push_back(lists_[2]->currentText().toStdString());
  Write_File_Safely(Ini_Path(), Remembered_Choices_Bytes(texts));  // a choice that cannot be remembered is no error
}

void Select_Pipe_Dialog::Material_Clicked() {
  Set_Pointer(-1);
  // Signals are held while the list is rebuilt; otherwise clearing it and adding the first size
  // would run Size_Clicked on a half-filled list.
  lists_[1]->blockSignals(true);
  lists_[1]->clear();
  // With no material selected the item data is empty and converts to 0, which fails the test below
  // and leaves the sizes empty.
  const int material = lists_[0]->currentData().toInt();
  const Selection_List& materials = Pipe_Material_List();
  if (material >= 1 && material < static_cast<int>(materials.members.size())) {
    const auto& sizes = materials.members[static_cast<size_t>(material)];
    for (int i = 1; i <= materials.Member_Count(material) && i < static_cast<int>(sizes.size()); ++i)
      lists_[1]->addItem(QString::fromStdString(sizes[static_cast<size_t>(i)]));
  }
  lists_[1]->setCurrentIndex(-1);
  lists_[1]->blockSignals(false);
  if (lists_[1]->count() > 0) Select_List_Text(lists_[1], "");
  // When no size ends up selected there is no change signal to rely on, so the codes of the
  // previous material are cleared by a direct call.
  if (lists_[1]->currentIndex() < 0) Size_Clicked();
  Set_Pointer(0);
}

// Rebuilds the codes from the pipe table by matching the texts of material and size. Like the
// other table scans here, it starts at row 1 and stops at Pipe_Count or the end of the table,
// whichever comes first.
void Select_Pipe_Dialog::Size_Clicked() {
  Set_Pointer(-1);
  lists_[2]->blockSignals(true);
  lists_[2]->clear();
  const std::string material = lists_[0]->currentText().toStdString();
  const std::string size = lists_[1]->currentText().toStdString();
  const auto& table = Pipe_Table();
  if (lists_[1]->currentIndex() >= 0) {
    for (size_t i = 1; i < table.size() && static_cast<int>(i) <= Pipe_Count(); ++i) {
      const Pipe_Record& row = table[i];
      // Rows with display 0 are hidden from the pipe picker but still offered by the group picker.
      if (!group_ && row.display == 0) continue;
      if (row.material.Value() == material && row.nominal_size.Value() == size)
        lists_[2]->addItem(QString::fromStdString(row.code.Value()));
    }
  }
  lists_[2]->setCurrentIndex(-1);
  lists_[2]->blockSignals(false);
  if (lists_[2]->count() > 0) Select_List_Text(lists_[2], "");
  // Called directly so the group field is brought up to date even if the selection did not change,
  // for instance when no code matched.
  Code_Clicked();
  Set_Pointer(0);
}

void Select_Pipe_Dialog::Code_Clicked() {
  // Must come first, since group_code_ is not created in pipe mode.
  if (!group_) return;
  group_code_->clear();
  const std::string code = lists_[2]->currentText().toStdString();
  if (code.empty()) return;
  const auto& table = Pipe_Table();
  for (size_t i = 1; i < table.size() && static_cast<int>(i) <= Pipe_Count(); ++i) {
    if (table[i].code.Value() == code) {
      // The stored group counts from 0 and the text from 1: a sizing_group of 0 shows Group-1 and
      // 3 shows Group-4. Apply passes on this text, not the number.
      group_code_->setText(QStringLiteral("Group-%1").arg(table[i].sizing_group + 1));
      return;
    }
  }
}

void Select_Pipe_Dialog::Apply() {
  const bool first_tab = tabs_->currentIndex() == select_pipe::Size_Page;
  // Takes the choice from the tab in front, so a selection on the other tab is ignored. With no
  // current item in the full list the result is empty and is refused below.
  const std::string chosen = first_tab ? (group_ ? group_code_->text() : lists_[2]->currentText()).toStdString()
                                       : (full_list_->currentItem() ? full_list_->currentItem()->text().toStdString()
                                                                    : std::string());
  if (chosen.empty()) {
    // An empty choice warns, puts the focus on the list to use and leaves the dialog open, with
    // nothing saved.
    Msg().Show({group_ ? "No Size Group Code Selected..." : "No Pipe Size/Type Code Selected...", Title_Warning,
                Msg_Icon::Error});
    if (first_tab)
      lists_[2]->setFocus();
    else
      full_list_->setFocus();
    return;
  }
  // Reached only with a valid choice, so a cancelled or refused one does not replace what is
  // remembered.
  Save_Choice();
  if (group_)
    Selected_Group() = chosen;
  else
    Selected_Pipe_Code() = chosen;
  Close_Form(this, group_ ? Group_Form : Pipe_Form, tabs_->currentIndex(), 1);
  accept();
}

// The -1 is what makes Pick_Pipe_Code return false; the selected code and the remembered choice
// stay as they were.
void Select_Pipe_Dialog::Cancel() {
  Dialog_Flag() = -1;
  Close_Form(this, group_ ? Group_Form : Pipe_Form, tabs_->currentIndex(), 1);
  reject();
}

void Show_Select_Pipe() {
  Select_Pipe_Dialog picker(false, Main_Window_Widget());
  Run_Modal(picker);
}

void Show_Select_Group() {
  Select_Pipe_Dialog picker(true, Main_Window_Widget());
  Run_Modal(picker);
}

// Starts the dialog from the text now shown in the list and changes the selection after a pick
// alone. The list must exist, as it is used without a test.
bool Pick_Pipe_Code(QComboBox* codes) {
  std::string code = codes->currentText().toStdString();
  if (!Pick_Pipe_Code(code)) return false;
  Select_List_Text(codes, code);
  return true;
}

// Writes the shared code first so the dialog opens on the caller's pipe, then reads the flag and
// the code once the modal dialog has ended. On a cancel the caller's string is not touched.
bool Pick_Pipe_Code(std::string& code) {
  Selected_Pipe_Code() = code;
  Show_Select_Pipe();
  if (Dialog_Flag() != 0) return false;
  code = Selected_Pipe_Code();
  return true;
}

// Describes the pipe list of a screen to the shared device-pick code: how to pick a code and how
// to find its table row. The callbacks are kept in the returned spec, so they hold dat by value.
Device_Pick_Spec Pipe_Code_Pick(int dat, int pick_command, int data_command) {
  Device_Pick_Spec p;
  p.dat = dat;
  p.kind = 2;
  p.pick_command = pick_command;
  p.data_command = data_command;
  p.select = [](std::string& code) { return Pick_Pipe_Code(code); };
  // The pipe table's row of the code shown, as the "i" beside any pipe list finds it.
  p.row = [dat](const Calc_Screen& screen) {
    const QComboBox* codes = screen.DAT_LST(dat);
    // Gives -1 when the screen has no such list, the same value Show_Pipe_Data treats as no data.
    return codes ? Find_Pipe_Index(codes->currentText().toStdString()) : -1;
  };
  p.clear_picks_first = false;  // Clear leaves the size as it is
  return p;
}

void Show_Pipe_Data(QComboBox* codes) {
  const int row = Find_Pipe_Index(codes->currentText().toStdString());
  if (row == -1)
    Msg().Warning("No Data Available For This Size/Type Code...");
  else
    Show_Device_Dialog(2, 0, row, "", "", "");
}

// Adds the two buttons under a pipe list in the given frame. It does nothing if the frame is
// missing, has no grid layout, or the list is null.
void Add_Pipe_List_Buttons(QWidget* screen, int frame, QComboBox* codes) {
  auto* box = qobject_cast<QGroupBox*>(Find_Control(screen, Role::FRM, frame));
  auto* grid = box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
  if (!grid || !codes) return;
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, const char*> specs[] = {{"?", "Click To Display Pipe Selection Screen"},
                                                       {"i", "Click To Display Pipe Data"}};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(specs[i].first));
    // The two buttons take consecutive command indices, List_Pipe_Button for the picker and the
    // next one for the data, so both must be free on the screen.
    Tag_Control(b, Role::CMD, select_pipe::List_Pipe_Button + i);
    b->setToolTip(QString::fromLatin1(specs[i].second));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    // The button, list and index are copied into the handler, as it runs long after this loop has
    // ended. The list has to live as long as the buttons do.
    QObject::connect(b, &QPushButton::clicked, screen, Guarded_Command([b, codes, i] {
      if (i == 0)
        Pick_Pipe_Code(codes);
      else
        Show_Pipe_Data(codes);
      Next_Field(b);
    }));
  }
  grid->addLayout(buttons, grid->rowCount(), 1);
}

}  // namespace kx
