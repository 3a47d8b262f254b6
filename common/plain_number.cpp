#include "common/plain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kx {

namespace {

// The Double's largest value as the file's 15 significant digits write it.
constexpr long double Largest_Written_Double = 1.79769313486232e308L;

// A Double's fixed form can be 309 digits long before its decimals.
constexpr int Buffer_Size = 400;

std::string Chars(double value, std::chars_format format, int precision) {
  char buf[Buffer_Size];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

}  // namespace

std::string Plain_Fixed(double value, int decimals) {
  return Chars(value, std::chars_format::fixed, std::clamp(decimals, 0, 60));
}

std::string Plain_Scientific(double value, int decimals) {
  return Chars(value, std::chars_format::scientific, std::clamp(decimals, 0, 60));
}

std::string Plain_General(double value, int digits) {
  return Chars(value, std::chars_format::general, std::clamp(digits, 1, 60));
}

std::optional<double> Plain_Value(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // One sign at most: "+-5" is no number.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  const char* end = text.data() + text.size();
  double v = 0;
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  if (p != end) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // The Double's largest value written with the file's 15 digits rounds up past it
    // ("1.79769313486232E+308"): what the program writes it reads back, as that largest value.
    long double wide = 0;
    const auto [q, wide_ec] = std::from_chars(text.data(), end, wide);
    if (wide_ec == std::errc() && q == end && std::fabs(wide) <= Largest_Written_Double)
      return wide < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return std::nullopt;
  }
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace kx
