// The property-table editor's column layouts (ViewProp_clN.ini, one width a line), read into a
// grid of a table's columns: every width read is one a grid can show, and what is written of
// it reads back to the same file.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/table_grid.h"

KX_FUZZ_ENTRY(column_layout) {
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "ViewProp_cl0.ini");
  kx::Table_Grid grid;
  grid.Set_Cols(40);
  kx::Apply_Column_Layout(grid, path);
  for (int w : grid.widths)
    if (w < 0) kx::fuzz::Fail("a column layout gives a width of " + std::to_string(w));
  const std::string again = kx::fuzz::Scratch_Dir() + "ViewProp_cl1.ini";
  kx::Write_Column_Layout(grid, again);
  const std::string written = kx::Read_File(again).value_or("");
  kx::Table_Grid back;
  back.Set_Cols(40);
  kx::Apply_Column_Layout(back, again);
  kx::Write_Column_Layout(back, again);
  if (kx::Read_File(again).value_or("") != written)
    kx::fuzz::Fail("the column layout written reads back as another:\n" + written);
  return 0;
}
