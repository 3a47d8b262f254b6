// Older tables, sibling tables and version-4 lists opened and merged into the editor's grids.
// Every fixture is written byte by byte at the published offsets (old_record_writer.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/number_entry.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"
#include "old_table_fixtures.h"
#include "table_fixtures.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_import.h"

namespace kx {
namespace {

using namespace kx::test;

// Every cell of the row, column 0 on, against the texts expected.
void Expect_Row(const Table_Grid& g, int row, const std::vector<std::string>& cells, const std::string& label = "") {
  ASSERT_EQ(g.Cols(), static_cast<int>(cells.size())) << label;
  for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.Cell(row, c), cells[static_cast<size_t>(c)]) << label << " col " << c;
}

// ---- the fixture -----------------------------------------------------------------------

struct Old_Tables : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  void SetUp() override { Install_Table_Importers(); }

  static Table_Tab Tab(Table_Kind kind, int rows) {
    Table_Tab tab;
    Make_Header(kind, tab.grid);
    tab.grid.Set_Rows(rows + 1);
    for (int r = 1; r <= rows; ++r) {
      tab.grid.Cell(r, table_col::Rec_No) = std::to_string(r);
      tab.grid.Cell(r, table_col::Code) = "OLD" + std::to_string(r);
    }
    return tab;
  }
  // Opens (start row 0) or merges the bytes, written as the named file, into the tab.
  int Read(Table_Kind kind, Table_Tab& tab, const std::string& name, const std::string& bytes,
           int start_row = 0) {
    test::Write_Bytes(dir.File(name), bytes);
    const int placed = Read_Table_File(kind, tab, start_row, dir.File(name));
    Show_Notices(tab.notices);
    return placed;
  }
  Table_Tab Open(Table_Kind kind, const std::string& name, const std::string& bytes) {
    Table_Tab tab = Tab(kind, 2);
    Read(kind, tab, name, bytes);
    return tab;
  }
  bool Damaged_Reported() const {
    for (const auto& m : msg.Shown())
      if (m.text.find("Is Damaged Or Incomplete") != std::string::npos) return true;
    return false;
  }
};

// ---- the frame -------------------------------------------------------------------------

TEST_F(Old_Tables, RecordCountRoundsHalvesToEvenAndPartRecordsReadWhatIsThere) {
  std::string three = test::Old_Table("KX.5.0", 246, {Pipe_Bytes({}, false), Pipe_Bytes({}, false), Pipe_Bytes({}, false)});
  struct Case {
    size_t length;
    int rows;
    bool damaged;
  };
  const Case cases[] = {
      {615, 1, true},   // 2.5 records: 2
      {861, 3, true},   // 3.5 records: 4, the third row from the part record
      {984, 3, false},  // 4 whole records
  };
  for (const auto& c : cases) {
    msg.Clear();
    Table_Tab tab = Tab(Table_Kind::Pipe, 2);
    EXPECT_EQ(Read(Table_Kind::Pipe, tab, "p.ppf", three.substr(0, c.length)), c.rows) << c.length;
    EXPECT_EQ(tab.grid.Rows(), c.rows + 1) << c.length;
    EXPECT_EQ(Damaged_Reported(), c.damaged) << c.length;
  }
  // The part record holds its code and first numbers (123 of 246 bytes); the rest reads as 0.
  Table_Tab tab = Tab(Table_Kind::Pipe, 0);
  Read(Table_Kind::Pipe, tab, "p.ppf", three.substr(0, 861));
  EXPECT_EQ(tab.grid.Cell(3, table_col::Code), "4 STD");
  EXPECT_EQ(tab.grid.Cell(3, pipe_col::Outside_Dia), "4.500");
  EXPECT_EQ(tab.grid.Cell(3, pipe_col::Description), "Steel");  // description at 86..165 is present
  EXPECT_EQ(tab.grid.Cell(3, pipe_col::Reference), "");       // reference at 166 lies past the end
}

TEST_F(Old_Tables, EmptyFilesOpenAsOneBlankRowAndMergeAsNothing) {
  std::string header_only = test::Old_Header("KX.5.0", '0', 246);
  std::string short_file = header_only.substr(0, 100);

  Table_Tab tab = Tab(Table_Kind::Pipe, 3);
  EXPECT_EQ(Read(Table_Kind::Pipe, tab, "h.ppf", header_only), 0);
  EXPECT_EQ(tab.grid.Rows(), 1);  // caption row only

  tab = Tab(Table_Kind::Pipe, 3);
  EXPECT_EQ(Read(Table_Kind::Pipe, tab, "s.ppf", short_file), 0);
  ASSERT_EQ(tab.grid.Rows(), 2);
  EXPECT_EQ(tab.grid.Cell(1, table_col::Rec_No), "1");
  EXPECT_EQ(tab.grid.Cell(1, table_col::Code), "");

  // Merged, neither file touches the grid (the merge then reports "0 Records Added...").
  for (const auto& bytes : {header_only, short_file}) {
    Table_Tab merged = Tab(Table_Kind::Pipe, 5);
    msg.Clear();
    test::Write_Bytes(dir.File("m.ppf"), bytes);
    Lookup_IO(3, Table_Kind::Pipe, merged, 3, 0, dir.File("m.ppf"));
    Show_Notices(merged.notices);
    EXPECT_EQ(merged.grid.Rows(), 6);
    EXPECT_EQ(merged.grid.Cell(5, table_col::Code), "OLD5");
    ASSERT_FALSE(msg.Shown().empty());
    EXPECT_EQ(msg.Last().text, "0 Records Added...");
  }
}

TEST_F(Old_Tables, MergeInsertsAndRenumbersBelowOrAppendsWithoutRenumbering) {
  Pipe_Old a, b;
  a.code = "NEW A";
  b.code = "NEW B";
  std::string file = test::Old_Table("KX.5.0", 246, {Pipe_Bytes(a, false), Pipe_Bytes(b, false)});

  Table_Tab tab = Tab(Table_Kind::Pipe, 5);
  EXPECT_EQ(Read(Table_Kind::Pipe, tab, "m.ppf", file, 3), 2);
  ASSERT_EQ(tab.grid.Rows(), 8);
  const char* codes[] = {"", "OLD1", "OLD2", "NEW A", "NEW B", "OLD3", "OLD4", "OLD5"};
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(tab.grid.Cell(r, table_col::Code), codes[r]) << r;
    EXPECT_EQ(tab.grid.Cell(r, table_col::Rec_No), std::to_string(r)) << r;
    // The imported rows' "Inside Dia" is marked as calculated.
    EXPECT_EQ(tab.grid.Colour(r, pipe_col::Inside_Dia) == Colour_Yellow, r == 3 || r == 4) << r;
  }

  tab = Tab(Table_Kind::Pipe, 5);
  for (int r = 1; r <= 5; ++r) tab.grid.Cell(r, table_col::Rec_No) = "kept";
  EXPECT_EQ(Read(Table_Kind::Pipe, tab, "m.ppf", file, 6), 2);
  ASSERT_EQ(tab.grid.Rows(), 8);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(tab.grid.Cell(r, table_col::Rec_No), "kept");
  EXPECT_EQ(tab.grid.Cell(6, table_col::Rec_No), "6");
  EXPECT_EQ(tab.grid.Cell(7, table_col::Code), "NEW B");
}

TEST_F(Old_Tables, ExchangeListsOfThisProgramAreRefusedNotReadAsVersion4Lists) {
  Table_Tab source = Tab(Table_Kind::Pipe, 2);
  std::string pipe_list, fitting_list;
  ASSERT_EQ(Exchange_List_Bytes(Table_Kind::Pipe, source.grid, pipe_list), 2);
  Table_Tab fittings = Tab(Table_Kind::Fitting, 2);
  ASSERT_EQ(Exchange_List_Bytes(Table_Kind::Fitting, fittings.grid, fitting_list), 2);
  struct Case {
    Table_Kind kind;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {Table_Kind::Pipe, pipe_list, "Unsupported Pipe Properties Table Format..."},
      {Table_Kind::Fitting, fitting_list, "Unsupported Fittings Properties Table Format..."},
      {Table_Kind::Fitting, "DZ54" + fitting_list.substr(4), "Unsupported Fittings Properties Table Format..."},
      {Table_Kind::Valve, pipe_list, "Unsupported Valve Properties Table Format..."},
  };
  for (const auto& c : cases) {
    msg.Clear();
    Table_Tab tab = Tab(c.kind, 3);
    EXPECT_EQ(Read(c.kind, tab, "EXPORT.LST", c.bytes), 0);
    ASSERT_EQ(msg.Shown().size(), 1u);
    EXPECT_EQ(msg.Last().text, c.message);
    EXPECT_EQ(tab.grid.Rows(), 4);  // untouched
    EXPECT_EQ(tab.grid.Cell(3, table_col::Code), "OLD3");
  }
}

// A relief-valve table exported as an exchange list and imported again holds its pressures in
// their own columns (they came back moved one column on); parameter 3 has no place in the list.
TEST_F(Old_Tables, AReliefValveListExportedAndImportedKeepsItsPressuresInTheirColumns) {
  using namespace relief_col;
  Table_Tab source = Tab(Table_Kind::Relief, 1);
  const std::pair<int, const char*> pressures[] = {
      {Max_Inlet, "1440"}, {Max_Set, "740"}, {Min_Set, "15"}, {Min_Differential, "3"}, {Reset_Differential, "7"}};
  for (const auto& [column, value] : pressures) source.grid.Cell(1, column) = value;
  source.grid.Cell(1, P3) = "9";
  source.grid.Cell(1, P_Units) = "Psi";
  std::string list;
  ASSERT_EQ(Exchange_List_Bytes(Table_Kind::Relief, source.grid, list), 1);
  Table_Tab tab = Tab(Table_Kind::Relief, 3);
  ASSERT_EQ(Read(Table_Kind::Relief, tab, "EXPORT.LST", list), 1);
  for (const auto& [column, value] : pressures)
    EXPECT_EQ(Text_To_Value(tab.grid.Cell(1, column)), Text_To_Value(value)) << "column " << column;
  EXPECT_EQ(tab.grid.Cell(1, P_Units), "Psi");
}

TEST_F(Old_Tables, AnUnreadableListEmptiesThePipeTabOnlyAndTheOthersStayAsTheyWere) {
  // The pipe importers skip what fails, so the list counts as empty; the others stop at once.
  const std::string missing = dir.File("missing.lst");
  Table_Tab pipe = Tab(Table_Kind::Pipe, 3);
  EXPECT_EQ(Read_Table_File(Table_Kind::Pipe, pipe, 0, missing), 0);
  Show_Notices(pipe.notices);
  ASSERT_EQ(pipe.grid.Rows(), 2);
  EXPECT_EQ(pipe.grid.Cell(1, table_col::Rec_No), "1");
  EXPECT_EQ(pipe.grid.Cell(1, table_col::Code), "");
  for (Table_Kind kind : {Table_Kind::Fitting, Table_Kind::Valve}) {
    Table_Tab tab = Tab(kind, 3);
    EXPECT_EQ(Read_Table_File(kind, tab, 0, missing), 0);
    Show_Notices(tab.notices);
    EXPECT_EQ(tab.grid.Rows(), 4);
    EXPECT_EQ(tab.grid.Cell(3, table_col::Code), "OLD3");
  }
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Old_Tables, TaggedListsCountTheirRecordsAfterTheTag) {
  // The frame the regulator and relief-valve lists use: 4 tag bytes, then the records.
  Old_Layout layout{Old_File_Form::Tagged_List, 10, false,
                    [](std::string_view record, Table_Grid& g, int r, const std::string&) {
                      g.Cell(r, table_col::Code) = std::string(record.substr(0, record.find('\0')));
                    }};
  std::string records = "FIRST     SECOND    THIRD";  // 2.5 records: 2
  test::Write_Bytes(dir.File("t.lst"), "KX41" + records);
  Table_Tab tab = Tab(Table_Kind::Regulator, 3);
  EXPECT_EQ(Import_Old_Table(Table_Kind::Regulator, tab, 0, dir.File("t.lst"), layout), 2);
  Show_Notices(tab.notices);
  ASSERT_EQ(tab.grid.Rows(), 3);
  EXPECT_EQ(tab.grid.Cell(1, table_col::Code), "FIRST     ");
  EXPECT_EQ(tab.grid.Cell(2, table_col::Code), "SECOND    ");
  EXPECT_TRUE(Damaged_Reported());
}

// ---- pipes -------------------------------------------------------------------------------

TEST_F(Old_Tables, PipeTablesOfVersion50AndTheSiblingProduct) {
  Pipe_Old p;
  p.code = std::string("  AB") + '\0' + "XYZ";  // a NUL at the fifth byte; leading blanks stay
  p.description = std::string("Steel  \0junk", 12);  // blanks before the NUL go too
  Pipe_Old flags2 = p, flags_neg = p, zero = p;
  flags2.display = flags2.use_sizing = 2;
  flags_neg.display = flags_neg.use_sizing = -1;
  zero.display = zero.use_sizing = 0;
  zero.group = 9;
  zero.code = "FULL WIDTH CODE 20CH";
  for (const char* tag : {"KX.5.0", "NV.9.2"}) {
    Table_Tab tab = Open(Table_Kind::Pipe, "p.ppf",
                         test::Old_Table(tag, 246, {Pipe_Bytes(p, false), Pipe_Bytes(flags2, false),
                                                    Pipe_Bytes(flags_neg, false), Pipe_Bytes(zero, false)}, '1'));
    ASSERT_EQ(tab.grid.Rows(), 5) << tag;
    const auto& g = tab.grid;
    const std::vector<std::string> row1 = {"1", "Yes", "  AB", "", "", "Yes", "Group-1", "4.500", "0.2500",
                                           "4.000", "0.00060", "Inches", "100.00", "35000", "psi", "Steel",
                                           "API 5L", ""};
    Expect_Row(g, 1, row1, tag);
    EXPECT_EQ(g.Cell(2, table_col::Display), "");
    EXPECT_EQ(g.Cell(2, pipe_col::Use_Sizing), "");
    EXPECT_EQ(g.Cell(3, table_col::Display), "");
    EXPECT_EQ(g.Cell(3, pipe_col::Use_Sizing), "");
    EXPECT_EQ(g.Cell(4, table_col::Display), "No");
    EXPECT_EQ(g.Cell(4, pipe_col::Use_Sizing), "No");
    EXPECT_EQ(g.Cell(4, pipe_col::Sizing_Group), "Group-10");
    EXPECT_EQ(g.Cell(4, table_col::Code), "FULL WIDTH CODE 20CH");
    EXPECT_EQ(tab.locked, 1);
  }
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Old_Tables, PipeTablesOfVersion51) {
  Pipe_Old p;
  p.id = 1.049f;
  p.wall = 0.133f;
  p.roughness = 0.0018f;
  p.group = -1;
  Table_Tab tab = Open(Table_Kind::Pipe, "p.ppf", test::Old_Table("KX.5.1", 326, {Pipe_Bytes(p, true)}));
  ASSERT_EQ(tab.grid.Rows(), 2);
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Inside_Dia), "1.049");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Wall), "0.1330");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Roughness), "0.00180");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Efficiency), "100.00");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::SMYS), "35000");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Sizing_Group), "Group-0");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Specification), "spec.pdf");  // from offset 246
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Material), "");
  EXPECT_EQ(tab.grid.Cell(1, pipe_col::Nominal_Size), "");
}

TEST_F(Old_Tables, Version4PipeListsTakeTheLeadingSizeAndTheMarker) {
  std::string list = Pipe_List_Bytes("2.375 STD", 2.375f, 0.154f, 2.067f, 0.0018f) +
                     Pipe_List_Bytes("LETTERS", 1, 0.1f, 0.8f, 0) + Pipe_List_Bytes("2 1/2 SCH40", 2.875f, 0.203f, 2.469f, 0);
  Table_Tab tab = Tab(Table_Kind::Pipe, 1);
  tab.locked = 1;
  EXPECT_EQ(Read(Table_Kind::Pipe, tab, "PIPES.LST", list), 3);
  const std::vector<std::string> row1 = {"1", "Yes", "2.375 STD", "", "2.375", "No", "Group-10", "2.375",
                                         "0.1540", "2.067", "0.00180", "Inches", "", "", "Psi", "",
                                         "Imported From KX 4.0 Pipe Table - PIPES.LST", ""};
  Expect_Row(tab.grid, 1, row1);
  EXPECT_EQ(tab.grid.Cell(2, pipe_col::Nominal_Size), "0");
  EXPECT_EQ(tab.grid.Cell(3, pipe_col::Nominal_Size), "2.5");
  EXPECT_EQ(tab.grid.Colour(3, pipe_col::Inside_Dia), Colour_Yellow);
  EXPECT_EQ(tab.locked, 0);  // lists carry no lock
  EXPECT_TRUE(msg.Shown().empty());

  // Numbers show the locale's decimal symbol; the codes keep their points.
  Read_Number_Symbols(",", ".");
  Table_Tab local = Tab(Table_Kind::Pipe, 0);
  Read(Table_Kind::Pipe, local, "PIPES.LST", list);
  Read_Number_Symbols(".", ",");
  EXPECT_EQ(local.grid.Cell(1, table_col::Code), "2.375 STD");
  EXPECT_EQ(local.grid.Cell(1, pipe_col::Nominal_Size), "2,375");
  EXPECT_EQ(local.grid.Cell(1, pipe_col::Wall), "0,1540");
  EXPECT_EQ(local.grid.Cell(3, pipe_col::Nominal_Size), "2,5");
}

// ---- compressors and wells --------------------------------------------------------------

TEST_F(Old_Tables, CompressorNumbersGoThroughTheirSevenDigitText) {
  for (const char* tag : {"KX.5.0", "NV.9.2"}) {
    Table_Tab tab = Open(Table_Kind::Compressor, "c.cpf",
                         test::Old_Table(tag, 232, {Compressor_Bytes(1.5f, 2.25f, 0.125f, 8.5f, 1250, 1),
                                                    Compressor_Bytes(0.1f, 12345.678f, 0, 0, 0, 2),
                                                    Compressor_Bytes(0, 0, 0, 0, 0, -1),
                                                    Compressor_Bytes(0, 0, 0, 0, 0, 0)}));
    ASSERT_EQ(tab.grid.Rows(), 5) << tag;
    const std::vector<std::string> row1 = {"1", "Yes", "C-100", "GPSA", "1.500", "2.250", "0.125",
                                           "8.500", "MCF/D", "1250.0", "HP", "Recip", "Vendor", ""};
    Expect_Row(tab.grid, 1, row1, tag);
    EXPECT_EQ(tab.grid.Cell(2, comp_col::P1), "0.100");
    EXPECT_EQ(tab.grid.Cell(2, comp_col::P2), "12345.680");  // "12345.68", not 12345.678 rounded
    EXPECT_EQ(tab.grid.Cell(2, table_col::Display), "Yes");
    EXPECT_EQ(tab.grid.Cell(3, table_col::Display), "Yes");
    EXPECT_EQ(tab.grid.Cell(4, table_col::Display), "No");
  }
}

TEST_F(Old_Tables, WellNumbersAreReadFromTheirWholePaddedText) {
  Table_Tab tab = Open(Table_Kind::Well, "w.wpf",
                       test::Old_Table("KX.5.0", 242, {Well_Bytes("12.5", '\0', "0.85", 1), Well_Bytes("", ' ', "A12", 0),
                                                       Well_Bytes("50%", ' ', "1 2", 2)}));
  ASSERT_EQ(tab.grid.Rows(), 4);
  const std::vector<std::string> row1 = {"1", "Yes", "WELL-7", "12.500", "0.850", "Gas well", "Test", ""};
  Expect_Row(tab.grid, 1, row1);
  EXPECT_EQ(tab.grid.Cell(2, well_col::Coefficient), "0.000");   // blanks
  EXPECT_EQ(tab.grid.Cell(2, well_col::Exponent), "0.000");   // starts with a letter
  EXPECT_EQ(tab.grid.Cell(3, well_col::Coefficient), "0.500");   // a percentage
  EXPECT_EQ(tab.grid.Cell(3, well_col::Exponent), "12.000");  // blanks inside a number are skipped
  EXPECT_EQ(tab.grid.Cell(2, table_col::Display), "No");
  EXPECT_EQ(tab.grid.Cell(3, table_col::Display), "Yes");
}

// ---- fittings ----------------------------------------------------------------------------

TEST_F(Old_Tables, FittingSizingGroupsAndNumbers) {
  const std::pair<std::int16_t, const char*> groups[] = {
      {96, "None"},    {97, "Termination"}, {98, "Connection"}, {99, "Any"},       {0, "Group-1"},
      {95, "Group-96"}, {100, "Group-101"}, {-1, "Group-0"},   {32767, "Group-32768"},
  };
  for (int version : {0, 1, 2}) {
    std::vector<std::string> records;
    for (const auto& [code, name] : groups) {
      Fitting_Old f;
      f.group = code;
      records.push_back(Fitting_Bytes(f, version));
    }
    const char* tag = version == 0 ? "KX.5.0" : version == 1 ? "KX.5.1" : "KX.5.2";
    size_t length = version == 0 ? 248 : version == 1 ? 328 : 388;
    Table_Tab tab = Open(Table_Kind::Fitting, "f.fpf", test::Old_Table(tag, length, records));
    ASSERT_EQ(tab.grid.Rows(), 10) << tag;
    for (size_t i = 0; i < std::size(groups); ++i)
      EXPECT_EQ(tab.grid.Cell(static_cast<int>(i) + 1, fitting_col::Sizing_Group), groups[i].second) << tag;
    const auto& g = tab.grid;
    EXPECT_EQ(g.Cell(1, fitting_col::Equiv_Length), "12.5000");
    EXPECT_EQ(g.Cell(1, fitting_col::Equiv_Dia), "2.067");
    EXPECT_EQ(g.Cell(1, fitting_col::Roughness), "0.00015");
    EXPECT_EQ(g.Cell(1, fitting_col::Efficiency), "100.00");
    EXPECT_EQ(g.Cell(1, fitting_col::Min_Pipe_ID), "0.500");
    EXPECT_EQ(g.Cell(1, fitting_col::Max_Pipe_ID), "0.800");
    EXPECT_EQ(g.Cell(1, fitting_col::Sizing_Type), "Size");  // "KX.5.2": from 116, not the text at 56
    EXPECT_EQ(g.Cell(1, fitting_col::Fitting_Type), version == 2 ? "Elbow" : "");
    EXPECT_EQ(g.Cell(1, fitting_col::Nominal_Size), version == 2 ? "2" : "");
    EXPECT_EQ(g.Cell(1, fitting_col::Specification), version == 0 ? "" : "f.pdf");
    EXPECT_EQ(g.Cell(9, fitting_col::Specification), version == 0 ? "" : "f.pdf");  // the row of group 32767 is whole
  }
  // The sibling product's fittings have the version-5.0 layout.
  Table_Tab tab = Open(Table_Kind::Fitting, "f.fpf", test::Old_Table("NV.9.3", 248, {Fitting_Bytes({}, 0)}));
  EXPECT_EQ(tab.grid.Cell(1, fitting_col::Sizing_Group), "Any");
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Old_Tables, FittingFlagsAnyValueButZeroIsYes) {
  std::vector<std::string> records;
  for (std::int16_t flag : {0, 1, 3, -1}) {
    Fitting_Old f;
    f.display = flag;
    records.push_back(Fitting_Bytes(f, 0));
  }
  Table_Tab tab = Open(Table_Kind::Fitting, "f.fpf", test::Old_Table("KX.5.0", 248, records));
  EXPECT_EQ(tab.grid.Cell(1, table_col::Display), "No");
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(tab.grid.Cell(r, table_col::Display), "Yes");
}

TEST_F(Old_Tables, Version4FittingListsCountByRoundingAndTakeTheDefaults) {
  std::string five;
  for (const char* code : {"2 L-90", "1/2 L-90", "2 1/2 TEE", "1 V-BALL 75%", "TEE"}) five += Fitting_List_Bytes(code, 2.067f, 5.5f);
  std::string six_part = Fitting_List_Bytes("3 L-45", 3.068f, 4.0f);

  Table_Tab tab = Tab(Table_Kind::Fitting, 0);
  EXPECT_EQ(Read(Table_Kind::Fitting, tab, "FITS.LST", five + six_part.substr(0, 20)), 5);
  EXPECT_TRUE(Damaged_Reported());
  const std::vector<std::string> row1 = {"1", "Yes", "2 L-90", "", "2", "2.067", "0.0007", "Inches", "1.00",
                                         "5.5000", "Feet", "", "Any", "0.000", "9999.000", "",
                                         "Imported From KX 4.0 Fitting Table - FITS.LST", ""};
  Expect_Row(tab.grid, 1, row1);
  const char* sizes[] = {"", "2", "0.5", "2.5", "1", "0"};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(tab.grid.Cell(r, fitting_col::Nominal_Size), sizes[r]) << r;

  tab = Tab(Table_Kind::Fitting, 0);
  EXPECT_EQ(Read(Table_Kind::Fitting, tab, "fits.lst", five + six_part.substr(0, 30)), 6);
  EXPECT_EQ(tab.grid.Cell(6, table_col::Code), "3 L-45");
  EXPECT_EQ(tab.grid.Cell(6, fitting_col::Equiv_Dia), "3.068");
  EXPECT_EQ(tab.grid.Cell(6, fitting_col::Equiv_Length), "0.0000");  // past the bytes present
}

TEST_F(Old_Tables, LeadingSizesOfVersion4Codes) {
  const std::pair<const char*, double> cases[] = {
      {"2.375 STD", 2.375}, {"2 L-90", 2},   {"1/2 L-90", 0.5}, {"2 1/2 TEE", 2.5}, {"1-1/2 TEE", 1.5},
      {"1 V-BALL 75%", 1},  {"  3/4 ELL", 0.75}, {"STD", 0},     {"", 0},           {"4/0 X", 4},
  };
  for (const auto& [code, size] : cases) EXPECT_DOUBLE_EQ(Leading_Size(code), size) << code;
}

// ---- valves ------------------------------------------------------------------------------

TEST_F(Old_Tables, ValveTablesOfVersions50And52) {
  for (const char* tag : {"KX.5.0", "KX.5.2"}) {
    Table_Tab tab = Open(Table_Kind::Valve, "v.vpf",
                         test::Old_Table(tag, 215, {Valve_Bytes(1, 150, 1), Valve_Bytes(5, 0, 0), Valve_Bytes(-1, 0, -1)}));
    ASSERT_EQ(tab.grid.Rows(), 4) << tag;
    const std::vector<std::string> row1 = {"1", "Yes", "2 BALL", "Crane", "2.067", "Inches", "0.500",
                                           "1.250", "150.00", "Psig", "Ball valve", "Catalog", ""};
    Expect_Row(tab.grid, 1, row1, tag);
    EXPECT_EQ(tab.grid.Cell(2, valve_col::Equation), "");
    EXPECT_EQ(tab.grid.Cell(3, valve_col::Equation), "");
    EXPECT_EQ(tab.grid.Cell(2, table_col::Display), "No");
    EXPECT_EQ(tab.grid.Cell(3, table_col::Display), "Yes");
  }
}

TEST_F(Old_Tables, SiblingValveTablesMapNamesAndReadNumbersFromText) {
  Table_Tab tab = Open(Table_Kind::Valve, "v.vpf",
                       test::Old_Table("NV.9.2", 242, {Valve_NV_Bytes("rockwell", "1.5", 1), Valve_NV_Bytes(" Crane", "", 0),
                                                       Valve_NV_Bytes("Gate", "   ", -1)}));
  ASSERT_EQ(tab.grid.Rows(), 4);
  const std::vector<std::string> row1 = {"1", "Yes", "NV VALVE 20 CHARS XY", "Rockwell", "1.500", "Inches",
                                         "0.500", "0.000", "10000", "Psi", "Plug", "NV", ""};
  Expect_Row(tab.grid, 1, row1);
  EXPECT_EQ(tab.grid.Cell(2, valve_col::Equation), "");
  EXPECT_EQ(tab.grid.Cell(3, valve_col::Equation), "");
  EXPECT_EQ(tab.grid.Cell(2, valve_col::Equiv_Dia), "0.000");
  EXPECT_EQ(tab.grid.Cell(3, valve_col::Equiv_Dia), "0.000");
  EXPECT_EQ(tab.grid.Cell(2, table_col::Display), "No");
  EXPECT_EQ(tab.grid.Cell(3, table_col::Display), "Yes");
  EXPECT_EQ(tab.grid.Cell(3, valve_col::Pressure_Rating), "10000");
}

TEST_F(Old_Tables, Version4ValveLists) {
  std::string list;
  for (std::uint8_t eq : {0, 1, 2, 3, 255}) list += Valve_List_Bytes(eq);
  Table_Tab tab = Tab(Table_Kind::Valve, 0);
  EXPECT_EQ(Read(Table_Kind::Valve, tab, "VALVES.LST", list), 5);
  const std::vector<std::string> row1 = {"1", "Yes", "3 GATE", "Universal", "2.067", "Inches", "0.500",
                                         "1.000", "275.00", "Psig", "", "Imported From KX 4.0 Valve Table - VALVES.LST", ""};
  Expect_Row(tab.grid, 1, row1);
  const char* names[] = {"", "Universal", "Crane", "Rockwell", "", ""};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(tab.grid.Cell(r, valve_col::Equation), names[r]) << r;

  struct Case {
    size_t length;
    int rows;
  };
  for (const auto& c : {Case{130, 2}, Case{182, 4}, Case{25, 0}}) {
    tab = Tab(Table_Kind::Valve, 3);
    EXPECT_EQ(Read(Table_Kind::Valve, tab, "v.lst", (list + list).substr(0, c.length)), c.rows) << c.length;
    EXPECT_EQ(tab.grid.Rows(), std::max(c.rows, 1) + 1) << c.length;
    EXPECT_EQ(tab.grid.Cell(1, table_col::Rec_No), "1");
  }
  tab = Tab(Table_Kind::Valve, 3);
  EXPECT_EQ(Read(Table_Kind::Valve, tab, "v.lst", list.substr(0, 25), 2), 0);
  EXPECT_EQ(tab.grid.Rows(), 4);  // merged, a list of no record leaves the grid as it was
}

// ---- round trips -------------------------------------------------------------------------

TEST_F(Old_Tables, ImportedRowsSaveAndReopenWithTheSameCells) {
  for (const auto& c : Round_Trip_Fixtures()) {
    msg.Clear();
    Table_Tab tab = Tab(c.kind, 0);
    ASSERT_EQ(Read(c.kind, tab, c.file, c.bytes), 1) << c.file;
    std::string saved = dir.File("saved" + std::string(Info(c.kind).extension));
    ASSERT_TRUE(Save_Table_File(saved, Table_File_Bytes(c.kind, tab, 1, 1), test::Show_Found().notices()));
    Table_Tab back = Tab(c.kind, 0);
    ASSERT_EQ(Read_Table_File(c.kind, back, 0, saved), 1) << c.file;
    Show_Notices(back.notices);
    for (int col = 0; col < tab.grid.Cols(); ++col)
      EXPECT_TRUE(Same_Cell_After_Save(tab.grid.Cell(1, col), back.grid.Cell(1, col)))
          << c.file << " col " << col << ": \"" << tab.grid.Cell(1, col) << "\" became \"" << back.grid.Cell(1, col) << "\"";
    EXPECT_TRUE(msg.Shown().empty()) << c.file;
  }
}

// Records whose numbers are all 0xFF bytes (NaN as a Single) in the current layouts and the
// older ones: the numeric cells stay empty, never "NaN", and the table is reported damaged.
TEST_F(Old_Tables, NumbersThatAreNoNumbersLeaveTheirCellsEmptyAndTheTableDamaged) {
  const float none = std::bit_cast<float>(0xFFFFFFFFu);
  // Current layouts: a row written by the editor, its record's numbers then spoiled.
  auto current = [&](Table_Kind kind, auto record) {
    Table_Tab tab = Tab(kind, 1);
    std::string file = Table_File_Bytes(kind, tab, 1, 1);
    const size_t length = file.size() / 2;
    file.replace(length, length, Encode_Record(record));
    return file;
  };
  Pipe_Record pipe;
  pipe.code.Set_Padded("4 STD");
  pipe.od = pipe.wall = pipe.id = pipe.roughness = pipe.efficiency = pipe.smys = pipe.dia_factor = none;
  Fitting_Record fitting;
  fitting.code.Set_Padded("2 L-90");
  fitting.equiv_length = fitting.equiv_dia = fitting.roughness = fitting.efficiency = none;
  fitting.min_pipe_id = fitting.max_pipe_id = none;
  Valve_Record valve;
  valve.code.Set_Padded("2 BALL");
  valve.equiv_dia = valve.valve_factor = valve.p1 = valve.pressure_rating = none;
  Pipe_Old old_pipe;
  old_pipe.wall = old_pipe.od = old_pipe.id = old_pipe.roughness = old_pipe.efficiency = old_pipe.smys = none;
  Fitting_Old old_fitting;
  old_fitting.equiv_length = old_fitting.equiv_dia = old_fitting.roughness = old_fitting.efficiency = none;
  old_fitting.min_id = old_fitting.max_id = none;
  const struct {
    const char* what;
    Table_Kind kind;
    std::string name, bytes;
  } cases[] = {
      {"pipe", Table_Kind::Pipe, "p.ppf", current(Table_Kind::Pipe, pipe)},
      {"fitting", Table_Kind::Fitting, "f.fpf", current(Table_Kind::Fitting, fitting)},
      {"valve", Table_Kind::Valve, "v.vpf", current(Table_Kind::Valve, valve)},
      {"older pipe", Table_Kind::Pipe, "o.ppf", test::Old_Table("KX.5.0", 246, {Pipe_Bytes(old_pipe, false)})},
      {"older fitting", Table_Kind::Fitting, "o.fpf", test::Old_Table("KX.5.0", 248, {Fitting_Bytes(old_fitting, 0)})},
      {"older valve", Table_Kind::Valve, "o.vpf", test::Old_Table("KX.5.0", 215, {Valve_Bytes(1, none, 1)})},
  };
  for (const auto& c : cases) {
    msg.Clear();
    Table_Tab tab = Tab(c.kind, 0);
    ASSERT_EQ(Read(c.kind, tab, c.name, c.bytes), 1) << c.what;
    for (int col = 0; col < tab.grid.Cols(); ++col) {
      EXPECT_EQ(tab.grid.Cell(1, col).find("NaN"), std::string::npos) << c.what << " col " << col;
      EXPECT_EQ(tab.grid.Cell(1, col).find("Infinity"), std::string::npos) << c.what << " col " << col;
    }
    ASSERT_EQ(msg.Shown().size(), 1u) << c.what;
    EXPECT_EQ(msg.Last().text, "The Table File " + dir.File(c.name) +
                                   " Is Damaged (Some Of Its Numbers Cannot Be Read) - Those Cells Were Left Empty, The "
                                   "Rest Of The Rows Was Loaded...")
        << c.what;
  }
  // A whole table reports nothing.
  msg.Clear();
  Table_Tab whole = Tab(Table_Kind::Pipe, 0);
  ASSERT_EQ(Read(Table_Kind::Pipe, whole, "w.ppf", current(Table_Kind::Pipe, test::Pipe_Row("4 STD", "Steel - Carbon", "4", 4.5f, 0.237f))), 1);
  EXPECT_TRUE(msg.Shown().empty());
}

// A folder, a FIFO or a device named as a table is no table of any format: the read error the
// screens give, and the tab stays as it was.
TEST_F(Old_Tables, PathsThatAreNoFilesGiveTheReadError) {
  std::filesystem::create_directories(dir.File("folder.ppf"));
  ASSERT_EQ(::mkfifo(dir.File("fifo.vpf").c_str(), 0600), 0);
  const std::pair<Table_Kind, std::string> paths[] = {
      {Table_Kind::Pipe, dir.File("folder.ppf")}, {Table_Kind::Valve, dir.File("fifo.vpf")},
      {Table_Kind::Fitting, "/dev/null"}, {Table_Kind::EFV, dir.File("folder.ppf")}};
  for (const auto& [kind, path] : paths) {
    msg.Clear();
    Table_Tab tab = Tab(kind, 2);
    EXPECT_EQ(Read_Table_File(kind, tab, 0, path), 0) << path;
    Show_Notices(tab.notices);
    EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Error Reading " + path + " - Check For Valid Path And Filename..."}))
        << path;
    EXPECT_EQ(tab.grid.Rows(), 3) << path;
    EXPECT_EQ(tab.grid.Cell(2, table_col::Code), "OLD2") << path;
  }
}

}  // namespace
}  // namespace kx
