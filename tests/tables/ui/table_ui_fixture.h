// Set-up shared by the table editor's tests: a scripted file dialog and empty current tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_grid.h"

namespace kx::test {

// The table file dialog answers with the paths in `chosen`, first to last; an answer "" cancels
// it, as does an empty list. Each showing is counted in `shown` where one is given. The list and
// the count must outlive the chooser.
inline void Choose_Table_Files_From(std::vector<std::string>& chosen, int* shown = nullptr) {
  Set_Table_File_Chooser([&chosen, shown](int, Table_Kind, const std::string&, const std::string&) -> std::optional<std::string> {
    if (shown) ++*shown;
    if (chosen.empty() || chosen.front().empty()) {
      if (!chosen.empty()) chosen.erase(chosen.begin());
      Dialog_Flag() = -1;
      return std::nullopt;
    }
    std::string path = chosen.front();
    chosen.erase(chosen.begin());
    Dialog_Flag() = 0;
    return path;
  });
}

// Every current table written empty, so that the editor loads without a message.
inline void Write_Empty_Tables() {
  for (int k = 0; k < Table_Kind_Count; ++k) {
    const auto kind = static_cast<Table_Kind>(k);
    Table_Tab tab;
    Make_Header(kind, tab.grid);
    Write_Bytes(Prop_Table_Path(kind), Table_File_Bytes(kind, tab, 1, 0));
  }
}

}  // namespace kx::test
