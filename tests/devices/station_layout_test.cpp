// The Station Calculator's schematic as data: the pipes of every combination of stages and
// run styles, and the symbols each configuration shows in each run.
#include <gtest/gtest.h>

#include <string>

#include "devices/engine/station_layout.h"

namespace kx {
namespace {

std::string Text(const std::vector<int>& pipes) {
  // Back to ranges: "0-10, 100-104, 303-304".
  std::string out;
  for (size_t i = 0; i < pipes.size();) {
    size_t j = i;
    while (j + 1 < pipes.size() && pipes[j + 1] == pipes[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(pipes[i]);
    if (j > i) {
      out += '-';
      out += std::to_string(pipes[j]);
    }
    i = j + 1;
  }
  return out;
}

TEST(StationLayout, PipesOfEveryStageAndRunStyle) {
  struct Case {
    int stages, r1, r2;
    const char* pipes;
  } cases[] = {
      {0, 0, 0, "0-10"}, {1, 1, 4, "0-10"}, {1, 2, 0, "0-10, 100-110"}, {1, 3, 0, "0-10, 100-104, 303-304"},
      {1, 4, 5, "0-10, 101-104, 301-304"}, {0, 5, 0, "1-10, 101-104, 300-304"},
      {2, 4, 0, "0-10, 101-104, 301-304"},  // two stages without stage-2 runs: as one stage
      {2, 1, 1, "0-10"}, {2, 1, 2, "0-10, 106-110, 306-307"}, {2, 1, 3, "0-10, 100-109, 309-310"},
      {2, 1, 4, "0-10, 106-109, 306-307, 309-310"}, {2, 1, 5, "0-9, 106-109, 306-307, 309-311"},
      {2, 2, 1, "0-10, 100-104, 303-304"}, {2, 3, 2, "0-10, 100-110"}, {2, 2, 3, "0-10, 100-109, 309-310"},
      {2, 3, 4, "0-10, 100-109, 309-310"}, {2, 2, 5, "0-9, 100-109, 309-311"},
      {2, 4, 1, "0-10, 101-104, 301-304"}, {2, 4, 2, "0-10, 101-110, 301-302"},
      {2, 4, 3, "0-10, 101-109, 301-302, 309-310"}, {2, 4, 4, "0-10, 101-104, 106-109, 301-304, 306-307, 309-310"},
      {2, 4, 5, "0-9, 101-104, 106-109, 301-304, 306-307, 309-311"}, {2, 5, 1, "1-10, 101-104, 300-304"},
      {2, 5, 2, "1-10, 101-110, 300-302"}, {2, 5, 3, "1-10, 101-109, 300-302, 309-310"},
      {2, 5, 4, "1-10, 101-104, 106-109, 300-304, 306-307, 309-310"},
      // "2 - Style 4" in both stages: no pipes 0, 5 and 10, every header.
      {2, 5, 5, "1-4, 6-9, 101-104, 106-109, 300-307, 309-311"},
      {2, 0, 2, "0-10, 105-110"}, {2, 0, 1, "0-10"}, {2, 0, 5, "0-10"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(Station_Pipes(c.stages, c.r1, c.r2)), c.pipes) << c.stages << " " << c.r1 << " " << c.r2;
}

TEST(StationLayout, SymbolsOfEachConfiguration) {
  using P = Station_Part;
  const bool first_only[4] = {true, false, false, false};
  struct Case {
    int code;
    std::vector<Station_Symbol> symbols;
  } cases[] = {
      {0, {{P::Up_Reg, 0}, {P::Up_Con, 0}, {P::Up_Con, 1}, {P::Up_Con, 2}}},
      {1, {{P::Up_Reg, 0}, {P::Dn_Reg, 0}, {P::Up_Con, 0}, {P::Up_Con, 1}, {P::Up_Con, 2}}},
      {2, {{P::Up_Reg, 0}, {P::Dn_Reg, 0}, {P::Up_Con, 0}, {P::Up_Con, 1}, {P::Up_Con, 2}, {P::Up_Con, 3}, {P::Up_Con, 4}}},
      {4, {{P::Up_Reg, 0}, {P::Up_Con, 3}, {P::Up_Con, 4}, {P::Dn_Rv, 0}, {P::Stack, 0}, {P::Rv_Con, 0}, {P::Rv_Con, 1}}},
      {5, {{P::Dn_Rv, 0}, {P::Stack, 0}, {P::Rv_Con, 0}, {P::Rv_Con, 1}}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    const int configs[4] = {c.code, 0, 0, 0};
    EXPECT_EQ(Station_Devices(configs, first_only), c.symbols) << c.code;
  }
  // The other runs have no sensing lines; a hidden run shows nothing.
  const int configs[4] = {-1, 2, 4, 0};
  const bool shown[4] = {true, true, true, false};
  EXPECT_EQ(Station_Devices(configs, shown),
            (std::vector<Station_Symbol>{{P::Up_Reg, 100}, {P::Dn_Reg, 100}, {P::Up_Reg, 1}, {P::Dn_Rv, 1},
                                         {P::Stack, 1}, {P::Rv_Con, 2}, {P::Rv_Con, 3}}));
  // Places: stage 2 run 2's relief connection and stack, pipe 104 and header 311.
  const Twip_Line con = Symbol_Place({P::Rv_Con, 103});
  EXPECT_EQ((std::vector<int>{con.x1, con.y1, con.x2, con.y2}), (std::vector<int>{8580, 4080, 8940, 4080}));
  const Twip_Line stack = Symbol_Place({P::Stack, 101});
  EXPECT_EQ((std::vector<int>{stack.x1, stack.y1, stack.x2, stack.y2}), (std::vector<int>{9240, 3840, 9240, 3180}));
  const Twip_Line pipe = Pipe_Line(104);
  EXPECT_EQ((std::vector<int>{pipe.x1, pipe.y1, pipe.x2, pipe.y2}), (std::vector<int>{5280, 4380, 5700, 4380}));
  EXPECT_EQ(Pipe_Line(311).x2, 11580);
  EXPECT_EQ(Pipe_Line(308).x2, 0);
}

}  // namespace
}  // namespace kx
