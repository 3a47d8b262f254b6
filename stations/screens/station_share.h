// How a station screen takes part in the sharing of its group: the links it declares with its
// controls' names (app/frame/share_map.h), each taken only by the roles the station declares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/frame/share.h"

namespace kx {

// The publisher kinds (Source_Kind) of the group's block: 1 regulator and monitor station,
// 2 relief-valve stations, 3 relief valve and piping system, 4 regulator screens, 5 relief
// valve values.
struct Station_Share_Role {
  std::string field;
  std::string kinds;  // "123": taken only from these publisher kinds; empty: from any
  std::string with;   // taken only while the block holds this field (a unit with its value)
  // Taken into a second control as well (take only), from the kinds `also_kinds` (empty: any).
  bool fans_out = false;
  Control_Ref also;
  std::string also_kinds;
  // Published, and taken, only while the check box CK(while_clear) is clear (-1: always).
  int while_clear = -1;
  // The second control is taken only while CK(also_while_clear) is clear (-1: always): a
  // second stack's outlet pressure, while that stack does not discharge to the atmosphere.
  int also_while_clear = -1;
};

// The links a station declares with its controls' names (Share_Links), with its roles applied;
// a field no role names is taken from any publisher.
std::vector<Share_Link> Station_Share_Links(const std::vector<Share_Link>& declared,
                                            const std::vector<Station_Share_Role>& roles);

// The controls a station publishes for its group, in the order every station writes them; a
// part the station lacks is -1 (the monitor station's maximum inlet, relief valves, stack and
// least downstream flow).
struct Station_Share_Controls {
  std::string source_kind;  // "1" the monitor station, "2" the relief-valve stations
  int supply_efficiency = -1, supply_equation = -1, inlet_pressure = -1, max_inlet_pressure = -1,
      pressure_units = -1, elevation = -1, temperature = -1, velocity_units = -1, supply_list = -1;
  int regulator = -1, set_pressure = -1;
  int intermediate_list = -1, intermediate_efficiency = -1, intermediate_equation = -1;
  int relief = -1, sizing = -1, relief_set = -1, build_up = -1, valves = -1;
  int stack_list = -1, stack_efficiency = -1, stack_equation = -1, stack_outlet = -1;
  int outlet_list = -1, min_flow = -1, flow = -1, flow_units = -1;
  int supply_maop = -1, intermediate_maop = -1, outlet_maop = -1;
};
std::vector<Share_Link> Station_Links(std::string_view window_name, const Station_Share_Controls& c);

}  // namespace kx
