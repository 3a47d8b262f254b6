// The table editor's file layer: reading a table file of any kind into a tab's grid (with
// its version dispatch), writing a grid as a current table file, the open/save/merge
// command, record extraction and the exchange-list export.
//
// Saving never loses a table: the new file is written beside the old one and only then
// renamed over it, after the old file was copied to its ".bak"; a failed write is reported
// and leaves the old file as it was. A backup that cannot be made (its name taken by a
// folder, a read-only file, a loop of links) is reported with what is in the way, and the
// table is saved all the same.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/calc_file_io.h"
#include "tables/engine/records.h"
#include "tables/engine/table_grid.h"

namespace kx {

// Reads a table file of the kind into the grid: start row 0 replaces the rows; a start
// row s >= 1 inserts the file's rows in front of row s (appends when s equals the row
// count). Sets the tab's lock flag from the file. Every message below goes to the tab's
// notices, for the editor to show: the read error for a path that is
// no readable file (a folder, a FIFO, a device), the kind's unsupported-format message for
// an unknown tag and refuses a table of another kind; reports a damaged file after reading
// what it holds. Rows past what a table holds (Max_Table_Rows) are counted in the tab's
// `overflow` for the editor to say. Returns the number of rows placed.
int Read_Table_File(Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path);

// Importers of older versions and of list files, by kind and tag ("KX40" for version-4
// lists), each returning the rows it placed. Install_Table_Importers (table_import.h)
// installs them; a version the loaders convert (older regulator, relief-valve and meter
// tables) is read without one.
using Table_Importer = std::function<int(Table_Kind, Table_Tab&, int start_row, const std::string& path)>;
void Set_Table_Importer(Table_Kind kind, const std::string& tag, Table_Importer importer);

// The bytes of a current table file: header with the tab's lock flag, then grid rows
// first..last (the pipe and regulator writers honour the range; every other kind writes the
// whole grid unless whole is false, as record extraction asks).
std::string Table_File_Bytes(Table_Kind kind, const Table_Tab& tab, int first, int last,
                             bool whole_for_other_kinds = true);

// Writes the file safely (see above). False after a failure, whose message is in `found`.
bool Save_Table_File(const std::string& path, const std::string& bytes, Notices& found);
// What keeps an earlier ".bak", still in place, before the new backup takes its name (a copy
// in the desktop's trash, installed by the windowing layer); without one it is simply
// replaced.
void Set_Backup_Recycler(Keep_Old recycler);

// The file dialog of the file command: action 1/3 open, 0/2 save; the kind, the starting
// path and the title. Returns the chosen path, or nullopt when cancelled. Installed by the
// windowing layer.
using Table_File_Chooser = std::function<std::optional<std::string>(int action, Table_Kind kind,
                                                                   const std::string& start_path,
                                                                   const std::string& title)>;
void Set_Table_File_Chooser(Table_File_Chooser chooser);

// The editor's file command: 0 save to the name (dialog when empty), 1 open, 2 save as,
// 3 merge at the start row. After a save of a loaded kind its selection lists are rebuilt.
// A tab opened from a list file is never written in table form over that list: a save
// without a dialog asks for a table name instead. Its messages go to the tab's notices.
void Lookup_IO(int action, Table_Kind kind, Table_Tab& tab, int start_row, int end_row,
               const std::string& file_name);

// Writes grid rows first..last (any order) of the tab as a new table of its kind:
// Properties_Dir + "NEW_ONE" + the kind's extension.
std::string Extract_Path(Table_Kind kind);
// The confirmation of an extraction: "Save Records  3 To  7 To A New Table..." (each row
// number after the blank of its sign position), first and last in ascending order.
std::string Extract_Question(int first, int last);
void Extract_Rows(Table_Kind kind, Table_Tab& tab, int first, int last);

// The exchange list of a pipe, regulator, fitting or relief-valve grid ("KX54"/"DZ54").
// Returns the number of records, or -1 for another kind.
int Exchange_List_Bytes(Table_Kind kind, const Table_Grid& grid, std::string& bytes);
// Writes it to the path and says the count (" Records Saved...") in `found`; -1 after a
// failure, whose message is in `found`.
int Export_Exchange_List(Table_Kind kind, const Table_Grid& grid, const std::string& path, Notices& found);

}  // namespace kx
