// The printed schematic's labels as rectangles of the surface's metrics: that none covers
// another and none runs past the printable area's right border.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/engine/report.h"
#include "report/fake_surface.h"

namespace kx::test {

// The drawing's labels of a document that holds one schematic: its texts but the bold heading.
inline std::vector<Placed_Text> Schematic_Labels(const std::vector<Recorded_Page>& pages) {
  std::vector<Placed_Text> labels;
  for (const Placed_Text& t : Texts_Of(pages))
    if (!t.bold && !t.text.empty()) labels.push_back(t);
  return labels;
}

inline ::testing::AssertionResult Labels_Apart(const std::vector<Placed_Text>& labels, Report_Surface& surface) {
  const double right = Page_Geometry().Margin_Left + Page_Geometry().Print_Width, h = surface.Line_Height();
  for (size_t i = 0; i < labels.size(); ++i) {
    const double wi = surface.Text_Width(labels[i].text);
    if (labels[i].x + wi > right + 1e-9) return ::testing::AssertionFailure() << labels[i].text << " runs past the border";
    for (size_t j = 0; j < i; ++j) {
      const double wj = surface.Text_Width(labels[j].text);
      // Texts that only touch, to a rounding of their positions, are apart.
      constexpr double e = 1e-9;
      const bool apart = labels[i].x >= labels[j].x + wj - e || labels[j].x >= labels[i].x + wi - e ||
                         labels[i].y >= labels[j].y + h - e || labels[j].y >= labels[i].y + h - e;
      if (!apart) return ::testing::AssertionFailure() << labels[i].text << " covers " << labels[j].text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kx::test
