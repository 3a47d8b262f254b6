// The sizing-table file as the editor reads and writes it, against the tables the capacity
// procedure reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/calc_file_io.h"
#include "devices/engine/reg_table.h"
#include "devices/engine/size_table_file.h"
#include "support/comma_locale.h"
#include "support/test_paths.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "devices" / "fixtures" / name).string();
}

Size_Table_Doc Read(const char* name) {
  const auto bytes = Read_File(Fixture(name));
  EXPECT_TRUE(bytes) << name;
  const auto doc = Read_Size_Table_Bytes(bytes.value_or(""));
  EXPECT_TRUE(doc) << name;
  return doc.value_or(Size_Table_Doc{});
}

TEST(SizeTableFile, GetValSplitsAtTheFirstTwoTabs) {
  using P = std::array<std::string, 3>;
  EXPECT_EQ(Get_Val("60"), (P{"60", "", ""}));
  EXPECT_EQ(Get_Val("60\t10"), (P{"60", "10", ""}));
  EXPECT_EQ(Get_Val("60\t10\t1000\tnote"), (P{"60", "10", "1000\tnote"}));
  EXPECT_EQ(Get_Val("\t10\t1000"), (P{"", "10", "1000"}));
}

TEST(SizeTableFile, EveryVersionReadsAndSavesAsTheCurrentOne) {
  const Size_Table_Doc worked = Read("worked_kx52.rtb");
  EXPECT_EQ(worked.description, "Worked table");
  EXPECT_EQ(worked.base_temperature_unit, "Fahrenheit");
  EXPECT_EQ(worked.droop_unit, "PERCENT");
  ASSERT_EQ(worked.rows.size(), 6u);
  EXPECT_EQ(worked.rows[5], (std::array<std::string, 3>{"80", "30", "900"}));
  // The current version comes back byte for byte.
  EXPECT_EQ(Save_Data_Tbl(worked), Read_File(Fixture("worked_kx52.rtb")).value());

  const Size_Table_Doc old = Read("old_kx51.rtb");
  EXPECT_EQ(old.base_pressure, "14.73");
  EXPECT_EQ(old.base_pressure_unit, "Psi (Abs)");
  EXPECT_EQ(old.base_temperature, "519.67");
  EXPECT_EQ(old.base_temperature_unit, "Rankine");
  EXPECT_EQ(old.droop, "1");
  EXPECT_EQ(old.droop_unit, "Psi");
  EXPECT_EQ(old.rows.size(), 4u);
  const std::string saved = Save_Data_Tbl(old);
  EXPECT_NE(saved.find("PBUS\tPsi (Abs)\r\nTB\t519.67\r\nTBUS\tRankine\r\n"), std::string::npos);
  EXPECT_EQ(Save_Data_Tbl(*Read_Size_Table_Bytes(saved)), saved);

  const Size_Table_Doc oldest = Read("oldest_kx50.rtb");
  EXPECT_EQ(oldest.droop, "0");
  EXPECT_TRUE(oldest.droop_unit_from_pressure_unit);
  EXPECT_EQ(oldest.flow_unit, "CFH");
  // Read on past the blank line, as the capacity procedure does: nothing after it is lost.
  ASSERT_EQ(oldest.rows.size(), 5u);
  EXPECT_EQ(oldest.rows[2], (std::array<std::string, 3>{"0", "0", "0"}));
  EXPECT_EQ(Read_Size_Table_Bytes("VER\tKX.6.0\r\n"), std::nullopt);
}

TEST(SizeTableFile, TextsAndRowsAsTheyStand) {
  Size_Table_Doc d;
  d.description = "With\ttab";
  d.base_pressure = "14,73";  // a decimal comma as typed in such a locale still reads as a number
  d.base_temperature = "";
  d.rows = {{"60", "10", "1000"}, {"", "20", "800"}, {"80", "20", "1200\textra"}};
  const Size_Table_Doc back = *Read_Size_Table_Bytes(Save_Data_Tbl(d));
  EXPECT_EQ(back.description, "With");
  EXPECT_EQ(back.base_temperature, "0");
  // A row whose inlet pressure is empty no longer ends the table: the rows after it stay.
  ASSERT_EQ(back.rows.size(), 3u);
  EXPECT_EQ(back.rows[1][0], "");
  EXPECT_EQ(back.rows[2][2], "1200\textra");
  EXPECT_FALSE(Size_Table_Cell_Fault("1,400").empty());
  EXPECT_FALSE(Size_Table_Cell_Fault("\"8").empty());
  EXPECT_TRUE(Size_Table_Cell_Fault("1400.5").empty());
}

// Under a desktop locale that writes a decimal comma the editor shows the table's numbers with
// the comma and takes them typed so, and the file it writes is the file of the C locale, which
// the capacity procedure reads with a point.
TEST(SizeTableFile, UnderACommaLocaleTheEditorShowsCommasAndWritesPoints) {
  const std::string file = Read_File(Fixture("worked_kx52.rtb")).value();
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  Size_Table_Doc shown = Shown_Size_Table(*Read_Size_Table_Bytes(file));
  EXPECT_EQ(shown.description, "Worked table");
  EXPECT_NE(shown.gravity.find(','), std::string::npos) << shown.gravity;
  EXPECT_EQ(Save_Data_Tbl(shown), file);
  // A cell typed with the decimal comma is a number; a second comma or a quote is refused.
  EXPECT_TRUE(Size_Table_Cell_Fault("1400,5").empty());
  EXPECT_FALSE(Size_Table_Cell_Fault("1,400,5").empty());
  EXPECT_FALSE(Size_Table_Cell_Fault("\"8").empty());
  shown.rows[0] = {"60,5", "10", "1000,25"};
  const std::string saved = Save_Data_Tbl(shown);
  EXPECT_NE(saved.find("\r\n60.5\t10\t1000.25\r\n"), std::string::npos) << saved;
}

TEST(SizeTableFile, ATableTheEditorWritesGivesTheCapacityProcedureTheSameTable) {
  test::Temp_Dir dir;
  const std::string path = dir.File("written.rtb");
  ASSERT_TRUE(Write_File_Safely(path, Save_Data_Tbl(Read("worked_kx52.rtb"))));
  Size_Table a, b;
  ASSERT_TRUE(Read_Size_Table_KX52(Fixture("worked_kx52.rtb"), 14.696f, 0.6f, 14.73f, 519.67f, a));
  ASSERT_TRUE(Read_Size_Table_KX52(path, 14.696f, 0.6f, 14.73f, 519.67f, b));
  EXPECT_EQ(a.N, b.N);
  EXPECT_EQ(a.A, b.A);
  EXPECT_EQ(a.B, b.B);
  EXPECT_EQ(a.C, b.C);
  EXPECT_EQ(a.P1_Min, b.P1_Min);
  EXPECT_EQ(a.P2_Max, b.P2_Max);
}

}  // namespace
}  // namespace kx
