#include "stations/screens/station_general.h"

#include "stations/screens/station_screen.h"

namespace kx {

std::vector<Field_Spec> Station_General_Fields(const Station_General& g) {
  const std::pair<int, const char*> rows[] = {{g.station_id, "Station Identification:"},
                                              {g.station_description, "Station Description:"},
                                              {g.district_id, "District Identification:"},
                                              {g.legal_description, "Legal Description:"},
                                              {g.location, "Location:"},
                                              {g.review_date, "Review Date:"},
                                              {g.reviewed_by, "Reviewed By:"},
                                              {g.previous_review, "Previous Review:"},
                                              {g.next_review, "Next Review:"}};
  std::vector<Field_Spec> fields;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto [dat, caption] = rows[i];
    const bool date = dat == g.review_date || dat == g.previous_review || dat == g.next_review;
    Field_Spec f{.dat = dat, .caption = caption, .frame = g.frame, .number = false, .after_options = g.after_options};
    if (i < g.labels.size()) f.lbl = g.labels[i];
    f.tooltip = date && !g.date_tooltip.empty() ? g.date_tooltip : g.tooltip;
    fields.push_back(std::move(f));
  }
  fields.back().buttons = {{g.next_review_command, g.next_review_caption,
                            "Click To Calcuate The Next Code Required Check Date",
                            [](Calc_Screen& c) { static_cast<Station_Screen&>(c).Next_Review(); }}};
  return fields;
}

}  // namespace kx
