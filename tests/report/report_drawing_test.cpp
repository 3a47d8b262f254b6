// A screen's drawing as a report section: the blinking paused around it, a drawing that cannot
// be printed shown as its own error, and the run around it printing on to end as a printing
// error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dll_print.h"
#include "fake_surface.h"
#include "report/engine/report.h"
#include "report/engine/report_drawing.h"
#include "report/engine/report_steps.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

class Drawing_Section_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    test::Reset_Report_Hooks();
    Hooks().date_text = [] { return std::string("12/17/2026"); };
    Hooks().process_events = [this] { order.push_back("events"); };
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
  }
  void TearDown() override {
    test::Reset_Report_Hooks();
  }

  // A frame 1440 twips wide holding one label; `width` 0 leaves it nothing to scale by.
  Drawing_Section Section(double width) {
    Drawing_Section s;
    s.make = [this, width] {
      order.push_back("make");
      Report_Drawing d;
      d.width_twips = width;
      d.height_twips = 720;
      d.texts = {{0, 0, "Label"}};
      return d;
    };
    s.pause = [this] { order.push_back("pause"); };
    s.resume = [this] { order.push_back("resume"); };
    return s;
  }

  // A report of a line, the section and a line after it.
  int Run(const Drawing_Section& section) {
    Report_Run run(Prompt_Check_Printer);
    if (run.Begin()) {
      Report_Steps p(run);
      p.Field("Before", "1");
      p.Part([&](std::int16_t& page) { return Print_Drawing_Section(section, page); });
      p.Field("After", "2");
    }
    return run.Finish();
  }

  // The calls from the pause on (the run lets window events run at its own steps too).
  std::vector<std::string> Section_Order() const {
    std::vector<std::string> calls(std::find(order.begin(), order.end(), "pause"), order.end());
    calls.resize(std::min<size_t>(calls.size(), 4));
    return calls;
  }

  std::vector<std::string> order;
  test::Scripted_Messenger messages;
  test::Fake_Surface surface;
};

TEST_F(Drawing_Section_Test, TheDrawingIsTakenWhileTheBlinkingIsPaused) {
  EXPECT_EQ(Run(Section(1440)), Status_Printed);
  EXPECT_EQ(Section_Order(), (std::vector<std::string>{"pause", "events", "make", "resume"}));
  EXPECT_TRUE(messages.Texts().empty());
  const auto texts = test::Strings_Of(surface.Last_Document());
  for (const char* t : {"Schematic...", "Label", "After: 2"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST_F(Drawing_Section_Test, AFailedDrawingSaysSoAndTheReportEndsAsAPrintingError) {
  Drawing_Section section = Section(0);
  section.heading = "Layout...";
  EXPECT_EQ(Run(section), Status_Not_Set_Up);
  EXPECT_EQ(Section_Order(), (std::vector<std::string>{"pause", "events", "make", "resume"}));  // resumed all the same
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error Printing Layout...", "Error Printing..."}));
  EXPECT_TRUE(surface.Last_Kept());  // the rest of the report printed
  const auto texts = test::Strings_Of(surface.Last_Document());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "After: 2"), texts.end());

  // Without a drawing, or without the blinking to pause, the section fails alone.
  order.clear();
  std::int16_t page = 1;
  ASSERT_EQ(Begin_Print(), -1);
  EXPECT_FALSE(Print_Drawing_Section({}, page));
  EXPECT_EQ(Report_Dialog_Flag(), -1);
  surface.End_Doc(false);
}

}  // namespace
}  // namespace kx
