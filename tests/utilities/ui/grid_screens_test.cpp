// The Value Interpolation and Value Extrapolation screens: their files, which share one
// signature with the coordinates in other fields, and the fields each style uses.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/engine/interpolation_calc.h"
#include "utilities/screens/calc_interpolate.h"

namespace kx {
namespace {

class Grid_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  // Utilities > Interpolate Values (12) or Extrapolate Values (14).
  Calc_Screen* Open_Screen(int menu_index) {
    return test::Open_Menu_Screen<Calc_Screen>(open_, "mnuU", menu_index);
  }
  static std::string Fixture(const char* name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Grid_Screens, EachScreenReadsTheOthersFileByRole) {
  // The extrapolation file holds X1 10, X2 20, X 25: on the interpolation screen X2 goes to
  // DAT 2 and X to DAT 1, not the other way round.
  Calc_Screen* interpolate = Open_Screen(12);
  ASSERT_TRUE(interpolate->Read_Calc_File(Fixture("kx50.xtr")));
  EXPECT_EQ(Text(interpolate, interp::X1), "10.000");
  EXPECT_EQ(Text(interpolate, interp::X), "25.000");
  EXPECT_EQ(Text(interpolate, interp::X2), "20.000");
  EXPECT_EQ(Text(interpolate, interp::Y), "3.000");
  EXPECT_EQ(Text(interpolate, interp::Y2), "2.000");
  EXPECT_EQ(Text(interpolate, interp::V12), "300.000");
  EXPECT_EQ(interpolate->LST(value_grid::Style)->currentText().toStdString(),
            "Single Value Interpolation - Calculate X Value");
  EXPECT_EQ(interpolate->Notes.Calc_Title, "Grid Title");
  EXPECT_EQ(interpolate->Notes.Notes_Text, "Extrapolation notes");

  Calc_Screen* extrapolate = Open_Screen(14);
  ASSERT_TRUE(extrapolate->Read_Calc_File(Fixture("kx50.ntr")));
  EXPECT_EQ(Text(extrapolate, extrap::X2), "20.000");
  EXPECT_EQ(Text(extrapolate, extrap::X), "15.000");
  EXPECT_EQ(Text(extrapolate, extrap::Y2), "2.000");
  EXPECT_EQ(Text(extrapolate, extrap::Y), "1.500");
  EXPECT_EQ(extrapolate->LST(value_grid::Style)->currentText().toStdString(),
            "Single Value Extrapolation - Calculate X Value");

  // Its own file lands field by field and calculates the worked figure.
  ASSERT_TRUE(extrapolate->Read_Calc_File(Fixture("kx50.xtr")));
  extrapolate->Calculate();
  EXPECT_EQ(Text(extrapolate, extrap::At_X_Y1), "250.500");
  EXPECT_TRUE(messenger.Shown().empty());
}

// The file's lines (CR LF each) and back.
std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; at < bytes.size(); at = end + 2) {
    end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
  }
  return lines;
}
std::string Bytes_Of(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A file keeps what it holds through Open and Save: a value beyond the decimals it is shown
// with, and the solve-for number no control shows. On the other screen the values land by role,
// each shown with the decimals of the field it goes into and saved in that screen's order; a
// style text naming neither screen selects the first style and keeps the fields' own order.
TEST_F(Grid_Screens, FilesSaveAsOpenedAndTheOtherScreensFileLandsByRole) {
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(Fixture("kx50.xtr")));
  ASSERT_EQ(lines.size(), 36u);
  lines[1] = Title_Revision;  // as a save writes it
  lines[5] = " 1 ";           // decimals of DAT 1
  lines[6] = " 4 ";           // and of DAT 2
  lines[20] = "20.0001";      // X2, more digits than either field shows
  lines[30] = " 3 ";          // the solve-for line
  const std::string path = dir.File("grid.xtr");
  test::Write_Bytes(path, Bytes_Of(lines));

  Calc_Screen* extrapolate = Open_Screen(14);
  ASSERT_TRUE(extrapolate->Read_Calc_File(path));
  EXPECT_EQ(Text(extrapolate, extrap::X2), "20.0");
  EXPECT_EQ(extrapolate->File_Bytes(), Bytes_Of(lines));

  Calc_Screen* interpolate = Open_Screen(12);
  ASSERT_TRUE(interpolate->Read_Calc_File(path));
  EXPECT_EQ(Text(interpolate, interp::X), "25.0");
  EXPECT_EQ(Text(interpolate, interp::X2), "20.0001");
  std::vector<std::string> saved = lines;
  const char* in_interpolation_order[] = {"10", "25", "20.0001", "1", "123", "208", "3", "2", "300", "400"};
  for (int i = 0; i < 10; ++i) saved[static_cast<size_t>(19 + i)] = in_interpolation_order[i];
  saved[29] = "Single Value Interpolation - Calculate X Value";
  EXPECT_EQ(interpolate->File_Bytes(), Bytes_Of(saved));

  lines[29] = "Some Other Style";
  test::Write_Bytes(path, Bytes_Of(lines));
  ASSERT_TRUE(interpolate->Read_Calc_File(path));
  EXPECT_EQ(interpolate->LST(value_grid::Style)->currentIndex(), 0);
  EXPECT_EQ(Text(interpolate, interp::X), "20.0");
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(Grid_Screens, AStyleEnablesItsFieldsAndKeepsTheOthersTexts) {
  Calc_Screen* s = Open_Screen(12);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.ntr")));
  using namespace interp;
  EXPECT_TRUE(s->DAT(X)->isEnabled());
  EXPECT_FALSE(s->DAT(Y)->isEnabled());
  EXPECT_EQ(Text(s, Y), "1.500");
  s->LST(value_grid::Style)->setCurrentIndex(1);
  EXPECT_FALSE(s->DAT(X)->isEnabled());
  EXPECT_TRUE(s->DAT(Y)->isEnabled());
  EXPECT_TRUE(s->DAT(At_X1_Y)->isEnabled());
  s->Calculate();
  EXPECT_EQ(Text(s, At_X1_Y), "200.000");
  s->LST(value_grid::Style)->setCurrentIndex(2);
  for (int dat : {X1, V21, V22, At_X_Y, At_X_Y2}) EXPECT_TRUE(s->DAT(dat)->isEnabled()) << dat;
}

TEST_F(Grid_Screens, ReportPrintsEachStyleInItsColumns) {
  const std::string pdf = dir.File("grid.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  Calc_Screen* s = Open_Screen(14);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.xtr")));
  s->Calculate();
  s->Print_Calc();
  // A point and its value side by side, in the extrapolation's order (X1, X2, then X).
  const std::string single = test::Pdf_Text(pdf, true);
  EXPECT_NE(single.find("Single X Value Extrapolation"), std::string::npos) << single;
  const size_t x2 = single.find("X2: 20.000"), x = single.find("X: 25.000");
  ASSERT_NE(x2, std::string::npos) << single;
  ASSERT_NE(x, std::string::npos) << single;
  EXPECT_LT(x2, x);
  EXPECT_NE(single.find("Value @ X: 250.500"), std::string::npos) << single;
  EXPECT_NE(single.find("The value at X was calculated."), std::string::npos);
  EXPECT_NE(single.find("linear extrapolation is applicable"), std::string::npos);

  // The double style: X, Y and the value at them in three columns, three blocks of three.
  Calc_Screen* t = Open_Screen(12);
  t->LST(value_grid::Style)->setCurrentIndex(2);
  const char* values[] = {"0", "0.5", "1", "0", "1", "2", "0.5", "1", "3", "4"};
  for (int i = 0; i < 10; ++i) t->DAT(i)->setText(values[i]);
  t->Calculate();
  ASSERT_TRUE(t->Results_Shown) << messenger.Last().text;
  t->Print_Calc();
  const std::string grid = test::Pdf_Text(pdf, true);
  EXPECT_NE(grid.find("Double X-Y Value Interpolation"), std::string::npos) << grid;
  EXPECT_NE(grid.find("Value @ X, Y:"), std::string::npos) << grid;
  EXPECT_NE(grid.find("2.500"), std::string::npos) << grid;
  EXPECT_NE(grid.find("were calculated."), std::string::npos);
  t->Clear_Form();
  t->Print_Calc();
  const std::string stale = test::Pdf_Text(pdf, true);
  EXPECT_NE(stale.find("*** Calculation Not Completed ***"), std::string::npos);
  EXPECT_EQ(stale.find("Comments"), std::string::npos);
}

}  // namespace
}  // namespace kx
