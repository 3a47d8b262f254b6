/*
 * Builds the interpolation and extrapolation screens from one set of code, told apart by a
 * Grid_Kind. Layout_Of holds a table of captions, fields and report lines for each kind, and
 * Grid_Spec, the report and the enabling of fields read from it. The style code 0, 1 or 2 (single
 * X, single Y, double) runs through everything: it indexes the tables, decides which fields are
 * open and picks the report's lines. The two kinds number the same coordinates differently, so X
 * is field 1 when interpolating but field 2 when extrapolating, and files of one kind are remapped
 * when the other screen reads them.
 */
#include "utilities/screens/calc_interpolate.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>

#include "app/frame/controls.h"
#include "common/calc_file_layout.h"

namespace kx {

namespace {

// Everything in which the two screens differ in wording or field order. The tables are filled by
// position, so a new member has to go into both initialisers at the same place.
struct Grid_Layout {
  const char* window_name;
  const char* style_caption;
  const char* word;                // "Interpolation" / "Extrapolation"
  // The subscript is the field number itself, so the order must agree with the interp or extrap
  // constants of that kind.
  const char* captions[10];        // DAT 0 to 9
  // The subscript is the field number less First_Result, so field 102 takes entry 2.
  const char* result_captions[5];  // DAT 100 to 104
  // The fields each style enables, results included (style 2 enables every field).
  std::vector<int> style_fields[2];
  // The report's lines of each style: for the single styles a point and its value side by
  // side, for the double style X, Y and the value at them in three blocks of three lines.
  struct Pair {
    // The two integers are field numbers, not values: dat is the coordinate's field and value is
    // the field holding the value at it.
    const char* label;
    int dat;
    const char* value_label;
    int value;
  };
  struct Triple {
    const char* x_label;
    int x;
    const char* y_label;
    int y;
    const char* value_label;
    int value;
  };
  // Indexed by style code like style_fields. There is no entry for style 2, so a caller has to
  // turn to triples before indexing with it.
  std::vector<Pair> pairs[2];
  std::vector<Triple> triples;  // nine lines, a blank after every third
};

// Both tables are built once, on the first call, and live until the program ends, so callers may
// hold on to the reference.
const Grid_Layout& Layout_Of(Grid_Kind kind) {
  // The wanted point stands between its two known neighbours, in the fields as in the report. The
  // single styles reuse the grid's corners: style 0 works along the Y1 edge from V11 and V21 to
  // At_X_Y1, and style 1 along the X1 edge from V11 and V12 to At_X1_Y.
  static const Grid_Layout interpolation{
      "CalcInterpolate",
      "Interpolation Style:",
      "Interpolation",
      {"X 1:", "X:", "X 2:", "Y 1:", "Value @ X1, Y1:", "Value @ X2, Y1:", "Y:", "Y 2:", "Value @ X1, Y2:",
       "Value @ X2, Y2:"},
      {"Value @ X, Y1:", "Value @ X1, Y:", "Value @ X, Y:", "Value @ X2, Y:", "Value @ X, Y2:"},
      {{interp::X1, interp::X, interp::X2, interp::V11, interp::V21, interp::At_X_Y1},
       {interp::Y1, interp::V11, interp::Y, interp::Y2, interp::V12, interp::At_X1_Y}},
      {{{"X1", interp::X1, "Value @ X1", interp::V11},
        {"X", interp::X, "Value @ X", interp::At_X_Y1},
        {"X2", interp::X2, "Value @ X2", interp::V21}},
       {{"Y1", interp::Y1, "Value @ Y1", interp::V11},
        {"Y", interp::Y, "Value @ Y", interp::At_X1_Y},
        {"Y2", interp::Y2, "Value @ Y2", interp::V12}}},
      {{"X1", interp::X1, "Y1", interp::Y1, "Value @ X1, Y1", interp::V11},
       {"X", interp::X, "Y1", interp::Y1, "Value @ X, Y1", interp::At_X_Y1},
       {"X2", interp::X2, "Y1", interp::Y1, "Value @ X2, Y1", interp::V21},
       {"X1", interp::X1, "Y", interp::Y, "Value @ X1, Y", interp::At_X1_Y},
       {"X", interp::X, "Y", interp::Y, "Value @ X, Y", interp::At_X_Y},
       {"X2", interp::X2, "Y", interp::Y, "Value @ X2, Y", interp::At_X2_Y},
       {"X1", interp::X1, "Y2", interp::Y2, "Value @ X1, Y2", interp::V12},
       {"X", interp::X, "Y2", interp::Y2, "Value @ X, Y2", interp::At_X_Y2},
       {"X2", interp::X2, "Y2", interp::Y2, "Value @ X2, Y2", interp::V22}}};
  // Here the two known points come first and the wanted one last. The same names therefore stand
  // for other numbers than in interp: field 9 is Y here but the value at X2, Y2 there. Mixing the
  // two namespaces compiles but points at the wrong field.
  static const Grid_Layout extrapolation{
      "CalcExtrapolate",
      "Extrapolation Style:",
      "Extrapolation",
      {"X 1:", "X 2:", "X:", "Y 1:", "Value @ X1, Y1:", "Value @ X2, Y1:", "Y 2:", "Value @ X1, Y2:", "Value @ X2, Y2:",
       "Y:"},
      {"Value @ X, Y1:", "Value @ X, Y2:", "Value @ X1, Y:", "Value @ X2, Y:", "Value @ X, Y:"},
      {{extrap::X1, extrap::X2, extrap::X, extrap::V11, extrap::V21, extrap::At_X_Y1},
       {extrap::Y1, extrap::Y2, extrap::Y, extrap::V11, extrap::V12, extrap::At_X1_Y}},
      {{{"X1", extrap::X1, "Value @ X1", extrap::V11},
        {"X2", extrap::X2, "Value @ X2", extrap::V21},
        {"X", extrap::X, "Value @ X", extrap::At_X_Y1}},
       {{"Y1", extrap::Y1, "Value @ Y1", extrap::V11},
        {"Y2", extrap::Y2, "Value @ Y2", extrap::V12},
        {"Y", extrap::Y, "Value @ Y", extrap::At_X1_Y}}},
      {{"X1", extrap::X1, "Y1", extrap::Y1, "Value @ X1, Y1", extrap::V11},
       {"X2", extrap::X2, "Y1", extrap::Y1, "Value @ X2, Y1", extrap::V21},
       {"X", extrap::X, "Y1", extrap::Y1, "Value @ X, Y1", extrap::At_X_Y1},
       {"X1", extrap::X1, "Y2", extrap::Y2, "Value @ X1, Y2", extrap::V12},
       {"X2", extrap::X2, "Y2", extrap::Y2, "Value @ X2, Y2", extrap::V22},
       {"X", extrap::X, "Y2", extrap::Y2, "Value @ X, Y2", extrap::At_X_Y2},
       {"X1", extrap::X1, "Y", extrap::Y, "Value @ X1, Y", extrap::At_X1_Y},
       {"X2", extrap::X2, "Y", extrap::Y, "Value @ X2, Y", extrap::At_X2_Y},
       {"X", extrap::X, "Y", extrap::Y, "Value @ X, Y", extrap::At_X_Y}}};
  return kind == Grid_Kind::Interpolation ? interpolation : extrapolation;
}

int Style_Of(const Calc_Print_Data& s) { return s.Code(Role::LST, value_grid::Style); }

// The method by its report name, then the style's lines as the screen shows them.
Report_Row Grid_Report_Body(Grid_Kind kind) {
  // The kind is captured by value because the lambda is run when a report is made, long after this
  // function has returned.
  Report_Row body = Report_Expanded([kind](const Calc_Print_Data& s) {
    const Grid_Layout& g = Layout_Of(kind);
    const int style = Style_Of(s);
    std::vector<Report_Row> rows;
    // Leaves the body empty when the style is not one of the three, and keeps the subscripts into
    // names and pairs within range.
    if (style < 0 || style > 2) return rows;
    static const char* const names[] = {"Single X Value ", "Single Y Value ", "Double X-Y Value "};
    // The names end in a space so that the word can follow directly: style 2 on the extrapolation
    // screen gives "Double X-Y Value Extrapolation".
    rows.push_back(Report_Value("Calculation Method", names[style] + std::string(g.word)));
    rows.push_back(Report_Blank());
    const auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
    // Styles 0 and 1 finish inside this branch; falling through would print the nine lines of the
    // double style as well.
    if (style < 2) {
      for (const Grid_Layout::Pair& p : g.pairs[style]) {
        Report_Row row;
        row.kind = Report_Kind::Two;
        row.columns = {{p.label, dat(p.dat)}, {p.value_label, dat(p.value)}};
        rows.push_back(row);
      }
      return rows;
    }
    for (std::size_t i = 0; i < g.triples.size(); ++i) {
      const Grid_Layout::Triple& t = g.triples[i];
      // Puts a blank before the fourth and seventh lines (i = 3 and 6). The test i > 0 prevents a
      // second blank at the top, where one already follows the method.
      if (i > 0 && i % 3 == 0) rows.push_back(Report_Blank());
      Report_Row row;
      row.kind = Report_Kind::Three;
      row.columns = {{t.x_label, dat(t.x)}, {t.y_label, dat(t.y)}, {t.value_label, dat(t.value)}};
      rows.push_back(row);
    }
    return rows;
  });
  return body;
}

// What was calculated goes by the style list rather than a solve-for label.
std::vector<Solved_Sentence> Grid_Solved_Sentences() {
  // Makes a condition that holds for one style. The inner lambda copies i, since it outlives the
  // call that made it. The three conditions exclude each other, so at most one sentence is
  // printed.
  auto style = [](int i) { return [i](const Calc_Print_Data& s) { return Style_Of(s) == i; }; };
  return {{std::nullopt, "The value at X was calculated.", false, style(0)},
          {std::nullopt, "The value at Y was calculated.", false, style(1)},
          {std::nullopt, "The value at X-Y and the values at X1-Y, X2-Y, X-Y2 were calculated.", false, style(2)}};
}

// The comment on linear steps, with results.
std::vector<Report_Row> Grid_Report_Notes(Grid_Kind kind) {
  const std::string steps = kind == Grid_Kind::Interpolation ? "interpolation" : "extrapolation";
  // Puts the same condition on the blank, the heading and the text, so the heading cannot appear
  // without its comment.
  auto with_results = [](Report_Row row) {
    row.when = Report_When::Results;
    return row;
  };
  return {with_results(Report_Blank()), with_results(Report_Text("Comments")),
          with_results(Report_Text(
              "These calculations are only valid for data where linear " + steps + " is applicable and appropriate.",
              0.1))};
}

// Value i of a file goes into the field here that holds the same coordinate or corner value:
// the style text after the values says which screen wrote the file (a text naming neither
// kind, this one).
template <Grid_Kind Here>
int Field_Here(const Calc_Snapshot& read, int i) {
  // The kind is a template argument because the function is handed over by its address and has no
  // other way to know which screen it serves. For example, value 1 of an interpolation file is X;
  // read on the extrapolation screen it goes to field 2, where X is held there.
  return Grid_Field(Grid_File_Kind(read.Text(Role::LST, value_grid::Style)).value_or(Here), Here, i);
}

// The ten values in field order, the style by its text (either screen's text selects the same
// style), and the solve-for line: these screens solve for nothing but keep the number a file holds.
std::vector<File_Line> Grid_File_Lines(Grid_Kind kind) {
  std::vector<File_Line> lines;
  // The style line follows the values it governs, so Field_Here looks its text up in what was read
  // and cannot decide from the value's line alone.
  for (int i = value_grid::First_Value; i <= value_grid::Last_Value; ++i)
    lines.push_back({.kind = File_Line::Kind::Value_Single, .role = Role::DAT, .index = i,
                     .place_of = kind == Grid_Kind::Interpolation ? &Field_Here<Grid_Kind::Interpolation>
                                                                   : &Field_Here<Grid_Kind::Extrapolation>});
  lines.push_back({.kind = File_Line::Kind::List_Text,
                   .role = Role::LST,
                   .index = value_grid::Style,
                   .code_of_name = [](const std::string& text) { return Grid_Style_Code(text); }});
  lines.push_back(
      {.kind = File_Line::Kind::Value_Integer, .role = Role::CALC, .index = value_grid::Kept_Solve_For, .kept = true});
  return lines;
}

// Builds the spec of either screen. The kind matters for the layout table, the style texts, the
// file's remapping, the report wording and the sample and help; the rest is common to both.
Screen_Spec Grid_Spec(Grid_Kind kind) {
  const Grid_Layout& g = Layout_Of(kind);
  Screen_Spec s = Catalogue_Spec(g.window_name);
  // The highest input and result field numbers, 0 to 9 and 100 to 104. They have to grow with the
  // caption arrays if a field is added.
  s.input_decimals_max = 9;
  s.result_decimals_max = 104;
  s.frames = {{value_grid::Values_Frame, "Data Values..."}, {value_grid::Results_Frame, "Calculated Values..."}};
  // The codes 0, 1 and 2 are used as subscripts into style_fields and pairs, so they cannot be
  // renumbered freely. No entry is chosen at the start, and Enable_By_Style then leaves the fields
  // open.
  s.lists = {{.index = value_grid::Style,
              .caption = g.style_caption,
              .lbl = value_grid::Style_Label,
              .entries = {{Grid_Style_Text(kind, 0), 0}, {Grid_Style_Text(kind, 1), 1}, {Grid_Style_Text(kind, 2), 2}},
              .default_entry = -1,
              .tooltip = "Select An Option From The List"}};
  for (int i = value_grid::First_Value; i <= value_grid::Last_Value; ++i)
    s.fields.push_back({.dat = i, .caption = g.captions[i], .lbl = i, .frame = value_grid::Values_Frame});
  // Result captions are counted from First_Result: field 102 takes entry 2, "Value @ X, Y:" when
  // interpolating and "Value @ X1, Y:" when extrapolating.
  for (int i = value_grid::First_Result; i <= value_grid::Last_Result; ++i)
    s.fields.push_back({.dat = i, .caption = g.result_captions[i - value_grid::First_Result], .lbl = i,
                        .frame = value_grid::Results_Frame});
  // The numbers match those of the duty screens; 5 is left out because it is their base conditions
  // button, which this screen does not have.
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear},  {17, Command::Help}};
  s.file_lines = Grid_File_Lines(kind);
  // Sets the report's kind, rows and references in one assignment. The remaining members are set
  // after it, as it would overwrite them.
  s.report = {"Value " + std::string(g.word), {Grid_Report_Body(kind)},
              {"Calculation Method - Derived. See Calculation Reference For Documentation."}};
  s.report.solved_sentences = Grid_Solved_Sentences();
  s.report.notes = Grid_Report_Notes(kind);
  s.report.references_caption = "References";
  s.report.notes_caption = "Notes";
  if (kind == Grid_Kind::Interpolation) {
    // X = 125 and Y = 50 both lie halfway. Along Y1 the value is (0.95 + 0.97) / 2 = 0.96 and
    // along Y2 it is (0.91 + 0.94) / 2 = 0.925, so the value at X, Y is 0.9425. Going by the X1
    // and X2 edges, 0.93 and 0.955, gives the same.
    s.sample = {"Interpolation In A Grid",
                {{{Role::LST, value_grid::Style}, Grid_Style_Text(kind, 2)},
                 {{Role::DAT, interp::X1}, "100"},
                 {{Role::DAT, interp::X}, "125"},
                 {{Role::DAT, interp::X2}, "150"},
                 {{Role::DAT, interp::Y1}, "40"},
                 {{Role::DAT, interp::Y}, "50"},
                 {{Role::DAT, interp::Y2}, "60"},
                 {{Role::DAT, interp::V11}, "0.95"},
                 {{Role::DAT, interp::V21}, "0.97"},
                 {{Role::DAT, interp::V12}, "0.91"},
                 {{Role::DAT, interp::V22}, "0.94"}}};
    s.help = {"Linear interpolation between two points in one variable, or in two variables inside a grid "
              "of four corner values (bilinear interpolation done as repeated linear steps).",
              {"Calculation Method - Derived: y = y1 + (x - x1) / (x2 - x1) (y2 - y1), and the mean of the "
               "two values when x1 equals x2."}};
  } else {
    // A single X sample, so the Y fields and the far corners are left out. The slope is (208 -
    // 123) / (20 - 10) = 8.5, and the value at 25 is 208 + 5 x 8.5 = 250.5.
    s.sample = {"Extrapolation Beyond Two Points",
                {{{Role::LST, value_grid::Style}, Grid_Style_Text(kind, 0)},
                 {{Role::DAT, extrap::X1}, "10"},
                 {{Role::DAT, extrap::X2}, "20"},
                 {{Role::DAT, extrap::X}, "25"},
                 {{Role::DAT, extrap::V11}, "123"},
                 {{Role::DAT, extrap::V21}, "208"}}};
    s.help = {"Linear extrapolation from two known points in one variable, or from a grid of four corner "
              "values in two variables, to a point beyond the second known coordinate.",
              {"Calculation Method - Derived: the straight line through the two known points, continued "
               "beyond the second."}};
  }
  return s;
}

}  // namespace

// Grid_Spec is given the parameter and not kind_, because the base class is constructed before
// kind_ has a value.
Calc_Grid_Screen::Calc_Grid_Screen(Grid_Kind kind) : Calc_Screen(Grid_Spec(kind)), kind_(kind) {}

// One snapshot serves either engine function. The kind chosen here must be the one the spec was
// built with, as the snapshot's field numbers mean different things to the two functions.
void Calc_Grid_Screen::Run_Calculation(bool report) {
  const Calc_Snapshot in = Snapshot(report);
  Show_Outcome(kind_ == Grid_Kind::Interpolation ? Run_Interpolate(in) : Run_Extrapolate(in), report);
}

void Calc_Grid_Screen::Set_Up() {
  if (QComboBox* style = LST(value_grid::Style))
    connect(style, &QComboBox::currentIndexChanged, this, Guarded([this] { Enable_By_Style(); }));
  // Called once directly, since connecting the signal does not run the handler for the style
  // already showing.
  Enable_By_Style();
}

// Opens the fields the chosen style uses and greys out the others, results included. Disabling a
// field does not clear it, so its text is still there when the user goes back to the earlier
// style.
void Calc_Grid_Screen::Enable_By_Style() {
  const QComboBox* style = LST(value_grid::Style);
  // Reads the entry's stored code, not its position. A missing list or no choice gives -1, which
  // must stay apart from 0 because 0 is a real style.
  const int code = style && style->currentIndex() >= 0 ? style->currentData().toInt() : -1;
  const Grid_Layout& g = Layout_Of(kind_);
  std::vector<int> fields;
  for (int i = value_grid::First_Value; i <= value_grid::Last_Value; ++i) fields.push_back(i);
  for (int i = value_grid::First_Result; i <= value_grid::Last_Result; ++i) fields.push_back(i);
  for (int dat : fields) {
    // Style 2 opens all fifteen fields, while styles 0 and 1 open the six listed for them. With no
    // style chosen, on stays false and the test code < 0 below opens the field instead.
    bool on = code == 2;
    if (code == 0 || code == 1)
      on = std::find(g.style_fields[code].begin(), g.style_fields[code].end(), dat) != g.style_fields[code].end();
    if (QLineEdit* field = DAT(dat)) field->setEnabled(on || code < 0);
  }
}

QWidget* Create_CalcInterpolate() { return Create_Screen<CalcInterpolate>(); }
QWidget* Create_CalcExtrapolate() { return Create_Screen<CalcExtrapolate>(); }

}  // namespace kx
