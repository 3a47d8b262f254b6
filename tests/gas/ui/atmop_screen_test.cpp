// The Atmospheric Pressure screen as a user drives it: solving either way and the older
// last-inputs files.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gas/engine/atmo_calc.h"
#include "gas/screens/calc_atmop.h"
#include "gas_screen_test.h"

namespace kx {
namespace {

using AtmoP_Test = test::Gas_Screen_Test<CalcAtmoP, 24>;

TEST_F(AtmoP_Test, SolvesEitherWayAndClearMarksThePressure) {
  CalcAtmoP* s = Open_Screen();
  s->UNIT_LST(atmp::Elevation)->setCurrentIndex(s->UNIT_LST(atmp::Elevation)->findText("Feet"));
  s->UNIT_LST(atmp::Pressure)->setCurrentIndex(s->UNIT_LST(atmp::Pressure)->findText("Psi (Abs)"));
  s->LST(atmp::Method)
      ->setCurrentIndex(s->LST(atmp::Method)->findText("National Oceanic And Atmospheric Administration 1976"));
  s->Solve_For_Click(atmp::Elevation);
  s->DAT(atmp::Pressure)->setText("14.696");
  s->Calculate();
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->DAT(atmp::Elevation)->text().toStdString(), "0.000");
  s->Solve_For_Click(atmp::Pressure);
  s->DAT(atmp::Elevation)->setText("5000");
  s->Calculate();
  EXPECT_NEAR(s->DAT(atmp::Pressure)->text().toDouble(), 12.228, 0.01);
  s->Clear_All();
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->LST(atmp::Method)->currentText(), "American Gas Association");
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(AtmoP_Test, OlderFilesOpenWithTheFirstMethod) {
  CalcAtmoP* s = Open_Screen();
  s->LST(atmp::Method)->setCurrentIndex(3);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.ptm")));
  EXPECT_EQ(s->DAT(atmp::Elevation)->text().toStdString(), "5000.00");  // with the two decimals it stores
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->Notes.Calc_Title, "Mountain Station");
  EXPECT_EQ(s->LST(atmp::Method)->currentIndex(), 0);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx30.ptm")));
  EXPECT_EQ(s->Solve_For_Index, 0);
  EXPECT_EQ(s->DAT(atmp::Pressure)->text().toStdString(), "14.170");
  // The oldest holds no pressure: the pressure is solved.
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx20.ptm")));
  EXPECT_EQ(s->DAT(atmp::Elevation)->text().toStdString(), "250.00");  // the decimals then in force
  EXPECT_EQ(s->UNIT_LST(atmp::Elevation)->currentText(), "Meters");
  EXPECT_EQ(s->UNIT_LST(atmp::Pressure)->currentText(), "kPa (Abs)");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_TRUE(s->Notes.Calc_Title.empty());
}

}  // namespace
}  // namespace kx
