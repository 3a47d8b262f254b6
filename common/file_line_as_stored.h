// A Value_Double file line whose `decimals` is File_Line_As_Stored is written as a number like
// any other, and read back as the number's text as the file spells it ("60" stays "60", an
// empty field saved as "0" comes back "0") instead of being shown with the field's decimals.
#pragma once

namespace kx {

inline constexpr int File_Line_As_Stored = -2;

}  // namespace kx
