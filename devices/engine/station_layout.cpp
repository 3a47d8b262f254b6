#include "devices/engine/station_layout.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace kx {

namespace {

constexpr int X[12] = {480, 1320, 2340, 4620, 5280, 5700, 6240, 6900, 9120, 9840, 10500, 11580};
constexpr int Row_1 = 1740, Middle = 3000, Row_2 = 4380;

// "0-10, 100-104, 303" -> the indices.
std::vector<int> Ranges(const char* text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    const size_t dash = part.find('-');
    const int first = std::stoi(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int i = first; i <= last; ++i)
      if (i != 308) out.push_back(i);
  }
  return out;
}

const char* One_Stage(int r1) {
  switch (r1) {
    case 2: return "0-10, 100-110";
    case 3: return "0-10, 100-104, 303-304";
    case 4: return "0-10, 101-104, 301-304";
    case 5: return "1-10, 101-104, 300-304";
    default: return "0-10";
  }
}

const char* Two_Stages(int r1, int r2) {
  if (r2 < 1 || r2 > 5) return One_Stage(r1);
  if (r1 < 1 || r1 > 5) return r2 == 2 ? "0-10, 105-110" : "0-10";
  static const char* const table[4][5] = {
      // R1 1
      {"0-10", "0-10, 106-110, 306-307", "0-10, 100-109, 309-310", "0-10, 106-109, 306-307, 309-310",
       "0-9, 106-109, 306-307, 309-311"},
      // R1 2 or 3
      {"0-10, 100-104, 303-304", "0-10, 100-110", "0-10, 100-109, 309-310", "0-10, 100-109, 309-310",
       "0-9, 100-109, 309-311"},
      // R1 4
      {"0-10, 101-104, 301-304", "0-10, 101-110, 301-302", "0-10, 101-109, 301-302, 309-310",
       "0-10, 101-104, 106-109, 301-304, 306-307, 309-310", "0-9, 101-104, 106-109, 301-304, 306-307, 309-311"},
      // R1 5
      {"1-10, 101-104, 300-304", "1-10, 101-110, 300-302", "1-10, 101-109, 300-302, 309-310",
       "1-10, 101-104, 106-109, 300-304, 306-307, 309-310", "1-4, 6-9, 101-104, 106-109, 300-307, 309-311"},
  };
  const int row = r1 == 1 ? 0 : r1 <= 3 ? 1 : r1 == 4 ? 2 : 3;
  return table[row][r2 - 1];
}

}  // namespace

std::vector<int> Station_Pipes(int stages, int stage1_runs, int stage2_runs) {
  std::vector<int> pipes = Ranges(stages == 2 ? Two_Stages(stage1_runs, stage2_runs) : One_Stage(stage1_runs));
  std::sort(pipes.begin(), pipes.end());
  return pipes;
}

std::vector<Station_Symbol> Station_Devices(const int (&configs)[4], const bool (&shown)[4]) {
  static constexpr int Device_Index[4] = {0, 100, 1, 101};
  static constexpr int Relief_Con[4][2] = {{0, 1}, {100, 101}, {2, 3}, {102, 103}};
  std::vector<Station_Symbol> out;
  for (int run = 0; run < 4; ++run) {
    const int code = configs[run];
    if (!shown[run] || code < 0 || code > 5) continue;
    const int d = Device_Index[run];
    auto sensing = [&](int first, int last) {
      if (run == 0)
        for (int i = first; i <= last; ++i) out.push_back({Station_Part::Up_Con, i});
    };
    auto relief = [&] {
      out.push_back({Station_Part::Dn_Rv, d});
      out.push_back({Station_Part::Stack, d});
      out.push_back({Station_Part::Rv_Con, Relief_Con[run][0]});
      out.push_back({Station_Part::Rv_Con, Relief_Con[run][1]});
    };
    if (code != 5) out.push_back({Station_Part::Up_Reg, d});
    if (code >= 1 && code <= 3) out.push_back({Station_Part::Dn_Reg, d});
    if (code <= 1 || code == 3) sensing(0, 2);
    if (code == 2) sensing(0, 4);
    if (code == 4) sensing(3, 4);
    if (code >= 4) relief();
  }
  return out;
}

Twip_Line Pipe_Line(int i) {
  if (i >= 0 && i <= 10) return {X[i], Row_1, X[i + 1], Row_1};
  if (i >= 100 && i <= 110) return {X[i - 100], Row_2, X[i - 99], Row_2};
  switch (i) {
    case 300: return {480, Middle, 1320, Middle};
    case 301: return {1320, Row_1, 1320, Middle};
    case 302: return {1320, Middle, 1320, Row_2};
    case 303: return {5700, Row_1, 5700, Middle};
    case 304: return {5700, Middle, 5700, Row_2};
    case 305: return {5700, Middle, 6240, Middle};
    case 306: return {6240, Middle, 6240, Row_2};
    case 307: return {6240, Row_1, 6240, Middle};
    case 309: return {10500, Row_1, 10500, Middle};
    case 310: return {10500, Middle, 10500, Row_2};
    case 311: return {10500, Middle, 11580, Middle};
    default: return {0, 0, 0, 0};
  }
}

Twip_Line Symbol_Place(const Station_Symbol& s) {
  const int run = s.index == 0 ? 0 : s.index == 100 ? 1 : s.index == 1 ? 2 : s.index == 101 ? 3 : -1;
  const bool second_stage = run >= 2;
  const int dy = run == 1 || run == 3 ? 2640 : 0;  // row 2 lies 2640 twips below row 1
  switch (s.part) {
    case Station_Part::Up_Reg: return {second_stage ? 6660 : 2100, 1440 + dy, 0, 0};
    case Station_Part::Dn_Reg: return {second_stage ? 8880 : 4380, 1440 + dy, 0, 0};
    case Station_Part::Dn_Rv: return {second_stage ? 8820 : 4320, 1260 + dy, 0, 0};
    case Station_Part::Stack: {
      const int x = second_stage ? 9240 : 4740;
      return {x, 1200 + dy, x, 540 + dy};
    }
    case Station_Part::Rv_Con: {
      const int base = s.index % 100, lower = s.index >= 100 ? 2640 : 0;
      const int x = base >= 2 ? 8580 : 4020, end = base >= 2 ? 8940 : 4440;
      if (base % 2 == 0) return {x, 1440 + lower, x, 1680 + lower};
      return {x, 1440 + lower, end, 1440 + lower};
    }
    case Station_Part::Up_Con:
      switch (s.index) {
        case 0: return {2460, 1200, 2460, 1440};
        case 1: return {2460, 1200, 5340, 1200};
        case 2: return {5340, 1200, 5340, 1680};
        case 3: return {2460, 1440, 2880, 1440};
        case 4: return {2880, 1440, 2880, 1680};
        default: return {0, 0, 0, 0};
      }
  }
  return {0, 0, 0, 0};
}

}  // namespace kx
