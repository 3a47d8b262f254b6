// Field lines, column rows, headings and wrapped text of the report engine.
#include <algorithm>
#include <exception>

#include "report/engine/report.h"

namespace kx {

namespace {

const Page_Geometry_Set& G() { return Page_Geometry(); }

void Page_Break_Test(std::int16_t& page) {
  if (Surface().Y >= G().Page_Bottom_Y) Print_New_Page(page);
}

bool Ends_With(const std::string& text, char c) { return !text.empty() && text.back() == c; }

std::string Join_Plain(const std::string& label, const std::string& value) {
  if (label.empty()) return value;
  if (value.empty()) return label;
  return label + ": " + value;
}

std::string Join_Colon_Aware(const std::string& label, const std::string& value) {
  if (label.empty()) return value;
  if (value.empty()) return label;
  return label + (Ends_With(label, ':') ? " " : ": ") + value;
}

std::string Join_Single_Line(const std::string& label, const std::string& value) {
  std::string separator = ": ";
  if (Ends_With(label, ':')) separator = " ";
  else if (Ends_With(label, ' ')) separator = "";
  return label + separator + value;
}

// One line of columns: the edges are the left edges of columns 2..n; the first column starts
// at Indent_2_X and the last ends at Right_X.
void Print_Columns(const std::vector<std::string>& texts, const std::vector<double>& edges,
                   std::int16_t& page) {
  Page_Break_Test(page);
  size_t n = texts.size();
  for (size_t k = 0; k < n; ++k) {
    double from = k == 0 ? G().Indent_2_X : edges[k - 1];
    double to = k + 1 == n ? G().Right_X : edges[k];
    Print_In_Column(from, to, texts[k], k + 1 == n ? 0 : 1, page);
  }
}

std::vector<double> Weighted_Edges(const std::vector<float>& weights) {
  float sum = 0;
  for (float w : weights) sum += w;
  if (sum == 0) throw Print_Fault("Division by zero");
  std::vector<double> edges;
  float running = 0;
  for (size_t k = 0; k + 1 < weights.size(); ++k) {
    running += weights[k];
    edges.push_back(G().Margin_Left + G().Print_Width * running / sum);
  }
  return edges;
}

void Rule_Below() {
  Report_Surface& s = Surface();
  double y = s.Y;
  double x = s.X;
  s.Draw_Line(G().Margin_Left, y, G().Margin_Left + G().Print_Width, y);
  // The next line starts where the rule begins, at the left of the line below the heading.
  s.X = x;
  s.Y = y;
}

}  // namespace

void Print_Empty_Line() { Surface().Empty_Line(); }

void Print_In_Column(double x_from, double x_to, const std::string& text, int stay,
                     std::int16_t& page) {
  (void)page;
  Report_Surface& s = Surface();
  s.X = x_from;
  if (x_from + s.Text_Width(text) <= x_to) {
    s.Print(text, stay != 0);
    return;
  }
  for (size_t len = text.size(); len-- > 1;) {
    std::string prefix = text.substr(0, len);
    if (x_from + s.Text_Width(prefix) < x_to) {
      s.Print(prefix, stay != 0);
      return;
    }
  }
  // Nothing fits: nothing is printed, but the line still ends when it was asked to, so the
  // next line does not print over this one.
  if (stay == 0) s.Print("", false);
}

void Print_Field(const std::string& label, const std::string& value, std::int16_t& page,
                 int fill) {
  Page_Break_Test(page);
  std::string text = Join_Single_Line(label, value);
  Print_In_Column(G().Indent_2_X, G().Right_X, text, 0, page);
  if (fill >= 1) {
    Report_Surface& s = Surface();
    double y = s.Y;
    s.Draw_Line(G().Indent_2_X + s.Text_Width(text) + 0.1, y, G().Right_X, y);
    s.X = s.Scale_Left();
    s.Y = y;
  }
}

void Print_Two_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                      const std::string& v2, std::int16_t& page) {
  Print_Columns({Join_Colon_Aware(l1, v1), Join_Colon_Aware(l2, v2)}, {G().Col_Half}, page);
}

void Print_Two_Fields_Whole(const std::string& l1, const std::string& v1, const std::string& l2,
                            const std::string& v2, std::int16_t& page) {
  const std::string left = Join_Colon_Aware(l1, v1), right = Join_Colon_Aware(l2, v2);
  Report_Surface& s = Surface();
  const double w1 = s.Text_Width(left), w2 = s.Text_Width(right), gap = s.Text_Width("  ");
  if (G().Indent_2_X + w1 < G().Col_Half && G().Col_Half + w2 <= G().Right_X) {
    Print_Columns({left, right}, {G().Col_Half}, page);
  } else if (G().Indent_2_X + w1 + gap + w2 <= G().Right_X) {
    const double edge = G().Indent_2_X + w1 < G().Col_Half ? G().Right_X - w2 - 1e-6 : G().Indent_2_X + w1 + gap;
    Print_Columns({left, right}, {edge}, page);
  } else {
    for (const std::string& text : {left, right}) {
      Page_Break_Test(page);
      Print_In_Column(G().Indent_2_X, G().Right_X, text, 0, page);
    }
  }
}

void Print_Two_Fields_Wide(const std::string& l1, const std::string& v1, const std::string& l2,
                           const std::string& v2, std::int16_t& page) {
  Print_Columns({Join_Plain(l1, v1), Join_Plain(l2, v2)}, {G().Col_Third_2}, page);
}

void Print_Three_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                        const std::string& v2, const std::string& l3, const std::string& v3,
                        std::int16_t& page) {
  Print_Columns({Join_Plain(l1, v1), Join_Plain(l2, v2), Join_Plain(l3, v3)},
                {G().Col_Third_1, G().Col_Third_2}, page);
}

void Print_Three_Fields_Wide(const std::string& l1, const std::string& v1,
                             const std::string& l2, const std::string& v2,
                             const std::string& l3, const std::string& v3, std::int16_t& page) {
  double e = G().Col_Third_1 + 0.333 * (G().Col_Third_1 - G().Indent_2_X);
  Print_Columns({Join_Plain(l1, v1), Join_Plain(l2, v2), Join_Plain(l3, v3)},
                {e, G().Col_Third_2}, page);
}

void Print_Four_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                       const std::string& v2, const std::string& l3, const std::string& v3,
                       const std::string& l4, const std::string& v4, std::int16_t& page) {
  Print_Columns(
      {Join_Plain(l1, v1), Join_Plain(l2, v2), Join_Plain(l3, v3), Join_Plain(l4, v4)},
      {G().Col_Quarter_1, G().Col_Quarter_2, G().Col_Quarter_3}, page);
}

void Print_Field_Row(int n, const std::vector<std::string>& labels,
                     const std::vector<std::string>& values, std::int16_t& page,
                     const std::vector<float>& weights) {
  size_t count = static_cast<size_t>(std::max(n, 0));
  count = std::min({count, labels.size(), values.size(), weights.size()});
  std::vector<float> w(weights.begin(), weights.begin() + static_cast<long>(count));
  std::vector<double> edges = Weighted_Edges(w);
  std::vector<std::string> texts;
  for (size_t k = 0; k < count; ++k) texts.push_back(Join_Plain(labels[k], values[k]));
  Print_Columns(texts, edges, page);
}

std::vector<float> Weights_Keeping_Whole(const std::vector<std::vector<std::string>>& rows,
                                         const std::vector<float>& weights, const std::vector<bool>& whole) {
  Report_Surface& s = Surface();
  const size_t n = weights.size();
  double sum = 0;
  for (float w : weights) sum += w;
  if (n == 0 || sum <= 0) return weights;
  const double width = G().Print_Width;
  // The room each whole column needs, measured as Print_Columns places it: the first column
  // starts at the field indent, the last ends at the right edge, a text fits when it ends
  // inside its column.
  std::vector<double> need(n, 0);
  bool any = false;
  for (size_t k = 0; k < n; ++k) {
    if (k >= whole.size() || !whole[k]) continue;
    any = true;
    for (const auto& row : rows)
      if (k < row.size()) need[k] = std::max(need[k], s.Text_Width(row[k]) + s.Text_Width(" "));
    if (k == 0) need[k] += G().Indent_2_X - G().Margin_Left;
    if (k + 1 == n) need[k] += G().Margin_Left + G().Print_Width - G().Right_X;
  }
  if (!any) return weights;
  // Whole columns short of room take what they need; the others share the rest by weight,
  // which may leave another whole column short: repeat until none is.
  std::vector<bool> grown(n, false);
  double taken = 0, other = sum;
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = 0; k < n; ++k) {
      if (grown[k] || need[k] <= 0 || (other > 0 && (width - taken) * weights[k] / other >= need[k])) continue;
      grown[k] = changed = true;
      taken += need[k];
      other -= weights[k];
    }
  }
  if (taken == 0) return weights;
  if (taken >= width || other <= 0) return weights;  // no room to give: the weights as they were
  std::vector<float> fitted(n);
  for (size_t k = 0; k < n; ++k)
    fitted[k] = static_cast<float>(grown[k] ? need[k] : (width - taken) * weights[k] / other);
  return fitted;
}

std::vector<std::string> Wrap_Lines(const std::string& text, double width) {
  Report_Surface& s = Surface();
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty()) {
    if (s.Text_Width(rest) < width) {
      lines.push_back(rest);
      break;
    }
    // A break within the blanks that indent the text would leave a line of blanks.
    const size_t lead = std::min(rest.find_first_not_of(' '), rest.size());
    size_t take = 0;
    for (size_t len = rest.size(); len-- > lead + 1;)
      if (rest[len] == ' ' && s.Text_Width(rest.substr(0, len)) < width) {
        take = len;
        break;
      }
    size_t skip = take;
    if (take == 0) {
      for (size_t len = rest.size(); len-- > 1;)
        if (s.Text_Width(rest.substr(0, len)) < width) {
          take = len;
          break;
        }
      if (take == 0) take = 1;
      skip = take;
    }
    lines.push_back(rest.substr(0, take));
    while (skip < rest.size() && rest[skip] == ' ') ++skip;
    rest = rest.substr(skip);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void Print_Field_Row_Wrapped(const std::vector<std::string>& texts, std::int16_t& page,
                             const std::vector<float>& weights) {
  const size_t n = std::min(texts.size(), weights.size());
  if (n == 0) return;
  const std::vector<double> edges = Weighted_Edges(std::vector<float>(weights.begin(), weights.begin() + static_cast<long>(n)));
  std::vector<std::vector<std::string>> cells(n);
  size_t lines = 1;
  for (size_t k = 0; k < n; ++k) {
    const double from = k == 0 ? G().Indent_2_X : edges[k - 1];
    const double to = k + 1 == n ? G().Right_X : edges[k];
    // A text fits when it ends inside its column, with a blank's room before the next one.
    cells[k] = Wrap_Lines(texts[k], to - from - (k + 1 == n ? 0 : Surface().Text_Width(" ")));
    lines = std::max(lines, cells[k].size());
  }
  for (size_t line = 0; line < lines; ++line) {
    std::vector<std::string> row(n);
    for (size_t k = 0; k < n; ++k)
      if (line < cells[k].size()) row[k] = cells[k][line];
    Print_Columns(row, edges, page);
  }
}

void Print_Four_Fields_Weighted(const std::string& l1, const std::string& v1,
                                const std::string& l2, const std::string& v2,
                                const std::string& l3, const std::string& v3,
                                const std::string& l4, const std::string& v4,
                                std::int16_t& page, float w1, float w2, float w3, float w4) {
  Print_Field_Row(4, {l1, l2, l3, l4}, {v1, v2, v3, v4}, page, {w1, w2, w3, w4});
}

void Print_Five_Fields(const std::string (&labels)[5], const std::string (&values)[5],
                       std::int16_t& page, const float (&weights)[5]) {
  Print_Field_Row(5, {std::begin(labels), std::end(labels)},
                  {std::begin(values), std::end(values)}, page,
                  {std::begin(weights), std::end(weights)});
}

void Print_Six_Fields(const std::string (&labels)[6], const std::string (&values)[6],
                      std::int16_t& page, const float (&weights)[6]) {
  Print_Field_Row(6, {std::begin(labels), std::end(labels)},
                  {std::begin(values), std::end(values)}, page,
                  {std::begin(weights), std::end(weights)});
}

void Print_Heading(const std::string& heading, std::int16_t& page, int blank_lines) {
  Report_Surface& s = Surface();
  for (int i = 0; i < std::max(1, blank_lines); ++i) s.Empty_Line();
  Page_Break_Test(page);
  s.Set_Bold(true);
  Print_In_Column(G().Indent_1_X, G().Right_X, heading, 0, page);
  s.Set_Bold(false);
  Rule_Below();
}

namespace {

// Prints one paragraph wrapped between x0 and x0 + w.
void Wrap_Paragraph(std::string rest, double x0, double w, std::int16_t& page) {
  Report_Surface& s = Surface();
  while (true) {
    s.X = x0;
    if (s.Text_Width(rest) < w) {
      s.Print(rest, false);
      return;
    }
    size_t take = 0;
    for (size_t len = rest.size(); len >= 1; --len) {
      if (rest[len - 1] == ' ' && s.Text_Width(rest.substr(0, len)) < w) {
        take = len;
        break;
      }
    }
    if (take == 0) {
      for (size_t len = rest.size(); len >= 1; --len) {
        if (s.Text_Width(rest.substr(0, len)) < w) {
          take = len;
          break;
        }
      }
    }
    if (take == 0) {
      // Not even one character fits: skip one.
      rest.erase(0, 1);
      if (rest.empty()) return;
      continue;
    }
    s.Print(rest.substr(0, take), false);
    if (take >= rest.size()) return;
    rest.erase(0, take);
  }
  (void)page;
}

template <typename Fn>
void Ignoring_Errors(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Print_Field_Wrapped(const std::string& label, const std::string& value, std::int16_t& page) {
  Page_Break_Test(page);
  const std::string text = Join_Single_Line(label, value);
  if (G().Indent_2_X + Surface().Text_Width(text) <= G().Right_X) {
    Print_In_Column(G().Indent_2_X, G().Right_X, text, 0, page);
    return;
  }
  Wrap_Paragraph(text, G().Indent_2_X, G().Right_X - G().Indent_2_X, page);
}

void Print_Wrapped(const std::string& text, double indent, std::int16_t& page) {
  Report_Surface* surface = Current_Surface();
  if (!surface) return;
  Report_Surface& s = *surface;
  // Nothing to print (an empty notes text) starts no page of its own: a report whose last
  // line filled its page would otherwise end on an empty "Continued..." page.
  if (text.empty()) return;
  double x0 = G().Indent_2_X + indent;
  double w = G().Print_Width - x0 + G().Margin_Left - 0.1;
  Ignoring_Errors([&] {
    if (s.Y >= G().Page_Bottom_Y) Print_New_Page(page);
  });
  size_t start = 0;
  while (s.Y < G().Page_Bottom_Y) {
    if (start > text.size()) return;
    size_t lf = text.find('\n', start);
    std::string paragraph;
    if (lf == std::string::npos) {
      if (start >= text.size()) return;
      paragraph = text.substr(start);
    } else {
      // The character before the line feed is the carriage return of a CR LF pair; a bare
      // line feed ends the paragraph just the same, without losing its last character.
      size_t end = lf;
      if (end > start && text[end - 1] == '\r') --end;
      paragraph = text.substr(start, end - start);
    }
    Ignoring_Errors([&] { Wrap_Paragraph(paragraph, x0, w, page); });
    if (lf == std::string::npos) return;
    start = lf + 1;
    Ignoring_Errors([&] {
      if (s.Y >= G().Page_Bottom_Y) Print_New_Page(page);
    });
  }
}

void Print_Lines(const std::string& text, std::int16_t& page) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t crlf = text.find("\r\n", start);
    std::string piece =
        text.substr(start, crlf == std::string::npos ? std::string::npos : crlf - start);
    if (!piece.empty()) Print_Wrapped(piece, 0, page);
    if (crlf == std::string::npos) break;
    start = crlf + 2;
  }
}

std::string Trim_Caption(const std::string& caption) {
  auto dots = caption.find("...");
  if (dots != std::string::npos) return caption.substr(0, dots + 1);
  auto colon = caption.find(':');
  if (colon != std::string::npos) return caption.substr(0, colon + 1);
  return caption;
}

}  // namespace kx
