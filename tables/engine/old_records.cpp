#include "tables/engine/old_records.h"

namespace kx {

namespace {

// A text copied into a wider (or equal) field, padded with blanks.
template <int D, int S>
void Widen(Fixed_Text<D>& dst, const Fixed_Text<S>& src) {
  static_assert(D >= S);
  dst.bytes.fill(' ');
  for (int i = 0; i < S; ++i) dst.bytes[static_cast<size_t>(i)] = src.bytes[static_cast<size_t>(i)];
}

template <class Old>
Reg_Record Convert_Split(const Old& o) {
  Reg_Record r;
  Widen(r.code, o.code);
  Widen(r.manufacturer, o.manufacturer);
  Widen(r.model, o.model);
  Widen(r.body_size, o.body_size);
  Widen(r.orifice_size, o.orifice_size);
  r.outlet_dia = o.outlet_dia;
  Widen(r.ds_units, o.ds_units);
  r.control_eq = o.control_eq;
  r.valve_factor = o.valve_factor;
  r.control_p1 = o.control_p1;
  r.control_p2 = o.control_p2;
  r.control_r1 = o.control_r1;
  r.control_r2 = o.control_r2;
  Widen(r.control_table, o.control_table);
  r.failed_eq = o.failed_eq;
  r.wide_open_factor = o.wide_open_factor;
  r.failed_p1 = o.failed_p1;
  r.failed_p2 = o.failed_p2;
  r.failed_r1 = o.failed_r1;
  r.failed_r2 = o.failed_r2;
  Widen(r.failed_table, o.failed_table);
  r.min_differential = o.min_differential;
  r.max_inlet = o.max_inlet;
  r.max_control = o.max_control;
  r.min_control = o.min_control;
  Widen(r.p_units, o.p_units);
  r.display = o.display;
  Widen(r.description, o.description);
  Widen(r.reference, o.reference);
  Widen(r.specification, o.specification);
  Widen(r.reserved_text, o.reserved_text);
  return r;
}

}  // namespace

Reg_Record Convert_Reg_Row(const Reg_Record_KX50& o) {
  Reg_Record r;
  Widen(r.code, o.code);
  Widen(r.manufacturer, o.manufacturer);
  Widen(r.model, o.model);
  Widen(r.body_size, o.body_size);
  Widen(r.orifice_size, o.orifice_size);
  r.outlet_dia = 0;
  Widen(r.ds_units, o.ds_units);
  r.control_eq = r.failed_eq = o.equation;
  r.wide_open_factor = o.wide_open_factor;
  r.valve_factor = o.valve_factor;
  r.control_p1 = r.failed_p1 = o.p1;
  r.control_p2 = r.failed_p2 = o.p2;
  r.control_r1 = r.failed_r1 = o.r1;
  r.control_r2 = r.failed_r2 = o.r2;
  r.min_differential = o.min_differential;
  r.max_inlet = o.max_inlet;
  r.max_control = o.max_control;
  r.min_control = o.min_control;
  Widen(r.p_units, o.p_units);
  r.display = o.display;
  Widen(r.description, o.description);
  Widen(r.reference, o.reference);
  r.control_table.Set_Plain("");
  r.failed_table.Set_Plain("");
  r.specification.Set_Plain("");
  r.reserved_text.Set_Plain("");
  return r;
}

Reg_Record Convert_Reg_Row(const Reg_Record_KX51& o) {
  Reg_Record r = Convert_Reg_Row(o.base);
  Widen(r.control_table, o.sizing_table);
  Widen(r.failed_table, o.sizing_table);
  Widen(r.specification, o.specification);
  Widen(r.reserved_text, o.reserved_text);
  return r;
}

Reg_Record Convert_Reg_Row(const Reg_Record_KX52& o) {
  Reg_Record r = Convert_Split(o);
  r.outlet_dia = 0;
  return r;
}

Reg_Record Convert_Reg_Row(const Reg_Record_KX53& o) { return Convert_Split(o); }

Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX52& o) {
  Fitting_Record r;
  Widen(r.code, o.code);
  r.equiv_length = o.equiv_length;
  r.equiv_dia = o.equiv_dia;
  r.roughness = o.roughness;
  r.efficiency = o.efficiency;
  r.drs_units = o.drs_units;
  r.l_units = o.l_units;
  r.reserved1 = o.reserved1;
  r.fitting_type = o.fitting_type;
  r.nominal_size = o.nominal_size;
  r.sizing_type = o.sizing_type;
  r.sizing_group = o.sizing_group;
  r.min_pipe_id = o.min_pipe_id;
  r.max_pipe_id = o.max_pipe_id;
  r.display = o.display;
  r.description = o.description;
  r.reference = o.reference;
  r.specification = o.specification;
  r.reserved2 = o.reserved2;
  return r;
}

std::int16_t Renumber_Rlf_Eq(std::int16_t old_code) {
  switch (old_code) {
    case 3: return 13;
    case 4: return 3;
    case 5: return 12;
    case 8: return 9;
    default: return old_code;
  }
}

}  // namespace kx
