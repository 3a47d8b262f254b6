#include "report/engine/report_drawing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/messenger.h"
#include "report/engine/report.h"

namespace kx {

void Print_Drawing(const Report_Drawing& d, const std::string& heading, std::int16_t& page) {
  if (!(d.width_twips > 0)) throw std::runtime_error("drawing without a frame");
  float left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
  Get_Page_Layout(left, right, top, bottom, width, height);
  const double scale = width / d.width_twips;  // inches per twip
  Report_Surface& surface = Surface();
  const double drawing_height = d.height_twips * scale;
  // The heading (an empty line and its own) and the drawing stand on one page: one that would
  // run past the page's body starts a new page first, unless it already stands at the top of one.
  const double heading_height = 2 * surface.Line_Height();
  const double page_top = Page_Geometry().Margin_Top + 2 * surface.Line_Height();
  if (surface.Y + heading_height + drawing_height > Page_Geometry().Page_Bottom_Y && surface.Y > page_top + 1e-9)
    Print_New_Page(page);
  // Where the next section starts, on the drawing's page.
  const double end_y = surface.Y + drawing_height;
  Print_Heading(heading, page, 0);
  const double y0 = surface.Y;
  surface.Set_Bold(false);
  for (const Report_Drawing::Text& t : d.texts) {
    surface.X = left + t.left * scale;
    surface.Y = y0 + t.top * scale;
    surface.Print(t.text, true);
  }
  const double twips_per_pixel = surface.Twips_Per_Pixel_Y();
  const int thin = std::max(1, static_cast<int>(std::lround(14.4 / twips_per_pixel)));
  const int thick = std::max(1, static_cast<int>(std::lround(28.8 / twips_per_pixel)));
  for (const Report_Drawing::Line& l : d.lines) {
    if (!l.visible) continue;
    surface.Draw_Pen_Line(left + l.x1 * scale, y0 + l.y1 * scale, left + l.x2 * scale, y0 + l.y2 * scale,
                          l.thick ? thick : thin, l.color);
  }
  for (const Report_Drawing::Picture& p : d.pictures) {
    if (!p.visible) continue;
    surface.Draw_Image(left + p.left * scale, y0 + p.top * scale, p.width_twips / 1440, p.height_twips / 1440, p.png);
  }
  surface.X = left;
  surface.Y = end_y;
  Print_Empty_Line();
  Print_Empty_Line();
}

bool Print_Drawing_Section(const Drawing_Section& section, std::int16_t& page) {
  Report_Dialog_Flag() = 0;
  if (section.pause) section.pause();
  if (Hooks().process_events) Hooks().process_events();
  bool drawn = true;
  try {
    if (!section.make) throw std::runtime_error("no drawing");
    Print_Drawing(section.make(), section.heading, page);
  } catch (const std::exception&) {
    Msg().Error("Error Printing " + section.heading);
    Report_Dialog_Flag() = -1;
    drawn = false;
  }
  if (section.resume) section.resume();
  return drawn;
}

}  // namespace kx
