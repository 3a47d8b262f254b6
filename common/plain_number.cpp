#include "common/plain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kx {

namespace {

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
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace kx
