// The shared calculation-file frame walked from a layout: what a snapshot writes reads back to
// the same texts, and a damaged header sizes nothing beyond its ranges.
#include <gtest/gtest.h>

#include "common/calc_file_layout.h"
#include "common/globals.h"

namespace kx {
namespace {

Calc_File_Layout Layout() {
  return {"KX50_TST",
          2,
          101,
          {{File_Line::Kind::Value_Double, Role::DAT, 0},
           {File_Line::Kind::Value_Single, Role::DAT, 1, 2},
           {File_Line::Kind::List_Text, Role::UNIT_LST, 0},
           {File_Line::Kind::List_Code, Role::LST, 0},
           {File_Line::Kind::Check, Role::CK, 1},
           {File_Line::Kind::Text, Role::DAT, 2}}};
}

TEST(CalcFileLayout, WritesAndReadsBackTheSnapshot) {
  Calc_Snapshot s;
  s.Set_Text(Role::DAT, 0, "60.000");
  s.Set_Text(Role::DAT, 1, "0.1");
  s.Set_Text(Role::UNIT_LST, 0, "Fahrenheit");
  s.Set(Role::LST, 0, {.text = "Second", .code = 7});
  s.Set(Role::CK, 1, {.checked = true});
  s.Set_Text(Role::DAT, 2, "Main, street");
  std::vector<std::int16_t> decimals(102, 3);
  decimals[2] = 1;
  Calc_Writer w;
  const Calc_File_Layout layout = Layout();
  Write_Calc_Header(w, layout.signature, 101, 2, decimals);
  Write_Calc_Lines(w, layout.lines, s);
  Write_Calc_Notes(w, {"Title", "P", "A", "B", "one\r\ntwo"});
  EXPECT_EQ(w.Bytes(), "KX50_TST\r\n" + Title_Revision +
                           "\r\n 101 \r\n 2 \r\n 3 \r\n 3 \r\n 1 \r\n 3 \r\n 3 \r\n60\r\n.1\r\nFahrenheit\r\n 7 \r\n 1 \r\n"
                           "\"Main, street\"\r\nTitle\r\nP\r\nA\r\nB\r\none\r\ntwo\r\n");

  Calc_Reader r(w.Bytes());
  std::string signature;
  ASSERT_TRUE(r.Line(signature));
  // Entries 0 to 2 and 100 to 101 are in the file; the others keep their counts.
  std::vector<std::int16_t> back(102, 3);
  back[0] = back[2] = back[100] = back[101] = 5;
  Read_Calc_Header(r, layout, back);
  EXPECT_EQ(back, decimals);
  Calc_Snapshot read;
  Read_Calc_Lines(r, layout.lines, back, read);
  EXPECT_EQ(read.Text(Role::DAT, 0), "60.000");
  EXPECT_EQ(read.Text(Role::DAT, 1), "0.1");  // shown with entry 2, one decimal
  EXPECT_EQ(read.Text(Role::UNIT_LST, 0), "Fahrenheit");
  EXPECT_EQ(read.Code(Role::LST, 0), 7);
  EXPECT_TRUE(read.Checked(1));
  EXPECT_EQ(read.Text(Role::DAT, 2), "Main, street");
  Notes_Texts notes;
  Read_Calc_Notes(r, notes);
  EXPECT_EQ(notes, (Notes_Texts{"Title", "P", "A", "B", "one\r\ntwo"}));
}

TEST(CalcFileLayout, DamagedHeaderAndShortFile) {
  // Result index 30000 and input index 500 are held to 199 and 99; a count of 40 to 8.
  Calc_Reader r("rev\r\n 30000 \r\n 500 \r\n 40 \r\n");
  std::vector<std::int16_t> decimals(102, 3);
  Read_Calc_Header(r, Layout(), decimals);
  EXPECT_EQ(decimals.size(), 200u);
  EXPECT_EQ(decimals[0], 8);
  // Nothing more to read: no line comes back, the snapshot stays empty.
  Calc_Snapshot read;
  Read_Calc_Lines(r, Layout().lines, decimals, read);
  EXPECT_TRUE(read.controls.empty());
}

}  // namespace
}  // namespace kx
