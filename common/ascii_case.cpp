#include "common/ascii_case.h"

namespace kx {

std::string Upper_Case(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Ascii_Upper(c);
  return out;
}

std::string Lower_Case(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Ascii_Lower(c);
  return out;
}

bool Same_Ignoring_Case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Ascii_Upper(a[i]) != Ascii_Upper(b[i])) return false;
  return true;
}

}  // namespace kx
