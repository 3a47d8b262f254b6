// The share map and the screens' links read as the screens use them.
#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "pipe/engine/fill_vent_calc.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// Checks the share map's entries and the links that screens declare for passing values between
// them. The fixture creates a screen from its catalogue entry, reads the links out of its spec and
// keeps the screen so that TearDown can cancel it. The first test compares real screens' links
// with the expected fields, controls and kinds. The second opens no screen: it passes hand-written
// links through Share_Links and checks what that sets from the field and window names, namely the
// fallback and whether a value is taken back.
class Share_Map_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  // The links a screen declares with its controls' names.
  std::vector<Share_Link> Links_Of(const char* window) {
    const Screen_Entry* e = Find_By_Window_Name(window);
    EXPECT_TRUE(e && e->create) << window;
    // EXPECT_TRUE records a failure but carries on, and ASSERT cannot be used in a function that
    // returns a value, so the null case needs its own way out. The empty list then fails the
    // caller's checks.
    if (!e || !e->create) return {};
    auto* s = qobject_cast<Calc_Screen*>(e->create());
    EXPECT_TRUE(s) << window;
    if (!s) return {};
    // Recorded before returning, so the screen is cancelled even if the caller's assertions fail.
    // The links are returned by value and do not depend on the screen staying open.
    open_.emplace_back(s);
    return s->Spec().share;
  }
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Share_Map_Screens, LinksReadAsTheScreensWriteThem) {
  const Share_Map_Entry* hoop = Share_Map("CalcHoopStress");
  ASSERT_NE(hoop, nullptr);
  EXPECT_EQ(hoop->form_number, 6);
  EXPECT_EQ(hoop->block, 1);
  EXPECT_EQ(hoop->part, Share_Part::Full);
  // Both links for the field are collected in declared order, because the order decides which one
  // counts: index 2 first, then 3.
  std::vector<int> unit_sources;
  for (const auto& l : Links_Of("CalcHoopStress"))
    if (l.field == "Pressure_Units") unit_sources.push_back(l.index);
  EXPECT_EQ(unit_sources, (std::vector<int>{2, 3}));  // the later one wins

  const std::vector<Share_Link> flow = Links_Of("CalcPipeFlow");
  // The checks below index up to flow[3], so a shorter list has to stop the test here.
  ASSERT_GE(flow.size(), 4u);
  EXPECT_EQ(flow[0].field, "Code");
  EXPECT_EQ(flow[0].role, Role::DAT_LST);
  EXPECT_EQ(flow[1].kind, Share_Link::Kind::Empty);
  EXPECT_FALSE(flow[1].take);
  EXPECT_EQ(flow[3].kind, Share_Link::Kind::Code);
  EXPECT_EQ(flow[3].role, Role::LST);
  // These links are looked up by field, so their position in the list is free. A flag that stays
  // false means the link is absent or differs from what is expected.
  bool outlet = false, comp = false, patm = false;
  for (const auto& l : flow) {
    if (l.field == "Outlet_Pressure") outlet = l.fallback == "Inlet_Pressure" && l.index == 6;
    if (l.field == "Component_List(0)") comp = l.kind == Share_Link::Kind::Components;
    if (l.field == "Patm_Method") patm = l.kind == Share_Link::Kind::Patm;
  }
  EXPECT_TRUE(outlet && comp && patm);

  const Share_Map_Entry* meter = Share_Map("CalcMeter");
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(meter->block, 5);
  const std::vector<Share_Link> meter_links = Links_Of("CalcMeter");
  ASSERT_FALSE(meter_links.empty());
  EXPECT_EQ(meter_links[0].kind, Share_Link::Kind::Constant);
  EXPECT_EQ(meter_links[0].constant, "0");
  EXPECT_FALSE(meter_links[0].take);

  const Share_Map_Entry* pave = Share_Map("CalcPAve");
  ASSERT_NE(pave, nullptr);
  EXPECT_EQ(pave->part, Share_Part::Light);
  EXPECT_EQ(pave->block, 1);
  EXPECT_EQ(Share_Map("CalcAtmoP")->part, Share_Part::Passive);
  EXPECT_EQ(Share_Map("CalcAtmoP")->block, 9);
  // A window without an entry gives null, not an empty entry, so a caller has to test the pointer
  // before using it.
  EXPECT_EQ(Share_Map("CalcTAve"), nullptr);

  // Without this flag the loop would pass unnoticed if the screen declared no Elapsed_Time link at
  // all.
  bool elapsed = false;
  for (const auto& l : Links_Of("CalcPipeFill"))
    if (l.field == "Elapsed_Time") {
      elapsed = true;
      EXPECT_FALSE(l.take);
    }
  EXPECT_TRUE(elapsed);
}

// The sharing's own rules hold for links written with names: an outlet value falls back to its
// inlet value (never the set pressure, components or MAOP), a constant or an empty text is never
// taken back, and the fill and vent screens publish their elapsed time without taking it.
TEST(Share_Map, LinksByNameFollowTheSharingRules) {
  // CalcX is neither the fill nor the vent window, so its Elapsed_Time link, the last one, is
  // still expected to be taken.
  const std::vector<Share_Link> named = Share_Links(
      "CalcX", {Share_Value("Code", {Role::DAT_LST, 0}), Share_Empty("Thickness"),
                Share_Code("Flow_Equation", {Role::LST, 4}), Share_Constant("Kind", "2"),
                Share_Value("Outlet_Pressure", {Role::DAT, 6}), Share_Value("Outlet_MAOP", {Role::DAT, 29}),
                Share_Patm("Patm_Method"), Share_ZF("ZF_Method"), Share_Components("Component_List(0)", 1),
                Share_Value("Elapsed_Time", {Role::DAT, 8})});
  struct Expected {
    Share_Link::Kind kind;
    Role role;
    int index;
    bool take;
    const char* fallback;
  };
  using enum Share_Link::Kind;
  // One row for each link above, in the same order. Links that name no control expect Role::DAT
  // and index 0. Outlet_Pressure and Outlet_MAOP are written alike, yet only the first gains a
  // fallback, Inlet_Pressure, so the field name makes the difference.
  const Expected expected[] = {{Text, Role::DAT_LST, 0, true, ""},     {Empty, Role::DAT, 0, false, ""},
                               {Code, Role::LST, 4, true, ""},         {Constant, Role::DAT, 0, false, ""},
                               {Text, Role::DAT, 6, true, "Inlet_Pressure"}, {Text, Role::DAT, 29, true, ""},
                               {Patm, Role::DAT, 0, true, ""},         {ZF, Role::DAT, 0, true, ""},
                               {Components, Role::COMP, 1, true, ""},  {Text, Role::DAT, 8, true, ""}};
  // Guards expected[i] in the loop, which runs over the size of named.
  ASSERT_EQ(named.size(), std::size(expected));
  for (std::size_t i = 0; i < named.size(); ++i) {
    // Adds the field name to any failure in this pass, since the checks themselves show only
    // values.
    SCOPED_TRACE(named[i].field);
    EXPECT_EQ(named[i].kind, expected[i].kind);
    EXPECT_EQ(named[i].role, expected[i].role);
    EXPECT_EQ(named[i].index, expected[i].index);
    EXPECT_EQ(named[i].take, expected[i].take);
    EXPECT_EQ(named[i].fallback, expected[i].fallback);
  }
  EXPECT_EQ(named[3].constant, "2");
  // The field that CalcX takes is not taken under these two window names. The list is a temporary,
  // but it lives to the end of the full expression, so reading its first link here is valid.
  EXPECT_FALSE(Share_Links("CalcPipeVent",
                           {Share_Value("Elapsed_Time", {Role::DAT, fill_vent::Elapsed_Time})})[0].take);
  EXPECT_FALSE(Share_Links("CalcPipeFill",
                           {Share_Value("Elapsed_Time", {Role::DAT, fill_vent::Elapsed_Time})})[0].take);
}

}  // namespace
}  // namespace kx
