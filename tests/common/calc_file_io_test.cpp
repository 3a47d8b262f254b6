#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/calc_file_io.h"
#include "support/test_paths.h"

namespace {

TEST(CalcFileIo, NumberForms) {
  struct Case { double v; kx::Num_Kind k; const char* text; } cases[] = {
      {102, kx::Num_Kind::Single, "102"},       {0.5, kx::Num_Kind::Single, ".5"},
      {-0.25, kx::Num_Kind::Single, "-.25"},    {1e7, kx::Num_Kind::Single, "1E+07"},
      {0.0001, kx::Num_Kind::Single, ".0001"},  {0.00001, kx::Num_Kind::Single, "1E-05"},
      {539.67, kx::Num_Kind::Single, "539.67"}, {0.1, kx::Num_Kind::Double, ".1"},
      {2.5, kx::Num_Kind::Integer, "2"},        {-1, kx::Num_Kind::Integer, "-1"},
      {0, kx::Num_Kind::Single, "0"},           {14.73, kx::Num_Kind::Single, "14.73"}};
  for (const auto& c : cases) EXPECT_EQ(kx::Format_Number(c.v, c.k), c.text) << c.v;
}

// The stored files were written with printf's "%.7G" and "%.15G" (rounding ties to even, the
// exponent of at least two digits): values over the whole range, ties and a Single beyond its
// range print as they did, without the zero before the point and (as the detail texts write
// them) with it, there also with a comma locale's point.
TEST(CalcFileIo, NumberFormsAreThoseOfPrintf) {
  auto printf_form = [](double v, kx::Num_Kind k, bool zero_before_point = false) {
    const int digits = k == kx::Num_Kind::Single ? 7 : 15;
    if (k == kx::Num_Kind::Single) v = static_cast<float>(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s = buf;
    if (zero_before_point) return s;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
  };
  auto with_zero = [](double v, kx::Num_Kind k, char point = '.') {
    char text[kx::Number_Text_Max];
    return std::string(text, kx::Format_Number_To(text, v, k, true, point));
  };
  // A comma locale's point in the place of printf's.
  auto with_comma = [](std::string s) {
    if (const std::size_t at = s.find('.'); at != std::string::npos) s[at] = ',';
    return s;
  };
  std::mt19937_64 random(77);
  std::vector<double> values = {0.125, 2.5, 0.5, 1e15, 1e16, 9999999.5, 99999995, 1e-5, 1e39, -1e39, 1.0 / 3};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(std::ldexp(static_cast<double>(random() % 100000000), -static_cast<int>(random() % 40)));
    values.push_back(-static_cast<double>(random() % 10000000) / std::pow(10.0, static_cast<int>(random() % 12)));
  }
  for (int i = -2000; i <= 2000; ++i) values.push_back(i * 0.125);
  // Decimals of 8 and of 16 digits, about a halfway point of the rounding to 7 and to 15
  // digits or on it, or all nines, and the doubles on either side of each; and the powers of
  // ten with theirs.
  for (int i = 0; i < 40000; ++i) {
    const int length = i % 2 == 0 ? 8 : 16;
    std::string digits;
    for (int j = 0; j < length; ++j) digits += static_cast<char>('0' + random() % 10);
    if (i % 5 == 0) digits.assign(static_cast<size_t>(length), '9');
    digits[static_cast<size_t>(length - 1)] = static_cast<char>('3' + random() % 5);
    digits[0] = digits[0] == '0' ? '1' : digits[0];
    const double v = std::strtod(("0." + digits + "e" + std::to_string(static_cast<int>(random() % 60) - 30)).c_str(), nullptr);
    for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) {
      values.push_back(w);
      values.push_back(static_cast<double>(std::nextafter(static_cast<float>(w), 0.0f)));
    }
  }
  // Exact ties of the rounding to 7 and to 15 digits: an odd number times 2^-k is odd 5^k over
  // 10^k, of one digit more than the rounding keeps where odd 5^k has 8 or 16 digits, the last a 5.
  for (const double digits : {1e7, 1e15})
    for (int k = 1; k <= 26; ++k) {
      const double five = std::pow(5.0, k), low = std::ceil(digits / five);
      for (int i = 0; i < 40; ++i) {
        double odd = low + static_cast<double>(random() % 1000);
        if (std::fmod(odd, 2) == 0) ++odd;
        if (odd * five < 10 * digits) values.push_back(std::ldexp(odd, -k));
      }
    }
  for (int e = -30; e <= 30; ++e) {
    const double v = std::pow(10.0, e);
    for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) values.push_back(w);
  }
  for (const double v : values)
    for (const kx::Num_Kind k : {kx::Num_Kind::Single, kx::Num_Kind::Double}) {
      if (v == 0 || (k == kx::Num_Kind::Single && static_cast<float>(v) == 0)) continue;
      ASSERT_EQ(kx::Format_Number(v, k), printf_form(v, k)) << std::hexfloat << v;
      ASSERT_EQ(with_zero(v, k), printf_form(v, k, true)) << std::hexfloat << v;
      ASSERT_EQ(with_zero(v, k, ','), with_comma(printf_form(v, k, true))) << std::hexfloat << v;
    }
}

TEST(CalcFileIo, WriterLinesAndQuoting) {
  kx::Calc_Writer w;
  w.Line("KX50_TAVE");
  w.Print_Number(102, kx::Num_Kind::Integer);
  w.Print_Number(-1, kx::Num_Kind::Integer);
  w.Print_Text("Fahrenheit");
  w.Print_Text("Smith, J.");
  w.Value_Number(0.5);
  w.Value_Text("psig");
  w.Line("Notes, with comma");
  EXPECT_EQ(w.Bytes(),
            "KX50_TAVE\r\n 102 \r\n-1 \r\nFahrenheit\r\n\"Smith, J.\"\r\n.5\r\n\"psig\"\r\n"
            "Notes, with comma\r\n");
}

TEST(CalcFileIo, ReaderItemsNumbersAndDamage) {
  // LF and CR LF both accepted; a bad number is consumed and leaves the target unchanged.
  kx::Calc_Reader r("KX50_TAVE\n 102 \r\nabc\r\n\"Smith, J.\"\r\n a , b \r\n 70000 \r\n"
                    "whole, line\r\n");
  std::string s;
  ASSERT_TRUE(r.Line(s));
  EXPECT_EQ(s, "KX50_TAVE");
  int n = 0;
  EXPECT_TRUE(r.Number(n));
  EXPECT_EQ(n, 102);
  double d = 7;
  EXPECT_FALSE(r.Number(d));
  EXPECT_EQ(d, 7);
  ASSERT_TRUE(r.Item(s));
  EXPECT_EQ(s, "Smith, J.");
  ASSERT_TRUE(r.Item(s));
  EXPECT_EQ(s, "a");
  ASSERT_TRUE(r.Item(s));
  EXPECT_EQ(s, "b");
  std::int16_t small = 5;
  EXPECT_FALSE(r.Number(small));  // out of the 16-bit range
  EXPECT_EQ(small, 5);
  ASSERT_TRUE(r.Line(s));
  EXPECT_EQ(s, "whole, line");
  EXPECT_TRUE(r.At_End());
  EXPECT_FALSE(r.Item(s));
  EXPECT_FALSE(r.Number(d));
}

TEST(CalcFileIo, ANumberStandsAloneOnItsLineAndAWholeOneHasNoFraction) {
  // "1,000": the comma ends the item, which is then no number, and its line goes with it, so
  // that the next line is read in its place; 14.73 is no whole number, 2.0 is.
  kx::Calc_Reader r(" 1,000 \r\n 7 \r\n 14.73 \r\n 2.0 \r\n");
  double d = 5;
  EXPECT_FALSE(r.Number(d));
  EXPECT_EQ(d, 5);
  std::int32_t n = 0;
  EXPECT_TRUE(r.Number(n));
  EXPECT_EQ(n, 7);
  EXPECT_FALSE(r.Number(n));
  EXPECT_EQ(n, 7);
  EXPECT_TRUE(r.Number(n));
  EXPECT_EQ(n, 2);
  // Texts that spell a number no Double holds, and some that do not.
  for (const char* text : {"nan", "inf", "-INF", "Infinity", " 1e400 ", "-1E+400"})
    EXPECT_TRUE(kx::Spells_No_Double(text)) << text;
  for (const char* text : {"", "12", "-0", "1e300", "1/2 STL SCH40", "information", "nano"})
    EXPECT_FALSE(kx::Spells_No_Double(text)) << text;
}

TEST(CalcFileIo, Windows1252RoundTripAndSafeWrite) {
  kx::Calc_Writer w;
  w.Line("Temp 60 \xC2\xB0" "F \xE2\x80\x94 caf\xC3\xA9");  // degree sign, em dash, e-acute
  EXPECT_EQ(w.Bytes(), "Temp 60 \xB0" "F \x97 caf\xE9\r\n");
  kx::test::Temp_Dir dir;
  ASSERT_TRUE(kx::Write_File_Safely(dir.File("a.ini"), w.Bytes()));
  auto r = kx::Calc_Reader::Open(dir.File("a.ini"));
  ASSERT_TRUE(r);
  std::string s;
  r->Line(s);
  EXPECT_EQ(s, "Temp 60 \xC2\xB0" "F \xE2\x80\x94 caf\xC3\xA9");
  // A folder that does not exist: failure, nothing claimed.
  EXPECT_FALSE(kx::Write_File_Safely(dir.File("missing/a.ini"), "x"));
  EXPECT_FALSE(kx::Calc_Reader::Open(dir.File("missing/a.ini")));
}

TEST(CalcFileIo, ReaderOpensOnlyRegularFilesAndReadsTheirLength) {
  // A FIFO would wait for a writer for ever and a device would be read without end: neither
  // is a file of the program, and both are refused at once, as is a folder.
  kx::test::Temp_Dir dir;
  const std::string fifo = dir.File("calc.pfc");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null"), dir.File("")}) {
    EXPECT_FALSE(kx::Read_File(path)) << path;
    EXPECT_FALSE(kx::Calc_Reader::Open(path)) << path;
  }
  ASSERT_TRUE(kx::Write_File_Safely(dir.File("a.ini"), std::string("KX50\r\n\0tail", 11)));
  EXPECT_EQ(kx::Read_File(dir.File("a.ini")), std::string("KX50\r\n\0tail", 11));
  ASSERT_TRUE(kx::Write_File_Safely(dir.File("empty.ini"), ""));
  EXPECT_EQ(kx::Read_File(dir.File("empty.ini")), std::string());
}

}  // namespace
