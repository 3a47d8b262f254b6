// The page layer on a recording surface: set-up, title, footer, page breaks, status and the
// error prompt.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/dll_print.h"
#include "fake_surface.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "support/show_found.h"

namespace kx {
namespace {

using test::Fake_Surface;
using test::Find_Text;
using test::Strings_Of;
using test::Texts_Of;

class Report_Page : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    test::Reset_Report_Hooks();
    Hooks().date_text = [] { return std::string("12/16/2026"); };
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
  }
  void TearDown() override {
    test::Reset_Report_Hooks();
  }

  // A report of `fields` field lines through the template.
  int Run_Report(int fields, const std::string& prompt = Prompt_Check_Printer) {
    Report_Run run(prompt);
    if (run.Begin()) {
      run.Step([&] { Print_Title("Average Temperature Calculation", "Test Title", run.Page()); });
      run.Step([&] { Print_Project(1, "P-1", "Me", "You", run.Page()); });
      for (int i = 0; i < fields; ++i)
        run.Step([&, i] { Print_Field("Line " + std::to_string(i), "v", run.Page()); });
    }
    return run.Finish();
  }

  test::Scripted_Messenger messages;
  Fake_Surface surface;
};

TEST_F(Report_Page, BeginPrintMeasuresThePageFromTheSheetEdge) {
  ASSERT_EQ(Begin_Print(), -1);
  const auto& g = Page_Geometry();
  EXPECT_FLOAT_EQ(g.Margin_Left, 1.0f);
  EXPECT_FLOAT_EQ(g.Print_Width, 6.5f);
  EXPECT_FLOAT_EQ(g.Print_Height, 9.0f);
  EXPECT_FLOAT_EQ(g.Col_Half, 4.25f);
  EXPECT_FLOAT_EQ(g.Col_Third_2, 1.0f + 13.0f / 3);
  EXPECT_FLOAT_EQ(g.Right_X, 7.4f);
  EXPECT_FLOAT_EQ(g.Page_Bottom_Y, 10.0f - 0.4f);  // two line heights above the footer
  // 150 / 600 and 120 / 600 dots: the printable area's corner.
  EXPECT_DOUBLE_EQ(surface.Scale_Left(), 0.25);
  EXPECT_FLOAT_EQ(static_cast<float>(surface.Scale_Top()), 0.2f);
  EXPECT_TRUE(surface.Transparent());

  // 2.54 cm margins give the same page as 1 inch.
  for (int i = 2; i <= 5; ++i) Print_Settings()[static_cast<size_t>(i)] = 2.54;
  Print_Settings()[8] = std::string("cm");
  ASSERT_EQ(Begin_Print(), -1);
  EXPECT_NEAR(Page_Geometry().Print_Width, 6.5f, 1e-5);
  EXPECT_NEAR(Page_Geometry().Page_Bottom_Y, 9.6f, 1e-5);
}

TEST_F(Report_Page, AFontThePrinterLacksKeepsThePrinterFont) {
  surface.Set_Font("Courier", 12);
  surface.missing_fonts = {"Nofont"};
  Print_Settings()[0] = std::string("Nofont");
  ASSERT_EQ(Begin_Print(), -1);
  EXPECT_EQ(surface.Font_Name(), "Courier");
}

TEST_F(Report_Page, OnePageReportHasTitleBorderAndOnlyFooter) {
  ASSERT_EQ(Run_Report(3), Status_Printed);
  EXPECT_TRUE(messages.Shown().empty());
  ASSERT_EQ(surface.emitted, 1);
  const auto& doc = surface.Last_Document();
  ASSERT_EQ(doc.size(), 1u);
  auto title = Find_Text(doc, "Average Temperature Calculation: Test Title");
  EXPECT_TRUE(title.bold);
  EXPECT_DOUBLE_EQ(title.x, 1.0);
  EXPECT_DOUBLE_EQ(title.y, 1.0);
  // Project block one empty line below the title line, at the field indent.
  auto project = Find_Text(doc, "Project Identification: P-1");
  EXPECT_NEAR(project.y, 1.4, 1e-6);
  EXPECT_NEAR(project.x, 1.2, 1e-6);
  // Footer on the line at Margin_Top + Print_Height, page text ending at Right_X.
  auto left = Find_Text(doc, "Mervane 5.0 Revision: 070 - April 23, 2018");
  EXPECT_NEAR(left.y, 10.0, 1e-6);
  EXPECT_NEAR(left.x, 1.1, 1e-6);
  const std::string right = "Page No 1 (Only),  Date: 12/16/2026";
  auto page_text = Find_Text(doc, right);
  ASSERT_EQ(page_text.page, 0);
  EXPECT_NEAR(page_text.x + 0.1 * right.size(), 7.4, 1e-5);
  // The border: width 3, from below the title line, Print_Width by Print_Height.
  int borders = 0;
  for (const Draw_Op& op : doc[0].ops)
    if (op.kind == Draw_Op::Kind::Rect) {
      ++borders;
      EXPECT_EQ(op.line_width, 3);
      EXPECT_NEAR(op.y, 1.2, 1e-6);
      EXPECT_NEAR(op.x2 - op.x, 6.5, 1e-5);
      EXPECT_NEAR(op.y2 - op.y, 9.0, 1e-5);
    }
  EXPECT_EQ(borders, 1);
}

TEST_F(Report_Page, LongReportBreaksAtPageBottomAndNumbersItsPages) {
  Print_Settings()[6] = 0.0;  // no border
  ASSERT_EQ(Run_Report(120), Status_Printed);
  const auto& doc = surface.Last_Document();
  ASSERT_GE(doc.size(), 3u);
  int last = static_cast<int>(doc.size());
  for (int p = 0; p < last; ++p) {
    std::string expected = "Page No " + std::to_string(p + 1) +
                           (p + 1 == last ? " (Last)" : "") + ",  Date: 12/16/2026";
    EXPECT_EQ(Find_Text(doc, expected).page, p) << expected;
    for (const Draw_Op& op : doc[static_cast<size_t>(p)].ops) {
      EXPECT_NE(op.kind, Draw_Op::Kind::Rect);
      // Body lines never start at or below the page-break line.
      if (op.kind == Draw_Op::Kind::Text && op.text.rfind("Line ", 0) == 0) {
        EXPECT_LT(op.y, Page_Geometry().Page_Bottom_Y) << op.text;
      }
    }
  }
  auto continued = Texts_Of(doc);
  int continuation_titles = 0;
  for (const auto& t : continued)
    if (t.text == "Report: Continued...") {
      ++continuation_titles;
      EXPECT_DOUBLE_EQ(t.y, 1.0);
      EXPECT_GT(t.page, 0);
    }
  EXPECT_EQ(continuation_titles, last - 1);
  // The body resumes one empty line below the continuation title.
  auto first_on_page_2 = std::find_if(continued.begin(), continued.end(), [](const auto& t) {
    return t.page == 1 && t.text.rfind("Line ", 0) == 0;
  });
  ASSERT_NE(first_on_page_2, continued.end());
  EXPECT_NEAR(first_on_page_2->y, 1.4, 1e-6);
}

TEST_F(Report_Page, LineExactlyAtPageBottomGoesToTheNextPage) {
  ASSERT_EQ(Begin_Print(), -1);
  std::int16_t page = 1;
  surface.Y = Page_Geometry().Page_Bottom_Y - 0.001;
  Print_Field("Above", "1", page);
  EXPECT_EQ(page, 1);
  surface.Y = Page_Geometry().Page_Bottom_Y;
  Print_Field("At", "2", page);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(Find_Text(surface.Pages(), "At: 2").page, 1);
  EXPECT_EQ(Find_Text(surface.Pages(), "Page No 1,  Date: 12/16/2026").page, 0);
}

TEST_F(Report_Page, FooterPageTexts) {
  struct Case {
    std::int16_t page;
    int no_date;
    std::string text;
  } cases[] = {
      {-1, 0, "Page No 1 (Only),  Date: 12/16/2026"},
      {-4, 0, "Page No 4 (Last),  Date: 12/16/2026"},
      {3, 0, "Page No 3,  Date: 12/16/2026"},
      {0, 0, ",  Date: 12/16/2026"},
      {0, 1, ""},
      {-2, 1, "Page No 2 (Last)"},
  };
  for (const Case& c : cases) {
    Footer_No_Date() = static_cast<std::int16_t>(c.no_date);
    EXPECT_EQ(Footer_Page_Text(c.page), c.text);
  }
  Footer_No_Date() = 0;
}

TEST_F(Report_Page, MissingPrinterLibraryGivesErrorPrintingAndPrintsNothing) {
  test::Temp_Dir empty;
  DLL_PRINT::Set_Library_Dir(empty.Path());
  EXPECT_EQ(Run_Report(2), Status_Not_Set_Up);
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Error Printing..."});
  EXPECT_EQ(messages.Last().title, "Mervane Error...");
  EXPECT_EQ(messages.Last().icon, Msg_Icon::Error);
  EXPECT_EQ(surface.emitted, 0);
  EXPECT_TRUE(Strings_Of(surface.Last_Document()).empty());
}

TEST_F(Report_Page, NoPrinterGivesErrorPrinting) {
  surface.has_printer = false;
  EXPECT_EQ(Run_Report(1), Status_Not_Set_Up);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error Printing..."});
}

TEST_F(Report_Page, RetryRepeatsOnlyTheFailedStep) {
  surface.fail_at = 12;  // a step of the body fails once
  messages.Answer(Msg_Answer::Retry);
  ASSERT_EQ(Run_Report(5), Status_Printed);
  ASSERT_EQ(messages.Shown().size(), 1u);
  const Msg_Request& prompt = messages.Shown()[0];
  EXPECT_EQ(prompt.text, "Error Printing - Check Printer And Connections, And Try Again...");
  EXPECT_EQ(prompt.title, "Mervane Error...");
  EXPECT_EQ(prompt.icon, Msg_Icon::Warning);
  EXPECT_EQ(prompt.buttons, Msg_Buttons::RetryCancel);
  EXPECT_EQ(surface.emitted, 1);
  // Every line printed once.
  auto texts = Strings_Of(surface.Last_Document());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Line " + std::to_string(i) + ": v"), 1);
}

TEST_F(Report_Page, CancelAtThePromptEndsWithoutMessageAndKeepsNoDocument) {
  surface.fail_at = 10;
  surface.fail_times = 100;
  messages.Answer(Msg_Answer::Cancel);
  EXPECT_EQ(Run_Report(20, Prompt_Unknown_Error), Status_Prompt_Canceled);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unknown Printing Error..."});
  EXPECT_EQ(Report_Dialog_Flag(), -1);
  EXPECT_EQ(surface.emitted, 0);
  EXPECT_EQ(surface.discarded, 1);
  EXPECT_FALSE(surface.Last_Kept());
}

TEST_F(Report_Page, FailureSendingTheDocumentIsNotReportedAsPrinted) {
  surface.fail_on_emit = true;
  messages.Answer(Msg_Answer::Cancel);
  EXPECT_EQ(Run_Report(2), Status_Prompt_Canceled);
  EXPECT_EQ(messages.Texts().size(), 1u);
  EXPECT_FALSE(surface.Last_Kept());
  EXPECT_EQ(surface.discarded, 1);
}

TEST_F(Report_Page, GivingUpTheDocumentTriesTwiceThenEndsAsAPrintingError) {
  // After Cancel at the prompt: one fault giving the pages up is tried again quietly.
  surface.fail_at = 10;
  surface.fail_times = 100;
  surface.fail_discards = 1;
  messages.Answer(Msg_Answer::Cancel);
  EXPECT_EQ(Run_Report(20), Status_Prompt_Canceled);
  EXPECT_EQ(messages.Texts().size(), 1u);  // the one prompt
  EXPECT_EQ(surface.discarded, 2);
  // A second fault ends the run with "Error Printing...", never a loop of prompts.
  messages.Clear();
  surface.steps = 0;
  surface.fail_times = 100;
  surface.fail_discards = 5;
  messages.Answer(Msg_Answer::Cancel);
  EXPECT_EQ(Run_Report(20), Status_Not_Set_Up);
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{"Error Printing - Check Printer And Connections, And Try Again...",
                                      "Error Printing..."}));
  EXPECT_EQ(surface.discarded, 4);
  // The printer not set up: no prompt at all, the same end.
  messages.Clear();
  surface.has_printer = false;
  surface.fail_discards = 5;
  EXPECT_EQ(Run_Report(2), Status_Not_Set_Up);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error Printing..."});
}

TEST_F(Report_Page, CancelNoticedAfterTheLastPageGivesCanceledByUser) {
  Hooks().process_events = [] { Report_Dialog_Flag() = -1; };
  EXPECT_EQ(Run_Report(2), Status_Canceled);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Printing Canceled By User..."});
  EXPECT_EQ(surface.emitted, 0);
}

// A title too long for its line wraps at word breaks, keeping every word, and what prints
// below the title starts below its last line; a word longer than a whole line is cut before
// Right_X.
TEST_F(Report_Page, TitleTooLongWrapsAndAWordTooLongIsCut) {
  ASSERT_EQ(Begin_Print(), -1);
  Print_Title("Kind", "one two three four five six seven eight nine ten eleven twelve thirteen", 1);
  Print_Below_Title();
  std::int16_t page = 1;
  Print_Field("Next", "", page);
  auto texts = Texts_Of(surface.Pages());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text + " " + texts[1].text,
            "Kind: one two three four five six seven eight nine ten eleven twelve thirteen");
  for (size_t i = 0; i < 2; ++i) EXPECT_LE(texts[i].x + 0.12 * texts[i].text.size(), 7.4 + 1e-9);
  EXPECT_NEAR(texts[1].y - texts[0].y, 0.2, 1e-9);
  EXPECT_NEAR(texts[2].y - texts[1].y, 0.2, 1e-9);  // the line below the title's last
  // The border starts below the title's last line, not across it, and ends where a one-line
  // title's border ends.
  const auto& ops = surface.Pages().back().ops;
  const auto border = std::find_if(ops.begin(), ops.end(), [](const Draw_Op& op) { return op.kind == Draw_Op::Kind::Rect; });
  ASSERT_NE(border, ops.end());
  EXPECT_NEAR(border->y, texts[1].y + 0.2, 1e-9);
  const auto& g = Page_Geometry();
  EXPECT_NEAR(border->y2, g.Margin_Top + 0.2 + g.Print_Height, 1e-6);

  surface.End_Doc(false);
  ASSERT_EQ(Begin_Print(), -1);
  Print_Title("K", std::string(100, 'x'), 1);
  texts = Texts_Of(surface.Pages());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "K:");
  const auto& t = texts[1];
  EXPECT_LT(t.x + 0.12 * t.text.size(), 7.4 + 1e-9);
  EXPECT_GE(t.x + 0.12 * (t.text.size() + 1), 7.4 - 1e-9);
}

TEST_F(Report_Page, PageLayoutHandsOutSixValues) {
  Print_Settings()[5] = 0.5;
  ASSERT_EQ(Begin_Print(), -1);
  float l, r, t, b, w, h;
  Get_Page_Layout(l, r, t, b, w, h);
  EXPECT_FLOAT_EQ(l, 1);
  EXPECT_FLOAT_EQ(r, 0.5f);
  EXPECT_FLOAT_EQ(t, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(w, 7);
  EXPECT_FLOAT_EQ(h, 9);
}

}  // namespace
}  // namespace kx
