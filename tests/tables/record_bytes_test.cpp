// Byte layouts of the table files, checked against the offsets of the record layouts.
#include <gtest/gtest.h>

#include <cstring>

#include "support/scripted_messenger.h"
#include "tables/engine/record_io.h"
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
                         {{1, "Yes"}, {2, "Theoretic"}, {3, "Theoretic"}, {4, "0"}, {5, "0"}, {6, "0"},
                          {7, "11.5"}, {8, "Cfh/hp"}, {9, "10000"}, {10, "Hp"}, {11, description},
                          {12, "None"}, {13, ""}});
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
  EXPECT_EQ(back.Cell(1, 4), "0.000");
  EXPECT_EQ(back.Cell(1, 7), "11.500");
  EXPECT_EQ(back.Cell(1, 9), "10000.0");
  EXPECT_EQ(back.Cell(1, 1), "Yes");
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
  auto g = Grid_With_Row(Table_Kind::Pipe, {{2, "2ST"}, {7, "1E+300"}, {9, "-1E+39"}, {11, "Inches"}});
  auto b = Row_To_Record_Bytes(Table_Kind::Pipe, g, 1);
  EXPECT_EQ(Single_At(b, 56), 0.0f);
  EXPECT_EQ(Single_At(b, 60), 0.0f);
}

// One hand-made row per kind: the fields named land at their offsets.
TEST(RecordBytes, FieldsLandAtTheirOffsets) {
  {  // pipe: unit plain with its factor, sizing group stored minus one
    auto g = Grid_With_Row(Table_Kind::Pipe, {{1, "yes "}, {2, "2ST"}, {5, "Y"}, {6, "Group - 3"},
                                              {7, "2.375"}, {9, "2.067"}, {11, "Inches"}, {12, "100"}});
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
    auto g = Grid_With_Row(Table_Kind::Regulator, {{1, "YES"}, {2, std::string(32, 'x')}, {9, "Fisher"},
                                                   {15, "fisher"}, {21, "650"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Regulator, g, 1);
    EXPECT_EQ(At(b, 0, 30), std::string(30, 'x'));
    EXPECT_EQ(Int_At(b, 104), 0);
    EXPECT_EQ(Int_At(b, 166), 99);
    EXPECT_EQ(Single_At(b, 232), 650.0f);
    EXPECT_EQ(Int_At(b, 254), 0);
    EXPECT_EQ(At(b, 456, 40), std::string(40, ' '));
  }
  {  // valve
    auto g = Grid_With_Row(Table_Kind::Valve, {{1, "yes"}, {2, "abc"}, {3, "crane  "}, {8, "10000"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Valve, g, 1);
    EXPECT_EQ(At(b, 0, 15), Nul_Blanks("abc", 15));
    EXPECT_EQ(Int_At(b, 15), 1);
    EXPECT_EQ(Single_At(b, 39), 10000.0f);
    EXPECT_EQ(Int_At(b, 53), 1);
  }
  {  // well: numbers stored as texts
    auto g = Grid_With_Row(Table_Kind::Well, {{1, "YES"}, {2, "W1"}, {3, "0.3"}, {4, "1.33"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Well, g, 1);
    EXPECT_EQ(At(b, 20, 10), Nul_Blanks("", 10));
    EXPECT_EQ(At(b, 30, 10), Nul_Blanks("0.3", 10));
    EXPECT_EQ(At(b, 40, 10), Nul_Blanks("1.33", 10));
    EXPECT_EQ(Int_At(b, 80), 1);
    EXPECT_EQ(At(b, 282, 40), std::string(40, '\0'));
  }
  {  // fitting: sizing group words and numbers
    auto g = Grid_With_Row(Table_Kind::Fitting, {{2, "E90"}, {9, "5.2"}, {12, "any"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Fitting, g, 1);
    EXPECT_EQ(Single_At(b, 30), 5.2f);
    EXPECT_EQ(Int_At(b, 146), 99);
    EXPECT_EQ(Sizing_Group_Of("Group-10"), 9);
    EXPECT_EQ(Sizing_Group_Of("5"), 0);
    EXPECT_EQ(Sizing_Group_Of("Group-x"), -1);
  }
  {  // relief valve: pressures in record order, data-sheet name at 356
    auto g = Grid_With_Row(Table_Kind::Relief, {{11, "API 520"}, {16, "14"}, {17, "6"}, {18, "650"},
                                                {19, "600"}, {20, "20"}, {24, "spec.pdf"}});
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
    auto g = Grid_With_Row(Table_Kind::Meter, {{5, "Cone"}, {25, "0.6"}, {26, "1"}, {7, "15"}, {12, "30"}});
    auto b = Row_To_Record_Bytes(Table_Kind::Meter, g, 1);
    EXPECT_EQ(Int_At(b, 60), 4);
    EXPECT_EQ(Single_At(b, 168), 1.0f);
    EXPECT_EQ(Single_At(b, 172), 0.6f);
    EXPECT_EQ(Single_At(b, 490), 15.0f);
    EXPECT_EQ(Single_At(b, 494), 30.0f);
  }
  {  // EFV: the data-table name fills 256 bytes
    auto g = Grid_With_Row(Table_Kind::EFV, {{1, "Yes  "}, {14, "curve1"}, {8, "41"}});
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
      {Table_Kind::Pipe, {{1, "Yes"}, {2, "4\" S40"}, {3, "Steel - Carbon"}, {5, "No"}, {6, "Group-2"}, {7, "4.500"}, {8, "0.2370"}, {11, "Inches"}, {13, "35000"}}},
      {Table_Kind::Regulator, {{1, "No"}, {2, "R1"}, {9, "Table"}, {11, "0.5"}, {15, "Donkin"}, {27, "r.pdf"}}},
      {Table_Kind::Compressor, {{1, "Yes"}, {2, "C1"}, {4, "1.250"}, {5, "2.500"}, {6, "3.750"}}},
      {Table_Kind::Valve, {{1, "Yes"}, {2, "V1"}, {3, "Crane"}, {6, "125.000"}, {8, "10000.00"}}},
      {Table_Kind::Well, {{1, "Yes"}, {2, "W1"}, {3, "0.300"}, {4, "1.330"}}},
      {Table_Kind::Fitting, {{1, "No"}, {2, "F1"}, {8, "100.00"}, {6, "0.00070"}, {12, "Group-5"}}},
      {Table_Kind::Relief, {{1, "Yes"}, {2, "L1"}, {11, "Grove 83"}, {12, "0.825"}, {24, "s.pdf"}}},
      {Table_Kind::Meter, {{1, "Yes"}, {2, "M1"}, {5, "Orifice"}, {7, "15"}, {12, "30"}, {13, "Metres/sec"}, {14, "0.25"}, {15, "Cf"}}},
      {Table_Kind::EFV, {{1, "Yes"}, {2, "E1"}, {8, "41"}, {10, "490"}, {14, "curve"}}},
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
  auto g = Grid_With_Row(Table_Kind::Meter, {{14, "0"}, {15, "Cf"}});
  std::string b = Row_To_Record_Bytes(Table_Kind::Meter, g, 1);
  EXPECT_EQ(b.substr(86, 2), "Cf");
  Table_Grid back;
  Make_Header(Table_Kind::Meter, back);
  back.Set_Rows(2);
  Record_Bytes_To_Row(Table_Kind::Meter, b, back, 1);
  EXPECT_EQ(back.Cell(1, 14), "");
  EXPECT_EQ(back.Cell(1, 15), "");
  EXPECT_EQ(back.Cell(1, 7), "");  // inside diameter 0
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
