// The P, V, T screen as a user drives it: the stored sample file of every version and a
// calculation from it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gas/engine/pvt_calc.h"
#include "gas/screens/calc_pvt.h"
#include "gas_screen_test.h"

namespace kx {
namespace {

using PVT_Test = test::Gas_Screen_Test<CalcPVT, 22>;

TEST_F(PVT_Test, TheStoredSampleOpensAndSolves) {
  CalcPVT* s = Open_Screen();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.pvt")));
  // Compared as text, so the number of decimals counts too: two for the pressure, one for the
  // temperature.
  EXPECT_EQ(s->DAT(pvt::Pressure1)->text().toStdString(), "200.00");
  EXPECT_EQ(s->DAT(pvt::Temperature1)->text().toStdString(), "60.0");
  EXPECT_EQ(s->Solve_For_Index, 5);
  EXPECT_EQ(s->UNIT_LST(pvt::Elevation1)->currentText(), "Feet");
  // The second elevation shows its unit in a label, which must agree with the first one's list.
  EXPECT_EQ(s->UNITS(pvt::Elevation2)->text(), "Feet");
  EXPECT_EQ(s->Screen_Gas_Record.Patm_Method, 3);
  s->Calculate();
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(pvt::Volume2)->text().toStdString(), "1871.598");
  EXPECT_NEAR(s->DAT(pvt::Base_Volume)->text().section(QLatin1Char(' '), 0, 0).toDouble(), 14577.9, 0.1);
  EXPECT_NE(s->DAT(pvt::Base_Volume)->text().indexOf(" Mcf"), -1);
}

TEST_F(PVT_Test, OlderFilesSetTheCompressibilityToNone) {
  CalcPVT* s = Open_Screen();
  // Planted so the read's effect shows: the method must go from 8 to 0, the base pressure stay
  // 14.65 and the project ID be emptied.
  s->Screen_Gas_Record.ZF_Method = 8;
  s->Screen_Gas_Record.Base_Pressure = 14.65f;
  s->Notes.Project_ID = "P-7";
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.pvt")));
  EXPECT_EQ(s->Screen_Gas_Record.ZF_Method, 0);
  EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.65f);
  EXPECT_EQ(s->Notes.Calc_Title, "Receiver Charge");
  EXPECT_TRUE(s->Notes.Project_ID.empty());
  EXPECT_EQ(s->DAT(pvt::Volume1)->text().toStdString(), "1000.000");
  // The oldest keeps the title the screen had.
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx20.pvt")));
  // Both reads go into one screen, so this is still the title from kx40.pvt.
  EXPECT_EQ(s->Notes.Calc_Title, "Receiver Charge");
  EXPECT_EQ(s->Solve_For_Index, 5);
  EXPECT_EQ(s->UNIT_LST(pvt::Pressure2)->currentText(), "Psi");
}

}  // namespace
}  // namespace kx
