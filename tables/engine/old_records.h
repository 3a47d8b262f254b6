// Row layouts of older table versions that the loaders still accept, field by field; each
// converts into the current record. The table editor's importers read the same layouts.
#pragma once

#include <cstdint>

#include "tables/engine/records.h"

namespace kx {

// Regulator "KX.5.0", 304 bytes: one equation and one coefficient set for both groups.
struct Reg_Record_KX50 {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  Fixed_Text<10> body_size;
  Fixed_Text<10> orifice_size;
  Fixed_Text<10> ds_units;
  std::int16_t equation = 0;
  float wide_open_factor = 0;
  float valve_factor = 0;
  float p1 = 0;
  float p2 = 0;
  float r1 = 0;
  float r2 = 0;
  float min_differential = 0;
  float max_inlet = 0;
  float max_control = 0;
  float min_control = 0;
  Fixed_Text<10> p_units;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.body_size), f(r.orifice_size), f(r.ds_units),
        f(r.equation), f(r.wide_open_factor), f(r.valve_factor), f(r.p1), f(r.p2), f(r.r1),
        f(r.r2), f(r.min_differential), f(r.max_inlet), f(r.max_control), f(r.min_control),
        f(r.p_units), f(r.display), f(r.description), f(r.reference);
  }
};

// Regulator "KX.5.1", 424 bytes: "KX.5.0" and a sizing table, data-sheet name, reserved text.
struct Reg_Record_KX51 {
  Reg_Record_KX50 base;
  Fixed_Text<40> sizing_table;
  Fixed_Text<40> specification;
  Fixed_Text<40> reserved_text;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    Reg_Record_KX50::For_Each_Field(r.base, f);
    f(r.sizing_table), f(r.specification), f(r.reserved_text);
  }
};

// Regulator "KX.5.2" (482 bytes) and "KX.5.3" (486 bytes, with the outlet diameter after
// the orifice size): the current groups with a 20-character code.
template <bool With_Outlet>
struct Reg_Record_KX52_53 {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  Fixed_Text<10> body_size;
  Fixed_Text<10> orifice_size;
  float outlet_dia = 0;  // "KX.5.3" only
  Fixed_Text<10> ds_units;
  std::int16_t control_eq = 0;
  float valve_factor = 0;
  float control_p1 = 0;
  float control_p2 = 0;
  float control_r1 = 0;
  float control_r2 = 0;
  Fixed_Text<40> control_table;
  std::int16_t failed_eq = 0;
  float wide_open_factor = 0;
  float failed_p1 = 0;
  float failed_p2 = 0;
  float failed_r1 = 0;
  float failed_r2 = 0;
  Fixed_Text<40> failed_table;
  float min_differential = 0;
  float max_inlet = 0;
  float max_control = 0;
  float min_control = 0;
  Fixed_Text<10> p_units;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Fixed_Text<40> reserved_text;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.body_size), f(r.orifice_size);
    if constexpr (With_Outlet) f(r.outlet_dia);
    f(r.ds_units), f(r.control_eq), f(r.valve_factor), f(r.control_p1), f(r.control_p2),
        f(r.control_r1), f(r.control_r2), f(r.control_table), f(r.failed_eq),
        f(r.wide_open_factor), f(r.failed_p1), f(r.failed_p2), f(r.failed_r1), f(r.failed_r2),
        f(r.failed_table), f(r.min_differential), f(r.max_inlet), f(r.max_control),
        f(r.min_control), f(r.p_units), f(r.display), f(r.description), f(r.reference),
        f(r.specification), f(r.reserved_text);
  }
};
using Reg_Record_KX52 = Reg_Record_KX52_53<false>;
using Reg_Record_KX53 = Reg_Record_KX52_53<true>;

// Fitting "KX.5.2", 388 bytes: the current row with a 20-character code.
struct Fitting_Record_KX52 {
  Fixed_Text<20> code;
  float equiv_length = 0;
  float equiv_dia = 0;
  float roughness = 0;
  float efficiency = 0;
  Fixed_Text<10> drs_units;
  Fixed_Text<10> l_units;
  Reserved<20> reserved1;
  Fixed_Text<20> fitting_type;
  Fixed_Text<20> nominal_size;
  Fixed_Text<20> sizing_type;
  std::int16_t sizing_group = 0;
  float min_pipe_id = 0;
  float max_pipe_id = 0;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Reserved<40> reserved2;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equiv_length), f(r.equiv_dia), f(r.roughness), f(r.efficiency),
        f(r.drs_units), f(r.l_units), f(r.reserved1), f(r.fitting_type), f(r.nominal_size),
        f(r.sizing_type), f(r.sizing_group), f(r.min_pipe_id), f(r.max_pipe_id), f(r.display),
        f(r.description), f(r.reference), f(r.specification), f(r.reserved2);
  }
};

// Pipe "KX.5.0" (and the sibling "NV.9.2"), 246 bytes: no material, nominal size or
// data-sheet name; the dimensions come before the flags.
struct Pipe_Record_KX50 {
  Fixed_Text<20> code;
  float wall = 0;
  float od = 0;
  float id = 0;
  float roughness = 0;
  float efficiency = 0;
  Reserved<4> unused1;
  float smys = 0;
  std::int16_t use_sizing = 0;
  Reserved<4> unused2;
  Fixed_Text<10> drt_units;
  std::int16_t sizing_group = 0;  // group number - 1
  std::int16_t display = 0;
  Fixed_Text<10> s_units;
  Reserved<8> unused3;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.wall), f(r.od), f(r.id), f(r.roughness), f(r.efficiency), f(r.unused1),
        f(r.smys), f(r.use_sizing), f(r.unused2), f(r.drt_units), f(r.sizing_group),
        f(r.display), f(r.s_units), f(r.unused3), f(r.description), f(r.reference);
  }
};

// Pipe "KX.5.1", 326 bytes: "KX.5.0" with a data-sheet name and a reserved text.
struct Pipe_Record_KX51 {
  Pipe_Record_KX50 base;
  Fixed_Text<40> specification;
  Reserved<40> reserved;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    Pipe_Record_KX50::For_Each_Field(r.base, f);
    f(r.specification), f(r.reserved);
  }
};

// Version-4 pipe list record, 41 bytes, from the first byte of the file (no tag).
struct Pipe_List_Record_KX40 {
  Fixed_Text<15> code;
  float od = 0;
  float wall = 0;
  float id = 0;
  float roughness = 0;
  Fixed_Text<10> drt_units;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.od), f(r.wall), f(r.id), f(r.roughness), f(r.drt_units);
  }
};

// Fitting "KX.5.0" (and the sibling "NV.9.3"), 248 bytes: no fitting type or nominal size;
// the sizing type follows the units.
struct Fitting_Record_KX50 {
  Fixed_Text<20> code;
  float equiv_length = 0;
  float equiv_dia = 0;
  float roughness = 0;
  float efficiency = 0;
  Fixed_Text<10> drs_units;
  Fixed_Text<10> l_units;
  Fixed_Text<20> sizing_type;
  std::int16_t sizing_group = 0;
  float min_pipe_id = 0;
  float max_pipe_id = 0;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equiv_length), f(r.equiv_dia), f(r.roughness), f(r.efficiency),
        f(r.drs_units), f(r.l_units), f(r.sizing_type), f(r.sizing_group), f(r.min_pipe_id),
        f(r.max_pipe_id), f(r.display), f(r.description), f(r.reference);
  }
};

// Fitting "KX.5.1", 328 bytes: "KX.5.0" with a data-sheet name and a reserved text.
struct Fitting_Record_KX51 {
  Fitting_Record_KX50 base;
  Fixed_Text<40> specification;
  Reserved<40> reserved;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    Fitting_Record_KX50::For_Each_Field(r.base, f);
    f(r.specification), f(r.reserved);
  }
};

// Version-4 fitting list record, 47 bytes, no tag; the last 4 bytes are not used.
struct Fitting_List_Record_KX40 {
  Fixed_Text<15> code;
  float equiv_dia = 0;
  Fixed_Text<10> drs_units;
  float equiv_length = 0;
  Fixed_Text<10> l_units;
  Reserved<4> unused;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equiv_dia), f(r.drs_units), f(r.equiv_length), f(r.l_units), f(r.unused);
  }
};

// Valve table of the sibling product ("NV.9.2"), 242 bytes: every number and the equation
// kept as texts; no pressure rating.
struct Valve_Record_NV92 {
  Fixed_Text<20> code;
  Fixed_Text<10> equation;  // a name, any letter case
  Fixed_Text<10> equiv_dia;
  Fixed_Text<10> valve_factor;
  Fixed_Text<10> p1;
  Fixed_Text<10> d_units;
  Fixed_Text<10> unused;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.equiv_dia), f(r.valve_factor), f(r.p1), f(r.d_units),
        f(r.unused), f(r.display), f(r.description), f(r.reference);
  }
};

// Version-4 valve list record, 52 bytes, no tag: the first eight fields of the current row
// with the equation code in one unsigned byte.
struct Valve_List_Record_KX40 {
  Fixed_Text<15> code;
  Reserved<1> equation;  // Valve_Eq_Code, 0 to 255
  float equiv_dia = 0;
  Fixed_Text<10> d_units;
  float valve_factor = 0;
  float p1 = 0;
  float pressure_rating = 0;
  Fixed_Text<10> p_units;
  int Equation() const { return static_cast<unsigned char>(equation.bytes[0]); }
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.equiv_dia), f(r.d_units), f(r.valve_factor), f(r.p1),
        f(r.pressure_rating), f(r.p_units);
  }
};

// The compressor and well rows of "KX.5.0" (and "NV.9.2") and the valve row of "KX.5.0" and
// "KX.5.2" are the current rows cut before their data-sheet name: their records decode as the
// current ones, the missing tail reading as zero (an empty data-sheet name).
inline constexpr int Compressor_KX50_Length = 232;
inline constexpr int Well_KX50_Length = 242;
inline constexpr int Valve_KX50_Length = 215;

// Old row lengths.
inline constexpr int Reg_KX50_Length = 304;
inline constexpr int Reg_KX51_Length = 424;
inline constexpr int Reg_KX52_Length = 482;
inline constexpr int Reg_KX53_Length = 486;
inline constexpr int Fitting_KX52_Length = 388;
inline constexpr int Pipe_KX50_Length = 246;
inline constexpr int Pipe_KX51_Length = 326;
inline constexpr int Pipe_KX40_Length = 41;
inline constexpr int Fitting_KX50_Length = 248;
inline constexpr int Fitting_KX51_Length = 328;
inline constexpr int Fitting_KX40_Length = 47;
inline constexpr int Valve_NV92_Length = 242;
inline constexpr int Valve_KX40_Length = 52;
inline constexpr int Meter_KX53_Length = 490;

Reg_Record Convert_Reg_Row(const Reg_Record_KX50& old);
Reg_Record Convert_Reg_Row(const Reg_Record_KX51& old);
Reg_Record Convert_Reg_Row(const Reg_Record_KX52& old);
Reg_Record Convert_Reg_Row(const Reg_Record_KX53& old);
Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX52& old);
Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX50& old);
Fitting_Record Convert_Fitting_Row(const Fitting_Record_KX51& old);
// The older pipe rows in the current layout (no material or nominal size).
Pipe_Record Convert_Pipe_Row(const Pipe_Record_KX50& old);
Pipe_Record Convert_Pipe_Row(const Pipe_Record_KX51& old);
// Old relief-valve equation numbering to the current one (3->13, 4->3, 5->12, 8->9).
std::int16_t Renumber_Rlf_Eq(std::int16_t old_code);

}  // namespace kx
