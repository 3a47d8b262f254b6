/*
 * Turns a declared list into a Qt table with its buttons, and keeps it through filling,
 * highlighting, sorting and printing. Build comes first, then Place and Make; Fill or Set_Row then
 * write the records. Each written cell carries its record's index as user data, which is how a
 * click or a sort finds the record again. The table's enabled state doubles as the mark that a
 * listing is shown: Make clears it, Fill sets it, and Row_Index and the report section depend on
 * it. For printing, the table is copied into a plain listing that Grid_Section lays out.
 */
#include "app/frame/result_grid.h"

#include <QBrush>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/base/drawn_icons.h"
#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"

namespace kx {

namespace {

// A cell as the grid shows it: the locale's grouping symbols dropped and its decimal symbol
// read, under any locale.
bool Number_Cell(const QString& text, double& value) {
  std::string t = text.trimmed().toStdString();
  // An empty symbol has to be passed over: find would match it at once and erase nothing, without
  // end. With "," as the symbol, "1,234.5" becomes "1234.5".
  if (const std::string& group = Grouping_Symbol(); !group.empty())
    for (size_t at = t.find(group); at != std::string::npos; at = t.find(group, at)) t.erase(at, group.size());
  const std::optional<double> v = Plain_Value(Normalize_Number_Text(t));
  // On text that is no number, value stays as the caller set it; only the returned flag tells the
  // two apart.
  if (v) value = *v;
  return v.has_value();
}

// Knows the listing's own two colours from other backgrounds, so that clearing a highlight leaves
// a cell coloured for another reason as it is.
bool Is_Hilite(const QTableWidgetItem* item) {
  if (!item || item->background().style() == Qt::NoBrush) return false;
  const QColor c = item->background().color();
  return c == Grid_Hilite_Cell || c == Grid_Hilite_Fixed;
}

}  // namespace

void Result_Grid::Build(Calc_Screen* owner) {
  owner_ = owner;
  // Owned by the screen through Qt's parent link; the pointers kept here do not own their widgets.
  grid_ = new QTableWidget(owner);
  // Without an index, so that a snapshot of the inputs leaves the listing out.
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setToolTip(QString::fromStdString(spec_.tooltip));
  grid_->verticalHeader()->hide();
  if (spec_.heading_row)
    grid_->horizontalHeader()->hide();
  else
    grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  if (spec_.select_rows) {
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  } else {
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
  }
  grid_->setMinimumHeight(spec_.min_height);
  if (spec_.enter_moves_on) Enter_Moves_Focus(grid_);
  if (spec_.command >= 0) {
    command_ = new QPushButton(QString::fromStdString(spec_.command_caption));
    Tag_Control(command_, Role::CMD, spec_.command);
    command_->setAutoDefault(false);
    command_->setToolTip(QString::fromStdString(spec_.command_tooltip));
    // The handler holds a copy of the declared function and the screen, not this Result_Grid.
    // Without a declared function the button is built but does nothing.
    if (spec_.list)
      QObject::connect(command_, &QPushButton::clicked, owner, owner->Guarded([owner, list = spec_.list] { list(*owner); }));
  }
  if (spec_.sort_buttons) {
    auto* descending = new QPushButton(QStringLiteral("Z-A"), owner);
    auto* ascending = new QPushButton(QStringLiteral("A-Z"), owner);
    Tag_Control(descending, Role::CMD, Sort_Descending_Command);
    Tag_Control(ascending, Role::CMD, Sort_Ascending_Command);
    descending->setToolTip(QStringLiteral("Click To Sort In Descending (Z to A) Order"));
    ascending->setToolTip(QStringLiteral("Click To Sort In Ascending (A to Z) Order"));
    descending->setAutoDefault(false);
    ascending->setAutoDefault(false);
    Show_Picture(descending, Sort_Icon(false));
    Show_Picture(ascending, Sort_Icon(true));
    descending_ = descending;
    ascending_ = ascending;
    if (spec_.sort) {
      // The 0 and 1 handed over are the same order values that Sort_Rows takes.
      QObject::connect(descending, &QPushButton::clicked, owner, owner->Guarded([owner, sort = spec_.sort] { sort(*owner, 0); }));
      QObject::connect(ascending, &QPushButton::clicked, owner, owner->Guarded([owner, sort = spec_.sort] { sort(*owner, 1); }));
    }
  }
  // The row passed on is the table's own: under a heading row, 0 is a click on the headings and 1
  // the first record. Row_Index gives 0 for the heading, so a handler can tell it from a record.
  if (spec_.clicked)
    QObject::connect(grid_, &QTableWidget::cellClicked, owner,
                     owner->Guarded([owner, clicked = spec_.clicked](int r, int c) { clicked(*owner, r, c); }));
  if (spec_.double_clicked)
    QObject::connect(grid_, &QTableWidget::cellDoubleClicked, owner,
                     owner->Guarded([owner, clicked = spec_.double_clicked](int r, int c) { clicked(*owner, r, c); }));
}

void Result_Grid::Place(QGridLayout* frame) {
  if (!frame || !grid_) return;
  // rowCount() is the first row below those in use. If it is 6, and the grid has both a command
  // and sort buttons, they take rows 6 and 7 and the table row 8, each across the frame's three
  // columns.
  int row = frame->rowCount();
  if (command_) frame->addWidget(command_, row++, 0, 1, 3);
  // Build makes the two sort buttons together, so testing one is enough.
  if (descending_) {
    auto* icons = new QHBoxLayout;
    icons->addStretch();
    icons->addWidget(descending_);
    icons->addWidget(ascending_);
    frame->addLayout(icons, row++, 0, 1, 3);
  }
  frame->addWidget(grid_, row, 0, 1, 3);
}

void Result_Grid::Place(QVBoxLayout* body) {
  if (!body || !grid_) return;
  if (command_) body->addWidget(command_);
  if (descending_) {
    auto* icons = new QHBoxLayout;
    icons->addStretch();
    icons->addWidget(descending_);
    icons->addWidget(ascending_);
    body->addLayout(icons);
  }
  body->addWidget(grid_);
}

void Result_Grid::Make() {
  if (!grid_) return;
  const int columns = static_cast<int>(spec_.columns.size());
  const int first = First_Row();
  // clear() drops the items but keeps the table's size, so both counts are set afterwards.
  grid_->clear();
  grid_->setColumnCount(columns);
  // With 4 empty rows the table has 5 rows under a heading row, else 4.
  grid_->setRowCount(first + spec_.empty_rows);
  if (spec_.heading_row) {
    for (int r = 0; r < grid_->rowCount(); ++r)
      for (int c = 0; c < columns; ++c) {
        auto* item = new QTableWidgetItem(r == 0 ? QString::fromStdString(Heading(c)) : QString());
        // Index 0 marks the cell as belonging to no record, which is what Row_Index then reports.
        item->setData(Qt::UserRole, 0);
        grid_->setItem(r, c, item);
      }
  } else {
    QStringList captions;
    for (const Result_Column& column : spec_.columns) captions << QString::fromStdString(column.caption);
    grid_->setHorizontalHeaderLabels(captions);
  }
  const int number_width = grid_->fontMetrics().horizontalAdvance(QStringLiteral("888888888.888")) + 8;
  // A table 600 pixels wide gives thirds of 200, so a column of two thirds gets 400; at 120 pixels
  // a third would be 40 and is raised to 60.
  const int third = std::max(60, grid_->viewport()->width() / 3);
  for (int c = 0; c < columns; ++c) {
    const Result_Column& column = spec_.columns[static_cast<size_t>(c)];
    switch (column.width) {
      case Column_Width::Standard:
        break;
      case Column_Width::Number:
        grid_->setColumnWidth(c, number_width);
        break;
      case Column_Width::Text:
        grid_->setColumnWidth(c, column.thirds * third);
        // Alignment belongs to the items, so it reaches only cells that exist now; Set_Row copies
        // it to rows added later.
        for (int r = 0; r < grid_->rowCount(); ++r)
          if (QTableWidgetItem* item = grid_->item(r, c)) item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
      case Column_Width::Like_Control: {
        const QWidget* like = owner_ ? Find_Control(owner_, column.like.role, column.like.index) : nullptr;
        // A control 260 wide gives 240, one 70 wide gives 60, and a control that is not found also
        // gives 60.
        grid_->setColumnWidth(c, std::max(60, like ? like->width() - 20 : 0));
        break;
      }
    }
  }
  if (spec_.heading_row) grid_->setCurrentCell(-1, -1);
  // This is what makes Listed() false until the next Fill.
  grid_->setEnabled(false);
  if (command_) command_->setEnabled(false);
}

void Result_Grid::Fill(const std::vector<Result_Row>& rows) {
  if (!grid_) return;
  if (!spec_.heading_row) grid_->clearContents();
  // Without records the table is cut to its headings, unless the empty rows are to stay. In that
  // case the row count is left as it stands, so Make should have set it beforehand.
  if (!rows.empty() || !spec_.empty_rows_stay) Set_Rows(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    Set_Row(First_Row() + static_cast<int>(i), rows[i].cells, rows[i].index);
    // The five blanks leave some room after the longest text. Widths only grow here: a shorter
    // listing later does not narrow the column.
    for (size_t c = 0; c < spec_.columns.size() && c < rows[i].cells.size(); ++c)
      if (spec_.columns[c].fits_text) Widen(static_cast<int>(c), rows[i].cells[c] + "     ");
  }
  // Enabled even when there are no records, so an empty result still counts as listed and has its
  // section in the report.
  grid_->setEnabled(true);
}

void Result_Grid::Set_Row(int row, const std::vector<std::string>& cells, int index) {
  // The heading row is refused, so a record can't overwrite the captions.
  if (!grid_ || row < First_Row()) return;
  if (grid_->rowCount() <= row) grid_->setRowCount(row + 1);
  for (int c = 0; c < grid_->columnCount(); ++c) {
    // A record with fewer cells than columns leaves the rest blank; surplus cells are dropped.
    const std::string text = c < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(c)] : std::string();
    QTableWidgetItem* item = grid_->item(row, c);
    if (!item) {
      item = new QTableWidgetItem;
      // A row beyond those Make filled takes its alignment from the first record row, column by
      // column.
      if (const QTableWidgetItem* above = grid_->item(First_Row(), c))
        item->setTextAlignment(Qt::Alignment(above->textAlignment()));
      grid_->setItem(row, c, item);
    }
    item->setText(QString::fromStdString(text));
    // Put on every cell, though Row_Index and Sort_Rows read it from column 0 alone.
    item->setData(Qt::UserRole, index);
  }
}

// Rows gained this way have no items until Set_Row writes them; Cell reads them as empty text and
// Row_Index as 0.
void Result_Grid::Set_Rows(int rows) {
  if (grid_) grid_->setRowCount(First_Row() + rows);
}

void Result_Grid::Widen(int col, const std::string& text) {
  if (!grid_) return;
  const int wide = grid_->fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 8;
  if (wide > grid_->columnWidth(col)) grid_->setColumnWidth(col, wide);
}

int Result_Grid::Row_Index(int row) const {
  if (!Listed() || row < First_Row()) return 0;
  const QTableWidgetItem* item = grid_->item(row, 0);
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Qt also reports a widget as disabled while a parent is, so disabling the frame or the screen
// makes the list read as not listed.
bool Result_Grid::Listed() const { return grid_ && grid_->isEnabled(); }

Result_Grid_Listing Result_Grid::Listing() const {
  Result_Grid_Listing l;
  l.listed = Listed();
  // Taken from the table, while the captions come from the declaration: before Make the count is
  // 0, and Grid_Section then prints the title alone.
  l.columns = grid_ ? grid_->columnCount() : 0;
  for (const Result_Column& c : spec_.columns) l.captions.push_back(c.caption);
  for (int r = First_Row(); r < Row_Count(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < l.columns; ++c) cells.push_back(Cell(r, c));
    l.rows.push_back(std::move(cells));
  }
  l.report = spec_.report;
  return l;
}

std::string Result_Grid::Cell(int row, int col) const {
  const QTableWidgetItem* item = grid_ ? grid_->item(row, col) : nullptr;
  return item ? item->text().toStdString() : std::string();
}

// Reads the declared caption and not the cell, so it works the same whichever way the headings are
// shown.
std::string Result_Grid::Heading(int col) const {
  return col >= 0 && col < static_cast<int>(spec_.columns.size()) ? spec_.columns[static_cast<size_t>(col)].caption
                                                                  : std::string();
}

int Result_Grid::Row_Count() const { return grid_ ? grid_->rowCount() : 0; }

void Result_Grid::Restore(int row, int col) {
  // An empty brush gives the cell back the table's normal background.
  if (QTableWidgetItem* item = grid_->item(row, col); Is_Hilite(item)) item->setBackground(QBrush());
}

void Result_Grid::Hilit_Row(int row, bool clear_only) {
  if (!grid_) return;
  if (!clear_only && row == Hilited_Row) return;
  const int last = grid_->rowCount() - 1;
  const int first = First_Row();
  // A remembered row beyond a list that has since shrunk is the last one.
  if (Hilited_Row >= 0 && last >= first) {
    // If row 9 is remembered and the list now ends at row 4, row 4 is restored. The lower bound
    // keeps the heading out: a remembered 0 becomes row 1.
    const int old = std::clamp(Hilited_Row, first, last);
    for (int c = 0; c < grid_->columnCount(); ++c) Restore(old, c);
  }
  // Forgotten before the range test, so that a row outside the list leaves nothing highlighted.
  Hilited_Row = -1;
  if (clear_only || row < first || row > last) return;
  Hilited_Row = row;
  for (int c = 0; c < grid_->columnCount(); ++c)
    if (QTableWidgetItem* item = grid_->item(row, c); item && !Is_Hilite(item)) item->setBackground(Grid_Hilite_Cell);
}

void Result_Grid::Hilit_Col(int col, bool clear_only) {
  if (!grid_) return;
  if (clear_only && Hilited_Col < 0) return;
  if (!clear_only && col == Hilited_Col) return;
  const int columns = grid_->columnCount();
  // The row goes first: restored after the column was coloured, it would blank the cell where the
  // two cross. With clear_only the row number passed is not used.
  Hilit_Row(0, true);
  if (Hilited_Col >= 0 && columns > 0) {
    const int old = std::clamp(Hilited_Col, 0, columns - 1);
    // Starts at row 0, since the column's heading cell was coloured too.
    for (int r = 0; r < grid_->rowCount(); ++r) Restore(r, old);
  }
  Hilited_Col = -1;
  if (clear_only || col < 0 || col >= columns) return;
  Hilited_Col = col;
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (QTableWidgetItem* item = grid_->item(r, col); item && !Is_Hilite(item))
      item->setBackground(r < First_Row() ? Grid_Hilite_Fixed : Grid_Hilite_Cell);
}

// Copies the rows out, sorts the copies and writes texts and indices back into the same items.
// Colours and alignment therefore stay at their place in the table, and a highlighted row number
// may hold another record afterwards.
bool Result_Grid::Sort_Rows(int col, int order) {
  if (!grid_ || col < 0 || col >= grid_->columnCount()) return false;
  const int columns = grid_->columnCount();
  const bool numbers = col >= static_cast<int>(spec_.columns.size()) || spec_.columns[static_cast<size_t>(col)].number;
  struct Row {
    QStringList texts;
    int index = 0;
  };
  std::vector<Row> rows;
  for (int r = First_Row(); r < grid_->rowCount(); ++r) {
    Row row;
    for (int c = 0; c < columns; ++c) {
      const QTableWidgetItem* item = grid_->item(r, c);
      row.texts << (item ? item->text() : QString());
    }
    const QTableWidgetItem* first = grid_->item(r, 0);
    row.index = first ? first->data(Qt::UserRole).toInt() : 0;
    rows.push_back(row);
  }
  // Three-way comparison: two numbers by value, a number before a text, two texts by spelling. In
  // a number column "10", "abc", "9" comes out ascending as 9, 10, abc.
  auto compare = [col, numbers](const Row& a, const Row& b) {
    double x = 0, y = 0;
    const bool nx = numbers && Number_Cell(a.texts[col], x), ny = numbers && Number_Cell(b.texts[col], y);
    if (nx && ny) return x < y ? -1 : x > y ? 1 : 0;
    if (nx != ny) return nx ? -1 : 1;
    return a.texts[col].compare(b.texts[col], Qt::CaseInsensitive);
  };
  // Descending turns the test round instead of reversing the sorted list, which would also reverse
  // equal rows. The example above then gives abc, 10, 9, the texts first.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Row& a, const Row& b) { return order == 1 ? compare(a, b) < 0 : compare(a, b) > 0; });
  for (size_t i = 0; i < rows.size(); ++i)
    for (int c = 0; c < columns; ++c)
      if (QTableWidgetItem* item = grid_->item(First_Row() + static_cast<int>(i), c)) {
        item->setText(rows[i].texts[c]);
        item->setData(Qt::UserRole, rows[i].index);
      }
  return true;
}

// ---- the report's grid section ---------------------------------------------------------

namespace {

// The section's lines, each printed through `step`: the empty line, the title, the headings
// and the rows.
void Grid_Section(const Result_Grid_Listing& grid, const Grid_Print& print, std::int16_t& page,
                  const std::function<void(const std::function<void()>&)>& step) {
  if (!grid.listed) return;
  // Listed before the list had its columns, or with none to print: the title alone.
  if (grid.columns == 0 || (print.columns.empty() && grid.captions.empty())) {
    step([] { Print_Empty_Line(); });
    step([&] { Print_Wrapped(print.title, 0, page); });
    return;
  }
  // Without print columns of its own, the section prints each declared column under its caption,
  // all of equal weight.
  std::vector<Grid_Print_Column> printed = print.columns;
  if (printed.empty())
    for (int c = 0; c < static_cast<int>(grid.captions.size()); ++c) printed.push_back({"", {c}, 1});
  // The table under its title, by the report engine's one rule for tables: values whole,
  // texts wrapped at their blanks, columns as wide as their texts ask.
  Report_Table table;
  table.indent = "   ";
  for (const Grid_Print_Column& p : printed) {
    const int first = p.cells.empty() ? -1 : p.cells.front();
    const bool declared = first >= 0 && first < static_cast<int>(grid.captions.size());
    // A print column without a caption borrows that of the first grid column it joins, or stays
    // blank if that one has none declared.
    table.headings.push_back(!p.caption.empty() ? p.caption : declared ? grid.captions[static_cast<size_t>(first)] : std::string());
    table.weights.push_back(p.weight);
  }
  for (const std::vector<std::string>& cells : grid.rows) {
    std::vector<std::string> row;
    for (const Grid_Print_Column& p : printed) {
      // Joined cells share one printed column: "4" and "150" print as "4/150". A cell the row
      // lacks adds nothing, but its slash stays.
      std::string text;
      for (size_t k = 0; k < p.cells.size(); ++k) {
        if (k > 0) text += '/';
        const int c = p.cells[k];
        if (c >= 0 && c < static_cast<int>(cells.size())) text += cells[static_cast<size_t>(c)];
      }
      row.push_back(text);
    }
    table.rows.push_back(std::move(row));
  }
  step([] { Print_Empty_Line(); });
  step([&] { Print_Wrapped(print.title, 0, page); });
  Print_Table(table, page, step);
}

}  // namespace

// The listing is looked up by index when the row prints, not when it is made; an index without a
// listing prints nothing.
Report_Row Report_Result_Grid(int index, std::optional<Grid_Print> print) {
  Report_Row row;
  row.kind = Report_Kind::Custom;
  row.print = [index, print](const Calc_Print_Data& d, std::int16_t& page) {
    const auto grid = d.grids.find(index);
    if (grid == d.grids.end()) return;
    Grid_Section(grid->second, print ? *print : grid->second.report, page,
                 [](const std::function<void()>& line) { line(); });
  };
  return row;
}

Report_Row Report_Result_Grid_Lines(int index) {
  Report_Row row;
  row.kind = Report_Kind::Result_Grid;
  row.grid = index;
  return row;
}

// Works on the run's own page number, and hands each line to the run as a separate step.
void Print_Result_Grid(Report_Run& run, const Result_Grid_Listing& grid, const Grid_Print& print) {
  Grid_Section(grid, print, run.Page(), [&run](const std::function<void()>& line) { run.Step(line); });
}

bool Open_Row_Record(int kind, int index, bool select, const std::string& capacity) {
  Show_Device_Dialog(kind, select ? 1 : 0, index, "", "", capacity);
  // The flag is read after the dialog call, and only when taking the record was offered; -1 means
  // it was taken.
  return select && Dialog_Flag() == -1;
}

// ---- the frame's part ------------------------------------------------------------------

void Calc_Screen::Build_Result_Grids() {
  for (const Result_Grid_Spec& spec : spec_.result_grids) {
    auto grid = std::make_unique<Result_Grid>(spec);
    grid->Build(this);
    if (spec.frame >= 0) {
      auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, spec.frame));
      // A frame that is not found, or has no grid layout, gives null, and Place then does nothing.
      grid->Place(frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr);
    } else {
      grid->Place(Body_Layout());
    }
    if (spec.made_at_start) grid->Make();
    // Held by pointer, so what Result_Grid_Of returns stays valid while more grids are added.
    result_grids_.push_back(std::move(grid));
  }
}

// The first grid with the index wins; null when none has it. The screen keeps ownership.
Result_Grid* Calc_Screen::Result_Grid_Of(int index) const {
  for (const auto& grid : result_grids_)
    if (grid->Spec().index == index) return grid.get();
  return nullptr;
}

}  // namespace kx
