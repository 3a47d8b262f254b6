// The frame's result grids: a declared list the calculation fills, its empty rows, sorting
// as numbers or as text, the listing colours, the click and list hooks, the data view of a
// row's record and the report's grid section, on a small screen declared here.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "report/fake_surface.h"
#include "report/ui/report_ui_support.h"
#include "support/comma_locale.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

struct Seen {
  std::vector<std::pair<int, int>> clicks, double_clicks;
  std::vector<int> sorts;
  int lists = 0;
};
Seen seen;

Result_Grid_Spec Listing(bool heading_row) {
  Result_Grid_Spec g;
  g.frame = heading_row ? 1 : -1;
  g.columns = {{.caption = "Code", .width = Column_Width::Text, .number = false, .fits_text = true},
               {.caption = "Flow, Min", .width = Column_Width::Number},
               {.caption = "Flow, Max", .width = Column_Width::Number},
               {.caption = "Description", .width = Column_Width::Text, .number = false}};
  g.heading_row = heading_row;
  g.empty_rows = 3;
  g.empty_rows_stay = !heading_row;
  g.command = 6;
  g.command_caption = "List &Matching Things";
  g.command_tooltip = "Click To List The Things";
  g.list = [](Calc_Screen&) { ++seen.lists; };
  g.sort_buttons = heading_row;
  g.sort = [](Calc_Screen&, int order) { seen.sorts.push_back(order); };
  g.clicked = [](Calc_Screen&, int r, int c) { seen.clicks.emplace_back(r, c); };
  g.double_clicked = [](Calc_Screen&, int r, int c) { seen.double_clicks.emplace_back(r, c); };
  g.report = {"Matching Things...", {{"", {0}, 30}, {"Flow, Min/Max", {1, 2}, 20}}};
  return g;
}

Screen_Spec Grid_Spec(bool heading_row) {
  Screen_Spec s;
  s.form_number = 991;
  s.window_name = "CalcResultGridTest";
  s.caption = "Result Grid...";
  s.title = "Result Grid";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 1;
  s.frames = {{0, "Data Values..."}, {1, "Calculated Values..."}};
  s.fields = {{.dat = 0, .caption = "Flow:"}};
  s.commands = {{0, Command::Calculate}, {8, Command::Clear}};
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, 0}};
  s.result_grids = {Listing(heading_row)};
  return s;
}

class Grid_Screen : public Calc_Screen {
 public:
  explicit Grid_Screen(bool heading_row) : Calc_Screen(Grid_Spec(heading_row)) {}
  explicit Grid_Screen(Screen_Spec spec) : Calc_Screen(std::move(spec)) {}
  Result_Grid& Grid() const { return *Result_Grid_Of(0); }

 protected:
  void Run_Calculation(bool) override { Results_Done(); }
};

// Three records: a code (two of them look like numbers), and the flows as a listing shows
// them (one of them not a number).
const std::string Long_Code = "alpha, the longest code of the list";
const std::vector<Result_Row> Records = {{{"10", "1,200", "5"}, 7}, {{Long_Code, "n/a", "9"}, 3}, {{"9", "300", "10"}, 12}};

std::vector<std::string> Column(const Result_Grid& g, int col) {
  std::vector<std::string> cells;
  for (int r = g.First_Row(); r < g.Row_Count(); ++r) cells.push_back(g.Cell(r, col));
  return cells;
}

std::vector<int> Indices(const Result_Grid& g) {
  std::vector<int> indices;
  for (int r = g.First_Row(); r < g.Row_Count(); ++r) indices.push_back(g.Row_Index(r));
  return indices;
}

class Frame_Result_Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    seen = {};
  }
  void TearDown() override {
    for (auto& s : open_)
      if (s) {
        s->Cancel_Pressed = true;
        s->close();
      }
    QApplication::processEvents();
    Set_Device_View(nullptr);
  }
  Grid_Screen* Open(bool heading_row = true) { return Open(Grid_Spec(heading_row)); }
  Grid_Screen* Open(Screen_Spec spec) {
    auto* s = new Grid_Screen(std::move(spec));
    s->Form_Load();
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    return s;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Grid_Screen>> open_;
};

TEST_F(Frame_Result_Grid, EmptyListThenRecordsWithTheirIndices) {
  Grid_Screen* s = Open();
  Result_Grid& g = s->Grid();
  // Built in its frame with the list command above it, the empty list out of use.
  auto* frame = qobject_cast<QGroupBox*>(Find_Control(s, Role::FRM, 1));
  ASSERT_TRUE(frame && frame->isAncestorOf(g.grid()));
  ASSERT_EQ(s->CMD(6), g.Command());
  EXPECT_EQ(g.Command()->text(), "List &Matching Things");
  EXPECT_FALSE(g.Command()->isEnabled());
  EXPECT_FALSE(g.grid()->isEnabled());
  ASSERT_EQ(g.Row_Count(), 4);
  EXPECT_EQ(g.Cell(0, 1), "Flow, Min");
  EXPECT_EQ(g.Row_Index(1), 0);
  EXPECT_EQ(g.grid()->item(1, 0)->textAlignment() & Qt::AlignLeft, Qt::AlignLeft) << "a text column";

  g.Fill(Records);
  EXPECT_TRUE(g.Listed());
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"10", Long_Code, "9"}));
  EXPECT_EQ(Indices(g), (std::vector<int>{7, 3, 12}));
  EXPECT_EQ(g.Row_Index(0), 0) << "the heading row holds no record";
  EXPECT_GE(g.grid()->columnWidth(0), g.grid()->fontMetrics().horizontalAdvance(QString::fromStdString(Long_Code)));

  // A listing without records leaves the headings alone; its rows carry no record.
  g.Fill({});
  EXPECT_EQ(g.Row_Count(), 1);
  g.Make();
  EXPECT_FALSE(g.Listed());
  EXPECT_EQ(g.Row_Count(), 4);
}

TEST_F(Frame_Result_Grid, HeadingsInTheHeaderAndEmptyRowsThatStay) {
  Grid_Screen* s = Open(false);
  Result_Grid& g = s->Grid();
  EXPECT_TRUE(s->isAncestorOf(g.grid()));
  EXPECT_FALSE(g.Sort_Button(0));
  ASSERT_EQ(g.Row_Count(), 3);
  EXPECT_EQ(g.grid()->horizontalHeaderItem(2)->text(), "Flow, Max");
  EXPECT_EQ(g.grid()->item(0, 0), nullptr) << "empty rows hold no cells";
  g.Fill(Records);
  EXPECT_EQ(g.First_Row(), 0);
  EXPECT_EQ(g.Cell(0, 0), "10");
  EXPECT_EQ(g.Row_Index(0), 7);
  g.Fill({});
  EXPECT_EQ(g.Row_Count(), 3);
  EXPECT_EQ(g.grid()->item(0, 0), nullptr);
  EXPECT_TRUE(g.Listed());
}

TEST_F(Frame_Result_Grid, SortsNumbersByValueAndTextsAsText) {
  Grid_Screen* s = Open();
  Result_Grid& g = s->Grid();
  g.Fill(Records);
  struct Case {
    int col, order;
    std::vector<std::string> column;
    std::vector<int> indices;
  };
  const Case cases[] = {
      // Numbers by value (grouping symbols too), before any text.
      {1, 1, {"300", "1,200", "n/a"}, {12, 7, 3}},
      {1, 0, {"n/a", "1,200", "300"}, {3, 7, 12}},
      {2, 1, {"5", "9", "10"}, {7, 3, 12}},
      // A text column compares texts, digits as characters.
      {0, 1, {"10", "9", Long_Code}, {7, 12, 3}},
      {0, 0, {Long_Code, "9", "10"}, {3, 12, 7}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(g.Sort_Rows(c.col, c.order));
    EXPECT_EQ(Column(g, c.col), c.column) << c.col << " " << c.order;
    EXPECT_EQ(Indices(g), c.indices) << c.col << " " << c.order;
  }
  EXPECT_FALSE(g.Sort_Rows(-1, 1));
  EXPECT_FALSE(g.Sort_Rows(4, 1));
  // Texts without regard to case.
  g.Fill({{{"b"}, 1}, {{"C"}, 2}, {{"a"}, 3}});
  ASSERT_TRUE(g.Sort_Rows(0, 1));
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"a", "b", "C"}));
}

// Under a desktop locale that writes a decimal comma the cells show it (and a "." between
// thousands), and sort by value.
TEST_F(Frame_Result_Grid, SortsNumbersShownWithADecimalCommaByValue) {
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  Grid_Screen* s = Open();
  Result_Grid& g = s->Grid();
  g.Fill({{{"a", "1.200,5", "1"}, 1}, {{"b", "1,5", "2"}, 2}, {{"c", "10", "3"}, 3}, {{"d", "n/a", "4"}, 4}});
  ASSERT_TRUE(g.Sort_Rows(1, 1));
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"1,5", "10", "1.200,5", "n/a"}));
}

TEST_F(Frame_Result_Grid, HighlightColoursRestoreTheCellsTheyLeave) {
  Grid_Screen* s = Open();
  Result_Grid& g = s->Grid();
  g.Fill(Records);
  auto colour = [&](int r, int c) { return g.grid()->item(r, c)->background().color(); };
  g.Hilit_Col(1, false);
  EXPECT_EQ(colour(0, 1), Grid_Hilite_Fixed);
  EXPECT_EQ(colour(2, 1), Grid_Hilite_Cell);
  g.Hilit_Row(2, false);
  EXPECT_EQ(colour(2, 0), Grid_Hilite_Cell);
  // Another column takes the column's colour away and the row's too.
  g.Hilit_Col(2, false);
  EXPECT_EQ(g.grid()->item(2, 0)->background().style(), Qt::NoBrush);
  EXPECT_EQ(g.grid()->item(1, 1)->background().style(), Qt::NoBrush);
  EXPECT_EQ(colour(1, 2), Grid_Hilite_Cell);
  // A remembered row beyond a list that has since shrunk is cleared on the last row.
  g.Hilit_Col(0, true);
  g.Hilit_Row(3, false);
  g.Set_Rows(2);
  g.Hilit_Row(0, true);
  EXPECT_EQ(g.grid()->item(2, 0)->background().style(), Qt::NoBrush);
  EXPECT_EQ(g.Hilited_Row, -1);
}

TEST_F(Frame_Result_Grid, HooksAndTheRowsRecordInTheDataView) {
  Grid_Screen* s = Open();
  Result_Grid& g = s->Grid();
  g.Command()->setEnabled(true);
  QTest::mouseClick(g.Command(), Qt::LeftButton);
  EXPECT_EQ(seen.lists, 1);
  qobject_cast<QPushButton*>(g.Sort_Button(0))->click();
  qobject_cast<QPushButton*>(Find_Control(s, Role::CMD, Sort_Ascending_Command))->click();
  EXPECT_EQ(seen.sorts, (std::vector<int>{0, 1}));
  g.Fill(Records);
  emit g.grid()->cellClicked(2, 1);
  emit g.grid()->cellDoubleClicked(3, 0);
  EXPECT_EQ(seen.clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(seen.double_clicks, (std::vector<std::pair<int, int>>{{3, 0}}));

  // The data view shows the row's record; only Select/Apply in a view that offers it takes it.
  std::vector<Show_Device_Request> shown;
  int answer = -1;
  Set_Device_View([&](const Show_Device_Request& r) {
    shown.push_back(r);
    Dialog_Flag() = answer;
  });
  EXPECT_TRUE(Open_Row_Record(3, g.Row_Index(2), true, "5000 Cfh"));
  answer = 0;
  EXPECT_FALSE(Open_Row_Record(3, g.Row_Index(2), true));
  answer = -1;
  EXPECT_FALSE(Open_Row_Record(7, g.Row_Index(1), false));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].row, 3);
  EXPECT_EQ(shown[0].select_enabled, 1);
  EXPECT_EQ(shown[0].capacity, "5000 Cfh");
  EXPECT_EQ(shown[2].kind, 7);
  EXPECT_EQ(shown[2].select_enabled, 0);
}

TEST_F(Frame_Result_Grid, ReportSectionPrintsOnlyAListing) {
  Grid_Screen* s = Open();
  Result_Grid& g = s->Grid();
  test::Default_Print_Settings();
  DLL_PRINT::Set_Library_Dir(test::Program_Dir());
  test::Fake_Surface surface;
  ASSERT_EQ(Begin_Print(), -1);
  std::int16_t page = 1;
  const Report_Row section = Report_Result_Grid(0);
  section.print(s->Print_Record(), page);
  EXPECT_TRUE(test::Strings_Of(surface.Pages()).empty()) << "no listing, no section";
  g.Fill({Records[0], Records[2]});
  section.print(s->Print_Record(), page);
  // Another layout: every column under its own heading.
  Report_Result_Grid(0, Grid_Print{"All Columns...", {}}).print(s->Print_Record(), page);
  const std::vector<std::string> texts = test::Strings_Of(surface.Pages());
  const std::vector<std::string> expected = {"Matching Things...", "   Code",    "Flow, Min/Max", "   10",
                                             "1,200/5",            "   9",       "300/10",        "All Columns...",
                                             "   Code",            "Flow, Min", "Flow, Max",     "Description", "   10",
                                             "1,200",              "5",         "   9",          "300",
                                             "10"};
  EXPECT_EQ(texts, expected);
  surface.End_Doc(false);
}

// The grid section as a declared report row: where the row stands among the screen's rows,
// only while a listing is shown, and nothing for a grid the screen lacks.
TEST_F(Frame_Result_Grid, DeclaredReportRowPrintsTheSectionAmongTheRows) {
  Screen_Spec spec = Grid_Spec(true);
  spec.report.kind = "Result Grid Calculation";
  spec.report.rows = {Report_Field("Flow", {Role::DAT, 0}), Report_Result_Grid_Lines(0), Report_Result_Grid_Lines(5),
                      Report_Text("After The Grid")};
  Grid_Screen* s = Open(spec);
  const std::string pdf = dir.File("grid.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  // The lines from the flow row to the row after the grid, without blanks.
  auto printed = [&] {
    std::filesystem::remove(pdf);
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf, true);
    std::vector<std::string> lines;
    std::istringstream in(text.substr(text.find("Flow:")));
    for (std::string line; std::getline(in, line) && lines.size() < 8;) {
      line.erase(0, line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' '));
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (!line.empty()) lines.push_back(line);
      if (line == "After The Grid") break;
    }
    return lines;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(printed(), (Lines{"Flow:", "After The Grid"}));
  s->Grid().Fill({Records[0], Records[2]});
  const Lines listed = printed();
  ASSERT_EQ(listed.size(), 6u) << ::testing::PrintToString(listed);
  EXPECT_EQ(listed[1], "Matching Things...");
  EXPECT_EQ(listed[3].substr(0, 2), "10");
  EXPECT_EQ(listed[4].substr(0, 1), "9");
  EXPECT_EQ(listed[5], "After The Grid");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// The printed table on a line of 65 characters: the device code stays whole beside a
// description too long for the line, which wraps inside its column at its blanks; each number
// cell stands whole on one line; a heading wraps at its blanks; nothing runs into the next
// column.
TEST_F(Frame_Result_Grid, ReportTableKeepsNumbersAndCodesWholeAndWrapsTheDescription) {
  Grid_Screen* s = Open();
  test::Default_Print_Settings();
  DLL_PRINT::Set_Library_Dir(test::Program_Dir());
  test::Fake_Surface surface;
  ASSERT_EQ(Begin_Print(), -1);
  const std::string code = "EXAMPLE ROT 3M";
  const std::string description = "EXAMPLE DATA - replace with the maker's figures before use";
  s->Grid().Fill({{{code, "503.7", "5037.6", description}, 1}, {{"EX 2", "9", "10", "short"}, 2}});
  std::int16_t page = 1;
  Report_Result_Grid(0, Grid_Print{"Matching Things...",
                                   {{"", {0}, 20},
                                    {"Flow, Min/Max", {1, 2}, 15},
                                    {"Max Pressure Of The Line", {1}, 10},
                                    {"Description", {3}, 40}}})
      .print(s->Print_Record(), page);
  std::vector<test::Placed_Text> placed;
  for (const test::Placed_Text& t : test::Texts_Of(surface.Pages()))
    if (!t.text.empty() && t.text != "Matching Things...") placed.push_back(t);
  ASSERT_FALSE(placed.empty());
  // The columns by their left edges; each column's texts, read down, give its heading and
  // cells whole.
  std::vector<double> edges;
  for (const test::Placed_Text& t : placed)
    if (std::none_of(edges.begin(), edges.end(), [&](double x) { return std::abs(x - t.x) < 1e-6; }))
      edges.push_back(t.x);
  std::sort(edges.begin(), edges.end());
  ASSERT_EQ(edges.size(), 4u);
  std::vector<std::string> read(4);
  for (const test::Placed_Text& t : placed) {
    const size_t col = static_cast<size_t>(
        std::find_if(edges.begin(), edges.end(), [&](double x) { return std::abs(x - t.x) < 1e-6; }) - edges.begin());
    std::string text = t.text;
    if (col == 0) {
      ASSERT_EQ(text.substr(0, 3), "   ") << "every line of the first column is indented";
      text.erase(0, 3);
    }
    read[col] += (read[col].empty() ? "" : " ") + text;
  }
  EXPECT_EQ(read[0], "Code " + code + " EX 2");
  EXPECT_EQ(read[1], "Flow, Min/Max 503.7/5037.6 9/10");
  EXPECT_EQ(read[2], "Max Pressure Of The Line 503.7 9");
  EXPECT_EQ(read[3], "Description " + description + " short");
  const std::vector<std::string> texts = test::Strings_Of(surface.Pages());
  for (const std::string& whole : {"   " + code, std::string("503.7/5037.6"), std::string("503.7")})
    EXPECT_TRUE(test::Has_Text(texts, whole)) << whole;
  EXPECT_FALSE(test::Has_Text(texts, description)) << "the description wraps on this line";
  EXPECT_FALSE(test::Has_Text(texts, "Max Pressure Of The Line")) << "so does the long heading";
  // Nothing runs into the next column: a blank's room at least between texts of a line.
  for (const test::Placed_Text& a : placed)
    for (const test::Placed_Text& b : placed) {
      if (a.page != b.page || a.y != b.y || b.x <= a.x) continue;
      EXPECT_LE(a.x + 0.1 * static_cast<double>(a.text.size()) + 0.1, b.x + 1e-6) << a.text << " | " << b.text;
    }
  surface.End_Doc(false);
}

}  // namespace
}  // namespace kx
