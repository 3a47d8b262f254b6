// The part labels of each station's drawing stand beside its pipes, whatever the size of the
// desktop's font or of the printer's: none lies on a line, each shows its whole text inside the
// drawing, on the screen and on paper.
#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/frame/controls.h"
#include "report/engine/report.h"
#include "report/engine/report_drawing.h"
#include "report/qt/qt_surface.h"
#include "report/ui/report_ui_support.h"
#include "stations/screens/station_reports.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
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
const Drawing Drawings[] = {{"two-stage", &Two_Stage_Schematic},
                            {"dual relief", &Dual_Relief_Schematic},
                            {"regulator & relief", &RegRlf_Schematic},
                            {"monitor", &Monitor_Schematic}};

class Schematic_Label_Place : public ::testing::TestWithParam<int> {};

TEST_P(Schematic_Label_Place, NoLabelLiesOnALineAtAnyDesktopFont) {
  const QFont saved = QApplication::font();
  QFont font = saved;
  font.setPixelSize(GetParam());
  QApplication::setFont(font);
  for (const Drawing& d : Drawings) {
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

// A box on paper, inches.
struct Paper_Box {
  double x1, y1, x2, y2;
  bool Meets(const Paper_Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// The same rule on paper at the printer's font and scale: each station's drawing printed with
// its parts' captions (the standard report) and with its parts' data (the short report's
// pipe, regulator and relief valve names), every connection and device shown. Each text prints
// whole, inside the drawing, on no pipe, connection or device picture and over no other text.
class Printed_Schematic_Label_Place : public ::testing::TestWithParam<double> {};

TEST_P(Printed_Schematic_Label_Place, NoPrintedLabelLiesOnALineOrADeviceAtAnyPrinterFont) {
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  for (const Drawing& d : Drawings) {
    auto schematic = std::make_unique<Station_Schematic>(d.geometry());
    for (const Schematic_Line& l : d.geometry().lines) schematic->Set_Line_Shown(l.index, true);
    for (int img : schematic->Device_Pictures()) schematic->Set_Picture_Shown(img, true);
    const Station_Schematic_State state = schematic->State();
    std::vector<std::string> data;
    for (const auto& l : state.labels) {
      const bool regulator = l.caption.find("Regulator") != std::string::npos;
      const bool relief = l.caption.find("Relief") != std::string::npos;
      data.push_back(regulator ? "EXAMPLE REG 2IN" : relief ? "(1) EXAMPLE RV 1X2 D" : "P: 2 STL STD  L: 50 Feet");
    }
    for (const bool with_data : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (with_data ? ", data" : ", captions"));
      ASSERT_TRUE(test::Print_To_Pdf(dir.File("schematic.pdf")));
      Print_Settings()[1] = GetParam();
      Printer_Surface_Scope printer;
      Report_Surface& surface = printer.Surface();
      Report_Run run(Prompt_Check_Printer);
      ASSERT_TRUE(run.Begin());
      const Report_Drawing drawing = Schematic_Drawing(state, with_data ? data : std::vector<std::string>{});
      run.Step([&] { Print_Drawing(drawing, "Schematic...", run.Page()); });
      const std::vector<Draw_Op>& ops = surface.Pages().back().ops;
      // The drawing: from the heading's rule down, across the border.
      const auto heading = std::find_if(ops.begin(), ops.end(), [](const Draw_Op& op) {
        return op.kind == Draw_Op::Kind::Text && op.text == "Schematic...";
      });
      ASSERT_NE(heading, ops.end());
      const double top = heading->y + surface.Line_Height();
      // It ends where the report goes on, at the print position it leaves.
      const auto& g = Page_Geometry();
      const Paper_Box frame{g.Margin_Left, top, g.Margin_Left + g.Print_Width, surface.Y};
      std::vector<Paper_Box> drawn, texts;
      std::vector<std::string> names;
      for (auto op = heading + 1; op != ops.end(); ++op) {
        if (op->kind == Draw_Op::Kind::Line && op->device_width) {
          const double half = op->line_width * surface.Twips_Per_Pixel_Y() / 1440 / 2;
          drawn.push_back({std::min(op->x, op->x2) - half, std::min(op->y, op->y2) - half, std::max(op->x, op->x2) + half,
                           std::max(op->y, op->y2) + half});
        } else if (op->kind == Draw_Op::Kind::Image) {
          drawn.push_back({op->x, op->y, op->x2, op->y2});
        } else if (op->kind == Draw_Op::Kind::Text && !op->text.empty()) {
          surface.Set_Bold(false);
          texts.push_back({op->x, op->y, op->x + surface.Text_Width(op->text), op->y + surface.Line_Height()});
          names.push_back(op->text);
        }
      }
      ASSERT_EQ(names.size(), state.labels.size());
      for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(names[i], with_data ? data[i] : state.labels[i].caption) << "printed whole";
        EXPECT_TRUE(texts[i].x1 >= frame.x1 && texts[i].x2 <= frame.x2 && texts[i].y1 >= frame.y1 - 1e-9 &&
                    texts[i].y2 <= frame.y2 + 1e-9)
            << names[i] << " outside the drawing";
        for (const Paper_Box& b : drawn) EXPECT_FALSE(texts[i].Meets(b)) << names[i] << " lies on the drawing";
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(texts[i].Meets(texts[j])) << names[i] << " covers " << names[j];
      }
      run.Finish();
    }
  }
  EXPECT_TRUE(messenger.Texts().empty());
}

// The printer font of a new install's print settings (10 points), a small and a large one.
INSTANTIATE_TEST_SUITE_P(Printer_Fonts, Printed_Schematic_Label_Place, ::testing::Values(8.0, 10.0, 12.0));

}  // namespace
}  // namespace kx
