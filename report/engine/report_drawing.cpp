#include "report/engine/report_drawing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/notices.h"
#include "report/engine/report.h"

namespace kx {

namespace {

struct Box {
  double x1, y1, x2, y2;
  bool Meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

}  // namespace

std::vector<Placed_Label> Place_Labels(const Report_Drawing& d, double left, double width, double top, double height,
                                       double below) {
  Report_Surface& surface = Surface();
  const double scale = width / d.width_twips;
  const double line = surface.Line_Height();
  // Texts keep clear of the page border and of the heading's rule above the drawing.
  const double inside_left = left + 0.05, right = left + width - 0.1, inside_top = top + 0.02,
               bottom = top + height + below;
  // What a label's text may not lie on: the strokes of the lines drawn (at their pens' widths,
  // with a hair to spare) and the pictures shown.
  std::vector<Box> drawn;
  constexpr double Spare = 0.01;
  for (const Report_Drawing::Line& l : d.lines) {
    if (!l.visible) continue;
    const double half = (l.thick ? 0.02 : 0.01) / 2 + Spare;
    drawn.push_back({left + std::min(l.x1, l.x2) * scale - half, top + std::min(l.y1, l.y2) * scale - half,
                     left + std::max(l.x1, l.x2) * scale + half, top + std::max(l.y1, l.y2) * scale + half});
  }
  // A device picture keeps a blank's width clear at its sides where the drawing has room for
  // every text so: a text that ends against it reads as running into it.
  const double blank = surface.Text_Width(" ");
  std::vector<Box> devices, devices_near;
  for (const Report_Drawing::Picture& p : d.pictures)
    if (p.visible) {
      const Box at{left + p.left * scale, top + p.top * scale, left + p.left * scale + p.width_twips / 1440,
                   top + p.top * scale + p.height_twips / 1440};
      devices.push_back({at.x1 - blank, at.y1 - Spare, at.x2 + blank, at.y2 + Spare});
      devices_near.push_back(at);
    }
  std::vector<Placed_Label> placed;
  std::vector<Box> taken;
  bool roomy = true;  // the devices keep their blank clear
  auto free_at = [&](const Box& b) {
    if (b.x1 < inside_left - 1e-9 || b.x2 > right + 1e-9 || b.y1 < inside_top - 1e-9 || b.y2 > bottom + 1e-9) return false;
    for (const Box& o : drawn)
      if (b.Meets(o)) return false;
    for (const Box& o : roomy ? devices : devices_near)
      if (b.Meets(o)) return false;
    for (const Box& o : taken)
      if (b.Meets(o)) return false;
    return true;
  };
  // A text of several lines keeps a third of a line clear above and below it, or a text
  // against it reads as one more of its lines.
  std::vector<bool> taken_lines;  // of each taken box: more than one line
  auto clear_of_taken = [&](const Box& b, bool lines) {
    for (size_t i = 0; i < taken.size(); ++i) {
      const double gap = lines || taken_lines[i] ? line / 3 : 0;
      if (Box{b.x1, b.y1 - gap, b.x2, b.y2 + gap}.Meets(taken[i])) return false;
    }
    return true;
  };
  // Every text placed keeping the devices' blanks clear; where the drawing has no room for that,
  // every text placed again clear of the devices themselves.
  for (;; roomy = false) {
    placed.clear();
    taken.clear();
    taken_lines.clear();
    bool all_free = true;
    for (const Report_Drawing::Text& t : d.texts) {
      // The text placed in one of its forms: its cost (below 0 where the drawing holds no place).
      auto place = [&](const std::string& form, Placed_Label& label) {
        label = {left + t.left * scale, top + t.top * scale, 0, {}};
        for (size_t from = 0;;) {
          const size_t end = form.find('\n', from);
          std::string text = form.substr(from, end == std::string::npos ? std::string::npos : end - from);
          // A line wider than the drawing is cut to it.
          while (text.size() > 1 && surface.Text_Width(text) > right - inside_left) text.pop_back();
          label.width = std::max(label.width, surface.Text_Width(text));
          label.lines.push_back(std::move(text));
          if (end == std::string::npos) break;
          from = end + 1;
        }
        const double height_of = line * static_cast<double>(label.lines.size());
        // At the printer's font a text is larger than the label the screen places for it: where
        // it would lie on a pipe, a connection, a device or a text placed before it, it moves to
        // the nearest place clear of them inside the drawing, a move up or down counting for less
        // than one to the side, so that it stays by the part it names.
        const double x0 = std::max(inside_left, std::min(label.x, right - label.width)), y0 = label.y;
        double best = -1, best_x = x0, best_y = y0;
        // Steps of 0.01 inch up and down and 0.02 inch to the sides, from the text's own place.
        const int rows = static_cast<int>((height + below) / 0.01), cols = static_cast<int>(width / 4 / 0.02);
        for (int j = -rows; j <= rows; ++j)
          for (int k = -cols; k <= cols; ++k) {
            const double dy = j * 0.01, dx = k * 0.02;
            const Box b{x0 + dx, y0 + dy, x0 + dx + label.width, y0 + dy + height_of};
            // Under the frame's foot only where the frame holds no place for it.
            const double cost = dy * dy + 4 * dx * dx + (b.y2 > top + height ? 100 + b.y2 - top - height : 0);
            if (best >= 0 && cost >= best) continue;
            if (!free_at(b) || !clear_of_taken(b, label.lines.size() > 1)) continue;
            best = cost;
            best_x = b.x1;
            best_y = b.y1;
          }
        label.x = best_x;
        label.y = best_y;
        return best;
      };
      Placed_Label label;
      double cost = place(t.text, label);
      // A text with another form takes it where that stands nearer its place.
      if (!t.other_form.empty() && (cost < 0 || cost > 1e-12)) {
        Placed_Label other;
        const double other_cost = place(t.other_form, other);
        if (other_cost >= 0 && (cost < 0 || other_cost < cost)) {
          label = other;
          cost = other_cost;
        }
      }
      if (cost < 0) all_free = false;
      const double height_of = line * static_cast<double>(label.lines.size());
      // Two texts side by side keep two blanks apart, so that they read as two.
      const double apart = surface.Text_Width("  ");
      taken.push_back({label.x - apart, label.y, label.x + label.width + apart, label.y + height_of});
      taken_lines.push_back(label.lines.size() > 1);
      placed.push_back(label);
    }
    if (all_free || !roomy) break;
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
  // The texts are placed first, against the drawing's top: where the frame's own height holds
  // them not (data texts longer than their captions), the drawing takes lines below it.
  surface.Set_Bold(false);
  const std::vector<Placed_Label> placed = Place_Labels(d, left, width, 0, drawing_height, 6 * surface.Line_Height());
  double needed = drawing_height;
  for (const Placed_Label& t : placed)
    needed = std::max(needed, t.y + surface.Line_Height() * static_cast<double>(t.lines.size()));
  // The heading (an empty line and its own) and the drawing stand on one page: one that would
  // run past the page's body starts a new page first, unless it already stands at the top of one.
  const double heading_height = 2 * surface.Line_Height();
  const double page_top = Page_Geometry().Margin_Top + 2 * surface.Line_Height();
  if (surface.Y + heading_height + needed > Page_Geometry().Page_Bottom_Y && surface.Y > page_top + 1e-9)
    Print_New_Page(page);
  // Where the next section starts, on the drawing's page.
  const double end_y = surface.Y + needed;
  Print_Heading(heading, page, 0);
  const double y0 = surface.Y;
  surface.Set_Bold(false);
  for (const Placed_Label& t : placed)
    for (size_t i = 0; i < t.lines.size(); ++i) {
      surface.X = t.x;
      surface.Y = y0 + t.y + surface.Line_Height() * static_cast<double>(i);
      surface.Print(t.lines[i], true);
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
