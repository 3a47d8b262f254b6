/*
 * Runs the base-conditions dialog, whose controls are themselves the working copy of the settings.
 * The constructor builds the controls, fills the lists and then loads the last saved file;
 * Show_Base_Cond lays a screen's record over that. Choosing a gas file replaces the gas properties
 * with the file's values and locks them. Apply writes the controls to SetBaseCond.ini and leaves
 * Dialog_Flag at 0, cancelling sets it to -1, and the installed callback reads the base conditions
 * back into the record only after a 0.
 */
#include "gas/screens/set_base_cond.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/calc_files.h"
#include "app/frame/calc_screen.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_switches.h"
#include "common/notices.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_units.h"
#include "report/engine/report.h"

namespace kx {

namespace {

// The key of this dialog's registry slot: Close_Form is called with it on closing, and
// Open_Base_Cond_Texts looks the slot up by it.
constexpr int Form_Number = 3;
const char* const Window_Name = "SetBaseCond";
const char* const Enter_Value = "Enter A Value";
const char* const Pick_Unit = "Dimensional Units - Select One From The List";

// The compressibility methods that take the gas from the gas-property file.
bool Needs_Gas_File(int zf_method) {
  // Methods 0, 8, 9 and 11 fall through to false, so On_Apply accepts them without a gas file; 7
  // or 12, for example, needs one.
  return (zf_method >= 1 && zf_method <= 7) || zf_method == 10 || zf_method == 12 || zf_method == 13;
}

// Strips blanks and NUL characters from the end only, in any mixture; leading blanks stay, and a
// text of nothing but blanks becomes empty.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

std::string Help_Path() { return Folders().Docs_Dir + Window_Name + ".pdf"; }

}  // namespace

// The order matters: Build must create the controls before the lists are filled, and the lists
// must be filled before a saved file is loaded, because loading selects entries by their text or
// item data.
Set_Base_Cond_Form::Set_Base_Cond_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(Window_Name);
  // Show_Base_Cond keeps the form on the stack, where deletion by Qt on closing would free memory
  // that was never allocated with new.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Build();
  Keep_Centred_On_Main_Window(this);

  // Loading: the help button, the flag, the lists, the current file.
  CMD[bsc::Help_Button]->setEnabled(gas::Stamp_Of(Help_Path()).has_value());
  Dialog_Flag() = 0;
  Fill_Unit_List(UNIT_LST[bsc::Pressure], "PUS_ABS", true);
  Fill_Unit_List(UNIT_LST[bsc::Temperature], "TUS", true);
  Fill_Unit_List(UNIT_LST[bsc::Viscosity], "VUS", true);
  Fill_Unit_List(UNIT_LST[bsc::Heating_Value], "HVUS", true);
  {
    // Build has already connected this list to File_Choice, so filling it unblocked would start
    // reading a gas file before any saved settings are loaded.
    QSignalBlocker block(LST[bsc::Gas_File]);
    Fill_Method_List("GP", LST[bsc::Gas_File], true);
  }
  Fill_Method_List("PATM_METHOD", LST[bsc::Patm_Method], true);
  // These two go in after the fill, ahead of the methods it added. Their item data, 0 and 11, is
  // what gets saved and matched on loading, so the position in the list carries no meaning.
  LST[bsc::Patm_Method]->insertItem(0, "None", 0);
  LST[bsc::Patm_Method]->insertItem(1, "None - Entered Value", 11);
  Fill_Method_List("ZF_NONE", LST[bsc::ZF_Method], true);
  // Start with nothing selected, so that an entry shown later comes from a saved file or a record
  // and not from the filling of the list.
  for (int u : bsc::Unit_Fields) UNIT_LST[u]->setCurrentIndex(-1);
  for (QComboBox* list : LST) list->setCurrentIndex(-1);

  std::string path;
  // The first item of the file found selects the reader. With any other item no reader runs, and
  // the fields stay empty with their default decimals.
  std::string first = gas::Find_Last_Inputs("SetBaseCond", path);
  if (first == "KX50_BASE") Get_KX50(path);
  else if (first == "KX40_BASE") Get_KX40(path);
  else if (first == "KX20_BASE") Get_KX20(path);
  // Apply writes back to the folder the settings were read from; a path without a slash names no
  // folder, so the ini folder is used instead.
  folder_ = path.find_last_of('/') == std::string::npos ? Folders().Ini_Dir : Last_Inputs_Folder(path);
  // File_Choice returns before locking when the named file cannot be read; this still disables the
  // viscosity unit in that case.
  if (gas::Names_A_File(LST[bsc::Gas_File]->currentText().toStdString())) UNIT_LST[bsc::Viscosity]->setEnabled(false);
  CK[bsc::Apply_To_All]->setChecked(Base_Conditions_Apply_To_All());
  // Disabled for a dialog opened from a calculation screen; Create_Set_Base_Cond enables it again
  // after construction.
  CK[bsc::Apply_To_All]->setEnabled(false);
  Set_Caption();
}

Set_Base_Cond_Form::~Set_Base_Cond_Form() = default;

// Each control is stored in its array at its number from namespace bsc, and the rest of the class
// reaches it only through that number. The lambdas add a label and control to one grid row and
// install the event filter, without which Enter, double-click and focus handling would not reach
// the control.
void Set_Base_Cond_Form::Build() {
  auto* top = new QVBoxLayout(this);
  auto field = [&](QGridLayout* grid, int row, int dat, int lbl, const char* caption, bool with_unit) {
    auto* label = new QLabel(caption);
    Tag_Control(label, Role::LBL, lbl);
    DAT[dat] = new QLineEdit;
    Tag_Control(DAT[dat], Role::DAT, dat);
    DAT[dat]->setToolTip(Enter_Value);
    DAT[dat]->installEventFilter(this);
    grid->addWidget(label, row, 0);
    grid->addWidget(DAT[dat], row, 1);
    // Fields without a unit, such as Specific Gravity, keep a null UNIT_LST entry, so code that
    // walks the unit lists goes through bsc::Unit_Fields or tests for null.
    if (with_unit) {  // the field's unit list has its number
      UNIT_LST[dat] = new QComboBox;
      Tag_Control(UNIT_LST[dat], Role::UNIT_LST, dat);
      UNIT_LST[dat]->setToolTip(Pick_Unit);
      UNIT_LST[dat]->installEventFilter(this);
      grid->addWidget(UNIT_LST[dat], row, 2);
    }
  };
  auto frame = [&](int index, const char* title) {
    auto* box = new QGroupBox(title);
    Tag_Control(box, Role::FRM, index);
    top->addWidget(box);
    return new QGridLayout(box);
  };
  auto list = [&](QGridLayout* grid, int row, int index, int lbl, const char* caption, const char* tip) {
    auto* label = new QLabel(caption);
    Tag_Control(label, Role::LBL, lbl);
    LST[index] = new QComboBox;
    Tag_Control(LST[index], Role::LST, index);
    LST[index]->setToolTip(tip);
    LST[index]->installEventFilter(this);
    grid->addWidget(label, row, 0);
    grid->addWidget(LST[index], row, 1, 1, 2);
  };
  auto check = [&](QGridLayout* grid, int row, int index, const char* caption, const char* tip) {
    CK[index] = new QCheckBox(caption);
    Tag_Control(CK[index], Role::CK, index);
    CK[index]->setToolTip(tip);
    CK[index]->installEventFilter(this);
    grid->addWidget(CK[index], row, 1, 1, 2);
  };

  using namespace bsc;
  QGridLayout* base = frame(Base_Frame, "Base Conditions...");
  field(base, 0, Pressure, Pressure_Label, "Pressure:", true);
  field(base, 1, Temperature, Temperature_Label, "Temperature:", true);
  QGridLayout* gas = frame(Gas_Frame, "Gas Properties...");
  field(gas, 0, Viscosity, Viscosity_Label, "Viscosity:", true);
  field(gas, 1, Specific_Gravity, Specific_Gravity_Label, "Specific Gravity:", false);
  check(gas, 2, Real_Gas, "Real Gas Value", "Check If Specific Gravity Represents The Real Gas Value");
  field(gas, 3, Specific_Heat_Ratio, Specific_Heat_Ratio_Label, "Specific Heat Ratio:", false);
  field(gas, 4, Heating_Value, Heating_Value_Label, "Heating Value:", true);
  list(gas, 5, Gas_File, Gas_File_Label, "Use Gas Properties File:", "Select A File From The List");
  QGridLayout* other = frame(Other_Frame, "Other...");
  check(other, 0, Apply_To_All, "Apply Settings To All Calculations", "Check To Select This Opton");
  list(other, 1, Patm_Method, Patm_Method_Label, "Atmospheric Pressure Method:",
       "Atmospheric Pressure Calculation Method - Select One From The List");
  list(other, 2, ZF_Method, ZF_Method_Label, "Compressibility Method:",
       "Compressibility Calculation Method - Select One From The List");

  auto* buttons = new QHBoxLayout;
  const struct {
    int index;
    const char* caption;
    const char* tip;
  } cmds[] = {{Apply_Button, "&Apply", "Click To Close & Apply Changes"},
              {Cancel_Button, "Ca&ncel", "Click To Exit Without Saving Changes"},
              {Open_Button, "&Open", "Click To Open A Saved File"},
              {Save_Button, "&Save", "Click To Save Current Settings To A File"},
              {Clear_Button, "Clea&r", "Click To Clear Data Values"},
              {Help_Button, "&Help", "Click To View Information For This Calculation"}};
  for (const auto& c : cmds) {
    CMD[c.index] = new QPushButton(c.caption);
    Tag_Control(CMD[c.index], Role::CMD, c.index);
    CMD[c.index]->setToolTip(c.tip);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one;
    // here Enter is meant to move between fields.
    CMD[c.index]->setAutoDefault(false);
    buttons->addWidget(CMD[c.index]);
  }
  top->addLayout(buttons);

  connect(LST[Gas_File], &QComboBox::currentIndexChanged, this, Guarded_Command([this] { File_Choice(); }));
  connect(CMD[Apply_Button], &QPushButton::clicked, this, Guarded_Command([this] { On_Apply(); }));
  connect(CMD[Cancel_Button], &QPushButton::clicked, this, Guarded_Command([this] { reject(); }));
  Set_Dialog_Keys(*this, CMD[Apply_Button], CMD[Cancel_Button]);
  connect(CMD[Open_Button], &QPushButton::clicked, this, Guarded_Command([this] {
    if (Base_Cond_File_Dialog(1)) Set_Caption();
  }));
  connect(CMD[Save_Button], &QPushButton::clicked, this, Guarded_Command([this] {
    if (Base_Cond_File_Dialog(2)) {
      Write_Base_Cond_File(copy_path_);
      Set_Caption();
    }
  }));
  connect(CMD[Clear_Button], &QPushButton::clicked, this, Guarded_Command([this] { Clear_All(); }));
  connect(CMD[Help_Button], &QPushButton::clicked, this,
          Guarded_Command([] { QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Help_Path()))); }));
}

// Enter is handled for every watched control, while double-click and focus handling apply only to
// the text fields found by the loop below.
bool Set_Base_Cond_Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Next_Field(qobject_cast<QWidget*>(watched));
      return true;  // Enter moves on and is swallowed
    }
  }
  for (int i = 0; i < bsc::Field_Count; ++i) {
    if (watched != DAT[i]) continue;
    if (event->type() == QEvent::MouseButtonDblClick) {
      int count = decimals_[i];
      Edit_Decimals(count);
      // The dialog works on an int copy, and the field is reformatted only if the count really
      // changed. The value is taken from the displayed text, so digits already rounded away do not
      // return: 12.346 cut to 12.35 becomes 12.3500 when four decimals are chosen.
      if (count != decimals_[i]) {
        decimals_[i] = static_cast<std::int16_t>(count);
        if (!DAT[i]->text().isEmpty()) Set_Field(i, Text_To_Value(DAT[i]->text().toStdString()));
      }
      // Swallowed even when the count is unchanged, so the line edit does not go on to select a
      // word.
      return true;
    }
    // Queued because a click gives focus first and then places the cursor, which would undo a
    // selection made right now; the queued call runs after the click has been handled.
    if (event->type() == QEvent::FocusIn) QMetaObject::invokeMethod(DAT[i], &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

// Formats with the field's current decimal count, so a caller that loads new counts must store
// them before setting values.
void Set_Base_Cond_Form::Set_Field(int index, double value) {
  DAT[index]->setText(QString::fromStdString(Format_Value_Showing_Small(value, decimals_[index])));
}

// An absent optional leaves its control as it was, so a partly filled file changes only what it
// contains. With `with_heating_value` false the loops stop at the older counts and the heating
// value and its unit are not touched here.
void Set_Base_Cond_Form::Apply_Data(const Base_Cond_Data& d, bool with_heating_value) {
  int values = with_heating_value ? bsc::Field_Count : bsc::Older_Field_Count;
  for (int i = 0; i < values; ++i)
    if (d.Values[i]) Set_Field(i, *d.Values[i]);
  int units = with_heating_value ? static_cast<int>(bsc::Unit_Fields.size()) : bsc::Older_Unit_Count;
  for (int i = 0; i < units; ++i)
    if (d.Units[i]) Select_List_Text(UNIT_LST[bsc::Unit_Fields[i]], *d.Units[i]);
  // Comes last because the choice runs File_Choice, whose values from the gas file must replace
  // the ones just set.
  if (d.Gas_File) Select_Gas_File(*d.Gas_File);
}

// An unreadable file or another version returns before any control changes, so a failed load keeps
// the current entries. The other two readers follow the same rule.
void Set_Base_Cond_Form::Get_KX50(const std::string& path) {
  auto bytes = Read_File(path);
  if (!bytes) return;
  Base_Cond_Data d = Parse_Base_Cond(*bytes);
  if (d.Version != 50) return;
  // Set before Apply_Data, which formats the values with these counts.
  decimals_ = d.Decimals;
  Apply_Data(d, true);
  if (d.Patm_Method) Select_By_Item_Data(LST[bsc::Patm_Method], *d.Patm_Method);
  if (d.ZF_Method) Select_By_Item_Data(LST[bsc::ZF_Method], *d.ZF_Method);
  if (d.Real_Gas_Flag) CK[bsc::Real_Gas]->setChecked(*d.Real_Gas_Flag != 0);
}

void Set_Base_Cond_Form::Get_KX40(const std::string& path) {
  auto bytes = Read_File(path);
  if (!bytes) return;
  Base_Cond_Data d = Parse_Base_Cond(*bytes);
  if (d.Version != 40) return;
  // Only the older fields take their counts from the file; the heating value keeps its current
  // one.
  for (int i = 0; i < bsc::Older_Field_Count; ++i) decimals_[i] = d.Decimals[i];
  Apply_Data(d, false);
  // No method is taken from this layout, so both lists go to the entry whose item data is 0 and no
  // choice from an earlier load remains.
  Select_By_Item_Data(LST[bsc::Patm_Method], 0);
  Select_By_Item_Data(LST[bsc::ZF_Method], 0);
  CK[bsc::Real_Gas]->setChecked(false);
}

// Unlike the newer readers this one takes no decimal counts, so the values are shown with those
// already in force, three on a new form.
void Set_Base_Cond_Form::Get_KX20(const std::string& path) {
  auto bytes = Read_File(path);
  if (!bytes) return;
  Base_Cond_Data d = Parse_Base_Cond(*bytes);
  if (d.Version != 20) return;
  Apply_Data(d, false);
  Select_By_Item_Data(LST[bsc::Patm_Method], 0);
  Select_By_Item_Data(LST[bsc::ZF_Method], 0);
  CK[bsc::Real_Gas]->setChecked(false);
}

// Units, decimal counts and the Apply To All box keep their state. The gas file goes through
// Select_Gas_File so that File_Choice runs and can release the locked properties.
void Set_Base_Cond_Form::Clear_All() {
  for (auto* d : DAT) d->clear();
  Select_Gas_File("None");
  Select_List_Text(LST[bsc::Patm_Method], "None");
  Select_List_Text(LST[bsc::ZF_Method], "None");
  CK[bsc::Real_Gas]->setChecked(false);
}

void Set_Base_Cond_Form::Select_Gas_File(const std::string& name) {
  // QComboBox signals only a changed index. A new entry therefore reaches File_Choice through the
  // signal and an unchanged one through the direct call below, so the choice is handled once
  // either way.
  int before = LST[bsc::Gas_File]->currentIndex();
  Select_List_Text(LST[bsc::Gas_File], name);
  // A programmatic choice runs the file choice even when the entry was selected already.
  if (LST[bsc::Gas_File]->currentIndex() == before) File_Choice();
}

// Covers only what a gas file supplies; base pressure and temperature stay editable. Disabled
// controls keep their contents, which Write_Base_Cond_File saves like the others.
void Set_Base_Cond_Form::Lock_Properties(bool locked) {
  using namespace bsc;
  for (QWidget* w : std::initializer_list<QWidget*>{UNIT_LST[Viscosity], DAT[Viscosity], DAT[Specific_Gravity],
                                                    CK[Real_Gas], DAT[Specific_Heat_Ratio], DAT[Heating_Value],
                                                    UNIT_LST[Heating_Value]})
    w->setEnabled(!locked);
}

// Runs on a user's choice through the signal and on a programmatic one through Select_Gas_File.
// Without a file name it unlocks the properties and leaves their values; with a readable file it
// overwrites and locks them.
void Set_Base_Cond_Form::File_Choice() {
  std::string name = Trimmed(LST[bsc::Gas_File]->currentText().toStdString());
  if (!gas::Names_A_File(name)) {
    Lock_Properties(false);
    QCoreApplication::processEvents();
    return;
  }
  std::string path = Folders().Files_Dir + name;
  auto bytes = Read_File(path);
  // An unreadable file changes neither the values nor the lock.
  if (!bytes) {
    QCoreApplication::processEvents();
    return;
  }
  // These defaults stand for whatever the file does not supply: the oldest files give no heating
  // value or real-gas flag, so 0, an empty unit and an unticked box are used for them.
  float visc = 0, sg = 0, k = 0, hv = 0;
  std::string visc_unit, hv_unit;
  std::int16_t real = 0;
  Calc_Reader f(*bytes);
  std::string first;
  f.Item(first);
  if (first == "KX20_PROP" || first == "KX30_PROP") {
    // The oldest files: the viscosity unit on a line of its own, then three values.
    int skip_before = first == "KX20_PROP" ? 21 : 27, skip_after = first == "KX20_PROP" ? 1 : 3;
    // After the first item, KX20_PROP passes over 21 lines, takes the unit from the 22nd and skips
    // one more before the numbers; KX30_PROP passes over 27, takes the 28th and skips three. A
    // file that ends during this returns before any control is changed.
    std::string line;
    for (int i = 0; i < skip_before; ++i)
      if (!f.Line(line)) return;
    if (!f.Line(visc_unit)) return;
    for (int i = 0; i < skip_after; ++i)
      if (!f.Line(line)) return;
    f.Number(visc);
    f.Number(sg);
    f.Number(k);
  } else if (first.size() == 8 && first.rfind("KX", 0) == 0 && first.substr(4) == "_PRP") {
    // The test accepts eight characters of the form KXnn_PRP, such as KX40_PRP. The composition
    // array is there only because the loader fills one; the dialog does not use it. The loader is
    // given the file name, not the full path.
    float comp[24] = {};
    Load_Gas_Prop_File(0, name, comp, hv, hv_unit, visc, visc_unit, sg, real, k, 1);
  }
  Set_Field(bsc::Viscosity, visc);
  Select_List_Text(UNIT_LST[bsc::Viscosity], visc_unit);
  Set_Field(bsc::Specific_Gravity, sg);
  CK[bsc::Real_Gas]->setChecked(real != 0);
  Set_Field(bsc::Specific_Heat_Ratio, k);
  Set_Field(bsc::Heating_Value, hv);
  Select_List_Text(UNIT_LST[bsc::Heating_Value], hv_unit);
  Lock_Properties(true);
  QCoreApplication::processEvents();
}

// Replaces what the constructor loaded with the screen's own record. The record is read only;
// edits do not travel back through it.
void Set_Base_Cond_Form::Load_Record(std::int16_t convert, const Gas_Record& r) {
  double p = r.Base_Pressure, t = r.Base_Temperature, v = r.Viscosity, hv = r.Heating_Value;
  if (convert != 0) {
    // A factor is the size of the shown unit in stored units, hence the division: with a factor of
    // 0.5, a stored 10 is shown as 20.
    p = p / gas::Unit_Factor("PUS", r.Base_Pressure_Unit);
    // Temperature needs its own conversion because scales can differ by an offset as well as a
    // factor: 519.67 R is 60 F.
    t = gas::Temp_Convert("R", r.Base_Temperature_Unit, r.Base_Temperature);
    v = v / gas::Unit_Factor("VUS", r.Viscosity_Unit);
    hv = hv / gas::Unit_Factor("HVUS", r.Heating_Value_Unit);
  }
  using namespace bsc;
  const std::pair<int, double> values[] = {{Pressure, p},
                                           {Temperature, t},
                                           {Viscosity, v},
                                           {Specific_Gravity, r.Specific_Gravity},
                                           {Specific_Heat_Ratio, r.Specific_Heat_Ratio},
                                           {Heating_Value, hv}};
  // A value that is infinite or not a number is passed over, leaving the field with what the
  // constructor loaded.
  for (const auto& [field, value] : values)
    if (std::isfinite(value)) Set_Field(field, value);
  Select_List_Text(UNIT_LST[Pressure], r.Base_Pressure_Unit);
  Select_List_Text(UNIT_LST[Temperature], r.Base_Temperature_Unit);
  Select_List_Text(UNIT_LST[Viscosity], r.Viscosity_Unit);
  Select_List_Text(UNIT_LST[Heating_Value], r.Heating_Value_Unit);
  CK[Real_Gas]->setChecked(r.Real_Gas_Flag != 0);
  // Must follow the values and units above: if the record names a readable gas file, that file's
  // properties replace the record's and are locked.
  Select_Gas_File(r.Gas_Prop_File_Name);
  Select_By_Item_Data(LST[bsc::Patm_Method], r.Patm_Method);
  Select_By_Item_Data(LST[bsc::ZF_Method], r.ZF_Method);
}

// Serves both Apply, with the ini path, and Save, with the path of a copy. The values are stored
// as shown, each beside its unit text, so no conversion happens here.
bool Set_Base_Cond_Form::Write_Base_Cond_File(const std::string& path) {
  Base_Cond_Data d;
  d.Decimals = decimals_;
  for (int i = 0; i < bsc::Field_Count; ++i) d.Values[i] = Text_To_Value(DAT[i]->text().toStdString());
  for (std::size_t i = 0; i < d.Units.size(); ++i)
    d.Units[i] = UNIT_LST[bsc::Unit_Fields[i]]->currentText().toStdString();
  d.Gas_File = LST[bsc::Gas_File]->currentText().toStdString();
  d.Patm_Method = Get_List_Data(LST[bsc::Patm_Method]);
  d.ZF_Method = Get_List_Data(LST[bsc::ZF_Method]);
  d.Real_Gas_Flag = CK[bsc::Real_Gas]->isChecked() ? 1 : 0;
  const bool ok = static_cast<bool>(Write_File_Safely(path, Base_Cond_Bytes(d)));
  // This setting is kept outside the file data and is updated on every call, whether the write
  // succeeded or not.
  Set_Base_Conditions_Apply_To_All(CK[bsc::Apply_To_All]->isChecked());
  return ok;
}

// Action 1 opens and 2 saves; the chosen path ends up in copy_path_. For saving it only settles
// the path, and the caller does the writing. For opening it loads the file itself and returns
// false only on cancel.
bool Set_Base_Cond_Form::Base_Cond_File_Dialog(int action) {
  for (;;) {
    std::string first = Calc_File_Dialog(action, "bsc", copy_path_, "Base Conditions", 1);
    if (first == "CANCEL") return false;
    if (action == 2) return true;
    if (first == "KX50_BASE") {
      Get_KX50(copy_path_);
      return true;
    }
    // The loop then shows the file dialog again. Only KX50_BASE is accepted here, although the
    // constructor also reads the two older layouts.
    Msg().Error("Incorrect File Type...");
  }
}

void Set_Base_Cond_Form::Set_Caption() {
  if (copy_path_.empty()) {
    setWindowTitle("Base Conditions...");
  } else {
    setWindowTitle("Base Conditions - " + QString::fromStdString(copy_path_) + "...");
  }
}

void Set_Base_Cond_Form::On_Apply() {
  int zf = Get_List_Data(LST[bsc::ZF_Method]);
  // Checked before anything is written, so a refused Apply leaves the ini file alone and the
  // dialog open, with the focus on the list that needs a choice.
  if (Needs_Gas_File(zf) && !gas::Names_A_File(LST[bsc::Gas_File]->currentText().toStdString())) {
    Msg().Error("The Selected Compressibility Factor Method Requires A Gas Properties File...");
    LST[bsc::Gas_File]->setFocus();
    return;
  }
  if (!Write_Base_Cond_File(folder_ + "SetBaseCond.ini"))
    Msg().Error("Error Writing " + folder_ + "SetBaseCond.ini - Check For Valid Path And Filename...");
  // Show_Base_Cond and the installed callback tell Apply from cancel by this flag, so it is set
  // before the dialog closes.
  Dialog_Flag() = 0;
  closed_ = true;
  Close_Form(this, Form_Number, 0, 1);
  accept();
}

// Escape and the window's close button also end here, since QDialog sends both to reject, so they
// count as a cancel just like the Cancel button.
void Set_Base_Cond_Form::reject() {
  Dialog_Flag() = -1;
  // Keeps Close_Form to one call per form, even if reject is called again or follows an Apply.
  if (!closed_) {
    closed_ = true;
    Close_Form(this, Form_Number, 0, 1);
  }
  QDialog::reject();
}

QWidget* Create_Set_Base_Cond() {
  auto* form = new Set_Base_Cond_Form(Main_Window_Widget());
  form->CK[bsc::Apply_To_All]->setEnabled(true);
  return form;
}

void Show_Base_Cond(std::int16_t convert, const Gas_Record& record) {
  // The constructor fills the form from the saved settings first, so whatever the record does not
  // replace still shows a saved entry.
  Set_Base_Cond_Form form(Main_Window_Widget());
  form.Load_Record(convert, record);
  // Only Apply leaves the flag at 0; a dialog closed any other way counts as cancelled.
  if (Run_Modal(form) != QDialog::Accepted) Dialog_Flag() = -1;
}

std::optional<Gas_Block_Texts> Open_Base_Cond_Texts() {
  // The base-conditions dialog counts as open when its registry slot says so or it is shown.
  const Set_Base_Cond_Form* form = nullptr;
  // The class declares no Q_OBJECT, so qobject_cast cannot be used on it and dynamic_cast finds
  // it. The search stops at the first such form.
  for (QWidget* w : QApplication::allWidgets())
    if ((form = dynamic_cast<const Set_Base_Cond_Form*>(w))) break;
  if (!form || (Slot_Of(Form_Number).Open == 0 && !form->isVisible())) return std::nullopt;
  // An entry left empty prints its label alone, without the unit of a number not there; a field
  // without a unit list prints its text alone.
  auto entry = [form](int field) {
    const std::string text = form->DAT[field]->text().toStdString();
    if (!form->UNIT_LST[field]) return text;
    return Value_With_Unit(text, form->UNIT_LST[field]->currentText().toStdString());
  };
  using namespace bsc;
  Gas_Block_Texts t;
  t.Base_Pressure = entry(Pressure);
  t.Base_Temperature = entry(Temperature);
  t.Viscosity = entry(Viscosity);
  // Specific gravity is put together separately because of its suffix: 0.65 with the box ticked
  // gives "0.65   ** Real Gas Value".
  const bool real_gas = form->CK[Real_Gas] && form->CK[Real_Gas]->isChecked();
  t.Specific_Gravity = (form->DAT[Specific_Gravity]->text() + (real_gas ? "   ** Real Gas Value" : "")).toStdString();
  t.Specific_Heat_Ratio = entry(Specific_Heat_Ratio);
  t.Heating_Value = entry(Heating_Value);
  t.Gas_File = form->LST[bsc::Gas_File]->currentText().toStdString();
  // With no entry selected currentData is invalid, and -1 is passed on instead of the 0 that toInt
  // would give, which is the code of "None".
  QVariant code = form->LST[bsc::Patm_Method]->currentData();
  t.Atm_Method = Get_Patm_Method_Name(code.isValid() ? code.toInt() : -1);
  return t;
}

// The record is handed over with conversion on. The dialog cannot change it, so after an Apply the
// new values come from Get_Base_Cond; after a cancel the record is left as it was.
void Install_Base_Cond_Dialog() {
  Set_Base_Cond_Dialog([](Gas_Record& record) {
    Show_Base_Cond(1, record);
    if (Dialog_Flag() == 0) {
      // Notices are collected while the record is being filled and shown together afterwards.
      Notices found;
      Get_Base_Cond(1, record, found);
      Show_Notices(found);
    }
  });
}

}  // namespace kx
