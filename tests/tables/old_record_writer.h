// Older table files written byte by byte, independently of the program's record encoder, so
// that an importer's offsets are checked against the layouts as published, not against the
// code that reads them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

// One record, field after field: texts padded with NUL or blanks, Integers (16-bit) and
// Singles little-endian, packed.
class Record_Writer {
 public:
  // The text, then pad bytes up to the width (cut to the width).
  Record_Writer& Text(std::string_view text, size_t width, char pad = ' ') {
    std::string t(text.substr(0, width));
    t.resize(width, pad);
    bytes_ += t;
    return *this;
  }
  Record_Writer& Int(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    bytes_.push_back(static_cast<char>(u & 0xFF));
    bytes_.push_back(static_cast<char>(u >> 8));
    return *this;
  }
  Record_Writer& Single(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
  }
  Record_Writer& Byte(std::uint8_t v) {
    bytes_.push_back(static_cast<char>(v));
    return *this;
  }
  Record_Writer& Zeros(size_t n) {
    bytes_.append(n, '\0');
    return *this;
  }
  size_t Size() const { return bytes_.size(); }
  // The record, zero-filled to its length.
  std::string Bytes(size_t length) const {
    std::string b = bytes_;
    b.resize(length, '\0');
    return b;
  }

 private:
  std::string bytes_;
};

// A version-5 header record: the tag blank-padded to 10 bytes, the lock character, zeros.
inline std::string Old_Header(std::string_view tag, char lock, size_t length) {
  return Record_Writer().Text(tag, 10).Text(std::string(1, lock), 1).Bytes(length);
}

// A version-5 table: the header, then the records.
inline std::string Old_Table(std::string_view tag, size_t length, const std::vector<std::string>& records,
                             char lock = '0') {
  std::string b = Old_Header(tag, lock, length);
  for (const auto& r : records) b += r;
  return b;
}

}  // namespace kx::test
