// Older tables for the importer tests: one record builder per layout, each field written at
// its published offset by the byte-level writer, and the fixtures that must survive a save.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "old_record_writer.h"
#include "tables/engine/records.h"

namespace kx::test {

// ---- records of the older layouts -------------------------------------------------------

struct Pipe_Old {
  std::string code = "4 STD";
  float wall = 0.25f, od = 4.5f, id = 4.0f, roughness = 0.0006f, efficiency = 100, smys = 35000;
  std::int16_t use_sizing = 1, group = 0, display = 1;
  std::string units = "Inches", s_units = "psi", description = "Steel", reference = "API 5L";
  std::string specification = "spec.pdf";  // "KX.5.1" only
};

inline std::string Pipe_Bytes(const Pipe_Old& p, bool kx51) {
  Record_Writer w;
  w.Text(p.code, 20, '\0').Single(p.wall).Single(p.od).Single(p.id).Single(p.roughness);
  w.Single(p.efficiency).Single(-1).Single(p.smys).Int(p.use_sizing).Single(-1);
  w.Text(p.units, 10).Int(p.group).Int(p.display).Text(p.s_units, 10).Single(-1).Int(7).Int(7);
  w.Text(p.description, 80).Text(p.reference, 80);
  EXPECT_EQ(w.Size(), 246u);
  if (kx51) w.Text(p.specification, 40).Text("reserved", 40);
  return w.Bytes(kx51 ? 326 : 246);
}

inline std::string Pipe_List_Bytes(const std::string& code, float od, float wall, float id, float roughness) {
  Record_Writer w;
  w.Text(code, 15).Single(od).Single(wall).Single(id).Single(roughness).Text("Inches", 10);
  EXPECT_EQ(w.Size(), 41u);
  return w.Bytes(41);
}

inline std::string Compressor_Bytes(float p1, float p2, float p3, float fuel, float power, std::int16_t display) {
  Record_Writer w;
  w.Text("C-100", 20).Text("GPSA", 10).Single(p1).Single(p2).Single(p3).Single(fuel).Single(power);
  w.Text("MCF/D", 10).Text("HP", 10).Int(display).Text("Recip", 80).Text("Vendor", 80);
  EXPECT_EQ(w.Size(), 232u);
  return w.Bytes(232);
}

inline std::string Well_Bytes(const std::string& coefficient, char pad, const std::string& exponent, std::int16_t display) {
  Record_Writer w;
  w.Text("WELL-7", 20).Text("ignored", 10).Text(coefficient, 10, pad).Text(exponent, 10);
  w.Text("x1", 10).Text("x2", 10).Text("x3", 10).Int(display).Text("Gas well", 80).Text("Test", 80);
  EXPECT_EQ(w.Size(), 242u);
  return w.Bytes(242);
}

struct Fitting_Old {
  std::string code = "2 L-90";
  float equiv_length = 12.5f, equiv_dia = 2.067f, roughness = 0.00015f, efficiency = 100;
  float min_id = 0.5f, max_id = 0.8f;
  std::int16_t group = 99, display = 1;
  std::string fitting_type = "Elbow", nominal = "2", sizing_type = "Size", specification = "f.pdf";
};

// "KX.5.0" (248), "KX.5.1" (328) and "KX.5.2" (388) fitting rows.
inline std::string Fitting_Bytes(const Fitting_Old& f, int version) {
  Record_Writer w;
  w.Text(f.code, 20).Single(f.equiv_length).Single(f.equiv_dia).Single(f.roughness).Single(f.efficiency);
  w.Text("Inches", 10).Text("Feet", 10);
  if (version == 2) w.Text("NOT READ", 20).Text(f.fitting_type, 20).Text(f.nominal, 20);
  w.Text(f.sizing_type, 20).Int(f.group).Single(f.min_id).Single(f.max_id).Int(f.display);
  w.Text("Elbow 90", 80).Text("Crane TP-410", 80);
  if (version >= 1) w.Text(f.specification, 40).Text("reserved", 40);
  size_t length = version == 0 ? 248 : version == 1 ? 328 : 388;
  EXPECT_EQ(w.Size(), length);
  return w.Bytes(length);
}

inline std::string Fitting_List_Bytes(const std::string& code, float equiv_dia, float equiv_length) {
  Record_Writer w;
  w.Text(code, 15).Single(equiv_dia).Text("Inches", 10).Single(equiv_length).Text("Feet", 10).Text("XXXX", 4);
  EXPECT_EQ(w.Size(), 47u);
  return w.Bytes(47);
}

inline std::string Valve_Bytes(std::int16_t equation, float pressure_rating, std::int16_t display) {
  Record_Writer w;
  w.Text("2 BALL", 15).Int(equation).Single(2.067f).Text("Inches", 10).Single(0.5f).Single(1.25f);
  w.Single(pressure_rating).Text("Psig", 10).Int(display).Text("Ball valve", 80).Text("Catalog", 80);
  EXPECT_EQ(w.Size(), 215u);
  return w.Bytes(215);
}

inline std::string Valve_NV_Bytes(const std::string& equation, const std::string& dia, std::int16_t display,
                           const std::string& code = "NV VALVE 20 CHARS XY") {
  Record_Writer w;
  w.Text(code, 20).Text(equation, 10).Text(dia, 10).Text("0.5", 10, '\0');
  w.Text("", 10).Text("Inches", 10).Text("unused", 10).Int(display).Text("Plug", 80).Text("NV", 80);
  EXPECT_EQ(w.Size(), 242u);
  return w.Bytes(242);
}

inline std::string Valve_List_Bytes(std::uint8_t equation) {
  Record_Writer w;
  w.Text("3 GATE", 15).Byte(equation).Single(2.067f).Text("Inches", 10).Single(0.5f).Single(1);
  w.Single(275).Text("Psig", 10);
  EXPECT_EQ(w.Size(), 52u);
  return w.Bytes(52);
}

// One file of each importer: opened, saved as a current table and reopened, it must show the
// same cells.
struct Old_Fixture {
  Table_Kind kind;
  std::string file;
  std::string bytes;
};

inline std::vector<Old_Fixture> Round_Trip_Fixtures() {
  Pipe_Old p;
  p.group = 4;
  return {
      {Table_Kind::Pipe, "a.ppf", Old_Table("KX.5.0", 246, {Pipe_Bytes(p, false)})},
      {Table_Kind::Pipe, "b.ppf", Old_Table("KX.5.1", 326, {Pipe_Bytes(p, true)})},
      {Table_Kind::Pipe, "c.lst", Pipe_List_Bytes("2 1/2 SCH40", 2.875f, 0.203f, 2.469f, 0.0018f)},
      {Table_Kind::Compressor, "d.cpf", Old_Table("NV.9.2", 232, {Compressor_Bytes(0.1f, 12345.678f, 3, 8.5f, 1250, 1)})},
      {Table_Kind::Well, "e.wpf", Old_Table("KX.5.0", 242, {Well_Bytes("12.5", '\0', "50%", 1)})},
      {Table_Kind::Fitting, "f.fpf", Old_Table("KX.5.1", 328, {Fitting_Bytes({}, 1)})},
      {Table_Kind::Fitting, "g.fpf", Old_Table("KX.5.2", 388, {Fitting_Bytes({}, 2)})},
      {Table_Kind::Fitting, "h.lst", Fitting_List_Bytes("2 1/2 TEE", 2.469f, 12)},
      {Table_Kind::Valve, "i.vpf", Old_Table("KX.5.2", 215, {Valve_Bytes(2, 150, 1)})},
      {Table_Kind::Valve, "j.vpf", Old_Table("NV.9.2", 242, {Valve_NV_Bytes("CRANE", "1.5", 1, "NV PLUG 15 CHAR")})},
      {Table_Kind::Valve, "k.lst", Valve_List_Bytes(1)},
  };
}

// A cell after a save: the same text, or a number column in its current format (an empty
// version-4 efficiency as "0.00", the literal "0.0007" as "0.00070"), never another value.
inline bool Same_Cell_After_Save(const std::string& before, const std::string& after) {
  if (before == after) return true;
  auto numeric = [](const std::string& s) { return !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-'); };
  double x = Text_To_Value(before), y = Text_To_Value(after);
  return (before.empty() || numeric(before)) && numeric(after) && std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x));
}

}  // namespace kx::test
