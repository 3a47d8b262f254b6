// Each station's shipped sample as a new user meets it: opened from its file through Open over
// a new install's tables and last inputs, calculated, it shows a station that holds (no result
// in red, no page marked "***Error***"), and its strength grid finds the sample's steel pipe and
// works its Barlow row in every section that has one.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/frame/controls.h"
#include "common/number_entry.h"
#include "stations/engine/two_stage_cases.h"
#include "stations/screens/design_grid.h"
#include "support/catalogue_cases.h"
#include "support/comma_locale.h"
#include "station_sample_world.h"

namespace kx {
namespace {

// Types `text` into a white cell as a user does: a click opens its editor, the old text is
// deleted, the new typed key by key and the editor closed with its text taken.
void Type_Into_Cell(Design_Table* table, int row, int col, const char* text) {
  table->Click_Cell(row, col);
  auto* editor = qobject_cast<QLineEdit*>(table->Open_Editor());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, QString::fromUtf8(text));
  table->Hide_Edit(true);
  ASSERT_EQ(table->Cell(row, col), text);
}

// Runs `check` on each station with a Design page, its sample opened in a new world, under the
// desktops the catalogue's tests use; `where` names the desktop and the station.
void On_Every_Design_Station(
    const std::function<void(const std::string& where, test::Station_Sample_World& world, Station_Screen* s)>& check) {
  const test::Desktop_Locale_Name* desktops[] = {nullptr, &test::German, &test::Turkish, &test::French, &test::Russian};
  for (const test::Desktop_Locale_Name* desktop : desktops) {
    std::optional<test::Comma_Locale> locale;
    if (desktop) locale.emplace(*desktop);
    for (const char* station : {"CalcMonitor", "CalcRegRlf", "CalcRegRlfRlf"}) {
      test::Station_Sample_World world;
      Station_Screen* s = world.Open_Sample(station);
      ASSERT_TRUE(s) << station;
      check(std::string(desktop ? desktop->name : "C") + ", " + station, world, s);
    }
  }
}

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

// A white cell of the operational limits is held to the rules of a field, from whichever page
// Calculate is pressed: a text that is not wholly one number, a magnitude no field shows, a flow
// below zero and a pressure below zero absolute are refused with the cell selected and named,
// never read as the number they start with; a number with blanks is one. (A limit's range the
// wrong way round is Station_Limits's; the strength grid's design factors, which refuse nothing,
// Station_Design_Factor's.)
TEST_P(Station_Samples, ADesignGridCellIsHeldToTheRulesOfAField) {
  if (GetParam() == "CalcRegRlf2Cut") GTEST_SKIP() << "a station without a design page";
  Station_Screen* s = Open_Sample();
  ASSERT_TRUE(s);
  struct Cell {
    int grid, row, col;
    const char* below;  // just outside its kind: a flow below zero, a pressure below zero absolute
  };
  const Cell cells[] = {{0, 1, 1, "-1"}, {0, 1, 2, "-1"}, {0, 2, 1, "-20"}, {0, 3, 2, "-20"}};
  for (Cell c : cells) {
    Design_Table* table = s->Design(c.grid);
    ASSERT_TRUE(table);
    ASSERT_EQ(s->Design(0)->Cell(2, 4), "Psi");  // the pressures' unit, gauge, as the sample has it
    for (const std::string text : {"1,5", "12abc", "1e308", "1e400", "0x10", c.below, " 0.5 "}) {
      for (const int page : {0, s->Parts().design_tab}) {
        SCOPED_TRACE("GRD " + std::to_string(c.grid) + " row " + std::to_string(c.row) + " column " +
                     std::to_string(c.col) + " = \"" + text + "\", Calculate on page " + std::to_string(page));
        s->Fill_Sample();
        const std::string was = table->Cell(c.row, c.col);
        // A number with blanks: the cell's own, where it has one (a limit stays within its range).
        table->Set_Cell(c.row, c.col, text == " 0.5 " && !was.empty() ? " " + was + " " : text);
        s->Show_Page(page);
        messenger.Clear();
        s->Calculate();
        if (text == " 0.5 ") {
          EXPECT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
        } else {
          EXPECT_FALSE(s->Results_Shown);
          ASSERT_FALSE(messenger.Shown().empty());
          EXPECT_EQ(messenger.Last().text.rfind("Unacceptable " + table->Cell(0, c.col) + " Value - ", 0), 0u)
              << messenger.Last().text;
          EXPECT_EQ(s->focusWidget(), table);
          EXPECT_EQ(table->currentRow(), c.row);
          EXPECT_EQ(table->currentColumn(), c.col);
        }
        table->Set_Cell(c.row, c.col, was);
      }
    }
  }
}

// The intended operational limits of each station's Design page, typed as a user types them into
// their cells on every desktop: a range the wrong way round is refused on the end typed (the
// Maximum where it alone was typed, else the Minimum), a pressure limit below the atmosphere on
// itself; a Maximum nothing like the station's values ("+5" Cfh) or of 0 ("-0") gives "N/C" for
// its share, never a share of a million per cent or more.
TEST(Station_Limits, ARangeTheWrongWayRoundOrALimitBelowTheAtmosphereIsRefusedOnItsCell) {
  struct Step {
    int row, col;
    const char* text;
    bool typed = true;  // else set as a file sets it
  };
  struct Row {
    std::vector<Step> steps;
    int row = 0, col = 0;  // the cell refused; 0: calculated
  };
  const Row rows[] = {
      {{{2, 1, "1000"}, {2, 2, "120"}}, 2, 1},  {{{3, 1, "1000"}, {3, 2, "45"}}, 3, 1},
      {{{2, 1, "1 000"}, {2, 2, "120"}}, 2, 1},  // grouped as some desktops group it, or no number: refused alike
      {{{2, 1, "50"}, {2, 2, "10"}}, 2, 1},     {{{2, 1, "100", false}, {2, 2, "1"}}, 2, 2},
      {{{1, 1, "1000", false}, {1, 2, "+5"}}, 1, 2}, {{{2, 1, ""}, {2, 2, "-1"}}, 2, 2},
      {{{3, 1, "-1"}}, 3, 1},                  {{{1, 1, ""}, {1, 2, "+5"}}},
      {{{1, 1, ""}, {1, 2, "-0"}}},
  };
  On_Every_Design_Station([&](const std::string& where, test::Station_Sample_World& world, Station_Screen* s) {
    Design_Table* table = s->Design(0);
    ASSERT_TRUE(table);
    std::vector<std::string> sample;  // the limits as the sample's file set them
    for (int row = 1; row < table->rowCount(); ++row)
      for (int col = 1; col <= 2; ++col) sample.push_back(table->Cell(row, col));
    for (const Row& r : rows) {
      std::string name = where;
      for (const Step& step : r.steps)
        name += ", (" + std::to_string(step.row) + "," + std::to_string(step.col) + ") \"" + step.text + "\"";
      SCOPED_TRACE(name);
      s->Fill_Sample();
      for (int row = 1, k = 0; row < table->rowCount(); ++row)
        for (int col = 1; col <= 2; ++col) table->Set_Cell(row, col, sample[static_cast<size_t>(k++)]);
      s->Show_Page(s->Parts().design_tab);
      for (const Step& step : r.steps) {
        if (!step.typed) {
          table->Set_Cell(step.row, step.col, step.text);
          continue;
        }
        ASSERT_NO_FATAL_FAILURE(Type_Into_Cell(table, step.row, step.col, step.text));
      }
      world.messenger.Clear();
      s->Calculate();
      if (r.row == 0) {
        ASSERT_TRUE(s->Results_Shown) << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
        const std::string share = table->Cell(1, 5);
        EXPECT_EQ(share, "N/C");
        continue;
      }
      EXPECT_FALSE(s->Results_Shown);
      ASSERT_FALSE(world.messenger.Shown().empty());
      EXPECT_EQ(world.messenger.Last().text, "Unacceptable " + table->Cell(0, r.col) + " Value - " +
                                                 table->Cell(r.row, 0).substr(0, table->Cell(r.row, 0).size() - 1) +
                                                 "...");
      EXPECT_EQ(s->focusWidget(), table);
      EXPECT_EQ(table->currentRow(), r.row);
      EXPECT_EQ(table->currentColumn(), r.col);
    }
  });
}

// A design factor typed into the strength grid as a user types it, on every desktop: any number
// above 0 derates the rating needed (a pipe's P D / (2 t F), a flange body's P / F), "72%" as
// 0.72; an empty cell, 0, a negative or a text that is no number counts as 1; none is refused,
// so a stored station with such a cell calculates as it is. Whatever is typed, the grid shows no
// figure of 16 digits: a rating too large for its cell (a factor of 1e-12) says "N/C".
TEST(Station_Design_Factor, AnyFactorAbove0DeratesTheRatingAndNoneRunsTo16Figures) {
  struct Row {
    const char* text;
    double factor;  // as the grid reads it; 0: a rating too large for its cell
  };
  const Row rows[] = {{"0.72", 0.72}, {"72%", 0.72}, {"1.5", 1.5}, {"72", 72}, {"0.05", 0.05}, {"1", 1},
                      {"0", 1},       {"-1", 1},     {"abc", 1},   {"12abc", 1}, {"", 1},      {"1e-12", 0}};
  On_Every_Design_Station([&](const std::string& where, test::Station_Sample_World& world, Station_Screen* s) {
    Design_Table* table = s->Design(Requirements_Grid);
    ASSERT_TRUE(table);
    // A pipe row and a flange-body row, the first of each that the sample specifies: a row of
    // "N/A" the calculation leaves as it is.
    std::vector<int> worked;
    for (const bool pipe : {true, false})
      for (int row = 1; row <= table->Rows().Rows(); ++row) {
        const Design_Item item = table->Rows().Row(row)->kind;
        const bool is_pipe = item == Design_Item::Steel_Pipe || item == Design_Item::Plastic_Pipe;
        if (is_pipe == pipe && item != Design_Item::Instrument && table->Cell(row, 3) != "N/A") {
          worked.push_back(row);
          break;
        }
      }
    ASSERT_EQ(worked.size(), 2u);
    for (const int row : worked) {
      const std::string was = table->Cell(row, 2);  // the sample's, which Fill_Sample leaves as it finds it
      double undivided = 0;                         // the rating needed at a factor of 1
      for (const bool first : {true, false})
        for (const Row& r : rows) {
          if (first != (std::string(r.text) == "1")) continue;
          table->Set_Cell(row, 2, was);
          SCOPED_TRACE(where + ", row " + std::to_string(row) + " \"" + r.text + "\"");
          s->Fill_Sample();
          s->Show_Page(s->Parts().design_tab);
          if (*r.text) {
            ASSERT_NO_FATAL_FAILURE(Type_Into_Cell(table, row, 2, r.text));
          } else {
            table->Set_Cell(row, 2, "");
          }
          world.messenger.Clear();
          s->Calculate();
          for (const std::string& f : test::Long_Figure_Faults(*s)) ADD_FAILURE() << f;
          ASSERT_TRUE(s->Results_Shown) << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
          const std::string needed = table->Cell(row, 4);
          if (r.factor == 0) {
            EXPECT_EQ(needed, "N/C");
            if (!table->Cell(row, 5).empty()) {
              EXPECT_EQ(table->Cell(row, 6), "N/C");
            }
            continue;
          }
          ASSERT_TRUE(needed.ends_with(" Psi")) << needed;
          const double value = Text_To_Value(needed);
          if (first) {
            undivided = value;
            ASSERT_GT(undivided, 0);
            continue;
          }
          // Each shown to 3 decimals: within the last decimal of each.
          EXPECT_NEAR(value, undivided / r.factor, 0.0005 + 0.0005 / r.factor) << needed;
        }
      table->Set_Cell(row, 2, was);
    }
  });
}

// A regulator set at or below the atmosphere drives no flow through the piping after it: in
// every style where it controls, its refusal is its own, on its field, never a shortage of the
// piping it starves. The two-stage station's regulators control in the normal styles and, the
// other failed, in the failed upstream (the second) and downstream (the first) styles; a failed
// regulator's set pressure drives nothing and keeps its checks.
TEST(Station_Set_Pressure, ARegulatorSetAtOrBelowTheAtmosphereIsRefusedOnItsSetPressure) {
  test::Station_Sample_World world;
  struct Row {
    const char* station;
    int dat;
    const char* refusal;
    std::vector<int> styles;  // the style codes where it controls; none: every style that refuses
  };
  using namespace two_stage;
  const Row rows[] = {
      {"CalcRegRlf", 6, "Unacceptable Regulator Set Pressure Value...", {}},
      {"CalcRegRlfRlf", 6, "Unacceptable Regulator Set Pressure Value...", {}},
      {"CalcRegRlf2Cut", 6, "Unacceptable First Stage Regulator Set Pressure Value...",
       {Normal_Both, Normal_Max, Failed_Downstream}},
      {"CalcRegRlf2Cut", 15, "Unacceptable Second Stage Regulator Set Pressure Value...",
       {Normal_Both, Normal_Max, Failed_Upstream}},
  };
  for (const Row& r : rows) {
    Station_Screen* s = world.Open_Sample(r.station);
    ASSERT_TRUE(s);
    QComboBox* style = s->Style_List();
    ASSERT_TRUE(style);
    for (int k = 0; k < style->count(); ++k) {
      const bool listed = std::ranges::find(r.styles, style->itemData(k).toInt()) != r.styles.end();
      if (!r.styles.empty() && !listed) continue;
      for (const char* value : {"0", "-1", ""}) {
        SCOPED_TRACE(std::string(r.station) + ", " + style->itemText(k).toStdString() + ", DAT " +
                     std::to_string(r.dat) + " \"" + value + "\"");
        s->Fill_Sample();
        style->setCurrentIndex(k);
        s->DAT(r.dat)->setText(QString::fromLatin1(value));
        world.messenger.Clear();
        s->Calculate();
        if (r.styles.empty() && s->Results_Shown) continue;  // a style that does not read it
        EXPECT_FALSE(s->Results_Shown);
        ASSERT_FALSE(world.messenger.Shown().empty());
        EXPECT_EQ(world.messenger.Last().text, r.refusal);
        EXPECT_EQ(s->focusWidget(), s->DAT(r.dat));
      }
    }
  }
}

// An inlet pressure range typed the wrong way round is refused on the end the user typed: the
// maximum typed under the sample's minimum, the minimum typed over its maximum; both typed, the
// minimum. (The samples' styles read both ends; no style of the two-stage station reads both, so
// there the range takes any order.)
TEST(Station_Inlet_Range, ARangeTheWrongWayRoundIsRefusedOnTheEndTyped) {
  test::Station_Sample_World world;
  for (const char* station : {"CalcRegRlf", "CalcRegRlfRlf"}) {
    Station_Screen* s = world.Open_Sample(station);
    ASSERT_TRUE(s);
    const auto type = [&](int dat, const char* text) {
      // On its page, as the user types it: a station takes input on its shown page only.
      for (QWidget* at = s->DAT(dat); at && at->parentWidget(); at = at->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(at->parentWidget() ? at->parentWidget()->parentWidget() : nullptr))
          tabs->setCurrentWidget(at);
      s->DAT(dat)->selectAll();
      QTest::keyClicks(s->DAT(dat), QString::fromLatin1(text));
    };
    struct Row {
      std::vector<std::pair<int, const char*>> typed;
      int focus;
    };
    for (const Row& r : {Row{{{2, "0"}}, 2}, Row{{{1, "100000"}}, 1}, Row{{{2, "0"}, {1, "1"}}, 1}}) {
      SCOPED_TRACE(std::string(station) + ", " + std::to_string(r.typed.size()) + " typed, focus DAT " +
                   std::to_string(r.focus));
      s->Fill_Sample();
      for (const auto& [dat, text] : r.typed) type(dat, text);
      world.messenger.Clear();
      s->Calculate();
      EXPECT_FALSE(s->Results_Shown);
      ASSERT_FALSE(world.messenger.Shown().empty());
      EXPECT_EQ(s->focusWidget(), s->DAT(r.focus)) << world.messenger.Last().text;
    }
  }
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
