// Byte layouts of the table files, checked against the offsets of the record layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/scripted_messenger.h"
#include "tables/engine/record_io.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_grid.h"

namespace kx {
namespace {

std::string At(const std::string& bytes, size_t offset, size_t n) { return bytes.substr(offset, n); }
std::string Nul_Blanks(const std::string& text, size_t width) {
  std::string s = text + std::string(1, '\0');
  s.resize(width, ' ');
  return s;
}
float Single_At(const std::string& b, size_t offset) {
  float v;
  std::memcpy(&v, b.data() + offset, 4);  // little-endian host, as the build machine
  return v;
}
int Int_At(const std::string& b, size_t offset) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(b[offset]) |
                                   (static_cast<unsigned char>(b[offset + 1]) << 8));
}

// The column of a meter field in the grid as the table reader first builds it.
int Meter_Col(int field) {
  Table_Grid g;
  Make_Header(Table_Kind::Meter, g);
  const auto& ids = g.field_numbers;
  return static_cast<int>(std::find(ids.begin(), ids.end(), field) - ids.begin());
}

Table_Grid Grid_With_Row(Table_Kind kind, const std::vector<std::pair<int, std::string>>& cells) {
  Table_Grid g;
  Make_Header(kind, g);
  g.Set_Rows(2);
  for (const auto& [col, text] : cells) g.Cell(1, col) = text;
  return g;
}

TEST(RecordLayout, EveryKindHasItsRecordLength) {
  EXPECT_EQ(Record_Size<Pipe_Record>(), 348);
  EXPECT_EQ(Record_Size<Reg_Record>(), 496);
  EXPECT_EQ(Record_Size<Compressor_Record>(), 352);
  EXPECT_EQ(Record_Size<Valve_Record>(), 295);
  EXPECT_EQ(Record_Size<Well_Record>(), 322);
  EXPECT_EQ(Record_Size<Fitting_Record>(), 398);
  EXPECT_EQ(Record_Size<Relief_Record>(), 436);
  EXPECT_EQ(Record_Size<Meter_Record>(), 508);
  EXPECT_EQ(Record_Size<EFV_Record>(), 634);
}

TEST(RecordLayout, RowCountRoundsHalvesToEven) {
  EXPECT_EQ(Record_Count(0, 348), 0);
  EXPECT_EQ(Record_Count(173, 348), 0);
  EXPECT_EQ(Record_Count(174, 348), 0);  // half a record: to even
  EXPECT_EQ(Record_Count(348 * 5 / 2, 348), 2);
  EXPECT_EQ(Record_Count(348 * 7 / 2, 348), 4);
  EXPECT_EQ(Record_Count(348 * 3 + 200, 348), 4);
}

// The compressor row of the layout's worked example, byte for byte.
TEST(RecordBytes, CompressorRowExample) {
  std::string description(53, 'd');
  auto g = Grid_With_Row(Table_Kind::Compressor,
                         {{table_col::Display, "Yes"}, {table_col::Code, "Theoretic"},
                          {comp_col::Equation, "Theoretic"},
                          {comp_col::P1, "0"}, {comp_col::P2, "0"}, {comp_col::P3, "0"},
                          {comp_col::Fuel, "11.5"}, {comp_col::Fuel_Units, "Cfh/hp"}, {comp_col::Rated_Power, "10000"},
                          {comp_col::Power_Units, "Hp"}, {comp_col::Description, description},
                          {comp_col::Reference, "None"}, {comp_col::Specification, ""}});
  std::string b = Row_To_Record_Bytes(Table_Kind::Compressor, g, 1);
  ASSERT_EQ(b.size(), 352u);
  EXPECT_EQ(At(b, 0, 20), Nul_Blanks("Theoretic", 20));
  EXPECT_EQ(At(b, 20, 10), Nul_Blanks("Theoretic", 10));
  EXPECT_EQ(At(b, 30, 12), std::string(12, '\0'));
  EXPECT_EQ(Single_At(b, 42), 11.5f);
  EXPECT_EQ(Single_At(b, 46), 10000.0f);
  EXPECT_EQ(At(b, 50, 10), Nul_Blanks("Cfh/hp", 10));
  EXPECT_EQ(At(b, 60, 10), Nul_Blanks("Hp", 10));
  EXPECT_EQ(Int_At(b, 70), 1);
  EXPECT_EQ(At(b, 72, 80), Nul_Blanks(description, 80));
  EXPECT_EQ(At(b, 152, 80), Nul_Blanks("None", 80));
  EXPECT_EQ(At(b, 232, 40), std::string(40, '\0'));
  EXPECT_EQ(At(b, 272, 40), Nul_Blanks("", 40));
  EXPECT_EQ(At(b, 312, 40), std::string(40, '\0'));

  Table_Grid back;
  Make_Header(Table_Kind::Compressor, back);
  back.Set_Rows(2);
  Record_Bytes_To_Row(Table_Kind::Compressor, b, back, 1);
  EXPECT_EQ(back.Cell(1, comp_col::P1), "0.000");
  EXPECT_EQ(back.Cell(1, comp_col::Fuel), "11.500");
  EXPECT_EQ(back.Cell(1, comp_col::Rated_Power), "10000.0");
  EXPECT_EQ(back.Cell(1, table_col::Display), "Yes");
}

TEST(RecordBytes, PaddedTextAddsANulPerTrailingBlank) {
  Fixed_Text<10> t;
  t.Set_Padded("abc  ");
  EXPECT_EQ(t.Raw(), std::string("abc\0\0\0    ", 10));
  t.Set_Padded("0123456789AB");
  EXPECT_EQ(t.Raw(), "0123456789");
  t.Set_Plain("abc  ");
  EXPECT_EQ(t.Raw(), "abc       ");
  EXPECT_EQ(t.Value(), "abc");
}

TEST(RecordBytes, CellBeyondSingleRangeIsStoredAsZero) {
  // Neither an infinity nor a wrapped value reaches the record.
  auto g = Grid_With_Row(Table_Kind::Pipe, {{table_col::Code, "2ST"}, {pipe_col::Outside_Dia, "1E+300"},
                                            {pipe_col::Inside_Dia, "-1E+39"}, {pipe_col::DRT_Units, "Inches"}});
  auto b = Row_To_Record_Bytes(Table_Kind::Pipe, g, 1);
  EXPECT_EQ(Single_At(b, 56), 0.0f);
  EXPECT_EQ(Single_At(b, 60), 0.0f);
}

// One hand-made row per kind: the fields named land at their offsets.
TEST(RecordBytes, FieldsLandAtTheirOffsets) {
  {  // pipe: unit plain with its factor, sizing group stored minus one
    auto g = Grid_With_Row(Table_Kind::Pipe, {{table_col::Display, "yes "}, {table_col::Code, "2ST"},
                                              {pipe_col::Use_Sizing, "Y"}, {pipe_col::Sizing_Group, "Group - 3"},
                                              {pipe_col::Outside_Dia, "2.375"}, {pipe_col::Inside_Dia, "2.067"},
                                              {pipe_col::DRT_Units, "Inches"}, {pipe_col::Efficiency, "100"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Pipe, g, 1);
    EXPECT_EQ(At(b, 0, 20), Nul_Blanks("2ST", 20));
    EXPECT_EQ(Int_At(b, 50), 1);
    EXPECT_EQ(Single_At(b, 56), 2.375f);
    EXPECT_EQ(Single_At(b, 60), 2.067f);
    EXPECT_EQ(Single_At(b, 72), 1.0f);
    EXPECT_EQ(At(b, 76, 10), "Inches    ");
    EXPECT_EQ(Int_At(b, 90), 0);
    EXPECT_EQ(Int_At(b, 92), 2);
  }
  {  // regulator: plain texts, exact "Yes", equation codes, reserved text blank
    auto g = Grid_With_Row(Table_Kind::Regulator, {{table_col::Display, "YES"}, {table_col::Code, std::string(32, 'x')},
                                                   {reg_col::Control_Eq, "Fisher"},
                                                   {reg_col::Failed_Eq, "fisher"}, {reg_col::Max_Inlet, "650"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Regulator, g, 1);
    EXPECT_EQ(At(b, 0, 30), std::string(30, 'x'));
    EXPECT_EQ(Int_At(b, 104), 0);
    EXPECT_EQ(Int_At(b, 166), 99);
    EXPECT_EQ(Single_At(b, 232), 650.0f);
    EXPECT_EQ(Int_At(b, 254), 0);
    EXPECT_EQ(At(b, 456, 40), std::string(40, ' '));
  }
  {  // valve
    auto g = Grid_With_Row(Table_Kind::Valve, {{table_col::Display, "yes"}, {table_col::Code, "abc"},
                                               {valve_col::Equation, "crane  "},
                                               {valve_col::Pressure_Rating, "10000"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Valve, g, 1);
    EXPECT_EQ(At(b, 0, 15), Nul_Blanks("abc", 15));
    EXPECT_EQ(Int_At(b, 15), 1);
    EXPECT_EQ(Single_At(b, 39), 10000.0f);
    EXPECT_EQ(Int_At(b, 53), 1);
  }
  {  // well: numbers stored as texts
    auto g = Grid_With_Row(Table_Kind::Well, {{table_col::Display, "YES"}, {table_col::Code, "W1"},
                                              {well_col::Coefficient, "0.3"}, {well_col::Exponent, "1.33"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Well, g, 1);
    EXPECT_EQ(At(b, 20, 10), Nul_Blanks("", 10));
    EXPECT_EQ(At(b, 30, 10), Nul_Blanks("0.3", 10));
    EXPECT_EQ(At(b, 40, 10), Nul_Blanks("1.33", 10));
    EXPECT_EQ(Int_At(b, 80), 1);
    EXPECT_EQ(At(b, 282, 40), std::string(40, '\0'));
  }
  {  // fitting: sizing group words and numbers
    auto g = Grid_With_Row(Table_Kind::Fitting, {{table_col::Code, "E90"}, {fitting_col::Equiv_Length, "5.2"},
                                                 {fitting_col::Sizing_Group, "any"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Fitting, g, 1);
    EXPECT_EQ(Single_At(b, 30), 5.2f);
    EXPECT_EQ(Int_At(b, 146), 99);
    EXPECT_EQ(Sizing_Group_Of("Group-10"), 9);
    EXPECT_EQ(Sizing_Group_Of("5"), 0);
    EXPECT_EQ(Sizing_Group_Of("Group-x"), -1);
  }
  {  // relief valve: pressures in record order, data-sheet name at 356
    auto g = Grid_With_Row(Table_Kind::Relief, {{relief_col::Equation, "API 520"}, {relief_col::Min_Differential, "14"},
                                                {relief_col::Reset_Differential, "6"}, {relief_col::Max_Inlet, "650"},
                                                {relief_col::Max_Set, "600"}, {relief_col::Min_Set, "20"},
                                                {relief_col::Specification, "spec.pdf"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Relief, g, 1);
    EXPECT_EQ(Int_At(b, 102), 13);
    EXPECT_EQ(Single_At(b, 124), 650.0f);
    EXPECT_EQ(Single_At(b, 128), 600.0f);
    EXPECT_EQ(Single_At(b, 132), 20.0f);
    EXPECT_EQ(Single_At(b, 136), 14.0f);
    EXPECT_EQ(Single_At(b, 140), 6.0f);
    EXPECT_EQ(At(b, 356, 40), "spec.pdf" + std::string(32, ' '));
  }
  {  // meter: specific gravity after compressibility; Cone keeps its code
    auto g = Grid_With_Row(Table_Kind::Meter, {{Meter_Col(meter_field::Type), "Cone"},
                                               {Meter_Col(meter_field::Rated_SG), "0.6"},
                                               {Meter_Col(meter_field::Rated_Z), "1"},
                                               {Meter_Col(meter_field::Inside_Dia), "15"},
                                               {Meter_Col(meter_field::Max_Velocity), "30"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Meter, g, 1);
    EXPECT_EQ(Int_At(b, 60), 4);
    EXPECT_EQ(Single_At(b, 168), 1.0f);
    EXPECT_EQ(Single_At(b, 172), 0.6f);
    EXPECT_EQ(Single_At(b, 490), 15.0f);
    EXPECT_EQ(Single_At(b, 494), 30.0f);
  }
  {  // EFV: the data-table name fills 256 bytes
    auto g = Grid_With_Row(Table_Kind::EFV, {{table_col::Display, "Yes  "}, {efv_col::Data_Table, "curve1"},
                                             {efv_col::Equiv_Length, "41"}});
    auto b = Row_To_Record_Bytes(Table_Kind::EFV, g, 1);
    EXPECT_EQ(At(b, 136, 256), "curve1" + std::string(250, ' '));
    EXPECT_EQ(Single_At(b, 94), 41.0f);
    EXPECT_EQ(Int_At(b, 392), 1);
  }
}

// Every kind: a row written and read back shows the same cells.
TEST(RecordBytes, RowsRoundTripForEveryKind) {
  struct Case {
    Table_Kind kind;
    std::vector<std::pair<int, std::string>> cells;
  };
  const Case cases[] = {
      {Table_Kind::Pipe, {{table_col::Display, "Yes"}, {table_col::Code, "4\" S40"},
                          {pipe_col::Material, "Steel - Carbon"}, {pipe_col::Use_Sizing, "No"},
                          {pipe_col::Sizing_Group, "Group-2"}, {pipe_col::Outside_Dia, "4.500"},
                          {pipe_col::Wall, "0.2370"}, {pipe_col::DRT_Units, "Inches"}, {pipe_col::SMYS, "35000"}}},
      {Table_Kind::Regulator, {{table_col::Display, "No"}, {table_col::Code, "R1"}, {reg_col::Control_Eq, "Table"},
                               {reg_col::Valve_Factor, "0.5"}, {reg_col::Failed_Eq, "Donkin"},
                               {reg_col::Specification, "r.pdf"}}},
      {Table_Kind::Compressor, {{table_col::Display, "Yes"}, {table_col::Code, "C1"}, {comp_col::P1, "1.250"},
                                {comp_col::P2, "2.500"}, {comp_col::P3, "3.750"}}},
      {Table_Kind::Valve, {{table_col::Display, "Yes"}, {table_col::Code, "V1"}, {valve_col::Equation, "Crane"},
                           {valve_col::Valve_Factor, "125.000"}, {valve_col::Pressure_Rating, "10000.00"}}},
      {Table_Kind::Well, {{table_col::Display, "Yes"}, {table_col::Code, "W1"}, {well_col::Coefficient, "0.300"},
                          {well_col::Exponent, "1.330"}}},
      {Table_Kind::Fitting, {{table_col::Display, "No"}, {table_col::Code, "F1"}, {fitting_col::Efficiency, "100.00"},
                             {fitting_col::Roughness, "0.00070"}, {fitting_col::Sizing_Group, "Group-5"}}},
      {Table_Kind::Relief, {{table_col::Display, "Yes"}, {table_col::Code, "L1"}, {relief_col::Equation, "Grove 83"},
                            {relief_col::Valve_Factor, "0.825"}, {relief_col::Specification, "s.pdf"}}},
      {Table_Kind::Meter, {{Meter_Col(meter_field::Display), "Yes"}, {Meter_Col(meter_field::Code), "M1"},
                           {Meter_Col(meter_field::Type), "Orifice"}, {Meter_Col(meter_field::Inside_Dia), "15"},
                           {Meter_Col(meter_field::Max_Velocity), "30"},
                           {Meter_Col(meter_field::V_Units), "Metres/sec"},
                           {Meter_Col(meter_field::Meter_Factor), "0.25"}, {Meter_Col(meter_field::F_Units), "Cf"}}},
      {Table_Kind::EFV, {{table_col::Display, "Yes"}, {table_col::Code, "E1"}, {efv_col::Equiv_Length, "41"},
                         {efv_col::Rated_Capacity, "490"}, {efv_col::Data_Table, "curve"}}},
  };
  for (const auto& c : cases) {
    auto g = Grid_With_Row(c.kind, c.cells);
    std::string b = Row_To_Record_Bytes(c.kind, g, 1);
    Table_Grid back;
    Make_Header(c.kind, back);
    back.Set_Rows(2);
    Record_Bytes_To_Row(c.kind, b, back, 1);
    for (const auto& [col, text] : c.cells)
      EXPECT_EQ(back.Cell(1, col), text) << "kind " << static_cast<int>(c.kind) << " column " << col;
  }
}

TEST(RecordBytes, MeterFactorZeroLeavesItsCellsEmpty) {
  auto g = Grid_With_Row(Table_Kind::Meter, {{Meter_Col(meter_field::Meter_Factor), "0"},
                                             {Meter_Col(meter_field::F_Units), "Cf"}});
  std::string b = Row_To_Record_Bytes(Table_Kind::Meter, g, 1);
  EXPECT_EQ(b.substr(86, 2), "Cf");
  Table_Grid back;
  Make_Header(Table_Kind::Meter, back);
  back.Set_Rows(2);
  Record_Bytes_To_Row(Table_Kind::Meter, b, back, 1);
  EXPECT_EQ(back.Cell(1, Meter_Col(meter_field::Meter_Factor)), "");
  EXPECT_EQ(back.Cell(1, Meter_Col(meter_field::F_Units)), "");
  EXPECT_EQ(back.Cell(1, Meter_Col(meter_field::Inside_Dia)), "");  // inside diameter 0
}

TEST(RecordBytes, HeaderRecordHoldsTagAndLock) {
  auto h = Encode_Record(Make_Header_Record<Pipe_Record>("KX.5.2", 1));
  EXPECT_EQ(h.substr(0, 20), "KX.5.2    1         ");
  EXPECT_EQ(h.substr(20), std::string(328, '\0'));
  Header_Info info = Read_Header_Info(h);
  EXPECT_EQ(info.tag, "KX.5.2");
  EXPECT_EQ(info.locked, 1);
  EXPECT_EQ(Read_Header_Info("KX.5.2\0   x").locked, 0);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// A record of garbage bytes (numbers that are no numbers) still shows as cells.
TEST(RecordBytes, GarbageRecordsShowWithoutFault) {
  for (int k = 0; k < Table_Kind_Count; ++k) {
    auto kind = static_cast<Table_Kind>(k);
    Table_Grid g;
    Make_Header(kind, g);
    g.Set_Rows(2);
    std::string garbage(static_cast<size_t>(Info(kind).record_length), '\xff');
    Record_Bytes_To_Row(kind, garbage, g, 1);
    EXPECT_EQ(Row_To_Record_Bytes(kind, g, 1).size(), static_cast<size_t>(Info(kind).record_length));
  }
}

}  // namespace
}  // namespace kx
