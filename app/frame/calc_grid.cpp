/*
 * Shows an editable table of records, numbered in column 0, and adds, deletes, moves and colours
 * its rows. Data rows count from 1 here but from 0 in Qt, so calls to Qt take row - 1. A user's
 * entry goes from the delegate's setModelData into the model and on to Cell_Taken, which copies an
 * outlet into the next row's inlet. Changes to the rows renumber and recolour the table before the
 * signals go out. The flags quiet_ and adding_ keep the grid's own edits from being handled as the
 * user's.
 */
#include "app/frame/calc_grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "app/base/drawn_icons.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"

namespace kx {

namespace {

const QColor Yellow(255, 255, 0), Pale_Yellow(255, 255, 128), Light_Blue(223, 223, 255), Light_Grey(223, 223, 223);
// Item data that marks a cell as an inlet filled from the row above; Paint_Row colours by it.
constexpr int Linked_Role = Qt::UserRole + 1;
constexpr int Grid_Shown_Rows = 6;

}  // namespace

Grid_Delegate::Grid_Delegate(Calc_Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

namespace {
const char* const Picked = "kxPicked";  // a list editor's entry chosen since it opened
}  // namespace

// Returns null for the number column and for columns without an editor, which makes Qt open none.
// The editor made is remembered in open_, where Hide_Edit finds it.
QWidget* Grid_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const int col = index.column();
  if (col < 1 || col > grid_->Data_Columns()) return nullptr;
  const Grid_Column& c = grid_->Spec().columns[static_cast<size_t>(col - 1)];
  QWidget* editor = nullptr;
  if (c.editor == Grid_Editor::Code_List) {
    auto* list = new QComboBox(parent);
    Fill_Equip_List(list, c.code_list, true);
    // A choice is taken at once.
    connect(list, &QComboBox::activated, this, [this, list] {
      // Picking the entry already shown does not change the index, so the currentIndexChanged
      // connection would miss it. The mark must be set before the commit, because setModelData
      // reads it.
      list->setProperty(Picked, true);
      emit const_cast<Grid_Delegate*>(this)->commitData(list);
      emit const_cast<Grid_Delegate*>(this)->closeEditor(list);
    });
    editor = list;
  } else if (c.editor == Grid_Editor::Text) {
    editor = QStyledItemDelegate::createEditor(parent, option, index);
  }
  open_ = editor;
  return editor;
}

void Grid_Delegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const std::string text = index.data().toString().toStdString();
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    Select_List_Text(list, text);  // the cell's code, else the first
    // Only a choice made in the list replaces the cell: one closed without a choice keeps a text
    // no entry holds (a number for a pipe's size) rather than take the first entry in its place.
    list->setProperty(Picked, false);
    // Connected after the list has been set to the cell's text, so that this first selection does
    // not count as the user's choice.
    connect(list, &QComboBox::currentIndexChanged, list, [list] { list->setProperty(Picked, true); });
    return;
  }
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    box->setText(QString::fromStdString(text));
    box->selectAll();
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void Grid_Delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  QString text;
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // With "3.5" in the cell and no such entry, a list closed without a choice returns here and
    // "3.5" stays. When the list does hold the cell's text, writing it back changes nothing.
    if (!list->property(Picked).toBool() && list->findText(index.data().toString()) < 0) return;
    text = list->currentText();
  }
  else if (auto* box = qobject_cast<QLineEdit*>(editor))
    text = box->text();
  else
    return;
  // Cut at a NUL and right-trimmed: leading blanks are the user's.
  if (const auto nul = text.indexOf(QChar(0)); nul >= 0) text.truncate(nul);
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  model->setData(index, text);
  // Called after the model is written, because Cell_Taken reads the outlet back from the cell.
  grid_->Cell_Taken(index.row() + 1, index.column());
}

void Grid_Delegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const {
  // Never past the grid's right edge.
  QRect r = option.rect;
  const int right = editor->parentWidget() ? editor->parentWidget()->width() : r.right();
  if (r.right() > right) r.setRight(right);
  editor->setGeometry(r);
}

// The unit texts are filled before Make_Header, which appends them to the column captions, and the
// delegate exists before Make_Header calls Hide_Edit.
Calc_Grid::Calc_Grid(Input_Grid_Spec spec, QWidget* parent) : QTableWidget(parent), spec_(std::move(spec)) {
  Tag_Control(this, Role::GRD, spec_.index);
  for (const Grid_Unit& u : spec_.units) units_.push_back(u.default_text);
  delegate_ = new Grid_Delegate(this);
  setItemDelegate(delegate_);
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Moving into a cell opens its editor at once. Cancel_Move restores this same set of triggers
  // after a move, so change both together.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { Header_Clicked(col); });
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previous_row, int) { Current_Changed(row + 1, previous_row + 1); });
  // Closing an editor reports a change whether or not the text differs.
  connect(delegate_, &QAbstractItemDelegate::closeEditor, this, [this] {
    if (!quiet_) emit Changed();
  });
  unit_list_ = new QComboBox(this);
  unit_list_->hide();
  connect(unit_list_, &QComboBox::activated, this, [this] {
    const int col = unit_col_;
    unit_list_->hide();
    if (col >= 1 && col <= Data_Columns()) {
      const int slot = spec_.columns[static_cast<size_t>(col - 1)].unit;
      if (slot >= 0) Set_Unit(slot, unit_list_->currentText().toStdString());
    }
    emit Changed();
  });
  Make_Header(true);
  // A grid opens with rows to work in and is never squeezed below them: a screen too small
  // for it scrolls instead.
  setMinimumHeight(horizontalHeader()->sizeHint().height() + Grid_Shown_Rows * verticalHeader()->defaultSectionSize() +
                   2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
}

// Creates the cell on first use, with its alignment and, for the number column and columns without
// an editor, with editing switched off. The row must exist: unlike Set_Cell, this method does not
// check its arguments.
QTableWidgetItem* Calc_Grid::Item(int row, int col) {
  QTableWidgetItem* it = item(row - 1, col);
  if (!it) {
    it = new QTableWidgetItem;
    if (col == 0 || spec_.columns[static_cast<size_t>(col - 1)].editor == Grid_Editor::None)
      it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    if (col == 0) it->setTextAlignment(Qt::AlignCenter);
    else if (col >= 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItem(row - 1, col, it);
  }
  return it;
}

std::string Calc_Grid::Cell(int row, int col) const {
  const QTableWidgetItem* it = item(row - 1, col);
  return it ? it->text().toStdString() : std::string();
}

// A cell outside the table is ignored. The earlier value of quiet_ is put back rather than false,
// since Set_Rows and Add_Record call this while they hold it true themselves.
void Calc_Grid::Set_Cell(int row, int col, const std::string& text) {
  if (row < 1 || row > Data_Rows() || col < 0 || col > Data_Columns()) return;
  const bool was = quiet_;
  quiet_ = true;
  Item(row, col)->setText(QString::fromStdString(text));
  quiet_ = was;
}

void Calc_Grid::Set_Current(int row, int col) { setCurrentCell(row - 1, col); }

// Changes the label and converts no cell values. A slot that follows a screen's list is read from
// that list again in Make_Header, which replaces the text given here if the list has a current
// entry.
void Calc_Grid::Set_Unit(int slot, const std::string& text) {
  if (slot < 0 || slot >= static_cast<int>(units_.size())) return;
  units_[static_cast<size_t>(slot)] = text;
  Make_Header(false);
}

// With reset the table is emptied, a pending move is dropped and Rows_Changed goes out; without it
// the rows stay and the captions are rebuilt. An edit still open is discarded in both cases, so
// commit it beforehand if it matters.
void Calc_Grid::Make_Header(bool reset) {
  Hide_Edit(false);
  setColumnCount(Data_Columns() + 1);
  if (reset) {
    Cancel_Move();
    setRowCount(0);
    hilit_ = -1;
  }
  const QFontMetrics fm(font());
  auto width_of = [&](const QString& caption) { return fm.horizontalAdvance(caption + QStringLiteral("   ")) + 8; };
  // A unit that follows a unit list of the screen shows the list's.
  for (size_t slot = 0; slot < spec_.units.size(); ++slot)
    if (spec_.units[slot].follows_list >= 0)
      for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<Calc_Screen*>(w)) {
          // The screen is found by walking up the parents. A grid not yet placed in one keeps the
          // unit text it has.
          if (const QComboBox* list = s->UNIT_LST(spec_.units[slot].follows_list); list && list->currentIndex() >= 0)
            units_[slot] = list->currentText().toStdString();
          break;
        }
  QStringList captions{QString::fromStdString(spec_.number_caption)};
  for (const Grid_Column& c : spec_.columns) {
    std::string caption = c.caption;
    if (c.unit >= 0 && c.unit < static_cast<int>(units_.size())) caption += units_[static_cast<size_t>(c.unit)];
    captions << QString::fromStdString(caption);
  }
  setHorizontalHeaderLabels(captions);
  for (int col = 0; col < columnCount(); ++col) {
    if (QTableWidgetItem* h = horizontalHeaderItem(col))
      h->setTextAlignment(col == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    int w = width_of(captions[col]);
    if (col >= 1 && spec_.columns[static_cast<size_t>(col - 1)].editor == Grid_Editor::Code_List) {
      const double average =
          fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
      // A code list's column is sized from the font's average letter, not from its caption: at 7
      // pixels a letter, 1.5 * 11 * 7 = 115.5 rounds to 116, and 8 more make 124.
      w = static_cast<int>(std::lround(1.5 * 11 * average)) + 8;
    }
    horizontalHeader()->resizeSection(col, w);
  }
  // A field that is measured in a grid unit shows it beside itself.
  for (size_t slot = 0; slot < spec_.units.size(); ++slot)
    if (spec_.units[slot].units_label >= 0)
      for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<Calc_Screen*>(w)) {
          if (QLabel* label = s->UNITS(spec_.units[slot].units_label)) label->setText(QString::fromStdString(units_[slot]));
          break;
        }
  if (reset) emit Rows_Changed();
}

// Lists the cells row by row without the row numbers, in the order Set_Rows takes them when its
// columns argument is Data_Columns().
std::vector<std::string> Calc_Grid::Cells() const {
  std::vector<std::string> cells;
  for (int r = 1; r <= Data_Rows(); ++r)
    for (int c = 1; c <= Data_Columns(); ++c) cells.push_back(Cell(r, c));
  return cells;
}

void Calc_Grid::Set_Rows(const std::vector<std::string>& cells, int columns) {
  Make_Header(true);
  if (columns <= 0) return;
  // Whole rows count: 11 cells in 4 columns make 2 rows. The argument may differ from the grid's
  // own column count; surplus columns are skipped and lacking ones stay empty. Row 2, column 3 is
  // read from index (2 - 1) * 4 + 2 = 6.
  const int rows = static_cast<int>(cells.size()) / columns;
  quiet_ = true;
  setRowCount(rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns && c <= Data_Columns(); ++c)
      Set_Cell(r, c, cells[static_cast<size_t>((r - 1) * columns + (c - 1))]);
  quiet_ = false;
  Number_Rows();
  Recolour_Links();
  emit Rows_Changed();
}

// Continues the last step: 10 and 25 give 25 + 15 = 40. A single time is doubled, and none gives
// 0. Falling times that would lead below zero repeat the last one: 10 and 3 would give -4, so the
// result is 3.
float Calc_Grid::Extrapolated_Time(const std::vector<float>& times) {
  if (times.empty()) return 0;
  const float last = times.back();
  if (times.size() == 1) return 2 * last;
  const float t = last + (last - times[times.size() - 2]);
  return t < 0 ? last : t;
}

void Calc_Grid::Add_Record(int style) {
  // An open edit is committed first, since the row about to be copied may be the one being edited.
  Hide_Edit(true);
  Cancel_Move();
  Hilit_Row(true);
  hilit_ = -1;
  const int n = Data_Rows();
  // The row the new one is copied from: the last row when adding, the row above the current one
  // when inserting, or row 1 when there is none above. It stays 0 for an empty table, and the
  // columns' new_text is used.
  int source = 0;
  if (style == 0)
    source = n;
  else
    source = Current_Row() >= 2 ? Current_Row() - 1 : (n > 0 ? 1 : 0);
  // Stops Current_Changed from reacting while the new row is inserted and made current.
  adding_ = true;
  std::vector<std::string> texts;
  for (int c = 1; c <= Data_Columns(); ++c) {
    const Grid_Column& col = spec_.columns[static_cast<size_t>(c - 1)];
    if (source == 0) {
      texts.push_back(col.new_text);
    } else if (col.extrapolated) {
      // The rows up to the source row; a single row doubles its time.
      std::vector<float> times;
      if (source >= 2) times.push_back(static_cast<float>(Text_To_Value(Cell(source - 1, c))));
      else if (n >= 2) times.push_back(0);  // the header stands in for the time before row 1
      times.push_back(static_cast<float>(Text_To_Value(Cell(source, c))));
      texts.push_back(Format_Number(Extrapolated_Time(times), Num_Kind::Single));
    } else if (c == spec_.chain_in || c == spec_.chain_out) {
      // Inlet and outlet both take the source's outlet: below a row from A to B comes one from B
      // to B, so a following row that starts at B still fits.
      texts.push_back(Cell(source, spec_.chain_out));
    } else {
      texts.push_back(Cell(source, c));
    }
  }
  // Inserting before a header-current grid puts the row first.
  const int at = style == 0 ? source + 1 : std::max(Current_Row(), 1);
  quiet_ = true;
  insertRow(at - 1);
  for (int c = 1; c <= Data_Columns(); ++c) Set_Cell(at, c, texts[static_cast<size_t>(c - 1)]);
  quiet_ = false;
  Number_Rows();
  Recolour_Links();
  Set_Current(at, 1);
  scrollToItem(item(at - 1, 1));
  adding_ = false;
  emit Rows_Changed();
  emit Changed();
}

void Calc_Grid::Del_Record() {
  Hide_Edit(true);
  Cancel_Move();
  if (Data_Rows() == 0) return;
  // Without a current row the first one is deleted.
  const int r = Current_Row() >= 1 ? Current_Row() : 1;
  removeRow(r - 1);
  Number_Rows();
  if (r <= Data_Rows()) {
    // The row that moved up has the number of the deleted one, which hilit_ may still hold.
    // Without this reset Hilit_Row would take it for already lit and leave it unpainted.
    hilit_ = -1;
    Hilit_Row(false);
  }
  // Closes the gap in the chain: with rows A to B, B to C and C to D, deleting the second makes
  // the third start at B.
  if (Current_Row() >= 2) Relink(Current_Row());
  Recolour_Links();
  emit Rows_Changed();
  emit Changed();
}

// Starts a move that Current_Changed completes when the user picks another row. Row 1 cannot be
// picked up, and neither can a missing current row.
void Calc_Grid::Move_Record() {
  Hide_Edit(false);
  Cancel_Move();
  if (Current_Row() < 2) return;
  move_from_ = Current_Row();
  // The pick of the new place opens no editor.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  Msg().Message("Select The New Row Location...");
}

void Calc_Grid::Cancel_Move() {
  if (move_from_ == 0) return;
  move_from_ = 0;
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

// Completes a pending move, or otherwise just lets the highlight follow the current row. Picking
// the row being moved leaves the move pending.
void Calc_Grid::Current_Changed(int row, int) {
  if (adding_ || quiet_) return;
  if (move_from_ > 0 && row >= 1 && row != move_from_) {
    const int a = move_from_, t = row;
    // Ended before the rows change, because Set_Current below can enter this method again and must
    // find no move pending.
    Cancel_Move();
    std::vector<std::string> texts;
    for (int c = 1; c <= Data_Columns(); ++c) texts.push_back(Cell(a, c));
    quiet_ = true;
    removeRow(a - 1);
    // The target counts after the removal, so the row ends at exactly t: moving row 2 of A B C D E
    // to 4 gives A C D B E.
    insertRow(t - 1);
    for (int c = 1; c <= Data_Columns(); ++c) Set_Cell(t, c, texts[static_cast<size_t>(c - 1)]);
    quiet_ = false;
    Number_Rows();
    if (t != 1) Relink(t);
    if (t != Data_Rows()) Relink(t + 1);
    // Mends the place the row left. Moving 2 to 4 puts a new neighbour above row 2, so row a is
    // relinked; moving 4 to 2 shifts the rows between down, and it is row 5, a + 1, that has a new
    // one above.
    if (a != Data_Rows()) Relink(t > a ? a : a + 1);
    Recolour_Links();
    hilit_ = -1;
    Set_Current(t, 1);
    Hilit_Row(false);
    emit Rows_Changed();
    emit Changed();
    return;
  }
  Hilit_Row(false);
}

// A click on a caption opens the unit list if the column has a unit of its own, and otherwise
// edits that column in the current row, or in row 1 when none is current. Clicks are ignored while
// a move is pending.
void Calc_Grid::Header_Clicked(int col) {
  if (Data_Rows() == 0 || Moving()) return;
  Hilit_Row(false);
  Hide_Edit(true);
  if (col < 1 || col > Data_Columns()) return;
  const Grid_Column& c = spec_.columns[static_cast<size_t>(col - 1)];
  const bool own_list = c.unit >= 0 && c.unit < static_cast<int>(spec_.units.size()) &&
                        spec_.units[static_cast<size_t>(c.unit)].follows_list < 0;
  if (own_list) {
    Open_Unit_List(col);
  } else if (c.editor != Grid_Editor::None) {
    const int row = std::max(Current_Row(), 1);
    setCurrentCell(row - 1, col);
    edit(model()->index(row - 1, col));
  }
}

void Calc_Grid::Open_Unit_List(int col) {
  if (col < 1 || col > Data_Columns()) return;
  const int slot = spec_.columns[static_cast<size_t>(col - 1)].unit;
  if (slot < 0 || slot >= static_cast<int>(spec_.units.size())) return;
  if (spec_.units[static_cast<size_t>(slot)].follows_list >= 0) return;  // the screen's list chooses it
  // Remembered for the handler connected in the constructor, which needs the column to know which
  // unit slot the choice belongs to.
  unit_col_ = col;
  Fill_Frame_List(unit_list_, spec_.units[static_cast<size_t>(slot)].keyword);
  Select_List_Text(unit_list_, units_[static_cast<size_t>(slot)]);
  const int x = horizontalHeader()->sectionViewportPosition(col) + frameWidth();
  // Laid over the column's caption, at least 80 pixels wide so that a narrow column still shows
  // its units.
  unit_list_->setGeometry(x, frameWidth(), std::max(horizontalHeader()->sectionSize(col), 80),
                          unit_list_->sizeHint().height());
  unit_list_->show();
  unit_list_->raise();
  unit_list_->setFocus();
}

void Calc_Grid::Hide_Edit(bool save) {
  unit_list_->hide();
  QWidget* editor = delegate_ ? delegate_->Open_Editor() : nullptr;
  // Qt hides a closed editor before deleting it, so one that is no longer visible needs no second
  // closing.
  if (!editor || !editor->isVisible()) return;
  // Committing runs setModelData and so Cell_Taken too: a saved outlet reaches the next row before
  // the caller goes on to copy or remove rows.
  if (save) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Calc_Grid::Cell_Taken(int row, int col) {
  // An outlet entered is the next segment's inlet.
  if (col == spec_.chain_out && spec_.chain_in >= 1 && row < Data_Rows()) Set_Cell(row + 1, spec_.chain_in, Cell(row, col));
}

void Calc_Grid::Number_Rows() {
  for (int r = 1; r <= Data_Rows(); ++r) Set_Cell(r, 0, std::to_string(r));
}

// Pulls the inlet from the outlet of the row above, where Cell_Taken pushes it downwards. Row 1
// has no predecessor and keeps its inlet.
void Calc_Grid::Relink(int row) {
  if (spec_.chain_in < 1 || spec_.chain_out < 1 || row < 2 || row > Data_Rows()) return;
  Set_Cell(row, spec_.chain_in, Cell(row - 1, spec_.chain_out));
}

bool Calc_Grid::Linked(int row, int col) const {
  const QTableWidgetItem* it = item(row - 1, col);
  return it && it->data(Linked_Role).toBool();
}

void Calc_Grid::Recolour_Links() {
  if (spec_.chain_in < 1) return;
  // The mark belongs to the cell and travels with it when rows shift, so it is set anew for each
  // row: a former row 2 that is now first must lose it.
  for (int r = 1; r <= Data_Rows(); ++r) Item(r, spec_.chain_in)->setData(Linked_Role, r >= 2);
  for (int r = 1; r <= Data_Rows(); ++r) Paint_Row(r);
}

// Chooses colours from hilit_ and the link mark, so both must be up to date before the call. An
// invalid colour stands for the table's normal background.
void Calc_Grid::Paint_Row(int row) {
  const bool lit = row == hilit_;
  for (int c = 0; c <= Data_Columns(); ++c) {
    QTableWidgetItem* it = Item(row, c);
    const bool linked = it->data(Linked_Role).toBool();
    QColor colour;
    if (c == 0) colour = lit ? Light_Grey : QColor();
    else if (linked) colour = lit ? Pale_Yellow : Yellow;
    else colour = lit ? Light_Blue : QColor();
    it->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
  }
}

std::string Calc_Grid::Cell_Colour(int row, int col) const {
  const QTableWidgetItem* it = item(row - 1, col);
  if (!it || it->background().style() == Qt::NoBrush) return "";
  const QColor c = it->background().color();
  if (c == Yellow) return "yellow";
  if (c == Pale_Yellow) return "pale yellow";
  if (c == Light_Blue) return "light blue";
  if (c == Light_Grey) return "light grey";
  return "other";
}

// Moves the highlight to the current row, or with clear just removes it. In hilit_, -1 means that
// no row is lit.
void Calc_Grid::Hilit_Row(bool clear) {
  if (!clear && Current_Row() == hilit_) return;
  if (Data_Rows() > 0 && hilit_ != -1) {
    // Rows may have gone since the highlight was set: with 5 lit and 4 rows left, row 4 is
    // repainted.
    const int old = std::clamp(hilit_, 1, Data_Rows());
    // Reset before painting, because Paint_Row would otherwise still see the row as lit.
    hilit_ = -1;
    Paint_Row(old);
  }
  hilit_ = -1;
  if (clear || Current_Row() < 1) return;
  hilit_ = Current_Row();
  Paint_Row(hilit_);
}

// Builds the button bar on the first call and hands out the same one later. It is made without a
// parent, so the caller places it.
QWidget* Calc_Grid::Row_Buttons() {
  if (buttons_) return buttons_;
  buttons_ = new QWidget;
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  struct Button {
    const char* name;
    const char* caption;
    const char* tooltip;
    Row_Image image;
  };
  const Button all[] = {{"Add_Row", "Add", "Click To Add A New Record To The End Of The Table", Row_Image::Add},
                        {"Insert_Row", "Insert", "Click To Insert A Record Before The Current Row", Row_Image::Insert},
                        {"Delete_Row", "Delete", "Click To Delete The Current Row", Row_Image::Delete},
                        {"Move_Row", "Move", "Click To Move A Record To A New Location", Row_Image::Move}};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(all[i].name));
    b->setText(QString::fromLatin1(all[i].caption));
    b->setToolTip(QString::fromLatin1(all[i].tooltip));
    Show_Picture(b, Row_Icon(all[i].image));
    // The index is captured by value, as the array of buttons ends with this call. The cases
    // follow the array's order, so reorder both together.
    connect(b, &QToolButton::clicked, this, [this, i] {
      switch (i) {
        case 0: Add_Record(0); break;
        case 1: Add_Record(1); break;
        case 2: Del_Record(); break;
        default: Move_Record(); break;
      }
    });
    row->addWidget(b);
  }
  row->addStretch(1);
  return buttons_;
}

}  // namespace kx
