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
                              "KX.5.2", {test::Pipe_Row("2\" STD", "Steel - Carbon", "2\"", 2.375f, 0.154f),
                                         test::Pipe_Row("4\" STD", "Steel - Carbon", "4\"", 4.5f, 0.237f),
                                         test::Pipe_Row("4\" STD", "Steel - Carbon", "4\"", 9, 1)}));
  Show_Notices(Load_Pipe_Table());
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
  Show_Notices(Load_Pipe_Table());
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

#include "tables/engine/code_maps.h"
#include "tables/engine/old_records.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

TEST_F(Loading, TagRulesAndMessages) {
  auto pipe_bytes = [](const std::string& tag) {
    return test::Table_Bytes<Pipe_Record>(tag, {test::Pipe_Row("A", "Steel - Carbon", "1", 1, 0.1f)});
  };
  struct Case {
    std::string tag;
    bool loads;
  };
  const Case cases[] = {{"KX.5.2", true}, {std::string("KX.5.2\0", 7), true}, {"kx.5.2", false}, {"KX.5.3", false}};
  for (const auto& c : cases) {
    msg.Clear();
    Write(Table_Kind::Pipe, pipe_bytes(c.tag));
    Show_Notices(Load_Pipe_Table());
    EXPECT_EQ(Pipe_Loaded(), c.loads) << c.tag;
    if (!c.loads) {
      ASSERT_EQ(msg.Shown().size(), 1u);
      EXPECT_EQ(msg.Last().text,
                "The Pipe Property Table Is An Invalid Version. Calculations Which Require Pipe "
                "Properties Will Not Be Allowed...");
      EXPECT_EQ(msg.Last().title, Title_Message);
      EXPECT_EQ(msg.Last().icon, Msg_Icon::Question);
    }
  }
  msg.Clear();
  Write(Table_Kind::Fitting, "");
  Show_Notices(Load_Fitting_Table());
  EXPECT_EQ(msg.Last().text,
            "The Fittings Property Table Is Empty. Calculations Which Require Fitting Properties "
            "Will Not Be Allowed...");
}

TEST_F(Loading, AFailedReloadKeepsTheRowsButClearsTheFlag) {
  Write(Table_Kind::Pipe, test::Table_Bytes<Pipe_Record>("KX.5.2", {test::Pipe_Row("A", "Steel - Carbon", "1", 1, 0.1f)}));
  Show_Notices(Load_Pipe_Table());
  ASSERT_EQ(Find_Pipe_Index("A"), 1);
  Write(Table_Kind::Pipe, "");
  Show_Notices(Load_Pipe_Table());
  EXPECT_FALSE(Pipe_Loaded());
  EXPECT_EQ(Find_Pipe_Index("A"), 0);
  EXPECT_EQ(Pipe_Material_List().Group_Count(), 1);
}

// A table file of more rows than a table holds loads the rows it can and says how many it
// kept and how many it left out, never cutting in silence.
TEST_F(Loading, ATableLongerThanATableHoldsSaysWhatItKept) {
  const std::string one = test::Table_Bytes<Pipe_Record>("KX.5.2", {test::Pipe_Row("A", "Steel - Carbon", "1", 1, 0.1f)});
  std::string bytes = one.substr(0, 348);
  for (int r = 0; r < Max_Table_Rows + 2; ++r) bytes += one.substr(348, 348);
  Write(Table_Kind::Pipe, bytes);
  Show_Notices(Load_Pipe_Table());
  EXPECT_TRUE(Pipe_Loaded());
  EXPECT_EQ(Pipe_Count(), Max_Table_Rows);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().text, "The Pipe Property Table Holds More Rows Than A Table Can Hold - The First " +
                                 std::to_string(Max_Table_Rows) + " Were Loaded And 2 Were Left Out...");
}

TEST_F(Loading, HeaderOnlyAndPartialFilesCountByTheRowRule) {
  Write(Table_Kind::Regulator, test::Table_Bytes<Reg_Record>("KX.5.4", {}));
  Show_Notices(Load_Reg_Table());
  EXPECT_TRUE(Reg_Loaded());
  EXPECT_EQ(Reg_Count(), 1);
  EXPECT_TRUE(msg.Shown().empty());
  // 2.5 and 3.5 records long: 2 and 4 records; the file is reported as damaged.
  std::string three = test::Table_Bytes<Pipe_Record>(
      "KX.5.2", {test::Pipe_Row("A", "S", "1", 1, 0.1f), test::Pipe_Row("B", "S", "1", 1, 0.1f),
                 test::Pipe_Row("C", "S", "1", 1, 0.1f)});
  Write(Table_Kind::Pipe, three.substr(0, 348 * 5 / 2));
  Show_Notices(Load_Pipe_Table());
  EXPECT_EQ(Pipe_Count(), 1);
  ASSERT_FALSE(msg.Shown().empty());
  EXPECT_NE(msg.Last().text.find("The Pipe Property Table Is Damaged"), std::string::npos);
  Write(Table_Kind::Pipe, three.substr(0, 348 * 7 / 2));
  Show_Notices(Load_Pipe_Table());
  EXPECT_EQ(Pipe_Count(), 3);
  EXPECT_EQ(Find_Pipe_Index("C"), 3);
  EXPECT_TRUE(Pipe_Loaded());
}

TEST_F(Loading, ATableOfAnotherKindIsRefused) {
  Relief_Record rv;
  rv.code.Set_Plain("RV");
  Write(Table_Kind::Fitting, test::Table_Bytes<Relief_Record>("KX.5.3", {rv, rv}));
  Show_Notices(Load_Fitting_Table());
  EXPECT_FALSE(Fitting_Loaded());
  EXPECT_NE(msg.Last().text.find("Holds A Relief Valve Table"), std::string::npos);
}

TEST_F(Loading, RegulatorSizingTableFactorsAndOlderVersions) {
  Reg_Record a, b, c;
  a.code.Set_Plain("A"), a.control_eq = 9, a.valve_factor = 0, a.failed_eq = 9, a.wide_open_factor = 0;
  b.code.Set_Plain("B"), b.control_eq = 9, b.valve_factor = 0.5f;
  c.code.Set_Plain("C"), c.control_eq = 0, c.valve_factor = 0;
  Write(Table_Kind::Regulator, test::Table_Bytes<Reg_Record>("KX.5.4", {a, b, c}));
  Show_Notices(Load_Reg_Table());
  ASSERT_EQ(Reg_Count(), 4);
  EXPECT_EQ(Regulator_Table()[1].valve_factor, -1);
  EXPECT_EQ(Regulator_Table()[1].wide_open_factor, -1);
  EXPECT_EQ(Regulator_Table()[2].valve_factor, 0.5f);
  EXPECT_EQ(Regulator_Table()[3].valve_factor, 0);
  EXPECT_EQ(Find_Device_Index(Table_Kind::Regulator, "C"), 3);
  EXPECT_EQ(Find_Device_Index(Table_Kind::Regulator, "Z"), 0);
  EXPECT_EQ(Find_Device_Index(Table_Kind::Meter, "C"), 0);

  // "KX.5.0": one equation for both groups, wide-open factor first; zero factors stay.
  Reg_Record_KX50 old;
  old.code.Set_Padded("OLD");
  old.equation = 9;
  old.wide_open_factor = 0;
  old.valve_factor = 0;
  old.p1 = 35;
  Write(Table_Kind::Regulator, test::Table_Bytes<Reg_Record_KX50>("KX.5.0", {old}));
  Show_Notices(Load_Reg_Table());
  ASSERT_TRUE(Reg_Loaded());
  const Reg_Record& r = Regulator_Table()[1];
  EXPECT_EQ(r.code.Value(), "OLD");
  EXPECT_EQ(r.failed_eq, 9);
  EXPECT_EQ(r.valve_factor, 0);
  EXPECT_EQ(r.failed_p1, 35);
  EXPECT_EQ(r.control_table.Value(), "");

  Reg_Record_KX52 older;
  older.code.Set_Plain("N52");
  older.ds_units.Set_Plain("Inches");
  older.min_control = 3;
  Write(Table_Kind::Regulator, test::Table_Bytes<Reg_Record_KX52>("KX.5.2", {older}));
  Show_Notices(Load_Reg_Table());
  EXPECT_EQ(Regulator_Table()[1].outlet_dia, 0);
  EXPECT_EQ(Regulator_Table()[1].ds_units.Value(), "Inches");
  EXPECT_EQ(Regulator_Table()[1].min_control, 3);

  Reg_Record_KX53 newer;
  newer.code.Set_Plain("N53");
  newer.outlet_dia = 2.5f;
  newer.failed_table.Set_Plain("tbl");
  Write(Table_Kind::Regulator, test::Table_Bytes<Reg_Record_KX53>("KX.5.3", {newer}));
  Show_Notices(Load_Reg_Table());
  EXPECT_EQ(Regulator_Table()[1].outlet_dia, 2.5f);
  EXPECT_EQ(Regulator_Table()[1].failed_table.Value(), "tbl");
  EXPECT_EQ(Regulator_Table()[1].code.Raw(), "N53" + std::string(27, ' '));
}

TEST_F(Loading, OlderReliefFittingAndMeterTablesAreConverted) {
  Relief_Record rv;
  rv.code.Set_Plain("RV");
  std::vector<Relief_Record> rows;
  for (int code : {3, 4, 5, 8, 7, 13}) {
    rv.equation = static_cast<std::int16_t>(code);
    rows.push_back(rv);
  }
  Write(Table_Kind::Relief, test::Table_Bytes<Relief_Record>("KX.5.2", rows));
  Show_Notices(Load_Relief_Table());
  std::vector<int> got;
  for (int i = 1; i < Relief_Count(); ++i) got.push_back(Relief_Table()[static_cast<size_t>(i)].equation);
  EXPECT_EQ(got, (std::vector<int>{13, 3, 12, 9, 7, 13}));

  Fitting_Record_KX52 f;
  f.code.Set_Padded(std::string(20, 'f'));
  f.equiv_length = 5;
  f.display = 1;
  Write(Table_Kind::Fitting, test::Table_Bytes<Fitting_Record_KX52>("KX.5.2", {f}));
  Show_Notices(Load_Fitting_Table());
  ASSERT_EQ(Fitting_Count(), 1);
  EXPECT_EQ(Fitting_Table()[1].code.Raw(), std::string(20, 'f') + std::string(10, ' '));
  float d = 0, l = 0, r = 0, e = 0;
  EXPECT_TRUE(Get_Fitting_Data(std::string(20, 'f'), d, l, r, e));
  EXPECT_EQ(l, 5);

  Meter_Record m;
  m.code.Set_Plain("M");
  std::string bytes = Encode_Record(Make_Header_Record<Meter_Record>("KX.5.3", 0)).substr(0, 490) +
                      Encode_Record(m).substr(0, 490) + Encode_Record(m).substr(0, 490);
  Write(Table_Kind::Meter, bytes);
  Show_Notices(Load_Meter_Table());
  ASSERT_TRUE(Meter_Loaded());
  EXPECT_EQ(Meter_Count(), 2);
  EXPECT_EQ(Meter_Table()[2].code.Value(), "M");
  EXPECT_EQ(Meter_Table()[2].inside_dia, 0);
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Loading, LookupsConvertUnits) {
  auto mm = test::Pipe_Row("MM", "Steel - Carbon", "50", 60.3f, 3.91f, "mm", 1 / 25.4f);
  Write(Table_Kind::Pipe, test::Table_Bytes<Pipe_Record>("KX.5.2", {mm}));
  Show_Notices(Load_Pipe_Table());
  float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
  ASSERT_TRUE(Get_Pipe_Data("MM", od, wall, id, rough, eff, smys));
  EXPECT_NEAR(od, 60.3 / 25.4, 1e-4);
  std::string unit;
  ASSERT_TRUE(Get_Pipe_ID_Roughness("MM", id, rough, unit));
  EXPECT_EQ(unit, "mm        ");
  EXPECT_NEAR(id, 60.3 - 2 * 3.91, 1e-4);
  unit = "Feet";
  ASSERT_TRUE(Get_Pipe_ID_Roughness("MM", id, rough, unit));
  EXPECT_NEAR(id, (60.3 - 2 * 3.91) / 25.4 / 12, 1e-5);
  EXPECT_EQ(Get_Pipe_Material("MM"), "Steel - Carbon");
  EXPECT_EQ(Get_Pipe_Material("XX"), "");
}

TEST(SelectionLists, GroupsInOrderOfFirstAppearance) {
  auto& t = Prop_Tables();
  t = Prop_Table_State{};
  auto row = [](const char* mat, const char* nom, int display) {
    auto r = test::Pipe_Row(std::string(mat) + nom, mat, nom, 1, 0.1f);
    r.display = static_cast<std::int16_t>(display);
    return r;
  };
  t.pipe = {Pipe_Record{}, row("Steel - Carbon", "2", 1), row("Plastic - PE", "2", 1), row("Steel - Carbon", "4", 1),
            row("Steel - Carbon  ", "2", 1), row("Copper", "1", 0), row("steel - carbon", "1", 1)};
  t.pipe_count = 6;
  Build_Pipe_Lists();
  const auto& l = Pipe_Material_List();
  ASSERT_EQ(l.Group_Count(), 3);
  EXPECT_EQ(l.groups, (std::vector<std::string>{"3", "Steel - Carbon", "Plastic - PE", "steel - carbon"}));
  EXPECT_EQ(l.members[1], (std::vector<std::string>{"2", "2", "4"}));

  Relief_Record rv;
  rv.manufacturer.Set_Plain("Maker");
  rv.model.Set_Plain("M1");
  rv.display = 0;
  t.relief = {Relief_Record{}, rv, Relief_Record{}};
  t.relief_count = 2;
  Build_Device_Lists(1);
  EXPECT_EQ(Relief_Manufacturer_List().groups, (std::vector<std::string>{"1", "Maker"}));
}

TEST(CodeMaps, NamesAndCodes) {
  EXPECT_EQ(Get_Reg_Eq_Code("Fisher"), 0);
  EXPECT_EQ(Get_Reg_Eq_Code("fisher"), 99);
  EXPECT_EQ(Get_Reg_Eq_Code("Fisher "), 99);
  EXPECT_EQ(Get_Reg_Eq_Name(18), "Donkin");
  EXPECT_EQ(Get_Reg_Eq_Name(13), "");
  EXPECT_EQ(Get_Valve_Eq_Code("cRaNe"), 1);
  EXPECT_EQ(Get_Valve_Eq_Code(" Crane"), 99);
  EXPECT_EQ(Get_Rlf_Eq_Name(3, "KX.5.3"), "American AFV");
  EXPECT_EQ(Get_Rlf_Eq_Name(3, "KX.5.2"), "API 520");
  EXPECT_EQ(Get_Rlf_Eq_Name(12, "KX.5.2"), "");
  EXPECT_EQ(Get_Rlf_Eq_Name(3, "KX.5.4"), "");
  EXPECT_EQ(Get_Rlf_Eq_Code("Table"), 99);
  EXPECT_EQ(Get_Rlf_Eq_Code("Grove 83"), 17);
  EXPECT_EQ(Get_Meter_Type_Code("UltraSonic"), 6);
  EXPECT_EQ(Get_Meter_Type_Code("ultrasonic"), 99);
  // Cone and Orifice meters keep their codes through a save.
  EXPECT_EQ(Get_Meter_Type_Code("Cone"), 4);
  EXPECT_EQ(Get_Meter_Type_Name(5), "Orifice");
}

}  // namespace
}  // namespace kx
