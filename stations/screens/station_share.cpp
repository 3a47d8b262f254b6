#include "stations/screens/station_share.h"

#include <QCheckBox>

#include "app/frame/controls.h"
#include "app/frame/share_map.h"

namespace kx {

namespace {

std::function<bool(const Shared_Block&)> From_Kinds(const std::string& kinds) {
  if (kinds.empty()) return {};
  return [kinds](const Shared_Block& b) {
    const auto it = b.find("Source_Kind");
    const std::string kind = it == b.end() ? "" : it->second;
    return kind.size() == 1 && kinds.find(kind) != std::string::npos;
  };
}

bool Has(const Shared_Block& b, const std::string& field) {
  const auto it = b.find(field);
  return it != b.end() && !it->second.empty();
}

// Both conditions of a role on the block.
std::function<bool(const Shared_Block&)> Taken_When(const std::string& kinds, const std::string& with) {
  auto by_kind = From_Kinds(kinds);
  if (with.empty()) return by_kind;
  return [by_kind, with](const Shared_Block& b) { return Has(b, with) && (!by_kind || by_kind(b)); };
}

bool Clear_Check(const QWidget* w, int check) {
  const auto* box = qobject_cast<const QCheckBox*>(Find_Control(w, Role::CK, check));
  return !box || !box->isChecked();
}

}  // namespace

std::vector<Share_Link> Station_Share_Links(const std::vector<Share_Link>& declared,
                                            const std::vector<Station_Share_Role>& roles) {
  std::vector<Share_Link> links;
  for (const Share_Link& source : declared) {
    Share_Link l = source;
    const Station_Share_Role* role = nullptr;
    for (const Station_Share_Role& r : roles)
      if (r.field == l.field) role = &r;
    if (!role) {
      links.push_back(l);
      continue;
    }
    l.take_when = Taken_When(role->kinds, role->with);
    if (role->while_clear >= 0) {
      l.when = [check = role->while_clear](const QWidget* w) { return Clear_Check(w, check); };
      l.take_if = [check = role->while_clear](const QWidget* w) { return Clear_Check(w, check); };
    }
    links.push_back(l);
    if (role->fans_out) {
      Share_Link also = source;
      also.role = role->also.role;
      also.index = role->also.index;
      also.when = [](const QWidget*) { return false; };  // taken only: the block keeps the first control's value
      also.take_when = Taken_When(role->also_kinds, role->with);
      if (role->also_while_clear >= 0)
        also.take_if = [check = role->also_while_clear](const QWidget* w) { return Clear_Check(w, check); };
      links.push_back(also);
    }
  }
  return links;
}

}  // namespace kx
