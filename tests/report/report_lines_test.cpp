// Field lines, column stops, cutting and wrapping, and the blocks, on the recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/dll_print.h"
#include "fake_surface.h"
#include "gas/engine/gas_record.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"
#include "support/scripted_messenger.h"

namespace kx {
namespace {

using test::Fake_Surface;
using test::Strings_Of;
using test::Texts_Of;

class Report_Lines : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    Hooks() = {};
    Hooks().date_text = [] { return std::string("D"); };
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    ASSERT_EQ(Begin_Print(), -1);
    surface.Y = 2.0;
    first_op = surface.Pages().back().ops.size();
    Printed_Short().clear();
  }
  // Texts drawn since SetUp.
  std::vector<test::Placed_Text> Drawn() const {
    auto all = Texts_Of(surface.Pages());
    return all;
  }
  std::vector<std::string> Drawn_Strings() const { return Strings_Of(surface.Pages()); }

  test::Scripted_Messenger messages;
  Fake_Surface surface;
  size_t first_op = 0;
  std::int16_t page = 1;
};

TEST_F(Report_Lines, FieldJoiningRules) {
  struct Case {
    std::string label, value, single, plain, colon_aware;
  } cases[] = {
      {"Outside Diameter:", "2", "Outside Diameter: 2", "Outside Diameter:: 2",
       "Outside Diameter: 2"},
      {"Label ", "2", "Label 2", "Label : 2", "Label : 2"},
      {"", "2", ": 2", "2", "2"},
      {"Base Pressure", "", "Base Pressure: ", "Base Pressure", "Base Pressure"},
      {"Pressure", "5 psig", "Pressure: 5 psig", "Pressure: 5 psig", "Pressure: 5 psig"},
  };
  for (const Case& c : cases) {
    surface.End_Doc(false);
    Print_Field(c.label, c.value, page);
    Print_Two_Fields_Wide(c.label, c.value, "", "", page);
    Print_Two_Fields(c.label, c.value, "", "", page);
    auto texts = Drawn_Strings();
    ASSERT_GE(texts.size(), 3u) << c.label;
    EXPECT_EQ(texts[0], c.single);
    EXPECT_EQ(texts[1], c.plain);
    EXPECT_EQ(texts[2], c.colon_aware);
  }
}

TEST_F(Report_Lines, ColumnsStartAtTheirStops) {
  const auto& g = Page_Geometry();
  Print_Three_Fields("A", "1", "B", "2", "C", "3", page);
  Print_Four_Fields("A", "1", "", "", "C", "3", "D", "4", page);
  Print_Four_Fields_Weighted("A", "1", "B", "2", "C", "3", "D", "4", page, 2, 2, 2, 2);
  auto t = Drawn();
  ASSERT_EQ(t.size(), 10u);  // the empty column draws nothing
  EXPECT_DOUBLE_EQ(t[0].x, g.Indent_2_X);
  EXPECT_DOUBLE_EQ(t[1].x, g.Col_Third_1);
  EXPECT_DOUBLE_EQ(t[2].x, g.Col_Third_2);
  EXPECT_DOUBLE_EQ(t[3].x, g.Indent_2_X);
  EXPECT_DOUBLE_EQ(t[4].x, g.Col_Quarter_2);  // the third column keeps its own stop
  EXPECT_DOUBLE_EQ(t[5].x, g.Col_Quarter_3);
  // Equal weights give the quarter stops; only their ratio matters.
  EXPECT_DOUBLE_EQ(t[6].x, g.Indent_2_X);
  EXPECT_NEAR(t[7].x, g.Col_Quarter_1, 1e-5);
  EXPECT_NEAR(t[8].x, g.Col_Quarter_2, 1e-5);
  EXPECT_NEAR(t[9].x, g.Col_Quarter_3, 1e-5);
  // One line each.
  EXPECT_DOUBLE_EQ(t[0].y, t[2].y);
  EXPECT_NEAR(t[3].y - t[0].y, 0.2, 1e-9);
}

TEST_F(Report_Lines, ColumnTextIsCutStrictlyBeforeTheRightEdge) {
  // From 1.0 to 2.0 with 0.1 inch per character: 10 characters end exactly at the edge.
  Print_In_Column(1.0, 2.0, "0123456789", 0, page);
  Print_In_Column(1.0, 2.0, "0123456789A", 0, page);
  Print_In_Column(1.0, 1.05, "AB", 0, page);  // nothing fits: nothing printed, line ended
  auto t = Drawn();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "0123456789");
  EXPECT_EQ(t[1].text, "012345678");
  EXPECT_NEAR(surface.Y, 2.6, 1e-9);
}

// A table keeps its declared columns while every text fits them; a value wider than its
// column's share takes the room it needs, whole on one line, and a text wraps inside its column
// at its blanks: nothing is cut, no word broken, every line of a column starts at its edge.
TEST_F(Report_Lines, TableKeepsEveryValueWholeAndWrapsTextsAtTheirBlanks) {
  const auto& g = Page_Geometry();
  Report_Table fits;
  fits.weights = {1, 1};
  fits.headings = {"Item", "Rating"};
  fits.rows = {{"Pipe", "150.000 Psi"}};
  Print_Table(fits, page);
  auto t = Drawn();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_DOUBLE_EQ(t[0].x, g.Indent_2_X);
  EXPECT_NEAR(t[1].x, g.Col_Half, 1e-6) << "the weights' own columns";

  surface.End_Doc(false);
  surface.Y = 2.0;
  const std::string value = "1156.656 Psi", description = "Flange-Body, Steel Of A Class Rated For The Station Inlet";
  Report_Table table;
  table.indent = "   ";
  table.weights = {12, 1, 12};  // the value's share far too narrow
  table.headings = {"Segment", "Min Reqd Rating", "Item"};
  table.rows = {{"Supply-Inlet:", value, description}, {"Outlet:", "No Plastic Pipe Assigned", "Pipe, Steel"}};
  Print_Table(table, page);
  EXPECT_TRUE(Printed_Short().empty()) << Printed_Short().front();
  t = Drawn();
  std::map<double, std::string> columns;  // x -> its texts joined
  for (const auto& p : t) {
    columns[p.x] += (columns[p.x].empty() ? "" : " ") + p.text;
    EXPECT_LE(p.x + surface.Text_Width(p.text), g.Right_X + 1e-9) << p.text;
  }
  ASSERT_EQ(columns.size(), 3u) << "every line of a column starts at its edge";
  auto column = columns.begin();
  EXPECT_EQ(column->second, "   Segment    Supply-Inlet:    Outlet:");
  ++column;
  EXPECT_EQ(column->second, "Min Reqd Rating " + value + " No Plastic Pipe Assigned");
  bool whole = false;
  for (const auto& p : t) whole = whole || p.text == value;
  EXPECT_TRUE(whole) << "the value on one line";
  ++column;
  EXPECT_EQ(column->second, "Item " + description + " Pipe, Steel") << "wrapped at blanks, nothing lost";
  EXPECT_GT(t.back().y - t.front().y, 3 * 0.2) << "the long texts took lines of their own";
}

// Every column procedure keeps its texts whole: a text too long for its column moves the
// boundary into room another column does not need; texts too long to stand side by side wrap
// inside their columns; two pairs take a line each; a field line wraps at its blanks.
TEST_F(Report_Lines, ColumnTextsTooLongForTheirColumnsStayWhole) {
  const auto& g = Page_Geometry();
  const size_t quarter = static_cast<size_t>((g.Col_Quarter_1 - g.Indent_2_X) * 10);
  const std::string label(quarter + 3, 'U');
  Print_Four_Fields(label, "", "150.000 Psi", "", "1", "", "2", "", page);
  auto t = Drawn();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, label);
  EXPECT_GE(t[1].x, g.Indent_2_X + surface.Text_Width(label + " ") - 1e-9) << "the boundary moved";
  EXPECT_EQ(t[1].text, "150.000 Psi");
  EXPECT_NEAR(t[0].y, t[3].y, 1e-9) << "one line";

  surface.End_Doc(false);
  surface.Y = 2.0;
  std::string words;
  for (int i = 0; i < 12; ++i) words += "Word" + std::to_string(i) + " ";
  Print_Three_Fields(words, "", words, "", words, "", page);
  t = Drawn();
  std::string joined;
  for (const auto& p : t) joined += p.text + " ";
  size_t count = 0;
  for (size_t at = joined.find("Word11"); at != std::string::npos; at = joined.find("Word11", at + 1)) ++count;
  EXPECT_EQ(count, 3u) << "each column's last word printed";

  surface.End_Doc(false);
  surface.Y = 2.0;
  const size_t half = static_cast<size_t>((g.Right_X - g.Indent_2_X) * 10) / 2;
  Print_Two_Fields(std::string(half + 5, 'L'), "", std::string(half, 'R'), "", page);
  t = Drawn();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[1].y - t[0].y, 0.2, 1e-9) << "a line each";
  EXPECT_EQ(t[1].text, std::string(half, 'R'));

  surface.End_Doc(false);
  surface.Y = 2.0;
  Print_Field("Calculation Method", words + words, page, 1);
  t = Drawn();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text + " " + t[1].text + " " + t[2].text, "Calculation Method: " + words + words)
      << "broken at blanks";
  const Draw_Op& fill = surface.Pages().back().ops.back();
  EXPECT_EQ(fill.kind, Draw_Op::Kind::Line);
  EXPECT_NEAR(fill.x, g.Indent_2_X + surface.Text_Width(t[2].text) + 0.1, 1e-9) << "after the last line";
  EXPECT_TRUE(Printed_Short().empty());

  // What a report still cuts is noted.
  Print_In_Column(1.0, 2.0, "0123456789A", 0, page);
  EXPECT_EQ(Printed_Short(), (std::vector<std::string>{"0123456789A"}));
  Printed_Short().clear();
}

// What a cell is: a value stands whole, a text wraps.
TEST(Report_Table_Cells, ValuesAreNumbersWithAtMostTwoWordsOfUnit) {
  for (const char* value : {"1156.656 Psi", "0.110 Inches sq", "100/120", "66.67 %", "-1.5e-3", "27645.430/110581.722"})
    EXPECT_TRUE(Value_Cell(value)) << value;
  for (const char* text : {"No Plastic Pipe Assigned", "N/A", "EXAMPLE REG 2IN", "2 STL STD SCH 40", "", "/5",
                           "12. Relief/OPP Operated?"})
    EXPECT_FALSE(Value_Cell(text)) << text;
}

TEST_F(Report_Lines, WrappedTextBreaksAfterTheLastBlankThatFits) {
  // Available width from Indent_2_X (1.2) to Right_X (7.4): 6.2 inches, under 62 characters.
  std::string words;
  for (int i = 0; i < 20; ++i) words += "word" + std::to_string(i % 10) + " ";
  Print_Wrapped(words, 0, page);
  auto t = Drawn();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0].text.back(), ' ');
  EXPECT_LT(t[0].text.size(), 62u);
  EXPECT_GT(t[0].text.size() + 6, 61u);  // the next word would not have fitted
  for (const auto& line : t) EXPECT_NEAR(line.x, 1.2, 1e-6);

  surface.End_Doc(false);
  // A word longer than the line is cut into the longest pieces that fit.
  Print_Wrapped(std::string(130, 'x'), 0.1, page);
  t = Drawn();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text.size(), 60u);  // 6.1 inches available, strictly less
  EXPECT_EQ(t[1].text.size(), 60u);
  EXPECT_EQ(t[2].text.size(), 10u);
  EXPECT_NEAR(t[0].x, 1.3, 1e-6);
}

TEST_F(Report_Lines, LineEndsInWrappedTextAndInLines) {
  Print_Wrapped("one\r\n\r\ntwo", 0, page);
  double after_wrapped = surface.Y;
  EXPECT_EQ(Drawn_Strings(), (std::vector<std::string>{"one", "two"}));
  EXPECT_NEAR(after_wrapped - 2.0, 0.6, 1e-9);  // three lines, the middle one empty

  surface.End_Doc(false);
  surface.Y = 2.0;
  Print_Lines("one\r\n\r\ntwo", page);
  EXPECT_NEAR(surface.Y - 2.0, 0.4, 1e-9);  // two lines

  surface.Y = 2.0;
  Print_Lines("only\r\n", page);
  EXPECT_NEAR(surface.Y - 2.0, 0.2, 1e-9);

  surface.Y = 2.0;
  Print_Wrapped("", 0, page);
  EXPECT_DOUBLE_EQ(surface.Y, 2.0);
  // An empty text at the foot of a page starts no empty page of its own.
  surface.Y = Page_Geometry().Page_Bottom_Y;
  const std::int16_t before = page;
  Print_Wrapped("", 0, page);
  EXPECT_EQ(page, before);
  EXPECT_DOUBLE_EQ(surface.Y, Page_Geometry().Page_Bottom_Y);

  // A bare line feed ends a paragraph without losing its last character.
  surface.End_Doc(false);
  Print_Wrapped("ab\ncd", 0, page);
  EXPECT_EQ(Drawn_Strings(), (std::vector<std::string>{"ab", "cd"}));
}

TEST_F(Report_Lines, WrappedTextOnASheetTooShortStopsPaging) {
  Print_Settings()[2] = 5.0;
  Print_Settings()[3] = 5.8;  // a new page starts at or below Page_Bottom_Y
  ASSERT_EQ(Begin_Print(), -1);
  surface.Y = Page_Geometry().Page_Bottom_Y;
  Print_Wrapped("a\r\nb\r\nc\r\nd", 0, page);
  EXPECT_LE(page, 3);
}

TEST_F(Report_Lines, HeadingHasBlankLinesBoldTextAndARule) {
  Print_Heading("Gas Properties...", page, 3);
  auto t = Drawn();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_TRUE(t[0].bold);
  EXPECT_NEAR(t[0].y, 2.6, 1e-9);
  EXPECT_DOUBLE_EQ(t[0].x, Page_Geometry().Indent_1_X);
  const Draw_Op& rule = surface.Pages().back().ops.back();
  EXPECT_EQ(rule.kind, Draw_Op::Kind::Line);
  EXPECT_NEAR(rule.y, 2.8, 1e-9);
  EXPECT_DOUBLE_EQ(rule.x, 1.0);
  EXPECT_NEAR(rule.x2, 7.5, 1e-6);
  EXPECT_FALSE(surface.Bold());

  surface.Y = 2.0;
  Print_Heading("H", page, -2);
  EXPECT_NEAR(Drawn().back().y, 2.2, 1e-9);
}

TEST_F(Report_Lines, TrimCaption) {
  const std::pair<std::string, std::string> cases[] = {
      {"Outside Diameter:", "Outside Diameter:"},
      {"Flow Area:", "Flow Area:"},
      {"Pipe Data...", "Pipe Data."},
      {"Segments...", "Segments."},
      {"Ratio: a...", "Ratio: a."},
      {"Plain", "Plain"},
  };
  for (const auto& [caption, expected] : cases) EXPECT_EQ(Trim_Caption(caption), expected);
}

TEST_F(Report_Lines, ProjectSectionAndFilename) {
  Print_Project(1, "", "A", "B", page);
  Print_Section(0, page, "");
  Print_Filename("   ", page);
  Print_Filename("/HOME/X/FILE.TAV", page);
  auto t = Drawn();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].text, "Project Identification: ");
  EXPECT_NEAR(t[0].y, 1.4, 1e-9);
  EXPECT_EQ(t[2].text, "Reviewed By: B");
  EXPECT_EQ(t[3].text, "Calculation Data/Results...");
  EXPECT_NEAR(t[3].y, 2.2, 1e-9);  // one empty line after the project block
  EXPECT_EQ(t[4].text, "Filename: /HOME/X/FILE.TAV");  // a path keeps its case
  EXPECT_NEAR(t[4].y, 2.6, 1e-9);
}

// A path longer than the line is printed whole, going on below after a folder separator (or
// where the line ends, for a name without one that fits).
TEST_F(Report_Lines, ALongFilenameIsPrintedWhole) {
  const std::string folder = "/home/engineer/Mervane/Files/";
  const std::string name = "Regulator And Relief Stations For 1500 Cfh At 40 Psig.mms";
  Print_Filename(folder + name, page);
  Print_Filename("/" + std::string(120, 'x') + ".tav", page);
  auto t = Drawn();
  ASSERT_GE(t.size(), 4u);
  std::string first, second;
  size_t i = 0;
  for (; i < t.size() && first.size() < ("Filename: " + folder + name).size(); ++i) {
    first += t[i].text;
    EXPECT_LT(t[i].x + surface.Text_Width(t[i].text), Page_Geometry().Right_X);
  }
  EXPECT_EQ(first, "Filename: " + folder + name);
  EXPECT_EQ(t[0].text, "Filename: " + folder) << "broken after the folder";
  for (; i < t.size(); ++i) second += t[i].text;
  EXPECT_EQ(second, "Filename: /" + std::string(120, 'x') + ".tav");
}

TEST_F(Report_Lines, GasBlockLinesFollowTheirFlags) {
  Gas_Block_Texts texts;
  texts.Base_Pressure = "14.730 psia";
  texts.Base_Temperature = "60.000 Fahrenheit";
  texts.Atm_Method = "None - Entered Value";
  texts.ZF_Method = "AGA 8";
  texts.Atm_Pressure = "14.700 psia";
  Gas_Print_Flags flags;
  flags.Base_Pressure = 1;
  flags.Base_Temperature = 1;
  Print_Gas_Texts(texts, flags, page);
  EXPECT_EQ(Drawn_Strings(), (std::vector<std::string>{"Gas Properties...",
                                                       "Base Pressure: 14.730 psia",
                                                       "Base Temperature: 60.000 Fahrenheit"}));
  auto t = Drawn();
  EXPECT_NEAR(t[1].y - t[0].y, 0.4, 1e-9);  // an empty line opens the group

  surface.End_Doc(false);
  Gas_Print_Flags entered;
  entered.Atm_Pressure = 1;
  entered.Atm_Method = 1;
  entered.Compressibility_Method = -1;
  Print_Gas_Texts(texts, entered, page);
  EXPECT_EQ(Drawn_Strings(),
            (std::vector<std::string>{"Gas Properties...",
                                      "Atmospheric Pressure Method: None - Entered Value",
                                      "Compressibility Not Considered."}));  // and names no method
  t = Drawn();
  EXPECT_NEAR(t[2].y - t[1].y, 0.2, 1e-9);  // -1 opens no group

  surface.End_Doc(false);
  Print_Gas_Texts(std::nullopt, flags, page);
  EXPECT_EQ(Drawn_Strings(),
            (std::vector<std::string>{"Gas Properties...", "*** Error Reading Data ***"}));
}

TEST_F(Report_Lines, GasBlockOfAFilledRecordPrintsItsOwnValues) {
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  r.Base_Pressure_Unit = "psia";
  r.Base_Temperature = 519.67f;
  r.Base_Temperature_Unit = "Fahrenheit";
  r.Specific_Gravity = 0.6f;
  r.Real_Gas_Flag = 1;
  r.Patm_Method = 11;
  r.ZF_Method = 1;
  Gas_Print_Flags all{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Print_Gas_Block(r, all, 14.7f, 0.9977f, page);
  auto texts = Drawn_Strings();
  auto has = [&](const std::string& s) {
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  };
  EXPECT_TRUE(has("Base Pressure: 14.730 psia"));
  EXPECT_TRUE(has("Base Temperature: 60.000 Fahrenheit"));
  EXPECT_TRUE(has("Specific Gravity: 0.6   ** Real Gas Value"));
  EXPECT_TRUE(has("Compressibility Factor: 0.9977"));
  EXPECT_TRUE(has("Compressibility Factor Method: AGA8-92-Detailed"));
  EXPECT_TRUE(has("Atmospheric Pressure Method: None - Entered Value"));
  EXPECT_TRUE(has("Assigned Gas Properties File: None"));
  // An entered atmospheric pressure is printed with the inputs, not here.
  for (const auto& t : texts) EXPECT_NE(t.rfind("Atmospheric Pressure:", 0), 0u) << t;
  // Five groups, each opened by an empty line after the heading.
  auto placed = Drawn();
  int gaps = 0;
  for (size_t i = 1; i < placed.size(); ++i)
    if (placed[i].y - placed[i - 1].y > 0.3) ++gaps;
  EXPECT_EQ(gaps, 5);
}

// A calculation that took its pressures as absolute added no atmosphere: the block prints the
// method but no atmospheric pressure of 0 (no pressure at all) beside them.
TEST_F(Report_Lines, GasBlockLeavesOutAnAtmosphereOfZero) {
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  r.Base_Pressure_Unit = "Psi (Abs)";
  r.Patm_Method = 1;
  Gas_Print_Flags atm{};
  atm.Atm_Pressure = atm.Atm_Method = 1;
  Print_Gas_Block(r, atm, 14.732f, 0, page);
  Print_Gas_Block(r, atm, 0, 0, page);
  std::vector<std::string> pressures;
  int methods = 0;
  for (const std::string& t : Drawn_Strings()) {
    if (t.rfind("Atmospheric Pressure:", 0) == 0) pressures.push_back(t);
    if (t.rfind("Atmospheric Pressure Method:", 0) == 0) ++methods;
  }
  EXPECT_EQ(pressures, (std::vector<std::string>{"Atmospheric Pressure: 14.732 Psi (Abs)"}));
  EXPECT_EQ(methods, 2);
}

TEST_F(Report_Lines, PipeSizeAndComponentList) {
  Set_Pipe_Lookup([](const std::string& code, Pipe_Dimensions& out) {
    if (code != "2 STD") return false;
    out = {2.375, 0.154, 2.067, 0.0018, "Inches"};
    return true;
  });
  Print_Settings()[4] = 0.25;  // a wider line: Right_X at 8.15 inches
  Print_Settings()[5] = 0.25;
  ASSERT_EQ(Begin_Print(), -1);
  std::string label;
  Print_Pipe_Size("2 STD", "Pipe Size/Type", label, "mm", 3, 1, "", page);
  EXPECT_EQ(label, "Inside Diameter");
  std::string label2 = "";
  Print_Pipe_Size("50.8", "Pipe Size/Type", label2, "mm", 1, 1, "Diameter", page);
  Print_Component_List({"P: 2 STD  L: 10 Feet", "F: Elbow  Qty: 2"}, "Components...", "None", 3,
                       "", 1, page);
  Print_Component_List({}, "Components...", "No Components", 3, "", 1, page);
  Set_Pipe_Lookup(nullptr);
  EXPECT_EQ(Drawn_Strings(),
            (std::vector<std::string>{
                "Pipe Size/Type: 2 STD", "Inside Diameter: 56.413 mm",
                "Inside Wall Roughness: 0.045720 mm", "Diameter: 50.800 mm",
                "Inside Wall Roughness: Not Entered mm", "Components...",
                "1) P: 2 STD  L: 10 Feet  -  Inside Diameter = 2.067, Wall Roughness = ",
                "0.001800 Inches",
                "2) F: Elbow  Qty: 2", "No Components"}));
  auto t = Drawn();
  EXPECT_DOUBLE_EQ(t[1].x, Page_Geometry().Col_Half);
  EXPECT_NEAR(t[6].x, 0.55, 1e-6);
  EXPECT_NEAR(t[7].x, 0.55, 1e-6);
}

// A size left empty (no pipe given, or a diameter not solved yet) prints its caption alone:
// never a pipe of 0.000 inches, nor a unit with no number beside it. A typed diameter prints in
// three decimals; a text that is no plain decimal (a refused "-1e30", a word) or would print in
// 16 figures or more prints as the list shows it.
TEST_F(Report_Lines, AnEmptyPipeSizePrintsNoNumberAndATypedOneAsShown) {
  std::string label;
  for (const char* typed : {"", "4.5", " 12 ", "-1e30", "1e-30", "abc", "-1000000000000000000000000000000"})
    Print_Pipe_Size(typed, "Outside Diameter", label, "Inches", 0, 0, "", page);
  EXPECT_EQ(Drawn_Strings(),
            (std::vector<std::string>{"Outside Diameter: ", "Outside Diameter: 4.500 Inches",
                                      "Outside Diameter: 12.000 Inches", "Outside Diameter: -1e30 Inches",
                                      "Outside Diameter: 1e-30 Inches", "Outside Diameter: abc Inches",
                                      "Outside Diameter: -1000000000000000000000000000000 Inches"}));
}

TEST_F(Report_Lines, ElevationLineAndValveReference) {
  Print_Elevation_Line(0, "Elevation", "100", "Feet", page);
  Print_Elevation_Line(11, "Elevation", "14.7", "psia", page);
  Print_Elevation_Line(2, "Elevation", "100", "Feet", page);
  // Left empty, the line keeps its label and drops the unit.
  Print_Elevation_Line(2, "Elevation", "", "Feet", page);
  Print_Elevation_Line(11, "Elevation", " ", "psia", page);
  EXPECT_EQ(Drawn_Strings(), (std::vector<std::string>{"Atmospheric Pressure: 14.7 psia",
                                                       "Elevation: 100 Feet", "Elevation: ",
                                                       "Atmospheric Pressure: "}));
  EXPECT_EQ(Valve_Eq_Ref(0), "No Reference Available.");
  EXPECT_EQ(Valve_Eq_Ref(2).rfind("Rockwell International", 0), 0u);
}

}  // namespace
}  // namespace kx
