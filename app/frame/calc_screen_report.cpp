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
#include "report/engine/report.h"

namespace kx {

Report_Row Report_Blank() {
  Report_Row row;
  row.kind = Report_Kind::Blank;
  return row;
}

Report_Row Report_Field(std::string label, Control_Ref value, std::optional<Control_Ref> units) {
  Report_Row row;
  row.label = std::move(label);
  row.value = value;
  row.units = units;
  return row;
}

Report_Row Report_Component_List(int index) {
  return Report_Custom([index](const Calc_Print_Data& d, std::int16_t& page) {
    if (!d.component_lists || !d.Has(Role::COMP, index)) return;
    const std::vector<Component_List_Spec>& lists = *d.component_lists;
    const auto c = std::find_if(lists.begin(), lists.end(), [index](const Component_List_Spec& l) { return l.index == index; });
    if (c == lists.end()) return;
    const auto [decimals, unit] = c->report_size ? c->report_size(d) : std::pair<int, std::string>{0, ""};
    Print_Component_List(d.State(Role::COMP, index).lines, c->report_heading, c->report_empty, decimals, unit,
                         c->report_roughness, page);
  });
}

Report_Row Report_Elevation(int row) {
  return Report_Custom([row](const Calc_Print_Data& d, std::int16_t& page) {
    Print_Elevation_Line(d.gas.Patm_Method, d.Text(Role::LBL, row), d.Dat(row), d.Unit(row), page);
  });
}

Report_Row Report_Expanded(std::function<std::vector<Report_Row>(const Calc_Print_Data&)> expand, Report_When when) {
  Report_Row row;
  row.kind = Report_Kind::Rows;
  row.expand = std::move(expand);
  row.when = when;
  return row;
}

Report_Row Report_Only(Report_Row row, std::function<bool(const Calc_Print_Data&)> shown) {
  row.shown = std::move(shown);
  return row;
}

Report_Row Report_With_Results(Report_Row row) {
  row.when = Report_When::Results;
  return row;
}

Report_Row Report_Custom(std::function<void(const Calc_Print_Data&, std::int16_t& page)> print) {
  Report_Row row;
  row.kind = Report_Kind::Custom;
  row.print = std::move(print);
  return row;
}

Report_Row Report_Gas_Block(Gas_Print_Flags flags) {
  Report_Row row;
  row.kind = Report_Kind::Gas_Block;
  row.gas = flags;
  return row;
}

Report_Row Report_Text(std::string text, double indent) {
  Report_Row row;
  row.kind = Report_Kind::Text;
  row.label = std::move(text);
  row.indent = indent;
  return row;
}

Report_Row Report_Status(std::string text, Report_When when) {
  Report_Row row = Report_Text(std::move(text));
  row.kind = Report_Kind::Status;
  row.when = when;
  return row;
}

Report_Row Report_Value(std::string label, std::string value) {
  Report_Row row;
  row.label = std::move(label);
  row.text = std::move(value);
  return row;
}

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

int Print_Report(const Report_Spec& spec, const Calc_Print_Data& data) {
  if (spec.print) return spec.print(data);
  if (spec.kind.empty()) return 0;
  auto text = [&data](const Control_Ref& c) { return data.Text(c.role, c.index); };
  auto with_unit = [&](std::string value, const std::optional<Control_Ref>& units) {
    return units ? Value_With_Unit(value, text(*units)) : value;
  };
  auto cell_text = [&](const Report_Cell& cell) {
    if (!cell.value) return cell.text;
    return with_unit(text(*cell.value), cell.units);
  };
  Report_Run run(spec.prompt);
  std::int16_t& page = run.Page();
  // Each row is one guarded step, so a retry after a printer fault reprints only that line.
  std::function<void(const Report_Row&)> print_row = [&](const Report_Row& row) {
    if (row.when == Report_When::Results && !data.results_shown) return;
    if (row.when == Report_When::No_Results && data.results_shown) return;
    if (row.shown && !row.shown(data)) return;
    switch (row.kind) {
      case Report_Kind::Field:
        if (row.label.empty()) {
          run.Step([&] { Print_Empty_Line(); });
          return;
        }
        run.Step([&] {
          Print_Field(row.label, with_unit(row.text ? *row.text : text(row.value), row.units), page);
        });
        return;
      case Report_Kind::Blank:
        run.Step([&] { Print_Empty_Line(); });
        return;
      case Report_Kind::Two:
      case Report_Kind::Three: {
        const std::size_t n = row.kind == Report_Kind::Two ? 2 : 3;
        std::vector<std::string> labels(n), values(n);
        for (std::size_t i = 0; i < n && i < row.columns.size(); ++i) {
          labels[i] = row.columns[i].label;
          values[i] = cell_text(row.columns[i]);
          if (n == 3 && !values[i].empty()) values[i] = "  " + values[i];
        }
        run.Step([&] {
          if (n == 2)
            Print_Two_Fields(labels[0], values[0], labels[1], values[1], page);
          else
            Print_Three_Fields(labels[0], values[0], labels[1], values[1], labels[2], values[2], page);
        });
        return;
      }
      case Report_Kind::Text:
        run.Step([&] { Print_Wrapped(row.label, row.indent, page); });
        return;
      case Report_Kind::Heading:
        run.Step([&] { Print_Heading(row.label, page, row.blank_lines); });
        return;
      case Report_Kind::Section:
        run.Step([&] { Print_Section(0, page, row.label); });
        return;
      case Report_Kind::Gas_Block:
        run.Step([&] {
          Print_Gas_Block(data.gas, row.gas, data.patm, data.z, page);
        });
        return;
      case Report_Kind::Status:
        run.Step([&] { Print_Wrapped(row.label, 0, page); });
        return;
      case Report_Kind::Rows:
        if (row.expand)
          for (const Report_Row& r : row.expand(data)) print_row(r);
        return;
      case Report_Kind::Custom:
        if (row.print) run.Step([&] { row.print(data, page); });
        return;
      case Report_Kind::Result_Grid:
        if (const auto grid = data.grids.find(row.grid); grid != data.grids.end())
          Print_Result_Grid(run, grid->second, grid->second.report);
        return;
    }
  };
  if (run.Begin()) {
    run.Step([&] { Print_Title(spec.kind, data.notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, data.notes.Project_ID, data.notes.Prepared_By, data.notes.Reviewed_By, page, 0); });
    for (int i = 0; i < spec.project_blank_lines; ++i) run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(data.calc_path, page); });
    run.Step([&] { Print_Empty_Line(); });
    for (const Report_Row& row : spec.rows) print_row(row);
    const bool notes_shown = !spec.notes_shown || spec.notes_shown(data);
    if (notes_shown) {
      run.Step([&] { Print_Notes_Heading(page); });
      if (spec.notes_blank_with_results || !data.results_shown) run.Step([&] { Print_Empty_Line(); });
      // A report that declares no opening and no notes rows still says when it is not complete.
      if (!spec.solved_sentences.empty() || spec.violation.holds || spec.notes.empty()) Print_Opening_Notes(spec, data, run);
      for (const Report_Row& row : spec.notes) print_row(row);
    }
    if (spec.references_and_notes) {
      if (notes_shown) {
        run.Step([&] { Print_Empty_Line(); });
        run.Step([&] { Print_Wrapped(spec.references_caption, 0, page); });
        for (const std::string& reference : spec.references) run.Step([&] { Print_Wrapped(reference, 0.1, page); });
        for (const Report_Row& row : spec.reference_rows) print_row(row);
      }
      run.Step([&] { Print_Empty_Line(); });
      run.Step([&] { Print_Wrapped(spec.notes_caption, 0, page); });
      for (const Report_Row& row : spec.user_notes_rows) print_row(row);
      run.Step([&] { Print_Wrapped(data.notes.Notes_Text, 0.1, page); });
    }
  }
  return run.Finish();
}

}  // namespace kx
