// The grid of a listing screen (the MatchMakers): headings in row 0, one row per listed record,
// every cell of a row keeping the record's index (0 for an empty row), a row or a column
// highlighted in the listing colours, and rows sorted on one column as numbers or as text,
// whole rows moving with their indices. Each screen keeps its own click order and messages;
// the highlight memory lives here.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <vector>

class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace kx {

// Platform colour values of the highlight: 16768991 and 14671839 as BGR.
inline const QColor Grid_Hilite_Cell(223, 223, 255);
inline const QColor Grid_Hilite_Fixed(223, 223, 223);

class Result_Grid {
 public:
  // The grid (GRD) and its two sort buttons (CMD 17 descending, CMD 18 ascending) at the foot
  // of `body`; `sort(order)` runs on a sort button.
  void Build(QWidget* owner, QVBoxLayout* body, const QString& tooltip);
  QTableWidget* grid() const { return grid_; }
  QWidget* Sort_Button(int order) const { return order == 0 ? descending_ : ascending_; }

  // The empty list: the headings and four empty rows of index 0, disabled. Column widths:
  // number columns the width of "888888888.888", `text_columns` a third of the grid (the
  // last of them `last_text_factor` times that).
  void Make(const std::vector<std::string>& headings, const std::vector<int>& text_columns, int last_text_factor);
  // Row `row` (from 1; the grid grows to hold it) with its cells and the record's index.
  void Set_Row(int row, const std::vector<std::string>& cells, int index);
  // Cuts or grows the grid to the heading and `rows` rows.
  void Set_Rows(int rows);
  // Widens a column to the text when the text is wider.
  void Widen(int col, const std::string& text);
  int Row_Index(int row) const;
  std::string Cell(int row, int col) const;
  int Row_Count() const;

  // Highlight memory: the rows and columns last coloured (-1 none).
  int Hilited_Row = 0, Hilited_Col = 0;
  // Restores the remembered row; unless clear_only, colours `row` (a data row).
  void Hilit_Row(int row, bool clear_only);
  // Restores the remembered column (and the row); unless clear_only, colours `col`, its
  // heading grey.
  void Hilit_Col(int col, bool clear_only);
  // Sorts rows 1.. on `col`: 0 descending, 1 ascending. Numbers compare by value and come
  // before texts; texts compare without regard to case; equal cells keep their order. False
  // (and nothing sorted) when `col` is no column.
  bool Sort_Rows(int col, int order);

 private:
  void Restore(int row, int col);
  QTableWidget* grid_ = nullptr;
  QWidget* descending_ = nullptr;
  QWidget* ascending_ = nullptr;
};

}  // namespace kx
