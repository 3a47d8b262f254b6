// Case folding of the program's own words: codes, unit names, keywords and file extensions.
// Only the ASCII letters change, whatever the desktop's locale: the C library's toupper and
// tolower follow it, and on a Turkish desktop "i" has no "I" (a unit "Kip/ft" would read as no
// unit the lists hold).
#pragma once

#include <string>
#include <string_view>

namespace kx {

constexpr char Ascii_Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char Ascii_Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with its ASCII letters in upper (lower) case; every other byte as it is.
std::string Upper_Case(std::string_view text);
std::string Lower_Case(std::string_view text);

// Whether two texts are the same but for the case of their ASCII letters.
bool Same_Ignoring_Case(std::string_view a, std::string_view b);

}  // namespace kx
