// A calculation file read through a layout in the order the screens' frame reads it: after
// the signature the header, the input lines, the gas block, the lines after it and the notes,
// then what the layout works out from what was read (from_read, fill_in, preset).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/calc_file_layout.h"
#include "gas/engine/gas_record.h"

namespace kx::fuzz {

struct Layout_Read {
  bool header_read = false;
  bool damaged = false;
  Calc_Snapshot read, after;
  Gas_Record gas;
  Notes_Texts notes;
};

// `r` stands after the signature line.
inline Layout_Read Read_By_Layout(Calc_Reader& r, const Calc_File_Layout& layout) {
  Layout_Read out;
  std::vector<std::int16_t> decimals(static_cast<std::size_t>(std::max(layout.result_decimals_max, 100)) + 1, 3);
  if (layout.no_decimals) std::fill(decimals.begin(), decimals.end(), std::int16_t{0});
  if (layout.preset) {
    Calc_Snapshot set;
    layout.preset(set);
  }
  if (Read_Calc_Header(r, layout, decimals) < 0) {
    out.damaged = true;
    return out;
  }
  out.header_read = true;
  for (const auto& [entry, count] : layout.decimals_set) {
    if (entry < 0) continue;
    if (static_cast<std::size_t>(entry) >= decimals.size()) decimals.resize(static_cast<std::size_t>(entry) + 1, 3);
    decimals[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(count);
  }
  const bool own = layout.bounds_written;
  Read_Calc_Lines(r, layout.lines, decimals, out.read, own);
  if (out.read.decimals.size() == decimals.size()) decimals = out.read.decimals;
  bool gas_whole = true;
  std::vector<std::string> gas_lines;
  if (layout.gas_record && !layout.after_gas.empty()) {
    Calc_Reader block = r;
    for (std::string line; gas_lines.size() < 15 && block.Line(line);) gas_lines.push_back(line);
  }
  if (layout.gas_record) gas_whole = Read_Gas_Record(r, out.gas, {});
  if (gas_whole && !layout.after_gas.empty()) {
    out.after.gas_lines = std::move(gas_lines);
    out.after.controls = out.read.controls;
    Read_Calc_Lines(r, layout.after_gas, decimals, out.after, own);
  }
  if (gas_whole && layout.no_notes) {
    for (std::string rest; r.Line(rest);)
      if (rest.find_first_not_of(" \t") != std::string::npos) r.Mark_Damaged();
  } else if (gas_whole) {
    Read_Calc_Notes(r, out.notes, layout.title_only, layout.keeps_other_notes);
    if (layout.title_quoted) out.notes.Calc_Title = Unquoted_Line(out.notes.Calc_Title);
  }
  if (layout.from_read) {
    Calc_Snapshot set;
    layout.from_read(out.read, set);
  }
  if (layout.fill_in) {
    Calc_Snapshot fill;
    layout.fill_in(out.read, fill);
  }
  out.damaged = r.Damaged() || !r.Ends_Whole() || !gas_whole;
  return out;
}

// The layout among `layouts` whose signature the file's first line is (letter case and the
// blanks around it aside, as Open compares it); nullptr when none.
inline const Calc_File_Layout* Layout_Of(const std::string& first_line, const std::vector<Calc_File_Layout>& layouts) {
  std::string sig = first_line;
  while (!sig.empty() && (sig.back() == ' ' || sig.back() == '\t' || sig.back() == '\r')) sig.pop_back();
  std::size_t b = 0;
  while (b < sig.size() && (sig[b] == ' ' || sig[b] == '\t')) ++b;
  sig.erase(0, b);
  for (const Calc_File_Layout& l : layouts) {
    if (l.signature.size() != sig.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < sig.size() && same; ++i) {
      auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
      same = up(sig[i]) == up(l.signature[i]);
    }
    if (same) return &l;
  }
  return nullptr;
}

}  // namespace kx::fuzz
