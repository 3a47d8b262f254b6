// Each station's shipped sample as a new user meets it: opened from its file through Open over
// a new install's tables and last inputs, calculated, it shows a station that holds (no result
// in red, no page marked "***Error***"), and its strength grid finds the sample's steel pipe and
// works its Barlow row in every section that has one.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/frame/controls.h"
#include "common/number_entry.h"
#include "stations/screens/design_grid.h"
#include "station_sample_world.h"

namespace kx {
namespace {

class Station_Samples : public ::testing::TestWithParam<std::string> {
 protected:
  Station_Screen* Open_Sample() { return world.Open_Sample(GetParam()); }

  test::Station_Sample_World world;
  test::Scripted_Messenger& messenger = world.messenger;
};

TEST_P(Station_Samples, CalculatesAStationThatHoldsAndWorksItsSteelPipe) {
  Station_Screen* s = Open_Sample();
  ASSERT_TRUE(s) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  for (const Field_Spec& f : s->Spec().fields) {
    if (const QWidget* w = Find_Control(s, Role::DAT, f.dat)) {
      EXPECT_FALSE(s->Shown_Red(w)) << "DAT " << f.dat << " " << f.caption << " " << Control_Text(w);
    }
  }
  for (size_t page = 0; page < s->Tab_Error_Flags.size(); ++page)
    EXPECT_EQ(s->Tab_Error_Flags[page], 0) << "page " << page << " marked in error";
  for (const auto& [control, flags] : s->Inner_Tab_Error_Flags)
    for (size_t page = 0; page < flags.size(); ++page)
      EXPECT_EQ(flags[page], 0) << "stage " << control << " page " << page << " marked in error";

  // Every section's steel row: the sample's 2 in standard pipe (2.375 x 0.154 in) needs
  // S = P D / (2 t F) at its section's design pressure (a closed relief valve's stack none).
  if (GetParam() == "CalcRegRlf2Cut") return;  // a station without a design page
  const Design_Table* grid = s->Design(1);
  ASSERT_TRUE(grid);
  int steel_rows = 0;
  for (int row = 1; row <= grid->Rows().Rows(); ++row) {
    if (grid->Rows().Row(row)->kind != Design_Item::Steel_Pipe) continue;
    ++steel_rows;
    const std::string required = grid->Cell(row, 4);
    SCOPED_TRACE(grid->Cell(row, 0) + " " + grid->Cell(row, 1) + ": " + required);
    EXPECT_EQ(required.find("No Steel Pipe"), std::string::npos);
    EXPECT_TRUE(required.ends_with(" Psi"));
    EXPECT_GE(Text_To_Value(required), 0);
    if (grid->Cell(row, 0) != "Stack:") {
      EXPECT_GT(Text_To_Value(required), 0);
    }
  }
  EXPECT_GT(steel_rows, 0);
}

// The two-stage sample's pages marked in error as its styles are calculated one after another
// (a new install flashes them): Failed Single marks none; Failed Double marks Compliance alone,
// where its red values are (relief valve 2's 55,786.4 Cfh under regulator 2's 57,960.1, the
// second intermediate and the outlet above their MAOP); picking Failed Single again clears the
// marks and captions, and its calculation marks none.
TEST(Two_Stage_Sample_Pages, OnlyRedResultsMarkAPageAndAStylePickClearsTheMarks) {
  test::Station_Sample_World world;
  ASSERT_EQ(Pref_Option(5), 1);
  Station_Screen* s = world.Open_Sample("CalcRegRlf2Cut");
  ASSERT_TRUE(s);
  QComboBox* style = s->DAT_LST(30);
  ASSERT_TRUE(style);
  auto marked = [&] {
    std::vector<int> pages;
    for (size_t page = 0; page < s->Tab_Error_Flags.size(); ++page)
      if (s->Tab_Error_Flags[page] != 0) pages.push_back(static_cast<int>(page));
    return pages;
  };
  auto captions_plain = [&] {
    const QTabWidget* tb = s->Outer_Tabs();
    for (int i = 0; tb && i < tb->count(); ++i)
      if (tb->tabText(i) == "***Error***") return false;
    return true;
  };
  style->setCurrentIndex(0);  // Failed Single
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(marked(), std::vector<int>{});
  style->setCurrentIndex(1);  // Failed Double
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(marked(), std::vector<int>{4});
  EXPECT_TRUE(s->Shown_Red(s->DAT(322)));
  style->setCurrentIndex(0);
  EXPECT_EQ(marked(), std::vector<int>{});
  EXPECT_TRUE(captions_plain());
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(marked(), std::vector<int>{});
  EXPECT_TRUE(captions_plain());
}

INSTANTIATE_TEST_SUITE_P(Stations, Station_Samples,
                         ::testing::Values("CalcMonitor", "CalcRegRlf", "CalcRegRlfRlf", "CalcRegRlf2Cut"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
