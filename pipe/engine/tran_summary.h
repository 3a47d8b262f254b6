// The summary of a pipe transient run as its lines. The engine writes the summary's text without
// the lines of the levels it stores after the steady state, and says where they stand
// (Tran_Level_Runs); they are made from the stored values when a line is read or the text
// written, the same text as the engine would have written.
#pragma once

#include <string>
#include <vector>

#include "pipe/engine/transient.h"

namespace kx {

// The units the node lines name and the time is shown in.
struct Tran_Level_Units {
  std::string Pressure_Unit, Flow_Unit, Time_Unit;
  float Time_Recip = 1;  // 1 / the time unit's factor, as the engine shows its times
};
Tran_Level_Units Tran_Units_Of(const Tran_Args& a);

// The node table of stored level `level`: its heading and a line per node, each with its line end.
void Append_Level_Lines(std::string& out, const Tran_Result_Table& res, int nodes, int level,
                        const Tran_Level_Units& units);
// "Time Step = " level ", T = " the level's time, without line ends.
std::string Level_Time_Line(const Tran_Result_Table& res, int nodes, int level, const Tran_Level_Units& units);

class Tran_Summary_Lines {
 public:
  Tran_Summary_Lines() = default;
  // The summary of a run, its levels read from `results` (a copy is kept, sharing its values).
  Tran_Summary_Lines(const Tran_Args& a, const Tran_Result_Table& results);

  // Lines as a text box splits them (CR LF, CR or LF), the last one after the last line end.
  int Count() const { return count_; }
  std::string Line(int index) const;
  // The whole text, as the engine writes it, handed on in pieces.
  template <class Sink>
  void Write(Sink&& sink) const {
    std::size_t at = 0;
    std::string piece;
    for (const Tran_Level_Run& run : runs_) {
      sink(std::string_view(text_).substr(at, run.At - at));
      at = run.At;
      for (int level = run.First; level < run.First + run.Count; ++level) {
        piece.clear();
        Append_Block(piece, level);
        sink(std::string_view(piece));
      }
    }
    sink(std::string_view(text_).substr(at));
  }
  std::string Text() const;
  // Lines among which, or beside which, none is wider: for a view's horizontal scroll range.
  std::vector<std::string> Widest_Lines() const;

 private:
  void Append_Block(std::string& out, int level) const;
  struct Entry {
    long long First_Line = 0;
    std::string Text;  // a line of text, or the start of a run's first line
    int Level = -1;    // the run's first level; -1 a line of text
    int Count = 0;
  };
  std::string text_;
  std::vector<Tran_Level_Run> runs_;
  Tran_Result_Table res_;
  Tran_Level_Units units_;
  int nodes_ = 0;
  int count_ = 0;
  std::vector<Entry> entries_;
};

// The summary's whole text.
std::string Tran_Summary_Text(const Tran_Args& a);

}  // namespace kx
