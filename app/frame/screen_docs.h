// A screen's help document, written from its declaration: what it calculates, each input with
// its units, the quantities it can solve for, its methods and their references, and the
// sample's numbers. The build writes one PDF per screen, named as the Help command looks for it;
// a window that is no calculation screen gives its own document (Help_Document).
#pragma once

#include <string>
#include <vector>

namespace kx {

class Calc_Screen;

// The document as rich text (HTML), from the screen as it stands (its sample filled and
// calculated, when the caller did so).
std::string Help_Text(const Calc_Screen& screen);
// Writes it as a PDF; false when the file cannot be written.
bool Write_Help_Pdf(const Calc_Screen& screen, const std::string& path);

// Rich text as a US-letter PDF titled `title`, as the help documents are written; false when
// the file cannot be written. Under SOURCE_DATE_EPOCH (a package build) the document is dated
// by that time, not by the clock, so that one commit builds the same bytes.
bool Write_Html_Pdf(const std::string& title, const std::string& html, const std::string& path);

// The help document of a window that is no calculation screen (the property-table editor):
// its purpose and its sections, each a heading over items, written alike at build time as
// "<window name>.pdf".
struct Help_Document {
  std::string window_name;  // "ViewProp": the PDF's name, where Help looks for it
  std::string title;
  std::string purpose;
  struct Section {
    std::string heading;
    std::vector<std::string> items;
  };
  std::vector<Section> sections;
};
std::string Help_Text(const Help_Document& document);
bool Write_Help_Pdf(const Help_Document& document, const std::string& path);
// The documents of the windows that are no calculation screens, which their areas install
// (the table editor's); the build writes each.
std::vector<Help_Document>& Window_Help_Documents();

}  // namespace kx
