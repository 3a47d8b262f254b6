// Every report a shipped sample prints, read as a person reads its tables: in every style of
// every screen's report no text is cut and no word broken inside (what the report engine printed
// short of what it was asked), and every grid the screen shows (its design grids, its listings,
// its result tables) stands on the standard report's paper whole: each cell's words found in
// the printed PDF one after the other, on its row's line or wrapped below it in its own column,
// every column's cells starting at one x, none running into the next column; so too after each
// listing command of the screen. Its numbers hold too: an absolute pressure or temperature is
// above zero, and no label prints a unit without its number, nor in an older version's file
// printed before a Calculate, nor once Clear has emptied the sample's fields.
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "common/lists.h"
#include "common/units.h"
#include "report/engine/report_table.h"
#include "support/calc_file_fixtures.h"
#include "support/sample_reports.h"

namespace kx {
namespace {

// A piece of a printed word: the words of a PDF split after each "/" and each "-" that a letter
// follows, as a table may break a value or a word there.
struct Token {
  int page = 0;
  double x1 = 0, x2 = 0, y = 0;
  double word_x = 0;  // where the printed word it belongs to starts
  bool glued = false;  // the rest of a word, not its start
  int line = 0;
  std::string text;
};

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, std::string(from).size(), to);
  return text;
}

std::vector<std::string> Split(const std::string& word) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t i = 0; i < word.size(); ++i) {
    piece += word[i];
    if ((word[i] == '/' || word[i] == '-') && i + 1 < word.size() && i > 0) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// The PDF's words in the order they were drawn, with their boxes (points), in pieces.
std::vector<Token> Pdf_Tokens(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", "-raw", QString::fromStdString(pdf), "-"});
  p.waitForFinished(30000);
  std::istringstream in(p.readAllStandardOutput().toStdString());
  static const std::regex word_re(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">(.*)</word>)re");
  std::vector<Token> tokens;
  int page = 0, line = -1;
  double last_y = -1;
  std::string text;
  while (std::getline(in, text)) {
    if (text.find("<page ") != std::string::npos) {
      ++page;
      last_y = -1;
      continue;
    }
    std::smatch m;
    if (!std::regex_search(text, m, word_re)) continue;
    const double x1 = std::stod(m[1]), y = std::stod(m[2]), x2 = std::stod(m[3]);
    if (last_y < 0 || std::abs(y - last_y) > 1) ++line;
    last_y = y;
    const std::vector<std::string> pieces = Split(Unescaped(m[4]));
    for (size_t i = 0; i < pieces.size(); ++i)
      tokens.push_back({page, x1, i + 1 == pieces.size() ? x2 : x1, y, x1, i > 0, line, pieces[i]});
  }
  return tokens;
}

std::vector<std::string> Cell_Tokens(const std::string& cell) {
  std::vector<std::string> tokens;
  std::istringstream in(cell);
  std::string word;
  while (in >> word)
    for (const std::string& piece : Split(word)) tokens.push_back(piece);
  return tokens;
}

// Where a cell was found on paper.
struct Found {
  double x = 0;        // its column's left edge: where its first word starts
  bool joined = false;  // printed in the cell before it, after a "/" ("Min/Max")
  std::vector<size_t> tokens;
};

// Whether a printed piece is a cell's: the same, or (its last piece) followed by the "/" that
// joins it to the next cell's value.
bool Same(const Token& printed, const std::vector<std::string>& cell, size_t k) {
  return printed.text == cell[k] || (k + 1 == cell.size() && printed.text == cell[k] + "/");
}

// The cell's tokens from token `at` on: each the next piece on the same line, or the first piece
// of a line a little below in the cell's column.
std::optional<Found> Chain(const std::vector<Token>& t, size_t at, const std::vector<std::string>& cell, double x) {
  Found f{x, false, {at}};
  for (size_t k = 1; k < cell.size(); ++k) {
    const size_t last = f.tokens.back();
    if (last + 1 < t.size() && t[last + 1].line == t[last].line && Same(t[last + 1], cell, k)) {
      f.tokens.push_back(last + 1);
      continue;
    }
    // Wrapped: a later line (within a few, a page break between them) starting a piece at the
    // column's edge.
    bool wrapped = false;
    for (size_t j = last + 1; j < t.size() && t[j].line <= t[last].line + 6; ++j)
      if (t[j].line > t[last].line && !t[j].glued && std::abs(t[j].x1 - x) < 1.5 && Same(t[j], cell, k) &&
          (j == 0 || t[j - 1].line != t[j].line || t[j - 1].x2 < x)) {
        f.tokens.push_back(j);
        wrapped = true;
        break;
      }
    if (!wrapped) return std::nullopt;
  }
  return f;
}

// A grid the screen shows: its data cells by row and column, row 0 left out where it holds the
// headings (the grid shows no heading bar of its own).
std::vector<std::vector<std::string>> Shown_Cells(const QTableWidget& g) {
  std::vector<std::vector<std::string>> rows;
  const int first = g.horizontalHeader()->isHidden() ? 1 : 0;
  for (int r = first; r < g.rowCount(); ++r) {
    if (g.isRowHidden(r)) continue;
    std::vector<std::string> row;
    bool any = false;
    for (int c = 0; c < g.columnCount(); ++c) {
      const QTableWidgetItem* item = g.item(r, c);
      std::string text = item && !g.isColumnHidden(c) ? item->text().simplified().toStdString() : "";
      any = any || !text.empty();
      row.push_back(std::move(text));
    }
    if (any) rows.push_back(std::move(row));
  }
  return rows;
}

// Finds every row of `cells` on paper after token `from`; reports what is missing or misaligned.
void Expect_Grid_On_Paper(const std::vector<Token>& t, const std::vector<std::vector<std::string>>& cells,
                          const std::string& name) {
  SCOPED_TRACE(name);
  size_t from = 0;
  const size_t columns = cells.empty() ? 0 : cells.front().size();
  std::vector<std::vector<std::optional<Found>>> found(cells.size(), std::vector<std::optional<Found>>(columns));
  for (size_t r = 0; r < cells.size(); ++r) {
    // The row's first line holds the start of every cell and nothing else: try each line on
    // which its first cell starts.
    size_t first = 0;
    while (first < columns && cells[r][first].empty()) ++first;
    bool row_found = false;
    for (size_t at = from; at < t.size() && !row_found; ++at) {
      const std::vector<std::string> head = Cell_Tokens(cells[r][first]);
      if (t[at].glued || !Same(t[at], head, 0)) continue;
      std::vector<std::optional<Found>> row(columns);
      bool all = true;
      size_t next = at;  // a cell starts on the row's line after the cells before it
      for (size_t c = first; c < columns && all; ++c) {
        const std::vector<std::string> cell = Cell_Tokens(cells[r][c]);
        if (cell.empty()) continue;
        for (size_t j = next; j < t.size() && t[j].line == t[at].line && !row[c]; ++j)
          if (Same(t[j], cell, 0) && (c == first ? j == at : true) && !t[j].glued) {
            row[c] = Chain(t, j, cell, t[j].x1);
            if (row[c]) next = j + 1;
          }
        // Printed joined to the cell before it ("1000/2000", or broken below it).
        if (!row[c] && c > 0 && row[c - 1]) {
          const size_t last = row[c - 1]->tokens.back();
          for (size_t j = last + 1; j < t.size() && j <= last + 40 && !row[c]; ++j)
            if (Same(t[j], cell, 0) && (t[j].glued ? j == last + 1 : std::abs(t[j].x1 - row[c - 1]->x) < 1.5)) {
              row[c] = Chain(t, j, cell, row[c - 1]->x);
              if (row[c]) row[c]->joined = true;
            }
        }
        all = row[c].has_value();
      }
      if (!all) continue;
      // The row's line holds its cells and nothing else.
      std::vector<size_t> used;
      for (const auto& cell : row)
        if (cell) used.insert(used.end(), cell->tokens.begin(), cell->tokens.end());
      bool only = true;
      // (A lone "/" joins two empty cells: it holds no value.)
      for (size_t j = 0; j < t.size() && only; ++j)
        if (t[j].line == t[at].line && t[j].text != "/") only = std::find(used.begin(), used.end(), j) != used.end();
      if (!only) continue;
      row_found = true;
      found[r] = row;
      from = at + 1;
    }
    if (!row_found) {
      std::string text;
      for (const std::string& cell : cells[r]) text += "[" + cell + "] ";
      ADD_FAILURE() << "row " << r << " is not on paper whole, each cell in its column: " << text;
    }
  }
  // Every column's cells start at one x; no cell's words run into the next column.
  std::vector<std::optional<double>> x(columns);
  for (size_t c = 0; c < columns; ++c)
    for (size_t r = 0; r < cells.size(); ++r)
      if (found[r][c] && !found[r][c]->joined) {
        if (!x[c]) x[c] = found[r][c]->x;
        EXPECT_NEAR(found[r][c]->x, *x[c], 1.0) << "column " << c << " row " << r << " [" << cells[r][c] << "] out of line";
      }
  for (size_t c = 0; c < columns; ++c) {
    if (!x[c]) continue;
    std::optional<double> next;
    for (size_t k = 0; k < columns; ++k)
      if (x[k] && *x[k] > *x[c] + 1 && (!next || *x[k] < *next)) next = *x[k];
    if (!next) continue;
    for (size_t r = 0; r < cells.size(); ++r) {
      if (!found[r][c]) continue;
      for (size_t i : found[r][c]->tokens) EXPECT_LT(t[i].x2, *next) << "[" << cells[r][c] << "] runs into the next column";
    }
  }
}

void Expect_Grids_Printed(const Calc_Screen& s, const std::string& pdf) {
  const std::vector<Token> tokens = Pdf_Tokens(pdf);
  for (const QTableWidget* grid : s.findChildren<QTableWidget*>()) {
    const std::vector<std::vector<std::string>> cells = Shown_Cells(*grid);
    if (!cells.empty())
      Expect_Grid_On_Paper(tokens, cells, grid->objectName().toStdString() + " " + grid->property("kxIndex").toString().toStdString());
  }
}

// The absolute units of the program's lists: the absolute pressures and the absolute
// temperature scales (Kelvin, Rankine).
std::vector<std::string> Absolute_Units() {
  std::vector<std::string> units;
  for (const List_Entry& e : Unit_List_Entries("PUS_ABS")) units.push_back(e.text);
  for (const List_Entry& e : Unit_List_Entries("TUS")) {
    std::string name = e.text;
    const float scale = Get_Unit_Factor("TUS", name);
    if (scale == 2 || scale == 3) units.push_back(e.text);
  }
  return units;
}

// Every printed value in an absolute unit is above zero: an absolute pressure or temperature of
// 0 or below is none an engineer can use, whatever the calculation added or left out.
void Expect_Absolute_Values_Above_Zero(const std::string& pdf) {
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> out;
    for (const std::string& unit : Absolute_Units()) {
      const std::string quoted = std::regex_replace(unit, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
      out.emplace_back("(^|[^0-9.,-])(-?[0-9][0-9,]*(\\.[0-9]+)?([eE][-+]?[0-9]+)?) " + quoted + "(?![A-Za-z])");
    }
    return out;
  }();
  std::istringstream in(test::Pdf_Text(pdf));
  std::string line;
  while (std::getline(in, line))
    for (const std::regex& re : patterns)
      for (auto m = std::sregex_iterator(line.begin(), line.end(), re); m != std::sregex_iterator(); ++m) {
        std::string number = (*m)[2];
        number.erase(std::remove(number.begin(), number.end(), ','), number.end());
        EXPECT_GT(std::stod(number), 0) << "an absolute value at or below zero: " << line;
      }
}

// Every unit text of the program's unit lists, longest first, so that "Psi (Abs)" is tried
// before "Psi".
std::vector<std::string> All_Unit_Texts() {
  std::vector<std::string> units;
  for (std::string_view keyword : Unit_List_Keywords())
    for (const List_Entry& e : Unit_List_Entries(keyword))
      if (!e.text.empty() && std::find(units.begin(), units.end(), e.text) == units.end()) units.push_back(e.text);
  std::sort(units.begin(), units.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return units;
}

// A labelled value prints with its number or not at all: a label followed by a unit alone
// ("Outside Diameter: Inches", "Circular Hole: Inches in diameter") is a value the report lost.
// The first unit of `units` that stands right after a label's colon as a word of its own.
const std::string* Bare_Unit(const std::string& line, const std::vector<std::string>& units) {
  for (const std::string& unit : units) {
    const std::string bare = ": " + unit;
    for (size_t at = line.find(bare); at != std::string::npos; at = line.find(bare, at + 1)) {
      const size_t end = at + bare.size();
      if (end == line.size() || line[end] == ' ') return &unit;
    }
  }
  return nullptr;
}

void Expect_No_Unit_Without_Its_Number(const std::string& pdf) {
  static const std::vector<std::string> units = All_Unit_Texts();
  std::istringstream in(test::Pdf_Text(pdf));
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (Bare_Unit(line, units)) ADD_FAILURE() << "a unit without its number: " << line;
  }
}

class Printed_Tables : public test::Sample_Report_Test {};

TEST_P(Printed_Tables, EveryReportKeepsItsWordsWholeAndItsGridsAligned) {
  std::string failure;
  Calc_Screen* s = world->Solved_Sample(GetParam(), failure);
  ASSERT_TRUE(s) << failure;
  if (!s->Command_Button(Command::Print)) GTEST_SKIP() << "no Print command";
  const std::vector<test::Printed_Style> styles = test::Sample_Report_World::Styles(*s, GetParam());
  for (const test::Printed_Style& style : styles) {
    SCOPED_TRACE(style.name);
    const std::string pdf = world->dir.File(style.name + ".pdf");
    ASSERT_TRUE(world->Print(*s, style.style, pdf));
    std::string short_of;
    for (const std::string& text : Printed_Short()) short_of += "\n  " + text;
    EXPECT_TRUE(Printed_Short().empty()) << "printed short (cut, or a word broken inside):" << short_of;
    Expect_Absolute_Values_Above_Zero(pdf);
    Expect_No_Unit_Without_Its_Number(pdf);
    if (&style != &styles.front()) continue;
    // The standard report holds every grid the screen shows: as the sample leaves it, and after
    // each listing command a MatchMaker or a device screen offers ("List Matching ...").
    Expect_Grids_Printed(*s, pdf);
    for (QPushButton* list : s->findChildren<QPushButton*>()) {
      if (!list->text().startsWith(QStringLiteral("List &")) || !list->isEnabled()) continue;
      SCOPED_TRACE(list->text().toStdString());
      list->click();
      world->messenger.Clear();
      ASSERT_TRUE(world->Print(*s, style.style, pdf));
      EXPECT_TRUE(Printed_Short().empty());
      Expect_Grids_Printed(*s, pdf);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Printed_Tables, ::testing::ValuesIn(test::Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// A sample opened, then cleared: every empty field prints its label alone, in every style of the
// screen's report, and so again after a Calculate of the cleared screen (whatever it refused).
TEST_P(Printed_Tables, ClearedSamplePrintsNoUnitWithoutItsNumber) {
  std::string failure;
  Calc_Screen* s = world->Solved_Sample(GetParam(), failure);
  ASSERT_TRUE(s) << failure;
  if (!s->Command_Button(Command::Print)) GTEST_SKIP() << "no Print command";
  if (!s->Command_Button(Command::Clear)) GTEST_SKIP() << "no Clear command";
  s->Run_Command(Command::Clear);
  world->messenger.Clear();
  const std::vector<test::Printed_Style> styles = test::Sample_Report_World::Styles(*s, GetParam());
  for (const char* state : {"cleared", "cleared and calculated"}) {
    SCOPED_TRACE(state);
    if (state != std::string("cleared")) {
      for (int i = 0; i < 8; ++i) world->messenger.Answer(Msg_Answer::No);
      s->Calculate();
      world->messenger.Clear();
    }
    for (const test::Printed_Style& style : styles) {
      SCOPED_TRACE(style.name);
      const std::string pdf = world->dir.File(style.name + ".pdf");
      ASSERT_TRUE(world->Print(*s, style.style, pdf));
      Expect_No_Unit_Without_Its_Number(pdf);
    }
  }
}

// An older version's file, opened and printed before a Calculate: a field the file leaves empty
// prints no unit beside its missing number ("Hoop Stress: Psi" read as a value lost), in every
// style of the screen's report.
struct Older_File {
  std::string window, signature;
  friend void PrintTo(const Older_File& f, std::ostream* os) { *os << f.window << " " << f.signature; }
};

std::vector<Older_File> Older_Files() {
  std::vector<Older_File> files;
  for (const std::string& window : test::Calculation_Screens()) {
    const Screen_Entry* e = Find_By_Window_Name(window);
    for (std::size_t i = 1; e && i < e->signatures.size(); ++i) files.push_back({window, e->signatures[i]});
  }
  return files;
}

class Printed_Older_File : public ::testing::TestWithParam<Older_File> {
 protected:
  void TearDown() override { test::Cancel_Screens(open); }
  test::Sample_Report_World world;
  std::vector<QPointer<Calc_Screen>> open;
};

TEST_P(Printed_Older_File, PrintsNoUnitWithoutItsNumberBeforeACalculate) {
  const auto& [window, signature] = GetParam();
  const Screen_Entry* e = Find_By_Window_Name(window);
  ASSERT_TRUE(e && e->create);
  auto* s = qobject_cast<Calc_Screen*>(e->create());
  ASSERT_TRUE(s);
  test::Show_And_Keep(open, s);
  if (!s->Command_Button(Command::Print)) GTEST_SKIP() << "no Print command";
  const std::string fixture = test::Fixture_Of(signature, s->Spec().extension);
  if (fixture.empty()) GTEST_SKIP() << "no fixture of " << signature;
  ASSERT_TRUE(s->Open_Path(fixture)) << fixture;
  world.messenger.Clear();
  for (const test::Printed_Style& style : test::Sample_Report_World::Styles(*s, window)) {
    SCOPED_TRACE(fixture + " " + style.name);
    const std::string pdf = world.dir.File(style.name + ".pdf");
    ASSERT_TRUE(world.Print(*s, style.style, pdf));
    Expect_No_Unit_Without_Its_Number(pdf);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Printed_Older_File, ::testing::ValuesIn(Older_Files()),
                         [](const ::testing::TestParamInfo<Older_File>& p) { return p.param.window + "_" + p.param.signature; });

}  // namespace
}  // namespace kx
