// Older regulator, relief-valve, meter and excess-flow-valve tables, the sibling regulator
// table and the exchange and version-4 lists opened into the editor's grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "old_device_fixtures.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_import.h"

namespace kx {
namespace {

using test::Old_Table;

// The cells named (column, text) of one row.
void Expect_Cells(const Table_Grid& g, int row, const std::map<int, std::string>& cells, const std::string& label) {
  for (const auto& [col, text] : cells) EXPECT_EQ(g.Cell(row, col), text) << label << " col " << col;
}

struct Old_Device_Tables : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  void SetUp() override { Install_Table_Importers(); }

  static Table_Tab Tab(Table_Kind kind, int rows) {
    Table_Tab tab;
    Make_Header(kind, tab.grid);
    tab.grid.Set_Rows(rows + 1);
    for (int r = 1; r <= rows; ++r)
      tab.grid.Cell(r, table_col::Rec_No) = std::to_string(r), tab.grid.Cell(r, table_col::Code) = "OLD";
    return tab;
  }
  Table_Tab Open(Table_Kind kind, const std::string& name, const std::string& bytes, int expected_rows) {
    Table_Tab tab = Tab(kind, 2);
    test::Write_Bytes(dir.File(name), bytes);
    EXPECT_EQ(Read_Table_File(kind, tab, 0, dir.File(name)), expected_rows) << name;
    Show_Notices(tab.notices);
    EXPECT_EQ(tab.grid.Rows(), expected_rows + 1) << name;
    return tab;
  }
  bool Shown(const std::string& part) const {
    return std::any_of(msg.Shown().begin(), msg.Shown().end(),
                       [&](const Msg_Request& m) { return m.text.find(part) != std::string::npos; });
  }
};

// ---- regulators --------------------------------------------------------------------------

TEST_F(Old_Device_Tables, RegulatorVersion50PutsTheOneEquationOnBothSides) {
  using namespace reg_col;
  test::Reg_Old a, b, c;
  b.equation = 13, b.display = -1;
  c.display = 0;
  Table_Tab tab = Open(Table_Kind::Regulator, "r.rpf",
                       Old_Table("KX.5.0", 304, {test::Reg_Bytes(a), test::Reg_Bytes(b), test::Reg_Bytes(c)}), 3);
  const std::vector<std::string> row = {
      "1", "Yes", "627-1", "Fisher", "627", "1 in", "3/16", "", "Inches", "Grove 900", "", "1500", "0.5",
      "0.25", "", "Grove 900", "", "1650", "0.5", "0.25", "5", "1000", "60", "0.25", "Psig",
      "Spring regulator", "Catalog 627", ""};
  for (int col = 0; col < 28; ++col) EXPECT_EQ(tab.grid.Cell(1, col), row[static_cast<size_t>(col)]) << col;
  Expect_Cells(tab.grid, 2, {{Display, "Yes"}, {Control_Eq, ""}, {Failed_Eq, ""}}, "code 13");
  EXPECT_EQ(tab.grid.Cell(3, Display), "No");
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Old_Device_Tables, RegulatorExchangeListsReadTheirRecordsRightAfterTheTag) {
  using namespace reg_col;
  test::Reg_Old a, b;
  a.code = "FIRST", a.description = std::string(40, 'D') + "cut";
  b.code = "SECOND";
  const std::string records = test::Reg_Bytes(a, 0, 40) + test::Reg_Bytes(b, 0, 40);
  for (const char* tag : {"DZ54", "KX54"}) {
    Table_Tab tab = Open(Table_Kind::Regulator, "export.LST", tag + records, 2);
    Expect_Cells(tab.grid, 1, {{Rec_No, "1"}, {Code, "FIRST"}, {Control_Eq, "Grove 900"}, {Valve_Factor, "1500"},
                               {Wide_Open_Factor, "1650"}, {Description, std::string(40, 'D')},
                               {Reference, "Catalog 627"}, {Outlet_Dia, ""}, {Specification, ""}}, tag);
    EXPECT_EQ(tab.grid.Cell(2, Code), "SECOND") << tag;
    EXPECT_EQ(tab.locked, 0);
  }
  // The tag alone: one blank row numbered "1".
  Table_Tab tab = Tab(Table_Kind::Regulator, 2);
  test::Write_Bytes(dir.File("tag.lst"), "DZ54");
  EXPECT_EQ(Read_Table_File(Table_Kind::Regulator, tab, 0, dir.File("tag.lst")), 0);
  Show_Notices(tab.notices);
  ASSERT_EQ(tab.grid.Rows(), 2);
  EXPECT_EQ(tab.grid.Cell(1, Rec_No), "1");
  EXPECT_EQ(tab.grid.Cell(1, Code), "");
}

TEST_F(Old_Device_Tables, SiblingRegulatorNamesAndNumbersFromText) {
  using namespace reg_col;
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case names[] = {{"grove80", "Grove 80"}, {"GROVE", "Grove 900"}, {"Universal", "Fisher"},
                        {"uNiVeRsAl", "Fisher"}, {"Mooney", "Mooney"}, {"", ""}};
  std::vector<std::string> rows;
  for (const auto& n : names) rows.push_back(test::Reg_NV_Bytes(n.stored, "1.5"));
  rows.push_back(test::Reg_NV_Bytes("Fisher", ""));
  Table_Tab tab = Open(Table_Kind::Regulator, "nv.rpf", Old_Table("NV.9.2", 242, rows), 7);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tab.grid.Cell(i + 1, Control_Eq), names[i].shown) << names[i].stored;
    EXPECT_EQ(tab.grid.Cell(i + 1, Failed_Eq), names[i].shown) << names[i].stored;
  }
  Expect_Cells(tab.grid, 1, {{Display, "Yes"}, {Code, "NV REG"}, {Valve_Factor, "1.500"},
                             {Wide_Open_Factor, "1650.000"}, {Control_P1, "0.500"}, {Failed_P1, "0.500"},
                             {Min_Differential, "0.000"}, {P_Units, "Psig"}, {Description, "NV regulator"},
                             {Reference, "NV"}}, "nv");
  for (int col : {Manufacturer, Model, Body_Size, Orifice_Size, DS_Units, Control_P2, Failed_P2, Max_Inlet, Max_Control,
                  Min_Control, Outlet_Dia, Control_Table, Failed_Is_Control, Failed_Table, Specification})
    EXPECT_EQ(tab.grid.Cell(1, col), "") << col;
  EXPECT_EQ(tab.grid.Cell(7, Valve_Factor), "0.000");  // an empty number
}

TEST_F(Old_Device_Tables, RegulatorVersions51To53FromTheirOffsets) {
  using namespace reg_col;
  test::Reg_Old r;
  r.wide_open = 1.5f, r.valve = 2.25f;
  Table_Tab kx51 = Open(Table_Kind::Regulator, "a.rpf", Old_Table("KX.5.1", 424, {test::Reg_Bytes(r, 1)}), 1);
  Expect_Cells(kx51.grid, 1, {{Control_Eq, "Grove 900"}, {Failed_Eq, "Grove 900"}, {Valve_Factor, "2.25"},
                              {Wide_Open_Factor, "1.5"}, {Control_Table, "sizing.tbl"}, {Failed_Table, "sizing.tbl"},
                              {Outlet_Dia, ""}, {Failed_Is_Control, ""}, {Specification, ""}}, "KX.5.1");

  const std::vector<std::string> kx52 = {
      "1", "Yes", "REG-G", "Mooney", "Flowgrid", "2 in", "1 in", "", "Inches", "Mooney", "ctl.tbl", "11", "12",
      "13", "", "Grove 80", "fail.tbl", "21", "22", "23", "31", "32", "33", "34", "Psig", "Pilot", "Ref", ""};
  std::vector<std::string> kx53 = kx52;
  kx53[7] = "2.5";
  kx53[27] = "reg.pdf";
  struct Case {
    const char* tag;
    bool kx53;
    const std::vector<std::string>& row;
  };
  for (const Case& c : {Case{"KX.5.2", false, kx52}, Case{"KX.5.3", true, kx53}}) {
    Table_Tab tab = Open(Table_Kind::Regulator, "g.rpf", Old_Table(c.tag, c.kx53 ? 486 : 482, {test::Reg_Groups_Bytes(c.kx53)}), 1);
    for (int col = 0; col < 28; ++col) EXPECT_EQ(tab.grid.Cell(1, col), c.row[static_cast<size_t>(col)]) << c.tag << " col " << col;
  }
}

TEST_F(Old_Device_Tables, Version4RegulatorListsCountByRoundingAndTakeTheDefaults) {
  using namespace reg_col;
  const std::string three = "KX41" + test::Reg_List_Bytes(0) + test::Reg_List_Bytes(200) + test::Reg_List_Bytes(6);
  const std::string fourth = test::Reg_List_Bytes(6, 250, 0.1f, 1.0f / 3, "PART");
  struct Case {
    std::string bytes;
    int rows;
    bool damaged;
  };
  const Case cases[] = {{three, 3, false}, {three + fourth.substr(0, 31), 3, true}, {three + fourth.substr(0, 32), 4, true}};
  for (const auto& c : cases) {
    msg.Clear();
    Table_Tab tab = Open(Table_Kind::Regulator, "REGS.LST", c.bytes, c.rows);
    EXPECT_EQ(Shown("Is Damaged Or Incomplete"), c.damaged) << c.bytes.size();
    if (c.rows == 4) {
      // The part record (32 of 63 bytes): the fields present as stored, the rest as 0.
      Expect_Cells(tab.grid, 4, {{Code, "PART"}, {Control_Eq, "Grove 900"}, {Wide_Open_Factor, "300"},
                                 {Valve_Factor, "250"}, {Control_P2, "0"}, {Min_Differential, "0"},
                                 {P_Units, ""}}, "part");
    }
  }
  Table_Tab tab = Open(Table_Kind::Regulator, "REGS.LST", three, 3);
  Expect_Cells(tab.grid, 1, {{Display, "Yes"}, {Code, "1 REG"}, {Control_Eq, "Fisher"}, {Failed_Eq, "Fisher"},
                             {Outlet_Dia, "0.00"}, {DS_Units, "Inches"}, {Valve_Factor, "250"},
                             {Wide_Open_Factor, "300"}, {Control_P1, "0.1"}, {Failed_P1, "0.1"},
                             {Control_P2, "0.3333333"}, {Failed_P2, "0.3333333"}, {Min_Differential, "5"},
                             {P_Units, "Psig"}, {Reference, "Imported From KX 4.0 Regulator Table - REGS.LST"},
                             {Manufacturer, ""}, {Control_Table, ""}, {Failed_Is_Control, ""}, {Failed_Table, ""},
                             {Description, ""}, {Specification, ""}}, "KX41");
  Expect_Cells(tab.grid, 2, {{Control_Eq, ""}, {Failed_Eq, ""}}, "byte 200");
}

// ---- relief valves -----------------------------------------------------------------------

TEST_F(Old_Device_Tables, ReliefVersion50NamesTheOlderEquationsAndOrdersThePressures) {
  using namespace relief_col;
  struct Case {
    std::int16_t code;
    const char* name;
  };
  const Case cases[] = {{3, "API 520"}, {4, "American AFV"}, {5, "ASME BPV"}, {8, "Table"}, {6, ""}, {12, ""}};
  std::vector<std::string> rows;
  for (const auto& c : cases) {
    test::Relief_Old r;
    r.equation = c.code;
    rows.push_back(test::Relief_Bytes(r));
  }
  Table_Tab tab = Open(Table_Kind::Relief, "r.lpf", Old_Table("KX.5.0", 308, rows), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tab.grid.Cell(i + 1, Equation), cases[i].name) << cases[i].code;
  const std::vector<std::string> row = {"1", "Yes", "RV-1", "Mercer", "9100", "1 in", "", "", "D", "0.785", "Sq In",
                                        "API 520", "0.975", "0.5", "0.25", "", "5", "2", "150", "125", "10", "Psig",
                                        "Pop safety", "Catalog", ""};
  for (int col = 0; col < 25; ++col) EXPECT_EQ(tab.grid.Cell(1, col), row[static_cast<size_t>(col)]) << col;
  // The "Table" row is kept and named once.
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().icon, Msg_Icon::Warning);
  EXPECT_NE(msg.Last().text.find("Row 4 Uses The Older Equation \"Table\""), std::string::npos) << msg.Last().text;

  // The exchange list: three rows, the older numbering too.
  const std::string list = "DZ54" + test::Relief_Bytes({}, 0, 40) + test::Relief_Bytes({}, 0, 40) + test::Relief_Bytes({}, 0, 40);
  Table_Tab listed = Open(Table_Kind::Relief, "export.lst", list, 3);
  Expect_Cells(listed.grid, 3, {{Rec_No, "3"}, {Code, "RV-1"}, {Equation, "API 520"}, {Min_Differential, "5"},
                                {Reset_Differential, "2"}, {Description, "Pop safety"}, {Specification, ""}}, "list");
}

TEST_F(Old_Device_Tables, ReliefVersions51And52) {
  using namespace relief_col;
  std::vector<std::string> rows(10, test::Relief_Bytes({}, 1));
  Table_Tab kx51 = Open(Table_Kind::Relief, "a.lpf", Old_Table("KX.5.1", 428, rows), 10);  // 428 x 11 bytes
  Expect_Cells(kx51.grid, 10, {{Equation, "API 520"}, {Min_Differential, "5"}, {P_Units, "Psig"},
                               {Description, "Pop safety"}, {Reference, "Catalog"}, {Specification, "relief.pdf"},
                               {Inlet_Dia, ""}, {Outlet_Dia, ""}, {P3, ""}}, "KX.5.1");

  Table_Tab kx52 = Open(Table_Kind::Relief, "b.lpf", Old_Table("KX.5.2", 436, {test::Relief_KX52_Bytes(5)}), 1);
  const std::vector<std::string> row = {"1", "Yes", "RV-52", "Fisher", "289", "2 in", "2", "3", "E", "0.196", "Sq In",
                                        "ASME BPV", "0.85", "0.125", "0.25", "0.5", "5", "2", "150", "125", "10", "Psig",
                                        "Relief 52", "Ref 52", "r52.pdf"};
  for (int col = 0; col < 25; ++col) EXPECT_EQ(kx52.grid.Cell(1, col), row[static_cast<size_t>(col)]) << col;
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Old_Device_Tables, Version4ReliefLists) {
  using namespace relief_col;
  const std::string list = "KX42" + test::Relief_List_Bytes(8) + test::Relief_List_Bytes(200) +
                           test::Relief_List_Bytes(3) + test::Relief_List_Bytes(3).substr(0, 40);
  Table_Tab tab = Open(Table_Kind::Relief, "RELIEF.LST", list, 4);
  Expect_Cells(tab.grid, 1, {{Display, "Yes"}, {Code, "2 RV"}, {Orifice_Area, "0.785"}, {ADS_Units, "Sq In"},
                             {Equation, "Table"}, {Valve_Factor, "0.9"}, {P1, "0.5"}, {Min_Differential, "5"},
                             {Reset_Differential, "2"}, {Max_Inlet, "150"}, {Max_Set, "125"}, {Min_Set, "10"},
                             {P_Units, "Psig"},
                             {Reference, "Imported From KX 4.0 Relief Valve Table - RELIEF.LST"}}, "KX42");
  for (int col : {Manufacturer, Model, Body_Size, Inlet_Dia, Outlet_Dia, Orifice_Size, P2, P3, Description,
                  Specification})
    EXPECT_EQ(tab.grid.Cell(1, col), "") << col;
  EXPECT_EQ(tab.grid.Cell(2, Equation), "");
  EXPECT_EQ(tab.grid.Cell(3, Equation), "API 520");
  EXPECT_EQ(tab.grid.Cell(4, Code), "2 RV");  // the part record
  EXPECT_TRUE(Shown("Row 1 Uses The Older Equation \"Table\""));
  EXPECT_TRUE(Shown("Is Damaged Or Incomplete"));
}

TEST_F(Old_Device_Tables, TableEquationWarningNamesEveryRowOnceAndMergedRowsByTheirNumbers) {
  test::Relief_Old table, api;
  table.equation = 8;
  const std::string file = Old_Table("KX.5.0", 308, {test::Relief_Bytes(table), test::Relief_Bytes(api), test::Relief_Bytes(table)});
  Table_Tab tab = Tab(Table_Kind::Relief, 4);
  test::Write_Bytes(dir.File("t.lpf"), file);
  EXPECT_EQ(Read_Table_File(Table_Kind::Relief, tab, 2, dir.File("t.lpf")), 3);
  Show_Notices(tab.notices);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_NE(msg.Last().text.find("Rows 2, 4 Use The Older Equation"), std::string::npos) << msg.Last().text;
  EXPECT_EQ(tab.grid.Rows(), 8);  // every row kept
}

// ---- meters ------------------------------------------------------------------------------

// The cells of every fixture row by field id, version 0 to 3.
std::map<int, std::string> Meter_Expected(int version, bool factor) {
  using namespace meter_field;
  auto by = [&](const char* none, const char* kx52, const char* kx53) {
    return std::string(version <= 1 ? none : version == 2 ? kx52 : kx53);
  };
  const bool has_factor = version >= 1 && factor;
  return {{Rec_No, "1"}, {Display, "Yes"}, {Code, "M-1"}, {Manufacturer, "Elster"}, {Model, "AL-425"},
          {Type, "UltraSonic"}, {Size, "2 in"}, {Inside_Dia, ""}, {DS_Units, "Inches"},
          {Min_Capacity, by("", "0.000", "5")}, {Max_Capacity, "1000"}, {C_Units, "CFH"}, {Max_Velocity, ""},
          {V_Units, ""}, {Meter_Factor, has_factor ? "1" : ""}, {F_Units, has_factor ? "Pulses" : ""},
          {Rated_Differential, "0.5"}, {Frictional_Loss, "0.25"}, {Max_Differential, "2"}, {DL_Units, "In WC"},
          {Rated_Pressure, "60"}, {Max_Pressure, "175"}, {P_Units, "Psig"}, {Rated_Temperature, by("", "60.0", "70")},
          {T_Units, by("", "Fahrenheit", "Deg F")}, {Rated_SG, "0.6"}, {Rated_Z, by("", "1.00000", "0.998")},
          {Rated_Patm, "14.73"}, {Rated_Pb, "14.73"}, {Patm_Pb_Units, "Psia"}, {Rated_Tb, "60"}, {Tb_Units, "Deg F"},
          {Description, "Diaphragm meter"}, {Reference, "Catalog M"},
          {Specification, by("", "meter.pdf", "meter.pdf")}};
}

TEST_F(Old_Device_Tables, MeterCellsGoToTheColumnsOfTheirFieldIds) {
  const char* tags[] = {"KX.5.0", "KX.5.1", "KX.5.2", "KX.5.3"};
  const int lengths[] = {334, 348, 468, 490};
  for (int version = 0; version < 4; ++version) {
    for (bool factor : {true, false}) {
      // A grid whose columns run in another order than the default one: the cells must
      // follow the field ids, not the column numbers.
      Table_Tab tab;
      Make_Header(Table_Kind::Meter, tab.grid);
      Table_Grid& g = tab.grid;
      std::reverse(g.field_numbers.begin() + 1, g.field_numbers.end());
      test::Write_Bytes(dir.File("m.mpf"), Old_Table(tags[version], static_cast<size_t>(lengths[version]),
                                                      {test::Meter_Bytes(version, factor ? 1.0f : 0.0f)}));
      ASSERT_EQ(Read_Table_File(Table_Kind::Meter, tab, 0, dir.File("m.mpf")), 1) << tags[version];
      Show_Notices(tab.notices);
      const auto expected = Meter_Expected(version, factor);
      ASSERT_EQ(expected.size(), 35u);
      for (const auto& [field, text] : expected) {
        int col = Meter_Field_Column(g, field);
        ASSERT_GE(col, 0) << field;
        EXPECT_EQ(g.Cell(1, col), text) << tags[version] << " factor " << factor << " field " << field;
      }
    }
  }
  EXPECT_TRUE(msg.Shown().empty());
}

// The older tables' own type names; a cone or orifice code (named only in today's table) is no
// type of theirs and leaves the cell empty.
TEST_F(Old_Device_Tables, MeterTypesByTheOlderTablesNames) {
  struct Case {
    std::int16_t type;
    const char* name;
  };
  const Case cases[] = {{0, "Diaphragm"}, {4, ""}, {5, ""}, {6, "UltraSonic"}, {7, ""}, {-1, ""}};
  std::vector<std::string> rows;
  for (const auto& c : cases) rows.push_back(test::Meter_Bytes(1, 1, c.type));
  Table_Tab tab = Open(Table_Kind::Meter, "t.mpf", Old_Table("KX.5.1", 348, rows), 6);
  const int col = Meter_Field_Column(tab.grid, meter_field::Type);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tab.grid.Cell(i + 1, col), cases[i].name) << cases[i].type;
}

// ---- excess-flow valves ------------------------------------------------------------------

TEST_F(Old_Device_Tables, ExcessFlowValveDataTableNamesAreCopiedWhole) {
  using namespace efv_col;
  const std::string whole(256, 'N');
  const std::string cut = "curve.efv" + std::string(1, '\0') + "leftover";
  Table_Tab tab = Open(Table_Kind::EFV, "e.epf", Old_Table("KX.5.0", 554, {test::EFV_Bytes(whole), test::EFV_Bytes(cut, 0)}), 2);
  const std::vector<std::string> row = {"1", "Yes", "EFV-1", "UMAC", "Excess", "3/4 in", "0.75", "Inches", "12",
                                        "Feet", "250", "SCFH", "125", "Psig", whole, "Excess flow", "UMAC", ""};
  for (int col = 0; col < 18; ++col) EXPECT_EQ(tab.grid.Cell(1, col), row[static_cast<size_t>(col)]) << col;
  Expect_Cells(tab.grid, 2, {{Display, "No"}, {Data_Table, "curve.efv"}, {Specification, ""}}, "cut name");
}

TEST_F(Old_Device_Tables, ExcessFlowValveFilesTooShortForATagAreRefusedAloud) {
  test::Write_Bytes(dir.File("nine.epf"), "KX.5.0   ");
  const std::string missing = dir.File("missing.epf");
  for (const auto& [name, message] :
       {std::pair{std::string("nine.epf"), std::string("Unsupported EFV Properties Table Format...")},
        std::pair{std::string("missing.epf"), "Error Reading " + missing + " - Check For Valid Path And Filename..."}}) {
    msg.Clear();
    Table_Tab tab = Tab(Table_Kind::EFV, 2);
    EXPECT_EQ(Read_Table_File(Table_Kind::EFV, tab, 0, dir.File(name)), 0);
    Show_Notices(tab.notices);
    EXPECT_EQ(msg.Texts(), (std::vector<std::string>{message})) << name;
    EXPECT_EQ(tab.grid.Rows(), 3) << name;  // untouched
  }
}

// ---- round trips -------------------------------------------------------------------------

// Every fixture opened, saved as a current table and reopened shows the same cells.
TEST_F(Old_Device_Tables, ImportedRowsSaveAndReopenWithTheSameCells) {
  struct Case {
    Table_Kind kind;
    std::string file;
    std::string bytes;
  };
  const Case cases[] = {
      {Table_Kind::Regulator, "a.rpf", Old_Table("KX.5.0", 304, {test::Reg_Bytes({})})},
      {Table_Kind::Regulator, "b.rpf", Old_Table("KX.5.1", 424, {test::Reg_Bytes({}, 1)})},
      {Table_Kind::Regulator, "c.rpf", Old_Table("KX.5.2", 482, {test::Reg_Groups_Bytes(false)})},
      {Table_Kind::Regulator, "d.rpf", Old_Table("KX.5.3", 486, {test::Reg_Groups_Bytes(true)})},
      {Table_Kind::Regulator, "e.rpf", Old_Table("NV.9.2", 242, {test::Reg_NV_Bytes("GROVE", "1.5")})},
      {Table_Kind::Regulator, "f.lst", "DZ54" + test::Reg_Bytes({}, 0, 40)},
      {Table_Kind::Regulator, "g.lst", "KX41" + test::Reg_List_Bytes(6)},
      {Table_Kind::Relief, "h.lpf", Old_Table("KX.5.0", 308, {test::Relief_Bytes({})})},
      {Table_Kind::Relief, "i.lpf", Old_Table("KX.5.1", 428, {test::Relief_Bytes({}, 1)})},
      {Table_Kind::Relief, "j.lpf", Old_Table("KX.5.2", 436, {test::Relief_KX52_Bytes(5)})},
      {Table_Kind::Relief, "k.lst", "KX54" + test::Relief_Bytes({}, 0, 40)},
      {Table_Kind::Relief, "l.lst", "KX42" + test::Relief_List_Bytes(4)},
      {Table_Kind::Meter, "m.mpf", Old_Table("KX.5.0", 334, {test::Meter_Bytes(0)})},
      {Table_Kind::Meter, "n.mpf", Old_Table("KX.5.1", 348, {test::Meter_Bytes(1, 0)})},
      {Table_Kind::Meter, "o.mpf", Old_Table("KX.5.2", 468, {test::Meter_Bytes(2)})},
      {Table_Kind::Meter, "p.mpf", Old_Table("KX.5.3", 490, {test::Meter_Bytes(3)})},
      {Table_Kind::EFV, "q.epf", Old_Table("KX.5.0", 554, {test::EFV_Bytes("curve")})},
  };
  for (const auto& c : cases) {
    msg.Clear();
    Table_Tab tab = Open(c.kind, c.file, c.bytes, 1);
    std::string saved = dir.File("saved" + std::string(Info(c.kind).extension));
    ASSERT_TRUE(Save_Table_File(saved, Table_File_Bytes(c.kind, tab, 1, 1), test::Show_Found().notices()));
    Table_Tab back = Tab(c.kind, 0);
    ASSERT_EQ(Read_Table_File(c.kind, back, 0, saved), 1) << c.file;
    Show_Notices(back.notices);
    for (int col = 0; col < tab.grid.Cols(); ++col)
      EXPECT_TRUE(test::Same_Cell_After_Save(tab.grid.Cell(1, col), back.grid.Cell(1, col)))
          << c.file << " col " << col << ": \"" << tab.grid.Cell(1, col) << "\" became \"" << back.grid.Cell(1, col) << "\"";
    EXPECT_TRUE(msg.Shown().empty()) << c.file;
  }
}

}  // namespace
}  // namespace kx
