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
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class Share_Map_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  // The links a screen declares, whether written with its controls' names or as a wiring text.
  std::vector<Share_Link> Links_Of(const char* window) {
    const Screen_Entry* e = Find_By_Window_Name(window);
    EXPECT_TRUE(e && e->create) << window;
    if (!e || !e->create) return {};
    auto* s = qobject_cast<Calc_Screen*>(e->create());
    EXPECT_TRUE(s) << window;
    if (!s) return {};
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
  std::vector<int> unit_sources;
  for (const auto& l : Links_Of("CalcHoopStress"))
    if (l.field == "Pressure_Units") unit_sources.push_back(l.index);
  EXPECT_EQ(unit_sources, (std::vector<int>{2, 3}));  // the later one wins

  const std::vector<Share_Link> flow = Links_Of("CalcPipeFlow");
  ASSERT_GE(flow.size(), 4u);
  EXPECT_EQ(flow[0].field, "Code");
  EXPECT_EQ(flow[0].role, Role::DAT_LST);
  EXPECT_EQ(flow[1].kind, Share_Link::Kind::Empty);
  EXPECT_FALSE(flow[1].take);
  EXPECT_EQ(flow[3].kind, Share_Link::Kind::Code);
  EXPECT_EQ(flow[3].role, Role::LST);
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
  EXPECT_EQ(Share_Map("CalcTAve"), nullptr);

  bool elapsed = false;
  for (const auto& l : Links_Of("CalcPipeFill"))
    if (l.field == "Elapsed_Time") {
      elapsed = true;
      EXPECT_FALSE(l.take);
    }
  EXPECT_TRUE(elapsed);
}

// Links written with names are the links their wiring text gave, the wiring's rules included.
TEST(Share_Map, LinksByNameAreThoseOfTheWiringText) {
  const std::vector<Share_Link> text = Parse_Share_Links(
      "Code <- DAT_LST(0); Thickness <- empty; Flow_Equation <- code of LST(4); Kind <- 2; Inlet_Pressure <- DAT(5); "
      "Outlet_Pressure <- DAT(6); Outlet_MAOP <- DAT(29); Patm_Method <- its atmospheric-pressure method; "
      "ZF_Method <- its compressibility method; Component_List(0) <- COMP(1); Elapsed_Time <- DAT(8)");
  const std::vector<Share_Link> named = Share_Links(
      "CalcX", {Share_Value("Code", {Role::DAT_LST, 0}), Share_Empty("Thickness"),
                Share_Code("Flow_Equation", {Role::LST, 4}), Share_Constant("Kind", "2"),
                Share_Value("Inlet_Pressure", {Role::DAT, 5}), Share_Value("Outlet_Pressure", {Role::DAT, 6}),
                Share_Value("Outlet_MAOP", {Role::DAT, 29}), Share_Patm("Patm_Method"), Share_ZF("ZF_Method"),
                Share_Components("Component_List(0)", 1), Share_Value("Elapsed_Time", {Role::DAT, 8})});
  ASSERT_EQ(named.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    SCOPED_TRACE(text[i].field);
    EXPECT_EQ(named[i].field, text[i].field);
    EXPECT_EQ(named[i].kind, text[i].kind);
    EXPECT_EQ(named[i].role, text[i].role);
    EXPECT_EQ(named[i].index, text[i].index);
    EXPECT_EQ(named[i].constant, text[i].constant);
    EXPECT_EQ(named[i].take, text[i].take);
    EXPECT_EQ(named[i].fallback, text[i].fallback);
  }
  // A value the fill and vent screens publish without taking it back.
  EXPECT_TRUE(named.back().take);
  EXPECT_FALSE(Share_Links("CalcPipeVent", {Share_Value("Elapsed_Time", {Role::DAT, 8})})[0].take);
}

TEST(Share_Map, UnreadableItemsAreSkipped) {
  const auto links = Parse_Share_Links("A <- DAT(1); nonsense; B <- WHAT(2); C <- code of DAT_LST(7)");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].field, "A");
  EXPECT_EQ(links[1].field, "C");
  EXPECT_EQ(links[1].index, 7);
}

}  // namespace
}  // namespace kx
