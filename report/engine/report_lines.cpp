// Field lines, column rows, headings and wrapped text of the report engine.
#include <algorithm>
#include <exception>

#include "report/engine/report.h"
#include "report/engine/report_table.h"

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

void Print_Columns_At(const std::vector<std::string>& texts, const std::vector<double>& edges, std::int16_t& page) {
  Page_Break_Test(page);
  size_t n = texts.size();
  for (size_t k = 0; k < n; ++k) {
    double from = k == 0 ? G().Indent_2_X : edges[k - 1];
    double to = k + 1 == n ? G().Right_X : edges[k];
    Print_In_Column(from, to, texts[k], k + 1 == n ? 0 : 1, page);
  }
}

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
      Printed_Short().push_back(text);
      s.Print(prefix, stay != 0);
      return;
    }
  }
  if (!text.empty()) Printed_Short().push_back(text);
  // Nothing fits: nothing is printed, but the line still ends when it was asked to, so the
  // next line does not print over this one.
  if (stay == 0) s.Print("", false);
}

namespace {

// A line of text from the field indent; one too long for the page wraps at its blanks rather
// than lose its end. Gives the last line printed.
std::string Print_Whole_Line(const std::string& text, std::int16_t& page) {
  if (G().Indent_2_X + Surface().Text_Width(text) <= G().Right_X) {
    Print_In_Column(G().Indent_2_X, G().Right_X, text, 0, page);
    return text;
  }
  const std::vector<std::string> lines = Wrap_Lines(text, G().Right_X - G().Indent_2_X);
  for (const std::string& line : lines) Print_In_Column(G().Indent_2_X, G().Right_X, line, 0, page);
  return lines.back();
}

}  // namespace

void Print_Field(const std::string& label, const std::string& value, std::int16_t& page,
                 int fill) {
  Page_Break_Test(page);
  const std::string last = Print_Whole_Line(Join_Single_Line(label, value), page);
  if (fill >= 1) {
    Report_Surface& s = Surface();
    double y = s.Y;
    s.Draw_Line(G().Indent_2_X + s.Text_Width(last) + 0.1, y, G().Right_X, y);
    s.X = s.Scale_Left();
    s.Y = y;
  }
}

void Print_Two_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                      const std::string& v2, std::int16_t& page) {
  const std::string left = Join_Colon_Aware(l1, v1), right = Join_Colon_Aware(l2, v2);
  Report_Surface& s = Surface();
  // Two pairs too long to stand side by side take a line each.
  if (G().Indent_2_X + s.Text_Width(left) + s.Text_Width(" ") + s.Text_Width(right) > G().Right_X &&
      !left.empty() && !right.empty()) {
    for (const std::string& text : {left, right}) {
      Page_Break_Test(page);
      Print_Whole_Line(text, page);
    }
    return;
  }
  Print_Column_Line({left, right}, {G().Col_Half}, page);
}

void Print_Two_Fields_Wide(const std::string& l1, const std::string& v1, const std::string& l2,
                           const std::string& v2, std::int16_t& page) {
  Print_Column_Line({Join_Plain(l1, v1), Join_Plain(l2, v2)}, {G().Col_Third_2}, page);
}

void Print_Three_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                        const std::string& v2, const std::string& l3, const std::string& v3,
                        std::int16_t& page) {
  Print_Column_Line({Join_Plain(l1, v1), Join_Plain(l2, v2), Join_Plain(l3, v3)},
                {G().Col_Third_1, G().Col_Third_2}, page);
}

void Print_Three_Fields_Wide(const std::string& l1, const std::string& v1,
                             const std::string& l2, const std::string& v2,
                             const std::string& l3, const std::string& v3, std::int16_t& page) {
  double e = G().Col_Third_1 + 0.333 * (G().Col_Third_1 - G().Indent_2_X);
  Print_Column_Line({Join_Plain(l1, v1), Join_Plain(l2, v2), Join_Plain(l3, v3)},
                {e, G().Col_Third_2}, page);
}

void Print_Four_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                       const std::string& v2, const std::string& l3, const std::string& v3,
                       const std::string& l4, const std::string& v4, std::int16_t& page) {
  Print_Column_Line(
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
  Print_Column_Line(texts, edges, page);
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
    // A word too long for the line breaks after a hyphen or a slash inside it ("Strengh-" and
    // "Pressure"), and only where it has none is it broken after the last letter that fits.
    if (take == 0)
      for (size_t len = rest.size() - 1; len > lead + 1; --len)
        if ((rest[len - 1] == '-' || rest[len - 1] == '/') && rest[len] != ' ' &&
            s.Text_Width(rest.substr(0, len)) < width) {
          take = len;
          break;
        }
    size_t skip = take;
    if (take == 0) {
      Printed_Short().push_back(text);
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
  // A heading keeps with what it heads: it goes to the next page unless the two lines below it
  // (a blank and the section's first) still fit on this one.
  if (s.Y + 2 * s.Line_Height() >= G().Page_Bottom_Y) Print_New_Page(page);
  s.Set_Bold(true);
  // A heading longer than the line wraps at its blanks; the rule goes under its last line.
  for (const std::string& line : Wrap_Lines(heading, G().Right_X - G().Indent_1_X))
    Print_In_Column(G().Indent_1_X, G().Right_X, line, 0, page);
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
      Printed_Short().push_back(rest);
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
