// Which control of each calculation screen feeds which field of its group's shared block, in
// the order the fields are written (a field written twice ends with the later source). A
// screen declares its sharing as `spec.share = Share_Map("CalcPipeFlow")->links` and adds the
// conditions of its own (`when`) to the rows that need them.
#pragma once

#include <string_view>
#include <vector>

#include "app/frame/share.h"

namespace kx {

struct Share_Map_Entry {
  int form_number = 0;
  Share_Part part = Share_Part::None;
  int block = 0;  // the block written: the screen's group, or the pipe block for CalcPAve and CalcPVT
  std::vector<Share_Link> links;
};

// nullptr for a screen that publishes nothing.
const Share_Map_Entry* Share_Map(std::string_view window_name);

// Parses one wiring text: "Field <- DAT(1); Other <- code of LST(0); ..." (sources: DAT(n),
// DAT_LST(n), UNIT_LST(n), LST(n), "code of" a list, COMP(n), empty, a constant number, "its
// atmospheric-pressure method", "its compressibility method").
std::vector<Share_Link> Parse_Share_Links(std::string_view text);

}  // namespace kx
