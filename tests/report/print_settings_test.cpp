// printer.ini and the print settings: defaults, where the file is read from, short and
// odd files, and what the printer is given.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "support/show_found.h"

namespace kx {
namespace {

class Print_Settings_File : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Folders();
    Folders().Ini_Dir = ini.Path();
    Folders().App_Dir = app.Path();
    Print_Settings().fill(std::monostate{});
  }
  void TearDown() override { Folders() = saved; }

  Folder_Set saved;
  test::Temp_Dir ini, app;
  test::Scripted_Messenger messages;
};

const char* const Default_File =
    "Arial\r\n 10 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\nInches\r\n 0 \r\n 0 \r\n 0 \r\n"
    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

TEST_F(Print_Settings_File, NoFileGivesDefaultsAndWritingCreatesTheIniFoldersFile) {
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_EQ(Setting_Text(0), "Arial");
  EXPECT_EQ(Setting_Number(1), 10);
  EXPECT_EQ(Setting_Number(4), 1);
  EXPECT_EQ(Setting_Text(8), "Inches");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Print_Settings()[11]));
  ASSERT_TRUE(Print_Settings_IO(1, test::Show_Found().notices()));
  EXPECT_EQ(test::Read_Bytes(ini.File("printer.ini")), Default_File);
}

TEST_F(Print_Settings_File, ProgramFoldersFileIsReadUntilTheIniFolderHasOne) {
  test::Write_Bytes(app.File("printer.ini"),
                    "Times New Roman, Bold\r\n 12 \r\n 0.5 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 3 "
                    "\r\nMillimeter\r\n 1 \r\n 1 \r\n 2 \r\n 1 \r\n-3 \r\n 9 \r\n 0 \r\n");
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_EQ(Setting_Text(0), "Times New Roman, Bold");  // line 1 is read whole
  EXPECT_DOUBLE_EQ(Setting_Number(2), 0.5);
  EXPECT_EQ(Setting_Text(8), "Millimeter");
  EXPECT_EQ(Setting_Number(13), -3);
  Print_Settings()[1] = std::string("11");
  Print_Settings_IO(1, test::Show_Found().notices());
  Print_Settings()[1] = 99.0;
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_EQ(Setting_Number(1), 11);  // now the Ini folder's copy
  EXPECT_NE(test::Read_Bytes(ini.File("printer.ini")).find("\r\n 0.5 \r\n"), std::string::npos);
}

TEST_F(Print_Settings_File, ShortOrSplitFilesKeepWhatTheyDoNotHold) {
  test::Write_Bytes(ini.File("printer.ini"), "Arial\r\n 10 \r\n 2 \r\n 1 \r\n 1 \r\n");
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_EQ(Setting_Number(4), 1);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Print_Settings()[5]));
  EXPECT_EQ(Setting_Number(5), 0);  // empty: a right margin of 0

  // A comma in a numeric line splits it and shifts every later setting by one line.
  test::Write_Bytes(ini.File("printer.ini"), "Arial\r\n 10, 5 \r\n 2 \r\n");
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_EQ(Setting_Number(2), 5);
  EXPECT_EQ(Setting_Number(3), 2);
}

// A number no Single holds (the file's numbers are Singles) is no margin: the setting keeps its
// default, and no setting is ever written as a form its reader refuses ("INF").
TEST_F(Print_Settings_File, ANumberNoSingleHoldsKeepsTheDefaultAndIsNeverWritten) {
  test::Write_Bytes(ini.File("printer.ini"), "Arial\r\n 10 \r\n " + std::string(90, '4') + " \r\n-1e39 \r\n 2 \r\n");
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_EQ(Setting_Number(2), 1);
  EXPECT_EQ(Setting_Number(3), 1);
  EXPECT_EQ(Setting_Number(4), 2);
  Print_Settings()[5] = 1e300;
  ASSERT_TRUE(Print_Settings_IO(1, test::Show_Found().notices()));
  const std::string text = test::Read_Bytes(ini.File("printer.ini"));
  EXPECT_EQ(text.rfind("Arial\r\n 10 \r\n 1 \r\n 1 \r\n 2 \r\n 1 \r\n", 0), 0u) << text;
  EXPECT_EQ(text.find("INF"), std::string::npos) << text;
}

// A printer.ini that is a loop of links is no file: the program folder's, else the defaults.
TEST_F(Print_Settings_File, ALoopOfLinksIsReadAsNoFile) {
  std::filesystem::create_symlink("loop.ini", ini.File("printer.ini"));
  std::filesystem::create_symlink("printer.ini", ini.File("loop.ini"));
  EXPECT_TRUE(Print_Settings_IO(0, test::Show_Found().notices()));
  EXPECT_EQ(Setting_Text(0), "Arial");
  EXPECT_EQ(Setting_Number(1), 10);
}

TEST_F(Print_Settings_File, MarginUnitThatIsANumberIsStillWrittenAsText) {
  Print_Settings_IO(0, test::Show_Found().notices());
  Print_Settings()[8] = 10.0;
  Print_Settings()[7] = std::string("2 copies");
  Print_Settings_IO(1, test::Show_Found().notices());
  std::string text = test::Read_Bytes(ini.File("printer.ini"));
  EXPECT_NE(text.find("\r\n 2 \r\n10\r\n"), std::string::npos) << text;
}

TEST_F(Print_Settings_File, AFailedWriteIsReported) {
  Folders().Ini_Dir = ini.Path() + "missing/";
  Print_Settings_IO(0, test::Show_Found().notices());
  EXPECT_FALSE(Print_Settings_IO(1, test::Show_Found().notices()));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Last().icon, Msg_Icon::Error);
}

TEST_F(Print_Settings_File, PrinterOptions) {
  Print_Settings_IO(0, test::Show_Found().notices());
  Print_Settings()[7] = std::string("3");
  Print_Settings()[9] = 1.0;
  Print_Settings()[10] = 1.0;
  Print_Settings()[11] = 2.0;
  Print_Settings()[14] = std::string("not a number");
  Print_Settings()[13] = 70000.0;
  Printer_Options o = Printer_Options_From_Settings();
  EXPECT_EQ(o.orientation, 2);
  EXPECT_TRUE(o.collate);
  EXPECT_EQ(o.copies, 3);  // collated copies are still three copies
  EXPECT_EQ(o.colour, 2);
  EXPECT_EQ(o.paper, 0);
  EXPECT_EQ(o.quality, 0);  // beyond 16 bits: left to the printer
  Print_Settings()[9] = 0.0;
  EXPECT_EQ(Printer_Options_From_Settings().orientation, 1);
}

TEST_F(Print_Settings_File, MarginUnits) {
  EXPECT_DOUBLE_EQ(Margin_Unit_Factor("Inches"), 1);
  EXPECT_DOUBLE_EQ(Margin_Unit_Factor("in"), 1);
  EXPECT_NEAR(Margin_Unit_Factor("Millimeter") * 6.35, 0.25, 1e-6);
  EXPECT_NEAR(Margin_Unit_Factor("cm") * 2.54, 1, 1e-6);
  EXPECT_DOUBLE_EQ(Margin_Unit_Factor("furlongs"), 1);
}

}  // namespace
}  // namespace kx
