// Each station's screen, as a user drives it: no style chosen is refused on the style list, and
// a field a style does not read is not refused for its kind.
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include <string>

#include "app/frame/controls.h"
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

}  // namespace
}  // namespace kx
