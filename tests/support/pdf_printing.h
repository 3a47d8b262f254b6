// Points the program's printing at a PDF file with plain report settings (10 pt sans serif,
// one-inch margins), for tests that print a report and read it back.
#pragma once

#include <string>

namespace kx::test {

// Returns false when the PDF printer cannot be selected.
bool Print_To_Pdf(const std::string& pdf);

}  // namespace kx::test
