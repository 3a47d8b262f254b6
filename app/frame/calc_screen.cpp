#include "app/frame/calc_screen.h"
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
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/recycle.h"
#include "app/catalogue.h"
#include "app/frame/calc_files.h"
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

const char* const Calc_Caption = "Ca&lculate";
const char* const Stale_Caption = "*** Ca&lculate ***";
const std::string Calc_Error_Text =
    "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...";

constexpr int Max_Decimals = File_Max_Decimals;

// The digits after the decimal point of a number written plainly ("0.0000062" 7, "20" 0); an
// exponent form or a text that is no plain number (a pipe code) says nothing of its decimals.
int Decimals_Shown(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i != std::string::npos && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i >= text.size() || text[i] != '.') return 0;
  const size_t point = i++;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return text.find_first_not_of(' ', i) == std::string::npos ? static_cast<int>(i - point - 1) : 0;
}

// An input's colours, lock and tooltip: the field's own entry tooltip where it has one.
void Style_Field_Input(QWidget* control, int style, const Field_Spec& f) {
  Set_Input_Style(control, style, f.tooltip_kind);
  if (control && style == 0 && !f.tooltip.empty()) control->setToolTip(QString::fromStdString(f.tooltip));
}

std::function<void()> print_settings_dialog;
std::function<void(Gas_Record&)> base_cond_dialog;
std::function<void(QComboBox*, const std::string&)> unit_list_filler;
std::function<void(const std::string&)> help_opener;
std::function<void(const Show_Device_Request&)> device_view;
Component_Editor component_editor;
QPointer<Calc_Screen> active_screen;

struct Command_Text {
  const char* caption;
  const char* tooltip;
};

Command_Text Text_Of(Command c) {
  switch (c) {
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

bool Is_Enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

Calc_Screen* Screen_Of(QWidget* w) {
  while (w) {
    if (auto* s = qobject_cast<Calc_Screen*>(w)) return s;
    w = w->parentWidget();
  }
  return nullptr;
}

// A screen that gets the focus becomes the active one; the one it replaces publishes first.
void Track_Focus() {
  static bool connected = false;
  if (connected || !qApp) return;
  connected = true;
  Install_Decimals_Dialog();
  Install_Screen_Mnemonics();
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    if (Calc_Screen* s = Screen_Of(now)) {
      if (s != active_screen) {
        if (active_screen) active_screen->Form_Deactivate();
        active_screen = s;
      }
    }
  });
}

// A list's entries in alphabetical order (case aside), equal texts kept in their order.
void Sort_Entries(QComboBox* list) {
  std::vector<std::pair<QString, QVariant>> entries;
  for (int i = 0; i < list->count(); ++i) entries.emplace_back(list->itemText(i), list->itemData(i));
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
  });
  list->clear();
  for (const auto& [text, data] : entries) list->addItem(text, data);
}

}  // namespace

void Set_Print_Settings_Dialog(std::function<void()> show) { print_settings_dialog = std::move(show); }
void Set_Base_Cond_Dialog(std::function<void(Gas_Record&)> show) { base_cond_dialog = std::move(show); }
void Set_Unit_List_Filler(std::function<void(QComboBox*, const std::string&)> fill) {
  unit_list_filler = std::move(fill);
}
void Fill_Frame_List(QComboBox* list, const std::string& keyword) {
  if (!list) return;
  // "PUS+PUS_ABS": one list after the other (the gauge units, then the absolute ones).
  if (const size_t plus = keyword.find('+'); plus != std::string::npos) {
    Fill_Frame_List(list, keyword.substr(0, plus));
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
  if (entries.Count() == 0) Fill_Option_List(entries, keyword, true);
  if (entries.Count() == 0) Fill_Method_List(keyword, entries, true);
  if (entries.Count() == 0) Fill_Equip_List(entries, keyword, true);  // "PIPE": codes of a table
  list->clear();
  for (const auto& e : entries.Entries()) list->addItem(QString::fromStdString(e.text), e.code);
}
void Set_Component_Editor(Component_Editor editor) { component_editor = std::move(editor); }
void Set_Help_Opener(std::function<void(const std::string&)> open) { help_opener = std::move(open); }
void Set_Device_View(std::function<void(const Show_Device_Request&)> show) { device_view = std::move(show); }

bool& Base_Cond_Screen_Open() {
  static bool open = false;
  return open;
}

namespace {
std::map<int, Code_Picker>& Code_Pickers() {
  static std::map<int, Code_Picker> pickers;
  return pickers;
}
}  // namespace

void Set_Code_Picker(int kind, Code_Picker pick) { Code_Pickers()[kind] = std::move(pick); }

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
  Show_Device_Request& r = Show_Device_Globals();
  r = {kind, select_enabled, row, pressure_unit, diameter_unit, capacity};
  Dialog_Flag() = 0;
  if (device_view) device_view(r);
}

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
    s.signature = e->signatures.front();
    s.older_signatures.assign(e->signatures.begin() + 1, e->signatures.end());
  }
  s.share_group = e->share_group;
  return s;
}

Calc_Screen* Active_Screen() { return active_screen.data(); }

Calc_Screen::Calc_Screen(Screen_Spec spec, QWidget* parent) : QWidget(parent), spec_(std::move(spec)) {
  setObjectName(QString::fromStdString(spec_.window_name));
  setAttribute(Qt::WA_DeleteOnClose);
  base_caption_ = QString::fromStdString(spec_.caption);
  setWindowTitle(base_caption_);
  Track_Focus();
}

Calc_Screen::~Calc_Screen() {
  if (active_screen == this) active_screen = nullptr;
}

QLineEdit* Calc_Screen::DAT(int i) const { return qobject_cast<QLineEdit*>(Find_Control(this, Role::DAT, i)); }
QComboBox* Calc_Screen::UNIT_LST(int i) const {
  return qobject_cast<QComboBox*>(Find_Control(this, Role::UNIT_LST, i));
}
QComboBox* Calc_Screen::LST(int i) const { return qobject_cast<QComboBox*>(Find_Control(this, Role::LST, i)); }
QLabel* Calc_Screen::CALC(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::CALC, i)); }
QLabel* Calc_Screen::UNITS(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::UNITS, i)); }
QLabel* Calc_Screen::LBL(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::LBL, i)); }
QTabWidget* Calc_Screen::TB() const { return qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, 0)); }
QTabWidget* Calc_Screen::TB(int i) const { return qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, i)); }
QTabWidget* Calc_Screen::Outer_Tabs() const {
  if (auto* cut = qobject_cast<QTabWidget*>(Find_Control(this, Role::TB_CUT, 0))) return cut;
  return TB();
}

QVBoxLayout* Calc_Screen::Page_Layout(int tab) const {
  return tab >= 0 && tab < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(tab)] : nullptr;
}

void Calc_Screen::Select_Inner_Tab(int inner, int tab) {
  QTabWidget* tabs = TB(inner);
  if (!tabs || tab < 0 || tab >= tabs->count()) return;
  if (tabs->currentIndex() == tab)
    emit tabs->currentChanged(tab);
  else
    tabs->setCurrentIndex(tab);
}

void Calc_Screen::Take_Step(const Tab_Step& step) {
  if (step.to_page >= 0) Select_Tab(step.to_page);
  if (step.to_inner >= 0) Select_Inner_Tab(step.to_inner, step.to_inner_page);
  if (step.to_page >= 0) {
    if (QTabWidget* outer = Outer_Tabs()) outer->setFocus();
  } else if (QTabWidget* inner = TB(step.to_inner)) {
    inner->setFocus();
  }
}

void Calc_Screen::Select_Tab(int tab) {
  QTabWidget* tabs = Outer_Tabs();
  if (!tabs || tab < 0 || tab >= tabs->count()) return;
  if (tabs->currentIndex() == tab)
    emit tabs->currentChanged(tab);
  else
    tabs->setCurrentIndex(tab);
  tabs->setFocus();
}

void Calc_Screen::Step_Tab(int from, int step) {
  QTabWidget* tabs = Outer_Tabs();
  if (!tabs || tabs->count() == 0) return;
  const int n = tabs->count();
  int tab = from;
  for (int k = 0; k < n; ++k) {
    tab = ((tab + step) % n + n) % n;
    if (tabs->isTabEnabled(tab)) break;
  }
  Select_Tab(tab);
}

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
  if (const int tab = Page_Of(control); tab >= 0 && Outer_Tabs()->currentIndex() != tab) Select_Tab(tab);
  // Then the page of an inner tab control that holds it.
  for (const Inner_Tabs_Spec& in : spec_.inner_tabs)
    if (QTabWidget* inner = TB(in.index))
      for (const QWidget* w = control; w; w = w->parentWidget())
        if (const int tab = inner->indexOf(const_cast<QWidget*>(w)); tab >= 0) {
          if (inner->currentIndex() != tab) Select_Inner_Tab(in.index, tab);
          break;
        }
  control->setFocus();
}

bool Calc_Screen::Shown_Red(const QWidget* control) const {
  return control && std::any_of(coloured_.begin(), coloured_.end(),
                                [control](const QPointer<QWidget>& w) { return w == control; });
}

Flasher* Calc_Screen::Add_Flasher(int interval_ms, bool stopped_by_clear) {
  auto* f = new Flasher(this, interval_ms);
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

QPushButton* Calc_Screen::Command_Button(Command c) const {
  for (const auto& cs : spec_.commands)
    if (cs.command == c) return CMD(cs.index);
  return nullptr;
}

int Calc_Screen::Decimals_Of(int dat) const {
  int entry = dat;
  for (const auto& f : spec_.fields)
    if (f.dat == dat && f.decimals >= 0) entry = f.decimals;
  if (entry < 0 || entry >= static_cast<int>(Field_Decimals.size())) return 3;
  return std::clamp<int>(Field_Decimals[static_cast<size_t>(entry)], 0, Max_Decimals);
}

void Calc_Screen::Size_Decimals(int result_max) {
  const int highest = std::max({result_max, spec_.result_decimals_max, spec_.input_decimals_max, 100});
  Field_Decimals.assign(static_cast<size_t>(highest + 1), 3);
}

namespace {

// The scroll area of a screen: as large as the screen's contents wants, so that a window
// opens at its designed size, and scrolling only when the main window's area is smaller.
class Screen_Scroll : public QScrollArea {
 public:
  Screen_Scroll() {
    // The thumb stands out darker than its groove: drawn lighter than the groove, a long thumb
    // over a short rest of groove read as a short thumb at the far end, at the bottom while the
    // view showed the top.
    const QString bar = QStringLiteral(
        "QScrollBar:%1 { background: #e6e6e6; %2: 14px; margin: 0px; }"
        "QScrollBar::handle:%1 { background: #8c8c8c; min-%3: 32px; border-radius: 4px; margin: 2px; }"
        "QScrollBar::handle:%1:hover, QScrollBar::handle:%1:pressed { background: #6e6e6e; }"
        "QScrollBar::add-line:%1, QScrollBar::sub-line:%1 { %3: 0px; }"
        "QScrollBar::add-page:%1, QScrollBar::sub-page:%1 { background: none; }");
    verticalScrollBar()->setStyleSheet(bar.arg(QStringLiteral("vertical"), QStringLiteral("width"), QStringLiteral("height")));
    horizontalScrollBar()->setStyleSheet(bar.arg(QStringLiteral("horizontal"), QStringLiteral("height"), QStringLiteral("width")));
  }
  QSize sizeHint() const override {
    const int f = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
  }

 protected:
  // The contents' layout changing (unit lists filled, rows shown) changes what the window
  // asks for; a scroll area would otherwise keep the size its contents had when first asked.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
      updateGeometry();
      QTimer::singleShot(0, this, [this] { Grow_To_Width(); });
    }
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  // Contents grown wider than the window (a result shown whole, MAOP's basis) widen the window
  // within the main window's area, rather than hide its right-hand side behind a scroll bar.
  void Grow_To_Width() {
    if (!widget() || !isVisible()) return;
    // What the scroll bar would scroll across: the contents' width beyond the view.
    const int short_by = horizontalScrollBar()->maximum();
    auto* sub = parentWidget() ? qobject_cast<QMdiSubWindow*>(parentWidget()->parentWidget()) : nullptr;
    if (short_by <= 0 || !sub || !sub->mdiArea() || sub->isMaximized() || sub->isMinimized()) return;
    const int room = sub->mdiArea()->viewport()->width();
    QRect g = sub->geometry();
    g.setWidth(std::min(g.width() + short_by, room));
    if (g.right() >= room) g.moveLeft(std::max(0, room - g.width()));
    sub->setGeometry(g);
  }
};

// Shows a result's whole text: the field grows to it and repeats it as its tooltip.
void Show_Whole_Text(QLineEdit* field) {
  const QString text = field->text();
  field->setToolTip(text);
  field->setCursorPosition(0);
  const QMargins m = field->textMargins() + field->contentsMargins();
  const int wanted = field->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 12;
  field->setMinimumWidth(std::max(wanted, 0));
}

}  // namespace

void Calc_Screen::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new Screen_Scroll;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* content = new QWidget;
  scroll->setWidget(content);
  outer->addWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  body_ = layout;
  std::vector<QVBoxLayout*> pages;
  // The "<Back" / "Next>" row at the foot of a page.
  auto nav_row = [this](QVBoxLayout* outer_page, const std::vector<std::tuple<int, bool, std::function<void()>>>& buttons) {
    const Tab_Navigation& nav = spec_.tab_navigation;
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& [index, next, click] : buttons) {
      auto* b = new QPushButton(QString::fromLatin1(next ? "Next>" : "<Back"));
      Tag_Control(b, Role::CMD, index);
      b->setToolTip(QString::fromStdString(next ? nav.next_tooltip : nav.back_tooltip));
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, click);
      row->addWidget(b);
    }
    outer_page->addStretch();
    outer_page->addLayout(row);
  };
  // The steps of the buttons on a page (outer page `page` with inner -1, or a page of TB(inner)).
  auto steps_on = [this](int page, int inner, int inner_page) {
    std::vector<std::tuple<int, bool, std::function<void()>>> buttons;
    for (const Tab_Step& st : spec_.tab_navigation.steps)
      if (st.inner == inner && (inner < 0 ? st.page == page : st.inner_page == inner_page))
        buttons.emplace_back(st.command, st.next, [this, st] { Take_Step(st); });
    return buttons;
  };
  // A page of a tab control: its content above the room for its "<Back" / "Next>" row.
  auto add_page = [](QTabWidget* tabs, const std::string& caption, std::vector<QVBoxLayout*>& contents) {
    auto* page = new QWidget;
    auto* outer_page = new QVBoxLayout(page);
    auto* content_page = new QVBoxLayout;
    outer_page->addLayout(content_page);
    contents.push_back(content_page);
    tabs->addTab(page, QString::fromStdString(caption));
    return outer_page;
  };
  if (!spec_.tabs.empty()) {
    auto* tb = new QTabWidget;
    const bool nested = !spec_.inner_tabs.empty();
    Tag_Control(tb, nested ? Role::TB_CUT : Role::TB, 0);
    // The outer page is the one the window file keeps.
    if (nested) setProperty("kxTab", QStringLiteral("TB_CUT"));
    tb->setToolTip(QStringLiteral("Click A Tab To Display The Associated Data"));
    const Tab_Navigation& nav = spec_.tab_navigation;
    for (size_t t = 0; t < spec_.tabs.size(); ++t) {
      QVBoxLayout* outer_page = add_page(tb, spec_.tabs[t], pages);
      const int from = static_cast<int>(t);
      if (nested) {
        if (auto buttons = steps_on(from, -1, -1); !buttons.empty()) nav_row(outer_page, buttons);
      } else if (nav.first_command >= 0) {
        const int back = nav.first_command + 2 * from;
        nav_row(outer_page, {{back, false, [this, from] { Step_Tab(from, -1); }},
                             {back + 1, true, [this, from] { Step_Tab(from, 1); }}});
      }
    }
    // The inner tab controls, each on its outer page, with the "<Back" / "Next>" rows of
    // their own pages.
    for (const Inner_Tabs_Spec& in : spec_.inner_tabs) {
      if (in.page < 0 || in.page >= static_cast<int>(pages.size())) continue;
      auto* inner = new QTabWidget;
      Tag_Control(inner, Role::TB, in.index);
      inner->setToolTip(QString::fromStdString(in.tooltip));
      std::vector<QVBoxLayout*> inner_pages;
      for (size_t t = 0; t < in.tabs.size(); ++t) {
        QVBoxLayout* outer_page = add_page(inner, in.tabs[t], inner_pages);
        if (auto buttons = steps_on(in.page, in.index, static_cast<int>(t)); !buttons.empty())
          nav_row(outer_page, buttons);
      }
      inner_pages_[in.index] = inner_pages;
      pages[static_cast<size_t>(in.page)]->addWidget(inner);
    }
    pages_ = pages;
    layout->addWidget(tb);
  }
  std::map<int, QGridLayout*> grids;
  // Frames that stand side by side share a row of the screen's own layout.
  std::map<int, QHBoxLayout*> rows;
  auto row_of = [&](int frame) -> QHBoxLayout* {
    for (size_t i = 0; i + 1 < spec_.frames.size(); ++i) {
      const Frame_Spec& next = spec_.frames[i + 1];
      if (!next.beside_previous || next.tab >= 0) continue;
      if (spec_.frames[i].index != frame && next.index != frame) continue;
      QHBoxLayout*& row = rows[spec_.frames[i].index];
      if (!row) {
        row = new QHBoxLayout;
        layout->addLayout(row);
      }
      return row;
    }
    return nullptr;
  };
  auto grid_of = [&](int frame) {
    auto it = grids.find(frame);
    if (it != grids.end()) return it->second;
    std::string caption;
    int tab = -1, inner = -1;
    for (const auto& f : spec_.frames)
      if (f.index == frame) {
        caption = f.caption;
        tab = f.tab;
        inner = f.inner;
      }
    auto* box = new QGroupBox(QString::fromStdString(caption));
    Tag_Control(box, Role::FRM, frame);
    auto* grid = new QGridLayout(box);
    const auto in = inner_pages_.find(inner);
    if (inner >= 0 && in != inner_pages_.end() && tab >= 0 && tab < static_cast<int>(in->second.size()))
      in->second[static_cast<size_t>(tab)]->addWidget(box);
    else if (tab >= 0 && tab < static_cast<int>(pages.size()))
      pages[static_cast<size_t>(tab)]->addWidget(box);
    else if (QHBoxLayout* row = row_of(frame))
      row->addWidget(box, 0, Qt::AlignTop);
    else
      layout->addWidget(box);
    grids[frame] = grid;
    return grid;
  };
  // Frames in their declared order first, so that the window reads like its table.
  for (const auto& f : spec_.frames) grid_of(f.index);

  auto heading = [&](const Heading_Spec& h) {
    QGridLayout* grid = grid_of(h.frame);
    auto* label = new QLabel(QString::fromStdString(h.caption));
    if (h.calc >= 0) {
      Tag_Control(label, Role::CALC, h.calc);
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(this);
      Set_Calc_Tooltip(label, 0);
    } else {
      Tag_Control(label, Role::LBL, h.lbl);
    }
    grid->addWidget(label, grid->rowCount(), 0, 1, 3);
  };
  auto has_row = [&](int dat) {
    return std::any_of(spec_.fields.begin(), spec_.fields.end(), [dat](const Field_Spec& f) { return f.dat == dat; });
  };
  // A button beside a value or a list, or in the screen's own row.
  auto make_button = [this](const Button_Spec& b) {
    auto* button = new QPushButton(QString::fromStdString(b.caption));
    Tag_Control(button, Role::CMD, b.index);
    button->setToolTip(QString::fromStdString(b.tooltip));
    button->setAutoDefault(false);
    if (b.click) connect(button, &QPushButton::clicked, this, [this, click = b.click] { click(*this); });
    return button;
  };
  // A value with the buttons beside it, in one cell.
  auto with_buttons = [&](QWidget* value, const std::vector<Button_Spec>& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(value, 1);
    for (const Button_Spec& b : buttons) {
      QPushButton* button = make_button(b);
      // A one-letter button ("?", "i") stays narrow, so that the value keeps its room.
      if (b.caption.size() <= 1) button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
      row->addWidget(button);
    }
    return row;
  };
  // A field's caption, value and units in columns col, col + 1 and col + 2 of a grid row (the
  // caption across the row caption_row above, when given); a field in a table has no caption
  // of its own.
  auto place_field = [&](const Field_Spec& f, QGridLayout* grid, int row, int col, bool with_caption,
                         int caption_row = -1) {
    if (with_caption) {
      auto* label = new QLabel(QString::fromStdString(f.caption));
      if (f.calc >= 0) {
        Tag_Control(label, Role::CALC, f.calc);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        Set_Calc_Tooltip(label, 0);
      } else {
        Tag_Control(label, Role::LBL, f.lbl >= 0 ? f.lbl : f.dat);
      }
      if (caption_row >= 0)
        grid->addWidget(label, caption_row, col, 1, 3);
      else
        grid->addWidget(label, row, col);
    }
    const bool has_units = !f.unit_list.empty() || f.units_of >= 0;
    QWidget* value = nullptr;
    if (!f.code_list.empty()) {
      auto* codes = new QComboBox;
      Keep_Typed_Text(codes);
      Tag_Control(codes, Role::DAT_LST, f.dat);
      Fill_Equip_List(codes, f.code_list, true);
      if (codes->count() == 0) Fill_Method_List(f.code_list, codes, true);  // "EQ": the equations
      codes->setCurrentIndex(-1);
      codes->setEditText(QString::fromStdString(f.initial));
      Style_Field_Input(codes, 0, f);
      codes->installEventFilter(this);
      codes->lineEdit()->installEventFilter(this);
      const int dat = f.dat;
      const bool clears = f.pick_clears;
      connect(codes, &QComboBox::activated, this, [this, dat, clears] {
        Device_Picks_Activated(*this, dat);
        Code_Picked(dat);
        if (clears) CK_Calc();
      });
      connect(codes->lineEdit(), &QLineEdit::textEdited, this, [this] { Clear_Form(); });
      value = codes;
    }
    if (f.text_box) {
      // Several lines of results: read-only, no decimals, no stale-edit handling; a line longer
      // than the box wraps at its words, so the whole text reads by scrolling down.
      auto* box = new QPlainTextEdit;
      Tag_Control(box, Role::DAT, f.dat);
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::ClickFocus);
      box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      box->setWordWrapMode(QTextOption::WordWrap);
      grid->addWidget(box, row, col + 1, 1, 2);
      return;
    }
    if (!f.choices.empty()) {
      auto* choices = new QComboBox;
      Keep_Typed_Text(choices);
      Tag_Control(choices, Role::DAT_LST, f.dat);
      for (const std::string& c : f.choices) choices->addItem(QString::fromStdString(c));
      choices->setCurrentIndex(-1);
      choices->setEditText(QString::fromStdString(f.initial));
      choices->setToolTip(QStringLiteral("Select An Option From The List"));
      choices->installEventFilter(this);
      choices->lineEdit()->installEventFilter(this);
      connect(choices, &QComboBox::activated, this, [this] { CK_Calc(); });
      connect(choices->lineEdit(), &QLineEdit::textEdited, this, [this] { Clear_Form(); });
      value = choices;
    }
    QLineEdit* edit = nullptr;
    if (!value && !f.units_only) {
      edit = new QLineEdit(QString::fromStdString(f.initial));
      Tag_Control(edit, Role::DAT, f.dat);
      value = edit;
    }
    if (f.units_only) {
      // No value: the unit list takes the value's cell and its own.
    } else if (caption_row >= 0 && f.buttons.empty() && !has_units)
      grid->addWidget(value, row, col, 1, 3);  // under its caption
    else if (f.buttons.empty())
      grid->addWidget(value, row, col + 1, 1, f.whole_text && !has_units ? 2 : 1);
    else
      grid->addLayout(with_buttons(value, f.buttons), row, col + 1);
    if (edit && f.dat >= 100) {
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::ClickFocus);
      edit->installEventFilter(this);
      if (f.whole_text) connect(edit, &QLineEdit::textChanged, edit, [edit] { Show_Whole_Text(edit); });
    } else if (edit) {
      Style_Field_Input(edit, 0, f);
      if (f.date) edit->setProperty("kxDate", true);
      else if (f.number) edit->setValidator(new Number_Validator(edit));
      Connect_Input(edit);
      // Any edit by the user (pasting included) makes the results stale; the field being
      // solved for is read-only and never edited.
      // An edit also ends the exact number a file gave it: the field now holds what it shows.
      connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        edit->setProperty("kxExact", QVariant());
        Clear_Form();
      });
    }
    if (!f.unit_list.empty()) {
      auto* units = new QComboBox;
      const int index = f.unit_index >= 0 ? f.unit_index : f.dat;
      Tag_Control(units, Role::UNIT_LST, index);
      units->setToolTip(QString::fromStdString(Tooltip_Of_Kind(2)));
      if (f.per_units.empty()) {
        grid->addWidget(units, row, col + (f.units_only ? 1 : 2), 1, f.units_only ? 2 : 1);
      } else {
        auto* rate = new QHBoxLayout;
        rate->addWidget(units, 1);
        auto* per = new QLabel(QStringLiteral("per"));
        Tag_Control(per, Role::LBL, f.per_lbl);
        rate->addWidget(per);
        auto* time = new QComboBox;
        Tag_Control(time, Role::UNIT_LST, f.per_index);
        time->setToolTip(QString::fromStdString(Tooltip_Of_Kind(2)));
        Fill_Frame_List(time, f.per_units);
        time->setCurrentIndex(f.per_entry < time->count() ? f.per_entry : -1);
        const int per_index = f.per_index;
        connect(time, &QComboBox::currentIndexChanged, this, [this, per_index] { Unit_List_Click(per_index); });
        Connect_Input(time);
        rate->addWidget(time, 1);
        grid->addLayout(rate, row, col + 2);
      }
      Fill_Frame_List(units, f.unit_list);
      if (f.sorted_units) Sort_Entries(units);
      units->setCurrentIndex(f.unit_entry < units->count() ? f.unit_entry : -1);
      connect(units, &QComboBox::currentIndexChanged, this, [this, index] { Unit_List_Click(index); });
      Connect_Input(units);
      if (f.units_label) {
        // In the list's cell: a variant shows one or the other.
        auto* label = new QLabel;
        Tag_Control(label, Role::UNITS, f.dat);
        grid->addWidget(label, row, col + 2);
      }
    } else if (f.units_of >= 0) {
      // Empty until the unit list it repeats or the screen's method gives it a unit: a
      // placeholder text would show on the screen and print in reports.
      auto* units = new QLabel;
      Tag_Control(units, Role::UNITS, f.dat);
      grid->addWidget(units, row, col + 2);
    }
  };
  auto table_of = [&](int dat) -> const Field_Table_Spec* {
    for (const Field_Table_Spec& t : spec_.field_tables)
      for (const Field_Table_Spec::Row& r : t.rows)
        if (std::find(r.dats.begin(), r.dats.end(), dat) != r.dats.end()) return &t;
    return nullptr;
  };
  auto field_of = [&](int dat) -> const Field_Spec* {
    for (const Field_Spec& f : spec_.fields)
      if (f.dat == dat) return &f;
    return nullptr;
  };
  std::set<const Field_Table_Spec*> tables_built;
  // A table in one row of its frame: headings over each column's value and units.
  auto build_table = [&](const Field_Table_Spec& t) {
    auto* table = new QGridLayout;
    for (size_t c = 0; c < t.columns.size(); ++c) {
      auto* heading = new QLabel(QString::fromStdString(t.columns[c]));
      heading->setAlignment(Qt::AlignCenter);
      table->addWidget(heading, 0, 1 + 2 * static_cast<int>(c), 1, 2);
    }
    int row = 1;
    for (const Field_Table_Spec::Row& r : t.rows) {
      table->addWidget(new QLabel(QString::fromStdString(r.caption)), row, 0);
      for (size_t c = 0; c < r.dats.size(); ++c)
        if (const Field_Spec* f = field_of(r.dats[c])) place_field(*f, table, row, 2 * static_cast<int>(c), false);
      ++row;
    }
    QGridLayout* grid = grid_of(t.frame);
    grid->addLayout(table, grid->rowCount(), 0, 1, 3);
  };
  // An option list, or a data list: among the field rows (`before`) it takes a field's value
  // cell, after them the value and unit columns.
  auto build_list = [&](const List_Spec& l) {
    QGridLayout* grid = grid_of(l.frame);
    const int row = grid->rowCount();
    if (!l.caption.empty()) {
      auto* label = new QLabel(QString::fromStdString(l.caption));
      Tag_Control(label, Role::LBL, l.lbl);
      grid->addWidget(label, row, 0);
    }
    auto* list = new QComboBox;
    Tag_Control(list, l.data_list ? Role::DAT_LST : Role::LST, l.index);
    for (const auto& [text, code] : l.entries) list->addItem(QString::fromStdString(text), code);
    if (!l.keyword.empty()) Fill_Frame_List(list, l.keyword);
    for (int code : l.codes_left_out)
      if (const int at = list->findData(code); at >= 0) list->removeItem(at);
    if (l.default_entry < list->count()) list->setCurrentIndex(l.default_entry);
    list->setToolTip(QString::fromStdString(l.tooltip));
    const int columns = has_row(l.before) ? 1 : 2;
    if (l.buttons.empty())
      grid->addWidget(list, row, 1, 1, columns);
    else
      grid->addLayout(with_buttons(list, l.buttons), row, 1, 1, columns);
    const int index = l.index;
    if (l.data_list) {
      // The device's values first: the screen's handling and the results see the new device.
      connect(list, &QComboBox::currentIndexChanged, this, [this, index] {
        Device_Picks_Activated(*this, index);
        Code_Picked(index);
        CK_Calc();
      });
    } else {
      connect(list, &QComboBox::currentIndexChanged, this, [this, index] {
        Show_Variant(index);
        CK_Calc();
      });
    }
    Connect_Input(list);
  };
  auto build_field = [&](const Field_Spec& f) {
    for (const auto& h : spec_.headings)
      if (h.before == f.dat) heading(h);
    for (const auto& l : spec_.lists)
      if (l.before == f.dat) build_list(l);
    if (const Field_Table_Spec* t = table_of(f.dat)) {
      if (tables_built.insert(t).second) build_table(*t);
      return;
    }
    QGridLayout* grid = grid_of(f.frame);
    const int row = grid->rowCount();
    if (f.caption_above)
      place_field(f, grid, row + 1, 0, true, row);
    else
      place_field(f, grid, row, 0, true);
  };
  for (const auto& f : spec_.fields)
    if (!f.after_options) build_field(f);
  for (const auto& h : spec_.headings)
    if (!has_row(h.before)) heading(h);
  for (const auto& l : spec_.lists)
    if (!has_row(l.before)) build_list(l);
  for (const Input_Grid_Spec& g : spec_.grids) {
    QGridLayout* grid = grid_of(g.frame);
    auto* table = new Calc_Grid(g);
    const int row = grid->rowCount();
    grid->addWidget(table->Row_Buttons(), row, 0, 1, 3);
    grid->addWidget(table, row + 1, 0, 1, 3);
    connect(table, &Calc_Grid::Changed, this, [this] { Clear_Form(); });
  }
  for (const auto& c : spec_.checks) {
    QGridLayout* grid = grid_of(c.frame);
    auto* box = new QCheckBox(QString::fromStdString(c.caption));
    Tag_Control(box, Role::CK, c.index);
    box->setChecked(c.default_checked);
    box->setToolTip(QString::fromStdString(c.tooltip));
    grid->addWidget(box, grid->rowCount(), 0, 1, 3);
    connect(box, &QCheckBox::toggled, this, [this] { CK_Calc(); });
    Connect_Input(box);
  }
  // One row of exclusive option buttons per frame and group.
  std::map<std::pair<int, int>, std::pair<QHBoxLayout*, QButtonGroup*>> option_rows;
  for (const auto& o : spec_.options) {
    auto& [row, group] = option_rows[{o.frame, o.group}];
    if (!row) {
      QGridLayout* grid = grid_of(o.frame);
      row = new QHBoxLayout;
      const int at = grid->rowCount();
      const auto own =
          std::find_if(spec_.option_captions.begin(), spec_.option_captions.end(),
                       [&](const Screen_Spec::Option_Caption& c) { return c.frame == o.frame && c.group == o.group; });
      if (own != spec_.option_captions.end()) {
        auto* label = new QLabel(QString::fromStdString(own->caption));
        if (own->lbl >= 0) Tag_Control(label, Role::LBL, own->lbl);
        grid->addWidget(label, at, 0);
      } else if (!spec_.options_caption.empty()) {
        grid->addWidget(new QLabel(QString::fromStdString(spec_.options_caption)), at, 0);
      }
      grid->addLayout(row, at, 1, 1, 2);
      group = new QButtonGroup(this);
    }
    auto* button = new QRadioButton(QString::fromStdString(o.caption));
    Tag_Control(button, Role::OPT, o.index);
    button->setToolTip(QString::fromStdString(o.tooltip));
    group->addButton(button);
    row->addWidget(button);
    const int index = o.index;
    connect(button, &QRadioButton::clicked, this, [this, index] { Option_Clicked(index); });
    Connect_Input(button);
  }
  for (const auto& f : spec_.fields)
    if (f.after_options) build_field(f);
  for (const Component_List_Spec& c : spec_.component_lists)
    if (!c.after_own_rows) Build_Component_List(c, grid_of(c.frame));
  for (const Check_List_Spec& c : spec_.check_lists) {
    QGridLayout* grid = grid_of(c.frame);
    const int row = grid->rowCount();
    if (!c.caption.empty()) {
      auto* label = new QLabel(QString::fromStdString(c.caption));
      Tag_Control(label, Role::LBL, c.lbl);
      grid->addWidget(label, row, 0, Qt::AlignTop);
    }
    auto* list = new QListWidget;
    Tag_Control(list, Role::CK_LST, c.index);
    list->setToolTip(QString::fromStdString(c.tooltip));
    const int index = c.index;
    connect(list, &QListWidget::itemChanged, this, [this, list, index](QListWidgetItem* item) {
      // Only a change of the check counts; the entry's text is the screen's.
      const bool checked = item->checkState() == Qt::Checked;
      if (item->data(Qt::UserRole + 1).isValid() && item->data(Qt::UserRole + 1).toBool() == checked) return;
      {
        const QSignalBlocker block(list);
        item->setData(Qt::UserRole + 1, checked);
      }
      Check_List_Changed(index, list->row(item));
    });
    Connect_Input(list);
    grid->addWidget(list, row, 1, 1, 2);
  }
  // A unit label repeating a list that starts at an entry shows it from the start.
  for (const auto& f : spec_.fields)
    if (QLabel* u = f.units_of >= 0 ? UNITS(f.dat) : nullptr)
      if (const QComboBox* of = UNIT_LST(f.units_of); of && of->currentIndex() >= 0)
        u->setText(Repeated_Unit_Text(f.dat, of));
  auto* buttons = new QGridLayout;
  int n = 0;
  for (const auto& cs : spec_.commands) {
    const Command_Text t = Text_Of(cs.command);
    auto* b = new QPushButton(cs.caption.empty() ? QString::fromLatin1(t.caption) : QString::fromStdString(cs.caption));
    Tag_Control(b, Role::CMD, cs.index);
    b->setToolTip(cs.tooltip.empty() ? QString::fromLatin1(t.tooltip) : QString::fromStdString(cs.tooltip));
    b->setAutoDefault(false);
    b->setDefault(false);
    const Command c = cs.command;
    connect(b, &QPushButton::clicked, this, [this, c] { Run_Command(c); });
    buttons->addWidget(b, n / 5, n % 5);
    ++n;
  }
  layout->addLayout(buttons);
  if (!spec_.button_row.empty()) {
    auto* own = new QHBoxLayout;
    for (const Button_Spec& bs : spec_.button_row) own->addWidget(make_button(bs));
    layout->addLayout(own);
  }
  Build_Device_Picks(*this);
  QWidget* previous = nullptr;
  for (const Control_Ref& ref : spec_.tab_order) {
    QWidget* next = Find_Control(this, ref.role, ref.index);
    if (previous && next) setTabOrder(previous, next);
    if (next) previous = next;
  }
}

void Calc_Screen::Build_Component_List(const Component_List_Spec& c, QGridLayout* grid) {
  if (!grid) return;
  if (!c.heading.empty()) grid->addWidget(new QLabel(QString::fromStdString(c.heading)), grid->rowCount(), 0, 1, 3);
  auto* list = new QListWidget;
  Tag_Control(list, Role::COMP, c.index);
  list->setToolTip(QString::fromStdString(c.tooltip));
  if (c.minimum_height > 0) list->setMinimumHeight(c.minimum_height);
  list->installEventFilter(this);
  const int index = c.index;
  connect(list, &QListWidget::itemDoubleClicked, this, [this, index] { Component_Command(index, 4); });
  auto* row = new QHBoxLayout;
  struct Button {
    int cmd;
    const char *caption, *tooltip;
  };
  const Button buttons[] = {{c.add, "Add", "Click To Add A Component To The List"},
                            {c.remove, "Delete", "Click To Delete A Component From The List"},
                            {c.insert, "Insert", "Click To Insert A Component In The List"},
                            {c.clear, "Clear", "Click To Clear All Components From The List"}};
  for (int command : c.button_order) {
    if (command < 0 || command > 3 || buttons[command].cmd < 0) continue;
    auto* b = new QPushButton(QString::fromLatin1(buttons[command].caption));
    Tag_Control(b, Role::CMD, buttons[command].cmd);
    b->setToolTip(QString::fromLatin1(buttons[command].tooltip));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, index, command] { Component_Command(index, command); });
    row->addWidget(b);
  }
  grid->addWidget(list, grid->rowCount(), 0, 1, 3);
  grid->addLayout(row, grid->rowCount(), 0, 1, 3);
}

void Calc_Screen::Tab_Component_Lists() {
  if (spec_.commands.empty()) return;
  QWidget* previous = CMD(spec_.commands.back().index);
  auto follow = [&](QWidget* next) {
    if (previous && next) setTabOrder(previous, next);
    if (next) previous = next;
  };
  for (const Component_List_Spec& c : spec_.component_lists) {
    if (!c.tab_after_commands) continue;
    follow(COMP(c.index));
    const int cmds[] = {c.add, c.remove, c.insert, c.clear};
    for (int command : c.button_order)
      if (command >= 0 && command <= 3 && cmds[command] >= 0) follow(CMD(cmds[command]));
  }
}

void Calc_Screen::Connect_Input(QWidget* control) { control->installEventFilter(this); }

bool Calc_Screen::Is_Result(const Field_Spec& f) const { return f.dat >= 100 && !f.input_only && !Keeps_Result(f.dat); }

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

// 0 Add, 1 Delete, 2 Insert, 3 Clear, 4 edit the entry double-clicked.
void Calc_Screen::Component_Command(int index, int command) {
  QListWidget* list = COMP(index);
  const auto spec = std::find_if(spec_.component_lists.begin(), spec_.component_lists.end(),
                                 [index](const Component_List_Spec& c) { return c.index == index; });
  if (!list || spec == spec_.component_lists.end()) return;
  if (command == 3) {
    list->clear();
    Components_Changed(index, true);
    Clear_Form();
    return;
  }
  // The piping-components dialog belongs to another area; without it nothing changes.
  const Component_Editor& e = component_editor;
  int changed = -1;
  switch (command) {
    case 0: changed = e.add ? e.add(list, spec->segments, spec->fittings) : -1; break;
    case 1: changed = e.remove ? e.remove(list) : -1; break;
    case 2:
      changed = e.insert ? e.insert(list, spec->segments, spec->insert_fittings < 0 ? spec->fittings : spec->insert_fittings)
                         : -1;
      break;
    case 4: changed = e.edit ? e.edit(list, spec->segments, spec->fittings) : -1; break;
    default: break;
  }
  if (changed != 0) return;
  Components_Changed(index, false);
  Clear_Form();
}

void Calc_Screen::Form_Load() {
  if (loaded_) return;
  loaded_ = true;
  Is_Calculated = false;
  Results_Shown = false;
  Is_Loading = true;
  if (spec_.base_cond_screen) Base_Cond_Screen_Open() = true;
  Size_Decimals(spec_.result_decimals_max);
  if (spec_.solve_for_2_toggles) Solve_For_Index_2 = 0;
  Build();
  Place_Form(this, spec_.form_number, 0.5f, 0.5f, 1);
  if (spec_.share_group != 0) Slot_Of(spec_.form_number).Share_Group = spec_.share_group;
  if (QPushButton* help = Command_Button(Command::Help)) Enable_Help(spec_.window_name, help);
  std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{3});
  Build_Own();
  for (const Component_List_Spec& c : spec_.component_lists)
    if (QWidget* frame = Find_Control(this, Role::FRM, c.frame); c.after_own_rows && frame)
      Build_Component_List(c, qobject_cast<QGridLayout*>(frame->layout()));
  Tab_Component_Lists();
  Work_Folder = Folders().Ini_Dir;
  std::string path = spec_.window_name;
  const std::string signature = Find_Last_Inputs(path);
  if (!signature.empty() &&
      (signature == spec_.signature ||
       std::find(spec_.older_signatures.begin(), spec_.older_signatures.end(), signature) !=
           spec_.older_signatures.end()) &&
      std::find(spec_.last_inputs_not_read.begin(), spec_.last_inputs_not_read.end(), signature) ==
          spec_.last_inputs_not_read.end() &&
      Is_Own_File(path, signature))
    Read_Calc_File(path);
  Work_Folder = With_Separator(Folder_Of(path));
  if (spec_.default_solve_for >= 0 && Solve_For_Index < 0) Solve_For_Click(spec_.default_solve_for);
  if (spec_.default_solve_for_2 >= 0 && Solve_For_Index_2 < 0) Solve_For_Click(spec_.default_solve_for_2);
  Build_Result_Grids();
  Set_Up();
  std::vector<int> variant_lists;
  for (const Variant_Spec& v : spec_.variants)
    if (std::find(variant_lists.begin(), variant_lists.end(), v.list) == variant_lists.end()) variant_lists.push_back(v.list);
  for (int list : variant_lists) Show_Variant(list);
  Clear_Tooltips(this);  // those the screen's own set-up gave, unless tooltips are shown
  First_Paint_Pending = true;
  Is_Loading = false;
  if (spec_.live_result) Clear_Form();
}

void Calc_Screen::Device_Picked(int dat) {
  Show_Device_Values(*this, dat, true);
  Code_Picked(dat);
}

void Calc_Screen::Set_File_Caption() {
  setWindowTitle(QString::fromStdString(spec_.title + " - ") +
                 QString::fromStdString(Calc_File_Path) + QStringLiteral("..."));
}

namespace {

// The Print command's report. Without a completed calculation the field solved for holds no
// result of the inputs shown: a file's value, or an earlier run's before a refused or stopped
// one. The report prints it empty, as it prints the emptied results, beside its "Not
// Completed" status; the screen keeps showing it, for the next run to start from.
void Print_As_Calculated(Calc_Screen& s) {
  if (s.Results_Shown) {
    s.Print_Calc();
    return;
  }
  std::vector<std::pair<QWidget*, std::string>> held;
  for (const Field_Spec& f : s.Spec().fields) {
    if (f.calc < 0 || (f.calc != s.Solve_For_Index && f.calc != s.Solve_For_Index_2)) continue;
    QWidget* w = s.DAT(f.dat);
    if (!w) w = s.DAT_LST(f.dat);
    if (!w) continue;
    const std::string shown = Control_Text(w);
    if (!QString::fromStdString(shown).trimmed().isEmpty()) held.emplace_back(w, shown);
  }
  const auto set_quietly = [](QWidget* w, const std::string& text) {
    const QSignalBlocker quiet(w);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
      combo->setEditText(QString::fromStdString(text));
    else
      Set_Control_Text(w, text);
  };
  for (const auto& [w, text] : held) set_quietly(w, "");
  struct Restore {
    const std::vector<std::pair<QWidget*, std::string>>& held;
    const decltype(set_quietly)& set;
    ~Restore() {
      for (const auto& [w, text] : held) set(w, text);
    }
  } restore{held, set_quietly};
  s.Print_Calc();
}

}  // namespace

void Calc_Screen::Run_Command(Command c) {
  switch (c) {
    case Command::Calculate:
      Calculate();
      break;
    case Command::Open:
      Open_Calc_File(1);  // the caption follows the file read
      break;
    case Command::Save: {
      if (spec_.save_asks_to_calculate && !Results_Shown) {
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
      if (Save_Calc_File(Calc_File_Path)) {
        Set_File_Caption();
        Inputs_Changed = false;
      } else {
        // The old file (if any) is where it was; the screen keeps its changes and its file.
        Msg().Error("Error Saving " + Calc_File_Path + " - Check For Valid Path And Filename...");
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
      if (!Calc_File_Path.empty() && Inputs_Changed) {
        const Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To Calculation File Before Closing...",
                                                 Title_Message, Msg_Icon::Question);
        if (a == Msg_Answer::Cancel) return;
        if (a == Msg_Answer::Yes && !Save_Calc_File(Calc_File_Path)) {
          Msg().Error("Error Saving " + Calc_File_Path + " - Check For Valid Path And Filename...");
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

bool Calc_Screen::Run_Guarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    Set_Pointer(0);
    Msg().Error(Calc_Error_Message());
    return false;
  }
}

void Calc_Screen::Calculate() {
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
      Msg().Error(refused->message);
      Focus_Control(Find_Control(this, refused->control.role, refused->control.index));
      return;
    }
  // A quantity solved for is held to what its row takes as an input: a temperature solved at
  // absolute zero or past the gas methods' range, a negative length, an efficiency above 100 %
  // is no answer. The error names it by the focus.
  QWidget* impossible = nullptr;
  try {
    Run_Calculation(true);
    if (Results_Shown)
      if (const std::optional<Control_Ref> solved = Unphysical_Solved_Value()) {
        impossible = Find_Control(this, solved->role, solved->index);
        throw Calc_Fault{};
      }
  } catch (...) {
    Set_Pointer(0);
    // Whatever the calculation wrote before the fault is no result.
    for (const auto& f : spec_.fields)
      if (Is_Result(f))
        Set_Control_Text(Find_Control(this, Role::DAT, f.dat), "");
    Results_Shown = false;
    if (QPushButton* b = Command_Button(Command::Calculate)) b->setText(QString::fromLatin1(Stale_Caption));
    Msg().Error(Calc_Error_Message());
    if (impossible) Focus_Control(impossible);
  }
}

Report_Row Report_Blank() {
  Report_Row row;
  row.kind = Report_Kind::Blank;
  return row;
}

Report_Row Report_Field(std::string label, Control_Ref value, std::optional<Control_Ref> units) {
  Report_Row row;
  row.label = std::move(label);
  row.value = value;
  row.units = units;
  return row;
}

Report_Row Report_Component_List(int index) {
  Report_Row row;
  row.kind = Report_Kind::Custom;
  row.print = [index](const Calc_Screen& s, std::int16_t& page) {
    const std::vector<Component_List_Spec>& lists = s.Spec().component_lists;
    const auto c = std::find_if(lists.begin(), lists.end(), [index](const Component_List_Spec& l) { return l.index == index; });
    const QListWidget* list = s.COMP(index);
    if (c == lists.end() || !list) return;
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    const auto [decimals, unit] = c->report_size ? c->report_size(s) : std::pair<int, std::string>{0, ""};
    Print_Component_List(entries, c->report_heading, c->report_empty, decimals, unit, c->report_roughness, page);
  };
  return row;
}

Report_Row Report_Match_Comments(std::function<int(const Calc_Screen&)> style, std::string matching,
                                 std::string all) {
  Report_Row row;
  row.kind = Report_Kind::Rows;
  row.expand = [style = std::move(style), matching = std::move(matching), all = std::move(all)](const Calc_Screen& s) {
    const int kind = style(s);
    if (kind < 0) return std::vector<Report_Row>{Report_Status("*** No Match Performed ***", Report_When::Always)};
    return std::vector<Report_Row>{Report_Text("Comments:"), Report_Text(kind == 0 ? matching : all)};
  };
  return row;
}

Report_Row Report_Text(std::string text, double indent) {
  Report_Row row;
  row.kind = Report_Kind::Text;
  row.label = std::move(text);
  row.indent = indent;
  return row;
}

Report_Row Report_Status(std::string text, Report_When when) {
  Report_Row row = Report_Text(std::move(text));
  row.kind = Report_Kind::Status;
  row.when = when;
  return row;
}

Report_Row Report_Value(std::string label, std::string value) {
  Report_Row row;
  row.label = std::move(label);
  row.text = std::move(value);
  return row;
}

std::string Value_With_Unit(const Calc_Screen& screen, int dat, int unit_list) {
  const QLineEdit* field = screen.DAT(dat);
  const QComboBox* unit = screen.UNIT_LST(unit_list);
  const std::string value = field ? field->text().toStdString() : std::string();
  if (value.find_first_not_of(' ') == std::string::npos) return {};
  return unit ? value + " " + unit->currentText().toStdString() : value;
}

void Calc_Screen::Print_Calc() {
  const Report_Spec& spec = spec_.report;
  if (spec.kind.empty()) return;
  auto text = [this](const Control_Ref& c) { return Control_Text(Find_Control(this, c.role, c.index)); };
  auto cell_text = [&](const Report_Cell& cell) {
    if (!cell.value) return cell.text;
    std::string value = text(*cell.value);
    if (cell.units) value += ' ' + text(*cell.units);
    return value;
  };
  Printer_Surface_Scope printer;
  Report_Run run(spec.prompt);
  std::int16_t& page = run.Page();
  // Each row is one guarded step, so a retry after a printer fault reprints only that line.
  std::function<void(const Report_Row&)> print_row = [&](const Report_Row& row) {
    if (row.when == Report_When::Results && !Results_Shown) return;
    if (row.when == Report_When::No_Results && Results_Shown) return;
    if (row.shown && !row.shown(*this)) return;
    switch (row.kind) {
      case Report_Kind::Field:
        if (row.label.empty()) {
          run.Step([&] { Print_Empty_Line(); });
          return;
        }
        run.Step([&] {
          std::string value = row.text ? *row.text : text(row.value);
          if (row.units) value += ' ' + text(*row.units);
          Print_Field(row.label, value, page);
        });
        return;
      case Report_Kind::Blank:
        run.Step([&] { Print_Empty_Line(); });
        return;
      case Report_Kind::Two:
      case Report_Kind::Three: {
        const std::size_t n = row.kind == Report_Kind::Two ? 2 : 3;
        std::vector<std::string> labels(n), values(n);
        for (std::size_t i = 0; i < n && i < row.columns.size(); ++i) {
          labels[i] = row.columns[i].label;
          values[i] = cell_text(row.columns[i]);
          if (n == 3 && !values[i].empty()) values[i] = "  " + values[i];
        }
        run.Step([&] {
          if (n == 2)
            Print_Two_Fields(labels[0], values[0], labels[1], values[1], page);
          else
            Print_Three_Fields(labels[0], values[0], labels[1], values[1], labels[2], values[2], page);
        });
        return;
      }
      case Report_Kind::Text:
        run.Step([&] { Print_Wrapped(row.label, row.indent, page); });
        return;
      case Report_Kind::Heading:
        run.Step([&] { Print_Heading(row.label, page, row.blank_lines); });
        return;
      case Report_Kind::Section:
        run.Step([&] { Print_Section(0, page, row.label); });
        return;
      case Report_Kind::Gas_Block:
        run.Step([&] {
          float atm_pressure = 0, compressibility = 1;
          Gas_Block_Values(atm_pressure, compressibility);
          Print_Gas_Block(Screen_Gas_Record, row.gas, atm_pressure, compressibility, page);
        });
        return;
      case Report_Kind::Status:
        run.Step([&] { Print_Wrapped(row.label, 0, page); });
        return;
      case Report_Kind::Rows:
        if (row.expand)
          for (const Report_Row& r : row.expand(*this)) print_row(r);
        return;
      case Report_Kind::Custom:
        if (row.print) run.Step([&] { row.print(*this, page); });
        return;
    }
  };
  if (run.Begin()) {
    run.Step([&] { Print_Title(spec.kind, Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] { Print_Empty_Line(); });
    for (const Report_Row& row : spec.rows) print_row(row);
    const bool notes_shown = !spec.notes_shown || spec.notes_shown(*this);
    if (notes_shown) {
      run.Step([&] { Print_Notes_Heading(page); });
      if (spec.notes_blank_with_results || !Results_Shown) run.Step([&] { Print_Empty_Line(); });
      // A report that declares no opening and no notes rows still says when it is not complete.
      if (!spec.solved_sentences.empty() || spec.violation.holds || spec.notes.empty()) Print_Opening_Notes(*this, run);
      for (const Report_Row& row : spec.notes) print_row(row);
    }
    if (spec.references_and_notes) {
      if (notes_shown) {
        run.Step([&] { Print_Empty_Line(); });
        run.Step([&] { Print_Wrapped(spec.references_caption, 0, page); });
        for (const std::string& reference : spec.references) run.Step([&] { Print_Wrapped(reference, 0.1, page); });
        for (const Report_Row& row : spec.reference_rows) print_row(row);
      }
      run.Step([&] { Print_Empty_Line(); });
      run.Step([&] { Print_Wrapped(spec.notes_caption, 0, page); });
      run.Step([&] { Print_Wrapped(Notes.Notes_Text, 0.1, page); });
    }
  }
  run.Finish();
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
  std::string text = Format_Value(value, Decimals_Of(dat));
  if (Unusable_Result_Text(text)) throw Calc_Fault{};  // more digits than a field shows, a marker
  if (!unit.empty() || dat >= 100) text += " " + unit;
  e->setText(QString::fromStdString(text));
}

Calc_Snapshot Calc_Screen::Snapshot(bool report) const {
  Calc_Snapshot snap;
  snap.decimals = Field_Decimals;
  snap.solve_for = Solve_For_Index;
  snap.zf_method = Screen_Gas_Record.ZF_Method;
  snap.solve_for_2 = Solve_For_Index_2;
  snap.report = report;
  for (QWidget* w : findChildren<QWidget*>()) {
    const std::optional<Role> role = Role_Of(w->objectName().toStdString());
    const int index = Control_Index(w);
    if (!role || index < 0) continue;
    Control_State state;
    state.text = Value_Text(w);
    if (w->property("kxDate").toBool()) state.code = Day_Number_Of_Text(state.text);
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
  if (outcome.status == Calc_Outcome::Status::Refused && report) {
    Msg().Error(outcome.message);
    Focus_Control(control(outcome.focus));
  }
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
  // gave it stays until the user changes it.
  for (const auto& f : spec_.fields)
    if (Is_Result(f))
      Set_Control_Text(Find_Control(this, Role::DAT, f.dat), "");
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

bool Calc_Screen::Fill_Sample() {
  const Sample_Spec& sample = spec_.sample;
  if (sample.title.empty()) return false;
  // A sample is worked at the install's base conditions (base pressure and temperature, the
  // atmosphere, the compressibility method and its gas file), not at the block of zeros a
  // screen without last inputs starts from. A screen whose last inputs chose its gas's
  // properties (a meter's real-gas gravity) with the same gas file keeps them; properties chosen
  // with another file (Z Factor's gravity 0.6 with none) are no values of the base conditions'
  // file, and a saved and reopened sample would take that file's instead.
  if (spec_.gas_record) {
    std::string base_path;
    Gas_Record base = Screen_Gas_Record;
    Notices found;
    const bool read = !gas::Find_Last_Inputs("setbasecond", base_path).empty() && Read_Base_Cond_File(1, base, found);
    Show_Notices(found);
    if (read) {
      const Gas_Record& own = Screen_Gas_Record;
      const bool same_file = QString::fromStdString(own.Gas_Prop_File_Name)
                                 .trimmed()
                                 .compare(QString::fromStdString(base.Gas_Prop_File_Name).trimmed(),
                                          Qt::CaseInsensitive) == 0;
      if (own.Specific_Gravity > 0 && same_file) {
        base.Viscosity = own.Viscosity;
        base.Viscosity_Unit = own.Viscosity_Unit;
        base.Specific_Gravity = own.Specific_Gravity;
        base.Real_Gas_Flag = own.Real_Gas_Flag;
        base.Specific_Heat_Ratio = own.Specific_Heat_Ratio;
        base.Heating_Value = own.Heating_Value;
        base.Heating_Value_Unit = own.Heating_Value_Unit;
      }
      Screen_Gas_Record = base;
      Set_Patm(Screen_Gas_Record.Patm_Method);
      Set_ZF(Screen_Gas_Record.ZF_Method);
    }
  }
  // A sample's value is shown with at least the decimals its text carries, so that once saved
  // and opened again it does not show as 0.000 (an expansion coefficient of .0000062) or lose
  // the digits its neighbours need (four-decimal percentages that total 100).
  for (const auto& [ref, text] : sample.values) {
    if (ref.role != Role::DAT && ref.role != Role::DAT_LST) continue;
    const auto f = std::find_if(spec_.fields.begin(), spec_.fields.end(),
                                [&](const Field_Spec& field) { return field.dat == ref.index; });
    if (f == spec_.fields.end() || !f->number || f->date || f->text_box) continue;
    const int shown = Decimals_Shown(text);
    const int entry = f->decimals >= 0 ? f->decimals : f->dat;
    if (entry >= 0 && entry < static_cast<int>(Field_Decimals.size()) && shown > Field_Decimals[static_cast<size_t>(entry)])
      Field_Decimals[static_cast<size_t>(entry)] = static_cast<std::int16_t>(std::min(shown, Max_Decimals));
  }
  for (const auto& [ref, text] : sample.values) {
    QWidget* w = Find_Control(this, ref.role, ref.index);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) {
      // Where the file tells a pick from a typed text (a pick stored by its place), a sample
      // text that is one of the list's entries is that pick, as a user makes it: saved and
      // opened again it shows the entry, not the number typed.
      const auto by_place = [&](const std::vector<File_Line>& lines) {
        return std::any_of(lines.begin(), lines.end(), [&](const File_Line& l) {
          return l.minus_index && l.role == ref.role && l.index == ref.index;
        });
      };
      const int entry = by_place(spec_.file_lines) || by_place(spec_.file_lines_after_gas)
                            ? combo->findText(QString::fromStdString(text))
                            : -1;
      if (entry >= 0)
        combo->setCurrentIndex(entry);
      else
        combo->setEditText(QString::fromStdString(text));
    } else if (auto* box = qobject_cast<QCheckBox*>(w))
      box->setChecked(text == "1");
    else if (auto* option = qobject_cast<QRadioButton*>(w))
      option->setChecked(text == "1");
    else if (auto* list = qobject_cast<QListWidget*>(w); list && ref.role == Role::CK_LST) {
      // A check list: the entries to check, by their texts one a line.
      for (const QString& entry : QString::fromStdString(text).split(QLatin1Char('\n')))
        for (int i = 0; i < list->count(); ++i)
          if (list->item(i)->text() == entry) Set_Entry_Checked(list, i, true);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      list->clear();
      if (!text.empty()) list->addItems(QString::fromStdString(text).split(QLatin1Char('\n')));
    }
    else if (w)
      Set_Control_Text(w, text);
    // A code whose device follows a code set from outside brings the device's values (its
    // rated and required factors), as a shared code does; the sample's own values that follow
    // stand over them.
    if (ref.role == Role::DAT_LST && w &&
        std::any_of(spec_.device_picks.begin(), spec_.device_picks.end(),
                    [&](const Device_Pick_Spec& p) { return p.dat == ref.index && p.follows_shared_code; }))
      Device_Picked(ref.index);
  }
  for (const auto& [index, units] : sample.grid_units)
    if (Calc_Grid* grid = GRD(index))
      for (size_t slot = 0; slot < units.size(); ++slot) grid->Set_Unit(static_cast<int>(slot), units[slot]);
  for (const auto& [index, rows] : sample.grid_rows)
    if (Calc_Grid* grid = GRD(index)) {
      std::vector<std::string> cells;
      for (const auto& row : rows)
        for (int c = 0; c < grid->Data_Columns(); ++c)
          cells.push_back(c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : std::string());
      grid->Set_Rows(cells, grid->Data_Columns());
    }
  if (!sample.cells.empty()) {
    Calc_Snapshot cells;
    for (const auto& [cell, text] : sample.cells) cells.cells[cell] = text;
    Apply_Cells(cells);
  }
  if (sample.solve_for >= 0) Solve_For_Click(sample.solve_for);
  Notes.Calc_Title = sample.title;
  return true;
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

bool Calc_Screen::Toggles_Off(int index) const {
  return spec_.solve_for_2_toggles && index == Solve_For_Index_2 &&
         std::find(spec_.solve_for_2.begin(), spec_.solve_for_2.end(), index) != spec_.solve_for_2.end();
}

void Calc_Screen::Solve_For_Off() {
  Mark_Solve_For(-1, true);
  Clear_Form();
}

void Calc_Screen::Apply_Solve_For(const File_Line& l, int stored) {
  if (l.label_of) {
    if (stored == -1) return;  // nothing read
    if (const int label = l.label_of(stored); label >= 0) {
      Solve_For_Click(label);
    } else {
      // A quantity no label stands for: none is marked, and the number stays as the file gave it.
      Mark_Solve_For(-1, false);
      Solve_For_Index = stored;
      Clear_Form();
    }
    return;
  }
  if (l.off_when_none && std::find(spec_.solve_for.begin(), spec_.solve_for.end(), stored) == spec_.solve_for.end()) {
    Mark_Solve_For(-1, false);
    Clear_Form();
  } else if (stored >= 0) {
    Solve_For_Click(stored);
  }
}

void Calc_Screen::Apply_Solve_For_2(int stored) {
  // A toggled group takes exactly what the file says: its label, or none.
  if (spec_.solve_for_2_toggles &&
      std::find(spec_.solve_for_2.begin(), spec_.solve_for_2.end(), stored) == spec_.solve_for_2.end())
    Solve_For_Off();
  else if (stored >= 0)
    Solve_For_Click(stored);
}

void Calc_Screen::Solve_For_Click(int index) {
  auto in = [](const std::vector<int>& group, int i) { return std::find(group.begin(), group.end(), i) != group.end(); };
  const bool second = in(spec_.solve_for_2, index);
  if (second || in(spec_.solve_for, index)) Mark_Solve_For(index, second);
  Clear_Form();
}

void Calc_Screen::Mark_Solve_For(int index, bool second) {
  if (!second) index = Variant_Solve_For_Lock(*this, index);
  auto in = [](const std::vector<int>& group, int i) { return std::find(group.begin(), group.end(), i) != group.end(); };
  for (const auto& f : spec_.fields) {
    // Each group keeps its own mark; labels outside the second group belong to the first.
    if (f.calc < 0 || in(spec_.solve_for_2, f.calc) != second) continue;
    if (QLabel* l = CALC(f.calc)) {
      QFont font = l->font();
      font.setUnderline(f.calc == index);
      l->setFont(font);
      Set_Calc_Tooltip(l, f.calc == index ? 1 : 0);
    }
    Style_Field_Input(Value_Control(f), f.calc == index ? 1 : 0, f);
  }
  for (const auto& h : spec_.headings)
    if (QLabel* l = h.calc >= 0 ? CALC(h.calc) : nullptr) {
      QFont font = l->font();
      font.setUnderline(h.calc == index);
      l->setFont(font);
      Set_Calc_Tooltip(l, h.calc == index ? 1 : 0);
    }
  // A toggled group with no label marked holds 0, as its files store it.
  int& marked = second ? Solve_For_Index_2 : Solve_For_Index;
  marked = index < 0 && second && spec_.solve_for_2_toggles ? 0 : index;
  if (!second) Show_Variant(Variant_Solve_For);
  Solve_For_Changed(marked);
  Device_Picks_Solve_For(*this, marked);
}

void Calc_Screen::Edit_Field_Decimals(int dat) {
  int entry = dat;
  for (const auto& f : spec_.fields)
    if (f.dat == dat && f.decimals >= 0) entry = f.decimals;
  if (entry < 0 || entry >= static_cast<int>(Field_Decimals.size())) return;
  Decimals_To_Edit() = Decimals_Of(dat);
  Dialog_Flag() = -1;  // a dialog closed without Apply changes nothing
  if (Show_Decimals_Dialog() != 0) return;
  Field_Decimals[static_cast<size_t>(entry)] =
      static_cast<std::int16_t>(std::clamp(Decimals_To_Edit(), 0, Max_Decimals));
  Decimals_Changed(dat);
  bool solved = false;
  for (const auto& f : spec_.fields)
    if (f.dat == dat && f.calc >= 0 && (f.calc == Solve_For_Index || f.calc == Solve_For_Index_2)) solved = true;
  QLineEdit* e = DAT(dat);
  if (!e) return;
  if (dat >= 100 || solved) {
    if (!e->text().trimmed().isEmpty() && Is_Calculated) Calculate();
  } else {
    // New decimals change what the field shows, never the number it holds.
    const std::string exact = Value_Text(e);
    const double value = Text_To_Value(exact);
    Set_Exact_Value(e, Format_Value(value, Decimals_Of(dat)), Exact_Value_Text(value));
  }
}

QString Calc_Screen::Repeated_Unit_Text(int dat, const QComboBox* list) const {
  if (!list) return QString();
  const QString unit = list->currentText();
  for (const Field_Spec& f : spec_.fields)
    if (f.dat == dat && f.kind == Value_Kind::Not_Negative && Is_Abs_Unit(unit.toStdString()))
      return QString::fromStdString(Gauge_Unit_Label(unit.toStdString()));
  return unit;
}

void Calc_Screen::Unit_List_Click(int index) {
  QComboBox* list = UNIT_LST(index);
  for (const auto& f : spec_.fields)
    if (f.units_of == index)
      if (QLabel* u = UNITS(f.dat)) u->setText(Repeated_Unit_Text(f.dat, list));
  // A grid's columns read in this list's unit show it.
  for (const Input_Grid_Spec& g : spec_.grids)
    if (std::any_of(g.units.begin(), g.units.end(), [index](const Grid_Unit& u) { return u.follows_list == index; }))
      if (Calc_Grid* grid = GRD(g.index)) grid->Make_Header(false);
  Device_Picks_Unit_Picked(*this, index);
  Unit_Picked(index);
  Clear_Form();
}

bool Calc_Screen::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  const QString role = w->objectName();
  const int index = Control_Index(w);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (role == QLatin1String("CK") || role == QLatin1String("OPT")) {
        if (Is_Enter(k)) {
          Next_Field(w);
          return true;
        }
        return false;
      }
      const bool input = (role == QLatin1String("DAT") && index < 100) || role == QLatin1String("UNIT_LST") ||
                         role == QLatin1String("DAT_LST") || role == QLatin1String("LST");
      if (!input) return false;
      if (Is_Enter(k)) {
        if (Is_Calculated)
          Calculate();
        else
          Next_Field(w);
        return true;
      }
      // Results go stale through an edit of the text (textEdited), a pick, a unit change or
      // the Delete key; keys that only move the focus (Tab, Shift+Tab, Esc) change nothing.
      if (role != QLatin1String("LST") && k->key() == Qt::Key_Delete) Clear_Form();
      return false;
    }
    case QEvent::MouseButtonDblClick:
      if (role == QLatin1String("DAT")) {
        Edit_Field_Decimals(index);
        return true;
      }
      return false;
    case QEvent::MouseButtonPress:
      if (role == QLatin1String("CALC")) {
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
    QTimer::singleShot(0, this, [this] { Form_First_Paint(); });
    Device_Picks_First_Shown(*this);
  }
}

void Calc_Screen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void Calc_Screen::Activate() {
  if (active_screen == this) return;
  if (active_screen) active_screen->Form_Deactivate();
  active_screen = this;
}

void Calc_Screen::Form_First_Paint() {
  if (!First_Paint_Pending) return;
  First_Paint_Pending = false;
  // The screen that was active publishes before this one takes.
  Activate();
  if (qobject_cast<QMdiSubWindow*>(parentWidget())) Reposition_Form(this, spec_.form_number);
  if (Pref_Option(2) == 0 || spec_.share_part == Share_Part::None || spec_.share_part == Share_Part::Passive) return;
  const int block = spec_.share_block != 0 ? spec_.share_block : spec_.share_group;
  // A screen taking another group's block takes it only while a screen of that group is open.
  const int s = block == spec_.share_group ? Share_State(spec_.form_number) : Share_State(spec_.form_number, block);
  const Share_Hooks hooks = {[this] { return Patm_Method(); }, [this](int c) { Set_Patm(c); },
                             [this] { return ZF_Method(); }, [this](int c) { Set_ZF(c); }};
  if (spec_.share_part == Share_Part::Full) {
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
    if (!l.take || l.kind != Share_Link::Kind::Text || l.role != Role::DAT_LST || !b.count(l.field)) continue;
    std::string code = b[l.field];
    if (Trim_Null(code).empty()) continue;
    for (const Field_Spec& f : spec_.fields)
      if (f.dat == l.index && !f.code_list.empty()) Code_Picked(f.dat);
  }
}

void Calc_Screen::Form_Deactivate() {
  if (Cancel_Pressed || Pref_Option(2) == 0) return;
  const int block = spec_.share_block != 0 ? spec_.share_block : spec_.share_group;
  const Share_Hooks hooks = {[this] { return Patm_Method(); }, nullptr, [this] { return ZF_Method(); }, nullptr};
  if (spec_.share_part == Share_Part::Full) {
    Set_Share_Source(spec_.form_number, this);
    Clear_Shared(spec_.share_group);
    Publish_Links(this, block, spec_.share, hooks);
  } else if (spec_.share_part == Share_Part::Light) {
    Publish_Links(this, block, spec_.share, hooks);
  }
}

void Calc_Screen::closeEvent(QCloseEvent* event) {
  if (spec_.close_box_asks && !closing_by_command_ && !unloaded_ && !Calc_File_Path.empty() && Inputs_Changed) {
    const Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To Calculation File Before Closing...", Title_Message,
                                             Msg_Icon::Question);
    if (a == Msg_Answer::Cancel || (a == Msg_Answer::Yes && !Save_Calc_File(Calc_File_Path))) {
      if (a == Msg_Answer::Yes)
        Msg().Error("Error Saving " + Calc_File_Path + " - Check For Valid Path And Filename...");
      event->ignore();
      return;
    }
  }
  closing_by_command_ = false;
  Form_Unload();
  QWidget::closeEvent(event);
}

void Calc_Screen::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (!Cancel_Pressed) {
    // The last inputs are written quietly; a failure does not keep the window open.
    Calc_Writer w;
    Write_File(w);
    const std::string path = Work_Folder + spec_.window_name + ".ini";
    if (!Write_File_Safely(path, w.Bytes()) && spec_.last_inputs_reported)
      Msg().Error("Error Saving " + path + " - Check For Valid Path And Filename...");
  }
  for (const auto& [flasher, by_clear] : flashers_)
    if (flasher) flasher->Stop();
  QTabWidget* tb = Outer_Tabs();
  Close_Form(this, spec_.form_number, tb ? tb->currentIndex() : 0, 1);
  if (spec_.base_cond_screen) Base_Cond_Screen_Open() = false;
  if (active_screen == this) active_screen = nullptr;
}

// ---- Calculation files ----

bool Calc_Screen::Open_Calc_File(int action) {
  // The dialog works on its own copy: the current file changes only when a file was read
  // (open) or chosen (save).
  std::string path = Calc_File_Path;
  for (;;) {
    const std::string first =
        Calc_File_Dialog(action, spec_.extension, path, spec_.dialog_title.empty() ? spec_.title : spec_.dialog_title, 1);
    const bool known = first == spec_.signature ||
                       std::find(spec_.older_signatures.begin(), spec_.older_signatures.end(), first) !=
                           spec_.older_signatures.end();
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

bool Calc_Screen::Open_Path(const std::string& path) {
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

bool Calc_Screen::Save_Calc_File(const std::string& path) { return Replace_File_Safely(path, File_Bytes()); }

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
      if (l.screen_number) shown.controls[{l.role, l.index}].text = std::to_string(l.screen_number(*this));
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
  return "The File " + path +
         " Is Damaged Or Incomplete - Its Values Were Read As Far As Possible, And It Is Not Taken As This "
         "Screen's File (Save Asks For A Name)...";
}

bool Calc_Screen::Read_Calc_File(const std::string& path) {
  file_damage_ = File_Damage::None;
  auto reader = Calc_Reader::Open(path);
  if (!reader) return false;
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
    if (spec_.engine_reader(signature, *reader, Field_Decimals, engine_read)) Read_Engine_File(*reader, engine_read);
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

}  // namespace

void Calc_Screen::Apply_Read(const File_Line& l, const Control_State& read) {
  QWidget* w = Find_Control(this, l.role, l.index);
  if (!w) return;
  Control_State c = read;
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
      } else if (combo && l.empty_clears && c.code == l.no_code) {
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

void Calc_Screen::Apply_Grids(const Calc_Snapshot& read) {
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
    if (it->second.checked) grid->Set_Rows(it->second.lines, it->second.code);
  }
}

void Calc_Screen::Read_Engine_File(Calc_Reader& r, const Engine_File_Read& read) {
  for (const File_Line& l : read.lines)
    if (const auto it = read.read.controls.find({l.role, l.index}); it != read.read.controls.end()) Apply_Read(l, it->second);
  if (read.damaged) r.Mark_Damaged();
  // A gas block that fails is damage, and what follows it is no notes.
  const bool gas_whole = !read.gas_record || Read_Gas_Record(r, Screen_Gas_Record);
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
  Read_Calc_Lines(r, layout.lines, Field_Decimals, read);
  // Counts an older layout gives item by item.
  if (read.decimals.size() == Field_Decimals.size()) Field_Decimals = read.decimals;
  Apply_Grids(read);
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
  if (layout.gas_record) {
    gas_whole = Read_Gas_Record(r, Screen_Gas_Record);
    // The method a version shows is the record's too: the calculation and the next save read it there.
    if (layout.patm_method >= 0) Screen_Gas_Record.Patm_Method = static_cast<std::int16_t>(layout.patm_method);
    Set_Patm(Screen_Gas_Record.Patm_Method);
  }
  if (read.zf_method < 0) read.zf_method = layout.zf_method;
  if (read.zf_method >= 0) {
    Screen_Gas_Record.ZF_Method = static_cast<std::int16_t>(read.zf_method);
    Set_ZF(read.zf_method);
  }
  if (gas_whole && !layout.after_gas.empty()) {
    Calc_Snapshot after;
    Read_Calc_Lines(r, layout.after_gas, Field_Decimals, after);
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
}

}  // namespace kx
