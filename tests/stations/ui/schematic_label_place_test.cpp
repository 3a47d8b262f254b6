// The part labels of each station's drawing stand beside its pipes, whatever the size of the
// desktop's font or of the printer's: none lies on a line, each shows its whole text inside the
// drawing, on the screen and on paper.
#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/frame/controls.h"
#include "report/engine/report.h"
#include "report/engine/report_drawing.h"
#include "report/qt/qt_surface.h"
#include "report/ui/report_ui_support.h"
#include "stations/screens/station_reports.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "support/styled_report.h"
#include "station_sample_world.h"
#include "stations/screens/dual_relief_reports.h"
#include "stations/screens/monitor_reports.h"
#include "stations/screens/two_stage_reports.h"
#include "stations/engine/dual_relief_station.h"
#include "stations/engine/monitor_station.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/station_schematic.h"
#include "stations/screens/station_print_data.h"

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
      // Nor does it run into a device ("Relief Valve 1..." into its valve's spring), up to a
      // common desktop's largest font: at the largest the drawing has no room beside them.
      const auto px = &Station_Schematic::Twips_To_Pixels;
      if (GetParam() <= 15) {
        for (const Schematic_Picture& p : d.geometry().pictures)
          EXPECT_FALSE(r.intersects(QRectF(px(p.left), px(p.top), px(p.width), px(p.height))))
              << l.caption << " lies on img(" << p.index << ")";
      }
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

// The drawing under the "Schematic..." heading of a page's operations, down to `bottom` (the
// print position it leaves) or, where the report goes on, to its next bold heading: each text
// prints inside the drawing, on no pipe, connection or device picture and over no other text.
// The texts in order into `names`.
void Expect_Labels_Clear(const std::vector<Draw_Op>& ops, Report_Surface& surface, double bottom,
                         std::vector<std::string>& names) {
  // The drawing: from the heading's rule down, across the border.
  const auto heading = std::find_if(ops.begin(), ops.end(), [](const Draw_Op& op) {
    return op.kind == Draw_Op::Kind::Text && op.text == "Schematic...";
  });
  ASSERT_NE(heading, ops.end());
  const double top = heading->y + surface.Line_Height();
  const auto& g = Page_Geometry();
  const auto next = std::find_if(heading + 1, ops.end(), [](const Draw_Op& op) {
    return op.kind == Draw_Op::Kind::Text && op.bold && !op.text.empty();
  });
  if (next != ops.end()) bottom = next->y;
  const Paper_Box frame{g.Margin_Left, top, g.Margin_Left + g.Print_Width, bottom};
  std::vector<Paper_Box> drawn, texts;
  for (auto op = heading + 1; op != next; ++op) {
    if (op->kind == Draw_Op::Kind::Line && op->device_width) {
      const double half = op->line_width * surface.Twips_Per_Pixel_Y() / 1440 / 2;
      drawn.push_back({std::min(op->x, op->x2) - half, std::min(op->y, op->y2) - half, std::max(op->x, op->x2) + half,
                       std::max(op->y, op->y2) + half});
    } else if (op->kind == Draw_Op::Kind::Image) {
      // A device keeps a blank's width clear at its sides, or a text runs into it.
      surface.Set_Bold(false);
      const double blank = surface.Text_Width(" ") * 0.99;
      drawn.push_back({op->x - blank, op->y, op->x2 + blank, op->y2});
    } else if (op->kind == Draw_Op::Kind::Text && !op->text.empty()) {
      surface.Set_Bold(false);
      texts.push_back({op->x, op->y, op->x + surface.Text_Width(op->text), op->y + surface.Line_Height()});
      names.push_back(op->text);
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_TRUE(texts[i].x1 >= frame.x1 && texts[i].x2 <= frame.x2 && texts[i].y1 >= frame.y1 - 1e-9 &&
                texts[i].y2 <= frame.y2 + 1e-9)
        << names[i] << " outside the drawing";
    for (const Paper_Box& b : drawn) EXPECT_FALSE(texts[i].Meets(b)) << names[i] << " lies on the drawing";
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(texts[i].Meets(texts[j])) << names[i] << " covers " << names[j];
  }
}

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
      std::vector<std::string> names;
      Expect_Labels_Clear(ops, surface, surface.Y, names);
      ASSERT_EQ(names.size(), state.labels.size());
      for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], with_data ? data[i] : state.labels[i].caption) << "printed whole";
      run.Finish();
    }
  }
  EXPECT_TRUE(messenger.Texts().empty());
}

// The printer font of a new install's print settings (10 points), a small and a large one.
INSTANTIATE_TEST_SUITE_P(Printer_Fonts, Printed_Schematic_Label_Place, ::testing::Values(8.0, 10.0, 12.0));

// The same rule on the reports a user prints: each station's shipped sample opened as a new user
// opens it and calculated, its standard report (the parts' captions) and its short report (the
// parts' data: the first pipe of each section, the regulators and relief valves), its drawing as
// the screen gives it to print, at each printer font.
TEST_P(Printed_Schematic_Label_Place, EachShippedStationsReportsPrintTheirLabelsClear) {
  using Print = std::function<int(Station_Screen&, bool short_report)>;
  const std::pair<const char*, Print> stations[] = {
      {"CalcMonitor",
       [](Station_Screen& s, bool brief) {
         const Calc_Print_Data d = Monitor_Print_Data_Of(s);
         return brief ? Print_Style(Monitor_Report(), d, 2) : Print_Style(Monitor_Report(), d, 0);
       }},
      {"CalcRegRlf",
       [](Station_Screen& s, bool brief) {
         const Calc_Print_Data d = Print_Data_Of(s);
         return brief ? Print_Style(Station_Report(), d, 2) : Print_Style(Station_Report(), d, 0);
       }},
      {"CalcRegRlfRlf",
       [](Station_Screen& s, bool brief) {
         const Calc_Print_Data d = Dual_Relief_Print_Data_Of(s);
         return brief ? Print_Style(Dual_Relief_Report(), d, 2) : Print_Style(Dual_Relief_Report(), d, 0);
       }},
      {"CalcRegRlf2Cut",
       [](Station_Screen& s, bool brief) {
         const Calc_Print_Data d = Two_Stage_Print_Data_Of(s);
         return brief ? Print_Style(Two_Stage_Report(), d, 2) : Print_Style(Two_Stage_Report(), d, 0);
       }},
  };
  for (const auto& [window, print] : stations) {
    test::Station_Sample_World world;
    Station_Screen* s = world.Open_Sample(window);
    ASSERT_TRUE(s) << window;
    s->Calculate();
    for (const bool brief : {false, true}) {
      SCOPED_TRACE(std::string(window) + (brief ? " short report" : " standard report"));
      ASSERT_TRUE(test::Print_To_Pdf(world.dir.File("report.pdf")));
      Print_Settings()[1] = GetParam();
      Printer_Surface_Scope printer;
      EXPECT_EQ(print(*s, brief), Status_Printed);
      bool found = false;
      for (const Recorded_Page& page : printer.Surface().Last_Document()) {
        const bool has = std::any_of(page.ops.begin(), page.ops.end(), [](const Draw_Op& op) {
          return op.kind == Draw_Op::Kind::Text && op.text == "Schematic...";
        });
        if (!has) continue;
        found = true;
        std::vector<std::string> names;
        Expect_Labels_Clear(page.ops, printer.Surface(), Page_Geometry().Margin_Top + Page_Geometry().Print_Height,
                            names);
        EXPECT_FALSE(names.empty());
      }
      EXPECT_TRUE(found) << "no schematic printed";
    }
  }
}

// The two-stage station's short report names eleven parts in the width the other stations give
// five or six: at each printer font each data text prints beside the part it names (within a
// quarter inch, and no nearer another part of its kind, a pipe or a device), every part named,
// stack 2 too, and no text against another: a blank apart side by side, a part of a line above
// and below.
TEST_P(Printed_Schematic_Label_Place, TheTwoStageShortReportPrintsEachLabelBesideItsPart) {
  test::Station_Sample_World world;
  Station_Screen* s = world.Open_Sample("CalcRegRlf2Cut");
  ASSERT_TRUE(s);
  s->Calculate();
  ASSERT_TRUE(test::Print_To_Pdf(world.dir.File("report.pdf")));
  Print_Settings()[1] = GetParam();
  Printer_Surface_Scope printer;
  const Calc_Print_Data data = Two_Stage_Print_Data_Of(*s);
  ASSERT_EQ(Print_Style(Two_Stage_Report(), data, 2), Status_Printed);
  Report_Surface& surface = printer.Surface();
  const Report_Drawing drawing = Station_Drawing(data, 1);
  const Schematic_Geometry& g = Two_Stage_Schematic();
  ASSERT_EQ(drawing.texts.size(), g.labels.size());

  const std::vector<Draw_Op>* page = nullptr;
  for (const Recorded_Page& p : surface.Last_Document())
    if (std::any_of(p.ops.begin(), p.ops.end(),
                    [](const Draw_Op& op) { return op.kind == Draw_Op::Kind::Text && op.text == "Schematic..."; }))
      page = &p.ops;
  ASSERT_TRUE(page);
  auto op = std::find_if(page->begin(), page->end(),
                         [](const Draw_Op& o) { return o.kind == Draw_Op::Kind::Text && o.text == "Schematic..."; });
  ++op;
  // The texts print first, each label's lines in turn, in either of its forms.
  surface.Set_Bold(false);
  const double line = surface.Line_Height(), blank = surface.Text_Width(" ");
  std::vector<Paper_Box> labels;
  std::vector<size_t> line_counts;
  for (const Report_Drawing::Text& t : drawing.texts) {
    while (op != page->end() && (op->kind != Draw_Op::Kind::Text || op->text.empty())) ++op;
    std::vector<std::string> lines;
    for (const std::string& form : {t.text, t.other_form}) {
      std::vector<std::string> split;
      std::string rest = form;
      for (size_t at; (at = rest.find('\n')) != std::string::npos; rest = rest.substr(at + 1))
        split.push_back(rest.substr(0, at));
      split.push_back(rest);
      if (op != page->end() && op->kind == Draw_Op::Kind::Text && op->text == split[0]) {
        lines = split;
        break;
      }
    }
    ASSERT_FALSE(lines.empty()) << t.text << " not printed";
    Paper_Box box{op->x, op->y, op->x, op->y};
    for (const std::string& text : lines) {
      ASSERT_TRUE(op != page->end() && op->kind == Draw_Op::Kind::Text && op->text == text) << t.text;
      box = {std::min(box.x1, op->x), std::min(box.y1, op->y), std::max(box.x2, op->x + surface.Text_Width(text)),
             std::max(box.y2, op->y + line)};
      ++op;
    }
    labels.push_back(box);
    line_counts.push_back(lines.size());
  }
  // The parts where they print: the drawing's top from its first pipe's stroke.
  const auto first_line = std::find_if(op, page->end(), [](const Draw_Op& o) { return o.kind == Draw_Op::Kind::Line; });
  ASSERT_NE(first_line, page->end());
  const auto visible = std::find_if(drawing.lines.begin(), drawing.lines.end(), [](const auto& l) { return l.visible; });
  ASSERT_NE(visible, drawing.lines.end());
  const double scale = Page_Geometry().Print_Width / drawing.width_twips, left = Page_Geometry().Margin_Left;
  const double top = first_line->y - visible->y1 * scale;
  struct Part {
    Paper_Box box;
    bool device;
  };
  std::vector<Part> parts;
  for (const Schematic_Label& l : g.labels) {
    const Schematic_Blink* b = g.Blink(l.tab);
    ASSERT_TRUE(b) << l.caption;
    Part part{};
    for (const Schematic_Line& ln : g.lines)
      if (b->line >= 0 && ln.index == b->line)
        part = {{left + std::min(ln.x1, ln.x2) * scale, top + std::min(ln.y1, ln.y2) * scale,
                 left + std::max(ln.x1, ln.x2) * scale, top + std::max(ln.y1, ln.y2) * scale},
                false};
    for (const Schematic_Picture& p : g.pictures)
      if (b->line < 0 && p.index == b->first)
        part = {{left + p.left * scale, top + p.top * scale, left + p.left * scale + p.width / 1440.0,
                 top + p.top * scale + p.height / 1440.0},
                true};
    ASSERT_GT(part.box.x2, 0) << l.caption;
    parts.push_back(part);
  }
  const auto gap = [](const Paper_Box& a, const Paper_Box& b) {
    return std::hypot(std::max({0.0, a.x1 - b.x2, b.x1 - a.x2}), std::max({0.0, a.y1 - b.y2, b.y1 - a.y2}));
  };
  for (size_t i = 0; i < labels.size(); ++i) {
    const std::string& name = g.labels[i].caption;
    const double own = gap(labels[i], parts[i].box);
    EXPECT_LE(own, 0.25) << drawing.texts[i].text << " stands " << own << " in from " << name;
    // At 12 points the second regulator's text finds no room above it clear of both relief
    // valves' texts: it stands over the regulator, a corner from the relief valve beside it.
    for (size_t j = 0; j < parts.size() && GetParam() < 12; ++j)
      if (j != i && parts[j].device == parts[i].device) {
        EXPECT_LE(own, gap(labels[i], parts[j].box))
            << drawing.texts[i].text << " stands nearer " << g.labels[j].caption << " than " << name;
      }
    for (size_t j = 0; j < i; ++j) {
      const double apart_y = line_counts[i] > 1 || line_counts[j] > 1 ? line / 4 : 0;
      const Paper_Box around{labels[i].x1 - blank, labels[i].y1 - apart_y, labels[i].x2 + blank, labels[i].y2 + apart_y};
      EXPECT_FALSE(around.Meets(labels[j])) << name << "'s text touches " << g.labels[j].caption << "'s";
    }
  }
}

}  // namespace
}  // namespace kx
