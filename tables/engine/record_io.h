// Byte images of the table records: field by field in file order, little-endian, packed.
// Decoding takes whatever bytes there are: a field past the end of a short image reads as
// zero, so no reader ever looks beyond the bytes the file really holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tables/engine/records.h"

namespace kx {

namespace record_detail {

struct Encoder {
  std::string& out;
  void operator()(const std::int16_t& v) const {
    auto u = static_cast<std::uint16_t>(v);
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  void operator()(const float& v) const {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  template <int W>
  void operator()(const Fixed_Text<W>& t) const { out.append(t.bytes.data(), W); }
  template <int W>
  void operator()(const Reserved<W>& t) const { out.append(t.bytes.data(), W); }
};

struct Decoder {
  std::string_view in;
  size_t& pos;
  unsigned char Byte() const { return pos < in.size() ? static_cast<unsigned char>(in[pos++]) : (++pos, 0); }
  void operator()(std::int16_t& v) const {
    unsigned lo = Byte(), hi = Byte();
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  void operator()(float& v) const {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    std::memcpy(&v, &u, 4);
  }
  // Whole runs of bytes are copied at once; a run cut short by the image's end keeps the
  // bytes there are and reads the missing ones as zero.
  template <size_t W>
  void Run(std::array<char, W>& out) const {
    const size_t have = pos < in.size() ? std::min(W, in.size() - pos) : 0;
    if (have > 0) std::memcpy(out.data(), in.data() + pos, have);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(have), out.end(), '\0');
    pos += W;
  }
  template <int W>
  void operator()(Fixed_Text<W>& t) const { Run(t.bytes); }
  template <int W>
  void operator()(Reserved<W>& t) const { Run(t.bytes); }
};

struct Sizer {
  int& n;
  void operator()(const std::int16_t&) const { n += 2; }
  void operator()(const float&) const { n += 4; }
  template <int W> void operator()(const Fixed_Text<W>&) const { n += W; }
  template <int W> void operator()(const Reserved<W>&) const { n += W; }
};

}  // namespace record_detail

// The record's length in bytes, the sum of its field widths.
template <class Rec>
int Record_Size() {
  static const int size = [] {
    int n = 0;
    Rec r{};
    Rec::For_Each_Field(r, record_detail::Sizer{n});
    return n;
  }();
  return size;
}

template <class Rec>
std::string Encode_Record(const Rec& rec) {
  std::string out;
  out.reserve(static_cast<size_t>(Record_Size<Rec>()));
  Rec::For_Each_Field(rec, record_detail::Encoder{out});
  return out;
}

// Reads a record from the image; bytes missing at its end read as zero.
template <class Rec>
Rec Decode_Record(std::string_view image) {
  Rec rec{};
  size_t pos = 0;
  Rec::For_Each_Field(rec, record_detail::Decoder{image, pos});
  return rec;
}

// The header record of a kind: zero bytes except the first text field, which holds the
// 10-character tag, the lock character and blanks up to its width.
template <class Rec>
Rec Make_Header_Record(std::string_view tag, int locked) {
  Rec rec{};
  std::string text(tag.substr(0, 10));
  text.resize(10, ' ');
  text += std::to_string(locked).substr(0, 1);
  rec.code.Set_Raw(text);
  for (size_t i = text.size(); i < rec.code.bytes.size(); ++i) rec.code.bytes[i] = ' ';
  return rec;
}

// Record count of a file: its length divided by the record length, rounded to the nearest
// whole number, halves to even; record numbers are 16-bit, so at most 32767 (a header and
// Max_Table_Rows rows). Records_In_File is the count without that bound.
int Record_Count(std::uint64_t file_length, int record_length);
long long Records_In_File(std::uint64_t file_length, int record_length);

// The version tag and lock character at the start of a table file (offsets 0-9 and 10).
struct Header_Info {
  std::string tag;  // cut at its first NUL, else right-trimmed
  int locked = 0;   // the lock character's digit, 0 for anything else
};
Header_Info Read_Header_Info(std::string_view file_bytes);

}  // namespace kx
