// Grid printing on the recording surface: page set-up, printed column widths, the width
// question, ruling with clipping, two-line headings, footer, and the rounding helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/dll_print.h"
#include "fake_surface.h"
#include "report/engine/grid_print.h"
#include "report/engine/print_settings.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "support/show_found.h"

namespace kx {
namespace {

struct Fixed_Grid : Print_Grid_Source {
  std::vector<double> widths;
  std::vector<double> heights{240, 240};
  std::vector<std::string> headings;
  double Column_Width_Twips(int c) const override { return widths[static_cast<size_t>(c)]; }
  double Row_Height_Twips(int r) const override { return heights[static_cast<size_t>(r)]; }
  std::string Cell_Text(int, int c) const override { return headings[static_cast<size_t>(c)]; }
};

class Grid_Print : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    Hooks().show_box = test::Report_Boxes;
  }
  test::Scripted_Messenger messages;
  test::Fake_Surface surface;
};

TEST_F(Grid_Print, RoundingHelpers) {
  EXPECT_EQ(Round_Up(2.001), 3);
  EXPECT_EQ(Round_Up(3.0), 3);
  EXPECT_EQ(Round_Up(-2.5), -2);
  EXPECT_EQ(Round_Up(120.0 / 49), 3);
  EXPECT_EQ(Whole_Part(48.94), 48);
  EXPECT_EQ(Whole_Part(48.96), 49);
  EXPECT_EQ(Whole_Part(53.96 - 5), 49);
}

TEST_F(Grid_Print, RowGapFollowsTheFontsLeading) {
  const double twips_per_pixel = 1440.0 / 600;
  EXPECT_FLOAT_EQ(Grid_Row_Gap(3, twips_per_pixel), static_cast<float>(5.0 / 600));
  EXPECT_FLOAT_EQ(Grid_Row_Gap(5, twips_per_pixel), 0.0f);
  EXPECT_FLOAT_EQ(Grid_Row_Gap(12, twips_per_pixel), static_cast<float>(-1.0 / 600));
}

TEST_F(Grid_Print, BeginGridPrintMeasuresThePage) {
  float pad, gap, h, left, top, height, width;
  std::int16_t rows;
  Begin_Grid_Print(pad, gap, h, left, top, height, width, rows);
  EXPECT_FLOAT_EQ(pad, 0.025f);
  EXPECT_FLOAT_EQ(h, 0.2f);
  EXPECT_FLOAT_EQ(left, 1);
  EXPECT_FLOAT_EQ(top, 1);
  EXPECT_FLOAT_EQ(height, 9);
  EXPECT_FLOAT_EQ(width, 6.5f);
  EXPECT_EQ(rows, 40);  // 45 lines less 5
  EXPECT_DOUBLE_EQ(surface.Scale_Left(), 0.25);

  test::Temp_Dir empty;
  DLL_PRINT::Set_Library_Dir(empty.Path());
  EXPECT_THROW(Begin_Grid_Print(pad, gap, h, left, top, height, width, rows),
               Print_Library_Error);
}

TEST_F(Grid_Print, PrintedWidthsFromScreenWidths) {
  Fixed_Grid grid;
  grid.widths = {1440, 2880, 100};
  std::vector<float> widths;
  std::int16_t rows = 0, two_line = 0;
  float total = Set_Grid_Columns("Pipe", grid, 2, 40, rows, 1.0f / 1440, 6.5f, 0.025f, two_line,
                                 1, widths);
  EXPECT_NEAR(widths[0], 1.039, 1e-6);
  EXPECT_NEAR(widths[1], 2.039, 1e-6);
  EXPECT_EQ(widths[2], 0);
  EXPECT_NEAR(total, 3.078, 1e-5);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(two_line, 0);
  EXPECT_EQ(rows, 40);

  // A heading row taller than the first table row: two-line headings, one row fewer.
  grid.heights = {480, 240};
  Set_Grid_Columns("Pipe", grid, 2, 40, rows, 1.0f / 1440, 6.5f, 0.025f, two_line, 1, widths);
  EXPECT_EQ(two_line, -1);
  EXPECT_EQ(rows, 39);
}

TEST_F(Grid_Print, TableWiderThanThePageAsksInTheMarginUnit) {
  Fixed_Grid grid;
  grid.widths = {1440};
  const float ratio = static_cast<float>((10 - 0.039) / 1440);  // one column of 10 inches
  struct Case {
    const char* unit;
    const char* shown;
    Msg_Answer answer;
    float result;
  } cases[] = {
      {"Millimeter", "(254 mm) Than Available Page Width (178 mm)", Msg_Answer::No, 0},
      {"cm", "(25.4 cm) Than Available Page Width (17.8 cm)", Msg_Answer::Cancel, -1},
      {"Inches", "(10.00 in) Than Available Page Width (7.00 in)", Msg_Answer::Yes, 10},
  };
  for (const Case& c : cases) {
    messages.Clear();
    messages.Answer(c.answer);
    Print_Settings()[8] = std::string(c.unit);
    std::vector<float> widths;
    std::int16_t rows, two_line;
    float total =
        Set_Grid_Columns("Pipe", grid, 0, 40, rows, ratio, 7.0f, 0.025f, two_line, 1, widths);
    EXPECT_NEAR(total, c.result, 1e-4) << c.unit;
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Last().text, std::string("The Pipe Report Is Wider ") + c.shown +
                                        " - Continue Printing?");
    EXPECT_EQ(messages.Last().buttons, Msg_Buttons::YesNoCancel);
    EXPECT_EQ(messages.Last().title, "Mervane Error...");
  }
  // Without the ask flag, or with a table exactly as wide as the page, nothing is asked.
  messages.Clear();
  std::vector<float> widths;
  std::int16_t rows, two_line;
  Set_Grid_Columns("Pipe", grid, 0, 40, rows, ratio, 7.0f, 0.025f, two_line, 0, widths);
  Set_Grid_Columns("Pipe", grid, 0, 40, rows, ratio, widths[0], 0.025f, two_line, 1, widths);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Grid_Print, RulingStopsAtTheMarginAndClipsTheColumn) {
  std::vector<float> widths{0.5f, 1.0f, 1.2f, 1.0f, 1.0f};
  float y = 2.0f, base_y = 0;
  Draw_Grid_Lines(0.01f, 0.2f, 1.0f, 3.0f, y, 3, 1, 4, 0, base_y, widths, 1);
  std::multiset<double> verticals;
  int horizontals = 0;
  for (const Draw_Op& op : surface.Pages().back().ops) {
    if (op.kind != Draw_Op::Kind::Line) continue;
    if (op.x == op.x2) {
      verticals.insert(std::round(op.x * 1000) / 1000);
      EXPECT_NEAR(op.y2 - op.y, 0.8, 1e-6);  // rows per page + 1 line heights
    } else {
      ++horizontals;
    }
  }
  EXPECT_EQ(horizontals, 5);  // top, below the heading, rows 2 to 4
  EXPECT_EQ(verticals, (std::multiset<double>{1.5, 2.5, 3.7, 1.0, 4.0, 4.0}));
  EXPECT_NEAR(widths[3], 0.3, 1e-6);
  EXPECT_EQ(widths[4], 1.0f);
  EXPECT_NEAR(y, 2.01, 1e-6);
  EXPECT_NEAR(base_y, 2.01, 1e-6);
  EXPECT_TRUE(surface.Transparent());
}

TEST_F(Grid_Print, HeadingsOnOneOrTwoLines) {
  Fixed_Grid grid;
  grid.headings = {"Rec #", "Wall Thickness", "Diameter"};
  // 0.7 inch columns: 0.675 inch of room, five bold characters.
  std::vector<float> widths{0.0f, 0.7f, 0.7f};
  Print_Grid_Header(grid, 3.0f, 0.2f, 1.0f, 0.025f, 2, 1, widths, 1, 0, 1);
  Print_Grid_Header(grid, 5.0f, 0.2f, 1.0f, 0.025f, 2, 0, widths, 1, 0, 1);
  auto texts = test::Texts_Of(surface.Pages());
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "Wall ");
  EXPECT_EQ(texts[1].text, "Thick");
  EXPECT_NEAR(texts[1].y, 3.2, 1e-6);
  EXPECT_NEAR(texts[1].x, 1.025, 1e-6);
  EXPECT_EQ(texts[2].text, "Diame");  // one word: cut on one line
  EXPECT_NEAR(texts[2].x, 1.725, 1e-6);
  EXPECT_EQ(texts[3].text, "Wall ");  // one-line headings are cut from the right
  EXPECT_TRUE(texts[0].bold);
  EXPECT_FALSE(surface.Bold());
}

TEST_F(Grid_Print, TitleAndFooter) {
  float pad, gap, h, left, top, height, width;
  std::int16_t rows;
  Begin_Grid_Print(pad, gap, h, left, top, height, width, rows);
  surface.End_Doc(false);
  Print_Grid_Title("Pipe Properties Table", 1);
  Print_Grid_Footer("Page 1 Of 3");
  auto texts = test::Texts_Of(surface.Pages());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Pipe Properties Table");
  EXPECT_TRUE(texts[0].bold);
  EXPECT_DOUBLE_EQ(texts[0].y, 1.0);
  EXPECT_EQ(texts[1].text, "Mervane 5.0 Revision: 070 - April 23, 2018");
  EXPECT_NEAR(texts[1].y, 9.8, 1e-6);
  EXPECT_NEAR(texts[2].x + 0.1 * 11, 7.5, 1e-6);
}

}  // namespace
}  // namespace kx
