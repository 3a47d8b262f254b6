// A screen's report: the declared report rows, a value with its unit, and Print_Report printing
// any report from its print record (Calc_Screen::Report_Record, which takes that record from the
// window when Print runs, is in calc_screen_run.cpp beside the Snapshot).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "app/frame/report_rows.h"
#include "app/frame/result_grid.h"
#include "app/frame/screen_spec.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "report/engine/report.h"

namespace kx {

namespace {

// The other members keep their defaults, so a builder sets just what Print_Rows reads for its
// kind.
Report_Row Row_Of(Report_Kind kind) {
  Report_Row row;
  row.kind = kind;
  return row;
}

}  // namespace

Report_Row Report_Blank() { return Row_Of(Report_Kind::Blank); }

// A label with no text, control, unit or trailing text turns the row into a blank line, and the
// value is then dropped. Otherwise control and units are wrapped in one Row_Text, which selects
// the two-cell overload below and not this one again.
Report_Row Report_Field(Row_Text label, Control_Ref value, std::optional<Control_Ref> units) {
  if (label.text.empty() && !label.control && !label.unit && label.after.empty()) return Report_Blank();
  return Report_Field(std::move(label), Row_Text(value, units));
}

// Just the index is captured; the list's declaration and its lines are looked up when the row
// prints. An index that the record or the declarations lack prints nothing.
Report_Row Report_Component_List(int index) {
  return Report_Custom([index](const Calc_Print_Data& d, std::int16_t& page) {
    if (!d.component_lists || !d.Has(Role::COMP, index)) return;
    // Print_Record points this at the screen's own spec and copies nothing, so a record must not
    // outlive its screen.
    const std::vector<Component_List_Spec>& lists = *d.component_lists;
    const auto c = std::find_if(lists.begin(), lists.end(), [index](const Component_List_Spec& l) { return l.index == index; });
    if (c == lists.end()) return;
    const auto [decimals, unit] = c->report_size ? c->report_size(d) : std::pair<int, std::string>{0, ""};
    Print_Component_List(d.State(Role::COMP, index).lines, c->report_heading, c->report_empty, decimals, unit,
                         c->report_roughness, page);
  });
}

// One index serves the label, the value and the unit list, so the three controls must share it on
// the screen.
Report_Row Report_Elevation(int row) {
  return Report_Custom([row](const Calc_Print_Data& d, std::int16_t& page) {
    const std::string caption = d.Has(Role::LBL, row) ? d.Text(Role::LBL, row) : "Elevation:";
    Print_Elevation_Line(d.gas.Patm_Method, caption, d.Dat(row), d.Unit(row), page);
  });
}

// The rows are worked out at print time from the record, and Print_Rows then tests each one's own
// conditions. The condition given here governs the whole group: when it fails, expand is not
// called.
Report_Row Report_Expanded(std::function<std::vector<Report_Row>(const Calc_Print_Data&)> expand, Report_When when) {
  Report_Row row = Row_Of(Report_Kind::Rows);
  row.expand = std::move(expand);
  row.when = when;
  return row;
}

// Replaces a test set earlier and does not combine with it: of two nested calls the outer one
// counts. The row's when condition stays in force beside it.
Report_Row Report_Only(Report_Row row, std::function<bool(const Calc_Print_Data&)> shown) {
  row.shown = std::move(shown);
  return row;
}

// Overwrites the row's when but leaves its shown test, so both must hold for the row to print.
Report_Row Report_With_Results(Report_Row row) {
  row.when = Report_When::Results;
  return row;
}

// The function runs inside one guarded step and gets the run's own page counter by reference, so
// what it adds there carries on to the rows after it.
Report_Row Report_Custom(std::function<void(const Calc_Print_Data&, std::int16_t& page)> print) {
  Report_Row row = Row_Of(Report_Kind::Custom);
  row.print = std::move(print);
  return row;
}

Report_Row Report_Gas_Block(Gas_Print_Flags flags) {
  Report_Row row = Row_Of(Report_Kind::Gas_Block);
  row.gas = flags;
  return row;
}

// The text goes in the label, not in a cell, so it prints as given; Row_Wrapped is the form whose
// text is resolved from the record.
Report_Row Report_Text(std::string text, double indent) {
  Report_Row row = Row_Of(Report_Kind::Text);
  row.label = std::move(text);
  row.indent = indent;
  return row;
}

// Built as a text row and then given its own kind, which Print_Rows prints without an indent.
Report_Row Report_Status(std::string text, Report_When when) {
  Report_Row row = Report_Text(std::move(text));
  row.kind = Report_Kind::Status;
  row.when = when;
  return row;
}

// A text value selects the two-cell Report_Field, which has no test for an empty label: the value
// prints even without one.
Report_Row Report_Value(std::string label, std::string value) { return Report_Field(std::move(label), std::move(value)); }

// A negative units_of means the field has no unit list and gets no entry. Where two fields share a
// dat, the later declaration with a unit list wins.
std::map<int, int> Units_Of(const Screen_Spec& spec) {
  std::map<int, int> units;
  for (const Field_Spec& f : spec.fields)
    if (f.units_of >= 0) units[f.dat] = f.units_of;
  return units;
}

std::string Field_With_Unit(const Calc_Print_Data& data, int dat, int unit_list) {
  const std::string& value = data.Dat(dat);
  return data.Has(Role::UNIT_LST, unit_list) ? Value_With_Unit(value, data.Unit(unit_list)) : value;
}

// Gives an empty text when there is no function to call, or when the number belongs to results
// that are not shown; the function is not called in the second case either.
std::string Kept_Text(const Kept_Number& k, const Calc_Print_Data& d) {
  if (!k.value || (k.with_results && !d.results_shown)) return "";
  double value = k.value(d);
  // A field's decimals, when one is named, take precedence over the fixed number.
  const int decimals = k.decimals_of >= 0 ? d.Decimals_Of(k.decimals_of) : k.decimals;
  // Without a unit class the number is printed as kept, with no conversion; negative decimals then
  // select the general form.
  if (!k.unit_class) return decimals >= 0 ? Result_Value_Text(value, decimals) : General_Number_Text(value);
  // A unit no list knows has the factor 1; none has 0, which would leave no number to print.
  const float factor = d.Factor(k.unit_class, k.unit);
  // The factor turns the kept number into the unit chosen: 50 with a factor of 2.5 prints as 20.
  if (factor != 0) value /= factor;
  const std::string& unit = d.Unit(k.unit);
  // The absolute form changes the unit's label alone; the number is the same either way.
  return Result_Value_Text(value, decimals) + " " + (k.absolute_unit ? Abs_Unit_Label(unit) : unit);
}

// With no field named for the decimals, the unit list's index is used as the field's: unit list 7
// with decimals_of -1 takes the decimals of field 7.
Row_Text Kept_In_Unit(std::function<double(const Calc_Print_Data&)> value, const char* unit_class, int unit_list,
                      int decimals_of) {
  return Kept_Number{.value = std::move(value), .unit_class = unit_class, .unit = unit_list,
                     .decimals_of = decimals_of >= 0 ? decimals_of : unit_list};
}
// No unit class is set, so the function must return the number already in the unit the report
// states.
Row_Text Kept_In_Decimals_Of(std::function<double(const Calc_Print_Data&)> value, int dat) {
  return Kept_Number{.value = std::move(value), .decimals_of = dat};
}
Row_Text Kept_Fixed(std::function<double(const Calc_Print_Data&)> value, int decimals) {
  return Kept_Number{.value = std::move(value), .decimals = decimals};
}
Row_Text Kept_General(std::function<double(const Calc_Print_Data&)> value) { return Kept_Number{.value = std::move(value)}; }
Row_Text Kept_Compressibility(std::function<double(const Calc_Print_Data&)> value) {
  return Kept_Fixed(std::move(value), 6);
}

// Setting number_decimals makes Row_Text::Of read the shown text back as a number and format it
// anew. Own_Decimals asks for the control's own decimals.
Row_Text Number_In_Decimals(Control_Ref control, int decimals, std::optional<Control_Ref> unit) {
  Row_Text t(control, unit);
  t.number_decimals = decimals;
  return t;
}

// Puts together the leading text, one middle part and the trailing text. The middle is the first
// that applies: a kept number, a control with its unit, a control alone, a unit alone. It works
// from a print record or, where Record() is null, from the live controls; a kept number needs the
// record and is empty without it.
std::string Row_Text::Of(const Shown_Controls& v) const {
  auto shown = [&v](const Control_Ref& c) { return c.role == Role::UNITS ? v.Units(c.index) : v.Text(c.role, c.index); };
  // Dereferences control, so it may be called just from the branches that have tested it.
  auto value = [&]() {
    std::string t = shown(*control);
    if (!number_decimals) return t;
    const std::optional<double> number = Parse_File_Number(t);
    // A text that is no number, an empty one among them, is printed as the control shows it.
    if (!number) return t;
    if (*number_decimals != Own_Decimals) return Format_Value(*number, *number_decimals);
    // A record carries the decimals as they were when it was taken; without one they come from the
    // live screen.
    return Format_Value(*number, v.Record() ? v.Record()->Decimals_Of(control->index) : v.Decimals(control->index));
  };
  std::string out = text;
  if (kept)
    out.append(v.Record() ? Kept_Text(*kept, *v.Record()) : std::string());
  else if (control && unit)
    out.append(Value_With_Unit(value(), shown(*unit)));
  else if (control)
    out.append(value());
  else if (unit)
    out.append(1, ' ').append(shown(*unit));
  // Added even when the middle part came out empty, so a trailing " %" still prints beside a
  // missing value.
  out.append(after);
  return out;
}

Report_Row Row_Heading(std::string text, int blank_lines) {
  Report_Row row = Row_Of(Report_Kind::Heading);
  row.label = std::move(text);
  row.blank_lines = blank_lines;
  return row;
}

namespace {

// The cells' order is the order in which Print_Rows reads them: label, value, label, value for the
// paired kinds.
Report_Row Cells_Row(Report_Kind kind, std::vector<Row_Text> cells) {
  Report_Row row = Row_Of(kind);
  row.cells = std::move(cells);
  return row;
}

}  // namespace

Report_Row Report_Field(Row_Text label, Row_Text value) {
  return Cells_Row(Report_Kind::Field, {std::move(label), std::move(value)});
}

Report_Row Row_Two(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2) {
  return Cells_Row(Report_Kind::Two, {std::move(l1), std::move(v1), std::move(l2), std::move(v2)});
}

Report_Row Row_Two_Wide(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2) {
  return Cells_Row(Report_Kind::Two_Wide, {std::move(l1), std::move(v1), std::move(l2), std::move(v2)});
}

Report_Row Row_Fill_In(std::string label) {
  Report_Row row = Report_Field(std::move(label), Row_Text(""));
  row.fill = 1;
  return row;
}

// The table's cells are plain texts and are not resolved against the record; values must be in
// them when the row is built.
Report_Row Row_Table(Report_Table table) {
  Report_Row row = Row_Of(Report_Kind::Table);
  row.table = std::move(table);
  return row;
}

// Bundles rows into one, so that a single Report_Only or Report_With_Results governs them all. The
// lambda owns its copy and returns a fresh one each time, so the report can be printed repeatedly.
Report_Row Row_Block(Report_Rows rows) {
  return Report_Expanded([rows = std::move(rows)](const Calc_Print_Data&) { return rows; });
}

// Neighbouring rows of this kind are printed as one table, each label and value joined into one of
// its three columns.
Report_Row Row_Three(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2, Row_Text l3, Row_Text v3) {
  return Cells_Row(Report_Kind::Three_Table,
                   {std::move(l1), std::move(v1), std::move(l2), std::move(v2), std::move(l3), std::move(v3)});
}

// Gathered into one table like Row_Three's rows, but each cell is a column by itself.
Report_Row Row_Four(Row_Text c1, Row_Text c2, Row_Text c3, Row_Text c4) {
  return Cells_Row(Report_Kind::Four_Table, {std::move(c1), std::move(c2), std::move(c3), std::move(c4)});
}

Report_Row Row_Wrapped(Row_Text text, double indent) {
  Report_Row row = Cells_Row(Report_Kind::Text, {std::move(text)});
  row.indent = indent;
  return row;
}

Report_Row Report_Drawing_Part(std::function<bool(const Calc_Print_Data&, std::int16_t& page)> print) {
  Report_Row row = Row_Of(Report_Kind::Drawing);
  row.drawing = std::move(print);
  return row;
}

// Tests the hidden state in the record, not the live window, so it answers for the moment the
// record was taken.
std::function<bool(const Calc_Print_Data&)> While_Shown(Control_Ref control) {
  return [control](const Calc_Print_Data& d) { return !d.Hides(control.role, control.index); };
}
std::function<bool(const Calc_Print_Data&)> While_Checked(int ck) {
  return [ck](const Calc_Print_Data& d) { return d.Checked(ck); };
}
std::function<bool(const Calc_Print_Data&)> While_Not_Checked(int ck) {
  return [ck](const Calc_Print_Data& d) { return !d.Checked(ck); };
}

Report_Rows Joined(std::initializer_list<Report_Rows> parts) {
  Report_Rows rows;
  for (const Report_Rows& part : parts) Append(rows, part);
  return rows;
}
// The two must be different lists: inserting a vector's own range into itself is undefined.
void Append(Report_Rows& rows, const Report_Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); }

// Goes through the rows in order, drops those whose conditions fail and turns each of the others
// into steps of p. Rows that expand come back here with the same p, so the page count runs on
// through every level.
void Print_Rows(Report_Steps& p, const Calc_Print_Data& data, const Report_Rows& rows) {
  const Shown_Controls shown(data);
  auto text = [&data](const Control_Ref& c) { return data.Text(c.role, c.index); };
  auto with_unit = [&](std::string value, const std::optional<Control_Ref>& units) {
    return units ? Value_With_Unit(value, text(*units)) : value;
  };
  auto cell_text = [&](const Report_Cell& cell) {
    if (!cell.value) return cell.text.Of(shown);
    return with_unit(text(*cell.value), cell.units);
  };
  // The when condition is tested first, so the shown function of a row meant for results is not
  // called without them.
  auto prints = [&data](const Report_Row& row) {
    if (row.when == Report_When::Results && !data.results_shown) return false;
    if (row.when == Report_When::No_Results && data.results_shown) return false;
    return !row.shown || row.shown(data);
  };
  auto texts_of = [&shown](const Report_Row& row, std::size_t n) {
    std::vector<std::string> c;
    for (const Row_Text& t : row.cells) c.push_back(t.Of(shown));
    // Pads with empty texts up to n, which makes the fixed indexes below valid for a row with
    // fewer cells; it never shortens.
    c.resize(std::max(c.size(), n));
    return c;
  };
  // The colon appears only between two texts: "Flow" and "5" give "Flow: 5", while either one
  // alone prints bare.
  auto joined = [](const std::string& label, const std::string& value) {
    return label.empty() ? value : value.empty() ? label : label + ": " + value;
  };
  std::int16_t& page = p.Page();
  // Each row is one guarded step, so a retry after a printer fault reprints only that line.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Report_Row& row = rows[i];
    if (!prints(row)) continue;
    switch (row.kind) {
      case Report_Kind::Field:
        if (!row.cells.empty()) {
          const std::vector<std::string> c = texts_of(row, 2);
          p.Field(c[0], c[1], row.fill);
        } else if (row.label.empty()) {
          p.Blank();
        } else {
          p.Field(row.label, "", row.fill);
        }
        break;
      case Report_Kind::Blank:
        p.Blank();
        break;
      case Report_Kind::Two:
      case Report_Kind::Three: {
        if (!row.cells.empty()) {
          const std::vector<std::string> c = texts_of(row, 4);
          p.Two(c[0], c[1], c[2], c[3]);
          break;
        }
        const std::size_t n = row.kind == Report_Kind::Two ? 2 : 3;
        std::vector<std::string> labels(n), values(n);
        for (std::size_t j = 0; j < n && j < row.columns.size(); ++j) {
          labels[j] = row.columns[j].label;
          values[j] = cell_text(row.columns[j]);
          if (n == 3 && !values[j].empty()) values[j] = "  " + values[j];
        }
        // The texts are made before the step starts, so a retry repeats the printing alone.
        p.Do([&] {
          if (n == 2)
            Print_Two_Fields(labels[0], values[0], labels[1], values[1], page);
          else
            Print_Three_Fields(labels[0], values[0], labels[1], values[1], labels[2], values[2], page);
        });
        break;
      }
      case Report_Kind::Two_Wide: {
        const std::vector<std::string> c = texts_of(row, 4);
        p.Two_Wide(c[0], c[1], c[2], c[3]);
        break;
      }
      case Report_Kind::Table:
        p.Table(row.table);
        break;
      case Report_Kind::Three_Table:
      case Report_Kind::Four_Table: {
        const bool four = row.kind == Report_Kind::Four_Table;
        Report_Table table;
        table.weights.assign(four ? 4 : 3, 1.0f);
        // Takes in the whole run of neighbouring rows of this kind and leaves i on the last one,
        // for the outer loop to step past. With such rows at 4, 5 and 6, i ends at 6 and the next
        // row handled is 7.
        for (std::size_t j = i; j < rows.size() && rows[j].kind == row.kind; i = j++) {
          // A row that is not to print is left out without splitting the table in two.
          if (!prints(rows[j])) continue;
          const std::vector<std::string> t = texts_of(rows[j], four ? 4 : 6);
          if (four) table.rows.push_back({t[0], t[1], t[2], t[3]});
          else table.rows.push_back({joined(t[0], t[1]), joined(t[2], t[3]), joined(t[4], t[5])});
        }
        p.Table(table);
        break;
      }
      case Report_Kind::Text:
        p.Wrapped(row.cells.empty() ? row.label : texts_of(row, 1)[0], row.indent);
        break;
      case Report_Kind::Heading:
        p.Heading(row.label, row.blank_lines);
        break;
      case Report_Kind::Section:
        p.Do([&] { Print_Section(0, page, row.label); });
        break;
      case Report_Kind::Gas_Block:
        p.Do([&] { Print_Gas_Block(data.gas, row.gas, data.patm, data.z, page); });
        break;
      case Report_Kind::Status:
        p.Wrapped(row.label, 0);
        break;
      case Report_Kind::Rows:
        // Not wrapped in a step of its own: the inner rows each make theirs, and an outer one
        // would reprint the whole group on a retry.
        if (row.expand) Print_Rows(p, data, row.expand(data));
        break;
      case Report_Kind::Custom:
        if (row.print) p.Do([&] { row.print(data, page); });
        break;
      case Report_Kind::Drawing:
        // Goes through Part and not Do because the drawing function returns a bool, which is
        // handed on.
        if (row.drawing) p.Part([&](std::int16_t& at) { return row.drawing(data, at); });
        break;
      case Report_Kind::Result_Grid:
        // A grid the record does not hold prints nothing.
        if (const auto grid = data.grids.find(row.grid); grid != data.grids.end())
          Print_Result_Grid(p.Run(), grid->second, grid->second.report);
        break;
    }
  }
}

// The numbers 0, 1 and 2 are matched with the record's report_style in Print_Report, so they must
// agree with the choice the Print command stores there.
Report_Spec Standard_Styled_Report(Report_Rows standard, Report_Rows inspection, Report_Rows brief) {
  Report_Spec spec;
  spec.styles = Standard_Report_Styles();
  spec.style_rows = {{0, std::move(standard)}, {1, std::move(inspection), false}, {2, std::move(brief)}};
  return spec;
}

namespace {

// A style's rows alone on a run of their own.
int Print_Style_Rows(const Style_Rows& style, const Calc_Print_Data& record) {
  Report_Run run(style.prompt, style.footer_dated ? 0 : 1);
  // Rows print only if the run began, but Finish is called either way and gives the return value.
  if (run.Begin()) {
    Report_Steps p(run);
    Print_Rows(p, record, style.rows);
  }
  return run.Finish();
}

}  // namespace

// A spec with style rows prints just the chosen style's rows: its title, project lines and notes
// are not added, so the rows must bring their own. Otherwise the fixed frame of title, project,
// file name, rows and notes is printed around the spec's rows.
int Print_Report(const Report_Spec& spec, const Calc_Print_Data& data) {
  if (!spec.style_rows.empty()) {
    // A style number with no rows of its own falls back to the first style.
    const auto style = std::find_if(spec.style_rows.begin(), spec.style_rows.end(),
                                    [&data](const Style_Rows& s) { return s.style == data.report_style; });
    return Print_Style_Rows(style == spec.style_rows.end() ? spec.style_rows.front() : *style, data);
  }
  // Nothing is declared to print, so this returns before a run is opened.
  if (spec.kind.empty()) return 0;
  Report_Run run(spec.prompt);
  std::int16_t& page = run.Page();
  Report_Steps p(run);
  if (run.Begin()) {
    run.Step([&] { Print_Title(spec.kind, data.notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, data.notes.Project_ID, data.notes.Prepared_By, data.notes.Reviewed_By, page, 0); });
    for (int i = 0; i < spec.project_blank_lines; ++i) run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(data.calc_path, page); });
    run.Step([&] { Print_Empty_Line(); });
    Print_Rows(p, data, spec.rows);
    // A spec without this test shows its notes.
    const bool notes_shown = !spec.notes_shown || spec.notes_shown(data);
    if (notes_shown) {
      run.Step([&] { Print_Notes_Heading(page); });
      // The blank line is left out only when results are shown and the spec does not ask for it.
      if (spec.notes_blank_with_results || !data.results_shown) run.Step([&] { Print_Empty_Line(); });
      // A report that declares no opening and no notes rows still says when it is not complete.
      if (!spec.solved_sentences.empty() || spec.violation.holds || spec.notes.empty()) Print_Opening_Notes(spec, data, run);
      Print_Rows(p, data, spec.notes);
    }
    // The references depend on the notes being shown, but the user's own notes below print
    // whenever this part is declared.
    if (spec.references_and_notes) {
      if (notes_shown) {
        run.Step([&] { Print_Empty_Line(); });
        run.Step([&] { Print_Wrapped(spec.references_caption, 0, page); });
        for (const std::string& reference : spec.references) run.Step([&] { Print_Wrapped(reference, 0.1, page); });
        Print_Rows(p, data, spec.reference_rows);
      }
      run.Step([&] { Print_Empty_Line(); });
      run.Step([&] { Print_Wrapped(spec.notes_caption, 0, page); });
      Print_Rows(p, data, spec.user_notes_rows);
      run.Step([&] { Print_Wrapped(data.notes.Notes_Text, 0.1, page); });
    }
  }
  return run.Finish();
}

}  // namespace kx
