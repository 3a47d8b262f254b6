// A screen's help document, written from its declaration: what it calculates, each input with
// its units, the quantities it can solve for, its methods and their references, and the
// sample's numbers. The build writes one PDF per screen, named as the Help command looks for it.
#pragma once

#include <string>

namespace kx {

class Calc_Screen;

// The document as rich text (HTML), from the screen as it stands (its sample filled and
// calculated, when the caller did so).
std::string Help_Text(const Calc_Screen& screen);
// Writes it as a PDF; false when the file cannot be written.
bool Write_Help_Pdf(const Calc_Screen& screen, const std::string& path);

}  // namespace kx
