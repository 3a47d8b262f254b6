// Builds the default property tables from their readable sources at build time, through the
// program's own table writer: make_tables <source folder> <output folder>. The tables are
// written under the default names with their extensions.
#include <iostream>
#include <string>

#include "tables/engine/table_csv.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_tables <source folder> <output folder>\n";
    return 2;
  }
  std::string error;
  if (kx::Write_Tables_From_Csv(argv[1], argv[2], error)) return 0;
  std::cerr << "make_tables: " << error;
  return 1;
}
