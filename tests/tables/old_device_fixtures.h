// Older regulator, relief-valve, meter and excess-flow-valve rows written byte by byte at
// their published offsets, for the importer tests of the engine and of the editor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_record_writer.h"
#include "old_table_fixtures.h"  // Same_Cell_After_Save

namespace kx::test {

struct Reg_Old {
  std::string code = "627-1";
  std::int16_t equation = 6, display = 1;
  float wide_open = 1650, valve = 1500, p1 = 0.5f, p2 = 0.25f;
  float min_diff = 5, max_inlet = 1000, max_control = 60, min_control = 0.25f;
  std::string description = "Spring regulator", reference = "Catalog 627";
};

// "KX.5.0" (304 bytes, 80-character description) or the exchange list's row (264, 40);
// "KX.5.1" appends the sizing table, a data-sheet name and a reserved text (424).
inline std::string Reg_Bytes(const Reg_Old& r, int version = 0, size_t description = 80) {
  Record_Writer w;
  w.Text(r.code, 20, '\0').Text("Fisher", 20).Text("627", 20).Text("1 in", 10).Text("3/16", 10);
  w.Text("Inches", 10).Int(r.equation).Single(r.wide_open).Single(r.valve).Single(r.p1).Single(r.p2);
  w.Single(-7).Single(-7).Single(r.min_diff).Single(r.max_inlet).Single(r.max_control).Single(r.min_control);
  w.Text("Psig", 10).Int(r.display).Text(r.description, description).Text(r.reference, 80);
  if (version == 1) w.Text("sizing.tbl", 40).Text("not this spec", 40).Text("reserved", 40);
  const size_t length = version == 1 ? 424 : 144 + description + 80;
  EXPECT_EQ(w.Size(), length);
  return w.Bytes(length);
}

// "KX.5.2" (482 bytes) and "KX.5.3" (486, with the outlet diameter and 10 bytes on).
inline std::string Reg_Groups_Bytes(bool kx53) {
  Record_Writer w;
  w.Text("REG-G", 20).Text("Mooney", 20).Text("Flowgrid", 20).Text("2 in", 10).Text("1 in", 10);
  if (kx53) w.Single(2.5f);
  w.Text("Inches", 10).Int(7).Single(11).Single(12).Single(13).Single(-7).Single(-7).Text("ctl.tbl", 40);
  w.Int(8).Single(21).Single(22).Single(23).Single(-7).Single(-7).Text("fail.tbl", 40);
  w.Single(31).Single(32).Single(33).Single(34).Text("Psig", 10).Int(-1).Text("Pilot", 80).Text("Ref", 80);
  w.Text(kx53 ? "reg.pdf" : "not imported", 40).Text("reserved", 40);
  EXPECT_EQ(w.Size(), kx53 ? 486u : 482u);
  return w.Bytes(kx53 ? 486 : 482);
}

// The sibling product's row (242 bytes): every number a text.
inline std::string Reg_NV_Bytes(const std::string& equation, const std::string& valve_factor) {
  Record_Writer w;
  w.Text("NV REG", 20).Text(equation, 10).Text(valve_factor, 10).Text("1650", 10, '\0').Text("0.5", 10);
  w.Text("Psig", 10).Text("", 10).Int(1).Text("NV regulator", 80).Text("NV", 80);
  EXPECT_EQ(w.Size(), 242u);
  return w.Bytes(242);
}

// Version-4 regulator list row, 63 bytes.
inline std::string Reg_List_Bytes(std::uint8_t equation, float valve = 250, float p1 = 0.1f,
                                  float p2 = 1.0f / 3, const std::string& code = "1 REG") {
  Record_Writer w;
  w.Text(code, 20).Byte(equation).Single(300).Single(valve).Single(p1).Single(p2).Single(5);
  w.Single(100).Single(60).Single(0.25f).Text("Psig", 10);
  EXPECT_EQ(w.Size(), 63u);
  return w.Bytes(63);
}

struct Relief_Old {
  std::string code = "RV-1";
  std::int16_t equation = 3, display = 1;
  float area = 0.785f, valve = 0.975f, p1 = 0.5f, p2 = 0.25f;
  float max_inlet = 150, max_set = 125, min_set = 10, min_diff = 5, reset_diff = 2;
  std::string specification = "relief.pdf";
};

// "KX.5.0" (308 bytes), the exchange list's row (268: 40-character description) or
// "KX.5.1" (428: three texts appended, the data-sheet name the second).
inline std::string Relief_Bytes(const Relief_Old& r, int version = 0, size_t description = 80) {
  Record_Writer w;
  w.Text(r.code, 20).Text("Mercer", 20).Text("9100", 20).Text("1 in", 10).Text("D", 10).Single(r.area);
  w.Text("Sq In", 10).Int(r.equation).Single(r.valve).Single(r.p1).Single(r.p2).Single(-7).Single(-7);
  w.Single(r.max_inlet).Single(r.max_set).Single(r.min_set).Single(r.min_diff).Single(r.reset_diff);
  w.Text("Psig", 10).Int(r.display).Text("Pop safety", description).Text("Catalog", 80);
  if (version == 1) w.Text("not imported", 40).Text(r.specification, 40).Text("reserved", 40);
  const size_t length = version == 1 ? 428 : 148 + description + 80;
  EXPECT_EQ(w.Size(), length);
  return w.Bytes(length);
}

// "KX.5.2", 436 bytes: the current layout in the older equation numbering.
inline std::string Relief_KX52_Bytes(std::int16_t equation) {
  Record_Writer w;
  w.Text("RV-52", 20).Text("Fisher", 20).Text("289", 20).Text("2 in", 10).Single(2).Single(3);
  w.Text("E", 10).Single(0.196f).Text("Sq In", 10).Int(equation).Single(0.85f).Single(0.125f);
  w.Single(0.25f).Single(0.5f).Single(-7).Single(150).Single(125).Single(10).Single(5).Single(2);
  w.Text("Psig", 10).Int(1).Text("Relief 52", 80).Text("Ref 52", 80).Text("not imported", 40);
  w.Text("r52.pdf", 40).Text("reserved", 40);
  EXPECT_EQ(w.Size(), 436u);
  return w.Bytes(436);
}

// Version-4 relief-valve list row, 73 bytes.
inline std::string Relief_List_Bytes(std::uint8_t equation) {
  Record_Writer w;
  w.Text("2 RV", 20).Byte(equation).Single(0.785f).Text("Sq In", 10).Single(0.9f).Single(0.5f);
  w.Single(150).Single(125).Single(10).Single(5).Single(2).Text("Psig", 10);
  EXPECT_EQ(w.Size(), 73u);
  return w.Bytes(73);
}

// Meter rows of "KX.5.0" (0, 334 bytes) to "KX.5.3" (3, 490).
inline std::string Meter_Bytes(int version, float factor = 1, std::int16_t type = 6) {
  Record_Writer w;
  w.Text("M-1", 20).Text("Elster", 20).Text("AL-425", 20).Int(type).Text("2 in", 10).Text("Inches", 10);
  if (version >= 1) w.Single(factor).Text("Pulses", 10);
  if (version == 3) w.Single(5);
  w.Single(1000).Text("CFH", 10).Single(0.5f).Single(0.25f).Single(2).Text("In WC", 10);
  w.Single(60).Single(175).Text("Psig", 10);
  if (version == 3) w.Single(70).Text("Deg F", 10).Single(0.998f);
  w.Single(0.6f).Single(14.73f).Single(14.73f).Text("Psia", 10).Single(60).Text("Deg F", 10);
  w.Int(-1).Text("Diaphragm meter", 80).Text("Catalog M", 80);
  if (version >= 2) w.Text("first text", 40).Text("meter.pdf", 40).Text("third text", 40);
  const size_t lengths[] = {334, 348, 468, 490};
  EXPECT_EQ(w.Size(), lengths[version]);
  return w.Bytes(lengths[version]);
}

// Excess-flow valve "KX.5.0", 554 bytes.
inline std::string EFV_Bytes(const std::string& data_table, std::int16_t display = 1) {
  Record_Writer w;
  w.Text("EFV-1", 20).Text("UMAC", 20).Text("Excess", 20).Text("3/4 in", 20).Single(0.75f).Text("Inches", 10);
  w.Single(12).Text("Feet", 10).Single(250).Text("SCFH", 10).Single(125).Text("Psig", 10);
  w.Text(data_table, 256, '\0').Int(display).Text("Excess flow", 80).Text("UMAC", 80);
  EXPECT_EQ(w.Size(), 554u);
  return w.Bytes(554);
}

}  // namespace kx::test
