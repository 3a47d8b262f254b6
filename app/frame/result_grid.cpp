#include "app/frame/result_grid.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/frame/controls.h"

namespace kx {

namespace {

bool Number_Cell(const QString& text, double& value) {
  bool ok = false;
  value = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
  return ok;
}

bool Is_Hilite(const QTableWidgetItem* item) {
  if (!item || item->background().style() == Qt::NoBrush) return false;
  const QColor c = item->background().color();
  return c == Grid_Hilite_Cell || c == Grid_Hilite_Fixed;
}

}  // namespace

void Result_Grid::Build(QWidget* owner, QVBoxLayout* body, const QString& tooltip) {
  grid_ = new QTableWidget(owner);
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setToolTip(tooltip);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setMinimumHeight(140);
  auto* descending = new QPushButton(QStringLiteral("Z-A"), owner);
  auto* ascending = new QPushButton(QStringLiteral("A-Z"), owner);
  Tag_Control(descending, Role::CMD, 17);
  Tag_Control(ascending, Role::CMD, 18);
  descending->setToolTip(QStringLiteral("Click To Sort In Descending (Z to A) Order"));
  ascending->setToolTip(QStringLiteral("Click To Sort In Ascending (A to Z) Order"));
  descending->setAutoDefault(false);
  ascending->setAutoDefault(false);
  descending_ = descending;
  ascending_ = ascending;
  auto* icons = new QHBoxLayout;
  icons->addStretch();
  icons->addWidget(descending);
  icons->addWidget(ascending);
  if (body) {
    body->addLayout(icons);
    body->addWidget(grid_);
  }
}

void Result_Grid::Make(const std::vector<std::string>& headings, const std::vector<int>& text_columns,
                       int last_text_factor) {
  if (!grid_) return;
  const int columns = static_cast<int>(headings.size());
  grid_->clear();
  grid_->setColumnCount(columns);
  grid_->setRowCount(5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(r == 0 ? QString::fromStdString(headings[static_cast<size_t>(c)]) : QString());
      item->setData(Qt::UserRole, 0);
      grid_->setItem(r, c, item);
    }
  const int number_width = grid_->fontMetrics().horizontalAdvance(QStringLiteral("888888888.888")) + 8;
  const int text_width = std::max(60, grid_->viewport()->width() / 3);
  for (int c = 0; c < columns; ++c) grid_->setColumnWidth(c, number_width);
  for (size_t i = 0; i < text_columns.size(); ++i) {
    const int factor = i + 1 == text_columns.size() ? last_text_factor : 1;
    grid_->setColumnWidth(text_columns[i], factor * text_width);
    for (int r = 0; r < 5; ++r)
      if (QTableWidgetItem* item = grid_->item(r, text_columns[i]))
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  grid_->setCurrentCell(-1, -1);
  grid_->setEnabled(false);
}

void Result_Grid::Set_Row(int row, const std::vector<std::string>& cells, int index) {
  if (!grid_ || row < 1) return;
  if (grid_->rowCount() <= row) grid_->setRowCount(row + 1);
  for (int c = 0; c < grid_->columnCount(); ++c) {
    const std::string text = c < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(c)] : std::string();
    QTableWidgetItem* item = grid_->item(row, c);
    if (!item) {
      item = new QTableWidgetItem;
      if (const QTableWidgetItem* above = grid_->item(1, c)) item->setTextAlignment(Qt::Alignment(above->textAlignment()));
      grid_->setItem(row, c, item);
    }
    item->setText(QString::fromStdString(text));
    item->setData(Qt::UserRole, index);
  }
}

void Result_Grid::Set_Rows(int rows) {
  if (grid_) grid_->setRowCount(rows + 1);
}

void Result_Grid::Widen(int col, const std::string& text) {
  if (!grid_) return;
  const int wide = grid_->fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 8;
  if (wide > grid_->columnWidth(col)) grid_->setColumnWidth(col, wide);
}

int Result_Grid::Row_Index(int row) const {
  const QTableWidgetItem* item = grid_ ? grid_->item(row, 0) : nullptr;
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

std::string Result_Grid::Cell(int row, int col) const {
  const QTableWidgetItem* item = grid_ ? grid_->item(row, col) : nullptr;
  return item ? item->text().toStdString() : std::string();
}

int Result_Grid::Row_Count() const { return grid_ ? grid_->rowCount() : 0; }

void Result_Grid::Restore(int row, int col) {
  if (QTableWidgetItem* item = grid_->item(row, col); Is_Hilite(item)) item->setBackground(QBrush());
}

void Result_Grid::Hilit_Row(int row, bool clear_only) {
  if (!grid_) return;
  if (!clear_only && row == Hilited_Row) return;
  const int last = grid_->rowCount() - 1;
  // A remembered row beyond a list that has since shrunk is the last one.
  if (Hilited_Row >= 0 && last >= 1) {
    const int old = std::clamp(Hilited_Row, 1, last);
    for (int c = 0; c < grid_->columnCount(); ++c) Restore(old, c);
  }
  Hilited_Row = -1;
  if (clear_only || row < 1 || row > last) return;
  Hilited_Row = row;
  for (int c = 0; c < grid_->columnCount(); ++c)
    if (QTableWidgetItem* item = grid_->item(row, c); item && !Is_Hilite(item)) item->setBackground(Grid_Hilite_Cell);
}

void Result_Grid::Hilit_Col(int col, bool clear_only) {
  if (!grid_) return;
  if (clear_only && Hilited_Col < 0) return;
  if (!clear_only && col == Hilited_Col) return;
  const int columns = grid_->columnCount();
  Hilit_Row(0, true);
  if (Hilited_Col >= 0 && columns > 0) {
    const int old = std::clamp(Hilited_Col, 0, columns - 1);
    for (int r = 0; r < grid_->rowCount(); ++r) Restore(r, old);
  }
  Hilited_Col = -1;
  if (clear_only || col < 0 || col >= columns) return;
  Hilited_Col = col;
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (QTableWidgetItem* item = grid_->item(r, col); item && !Is_Hilite(item))
      item->setBackground(r == 0 ? Grid_Hilite_Fixed : Grid_Hilite_Cell);
}

bool Result_Grid::Sort_Rows(int col, int order) {
  if (!grid_ || col < 0 || col >= grid_->columnCount()) return false;
  const int columns = grid_->columnCount();
  struct Row {
    QStringList texts;
    int index = 0;
  };
  std::vector<Row> rows;
  for (int r = 1; r < grid_->rowCount(); ++r) {
    Row row;
    for (int c = 0; c < columns; ++c) {
      const QTableWidgetItem* item = grid_->item(r, c);
      row.texts << (item ? item->text() : QString());
    }
    row.index = Row_Index(r);
    rows.push_back(row);
  }
  auto compare = [col](const Row& a, const Row& b) {
    double x = 0, y = 0;
    const bool nx = Number_Cell(a.texts[col], x), ny = Number_Cell(b.texts[col], y);
    if (nx && ny) return x < y ? -1 : x > y ? 1 : 0;
    if (nx != ny) return nx ? -1 : 1;
    return a.texts[col].compare(b.texts[col], Qt::CaseInsensitive);
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Row& a, const Row& b) { return order == 1 ? compare(a, b) < 0 : compare(a, b) > 0; });
  for (size_t i = 0; i < rows.size(); ++i)
    for (int c = 0; c < columns; ++c)
      if (QTableWidgetItem* item = grid_->item(static_cast<int>(i) + 1, c)) {
        item->setText(rows[i].texts[c]);
        item->setData(Qt::UserRole, rows[i].index);
      }
  return true;
}

}  // namespace kx
