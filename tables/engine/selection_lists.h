// Two-level selection lists built from the loaded tables for the pickers: groups
// (material, fitting type, manufacturer) and, per group, members (nominal size, model),
// in the order of first appearance in the table. groups[0] holds the group count as text,
// groups[1..n] the texts; members[g][0] the member count of group g, members[g][1..m] the
// texts (members[0] is unused).
#pragma once

#include <string>
#include <vector>

namespace kx {

struct Selection_List {
  Selection_List();
  std::vector<std::string> groups;
  std::vector<std::vector<std::string>> members;
  int Group_Count() const;
  int Member_Count(int group) const;
};

Selection_List& Pipe_Material_List();
Selection_List& Fitting_Type_List();
Selection_List& Reg_Manufacturer_List();
Selection_List& Relief_Manufacturer_List();
Selection_List& Meter_Manufacturer_List();
Selection_List& EFV_Manufacturer_List();

void Build_Pipe_Lists();
void Build_Fitting_Lists();
void Build_Device_Lists(int kind);  // 0 regulator, 1 relief valve; other kinds do nothing
void Build_Meter_Lists();
void Build_EFV_Lists();

}  // namespace kx
