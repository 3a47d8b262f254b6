// The lines the transient benchmarks run: segments of a mile of 12 in pipe in ten pieces each,
// level, at full efficiency.
#pragma once

#include "pipe/engine/transient.h"

namespace kx::bench {

inline Tran_Args Miles_Of_12_Inch(int miles) {
  Tran_Args a;
  a.Seg_Count = miles;
  a.Seg_Pipe_Code.assign(miles + 1, "12");
  a.Seg_Inside_Dia.assign(miles + 1, 12.0f);
  a.Seg_Length.assign(miles + 1, 5280.0f);
  a.Seg_Efficiency.assign(miles + 1, 1.0f);
  a.Seg_Pieces.assign(miles + 1, 10);
  a.Seg_Inlet_Elev.assign(miles + 1, 0);
  a.Seg_Outlet_Elev.assign(miles + 1, 0);
  return a;
}

}  // namespace kx::bench
