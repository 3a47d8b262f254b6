// The General page every station declares alike: its identification, site and reviews, in this
// order, with the Next Review's command beside the last.
#pragma once

#include <string>
#include <vector>

#include "app/frame/screen_spec.h"

namespace kx {

// The station's controls of the page (DAT, the command CMD and the frame FRM) and, where the
// station captions them with labels of their own, the labels (LBL) in the same order.
struct Station_General {
  int station_id = 0, station_description = 0, district_id = 0, legal_description = 0, location = 0,
      review_date = 0, reviewed_by = 0, previous_review = 0, next_review = 0;
  int next_review_command = 0;
  int frame = 0;
  std::vector<int> labels;  // empty: the rows' own
  // How the station words the rows: their tooltip and the review dates' (none: the frame's),
  // the command's caption, and whether the rows come after the option buttons in the tab order.
  std::string tooltip, date_tooltip;
  std::string next_review_caption = "Calculate Next Review Date";
  bool after_options = false;
};

std::vector<Field_Spec> Station_General_Fields(const Station_General& g);

}  // namespace kx
