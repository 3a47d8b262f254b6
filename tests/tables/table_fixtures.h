// Small helpers for table tests: whole table files built record by record.
#pragma once

#include <string>
#include <vector>

#include "tables/engine/record_io.h"
#include "tables/engine/records.h"

namespace kx::test {

template <class Rec>
std::string Table_Bytes(const std::string& tag, const std::vector<Rec>& rows, int locked = 0) {
  std::string bytes = Encode_Record(Make_Header_Record<Rec>(tag, locked));
  for (const auto& r : rows) bytes += Encode_Record(r);
  return bytes;
}

inline Pipe_Record Pipe_Row(const std::string& code, const std::string& material,
                            const std::string& nominal, float od, float wall,
                            const std::string& units = "Inches", float factor = 1) {
  Pipe_Record r;
  r.code.Set_Padded(code);
  r.material.Set_Padded(material);
  r.nominal_size.Set_Padded(nominal);
  r.display = 1;
  r.od = od;
  r.wall = wall;
  r.id = od - 2 * wall;
  r.roughness = 0.0018f;
  r.efficiency = 100;
  r.dia_factor = factor;
  r.drt_units.Set_Plain(units);
  r.use_sizing = 1;
  r.smys = 35000;
  r.s_units.Set_Padded("psi");
  return r;
}

}  // namespace kx::test
