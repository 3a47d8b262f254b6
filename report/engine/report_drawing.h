// A small drawing of a screen (a schematic frame) printed as a section of a report: texts,
// lines and pictures placed in twips inside the frame, scaled so that the frame's width fills
// the printable width, the same scale down the page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kx {

struct Report_Drawing {
  double width_twips = 0, height_twips = 0;  // the frame
  struct Text {
    double left = 0, top = 0;  // the label's top-left corner
    std::string text;          // in the report's font, each line ('\n' between) whole, left-aligned
    // The same text in another number of lines, printed instead where it stands nearer the
    // text's place.
    std::string other_form;
  };
  struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t color = 0;  // window colour value 0x00BBGGRR
    bool thick = false;       // 0.02 inch, else 0.01 inch
    bool visible = true;
  };
  struct Picture {
    double left = 0, top = 0;
    double width_twips = 480, height_twips = 480;  // its own size, not scaled with the frame
    std::string png;
    bool visible = true;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;  // drawn in this order, the later over the earlier
  std::vector<Picture> pictures;
};

// Where the drawing's texts print on a drawing `width` inches wide from `left`, its top at
// `top` and `height` inches high, in the surface's current font: each at its place, or where
// it would lie on a visible line (at its pen's width), a shown picture or a text placed before
// it, or run out of the drawing, at the nearest place clear of them inside the drawing (a move
// up or down counting for less than one to the side), which may lie up to `below` inches under
// the drawing's foot; a line wider than the drawing is cut.
struct Placed_Label {
  double x = 0, y = 0, width = 0;  // the widest line's width
  std::vector<std::string> lines;
};
std::vector<Placed_Label> Place_Labels(const Report_Drawing& drawing, double left, double width, double top,
                                       double height, double below = 0);

// Prints `heading` and the drawing below it from the current print position; the pens are
// 0.01 and 0.02 inch in whole printer pixels. A heading and drawing that do not fit above the
// page bottom move to a new page together. Leaves the print position two empty lines below
// the frame's bottom edge (or the lowest text's, where the texts took lines below the frame),
// as measured before the heading (the two lines make up for the heading's). A printer fault is
// raised to the caller; a drawing without a width raises too.
void Print_Drawing(const Report_Drawing& drawing, const std::string& heading, std::int16_t& page);

// A screen's drawing as a section of a report: `pause` stops the screen's blinking with its
// item shown and pending window events run, so that `make` takes the drawing as it stands;
// `resume` restarts the blinking afterwards, whatever happened. A fault is shown as "Error
// Printing " and the heading (the run's dialog flag set to -1) and gives false; the drawing
// ends where it stopped. For Report_Steps::Part.
struct Drawing_Section {
  std::string heading = "Schematic...";
  std::function<Report_Drawing()> make;
  std::function<void()> pause, resume;  // either may be empty
};
bool Print_Drawing_Section(const Drawing_Section& section, std::int16_t& page);

}  // namespace kx
