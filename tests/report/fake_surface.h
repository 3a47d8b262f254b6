// A recording surface with a fixed font metric, so that layouts do not depend on installed
// fonts: every character is 0.1 inch wide (0.12 in bold), a line is 0.2 inch high, the sheet
// is US Letter and the printer a 600 dpi device whose printable area starts 0.25 inch from
// the left and 0.2 inch from the top edge.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "report/engine/report.h"

namespace kx::test {

class Fake_Surface : public Report_Surface {
 public:
  Fake_Surface();
  ~Fake_Surface() override;

  double Text_Width(const std::string& text) override {
    return static_cast<double>(text.size()) * (Bold() ? 0.12 : 0.1);
  }
  double Line_Height() override { return 0.2; }
  double Sheet_Width_Twips() override { return 8.5 * 1440; }
  double Sheet_Height_Twips() override { return 11 * 1440; }
  KxPrinterDevice* Device() override { return has_printer ? &device_ : nullptr; }

  // The drawing step number (counted from 1) at which the printer fails, and how often.
  int fail_at = 0;
  int fail_times = 1;
  bool fail_on_emit = false;
  int fail_discards = 0;  // giving a document up fails this many times
  bool has_printer = true;
  int steps = 0;
  int emitted = 0;
  int discarded = 0;
  std::vector<std::string> missing_fonts;

 protected:
  void Check(const char* step) override;
  bool Apply_Font(const std::string& name, double size, bool bold) override;
  void Emit(const std::vector<Recorded_Page>& pages) override;
  void Discard() override;

 private:
  KxPrinterDevice device_{};
};

// A text drawn, with its page (0-based).
struct Placed_Text {
  int page;
  double x, y;
  std::string text;
  bool bold;
};
std::vector<Placed_Text> Texts_Of(const std::vector<Recorded_Page>& pages);
// The texts of the document in drawing order.
std::vector<std::string> Strings_Of(const std::vector<Recorded_Page>& pages);
// Whether one of `texts` is `text`, or starts with `start`.
bool Has_Text(const std::vector<std::string>& texts, const std::string& text);
bool Has_Start(const std::vector<std::string>& texts, const std::string& start);
// The first text equal to `text`; a Placed_Text with page -1 when there is none.
Placed_Text Find_Text(const std::vector<Recorded_Page>& pages, const std::string& text);

// The folder of the running test program, where the build puts kxprnt.
inline std::string Program_Dir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

// Print settings as the dialog leaves them by default (1-inch margins, Arial 10, border on).
void Default_Print_Settings();

}  // namespace kx::test
