// Codes, unit names, keywords and file extensions are folded by ASCII (common/ascii_case.h),
// never by the C library's or a locale's case conversion, which follow the desktop: a Turkish
// one turns no "i" into "I" and no "I" into "i". The program's sources (the files git tracks,
// the tests apart: they run in the C locale) call none of them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/ascii_case.h"
#include "support/comma_locale.h"
#include "support/program_sources.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

// The first locale-dependent case conversion a text calls, empty when none: the C library's
// (toupper, tolower, their wide forms, strcasecmp) and a QLocale's toUpper/toLower of a text
// (QString's own, without an argument, is the same in every locale).
std::string Locale_Case_Call(const std::string& text) {
  auto starts_word = [&](size_t at) {
    return at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
  };
  for (const char* name : {"toupper(", "tolower(", "towupper(", "towlower(", "strcasecmp(", "strncasecmp(",
                           "wcscasecmp(", "_stricmp("})
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
      if (starts_word(at)) return name;
  for (const char* name : {"toUpper(", "toLower("})
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
      if (starts_word(at) && text.compare(at + 8, 1, ")") != 0) return name;
  return {};
}

TEST(Case_Folding, NoCodeOfTheProgramFoldsCaseByTheLocale) {
  const fs::path root = KX_SOURCE_DIR;
  const std::vector<std::string> sources = test::Program_Sources(root);
  ASSERT_FALSE(sources.empty());
  std::vector<std::string> offenders;
  for (const std::string& name : sources) {
    const std::string text = test::Source_Text(root / name);
    if (const std::string call = Locale_Case_Call(text); !call.empty()) offenders.push_back(name + ": " + call);
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
  // The check finds what it looks for.
  EXPECT_EQ(Locale_Case_Call("c = std::toupper(c);"), "toupper(");
  EXPECT_EQ(Locale_Case_Call("QLocale().toLower(name)"), "toLower(");
  EXPECT_EQ(Locale_Case_Call("Ascii_Upper(c); name.toUpper(); My_toupper(c)"), "");
}

// What the C library does on a Turkish desktop, and what the program's folding does there.
TEST(Case_Folding, AsciiFoldingOnATurkishDesktop) {
  test::Comma_Locale turkish(test::Turkish);
  ASSERT_TRUE(turkish.Active());
  EXPECT_NE(std::toupper('i'), 'I') << "the C library follows the Turkish locale";
  EXPECT_EQ(Upper_Case("Kip/ft Liters/min"), "KIP/FT LITERS/MIN");
  EXPECT_EQ(Lower_Case(".PDF .DWG I"), ".pdf .dwg i");
  EXPECT_TRUE(Same_Ignoring_Case("None", "NONE"));
  EXPECT_TRUE(Same_Ignoring_Case("mini", "MINI"));
  EXPECT_FALSE(Same_Ignoring_Case("M3", "M3 "));
  EXPECT_EQ(Upper_Case("\xc3\xa9t\xc3\xa9"), "\xc3\xa9T\xc3\xa9") << "bytes past ASCII are kept";
}

}  // namespace
}  // namespace kx
