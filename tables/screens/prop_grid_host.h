// What one tab's grid of the property-table editor asks of the window it sits in, so that the
// grid depends on this and not on the window: the window holds the grids, never the reverse.
#pragma once

#include <string>

#include "tables/engine/table_grid.h"

namespace kx {

class Prop_Grid;

// What a grid asks of the window it edits in: the tab's table, the in-cell editing state, and
// the window's handling of clicks, edits and row picks. The property-table editor is the one
// host; the grid knows nothing more of it.
class Prop_Grid_Host {
 public:
  virtual Table_Tab& Tab(int k) = 0;
  virtual Prop_Grid* Grid(int k) const = 0;
  virtual void Set_Changed(int tab) = 0;
  // Ends the open in-cell edit of a tab, committing it with keep.
  virtual void Hide_Edit(int tab, bool keep) = 0;
  // A data cell made current (a click, Enter), a caption clicked (column 0: the corner cell),
  // a double-click.
  virtual void Grid_Click(int tab) = 0;
  virtual void Caption_Click(int tab, int col) = 0;
  virtual void Grid_Double_Click(int tab) = 0;
  // A row pick (moving or extracting) is waiting; the row made current is offered to it, true
  // when it was taken.
  virtual bool Picking() const = 0;
  virtual bool Pick_Row(int tab, int row) = 0;

  // The in-cell editing state.
  int Edit_Row = 0, Edit_Col = 0;
  std::string Edit_Old_Text;
  bool User_Click = false;
  bool Grid_Busy = false;
  bool Load_Complete = false;

 protected:
  ~Prop_Grid_Host() = default;
};

}  // namespace kx
