/*
 * Builds and runs the two editable tables, with the delegate making each cell's editor and the
 * table deciding which cells may open one. A click or Enter passes through Click_Cell, which first
 * takes an edit still open. Taking an edit runs commitData, then setModelData, which writes the
 * cell and raises taken_; closeEditor then lowers that flag and emits Taken. The delegate's open_
 * pointer is the shared record of the editor in use. Cell backgrounds are state as well as looks,
 * since Yellow reads them to tell calculated cells from those the user fills.
 */
#include "stations/screens/design_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "common/atmosphere.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

const QColor Yellow_Back(255, 255, 0);

// A cell keeps what was typed up to a NUL, or else without its trailing blanks.
QString Trim_Null(QString text) {
  // The NUL case returns first, so blanks just before a NUL stay. Without one, "12.5  " becomes
  // "12.5".
  const int nul = text.indexOf(QChar(0));
  if (nul >= 0) return text.left(nul);
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// The grades and ratings offered for an item, "N/A" first unless the station's steel pipe has none.
void Fill_Specifications(QComboBox* list, const QString& item, bool steel_na) {
  list->clear();
  const Design_Item kind = Design_Item_Of(item.toStdString());
  const std::vector<const char*> keywords = Design_Option_Lists(kind);
  // An item with no option lists leaves the list empty, without even "N/A".
  if (keywords.empty()) return;
  // The -1 stored with "N/A" is the same row data that a row without a rating carries.
  if (kind != Design_Item::Steel_Pipe || steel_na) list->addItem(QStringLiteral("N/A"), -1);
  for (const char* k : keywords) Fill_Option_List(list, k, false);
}

}  // namespace

Design_Delegate::Design_Delegate(Design_Table* table) : QStyledItemDelegate(table), table_(table) {}

QWidget* Design_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  QWidget* editor = nullptr;
  if (table_->Index() == 1 && index.column() == 3) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("EDIT_LST"));
    Keep_Typed_Text(list);
    Fill_Specifications(list, QString::fromStdString(table_->Cell(index.row(), 1)), table_->Rows().steel_na);
    // createEditor is const, but the delegate's signals are not, hence the cast.
    auto* self = const_cast<Design_Delegate*>(this);
    connect(list, &QComboBox::activated, self, [self, list] {
      // Once the table has forgotten this editor, or another has replaced it, a late choice from
      // the list must not be written. The commit comes before the close, because closing is what
      // reports the edit as taken.
      if (self->open_ != list) return;
      emit self->commitData(list);
      emit self->closeEditor(list);
    });
    editor = list;
  } else {
    auto* text = new QLineEdit(parent);
    text->setObjectName(QStringLiteral("EDIT_DAT"));
    editor = text;
  }
  // open_ is a QPointer, so it reads as null if Qt deletes the editor by another path.
  open_ = editor;
  return editor;
}

void Design_Delegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data().toString();
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    const QSignalBlocker quiet(list);  // the selection made here takes nothing into the grid
    // MatchFixedString ignores case here, so a cell holding "n/a" selects the "N/A" entry. A text
    // that is not in the list goes back into the edit line as it was.
    const int at = list->findText(text.trimmed(), Qt::MatchFixedString);
    if (at >= 0)
      list->setCurrentIndex(at);
    else
      list->setEditText(text);
  } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    box->setText(text);
    // With the old text selected, the first key typed replaces it.
    box->selectAll();
  }
}

void Design_Delegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    const QString text = Trim_Null(list->currentText());
    table_->Set_Cell(index.row(), index.column(), text.toStdString());
    if (index.column() == 3) {
      const int at = list->findText(text, Qt::MatchFixedString);
      // The row data must follow the text on each commit. A typed text that matches no entry gets
      // -1, so the number of an earlier choice cannot stay behind.
      table_->Set_Row_Data(index.row(), at >= 0 ? list->itemData(at).toInt() : -1);
    }
  } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    table_->Set_Cell(index.row(), index.column(), Trim_Null(box->text()).toStdString());
  }
  // The text the user typed, kept beside it: a cell is typed while it holds that text.
  if (QTableWidgetItem* it = table_->item(index.row(), index.column())) it->setData(Design_Table::Typed_Role, it->text());
  // Taken is not emitted here because the editor is still open. closeEditor emits it once the
  // editor is gone, and a dropped edit never reaches this line.
  table_->taken_ = true;
}

// rows_ is kept as a reference, so the caller's Design_Grid_Rows must outlive the table.
Design_Table::Design_Table(int index, const std::string& pressure_unit, const Design_Grid_Rows& rows, QWidget* parent)
    : QTableWidget(parent), index_(index), rows_(rows), delegate_(new Design_Delegate(this)) {
  Tag_Control(this, Role::GRD, index);
  setItemDelegate(delegate_);
  // Qt opens no editor by itself, which leaves the explicit edit call in Click_Cell as the way in.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  const QFontMetrics fm(font());
  auto width_of = [&fm](const QString& text) { return fm.horizontalAdvance(text + QStringLiteral("   ")); };
  if (index == 0) {
    const int items = static_cast<int>(rows_.limits.size());
    setRowCount(items + 1);
    setColumnCount(6);
    setToolTip(QStringLiteral("Enter Data In The White Colored Data Cells"));
    const char* const headings[] = {"Item", "Minimum", "Maximum", "Calculated", "Units", "% of Maximum"};
    for (int c = 0; c < 6; ++c) Set_Cell(0, c, headings[c]);
    // Row 0 holds the headings, so limit r - 1 sits in row r: three limits make four rows,
    // numbered 0 to 3.
    for (int r = 1; r <= items; ++r) Set_Cell(r, 0, rows_.limits[static_cast<size_t>(r - 1)]);
    setColumnWidth(0, width_of(QString::fromStdString(items > 0 ? rows_.limits[0] : std::string())));
    for (int c = 1; c < 6; ++c) setColumnWidth(c, fm.horizontalAdvance(QStringLiteral("% of Maximum   ")));
    for (int r = 1; r <= items; ++r)
      for (int c = 3; c <= 5; ++c) Item(r, c)->setBackground(Yellow_Back);
  } else {
    const int count = rows_.Rows();
    setRowCount(count + 1);
    setColumnCount(7);
    setToolTip(QStringLiteral("Enter Data In The White Colored Data Cells - Use The Scroll Bars To Browse The Table"));
    const std::string rating = "Min Required Rating " + pressure_unit;
    const char* const headings[] = {"Segment", "Item", "Design Factor", rating.c_str(), "Strength-Pressure Rating",
                                    "Required/Rated Ratio"};
    Set_Cell(0, 0, headings[0]);
    Set_Cell(0, 1, headings[1]);
    Set_Cell(0, 2, headings[2]);
    Set_Cell(0, 3, "Specification");
    Set_Cell(0, 4, rating);
    // From here the heading index trails the column by one, because "Specification" in column 3 is
    // written apart from the array.
    Set_Cell(0, 5, headings[4]);
    Set_Cell(0, 6, headings[5]);
    for (int r = 1; r <= count; ++r) {
      Set_Cell(r, 0, rows_.Row(r)->segment);
      Set_Cell(r, 1, rows_.Row(r)->item);
      // Each row starts with no strength or rating until a specification is taken.
      Set_Row_Data(r, -1);
      for (int c = 4; c <= 6; ++c) Item(r, c)->setBackground(Yellow_Back);
    }
    // Each segment's name once, over its rows.
    for (int r = 1; r <= count;) {
      // With segments A, A, B in rows 1 to 3, end stops at 2, column 0 spans two rows, and the
      // scan resumes at row 3, which needs no span. Covered cells keep their text, so Cell still
      // returns the segment for them.
      int end = r;
      while (end + 1 <= count && Cell(end + 1, 0) == Cell(r, 0)) ++end;
      if (end > r) setSpan(r, 0, end - r + 1, 1);
      r = end + 1;
    }
    setColumnWidth(0, width_of(QStringLiteral("Downstream/Outlet:")));
    setColumnWidth(1, width_of(QStringLiteral("Flange-Body, Steel")));
    setColumnWidth(2, width_of(QStringLiteral("Design Factor")));
    setColumnWidth(4, width_of(QString::fromStdString(rating)));
    setColumnWidth(5, width_of(QStringLiteral("Strength-Pressure Rating")));
    // This copies the width of column 5, so it must follow the line that sets it.
    setColumnWidth(3, columnWidth(5));
    setColumnWidth(6, width_of(QStringLiteral("Required/Rated Ratio")));
  }
  const QColor grey = palette().color(QPalette::Button);
  // Item creates cells that do not exist yet. The grey cells and the yellow ones do not overlap in
  // either grid, so this pass leaves the yellow marks intact.
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (Fixed(r, c)) Item(r, c)->setBackground(grey);
  connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) { Click_Cell(row, col); });
}

std::vector<std::string> Design_Table::Specifications(int row) const {
  // A temporary list filled by the same function as the editor keeps the two sets of entries
  // identical.
  QComboBox list;
  Fill_Specifications(&list, QString::fromStdString(Cell(row, 1)), rows_.steel_na);
  std::vector<std::string> entries;
  for (int i = 0; i < list.count(); ++i) entries.push_back(list.itemText(i).toStdString());
  return entries;
}

// setItem hands the new item to the table, which owns and deletes it.
QTableWidgetItem* Design_Table::Item(int row, int col) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, col, it);
  }
  return it;
}

std::optional<Design_Table::Refused_Cell> Design_Table::Refused(double atmosphere) const {
  const auto trimmed = [](const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); };
  // The strength grid's design factors refuse nothing: a factor that is no number above 0
  // counts as 1 (Design_Factor_Of), as a stored station's cell has always been read.
  if (index_ != Limits_Grid) return std::nullopt;
  // The first pass judges each limit alone, row by row with Minimum before Maximum, and returns at
  // the first failure. Ranges are compared only after all of them pass.
  for (int row = 1; row < rowCount(); ++row)
    for (const int col : {1, 2}) {
      const std::string text = trimmed(Cell(row, col));
      // A blank limit is accepted as not set.
      if (text.empty() || Yellow(row, col) || Fixed(row, col)) continue;
      const std::string unit = trimmed(Cell(row, 4));
      const Value_Kind kind = Kind_Of_Unit_Class(Unit_Class_Of({"QUS", "PUS", "PUS_ABS"}, unit));
      // A pressure limit is typed in its row's unit and stays as typed when that unit changes:
      // held above zero absolute and to the magnitudes a field takes, not to the gas methods'
      // highest pressure, which a limit of 20 becomes in GPa.
      Typed_Value v{kind == Value_Kind::Pressure ? Value_Kind::Any : kind, 0, unit, atmosphere};
      const std::optional<double> number = Typed_Number(text);
      if (number) v.value = *number;
      const float factor = kind == Value_Kind::Pressure ? Get_Unit_Factor("PUS", unit) : 1.0f;
      const bool above_zero_absolute =
          kind != Value_Kind::Pressure || Absolute_Pressure_Above_Zero(Absolute_Pressure(v.value * factor, unit, atmosphere));
      // A station delivers at or above the atmosphere: a pressure limit below it (in a gauge
      // unit, below 0) is no limit of a station's, and as a Maximum gave shares such as -12000 %.
      const bool above_atmosphere = kind != Value_Kind::Pressure || Is_Abs_Unit(unit) != 0 || v.value >= 0;
      // A text that is no number leaves v.value at 0, so the test of number itself is what refuses
      // it. A gauge pressure of -5 psi can lie above zero absolute and still fail, on
      // above_atmosphere.
      if (number && Physical_Value(v) && above_zero_absolute && above_atmosphere) continue;
      return Refused_Cell{row, col, Refusal_Text(row, col)};
    }
  // A range the wrong way round, once each end is of its kind: refused on the end the user typed,
  // the Maximum where it alone was typed since a file or the sample set it, else the Minimum.
  for (int row = 1; row < rowCount(); ++row) {
    const std::optional<double> least = Typed_Number(trimmed(Cell(row, 1)));
    const std::optional<double> most = Typed_Number(trimmed(Cell(row, 2)));
    // Equal ends pass, and a row with either end blank has no range to check.
    if (!least || !most || *least <= *most) continue;
    // For Minimum 50 and Maximum 20, the Maximum is named if it alone was typed. If both or
    // neither were, the Minimum is named.
    const int col = Typed(row, 2) && !Typed(row, 1) ? 2 : 1;
    return Refused_Cell{row, col, Refusal_Text(row, col)};
  }
  return std::nullopt;
}

std::string Design_Table::Refusal_Text(int row, int col) const {
  // Strips the colons and blanks that end a label: "Outlet Pressure:" in column 2 gives
  // "Unacceptable Maximum Value - Outlet Pressure...".
  const auto caption = [&](std::string text) {
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
    return text;
  };
  std::string named;
  if (index_ == Limits_Grid) {
    named = caption(Cell(row, 0));
  } else if (const Design_Row* r = rows_.Row(row)) {
    named = caption(r->segment);
    if (!r->item.empty()) named += " " + r->item;
  }
  return "Unacceptable " + caption(Cell(0, col)) + " Value - " + named + "...";
}

bool Design_Table::Typed(int row, int col) const {
  const QTableWidgetItem* it = item(row, col);
  // The mark needs no clearing: when Set_Cell writes a different text, it no longer equals the one
  // stored under Typed_Role.
  return it && !it->text().isEmpty() && it->data(Typed_Role).toString() == it->text();
}

std::string Design_Table::Cell(int row, int col) const {
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text().toStdString() : std::string();
}

void Design_Table::Set_Cell(int row, int col, const std::string& text) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
  Item(row, col)->setText(QString::fromStdString(text));
}

int Design_Table::Row_Data(int row) const {
  // The row's number lives on its column 0 item. A missing item gives 0, which differs from the -1
  // for no rating.
  const QTableWidgetItem* it = item(row, 0);
  return it ? it->data(Qt::UserRole).toInt() : 0;
}

void Design_Table::Set_Row_Data(int row, int value) {
  if (row >= 0 && row < rowCount()) Item(row, 0)->setData(Qt::UserRole, value);
}

bool Design_Table::Fixed(int row, int col) const { return row == 0 || col == 0 || (index_ == 1 && col == 1); }

bool Design_Table::Yellow(int row, int col) const {
  const QTableWidgetItem* it = item(row, col);
  // The colour is the flag, so repainting a cell changes whether it can be edited and whether
  // Refused checks it. The style test leaves out an item with no background set.
  return it && it->background().color() == Yellow_Back && it->background().style() != Qt::NoBrush;
}

void Design_Table::Click_Cell(int row, int col) {
  if (row == 0) return;  // a heading: an open edit stays as it is
  // The earlier edit is taken before the current cell moves, so handlers of Taken have run by the
  // time the new editor opens. This happens even when the clicked cell is fixed or yellow.
  Hide_Edit(true);
  setCurrentCell(row, col);
  if (Fixed(row, col) || Yellow(row, col)) return;
  edit(model()->index(row, col));
  if (QWidget* e = Open_Editor()) e->setFocus();
}

void Design_Table::Hide_Edit(bool keep) {
  QWidget* editor = Open_Editor();
  if (!editor) return;
  // The commit needs a live editor, so it must precede the close.
  if (keep) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Design_Table::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (!editor || editor != Open_Editor()) return;  // closed already
  // Forgetting the editor before the base class closes it makes a repeated close request, such as
  // one from the focus loss, stop at the check above.
  delegate_->Forget();
  // No move to a next cell: an editor opens only on a click or Enter.
  QTableWidget::closeEditor(editor, hint == QAbstractItemDelegate::RevertModelCache ? hint : QAbstractItemDelegate::NoHint);
  if (taken_) {
    // Lowered before the signal, so a handler that closes another editor does not report this edit
    // again.
    taken_ = false;
    emit Taken();
  }
}

void Design_Table::Clear_Calculated() {
  // Column 4 of the limits grid is yellow too but is left alone, because it holds the units that
  // Refused reads.
  const std::vector<int> cols = index_ == 0 ? std::vector<int>{3, 5} : std::vector<int>{4, 5, 6};
  for (int r = 1; r < rowCount(); ++r)
    for (int c : cols) Set_Cell(r, c, "");
}

void Design_Table::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Click_Cell(currentRow(), currentColumn());
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    Hide_Edit(false);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void Design_Table::scrollContentsBy(int dx, int dy) {
  // The edit is taken before the cells move under its editor, so scrolling keeps what was typed.
  Hide_Edit(true);
  QTableWidget::scrollContentsBy(dx, dy);
}

}  // namespace kx
