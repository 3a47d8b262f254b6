#include "stations/screens/station_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <memory>

#include "app/base/combo_lists.h"
#include "app/base/dialog_runner.h"
#include "app/frame/calc_files.h"
#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/device_picks.h"
#include "report/qt/set_output.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/station_schematic.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

std::function<bool(const std::string&)>& Drawing_Opener() {
  static std::function<bool(const std::string&)> open = [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
  return open;
}

template <class Record>
const Record* Row_Of(const std::vector<Record>& table, int row) {
  return row >= 1 && row < static_cast<int>(table.size()) ? &table[static_cast<size_t>(row)] : nullptr;
}

// A drawing named in the field, a station file included: only a file of the Files folder, by
// its bare name, of a drawing kind, goes to the desktop.
bool Is_Drawing_Name(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..") return false;
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".pdf" || ext == ".dwg" || ext == ".dxf" || ext == ".dgn";
}

bool Area_Sized(const Relief_Record& r) { return r.equation == 12 || r.equation == 13 || r.equation == 14; }

// The device lists' values: the regulator's factor for the calculation style (none for a
// table-sized one), the relief valve's factor or its orifice area in the factor's unit, kept
// in single precision as the valve's table keeps it; "*Not Found*" for a code of no row.
Screen_Spec With_Device_Picks(Screen_Spec spec, const Station_Parts& parts) {
  Device_Pick_Spec regulator{.dat = parts.regulator_list, .kind = 0, .clear_picks_first = false};
  regulator.fills = {{.dat = parts.regulator_factor,
                      .value = [](const Calc_Screen& s, int row) -> std::optional<Device_Value> {
                        const Reg_Record* r = Row_Of(Regulator_Table(), row);
                        if (!r) return Device_Value{.text = "*Not Found*"};
                        const int style = static_cast<const Station_Screen&>(s).Calc_Style();
                        if (style != 0 && style != 1) return std::nullopt;
                        if ((style == 0 ? r->control_eq : r->failed_eq) == 9) return Device_Value{.text = "N/A"};
                        return Device_Value{.value = style == 0 ? r->valve_factor : r->wide_open_factor};
                      }}};
  Device_Pick_Spec relief{.dat = parts.relief_list, .kind = 1, .clear_picks_first = false};
  relief.fills = {{.dat = parts.relief_factor,
                   .value = [index = parts.relief_factor](const Calc_Screen& s, int row) -> std::optional<Device_Value> {
                     const Relief_Record* r = Row_Of(Relief_Table(), row);
                     if (!r) return Device_Value{.text = "*Not Found*"};
                     if (!Area_Sized(*r)) return Device_Value{.value = r->valve_factor};
                     const QComboBox* area = s.UNIT_LST(index);
                     if (!area) return std::nullopt;
                     const float value = r->orifice_area * Get_Unit_Factor("AUS", r->ads_units.Value()) /
                                         Get_Unit_Factor("AUS", area->currentText().toStdString());
                     return Device_Value{.value = value};
                   }}};
  spec.device_picks = {regulator, relief};
  return spec;
}

}  // namespace

void Station_Screen::Set_Drawing_Opener(std::function<bool(const std::string&)> open) {
  Drawing_Opener() = open ? std::move(open) : [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
}

Station_Screen::Station_Screen(Screen_Spec spec, Station_Parts parts)
    : Calc_Screen(With_Device_Picks(std::move(spec), parts)), parts_(std::move(parts)) {}

QComboBox* Station_Screen::DAT_LST(int i) const { return qobject_cast<QComboBox*>(Find_Control(this, Role::DAT_LST, i)); }

Design_Table* Station_Screen::Design(int i) const { return qobject_cast<Design_Table*>(Find_Control(this, Role::GRD, i)); }

int Station_Screen::Calc_Style() const {
  const QComboBox* list = LST(parts_.style_list);
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

void Station_Screen::Build_Own() {
  schematic_ = new Station_Schematic;
  Body_Layout()->insertWidget(0, schematic_, 0, Qt::AlignHCenter);
  connect(schematic_, &Station_Schematic::Tab_Asked, this, [this](int tab) { Select_Tab(tab); });

  // The design page: the two grids, then the station drawing.
  if (auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, parts_.design_tab))) {
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    const char* const captions[] = {"Intended Operational Limits...",
                                    "Minimum Pipe Strength && Flange-Body Rating Requirements..."};
    for (int i = 0; i < 2; ++i) {
      auto* box = new QGroupBox(QString::fromLatin1(captions[i]));
      auto* l = new QVBoxLayout(box);
      auto* table = new Design_Table(i, UNIT_LST(parts_.pressure_units) ? UNIT_LST(parts_.pressure_units)->currentText().toStdString() : "");
      l->addWidget(table);
      grid->addWidget(box, grid->rowCount(), 0, 1, 3);
      connect(table, &Design_Table::Taken, this, [this] {
        if (Is_Calculated)
          Calculate();
        else
          Clear_Form();
      });
    }
    auto* label = new QLabel(QStringLiteral("Station Drawing:"));
    auto* name = new QLineEdit;
    Tag_Control(name, Role::DAT, parts_.drawing);
    name->setToolTip(QStringLiteral("Enter A Value Or Select The Browse Button To Open The File Selection Screen - "
                                    "Double Click To Display The Drawing"));
    name->installEventFilter(this);
    auto* browse = new QPushButton(QStringLiteral("Browse"));
    Tag_Control(browse, Role::CMD, parts_.browse_command);
    browse->setToolTip(QStringLiteral("Click To Open The File Selection Screen"));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this] { Browse_Drawing(); });
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(name, row, 1);
    grid->addWidget(browse, row, 2);
  }

  // A code may be typed into the device lists as well as picked.
  // A typed code takes effect as a pick does once the typing ends (Enter or leaving the list):
  // the factor or orifice area of that row, or "*Not Found*", and the results cleared.
  for (int i : {parts_.regulator_list, parts_.relief_list})
    if (QComboBox* list = DAT_LST(i)) {
      list->setEditable(true);
      list->setInsertPolicy(QComboBox::NoInsert);  // a typed code never becomes an entry
      QLineEdit* edit = list->lineEdit();
      auto typed = std::make_shared<bool>(false);
      connect(edit, &QLineEdit::textEdited, this, [typed] { *typed = true; });
      connect(edit, &QLineEdit::editingFinished, this, [this, i, typed] {
        if (!*typed) return;
        *typed = false;
        Code_Picked(i);
        CK_Calc();
      });
    }

  blink_ = Add_Flasher(400, false);
  error_flash_ = Add_Flasher(800, true);
  if (QTabWidget* tb = TB()) {
    tb->setToolTip(QStringLiteral("Click Tab To Display Associated Data"));
    for (int t = 0; t < tb->count(); ++t) Tab_Captions.push_back(tb->tabText(t).toStdString());
    Tab_Error_Flags.assign(Tab_Captions.size(), 0);
    connect(tb, &QTabWidget::currentChanged, this, [this](int tab) { Tab_Changed(tab); });
  }
  // The style list's own handling replaces the frame's: the regulator's factor follows it and
  // the screen is no longer calculated.
  if (QComboBox* style = LST(parts_.style_list)) {
    disconnect(style, &QComboBox::currentIndexChanged, this, nullptr);
    connect(style, &QComboBox::currentIndexChanged, this, [this] {
      Style_Changed();
      Clear_Form();
    });
  }
  if (QCheckBox* stack = CK(parts_.stack_check))
    connect(stack, &QCheckBox::toggled, this, [this](bool on) {
      if (on) DAT(parts_.stack_outlet)->setText(QString::fromStdString(Format_Value(0, Decimals_Of(parts_.stack_outlet))));
      Stack_Check();
    });
  if (QLineEdit* prev = DAT(parts_.previous_review)) prev->installEventFilter(this);
}

void Station_Screen::Set_Up() {
  // Every command takes an open grid edit into its cell before it acts.
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->objectName() == QLatin1String(Role_Name(Role::CMD)))
      connect(b, &QPushButton::pressed, this, [this] { Hide_Edit(true); });
  if (QPushButton* next = CMD(parts_.next_review_command)) {
    const int code = Settings().Regulatory_Code;
    next->setEnabled(code == 1 || code == 3);
  }
  Style_Visuals();
  Stack_Check();
  if (QTabWidget* tb = TB()) Tab_Changed(tb->currentIndex());
}

void Station_Screen::File_Read() {
  Style_Visuals();
  Stack_Check();
  if (DAT_LST(parts_.regulator_list) && DAT_LST(parts_.regulator_list)->currentIndex() >= 0) Regulator_Choice();
  if (DAT_LST(parts_.relief_list) && DAT_LST(parts_.relief_list)->currentIndex() >= 0) Relief_Choice();
}

void Station_Screen::Style_Visuals() {
  const int style = Calc_Style();
  if (QLabel* l = LBL(parts_.regulator_factor))
    l->setText(style == 1 ? QStringLiteral("Wide-Open Valve Factor:") : QStringLiteral("Controlling Valve Factor:"));
  if (QLabel* l = LBL(117)) l->setText(style == 1 ? QStringLiteral("Failed Regulator:") : QStringLiteral("Maximum Station:"));
  if (QLabel* l = LBL(118)) l->setText(style == 1 ? QStringLiteral("Relief Valve:") : QStringLiteral("Required:"));
  if (schematic_) schematic_->Show_Style(style);
}

void Station_Screen::Style_Changed() {
  Style_Visuals();
  Regulator_Choice();
}

void Station_Screen::Regulator_Choice() {
  if (!DAT(parts_.regulator_factor)) return;
  Show_Device_Values(*this, parts_.regulator_list, false);
  Is_Calculated = false;
}

void Station_Screen::Relief_Choice() {
  if (!DAT(parts_.relief_factor)) return;
  // The area unit shows only for an area-sized valve.
  if (const Relief_Record* r = Row_Of(Relief_Table(), Device_Pick_Row(*this, parts_.relief_list)))
    if (QComboBox* area = UNIT_LST(parts_.relief_factor)) area->setVisible(Area_Sized(*r));
  Show_Device_Values(*this, parts_.relief_list, false);
  Is_Calculated = false;
}

void Station_Screen::Show_Relief_Area() { Show_Device_Values(*this, parts_.relief_list, false); }

void Station_Screen::Code_Picked(int dat) {
  if (dat == parts_.regulator_list) Regulator_Choice();
  if (dat == parts_.relief_list) Relief_Choice();
}

void Station_Screen::Unit_Picked(int index) {
  const QString text = UNIT_LST(index) ? UNIT_LST(index)->currentText() : QString();
  if (const auto it = parts_.limit_rows.find(index); it != parts_.limit_rows.end())
    if (Design_Table* limits = Design(0)) limits->Set_Cell(it->second, 4, text.toStdString());
  if (index == parts_.relief_factor && UNIT_LST(index) && !UNIT_LST(index)->isHidden() &&
      Code_List_Row(DAT_LST(parts_.relief_list)) >= 1)
    Show_Relief_Area();
}

bool Station_Screen::Keeps_Result(int dat) const {
  return dat == parts_.regulator_factor || dat == parts_.relief_factor;
}

void Station_Screen::Results_Cleared() {
  for (int i : {0, 1})
    if (Design_Table* g = Design(i)) g->Clear_Calculated();
  Reset_Tmr(1);
}

void Station_Screen::Decimals_Changed(int dat) {
  for (const std::vector<int>& group : parts_.decimals_groups)
    if (std::find(group.begin(), group.end(), dat) != group.end())
      for (int other : group)
        if (other >= 0 && other < static_cast<int>(Field_Decimals.size()))
          Field_Decimals[static_cast<size_t>(other)] = Field_Decimals[static_cast<size_t>(dat)];
  // The device data boxes show their table values again with the new count.
  if (dat == parts_.regulator_factor) {
    const bool calculated = Is_Calculated;
    Regulator_Choice();
    Is_Calculated = calculated;
  } else if (dat == parts_.relief_factor) {
    const bool calculated = Is_Calculated;
    Relief_Choice();
    Is_Calculated = calculated;
  }
}

void Station_Screen::Edit_Field_Decimals(int dat) {
  if (dat == parts_.previous_review) {
    if (QLineEdit* review = DAT(parts_.review)) DAT(dat)->setText(review->text());
    return;
  }
  if (dat == parts_.drawing) {
    Open_Drawing();
    return;
  }
  if (std::find(parts_.no_decimals.begin(), parts_.no_decimals.end(), dat) != parts_.no_decimals.end()) return;
  Calc_Screen::Edit_Field_Decimals(dat);
}

void Station_Screen::Stack_Check() {
  QCheckBox* stack = CK(parts_.stack_check);
  QLineEdit* outlet = DAT(parts_.stack_outlet);
  if (!stack || !outlet) return;
  Set_Input_Style(outlet, stack->isChecked() ? 1 : 0, 0);
  outlet->setReadOnly(stack->isChecked());
}

void Station_Screen::Clear_All() {
  Calc_Screen::Clear_All();
  if (QCheckBox* stack = CK(parts_.stack_check)) stack->setChecked(true);
  if (QComboBox* style = LST(parts_.style_list)) style->setCurrentIndex(0);
  Is_Calculated = false;
  Clear_Form();
}

void Station_Screen::Tab_Changed(int tab) {
  if (shown_tab_ == parts_.design_tab) Hide_Edit(true);
  if (QTabWidget* tb = TB())
    for (int i = 0; i < tb->count(); ++i)
      if (QWidget* f = Find_Control(this, Role::FRM, i)) f->setEnabled(i == tab);
  Reset_Tmr(0);
  if (Pref_Option(4) != 0 && schematic_)
    if (std::function<void(bool)> item = schematic_->Blink_Item(tab)) blink_->Start(std::move(item));
  shown_tab_ = tab;
}

void Station_Screen::Reset_Tmr(int which) {
  if (which == 0) {
    if (blink_) blink_->Stop();
  } else if (which == 1) {
    if (error_flash_) error_flash_->Stop();
    std::fill(Tab_Error_Flags.begin(), Tab_Error_Flags.end(), 0);
    if (QTabWidget* tb = TB())
      for (size_t t = 0; t < Tab_Captions.size() && static_cast<int>(t) < tb->count(); ++t)
        tb->setTabText(static_cast<int>(t), QString::fromStdString(Tab_Captions[t]));
  }
}

void Station_Screen::Ck_Error() {
  if (Pref_Option(5) == 0) return;
  std::fill(Tab_Error_Flags.begin(), Tab_Error_Flags.end(), 0);
  bool any = false;
  for (const auto& [tab, results] : parts_.deciding_results) {
    if (tab < 0 || tab >= static_cast<int>(Tab_Error_Flags.size())) continue;
    for (int dat : results)
      if (Shown_Red(DAT(dat))) Tab_Error_Flags[static_cast<size_t>(tab)] = 1;
    any = any || Tab_Error_Flags[static_cast<size_t>(tab)] != 0;
  }
  if (!any) return;
  error_flash_->Start([this](bool shown) {
    QTabWidget* tb = TB();
    if (!tb) return;
    for (size_t t = 0; t < Tab_Error_Flags.size() && static_cast<int>(t) < tb->count(); ++t)
      if (Tab_Error_Flags[t] != 0)
        tb->setTabText(static_cast<int>(t), shown ? QString::fromStdString(Tab_Captions[t]) : QStringLiteral("***Error***"));
  });
}

void Station_Screen::Hide_Edit(bool keep) {
  for (int i : {0, 1})
    if (Design_Table* g = Design(i)) g->Hide_Edit(keep);
}

void Station_Screen::Browse_Drawing() {
  QLineEdit* field = DAT(parts_.drawing);
  if (!field) return;
  const std::string name = Select_Drawing_File(field->text().trimmed().toStdString());
  if (!name.empty()) field->setText(QString::fromStdString(name));
}

void Station_Screen::Open_Drawing() {
  QLineEdit* field = DAT(parts_.drawing);
  if (!field) return;
  const std::string name = field->text().trimmed().toStdString();
  if (name.empty()) return;
  const std::string path = Folders().Files_Dir + name;
  if (!Is_Drawing_Name(name) || File_Exists(path) == 0) {
    Msg().Error("The Selected Drawing File (" + path + ") Could Not Be Found...");
    return;
  }
  if (!Drawing_Opener()(path)) Msg().Error("An Error Occurred While Trying To Display The Selected Drawing File...");
}

void Station_Screen::Next_Review() {
  QLineEdit* next = DAT(parts_.next_review);
  QLineEdit* review = DAT(parts_.review);
  if (!next || !review) return;
  next->setText(QString::fromStdString(Next_Review_Date(review->text().trimmed().toStdString())));
  Clear_Form();
}

void Station_Screen::Pick_Device(int kind, int list) {
  QComboBox* codes = DAT_LST(list);
  if (!codes) return;
  // A new device runs its choice through the list; the same one again recalculates.
  if (Pick_Into_Code_List(*this, list, Device_Selector(kind))) CK_Calc();
  Next_Field(codes);
}

void Station_Screen::Show_Device(int kind, int list) {
  Show_Row_Data(kind, Code_List_Row(DAT_LST(list)));
  Next_Field(DAT_LST(list));
}

Station_Run Station_Screen::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Station(in, Screen_Gas_Record, dialogue);
}

void Station_Screen::Run_Calculation(bool report) {
  const Station_Run run = Calculate_Station(Snapshot(report));
  Patm = run.Screen_Patm;
  Z = run.Screen_Z;
  if (!Show_Outcome(run, report)) {
    Clear_Form();
    return;
  }
  for (const Station_Grid_Cell& cell : run.grid_cells)
    if (Design_Table* grid = Design(cell.grid)) grid->Set_Cell(cell.row, cell.col, cell.text);
  Ck_Error();
}

bool Station_Screen::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::MouseButtonDblClick && w && w == DAT(parts_.drawing)) {
    Open_Drawing();
    return true;
  }
  return Calc_Screen::eventFilter(watched, event);
}

void Station_Screen::Print_Calc() {
  Station_Print_Data d = Print_Data_Of(*this);
  // The schematic prints with its blinking item shown; the blink starts again afterwards.
  d.pause_flashing = [this] { Reset_Tmr(0); };
  d.resume_flashing = [this] {
    if (QTabWidget* tb = TB()) Select_Tab(tb->currentIndex());
  };
  Print_Station_Report(d, Report_Style());
}

}  // namespace kx
