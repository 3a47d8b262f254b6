// Grid printing's view of a table on screen: a QTableWidget's column widths, row heights and
// cell texts in twips, and the on-screen width of the sample alphabet in a window's font.
#pragma once

#include "report/engine/grid_print.h"

class QTableWidget;
class QWidget;

namespace kx {

class Table_Widget_Grid : public Print_Grid_Source {
 public:
  // Row 0 is the heading row (the horizontal header), rows 1.. the table's rows.
  explicit Table_Widget_Grid(const QTableWidget* table) : table_(table) {}
  double Column_Width_Twips(int column) const override;
  double Row_Height_Twips(int row) const override;
  std::string Cell_Text(int row, int column) const override;

 private:
  const QTableWidget* table_;
};

// The width of the 52-letter sample in the window's font, in twips: the divisor of
// Printer_Font_Ratio.
double Screen_Sample_Twips(const QWidget* window);

}  // namespace kx

namespace kx {

// Prints a table widget as a ruled table: the print settings applied, column 0 at the left of
// every page, the rows page by page under the title, headings and footer ("Page n Of N").
// With ask set, a table wider than the page is first asked about. Returns 0 when printed,
// 1 when the user declined the width question, -1 when cancelled (at the question or at the
// error prompt).
int Print_Table_Widget(const std::string& title, const std::string& title_word,
                       const QTableWidget* table, int ask);

}  // namespace kx
