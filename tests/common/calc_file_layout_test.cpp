// The shared calculation-file frame walked from a layout: what a snapshot writes reads back to
// the same texts, and a damaged header sizes nothing beyond its ranges.
#include <gtest/gtest.h>

#include <map>

#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"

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

TEST(CalcFileLayout, LargeBoundsAreReadWholeAndBadBoundsStopTheFile) {
  // Every count a bound announces is read, so that the lines after them stay in place: a
  // result bound of 250 grows the table, a count of 40 is held to 8.
  {
    std::string bytes = "rev\r\n 250 \r\n 2 \r\n 40 \r\n 1 \r\n 2 \r\n";
    for (int i = 100; i <= 250; ++i) bytes.append(i == 250 ? " 5 \r\n" : " 1 \r\n");
    bytes += "60\r\n";
    Calc_Reader r(bytes);
    std::vector<std::int16_t> decimals(102, 3);
    EXPECT_EQ(Read_Calc_Header(r, Layout(), decimals), 250);
    ASSERT_EQ(decimals.size(), 251u);
    EXPECT_EQ(decimals[0], 8);
    EXPECT_EQ(decimals[2], 2);
    EXPECT_EQ(decimals[50], 0);  // no count of its own
    EXPECT_EQ(decimals[250], 5);
    Calc_Snapshot read;
    Read_Calc_Lines(r, Layout().lines, decimals, read);
    EXPECT_EQ(read.Text(Role::DAT, 0), "60.00000000");  // in place after the counts, with entry 0's
  }
  // A bound beyond a count line's index, a negative one or none: nothing more is read and the
  // table is as it was.
  for (const char* header : {"rev\r\n 40000 \r\n 2 \r\n 1 \r\n", "rev\r\n 101 \r\n-1 \r\n 1 \r\n",
                             "rev\r\n Psi \r\n 2 \r\n 1 \r\n"}) {
    Calc_Reader r(header);
    std::vector<std::int16_t> decimals(102, 3);
    EXPECT_EQ(Read_Calc_Header(r, Layout(), decimals), -1) << header;
    EXPECT_EQ(decimals, std::vector<std::int16_t>(102, 3)) << header;
  }
  // A file that ends within its counts reads what is there.
  Calc_Reader r("rev\r\n 30000 \r\n 500 \r\n 40 \r\n");
  std::vector<std::int16_t> decimals(102, 3);
  EXPECT_EQ(Read_Calc_Header(r, Layout(), decimals), 30000);
  EXPECT_EQ(decimals[0], 8);
  Calc_Snapshot read;
  Read_Calc_Lines(r, Layout().lines, decimals, read);
  EXPECT_TRUE(read.controls.empty());
}

// The lines an equipment screen needs: its code as a whole line, a value held as a Single but
// stored as a Double and shown with another field's decimals, a code written as -1 when
// nothing is picked, a check of three states, the index solved for and a list box.
std::vector<File_Line> Equipment_Lines() {
  return {{.kind = File_Line::Kind::Whole_Line, .role = Role::DAT_LST, .index = 0},
          {.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = 1, .decimals = 0, .read_single = true},
          {.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = 0, .no_code = -1},
          {.kind = File_Line::Kind::Check, .role = Role::CK, .index = 0, .check_max = 2},
          {.kind = File_Line::Kind::Solve_For},
          {.kind = File_Line::Kind::List_Lines, .role = Role::COMP, .index = 0},
          {.kind = File_Line::Kind::Text, .role = Role::DAT, .index = 2}};
}

TEST(CalcFileLayout, EquipmentLinesWriteAndReadBack) {
  Calc_Snapshot s;
  s.Set_Text(Role::DAT_LST, 0, " 4\" STD, 40");  // a comma and blanks: kept whole
  s.Set_Text(Role::DAT, 1, "0.1");
  s.Set(Role::LST, 0, {.text = "", .code = -1});
  s.Set(Role::CK, 0, {.checked = true});
  s.solve_for = 3;
  s.Set(Role::COMP, 0, {.lines = {"  F: Elbow  Qty: 2 ", "V: Gate  Qty: 1"}});
  s.Set_Text(Role::DAT, 2, "\"abc");  // written quoted as ""abc", which an item reads as empty
  Calc_Writer w;
  Write_Calc_Lines(w, Equipment_Lines(), s);
  EXPECT_EQ(w.Bytes(),
            " 4\" STD, 40\r\n.1\r\n-1 \r\n 1 \r\n 3 \r\n 1 \r\nF: Elbow  Qty: 2\r\nV: Gate  Qty: 1\r\n\"\"abc\"\r\n");

  Calc_Reader r(w.Bytes());
  std::vector<std::int16_t> decimals(101, 3);
  decimals[0] = 2;
  Calc_Snapshot read;
  Read_Calc_Lines(r, Equipment_Lines(), decimals, read);
  EXPECT_EQ(read.Text(Role::DAT_LST, 0), " 4\" STD, 40");
  EXPECT_EQ(read.Text(Role::DAT, 1), "0.10");  // shown with entry 0
  EXPECT_EQ(read.Code(Role::LST, 0), -1);
  EXPECT_TRUE(read.Checked(0));
  EXPECT_EQ(read.solve_for, 3);
  EXPECT_EQ(read.State(Role::COMP, 0).lines, (std::vector<std::string>{"F: Elbow  Qty: 2", "V: Gate  Qty: 1"}));
  EXPECT_EQ(read.Text(Role::DAT, 2), "\"abc");
}

TEST(CalcFileLayout, DamagedEquipmentLinesReadAsFarAsTheyCan) {
  struct Case {
    const char* name;
    std::vector<File_Line> lines;
    std::string bytes;
    bool read;  // the control comes back
  };
  const File_Line check{.kind = File_Line::Kind::Check, .role = Role::CK, .index = 0, .check_max = 2};
  const File_Line single{.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = 1, .read_single = true};
  const std::vector<Case> cases = {
      {"check state 2 is checked", {check}, " 2 \r\n", true},
      {"check state 3 is no state", {check}, " 3 \r\n", false},
      {"negative check state", {check}, "-1 \r\n", false},
      {"a Double beyond the Single range", {single}, "1E+300\r\n", false},
      {"a Double within it", {single}, "1E+30\r\n", true},
  };
  for (const Case& c : cases) {
    Calc_Reader r(c.bytes);
    Calc_Snapshot read;
    Read_Calc_Lines(r, c.lines, std::vector<std::int16_t>(101, 3), read);
    EXPECT_EQ(!read.controls.empty(), c.read) << c.name;
    EXPECT_TRUE(r.At_End()) << c.name;  // the damaged item is consumed, the next line is in step
  }

  // A list's count beyond what the file holds reads the entries there are; an unreadable
  // count is an empty list; older files' names become entries through entry_of.
  const File_Line list{.kind = File_Line::Kind::List_Lines,
                       .role = Role::COMP,
                       .index = 0,
                       .entry_of = [](std::string item) { return item.empty() ? item : "F: " + item; }};
  Calc_Snapshot read;
  Calc_Reader many(" 30000 \r\nElbow\r\n\r\nTee\r\n");
  Read_Calc_Lines(many, {list}, {}, read);
  EXPECT_EQ(read.State(Role::COMP, 0).lines, (std::vector<std::string>{"F: Elbow", "F: Tee"}));
  Calc_Reader none("x\r\nElbow\r\n");
  Read_Calc_Lines(none, {list, {.kind = File_Line::Kind::Whole_Line, .role = Role::DAT_LST}}, {}, read);
  EXPECT_TRUE(read.State(Role::COMP, 0).lines.empty());
  EXPECT_EQ(read.Text(Role::DAT_LST, 0), "Elbow");

  // A code stored by name.
  const File_Line named{.kind = File_Line::Kind::List_Code,
                        .role = Role::LST,
                        .code_of_name = [](const std::string& name) { return name == "WEYM" ? 4 : 0; }};
  Calc_Reader names("WEYM\r\nOTHER\r\n");
  Read_Calc_Lines(names, {named}, {}, read);
  EXPECT_EQ(read.Code(Role::LST, 0), 4);
  Read_Calc_Lines(names, {named}, {}, read);
  EXPECT_EQ(read.Code(Role::LST, 0), 0);
}

// An item that does not read as its line's kind marks the file damaged, and the reading goes
// on in step with the next line; so does a line the file ends before. A number line left empty
// is no value (an older version's empty field), and a text is any text.
TEST(CalcFileLayout, ItemsNotOfTheirKindMarkTheFileDamaged) {
  using K = File_Line::Kind;
  auto line = [](K kind, Role role = Role::DAT, int index = 1) { return File_Line{kind, role, index}; };
  File_Line passed = line(K::Solve_For);
  passed.read_back = false;
  File_Line check = line(K::Check, Role::CK, 0);
  check.check_max = 2;
  File_Line option = line(K::Option_Index, Role::OPT, 0);
  option.option_count = 2;
  File_Line flag = option;
  flag.flag_word = true;
  File_Line marker = line(K::Fixed_Text);
  marker.text = "[/MATCH_VALUES]";
  File_Line gas_number = line(K::Gas_Line, Role::DAT, 1), gas_unit = line(K::Gas_Line, Role::DAT, 2);
  struct Case {
    const char* name;
    File_Line line;
    std::string item;
    bool damaged;
  };
  const Case cases[] = {
      {"a number", line(K::Value_Double), "abc", true},
      {"a number left empty", line(K::Value_Double), "", false},
      {"a number", line(K::Value_Single), "1.5", false},
      {"a Single beyond its range", line(K::Value_Single), "1E+300", true},
      {"a whole number", line(K::Value_Integer), "x", true},
      {"a code", line(K::List_Code, Role::LST, 0), "Weymouth", true},
      {"a check", check, "yes", true},
      {"a check beyond its states", check, " 3 ", true},
      {"the index solved for", line(K::Solve_For), "abc", true},
      {"a copy passed over", passed, "abc", true},
      {"a copy passed over", passed, " 2 ", false},
      {"a text", line(K::Text), "abc", false},
      {"a count of entries", line(K::List_Lines, Role::COMP, 0), "abc", true},
      {"an option outside its group", option, " 5 ", true},
      {"a flag word", flag, "Maybe", true},
      {"a flag word", flag, "True", false},
      {"a marker not there", marker, "[MATCH]", true},
      {"a marker", marker, "[/MATCH_VALUES]", false},
      {"a gas block's number repeated", gas_number, "Psi (Abs)", true},
      {"a gas block's unit repeated", gas_unit, "Psi (Abs)", false},
      {"a decimals count", line(K::Decimals_Count), "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " \"" + c.item + "\"");
    Calc_Reader r(c.item + "\r\nnext\r\n");
    Calc_Snapshot read;
    Read_Calc_Lines(r, {c.line, line(K::Whole_Line, Role::DAT, 9)}, std::vector<std::int16_t>(101, 3), read);
    EXPECT_EQ(r.Damaged(), c.damaged);
    EXPECT_EQ(read.Text(Role::DAT, 9), "next");
  }
  Calc_Reader ends("1\r\n");
  Calc_Snapshot read;
  Read_Calc_Lines(ends, {line(K::Value_Double), line(K::Value_Double, Role::DAT, 2)}, {}, read);
  EXPECT_TRUE(ends.Damaged()) << "a line the file ends before";
}

// What this program never writes is damage in its own layout, and an older version's own
// business elsewhere: an empty value line, a check box other than 1 or 0, an empty unit line
// or a number in one, a piping segment without its length, and a repeated line that says other
// than the line it repeats.
TEST(CalcFileLayout, WhatThisProgramNeverWritesIsDamageInItsOwnLayoutOnly) {
  using K = File_Line::Kind;
  const File_Line value{K::Value_Double, Role::DAT, 1}, check{K::Check, Role::CK, 0},
      unit{K::List_Text, Role::UNIT_LST, 2}, solve{K::Solve_For, Role::DAT, 0};
  File_Line late = unit, piping{K::List_Lines, Role::COMP, 0}, solve_copy = solve, text{K::Text, Role::DAT, 16},
            text_copy{K::Whole_Line, Role::DAT, 16};
  late.late = true;
  piping.whole = true;
  // As the piping lists judge a line: a segment with its length, a fitting with its quantity.
  piping.entry_whole = [](const std::string& e) { return e.find("  L: ") != std::string::npos || e.rfind("F: ", 0) == 0; };
  solve_copy.read_back = false;
  text_copy.read_back = false;
  struct Case {
    const char* name;
    std::vector<File_Line> lines;
    std::string bytes;
    bool damaged_own;  // in an older layout none is damage
  };
  const Case cases[] = {
      {"an empty value line", {value}, "\r\n", true},
      {"a value line", {value}, "0\r\n", false},
      {"a check box of 8", {check}, " 8 \r\n", true},
      {"a check box of 1", {check}, " 1 \r\n", false},
      {"an empty unit line", {unit}, "\r\n", true},
      {"a number in a unit line", {unit}, "14.73\r\n", true},
      {"an empty unit a method refills", {late}, "\r\n", false},
      {"a segment without its length", {piping}, " 0 \r\nP: 2 STL STD\r\n", true},
      {"a segment", {piping}, " 0 \r\nP: 2 STL STD  L: 10 Feet\r\n", false},
      {"a fitting", {piping}, " 0 \r\nF: EL90  Qty: 2\r\n", false},
      {"a second copy of another quantity", {solve, solve_copy}, " 2 \r\n 3 \r\n", true},
      {"a second copy of the quantity", {solve, solve_copy}, " 2 \r\n 2 \r\n", false},
      {"a repeated text of another", {text, text_copy}, "\"Main St\"\r\nMON-1\r\n", true},
      {"a repeated text", {text, text_copy}, "\"Main St\"\r\nMain St\r\n", false},
  };
  for (const Case& c : cases)
    for (const bool own : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (own ? " (own layout)" : " (older layout)"));
      Calc_Reader r(c.bytes + "next\r\n");
      Calc_Snapshot read;
      std::vector<File_Line> lines = c.lines;
      lines.push_back({K::Whole_Line, Role::DAT, 9});
      Read_Calc_Lines(r, lines, std::vector<std::int16_t>(101, 3), read, own);
      EXPECT_EQ(r.Damaged(), own && c.damaged_own);
      EXPECT_EQ(read.Text(Role::DAT, 9), "next") << "the lines after it are in step";
    }
}

// What is out of place around the lines: a revision line that is a number (a line before it
// lost), a file that ends before the first line of its notes text or inside its last line,
// a notes line that is a number in the print form (another version's line of inputs).
TEST(CalcFileLayout, HeaderAndNotesOutOfPlaceMarkTheFileDamaged) {
  std::vector<std::int16_t> decimals(102, 3);
  Calc_Reader shifted(" 101 \r\n 2 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n");
  Read_Calc_Header(shifted, Layout(), decimals);
  EXPECT_TRUE(shifted.Damaged());
  Calc_Reader whole("Mervane 5.0\r\n 101 \r\n 2 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n");
  Read_Calc_Header(whole, Layout(), decimals);
  EXPECT_FALSE(whole.Damaged());

  // A bound line lost from a header this program wrote (the current layout): the counts after
  // it read a line off, each a number as the counts are. An older version's bounds are its own.
  Calc_File_Layout current = Layout();
  current.bounds_written = true;
  current.least_result_bound = 101;
  struct Header {
    std::string bytes;
    bool current, damaged;
  };
  for (const Header& h : {Header{"R\r\n 101 \r\n 2 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n", true, false},
                          Header{"R\r\n 102 \r\n 2 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n", true, false},
                          Header{"R\r\n 2 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n", true, true},
                          Header{"R\r\n 101 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n", true, true},
                          Header{"R\r\n 101 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n", false, false}}) {
    SCOPED_TRACE(h.bytes);
    Calc_Reader r(h.bytes);
    std::vector<std::int16_t> counts;
    Read_Calc_Header(r, h.current ? current : Layout(), counts);
    EXPECT_EQ(r.Damaged(), h.damaged);
  }

  struct Case {
    std::string bytes;
    bool damaged;
  };
  for (const Case& c : {Case{"T\r\nP\r\nA\r\nB\r\nN\r\n", false}, Case{"T\r\nP\r\nA\r\nB\r\n\r\n", false},
                        Case{"2018\r\nP\r\nA\r\nB\r\n\r\n", false}, Case{"T\r\nP\r\nA\r\nB\r\n", true},
                        Case{"T\r\nP\r\n", true}, Case{" 0 \r\nT\r\nA\r\nB\r\n\r\n", true}}) {
    SCOPED_TRACE(c.bytes);
    Calc_Reader r(c.bytes);
    Notes_Texts notes;
    Read_Calc_Notes(r, notes);
    EXPECT_EQ(r.Damaged(), c.damaged);
  }
  EXPECT_TRUE(Calc_Reader("a\nb\n").Ends_Whole());
  EXPECT_FALSE(Calc_Reader("a\r\nb").Ends_Whole());
  EXPECT_FALSE(Calc_Reader("a\r\nb\r").Ends_Whole());
}

TEST(CalcFileLayout, TextLinesKeepWhatTheWriterWrote) {
  for (const std::string text : {"", "plain", " blanks kept ", "a, b", "\"lead", "mid\"dle", "a,\"b", "\"a\"b"}) {
    Calc_Snapshot s;
    s.Set_Text(Role::DAT, 0, text);
    const std::vector<File_Line> lines = {{File_Line::Kind::Text, Role::DAT, 0}, {File_Line::Kind::Check, Role::CK, 0}};
    Calc_Writer w;
    Write_Calc_Lines(w, lines, s);
    Calc_Reader r(w.Bytes());
    Calc_Snapshot read;
    Read_Calc_Lines(r, lines, {}, read);
    EXPECT_EQ(read.Text(Role::DAT, 0), text) << w.Bytes();
    EXPECT_TRUE(read.controls.contains({Role::CK, 0})) << w.Bytes();
  }
}

// Decimals in ranges of a hundred: the bounds from the highest range down to the inputs', the
// counts from the inputs up; a larger highest bound grows the table and keeps the lines after
// the counts in place, and a damaged lower bound stops the file there.
TEST(CalcFileLayout, RangedDecimalsWriteAndReadInTheirOrder) {
  Calc_File_Layout layout{"KX52_RNG", 1, 302, {{File_Line::Kind::Value_Double, Role::DAT, 0}}};
  layout.range_maxes = {101, 200};
  std::vector<std::int16_t> decimals(303, 3);
  decimals[1] = 1;
  decimals[101] = 0;
  decimals[200] = 4;
  decimals[302] = 2;
  Calc_Writer w;
  Write_Calc_Header(w, layout.signature, 302, 1, decimals, true, {}, layout.range_maxes);
  EXPECT_EQ(w.Bytes(), "KX52_RNG\r\n" + Title_Revision +
                           "\r\n 302 \r\n 200 \r\n 101 \r\n 1 \r\n"   // bounds: 300s, 200s, 100s, inputs
                           " 3 \r\n 1 \r\n 3 \r\n 0 \r\n 4 \r\n 3 \r\n 3 \r\n 2 \r\n");
  {
    Calc_Reader r(w.Bytes());
    std::string signature;
    ASSERT_TRUE(r.Line(signature));
    std::vector<std::int16_t> back(303, 5);
    EXPECT_EQ(Read_Calc_Header(r, layout, back), 302);
    for (int i : {0, 1, 100, 101, 200, 300, 301, 302}) EXPECT_EQ(back[i], decimals[i]) << i;
    EXPECT_EQ(back[150], 5) << "outside every range: kept";
  }
  // An outlet bound of 305: the table grows to it, zeros outside the file's ranges, and the
  // value after the counts is read in its place.
  {
    Calc_Reader r("rev\r\n 305 \r\n 200 \r\n 100 \r\n 0 \r\n 2 \r\n 1 \r\n 1 \r\n"
                  " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 7 \r\n.5\r\n");
    std::vector<std::int16_t> back(303, 3);
    EXPECT_EQ(Read_Calc_Header(r, layout, back), 305);
    ASSERT_EQ(back.size(), 306u);
    EXPECT_EQ(back[0], 2);
    EXPECT_EQ(back[50], 0);
    EXPECT_EQ(back[305], 7);
    Calc_Snapshot read;
    Read_Calc_Lines(r, layout.lines, back, read);
    EXPECT_EQ(read.Text(Role::DAT, 0), "0.50");
  }
  for (const char* header : {"rev\r\n 302 \r\n-1 \r\n 101 \r\n 1 \r\n", "rev\r\n 302 \r\n 200 \r\n x \r\n 1 \r\n"}) {
    Calc_Reader r(header);
    std::vector<std::int16_t> back(303, 3);
    EXPECT_EQ(Read_Calc_Header(r, layout, back), -1) << header;
    EXPECT_EQ(back, std::vector<std::int16_t>(303, 3)) << header;
  }
}

// A pair of option buttons as a flag word, a tab page, and a quoted fixed-length text.
TEST(CalcFileLayout, FlagWordsTabPagesAndFixedLengthTexts) {
  const File_Line flag{.kind = File_Line::Kind::Option_Index, .role = Role::OPT, .index = 2, .option_count = 2,
                       .flag_word = true};
  for (const auto& [first, written] : {std::pair{true, "True\r\n"}, std::pair{false, "False\r\n"}}) {
    Calc_Snapshot s;
    s.Set(Role::OPT, first ? 2 : 3, {.checked = true});
    Calc_Writer w;
    Write_Calc_Lines(w, {flag}, s);
    EXPECT_EQ(w.Bytes(), written);
  }
  // "True" in any letter case or a number other than 0 sets the first button; anything else,
  // the second; a missing line, neither.
  for (const auto& [line, first] : {std::pair{"True", true}, std::pair{"TRUE", true}, std::pair{" 1 ", true},
                                    std::pair{"-1", true}, std::pair{"False", false}, std::pair{" 0 ", false},
                                    std::pair{"yes", false}}) {
    Calc_Reader r(std::string(line) + "\r\n");
    Calc_Snapshot read;
    Read_Calc_Lines(r, {flag}, {}, read);
    EXPECT_EQ(read.State(Role::OPT, 2).checked, first) << line;
    EXPECT_EQ(read.controls.contains({Role::OPT, 3}), !first) << line;
  }
  Calc_Reader empty("");
  Calc_Snapshot none;
  Read_Calc_Lines(empty, {flag}, {}, none);
  EXPECT_TRUE(none.controls.empty());

  const File_Line tab{File_Line::Kind::Tab_Page, Role::TB_CUT, 0};
  Calc_Snapshot s;
  s.Set(Role::TB_CUT, 0, {.code = 3});
  Calc_Writer w;
  Write_Calc_Lines(w, {tab}, s);
  EXPECT_EQ(w.Bytes(), " 3 \r\n");
  Calc_Reader r(w.Bytes() + "page\r\n");
  Calc_Snapshot read;
  Read_Calc_Lines(r, {tab}, {}, read);
  EXPECT_EQ(read.Code(Role::TB_CUT, 0), 3);
  Calc_Snapshot bad;
  Read_Calc_Lines(r, {tab}, {}, bad);
  EXPECT_TRUE(bad.controls.empty()) << "no page number: nothing to show";

  const File_Line fixed{.kind = File_Line::Kind::Text, .role = Role::DAT, .index = 4, .trim = File_Line::Trim::Null};
  Calc_Reader texts(std::string("\"ST-42\0\0 \"\r\n\"Old, \"A\"\"\r\n", 24));
  Calc_Snapshot t;
  Read_Calc_Lines(texts, {fixed}, {}, t);
  EXPECT_EQ(t.Text(Role::DAT, 4), "ST-42");
  Read_Calc_Lines(texts, {fixed}, {}, t);
  EXPECT_EQ(t.Text(Role::DAT, 4), "Old, \"A\"");
}

// A file that numbers its quantities apart from their labels: the label solved for is written
// as its code and read back as its label; none is written as -1, and a code that names no
// label reads back as none.
int Code_Of_Label(int label) { return label == 7 ? 0 : label == 3 ? 1 : -1; }
int Label_Of_Code(int code) { return code == 0 ? 7 : code == 1 ? 3 : -1; }

TEST(CalcFileLayout, SolveForCodesWrittenApartFromTheirLabels) {
  const std::vector<File_Line> lines = {
      {.kind = File_Line::Kind::Solve_For, .stored_of = Code_Of_Label, .number_of = Label_Of_Code}};
  struct Case {
    int solve_for;
    std::string bytes;
  };
  for (const Case& c : {Case{7, " 0 \r\n"}, Case{3, " 1 \r\n"}, Case{-1, "-1 \r\n"}}) {
    Calc_Snapshot s;
    s.solve_for = c.solve_for;
    Calc_Writer w;
    Write_Calc_Lines(w, lines, s);
    EXPECT_EQ(w.Bytes(), c.bytes);
    Calc_Reader r(w.Bytes());
    Calc_Snapshot read;
    Read_Calc_Lines(r, lines, {}, read);
    EXPECT_EQ(read.solve_for, c.solve_for);
  }
  Calc_Reader r(" 5 \r\n");
  Calc_Snapshot read;
  read.solve_for = 7;
  Read_Calc_Lines(r, lines, {}, read);
  EXPECT_EQ(read.solve_for, -1);
}

// Values whose places a line after them gives: a file whose text says "Swapped" holds DAT 1
// and DAT 2 the other way round. Each value lands in its place shown with that place's
// decimals and keeps its exact number; one that cannot be read fills no place; the text
// selects by the code its name gives.
int Place_Of(const Calc_Snapshot& read, int index) {
  return read.Text(Role::LST, 0) != "Swapped" ? index : index == 1 ? 2 : index == 2 ? 1 : index;
}

TEST(CalcFileLayout, ValuesTakeThePlacesALaterLineGives) {
  std::vector<File_Line> lines;
  for (int i = 0; i < 3; ++i)
    lines.push_back({.kind = File_Line::Kind::Value_Single, .role = Role::DAT, .index = i, .place_of = Place_Of});
  lines.push_back({.kind = File_Line::Kind::List_Text,
                   .role = Role::LST,
                   .code_of_name = [](const std::string& name) { return name == "Swapped" ? 1 : 0; }});
  std::vector<std::int16_t> decimals(101, 3);
  decimals[1] = 1;
  struct Case {
    const char* bytes;
    std::map<int, std::string> shown;  // DAT index: text; an index left out is not in the snapshot
    int code;
  };
  for (const Case& c : {Case{"1\r\n2.24\r\n3\r\nOwn\r\n", {{0, "1.000"}, {1, "2.2"}, {2, "3.000"}}, 0},
                        Case{"1\r\n2.24\r\n3.125\r\nSwapped\r\n", {{0, "1.000"}, {1, "3.1"}, {2, "2.240"}}, 1},
                        Case{"1\r\nx\r\n3.125\r\nSwapped\r\n", {{0, "1.000"}, {1, "3.1"}}, 1}}) {
    Calc_Reader r(c.bytes);
    Calc_Snapshot read;
    Read_Calc_Lines(r, lines, decimals, read);
    for (int i = 0; i < 3; ++i) {
      const auto it = c.shown.find(i);
      EXPECT_EQ(read.controls.contains({Role::DAT, i}), it != c.shown.end()) << c.bytes << i;
      if (it != c.shown.end()) {
        EXPECT_EQ(read.Text(Role::DAT, i), it->second) << c.bytes << i;
      }
    }
    EXPECT_EQ(read.Code(Role::LST, 0), c.code) << c.bytes;
  }
  // The moved value keeps its number beyond the decimals it is shown with.
  Calc_Reader r("1\r\n2\r\n3.125\r\nSwapped\r\n");
  Calc_Snapshot read;
  Read_Calc_Lines(r, lines, decimals, read);
  EXPECT_DOUBLE_EQ(Text_To_Value(read.State(Role::DAT, 1).exact), 3.125);
}


// A list that names a pick by minus its place and takes a typed number too: the two read back
// apart by the typed number's decimal point, an empty text as nothing, a positive whole number
// as typed.
TEST(CalcFileLayout, PicksByPlaceAndTypedNumbersReadBackApart) {
  std::vector<File_Line> lines;
  for (int i = 0; i < 5; ++i) lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = i, .minus_index = true});
  Calc_Snapshot s;
  s.Set(Role::DAT_LST, 0, {.text = "1.50 - Mud", .entry = 3});
  s.Set(Role::DAT_LST, 1, {.text = "1"});
  s.Set(Role::DAT_LST, 2, {.text = " "});
  s.Set(Role::DAT_LST, 3, {.text = "-2.5"});
  s.Set(Role::DAT_LST, 4, {.text = "1.00 - Fresh Water", .entry = 0});
  Calc_Writer w;
  Write_Calc_Lines(w, lines, s);
  EXPECT_EQ(w.Bytes(), "-3 \r\n 1.0\r\n\r\n-2.5\r\n 0 \r\n");

  Calc_Reader r(w.Bytes() + "5\r\n1E-3\r\n");
  for (int i = 5; i < 7; ++i) lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = i, .minus_index = true});
  Calc_Snapshot read;
  Read_Calc_Lines(r, lines, std::vector<std::int16_t>(10, 3), read);
  EXPECT_EQ(read.State(Role::DAT_LST, 0).entry, 3);
  EXPECT_EQ(read.Text(Role::DAT_LST, 1), "1.000");
  EXPECT_EQ(read.State(Role::DAT_LST, 1).entry, -1);
  EXPECT_FALSE(read.controls.count({Role::DAT_LST, 2})) << "nothing typed reads back as nothing";
  EXPECT_EQ(read.Text(Role::DAT_LST, 3), "-2.500");
  EXPECT_EQ(read.State(Role::DAT_LST, 4).entry, 0);
  EXPECT_EQ(read.Text(Role::DAT_LST, 5), "5.000");
  EXPECT_EQ(read.Text(Role::DAT_LST, 6), "0.001");
}
// A number typed into an editable list comes back as the number it is, not with a field's
// decimals, whatever way the file spells it.
TEST(CalcFileLayout, ShortestNumbersComeBackAsTyped) {
  const std::vector<File_Line> lines = {{.kind = File_Line::Kind::Value_Single, .role = Role::DAT_LST, .index = 8, .shortest = true}};
  struct Case {
    std::string typed, bytes, back;
  };
  for (const Case& c : {Case{"0", "0\r\n", "0"}, Case{"0.5", ".5\r\n", "0.5"}, Case{"2.25", "2.25\r\n", "2.25"},
                        Case{"10", "10\r\n", "10"}}) {
    Calc_Snapshot s;
    s.Set_Text(Role::DAT_LST, 8, c.typed);
    Calc_Writer w;
    Write_Calc_Lines(w, lines, s);
    EXPECT_EQ(w.Bytes(), c.bytes) << c.typed;
    Calc_Reader r(w.Bytes());
    Calc_Snapshot read;
    Read_Calc_Lines(r, lines, std::vector<std::int16_t>(10, 3), read);
    EXPECT_EQ(read.Text(Role::DAT_LST, 8), c.back) << c.typed;
  }
}

}  // namespace
}  // namespace kx
