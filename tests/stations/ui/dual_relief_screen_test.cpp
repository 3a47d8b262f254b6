// The regulator and dual relief-valve station as an engineer uses it: a new window per menu
// pick, its twelve pages with their Back/Next, the next-review button, the unit captions, the
// device boxes by operating mode and by relief equation, Clear, the design grid's
// instrument row, the schematic's blink and the error captions, and what it takes from the
// other screens of its group.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/frame/share.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_schematic.h"
#include "stations/ui/dual_relief_support.h"
#include "stations/ui/stand_in_inputs.h"
#include "stations/engine/dual_relief_calc.h"

namespace kx {
namespace {

using test::Stand_In_Inputs;

// The dual relief station with a calculation that shows the second intermediate piping's
// velocity and the relief capacities red.
class Red_Dual_Relief : public CalcRegRlfRlf {
 public:
  Red_Dual_Relief() : CalcRegRlfRlf(RegRlfRlf_Spec(), RegRlfRlf_Parts()) {}

 protected:
  Station_Run Calculate_Station(const Calc_Snapshot&) override {
    Station_Run out;
    out.Show_Value(154, 120, 3, "", Result_Color::Red);
    out.Show_Value(167, 900, 3, "Cfh", Result_Color::Red);
    out.Show_Value(168, 900, 3, "Cfh", Result_Color::Red);
    out.status = Calc_Outcome::Status::Done;
    return out;
  }
};

// The dual relief station that keeps the area units its calculation was handed.
class Unit_Reading_Dual_Relief : public CalcRegRlfRlf {
 public:
  std::string area_1, area_2;

 protected:
  Station_Run Calculate_Station(const Calc_Snapshot& in) override {
    area_1 = in.Unit(109);
    area_2 = in.Unit(148);
    return {};
  }
};

using Dual_Relief_Screen = test::Dual_Relief_Test;

TEST_F(Dual_Relief_Screen, EachPickOpensANewStationOfTwelvePages) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  CalcRegRlfRlf* t = Open();
  ASSERT_TRUE(s && t);
  EXPECT_NE(s, t);
  EXPECT_TRUE(s->windowTitle().startsWith("Regulator & Dual Relief Valve System..."));
  EXPECT_EQ(s->Spec().title, "Regulator & Dual Relief Valve System") << "its file dialogs and its caption with a file";
  // A page keeps its own letter; those whose letters are the commands' (Save, Notes, Close) or an
  // earlier page's, and those with none, take letters no page has; one with none left shares one
  // with a page (Outlet the U of Supply).
  const char* const captions[] = {"&General", "S&upply",   "Regul&ator", "&Int 1",  "Relie&f 1",   "Stack &1",
                                  "Int &2",   "R&elief 2", "Stac&k 2",   "O&utlet", "Co&mpliance", "&Design"};
  ASSERT_EQ(s->TB()->count(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(s->TB()->tabText(i), captions[i]);
  EXPECT_EQ(s->Schematic()->width(), 13365 / 15);
  EXPECT_EQ(s->Field_Decimals.size(), 171u);
  // Back and Next, the second branch's pages with buttons numbered after the others.
  const std::tuple<int, int, int> steps[] = {{0, 999, 11}, {11, 1016, 0}, {6, 1017, 5}, {5, 1010, 6},
                                             {8, 1022, 9}, {9, 1011, 8},  {7, 1020, 8}};
  for (const auto& [from, command, to] : steps) {
    s->Select_Tab(from);
    ASSERT_TRUE(s->CMD(command)) << command;
    QTest::mouseClick(s->CMD(command), Qt::LeftButton);
    EXPECT_EQ(s->TB()->currentIndex(), to) << "CMD(" << command << ") from page " << from;
  }
  // The outlet's label shows its page; the second branch's labels show none.
  s->Select_Tab(General_Page);
  QTest::mouseClick(s->LBL(Outlet_Label), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), Outlet_Page);
  for (int lbl : {Intermediate_2_Label, Relief_2_Label, Stack_2_Label}) {
    QTest::mouseClick(s->LBL(lbl), Qt::LeftButton);
    EXPECT_EQ(s->TB()->currentIndex(), Outlet_Page) << lbl;
  }
  // A new station has no inlet pressure (nor an atmosphere to gauge it by), the first of its
  // inputs: Calculate refuses it, from whichever page, and shows nothing.
  s->Calculate();
  EXPECT_EQ(messenger.Last().text, "Unacceptable Inlet Pressure Value...");
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Dual_Relief_Screen, TheNextReviewFollowsTheRegulatoryCode) {
  using namespace dual_rlf;
  for (int code : {0, 1, 2, 3}) {
    Settings().Regulatory_Code = code;
    CalcRegRlfRlf* s = Open();
    EXPECT_EQ(s->CMD(Next_Review_Command)->isEnabled(), code == 1 || code == 3) << code;
  }
  Settings().Regulatory_Code = 1;
}

TEST_F(Dual_Relief_Screen, UnitChangesRelabelAndKeepTheNumbers) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  s->DAT(Min_Inlet_Pressure)->setText("80");
  s->DAT(Max_Inlet_Pressure)->setText("100");
  Pick(s->UNIT_LST(Max_Inlet_Pressure), "kPa");
  for (int units : {1, 12, 13, 14}) EXPECT_EQ(s->UNITS(units)->text(), "kPa") << units;
  EXPECT_EQ(s->Design(0)->Cell(2, 4), "kPa");
  EXPECT_EQ(s->DAT(Min_Inlet_Pressure)->text(), "80");
  EXPECT_EQ(s->DAT(Max_Inlet_Pressure)->text(), "100");
  // Each relief valve's pressures follow its own set-pressure unit.
  Pick(s->UNIT_LST(Relief_Set_Pressure), "Bar");
  Pick(s->UNIT_LST(Relief_2_Set_Pressure), "mBar");
  EXPECT_EQ(s->UNITS(Min_Buildup)->text(), "Bar");
  EXPECT_EQ(s->UNITS(Stack_Set_Outlet)->text(), "Bar");
  EXPECT_EQ(s->UNITS(Min_Buildup_2)->text(), "mBar");
  EXPECT_EQ(s->UNITS(Stack_2_Set_Outlet)->text(), "mBar");
  Pick(s->UNIT_LST(Min_Flow), "Mcfh");
  EXPECT_EQ(s->UNITS(Max_Flow)->text(), "Mcfh");
  EXPECT_EQ(s->Design(0)->Cell(1, 4), "Mcfh");
}

TEST_F(Dual_Relief_Screen, DeviceBoxesFollowTheModeAndTheReliefEquation) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  Select_By_Item_Data(s->LST(Style), 0);
  Pick(s->DAT_LST(Regulator_Code), "REG-A");
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "123.400");
  EXPECT_EQ(s->LBL(Regulator_Factor)->text(), "Controlling Valve Factor:");
  Select_By_Item_Data(s->LST(Style), 1);
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "456.700") << "the wide-open factor of the same row";
  EXPECT_EQ(s->LBL(Regulator_Factor)->text(), "Wide-Open Valve Factor:");
  EXPECT_EQ(s->LBL(Capacity)->text(), "Failed Regulator:");
  EXPECT_EQ(s->LBL(Required_Capacity)->text(), "Total Relief Valves:");
  Pick(s->DAT_LST(Regulator_Code), "REG TABLE");
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "300.000") << "table sized only in the normal mode";
  Select_By_Item_Data(s->LST(Style), 0);
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "N/A");
  EXPECT_EQ(s->LBL(Required_Capacity)->text(), "Required:");
  // Code 13 sizes by area: shown in the chosen area unit; code 0 by its factor, no unit.
  for (auto [list, dat] : {std::pair{8, 109}, {3, 148}}) {
    Pick(s->UNIT_LST(dat), "mm sq");
    Pick(s->DAT_LST(list), "RLF-2");
    EXPECT_FALSE(s->UNIT_LST(dat)->isHidden()) << dat;
    EXPECT_EQ(s->DAT(dat)->text(), "506.452") << "0.785 square inches in square millimetres, in single precision";
    Pick(s->DAT_LST(list), "RLF-1");
    EXPECT_TRUE(s->UNIT_LST(dat)->isHidden()) << dat;
    EXPECT_EQ(s->DAT(dat)->text(), "88.500");
  }
  s->DAT_LST(Relief_2_Code)->setEditText("NO SUCH VALVE");
  s->Select_Tab(Relief_2_Page);
  s->DAT_LST(Relief_2_Code)->lineEdit()->setFocus();
  QTest::keyClick(s->DAT_LST(Relief_2_Code)->lineEdit(), Qt::Key_E);
  QTest::keyClick(s->DAT_LST(Relief_2_Code)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(s->DAT(Sizing_Factor_2)->text(), "*Not Found*");
}

TEST_F(Dual_Relief_Screen, ClearSendsBothStacksToTheAtmosphere) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  for (int dat : {2, 6, 22, 33, 36, 42}) s->DAT(dat)->setText("7");
  s->CK(Stack_To_Atmosphere)->setChecked(false);
  s->CK(Stack_2_To_Atmosphere)->setChecked(false);
  s->COMP(Intermediate_2_Piping)->addItem("P: 2 STD  L: 10 Feet");
  s->COMP(Stack_2_Piping)->addItem("P: 2 STD  L: 10 Feet");
  s->Design(1)->Set_Cell(1, 6, "55.00 %");
  s->DAT(800)->setText("station.pdf");
  s->Run_Command(Command::Clear);
  EXPECT_TRUE(s->CK(Stack_To_Atmosphere)->isChecked());
  EXPECT_TRUE(s->CK(Stack_2_To_Atmosphere)->isChecked());
  EXPECT_EQ(s->DAT(Stack_Set_Outlet)->text(), "0.000");
  EXPECT_EQ(s->DAT(Stack_2_Set_Outlet)->text(), "0.000");
  EXPECT_TRUE(s->DAT(Stack_2_Set_Outlet)->isReadOnly()) << "the outlet of a stack to the atmosphere is locked";
  for (int dat : {2, 6, 33, 36}) EXPECT_EQ(s->DAT(dat)->text(), "") << dat;
  EXPECT_EQ(s->COMP(Intermediate_2_Piping)->count(), 0);
  EXPECT_EQ(s->COMP(Stack_2_Piping)->count(), 0);
  EXPECT_EQ(s->Design(1)->Cell(1, 6), "") << "no calculated ratio outlives the results";
  EXPECT_EQ(s->DAT(800)->text(), "station.pdf");
  EXPECT_EQ(s->LST(Style)->currentData().toInt(), 0);
  // Unchecked, a stack's outlet is an input again and keeps its text.
  s->CK(Stack_2_To_Atmosphere)->setChecked(false);
  EXPECT_FALSE(s->DAT(Stack_2_Set_Outlet)->isReadOnly());
  EXPECT_EQ(s->DAT(Stack_2_Set_Outlet)->text(), "0.000");
}

TEST_F(Dual_Relief_Screen, TheInstrumentRowOffersNoListAndNaStoresMinusOne) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  s->Select_Tab(Design_Page);
  Design_Table* g = s->Design(1);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->rowCount(), 16);
  EXPECT_EQ(g->Cell(15, 0), "Instrument Piping:");
  EXPECT_EQ(g->Cell(12, 0), "Stack:");
  EXPECT_TRUE(g->Specifications(15).empty()) << "no specification list, not even N/A";
  g->Click_Cell(15, 3);
  auto* list = qobject_cast<QComboBox*>(g->Open_Editor());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count(), 0);
  list->setEditText("Gauge line, 1/2 in");
  s->Hide_Edit(true);
  EXPECT_EQ(g->Cell(15, 3), "Gauge line, 1/2 in");
  EXPECT_EQ(g->Row_Data(15), -1);
  EXPECT_EQ(g->Specifications(1).front(), "N/A") << "the steel grades start with N/A";
  g->Click_Cell(1, 3);
  list = qobject_cast<QComboBox*>(g->Open_Editor());
  ASSERT_TRUE(list);
  list->setCurrentIndex(0);
  emit list->activated(0);
  EXPECT_EQ(g->Cell(1, 3), "N/A");
  EXPECT_EQ(g->Row_Data(1), -1);
}

// A valve sized by its factor hides its area unit list; whatever unit that list still holds
// from an earlier pick must not scale the factor the calculation takes.
TEST_F(Dual_Relief_Screen, AHiddenAreaUnitDoesNotScaleTheSizingFactor) {
  using namespace dual_rlf;
  const Stand_In_Inputs stand_in;
  auto* s = Keep(static_cast<Unit_Reading_Dual_Relief*>(Create_Screen<Unit_Reading_Dual_Relief>()));
  ASSERT_TRUE(s);
  Pick(s->DAT_LST(Relief_Code), "RLF-2");
  Pick(s->DAT_LST(Relief_2_Code), "RLF-2");
  Pick(s->UNIT_LST(Sizing_Factor), "Feet sq");
  Pick(s->UNIT_LST(Sizing_Factor_2), "Feet sq");
  s->Calculate();
  EXPECT_EQ(s->area_1, "Feet sq");
  EXPECT_EQ(s->area_2, "Feet sq");
  Pick(s->DAT_LST(Relief_Code), "RLF-1");
  s->Calculate();
  EXPECT_EQ(s->area_1, "") << "the factor of RLF-1 is taken as shown";
  EXPECT_EQ(s->area_2, "Feet sq");
}

TEST_F(Dual_Relief_Screen, TheShownPartBlinksAndRedResultsMarkTheirPages) {
  using namespace dual_rlf;
  const Stand_In_Inputs stand_in;
  Pref_Options()[4] = Pref_Options()[5] = 1;
  auto* s = Keep(static_cast<Red_Dual_Relief*>(Create_Screen<Red_Dual_Relief>()));
  Station_Schematic* sc = s->Schematic();
  Manual_Flash_Clock* blink = Clock_Of(s->Blink());
  ASSERT_TRUE(blink);
  Select_By_Item_Data(s->LST(Style), 1);
  EXPECT_TRUE(sc->Picture_Shown(Failed_Regulator_Picture));
  EXPECT_FALSE(sc->Picture_Shown(Regulator_Picture));
  EXPECT_EQ(sc->Line_Colour(Outlet_Pipe), Schematic_Yellow);
  EXPECT_EQ(sc->Line_Colour(Stack_2_Pipe), Schematic_Green) << "the second stack keeps its design colour";
  s->Select_Tab(Regulator_Page);
  blink->Advance();
  EXPECT_FALSE(sc->Picture_Shown(Failed_Regulator_Picture)) << "the failed regulator blinks";
  blink->Advance();
  EXPECT_TRUE(sc->Picture_Shown(Failed_Regulator_Picture));
  // The second branch's pages blink nothing.
  s->Select_Tab(Intermediate_2_Page);
  EXPECT_FALSE(blink->Running());
  EXPECT_TRUE(sc->Picture_Shown(Failed_Regulator_Picture));

  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->Tab_Error_Flags[6], 1);
  EXPECT_EQ(s->Tab_Error_Flags[10], 0) << "the relief valves' own capacities mark no page";
  Manual_Flash_Clock* flash = Clock_Of(s->Error_Flash());
  ASSERT_TRUE(flash && flash->Running());
  flash->Advance();
  EXPECT_EQ(s->TB()->tabText(6), "***Error***");
  EXPECT_EQ(s->TB()->tabText(10), "Co&mpliance");
  flash->Advance();
  EXPECT_EQ(s->TB()->tabText(6), "Int &2");
  flash->Advance();
  s->Select_Tab(Outlet_Page);
  QTest::keyClick(s->DAT(Min_Flow), Qt::Key_5);
  EXPECT_EQ(s->TB()->tabText(6), "Int &2");
  EXPECT_FALSE(flash->Running());
}

// The group's values describe one relief branch; this station takes it into both branches, as
// far as the publisher's kind carries each value.
class Dual_Relief_Sharing : public test::Dual_Relief_Test {
 protected:
  CalcRegRlfRlf* Taking(int kind) {
    test::Cancel_Screens(open_);  // a screen left open would publish its own values
    QApplication::processEvents();
    Pref_Options()[2] = 1;
    Shared_Block& b = Shared_Values(2);
    b = {{"Source_Kind", std::to_string(kind)},
         {"Max_Inlet_Pressure", "150"},
         {"Pressure_Units", "Psi"},
         {"Temperature", "55"},
         {"Regulator_Code", "REG-A"},
         {"Regulator_Set_Pressure", "45"},
         {"Intermediate_Components", "1"},
         {"Intermediate_Components#1", "P: shared intermediate"},
         {"Relief_Code", "RLF-2"},
         {"Relief_Set_Pressure", "62"},
         {"Min_Buildup_Pressure", "6"},
         {"Relief_Valve_Count", "2"},
         {"Stack_Components", "1"},
         {"Stack_Components#1", "P: shared stack"},
         {"Outlet_Set_Pressure", "3"},
         {"Min_Downstream_Flow", "1200"},
         {"Flow_Rate", "2400"},
         {"Supply_MAOP", "175"}};
    // Another screen of the group is open.
    Form_Registry()[37].Open = 1;
    Form_Registry()[37].Share_Group = 2;
    CalcRegRlfRlf* s = Open();
    Pref_Options()[2] = 0;
    return s;
  }
};

TEST_F(Dual_Relief_Sharing, EachPublisherKindFillsWhatItHas) {
  using namespace dual_rlf;
  // Kind 5, a relief valve screen: both relief valves, the pressures and flows; no regulator,
  // piping or MAOP.
  CalcRegRlfRlf* s = Taking(5);
  EXPECT_EQ(s->DAT(Max_Inlet_Pressure)->text(), "150");
  EXPECT_EQ(s->DAT(Temperature)->text(), "55");
  EXPECT_EQ(s->DAT(Min_Flow)->text(), "1200");
  EXPECT_EQ(s->DAT(Max_Flow)->text(), "2400");
  for (auto [list, set, build_up, count] : {std::tuple{8, 9, 10, 11}, {3, 33, 36, 2}}) {
    EXPECT_EQ(s->DAT_LST(list)->currentText(), "RLF-2") << list;
    EXPECT_EQ(s->DAT(set)->text(), "62") << set;
    EXPECT_EQ(s->DAT(build_up)->text(), "6") << build_up;
    EXPECT_EQ(s->DAT_LST(count)->currentText(), "2") << count;
  }
  EXPECT_EQ(s->DAT(Sizing_Factor_2)->text(), "0.785") << "the second valve's area shown from the shared pick";
  EXPECT_EQ(s->DAT_LST(Regulator_Code)->currentIndex(), -1);
  EXPECT_EQ(s->DAT(Regulator_Set_Pressure)->text(), "");
  EXPECT_EQ(s->COMP(Intermediate_Piping)->count(), 0);
  EXPECT_EQ(s->COMP(Intermediate_2_Piping)->count(), 0);
  EXPECT_EQ(s->DAT(Supply_MAOP)->text(), "");

  // Kind 4, a regulator screen: the regulator, no piping, no relief valve.
  CalcRegRlfRlf* r = Taking(4);
  EXPECT_EQ(r->DAT_LST(Regulator_Code)->currentText(), "REG-A");
  EXPECT_EQ(r->DAT(Regulator_Set_Pressure)->text(), "45");
  EXPECT_EQ(r->COMP(Intermediate_Piping)->count(), 0);
  EXPECT_EQ(r->DAT_LST(Relief_Code)->currentIndex(), -1);
  EXPECT_EQ(r->DAT(Relief_2_Set_Pressure)->text(), "");

  // Kind 2, a relief-valve station: both branches, the stacks' outlets while their boxes are
  // clear.
  CalcRegRlfRlf* t = Taking(2);
  EXPECT_EQ(t->DAT_LST(Regulator_Code)->currentText(), "REG-A");
  for (int c : {1, 4}) {
    ASSERT_EQ(t->COMP(c)->count(), 1) << c;
    EXPECT_EQ(t->COMP(c)->item(0)->text(), "P: shared intermediate");
  }
  for (int c : {2, 5}) {
    ASSERT_EQ(t->COMP(c)->count(), 1) << c;
    EXPECT_EQ(t->COMP(c)->item(0)->text(), "P: shared stack");
  }
  EXPECT_EQ(t->DAT(Supply_MAOP)->text(), "175");
  EXPECT_EQ(t->DAT_LST(Relief_2_Code)->currentText(), "RLF-2");
  EXPECT_EQ(t->DAT(Relief_2_Set_Pressure)->text(), "62");
}

TEST_F(Dual_Relief_Sharing, ItPublishesItsFirstBranch) {
  using namespace dual_rlf;
  Pref_Options()[2] = 1;
  CalcRegRlfRlf* s = Open();
  s->DAT(Relief_Set_Pressure)->setText("60");
  s->DAT(Relief_2_Set_Pressure)->setText("70");
  s->COMP(Intermediate_Piping)->addItem("P: first");
  s->COMP(Intermediate_2_Piping)->addItem("P: second");
  s->CK(Stack_To_Atmosphere)->setChecked(true);
  s->Form_Deactivate();
  Pref_Options()[2] = 0;
  const Shared_Block& b = Shared_Values(2);
  EXPECT_EQ(b.at("Source_Kind"), "2");
  EXPECT_EQ(b.at("Relief_Set_Pressure"), "60");
  EXPECT_EQ(b.at("Intermediate_Components#1"), "P: first");
  EXPECT_EQ(b.at("Outlet_Set_Pressure"), "") << "a stack to the atmosphere has no outlet pressure to share";
}

}  // namespace
}  // namespace kx
