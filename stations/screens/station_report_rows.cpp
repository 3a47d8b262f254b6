#include "stations/screens/station_report_rows.h"

#include <algorithm>

#include "report/engine/report.h"

namespace kx {

namespace {

std::string Control_Text(const Shown_Controls& v, const Control_Ref& c) {
  return c.role == Role::UNITS ? v.Units(c.index) : v.Text(c.role, c.index);
}

}  // namespace

std::string Row_Text::Of(const Shown_Controls& v) const {
  std::string out = text;
  if (control && unit)
    out.append(Value_With_Unit(Control_Text(v, *control), Control_Text(v, *unit)));
  else if (control)
    out.append(Control_Text(v, *control));
  else if (unit)
    out.append(1, ' ').append(Control_Text(v, *unit));
  out.append(after);
  return out;
}

Station_Row Row_Heading(std::string text, int blank_lines) {
  return {.kind = Station_Row::Kind::Heading, .cells = {std::move(text)}, .index = blank_lines};
}

Station_Row Row_Blank() { return {.kind = Station_Row::Kind::Blank}; }

Station_Row Row_Field(Row_Text label, Row_Text value) {
  return {.kind = Station_Row::Kind::Field, .cells = {std::move(label), std::move(value)}};
}

Station_Row Row_Two(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2) {
  return {.kind = Station_Row::Kind::Two, .cells = {std::move(l1), std::move(v1), std::move(l2), std::move(v2)}};
}

Station_Row Row_Three(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2, Row_Text l3, Row_Text v3) {
  return {.kind = Station_Row::Kind::Three,
          .cells = {std::move(l1), std::move(v1), std::move(l2), std::move(v2), std::move(l3), std::move(v3)}};
}

Station_Row Row_Four(Row_Text c1, Row_Text c2, Row_Text c3, Row_Text c4) {
  return {.kind = Station_Row::Kind::Four, .cells = {std::move(c1), std::move(c2), std::move(c3), std::move(c4)}};
}

Station_Row Row_Wrapped(Row_Text text, double indent) {
  return {.kind = Station_Row::Kind::Wrapped, .cells = {std::move(text)}, .indent = indent};
}

Station_Row Row_Components(int list, std::string name, std::string empty_name) {
  return {.kind = Station_Row::Kind::Components, .cells = {std::move(name), std::move(empty_name)}, .index = list};
}

Station_Row Row_Custom(std::function<void(Report_Steps&, const Calc_Print_Data&, const Shown_Controls&)> print) {
  return {.kind = Station_Row::Kind::Custom, .print = std::move(print)};
}

Station_Row Row_When(Station_Row row, std::function<bool(const Calc_Print_Data&)> when) {
  row.when = std::move(when);
  return row;
}

std::function<bool(const Calc_Print_Data&)> While_Shown(Control_Ref control) {
  return [control](const Calc_Print_Data& d) { return !d.Hides(control.role, control.index); };
}

Station_Row Row_Head(std::string kind) {
  return Row_Custom([kind = std::move(kind)](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    Report_Head(p, d.notes, kind, 0);
  });
}

Station_Row Row_Site(int first) {
  return Row_Custom([first](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls& v) {
    Site_Lines(p, v, first);
  });
}

Station_Row Row_Reviews(std::array<int, 4> dats, bool two_a_line) {
  return Row_Custom([dats, two_a_line](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls& v) {
    const int d[4] = {dats[0], dats[1], dats[2], dats[3]};
    Review_Lines(p, v, d, two_a_line);
  });
}

Station_Row Row_Filename() {
  return Row_Custom([](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
  });
}

Station_Row Row_Schematic(int data_flag) {
  return Row_Custom([data_flag](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    p.Part([&](std::int16_t& page) { return Print_Schematic(d, data_flag, page); });
  });
}

Station_Row Row_Gas_Block() {
  return Row_Custom([](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
    flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
    p.Do([&] { Print_Gas_Block(d.gas, flags, d.patm, d.z, p.Page()); });
  });
}

Station_Row Row_Set_Point(const std::string& device, int unit_list) {
  return Row_Field({device + " - Initial: __________  Final: __________ ", Unit_List(unit_list), " "});
}

void Print_Station_Rows(Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls& v, const Station_Rows& rows) {
  using K = Station_Row::Kind;
  auto texts_of = [&](const Station_Row& r) {
    std::vector<std::string> c;
    for (const Row_Text& t : r.cells) c.push_back(t.Of(v));
    c.resize(std::max<size_t>(c.size(), r.kind == K::Three ? 6 : r.kind == K::Two || r.kind == K::Four ? 4 : 2));
    return c;
  };
  auto joined = [](const std::string& label, const std::string& value) {
    return label.empty() ? value : value.empty() ? label : label + ": " + value;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const Station_Row& r = rows[i];
    if (r.when && !r.when(d)) continue;
    std::vector<std::string> c = texts_of(r);
    switch (r.kind) {
      case K::Heading:
        p.Heading(c[0], r.index);
        break;
      case K::Blank:
        p.Blank();
        break;
      case K::Field:
        p.Field(c[0], c[1]);
        break;
      case K::Two:
        p.Two(c[0], c[1], c[2], c[3]);
        break;
      case K::Three:
      case K::Four: {
        // The rows of three or four cells that follow each other are one table, its columns
        // aligned over them (the first row the captions over the rest).
        Report_Table table;
        table.weights.assign(r.kind == K::Three ? 3 : 4, 1.0f);
        for (size_t j = i; j < rows.size() && rows[j].kind == r.kind; i = j++) {
          if (rows[j].when && !rows[j].when(d)) continue;
          const std::vector<std::string> t = texts_of(rows[j]);
          if (r.kind == K::Four) table.rows.push_back({t[0], t[1], t[2], t[3]});
          else table.rows.push_back({joined(t[0], t[1]), joined(t[2], t[3]), joined(t[4], t[5])});
        }
        p.Table(table);
        break;
      }
      case K::Wrapped:
        p.Wrapped(c[0], r.indent);
        break;
      case K::Components:
        if (c[1].empty()) {
          Component_Lines(p, v.Components(r.index), c[0]);
        } else {
          p.Do([&] {
            Print_Component_List(v.Components(r.index), "The Piping Components Of The " + c[0] + " Are...",
                                 "No Components Are Defined For The " + c[1], 0, "", 1, p.Page());
          });
        }
        break;
      case K::Custom:
        if (r.print) r.print(p, d, v);
        break;
    }
  }
}

int Run_Station_Rows(const Calc_Print_Data& d, const Shown_Controls& v, const std::string& prompt, int footer_no_date,
                     const Station_Rows& rows) {
  Report_Run run(prompt, footer_no_date);
  if (run.Begin()) {
    Report_Steps p(run);
    Print_Station_Rows(p, d, v, rows);
  }
  return run.Finish();
}

}  // namespace kx
