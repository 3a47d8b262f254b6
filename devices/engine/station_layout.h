// The Station Calculator's schematic as data: which pipe segments one or two stages of one or
// two runs show, which device symbols, stacks, relief connections and sensing lines each run's
// configuration shows, and where each lies (twips inside the schematic frame).
#pragma once

#include <vector>

namespace kx {

// The controls of the Station Calculator: LST 0 the stages (LBL 10), 1 and 2 the runs of stage
// 1 and 2 (LBL 11, 12), 3 to 6 the configurations of stage 1 run 1, stage 1 run 2, stage 2 run
// 1 and stage 2 run 2 (LBL 13 to 16), 7 the operating mode (LBL 5).
namespace stc {
inline constexpr int Stages = 0, Stage1_Runs_List = 1, Stage2_Runs_List = 2, Config_1_1 = 3, Config_1_2 = 4,
                     Config_2_1 = 5, Config_2_2 = 6, Operating_Mode = 7;
inline constexpr int Stages_Label = 10, Stage1_Runs_Label = 11, Stage2_Runs_Label = 12, Config_1_1_Label = 13,
                     Config_1_2_Label = 14, Config_2_1_Label = 15, Config_2_2_Label = 16, Mode_Label = 5;
inline constexpr int Station_Frame = 0;  // FRM "Station Information...", which holds every list
}  // namespace stc

// Run styles (the runs lists' codes): 1 one run, 2 to 5 two runs in styles 1 to 4; 0 none chosen.
// Configurations: 0 regulator only, 1 upstream passive monitor, 2 upstream working monitor,
// 3 downstream passive monitor, 4 regulator & relief valve, 5 relief valve only; -1 none.

// The pipe indices shown (0-10 row 1, 100-110 row 2, 300-311 the headers and risers), ascending.
std::vector<int> Station_Pipes(int stages, int stage1_runs, int stage2_runs);

enum class Station_Part { Up_Reg, Dn_Reg, Dn_Rv, Stack, Rv_Con, Up_Con };
struct Station_Symbol {
  Station_Part part;
  int index;
  bool operator==(const Station_Symbol&) const = default;
};
// The symbols of the runs, in the order stage 1 run 1, stage 1 run 2, stage 2 run 1, stage 2
// run 2; a run whose list is hidden or has no choice (-1) shows nothing.
std::vector<Station_Symbol> Station_Devices(const int (&configs)[4], const bool (&shown)[4]);

struct Twip_Line {
  int x1, y1, x2, y2;
};
Twip_Line Pipe_Line(int index);  // a pipe segment; all zero for an index without one
// A symbol's line (stack, relief connection, sensing line) or, for a device, its 480 by 480
// picture's top-left corner in x1, y1.
Twip_Line Symbol_Place(const Station_Symbol& s);

}  // namespace kx
