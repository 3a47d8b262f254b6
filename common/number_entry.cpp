#include "common/number_entry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace kx {

namespace {

struct Symbol_State {
  std::string grouping = ",";
  std::string decimal = ".";
  int differ = 0;
};

Symbol_State& Symbols() {
  static Symbol_State state;
  return state;
}

std::function<int()>& Decimals_Dialog() {
  static std::function<int()> dialog;
  return dialog;
}

// The first character of a UTF-8 text (one code point), or the fallback when it is empty.
std::string First_Character(std::string_view text, const char* fallback) {
  if (text.empty()) return fallback;
  size_t length = 1;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  return std::string(text.substr(0, std::min(length, text.size())));
}

bool Is_Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The text without the characters a leading-number read skips.
std::string Without_Blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!Is_Skipped(c)) out.push_back(c);
  }
  return out;
}

double Radix_Number(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    int d = -1;
    if (Is_Digit(c)) {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    }
    if (d < 0 || d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

}  // namespace

const std::string& Grouping_Symbol() { return Symbols().grouping; }
const std::string& Decimal_Symbol() { return Symbols().decimal; }
int Number_Symbols_Differ() { return Symbols().differ; }

void Read_Number_Symbols(std::string_view decimal_symbol, std::string_view grouping_symbol) {
  Symbol_State& s = Symbols();
  s.differ = 0;
  s.grouping = First_Character(grouping_symbol, ",");
  if (s.grouping != ",") s.differ = -1;
  s.decimal = First_Character(decimal_symbol, ".");
  if (s.decimal != ".") s.differ = -1;
}

double Leading_Number(std::string_view text) {
  const std::string t = Without_Blanks(text);
  size_t i = 0;
  if (t.size() >= 2 && t[0] == '&') {
    const char kind = t[1];
    if (kind == 'H' || kind == 'h') return Radix_Number(std::string_view(t).substr(2), 16);
    if (kind == 'O' || kind == 'o') return Radix_Number(std::string_view(t).substr(2), 8);
    return 0;
  }
  std::string number;  // sign, digits and point, exponent: what from_chars reads
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  int int_digits = 0;       // significant digits before the point
  int leading_zeros = 0;    // zeros after the point before the first significant digit
  bool any_digit = false;
  bool significant = false;
  for (; i < t.size() && Is_Digit(t[i]); ++i) {
    number.push_back(t[i]);
    any_digit = true;
    if (t[i] != '0') significant = true;
    if (significant) ++int_digits;
  }
  if (i < t.size() && t[i] == '.') {
    number.push_back('.');
    ++i;
    for (; i < t.size() && Is_Digit(t[i]); ++i) {
      number.push_back(t[i]);
      any_digit = true;
      if (t[i] != '0') significant = true;
      if (!significant) ++leading_zeros;
    }
  }
  if (!any_digit) return 0;
  if (!significant) return 0;
  long long exponent = 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    size_t j = i + 1;
    bool exp_negative = false;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
      exp_negative = t[j] == '-';
      ++j;
    }
    if (j < t.size() && Is_Digit(t[j])) {
      for (; j < t.size() && Is_Digit(t[j]); ++j) {
        if (exponent < 100000) exponent = exponent * 10 + (t[j] - '0');
      }
      if (exp_negative) exponent = -exponent;
    }
  }
  if (exponent != 0) {
    number.push_back('e');
    number += std::to_string(exponent);
  }
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Tell an overflow from an underflow by the decimal magnitude of the number.
    const long long magnitude =
        (int_digits > 0 ? int_digits - 1 : -(leading_zeros + 1)) + exponent;
    if (magnitude < 0) return 0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  if (result.ec != std::errc()) return 0;
  return negative ? -value : value;
}

double Text_To_Value(std::string text) {
  const bool differ = Number_Symbols_Differ() == -1;
  if (differ) {
    const std::string& symbol = Decimal_Symbol();
    const size_t pos = symbol.empty() ? std::string::npos : text.find(symbol);
    if (pos != std::string::npos) {
      text.erase(pos, symbol.size());
      text.insert(pos, 1, '.');
    }
  }
  const size_t percent = text.find('%');
  const std::string_view part =
      percent == std::string::npos ? std::string_view(text) : std::string_view(text).substr(0, percent);
  double value = Leading_Number(part);
  // A number that cannot be held is no number: 0, as for any text that is not one.
  if (!std::isfinite(value)) return 0;
  if (percent != std::string::npos) value *= 0.01;
  return value;
}

std::optional<double> Whole_Number_Value(std::string text) {
  if (Number_Symbols_Differ() == -1) {
    const std::string& symbol = Decimal_Symbol();
    if (const size_t pos = symbol.empty() ? std::string::npos : text.find(symbol); pos != std::string::npos)
      text.replace(pos, symbol.size(), ".");
  }
  std::string t = Without_Blanks(text);
  const bool percent = !t.empty() && t.back() == '%';
  if (percent) t.pop_back();
  size_t i = 0;
  if (t.size() >= 2 && t[0] == '&') {
    const char kind = static_cast<char>(t[1] & ~0x20);
    const int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (radix == 0 || t.size() == 2) return std::nullopt;
    for (i = 2; i < t.size(); ++i) {
      const char c = t[i];
      const int d = Is_Digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0 || d >= radix) return std::nullopt;
    }
  } else {
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    for (; i < t.size() && Is_Digit(t[i]); ++i) digits = true;
    if (i < t.size() && t[i] == '.')
      for (++i; i < t.size() && Is_Digit(t[i]); ++i) digits = true;
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      if (i >= t.size() || !Is_Digit(t[i])) return std::nullopt;
      while (i < t.size() && Is_Digit(t[i])) ++i;
    }
    if (i != t.size()) return std::nullopt;
    if (!std::isfinite(Leading_Number(t))) return std::nullopt;
  }
  return Text_To_Value(text);
}

std::string Normalize_Number_Text(std::string text) {
  if (Number_Symbols_Differ() != 0) {
    const std::string& symbol = Decimal_Symbol();
    const size_t pos = symbol.empty() ? std::string::npos : text.find(symbol);
    if (pos != std::string::npos) {
      text.erase(pos, symbol.size());
      text.insert(pos, 1, '.');
    }
  }
  return text;
}

std::string Shown_Number(std::string plain) {
  if (const size_t point = plain.find('.'); point != std::string::npos) plain.replace(point, 1, Decimal_Symbol());
  return plain;
}

int Typed_Decimals(std::string text) {
  text = Normalize_Number_Text(std::move(text));
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  if (text.empty() || text.front() == '&') return 0;
  int shift = 0;
  if (text.back() == '%') {
    text.pop_back();
    shift = 2;
  }
  const size_t e = text.find_first_of("eEdD");
  int exponent = 0;
  if (e != std::string::npos) {
    const char* first = text.data() + e + 1;
    if (first < text.data() + text.size() && *first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), exponent);
    text.resize(e);
  }
  int decimals = 0;
  if (const size_t point = text.find('.'); point != std::string::npos)
    for (size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++decimals;
  return std::clamp(decimals - std::clamp(exponent, -400, 400) + shift, -400, 400);
}

std::string Decimals_Record_Format(const Decimals_Record& record) {
  if (record.Count < 0) return "";
  if (record.Count == 0) return "0";
  return "0." + std::string(static_cast<size_t>(record.Count), '0');
}

std::array<Decimals_Record, Decimals_Table_Size>& Decimals_Table() {
  static std::array<Decimals_Record, Decimals_Table_Size> table;
  return table;
}

int& Decimals_To_Edit() {
  static int count = 3;
  return count;
}

void Set_Decimals_Dialog(std::function<int()> show_dialog) {
  Decimals_Dialog() = std::move(show_dialog);
}

int Edit_Decimals(int& count) {
  Decimals_To_Edit() = count;
  const int flag = Decimals_Dialog() ? Decimals_Dialog()() : -1;
  if (flag == 0) count = Decimals_To_Edit();
  return 0;
}

std::string Format_Value_Showing_Small(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 60);
  const double size = std::fabs(value);
  if (size == 0 || !std::isfinite(size) || size >= std::min(1.0, std::pow(10.0, 1 - decimals)))
    return Format_Value(value, decimals);
  const int needed = std::min(60, static_cast<int>(std::ceil(-std::log10(size))) + 2);
  std::string text = Format_Value(value, needed);
  const std::string& symbol = Decimal_Symbol();
  const size_t point = text.rfind(symbol);
  if (point == std::string::npos) return text;
  const size_t shortest = point + symbol.size() + static_cast<size_t>(decimals);
  while (text.size() > shortest && text.back() == '0') text.pop_back();
  if (text.size() == point + symbol.size()) text.resize(point);
  return text;
}

namespace {
template <class Number>
std::string Shortest_Text(Number value) {
  if (!std::isfinite(value)) return Format_Value(static_cast<double>(value), 0);
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, res.ptr);
  if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, Decimal_Symbol());
  return text;
}
}  // namespace

std::string Exact_Value_Text(double value) { return Shortest_Text(value); }
std::string Exact_Value_Text(float value) { return Shortest_Text(value); }

namespace {

__extension__ typedef unsigned __int128 U128;

// 10^0 to 10^22, the powers of ten whose product with a 53-bit mantissa fits in 128 bits.
struct Ten_Powers {
  U128 p[23];
  constexpr Ten_Powers() : p{} {
    p[0] = 1;
    for (int k = 1; k < 23; ++k) p[k] = p[k - 1] * 10;
  }
  constexpr const U128& operator[](int k) const { return p[k]; }
};
constexpr Ten_Powers Powers_Of_Ten;

// The first 15 significant digits of a > 0, rounded as printf rounds them (half to even on
// an exact tie), and the decimal exponent of the first: exactly, in integers, for 1e-8 <= a <
// 1e15, where a's 53-bit mantissa times a power of ten up to 10^22 fits in 128 bits. False
// outside that range (0 has fifteen zeros). Four times quicker than the text of the library's conversion, which a
// long transient summary or capacity table calls a million times.

bool Fifteen_Digits_Fast(double a, char* digits, int& exponent) {
  if (a == 0) {
    std::fill(digits, digits + 15, '0');
    exponent = 0;
    return true;
  }
  if (!(a >= 1e-8 && a < 1e15)) return false;
  static constexpr double Powers[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3,
                                      1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - field;  // a = m / 2^shift, shift from 3 to 80 in the range
  constexpr std::uint64_t Low = 100000000000000;  // 10^14
  // floor(log10(2^x)) is at most one below the exponent sought; the power table, exact for the
  // positive powers, settles it but for a value within an ulp of a negative power of ten,
  // which the digits below put right.
  int e = ((field - 1023) * 78913) >> 18;
  if (e + 1 <= 15 && e + 1 >= -8 && a >= Powers[e + 1 + 8]) ++e;
  for (int tries = 0; tries < 3; ++tries) {
    const int k = 14 - e;
    if (k < 0 || k > 22) return false;
    const U128 p = Powers_Of_Ten[k] * m;
    const U128 one = 1;
    U128 n = p >> shift;
    const U128 rest = p & ((one << shift) - 1), half = one << (shift - 1);
    if (rest > half || (rest == half && (n & 1) != 0)) ++n;
    if (n >= Low * 10) {
      ++e;
    } else if (n < Low) {
      --e;
    } else {
      std::uint64_t v = static_cast<std::uint64_t>(n);
      for (int i = 14; i >= 0; --i, v /= 10) digits[i] = static_cast<char>('0' + v % 10);
      exponent = e;
      return true;
    }
  }
  return false;
}

// Most values written (a node table's pressures, a report's results) have a few decimals and a
// size far from a double's limits. Rounded on their first 15 digits and then at the decimals,
// such a value a > 0 gives floor(a * 10^decimals + 1/2) unless the product lies within the
// 15-digit rounding's reach of a half (at most 0.5e-14 of it, and the product's own rounding):
// those, and every other value, go the digit path. The count of the last decimal, false where
// that path decides.
bool Few_Decimals_Fast(double a, int decimals, std::uint64_t& count) {
  static constexpr double Scale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  if (decimals > 6 || !(a == 0 || a >= 1e-30) || !(a < 1e12)) return false;
  const double r = a * Scale[decimals];
  if (!(r < 1e12)) return false;
  const double whole = std::floor(r);
  const double part = r - whole;  // exact: r and its floor share their exponent's range
  if (std::fabs(part - 0.5) <= r * 2e-14) return false;
  count = static_cast<std::uint64_t>(whole) + (part > 0.5 ? 1 : 0);
  return true;
}

// The text written backwards into the buffer that ends at `end`; its first character.
char* Few_Decimals_Chars(bool negative, std::uint64_t count, int decimals, char* const end) {
  // Two digits at a time from a table of the hundred pairs.
  static constexpr auto Pairs = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
      t[static_cast<size_t>(2 * k)] = static_cast<char>('0' + k / 10);
      t[static_cast<size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return t;
  }();
  auto two = [&](char*& at, std::uint64_t& n) {
    at -= 2;
    std::memcpy(at, Pairs.data() + 2 * (n % 100), 2);
    n /= 100;
  };
  char* p = end;
  int i = 0;
  for (; i + 2 <= decimals; i += 2) two(p, count);
  if (i < decimals) {
    *--p = static_cast<char>('0' + count % 10);
    count /= 10;
  }
  if (decimals > 0) {
    const std::string& symbol = Decimal_Symbol();
    const size_t size = std::min<size_t>(symbol.size(), 8);
    p -= size;
    std::memcpy(p, symbol.data(), size);
  }
  while (count >= 100) two(p, count);
  if (count >= 10)
    two(p, count);
  else
    *--p = static_cast<char>('0' + count);
  if (negative) *--p = '-';
  return p;
}

// Format_Value by the value's first 15 digits, rounded at the decimals: every value.
[[gnu::noinline]] std::string Digit_Path_Text(double value, int decimals) {

  // Round on the value's first 15 significant digits, as they would be written, so that a
  // value such as 2.675 shows 2.68 and not the 2.67 of its binary neighbour.
  constexpr int Digits = 15;
  char digits[Digits];
  int exponent = 0;
  if (!Fifteen_Digits_Fast(std::fabs(value), digits, exponent)) {
    char sci[40];
    const char* sci_end =
        std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 14).ptr;
    int n = 0;
    const char* c = sci;
    for (; c != sci_end && *c != 'e'; ++c)
      if (Is_Digit(*c)) digits[n++] = *c;
    if (c != sci_end) std::from_chars(c + 1 + (c[1] == '+'), sci_end, exponent);
    if (value == 0) exponent = 0;
  }

  // Digits kept: those before the point (exponent + 1) and the decimals; one more place for a
  // carry out of the first digit.
  const int keep = exponent + 1 + decimals;
  char kept_buf[1 + Digits + 400];
  char* kept = kept_buf + 1;
  int kept_size = 0;
  if (keep >= Digits) {
    std::copy(digits, digits + Digits, kept);
    std::fill(kept + Digits, kept + keep, '0');
    kept_size = keep;
  } else if (keep >= 0) {
    std::copy(digits, digits + keep, kept);
    kept_size = keep;
    if (digits[keep] >= '5') {
      int k = keep - 1;
      for (; k >= 0; --k) {
        if (kept[k] == '9') {
          kept[k] = '0';
        } else {
          ++kept[k];
          break;
        }
      }
      if (k < 0) {
        --kept;
        kept[0] = '1';
        ++kept_size;
      }
    }
  }
  // kept now holds its integer digits followed by the decimals.
  const int int_count = kept_size - decimals;
  const bool all_zero = std::all_of(kept, kept + kept_size, [](char d) { return d == '0'; });
  std::string out;
  out.reserve(static_cast<size_t>(std::max(int_count, 1) + decimals + 4));
  if (value < 0 && !all_zero) out += '-';
  if (int_count <= 0) {
    out += '0';
  } else {
    out.append(kept, static_cast<size_t>(int_count));
  }
  if (decimals > 0) {
    out += Decimal_Symbol();
    if (int_count <= 0) {
      out.append(static_cast<size_t>(-int_count), '0');
      out.append(kept, static_cast<size_t>(kept_size));
    } else {
      out.append(kept + int_count, static_cast<size_t>(decimals));
    }
  }
  return out;
}

}  // namespace

std::string Format_Value(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 60) decimals = 60;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (std::uint64_t count = 0; Few_Decimals_Fast(std::fabs(value), decimals, count)) {
    // Written backwards into one buffer and made a string once.
    char buf[48];
    const char* first = Few_Decimals_Chars(value < 0 && count != 0, count, decimals, buf + sizeof buf);
    return std::string(first, static_cast<size_t>(buf + sizeof buf - first));
  }
  return Digit_Path_Text(value, decimals);
}

void Append_Value(std::string& out, double value, int decimals) {
  const int d = std::clamp(decimals, 0, 60);
  if (std::uint64_t count = 0; !std::isnan(value) && !std::isinf(value) && Few_Decimals_Fast(std::fabs(value), d, count)) {
    char buf[48];
    const char* first = Few_Decimals_Chars(value < 0 && count != 0, count, d, buf + sizeof buf);
    out.append(first, static_cast<size_t>(buf + sizeof buf - first));
    return;
  }
  out += Format_Value(value, decimals);
}

std::string Format_Value(double value, std::string_view format_text) {
  const size_t point = format_text.find('.');
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (size_t k = point + 1; k < format_text.size() && format_text[k] == '0'; ++k) ++decimals;
  }
  return Format_Value(value, decimals);
}

bool Is_Number_Entry_Text(std::string_view text) {
  const std::string& decimal = Decimal_Symbol();
  const std::string& grouping = Grouping_Symbol();
  bool exponent = false, percent = false;
  for (size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(decimal) || rest.starts_with(grouping)) {
      if (percent) return false;
      i += rest.starts_with(decimal) ? decimal.size() : grouping.size();
      continue;
    }
    const char c = text[i++];
    if (c == ' ' || c == '\t') continue;
    if (percent) return false;  // nothing but blanks follows the percent sign
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') continue;
    if (c == 'e' || c == 'E') {
      if (exponent) return false;
      exponent = true;
      continue;
    }
    if (c == '%') {
      percent = true;
      continue;
    }
    return false;
  }
  return true;
}

std::optional<double> Typed_Number(const std::string& text) {
  if (!Is_Number_Entry_Text(text)) return std::nullopt;
  return Whole_Number_Value(text);
}

std::string General_Number_Text(double value, int digits, General_Form form) {
  const bool plain = form == General_Form::Plain;
  if (!std::isfinite(value)) {
    if (plain) return "0";
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
  }
  digits = std::clamp(digits, 1, 17);
  // Written without the C library's locale; a Double's plain form can be 309 digits long.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  std::string text(buf, res.ptr);
  if (const size_t e = text.find('e'); e != std::string::npos) {
    if (plain) {
      // Whole numbers without their decimals, small values with their zeros.
      res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::fabs(value) >= 1 ? 0 : digits + 10);
      text.assign(buf, res.ptr);
      if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
      }
    } else {
      text[e] = 'E';
    }
  }
  if (text == "-0") return "0";
  if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, Decimal_Symbol());
  return text;
}

}  // namespace kx
