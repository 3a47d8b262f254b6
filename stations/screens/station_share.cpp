/*
 * Builds the list of links between a station's controls and the fields of its group's shared
 * block. Station_Links turns control indices into links in a fixed order, and Station_Share_Links
 * copies a declared list and attaches the conditions its roles ask for. The conditions are
 * closures that run later, against a block or a screen widget, so they capture their strings and
 * check box numbers by value and do not depend on the role list staying alive.
 */
#include "stations/screens/station_share.h"

#include <QCheckBox>

#include "app/frame/controls.h"
#include "app/frame/share_map.h"

namespace kx {

namespace {

// An empty `kinds` gives an empty function, which stands for no condition. Otherwise "123" accepts
// a block whose Source_Kind is "2" and refuses "4" or a block without the field. The length test
// matters because find would also match an empty kind, or "12" as a substring.
std::function<bool(const Shared_Block&)> From_Kinds(const std::string& kinds) {
  if (kinds.empty()) return {};
  return [kinds](const Shared_Block& b) {
    const auto it = b.find("Source_Kind");
    const std::string kind = it == b.end() ? "" : it->second;
    return kind.size() == 1 && kinds.find(kind) != std::string::npos;
  };
}

// A field that is present but empty counts as absent.
bool Has(const Shared_Block& b, const std::string& field) {
  const auto it = b.find(field);
  return it != b.end() && !it->second.empty();
}

// Both conditions of a role on the block.
std::function<bool(const Shared_Block&)> Taken_When(const std::string& kinds, const std::string& with) {
  auto by_kind = From_Kinds(kinds);
  if (with.empty()) return by_kind;
  // by_kind may be an empty function, and calling one throws, so it is tested before the call.
  return [by_kind, with](const Shared_Block& b) { return Has(b, with) && (!by_kind || by_kind(b)); };
}

// A check box that is not found counts as clear, so its link stays active.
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
    // The search runs to the end, so when two roles name the same field the last one applies.
    for (const Station_Share_Role& r : roles)
      if (r.field == l.field) role = &r;
    if (!role) {
      links.push_back(l);
      continue;
    }
    // Replaces whatever take_when the declared link carried, with an empty function when the role
    // sets neither kinds nor with.
    l.take_when = Taken_When(role->kinds, role->with);
    if (role->while_clear >= 0) {
      // `when` governs publishing and `take_if` taking, so both get the same test.
      l.when = [check = role->while_clear](const QWidget* w) { return Clear_Check(w, check); };
      l.take_if = [check = role->while_clear](const QWidget* w) { return Clear_Check(w, check); };
    }
    links.push_back(l);
    if (role->fans_out) {
      // Copied from the declared link, not from `l`, so the first control's kinds and while_clear
      // do not carry over; only `with` is shared by both.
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

std::vector<Share_Link> Station_Links(std::string_view window_name, const Station_Share_Controls& c) {
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  auto list = [](int i) { return Control_Ref{Role::DAT_LST, i}; };
  // A value and its unit list share one index: supply_efficiency 7 would mean DAT(7) and
  // UNIT_LST(7). Pressure, velocity, flow and sizing units have indices of their own.
  std::vector<Share_Link> links = {Share_Constant("Source_Kind", c.source_kind),
                                   Share_Value("Supply_Efficiency", dat(c.supply_efficiency)),
                                   Share_Value("Efficiency_Units", unit(c.supply_efficiency)),
                                   Share_Value("Supply_Flow_Equation", list(c.supply_equation)),
                                   Share_Value("Inlet_Pressure", dat(c.inlet_pressure))};
  // Only max_inlet_pressure, relief and min_flow are tested for -1; the other indices go into
  // links as they are.
  if (c.max_inlet_pressure >= 0) links.push_back(Share_Value("Max_Inlet_Pressure", dat(c.max_inlet_pressure)));
  for (Share_Link l : {Share_Value("Pressure_Units", unit(c.pressure_units)),
                       Share_Value("Elevation", dat(c.elevation)),
                       Share_Value("Elevation_Units", unit(c.elevation)),
                       Share_Patm("Patm_Method"),
                       Share_Value("Temperature", dat(c.temperature)),
                       Share_Value("Temperature_Units", unit(c.temperature)),
                       Share_Value("Velocity_Units", unit(c.velocity_units)),
                       Share_Components("Supply_Components", c.supply_list),
                       Share_Value("Regulator_Code", list(c.regulator)),
                       Share_Value("Regulator_Set_Pressure", dat(c.set_pressure)),
                       Share_Value("Set_Pressure_Units", unit(c.set_pressure)),
                       Share_Components("Intermediate_Components", c.intermediate_list),
                       Share_Value("Intermediate_Efficiency", dat(c.intermediate_efficiency)),
                       Share_Value("Intermediate_Flow_Equation", list(c.intermediate_equation))})
    links.push_back(std::move(l));
  // `relief` decides for the whole relief valve and stack group, so a station that sets it must
  // set the sizing, build-up, valve count and stack indices too.
  if (c.relief >= 0)
    for (Share_Link l : {Share_Value("Relief_Code", list(c.relief)),
                         Share_Value("Sizing_Factor_Units", unit(c.sizing)),
                         Share_Value("Relief_Set_Pressure", dat(c.relief_set)),
                         Share_Value("Relief_Pressure_Units", unit(c.relief_set)),
                         Share_Value("Min_Buildup_Pressure", dat(c.build_up)),
                         Share_Value("Relief_Valve_Count", list(c.valves)),
                         Share_Components("Stack_Components", c.stack_list),
                         Share_Value("Stack_Efficiency", dat(c.stack_efficiency)),
                         Share_Value("Stack_Flow_Equation", list(c.stack_equation)),
                         Share_Value("Outlet_Set_Pressure", dat(c.stack_outlet))})
      links.push_back(std::move(l));
  links.push_back(Share_Components("Outlet_Components", c.outlet_list));
  if (c.min_flow >= 0) links.push_back(Share_Value("Min_Downstream_Flow", dat(c.min_flow)));
  for (Share_Link l : {Share_Value("Flow_Rate", dat(c.flow)),
                       Share_Value("Flow_Rate_Units", unit(c.flow_units)),
                       Share_Value("Supply_MAOP", dat(c.supply_maop)),
                       Share_Value("Intermediate_MAOP", dat(c.intermediate_maop)),
                       Share_Value("Outlet_MAOP", dat(c.outlet_maop))})
    links.push_back(std::move(l));
  return Share_Links(window_name, std::move(links));
}

}  // namespace kx
