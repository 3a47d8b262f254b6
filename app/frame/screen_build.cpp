// Building a screen's window from its declaration, once, as Calc_Screen::Build: the scroll
// area, the tab pages with their "<Back" / "Next>" rows, the frames in their declared order,
// then the rows (headings, lists, fields and tables), the input grids, checks, options,
// component and check lists, the command rows and the tab order. Each step is a function of
// the one builder, which holds what the steps share: the pages and the frames' grids.
#include "app/frame/calc_screen_parts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "app/base/combo_lists.h"
#include "app/base/style_icons.h"
#include "app/catalogue.h"
#include "app/frame/calc_grid.h"
#include "app/frame/controls.h"
#include "app/frame/device_pick.h"
#include "app/frame/form_registry.h"

namespace kx {

namespace {

// A screen's captions, numbers and units are laid out unshaped, as the reports print them.
const Service_Registration unshaped_text(&Keep_Text_Unshaped);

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

class Screen_Builder {
 public:
  explicit Screen_Builder(Calc_Screen& screen) : s_(screen), spec_(screen.spec_) {}

  void Run() {
    Scroll_Area();
    Tab_Pages();
    // Frames in their declared order first, so that the window reads like its table.
    for (const auto& f : spec_.frames) Grid_Of(f.index);
    Fields(false);
    Rows_After_Fields();
    Input_Grids();
    Checks();
    Options();
    Fields(true);
    Component_Lists();
    Check_Lists();
    Repeated_Units();
    Commands();
    Build_Device_Picks(s_);
  }

 private:
  using Nav_Buttons = std::vector<std::tuple<int, bool, std::function<void()>>>;

  // The window's scroll area and the layout of its contents, where the frames and rows go.
  void Scroll_Area() {
    auto* outer = new QVBoxLayout(&s_);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new Screen_Scroll;
    // The body scrolls to the control Tab reaches; the area itself is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    scroll->setWidget(content);
    outer->addWidget(scroll);
    layout_ = new QVBoxLayout(content);
    s_.body_ = layout_;
  }

  // The "<Back" / "Next>" row at the foot of a page.
  void Nav_Row(QVBoxLayout* outer_page, const Nav_Buttons& buttons) {
    const Tab_Navigation& nav = spec_.tab_navigation;
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& [index, next, click] : buttons) {
      auto* b = new QPushButton(QString::fromLatin1(next ? "Next>" : "<Back"));
      Tag_Control(b, Role::CMD, index);
      b->setToolTip(QString::fromStdString(next ? nav.next_tooltip : nav.back_tooltip));
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, &s_, s_.Guarded(click));
      row->addWidget(b);
    }
    outer_page->addStretch();
    outer_page->addLayout(row);
  }

  // The steps of the buttons on a page (outer page `page` with inner -1, or a page of TB(inner)).
  Nav_Buttons Steps_On(int page, int inner, int inner_page) {
    Nav_Buttons buttons;
    Calc_Screen* screen = &s_;
    for (const Tab_Step& st : spec_.tab_navigation.steps)
      if (st.inner == inner && (inner < 0 ? st.page == page : st.inner_page == inner_page))
        buttons.emplace_back(st.command, st.next, [screen, st] { screen->Take_Step(st); });
    return buttons;
  }

  // A page of a tab control: its content above the room for its "<Back" / "Next>" row.
  static QVBoxLayout* Add_Page(QTabWidget* tabs, const std::string& caption, std::vector<QVBoxLayout*>& contents) {
    auto* page = new QWidget;
    auto* outer_page = new QVBoxLayout(page);
    auto* content_page = new QVBoxLayout;
    outer_page->addLayout(content_page);
    contents.push_back(content_page);
    tabs->addTab(page, QString::fromStdString(caption));
    return outer_page;
  }

  // The outer tab control with its pages and their "<Back" / "Next>" rows, then the inner ones.
  void Tab_Pages() {
    if (spec_.tabs.empty()) return;
    auto* tb = new QTabWidget;
    const bool nested = !spec_.inner_tabs.empty();
    Tag_Control(tb, nested ? Role::TB_CUT : Role::TB, Screen_Tabs);
    // The outer page is the one the window file keeps.
    if (nested) s_.setProperty("kxTab", QStringLiteral("TB_CUT"));
    tb->setToolTip(QStringLiteral("Click A Tab To Display The Associated Data"));
    const Tab_Navigation& nav = spec_.tab_navigation;
    Calc_Screen* screen = &s_;
    for (size_t t = 0; t < spec_.tabs.size(); ++t) {
      QVBoxLayout* outer_page = Add_Page(tb, spec_.tabs[t], pages_);
      const int from = static_cast<int>(t);
      if (nested) {
        if (auto buttons = Steps_On(from, -1, -1); !buttons.empty()) Nav_Row(outer_page, buttons);
      } else if (nav.first_command >= 0) {
        const int back = nav.first_command + 2 * from;
        Nav_Row(outer_page, {{back, false, [screen, from] { screen->Step_Tab(from, -1); }},
                             {back + 1, true, [screen, from] { screen->Step_Tab(from, 1); }}});
      }
    }
    Inner_Tabs();
    s_.pages_ = pages_;
    layout_->addWidget(tb);
  }

  // The inner tab controls, each on its outer page, with the "<Back" / "Next>" rows of their
  // own pages.
  void Inner_Tabs() {
    for (const Inner_Tabs_Spec& in : spec_.inner_tabs) {
      if (in.page < 0 || in.page >= static_cast<int>(pages_.size())) continue;
      auto* inner = new QTabWidget;
      Tag_Control(inner, Role::TB, in.index);
      inner->setToolTip(QString::fromStdString(in.tooltip));
      std::vector<QVBoxLayout*> inner_pages;
      for (size_t t = 0; t < in.tabs.size(); ++t) {
        QVBoxLayout* outer_page = Add_Page(inner, in.tabs[t], inner_pages);
        if (auto buttons = Steps_On(in.page, in.index, static_cast<int>(t)); !buttons.empty())
          Nav_Row(outer_page, buttons);
      }
      s_.inner_pages_[in.index] = inner_pages;
      pages_[static_cast<size_t>(in.page)]->addWidget(inner);
    }
  }

  // Frames that stand side by side share a row of the screen's own layout.
  QHBoxLayout* Row_Of(int frame) {
    for (size_t i = 0; i + 1 < spec_.frames.size(); ++i) {
      const Frame_Spec& next = spec_.frames[i + 1];
      if (!next.beside_previous || next.tab >= 0) continue;
      if (spec_.frames[i].index != frame && next.index != frame) continue;
      QHBoxLayout*& row = rows_[spec_.frames[i].index];
      if (!row) {
        row = new QHBoxLayout;
        layout_->addLayout(row);
      }
      return row;
    }
    return nullptr;
  }

  // The grid of a frame, made on its page (or beside its neighbour) the first time it is asked.
  QGridLayout* Grid_Of(int frame) {
    auto it = grids_.find(frame);
    if (it != grids_.end()) return it->second;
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
    const auto in = s_.inner_pages_.find(inner);
    if (inner >= 0 && in != s_.inner_pages_.end() && tab >= 0 && tab < static_cast<int>(in->second.size()))
      in->second[static_cast<size_t>(tab)]->addWidget(box);
    else if (tab >= 0 && tab < static_cast<int>(pages_.size()))
      pages_[static_cast<size_t>(tab)]->addWidget(box);
    else if (QHBoxLayout* row = Row_Of(frame))
      row->addWidget(box, 0, Qt::AlignTop);
    else
      layout_->addWidget(box);
    grids_[frame] = grid;
    return grid;
  }

  // A label that a click on solves for (CALC), or a plain one.
  void Tag_Caption(QLabel* label, int calc, int lbl) {
    if (calc >= 0) {
      Tag_Control(label, Role::CALC, calc);
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(&s_);
      Set_Calc_Tooltip(label, 0);
    } else {
      Tag_Control(label, Role::LBL, lbl);
    }
  }

  void Heading(const Heading_Spec& h) {
    QGridLayout* grid = Grid_Of(h.frame);
    auto* label = new QLabel(QString::fromStdString(h.caption));
    Tag_Caption(label, h.calc, h.lbl);
    grid->addWidget(label, grid->rowCount(), 0, 1, 3);
  }

  bool Has_Row(int dat) const {
    return std::any_of(spec_.fields.begin(), spec_.fields.end(), [dat](const Field_Spec& f) { return f.dat == dat; });
  }

  // A button beside a value or a list, or in the screen's own row.
  QPushButton* Make_Button(const Button_Spec& b) {
    auto* button = new QPushButton(QString::fromStdString(b.caption));
    Tag_Control(button, Role::CMD, b.index);
    button->setToolTip(QString::fromStdString(b.tooltip));
    button->setAutoDefault(false);
    Calc_Screen* screen = &s_;
    if (b.click)
      QObject::connect(button, &QPushButton::clicked, screen, s_.Guarded([screen, click = b.click] { click(*screen); }));
    return button;
  }

  // A value with the buttons beside it, in one cell.
  QHBoxLayout* With_Buttons(QWidget* value, const std::vector<Button_Spec>& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(value, 1);
    for (const Button_Spec& b : buttons) {
      QPushButton* button = Make_Button(b);
      // A one-letter button ("?", "i") stays narrow, so that the value keeps its room.
      if (b.caption.size() <= 1) button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
      row->addWidget(button);
    }
    return row;
  }

  // A field's code list: typed numbers kept, a pick handled as the screen's.
  QComboBox* Code_List(const Field_Spec& f) {
    auto* codes = new QComboBox;
    Keep_Typed_Text(codes);
    Tag_Control(codes, Role::DAT_LST, f.dat);
    Fill_Equip_List(codes, f.code_list, true);
    if (codes->count() == 0) Fill_Method_List(f.code_list, codes, true);  // "EQ": the equations
    codes->setCurrentIndex(-1);
    codes->setEditText(QString::fromStdString(f.initial));
    Style_Field_Input(codes, 0, f);
    codes->installEventFilter(&s_);
    codes->lineEdit()->installEventFilter(&s_);
    const int dat = f.dat;
    const bool clears = f.pick_clears;
    Calc_Screen* screen = &s_;
    QObject::connect(codes, &QComboBox::activated, screen, s_.Guarded([screen, dat, clears] {
      Device_Picks_Activated(*screen, dat);
      screen->Code_Picked(dat);
      if (clears) screen->CK_Calc();
    }));
    QObject::connect(codes->lineEdit(), &QLineEdit::textEdited, screen, [screen] { screen->Clear_Form(); });
    return codes;
  }

  // Several lines of results: read-only, no decimals, no stale-edit handling; a line longer
  // than the box wraps at its words, so the whole text reads by scrolling down.
  void Text_Box(const Field_Spec& f, QGridLayout* grid, int row, int col) {
    auto* box = new QPlainTextEdit;
    Tag_Control(box, Role::DAT, f.dat);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WordWrap);
    grid->addWidget(box, row, col + 1, 1, 2);
  }

  // A field's list of declared choices, typed text kept.
  QComboBox* Choices(const Field_Spec& f) {
    auto* choices = new QComboBox;
    Keep_Typed_Text(choices);
    Tag_Control(choices, Role::DAT_LST, f.dat);
    for (const std::string& c : f.choices) choices->addItem(QString::fromStdString(c));
    choices->setCurrentIndex(-1);
    choices->setEditText(QString::fromStdString(f.initial));
    choices->setToolTip(QStringLiteral("Select An Option From The List"));
    choices->installEventFilter(&s_);
    choices->lineEdit()->installEventFilter(&s_);
    Calc_Screen* screen = &s_;
    QObject::connect(choices, &QComboBox::activated, screen, s_.Guarded([screen] { screen->CK_Calc(); }));
    QObject::connect(choices->lineEdit(), &QLineEdit::textEdited, screen, [screen] { screen->Clear_Form(); });
    return choices;
  }

  // A typed field: a result is read-only (shown whole where declared), an input takes numbers
  // or dates and makes the results stale when edited.
  void Line_Edit(const Field_Spec& f, QLineEdit* edit) {
    if (f.dat >= 100) {
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::ClickFocus);
      edit->installEventFilter(&s_);
      if (f.whole_text) QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { Show_Whole_Text(edit); });
      return;
    }
    Style_Field_Input(edit, 0, f);
    if (f.date) edit->setProperty("kxDate", true);
    else if (f.number) edit->setValidator(new Number_Validator(edit));
    s_.Connect_Input(edit);
    // Any edit by the user (pasting included) makes the results stale; the field being
    // solved for is read-only and never edited.
    // An edit also ends the exact number a file gave it: the field now holds what it shows.
    Calc_Screen* screen = &s_;
    QObject::connect(edit, &QLineEdit::textEdited, screen, [screen, edit] {
      edit->setProperty("kxExact", QVariant());
      screen->Clear_Form();
    });
  }

  // A field's unit list (with its "per" time list for a rate), or the label that repeats
  // another row's unit.
  void Units(const Field_Spec& f, QGridLayout* grid, int row, int col) {
    if (!f.unit_list.empty()) {
      auto* units = new QComboBox;
      const int index = f.unit_index >= 0 ? f.unit_index : f.dat;
      Tag_Control(units, Role::UNIT_LST, index);
      units->setToolTip(QString::fromStdString(Tooltip_Of_Kind(Tooltip_Kind::Units)));
      Calc_Screen* screen = &s_;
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
        time->setToolTip(QString::fromStdString(Tooltip_Of_Kind(Tooltip_Kind::Units)));
        Fill_Frame_List(time, f.per_units);
        time->setCurrentIndex(f.per_entry < time->count() ? f.per_entry : -1);
        const int per_index = f.per_index;
        QObject::connect(time, &QComboBox::currentIndexChanged, screen,
                         s_.Guarded([screen, per_index] { screen->Unit_List_Click(per_index); }));
        s_.Connect_Input(time);
        rate->addWidget(time, 1);
        grid->addLayout(rate, row, col + 2);
      }
      Fill_Frame_List(units, f.unit_list);
      if (f.sorted_units) Sort_Entries(units);
      if (!f.unit.empty())
        units->setCurrentIndex(units->findText(QString::fromStdString(f.unit), Qt::MatchFixedString | Qt::MatchCaseSensitive));
      else
        units->setCurrentIndex(f.unit_entry < units->count() ? f.unit_entry : -1);
      QObject::connect(units, &QComboBox::currentIndexChanged, screen, s_.Guarded([screen, index] { screen->Unit_List_Click(index); }));
      s_.Connect_Input(units);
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
  }

  // A field's caption, value and units in columns col, col + 1 and col + 2 of a grid row (the
  // caption across the row caption_row above, when given); a field in a table has no caption
  // of its own.
  void Place_Field(const Field_Spec& f, QGridLayout* grid, int row, int col, bool with_caption, int caption_row = -1) {
    if (with_caption) {
      auto* label = new QLabel(QString::fromStdString(f.caption));
      Tag_Caption(label, f.calc, f.lbl >= 0 ? f.lbl : f.dat);
      if (caption_row >= 0)
        grid->addWidget(label, caption_row, col, 1, 3);
      else
        grid->addWidget(label, row, col);
    }
    const bool has_units = !f.unit_list.empty() || f.units_of >= 0;
    QWidget* value = nullptr;
    if (!f.code_list.empty()) value = Code_List(f);
    if (f.text_box) {
      Text_Box(f, grid, row, col);
      return;
    }
    if (!f.choices.empty()) value = Choices(f);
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
      grid->addLayout(With_Buttons(value, f.buttons), row, col + 1);
    if (edit) Line_Edit(f, edit);
    Units(f, grid, row, col);
  }

  const Field_Table_Spec* Table_Of(int dat) const {
    for (const Field_Table_Spec& t : spec_.field_tables)
      for (const Field_Table_Spec::Row& r : t.rows)
        if (std::find(r.dats.begin(), r.dats.end(), dat) != r.dats.end()) return &t;
    return nullptr;
  }

  const Field_Spec* Field_Of(int dat) const {
    for (const Field_Spec& f : spec_.fields)
      if (f.dat == dat) return &f;
    return nullptr;
  }

  // A table in one row of its frame: headings over each column's value and units.
  void Build_Table(const Field_Table_Spec& t) {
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
        if (const Field_Spec* f = Field_Of(r.dats[c])) Place_Field(*f, table, row, 2 * static_cast<int>(c), false);
      ++row;
    }
    QGridLayout* grid = Grid_Of(t.frame);
    grid->addLayout(table, grid->rowCount(), 0, 1, 3);
  }

  // An option list, or a data list: among the field rows (`before`) it takes a field's value
  // cell, after them the value and unit columns.
  void Build_List(const List_Spec& l) {
    QGridLayout* grid = Grid_Of(l.frame);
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
    const int columns = Has_Row(l.before) ? 1 : 2;
    if (l.buttons.empty())
      grid->addWidget(list, row, 1, 1, columns);
    else
      grid->addLayout(With_Buttons(list, l.buttons), row, 1, 1, columns);
    const int index = l.index;
    Calc_Screen* screen = &s_;
    if (l.data_list) {
      // The device's values first: the screen's handling and the results see the new device.
      QObject::connect(list, &QComboBox::currentIndexChanged, screen, s_.Guarded([screen, index] {
        Device_Picks_Activated(*screen, index);
        screen->Code_Picked(index);
        screen->CK_Calc();
      }));
    } else {
      QObject::connect(list, &QComboBox::currentIndexChanged, screen, s_.Guarded([screen, index] {
        screen->Show_Variant(index);
        screen->CK_Calc();
      }));
    }
    s_.Connect_Input(list);
  }

  // A field row with the headings and lists declared before it, or the table it belongs to.
  void Build_Field(const Field_Spec& f) {
    for (const auto& h : spec_.headings)
      if (h.before == f.dat) Heading(h);
    for (const auto& l : spec_.lists)
      if (l.before == f.dat) Build_List(l);
    if (const Field_Table_Spec* t = Table_Of(f.dat)) {
      if (tables_built_.insert(t).second) Build_Table(*t);
      return;
    }
    QGridLayout* grid = Grid_Of(f.frame);
    const int row = grid->rowCount();
    if (f.caption_above)
      Place_Field(f, grid, row + 1, 0, true, row);
    else
      Place_Field(f, grid, row, 0, true);
  }

  // The field rows declared before the options (after_options false) or after them.
  void Fields(bool after_options) {
    for (const auto& f : spec_.fields)
      if (f.after_options == after_options) Build_Field(f);
  }

  // The headings and lists that stand before no field row, after the rows.
  void Rows_After_Fields() {
    for (const auto& h : spec_.headings)
      if (!Has_Row(h.before)) Heading(h);
    for (const auto& l : spec_.lists)
      if (!Has_Row(l.before)) Build_List(l);
  }

  void Input_Grids() {
    Calc_Screen* screen = &s_;
    for (const Input_Grid_Spec& g : spec_.grids) {
      QGridLayout* grid = Grid_Of(g.frame);
      auto* table = new Calc_Grid(g);
      const int row = grid->rowCount();
      grid->addWidget(table->Row_Buttons(), row, 0, 1, 3);
      grid->addWidget(table, row + 1, 0, 1, 3);
      QObject::connect(table, &Calc_Grid::Changed, screen, s_.Guarded([screen] { screen->Clear_Form(); }));
    }
  }

  void Checks() {
    Calc_Screen* screen = &s_;
    for (const auto& c : spec_.checks) {
      QGridLayout* grid = Grid_Of(c.frame);
      auto* box = new QCheckBox(QString::fromStdString(c.caption));
      Tag_Control(box, Role::CK, c.index);
      box->setChecked(c.default_checked);
      box->setToolTip(QString::fromStdString(c.tooltip));
      grid->addWidget(box, grid->rowCount(), 0, 1, 3);
      QObject::connect(box, &QCheckBox::toggled, screen, s_.Guarded([screen] { screen->CK_Calc(); }));
      s_.Connect_Input(box);
    }
  }

  // One row of exclusive option buttons per frame and group.
  void Options() {
    std::map<std::pair<int, int>, std::pair<QHBoxLayout*, QButtonGroup*>> option_rows;
    Calc_Screen* screen = &s_;
    for (const auto& o : spec_.options) {
      auto& [row, group] = option_rows[{o.frame, o.group}];
      if (!row) {
        QGridLayout* grid = Grid_Of(o.frame);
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
        group = new QButtonGroup(screen);
      }
      auto* button = new QRadioButton(QString::fromStdString(o.caption));
      Tag_Control(button, Role::OPT, o.index);
      button->setToolTip(QString::fromStdString(o.tooltip));
      group->addButton(button);
      row->addWidget(button);
      const int index = o.index;
      QObject::connect(button, &QRadioButton::clicked, screen, s_.Guarded([screen, index] { screen->Option_Clicked(index); }));
      s_.Connect_Input(button);
    }
  }

  void Component_Lists() {
    for (const Component_List_Spec& c : spec_.component_lists)
      if (!c.after_own_rows) s_.Build_Component_List(c, Grid_Of(c.frame));
  }

  void Check_Lists() {
    Calc_Screen* screen = &s_;
    for (const Check_List_Spec& c : spec_.check_lists) {
      QGridLayout* grid = Grid_Of(c.frame);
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
      QObject::connect(list, &QListWidget::itemChanged, screen, s_.Guarded([screen, list, index](QListWidgetItem* item) {
        // Only a change of the check counts; the entry's text is the screen's.
        const bool checked = item->checkState() == Qt::Checked;
        if (item->data(Qt::UserRole + 1).isValid() && item->data(Qt::UserRole + 1).toBool() == checked) return;
        {
          const QSignalBlocker block(list);
          item->setData(Qt::UserRole + 1, checked);
        }
        screen->Check_List_Changed(index, list->row(item));
      }));
      s_.Connect_Input(list);
      grid->addWidget(list, row, 1, 1, 2);
    }
  }

  // A unit label repeating a list that starts at an entry shows it from the start.
  void Repeated_Units() {
    for (const auto& f : spec_.fields)
      if (QLabel* u = f.units_of >= 0 ? s_.UNITS(f.dat) : nullptr)
        if (const QComboBox* of = s_.UNIT_LST(f.units_of); of && of->currentIndex() >= 0)
          u->setText(s_.Repeated_Unit_Text(f.dat, of));
  }

  // The command buttons, five to a row, then the screen's own row of buttons, in a bar below
  // the scroll area.
  void Commands() {
    auto* buttons = new QGridLayout;
    int n = 0;
    Calc_Screen* screen = &s_;
    for (const auto& cs : spec_.commands) {
      const Command_Text t = Text_Of(cs.command);
      auto* b = new QPushButton(cs.caption.empty() ? QString::fromLatin1(t.caption) : QString::fromStdString(cs.caption));
      Tag_Control(b, Role::CMD, cs.index);
      b->setToolTip(cs.tooltip.empty() ? QString::fromLatin1(t.tooltip) : QString::fromStdString(cs.tooltip));
      b->setAutoDefault(false);
      b->setDefault(false);
      const Command c = cs.command;
      QObject::connect(b, &QPushButton::clicked, screen, s_.Guarded([screen, c] { screen->Run_Command(c); }));
      buttons->addWidget(b, n / 5, n % 5);
      ++n;
    }
    // The commands stand below the scrolling body: a window taller than the main window's area
    // scrolls its pages and keeps its command row in view.
    auto* command_bar = new QWidget;
    command_bar->setObjectName(QStringLiteral("Command_Bar"));
    auto* bar = new QVBoxLayout(command_bar);
    bar->setContentsMargins(layout_->contentsMargins().left(), 0, layout_->contentsMargins().right(),
                            layout_->contentsMargins().bottom());
    bar->addLayout(buttons);
    if (!spec_.button_row.empty()) {
      auto* own = new QHBoxLayout;
      for (const Button_Spec& bs : spec_.button_row) own->addWidget(Make_Button(bs));
      bar->addLayout(own);
    }
    if (auto* outer = qobject_cast<QVBoxLayout*>(s_.layout())) outer->addWidget(command_bar);
  }

  Calc_Screen& s_;
  const Screen_Spec& spec_;
  QVBoxLayout* layout_ = nullptr;
  std::vector<QVBoxLayout*> pages_;
  std::map<int, QGridLayout*> grids_;
  std::map<int, QHBoxLayout*> rows_;
  std::set<const Field_Table_Spec*> tables_built_;
};

void Calc_Screen::Build() { Screen_Builder(*this).Run(); }

}  // namespace kx
