// A small pipe table for screen tests: the rows the screens' pipe lists show.
#pragma once

#include <vector>

#include "tables/engine/prop_tables.h"
#include "tables/engine/records.h"
#include "tables/engine/selection_lists.h"

namespace kx::test {

// A shown pipe, 0.0018 in rough and 100 % efficient, its inside diameter from the wall.
inline Pipe_Record Listed_Pipe(const char* code, const char* material, const char* nominal, float od, float wall) {
  Pipe_Record r;
  r.code.Set_Plain(code);
  r.material.Set_Plain(material);
  r.nominal_size.Set_Plain(nominal);
  r.display = 1;
  r.od = od;
  r.wall = wall;
  r.id = od - 2 * wall;
  r.roughness = 0.0018f;
  r.efficiency = 100;
  return r;
}

// Empties every table, then loads these pipes behind the unused row 0 and builds the lists.
inline void Use_Pipe_Table(const std::vector<Pipe_Record>& pipes) {
  auto& t = Prop_Tables();
  t = Prop_Table_State{};
  t.pipe.resize(1);
  t.pipe.insert(t.pipe.end(), pipes.begin(), pipes.end());
  t.pipe_count = static_cast<int>(pipes.size());
  t.pipe_loaded = true;
  Install_Equip_Source();
  Build_Pipe_Lists();
}

}  // namespace kx::test
