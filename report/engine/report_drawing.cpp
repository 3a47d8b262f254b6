#include "report/engine/report_drawing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/notices.h"
#include "report/engine/report.h"

namespace kx {

std::vector<Placed_Label> Place_Labels(const Report_Drawing& d, double left, double width, double top, double height) {
  Report_Surface& surface = Surface();
  const double scale = width / d.width_twips;
  const double line = surface.Line_Height();
  const double right = left + width;
  std::vector<Placed_Label> placed;
  auto clear_of_others = [&](const Placed_Label& a) {
    for (const Placed_Label& b : placed)
      if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + line && b.y < a.y + line) return false;
    return true;
  };
  for (const Report_Drawing::Text& t : d.texts) {
    Placed_Label label{left + t.left * scale, top + t.top * scale, 0, t.text};
    // A text wider than the drawing is cut to it; one running past the right border moves left.
    while (label.text.size() > 1 && surface.Text_Width(label.text) > width) label.text.pop_back();
    label.width = surface.Text_Width(label.text);
    label.x = std::max(left, std::min(label.x, right - label.width));
    // A text over one placed before moves a line down, else up, nearest first, while it stays
    // inside the drawing; where there is no such place, below the lowest one it meets.
    if (!clear_of_others(label)) {
      const double wanted = label.y;
      bool found = false;
      for (int k = 1; k <= 2 * static_cast<int>(height / line + 2) && !found; ++k) {
        const double y = wanted + (k % 2 ? 1 : -1) * ((k + 1) / 2) * line;
        if (y < top - 1e-9 || y + line > top + height + 1e-9) continue;
        label.y = y;
        found = clear_of_others(label);
      }
      if (!found) {
        label.y = wanted;
        while (!clear_of_others(label)) label.y += line;
      }
    }
    placed.push_back(label);
  }
  return placed;
}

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
  const std::vector<Placed_Label> placed = Place_Labels(d, left, width, y0, drawing_height);
  for (const Placed_Label& t : placed) {
    surface.X = t.x;
    surface.Y = t.y;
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
    Report_Box(Error_Request("Error Printing " + section.heading));
    Report_Dialog_Flag() = -1;
    drawn = false;
  }
  if (section.resume) section.resume();
  return drawn;
}

}  // namespace kx
