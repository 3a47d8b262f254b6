#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/number_entry.h"

namespace {

// Sets the locale symbols for one test and restores the defaults afterwards.
struct Symbols_Scope {
  Symbols_Scope(const char* decimal, const char* grouping) { kx::Read_Number_Symbols(decimal, grouping); }
  ~Symbols_Scope() { kx::Read_Number_Symbols(".", ","); }
};

struct Typed {
  const char* decimal;
  const char* grouping;
  const char* text;
  double value;
};

TEST(TextToValue, TypedTextsInTheirLocales) {
  const Typed cases[] = {
      {".", ",", "12.5", 12.5},
      {".", ",", "1,234", 1},  // the comma ends the number
      {".", ",", "1 234", 1234},
      {".", ",", "  -1\t2.5 ", -12.5},
      {".", ",", "85%", 0.85},
      {".", ",", "%", 0},
      {".", ",", "", 0},
      {".", ",", "abc", 0},
      {".", ",", "$12", 0},
      {".", ",", "2.5E3", 2500},
      {".", ",", "2.5d-1", 0.25},
      {".", ",", "2.5E", 2.5},
      {".", ",", ".5", 0.5},
      {".", ",", "+7", 7},
      {".", ",", "&HFF", 255},
      {".", ",", "&o17", 15},
      {".", ",", "1E-400", 0},
      {",", ".", "234,5", 234.5},
      {",", ".", "234.5", 234.5},
      {",", ".", "1.234,5", 1.234},  // the grouping point reads as the decimal point
      {",", ".", "12.", 12},
      {",", ".", "1,5,3", 1.5},
      {",", ".", "50,5%", 0.505},
      {",", " ", "1 234,5", 1234.5},
      {".", "'", "1'234.5", 1},
      {",", ".", "1E999", 0},  // with the locale's symbols an overflow is absorbed
  };
  for (const Typed& c : cases) {
    Symbols_Scope scope(c.decimal, c.grouping);
    EXPECT_DOUBLE_EQ(kx::Text_To_Value(c.text), c.value)
        << "text '" << c.text << "' decimal '" << c.decimal << "'";
  }
}

TEST(TextToValue, NumbersBeyondTheDoubleRangeGiveZeroWithoutAnException) {
  Symbols_Scope scope(".", ",");
  for (const std::string& text : {std::string("1E400"), std::string("-9.9e99999999999"), std::string(400, '9'),
                                  "0." + std::string(400, '0') + "1", std::string("5E400%")}) {
    EXPECT_NO_THROW(EXPECT_EQ(kx::Text_To_Value(text), 0) << text.substr(0, 20));
  }
  EXPECT_EQ(kx::Leading_Number("-1E400"), -HUGE_VAL);
}

TEST(NumberSymbols, DefaultsAndDifferFlag) {
  {
    Symbols_Scope scope("", "");
    EXPECT_EQ(kx::Decimal_Symbol(), ".");
    EXPECT_EQ(kx::Grouping_Symbol(), ",");
    EXPECT_EQ(kx::Number_Symbols_Differ(), 0);
  }
  {
    Symbols_Scope scope(".", "'");
    EXPECT_EQ(kx::Number_Symbols_Differ(), -1);
  }
  {
    // A multi-byte grouping symbol (narrow no-break space) is kept whole.
    Symbols_Scope scope(",", "\u202f");
    EXPECT_EQ(kx::Grouping_Symbol(), "\u202f");
    EXPECT_EQ(kx::Decimal_Symbol(), ",");
  }
}

TEST(NormalizeNumberText, TurnsTheFirstDecimalSymbolIntoAPoint) {
  {
    Symbols_Scope scope(",", ".");
    EXPECT_EQ(kx::Normalize_Number_Text("12,5"), "12.5");
    EXPECT_EQ(kx::Normalize_Number_Text("1.234,5"), "1.234.5");
    for (const char* text : {"12,5", "1.234,5", "7%", "1,5,3", "abc"}) {
      EXPECT_DOUBLE_EQ(kx::Text_To_Value(kx::Normalize_Number_Text(text)), kx::Text_To_Value(text)) << text;
    }
  }
  Symbols_Scope scope(".", ",");
  EXPECT_EQ(kx::Normalize_Number_Text("1,234.5"), "1,234.5");
}

TEST(DecimalsRecordFormat, CountsGiveFormatTexts) {
  const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "0.0"}, {3, "0.000"}, {8, "0.00000000"}, {-1, ""}};
  for (const auto& [count, text] : cases) {
    kx::Decimals_Record record;
    record.Count = static_cast<std::int16_t>(count);
    EXPECT_EQ(kx::Decimals_Record_Format(record), text) << count;
  }
  EXPECT_EQ(kx::Decimals_Table().size(), 31u);
  EXPECT_EQ(kx::Decimals_Table()[30].Count, 3);
}

TEST(EditDecimals, TakesTheCountOnlyWhenApplied) {
  int count = 3;
  kx::Set_Decimals_Dialog([] {
    EXPECT_EQ(kx::Decimals_To_Edit(), 3);
    kx::Decimals_To_Edit() = 5;
    return 0;
  });
  EXPECT_EQ(kx::Edit_Decimals(count), 0);
  EXPECT_EQ(count, 5);
  kx::Set_Decimals_Dialog([] {
    kx::Decimals_To_Edit() = 1;
    return -1;
  });
  EXPECT_EQ(kx::Edit_Decimals(count), 0);
  EXPECT_EQ(count, 5);
  kx::Set_Decimals_Dialog(nullptr);
  EXPECT_EQ(kx::Edit_Decimals(count), 0);
  EXPECT_EQ(count, 5);
}

// A value the decimals would show as 0 (a gas viscosity in lbm/ft-sec) keeps three
// significant digits; others are written as Format_Value writes them.
TEST(FormatValue, SmallValuesKeepTheirSignificantDigits) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.0000069, 3, "0.0000069"},  {static_cast<float>(0.0000069), 3, "0.0000069"},
      {-0.0000069, 3, "-0.0000069"}, {0.00123456, 3, "0.00123"}, {0.001, 3, "0.001"},
      {0.0123, 3, "0.012"},          {0.6, 3, "0.600"},           {1000, 3, "1000.000"},
      {0, 3, "0.000"},               {0.04, 0, "0.04"},           {5, 0, "5"},
      {0.00000691, 6, "0.00000691"}, {0.0000069, 7, "0.0000069"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kx::Format_Value_Showing_Small(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    EXPECT_NEAR(kx::Text_To_Value(kx::Format_Value_Showing_Small(c.value, c.decimals)), c.value,
                std::fabs(c.value) * 0.01 + (c.decimals == 0 ? 0.5 : std::pow(10.0, -c.decimals)));
  }
}

TEST(FormatValue, RoundsAndWritesTheLocaleSymbol) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {12.3456, 3, "12.346"}, {2.675, 2, "2.68"},   {1.005, 2, "1.01"},   {-2.5, 0, "-3"},
      {0.4, 0, "0"},          {0.6, 0, "1"},        {9.9996, 3, "10.000"}, {-0.0004, 3, "0.000"},
      {0, 2, "0.00"},         {0.05, 1, "0.1"},     {1234567.891, 1, "1234567.9"},
      {1e20, 0, "100000000000000000000"}, {0.000123, 5, "0.00012"}, {5, -2, "5"},
      {static_cast<float>(0.1), 3, "0.100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kx::Format_Value(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
  }
  EXPECT_EQ(kx::Format_Value(3.14159, std::string_view("0.00")), "3.14");
  EXPECT_EQ(kx::Format_Value(3.6, std::string_view("0")), "4");

  Symbols_Scope scope(",", ".");
  EXPECT_EQ(kx::Format_Value(1234.5, 2), "1234,50");
  EXPECT_EQ(kx::Format_Value_Showing_Small(0.0000069, 3), "0,0000069");
  // What is shown reads back to the value shown.
  EXPECT_DOUBLE_EQ(kx::Text_To_Value(kx::Format_Value(1234.5, 2)), 1234.5);
}

// The rule a shown value follows: its 15 significant digits as printf writes them ("%.14e"),
// rounded half up at the decimals shown. Values over the whole range, ties of the 15th digit
// and carries out of the first digit, the fast path through integers and the library's alike.
TEST(FormatValue, FollowsTheFifteenDigitRuleOverTheWholeRange) {
  auto reference = [](double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    for (const char* c = buf; *c != 'e'; ++c)
      if (*c >= '0' && *c <= '9') digits += *c;
    const int exponent = value == 0 ? 0 : std::atoi(std::strchr(buf, 'e') + 1);
    const int keep = exponent + 1 + decimals;
    std::string kept;
    if (keep >= 15) {
      kept = digits + std::string(static_cast<size_t>(keep - 15), '0');
    } else if (keep >= 0) {
      kept = digits.substr(0, static_cast<size_t>(keep));
      if (digits[static_cast<size_t>(keep)] >= '5') {
        int k = keep - 1;
        for (; k >= 0 && kept[static_cast<size_t>(k)] == '9'; --k) kept[static_cast<size_t>(k)] = '0';
        if (k < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<size_t>(k)];
      }
    }
    const int whole = static_cast<int>(kept.size()) - decimals;
    if (whole <= 0) kept.insert(0, static_cast<size_t>(1 - whole), '0');
    const std::string int_part = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    const std::string text = int_part + (decimals > 0 ? "." + kept.substr(int_part.size()) : "");
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + text;
  };
  std::mt19937_64 random(15);
  std::vector<double> values = {123456789012345.5, 123456789012344.5, 1234567890123.125, 999999999999999.5,
                                99999999999999.95, 1e-8, 9.999999999999999e-9, 1e15, 0.95, 2.675, 5e-324};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(static_cast<double>(random() % 1000000000000000) / static_cast<double>(1u << (random() % 12)));
    values.push_back(std::ldexp(1.0 + static_cast<double>(random() % 1024) / 1024, static_cast<int>(random() % 77) - 27));
    values.push_back(std::nextafter(std::pow(10.0, static_cast<int>(random() % 24) - 8), (random() & 1) ? 0.0 : 1e300));
    values.push_back(-static_cast<float>(random() % 100000000) / 1000.0f);
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const int decimals = static_cast<int>(i % 13);
    ASSERT_EQ(kx::Format_Value(values[i], decimals), reference(values[i], decimals))
        << std::hexfloat << values[i] << " / " << decimals;
    std::string appended = "x";  // what a table writes after its text so far
    kx::Append_Value(appended, values[i], decimals);
    ASSERT_EQ(appended, "x" + reference(values[i], decimals)) << std::hexfloat << values[i] << " / " << decimals;
  }
  // On and a few ulps about the halfway points of a few decimals, where a value written from its
  // product with the power of ten must still round as its 15 digits say.
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int i = 0; i < 100000; ++i) {
    const int decimals = static_cast<int>(random() % 9);
    const double unit = std::pow(10.0, -decimals);
    double v = (std::floor(mantissa(random) * std::pow(10.0, static_cast<int>(random() % 23) - 9) / unit) + 0.5) * unit;
    for (int n = static_cast<int>(random() % 4); n > 0; --n) v = std::nextafter(v, (random() & 1) ? 0.0 : 1e300);
    if (random() & 1) v = -v;
    ASSERT_EQ(kx::Format_Value(v, decimals), reference(v, decimals)) << std::hexfloat << v << " / " << decimals;
  }
}

// The general format of a value shown whole (exponent form) and of a table cell (plain form):
// the same digits, apart where the exponent form begins.
TEST(GeneralNumberText, ExponentAndPlainFormsAgreeButForTheExponent) {
  using kx::General_Form;
  const struct {
    double value;
    int digits;
    const char* exponent;
    const char* plain;
  } cases[] = {
      {0.95f, 7, "0.95", "0.95"},           {28000, 7, "28000", "28000"},
      {1.0f / 3, 7, "0.3333333", "0.3333333"}, {-0.0, 7, "0", "0"},
      {12345678.9, 7, "1.234568E+07", "12345679"}, {0.0000093, 7, "9.3E-06", "0.0000093"},
      {-1e-30, 7, "-1E-30", "0"},           {0.1, 15, "0.1", "0.1"},
      {1234567.891, 15, "1234567.891", "1234567.891"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kx::General_Number_Text(c.value, c.digits), c.exponent) << c.value;
    EXPECT_EQ(kx::General_Number_Text(c.value, c.digits, General_Form::Plain), c.plain) << c.value;
  }
  EXPECT_EQ(kx::General_Number_Text(std::nan("")), "NaN");
  EXPECT_EQ(kx::General_Number_Text(-HUGE_VAL), "-Infinity");
  EXPECT_EQ(kx::General_Number_Text(HUGE_VAL, 7, General_Form::Plain), "0");
  Symbols_Scope scope(",", ".");
  EXPECT_EQ(kx::General_Number_Text(0.5), "0,5");
  EXPECT_EQ(kx::General_Number_Text(0.0000093, 7, General_Form::Plain), "0,0000093");
}

// What a number field lets through while it is typed, with the default and a comma locale.
TEST(NumberEntryText, TakesOnlyWhatTheNumberEntryReads) {
  for (const char* ok : {"", "12", "-1.5", "+3", " 1 000 ", "1,234.5", "1.5E-3", "2e+07", "50%", "50 % ", ".5"})
    EXPECT_TRUE(kx::Is_Number_Entry_Text(ok)) << ok;
  for (const char* bad : {"abc", "6a", "1E3E2", "5%1", "%%", "12 STL STD", "1;2", "&H1F"})
    EXPECT_FALSE(kx::Is_Number_Entry_Text(bad)) << bad;
  Symbols_Scope scope(",", ".");
  EXPECT_TRUE(kx::Is_Number_Entry_Text("1.234,5"));
  EXPECT_FALSE(kx::Is_Number_Entry_Text("1x5"));
}

// A typed entry is calculated only when it is wholly one number: what Text_To_Value would read of
// "1,000" (1) or "12abc" (12) is not what the user typed.
TEST(WholeNumberValue, TakesATextThatIsWhollyOneNumber) {
  const std::pair<const char*, double> numbers[] = {
      {"2", 2},       {"  2  ", 2},   {"2.", 2},     {".5", 0.5},     {"-1.5", -1.5},  {"+3", 3},
      {"1 000", 1000}, {"1.5E-3", 1.5e-3}, {"2e+07", 2e7}, {"50%", 0.5}, {"50 % ", 0.5}, {"1D2", 100},
      {"&H1F", 31},   {"1e-400", 0},  {"0", 0}};
  for (const auto& [text, value] : numbers) {
    const std::optional<double> v = kx::Whole_Number_Value(text);
    ASSERT_TRUE(v) << text;
    EXPECT_DOUBLE_EQ(*v, value) << text;
  }
  for (const char* not_one : {"", " ", "1,000", "12abc", "1.2.3", "-", ".", "+", "1e", "1e+", "%", "5%1", "1e400",
                              "--5", "1-2", "&H", "&HG", "12 STL STD"})
    EXPECT_FALSE(kx::Whole_Number_Value(not_one)) << not_one;
  Symbols_Scope scope(",", ".");
  EXPECT_EQ(kx::Whole_Number_Value("1,5"), 1.5);
  EXPECT_FALSE(kx::Whole_Number_Value("1.000,5"));
}

// The place of the last digit typed, which says how near the user meant a value.
TEST(TypedDecimals, ThePlaceOfTheLastDigitTyped) {
  const std::pair<const char*, int> rows[] = {{"14.732", 3}, {"15", 0},   {" 0.5 ", 1},   {"2.", 0},
                                              {".5", 1},     {"1E3", -3}, {"1.25e-2", 4}, {"95.25%", 4},
                                              {"&H10", 0},   {"", 0},     {"+5", 0},      {"1.0157214", 7}};
  for (const auto& [text, decimals] : rows) EXPECT_EQ(kx::Typed_Decimals(text), decimals) << text;
  Symbols_Scope scope(",", ".");
  EXPECT_EQ(kx::Typed_Decimals("0,25"), 2);
}

}  // namespace
