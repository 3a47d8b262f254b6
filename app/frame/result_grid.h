// A result grid: the list a calculation fills (the matching devices, valves, meters or
// stations), declared by a screen as a `result_grids` row. Its columns are declared (caption,
// width, number or text); the records fill it from a list, every cell of a row keeping the
// record's index (0 for an empty row); a row or a column is highlighted in the listing colours;
// rows sort on one column, whole rows moving with their indices; a click hands the row to the
// screen, which opens the record's data view and may take the record back; and the report
// prints the list as a section of its own. The frame builds the grid (with its list command
// and sort buttons) before the screen's Set_Up; the screen fills and empties it.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/calc_print_data.h"
#include "common/calc_outcome.h"

class QGridLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace kx {

class Calc_Screen;
class Report_Run;
struct Report_Row;

// Platform colour values of the highlight: 16768991 and 14671839 as BGR.
inline const QColor Grid_Hilite_Cell(223, 223, 255);
inline const QColor Grid_Hilite_Fixed(223, 223, 223);

enum class Column_Width {
  Standard,      // the grid's own column width
  Number,        // the width of "888888888.888"
  Text,          // `thirds` thirds of the grid's width, the texts flush left
  Like_Control,  // as wide as the control `like` less 20, at least 60 (the code list above it)
};

struct Result_Column {
  std::string caption;
  Column_Width width = Column_Width::Standard;
  // A number column sorts by value, its numbers before any texts; a text column sorts as
  // text without regard to case.
  bool number = true;
  int thirds = 1;
  Control_Ref like;
  bool fits_text = false;  // a listing widens the column to its longest text
};

struct Result_Grid_Spec {
  int index = 0;
  // The FRM the grid sits in, under its rows; -1 at the foot of the window.
  int frame = -1;
  std::vector<Result_Column> columns;
  // Headings in row 0 and the records from row 1; false: headings in the grid's header and
  // the records from row 0 (empty rows then hold no cells).
  bool heading_row = true;
  int empty_rows = 4;            // the rows of the empty list
  bool empty_rows_stay = false;  // a listing without records keeps them
  bool made_at_start = true;     // false: the screen makes the empty list (once it knows its columns)
  // The list command above the grid ("List Matching ..."), CMD(command); -1 none. It is
  // disabled with the empty list; the screen enables it when a listing may be made.
  int command = -1;
  std::string command_caption, command_tooltip;
  std::function<void(Calc_Screen&)> list;
  // The Z-A and A-Z buttons (CMD 17 and 18) above the grid, calling `sort` with order 0 or 1.
  bool sort_buttons = false;
  std::function<void(Calc_Screen&, int order)> sort;
  bool select_rows = false;     // a click selects the whole row
  bool enter_moves_on = false;  // Enter in the grid moves to the next control
  int min_height = 140;
  std::string tooltip;
  std::function<void(Calc_Screen&, int row, int col)> clicked;
  std::function<void(Calc_Screen&, int row, int col)> double_clicked;
  Grid_Print report;
};

// One listed record: its cells, column by column, and its index.
struct Result_Row {
  std::vector<std::string> cells;
  int index = 0;
};

class Result_Grid {
 public:
  Result_Grid() = default;
  explicit Result_Grid(Result_Grid_Spec spec) : spec_(std::move(spec)) {}
  const Result_Grid_Spec& Spec() const { return spec_; }

  // The grid (GRD) and, as declared, its list command and sort buttons; `place` puts them on
  // the screen (the frame's doing).
  void Build(Calc_Screen* owner);
  QTableWidget* grid() const { return grid_; }
  QPushButton* Command() const { return command_; }
  QWidget* Sort_Button(int order) const { return order == 0 ? descending_ : ascending_; }
  // Lays the command, the sort buttons and the grid out under a frame's rows or a body.
  void Place(QGridLayout* frame);
  void Place(QVBoxLayout* body);

  // The empty list: the headings and the declared empty rows (of index 0), the grid and its
  // command disabled.
  void Make();
  // The listed records, the grid enabled; columns that fit their text widen to it.
  void Fill(const std::vector<Result_Row>& rows);
  // Row `row` of the grid (the grid grows to hold it) with its cells and the record's index.
  void Set_Row(int row, const std::vector<std::string>& cells, int index);
  // Cuts or grows the grid to the headings and `rows` records.
  void Set_Rows(int rows);
  // Widens a column to the text when the text is wider.
  void Widen(int col, const std::string& text);
  // The grid row of the first record: 1 under a heading row, else 0.
  int First_Row() const { return spec_.heading_row ? 1 : 0; }
  // The index of the record in a grid row: 0 for a heading, an empty row or a grid out of use.
  int Row_Index(int row) const;
  // Whether a listing is shown.
  bool Listed() const;
  // What the report prints of it.
  Result_Grid_Listing Listing() const;
  std::string Cell(int row, int col) const;
  std::string Heading(int col) const;
  int Row_Count() const;

  // Highlight memory: the rows and columns last coloured (-1 none).
  int Hilited_Row = 0, Hilited_Col = 0;
  // Restores the remembered row; unless clear_only, colours `row` (a data row).
  void Hilit_Row(int row, bool clear_only);
  // Restores the remembered column (and the row); unless clear_only, colours `col`, its
  // heading grey.
  void Hilit_Col(int col, bool clear_only);
  // Sorts the records on `col`: 0 descending, 1 ascending, as the column is declared (an
  // undeclared column as numbers); equal cells keep their order. False (and nothing sorted)
  // when `col` is no column.
  bool Sort_Rows(int col, int order);

 private:
  void Restore(int row, int col);
  Result_Grid_Spec spec_;
  Calc_Screen* owner_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* command_ = nullptr;
  QWidget* descending_ = nullptr;
  QWidget* ascending_ = nullptr;
};

// The grid section of a report for a screen's result grid `index`: Print_Result_Grid's lines
// as one report row (a Custom row), with the grid's own `report` or the one given.
Report_Row Report_Result_Grid(int index, std::optional<Grid_Print> print = {});
// The same section as a Result_Grid row, a step per line, so that a retry after a printer
// fault reprints only the line that failed.
Report_Row Report_Result_Grid_Lines(int index);
// The same section inside a report a screen prints by hand, a step per line.
void Print_Result_Grid(Report_Run& run, const Result_Grid_Listing& grid, const Grid_Print& print);

// A row's record in the device view (kind as Show_Device_Request's), with its Select/Apply
// button when `select`; true when the record was taken with it.
bool Open_Row_Record(int kind, int index, bool select, const std::string& capacity = "");

}  // namespace kx
