// A printed PDF read back as text, in this process: the text pdftotext writes for it (its
// reading order, or with layout its page layout), every page ended by a form feed.
#pragma once

#include <string>

namespace kx::test {

// Empty when the file does not open as a PDF.
std::string Pdf_Text(const std::string& path, bool layout = false);

}  // namespace kx::test
