#include "tables/engine/selection_lists.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "tables/engine/prop_tables.h"

namespace kx {

Selection_List::Selection_List() : groups(1, "0"), members(1) {}

int Selection_List::Group_Count() const { return std::atoi(groups[0].c_str()); }

int Selection_List::Member_Count(int group) const {
  if (group < 1 || group >= static_cast<int>(members.size())) return 0;
  return std::atoi(members[static_cast<size_t>(group)][0].c_str());
}

#define KX_LIST(name)          \
  Selection_List& name() {     \
    static Selection_List list; \
    return list;               \
  }
KX_LIST(Pipe_Material_List)
KX_LIST(Fitting_Type_List)
KX_LIST(Reg_Manufacturer_List)
KX_LIST(Relief_Manufacturer_List)
KX_LIST(Meter_Manufacturer_List)
KX_LIST(EFV_Manufacturer_List)
#undef KX_LIST

namespace {

// Rows first..last of a table, skipping hidden rows unless every row counts.
template <class Rec, class Group_Fn, class Member_Fn>
void Build(Selection_List& list, const std::vector<Rec>& table, int last, bool displayed_only,
           Group_Fn group_of, Member_Fn member_of) {
  list = Selection_List{};
  // Groups and members keep the order of their first row; the hashed indexes only keep a
  // large table from being searched once per row.
  std::unordered_map<std::string, size_t> group_index;
  std::vector<std::unordered_set<std::string>> seen(1);
  int end = std::min<int>(last, static_cast<int>(table.size()) - 1);
  for (int i = 1; i <= end; ++i) {
    const Rec& row = table[static_cast<size_t>(i)];
    if (displayed_only && row.display == 0) continue;
    std::string group = group_of(row), member = member_of(row);
    auto [it, added] = group_index.try_emplace(group, list.groups.size());
    const size_t g = it->second;
    if (added) {
      list.groups.push_back(group);
      list.members.push_back({"0"});
      seen.emplace_back();
    }
    if (seen[g].insert(member).second) list.members[g].push_back(std::move(member));
  }
  list.groups[0] = std::to_string(list.groups.size() - 1);
  for (size_t g = 1; g < list.members.size(); ++g)
    list.members[g][0] = std::to_string(list.members[g].size() - 1);
}

}  // namespace

void Build_Pipe_Lists() {
  Build(Pipe_Material_List(), Pipe_Table(), Pipe_Count(), true,
        [](const Pipe_Record& r) { return r.material.Value(); },
        [](const Pipe_Record& r) { return r.nominal_size.Value(); });
}

void Build_Fitting_Lists() {
  Build(Fitting_Type_List(), Fitting_Table(), Fitting_Count(), true,
        [](const Fitting_Record& r) { return r.fitting_type.Value(); },
        [](const Fitting_Record& r) { return r.nominal_size.Value(); });
}

void Build_Device_Lists(int kind) {
  if (kind == 0)
    Build(Reg_Manufacturer_List(), Regulator_Table(), Reg_Count() - 1, true,
          [](const Reg_Record& r) { return r.manufacturer.Value(); },
          [](const Reg_Record& r) { return r.model.Value(); });
  else if (kind == 1)
    Build(Relief_Manufacturer_List(), Relief_Table(), Relief_Count() - 1, false,
          [](const Relief_Record& r) { return r.manufacturer.Value(); },
          [](const Relief_Record& r) { return r.model.Value(); });
}

void Build_Meter_Lists() {
  Build(Meter_Manufacturer_List(), Meter_Table(), Meter_Count(), true,
        [](const Meter_Record& r) { return r.manufacturer.Value(); },
        [](const Meter_Record& r) { return r.model.Value(); });
}

void Build_EFV_Lists() {
  Build(EFV_Manufacturer_List(), EFV_Table(), EFV_Count(), true,
        [](const EFV_Record& r) { return r.manufacturer.Value(); },
        [](const EFV_Record& r) { return r.model.Value(); });
}

}  // namespace kx
