// Tables on the report's lines: every grid, design table, comparison and check list of a report
// is printed by this one rule, and so is every row of labelled columns.
//
// A table's columns stand side by side from the field indent to the right text limit: where
// every text fits the columns its weights give, there; else each as wide as its texts ask: a value (a number, numbers joined by "/", a number and its unit) stands
// whole on one line; a text wraps inside its cell at its blanks; the widest word of a column,
// and its widest value, always fit. Nothing is cut: where the page cannot hold a column's
// widest values side by side, paired numbers ("1.5/2.5") go one below the other, and only
// when even that does not serve is a word broken (and noted, see Printed_Short). The room left
// spreads over the columns by weight.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kx {

struct Report_Table {
  std::vector<std::string> headings;  // the heading row; none when empty
  std::vector<float> weights;         // one a column: its share of the room the texts leave
  // Columns whose cells never wrap (check boxes, fill-in lines): each stands whole.
  std::vector<bool> whole;
  std::vector<std::vector<std::string>> rows;  // the cells, a vector a row, by column
  std::string indent;  // printed before every line of the first column (the table under its title)
};

// A cell that stands whole: a number, numbers joined by "/", or either with a unit of at most
// two words ("1156.656 Psi", "0.110 Inches sq", "100/120", "66.67 %").
bool Value_Cell(const std::string& text);

// The columns' widths in inches, summing to the print width (the first holds the field
// indent and the table's indent, the last the room after the right text limit), in the
// current font.
std::vector<double> Table_Widths(const Report_Table& table);

// The lines of a cell in `width` inches: a text wraps at its blanks; a value stands whole when
// it fits, else breaks after a "/" between its numbers.
std::vector<std::string> Cell_Lines(const std::string& text, double width, bool whole);

// Prints the heading row and the rows, one printed line at a time through `step` (a guarded
// step of the report run; without one each line prints directly). Each line makes the
// page-break test.
void Print_Table(const Report_Table& table, std::int16_t& page,
                 const std::function<void(const std::function<void()>&)>& step = {});

// One line of texts in columns whose left edges are `edges` (columns 2 on; the first starts at
// the field indent, the last ends at the right text limit), as every column procedure lays
// them out. A text that does not fit its column takes room from the columns with room to
// spare, so that it stays whole on the line; texts too long to stand side by side wrap inside
// their columns onto further lines, at their blanks.
void Print_Column_Line(const std::vector<std::string>& texts, const std::vector<double>& edges,
                       std::int16_t& page);

// What the reports printed short of what they were asked since the list was last cleared: a
// text cut to its column or its line, a word broken inside. The rule above leaves it empty; a
// report run clears it when it begins.
std::vector<std::string>& Printed_Short();

}  // namespace kx
