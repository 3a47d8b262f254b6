#include "tables/screens/table_file_chooser.h"

#include <string>

#include "app/frame/calc_files.h"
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
}

}  // namespace kx
