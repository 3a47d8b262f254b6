#include <gtest/gtest.h>

#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "table_fixtures.h"
#include "tables/engine/prop_tables.h"
#include "support/test_paths.h"

namespace kx {
namespace {

struct Loading : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  std::string saved_dir;
  void SetUp() override {
    saved_dir = Folders().Properties_Dir;
    Folders().Properties_Dir = dir.Path();
    Prop_Tables() = Prop_Table_State{};
  }
  void TearDown() override { Folders().Properties_Dir = saved_dir; }
  void Write(Table_Kind kind, const std::string& bytes) {
    test::Write_Bytes(Prop_Table_Path(kind), bytes);
  }
};

TEST_F(Loading, PipeTableLoadsAndLookupsFindRows) {
  Write(Table_Kind::Pipe, test::Table_Bytes<Pipe_Record>(
                              "KX.5.2", {test::Pipe_Row("2\" STD", "Steel", "2\"", 2.375f, 0.154f),
                                         test::Pipe_Row("4\" STD", "Steel", "4\"", 4.5f, 0.237f),
                                         test::Pipe_Row("4\" STD", "Steel", "4\"", 9, 1)}));
  Load_Pipe_Table();
  EXPECT_TRUE(msg.Shown().empty());
  ASSERT_TRUE(Pipe_Loaded());
  EXPECT_EQ(Pipe_Count(), 3);
  EXPECT_EQ(Find_Pipe_Index("4\" STD"), 2);  // the first of two equal codes
  EXPECT_EQ(Find_Pipe_Index("4\" STD  "), 2);
  EXPECT_EQ(Find_Pipe_Index(" 4\" STD"), -1);
  EXPECT_EQ(Find_Pipe_Index("4\" std"), -1);
  float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
  ASSERT_TRUE(Get_Pipe_Data("2\" STD", od, wall, id, rough, eff, smys));
  EXPECT_FLOAT_EQ(od, 2.375f);
  EXPECT_FLOAT_EQ(id, 2.067f);
  EXPECT_FLOAT_EQ(eff, 100);
  EXPECT_FLOAT_EQ(Pipe_Size_Index()[1].id_inches, 2.067f);
  EXPECT_FLOAT_EQ(Pipe_Size_Index()[1].efficiency, 1.0f);
}

TEST_F(Loading, MissingTableWarnsAndLookupsReportNotLoaded) {
  Load_Pipe_Table();
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().text,
            "The Pipe Property Table Was Not Found In The Current Properties Path. Calculations "
            "Which Require Pipe Properties Will Not Be Allowed...");
  EXPECT_EQ(msg.Last().title, Title_Error);
  EXPECT_FALSE(Pipe_Loaded());
  EXPECT_EQ(Find_Pipe_Index("anything"), 0);
}

}  // namespace
}  // namespace kx
