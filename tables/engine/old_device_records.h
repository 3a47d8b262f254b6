// Row layouts of the older regulator, relief-valve, meter and excess-flow-valve tables and of
// the exchange and version-4 lists of regulators and relief valves, field by field, for the
// table editor's importers. Layouts that the loaders share are in old_records.h.
#pragma once

#include <cstdint>

#include "tables/engine/old_records.h"
#include "tables/engine/records.h"

namespace kx {

// Regulator exchange list ("KX54"/"DZ54"), 264 bytes from byte 4: the "KX.5.0" row up to its
// display flag (144 bytes), then this tail with a 40-character description.
inline constexpr int Reg_DZ54_Head_Length = 144;
struct Reg_List_Tail_DZ54 {
  Fixed_Text<40> description;
  Fixed_Text<80> reference;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.description), f(r.reference);
  }
};

// Version-4 regulator list ("KX41"), 63 bytes from byte 4: the equation in one unsigned byte.
struct Reg_List_Record_KX41 {
  Fixed_Text<20> code;
  Reserved<1> equation;  // Reg_Eq_Code, 0 to 255
  float wide_open_factor = 0;
  float valve_factor = 0;
  float p1 = 0;
  float p2 = 0;
  float min_differential = 0;
  float max_inlet = 0;
  float max_control = 0;
  float min_control = 0;
  Fixed_Text<10> p_units;
  int Equation() const { return static_cast<unsigned char>(equation.bytes[0]); }
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.wide_open_factor), f(r.valve_factor), f(r.p1), f(r.p2),
        f(r.min_differential), f(r.max_inlet), f(r.max_control), f(r.min_control), f(r.p_units);
  }
};

// Regulator table of the sibling product ("NV.9.2"), 242 bytes: the equation a name, every
// number a text.
struct Reg_Record_NV92 {
  Fixed_Text<20> code;
  Fixed_Text<10> equation;
  Fixed_Text<10> valve_factor;
  Fixed_Text<10> wide_open_factor;
  Fixed_Text<10> p1;
  Fixed_Text<10> p_units;
  Fixed_Text<10> min_differential;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.valve_factor), f(r.wide_open_factor), f(r.p1), f(r.p_units),
        f(r.min_differential), f(r.display), f(r.description), f(r.reference);
  }
};

// Relief valve "KX.5.0" (308 bytes), "KX.5.1" (428: a data-sheet name in the middle of three
// texts appended) and the exchange list (268 from byte 4: a 40-character description). The
// equation codes follow the older numbering; the pressures come before the differentials.
template <int Description_Width, bool With_Specification>
struct Relief_Record_Old {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  Fixed_Text<10> body_size;
  Fixed_Text<10> orifice_size;
  float orifice_area = 0;
  Fixed_Text<10> ads_units;
  std::int16_t equation = 0;
  float valve_factor = 0;
  float p1 = 0;
  float p2 = 0;
  Reserved<8> reserved;
  float max_inlet = 0;
  float max_set = 0;
  float min_set = 0;
  float min_differential = 0;
  float reset_differential = 0;
  Fixed_Text<10> p_units;
  std::int16_t display = 0;
  Fixed_Text<Description_Width> description;
  Fixed_Text<80> reference;
  Reserved<40> reserved1;  // "KX.5.1" only
  Fixed_Text<40> specification;
  Reserved<40> reserved2;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.body_size), f(r.orifice_size),
        f(r.orifice_area), f(r.ads_units), f(r.equation), f(r.valve_factor), f(r.p1), f(r.p2),
        f(r.reserved), f(r.max_inlet), f(r.max_set), f(r.min_set), f(r.min_differential),
        f(r.reset_differential), f(r.p_units), f(r.display), f(r.description), f(r.reference);
    if constexpr (With_Specification) f(r.reserved1), f(r.specification), f(r.reserved2);
  }
};
using Relief_Record_KX50 = Relief_Record_Old<80, false>;
using Relief_Record_KX51 = Relief_Record_Old<80, true>;
using Relief_List_Record_DZ54 = Relief_Record_Old<40, false>;

// Version-4 relief-valve list ("KX42"), 73 bytes from byte 4.
struct Relief_List_Record_KX42 {
  Fixed_Text<20> code;
  Reserved<1> equation;  // older numbering, 0 to 255
  float orifice_area = 0;
  Fixed_Text<10> ads_units;
  float valve_factor = 0;
  float p1 = 0;
  float max_inlet = 0;
  float max_set = 0;
  float min_set = 0;
  float min_differential = 0;
  float reset_differential = 0;
  Fixed_Text<10> p_units;
  int Equation() const { return static_cast<unsigned char>(equation.bytes[0]); }
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.orifice_area), f(r.ads_units), f(r.valve_factor), f(r.p1),
        f(r.max_inlet), f(r.max_set), f(r.min_set), f(r.min_differential),
        f(r.reset_differential), f(r.p_units);
  }
};

// Meter "KX.5.0" (334 bytes), "KX.5.1" (348: the meter factor and its units after the size
// units) and "KX.5.2" (468: three texts appended, the second the data-sheet name). "KX.5.3"
// is the current row cut before the inside diameter.
template <bool With_Factor, bool With_Texts>
struct Meter_Record_Old {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  std::int16_t type = 0;
  Fixed_Text<10> size;
  Fixed_Text<10> ds_units;
  float meter_factor = 0;
  Fixed_Text<10> f_units;
  float max_capacity = 0;
  Fixed_Text<10> c_units;
  float rated_differential = 0;
  float frictional_loss = 0;
  float max_differential = 0;
  Fixed_Text<10> dl_units;
  float rated_pressure = 0;
  float max_pressure = 0;
  Fixed_Text<10> p_units;
  float rated_sg = 0;
  float rated_patm = 0;
  float rated_pb = 0;
  Fixed_Text<10> patm_pb_units;
  float rated_tb = 0;
  Fixed_Text<10> tb_units;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Reserved<40> reserved1;
  Fixed_Text<40> specification;
  Reserved<40> reserved2;
  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.type), f(r.size), f(r.ds_units);
    if constexpr (With_Factor) f(r.meter_factor), f(r.f_units);
    f(r.max_capacity), f(r.c_units), f(r.rated_differential), f(r.frictional_loss),
        f(r.max_differential), f(r.dl_units), f(r.rated_pressure), f(r.max_pressure),
        f(r.p_units), f(r.rated_sg), f(r.rated_patm), f(r.rated_pb), f(r.patm_pb_units),
        f(r.rated_tb), f(r.tb_units), f(r.display), f(r.description), f(r.reference);
    if constexpr (With_Texts) f(r.reserved1), f(r.specification), f(r.reserved2);
  }
};
using Meter_Record_KX50 = Meter_Record_Old<false, false>;
using Meter_Record_KX51 = Meter_Record_Old<true, false>;
using Meter_Record_KX52 = Meter_Record_Old<true, true>;

inline constexpr int Reg_DZ54_Length = 264;
inline constexpr int Reg_KX41_Length = 63;
inline constexpr int Reg_NV92_Length = 242;
inline constexpr int Relief_KX50_Length = 308;
inline constexpr int Relief_KX51_Length = 428;
inline constexpr int Relief_KX52_Length = 436;
inline constexpr int Relief_DZ54_Length = 268;
inline constexpr int Relief_KX42_Length = 73;
inline constexpr int Meter_KX50_Length = 334;
inline constexpr int Meter_KX51_Length = 348;
inline constexpr int Meter_KX52_Length = 468;
inline constexpr int EFV_KX50_Length = 554;

}  // namespace kx
