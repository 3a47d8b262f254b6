// The one rule every printed table and every row of labelled columns follows.
#include "report/engine/report_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "report/engine/report.h"

namespace kx {

std::vector<std::string>& Printed_Short() {
  static std::vector<std::string> list;
  return list;
}

namespace {

const Page_Geometry_Set& G() { return Page_Geometry(); }

double Width_Of(const std::string& text) { return Surface().Text_Width(text); }

// Float sums may place an edge a hair off the width reckoned; a text fits with this to spare.
constexpr double Spare = 0.002;

// How a text may be broken: at its blanks; after each "/" of a value ("1.5/2.5" is "1.5/" and
// "2.5"); at its blanks and after a hyphen or slash inside a word ("Strengh-" and "Pressure").
enum class Break { Blanks, Slashes, Hyphens };

// The pieces a text may be broken into (the blanks that indent it staying with its first word).
std::vector<std::string> Pieces(const std::string& text, Break at) {
  std::vector<std::string> pieces;
  std::string piece;
  bool leading = true;
  for (char c : text) {
    if (c == ' ' && at != Break::Slashes && !leading) {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
      continue;
    }
    if (c != ' ') leading = false;
    piece += c;
    if ((c == '/' && at != Break::Blanks) || (c == '-' && at == Break::Hyphens && piece.size() > 1)) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty() && piece.find_first_not_of(' ') != std::string::npos) pieces.push_back(piece);
  return pieces;
}

double Widest(const std::vector<std::string>& texts) {
  double widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, Width_Of(text));
  return widest;
}

double Widest_Piece(const std::string& text, Break at) { return Widest(Pieces(text, at)); }

struct Column {
  std::string heading;
  float weight = 1;
  bool whole = false;                // no cell wraps
  std::vector<std::string> cells;
  std::vector<bool> value;           // per cell: stands whole
  bool number = true;                // every cell a value (or empty)
  // Room beside the text (inches): the indent, the gap before the next column, the page's
  // margins at the ends of the line.
  double beside = 0;
};

bool Whole_Cell(const Column& c, size_t r) { return c.whole || c.value[r]; }

double Weight(const Column& c) { return static_cast<double>(std::max(c.weight, 0.001f)); }

// The columns' widths (inches, summing to the print width), the value cells of the columns
// `broken` taking their numbers one by one, the headings (from level 2) and the texts (from
// level 3) broken after a hyphen or slash too; empty when the values do not fit beside the
// narrowest texts.
std::vector<double> Fitted_Widths(const std::vector<Column>& columns, const std::vector<bool>& broken, int level) {
  const size_t n = columns.size();
  const double page = G().Print_Width;
  std::vector<double> width(n, 0), full(n, 0);
  double fixed = 0;
  for (size_t k = 0; k < n; ++k) {
    const Column& c = columns[k];
    full[k] = std::max(Widest(c.cells), Width_Of(c.heading)) + c.beside + Spare;
    // The least a column takes: its values whole (or, broken, their widest number), its
    // texts' and its heading's longest word.
    double least = Widest_Piece(c.heading, level >= 2 ? Break::Hyphens : Break::Blanks);
    for (size_t r = 0; r < c.cells.size(); ++r) {
      const std::string& cell = c.cells[r];
      if (!Whole_Cell(c, r)) least = std::max(least, Widest_Piece(cell, level >= 3 ? Break::Hyphens : Break::Blanks));
      else if (broken[k]) least = std::max(least, Widest_Piece(cell, Break::Slashes));
      else least = std::max(least, Width_Of(cell));
    }
    width[k] = least + c.beside + Spare;
    fixed += width[k];
  }
  if (fixed > page) return {};
  double room = page - fixed;
  std::vector<bool> open(n, false);
  for (size_t k = 0; k < n; ++k) open[k] = !columns[k].number && full[k] > width[k];
  // The text columns that ask least take their widest text first (a code or a name beside a
  // long description), as long as every other text column keeps half its weighted share of
  // the room the values leave.
  {
    double texts = room, weights = 0;
    for (size_t k = 0; k < n; ++k)
      if (!columns[k].number) {
        texts += width[k];
        weights += Weight(columns[k]);
      }
    std::vector<size_t> order;
    for (size_t k = 0; k < n; ++k)
      if (open[k]) order.push_back(k);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return full[a] - width[a] < full[b] - width[b]; });
    for (size_t k : order) {
      double kept = 0;
      for (size_t j = 0; j < n; ++j)
        if (open[j] && j != k) kept += std::max(0.0, texts * Weight(columns[j]) / weights / 2 - width[j]);
      if (full[k] - width[k] > room - kept) continue;
      room -= full[k] - width[k];
      width[k] = full[k];
      open[k] = false;
    }
  }
  // The others share what is left by weight: one whose widest text fits its share takes just
  // that, and the rest share again.
  for (bool again = true; again;) {
    again = false;
    double weights = 0;
    for (size_t k = 0; k < n; ++k)
      if (open[k]) weights += Weight(columns[k]);
    for (size_t k = 0; k < n && weights > 0; ++k) {
      if (!open[k]) continue;
      const double share = room * Weight(columns[k]) / weights;
      if (full[k] - width[k] <= share) {
        room -= full[k] - width[k];
        width[k] = full[k];
        open[k] = false;
        again = true;
        break;
      }
    }
    if (!again && weights > 0) {
      // None fits whole: each wraps in its share, beyond its longest word.
      for (size_t k = 0; k < n; ++k)
        if (open[k]) width[k] += room * Weight(columns[k]) / weights;
      return width;
    }
  }
  // Every text whole: a value column's heading stands on one line where the room allows, and
  // what is left spreads over the columns by weight.
  double headings = 0;
  for (size_t k = 0; k < n; ++k) headings += full[k] - width[k];
  if (headings <= room) {
    for (size_t k = 0; k < n; ++k) width[k] = std::max(width[k], full[k]);
    room -= headings;
  }
  double weights = 0;
  for (size_t k = 0; k < n; ++k) weights += Weight(columns[k]);
  for (size_t k = 0; k < n; ++k) width[k] += room * Weight(columns[k]) / weights;
  return width;
}

std::vector<Column> Columns_Of(const Report_Table& t, int gap_blanks = 3) {
  size_t n = std::max(t.headings.size(), t.weights.size());
  for (const auto& row : t.rows) n = std::max(n, row.size());
  const double gap = Width_Of(std::string(static_cast<size_t>(gap_blanks), ' '));
  std::vector<Column> columns(n);
  for (size_t k = 0; k < n; ++k) {
    Column& c = columns[k];
    if (k < t.headings.size()) c.heading = t.headings[k];
    if (k < t.weights.size()) c.weight = t.weights[k];
    c.whole = k < t.whole.size() && t.whole[k];
    for (const auto& row : t.rows) {
      const std::string cell = k < row.size() ? row[k] : std::string();
      const bool value = Value_Cell(cell);
      c.cells.push_back(cell);
      c.value.push_back(value);
      if (!value && cell.find_first_not_of(' ') != std::string::npos) c.number = false;
    }
    if (c.whole) c.number = true;
    c.beside = k + 1 < n ? gap : 0;
  }
  if (n > 0) {
    columns.front().beside += G().Indent_2_X - G().Margin_Left + Width_Of(t.indent);
    columns.back().beside += G().Margin_Left + G().Print_Width - G().Right_X;
  }
  return columns;
}

// The columns as the weights place them, when every text stands whole in its column so.
std::vector<double> Weighted_Widths(const std::vector<Column>& columns) {
  double sum = 0;
  for (const Column& c : columns) sum += Weight(c);
  std::vector<double> widths;
  for (const Column& c : columns) {
    const double width = G().Print_Width * Weight(c) / sum;
    if (std::max(Widest(c.cells), Width_Of(c.heading)) + c.beside + Spare > width) return {};
    widths.push_back(width);
  }
  return widths;
}

std::vector<double> Widths_Of(const Report_Table& table, std::vector<Column>& columns) {
  // The declared columns where every text fits them; else columns as wide as their texts ask.
  if (std::vector<double> declared = Weighted_Widths(columns); !declared.empty()) return declared;
  // Values stand whole on one line; where the line cannot hold them so, the columns of paired
  // numbers ("Min/Max") that give most room put their numbers one below the other, one column
  // at a time, until the rest fits; failing that, the columns stand closer together, and then
  // the headings and then the texts break after a hyphen or slash inside a word too.
  for (int level = 0; level <= 3; ++level) {
    if (level == 1) columns = Columns_Of(table, 2);
    std::vector<bool> broken(columns.size(), false);
    std::vector<double> widths = Fitted_Widths(columns, broken, level);
    while (widths.empty()) {
      size_t most = columns.size();
      double gain = 0;
      for (size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].whole || broken[k]) continue;
        double whole = 0, piece = 0;
        for (size_t r = 0; r < columns[k].cells.size(); ++r)
          if (columns[k].value[r]) {
            whole = std::max(whole, Width_Of(columns[k].cells[r]));
            piece = std::max(piece, Widest_Piece(columns[k].cells[r], Break::Slashes));
          }
        if (whole - piece > gain) {
          gain = whole - piece;
          most = k;
        }
      }
      if (most == columns.size()) break;
      broken[most] = true;
      widths = Fitted_Widths(columns, broken, level);
    }
    if (!widths.empty()) return widths;
  }
  // Not even that: the columns that never wrap (check boxes) stand whole, and the others share
  // what is left by weight, their cells wrapping (a word that does not fit broken, and noted).
  std::vector<double> widths(columns.size(), 0);
  double sum = 0, left = G().Print_Width;
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k].whole) {
      widths[k] = std::max(Widest(columns[k].cells), Width_Of(columns[k].heading)) + columns[k].beside + Spare;
      left -= widths[k];
    } else {
      sum += Weight(columns[k]);
    }
  }
  if (sum <= 0 || left <= 0) {
    sum = 0;
    for (const Column& c : columns) sum += Weight(c);
    for (size_t k = 0; k < columns.size(); ++k) widths[k] = G().Print_Width * Weight(columns[k]) / sum;
    return widths;
  }
  for (size_t k = 0; k < columns.size(); ++k)
    if (!columns[k].whole) widths[k] = left * Weight(columns[k]) / sum;
  return widths;
}

// The left edges of columns 2 on for the widths.
std::vector<double> Edges_Of(const std::vector<double>& widths) {
  std::vector<double> edges;
  double x = G().Margin_Left;
  for (size_t k = 0; k + 1 < widths.size(); ++k) edges.push_back(x += widths[k]);
  return edges;
}

// One row, a printed line per line of its tallest cell.
void Table_Row(const std::vector<std::string>& texts, const std::vector<Column>& columns, const std::vector<bool>& whole,
               const std::vector<double>& widths, const std::string& indent, std::int16_t& page,
               const std::function<void(const std::function<void()>&)>& step) {
  const size_t n = columns.size();
  std::vector<std::vector<std::string>> lines(n);
  size_t tallest = 1;
  for (size_t k = 0; k < n; ++k) {
    lines[k] = Cell_Lines(texts[k], widths[k] - columns[k].beside - Spare / 2, whole[k]);
    tallest = std::max(tallest, lines[k].size());
  }
  const std::vector<double> edges = Edges_Of(widths);
  for (size_t line = 0; line < tallest; ++line) {
    std::vector<std::string> row(n);
    for (size_t k = 0; k < n; ++k)
      if (line < lines[k].size() && !lines[k][line].empty()) row[k] = (k == 0 ? indent : "") + lines[k][line];
    step([&, row] { Print_Columns_At(row, edges, page); });
  }
}

bool Number_Token(const std::string& token) {
  bool digit = false;
  for (size_t i = 0; i < token.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(token[i]);
    if (std::isdigit(c)) {
      digit = true;
      continue;
    }
    if (c == '.' || c == ',' || c == '/' || c == '%') continue;
    if ((c == '-' || c == '+') && (i == 0 || token[i - 1] == '/' || token[i - 1] == 'e' || token[i - 1] == 'E')) continue;
    if ((c == 'e' || c == 'E') && digit && i + 1 < token.size()) continue;
    return false;
  }
  // A number ends with a digit or a "%" ("12." numbers an item of a list).
  return digit && token.front() != '/' && token.back() != '/' && token.back() != '.';
}

}  // namespace

bool Value_Cell(const std::string& text) {
  std::istringstream in(text);
  std::string token;
  if (!(in >> token) || !Number_Token(token)) return false;
  int words = 0;
  while (in >> token) {
    if (++words > 2) return false;
    for (char c : token)
      if (std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::vector<std::string> Cell_Lines(const std::string& text, double width, bool whole) {
  if (Width_Of(text) < width) return {text};
  if (!whole) return Wrap_Lines(text, width);
  std::vector<std::string> lines;
  for (const std::string& piece : Pieces(text, Break::Slashes)) {
    if (!lines.empty() && Width_Of(lines.back() + piece) < width) {
      lines.back() += piece;
      continue;
    }
    for (const std::string& line : Wrap_Lines(piece, width)) lines.push_back(line);
  }
  return lines;
}

std::vector<double> Table_Widths(const Report_Table& table) {
  std::vector<Column> columns = Columns_Of(table);
  if (columns.empty()) return {};
  return Widths_Of(table, columns);
}

void Print_Table(const Report_Table& table, std::int16_t& page,
                 const std::function<void(const std::function<void()>&)>& step) {
  const auto each = step ? step : [](const std::function<void()>& line) { line(); };
  std::vector<Column> columns = Columns_Of(table);
  if (columns.empty()) return;
  const std::vector<double> widths = Widths_Of(table, columns);
  if (!table.headings.empty()) {
    // A heading wraps at its blanks.
    Table_Row(table.headings, columns, std::vector<bool>(columns.size(), false), widths, table.indent, page, each);
  }
  for (size_t r = 0; r < table.rows.size(); ++r) {
    std::vector<std::string> texts;
    std::vector<bool> whole;
    for (const Column& c : columns) {
      texts.push_back(c.cells[r]);
      whole.push_back(Whole_Cell(c, r));
    }
    Table_Row(texts, columns, whole, widths, table.indent, page, each);
  }
}

void Print_Column_Line(const std::vector<std::string>& texts, const std::vector<double>& edges, std::int16_t& page) {
  const size_t n = texts.size();
  if (n == 0) return;
  std::vector<double> from(n), room(n), need(n);
  const double blank = Width_Of(" ");
  bool fits = true;
  double needed = 0, total = G().Right_X - G().Indent_2_X;
  for (size_t k = 0; k < n; ++k) {
    from[k] = k == 0 ? G().Indent_2_X : edges[k - 1];
    room[k] = (k + 1 == n ? G().Right_X : edges[k]) - from[k];
    // A text that runs up to the next column's text would read as one with it.
    need[k] = Width_Of(texts[k]) + (k + 1 < n && !texts[k].empty() ? blank : 0);
    fits = fits && need[k] <= room[k] + 1e-9;
    needed += need[k];
  }
  if (fits) {
    Print_Columns_At(texts, edges, page);
    return;
  }
  // A boundary moved to the end of a text keeps a gap that tells the columns apart.
  const double gap = 3 * blank;
  double spaced = needed;
  for (size_t k = 0; k + 1 < n; ++k)
    if (!texts[k].empty()) spaced += gap - blank;
  if (spaced <= total) {
    for (size_t k = 0; k + 1 < n; ++k)
      if (!texts[k].empty()) need[k] += gap - blank;
    needed = spaced;
  }
  if (needed <= total) {
    // Every text whole on the line: the columns short of room take it from those with room to
    // spare, in proportion to what each can give.
    double deficit = 0, slack = 0;
    for (size_t k = 0; k < n; ++k) (need[k] > room[k] ? deficit : slack) += std::abs(need[k] - room[k]);
    std::vector<double> moved;
    double x = G().Indent_2_X;
    for (size_t k = 0; k + 1 < n; ++k) {
      x += need[k] > room[k] ? need[k] : slack > 0 ? room[k] - deficit * (room[k] - need[k]) / slack : room[k];
      moved.push_back(x);
    }
    Print_Columns_At(texts, moved, page);
    return;
  }
  // Too long to stand side by side: each wraps inside a column as wide as its text asks, the
  // columns' own widths the shares of the room left.
  Report_Table row;
  for (size_t k = 0; k < n; ++k) row.weights.push_back(static_cast<float>(std::max(room[k], 0.01)));
  row.rows = {texts};
  Print_Table(row, page);
}

}  // namespace kx
