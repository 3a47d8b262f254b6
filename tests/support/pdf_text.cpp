#include "support/pdf_text.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>

namespace kx::test {

// The library pdftotext is built on, read in place: the screen tests read back over a thousand
// reports, and a pdftotext process for each cost four times the reading (its start, and the
// fork of a test process of some hundred megabytes).
std::string Pdf_Text(const std::string& path, bool layout) {
  const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
  if (!document || document->is_locked()) return "";
  std::string text;
  for (int i = 0; i < document->pages(); ++i) {
    const std::unique_ptr<poppler::page> page(document->create_page(i));
    if (!page) continue;
    // A page's text ends with its form feed, as pdftotext ends each page.
    const poppler::byte_array bytes =
        page->text(poppler::rectf(), layout ? poppler::page::physical_layout : poppler::page::non_raw_non_physical_layout)
            .to_utf8();
    text.append(bytes.data(), bytes.size());
  }
  return text;
}

}  // namespace kx::test
