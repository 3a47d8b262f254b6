// A table of inputs on a calculation screen: rows of texts under a header whose measured
// columns carry a unit chosen from a list over the header. The unit changes the caption,
// never the values: a column's texts are read in its unit by the calculation. Rows are added
// at the end, inserted, deleted and moved (a pick of the new place, no waiting loop); a cell
// is edited in place by a text box or a list of equipment codes. The frame builds one per
// `grids` row of the declaration and writes it to files as a counted block of rows.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <string>
#include <vector>

#include "common/input_rules.h"

class QComboBox;
class QLabel;

namespace kx {

enum class Grid_Editor { None, Text, Code_List };

// A data column (the row-number column 0 is not declared).
struct Grid_Column {
  std::string caption;  // "Length, ": followed by its unit slot's text when it has one
  int unit = -1;        // the unit slot; -1 none (a click on the header edits the current cell)
  Grid_Editor editor = Grid_Editor::Text;
  std::string code_list;  // Code_List: the equipment keyword ("PIPE")
  std::string new_text;   // the text of the first row of an empty grid
  // An added row continues the times of the rows above: one row t doubles it, more add the
  // last step; a negative result repeats the last time.
  bool extrapolated = false;
  // What Calculate holds a cell to, as it holds a field: the kind its unit's class gives (a
  // length not below zero, an elevation with an atmosphere), or the one declared where no unit
  // tells it, in `unit_text` (an efficiency in "%"). A code list's cell is a code unless a
  // number is typed into it. An empty cell is the calculation's default.
  Value_Kind kind = Value_Kind::By_Unit;
  std::string unit_text;
};

// A unit several columns may share (both elevations of a segment).
struct Grid_Unit {
  std::string keyword;       // the unit list ("LUS")
  std::string default_text;  // "Feet"
  int units_label = -1;      // UNITS(n) of the screen that repeats the unit (a field in that unit)
  // The unit of the screen's UNIT_LST(n), which the columns are read in (the Purge Test's supply
  // pressures, in the unit of its supply pressure): shown in the header, with no list of its own.
  int follows_list = -1;
};

struct Input_Grid_Spec {
  int index = 0;  // GRD(index)
  int frame = 0;  // the FRM it sits in
  std::string number_caption;  // column 0: "Segment"
  std::vector<Grid_Column> columns;
  std::vector<Grid_Unit> units;
  // A chained pair of columns: the `chain_in` cell of a row repeats the `chain_out` cell of the
  // row above it (yellow), kept when rows are added, deleted, moved and when `chain_out` is
  // entered (a segment's inlet elevation is the outlet elevation of the one before).
  int chain_out = -1;
  int chain_in = -1;
};

class Calc_Grid;

// The in-cell editors: a text box, or a list of codes that takes a choice at once.
class Grid_Delegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit Grid_Delegate(Calc_Grid* grid);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* Open_Editor() const { return open_; }

 private:
  Calc_Grid* grid_;
  mutable QPointer<QWidget> open_;
};

class Calc_Grid : public QTableWidget {
  Q_OBJECT

 public:
  explicit Calc_Grid(Input_Grid_Spec spec, QWidget* parent = nullptr);
  const Input_Grid_Spec& Spec() const { return spec_; }

  // Data rows are 1 to Data_Rows(), data columns 1 to Data_Columns().
  int Data_Rows() const { return rowCount(); }
  int Data_Columns() const { return static_cast<int>(spec_.columns.size()); }
  std::string Cell(int row, int col) const;
  void Set_Cell(int row, int col, const std::string& text);
  // The current data row (0 none).
  int Current_Row() const { return currentRow() + 1; }
  void Set_Current(int row, int col);

  const std::string& Unit(int slot) const { return units_[static_cast<size_t>(slot)]; }
  // A unit taken: captions and widths follow, values stay.
  void Set_Unit(int slot, const std::string& text);
  // Captions and widths; with reset the grid also loses every row.
  void Make_Header(bool reset);
  // Every cell, row by row, and the rows from such a list (columns beyond the grid dropped).
  std::vector<std::string> Cells() const;
  void Set_Rows(const std::vector<std::string>& cells, int columns);

  // The row commands. style 0 adds after the last row, 1 inserts before the current row.
  void Add_Record(int style);
  void Del_Record();
  // The current row moves to the row picked next; Moving() while the pick is awaited.
  void Move_Record();
  bool Moving() const { return move_from_ > 0; }
  void Cancel_Move();
  // The highlight on the current row (clear: only taken away).
  void Hilit_Row(bool clear);
  int Hilit() const { return hilit_; }

  // The open editor is taken back (save: its text into its cell) or dropped.
  void Hide_Edit(bool save);
  // The unit list over a column's header (a column with a unit); the pick is taken at once.
  void Open_Unit_List(int col);
  QComboBox* Unit_List() const { return unit_list_; }
  // Row buttons Add, Insert, Delete, Move, for the frame to place beside the grid.
  QWidget* Row_Buttons();

  // The colours a cell shows (for tests and the report): "yellow", "pale yellow", "light blue",
  // "light grey" or "".
  std::string Cell_Colour(int row, int col) const;
  bool Linked(int row, int col) const;

  // Why a new row of a column with extrapolated times gets its time.
  static float Extrapolated_Time(const std::vector<float>& times);

 signals:
  // An editor closed, a unit taken or a row command run: the results are stale.
  void Changed();
  // Rows added, deleted, moved or read: what depends on the row count follows.
  void Rows_Changed();

 protected:
  void Cell_Taken(int row, int col);
  friend class Grid_Delegate;

 private:
  void Number_Rows();
  void Relink(int row);  // the chain cell of row from the row above
  void Paint_Row(int row);
  void Recolour_Links();
  void Current_Changed(int row, int previous_row);
  void Header_Clicked(int col);
  QTableWidgetItem* Item(int row, int col);

  Input_Grid_Spec spec_;
  std::vector<std::string> units_;
  Grid_Delegate* delegate_ = nullptr;
  QComboBox* unit_list_ = nullptr;
  int unit_col_ = 0;
  int hilit_ = -1;
  int move_from_ = 0;
  bool adding_ = false;
  bool quiet_ = false;
  QWidget* buttons_ = nullptr;
};

}  // namespace kx
