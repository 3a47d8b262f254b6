// The frame's tab pages with "<Back" / "Next>" and its flashing service, on a small screen
// declared here.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/calc_outcome.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

Screen_Spec Pages_Spec() {
  Screen_Spec s;
  s.form_number = 991;
  s.window_name = "CalcPagesTest";
  s.caption = "Pages...";
  s.title = "Pages";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 2;
  s.result_decimals_max = 100;
  s.tabs = {"&One", "&Two", "T&hree"};
  s.tab_navigation.first_command = 999;
  s.frames = {{0, "First...", 0}, {1, "Second...", 1}, {2, "Third...", 2}};
  s.fields = {{.dat = 0, .caption = "A:", .frame = 0},
              {.dat = 1, .caption = "B:", .frame = 1},
              {.dat = 2, .caption = "C:", .frame = 2},
              {.dat = 100, .caption = "Sum:", .frame = 2}};
  s.commands = {{0, Command::Calculate}, {8, Command::Clear}};
  return s;
}

// Refuses a missing B with the focus on it; otherwise adds the three.
class Pages_Screen : public Calc_Screen {
 public:
  Pages_Screen() : Calc_Screen(Pages_Spec()) {}
  using Calc_Screen::Add_Flasher;

 protected:
  void Run_Calculation(bool report) override {
    Calc_Outcome out;
    if (DAT(1)->text().isEmpty()) {
      out.Refuse("Unacceptable B Value...", Control_Ref{Role::DAT, 1});
    } else {
      out.Show_Value(100, Value_Of(0) + Value_Of(1) + Value_Of(2), 2);
      out.status = Calc_Outcome::Status::Done;
    }
    Show_Outcome(out, report);
  }
};

class Frame_Pages : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[3] = 1;  // tooltips shown
    Set_Flash_Clock_Maker([this] {
      auto clock = std::make_unique<Manual_Flash_Clock>();
      clocks.push_back(clock.get());
      return clock;
    });
  }
  void TearDown() override {
    if (screen) {
      screen->Cancel_Pressed = true;
      screen->close();
    }
    QApplication::processEvents();
    Pref_Options()[3] = 0;
    Set_Flash_Clock_Maker({});
  }
  Pages_Screen* Open() {
    auto* s = new Pages_Screen;
    s->Form_Load();
    Show_Child(s);
    QApplication::processEvents();
    screen = s;
    return s;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  QPointer<Pages_Screen> screen;
  std::vector<Manual_Flash_Clock*> clocks;
};

TEST_F(Frame_Pages, BackAndNextWrapAroundAndPassOverADisabledPage) {
  Pages_Screen* s = Open();
  QTabWidget* tb = s->TB();
  ASSERT_TRUE(tb);
  for (int cmd = 999; cmd <= 1004; ++cmd) {
    ASSERT_TRUE(s->CMD(cmd)) << cmd;
    EXPECT_EQ(s->CMD(cmd)->text(), cmd % 2 ? "<Back" : "Next>") << cmd;
    EXPECT_EQ(s->Page_Of(s->CMD(cmd)), (cmd - 999) / 2) << cmd;
  }
  EXPECT_EQ(s->CMD(999)->toolTip(), "Click To Display Previous Tab");
  EXPECT_EQ(s->CMD(1000)->toolTip(), "Click To Display Next Tab");
  tb->setCurrentIndex(0);
  const std::pair<int, int> clicks[] = {{999, 2}, {1004, 0}, {1000, 1}, {1002, 2}, {1003, 1}, {1001, 0}};
  for (auto [cmd, shown] : clicks) {
    QTest::mouseClick(s->CMD(cmd), Qt::LeftButton);
    EXPECT_EQ(tb->currentIndex(), shown) << cmd;
  }
  tb->setTabEnabled(1, false);
  QTest::mouseClick(s->CMD(1000), Qt::LeftButton);
  EXPECT_EQ(tb->currentIndex(), 2);
  QTest::mouseClick(s->CMD(1003), Qt::LeftButton);  // Back on the third page: over the second
  EXPECT_EQ(tb->currentIndex(), 0);
}

TEST_F(Frame_Pages, ARefusedInputShowsItsPage) {
  Pages_Screen* s = Open();
  s->TB()->setCurrentIndex(2);
  s->DAT(0)->setText("1");
  s->Calculate();
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unacceptable B Value...");
  EXPECT_EQ(s->TB()->currentIndex(), 1);
  EXPECT_EQ(s->Page_Of(s->DAT(1)), 1);
  EXPECT_EQ(s->Page_Of(s->CMD(0)), -1);  // the commands lie under the pages
}

TEST_F(Frame_Pages, AFlasherHidesOnTheFirstTickAndShowsOnTheSecond) {
  Pages_Screen* s = Open();
  Flasher* blink = s->Add_Flasher(400, false);
  ASSERT_FALSE(clocks.empty());
  Manual_Flash_Clock* clock = clocks.back();
  QLabel* item = s->LBL(0);
  ASSERT_TRUE(item);
  blink->Start_Blink(item);
  EXPECT_TRUE(clock->Running());
  EXPECT_EQ(clock->Interval(), 400);
  clock->Advance();
  EXPECT_TRUE(item->isHidden());
  clock->Advance();
  EXPECT_FALSE(item->isHidden());
  clock->Advance();
  blink->Stop();  // stopped while hidden: shown again
  EXPECT_FALSE(item->isHidden());
  EXPECT_FALSE(clock->Running());

  // While the condition holds; a tick after it fails ends the flash with the item shown.
  bool holds = true;
  blink->Start_Blink(item, [&holds] { return holds; });
  clock->Advance();
  holds = false;
  clock->Advance();
  EXPECT_FALSE(item->isHidden());
  EXPECT_FALSE(blink->Running());
}

TEST_F(Frame_Pages, ClearingTheResultsStopsOnlyTheFlashesThatBelongToThem) {
  Pages_Screen* s = Open();
  Flasher* results = s->Add_Flasher(800);
  Flasher* page = s->Add_Flasher(400, false);
  std::vector<bool> shown;
  results->Start([&shown](bool on) { shown.push_back(on); });
  page->Start_Blink(s->LBL(1));
  clocks[clocks.size() - 2]->Advance();
  QTest::keyClicks(s->DAT(0), "2");  // an edit clears the results
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  EXPECT_FALSE(results->Running());
  EXPECT_TRUE(page->Running());
  s->close();
  EXPECT_FALSE(page->Running());
}

}  // namespace
}  // namespace kx
