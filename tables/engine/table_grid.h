// The table editor's grids as the file layer sees them: rows of cell texts (row 0 the
// captions, column 0 the row number), with the per-tab file name, lock and read-only flags,
// and the conversion of every kind's rows to and from its current file record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/notices.h"
#include "tables/engine/records.h"

namespace kx {

// Data alignment of a grid column (the caption cell of every column but 0 is left-aligned).
enum class Cell_Align { Left, Center, Right };

// A cell's own background as 0xRRGGBB; Default_Colour when it carries none.
inline constexpr std::int32_t Default_Colour = -1;

class Table_Grid {
 public:
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  void Set_Cols(int cols);
  void Set_Rows(int rows);         // adds blank rows or drops rows at the end
  void Insert_Row(int index);      // a blank row at index
  void Remove_Row(int index);      // nothing for an index outside the rows
  std::string& Cell(int row, int col);
  const std::string& Cell(int row, int col) const;
  std::vector<int> field_numbers;  // meter grid: the record field of every column

  // Cell backgrounds move with their rows; blank rows and columns carry none.
  std::int32_t Colour(int row, int col) const;
  void Set_Colour(int row, int col, std::int32_t rgb);
  // Column widths in twips and data alignments, one per column (0 wide: hidden).
  std::vector<int> widths;
  std::vector<Cell_Align> aligns;

 private:
  int cols_ = 0;
  std::vector<std::vector<std::string>> cells_;
  std::vector<std::vector<std::int32_t>> colours_;
};

// What a read could not hold: the rows past Max_Table_Rows, with the rows it placed and its
// file (the editor says so; no row is cut in silence).
struct Rows_Left_Out {
  std::string path;
  int placed = 0;
  long long left_out = 0;
};

struct Table_Tab {
  Table_Grid grid;
  std::string file_name;  // Table_File_Name
  int locked = 0;         // Table_Locked
  int read_only = 0;      // Table_Read_Only
  Rows_Left_Out overflow;  // of the last read; left_out 0 when every row was placed
  // What the file operations on the tab found (read errors, damage, counts), in order, for
  // the editor to show and clear.
  Notices notices;
};

// Gives the grid its columns and captions (row 0) and, for the meter grid, the field number
// of every column; the grid keeps one row, the captions.
void Make_Header(Table_Kind kind, Table_Grid& grid);

// Shortest decimal text of a Single (at most 7 significant digits) and of a Double (at most
// 15), with the locale's decimal symbol, in the plain form (General_Number_Text).
std::string General_Number(float value);
std::string General_Number_Double(double value);
// The cell text of a record's Single in the general form; a value that is no number (NaN or
// an infinity, as the bytes of a damaged record give) leaves the cell empty and is counted.
std::string General_Number_Cell(float value);

// The numbers of records that were no numbers since the count was last reset: the rows that
// hold them show those cells empty, and the table reader reports the table as damaged.
int& Damaged_Number_Cells();

// One grid row into a record of the kind's current layout and back (the cell texts as the
// editor shows them). Encode gives the record's bytes.
std::string Row_To_Record_Bytes(Table_Kind kind, const Table_Grid& grid, int row);
void Record_Bytes_To_Row(Table_Kind kind, std::string_view record, Table_Grid& grid, int row);

// The sizing-group cell of a pipe or fitting row as stored: the number after the first "-"
// (1 without one), minus 1, rounded halves to even, held to the Integer range.
std::int16_t Sizing_Group_Of(const std::string& cell);

}  // namespace kx
