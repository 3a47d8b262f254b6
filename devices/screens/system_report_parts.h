// What the station's and the relief valve system's reports print alike, as report rows: the
// title and project block, the site and review lines, the component lists, the device
// references and descriptions, the inspection form's opening, check list and closing, and the
// notes at the end of the short reports.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/calc_print_data.h"
#include "app/frame/report_rows.h"
#include "app/frame/shown_controls.h"
#include "common/calc_file_layout.h"
#include "common/calc_outcome.h"
#include "report/engine/report_steps.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// A component list's first entry, "..." after it when more follow; `none` for an empty list.
std::string First_Component(const std::vector<std::string>& list, const std::string& none);

// The chosen device's row of its table; nullptr for none (no entry chosen, or a row beyond
// the table), so that no line of a device's data is printed for it.
const Reg_Record* Regulator_Row(int row);
const Relief_Record* Relief_Row(int row);

// A device of the references and notes: "<name> Flow - <flow>", "<name> Data - <data>",
// "<name> Description - <description>"; the texts as the report gives them.
struct Device_Lines {
  bool chosen = false;  // an unchosen device prints none
  std::string name, flow, data, description;
  // The flow line's own name ("<flow_name> - <flow>"; empty: "<name> Flow"), and whether it
  // prints for an unchosen device too (with an empty reference).
  std::string flow_name;
  bool flow_always = false;
};
// How a report lays out its device notes: a blank line before every description rather than
// the first one only.
struct Device_Notes_Layout {
  bool blank_before_each_description = false;
};
// The devices' flow equations and data sheets (a blank data sheet is left out), "Notes:", the
// descriptions (the first device's after a blank line) and the user's notes.
Report_Rows Device_Notes_Rows(const std::vector<Device_Lines>& devices, const std::string& notes_text,
                              Device_Notes_Layout layout = {});

// The parts as report rows: the title line ("<kind>: <calculation title>") and the project
// block; "General Data..." and the site's names from DAT(first) (identification, description,
// district, legal description and location); the review dates (review, reviewed by, previous,
// next), one or two a line; the file's line; the file's line only where there is a file; a
// component list of the piping named in `name` ("Supply Piping"): its entries, or that none
// are defined (for `empty_name` where given).
Report_Row Row_Head(std::string kind, int no_blank = 0);
Report_Row Row_Site(int first);
Report_Row Row_Reviews(std::array<int, 4> dats, bool two_a_line);
Report_Row Row_Filename();
Report_Row Row_Filename_If_Any();
Report_Row Row_Components(int list, std::string name, std::string empty_name = "");
// A relief valve's size/type beside its count: "(2) Valves", "(1) Valve", "() Valve", the
// plural by the number of valves the calculation takes from the count.
Report_Row Row_Relief_Count(int relief_list, int count_list);
// The sizing factor DAT(factor) with its area unit while the record shows UNIT_LST(factor),
// alone while it hides it.
Report_Rows Sizing_Factor_Rows(int factor);
// The references of the pipe flow equations, each "<text><reference of the equation the
// DAT_LST list shows>", indented.
Report_Rows Pipe_Equation_Rows(const Calc_Print_Data& data, const std::vector<std::pair<std::string, int>>& pipes);
// "Calculation Notes..." and the user's notes, as the short reports end.
Report_Row Row_Closing_Notes();
// The inspection form's opening: its title, district and station number, location and legal
// description, description (site DAT first to first + 4, as Row_Site), the file when there is
// one, the previous inspection date and the user's notes; a `before_notes` text (the
// station's configuration) is wrapped between a blank line and the notes.
// `blank_before_notes` false: "Notes:" straight under the previous inspection date.
Report_Row Row_Inspection_Opening(std::string title, int first, int previous_date,
                                  std::optional<Row_Text> before_notes = {}, bool blank_before_notes = true);
// The field inspection's seventeen Y/N/X questions and the "Other" line.
Report_Row Row_Check_List();
// The comments line and the inspector's signature and date.
Report_Row Row_Inspection_Closing();

}  // namespace kx
