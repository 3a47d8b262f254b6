// Builds the default property tables from their readable sources at build time, through the
// program's own table writer: make_tables <source folder> <output folder>. The tables are
// written under the default names with their extensions.
#include <iostream>
#include <string>

#include "common/calc_file_io.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"
#include "tables/engine/table_files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_tables <source folder> <output folder>\n";
    return 2;
  }
  bool ok = true;
  for (int k = 0; k < kx::Table_Kind_Count; ++k) {
    auto kind = static_cast<kx::Table_Kind>(k);
    kx::Table_Tab tab;
    std::string error;
    if (!kx::Read_Table_Csv(kind, std::string(argv[1]) + "/" + kx::Table_Csv_Name(kind), tab, error)) {
      std::cerr << "make_tables: " << error << "\n";
      ok = false;
      continue;
    }
    std::string target = std::string(argv[2]) + "/" + kx::Prop_Table_Name(kind) + kx::Info(kind).extension;
    if (!kx::Write_File_Safely(target, kx::Table_File_Bytes(kind, tab, 1, tab.grid.Rows() - 1))) {
      std::cerr << "make_tables: cannot write " << target << "\n";
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
