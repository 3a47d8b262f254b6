// What the Pipe Flow screen reads from its pipe field and the values it derives from its
// inputs before the solver runs, kept free of the screen so that the engine tests reach them.
#pragma once

#include <optional>
#include <string>

namespace kx {

// The inside diameter (inches) a pipe field's text stands for: the loaded pipe table's inside
// diameter of a pipe code, or a typed diameter in the unit of `unit_factor` (a number, or the
// number a sizing run left before " - (... Sized)"). A text that is neither, such as a pipe
// code that is not in the loaded table, stands for no diameter (nullopt): it is never read as
// the number it starts with.
std::optional<double> Pipe_Field_Diameter(const std::string& text, double unit_factor);

}  // namespace kx
