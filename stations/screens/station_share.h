// How a station screen takes part in the sharing of its group: the links it declares with its
// controls' names (app/frame/share_map.h), each taken only by the roles the station declares.
#pragma once

#include <string>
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

}  // namespace kx
