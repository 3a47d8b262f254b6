// The part labels of each station's drawing stand beside its pipes, whatever the size of the
// desktop's font: none lies on a line, each shows its whole text inside the drawing.
#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QRectF>
#include <gtest/gtest.h>

#include <memory>

#include "app/frame/controls.h"
#include "stations/engine/dual_relief_station.h"
#include "stations/engine/monitor_station.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/station_schematic.h"

namespace kx {
namespace {

// Whether a pen's stroke along a line touches a rectangle (both in pixels).
bool Crosses(const QRectF& r, const Schematic_Line& l) {
  const auto px = &Station_Schematic::Twips_To_Pixels;
  const double half = l.width / 2.0;
  const QRectF stroke = QRectF(QPointF(px(l.x1), px(l.y1)), QPointF(px(l.x2), px(l.y2)))
                            .normalized()
                            .adjusted(-half, -half, half, half);
  return r.intersects(stroke);
}

struct Drawing {
  const char* name;
  const Schematic_Geometry& (*geometry)();
};

class Schematic_Label_Place : public ::testing::TestWithParam<int> {};

TEST_P(Schematic_Label_Place, NoLabelLiesOnALineAtAnyDesktopFont) {
  const Drawing drawings[] = {{"two-stage", &Two_Stage_Schematic},
                              {"dual relief", &Dual_Relief_Schematic},
                              {"regulator & relief", &RegRlf_Schematic},
                              {"monitor", &Monitor_Schematic}};
  const QFont saved = QApplication::font();
  QFont font = saved;
  font.setPixelSize(GetParam());
  QApplication::setFont(font);
  for (const Drawing& d : drawings) {
    SCOPED_TRACE(d.name);
    auto schematic = std::make_unique<Station_Schematic>(d.geometry());
    schematic->show();
    QApplication::processEvents();
    for (const Schematic_Label& l : d.geometry().labels) {
      const auto* label = qobject_cast<const QLabel*>(Find_Control(schematic.get(), Role::LBL, l.index));
      ASSERT_TRUE(label) << l.caption;
      const QRectF r = label->geometry();
      // The whole text shows.
      EXPECT_GE(r.width(), label->sizeHint().width()) << l.caption;
      EXPECT_TRUE(QRectF(schematic->rect()).contains(r)) << l.caption;
      for (const Schematic_Line& line : d.geometry().lines)
        EXPECT_FALSE(Crosses(r, line)) << l.caption << " lies on ln(" << line.index << ")";
    }
  }
  QApplication::setFont(saved);
}

// The drawing's own 8-point text, a common desktop's 10 and 11 points, and a large one.
INSTANTIATE_TEST_SUITE_P(Fonts, Schematic_Label_Place, ::testing::Values(11, 13, 15, 19));

}  // namespace
}  // namespace kx
