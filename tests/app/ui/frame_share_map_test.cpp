// The share map read as the screens will use it.
#include <gtest/gtest.h>

#include "app/frame/share_map.h"

namespace kx {
namespace {

TEST(Share_Map, RowsReadAsTheScreensWriteThem) {
  const Share_Map_Entry* hoop = Share_Map("CalcHoopStress");
  ASSERT_NE(hoop, nullptr);
  EXPECT_EQ(hoop->form_number, 6);
  EXPECT_EQ(hoop->block, 1);
  EXPECT_EQ(hoop->part, Share_Part::Full);
  std::vector<int> unit_sources;
  for (const auto& l : hoop->links)
    if (l.field == "Pressure_Units") unit_sources.push_back(l.index);
  EXPECT_EQ(unit_sources, (std::vector<int>{2, 3}));  // the later one wins

  const Share_Map_Entry* flow = Share_Map("CalcPipeFlow");
  ASSERT_NE(flow, nullptr);
  ASSERT_GE(flow->links.size(), 4u);
  EXPECT_EQ(flow->links[0].field, "Code");
  EXPECT_EQ(flow->links[0].role, Role::DAT_LST);
  EXPECT_EQ(flow->links[1].kind, Share_Link::Kind::Empty);
  EXPECT_FALSE(flow->links[1].take);
  EXPECT_EQ(flow->links[3].kind, Share_Link::Kind::Code);
  EXPECT_EQ(flow->links[3].role, Role::LST);
  bool outlet = false, comp = false, patm = false;
  for (const auto& l : flow->links) {
    if (l.field == "Outlet_Pressure") outlet = l.fallback == "Inlet_Pressure" && l.index == 6;
    if (l.field == "Component_List(0)") comp = l.kind == Share_Link::Kind::Components;
    if (l.field == "Patm_Method") patm = l.kind == Share_Link::Kind::Patm;
  }
  EXPECT_TRUE(outlet && comp && patm);

  const Share_Map_Entry* meter = Share_Map("CalcMeter");
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(meter->block, 5);
  EXPECT_EQ(meter->links[0].kind, Share_Link::Kind::Constant);
  EXPECT_EQ(meter->links[0].constant, "0");
  EXPECT_FALSE(meter->links[0].take);

  const Share_Map_Entry* pave = Share_Map("CalcPAve");
  ASSERT_NE(pave, nullptr);
  EXPECT_EQ(pave->part, Share_Part::Light);
  EXPECT_EQ(pave->block, 1);
  EXPECT_EQ(Share_Map("CalcAtmoP")->part, Share_Part::Passive);
  EXPECT_EQ(Share_Map("CalcAtmoP")->block, 9);
  EXPECT_EQ(Share_Map("CalcTAve"), nullptr);

  for (const auto& l : Share_Map("CalcPipeFill")->links) {
    if (l.field == "Elapsed_Time") {
      EXPECT_FALSE(l.take);
    }
  }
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
