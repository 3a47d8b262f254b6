// Lines for the transient engines' tests and the reading of their results tables.
#pragma once

#include "pipe/engine/transient.h"

namespace kx::tran_test {

// A level line of equal segments of 12 in pipe, efficiency 1, at 60 F, base 14.73 psia and
// 519.67 R, results in psig, cfh, feet and seconds, every step shown; no profile yet.
inline Tran_Args Level_Line(int segments, float length, int pieces) {
  Tran_Args a;
  a.Seg_Count = segments;
  a.Seg_Pipe_Code.assign(segments + 1, "12");
  a.Seg_Inside_Dia.assign(segments + 1, 12.0f);
  a.Seg_Length.assign(segments + 1, length);
  a.Seg_Efficiency.assign(segments + 1, 1.0f);
  a.Seg_Pieces.assign(segments + 1, pieces);
  a.Seg_Inlet_Elev.assign(segments + 1, 0);
  a.Seg_Outlet_Elev.assign(segments + 1, 0);
  a.Gas_Temp = 519.67f;
  a.Flow_Unit = "Cfh";
  a.Pressure_Unit = "Psig";
  a.Length_Unit = "Feet";
  a.Time_Unit = "Seconds";
  a.Display_Increment = 1;
  return a;
}

inline int Nodes(const Tran_Args& a) { return static_cast<int>(a.Tran_Results[0].Res_Time); }
inline int Levels(const Tran_Args& a) { return static_cast<int>(a.Tran_Results[0].Res_Flow); }
// Node (1 to N) of stored level (0 the first).
inline Tran_Result_Record At(const Tran_Args& a, int level, int node) {
  return a.Tran_Results[static_cast<size_t>(level * Nodes(a) + node)];
}

}  // namespace kx::tran_test
