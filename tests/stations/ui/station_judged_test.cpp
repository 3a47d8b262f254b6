// Each station's screen, as a user drives it: no style chosen is refused on the style list, a
// field a style does not read is not refused for its kind, and a capacity is judged on the value
// calculated, not on the digits its box shows.
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"

#include "app/frame/controls.h"
#include "support/catalogue_cases.h"
#include "station_sample_world.h"

namespace kx {
namespace {

struct Station_Style {
  const char* window;
  Role role;  // the style list's
  int index;
};
const Station_Style Stations[] = {{"CalcMonitor", Role::LST, 0},
                                  {"CalcRegRlf", Role::LST, 0},
                                  {"CalcRegRlfRlf", Role::LST, 0},
                                  {"CalcRegRlf2Cut", Role::DAT_LST, 30}};

// A station calculated with no style chosen (a file saved so, a new screen) runs no case: it is
// refused on the style list, on the page that holds it, and nothing is shown as calculated.
TEST(Station_No_Style, IsRefusedOnTheStyleList) {
  for (const Station_Style& st : Stations) {
    SCOPED_TRACE(st.window);
    test::Station_Sample_World world;
    Station_Screen* s = world.Open_Sample(st.window);
    ASSERT_TRUE(s);
    auto* list = qobject_cast<QComboBox*>(Find_Control(s, st.role, st.index));
    ASSERT_TRUE(list);
    list->setCurrentIndex(-1);
    QApplication::processEvents();
    // Saved so and opened again, as a stored station without a style opens.
    const std::string saved = s->Calc_File_Path + ".none." + s->Spec().extension;
    ASSERT_TRUE(s->Save_Calc_File(saved));
    ASSERT_TRUE(s->Read_Calc_File(saved));
    ASSERT_EQ(list->currentIndex(), -1);
    world.messenger.Clear();
    s->Calculate();
    EXPECT_FALSE(s->Results_Shown);
    ASSERT_FALSE(world.messenger.Shown().empty());
    EXPECT_EQ(world.messenger.Last().text, "Unknown Calculation Error...");
    EXPECT_EQ(s->focusWidget(), list);
    EXPECT_EQ(s->Shown_Page(), 0);
  }
}

// A failed regulator's case reads no regulator set pressure: a set pressure below 0 absolute
// calculates there as any other it leaves out, while a style that reads it still refuses it on
// the field in the station's words; a text or a magnitude no field takes is refused in every style.
TEST(Station_Unread_Set_Pressure, IsHeldToItsKindOnlyWhereItIsRead) {
  struct Row {
    int style;
    const char* text;
    bool calculates;
  };
  const Row rows[] = {{1, "-20", true}, {1, "-1e6", true}, {1, "abc", false}, {1, "1e30", false},
                      {0, "-20", false}, {2, "-20", false}};
  for (const char* window : {"CalcRegRlf", "CalcRegRlfRlf"}) {
    test::Station_Sample_World world;
    Station_Screen* s = world.Open_Sample(window);
    ASSERT_TRUE(s);
    auto* list = qobject_cast<QComboBox*>(Find_Control(s, Role::LST, 0));
    ASSERT_TRUE(list);
    const std::string was = s->DAT(6)->text().toStdString();
    for (const Row& r : rows) {
      if (list->findData(r.style) < 0) continue;  // the dual station has two styles
      SCOPED_TRACE(std::string(window) + " style " + std::to_string(r.style) + " DAT(6) \"" + r.text + "\"");
      Select_By_Item_Data(list, r.style);
      QApplication::processEvents();
      s->DAT(6)->setText(QString::fromUtf8(r.text));
      world.messenger.Clear();
      s->Calculate();
      EXPECT_EQ(s->Results_Shown, r.calculates) << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
      if (!r.calculates) {
        ASSERT_FALSE(world.messenger.Shown().empty());
        EXPECT_EQ(world.messenger.Last().text, "Unacceptable Regulator Set Pressure Value...");
        EXPECT_EQ(s->focusWidget(), s->DAT(6));
      }
      s->DAT(6)->setText(QString::fromStdString(was));
    }
  }
}

// A station's capacity box and the flow it is judged against, by station and style.
struct Capacity_Row {
  const char* window;
  int style;       // the style list's code
  int unit_list;   // UNIT_LST: the capacity's flow unit
  int asked;       // DAT: the flow the capacity is compared with
  int capacity;    // DAT: the capacity's box
  int outlet;      // COMP: the outlet piping, a pipe of which makes the capacity small
  int least;       // DAT: the least flow, under the flow asked (-1 none)
};
const Capacity_Row Capacity_Rows[] = {
    {"CalcMonitor", 2, 11, 11, 125, 2, -1}, {"CalcMonitor", 3, 11, 11, 125, 2, -1},
    {"CalcRegRlf", 0, 7, 24, 117, 3, 7},    {"CalcRegRlf", 2, 7, 24, 117, 3, 7},
    {"CalcRegRlf", 3, 7, 24, 117, 3, 7},    {"CalcRegRlfRlf", 0, 7, 24, 117, 3, 7},
    {"CalcRegRlf2Cut", 5, 23, 24, 304, 6, 23}};

// The text of a flow in a unit, to ten figures.
std::string Flow_Text(double cfh, const std::string& unit) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", cfh / Get_Unit_Factor("QUS", unit));
  return text;
}

std::string Too_Small_Words(const std::string& unit) {
  return "The Maximum Station Capacity Is Below 0.001 " + unit +
         ", The Least Its Field Shows - Choose A Smaller Flow Unit Or More Decimals...";
}

// Each station's sample, with its capacity asked just below it (half a thousandth of a Cfh): the capacity
// is never red in any flow unit of its list, however its box cuts it to its decimals; a capacity
// its box cannot show above 0 (a station of a few hundred Cfh in MMcfh) is said the same way in
// every style, on the flow unit, never "*Not Calculated*" beside a flow it carries.
TEST(Station_Capacity_Judged, NeverRedAboveTheFlowAskedAndTooSmallForItsBoxSaidAlike) {
  for (const bool small : {false, true})
    for (const Capacity_Row& r : Capacity_Rows) {
      SCOPED_TRACE(std::string(r.window) + " style " + std::to_string(r.style) + (small ? ", a small station" : ""));
      test::Station_Sample_World world;
      Station_Screen* s = world.Open_Sample(r.window);
      ASSERT_TRUE(s);
      auto* style = qobject_cast<QComboBox*>(Find_Control(s, s->Parts().style_role, s->Parts().style_list));
      auto* units = qobject_cast<QComboBox*>(Find_Control(s, Role::UNIT_LST, r.unit_list));
      ASSERT_TRUE(style && units);
      Select_By_Item_Data(style, r.style);
      emit style->activated(style->currentIndex());
      if (small) {
        s->COMP(r.outlet)->clear();
        s->COMP(r.outlet)->addItem("P: 1/2 STL STD  L: 3000 Feet");
      }
      const int cfh = units->findText("Cfh");
      ASSERT_GE(cfh, 0);
      test::Pick_Entry(*s, Role::UNIT_LST, r.unit_list, cfh);
      if (r.least >= 0) s->DAT(r.least)->setText("0");
      s->DAT(r.asked)->setText("1");
      world.messenger.Clear();
      s->Calculate();
      ASSERT_TRUE(s->Results_Shown) << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
      const double capacity = Text_To_Value(s->DAT(r.capacity)->text().toStdString());
      ASSERT_GT(capacity, 0) << s->DAT(r.capacity)->text().toStdString();
      if (small) {
        ASSERT_LT(capacity, 1000) << "a capacity MMcfh cannot show";
      }
      // Below the capacity found by less than the last decimal in Cfh: in a coarser unit the
      // box cuts the capacity below the flow asked.
      const double asked = capacity - 0.0005;
      int too_small = 0;
      for (int k = 0; k < units->count(); ++k) {
        const std::string unit = units->itemText(k).toStdString();
        SCOPED_TRACE(unit);
        test::Pick_Entry(*s, Role::UNIT_LST, r.unit_list, k);
        s->DAT(r.asked)->setText(QString::fromStdString(Flow_Text(asked, unit)));
        world.messenger.Clear();
        s->Calculate();
        if (!s->Results_Shown) {
          ASSERT_FALSE(world.messenger.Shown().empty());
          EXPECT_EQ(world.messenger.Last().text, Too_Small_Words(unit));
          EXPECT_EQ(s->focusWidget(), units);
          ++too_small;
          continue;
        }
        EXPECT_FALSE(s->Shown_Red(s->DAT(r.capacity))) << s->DAT(r.capacity)->text().toStdString();
        EXPECT_EQ(s->DAT(r.capacity)->text().toStdString().find("Not Calculated"), std::string::npos);
      }
      if (small) {
        EXPECT_GT(too_small, 0) << "no unit too coarse for the capacity";
      }
    }
}

// The regulator and relief-valve station with its supply at the set pressure, its regulators'
// minimum differential ignored and the sonic limit on: each capacity style's capacity, typed
// back in its own flow unit as the normal station's flow, calculates (the regulator's required
// factor across no drop ended the case in the general calculation error, in every flow unit).
TEST(Station_Capacity_Typed_Back, ASupplyAtTheSetPressureCalculates) {
  test::Station_Sample_World world;
  Pref_Options()[1] = 1;
  Pref_Options()[11] = 1;
  Station_Screen* s = world.Open_Sample("CalcRegRlf");
  ASSERT_TRUE(s);
  auto* style = qobject_cast<QComboBox*>(Find_Control(s, Role::LST, 0));
  auto* units = qobject_cast<QComboBox*>(Find_Control(s, Role::UNIT_LST, 7));
  ASSERT_TRUE(style && units);
  for (const int capacity_style : {2, 3})
    for (const char* unit : {"Cfh", "Mcfd", "m3/hr"}) {
      SCOPED_TRACE(std::to_string(capacity_style) + " in " + unit);
      s->Fill_Sample();
      test::Pick_Entry(*s, Role::UNIT_LST, 7, units->findText(unit));
      for (const int dat : {1, 2, 6}) s->DAT(dat)->setText("40");
      s->DAT(7)->setText("0");
      Select_By_Item_Data(style, capacity_style);
      emit style->activated(style->currentIndex());
      world.messenger.Clear();
      s->Calculate();
      ASSERT_TRUE(s->Results_Shown) << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
      const std::string capacity = s->DAT(117)->text().toStdString();
      Select_By_Item_Data(style, 0);
      emit style->activated(style->currentIndex());
      s->DAT(24)->setText(QString::fromStdString(capacity.substr(0, capacity.find(' '))));
      world.messenger.Clear();
      s->Calculate();
      EXPECT_TRUE(s->Results_Shown) << capacity << ": "
                                    << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
    }
  Pref_Options()[1] = 0;
  Pref_Options()[11] = 0;
}

// The dual relief-valve station's normal capacity at its piping's limit (the sonic limit on): every
// flow below the capacity shown calculates, and so does the capacity typed back. A section choked
// at a flow is one that cannot pass it, at every flow alike (the sample's outlet piping refused
// 121,673 Cfh past sound while 121,685 passed and showed a capacity of 121,685.988).
TEST(Station_Capacity_Below, EveryFlowBelowTheDualStationsCapacityCalculates) {
  test::Station_Sample_World world;
  Pref_Options()[1] = 1;
  Station_Screen* s = world.Open_Sample("CalcRegRlfRlf");
  ASSERT_TRUE(s);
  s->DAT(7)->setText("0");
  s->DAT(24)->setText("1");
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  const double capacity = Text_To_Value(s->DAT(117)->text().toStdString());
  ASSERT_GT(capacity, 0);
  for (int k = 0; k <= 400; k += 4) {
    const double q = capacity - 0.25 * k;
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", q);
    SCOPED_TRACE(text);
    s->DAT(24)->setText(text);
    world.messenger.Clear();
    s->Calculate();
    EXPECT_TRUE(s->Results_Shown) << (world.messenger.Shown().empty() ? "" : world.messenger.Last().text);
  }
  Pref_Options()[1] = 0;
}

}  // namespace
}  // namespace kx
