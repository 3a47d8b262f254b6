#include "report/qt/grid_source.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableWidget>

#include "common/globals.h"

namespace kx {

namespace {
double Twips_X(const QWidget* w) { return 1440.0 / std::max(1, w->logicalDpiX()); }
double Twips_Y(const QWidget* w) { return 1440.0 / std::max(1, w->logicalDpiY()); }
}  // namespace

double Table_Widget_Grid::Column_Width_Twips(int column) const {
  if (column < 0 || column >= table_->columnCount() || table_->isColumnHidden(column)) return 0;
  return table_->columnWidth(column) * Twips_X(table_);
}

double Table_Widget_Grid::Row_Height_Twips(int row) const {
  if (row == 0) return table_->horizontalHeader()->height() * Twips_Y(table_);
  if (row - 1 >= table_->rowCount()) return 0;
  return table_->rowHeight(row - 1) * Twips_Y(table_);
}

std::string Table_Widget_Grid::Cell_Text(int row, int column) const {
  if (row == 0) {
    const QTableWidgetItem* header = table_->horizontalHeaderItem(column);
    return header ? header->text().toStdString() : std::string();
  }
  const QTableWidgetItem* item = table_->item(row - 1, column);
  return item ? item->text().toStdString() : std::string();
}

double Screen_Sample_Twips(const QWidget* window) {
  QFontMetricsF fm(window->font(), const_cast<QWidget*>(window));
  return fm.horizontalAdvance(QString::fromStdString(Width_Sample_Text)) * Twips_X(window);
}

}  // namespace kx
