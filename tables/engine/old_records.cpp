#include "tables/engine/old_records.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace kx {

namespace {

// A text copied into a wider (or equal) field, padded with blanks.
template <int D, int S>
void Widen(Fixed_Text<D>& dst, const Fixed_Text<S>& src) {
  static_assert(D >= S);
  dst.bytes.fill(' ');
  for (int i = 0; i < S; ++i) dst.bytes[static_cast<size_t>(i)] = src.bytes[static_cast<size_t>(i)];
}

// The fields of a record in file order, for copying between layouts that differ only in
// the widths of some texts.
using Field_Ref = std::variant<std::int16_t*, float*, std::span<char>>;

struct Collect {
  std::vector<Field_Ref>& out;
  void operator()(std::int16_t& v) const { out.emplace_back(&v); }
  void operator()(float& v) const { out.emplace_back(&v); }
  template <int W> void operator()(Fixed_Text<W>& t) const { out.emplace_back(std::span<char>(t.bytes)); }
  template <int W> void operator()(Reserved<W>& t) const { out.emplace_back(std::span<char>(t.bytes)); }
};

template <class Rec>
std::vector<Field_Ref> Fields_Of(Rec& rec) {
  std::vector<Field_Ref> out;
  Rec::For_Each_Field(rec, Collect{out});
  return out;
}

// Copies field by field, skipping the target fields named; a text goes into a field at
// least as wide, padded with blanks.
template <class Old, class New>
void Copy_Fields(const Old& old, New& out, std::initializer_list<size_t> skip = {}) {
  Old source = old;
  auto from = Fields_Of(source);
  auto to = Fields_Of(out);
  size_t i = 0;
  for (size_t j = 0; j < to.size() && i < from.size(); ++j) {
    if (std::find(skip.begin(), skip.end(), j) != skip.end()) continue;
    std::visit(
        [&](auto dst) {
          using T = decltype(dst);
          auto src = std::get<T>(from[i]);
          if constexpr (std::is_same_v<T, std::span<char>>) {
            std::fill(dst.begin(), dst.end(), ' ');
            std::copy_n(src.begin(), std::min(src.size(), dst.size()), dst.begin());
          } else {
            *dst = *src;
          }
        },
        to[j]);
    ++i;
  }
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

// "KX.5.2" has no outlet diameter (the sixth field of the current row).
Reg_Record Convert_Reg_Row(const Reg_Record_KX52& o) {
  Reg_Record r;
  Copy_Fields(o, r, {5});
  r.outlet_dia = 0;
  return r;
}

Reg_Record Convert_Reg_Row(const Reg_Record_KX53& o) {
  Reg_Record r;
  Copy_Fields(o, r);
  return r;
}

Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX52& o) {
  Fitting_Record r;
  Copy_Fields(o, r);
  return r;
}

// "KX.5.0" and "KX.5.1" have no reserved text, fitting type or nominal size after the units.
Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX50& o) {
  Fitting_Record r;
  Copy_Fields(o, r, {7, 8, 9});
  return r;
}

Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX51& o) {
  Fitting_Record r;
  Copy_Fields(o, r, {7, 8, 9});
  return r;
}

Pipe_Record Convert_Pipe_Row(const Pipe_Record_KX50& o) {
  Pipe_Record r;
  r.code = o.code;
  r.display = o.display;
  r.wall = o.wall;
  r.od = o.od;
  r.id = o.id;
  r.roughness = o.roughness;
  r.efficiency = o.efficiency;
  r.drt_units = o.drt_units;
  r.use_sizing = o.use_sizing;
  r.sizing_group = o.sizing_group;
  r.smys = o.smys;
  r.s_units = o.s_units;
  r.description = o.description;
  r.reference = o.reference;
  return r;
}

Pipe_Record Convert_Pipe_Row(const Pipe_Record_KX51& o) {
  Pipe_Record r = Convert_Pipe_Row(o.base);
  r.specification = o.specification;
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
