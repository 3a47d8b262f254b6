// Text on disk (calculation, settings and table files) is Windows-1252; inside the program it
// is UTF-8. These convert between them; a character without a Windows-1252 form is written
// as "?".
#pragma once

#include <string>
#include <string_view>

namespace kx {

std::string Cp1252_To_Utf8(std::string_view bytes);
std::string Utf8_To_Cp1252(std::string_view text);
// The same bytes appended to `out`: a long text written piece by piece is not copied again.
void Append_Cp1252(std::string& out, std::string_view text);

}  // namespace kx
