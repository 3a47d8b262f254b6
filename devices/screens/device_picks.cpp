#include "devices/screens/device_picks.h"

#include <QComboBox>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "common/globals.h"
#include "devices/screens/select_device.h"

namespace kx {

std::function<bool(std::string&)> Device_Selector(int select_kind) {
  return [select_kind](std::string& code) {
    Select_Device_Kind() = select_kind;
    Selected_Device_Code() = code;
    Show_Select_Device();
    if (Dialog_Flag() != 0) return false;
    code = Selected_Device_Code();
    return true;
  };
}

std::function<bool(const Shared_Block&)> From_Source_Kinds(std::vector<std::string> kinds) {
  return [kinds = std::move(kinds)](const Shared_Block& b) {
    const auto it = b.find("Source_Kind");
    const std::string kind = it == b.end() ? "" : it->second;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  };
}

void Select_Read_Unit(QComboBox* list, const std::string& text) {
  if (!list) return;
  const std::string t = QString::fromStdString(text).trimmed().toStdString();
  if (t.empty())
    list->setCurrentIndex(-1);
  else
    Select_List_Text(list, t);
}

}  // namespace kx
