#pragma once
// Report sections that every regulator-and-relief station prints alike: the compliance data
// (capacity and pressure comparisons) and the design data (the two design grids).

#include <string>
#include <vector>

#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "stations/engine/station_design.h"

namespace kx {

// A design table under its title: its first row the column titles, the rest the grid's rows
// (report_table.h: values whole, texts wrapped at their blanks).
inline void Station_Table(Report_Steps& p, std::vector<std::vector<std::string>> rows, const std::vector<float>& weights) {
  Report_Table table;
  table.indent = "   ";
  table.weights = weights;
  table.headings = rows.front();
  table.rows.assign(rows.begin() + 1, rows.end());
  p.Table(table);
}

// `v` is the station's view of its shown controls (Dat, Units, Caption, Grid_Rows, Cell, With);
// `failed_relief_caption` captions DAT(118) in the failed-regulator style.
template <class Shown_View>
void Station_Compliance_And_Design(Report_Steps& p, const Shown_View& v, int style,
                                   const std::string& failed_relief_caption) {
  const auto with = [](const std::string& value, const std::string& unit) { return Shown_View::With(value, unit); };
  p.Heading("Compliance Data...");
  p.Blank();
  p.Wrapped("Capacity Comparision...");
  p.Field("  " + Trim_Caption(v.Caption(117, style == 1 ? "Failed Regulator:" : "Maximum Station:")), v.Dat(117));
  p.Field("  " + Trim_Caption(v.Caption(118, style == 1 ? failed_relief_caption : std::string("Required:"))),
          v.Dat(118));
  p.Blank();
  p.Wrapped("Pressure Comparison...");
  const char* rows[3] = {"  Upstream (Supply):", "  Intermediate:", "  Outlet:"};
  for (int r = 0; r < 3; ++r) {
    const std::string unit = v.Units(12 + r);
    if (r > 0) p.Blank();
    p.Field(rows[r], "");
    p.Field("    MAOP", with(v.Dat(12 + r), unit));
    p.Field("    Maximum Allowable Value", with(v.Dat(119 + 3 * r), unit));
    p.Field("    Maximum Calculated Value", with(v.Dat(120 + 3 * r), unit));
    p.Field("    Percent(%) of MAOP", v.Dat(121 + 3 * r));
  }

  p.Heading("Design Data...");
  p.Blank();
  p.Wrapped("Intended Operational Limits...");
  std::vector<std::vector<std::string>> limits = {{"Item", "Minimum/Maximum", "Calculated", "Units", "% of Maximum"}};
  constexpr int L = Limits_Grid;
  for (int r = 1; r < v.Grid_Rows(L); ++r)
    limits.push_back({v.Cell(L, r, 0), v.Cell(L, r, 1) + "/" + v.Cell(L, r, 2), v.Cell(L, r, 3), v.Cell(L, r, 4),
                      v.Cell(L, r, 5)});
  Station_Table(p, limits, {20, 15, 10, 10, 10});
  p.Blank();
  p.Field("Station Drawing File", v.Dat(800));
  p.Blank();
  p.Wrapped("Minimum Pipe Strength & Flange-Body Rating Requirements...");
  std::vector<std::vector<std::string>> design = {{"Segment", "Item", "Design Factor", "Specification",
                                                    "Min Reqd Rating", "Strengh-Pressure Rating",
                                                    "Required/Strengh Ratio"}};
  for (int r = 1; r < v.Grid_Rows(Requirements_Grid); ++r) {
    std::vector<std::string> cells = {v.Cell(Requirements_Grid, r, 0)};
    for (int c = 1; c <= 6; ++c) cells.push_back(v.Cell(Requirements_Grid, r, c));
    design.push_back(cells);
  }
  Station_Table(p, design, {12, 10, 8, 15, 8, 12, 12});
}

}  // namespace kx
