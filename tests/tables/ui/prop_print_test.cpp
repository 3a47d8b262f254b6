// Table printing on the recording surface (pages, bands, footers, ruling, cut cells, the
// errors) and through the editor to the PDF printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QTabWidget>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/fake_surface.h"
#include "report/qt/printers.h"
#include "support/pdf_text.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/screens/prop_print.h"
#include "tables/screens/view_prop.h"

namespace kx {
namespace {

std::string Label(const char* prefix, int n) {
  std::string s = prefix;
  s += std::to_string(n);
  return s;
}

// A table of `cols` columns of `width` twips and `rows` records; the fake surface prints a
// character 0.1 inch wide, so a ratio of 1 inch per 1440 twips comes from a 52-letter sample
// of 5.2 x 1440 twips.
struct Plain_Grid : Print_Grid_Source {
  Table_Grid grid;
  Plain_Grid(int rows, int cols, int width) {
    grid.Set_Cols(cols);
    grid.Set_Rows(rows + 1);
    for (int c = 0; c < cols; ++c) {
      grid.Cell(0, c) = c == 0 ? std::string("Rec #") : Label("Col", c);
      grid.widths[static_cast<size_t>(c)] = width;
    }
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c < cols; ++c) grid.Cell(r, c) = Label("r", r) + Label("c", c);
  }
  double Column_Width_Twips(int c) const override { return grid.widths[static_cast<size_t>(c)]; }
  double Row_Height_Twips(int) const override { return 240; }
  std::string Cell_Text(int r, int c) const override { return grid.Cell(r, c); }
};

struct Prop_Print : ::testing::Test {
  test::Scripted_Messenger msg;
  test::Fake_Surface surface;
  int flag = 0;
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    test::Reset_Report_Hooks();  // the print's questions reach the scripted messenger
    Hooks().date_text = [] { return std::string("12/17/2026"); };
  }
  void TearDown() override {
    test::Reset_Report_Hooks();
  }
  bool Print(const Plain_Grid& g) {
    Table_Print_Job job;
    job.caption = "Valve";
    job.file = "/p/valve.vpf";
    job.grid = &g;
    job.aligns.assign(static_cast<size_t>(g.grid.Cols()), Cell_Align::Left);
    job.cols = g.grid.Cols();
    job.rows = g.grid.Rows();
    job.screen_sample_twips = 5.2 * 1440;
    return Print_Data(job, 1, flag);
  }
  static int Count_Of(const std::vector<std::string>& texts, const std::string& t) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), t));
  }
};

TEST_F(Prop_Print, FortyFiveRecordsOnTwoPagesWithEmptyRuledRows) {
  Plain_Grid g(45, 4, 1440);
  EXPECT_TRUE(Print(g));
  const auto& doc = surface.Last_Document();
  ASSERT_TRUE(surface.Last_Kept());
  ASSERT_EQ(doc.size(), 2u);  // 9 printable inches / 0.2 - 5 = 40 rows a page
  auto texts = test::Strings_Of(doc);
  EXPECT_EQ(Count_Of(texts, "12/17/2026 - Page 1"), 1);
  EXPECT_EQ(Count_Of(texts, "12/17/2026 - Page 2"), 1);
  EXPECT_EQ(Count_Of(texts, "Valve Properties File: /p/valve.vpf"), 2);
  EXPECT_EQ(test::Find_Text(doc, "r41c1").page, 1);
  EXPECT_EQ(test::Find_Text(doc, "45").page, 1);
  // The second page is ruled for 40 rows although it holds 5 records.
  int rules = 0;
  for (const Draw_Op& op : doc[1].ops)
    if (op.kind == Draw_Op::Kind::Line && op.y == op.y2) ++rules;
  EXPECT_EQ(rules, 42);  // the top rule, under the header, and one under each of 40 rows
}

TEST_F(Prop_Print, WideTablesPrintInBandsThatRepeatColumnZero) {
  Plain_Grid g(45, 5, 2880);  // 2.039 inches a column on 6.5 printable inches: two bands
  msg.Answer(Msg_Answer::Yes);  // wider than the page: print in bands
  EXPECT_TRUE(Print(g));
  const auto texts = test::Strings_Of(surface.Last_Document());
  for (const char* page : {"12/17/2026 - Page 1.1", "12/17/2026 - Page 1.2", "12/17/2026 - Page 2.1",
                           "12/17/2026 - Page 2.2"})
    EXPECT_EQ(Count_Of(texts, page), 1) << page;
  EXPECT_EQ(Count_Of(texts, "Rec #"), 4);
  EXPECT_EQ(Count_Of(texts, "1"), 2);  // record 1 on both bands of page 1
  EXPECT_EQ(surface.Last_Document().size(), 4u);
}

TEST_F(Prop_Print, NarrowColumnsAreLeftOutAndLongTextsCut) {
  Plain_Grid g(1, 4, 1440);
  g.grid.widths[2] = 119;
  g.grid.Cell(1, 3) = "a text far wider than its column";
  EXPECT_TRUE(Print(g));
  const auto texts = test::Strings_Of(surface.Last_Document());
  EXPECT_EQ(Count_Of(texts, "r1c2"), 0);
  EXPECT_EQ(Count_Of(texts, "Col2"), 0);
  EXPECT_EQ(Count_Of(texts, "a text far wider than its column"), 0);
  EXPECT_EQ(Count_Of(texts, "a text far"), 1);  // cut to the 1.014 in inside the pad
}

TEST_F(Prop_Print, NoRoomForARowIsAPrintErrorAndNothingPrints) {
  Print_Settings()[1] = 72.0;
  Print_Settings()[2] = 5.0;  // top margin
  Print_Settings()[3] = 5.0;  // bottom margin: 1 printable inch gives no row
  Plain_Grid g(3, 3, 1440);
  EXPECT_TRUE(Print(g));
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Print Error - Error Code:11..."}));
  EXPECT_FALSE(surface.Last_Kept());
  EXPECT_EQ(surface.emitted, 0);
}

TEST_F(Prop_Print, WidthQuestionNoAndCancelAndPrinterFaultRetry) {
  Plain_Grid g(2, 6, 2880);
  msg.Answer(Msg_Answer::No);
  EXPECT_FALSE(Print(g));
  EXPECT_EQ(flag, 0);
  msg.Answer(Msg_Answer::Cancel);
  EXPECT_FALSE(Print(g));
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(surface.emitted, 0);

  Plain_Grid small(2, 3, 1440);
  msg.Clear();
  surface.fail_at = surface.steps + 30;
  msg.Answer(Msg_Answer::Retry);
  EXPECT_TRUE(Print(small));
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{"Print Error - Error Code:482..."}));
  EXPECT_EQ(surface.emitted, 1);
}

// Through the editor to the PDF printer, read back as text.
TEST(Prop_Print_Pdf, TheEditorPrintsTheCurrentTabToPdf) {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  test::Scripted_Dialogs dialogs;
  Folder_Set saved = Folders();
  Reset_Form_Registry();
  Folders().Properties_Dir = dir.File("");
  Folders().Ini_Dir = dir.File("");
  Table_Tab valve;
  Make_Header(Table_Kind::Valve, valve.grid);
  valve.grid.Set_Rows(3);
  valve.grid.Cell(1, table_col::Code) = "GATE-2";
  valve.grid.Cell(2, table_col::Code) = "BALL-4";
  test::Write_Bytes(Prop_Table_Path(Table_Kind::Valve), Table_File_Bytes(Table_Kind::Valve, valve, 1, 2));
  test::Default_Print_Settings();
  Print_Settings()[9] = 1.0;  // landscape: the valve columns fit
  Settings().Printer_Name = Pdf_Printer_Name;
  ASSERT_TRUE(Select_Current_Printer(Pdf_Printer_Name));
  Pdf_Output_File() = dir.File("valve.pdf");
  DLL_PRINT::Set_Library_Dir(test::Program_Dir());

  auto* w = static_cast<ViewProp*>(Create_ViewProp());
  w->TB->setCurrentIndex(3);
  msg.Clear();
  msg.Answer(Msg_Answer::No);  // only the current tab
  msg.Answer(Msg_Answer::Yes); // print in bands if it is wider than the page
  w->Print_Data_Loop();
  EXPECT_FALSE(w->Printing_Report);
  delete w;
  ASSERT_TRUE(std::filesystem::exists(dir.File("valve.pdf")));
  const std::string text = test::Pdf_Text(dir.File("valve.pdf"));
  EXPECT_NE(text.find("Valve Properties File:"), std::string::npos) << text;
  EXPECT_NE(text.find("GATE-2"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 1"), std::string::npos) << text;
  Hooks() = {};
  Folders() = saved;
}

}  // namespace
}  // namespace kx
