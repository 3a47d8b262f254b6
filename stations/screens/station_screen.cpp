/*
 * Runs a station calculation screen from tables: the parts handed to the constructor list the
 * devices, looks, pages, design grids and result groups, and the methods walk those lists.
 * Build_Own makes the extra controls and connects their signals, and Set_Up brings them to their
 * starting state. Later changes of style, look, device code or page pass through Apply_Looks,
 * Device_Choice and the page handlers. Run_Calculation works from a snapshot of the inputs, then
 * shows the outcome. Two flashers share the pages, one for the drawing's blinking item and one for
 * captions of pages with red results; Reset_Tmr stops either, and the saved captions are what it
 * restores.
 */
#include "stations/screens/station_screen.h"

#include "app/frame/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/frame/review_date.h"
#include "app/frame/screen_keys.h"
#include "app/frame/screen_switches.h"
#include "app/shell/desktop.h"
#include "common/ascii_case.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/device_picks.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_schematic.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The opener is a function-local static handed out by reference, so one opener serves all station
// screens of the process and Set_Drawing_Opener replaces it by assignment.
std::function<bool(const std::string&)>& Drawing_Opener() {
  static std::function<bool(const std::string&)> open = [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
  return open;
}

// Row 0 is refused along with negative rows and rows past the end, so a table of three records
// answers for rows 1 and 2. The pointer leads into the table itself and holds only while the table
// is not resized.
template <class Record>
const Record* Row_Of(const std::vector<Record>& table, int row) {
  return row >= 1 && row < static_cast<int>(table.size()) ? &table[static_cast<size_t>(row)] : nullptr;
}

template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// A drawing named in the field, a station file included: only a file of the Files folder, by
// its bare name, of a drawing kind, goes to the desktop.
bool Is_Drawing_Name(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..") return false;
  // The last dot decides, whatever stands before it: "plan.pdf.txt" gives ".txt" and is refused,
  // while "PLAN.PDF" is lowered to ".pdf" and passes.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = Lower_Case(name.substr(dot));
  return ext == ".pdf" || ext == ".dwg" || ext == ".dxf" || ext == ".dgn";
}

// Equations 12, 13 and 14 size the valve by orifice area. Pick_Of uses this to choose the value
// shown and Device_Choice to show or hide the area unit list, so the two must go on asking the
// same question.
bool Area_Sized(const Relief_Record& r) { return r.equation == 12 || r.equation == 13 || r.equation == 14; }

// The device lists' values: a regulator's factor (by the calculation style, or its control
// factor; "N/A" for a regulator sized by a table), a relief valve's factor or its orifice area
// in the factor's unit, kept in single precision as the valve's table keeps it; "*Not Found*"
// for a code of no row.
Device_Pick_Spec Pick_Of(const Station_Device& d) {
  // The kind is 0 for a regulator and 1 for a relief valve, the numbers Show_Device uses as well.
  // The value functions below copy what they need out of the device, because they live on in the
  // screen's spec after this reference is gone.
  Device_Pick_Spec pick{.dat = d.list, .kind = d.kind == Station_Device::Kind::Regulator ? 0 : 1,
                        .clear_picks_first = false};
  if (d.kind == Station_Device::Kind::Regulator && d.wide_open >= 0) {
    // The control and the wide-open factors side by side, whatever the style.
    auto factor = [](bool wide_open) {
      return [wide_open](const Calc_Screen&, int row) -> std::optional<Device_Value> {
        const Reg_Record* r = Row_Of(Regulator_Table(), row);
        if (!r) return Device_Value{.text = "*Not Found*"};
        return Device_Value{.value = wide_open ? r->wide_open_factor : r->valve_factor};
      };
    };
    pick.fills = {{.dat = d.factor, .value = factor(false)}, {.dat = d.wide_open, .value = factor(true)}};
  } else if (d.kind == Station_Device::Kind::Regulator) {
    pick.fills = {{.dat = d.factor,
                   .value = [by_style = d.by_style](const Calc_Screen& s, int row) -> std::optional<Device_Value> {
                     const Reg_Record* r = Row_Of(Regulator_Table(), row);
                     if (!r) return Device_Value{.text = "*Not Found*"};
                     // A regulator that does not follow the style is treated as style 0. The cast
                     // holds because these picks are added by Station_Screen's own constructor.
                     const int style = by_style ? static_cast<const Station_Screen&>(s).Calc_Style() : 0;
                     // Any other style, including -1 for no style selected, gives no value at all,
                     // which is different from the "N/A" text.
                     if (style != 0 && style != 1) return std::nullopt;
                     // The equation looked at belongs to the style: control_eq for style 0,
                     // failed_eq for style 1. One regulator can therefore show "N/A" under one
                     // style and a factor under the other.
                     if ((style == 0 ? r->control_eq : r->failed_eq) == 9) return Device_Value{.text = "N/A"};
                     return Device_Value{.value = style == 0 ? r->valve_factor : r->wide_open_factor};
                   }}};
  } else {
    pick.fills = {{.dat = d.factor,
                   .value = [index = d.factor](const Calc_Screen& s, int row) -> std::optional<Device_Value> {
                     const Relief_Record* r = Row_Of(Relief_Table(), row);
                     if (!r) return Device_Value{.text = "*Not Found*"};
                     if (!Area_Sized(*r)) return Device_Value{.value = r->valve_factor};
                     const QComboBox* area = s.UNIT_LST(index);
                     if (!area) return std::nullopt;
                     // The area goes from the table's unit to the picked one by multiplying with
                     // the first factor and dividing by the second. With factors of 1 and 0.5,
                     // say, an area of 2 shows as 4.
                     const float value = r->orifice_area * Get_Unit_Factor("AUS", r->ads_units.Value()) /
                                         Get_Unit_Factor("AUS", area->currentText().toStdString());
                     return Device_Value{.value = value};
                   }}};
  }
  return pick;
}

Screen_Spec With_Device_Picks(Screen_Spec spec, const Station_Parts& parts) {
  for (const Station_Device& d : parts.devices) spec.device_picks.push_back(Pick_Of(d));
  return spec;
}

// A piping section without components leaves its efficiency blank, which the station's check
// asks to pass over: its efficiency rows (the efficiency units' own row and those that repeat
// it) are the station's to word empty.
Screen_Spec With_Empty_Efficiencies(Screen_Spec spec) {
  // Two passes are needed because a row that repeats the units may stand before the row that owns
  // them. A field with unit_index -1 and dat 7 puts 7 in the list, and any field whose units_of is
  // 7 is then flagged too, wherever it stands.
  std::vector<int> lists;
  for (const Field_Spec& f : spec.fields)
    if (f.unit_list == "EUS") lists.push_back(f.unit_index >= 0 ? f.unit_index : f.dat);
  for (Field_Spec& f : spec.fields)
    if (f.unit_list == "EUS" || std::find(lists.begin(), lists.end(), f.units_of) != lists.end())
      f.empty_is_screens = true;
  return spec;
}

}  // namespace

// The cast to Station_Screen is not checked, so this button belongs only in the spec of a station
// screen. The same holds for Station_Device_Data.
Button_Spec Station_Device_Picker(int command, int list) {
  return {command, "?", "Click To Display Device Selection Screen",
          [list](Calc_Screen& s) { static_cast<Station_Screen&>(s).Pick_Device(list); }};
}

Button_Spec Station_Device_Data(int command, int list, const char* tooltip) {
  return {command, "i", tooltip, [list](Calc_Screen& s) { static_cast<Station_Screen&>(s).Show_Device(list); }};
}

Component_List_Spec Station_Piping(int index, int frame, Piping_Commands c) {
  return {.index = index, .frame = frame, .add = c.add, .remove = c.remove, .insert = c.insert, .clear = c.clear};
}

// An empty function brings the desktop's own opener back. The change reaches all station screens,
// open ones included, since they share the one opener.
void Station_Screen::Set_Drawing_Opener(std::function<bool(const std::string&)> open) {
  Drawing_Opener() = open ? std::move(open) : [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
}

// The base is built before parts_, so With_Device_Picks reads the parts while they are still whole
// and they are moved into the member afterwards.
Station_Screen::Station_Screen(Screen_Spec spec, Station_Parts parts)
    : Calc_Screen(With_Empty_Efficiencies(With_Device_Picks(std::move(spec), parts))), parts_(std::move(parts)) {}

// The first entry that fits the field and the style wins, and an entry without styles fits all of
// them. Wording for a particular style must therefore stand before the general wording of the same
// field. Without a fit the base class words the refusal.
std::string Station_Screen::Input_Refusal_Text(const Field_Spec& f) const {
  const int style = Calc_Style();
  for (const Station_Parts::Refusal& r : parts_.refusals)
    if (r.dat == f.dat && (r.styles.empty() || std::find(r.styles.begin(), r.styles.end(), style) != r.styles.end()))
      return r.words;
  return Calc_Screen::Input_Refusal_Text(f);
}

bool Station_Screen::Reads_Field(int dat) const { return Style_Reads(parts_.unread, Calc_Style(), dat); }

// The design grids' white cells are inputs as a field is, whichever page Calculate is pressed from.
std::optional<Calc_Screen::Input_Refusal> Station_Screen::Own_Table_Refusal() const {
  // The grids are asked in order and the first refused cell ends the search, so the message names
  // one cell by grid, row and column. A grid that was not built or does not stand as an input is
  // passed over.
  for (int i = 0; i < parts_.design.grids; ++i)
    if (const Design_Table* table = Design(i); table && Shown_As_Input(table, this))
      if (const auto cell = table->Refused(Input_Atmosphere()))
        return Input_Refusal{{Role::GRD, i}, cell->message, cell->row, cell->col};
  return std::nullopt;
}

// Null when the grid was never built and also when the control found is of another type, so a
// caller has to test the result.
Design_Table* Station_Screen::Design(int i) const { return qobject_cast<Design_Table*>(Find_Control(this, Role::GRD, i)); }

QComboBox* Station_Screen::Style_List() const {
  return qobject_cast<QComboBox*>(Find_Control(this, parts_.style_role, parts_.style_list));
}

// The style is the number stored with the list entry, not the entry's position, so entries can be
// reordered without changing what a style means. It is -1 when there is no list or nothing is
// selected.
int Station_Screen::Calc_Style() const {
  const QComboBox* list = Style_List();
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

// A station without a look list answers -1, so a look restricted to certain codes does not apply
// there unless it names -1.
int Station_Screen::Look_Code() const {
  const QComboBox* list = parts_.look_list >= 0 ? DAT_LST(parts_.look_list) : nullptr;
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

const Station_Device* Station_Screen::Device_Of_List(int list) const {
  for (const Station_Device& d : parts_.devices)
    if (d.list == list) return &d;
  return nullptr;
}

// The order of the steps matters. The design grids and the drawing row come before the tooltips
// are set, the captions are read after the page keys are freed, and the frame's own connections to
// a list are dropped before the station's are made, since a later blanket disconnect would remove
// both.
void Station_Screen::Build_Own() {
  if (parts_.schematic) {
    // The drawing keeps a reference to this geometry and not a copy, so the geometry must outlive
    // it. The widget is made without a parent and gets one, and so an owner, when the layout takes
    // it.
    schematic_ = new Station_Schematic(*parts_.schematic);
    Body_Layout()->insertWidget(0, schematic_, 0, Qt::AlignHCenter);
    connect(schematic_, &Station_Schematic::Tab_Asked, this, Guarded([this](int tab) { Show_Page(tab); }));
  }

  // The design page: the grids, with the station drawing's row among them.
  if (auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, parts_.design_tab))) {
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    const Station_Design& design = parts_.design;
    // Uses grid without a test, so both callers test it first. The row goes in at the present end
    // of the layout, which means the moment of the call decides where it stands.
    auto drawing_row = [&] {
      if (parts_.drawing < 0) return;
      auto* label = new QLabel(QStringLiteral("Station Drawing:"));
      auto* name = new QLineEdit;
      Tag_Control(name, Role::DAT, parts_.drawing);
      name->setToolTip(QStringLiteral("Enter A Value Or Select The Browse Button To Open The File Selection Screen - "
                                      "Double Click To Display The Drawing"));
      name->installEventFilter(this);
      auto* browse = new QPushButton(QStringLiteral("Browse"));
      Tag_Control(browse, Role::CMD, parts_.browse_command);
      browse->setToolTip(QStringLiteral("Click To Open The File Selection Screen"));
      // Inside a dialog a push button is auto-default, and Enter pressed in a field could then set
      // off the browse.
      browse->setAutoDefault(false);
      connect(browse, &QPushButton::clicked, this, Guarded([this] { Browse_Drawing(); }));
      const int row = grid->rowCount();
      grid->addWidget(label, row, 0);
      grid->addWidget(name, row, 1);
      grid->addWidget(browse, row, 2);
    };
    // There are two captions, so design.grids must not exceed 2; the loops over {0, 1} elsewhere
    // rest on the same limit. The doubled ampersand prints as one, because a single one in a box
    // title marks an access key.
    const char* const captions[] = {"Intended Operational Limits...",
                                    "Minimum Pipe Strength && Flange-Body Rating Requirements..."};
    for (int i = 0; i < design.grids && design.rows && grid; ++i) {
      if (i == design.drawing_after) drawing_row();
      auto* box = new QGroupBox(QString::fromLatin1(captions[i]));
      auto* l = new QVBoxLayout(box);
      const QComboBox* units = UNIT_LST(design.pressure_units);
      auto* table = new Design_Table(i, units ? units->currentText().toStdString() : "", *design.rows);
      l->addWidget(table);
      grid->addWidget(box, grid->rowCount(), 0, 1, 3);
      // An edit taken into a cell recalculates when results are standing and otherwise only clears
      // the form.
      connect(table, &Design_Table::Taken, this, Guarded([this] {
        if (Is_Calculated)
          Calculate();
        else
          Clear_Form();
      }));
    }
    // Covers a place after the last grid, which the loop never reaches. With two grids,
    // drawing_after 1 puts the row between them inside the loop, and 2 puts it below both here. A
    // place is met in one of the two spots, not in both.
    if (grid && design.drawing_after >= std::min(design.grids, 2)) drawing_row();
  }

  // A code may be typed into the device lists as well as picked. A typed code takes effect as
  // a pick does once the typing ends (Enter or leaving the list): the device's value, or
  // "*Not Found*", and the results as a pick leaves them.
  for (const Station_Device& d : parts_.devices)
    if (QComboBox* list = DAT_LST(d.list)) {
      Keep_Typed_Text(list);  // a typed code never becomes an entry, nor is it completed into one
      const int index = d.list;
      const bool clears = d.pick_clears;
      if (!clears) {
        // A pick only shows the device's value.
        disconnect(list, &QComboBox::currentIndexChanged, this, nullptr);
        connect(list, &QComboBox::currentIndexChanged, this, Guarded([this, index] { Code_Picked(index); }));
      }
      QLineEdit* edit = list->lineEdit();
      // One flag shared by the two handlers below. textEdited comes from the user's typing and not
      // from setText, so a code filled in by the program does not count. editingFinished can come
      // for Enter and again when the focus leaves; the flag is already down the second time, so
      // one typed code is looked up once.
      auto typed = std::make_shared<bool>(false);
      connect(edit, &QLineEdit::textEdited, this, [this, typed] {
        *typed = true;
        Clear_Form();
      });
      connect(edit, &QLineEdit::editingFinished, this, Guarded([this, index, clears, typed] {
        if (!*typed) return;
        *typed = false;
        // The device's value is shown before CK_Calc, so that whatever it goes on to do starts
        // from the new device and not the old one.
        Code_Picked(index);
        if (clears) CK_Calc();
      }));
    }

  // The results, the device values shown from the tables included, are calculated values.
  for (const Field_Spec& f : Spec().fields)
    if (f.dat >= 100)
      if (QWidget* w = Find_Control(this, Role::DAT, f.dat))
        w->setToolTip(QString::fromStdString(f.text_box && !Parts().text_box_tooltip.empty() ? Parts().text_box_tooltip
                                                                                            : "Calculated Value"));
  // Two flashers, because a page's blinking item and the red captions can run at the same time and
  // are stopped at different moments.
  blink_ = Add_Flasher(400, false);
  error_flash_ = Add_Flasher(800, true);
  Free_Page_Keys(this);  // the pages' captions kept below are those with the window's own letters
  if (Nested()) {
    // The outer tab control and the inner ones, each with its captions and marks.
    if (QTabWidget* tb = Outer_Tabs()) {
      tb->setToolTip(QString::fromStdString(Parts().tab_tooltip));
      for (int t = 0; t < tb->count(); ++t) Tab_Captions.push_back(tb->tabText(t).toStdString());
      Tab_Error_Flags.assign(Tab_Captions.size(), 0);
      connect(tb, &QTabWidget::currentChanged, this, Guarded([this](int tab) { Outer_Changed(tab); }));
    }
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
      // The property is how eventFilter tells a tab bar from the other widgets it watches. It is
      // set only on stations with inner tab controls, so Enter on the tabs is handled by this
      // class only there.
      tabs->tabBar()->setProperty("kxStationTabs", true);
      tabs->tabBar()->installEventFilter(this);
    }
    for (const Inner_Tabs_Spec& in : Spec().inner_tabs)
      if (QTabWidget* inner = TB(in.index)) {
        for (int t = 0; t < inner->count(); ++t) Inner_Tab_Captions[in.index].push_back(inner->tabText(t).toStdString());
        Inner_Tab_Error_Flags[in.index].assign(Inner_Tab_Captions[in.index].size(), 0);
        connect(inner, &QTabWidget::currentChanged, this, Guarded([this, k = in.index](int tab) { Inner_Changed(k, tab); }));
      }
  } else if (QTabWidget* tb = TB()) {
    tb->setToolTip(QString::fromStdString(Parts().tab_tooltip));
    for (int t = 0; t < tb->count(); ++t) Tab_Captions.push_back(tb->tabText(t).toStdString());
    Tab_Error_Flags.assign(Tab_Captions.size(), 0);
    connect(tb, &QTabWidget::currentChanged, this, Guarded([this](int tab) { Tab_Changed(tab); }));
  }
  // The style list's own handling replaces the frame's: the looks and the device values follow
  // it and the results are cleared, never recalculated; so for the look list.
  if (QComboBox* style = Style_List()) {
    disconnect(style, &QComboBox::currentIndexChanged, this, nullptr);
    connect(style, &QComboBox::currentIndexChanged, this, Guarded([this] {
      Style_Changed();
      if (parts_.style_pick_uncalculates) Is_Calculated = false;
      Clear_Form();
    }));
  }
  if (QComboBox* look = parts_.look_list >= 0 ? DAT_LST(parts_.look_list) : nullptr) {
    disconnect(look, &QComboBox::currentIndexChanged, this, nullptr);
    connect(look, &QComboBox::currentIndexChanged, this, Guarded([this] {
      Apply_Looks();
      Clear_Form();
    }));
  }
  // Ticking the box writes zero to the outlet with that field's decimals, for example 0.00 for
  // two, and Stack_Check then locks it. Unticking unlocks the field and leaves the zero standing.
  // The outlet's index is copied into the handler, because the loop variable does not outlast the
  // loop.
  for (const Station_Stack& st : parts_.stacks)
    if (QCheckBox* stack = CK(st.check))
      connect(stack, &QCheckBox::toggled, this, Guarded([this, outlet = st.outlet](bool on) {
        if (on && DAT(outlet)) DAT(outlet)->setText(QString::fromStdString(Format_Value(0, Decimals_Of(outlet))));
        Stack_Check();
      }));
  if (QLineEdit* prev = DAT(parts_.previous_review)) prev->installEventFilter(this);
}

void Station_Screen::Set_Up() {
  // Every command takes an open grid edit into its cell before it acts.
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->objectName() == QLatin1String(Role_Name(Role::CMD)))
      connect(b, &QPushButton::pressed, this, Guarded([this] { Hide_Edit(true); }));
  if (QPushButton* next = CMD(parts_.next_review_command)) {
    // The button is live under regulatory codes 1 and 3 and disabled otherwise. The setting is
    // read once here, when the screen is set up.
    const int code = Settings().Regulatory_Code;
    next->setEnabled(code == 1 || code == 3);
  }
  // The limits grid names the units the screen starts at, before any is picked.
  if (Design_Table* limits = Design(0))
    for (const auto& [list, row] : parts_.limit_rows)
      if (const QComboBox* units = UNIT_LST(list)) limits->Set_Cell(row, 4, units->currentText().toStdString());
  Apply_Looks();
  Stack_Check();
  // The captions as the window's keys left them, once every control with a key is made: those
  // the page marks and the error flashing write again.
  if (QTabWidget* tb = Nested() ? Outer_Tabs() : TB())
    for (int t = 0; t < tb->count() && t < static_cast<int>(Tab_Captions.size()); ++t)
      Tab_Captions[static_cast<size_t>(t)] = tb->tabText(t).toStdString();
  for (auto& [k, captions] : Inner_Tab_Captions)
    if (const QTabWidget* inner = TB(k))
      for (int t = 0; t < inner->count() && t < static_cast<int>(captions.size()); ++t)
        captions[static_cast<size_t>(t)] = inner->tabText(t).toStdString();
  // A tab control sends no change signal for the page it already shows, so the handler is called
  // by hand. Without this the other pages would stay unlocked and nothing would blink until the
  // first change of page. It comes after the captions are read again, since Outer_Changed builds
  // its marked captions from them.
  if (Nested()) {
    if (QTabWidget* tb = Outer_Tabs()) Outer_Changed(tb->currentIndex());
  } else if (QTabWidget* tb = TB()) {
    Tab_Changed(tb->currentIndex());
  }
}

// The looks come first because the file may have changed the style or the look code they depend
// on. A device list with neither an entry nor typed text is passed over, as it has no code to look
// up.
void Station_Screen::File_Read() {
  Apply_Looks();
  Stack_Check();
  for (const Station_Device& d : parts_.devices)
    if (const QComboBox* list = DAT_LST(d.list); list && (list->currentIndex() >= 0 || !list->currentText().isEmpty()))
      Device_Choice(d);
}

// Applies the matching looks in list order, so where two of them touch the same control the later
// one stands. An empty styles or codes list matches anything: a look with no styles and code 2
// applies under all styles while the code is 2. What no matching look names keeps its state, so
// whatever one look hides another has to show again.
void Station_Screen::Apply_Looks() {
  // A picture blinking now may be one the new look hides: it is shown first and the blink
  // starts again on the picture shown, so a box never shows two.
  const bool blinking_picture = blink_ && blink_->Running() && blink_picture_ >= 0;
  // This sets blink_picture_ to -1, so whether a picture was blinking has to be noted before the
  // call.
  if (blinking_picture) Reset_Tmr(0);
  const int style = Calc_Style(), code = Look_Code();
  for (const Station_Look& look : parts_.looks) {
    if (!look.styles.empty() && !Contains(look.styles, style)) continue;
    if (!look.codes.empty() && !Contains(look.codes, code)) continue;
    for (const auto& [ref, text] : look.texts)
      if (QWidget* w = Find_Control(this, ref.role, ref.index)) {
        Set_Control_Text(w, text);
        if (schematic_ && w->parentWidget() == schematic_) w->adjustSize();  // a label placed by hand
      }
    for (const Control_Ref& ref : look.shown)
      if (QWidget* w = Find_Control(this, ref.role, ref.index)) w->setVisible(true);
    for (const Control_Ref& ref : look.hidden)
      if (QWidget* w = Find_Control(this, ref.role, ref.index)) w->setVisible(false);
    for (const Control_Ref& ref : look.enabled)
      if (QWidget* w = Find_Control(this, ref.role, ref.index)) w->setEnabled(true);
    for (const Control_Ref& ref : look.disabled)
      if (QWidget* w = Find_Control(this, ref.role, ref.index)) w->setEnabled(false);
    // The rest concerns the drawing alone. With sets_pictures on, an empty picture list hides all
    // the device pictures; with it off, the pictures stay as they are.
    if (!schematic_) continue;
    if (look.sets_pictures)
      for (int img : schematic_->Device_Pictures()) schematic_->Set_Picture_Shown(img, Contains(look.pictures, img));
    for (const auto& [ln, colour] : look.colours) schematic_->Set_Line_Colour(ln, colour);
    for (int ln : look.lines_shown) schematic_->Set_Line_Shown(ln, true);
    for (int ln : look.lines_hidden) schematic_->Set_Line_Shown(ln, false);
  }
  // If the new look hides the page's pictures, Blink_Item gives an empty function and the blink
  // stays stopped, with blink_picture_ left at -1.
  if (blinking_picture && Schematic_Item_Blinks() && schematic_)
    if (std::function<void(bool)> item = schematic_->Blink_Item(shown_tab_)) {
      blink_picture_ = schematic_->Blink_Picture(shown_tab_);
      blink_->Start(std::move(item));
    }
}

void Station_Screen::Style_Visuals() { Apply_Looks(); }

// Only regulators whose factor follows the style are shown again: style 0 shows valve_factor and
// style 1 wide_open_factor. The values of the other devices do not depend on the style.
void Station_Screen::Style_Changed() {
  Apply_Looks();
  for (const Station_Device& d : parts_.devices)
    if (d.kind == Station_Device::Kind::Regulator && d.by_style) Device_Choice(d);
}

// A code of no row leaves the area unit list as it was. Whether that list is hidden matters beyond
// its look: Unit_Picked passes over a hidden one and Run_Calculation blanks its unit. For a device
// whose pick clears, the call also drops Is_Calculated, so a caller that wants the flag kept must
// save it.
void Station_Screen::Device_Choice(const Station_Device& d) {
  if (!DAT(d.factor)) return;
  if (d.kind == Station_Device::Kind::Relief_Valve)
    // The area unit shows only for an area-sized valve.
    if (const Relief_Record* r = Row_Of(Relief_Table(), Device_Pick_Row(*this, d.list)))
      if (QComboBox* area = UNIT_LST(d.factor)) area->setVisible(Area_Sized(*r));
  Show_Device_Values(*this, d.list, false);
  if (d.pick_clears) Is_Calculated = false;
}

void Station_Screen::Code_Picked(int dat) {
  if (const Station_Device* d = Device_Of_List(dat)) Device_Choice(*d);
}

void Station_Screen::Unit_Picked(int index) {
  const QString text = UNIT_LST(index) ? UNIT_LST(index)->currentText() : QString();
  // limit_rows leads from a unit list to its row in the first design grid, and column 4 of that
  // row names the unit, as Set_Up first filled it.
  if (const auto it = parts_.limit_rows.find(index); it != parts_.limit_rows.end())
    if (Design_Table* limits = Design(0)) limits->Set_Cell(it->second, 4, text.toStdString());
  // The area is worked out again from the valve table in the new unit, not from the rounded number
  // on the screen, so changing units back and forth adds up no rounding. A code of no row, below
  // 1, keeps the text it has.
  for (const Station_Device& d : parts_.devices)
    if (d.kind == Station_Device::Kind::Relief_Valve && index == d.factor && UNIT_LST(index) &&
        !UNIT_LST(index)->isHidden() && Code_List_Row(DAT_LST(d.list)) >= 1)
      Show_Device_Values(*this, d.list, false);
}

bool Station_Screen::Keeps_Result(int dat) const {
  // The wide_open test keeps a device without that box, whose index is negative, from matching a
  // negative dat.
  for (const Station_Device& d : parts_.devices)
    if (d.factor == dat || (d.wide_open >= 0 && d.wide_open == dat)) return true;
  return Contains(parts_.kept_results, dat);
}

// The flashing goes with the results because the red fields that caused it are no longer valid.
// The drawing's blink belongs to the page and runs on.
void Station_Screen::Results_Cleared() {
  for (int i : {0, 1})
    if (Design_Table* g = Design(i)) g->Clear_Calculated();
  Reset_Tmr(1);
}

// A group shares its decimals in all directions, while decimals_follow works one way and one step
// deep. If 100 leads to 101 and 101 leads to 102, a change of 100 sets 101 and leaves 102 alone.
// Targets outside Field_Decimals are skipped, but dat itself must be a valid index whenever
// something is linked to it.
void Station_Screen::Decimals_Changed(int dat) {
  auto take = [this, dat](int other) {
    if (other >= 0 && other < static_cast<int>(Field_Decimals.size()))
      Field_Decimals[static_cast<size_t>(other)] = Field_Decimals[static_cast<size_t>(dat)];
  };
  for (const std::vector<int>& group : parts_.decimals_groups)
    if (Contains(group, dat))
      for (int other : group) take(other);
  for (const auto& [from, to] : parts_.decimals_follow)
    if (from == dat)
      for (int other : to) take(other);
  // The device data boxes show their table values again with the new count.
  for (const Station_Device& d : parts_.devices) {
    bool linked = d.factor == dat || (d.wide_open >= 0 && d.wide_open == dat);
    for (const std::vector<int>& group : parts_.decimals_groups)
      linked = linked || (Contains(group, dat) && Contains(group, d.factor));
    for (const auto& [from, to] : parts_.decimals_follow) linked = linked || (from == dat && Contains(to, d.factor));
    if (!linked) continue;
    // Device_Choice may drop Is_Calculated, yet a new count of decimals changes how a value is
    // shown and not what was calculated, so the flag is put back.
    const bool calculated = Is_Calculated;
    Device_Choice(d);
    Is_Calculated = calculated;
  }
}

// The special fields are caught before the base class gets the request: the previous review takes
// over the text of the review date, the drawing field opens its file, and a field in no_decimals
// stops here, with a beep if the station wants one.
void Station_Screen::Edit_Field_Decimals(int dat) {
  if (dat == parts_.previous_review) {
    if (QLineEdit* review = DAT(parts_.review)) DAT(dat)->setText(review->text());
    return;
  }
  if (dat == parts_.drawing) {
    Open_Drawing();
    return;
  }
  if (Contains(parts_.no_decimals, dat)) {
    if (parts_.no_decimals_beep) Desktop().Beep();
    return;
  }
  Calc_Screen::Edit_Field_Decimals(dat);
}

// Only the lock and the field's style are set here, never its value. Set_Up and File_Read can
// therefore call this without overwriting an outlet; the zero is written by the checkbox's own
// handler.
void Station_Screen::Stack_Check() {
  for (const Station_Stack& st : parts_.stacks) {
    QCheckBox* stack = CK(st.check);
    QLineEdit* outlet = DAT(st.outlet);
    if (!stack || !outlet) continue;
    Set_Input_Style(outlet, stack->isChecked() ? 1 : 0);
    outlet->setReadOnly(stack->isChecked());
  }
}

void Station_Screen::Clear_All() {
  Calc_Screen::Clear_All();
  // Done after the base class has cleared, so that its clearing cannot undo the tick. When the
  // tick changes the box's state, the handler from Build_Own also puts zero in the outlet and
  // locks it.
  for (const Station_Stack& st : parts_.stacks)
    if (QCheckBox* stack = CK(st.check); stack && st.checked_by_clear) stack->setChecked(true);
  // If this moves the selection, the style handler runs, so the looks and the regulator values
  // follow without a further call.
  if (QComboBox* style = Style_List(); style && parts_.clear_selects_style) style->setCurrentIndex(0);
  // The entered cells of the design grids Clear empties; the grades, ratings and their row
  // data stay.
  for (int i : {0, 1})
    if (Design_Table* g = Design(i))
      for (int col : i == 0 ? parts_.design.limits_cleared : parts_.design.requirements_cleared)
        for (int row = 1; row < g->rowCount(); ++row) g->Set_Cell(row, col, "");
  // Dropped before Clear_Form, so that the emptied screen no longer counts as calculated when the
  // form is cleared.
  Is_Calculated = false;
  Clear_Form();
}

void Station_Screen::Tab_Changed(int tab) {
  // shown_tab_ still names the page being left, as Start_Blink sets it at the end. Leaving the
  // design page takes an open cell edit into its cell; tested any later, the number would be that
  // of the new page.
  if (shown_tab_ == parts_.design_tab) Hide_Edit(true);
  if (QTabWidget* tb = TB())
    for (int i = 0; i < tb->count(); ++i)
      Lock_With_Page(Find_Control(this, Role::FRM, i), i != tab);
  Reset_Tmr(0);
  Start_Blink(tab);
}

void Station_Screen::Start_Blink(int page) {
  if (Schematic_Item_Blinks() && schematic_)
    if (std::function<void(bool)> item = schematic_->Blink_Item(page)) {
      blink_picture_ = schematic_->Blink_Picture(page);
      blink_->Start(std::move(item));
    }
  // Recorded even when nothing blinks, because Tab_Changed asks which page is being left and
  // Apply_Looks which page to restart the blink on.
  shown_tab_ = page;
}

// Turns an outer page and an inner page into one running number, the position in parts_.pages. If
// the list holds (page 0, no inner), (page 1, inner 0, inner page 0) and (page 1, inner 0, inner
// page 1), the last is number 2. With inner below 0 the inner page is not compared. -1 means no
// such page.
int Station_Screen::Page_Number(int page, int inner, int inner_page) const {
  for (size_t i = 0; i < parts_.pages.size(); ++i) {
    const Station_Page& p = parts_.pages[i];
    if (p.page == page && p.inner == inner && (inner < 0 || p.inner_page == inner_page)) return static_cast<int>(i);
  }
  return -1;
}

int Station_Screen::Shown_Page() const {
  if (!Nested()) return TB() ? TB()->currentIndex() : -1;
  const QTabWidget* tb = Outer_Tabs();
  const int page = tb ? tb->currentIndex() : -1;
  for (const Inner_Tabs_Spec& in : Spec().inner_tabs)
    if (in.page == page)
      if (const QTabWidget* inner = TB(in.index)) return Page_Number(page, in.index, inner->currentIndex());
  return Page_Number(page, -1, -1);
}

void Station_Screen::Show_Page(int page) {
  if (!Nested()) {
    Select_Tab(page);
    return;
  }
  if (page < 0 || page >= static_cast<int>(parts_.pages.size())) return;
  const Station_Page& p = parts_.pages[static_cast<size_t>(page)];
  // The outer page must be selected first: Outer_Changed puts the inner control back on its first
  // page, and an inner page chosen before that would be lost.
  Select_Tab(p.page);
  if (p.inner >= 0) Select_Inner_Tab(p.inner, p.inner_page);
}

// Takes the outer page and the stage's inner page separately, not the running number Show_Page
// takes. A negative stage_tab stops after the outer page, and one past the end of the inner
// control is ignored. The outer page again goes first.
void Station_Screen::Show_Stage_Page(int outer, int stage_tab) {
  const QTabWidget* tb = Outer_Tabs();
  if (!tb || outer >= tb->count()) return;
  Select_Tab(outer);
  if (stage_tab < 0) return;
  for (const Inner_Tabs_Spec& in : Spec().inner_tabs)
    if (in.page == outer)
      if (const QTabWidget* inner = TB(in.index); inner && stage_tab < inner->count()) Select_Inner_Tab(in.index, stage_tab);
}

QString Station_Screen::Keyed_Page_Name(int page, const QString& name) const {
  if (page < 0 || page >= static_cast<int>(Tab_Captions.size())) return name;
  QString kept = QString::fromStdString(Tab_Captions[static_cast<size_t>(page)]);
  // Takes off the marks of the shown page, two characters at either end: "> &Inlet <" has ten
  // characters, and the six from position 2 are "&Inlet". That equals the name "Inlet" once its
  // key is removed, so the keyed form is returned. A caption with other wording gives the plain
  // name.
  if (kept.startsWith(QLatin1String("> ")) && kept.endsWith(QLatin1String(" <"))) kept = kept.mid(2, kept.size() - 4);
  // The caption without its key, as the names are written.
  return With_Access_Key(kept, -1) == name ? kept : name;
}

void Station_Screen::Outer_Changed(int tab) {
  QTabWidget* tb = Outer_Tabs();
  if (!tb) return;
  // The outer captions are written anew, the shown page's marked; only the shown page's
  // controls take input.
  for (int i = 0; i < tb->count(); ++i) {
    if (i < static_cast<int>(parts_.page_names.size())) {
      // The name keeps the access key its caption had, so that every page is reached by its
      // letter whichever is shown.
      const QString name = Keyed_Page_Name(i, QString::fromStdString(parts_.page_names[static_cast<size_t>(i)]));
      Set_Tab_Text(tb, i, i == tab ? QStringLiteral("> ") + name + QStringLiteral(" <") : name);
    }
    Lock_With_Page(tb->widget(i), i != tab);
  }
  // A stage always opens on its first page.
  int inner_here = -1;
  for (const Inner_Tabs_Spec& in : Spec().inner_tabs)
    if (in.page == tab)
      if (QTabWidget* inner = TB(in.index)) {
        // The signal is held back because Inner_Changed is called by hand below. That way it runs
        // once, also when the inner control already stood on its first page and would have sent no
        // signal.
        const QSignalBlocker quiet(inner);
        inner->setCurrentIndex(0);
        inner_here = in.index;
      }
  // Saved with the new marks, so that Reset_Tmr and the error flashing write back the marked
  // caption and not the one of the page shown before.
  for (int i = 0; i < tb->count() && i < static_cast<int>(Tab_Captions.size()); ++i)
    Tab_Captions[static_cast<size_t>(i)] = tb->tabText(i).toStdString();
  Reset_Tmr(0);
  if (inner_here >= 0)
    Inner_Changed(inner_here, 0);
  else if (Schematic_Item_Blinks())
    Start_Blink(Page_Number(tab, -1, -1));
}

void Station_Screen::Inner_Changed(int k, int tab) {
  QTabWidget* inner = TB(k);
  if (!inner) return;
  for (int i = 0; i < inner->count(); ++i)
    Lock_With_Page(inner->widget(i), i != tab);
  Reset_Tmr(0);
  // An inner control can change while another outer page is shown. The blink starts only if its
  // own outer page is in front, so a hidden stage does not take over the drawing.
  const QTabWidget* outer = Outer_Tabs();
  for (const Inner_Tabs_Spec& in : Spec().inner_tabs)
    if (in.index == k && outer && outer->currentIndex() == in.page && Schematic_Item_Blinks())
      Start_Blink(Page_Number(in.page, k, tab));
}

// 0 stops the drawing's blink and 1 the error flashing; other numbers do nothing. For 1 the flags
// are emptied and the captions written again from the saved ones, since the flashing may have
// stopped in the middle of a beat.
void Station_Screen::Reset_Tmr(int which) {
  if (which == 0) {
    if (blink_) blink_->Stop();
    blink_picture_ = -1;
  } else if (which == 1) {
    if (error_flash_) error_flash_->Stop();
    std::fill(Tab_Error_Flags.begin(), Tab_Error_Flags.end(), 0);
    if (QTabWidget* tb = Nested() ? Outer_Tabs() : TB())
      for (size_t t = 0; t < Tab_Captions.size() && static_cast<int>(t) < tb->count(); ++t)
        Set_Tab_Text(tb, static_cast<int>(t), QString::fromStdString(Tab_Captions[t]));
    for (auto& [k, flags] : Inner_Tab_Error_Flags) {
      std::fill(flags.begin(), flags.end(), 0);
      if (QTabWidget* inner = TB(k))
        for (size_t t = 0; t < Inner_Tab_Captions[k].size() && static_cast<int>(t) < inner->count(); ++t)
          Set_Tab_Text(inner, static_cast<int>(t), QString::fromStdString(Inner_Tab_Captions[k][t]));
    }
  }
}

void Station_Screen::Ck_Error() {
  if (!Error_Tabs_Flash()) return;
  std::fill(Tab_Error_Flags.begin(), Tab_Error_Flags.end(), 0);
  // A page number outside the flags is ignored, so a table entry for a page the station does not
  // have marks nothing.
  auto mark = [](std::vector<int>& flags, int t) {
    if (t >= 0 && t < static_cast<int>(flags.size())) flags[static_cast<size_t>(t)] = 1;
  };
  bool any = false;
  for (const auto& [tab, results] : parts_.deciding_results) {
    bool red = false;
    for (int dat : results) {
      const QLineEdit* field = DAT(dat);
      // A field listed in counted_when_shown is left out while it is hidden or missing. A field
      // not listed there counts even when hidden, so a result on a page not in front still marks
      // that page.
      if (Contains(parts_.counted_when_shown, dat) && (!field || field->isHidden())) continue;
      red = red || Shown_Red(field);
    }
    if (!red) continue;
    if (!Nested()) {
      if (tab < 0 || tab >= static_cast<int>(Tab_Error_Flags.size())) continue;
      mark(Tab_Error_Flags, tab);
    } else {
      // A marked page of an inner tab control marks the outer page that holds it.
      if (tab < 0 || tab >= static_cast<int>(parts_.pages.size())) continue;
      // In a station with inner tabs the number is the running one. If it stands for page 1, inner
      // 0, inner page 2, it marks the outer caption 1 and the inner caption 2, so the way to the
      // red result shows at both levels.
      const Station_Page& p = parts_.pages[static_cast<size_t>(tab)];
      mark(Tab_Error_Flags, p.page);
      if (p.inner >= 0) mark(Inner_Tab_Error_Flags[p.inner], p.inner_page);
    }
    any = true;
  }
  if (!any) return;
  // The flags and captions are read afresh at each beat through this, so a page change that
  // rewrites the saved captions is followed without starting the flashing again.
  error_flash_->Start([this](bool shown) {
    auto flash = [shown](QTabWidget* tb, const std::vector<int>& flags, const std::vector<std::string>& captions) {
      if (!tb) return;
      for (size_t t = 0; t < flags.size() && t < captions.size() && static_cast<int>(t) < tb->count(); ++t)
        if (flags[t] != 0)
          Flash_Tab_Caption(tb, static_cast<int>(t), QString::fromStdString(captions[t]), shown);
    };
    flash(Nested() ? Outer_Tabs() : TB(), Tab_Error_Flags, Tab_Captions);
    for (const auto& [k, flags] : Inner_Tab_Error_Flags) flash(TB(k), flags, Inner_Tab_Captions[k]);
  });
}

void Station_Screen::Hide_Edit(bool keep) {
  for (int i : {0, 1})
    if (Design_Table* g = Design(i)) g->Hide_Edit(keep);
}

void Station_Screen::Browse_Drawing() {
  QLineEdit* field = DAT(parts_.drawing);
  if (!field) return;
  // An empty name from the selection leaves the field as it stands.
  const std::string name = Select_Drawing_File(field->text().trimmed().toStdString());
  if (!name.empty()) field->setText(QString::fromStdString(name));
}

void Station_Screen::Open_Drawing() {
  QLineEdit* field = DAT(parts_.drawing);
  if (!field) return;
  const std::string name = field->text().trimmed().toStdString();
  if (name.empty()) return;
  // The folder and the name are joined without a separator, so Files_Dir has to end in one.
  const std::string path = Folders().Files_Dir + name;
  // The name is tested before the disk is asked, so a name with a path in it is never looked up.
  // Both failures give the same message.
  if (!Is_Drawing_Name(name) || File_Exists(path) == 0) {
    Msg().Error("The Selected Drawing File (" + path + ") Could Not Be Found...");
    return;
  }
  if (!Drawing_Opener()(path)) Msg().Error("An Error Occurred While Trying To Display The Selected Drawing File...");
}

void Station_Screen::Next_Review() {
  if (Fill_Next_Review(DAT(parts_.review), DAT(parts_.next_review))) Clear_Form();
}

void Station_Screen::Pick_Device(int list) {
  const Station_Device* d = Device_Of_List(list);
  QComboBox* codes = DAT_LST(list);
  if (!d || !codes) return;
  // Device_Selector takes 2 for a regulator and 1 for a relief valve, unlike the 0 and 1 that
  // Pick_Of and Show_Device use, so the numbers cannot be swapped between them.
  const bool regulator = d->kind == Station_Device::Kind::Regulator;
  // A new device runs its choice through the list; the same one again recalculates.
  if (Pick_Into_Code_List(*this, list, Device_Selector(regulator ? 2 : 1)) && d->pick_clears) CK_Calc();
  Next_Field(codes);
}

void Station_Screen::Show_Device(int list) {
  const Station_Device* d = Device_Of_List(list);
  if (!d) return;
  Show_Row_Data(d->kind == Station_Device::Kind::Regulator ? 0 : 1, Code_List_Row(DAT_LST(list)));
  Next_Field(DAT_LST(list));
}

Station_Run Station_Screen::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Station(in, Screen_Gas_Record, dialogue);
}

// The station is calculated from the snapshot and not from the controls, so the unit blanked below
// reaches the run without altering the screen. On a refusal the form is cleared and neither the
// grid cells nor the flashing are touched.
void Station_Screen::Run_Calculation(bool report) {
  Calc_Snapshot in = Snapshot(report);
  // A relief valve sized by its factor hides its area unit list: the factor is taken as
  // shown, whatever unit the hidden list still holds.
  for (const Station_Device& d : parts_.devices)
    if (const QComboBox* area = UNIT_LST(d.factor); d.kind == Station_Device::Kind::Relief_Valve && area && area->isHidden())
      in.Set_Text(Role::UNIT_LST, d.factor, "");
  Station_Run run = Calculate_Station(in);
  // A refusal that names the part (its page) and no field of it: the part's first input.
  if (!run.Done() && !run.message.empty() && !run.focus && run.focus_tab >= 0)
    run.focus = First_Input_Of_Page(run.focus_tab, run.stage_tab);
  // The report prints the atmosphere and compressibility the run worked with, whatever it showed.
  Keep_Run(run);
  // A refusal of a station with stages shows its page and the stage's page under its message,
  // also when it has no input to focus.
  if (report && Nested() && !run.Done() && run.focus_tab >= 0) Show_Stage_Page(run.focus_tab, run.stage_tab);
  if (!Show_Outcome(run, report)) {
    Clear_Form();
    return;
  }
  for (const Station_Grid_Cell& cell : run.grid_cells)
    if (Design_Table* grid = Design(cell.grid)) grid->Set_Cell(cell.row, cell.col, cell.text);
  // Comes last because it goes by which results are shown in red, and that is settled only once
  // the outcome is on the screen.
  Ck_Error();
}

std::optional<Control_Ref> Station_Screen::First_Input_Of_Page(int tab, int stage_tab) const {
  const QTabWidget* tb = Nested() ? Outer_Tabs() : TB();
  QWidget* page = tb && tab < tb->count() ? tb->widget(tab) : nullptr;
  if (page && stage_tab >= 0)
    for (const Inner_Tabs_Spec& in : Spec().inner_tabs)
      if (in.page == tab)
        if (const QTabWidget* inner = TB(in.index); inner && stage_tab < inner->count()) page = inner->widget(stage_tab);
  if (!page) return std::nullopt;
  // The focus chain runs through the whole window in tab order; the page's part of it.
  QWidget* start = page;
  // The focus chain is a ring, so the walk ends when it comes back to the page it started from.
  for (QWidget* w = page->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w)) continue;
    // The widget that takes the focus may be an inner part, such as the line edit of an editable
    // list, which has no role of its own. The walk climbs to the nearest parent with a role, and
    // that one decides whether this is an input.
    for (const QWidget* c = w; c && c != page; c = c->parentWidget()) {
      const std::optional<Role> role = Role_Of(c->objectName().toStdString());
      if (!role) continue;
      const int index = Control_Index(c);
      // A DAT below 100 is an input, while those from 100 up are results, as in Build_Own's
      // tooltips. A result or another control ends the climb and the walk goes on to the next
      // widget.
      if ((*role == Role::DAT && index < 100) || *role == Role::DAT_LST || *role == Role::COMP) return Control_Ref{*role, index};
      break;
    }
  }
  return std::nullopt;
}

bool Station_Screen::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  // Returning true ends the event here, so the line edit does not also select a word as it would
  // on a double click. The index is tested first because a station without a drawing has a
  // negative one.
  if (event->type() == QEvent::MouseButtonDblClick && w && parts_.drawing >= 0 && w == DAT(parts_.drawing)) {
    Open_Drawing();
    return true;
  }
  // Enter on a tab control's tabs moves the focus on and leaves the page shown.
  if (event->type() == QEvent::KeyPress && w && w->property("kxStationTabs").toBool()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Next_Field(w);
      return true;
    }
  }
  return Calc_Screen::eventFilter(watched, event);
}

}  // namespace kx
