// The property tables of one kind, as both readers take them: the editor's (Read_Table_File,
// with the importers of older versions and list files, into a grid, and merged in front of a
// row) and the calculation tables' loader of that kind, then the code lookups over what it
// loaded. A table that the editor reads without a word is written again by the editor and
// read back; written and read once more, it is the same grid (the first writing may normalise
// a cell: a blank text reads back empty, an unknown flag as "No").
#pragma once

#include <cstdint>
#include <mutex>

#include <string>

#include "fuzz/fuzz_support.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/record_io.h"
#include "tables/engine/records.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_import.h"

namespace kx::fuzz {

inline Table_Read_Result Load_Calc_Table(Table_Kind kind, const std::string& path) {
  switch (kind) {
    case Table_Kind::Pipe: return Read_Pipe_Table(path);
    case Table_Kind::Regulator: return Read_Reg_Table(path);
    case Table_Kind::Relief: return Read_Relief_Table(path);
    case Table_Kind::Fitting: return Read_Fitting_Table(path);
    case Table_Kind::Valve: return Read_Valve_Table(path);
    case Table_Kind::Meter: return Read_Meter_Table(path);
    case Table_Kind::EFV: return Read_EFV_Table(path);
    default: return {};  // the compressor and well tables are read by the editor only
  }
}

inline void Fuzz_Table(Table_Kind kind, const std::uint8_t* data, std::size_t size) {
  static std::once_flag importers;
  std::call_once(importers, [] { Install_Table_Importers(); });
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = Input_File(bytes, std::string("input") + Info(kind).extension);
  Read_Header_Info(bytes);

  Table_Tab tab;
  Make_Header(kind, tab.grid);
  Damaged_Number_Cells() = 0;
  const int rows = Read_Table_File(kind, tab, 0, path);
  const bool quiet = tab.notices.Empty() && Damaged_Number_Cells() == 0 && tab.overflow.left_out == 0;
  // Merged in front of its own second row, as the editor's merge does.
  Table_Tab merged = tab;
  if (merged.grid.Rows() > 2) Read_Table_File(kind, merged, 1, path);

  const Table_Read_Result loaded = Load_Calc_Table(kind, path);
  if (loaded.opened && kind == Table_Kind::Pipe)
    for (int row = 1; row < tab.grid.Rows() && row < 8; ++row) Find_Pipe_Index(tab.grid.Cell(row, 0));
  else if (loaded.opened)
    for (int row = 1; row < tab.grid.Rows() && row < 8; ++row) Find_Device_Index(kind, tab.grid.Cell(row, 0));

  if (!quiet || rows <= 0) return;
  auto written_again = [kind](const Table_Tab& from) {
    const std::string again = Table_File_Bytes(kind, from, 1, from.grid.Rows() - 1);
    Table_Tab back;
    Make_Header(kind, back.grid);
    Read_Table_File(kind, back, 0, Input_File(again, std::string("again") + Info(kind).extension));
    return back;
  };
  const Table_Tab once = written_again(tab);
  if (once.grid.Rows() != tab.grid.Rows()) return Fail(std::string(Info(kind).tag) + ": a table written again reads another row count");
  tab = once;
  const Table_Tab back = written_again(tab);
  if (back.grid.Rows() != tab.grid.Rows()) return Fail(std::string(Info(kind).tag) + ": a table written again reads another row count");
  for (int row = 1; row < tab.grid.Rows(); ++row)
    for (int col = 0; col < tab.grid.Cols(); ++col)
      if (back.grid.Cell(row, col) != tab.grid.Cell(row, col))
        return Fail(std::string(Info(kind).tag) + ": a table written again reads another cell at row " +
                    std::to_string(row) + " column " + std::to_string(col) + ": \"" + tab.grid.Cell(row, col) +
                    "\" became \"" + back.grid.Cell(row, col) + "\"");
}

}  // namespace kx::fuzz

#define KX_TABLE_FUZZ_TARGET(NAME, KIND)                   \
  KX_FUZZ_ENTRY(NAME) {                                     \
    kx::fuzz::Fuzz_Table(kx::Table_Kind::KIND, data, size); \
    return 0;                                               \
  }
