// A screen's declared report: the kinds of row, a row, the report of rows and the ready-made
// rows, which Print_Report prints from a print record (calc_screen_report.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/calc_print_data.h"
#include "app/frame/report_notes.h"
#include "app/frame/report_styles.h"
#include "app/frame/shown_controls.h"
#include "common/calc_outcome.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "report/engine/report_table.h"

namespace kx {

// What a report row prints.
enum class Report_Kind {
  Field,      // the two texts of `cells`, the label and the value (Report_Field); without cells
              // the label alone, and no label an empty line
  Blank,      // an empty line
  Two,        // two columns, each a label and its value (Print_Two_Fields), from `columns` or
              // the four texts of `cells`
  Two_Wide,   // the four texts of `cells`, the first pair over two thirds of the line
  Three,      // three columns (Print_Three_Fields); a value is set off by two blanks, so a
              // row of labels only is the captions over the rows below it
  Three_Table,  // three `cells` pairs, "label: value" each (or the one that is not empty), and
  Four_Table,   // four `cells` texts: the rows of one such kind that follow each other print
                // as one table, its columns aligned over them (the first row the captions)
  Table,      // `table` (report_table.h), a step a printed line
  Text,       // the label (or the text of cells[0]) as a wrapped paragraph from `indent`
  Heading,    // the label as a bold heading with a rule, after `blank_lines` empty lines
  Section,    // a new section: the label (none: "Calculation Data/Results...") with a rule
  Gas_Block,  // the calculation's gas-property block, the lines `gas` names
  Status,     // a status line such as "*** Calculation Not Completed ***", flush left
  Rows,       // rows the screen works out while printing (`expand`): lists, computed values
  Custom,     // what no row says: the screen's own printing (`print`), one guarded step
  Drawing,    // a drawing as a part of the report (`drawing`): one step that shows its own fault
              // and returns false, after which the report prints on and ends as a printing error
  Result_Grid,  // the section of the result grid `grid` (Print_Result_Grid), a step per line
};

// When a row prints: always, only with current results, or only without them.
enum class Report_When { Always, Results, No_Results };

// One column of a two- or three-column row: its label and a control's text (followed after a
// blank by its units' text), or a text of the record (a fixed text, a kept number).
struct Report_Cell {
  std::string label;
  std::optional<Control_Ref> value;
  std::optional<Control_Ref> units;
  Row_Text text;  // printed when no value control is named
};

// One row of the report, made by the functions below (Report_Field for a label and its value).
struct Report_Row {
  std::string label;
  Report_Kind kind = Report_Kind::Field;
  std::vector<Report_Cell> columns;  // Two, Three
  double indent = 0;                 // Text (inches)
  int blank_lines = 1;               // Heading
  Report_When when = Report_When::Always;
  std::function<bool(const Calc_Print_Data&)> shown;  // and, when given, only while this holds
  Gas_Print_Flags gas;                            // Gas_Block
  std::function<std::vector<Report_Row>(const Calc_Print_Data&)> expand;  // Rows
  std::function<void(const Calc_Print_Data&, std::int16_t& page)> print;  // Custom
  int grid = -1;                                                       // Result_Grid: its index
  std::vector<Row_Text> cells;  // Field, Two, Two_Wide, Three_Table, Four_Table, Text: texts of the record
  int fill = 0;                 // Field: 1 draws a rule from the text to the right limit (a fill-in line)
  Report_Table table;           // Table
  std::function<bool(const Calc_Print_Data&, std::int16_t& page)> drawing;  // Drawing
};

using Report_Rows = std::vector<Report_Row>;

// Ready-made rows for the common cases.
Report_Row Report_Blank();
// A Heading row, with `blank_lines` empty lines as Print_Heading sets them.
Report_Row Row_Heading(std::string text, int blank_lines = 0);
// A Field row: the label and the value, each a text of the record (Row_Text: a text, a
// control's, a value with its unit); an empty label prints the value alone. With a value
// control and, when given, the control of its units: that value and unit, and an empty line
// for an empty label.
Report_Row Report_Field(Row_Text label, Row_Text value = {});
Report_Row Report_Field(Row_Text label, Control_Ref value, std::optional<Control_Ref> units = {});
Report_Row Row_Two(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2);
Report_Row Row_Two_Wide(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2);
// A label with a rule drawn after it to the right limit, a line to fill in by hand.
Report_Row Row_Fill_In(std::string label);
// A table (report_table.h), its lines printed by the engine's table rule.
Report_Row Row_Table(Report_Table table);
// Rows printed as one: a block of fixed rows in a list of rows.
Report_Row Row_Block(Report_Rows rows);
Report_Row Row_Three(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2, Row_Text l3, Row_Text v3);
// Four cells, each a text alone. Rows of three or four cells that follow each other print as one
// table.
Report_Row Row_Four(Row_Text c1, Row_Text c2, Row_Text c3, Row_Text c4);
Report_Row Row_Wrapped(Row_Text text, double indent = 0);
// A Drawing row: `print(record, page)`, a drawing that shows its own fault and returns false
// (a station's schematic, Print_Drawing_Section).
Report_Row Report_Drawing_Part(std::function<bool(const Calc_Print_Data&, std::int16_t& page)> print);
// While the record does not hide the control; while check box CK(ck) is checked, or is not.
std::function<bool(const Calc_Print_Data&)> While_Shown(Control_Ref control);
std::function<bool(const Calc_Print_Data&)> While_Checked(int ck);
std::function<bool(const Calc_Print_Data&)> While_Not_Checked(int ck);
// Rows made of parts, in turn; more rows at the end of rows.
Report_Rows Joined(std::initializer_list<Report_Rows> parts);
void Append(Report_Rows& rows, const Report_Rows& more);
Report_Row Report_Text(std::string text, double indent = 0);
Report_Row Report_Status(std::string text, Report_When when = Report_When::No_Results);
// A Field row with a fixed value (the rows an `expand` returns).
Report_Row Report_Value(std::string label, std::string value);
// The text a report prints for DAT(dat) in the unit UNIT_LST(unit_list) shows: the value and its
// unit, or nothing where the field is empty (a unit alone reads as a value lost).
std::string Field_With_Unit(const Calc_Print_Data& data, int dat, int unit_list);
// A Rows row: the rows `expand(screen)` works out while printing, printed `when` it says.
Report_Row Report_Expanded(std::function<std::vector<Report_Row>(const Calc_Print_Data&)> expand,
                           Report_When when = Report_When::Always);
// The row, printed only while `shown(screen)` holds.
Report_Row Report_Only(Report_Row row, std::function<bool(const Calc_Print_Data&)> shown);
// The row, printed only with current results.
Report_Row Report_With_Results(Report_Row row);
// A Custom row: `print(screen, page)`, one guarded step.
Report_Row Report_Custom(std::function<void(const Calc_Print_Data&, std::int16_t& page)> print);
// The gas-property block with the lines `flags` names, at the atmosphere and compressibility
// the screen's Gas_Block_Values gives.
Report_Row Report_Gas_Block(Gas_Print_Flags flags);
// A Custom row: the entries of the declared component list COMP(index), numbered under its
// `report_heading`; an empty list prints nothing.
Report_Row Report_Component_List(int index);
// A listing screen's closing comment by the style of its list (-1 none, 0 matching, 1 all):
// "*** No Match Performed ***", or "Comments:" and the text of the style.
Report_Row Report_Match_Comments(std::function<int(const Calc_Print_Data&)> style, std::string matching,
                                 std::string all);
// A Custom row: the elevation line of DAT(row) under LBL(row)'s caption ("Elevation:" where the
// record has no such label) in the unit UNIT_LST(row) shows, or the atmospheric pressure
// itself, by the gas record's method.
Report_Row Report_Elevation(int row);

// A report laid out by its own rows alone, for one report style: the rows on a run of their
// own, without the frame's title line, project block, notes or references; its footers with
// the date or without (an inspection form's), and the run's fault prompt.
struct Style_Rows {
  int style = 0;
  Report_Rows rows;
  bool footer_dated = true;
  std::string prompt = Prompt_Check_Printer;
};

// The report the frame prints from rows: the title line ("<kind>: <calculation title>"), the
// project block, the file name, the rows, the notes heading, the opening notes ("*** Calculation
// Not Completed ***" while the results are not current, else the solved sentence and the
// violation line) and the notes rows, the references
// (indented under "References:", then the reference rows) and the user's notes. A report laid
// out by its own rows alone (a station's, the relief system's, with their drawings and
// footers) is its `style_rows`, printed from the same record.
struct Report_Spec {
  std::string kind;  // "Average Temperature Calculation"
  std::vector<Report_Row> rows;
  std::vector<std::string> references;
  // Under "Calculation Notes...", after the opening notes: comments and what no declaration
  // says. The opening prints when the report declares sentences or a violation, or has no
  // notes rows; a report whose status line stands elsewhere keeps it among these rows.
  std::vector<Report_Row> notes;
  std::vector<Report_Row> reference_rows;  // after `references`, e.g. those that depend on a choice
  std::string prompt = Prompt_Check_Printer;  // the error prompt of a failed step
  // What the notes open with (app/frame/report_notes.h): the sentence by the label solved for
  // and the accepted-violation line, printed before `notes`.
  std::vector<Solved_Sentence> solved_sentences;
  Violation_Note violation;
  // Several report kinds: Print asks which after the print settings (both again until one is
  // chosen) and prints Print_Calc with Report_Style() set to it. Empty: the one report.
  std::vector<Report_Style_Choice> styles;
  // False: the report ends with its notes rows, without "References:" and the user's notes
  // (the MatchMakers' listings).
  bool references_and_notes = true;
  // When given and false, the rows are followed by the user's notes alone: no notes heading,
  // opening, notes rows or references (Plastic Pipe Design before a method is chosen).
  std::function<bool(const Calc_Print_Data&)> notes_shown;
  // False: the empty line under "Calculation Notes..." is printed only while the results are
  // not current, before "*** Calculation Not Completed ***"; with them the notes open with
  // their own lines, a violation line set off before it (Pipe Volume, Permeation, Purging).
  bool notes_blank_with_results = true;
  // The captions over the references and the user's notes (the interpolation screens print
  // theirs without a colon).
  std::string references_caption = "References:";
  std::string notes_caption = "Notes:";
  // Under the notes caption, before the user's notes: what the report adds to them (the
  // description of the device picked).
  std::vector<Report_Row> user_notes_rows;
  // Empty lines added under the project block, before "Calculation Data/Results..." (the
  // Orifice Meter report sets its data off by one more).
  int project_blank_lines = 0;
  // Reports laid out by their own rows alone, one a report style (the stations' and the relief
  // system's): Print prints the one of the record's report_style (the first where none is of
  // it) in place of the frame's report, and nothing above but `styles` is printed.
  std::vector<Style_Rows> style_rows;
};

// The station and relief-system report: the standard styles' dialog (Standard_Report_Styles)
// and each style's rows, the standard report (0), the inspection form (1, its footers
// without the date) and the short report (2).
Report_Spec Standard_Styled_Report(Report_Rows standard, Report_Rows inspection, Report_Rows brief);

// Prints the rows, each in its guarded steps, from the record alone.
void Print_Rows(Report_Steps& p, const Calc_Print_Data& record, const Report_Rows& rows);

// Prints the report on the current report surface from the record alone (no window is read):
// the style's rows where the report has them, else the frame's report of the rows as above.
// Returns the run's status (0 printed).
int Print_Report(const Report_Spec& spec, const Calc_Print_Data& record);

}  // namespace kx
