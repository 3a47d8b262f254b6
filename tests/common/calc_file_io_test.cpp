#include <gtest/gtest.h>

#include <sys/stat.h>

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
