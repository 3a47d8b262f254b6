#include "fake_surface.h"

#include <algorithm>
#include <filesystem>

#include "report/engine/print_settings.h"

namespace kx::test {

namespace {
int32_t Caps(KxPrinterDevice*, int32_t index) {
  switch (index) {
    case KX_LOGPIXELSX:
    case KX_LOGPIXELSY:
      return 600;
    case KX_PHYSICALOFFSETX:
      return 150;
    case KX_PHYSICALOFFSETY:
      return 120;
    default:
      return 0;
  }
}
int32_t Bk_Mode(KxPrinterDevice*, int32_t) { return KX_OPAQUE; }
}  // namespace

Fake_Surface::Fake_Surface() {
  device_.get_device_caps = &Caps;
  device_.set_bk_mode = &Bk_Mode;
  Set_Current_Surface(this);
}

Fake_Surface::~Fake_Surface() {
  if (Current_Surface() == this) Set_Current_Surface(nullptr);
}

void Fake_Surface::Check(const char*) {
  ++steps;
  if (fail_at > 0 && steps >= fail_at && fail_times > 0) {
    --fail_times;
    throw Print_Fault("printer offline");
  }
}

bool Fake_Surface::Apply_Font(const std::string& name, double, bool) {
  return std::find(missing_fonts.begin(), missing_fonts.end(), name) == missing_fonts.end();
}

void Fake_Surface::Emit(const std::vector<Recorded_Page>&) {
  if (fail_on_emit) throw Print_Fault("printer offline");
  ++emitted;
}

void Fake_Surface::Discard() {
  ++discarded;
  if (fail_discards > 0) {
    --fail_discards;
    throw Print_Fault("printer offline");
  }
}

std::vector<Placed_Text> Texts_Of(const std::vector<Recorded_Page>& pages) {
  std::vector<Placed_Text> out;
  for (size_t p = 0; p < pages.size(); ++p)
    for (const Draw_Op& op : pages[p].ops)
      if (op.kind == Draw_Op::Kind::Text)
        out.push_back({static_cast<int>(p), op.x, op.y, op.text, op.bold});
  return out;
}

std::vector<std::string> Strings_Of(const std::vector<Recorded_Page>& pages) {
  std::vector<std::string> out;
  for (const Placed_Text& t : Texts_Of(pages)) out.push_back(t.text);
  return out;
}

bool Has_Text(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool Has_Start(const std::vector<std::string>& texts, const std::string& start) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

Placed_Text Find_Text(const std::vector<Recorded_Page>& pages, const std::string& text) {
  for (const Placed_Text& t : Texts_Of(pages))
    if (t.text == text) return t;
  return {-1, 0, 0, {}, false};
}

void Default_Print_Settings() {
  auto& s = Print_Settings();
  s[0] = std::string("Arial");
  s[1] = 10.0;
  for (int i = 2; i <= 7; ++i) s[static_cast<size_t>(i)] = 1.0;
  s[8] = std::string("Inches");
  for (int i = 9; i < Print_Settings_Count; ++i) s[static_cast<size_t>(i)] = 0.0;
}

}  // namespace kx::test
