// The nine property-table records as they lie in their files: fixed-length, packed,
// little-endian rows (Single = float32, Integer = int16, fixed texts in Windows-1252).
// Record 1 of every file is a header (version tag and lock character in the first text
// field); records 2 on are the table rows.
//
// Each record type lists its fields once, in file order, through For_Each_Field; the byte
// encoder and decoder (record_io.h) walk that list, so offsets follow from the widths and
// no struct is ever copied to disk as it lies in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

// The nine kinds, numbered as the table editor's tabs.
enum class Table_Kind : int {
  Pipe = 0,
  Regulator = 1,
  Compressor = 2,
  Valve = 3,
  Well = 4,
  Fitting = 5,
  Relief = 6,
  Meter = 7,
  EFV = 8,
};
inline constexpr int Table_Kind_Count = 9;
// The rows a table holds, in the editor and in the calculation tables: row and record
// numbers are 16-bit, and row 0 (the captions) or record 1 (the header) comes first.
inline constexpr int Max_Table_Rows = 32766;

// A fixed-width text field: its bytes exactly as on disk (Windows-1252). A cleared field
// is all zero bytes, which is what reserved fields hold.
template <int W>
struct Fixed_Text {
  static constexpr int Width = W;
  std::array<char, W> bytes{};

  // The value: cut at the first NUL, else stripped of trailing blanks; UTF-8.
  std::string Value() const;
  // The field's bytes as a string (all W of them).
  std::string Raw() const { return std::string(bytes.data(), W); }
  void Set_Raw(std::string_view raw);  // cut or zero-filled to W bytes
  // Padded style: the text cut at its first NUL or stripped of trailing blanks, then one
  // NUL more than the characters removed (at least one), then blanks; cut to W.
  void Set_Padded(std::string_view utf8);
  // Plain style: the trimmed text, then blanks; cut to W; no NUL.
  void Set_Plain(std::string_view utf8);
  void Clear() { bytes.fill(0); }
  bool operator==(const Fixed_Text&) const = default;
};

// A reserved run of bytes kept as read (zero in every record this program writes).
template <int W>
struct Reserved {
  static constexpr int Width = W;
  std::array<char, W> bytes{};
  bool operator==(const Reserved&) const = default;
};

// ---- pipe (.ppf, "KX.5.2", 348 bytes) --------------------------------------------------
struct Pipe_Record {
  Fixed_Text<20> code;          // size/type code
  Fixed_Text<20> material;
  Fixed_Text<10> nominal_size;
  std::int16_t display = 0;     // 1 shown, 0 hidden
  float wall = 0;               // wall thickness
  float od = 0;                 // outside diameter
  float id = 0;                 // inside diameter
  float roughness = 0;
  float efficiency = 0;         // percent
  float dia_factor = 0;         // multiplier from the D,R,T unit to inches
  Fixed_Text<10> drt_units;     // unit of diameters, roughness and wall (plain)
  Reserved<4> reserved1;
  std::int16_t use_sizing = 0;  // 1 when the row takes part in automatic sizing
  std::int16_t sizing_group = 0;  // group number - 1
  float smys = 0;
  Fixed_Text<10> s_units;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Reserved<40> reserved2;
  bool operator==(const Pipe_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.material), f(r.nominal_size), f(r.display), f(r.wall), f(r.od), f(r.id),
        f(r.roughness), f(r.efficiency), f(r.dia_factor), f(r.drt_units), f(r.reserved1),
        f(r.use_sizing), f(r.sizing_group), f(r.smys), f(r.s_units), f(r.description),
        f(r.reference), f(r.specification), f(r.reserved2);
  }
};

// ---- regulator (.rpf, "KX.5.4", 496 bytes; texts plain) -------------------------------
struct Reg_Record {
  Fixed_Text<30> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  Fixed_Text<10> body_size;
  Fixed_Text<10> orifice_size;
  float outlet_dia = 0;
  Fixed_Text<10> ds_units;
  std::int16_t control_eq = 0;  // Reg_Eq_Code
  float valve_factor = 0;       // control
  float control_p1 = 0;
  float control_p2 = 0;
  float control_r1 = 0;         // reserved numbers, zero
  float control_r2 = 0;
  Fixed_Text<40> control_table;  // sizing-table name (control)
  std::int16_t failed_eq = 0;
  float wide_open_factor = 0;   // failed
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
  Fixed_Text<40> reserved_text;  // 40 blanks in rows, zero in the header
  bool operator==(const Reg_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.body_size), f(r.orifice_size),
        f(r.outlet_dia), f(r.ds_units), f(r.control_eq), f(r.valve_factor), f(r.control_p1),
        f(r.control_p2), f(r.control_r1), f(r.control_r2), f(r.control_table), f(r.failed_eq),
        f(r.wide_open_factor), f(r.failed_p1), f(r.failed_p2), f(r.failed_r1), f(r.failed_r2),
        f(r.failed_table), f(r.min_differential), f(r.max_inlet), f(r.max_control),
        f(r.min_control), f(r.p_units), f(r.display), f(r.description), f(r.reference),
        f(r.specification), f(r.reserved_text);
  }
};

// ---- compressor (.cpf, "KX.5.1", 352 bytes; texts padded) -----------------------------
struct Compressor_Record {
  Fixed_Text<20> code;
  Fixed_Text<10> equation;
  float p1 = 0;
  float p2 = 0;
  float p3 = 0;
  float fuel = 0;          // fuel consumption
  float rated_power = 0;
  Fixed_Text<10> fuel_units;
  Fixed_Text<10> power_units;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Reserved<40> reserved1;
  Fixed_Text<40> specification;
  Reserved<40> reserved2;
  bool operator==(const Compressor_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.p1), f(r.p2), f(r.p3), f(r.fuel), f(r.rated_power),
        f(r.fuel_units), f(r.power_units), f(r.display), f(r.description), f(r.reference),
        f(r.reserved1), f(r.specification), f(r.reserved2);
  }
};

// ---- valve (.vpf, "KX.5.3", 295 bytes; texts padded) ----------------------------------
struct Valve_Record {
  Fixed_Text<15> code;
  std::int16_t equation = 0;  // Valve_Eq_Code
  float equiv_dia = 0;
  Fixed_Text<10> d_units;
  float valve_factor = 0;
  float p1 = 0;
  float pressure_rating = 0;
  Fixed_Text<10> p_units;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Reserved<40> reserved;
  bool operator==(const Valve_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equation), f(r.equiv_dia), f(r.d_units), f(r.valve_factor), f(r.p1),
        f(r.pressure_rating), f(r.p_units), f(r.display), f(r.description), f(r.reference),
        f(r.specification), f(r.reserved);
  }
};

// ---- well (.wpf, "KX.5.1", 322 bytes; texts padded; numbers kept as texts) ------------
struct Well_Record {
  Fixed_Text<20> code;  // well identifier or type
  Fixed_Text<10> reserved1;
  Fixed_Text<10> coefficient;
  Fixed_Text<10> exponent;
  Fixed_Text<10> reserved2;
  Fixed_Text<10> reserved3;
  Fixed_Text<10> reserved4;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Reserved<40> reserved5;
  bool operator==(const Well_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.reserved1), f(r.coefficient), f(r.exponent), f(r.reserved2),
        f(r.reserved3), f(r.reserved4), f(r.display), f(r.description), f(r.reference),
        f(r.specification), f(r.reserved5);
  }
};

// ---- fitting (.fpf, "KX.5.3", 398 bytes; texts padded) --------------------------------
struct Fitting_Record {
  Fixed_Text<30> code;
  float equiv_length = 0;
  float equiv_dia = 0;
  float roughness = 0;
  float efficiency = 0;  // percent
  Fixed_Text<10> drs_units;
  Fixed_Text<10> l_units;
  Reserved<20> reserved1;
  Fixed_Text<20> fitting_type;
  Fixed_Text<20> nominal_size;
  Fixed_Text<20> sizing_type;
  std::int16_t sizing_group = 0;  // 96 None, 97 Termination, 98 Connection, 99 Any, n group n+1
  float min_pipe_id = 0;
  float max_pipe_id = 0;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Reserved<40> reserved2;
  bool operator==(const Fitting_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.equiv_length), f(r.equiv_dia), f(r.roughness), f(r.efficiency),
        f(r.drs_units), f(r.l_units), f(r.reserved1), f(r.fitting_type), f(r.nominal_size),
        f(r.sizing_type), f(r.sizing_group), f(r.min_pipe_id), f(r.max_pipe_id), f(r.display),
        f(r.description), f(r.reference), f(r.specification), f(r.reserved2);
  }
};

// ---- relief valve (.lpf, "KX.5.3", 436 bytes; texts plain) ----------------------------
struct Relief_Record {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  Fixed_Text<10> body_size;
  float inlet_dia = 0;
  float outlet_dia = 0;
  Fixed_Text<10> orifice_size;
  float orifice_area = 0;
  Fixed_Text<10> ads_units;
  std::int16_t equation = 0;  // Rlf_Eq_Code
  float valve_factor = 0;
  float p1 = 0;
  float p2 = 0;
  float p3 = 0;
  Reserved<4> reserved1;
  float max_inlet = 0;
  float max_set = 0;
  float min_set = 0;
  float min_differential = 0;
  float reset_differential = 0;
  Fixed_Text<10> p_units;
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Reserved<40> reserved2;
  Fixed_Text<40> specification;
  Reserved<40> reserved3;
  bool operator==(const Relief_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.body_size), f(r.inlet_dia), f(r.outlet_dia),
        f(r.orifice_size), f(r.orifice_area), f(r.ads_units), f(r.equation), f(r.valve_factor),
        f(r.p1), f(r.p2), f(r.p3), f(r.reserved1), f(r.max_inlet), f(r.max_set), f(r.min_set),
        f(r.min_differential), f(r.reset_differential), f(r.p_units), f(r.display),
        f(r.description), f(r.reference), f(r.reserved2), f(r.specification), f(r.reserved3);
  }
};

// ---- meter (.mpf, "KX.5.4", 508 bytes; texts plain) -----------------------------------
struct Meter_Record {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  std::int16_t type = 0;  // Meter_Type_Code
  Fixed_Text<10> size;
  Fixed_Text<10> ds_units;
  float meter_factor = 0;
  Fixed_Text<10> f_units;
  float min_capacity = 0;
  float max_capacity = 0;
  Fixed_Text<10> c_units;
  float rated_differential = 0;
  float frictional_loss = 0;
  float max_differential = 0;
  Fixed_Text<10> dl_units;
  float rated_pressure = 0;
  float max_pressure = 0;
  Fixed_Text<10> p_units;
  float rated_temperature = 0;
  Fixed_Text<10> t_units;
  float rated_z = 0;   // rated compressibility
  float rated_sg = 0;  // rated specific gravity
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
  float inside_dia = 0;
  float max_velocity = 0;
  Fixed_Text<10> v_units;
  bool operator==(const Meter_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.type), f(r.size), f(r.ds_units),
        f(r.meter_factor), f(r.f_units), f(r.min_capacity), f(r.max_capacity), f(r.c_units),
        f(r.rated_differential), f(r.frictional_loss), f(r.max_differential), f(r.dl_units),
        f(r.rated_pressure), f(r.max_pressure), f(r.p_units), f(r.rated_temperature),
        f(r.t_units), f(r.rated_z), f(r.rated_sg), f(r.rated_patm), f(r.rated_pb),
        f(r.patm_pb_units), f(r.rated_tb), f(r.tb_units), f(r.display), f(r.description),
        f(r.reference), f(r.reserved1), f(r.specification), f(r.reserved2), f(r.inside_dia),
        f(r.max_velocity), f(r.v_units);
  }
};

// ---- excess-flow valve (.epf, "KX.5.1", 634 bytes; texts plain) -----------------------
struct EFV_Record {
  Fixed_Text<20> code;
  Fixed_Text<20> manufacturer;
  Fixed_Text<20> model;
  Fixed_Text<20> body_size;
  float equiv_dia = 0;
  Fixed_Text<10> d_units;
  float equiv_length = 0;
  Fixed_Text<10> l_units;
  float rated_capacity = 0;
  Fixed_Text<10> q_units;
  float pressure_rating = 0;
  Fixed_Text<10> p_units;
  Fixed_Text<256> data_table;  // base name of the valve's curve file (.efv)
  std::int16_t display = 0;
  Fixed_Text<80> description;
  Fixed_Text<80> reference;
  Fixed_Text<40> specification;
  Reserved<40> reserved;
  bool operator==(const EFV_Record&) const = default;

  template <class R, class F>
  static void For_Each_Field(R& r, F&& f) {
    f(r.code), f(r.manufacturer), f(r.model), f(r.body_size), f(r.equiv_dia), f(r.d_units),
        f(r.equiv_length), f(r.l_units), f(r.rated_capacity), f(r.q_units),
        f(r.pressure_rating), f(r.p_units), f(r.data_table), f(r.display), f(r.description),
        f(r.reference), f(r.specification), f(r.reserved);
  }
};

// Constants of each kind: extension, current tag, record length, header text width.
struct Kind_Info {
  Table_Kind kind;
  const char* extension;  // with its point
  const char* tag;        // current version
  int record_length;
  int header_width;       // width of the first text field
  bool accepts_lists;     // the editor also opens .lst exchange and version-4 lists
  const char* kind_word;  // file-dialog title word ("Pipe ")
  const char* format_name;  // word of the unsupported-format message
};
const Kind_Info& Info(Table_Kind kind);

// Record type of each kind.
template <Table_Kind K> struct Record_Of;
template <> struct Record_Of<Table_Kind::Pipe> { using type = Pipe_Record; };
template <> struct Record_Of<Table_Kind::Regulator> { using type = Reg_Record; };
template <> struct Record_Of<Table_Kind::Compressor> { using type = Compressor_Record; };
template <> struct Record_Of<Table_Kind::Valve> { using type = Valve_Record; };
template <> struct Record_Of<Table_Kind::Well> { using type = Well_Record; };
template <> struct Record_Of<Table_Kind::Fitting> { using type = Fitting_Record; };
template <> struct Record_Of<Table_Kind::Relief> { using type = Relief_Record; };
template <> struct Record_Of<Table_Kind::Meter> { using type = Meter_Record; };
template <> struct Record_Of<Table_Kind::EFV> { using type = EFV_Record; };

// Cut at the first NUL, else strip trailing blanks (on raw or UTF-8 text alike).
std::string Trim_Null_Text(std::string_view text);

}  // namespace kx
