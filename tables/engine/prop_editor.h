// The property-table editor's rules that need no window: the column layouts of the nine
// kinds, what a click on a cell does, committing an edit (with the pipe's inside diameter
// and wall thickness kept in step), the record operations, sorting, finding, highlighting,
// the table's clipboard text, the current table and the data-sheet documents.
//
// Every rule works on the tab's Table_Grid: row 0 the captions, column 0 the record number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "common/lists.h"
#include "common/notices.h"
#include "tables/engine/records.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_grid.h"

namespace kx {

// ---- colours (0xRRGGBB)
inline constexpr std::int32_t Colour_Yellow = 0xFFFF00;        // a calculated cell
inline constexpr std::int32_t Colour_Light_Grey = 0xDFDFDF;    // fixed cell of a highlight
inline constexpr std::int32_t Colour_Light_Blue = 0xDFDFFF;    // ordinary cell of a highlight
inline constexpr std::int32_t Colour_Light_Yellow = 0xFFFF80;  // calculated cell of a highlight

// ---- column layouts
// The widths every layout is measured in, from the letter width w (twips): U = 11 w and
// V = 21 w rounded, halves to even; the fractional multiples of U rounded the same way.
struct Width_Measures {
  float w = 0;
  int U = 0, V = 0, U1_25 = 0, U1_5 = 0, U1_75 = 0, U2 = 0, U2_25 = 0, U2_5 = 0, U4 = 0;
};
Width_Measures Width_Measures_Of(float letter_width);

// The width of a text in the editor's font, in twips.
using Text_Width_Fn = std::function<double(const std::string& text)>;
// The width of the 52 letters divided by 52, as a Single.
float Letter_Width(const Text_Width_Fn& text_width);

// Builds the kind's columns: captions, widths, data alignments and (meter) the field ids.
// The rows and their texts stay; a grid of another column count gets the kind's count,
// except a meter grid rebuilt with set_cols false, which keeps its count.
void Make_Kind_Header(Table_Kind kind, Table_Grid& grid, const Text_Width_Fn& text_width,
                      bool set_cols = true);
// The column of a meter field id; -1 for an id no column carries.
int Meter_Field_Column(const Table_Grid& meter_grid, int field_id);
// The field id of a meter column; the column itself for a grid without ids.
int Field_Id_Of(const Table_Grid& grid, int col);
// Gives every pipe row's "Inside Dia" cell its yellow (pipe grids only).
void Colour_Calculated_Cells(Table_Kind kind, Table_Grid& grid);

// ---- column-layout files: one width a line, column 0 first
std::string Column_Layout_File(int tab);
// Applies a layout file: the value of each line to its column; columns past the last line
// take the last value read; 0 becomes 1. A missing file changes nothing.
void Apply_Column_Layout(Table_Grid& grid, const std::string& path);
// " 1215 " a line; a column narrower than 2 twips is written as 0. Errors are ignored.
void Write_Column_Layout(const Table_Grid& grid, const std::string& path);
// The grid's default width for a column shown again (the width the kind's builder gives it).
int Default_Column_Width(Table_Kind kind, int col, const Text_Width_Fn& text_width);

// ---- cell rules
enum class Cell_Action { Refuse, Text, List, Flag, Mark };
enum class List_Source { None, Unit, Option, Equip, Unit_After_Blank, Fitting_Group };
struct Cell_Rule {
  Cell_Action action = Cell_Action::Text;
  List_Source source = List_Source::None;
  std::string keyword;
};
// What a click on a data cell of the column does (the meter by the column's field id).
Cell_Rule Cell_Rule_Of(Table_Kind kind, const Table_Grid& grid, int col);
// The entries a list cell offers.
List_Entries Cell_List_Entries(const Cell_Rule& rule);
// The fitting grid's sizing groups: "None", "Termination", "Connection", "Any", "Group-1"
// to "Group-100".
List_Entries Fitting_Group_Entries();
// A flag flips "Yes" (exact) to "No", anything else to "Yes"; a mark "X" to "" and back.
std::string Flip_Flag(const std::string& text);
std::string Flip_Mark(const std::string& text);

// Writes an edit into a data cell (cut at a NUL, else right-trimmed) and, on the pipe grid,
// recalculates the inside diameter after an edit of the outside diameter or the wall, or the
// wall after an edit of the inside diameter. old_text is the cell's text before the edit.
// A refused edit's message is added to `found`.
void Commit_Cell(Table_Kind kind, Table_Grid& grid, int row, int col, const std::string& text,
                 const std::string& old_text, Notices& found);
// The pipe's inside diameter from the row's outside diameter and wall; false after the
// message about a diameter at or below zero, when the edited cell gets back old_text.
bool Update_ID(Table_Grid& grid, int row, int edit_col, const std::string& old_text, Notices& found);
// The pipe's wall from its diameters; a negative wall puts old_text back into "Inside Dia".
bool Update_Wall_T(Table_Grid& grid, int row, const std::string& old_text);

// ---- record operations
// Column 0 of rows from..last := the row number.
void Renumber(Table_Grid& grid, int from = 1);
// Mode 0 adds a copy of the last row at the end, mode 1 inserts a copy of the row above the
// current one (of row 1 when the current row is 1) at the current row. Returns the new row.
int Add_Record(Table_Kind kind, Table_Grid& grid, int mode, int current_row);
// Removes the current row (row 1 when below 1) and renumbers; returns the row removed.
int Del_Record(Table_Grid& grid, int current_row);
// Moves row `from` (2 or more) to row `to`; false when nothing moved.
bool Move_Row(Table_Kind kind, Table_Grid& grid, int from, int to);
// "Display" on every tab, "Use When Sizing" on the pipe tab.
bool Is_Flag_Column(Table_Kind kind, int col);
// Every flag of the column inverted ("No" to "Yes", anything else to "No"), or set to "No".
// False, with nothing changed, on a column that holds no flags.
bool Swap_YesNo(Table_Kind kind, Table_Grid& grid, int col);
bool Swap_Yes(Table_Kind kind, Table_Grid& grid, int col);

// ---- sorting
// Sorts data rows 1..last by columns first_col..last_col (leftmost key first): a value that
// reads as a number by its value, others as text, numbers before texts. Order 1 ascending,
// 0 descending. Whole rows move with their colours; equal keys keep their order.
void Sort_Rows(Table_Grid& grid, int order, int first_col, int last_col);

// ---- finding
struct Find_State {
  std::string Find_Text;  // the last search text, as typed less trailing blanks
  int Find_Tab = 0;
  int Found_Row = 0;
};
Find_State& Find_Globals();
// The find dialog's controls: its frame, the box of the code looked for and its buttons, whose
// number FIND_VAL takes.
namespace findval {
inline constexpr int Frame = 0;                                  // FRM
inline constexpr int Code = 0;                                   // DAT
inline constexpr int Find_First = 0, Cancel = 1, Find_Next = 2;  // CMD
}  // namespace findval
// The search of the find dialog: Find_First from row 1, Find_Next from the row after Found_Row,
// wrapping once. Returns the row found (also kept in Found_Row), or 0 after "No Matching
// Record Found..." (a warning in `found`).
int FIND_VAL(const Table_Grid& grid, const std::string& box_text, int button, Notices& found);

// ---- highlighting
struct Highlight_State {
  int row = -1;
  int col = -1;
};
// Clears the tab's row highlight (clear_only) or moves it to the current row. Returns 1 when
// the view-data-sheet command should show, 0 when it should hide, -1 when unchanged.
int Hilit_Row(Table_Grid& grid, Highlight_State& state, int current_row, bool clear_only);
void Hilit_Col(Table_Grid& grid, Highlight_State& state, int current_col, bool clear_only);

// ---- clipboard text
// Every row, captions first, cells joined with tabs, each line ending CR LF.
std::string Table_Text(const Table_Grid& grid);
// Inserts the text's lines after the current row. Returns the rows inserted, or -1 when the
// paste stopped before any change (a first line without a tab, or the question about the
// number of items answered No). The error about a line without a tab is told and the question
// asked through the dialogue. The rows pasted before a later line without a tab stay, and
// are renumbered like any paste. On the pipe grid new_current becomes the last pasted row
// (whose "Inside Dia" is then the current cell); otherwise it stays the current row.
int Paste_Table_Text(Table_Kind kind, Table_Grid& grid, int current_row, const std::string& text,
                     int& new_current, Calc_Dialogue& dialogue);

// ---- current table and data sheets
const char* Kind_Word(Table_Kind kind);       // "Pipe" ... "Excess Flow Valve (EFV)"
const char* Spec_Subfolder(Table_Kind kind);  // "pipe/" ...
// True when the file lies directly in the Properties folder (compared as the file system does,
// letter case included).
bool In_Properties_Dir(const std::string& path);
// Makes the file the current table of its kind; the message saying so is added to `found`.
void Set_Current(Table_Kind kind, const std::string& table_file, Notices& found);
// Opens the data-sheet document of the highlighted row through open_document; only a
// bare file name ending ".pdf" in the kind's subfolder is handed on. What fails is added to
// `found`.
void View_Spec(Table_Kind kind, const Table_Grid& grid, int highlighted_row,
               const std::function<bool(const std::string& path)>& open_document, Notices& found);

}  // namespace kx
