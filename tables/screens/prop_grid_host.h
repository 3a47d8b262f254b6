// What one tab's grid of the property-table editor asks of the window it sits in, so that the
// grid depends on this and not on the window: the window holds the grids, never the reverse.
#pragma once

#include <functional>
#include <string>

#include "tables/engine/table_grid.h"

namespace kx {

class Prop_Grid;

// What a grid asks of the window it edits in: the tab's table, the in-cell editing state, and
// the window's handling of clicks, edits and row picks. The window sets each call before it
// makes its grids; the grid reaches the window through these alone and names nothing of it, so
// a grid can be made and driven without the editor around it.
struct Prop_Grid_Host {
  std::function<Table_Tab&(int tab)> table;
  std::function<Prop_Grid*(int tab)> grid;
  std::function<void(int tab)> mark_changed;
  // Ends the open in-cell edit of a tab, committing it with keep.
  std::function<void(int tab, bool keep)> end_edit;
  // A data cell made current (a click, Enter), a caption clicked (column 0: the corner cell),
  // a double-click.
  std::function<void(int tab)> cell_clicked;
  std::function<void(int tab, int col)> caption_clicked;
  std::function<void(int tab)> cell_double_clicked;
  // A row pick (moving or extracting) is waiting; the row made current is offered to it, true
  // when it was taken.
  std::function<bool()> picking;
  std::function<bool(int tab, int row)> row_offered;

  // The in-cell editing state.
  int Edit_Row = 0, Edit_Col = 0;
  std::string Edit_Old_Text;
  bool User_Click = false;
  bool Grid_Busy = false;
  bool Load_Complete = false;
};

}  // namespace kx
