// The table editor's rules without a window: layouts, cell rules and commits, record
// operations, sorting, finding, highlighting, clipboard text, current table, data sheets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/globals.h"
#include "support/comma_locale.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"

namespace kx {
namespace {

// Every character 105 twips wide: a letter width w of 105.
double Width_105(const std::string& text) { return 105.0 * static_cast<double>(text.size()); }

// Built by appending: GCC 12 warns falsely about "text" + std::to_string(n).
std::string Code(const char* prefix, int n) {
  std::string s = prefix;
  s += std::to_string(n);
  return s;
}

// Row 0 holds the captions, so a grid for a number of records needs one row more. Renumber comes
// after Set_Rows so that the new rows get their record numbers; with rows 0 the caption row alone
// is left.
Table_Grid Grid_Of(Table_Kind kind, int rows) {
  Table_Grid g;
  Make_Kind_Header(kind, g, Width_105);
  g.Set_Rows(rows + 1);
  Renumber(g);
  return g;
}

// Starts at row 1 to leave out the caption, so element 0 of the result is record 1 and a grid
// without records gives an empty list.
std::vector<std::string> Column(const Table_Grid& g, int col) {
  std::vector<std::string> out;
  for (int r = 1; r < g.Rows(); ++r) out.push_back(g.Cell(r, col));
  return out;
}

// U is 11 letter widths (11 x 105 = 1155) and V is 21 (2205). The other measures are multiples of
// U rounded to whole twips: 1.25 x 1155 = 1443.75 gives 1444, and 1.75 x 1155 = 2021.25 gives
// 2021.
TEST(Prop_Layouts, WidthMeasuresOfLetterWidth105) {
  Width_Measures m = Width_Measures_Of(105);
  EXPECT_EQ(m.U, 1155);
  EXPECT_EQ(m.V, 2205);
  EXPECT_EQ(m.U1_25, 1444);
  EXPECT_EQ(m.U1_5, 1732);  // exactly half way: to the even number
  EXPECT_EQ(m.U1_75, 2021);
  EXPECT_EQ(m.U2, 2310);
  EXPECT_EQ(m.U2_25, 2599);
  // Also a tie, 2887.5, but here the even neighbour is the upper one. Rounding ties down would
  // pass the 1.5U check and fail this one.
  EXPECT_EQ(m.U2_5, 2888);
  EXPECT_EQ(m.U4, 4620);
  // The letter width is recovered from the measuring function alone, which gives 105 for each
  // character whatever text is measured.
  EXPECT_FLOAT_EQ(Letter_Width(Width_105), 105.0f);
}

// Checks a few columns of each kind against widths worked out by hand from w = 105. Meter columns
// are looked up by field id instead of by a fixed column number.
TEST(Prop_Layouts, BuildersSetWidthsAlignmentsAndMeterIds) {
  Table_Grid pipe = Grid_Of(Table_Kind::Pipe, 0);
  EXPECT_EQ(pipe.Cols(), 18);
  EXPECT_EQ(pipe.widths[table_col::Rec_No], 8 * 105);  // "Rec #" and three blanks
  EXPECT_EQ(pipe.widths[table_col::Code], 2310);       // 2U
  EXPECT_EQ(pipe.widths[pipe_col::SMYS], 1155);        // U
  EXPECT_EQ(pipe.aligns[table_col::Rec_No], Cell_Align::Center);
  EXPECT_EQ(pipe.aligns[pipe_col::Outside_Dia], Cell_Align::Right);
  Table_Grid comp = Grid_Of(Table_Kind::Compressor, 0);
  EXPECT_EQ(comp.widths[comp_col::Fuel], 16 * 105 + 105);  // "Fuel Consumption" + w, no blanks
  Table_Grid meter = Grid_Of(Table_Kind::Meter, 0);
  EXPECT_EQ(meter.Cols(), 35);
  EXPECT_EQ(Meter_Field_Column(meter, meter_field::Inside_Dia), 7);
  EXPECT_EQ(Meter_Field_Column(meter, meter_field::DS_Units), 8);
  // An id that has no column gives -1. A caller must test for it before using the result as an
  // index.
  EXPECT_EQ(Meter_Field_Column(meter, 32), -1);
  // Used just for fields the meter grid has: a -1 cast to size_t would become a huge index.
  const auto meter_col = [&](int field) { return static_cast<size_t>(Meter_Field_Column(meter, field)); };
  EXPECT_EQ(meter.aligns[meter_col(meter_field::F_Units)], Cell_Align::Right);  // the one right-aligned unit
  EXPECT_EQ(meter.aligns[meter_col(meter_field::V_Units)], Cell_Align::Left);
  Table_Grid fit = Grid_Of(Table_Kind::Fitting, 0);
  // The sizing columns exist in the grid but have width 0, so they are hidden while their cells
  // can still be read and written.
  for (int c = fitting_col::Sizing_Type; c <= fitting_col::Max_Pipe_ID; ++c)
    EXPECT_EQ(fit.widths[static_cast<size_t>(c)], 0) << c;
}

// The column names stand where the grid shows their captions, the data-sheet name last.
TEST(Prop_Layouts, ColumnNamesStandAtTheirCaptions) {
  using K = Table_Kind;
  // One row per column to check: col must show caption in row 0, and last must be the final column
  // of the grid. A column added to a builder without its constant, or the other way round, fails
  // here.
  struct Case {
    K kind;
    int col, last;
    const char* caption;
  };
  // Meter columns have to be looked up in a built grid, so this one is made before the table of
  // cases that uses it.
  const Table_Grid meter = Grid_Of(K::Meter, 0);
  const auto meter_col = [&](int field) { return Meter_Field_Column(meter, field); };
  const Case cases[] = {
      {K::Pipe, pipe_col::Inside_Dia, pipe_col::Specification, "Inside Dia"},
      {K::Pipe, pipe_col::Use_Sizing, pipe_col::Specification, "Use When Sizing"},
      {K::Regulator, reg_col::Failed_Is_Control, reg_col::Specification, "Failed=Control"},
      {K::Regulator, reg_col::Min_Control, reg_col::Specification, "Min Control Pressure"},
      {K::Compressor, comp_col::Power_Units, comp_col::Specification, "Power Units"},
      {K::Valve, valve_col::Pressure_Rating, valve_col::Specification, "Pressure Rating"},
      {K::Well, well_col::Exponent, well_col::Specification, "Exponent"},
      {K::Fitting, fitting_col::Max_Pipe_ID, fitting_col::Specification, "Max Pipe ID"},
      {K::Relief, relief_col::Reset_Differential, relief_col::Specification, "Reset Differential"},
      {K::Relief, relief_col::ADS_Units, relief_col::Specification, "A, D, S Units"},
      {K::Meter, meter_col(meter_field::V_Units), meter_col(meter_field::Specification), "V Units"},
      {K::Meter, meter_col(meter_field::Rated_Tb), meter_col(meter_field::Specification), "Rated Base Temperature"},
      {K::EFV, efv_col::Data_Table, efv_col::Specification, "Data Table"},
  };
  for (const Case& c : cases) {
    const Table_Grid g = Grid_Of(c.kind, 0);
    EXPECT_EQ(g.Cell(0, c.col), c.caption) << Kind_Word(c.kind);
    EXPECT_EQ(c.last, g.Cols() - 1) << Kind_Word(c.kind);
    // Compares two truth values, so one line checks both sides: the well caption must contain
    // ID/Type and the captions of the other kinds must not.
    EXPECT_EQ(g.Cell(0, table_col::Code).find("ID/Type") != std::string::npos, c.kind == K::Well);
  }
}

// Building the header on a grid already in use must reset the widths without touching the records.
// The code column goes from 0 back to 2.5U = 2888, while ELL and the three rows (captions and two
// records) stay.
TEST(Prop_Layouts, RebuildKeepsRowsAndRestoresWidths) {
  Table_Grid fit = Grid_Of(Table_Kind::Fitting, 2);
  fit.Cell(1, table_col::Code) = "ELL";
  fit.widths[table_col::Code] = 0;
  fit.widths[fitting_col::Sizing_Group] = 900;
  Make_Kind_Header(Table_Kind::Fitting, fit, Width_105);
  EXPECT_EQ(fit.Cell(1, table_col::Code), "ELL");
  EXPECT_EQ(fit.Rows(), 3);
  EXPECT_EQ(fit.widths[table_col::Code], 2888);
  EXPECT_EQ(fit.widths[fitting_col::Sizing_Group], 0);  // "Display All Columns" keeps 11 to 14 hidden
}

// A layout file holds one width per line in column order. The three lines here serve columns 0, 1
// and 2; the columns after them repeat the last value, 777.
TEST(Prop_Layouts, LayoutFileCarriesLastValueAndWritesHiddenAsZero) {
  test::Temp_Dir dir;
  Table_Grid pipe = Grid_Of(Table_Kind::Pipe, 0);
  test::Write_Bytes(dir.File("three.ini"), " 1215 \r\n 0 \r\n 777 \r\n");
  Apply_Column_Layout(pipe, dir.File("three.ini"));
  EXPECT_EQ(pipe.widths[table_col::Rec_No], 1215);
  EXPECT_EQ(pipe.widths[table_col::Display], 1);  // a hidden column comes back 1 wide
  for (int c = table_col::Code; c <= pipe_col::Specification; ++c)
    EXPECT_EQ(pipe.widths[static_cast<size_t>(c)], 777) << c;
  // The display column is now 1 wide and is written as 0, so a hidden column survives reading and
  // writing again.
  Write_Column_Layout(pipe, dir.File("out.ini"));
  std::ifstream in(dir.File("out.ini"), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The first 17 characters are 8 for the first line, 5 for the second and 4 for the start of the
  // third. The stream is binary so that the CR LF pairs are compared as they stand on disk.
  EXPECT_EQ(text.substr(0, 17), " 1215 \r\n 0 \r\n 777");
  Table_Grid untouched = Grid_Of(Table_Kind::Pipe, 0);
  // A missing file is no error: the built widths stay, here 2U.
  Apply_Column_Layout(untouched, dir.File("missing.ini"));
  EXPECT_EQ(untouched.widths[table_col::Code], 2310);
}

TEST(Prop_Layouts, LayoutFileThatIsAFifoIsNotWaitedFor) {
  test::Temp_Dir dir;
  const std::string fifo = dir.File("ViewProp_cl0.ini");
  // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
  // does so here. A plain open would therefore hang this test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Table_Grid pipe = Grid_Of(Table_Kind::Pipe, 0);
  Apply_Column_Layout(pipe, fifo);
  EXPECT_EQ(pipe.widths[table_col::Code], 2310);
}

// What a click or key may do in a cell depends on the kind and the column, and for meters on the
// field id behind the column.
TEST(Prop_Cells, RulesByKindColumnAndMeterFieldId) {
  Table_Grid meter = Grid_Of(Table_Kind::Meter, 1);
  Table_Grid pipe = Grid_Of(Table_Kind::Pipe, 1);
  Table_Grid reg = Grid_Of(Table_Kind::Regulator, 1);
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Pipe, pipe, table_col::Rec_No).action, Cell_Action::Refuse);
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Pipe, pipe, pipe_col::Inside_Dia).action, Cell_Action::Refuse);
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Pipe, pipe, pipe_col::Use_Sizing).action, Cell_Action::Flag);
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Pipe, pipe, pipe_col::DRT_Units).keyword, "DUS");
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Regulator, reg, reg_col::Failed_Is_Control).action, Cell_Action::Mark);
  // The inside diameter is plain text for a meter, though the pipe table refuses it above: the
  // same field name does not give the same rule in every kind.
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Meter, meter, Meter_Field_Column(meter, meter_field::Inside_Dia)).action,
            Cell_Action::Text);
  // This unit list starts with an empty entry so that the unit can be cleared. Its entry 1 is
  // therefore the same text as entry 0 of the pipe's unit list.
  Cell_Rule ds = Cell_Rule_Of(Table_Kind::Meter, meter, Meter_Field_Column(meter, meter_field::DS_Units));
  EXPECT_EQ(ds.source, List_Source::Unit_After_Blank);
  List_Entries e = Cell_List_Entries(ds);
  // An ASSERT, because the next lines index into the list and must not run on a shorter one.
  ASSERT_GT(e.size(), 2u);
  EXPECT_EQ(e[0].text, "");
  EXPECT_EQ(Cell_List_Entries(Cell_Rule_Of(Table_Kind::Pipe, pipe, pipe_col::DRT_Units))[0].text, e[1].text);
  // Column 40 lies beyond the grid. The rule falls back to plain text instead of reading outside
  // it.
  EXPECT_EQ(Cell_Rule_Of(Table_Kind::Valve, pipe, 40).action, Cell_Action::Text);
}

// Four fixed entries come first, then the hundred groups, so Group-n stands at index n + 3:
// Group-1 at 4 and Group-100 at 103, which makes 104 entries.
TEST(Prop_Cells, FittingSizingGroupOffersTheStoredTexts) {
  Table_Grid fit = Grid_Of(Table_Kind::Fitting, 1);
  List_Entries e = Cell_List_Entries(Cell_Rule_Of(Table_Kind::Fitting, fit, fitting_col::Sizing_Group));
  ASSERT_EQ(e.size(), 104u);
  EXPECT_EQ(e[0].text, "None");
  EXPECT_EQ(e[3].text, "Any");
  EXPECT_EQ(e[4].text, "Group-1");
  EXPECT_EQ(e[103].text, "Group-100");
}

TEST(Prop_Cells, FlagsAndMarks) {
  struct Case { std::string in, flag, mark; };
  // Both functions compare the exact text. Only "Yes" flips to "No", so "YES" and the empty cell
  // become "Yes"; only "X" is cleared, and other text is replaced by the mark.
  for (const Case& c : {Case{"Yes", "No", "X"}, Case{"No", "Yes", "X"}, Case{"YES", "Yes", "X"},
                        Case{"", "Yes", "X"}, Case{"X", "Yes", ""}}) {
    EXPECT_EQ(Flip_Flag(c.in), c.flag) << c.in;
    EXPECT_EQ(Flip_Mark(c.in), c.mark) << c.in;
  }
}

// Keeps inside = outside - 2 x wall whichever of the two is edited. The last two texts given to
// Commit_Cell are the new text and the one to put back when the new one is refused.
TEST(Prop_Cells, PipeDimensionsStayInStep) {
  test::Scripted_Messenger msg;
  Table_Grid g = Grid_Of(Table_Kind::Pipe, 1);
  g.Cell(1, pipe_col::Outside_Dia) = "2.375";
  g.Cell(1, pipe_col::Wall) = "0.100";
  // 2.375 - 2 x 0.154 = 2.067. The trailing blanks are cut before the text is stored.
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Wall, "0.154  ", "0.100", test::Show_Found().notices());
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "0.154");
  EXPECT_EQ(g.Cell(1, pipe_col::Inside_Dia), "2.067");
  // 2.375 - 2 x 1.2 = -0.025, so no bore would be left. Neither cell may keep a value from the
  // refused entry.
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Wall, "1.2", "0.154", test::Show_Found().notices());
  ASSERT_EQ(msg.Texts(), (std::vector<std::string>{
      "Unacceptable Dimensional Values Entered - Inside Diameter Is Less Than Or Equal To Zero..."}));
  EXPECT_EQ(msg.Last().title, Title_Error);
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "0.154");  // the wall takes back its text
  EXPECT_EQ(g.Cell(1, pipe_col::Inside_Dia), "2.067");

  // A negative wall is refused with the bore it would give left as it was.
  msg.Clear();
  // The bore would come out as 2.575, larger than the outside diameter. The check for a bore at or
  // below zero would not catch this, so the wall has its own.
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Wall, "-0.1", "0.154", test::Show_Found().notices());
  ASSERT_EQ(msg.Texts(), (std::vector<std::string>{
      "Unacceptable Dimensional Values Entered - Wall Thickness Is Less Than Zero..."}));
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "0.154");
  EXPECT_EQ(g.Cell(1, pipe_col::Inside_Dia), "2.067");

  // A wrong wall is planted directly, past Commit_Cell, to show that it is worked out anew from
  // the diameters: (2.375 - 2.067) / 2, written with four decimals.
  g.Cell(1, pipe_col::Wall) = "9";
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Inside_Dia, "2.067", "2.000", test::Show_Found().notices());
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "0.1540");
  // An inside diameter equal to the outside one is the limit and is accepted, with a wall of zero.
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Inside_Dia, "2.375", "2.067", test::Show_Found().notices());
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "0.0000");
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Inside_Dia, "3", "2.375", test::Show_Found().notices());
  EXPECT_EQ(g.Cell(1, pipe_col::Inside_Dia), "2.375");  // a larger inside diameter is refused silently
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "0.0000");
  // An empty inside diameter counts as zero, so the wall becomes half the outside diameter: 2.375
  // / 2 = 1.1875.
  Commit_Cell(Table_Kind::Pipe, g, 1, pipe_col::Inside_Dia, "", "2.375", test::Show_Found().notices());
  EXPECT_EQ(g.Cell(1, pipe_col::Wall), "1.1875");
  // The one message is still that of the negative wall; none of the inside diameter commits added
  // another.
  EXPECT_EQ(msg.Shown().size(), 1u);

  Commit_Cell(Table_Kind::Pipe, g, 1, table_col::Code, "  4 SCH 40  ", "", test::Show_Found().notices());
  EXPECT_EQ(g.Cell(1, table_col::Code), "  4 SCH 40");  // leading blanks stay
}

// The third argument of Add_Record chooses between appending (0) and inserting at the given row
// (1). The result is the row of the new record.
TEST(Prop_Records, AddInsertDelete) {
  Table_Grid g = Grid_Of(Table_Kind::Pipe, 0);
  // With no record to copy, the new one starts a table of its own, and its calculated cell must
  // get its colour at once.
  EXPECT_EQ(Add_Record(Table_Kind::Pipe, g, 0, 0), 1);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cell(1, table_col::Rec_No), "1");
  EXPECT_EQ(g.Colour(1, pipe_col::Inside_Dia), Colour_Yellow);

  g = Grid_Of(Table_Kind::Valve, 5);
  for (int r = 1; r <= 5; ++r) g.Cell(r, table_col::Code) = Code("V", r);
  g.Cell(5, valve_col::Specification) = "spec.pdf";
  // An appended record is a copy of the last one, V5 with its specification, even though row 2 is
  // passed.
  EXPECT_EQ(Add_Record(Table_Kind::Valve, g, 0, 2), 6);
  EXPECT_EQ(g.Cell(6, table_col::Rec_No), "6");
  EXPECT_EQ(g.Cell(6, table_col::Code), "V5");
  EXPECT_EQ(g.Cell(6, valve_col::Specification), "spec.pdf");
  // At row 1 only the captions stand above, so the new record copies the old row 1 instead.
  EXPECT_EQ(Add_Record(Table_Kind::Valve, g, 1, 1), 1);
  EXPECT_EQ(Column(g, table_col::Code), (std::vector<std::string>{"V1", "V1", "V2", "V3", "V4", "V5", "V5"}));
  // Elsewhere an inserted record copies the row above it: row 5 held V4 and row 4 held V3, so the
  // new row 5 is a second V3 and V4 moves down.
  EXPECT_EQ(Add_Record(Table_Kind::Valve, g, 1, 5), 5);
  EXPECT_EQ(Column(g, table_col::Code), (std::vector<std::string>{"V1", "V1", "V2", "V3", "V3", "V4", "V5", "V5"}));
  EXPECT_EQ(Column(g, table_col::Rec_No), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

  g = Grid_Of(Table_Kind::Valve, 10);
  for (int r = 1; r <= 10; ++r) g.Cell(r, table_col::Code) = Code("V", r);
  // The same row number comes back and now belongs to the record that followed, V5. The records
  // after it are renumbered without a gap.
  EXPECT_EQ(Del_Record(g, 4), 4);
  EXPECT_EQ(g.Rows(), 10);
  EXPECT_EQ(g.Cell(4, table_col::Code), "V5");
  EXPECT_EQ(Column(g, table_col::Rec_No), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// The moved record ends up exactly at the target row in both directions. Going down, 3 to 7, rows
// 4 to 7 each move up by one; going up, 7 to 3, rows 3 to 6 each move down by one.
TEST(Prop_Records, MoveBothWaysAndRowOneStays) {
  auto grid = [] {
    Table_Grid g = Grid_Of(Table_Kind::Valve, 8);
    for (int r = 1; r <= 8; ++r) g.Cell(r, table_col::Code) = Code("V", r);
    return g;
  };
  Table_Grid g = grid();
  EXPECT_TRUE(Move_Row(Table_Kind::Valve, g, 3, 7));
  EXPECT_EQ(Column(g, table_col::Code), (std::vector<std::string>{"V1", "V2", "V4", "V5", "V6", "V7", "V3", "V8"}));
  g = grid();
  EXPECT_TRUE(Move_Row(Table_Kind::Valve, g, 7, 3));
  EXPECT_EQ(Column(g, table_col::Code), (std::vector<std::string>{"V1", "V2", "V7", "V3", "V4", "V5", "V6", "V8"}));
  EXPECT_EQ(g.Cell(3, table_col::Rec_No), "3");
  // The first record cannot be moved; the call reports it by returning false.
  EXPECT_FALSE(Move_Row(Table_Kind::Valve, g, 1, 4));
}

TEST(Prop_Records, SwapFlagsOnlyOnFlagColumns) {
  Table_Grid g = Grid_Of(Table_Kind::Valve, 3);
  g.Cell(1, table_col::Display) = "Yes", g.Cell(2, table_col::Display) = "No", g.Cell(3, table_col::Display) = "";
  g.Cell(1, valve_col::D_Units) = "Inches";
  // An empty cell becomes "No" here, unlike in Flip_Flag, which turns it into "Yes".
  EXPECT_TRUE(Swap_YesNo(Table_Kind::Valve, g, table_col::Display));
  EXPECT_EQ(Column(g, table_col::Display), (std::vector<std::string>{"No", "Yes", "No"}));
  // Turns the one "Yes" into "No" and leaves the cells that already say "No", where Swap_YesNo
  // would have turned them round.
  EXPECT_TRUE(Swap_Yes(Table_Kind::Valve, g, table_col::Display));
  EXPECT_EQ(Column(g, table_col::Display), (std::vector<std::string>{"No", "No", "No"}));
  // On a column that holds no flags both calls return false and must leave the texts alone, or
  // units would be overwritten with Yes and No.
  EXPECT_FALSE(Swap_YesNo(Table_Kind::Valve, g, valve_col::D_Units));
  EXPECT_FALSE(Swap_Yes(Table_Kind::Valve, g, valve_col::D_Units));
  EXPECT_EQ(g.Cell(1, valve_col::D_Units), "Inches");
  EXPECT_TRUE(Is_Flag_Column(Table_Kind::Pipe, pipe_col::Use_Sizing));
}

// Compared as text, "10" would come before "2". By value the order is 1.5, 2, 10, and the text
// that is no number goes last ascending and first descending.
TEST(Prop_Sort, NumbersByValueAndRecordOrderBack) {
  Table_Grid g = Grid_Of(Table_Kind::Pipe, 4);
  const char* sizes[] = {"2", "10", "1.5", "abc"};
  for (int r = 1; r <= 4; ++r) g.Cell(r, pipe_col::Nominal_Size) = sizes[r - 1];
  // The colour is set on record 1, which the sort moves to row 2; the check below finds it there,
  // so colours travel with their records.
  g.Set_Colour(1, pipe_col::Inside_Dia, Colour_Yellow);
  Sort_Rows(g, 1, pipe_col::Nominal_Size, pipe_col::Nominal_Size);
  EXPECT_EQ(Column(g, pipe_col::Nominal_Size), (std::vector<std::string>{"1.5", "2", "10", "abc"}));
  EXPECT_EQ(Column(g, table_col::Rec_No), (std::vector<std::string>{"3", "1", "2", "4"}));  // numbers move with rows
  EXPECT_EQ(g.Colour(2, pipe_col::Inside_Dia), Colour_Yellow);
  EXPECT_EQ(g.Cell(0, pipe_col::Nominal_Size), "Nominal Size");
  Sort_Rows(g, 0, pipe_col::Nominal_Size, pipe_col::Nominal_Size);
  EXPECT_EQ(Column(g, pipe_col::Nominal_Size), (std::vector<std::string>{"abc", "10", "2", "1.5"}));
  // Since the record numbers moved with their rows, sorting by them brings back the order of
  // entry. They are all different, so the later columns of the range cannot change the result.
  Sort_Rows(g, 1, table_col::Rec_No, pipe_col::Nominal_Size);  // the corner cell
  EXPECT_EQ(Column(g, pipe_col::Nominal_Size), (std::vector<std::string>{"2", "10", "1.5", "abc"}));
  Table_Grid empty = Grid_Of(Table_Kind::Pipe, 0);
  // With no records there is nothing to sort, and the caption row must survive.
  Sort_Rows(empty, 1, table_col::Code, table_col::Code);
  EXPECT_EQ(empty.Rows(), 1);
}

// Under a desktop locale that writes a decimal comma the cells show it, and sort by value.
TEST(Prop_Sort, NumbersShownWithADecimalCommaSortByValue) {
  test::Comma_Locale comma;
  // Stops the test if the locale could not be set, since the checks below would then say nothing
  // about decimal commas.
  ASSERT_TRUE(comma.Active());
  Table_Grid g = Grid_Of(Table_Kind::Pipe, 4);
  const char* sizes[] = {"10", "1,5", "2", "0,75"};
  for (int r = 1; r <= 4; ++r) g.Cell(r, pipe_col::Nominal_Size) = sizes[r - 1];
  // Compared as text, "10" would come before "2"; by value it is the largest and goes last.
  Sort_Rows(g, 1, pipe_col::Nominal_Size, pipe_col::Nominal_Size);
  EXPECT_EQ(Column(g, pipe_col::Nominal_Size), (std::vector<std::string>{"0,75", "1,5", "2", "10"}));
}

TEST(Prop_Find, ExactLikeWrapAndShortTabs) {
  test::Scripted_Messenger msg;
  // The find state is global and outlives a test, so it is reset before the first search.
  Find_Globals() = Find_State{};
  Table_Grid g = Grid_Of(Table_Kind::Pipe, 10);
  for (int r = 1; r <= 10; ++r) g.Cell(r, table_col::Code) = Code("P", r);
  g.Cell(4, table_col::Code) = "4 sch 40";
  g.Cell(8, table_col::Code) = "6 sch 80";
  // Letter case is ignored and trailing blanks are cut, also from the text that is remembered for
  // the next search.
  EXPECT_EQ(FIND_VAL(g, "4 SCH 40  ", findval::Find_First, test::Show_Found().notices()), 4);
  EXPECT_EQ(Find_Globals().Find_Text, "4 SCH 40");
  // A leading "like", in either case, asks for a match anywhere in the code. Row 4 was found just
  // before and is found again: Find_First starts over, where Find_Next would have gone on to row
  // 8.
  EXPECT_EQ(FIND_VAL(g, "like sch", findval::Find_First, test::Show_Found().notices()), 4);
  EXPECT_EQ(FIND_VAL(g, "LIKE SCH", findval::Find_Next, test::Show_Found().notices()), 8);
  EXPECT_EQ(FIND_VAL(g, "LIKE SCH", findval::Find_Next, test::Show_Found().notices()), 4);  // rows 9, 10, then 1 to 8
  Find_Globals().Found_Row = 5;
  EXPECT_EQ(FIND_VAL(g, "P3", findval::Find_Next, test::Show_Found().notices()), 3);  // rows 6 to 10, then 1 to 5
  EXPECT_EQ(FIND_VAL(g, " P3", findval::Find_First, test::Show_Found().notices()), 0);  // leading blanks count
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"No Matching Record Found..."}));
  EXPECT_EQ(msg.Last().title, Title_Warning);
  // The failed search for " P3" leaves the last found row alone, so a following Find_Next still
  // goes on from row 3.
  EXPECT_EQ(Find_Globals().Found_Row, 3);

  Table_Grid small = Grid_Of(Table_Kind::Valve, 2);
  small.Cell(1, table_col::Code) = "P3";
  // The found row is shared by all tabs and may lie beyond the end of this one. The search must
  // bring it into range before reading cells, and it still finds row 1.
  Find_Globals().Found_Row = 40;  // from a longer tab
  EXPECT_EQ(FIND_VAL(small, "P3", findval::Find_Next, test::Show_Found().notices()), 1);
}

TEST(Prop_Highlight, RowAndColumnColoursComeAndGo) {
  Table_Grid g = Grid_Of(Table_Kind::Pipe, 3);
  // Gives the inside diameter cells their yellow first, because the highlight has to show a
  // lighter shade there and later put the yellow back.
  Colour_Calculated_Cells(Table_Kind::Pipe, g);
  Highlight_State s;
  g.Cell(2, pipe_col::Specification) = "spec.pdf";
  // The result tells whether the row has a specification: 1 if so, 0 if not, and -1 when the row
  // was highlighted already. The state object remembers what has to be undone.
  EXPECT_EQ(Hilit_Row(g, s, 2, false), 1);
  EXPECT_EQ(g.Colour(2, table_col::Rec_No), Colour_Light_Grey);
  EXPECT_EQ(g.Colour(2, pipe_col::Material), Colour_Light_Blue);
  EXPECT_EQ(g.Colour(2, pipe_col::Inside_Dia), Colour_Light_Yellow);
  EXPECT_EQ(Hilit_Row(g, s, 2, false), -1);  // the same row again: nothing
  EXPECT_EQ(Hilit_Row(g, s, 3, false), 0);   // no data sheet on row 3
  EXPECT_EQ(g.Colour(2, pipe_col::Inside_Dia), Colour_Yellow);
  EXPECT_EQ(g.Colour(2, pipe_col::Material), Default_Colour);
  // Row and column highlights exclude each other: choosing a column first takes the colours off
  // row 3 and forgets it.
  Hilit_Col(g, s, pipe_col::Inside_Dia, false);
  EXPECT_EQ(s.row, -1);
  EXPECT_EQ(g.Colour(3, pipe_col::Material), Default_Colour);
  EXPECT_EQ(g.Colour(0, pipe_col::Inside_Dia), Colour_Light_Grey);
  EXPECT_EQ(g.Colour(1, pipe_col::Inside_Dia), Colour_Light_Yellow);
  // Takes the column highlight off again: the calculated cells return to yellow and the caption to
  // the default colour.
  Hilit_Col(g, s, table_col::Rec_No, true);
  EXPECT_EQ(g.Colour(1, pipe_col::Inside_Dia), Colour_Yellow);
  EXPECT_EQ(g.Colour(0, pipe_col::Inside_Dia), Default_Colour);
  // The remembered row lies outside the grid of four rows. Clearing must not index with it, and
  // must still remove the light blue left on the last row.
  s.row = 50;  // rows removed meanwhile
  g.Set_Colour(3, pipe_col::Nominal_Size, Colour_Light_Blue);
  Hilit_Row(g, s, 0, true);
  EXPECT_EQ(g.Colour(3, pipe_col::Nominal_Size), Default_Colour);
}

TEST(Prop_Clipboard, CopyAndPasteBack) {
  test::Scripted_Messenger msg;
  Table_Grid g = Grid_Of(Table_Kind::Valve, 3);
  for (int r = 1; r <= 3; ++r) g.Cell(r, table_col::Code) = Code("V", r);
  // The copied text includes the captions, so three records give four lines. A valve row has 13
  // columns and thus 12 tabs.
  std::string text = Table_Text(g);
  int lines = 0;
  // Steps two characters past each match so that one CR LF is not counted twice.
  for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 4 * 12);
  EXPECT_EQ(text.substr(0, 14), "Rec #\tDisplay\t");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  int current = 2;
  Messenger_Dialogue dialogue;
  // The lines go in below row 2, the copied caption line as a record like the others. Four lines
  // on top of four rows make eight, and the old V3 ends up last.
  EXPECT_EQ(Paste_Table_Text(Table_Kind::Valve, g, 2, text, current, dialogue), 4);
  EXPECT_TRUE(msg.Shown().empty());
  EXPECT_EQ(g.Rows(), 8);
  EXPECT_EQ(Column(g, table_col::Code),
            (std::vector<std::string>{"V1", "V2", "Size/Type Code", "V1", "V2", "V3", "V3"}));
  EXPECT_EQ(Column(g, table_col::Rec_No), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST(Prop_Clipboard, QuestionsStopsAndPartialPastes) {
  test::Scripted_Messenger msg;
  Table_Grid g = Grid_Of(Table_Kind::Valve, 1);
  int current = 1;
  Messenger_Dialogue dialogue;
  std::string twelve = "1\tYes\tA\t\t\t\t\t\t\t\t\t";  // 12 fields, 11 tabs
  // Queues the answer before the paste asks its question; after a No the paste returns -1 and the
  // grid is as it was.
  msg.Answer(Msg_Answer::No);
  EXPECT_EQ(Paste_Table_Text(Table_Kind::Valve, g, 1, twelve, current, dialogue), -1);
  ASSERT_EQ(msg.Shown().size(), 1u);
  // The items are counted by tabs, so both numbers are one less than the fields: 11 for the pasted
  // line against 12 for the 13 valve columns.
  EXPECT_EQ(msg.Last().text,
            "The Number Of Data Items (11) To Be Pasted (Inserted) Is Different Than The Number Of "
            "Data Items (12) In The Current Property Table - Continue...");
  EXPECT_EQ(msg.Last().title, Title_Warning);
  EXPECT_EQ(msg.Last().default_button, 1);
  EXPECT_EQ(g.Rows(), 2);

  msg.Clear();
  // Text without a tab is no table row and is treated like an empty clipboard, with a message and
  // -1, whereas an empty text gives 0.
  EXPECT_EQ(Paste_Table_Text(Table_Kind::Valve, g, 1, "no tabs here\r\n", current, dialogue), -1);
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"The Windows Clipboard Is Empty - Nothing To Paste (Insert)..."}));
  EXPECT_EQ(Paste_Table_Text(Table_Kind::Valve, g, 1, "", current, dialogue), 0);

  // A line without a tab after two good ones: those two stay, numbered.
  Table_Grid p = Grid_Of(Table_Kind::Pipe, 1);
  // Seventeen tabs fit the 18 pipe columns, so the pastes below raise no question about the number
  // of items.
  std::string row(17, '\t');
  // Row 0 means above the first record. The empty third line stops the paste, so z is not read;
  // the result counts the two rows that went in, and current moves to the last of them.
  EXPECT_EQ(Paste_Table_Text(Table_Kind::Pipe, p, 0, "x" + row + "\r\ny" + row + "\r\n\r\nz" + row, current, dialogue), 2);
  EXPECT_EQ(Column(p, table_col::Rec_No), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(current, 2);
  EXPECT_EQ(p.Colour(1, pipe_col::Inside_Dia), Colour_Yellow);
  EXPECT_EQ(p.Colour(2, pipe_col::Inside_Dia), Colour_Yellow);
  // The last line without its line end still goes in.
  EXPECT_EQ(Paste_Table_Text(Table_Kind::Pipe, p, 3, "q" + row, current, dialogue), 1);
  EXPECT_EQ(p.Rows(), 5);
}

// Points the global folders into a temporary directory. The member initialisers copy the old
// folders and table names before SetUp changes them, which is what lets TearDown put them back.
struct Prop_Folders : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  Folder_Set saved = Folders();
  std::vector<std::string> names = Settings().Prop_Table_Names;
  void SetUp() override {
    // The folders keep their closing slash because file names are appended to them directly.
    Folders().Properties_Dir = dir.File("Properties/");
    Folders().Specifications_Dir = dir.File("Specifications/");
    std::filesystem::create_directories(dir.File("Specifications/meter"));
  }
  // Runs even when an ASSERT ends a test early, so later tests do not see folders that have been
  // deleted.
  void TearDown() override {
    Folders() = saved;
    Settings().Prop_Table_Names = names;
  }
};

TEST_F(Prop_Folders, SetCurrentStoresTheBaseName) {
  EXPECT_TRUE(In_Properties_Dir(Folders().Properties_Dir + "Pipe_2024.PPF"));
  EXPECT_FALSE(In_Properties_Dir(dir.File("elsewhere/Pipe_2024.PPF")));
  EXPECT_FALSE(In_Properties_Dir(dir.File("properties/Pipe_2024.PPF")));  // another folder here
  // The name is stored without folder and extension, and the message shows it in the same form.
  Set_Current(Table_Kind::Pipe, Folders().Properties_Dir + "Pipe_2024.PPF", test::Show_Found().notices());
  EXPECT_EQ(Prop_Table_Name(Table_Kind::Pipe), "Pipe_2024");
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Pipe_2024 Set As The Current Pipe Properties Table..."}));
  EXPECT_EQ(msg.Last().icon, Msg_Icon::None);
}

TEST_F(Prop_Folders, ViewSpecOpensOnlyBarePdfNamesOfTheKindsFolder) {
  // Both files exist, so a refusal of run.sh below is due to its extension and not to a missing
  // file.
  test::Write_Bytes(dir.File("Specifications/meter/m1.pdf"), "%PDF");
  test::Write_Bytes(dir.File("Specifications/meter/run.sh"), "#!");
  Table_Grid g = Grid_Of(Table_Kind::Meter, 1);
  std::vector<std::string> opened;
  // Stands in for the viewer: it notes the path and reports success, so the test can see exactly
  // what would be opened.
  auto open = [&](const std::string& p) { opened.push_back(p); return true; };
  const std::string base = Folders().Specifications_Dir + "meter/";
  struct Case { std::string spec, message; };
  // The length 11 is needed because a plain literal would end at the zero byte. The name is cut at
  // that byte and at trailing blanks. The name with ../ leads to a file that exists, yet is
  // answered as not found because it carries a path.
  for (const Case& c : {Case{std::string("m1.pdf\0junk", 11), ""},
                        Case{"m1.pdf   ", ""},
                        Case{"", "No Specification File Assigned To The Selected Record..."},
                        Case{"run.sh", "The Specification Named (" + base + "run.sh) Could Not Be Found..."},
                        Case{"../meter/m1.pdf", "The Specification Named (" + base + "../meter/m1.pdf) Could Not Be Found..."},
                        Case{"none.pdf", "The Specification Named (" + base + "none.pdf) Could Not Be Found..."}}) {
    msg.Clear();
    opened.clear();
    g.Cell(1, Meter_Field_Column(g, meter_field::Specification)) = c.spec;
    View_Spec(Table_Kind::Meter, g, 1, open, test::Show_Found().notices());
    if (c.message.empty()) {
      EXPECT_TRUE(msg.Shown().empty()) << c.spec;
      EXPECT_EQ(opened, (std::vector<std::string>{base + "m1.pdf"}));
    } else {
      EXPECT_EQ(msg.Texts(), (std::vector<std::string>{c.message})) << c.spec;
      EXPECT_TRUE(opened.empty()) << c.spec;
    }
  }
  msg.Clear();
  g.Cell(1, Meter_Field_Column(g, meter_field::Specification)) = "m1.pdf";
  // The file passes the checks here but the opener reports failure, which has a message of its
  // own, different from the one for a file not found.
  View_Spec(Table_Kind::Meter, g, 1, [](const std::string&) { return false; }, test::Show_Found().notices());
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{
      "An Error Occurred While Trying To Display The Specification (" + base + "m1.pdf)..."}));
  msg.Clear();
  // Row -1 is what the highlight state holds when no row is chosen. The call returns without a
  // message and must not index the grid with it.
  View_Spec(Table_Kind::Meter, g, -1, open, test::Show_Found().notices());  // no highlighted row
  EXPECT_TRUE(msg.Shown().empty());
}

}  // namespace
}  // namespace kx
