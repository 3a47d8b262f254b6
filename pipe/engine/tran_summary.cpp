/*
 * Joins a run's summary text with the node tables of its stored levels, either line by line or as
 * a whole. The constructor walks text and runs once and records where each text line and each run
 * begins; Line then finds an index by binary search and formats just that line. Write goes through
 * the same runs and lets Append_Block make each level's text. Both ways rest on a level taking
 * nodes_ + 3 lines, so a change to the block's layout must be made in both.
 */
#include "pipe/engine/tran_summary.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr char TAB = '\t';

// Ends with CR LF, which callers wanting a bare line cut off; Append_Node leaves the line end to
// its caller.
void Append_Heading(std::string& out, const Tran_Level_Units& u) {
  out += TAB;
  out += "   Node";
  out += TAB;
  out += TAB;
  out += "P, " + u.Pressure_Unit + TAB + TAB + "Q, " + u.Flow_Unit + CRLF;
}

void Append_Node(std::string& out, int node, float pressure, float flow) {
  out += TAB;
  out += "   ";
  out += std::to_string(node);
  out += TAB;
  out += TAB;
  out += Format_Value(pressure, 2);
  out += TAB;
  out += TAB;
  out += Format_Value(flow, 3);
}

// Splits text as a text box does, the lines it ends handed to `line`; `partial` holds the
// line it leaves open, and takes the start of the text.
template <class F>
void Split(std::string_view text, std::string& partial, F line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    partial.append(text.substr(start, i - start));
    line(partial);
    partial.clear();
    // CR LF is one line end, provided both characters come in the same call.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  partial.append(text.substr(start));
}

}  // namespace

Tran_Level_Units Tran_Units_Of(const Tran_Args& a) {
  Tran_Level_Units u;
  u.Pressure_Unit = a.Pressure_Unit;
  u.Flow_Unit = a.Flow_Unit;
  u.Time_Unit = a.Time_Unit;
  u.Time_Recip = static_cast<float>(1.0 / Get_Unit_Factor("TIMESUS", a.Time_Unit, 0));
  return u;
}

void Append_Level_Lines(std::string& out, const Tran_Result_Table& res, int nodes, int level,
                        const Tran_Level_Units& units) {
  Append_Heading(out, units);
  for (int i = 1; i <= nodes; ++i) {
    // Element 0 is the header, so nodes count from 1: with 5 nodes, node 1 of level 2 is element
    // 11. The product is formed in long long because it can pass an int's range.
    const Tran_Result_Record rec = res[static_cast<std::size_t>(static_cast<long long>(level) * nodes + i)];
    Append_Node(out, i, rec.Res_Pressure, rec.Res_Flow);
    out += CRLF;
  }
}

std::string Level_Time_Line(const Tran_Result_Table& res, int nodes, int level, const Tran_Level_Units& units) {
  // The engine stores the same time at every node of a level, so the first node's serves.
  const float t = res[static_cast<std::size_t>(static_cast<long long>(level) * nodes + 1)].Res_Time;
  return "Time Step = " + std::to_string(level) + ", T = " + Format_Value(t * units.Time_Recip, 1) + " " +
         units.Time_Unit;
}

Tran_Summary_Lines::Tran_Summary_Lines(const Tran_Args& a, const Tran_Result_Table& results)
    : text_(a.Tran_Summary), runs_(a.Tran_Level_Runs), res_(results), units_(Tran_Units_Of(a)) {
  nodes_ = res_.empty() ? 0 : static_cast<int>(std::nearbyint(res_[0].Res_Time));
  long long line = 0;
  std::string partial;
  auto text_line = [&](const std::string& l) { entries_.push_back({line++, l, -1, 0}); };
  std::size_t at = 0;
  for (const Tran_Level_Run& run : runs_) {
    Split(std::string_view(text_).substr(at, run.At - at), partial, text_line);
    at = run.At;
    // An empty run adds no line; the text after it continues the line left open.
    if (run.Count <= 0) continue;
    // The open text becomes the run's first line, because each level's block starts with the line
    // end that closes it.
    entries_.push_back({line, partial, run.First, run.Count});
    partial.clear();
    // With 4 nodes, a run of 3 levels takes 3 * 7 = 21 lines.
    line += static_cast<long long>(run.Count) * (nodes_ + 3);
  }
  Split(std::string_view(text_).substr(at), partial, text_line);
  // What follows the last line end is a line even when empty, so an empty summary has one line.
  text_line(partial);
  count_ = static_cast<int>(line);
}

std::string Tran_Summary_Lines::Line(int index) const {
  if (index < 0 || index >= count_) return {};
  const auto e = std::prev(std::upper_bound(entries_.begin(), entries_.end(), static_cast<long long>(index),
                                            [](long long i, const Entry& x) { return i < x.First_Line; }));
  if (e->Level < 0) return e->Text;
  // With 4 nodes, k = 10 gives the run's second level (10 / 7 = 1) and j = 3, its node 1.
  const long long k = index - e->First_Line;
  const int level = e->Level + static_cast<int>(k / (nodes_ + 3));
  const int j = static_cast<int>(k % (nodes_ + 3));
  // For later levels this line is blank: the level before has already ended its last node line.
  if (j == 0) return level == e->Level ? e->Text : std::string();
  if (j == 1) return Level_Time_Line(res_, nodes_, level, units_);
  std::string out;
  if (j == 2) {
    Append_Heading(out, units_);
    out.resize(out.size() - 2);
    return out;
  }
  const int node = j - 2;
  const Tran_Result_Record rec = res_[static_cast<std::size_t>(static_cast<long long>(level) * nodes_ + node)];
  Append_Node(out, node, rec.Res_Pressure, rec.Res_Flow);
  return out;
}

void Tran_Summary_Lines::Append_Block(std::string& out, int level) const {
  out += CRLF;
  out += Level_Time_Line(res_, nodes_, level, units_);
  out += CRLF;
  Append_Level_Lines(out, res_, nodes_, level, units_);
}

std::string Tran_Summary_Lines::Text() const {
  std::string out;
  // A piece must be copied during the call, since Write reuses its buffer for the next level.
  Write([&out](std::string_view piece) { out.append(piece); });
  return out;
}

std::vector<std::string> Tran_Summary_Lines::Widest_Lines() const {
  std::vector<std::string> lines;
  for (const Entry& e : entries_)
    if (e.Level < 0 || !e.Text.empty()) lines.push_back(e.Text);
  if (runs_.empty() || nodes_ <= 0) return lines;
  // A node line is as wide as its number and values: none is wider than one with the last node
  // number and the widest pressure and flow texts, which are those of the values' extremes.
  float p_lo = INFINITY, p_hi = -INFINITY, q_lo = INFINITY, q_hi = -INFINITY;
  const Tran_Level_Run* last = nullptr;
  for (const Tran_Level_Run& run : runs_) {
    if (run.Count <= 0) continue;
    last = &run;
    // With 5 nodes, First = 1 and Count = 2 cover elements 6 to 15.
    const std::size_t from = static_cast<std::size_t>(run.First) * nodes_ + 1;
    const std::size_t to = static_cast<std::size_t>(run.First + run.Count) * nodes_;
    for (std::size_t i = from; i <= to; ++i) {
      const float p = res_.Pressure(i), q = res_.Flow(i);
      p_lo = std::min(p_lo, p);
      p_hi = std::max(p_hi, p);
      q_lo = std::min(q_lo, q);
      q_hi = std::max(q_hi, q);
    }
  }
  if (!last) return lines;
  // Both extremes are compared as text, since a negative low can be longer than the high, as -100
  // is beside 20.
  auto wider = [](const std::string& x, const std::string& y) { return x.size() >= y.size() ? x : y; };
  const std::string p = wider(Format_Value(p_lo, 2), Format_Value(p_hi, 2));
  const std::string q = wider(Format_Value(q_lo, 3), Format_Value(q_hi, 3));
  // Must keep the layout of Append_Node.
  lines.push_back(std::string(1, TAB) + "   " + std::to_string(nodes_) + TAB + TAB + p + TAB + TAB + q);
  std::string heading;
  Append_Heading(heading, units_);
  lines.push_back(heading.substr(0, heading.size() - 2));
  // Level numbers and times grow through the run, so the last level stands for the time lines.
  lines.push_back(Level_Time_Line(res_, nodes_, last->First + last->Count - 1, units_));
  return lines;
}

std::string Tran_Summary_Text(const Tran_Args& a) { return Tran_Summary_Lines(a, a.Tran_Results).Text(); }

}  // namespace kx
