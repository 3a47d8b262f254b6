// The importers of older regulator, relief-valve, meter and excess-flow-valve tables, of the
// sibling product's regulator table and of the regulator and relief-valve exchange and
// version-4 lists, on the import frame of table_import.h.
#pragma once

#include <string>

namespace kx {

// Registers them with the file layer (Install_Table_Importers calls it).
void Install_Device_Importers();

// The equation of a sibling-product regulator row as the grid names it: "GROVE" is
// "Grove 900", "GROVE80" "Grove 80", "UNIVERSAL" "Fisher" (any letter case); any other text
// is kept as stored.
std::string Nv_Reg_Eq_Name(const std::string& stored);

}  // namespace kx
