// The default tables, written from the sources shipped in data/tables, load without a
// message and offer real pipe sizes.
#include <gtest/gtest.h>

#include "common/calc_file_io.h"
#include "common/equip_source.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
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
  Load_Prop_Tables();
  EXPECT_TRUE(msg.Texts().empty()) << msg.Texts().front();
  EXPECT_TRUE(Pipe_Loaded() && Reg_Loaded() && Relief_Loaded() && Fitting_Loaded() && Valve_Loaded() &&
              Meter_Loaded() && EFV_Loaded());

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
  EXPECT_EQ(materials.groups[1], "Steel");
  EXPECT_EQ(materials.groups[2], "Polyethylene");
  EXPECT_EQ(materials.groups[3], "Copper");
  // Every example row says what it is.
  for (int i = 1; i <= Meter_Count(); ++i)
    EXPECT_NE(Meter_Table()[static_cast<size_t>(i)].description.Value().find("EXAMPLE DATA"), std::string::npos);
  Folders().Properties_Dir = saved;
}

}  // namespace
}  // namespace kx
