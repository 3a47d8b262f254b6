// The Atmospheric Pressure screen as a user drives it: solving either way and the older
// last-inputs files.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "gas/screens/calc_atmop.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class AtmoP_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  CalcAtmoP* Open_Screen() {
    const Screen_Entry* e = Find_By_Menu("mnugp", 24);
    EXPECT_TRUE(e && e->create);
    auto* s = static_cast<CalcAtmoP*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    return s;
  }
  static std::string Fixture(const char* name) {
    return (std::filesystem::path(KX_TEST_DATA).parent_path() / "gas" / "fixtures" / name).string();
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<CalcAtmoP>> open_;
};

TEST_F(AtmoP_Test, SolvesEitherWayAndClearMarksThePressure) {
  CalcAtmoP* s = Open_Screen();
  s->UNIT_LST(0)->setCurrentIndex(s->UNIT_LST(0)->findText("Feet"));
  s->UNIT_LST(1)->setCurrentIndex(s->UNIT_LST(1)->findText("Psi (Abs)"));
  s->LST(0)->setCurrentIndex(s->LST(0)->findText("National Oceanic And Atmospheric Administration 1976"));
  s->Solve_For_Click(0);
  s->DAT(1)->setText("14.696");
  s->Calculate();
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->DAT(0)->text().toStdString(), "0.000");
  s->Solve_For_Click(1);
  s->DAT(0)->setText("5000");
  s->Calculate();
  EXPECT_NEAR(s->DAT(1)->text().toDouble(), 12.228, 0.01);
  s->Clear_All();
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->LST(0)->currentText(), "American Gas Association");
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(AtmoP_Test, OlderFilesOpenWithTheFirstMethod) {
  CalcAtmoP* s = Open_Screen();
  s->LST(0)->setCurrentIndex(3);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.ptm")));
  EXPECT_EQ(s->DAT(0)->text().toStdString(), "5000.00");  // with the two decimals it stores
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->Notes.Calc_Title, "Mountain Station");
  EXPECT_EQ(s->LST(0)->currentIndex(), 0);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx30.ptm")));
  EXPECT_EQ(s->Solve_For_Index, 0);
  EXPECT_EQ(s->DAT(1)->text().toStdString(), "14.170");
  // The oldest holds no pressure: the pressure is solved.
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx20.ptm")));
  EXPECT_EQ(s->DAT(0)->text().toStdString(), "250.00");  // the decimals then in force
  EXPECT_EQ(s->UNIT_LST(0)->currentText(), "Meters");
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "kPa (Abs)");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_TRUE(s->Notes.Calc_Title.empty());
}

}  // namespace
}  // namespace kx
