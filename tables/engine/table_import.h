// Reading older table files and lists into the table editor's grids: the one frame every
// importer runs in (file forms, record count, placement of the rows), the shared cell rules,
// and the installation of the importers into the file layer (Set_Table_Importer).
//
// An importer is a layout: its file form, record length, failure rule and a fill function
// that writes one record into one grid row in the kind's current columns. Import_Old_Table
// does everything else, so that an importer of another kind plugs in with a layout and one
// Set_Table_Importer call (see Install_Table_Importers).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tables/engine/records.h"
#include "tables/engine/table_grid.h"

namespace kx {

// Puts records into a grid by the editor's reading pattern. Start row 0 replaces the rows;
// a start row s of 1 or more inserts in front of row s, or appends when s is the row count.
// Without any record an open leaves one blank row numbered "1" and a merge changes nothing.
// A grid without columns first gets the kind's header.
class Row_Placer {
 public:
  Row_Placer(Table_Kind kind, Table_Grid& grid, int start_row, bool any_record);
  // Adds (or inserts) the next row, writes its number into column 0, returns its index; -1
  // (the row counted as left out) once the grid holds Max_Table_Rows rows.
  int Next();
  // Renumbers the rows below an inserted block.
  void Finish();
  int Placed() const { return placed_; }
  int Left_Out() const { return left_out_; }

 private:
  Table_Grid& grid_;
  int row_ = 0;
  bool insert_ = false;
  int placed_ = 0;
  int left_out_ = 0;
};

// Records what a read of `path` could not hold into the tab: the placer's rows left out and
// the file's records past the 16-bit record numbers (`beyond`).
void Note_Rows_Left_Out(Table_Tab& tab, const std::string& path, const Row_Placer& place, long long beyond);

// How an older file holds its records.
enum class Old_File_Form {
  Table,        // version 5: record 1 the header (tag, lock), the rows from record 2
  List,         // version-4 list without a tag: the rows from byte 0
  Tagged_List,  // version-4 list with a 4-character tag: the rows from byte 4
};

struct Old_Layout {
  Old_File_Form form = Old_File_Form::Table;
  int length = 0;  // record length in bytes
  // The pipe importers skip what fails: a file that cannot be read counts as empty. The
  // others stop at once and leave the grid as it was.
  bool skip_failures = false;
  // Writes one record (its bytes, possibly fewer than the length at the file's end) into
  // grid row `row`; path is the file's full name.
  std::function<void(std::string_view record, Table_Grid& grid, int row, const std::string& path)> fill;
};

// Imports the file into the tab's grid by the layout. A file whose length is not a whole
// number of records is read as far as it goes (a part record's missing bytes read as NUL
// or 0) and reported as damaged. An untagged list that begins with an exchange-list tag
// ("KX54", "DZ54") is refused with the kind's unsupported-format message. The messages go
// to the tab's notices.
// Returns the number of rows placed.
int Import_Old_Table(Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path,
                     const Old_Layout& layout);

// "Unsupported Pipe Properties Table Format..." and its siblings.
std::string Unsupported_Format_Message(Table_Kind kind);
// The message of a table file cut off or of another layout, after its rows were read (added
// to the tab's notices).
void Report_Damaged_Table(Table_Tab& tab, const std::string& path);
// The message of a table file with records whose numbers are no numbers, after its rows were
// read with those cells left empty.
void Report_Damaged_Numbers(Table_Tab& tab, const std::string& path);

// Shared cell rules of the importers.
// "Imported From KX 4.0 <Kind> Table - " + the file's name without its folder.
std::string Version4_Marker(std::string_view kind_word, const std::string& path);
// The nominal size at the start of a version-4 code: a number with its fraction ("2 1/2 TEE"
// 2.5, "1/2 L-90" 0.5, "1-1/2 TEE" 1.5, "1 V-BALL 75%" 1), 0 without a leading number.
double Leading_Size(std::string_view code);

// Registers every importer of older versions and lists with the file layer (again on a
// second call, replacing any other importer of the same kind and tag).
void Install_Table_Importers();

}  // namespace kx
