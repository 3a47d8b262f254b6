// The number writer against the number reader: what Format_Number writes for a Double, a
// Single or a whole number, the file reader reads back as that number, alone (Parse_File_Number)
// and as a file's line in both line forms (Calc_Reader::Number), and writing the number read
// gives the same text again. The input is the bit pattern of a Double (its first eight bytes),
// of a Single (its first four) and of a 32-bit whole number. NaN is written "0" and an
// infinity "INF" as the files have always had them, which readers take as a damaged number:
// only finite values are held to the round trip.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "common/calc_file_io.h"
#include "fuzz/fuzz_support.h"

namespace {

std::string Hex(const void* p, std::size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = n; i-- > 0;) {
    s += digits[b[i] >> 4];
    s += digits[b[i] & 15];
  }
  return s;
}

// The value a text of `digits` significant digits stands for lies within half a unit of its
// last digit of the value written, and a denormal within its own spacing besides.
bool Close(double read, double written, int digits) {
  const double tolerance = std::fabs(written) * std::pow(10.0, 1 - digits) + std::numeric_limits<double>::denorm_min();
  return std::fabs(read - written) <= tolerance;
}

void Round_Trip(double value, kx::Num_Kind kind, const std::string& bits) {
  const std::string text = kx::Format_Number(value, kind);
  const std::string label = bits + " written \"" + text + "\"";
  const std::optional<double> read = kx::Parse_File_Number(text);
  if (!read) {
    return kx::fuzz::Fail(label + ": read back as no number");
  }
  const int digits = kind == kx::Num_Kind::Single ? 7 : 15;
  const double written = kind == kx::Num_Kind::Single ? static_cast<double>(static_cast<float>(value)) : value;
  if (kind == kx::Num_Kind::Integer ? *read != std::nearbyint(value) : !Close(*read, written, digits))
    return kx::fuzz::Fail(label + ": read back as another number");
  if (kind == kx::Num_Kind::Single && !kx::To_Single(*read)) return kx::fuzz::Fail(label + ": read back beyond a Single");
  const std::string again = kx::Format_Number(*read, kind);
  if (again != text) return kx::fuzz::Fail(label + ": written again as \"" + again + "\"");
  // The same number as a file's lines: the print form and the value form.
  kx::Calc_Writer w;
  w.Print_Number(value, kind);
  w.Value_Number(value, kind);
  kx::Calc_Reader r(w.Bytes());
  for (int line = 0; line < 2; ++line) {
    double v = 0;
    if (kind == kx::Num_Kind::Single) {
      float f = 0;
      if (!r.Number(f)) return kx::fuzz::Fail(label + ": its line read back as no Single");
      v = f;
      if (static_cast<float>(*read) != f) return kx::fuzz::Fail(label + ": its line read back as another Single");
    } else if (!r.Number(v) || v != *read) {
      return kx::fuzz::Fail(label + ": its line read back as another number");
    }
  }
}

}  // namespace

KX_FUZZ_ENTRY(number_roundtrip) {
  unsigned char bytes[8] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  double d = 0;
  float f = 0;
  std::int32_t whole = 0;
  std::memcpy(&d, bytes, sizeof d);
  std::memcpy(&f, bytes, sizeof f);
  std::memcpy(&whole, bytes, sizeof whole);
  if (std::isfinite(d)) {
    Round_Trip(d, kx::Num_Kind::Double, "Double " + Hex(&d, sizeof d));
    // A Double kept in a Single's line, as a value of a Single field is.
    if (std::fabs(d) <= std::numeric_limits<float>::max())
      Round_Trip(d, kx::Num_Kind::Single, "Double " + Hex(&d, sizeof d) + " as a Single");
  }
  if (std::isfinite(f)) Round_Trip(f, kx::Num_Kind::Single, "Single " + Hex(&f, sizeof f));
  Round_Trip(whole, kx::Num_Kind::Integer, "whole " + std::to_string(whole));
  return 0;
}
