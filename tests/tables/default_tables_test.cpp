// The default tables, written from the sources shipped in data/tables, load without a
// message and offer real pipe sizes.
#include <gtest/gtest.h>

#include <filesystem>

#include <map>

#include "common/calc_file_io.h"
#include "common/equip_source.h"
#include "common/globals.h"
#include "common/notices.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_csv.h"
#include "tables/engine/table_files.h"

namespace kx {
namespace {

TEST(DefaultTables, FreshInstallLoadsAllSevenWithoutAMessage) {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  std::string saved = Folders().Properties_Dir;
  Folders().Properties_Dir = dir.Path();
  std::string error;
  ASSERT_TRUE(Write_Tables_From_Csv(std::string(KX_TEST_DATA) + "/../../data/tables", dir.Path(), error)) << error;
  Show_Notices(Load_Prop_Tables());
  EXPECT_TRUE(msg.Texts().empty()) << msg.Texts().front();
  EXPECT_TRUE(Pipe_Loaded() && Reg_Loaded() && Relief_Loaded() && Fitting_Loaded() && Valve_Loaded() &&
              Meter_Loaded() && EFV_Loaded());
  // Each excess-flow valve's curve file lies beside the tables, where the service line looks.
  for (const EFV_Record& r : EFV_Table()) {
    const std::string curve = r.data_table.Value();
    if (curve.empty()) continue;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() + curve + ".efv")) << curve;
  }

  // Published dimensions: NPS 2 Schedule 40 (ASME B36.10M) and 1/2 Type L copper (ASTM B88).
  float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
  ASSERT_TRUE(Get_Pipe_Data("2 STL SCH40", od, wall, id, rough, eff, smys));
  EXPECT_FLOAT_EQ(od, 2.375f);
  EXPECT_FLOAT_EQ(wall, 0.154f);
  EXPECT_FLOAT_EQ(id, 2.067f);
  ASSERT_TRUE(Get_Pipe_Data("1/2 CU TYPE L", od, wall, id, rough, eff, smys));
  EXPECT_FLOAT_EQ(od, 0.625f);
  EXPECT_FLOAT_EQ(id, 0.545f);
  // The units layer's pipe list reads the same rows.
  ASSERT_NE(Get_Equip_Source(), nullptr);
  EXPECT_EQ(Get_Equip_Source()->Row_Count(Equip_Table::Pipe), Pipe_Count());
  EXPECT_GT(Pipe_Count(), 50);
  const auto& materials = Pipe_Material_List();
  ASSERT_EQ(materials.Group_Count(), 3);
  EXPECT_EQ(materials.groups[1], "Steel - Carbon");
  EXPECT_EQ(materials.groups[2], "Plastic - PE");
  EXPECT_EQ(materials.groups[3], "Copper");
  // Every example row says what it is.
  for (int i = 1; i <= Meter_Count(); ++i)
    EXPECT_NE(Meter_Table()[static_cast<size_t>(i)].description.Value().find("EXAMPLE DATA"), std::string::npos);
  Folders().Properties_Dir = saved;
}

// The default pipe table against the published dimension tables: ASME B36.10M Table 1
// (nominal walls), API 5L (grade SMYS), ASTM D2513 / D3035 (PE outside diameters, minimum wall =
// OD / SDR), ASTM B88 Table 1 (copper types K and L).
class DefaultPipeTable : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Folders().Properties_Dir;
    Folders().Properties_Dir = dir_.Path();
    std::string error;
    ASSERT_TRUE(Write_Tables_From_Csv(std::string(KX_TEST_DATA) + "/../../data/tables", dir_.Path(), error))
        << error;
    Show_Notices(Load_Prop_Tables());
    ASSERT_TRUE(Pipe_Loaded());
  }
  void TearDown() override { Folders().Properties_Dir = saved_; }
  const Pipe_Record* Row(const std::string& code) const {
    for (int i = 1; i <= Pipe_Count(); ++i)
      if (Pipe_Table()[static_cast<size_t>(i)].code.Value() == code) return &Pipe_Table()[static_cast<size_t>(i)];
    return nullptr;
  }
  test::Temp_Dir dir_;
  test::Scripted_Messenger msg_;
  std::string saved_;
};

TEST_F(DefaultPipeTable, RowsCarryThePublishedDimensionsAndStrengths) {
  const struct {
    const char* code;
    float od, wall, id, smys;
    int group;  // as shown, "Group-" n
    bool sizing;
    const char* standard;
  } cases[] = {
      {"1/2 STL SCH160", 0.840f, 0.188f, 0.464f, 35000, 16, true, "ASME B36.10M"},
      {"2 STL XXS", 2.375f, 0.436f, 1.503f, 35000, 8, true, "ASME B36.10M"},
      {"8 STL SCH20", 8.625f, 0.250f, 8.125f, 35000, 10, true, "ASME B36.10M"},
      {"12 STL SCH40", 12.750f, 0.406f, 11.938f, 35000, 1, true, "ASME B36.10M"},
      {"12 STL STD", 12.750f, 0.375f, 12.000f, 35000, 3, true, "ASME B36.10M"},
      {"14 STL SCH10", 14.000f, 0.250f, 13.500f, 35000, 9, true, "ASME B36.10M"},
      {"18 STL XS", 18.000f, 0.500f, 17.000f, 35000, 7, true, "ASME B36.10M"},
      {"24 STL SCH160", 24.000f, 2.344f, 19.312f, 35000, 16, true, "ASME B36.10M"},
      {"30 STL STD", 30.000f, 0.375f, 29.250f, 35000, 3, true, "ASME B36.10M"},
      {"36 STL SCH40", 36.000f, 0.750f, 34.500f, 35000, 1, true, "ASME B36.10M"},
      {"12 STL .250 X42", 12.750f, 0.250f, 12.250f, 42000, 26, false, "API 5L"},
      {"24 STL .375 X52", 24.000f, 0.375f, 23.250f, 52000, 26, false, "API 5L"},
      {"36 STL .750 X70", 36.000f, 0.750f, 34.500f, 70000, 26, false, "API 5L"},
      {"2 IPS PE SDR11", 2.375f, 0.216f, 1.943f, 0, 4, true, "ASTM D2513"},
      {"12 IPS PE SDR17", 12.750f, 0.750f, 11.250f, 0, 20, true, "ASTM D2513"},
      {"1/2 IPS PE SDR17", 0.840f, 0.062f, 0.716f, 0, 20, true, "ASTM D2513"},  // the 0.062 in least wall
      {"1 CTS PE SDR11", 1.125f, 0.102f, 0.921f, 0, 23, true, "ASTM D2513"},
      {"1/2 CTS PE .090", 0.625f, 0.090f, 0.445f, 0, 26, false, "ASTM D2513"},
      {"2 CU TYPE K", 2.125f, 0.083f, 1.959f, 0, 5, true, "ASTM B88"},
      {"1/4 CU TYPE L", 0.375f, 0.030f, 0.315f, 0, 6, true, "ASTM B88"},
  };
  for (const auto& c : cases) {
    const Pipe_Record* r = Row(c.code);
    ASSERT_NE(r, nullptr) << c.code;
    EXPECT_FLOAT_EQ(r->od, c.od) << c.code;
    EXPECT_FLOAT_EQ(r->wall, c.wall) << c.code;
    EXPECT_NEAR(r->id, c.id, 1e-4) << c.code;
    EXPECT_FLOAT_EQ(r->smys, c.smys) << c.code;
    EXPECT_EQ(r->sizing_group + 1, c.group) << c.code;
    EXPECT_EQ(r->use_sizing != 0, c.sizing) << c.code;
    EXPECT_NE(r->description.Value().find(c.standard), std::string::npos) << c.code;
  }
  // What the old table offered is still there under the same codes.
  for (const char* code : {"1/2 STL SCH40", "12 STL SCH80", "16 STL XS", "24 STL STD", "8 IPS PE SDR11",
                           "3/8 CU TYPE K", "2 CU TYPE L"})
    EXPECT_NE(Row(code), nullptr) << code;
}

// Every row names its standard and has a consistent inside diameter; each sizing group is one
// family of one material, so that sizing by inside diameter picks along one series.
TEST_F(DefaultPipeTable, EveryRowIsConsistentAndEachSizingGroupIsOneFamily) {
  std::map<int, std::string> family;
  for (int i = 1; i <= Pipe_Count(); ++i) {
    const Pipe_Record& r = Pipe_Table()[static_cast<size_t>(i)];
    const std::string code = r.code.Value(), text = r.description.Value();
    EXPECT_NEAR(r.id, r.od - 2 * r.wall, 1.5e-3) << code;
    EXPECT_GT(r.wall, 0) << code;
    bool named = false;
    for (const char* standard : {"ASME B36.10M", "API 5L", "ASTM D2513", "ASTM B88"})
      named = named || text.find(standard) != std::string::npos;
    EXPECT_TRUE(named) << code;
    if (!r.use_sizing) continue;
    // The family: material and the code without its size ("STL SCH40", "IPS PE SDR11").
    const std::string kind = r.material.Value() + " " + code.substr(code.find(' ') + 1);
    auto [it, fresh] = family.emplace(r.sizing_group, kind);
    EXPECT_EQ(it->second, kind) << code << " in Group-" << r.sizing_group + 1;
  }
  EXPECT_GE(family.size(), 20u);
}

TEST(TableCsv, CommentLinesAreSkippedWhereverTheyStand) {
  test::Temp_Dir dir;
  const std::string path = dir.File("pipe.csv");
  test::Write_Bytes(path,
                    "# where the figures come from\r\n#\r\nDisplay,Size/Type Code,Outside Dia\r\n"
                    "Yes,A,1.0\r\n# a note between rows\r\nNo,B,2.0\r\nYes,C\r\n");
  Table_Tab tab;
  std::string error;
  EXPECT_FALSE(Read_Table_Csv(Table_Kind::Pipe, path, tab, error));
  EXPECT_NE(error.find("pipe.csv:7: 2 fields, expected 3"), std::string::npos) << error;  // counted with the comments
  ASSERT_EQ(tab.grid.Rows(), 3);
  EXPECT_EQ(tab.grid.Cell(1, table_col::Code), "A");
  EXPECT_EQ(tab.grid.Cell(2, table_col::Code), "B");
}

}  // namespace
}  // namespace kx
