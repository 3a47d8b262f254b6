#include "tables/screens/table_file_chooser.h"

#include <string>

#include "app/frame/calc_files.h"
#include "common/globals.h"
#include "common/trash.h"
#include "tables/engine/table_files.h"

namespace kx {

void Install_Table_File_Chooser() {
  Set_Table_File_Chooser([](int action, Table_Kind kind, const std::string& start,
                            const std::string& title) -> std::optional<std::string> {
    std::string path = start;
    std::string extension = std::string(Info(kind).extension).substr(1);
    int dialog_action = (action == 1 || action == 3) ? 1 : 2;
    if (Calc_File_Dialog(dialog_action, extension, path, title, 0) == "CANCEL") return std::nullopt;
    return path;
  });
  Set_Backup_Recycler([](const std::string& path) { return Trash_Copy(path); });
}

void Export_Table(Table_Kind kind, const Table_Tab& tab) {
  if (kind != Table_Kind::Pipe && kind != Table_Kind::Regulator && kind != Table_Kind::Fitting &&
      kind != Table_Kind::Relief)
    return;
  std::string path = !tab.file_name.empty() ? tab.file_name : Folders().Properties_Dir + "*.lst";
  if (Calc_File_Dialog(2, "lst", path, std::string(Info(kind).kind_word) + "Properties Table", 0) == "CANCEL")
    return;
  Notices found;
  Export_Exchange_List(kind, tab.grid, path, found);
  Show_Notices(found);
}

}  // namespace kx
