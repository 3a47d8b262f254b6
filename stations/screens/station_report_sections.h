#pragma once
// Report sections that every regulator-and-relief station prints alike: the compliance data
// (capacity and pressure comparisons) and the design data (the two design grids).

#include <string>
#include <vector>

#include "app/frame/report_rows.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_design.h"

namespace kx {

// A design table under its title: its first row the column titles, the rest the grid's rows
// (report_table.h: values whole, texts wrapped at their blanks).
inline Report_Row Station_Table(std::vector<std::vector<std::string>> rows, const std::vector<float>& weights) {
  Report_Table table;
  table.indent = "   ";
  table.weights = weights;
  table.headings = rows.front();
  table.rows.assign(rows.begin() + 1, rows.end());
  return Row_Table(std::move(table));
}

// The compliance and design sections as rows of the record's texts. `v` is the station's view
// of its shown controls (Dat, Units, Caption, Grid_Rows, Cell, With); `failed_relief_caption`
// captions the required capacity in the failed-regulator style.
template <class Shown_View>
Report_Rows Station_Compliance_And_Design(const Shown_View& v, int style, const std::string& failed_relief_caption) {
  const auto with = [](const std::string& value, const std::string& unit) { return Shown_View::With(value, unit); };
  using namespace regrlf;
  Report_Rows rows = {
      Row_Heading("Compliance Data..."),
      Report_Blank(),
      Row_Wrapped("Capacity Comparision..."),
      Report_Value("  " + Trim_Caption(v.Caption(Capacity, style == 1 ? "Failed Regulator:" : "Maximum Station:")),
                   v.Dat(Capacity)),
      Report_Value("  " + Trim_Caption(v.Caption(Required_Capacity,
                                                 style == 1 ? failed_relief_caption : std::string("Required:"))),
                   v.Dat(Required_Capacity)),
      Report_Blank(),
      Row_Wrapped("Pressure Comparison..."),
  };
  struct Section {
    const char* caption;
    int maop, allowable, calculated, percent;
  };
  const Section sections[] = {
      {"  Upstream (Supply):", Supply_MAOP, Supply_Allowable, Supply_Calculated, Supply_Percent},
      {"  Intermediate:", Intermediate_MAOP, Intermediate_Allowable, Intermediate_Calculated, Intermediate_Percent},
      {"  Outlet:", Outlet_MAOP, Outlet_Allowable, Outlet_Calculated, Outlet_Percent}};
  for (const Section& s : sections) {
    const std::string unit = v.Units(s.maop);
    if (&s != sections) rows.push_back(Report_Blank());
    Append(rows, {Report_Value(s.caption, ""), Report_Value("    MAOP", with(v.Dat(s.maop), unit)),
                  Report_Value("    Maximum Allowable Value", with(v.Dat(s.allowable), unit)),
                  Report_Value("    Maximum Calculated Value", with(v.Dat(s.calculated), unit)),
                  Report_Value("    Percent(%) of MAOP", v.Dat(s.percent))});
  }

  std::vector<std::vector<std::string>> limits = {{"Item", "Minimum/Maximum", "Calculated", "Units", "% of Maximum"}};
  constexpr int L = Limits_Grid;
  for (int r = 1; r < v.Grid_Rows(L); ++r)
    limits.push_back({v.Cell(L, r, 0), v.Cell(L, r, 1) + "/" + v.Cell(L, r, 2), v.Cell(L, r, 3), v.Cell(L, r, 4),
                      v.Cell(L, r, 5)});
  std::vector<std::vector<std::string>> design = {{"Segment", "Item", "Design Factor", "Specification",
                                                    "Min Reqd Rating", "Strengh-Pressure Rating",
                                                    "Required/Strengh Ratio"}};
  for (int r = 1; r < v.Grid_Rows(Requirements_Grid); ++r) {
    std::vector<std::string> cells = {v.Cell(Requirements_Grid, r, 0)};
    for (int c = 1; c <= 6; ++c) cells.push_back(v.Cell(Requirements_Grid, r, c));
    design.push_back(cells);
  }
  Append(rows, {Row_Heading("Design Data..."), Report_Blank(), Row_Wrapped("Intended Operational Limits..."),
                Station_Table(limits, {20, 15, 10, 10, 10}), Report_Blank(),
                Report_Value("Station Drawing File", v.Dat(Drawing_File)), Report_Blank(),
                Row_Wrapped("Minimum Pipe Strength & Flange-Body Rating Requirements..."),
                Station_Table(design, {12, 10, 8, 15, 8, 12, 12})});
  return rows;
}

}  // namespace kx
