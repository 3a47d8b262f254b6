// The program's own number notation under a desktop locale that writes a decimal comma: the
// forms of printf in the C locale, written and read the same under the comma locale, while the
// C library itself writes "1,5" there; and the file layer's numbers, which take their forms
// from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "support/comma_locale.h"
#include "support/program_sources.h"
#include "support/test_paths.h"

namespace kx {
namespace {

std::string Printf(const char* format, int precision, double v) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, precision, v);
  return buf;
}

TEST(Plain_Number, TheFormsOfPrintfInTheCLocaleUnderACommaLocale) {
  std::mt19937 random(94);
  std::vector<double> values = {0,      -0.0,    14.73, 519.67,  0.58,   1e7,   1e-7,   -2.5,  0.5,
                                1.0005, 123456.5, 9.995, 1e300,  -1e-300, 0.125, 2.675, 1e15,  99999.95};
  for (int i = 0; i < 300; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
    values.push_back(mantissa * std::pow(10.0, std::uniform_int_distribution<int>(-12, 12)(random)));
  }
  struct Expected {
    double v;
    int precision;
    std::string fixed, scientific, general;
  };
  std::vector<Expected> expected;  // printf's forms in the C locale the tests start in
  for (double v : values)
    for (int p : {0, 1, 3, 6, 14})
      expected.push_back({v, p, Printf("%.*f", p, v), Printf("%.*e", p, v), Printf("%.*g", p == 0 ? 1 : p, v)});

  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  ASSERT_EQ(Printf("%.*f", 1, 1.5), "1,5") << "the C library follows the comma locale";
  for (const Expected& e : expected) {
    EXPECT_EQ(Plain_Fixed(e.v, e.precision), e.fixed);
    EXPECT_EQ(Plain_Scientific(e.v, e.precision), e.scientific);
    EXPECT_EQ(Plain_General(e.v, e.precision == 0 ? 1 : e.precision), e.general);
    // Each reads back under the comma locale to the value it was written from.
    EXPECT_EQ(Plain_Value(Plain_General(e.v, 17)), e.v) << e.general;
  }
  // The file layer writes and reads its lines in the same notation.
  EXPECT_EQ(Format_Number(14.73), "14.73");
  EXPECT_EQ(Format_Number(0.58), ".58");
  EXPECT_EQ(Format_Number(-1e-5, Num_Kind::Double), "-1E-05");
  EXPECT_EQ(Format_Number(1234567.0, Num_Kind::Integer), "1234567");
  Calc_Reader r(" 519.67 \r\n.5\r\n1,5\r\n");
  double v = 0;
  EXPECT_TRUE(r.Number(v));
  EXPECT_EQ(v, 519.67);
  EXPECT_TRUE(r.Number(v));
  EXPECT_EQ(v, 0.5);
  EXPECT_FALSE(r.Number(v)) << "a decimal comma is no number of a file's";
}

// What the notation reads: one whole number, "." its only decimal point, whatever the locale;
// what the user sees takes the locale's symbol from it.
TEST(Plain_Number, ReadsOneWholeNumberWithAPointOnly) {
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"1.5", 1.5},   {" -.25 ", -0.25}, {"+7", 7.0},           {"1E+07", 1e7},     {"2e-3", 0.002},
               {"1,5", {}},    {"1.5x", {}},      {"", {}},              {" ", {}},          {"1e400", {}},
               {"nan", {}},    {"inf", {}},       {"1.000,5", {}},       {"0x10", {}},       {"1 5", {}},
               {"+-5", {}},    {"-+5", {}},       {"++5", {}},           {"--5", {}},
               {"-1.79769313486232E+308", -std::numeric_limits<double>::max()},
               {"1.79769313486233E+308", {}}};
  for (const Case& c : cases) EXPECT_EQ(Plain_Value(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(Shown_Number(Plain_Fixed(1.5, 2)), "1,50");
  EXPECT_EQ(Shown_Number("1E+07"), "1E+07");
}

// What the file layer writes it reads back, the extremes of each kind included, and never
// counts as a damaged number.
TEST(Plain_Number, WhatTheFileLayerWritesItReadsBack) {
  using L = std::numeric_limits<double>;
  using F = std::numeric_limits<float>;
  for (const double v : {L::max(), -L::max(), L::min(), L::denorm_min(), -L::denorm_min(), 1e308, 9.99999999999999e307})
    for (const Num_Kind kind : {Num_Kind::Double, Num_Kind::Single}) {
      const double written = kind == Num_Kind::Single ? static_cast<double>(static_cast<float>(v)) : v;
      if (kind == Num_Kind::Single && !(std::fabs(written) <= F::max())) continue;
      const std::string text = Format_Number(v, kind);
      const std::optional<double> back = Parse_File_Number(text);
      ASSERT_TRUE(back) << text;
      EXPECT_EQ(Format_Number(*back, kind), text);
      EXPECT_FALSE(Spells_No_Double(text)) << text;
    }
  const std::string largest = Format_Number(F::max(), Num_Kind::Single);
  const std::optional<double> back = Parse_File_Number(largest);
  ASSERT_TRUE(back);
  EXPECT_TRUE(To_Single(*back)) << largest;
}

// Outside a git checkout the walk reads the program's sources and nothing a link leads to: a
// link loop, a link to a folder, a build folder.
TEST(Plain_Number, TheSourceWalkFollowsNoLink) {
  namespace fs = std::filesystem;
  test::Temp_Dir dir;
  const fs::path root = dir.Path();
  fs::create_directories(root / "gas/engine");
  fs::create_directories(root / "build/gas");
  fs::create_directories(root / "tests/gas");
  for (const char* name : {"gas/engine/a.cpp", "gas/engine/a.h", "build/gas/b.cpp", "tests/gas/c.cpp", "gas/d.txt"})
    std::ofstream(root / name) << "int a;\n";
  fs::create_symlink("loop", root / "gas/loop");
  fs::create_directory_symlink(root / "gas", root / "gas/engine/up");
  fs::create_symlink(root / "gas/engine/a.cpp", root / "gas/linked.cpp");
  std::vector<std::string> names = test::Program_Sources(root);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"gas/engine/a.cpp", "gas/engine/a.h"}));
}

// The C library's conversions follow the locale QApplication set: no code of the program
// calls them for a number with a fraction (strtod and its kin, printf's e, f, g and a
// conversions), so that every number goes through the one notation above or the locale's
// symbols for what the user sees. Whole numbers (strtol, printf's d) are the same in every
// locale. The tests are outside the rule: they run in the C locale.
TEST(Plain_Number, NoCodeOfTheProgramConvertsThroughTheCLibrarysLocale) {
  namespace fs = std::filesystem;
  const fs::path root = KX_SOURCE_DIR;
  auto locale_call = [](const std::string& text) -> std::string {
    for (const char* name : {"strtod(", "strtof(", "strtold(", "atof(", "sscanf(", "stod(", "stof(", "stold("})
      for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if (at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) return name;
    // A printf-family call whose format converts a floating-point value.
    for (size_t at = text.find("printf("); at != std::string::npos; at = text.find("printf(", at + 1)) {
      const size_t end = text.find(';', at);
      const std::string call = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      for (size_t pct = call.find('%'); pct != std::string::npos; pct = call.find('%', pct + 1)) {
        size_t c = pct + 1;
        while (c < call.size() && std::strchr("-+ #0123456789.*lLhqjzt", call[c])) ++c;
        if (c < call.size() && std::strchr("eEfFgGaA", call[c])) return call.substr(0, 60);
      }
    }
    return {};
  };
  const std::vector<std::string> sources = test::Program_Sources(root);
  ASSERT_NE(std::find(sources.begin(), sources.end(), "common/plain_number.cpp"), sources.end());
  std::vector<std::string> offenders;
  for (const std::string& name : sources) {
    std::ifstream in(root / name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (const std::string call = locale_call(text); !call.empty()) offenders.push_back(name + ": " + call);
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace kx
