/*
 * Keeps one preference window alive at a time and moves values between its controls and the shared
 * Settings() and Pref_Options(). The constructor builds the controls, reads the field decimals and
 * then lets Load_Values fill everything in. Only Close_Clicked writes the values back; it and
 * Cancel both leave through Close_Window. The close event then writes the field decimals to their
 * own file, whichever button was used, and releases the instance so that the next call builds a
 * new window.
 */
#include "app/base/dialog_keys.h"
#include "app/shell/set_pref.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "app/shell/shell_paths.h"
#include "app/shell/shell_services.h"
#include "app/shell/shell_widgets.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {

// Becomes null by itself when the window is deleted. closeEvent clears it earlier, because
// deletion on close happens only after the event has been handled.
QPointer<Set_Pref> instance;

const std::string Set_Pref_File = "SetPref.ini";

// Ties a row of the list to its switch number, since the display order differs from the numbering.
// The number travels in the item's user data, so rows can be reordered without changing which
// switch they set.
struct Pref_Caption {
  const char* caption;
  int index;
};
// Alphabetical by caption; the index is the switch.
constexpr Pref_Caption Pref_Captions[] = {
    {"Allow Empty Component Lists", 12},
    {"Allow Extended Desktop Display", 0},
    {"Apply Base Conditions To All Calculations", 9},
    {"Flash Data Tab On Calculation/Compliance Error", 5},
    {"Flash Schematic Item When Associated Data Tab Is Selected", 4},
    {"Ignore Minimum Differential Pressure In Device Calculations", 11},
    {"Ignore Previous Screen Position", 10},
    {"Ignore Temperature Change In Device Calculations", 13},
    {"Limit Pipe Velocity To Sonic", 1},
    {"Open (Re-Open) Calculation Screens On Start Up", 6},
    {"Share Data Between Calculation Screens", 2},
    {"Show Tooltips", 3},
    {"Update Gas Property Values When Properties File Assigned", 7},
};
// The position is the value kept in Regulatory_Code, so reordering these texts would change the
// meaning of stored settings.
constexpr const char* Code_Texts[4] = {"None Selected", "US DOT Part 192 - 2010", "ASME B31.8 - 2007",
                                        "CSA Z662-11 - 2012"};

}  // namespace

Set_Pref::Set_Pref(QWidget* parent) : QWidget(parent) {
  setObjectName("SetPref");
  setWindowTitle("Preference Settings...");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  tb_ = new QTabWidget(this);
  tb_->setObjectName("TB");
  tb_->setToolTip("Click The Desired Tab To Show Associated Data");
  layout->addWidget(tb_);

  // Tab 0: check values.
  auto* frm0 = new QGroupBox("Check Values...");
  frm0->setObjectName("FRM_0");
  auto* grid = new QGridLayout(frm0);
  grid->addWidget(new QLabel("Lower Limit"), 0, 1);
  grid->addWidget(new QLabel("Upper Limit"), 0, 2);
  // Fields 0 to 5 are lower and upper limits in pairs, field 6 is the normal velocity limit and
  // field 7 the failed one.
  for (int i = 0; i < 8; ++i) {
    dat_[static_cast<size_t>(i)] = new QLineEdit;
    dat_[static_cast<size_t>(i)]->setObjectName(QString("DAT_%1").arg(i));
    dat_[static_cast<size_t>(i)]->setToolTip("Enter A Value");
    dat_[static_cast<size_t>(i)]->installEventFilter(this);
  }
  const char* rows[3] = {"Regulator Sizing:", "Relief Valve Sizing:", "Valve Sizing:"};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(new QLabel(rows[r]), r + 1, 0);
    // Row r shows fields 2r and 2r+1: the relief valve row has r = 1, takes fields 2 and 3 and
    // sits in grid row 2, below the headings.
    grid->addWidget(dat_[static_cast<size_t>(2 * r)], r + 1, 1);
    grid->addWidget(dat_[static_cast<size_t>(2 * r + 1)], r + 1, 2);
    grid->addWidget(new QLabel("% Of Flow Rate"), r + 1, 3);
  }
  for (int i = 0; i < 2; ++i) {
    ck_[static_cast<size_t>(i)] = new QCheckBox("Sonic");
    ck_[static_cast<size_t>(i)]->setObjectName(QString("CK_%1").arg(i));
    ck_[static_cast<size_t>(i)]->setToolTip("Check To Set The Velocity Limit To The Speed Of Sound");
    ck_[static_cast<size_t>(i)]->installEventFilter(this);
    // The clicked signal comes from the user only, not from setChecked, which is why Load_Values
    // calls Sonic_Rule itself.
    connect(ck_[static_cast<size_t>(i)], &QCheckBox::clicked, this, &Set_Pref::Sonic_Rule);
  }
  lst6_ = new QComboBox;
  lst6_->setObjectName("LST_6");
  lst6_->setToolTip("Dimensional Units - Select One From The List");
  lst6_->installEventFilter(this);
  units7_ = new QLabel;
  units7_->setObjectName("UNITS_7");
  grid->addWidget(new QLabel("Normal Velocity Limit:"), 4, 0);
  grid->addWidget(ck_[0], 4, 1);
  grid->addWidget(dat_[6], 4, 2);
  grid->addWidget(lst6_, 4, 3);
  grid->addWidget(new QLabel("Failed Velocity Limit:"), 5, 0);
  grid->addWidget(ck_[1], 5, 1);
  grid->addWidget(dat_[7], 5, 2);
  grid->addWidget(units7_, 5, 3);
  // Both velocity limits share one unit: it is chosen in the list for the normal limit and
  // repeated as a label for the failed one.
  connect(lst6_, &QComboBox::currentTextChanged, units7_, &QLabel::setText);
  tb_->addTab(frm0, "Chec&ks && Limits");

  // Tab 1: the switches; tab 2: the regulatory code.
  auto* frm1 = new QGroupBox;
  frm1->setObjectName("FRM_1");
  pref_lst_ = new QListWidget;
  pref_lst_->setObjectName("PREF_LST");
  (new QVBoxLayout(frm1))->addWidget(pref_lst_);
  tb_->addTab(frm1, "Pre&ferences");
  auto* frm2 = new QGroupBox;
  frm2->setObjectName("FRM_2");
  code_lst_ = new QListWidget;
  code_lst_->setObjectName("CODE_LST");
  (new QVBoxLayout(frm2))->addWidget(code_lst_);
  tb_->addTab(frm2, "&Regulatory Code");
  for (QListWidget* l : {pref_lst_, code_lst_}) {
    l->setToolTip("Check To Select An Option");
    l->installEventFilter(this);
  }
  connect(code_lst_, &QListWidget::itemChanged, this, [this](QListWidgetItem* changed) {
    // Unchecking needs no action, so the user may leave no code checked at all.
    if (changed->checkState() != Qt::Checked) return;
    // Without the blocker each uncheck below would emit itemChanged and enter this handler again.
    QSignalBlocker block(code_lst_);
    for (int i = 0; i < code_lst_->count(); ++i)
      if (code_lst_->item(i) != changed) code_lst_->item(i)->setCheckState(Qt::Unchecked);
  });
  connect(tb_, &QTabWidget::currentChanged, this, [frm0, frm1, frm2](int tab) {
    frm0->setEnabled(tab == 0);
    frm1->setEnabled(tab == 1);
    frm2->setEnabled(tab == 2);
  });

  auto* row = new QHBoxLayout;
  auto* close = Shell_Button(this, "CMD_1", "&Close", "Click To Exit & Save Changes");
  auto* cancel = Shell_Button(this, "CMD_0", "Ca&ncel", "Click To Exit Without Saving Changes");
  auto* help = Shell_Button(this, "CMD_10", "&Help", "Click To View Information For This Calculation");
  row->addStretch();
  for (auto* b : {close, cancel, help}) row->addWidget(b);
  layout->addLayout(row);
  connect(close, &QPushButton::clicked, this, &Set_Pref::Close_Clicked);
  connect(cancel, &QPushButton::clicked, this, &Set_Pref::Close_Window);
  connect(help, &QPushButton::clicked, this, [] { Show_Help("SetPref"); });

  Place_Shell_Form(this, 32);
  Clear_Tooltips(this);
  // A saved tab outside 0 to 2 is brought into range, so 5 opens tab 2.
  tb_->setCurrentIndex(std::clamp(Saved_Form_Tab(32), 0, 2));
  // Selecting the tab that is already current emits nothing. The signal is sent by hand so that
  // the two group boxes of the other tabs are disabled from the start.
  emit tb_->currentChanged(tb_->currentIndex());
  Enable_Help("SetPref", help);
  // The units must be in the list before Load_Values looks up the stored one, and the decimals
  // must be read before it formats the fields.
  Fill_Unit_Combo(lst6_, "VELUS");
  std::string file = "SetPref";
  std::string signature = Trim_Blanks(Find_Last_Inputs(file));
  // With any other signature the decimals keep their default of 3.
  if (signature == "KX50_LMT") Get_KX50(file);
  else if (signature == "KX40_LMT") Get_KX40(file);
  Load_Values();
}

Set_Pref::~Set_Pref() = default;

void Set_Pref::Get_KX50(const std::string& path) { Read_Pref_Decimals(path, decimals_); }

void Read_Pref_Decimals(const std::string& path, std::array<int, 8>& decimals) {
  // A file that cannot be opened leaves the caller's decimals unchanged.
  auto reader = Calc_Reader::Open(path, Calc_File_Max_Bytes);
  if (!reader) return;
  // The signature line is read only to move past it; the counts follow.
  std::string signature;
  reader->Line(signature);
  for (int& d : decimals) {
    std::int16_t n = 3;
    // Decimals size a display format: a damaged count is bounded.
    if (reader->Number(n)) d = std::clamp<int>(n, 0, 15);
  }
}

// Writes the signature line and then the eight counts in field order, the layout
// Read_Pref_Decimals expects.
std::string Pref_Decimals_Bytes(const std::array<int, 8>& decimals) {
  Calc_Writer w;
  w.Line("KX50_LMT");
  for (int d : decimals) w.Print_Number(d, Num_Kind::Integer);
  return w.Bytes();
}

void Set_Pref::Load_Values() {
  const auto& s = Settings();
  // A negative limit stands for the speed of sound: -1 ticks the box and empties the field, while
  // 0 or more is shown as a number with the box clear.
  auto limit = [this](int field, int ck, float value) {
    dat_[static_cast<size_t>(field)]->setText(
        value >= 0 ? QString::fromStdString(Decimals_Text(value, decimals_[static_cast<size_t>(field)])) : "");
    ck_[static_cast<size_t>(ck)]->setChecked(value < 0);
  };
  limit(6, 0, s.Normal_Velocity_Limit);
  // The lookup ignores letter case. An unknown unit gives -1, which leaves the list without a
  // selection.
  int unit = lst6_->findText(QString::fromStdString(s.Velocity_Limit_Units), Qt::MatchFixedString);
  lst6_->setCurrentIndex(unit);
  // The label is set directly because currentTextChanged is not emitted when the selection stays
  // the same.
  units7_->setText(lst6_->currentText());
  limit(7, 1, s.Failed_Velocity_Limit);
  // Rows: regulator, relief valve, valve; the limits are kept regulator, valve, relief valve.
  const float values[6] = {s.Sizing_Limits[0][0], s.Sizing_Limits[0][1], s.Sizing_Limits[2][0],
                           s.Sizing_Limits[2][1], s.Sizing_Limits[1][0], s.Sizing_Limits[1][1]};
  for (int i = 0; i < 6; ++i)
    dat_[static_cast<size_t>(i)]->setText(QString::fromStdString(Decimals_Text(values[i], decimals_[static_cast<size_t>(i)])));
  Sonic_Rule();
  pref_lst_->clear();
  for (const auto& p : Pref_Captions) {
    auto* item = new QListWidgetItem(p.caption, pref_lst_);
    item->setData(Qt::UserRole, p.index);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Pref_Option(p.index) != 0 ? Qt::Checked : Qt::Unchecked);
  }
  // Filling in the check marks would otherwise run the one-choice handler for the checked item.
  QSignalBlocker block(code_lst_);
  code_lst_->clear();
  bool checked = false;
  for (int code = 0; code < 4; ++code) {
    auto* item = new QListWidgetItem(Code_Texts[code], code_lst_);
    item->setData(Qt::UserRole, code);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // A stored code outside 0 to 3 matches no row and leaves all of them unchecked.
    bool on = !checked && code == s.Regulatory_Code;
    checked = checked || on;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

// A ticked box makes the typed limit meaningless, so its field and the unit beside it are
// disabled.
void Set_Pref::Sonic_Rule() {
  bool normal_sonic = ck_[0]->isChecked();
  dat_[6]->setEnabled(!normal_sonic);
  lst6_->setEnabled(!normal_sonic);
  bool failed_sonic = ck_[1]->isChecked();
  dat_[7]->setEnabled(!failed_sonic);
  units7_->setEnabled(!failed_sonic);
}

void Set_Pref::Close_Clicked() {
  auto& s = Settings();
  // Negative numbers are reserved for the sonic mark, so a typed -5 is stored as 0 and only the
  // ticked box yields -1. Load_Values reverses this.
  auto limit = [this](int field, int ck) -> float {
    if (ck_[static_cast<size_t>(ck)]->isChecked()) return -1;
    double v = Entry_Value(dat_[static_cast<size_t>(field)]->text().toStdString());
    return static_cast<float>(v < 0 ? 0 : v);
  };
  s.Normal_Velocity_Limit = limit(6, 0);
  s.Velocity_Limit_Units = lst6_->currentText().toStdString();
  s.Failed_Velocity_Limit = limit(7, 1);
  auto value = [this](int i) { return static_cast<float>(Entry_Value(dat_[static_cast<size_t>(i)]->text().toStdString())); };
  // The indices mirror Load_Values: fields 2 and 3, the relief valve row, go to Sizing_Limits[2],
  // and fields 4 and 5 go to Sizing_Limits[1]. Both places must change together.
  s.Sizing_Limits[0][0] = value(0);
  s.Sizing_Limits[0][1] = value(1);
  s.Sizing_Limits[2][0] = value(2);
  s.Sizing_Limits[2][1] = value(3);
  s.Sizing_Limits[1][0] = value(4);
  s.Sizing_Limits[1][1] = value(5);
  auto& pref = Pref_Options();
  for (int i = 0; i < pref_lst_->count(); ++i) {
    auto* item = pref_lst_->item(i);
    int index = item->data(Qt::UserRole).toInt();
    // Only switches with a row in the list are written; number 8 has no caption and keeps its
    // value.
    if (index >= 0 && index < static_cast<int>(pref.size()))
      pref[static_cast<size_t>(index)] = item->checkState() == Qt::Checked ? 1 : 0;
  }
  // When no code is checked the loop finds nothing and the previous code stays in force.
  for (int i = 0; i < code_lst_->count(); ++i)
    if (code_lst_->item(i)->checkState() == Qt::Checked) {
      s.Regulatory_Code = code_lst_->item(i)->data(Qt::UserRole).toInt();
      break;
    }
  Close_Window();
}

void Set_Pref::Close_Window() {
  // Inside the main window's area the frame closes, and with it the window.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

// Asks for a new count for one field and rewrites its text at once. The value is taken from the
// text shown, so digits dropped by a smaller count are also missing from what Close later stores.
void Set_Pref::Edit_Field_Decimals(int i) {
  if (i < 0 || i >= 8) return;
  int n = decimals_[static_cast<size_t>(i)];
  if (!Ask_Decimals(n)) return;
  decimals_[static_cast<size_t>(i)] = std::clamp(n, 0, 15);
  double v = Entry_Value(dat_[static_cast<size_t>(i)]->text().toStdString());
  dat_[static_cast<size_t>(i)]->setText(QString::fromStdString(Decimals_Text(v, decimals_[static_cast<size_t>(i)])));
}

void Set_Pref::Write_Settings_File() {
  // Set before the attempt, so a further close event does not write again even when the file was
  // skipped or failed.
  written_ = true;
  // Without an Ini folder the name alone would be a path in the current directory.
  if (Folders().Ini_Dir.empty()) return;
  std::string path = Folders().Ini_Dir + Set_Pref_File;
  if (!Write_File_Safely(path, Pref_Decimals_Bytes(decimals_)))
    Msg().Error("The Preference Settings File (" + path + ") Could Not Be Written...");
}

void Set_Pref::closeEvent(QCloseEvent* event) {
  if (!written_) Write_Settings_File();
  // The current tab is handed over under form number 32, the number by which the constructor asks
  // for the saved tab.
  Close_Shell_Form(this, 32, tb_->currentIndex());
  if (instance == this) instance = nullptr;  // the next pick loads a new one
  event->accept();
}

// Escape that no control took leaves the window as Cancel does, as in every dialog of the
// program: nothing typed is stored by a key that did not confirm it.
void Set_Pref::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out; Escape with Shift, Ctrl or Alt is left to the base class.
  if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (auto* cancel = findChild<QPushButton*>(QStringLiteral("CMD_0")); cancel && cancel->isEnabled()) {
      // Going through the button keeps Escape and Cancel on the same path.
      cancel->click();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

bool Set_Pref::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter moves to the next control from the fields, check boxes and lists alike. Returning true
    // keeps the key from the control itself.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Mark_Keyboard_Focus(this);
      focusNextChild();
      return true;
    }
  }
  for (int i = 0; i < 8; ++i) {
    if (watched != dat_[static_cast<size_t>(i)]) continue;
    if (event->type() == QEvent::FocusIn) {
      QLineEdit* field = dat_[static_cast<size_t>(i)];
      // The selection waits until the current event is done, because a mouse press that gives the
      // focus would clear it again by placing the cursor. The field is the timer's context, so
      // nothing runs if it is deleted first.
      QTimer::singleShot(0, field, [field] { field->selectAll(); });
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
      Edit_Field_Decimals(i);
      // Stops the line edit from also selecting a word on the double click.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

Set_Pref* Show_Set_Pref(int tab) {
  if (!instance) instance = new Set_Pref;
  instance->TB()->setCurrentIndex(tab);
  // Must be read before Show_Child, which makes the window visible.
  bool placed = instance->isVisible();
  Show_Child(instance);
  // Placed before it had its frame in the main window's area: place the frame now.
  if (!placed && instance->parentWidget()) Reposition_Form(instance, 32);
  return instance;
}

}  // namespace kx
