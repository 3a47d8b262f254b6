// What the station's and the relief valve system's reports print alike: the shown controls'
// texts, the title and project block, the site and review lines, the component lists, the
// device references and descriptions, the inspection form's opening, check list and closing,
// and the notes at the end of the short reports. Each line is one Report_Steps step.
#pragma once

#include <array>
#include <string>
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

// The title line ("<kind>: <calculation title>") and the project block.
void Report_Head(Report_Steps& p, const Notes_Texts& notes, const std::string& kind, int no_blank);
// "General Data..." and the site: identification, description, district, legal description
// and location, DAT(first) to DAT(first + 4).
void Site_Lines(Report_Steps& p, const Shown_Controls& v, int first);
// Review date, reviewed by, previous and next review date: one a line, or two a line.
void Review_Lines(Report_Steps& p, const Shown_Controls& v, const int (&dats)[4], bool two_a_line);
// "The Piping Components Of The <name> Are..." and the list, or that there are none.
void Component_Lines(Report_Steps& p, const std::vector<std::string>& list, const std::string& name);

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
void Device_Notes(Report_Steps& p, const std::vector<Device_Lines>& devices, const std::string& notes_text,
                  Device_Notes_Layout layout = {});
// "Calculation Notes..." and the user's notes, as the short reports end.
void Closing_Notes(Report_Steps& p, const std::string& notes_text);

// The inspection form's opening: its title, district and station number, location and legal
// description, description (site DAT first to first + 4, as Site_Lines), the file when there
// is one, the previous inspection date and the user's notes; a `before_notes` text (the
// station's configuration) is wrapped between a blank line and the notes.
// `blank_before_notes` false: "Notes:" straight under the previous inspection date.
void Inspection_Opening(Report_Steps& p, const std::string& title, const Notes_Texts& notes,
                        const std::string& calc_path, const Shown_Controls& v, int first, int previous_date,
                        const std::string& before_notes = "", bool blank_before_notes = true);
// The field inspection's seventeen Y/N/X questions and the "Other" line.
void Inspection_Check_List(Report_Steps& p);
// The comments line and the inspector's signature and date.
void Inspection_Closing(Report_Steps& p);

// The same parts as report rows: the title line and project block; "General Data..." and the
// site's names from DAT(first); the review dates (review, reviewed by, previous, next), one or
// two a line; the file's line; a component list of the piping named in `name` ("Supply
// Piping"): its entries, or that none are defined (for `empty_name` where given).
Report_Row Row_Head(std::string kind, int no_blank = 0);
Report_Row Row_Site(int first);
Report_Row Row_Reviews(std::array<int, 4> dats, bool two_a_line);
Report_Row Row_Filename();
Report_Row Row_Components(int list, std::string name, std::string empty_name = "");
// Closing_Notes, Inspection_Check_List and Inspection_Closing as report rows.
Report_Row Row_Closing_Notes();
Report_Row Row_Check_List();
Report_Row Row_Inspection_Closing();

}  // namespace kx
