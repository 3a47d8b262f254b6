// The Pipe Flow calculation file: the current layout written and read back, and each older
// layout read from a small fixture.
#include <gtest/gtest.h>

#include "pipe/engine/pipe_flow_file.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// Exercises the reader along two routes: bytes that Write_Pipe_Flow_File makes in memory from
// Sample(), whole, cut or altered, and fixture files loaded through Read_Fixture. Every read also
// takes a gas record that stands for the screen's. What becomes of it depends on the input: a
// current file cut short hands it back in Gas, while kx41 leaves Gas unset. An item that is absent
// differs from one that is empty, so the tests check the two cases separately. The tests share no
// state, and their order does not matter.
Pipe_Flow_File Read_Fixture(const std::string& name, const Gas_Record& gas = {}) {
  return Read_Pipe_Flow_File(test::Read_Bytes(std::string(KX_TEST_DATA) + "/fixtures/" + name), gas, {});
}

// Fills the fields with values that can be told apart after a round trip. Several tests depend on
// the exact numbers and texts here, so a change must be carried into their expectations.
Pipe_Flow_Data Sample() {
  Pipe_Flow_Data d;
  d.Decimals[4] = 0;
  d.Decimals[106] = 5;
  // Value 1 becomes 1.5, the text the damaged-file test searches for, and value 19 becomes 28.5,
  // which binary floating point holds exactly.
  for (int i = 1; i <= 19; ++i) d.Values[i] = i * 1.5;
  d.Values[2] = 0.95;
  d.Pipe = "4 STD";
  d.Units = {{0, "Inches"}, {1, "Feet"}, {2, "Decimal"}, {3, "Inches"}, {4, "CFH"}, {5, "Psig"},
             {7, "Feet"}, {9, "Fahrenheit"}, {12, ""}, {14, ""}, {100, "Feet/sec"}};
  d.Eq_Code = 14;
  d.Heat_Method = "None";
  d.Sizing_Group = "Group-3";
  d.Checks[2] = 1;
  d.Unknown_Index = 4;
  // The outer blanks of the first component are deliberate: they are gone after reading, while the
  // double blank before Qty stays.
  d.Components = {"  F: 4 90 ELL  Qty: 2 ", "P: 4 STD  L: 10 ft"};
  d.Gas.Base_Pressure = 14.73f;
  d.Gas.Base_Pressure_Unit = "Psi (Abs)";
  d.Gas.ZF_Method = 8;
  d.Title = "Main street";
  d.Notes = "first\r\nsecond";
  return d;
}

TEST(PipeFlowFile, CurrentLayoutRoundTrip) {
  Calc_Writer w;
  Write_Pipe_Flow_File(w, Sample());
  const std::string& bytes = w.Bytes();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(bytes.rfind("KX52_CLC\r\n", 0), 0u);
  const Pipe_Flow_File f = Read_Pipe_Flow_File(bytes, Gas_Record{}, {});
  EXPECT_EQ(f.Signature, "KX52_CLC");
  EXPECT_FALSE(f.Older);
  EXPECT_EQ(f.Result_Dec_Max, 106);
  EXPECT_EQ(f.Decimals.at(4), 0);
  EXPECT_EQ(f.Decimals.at(106), 5);
  // Sample() names just two entries, yet 28 are read: the ones it does not name take up places in
  // the file too.
  EXPECT_EQ(f.Decimals.size(), 28u);
  // Compared as a float because 0.95 has no exact binary form and loses digits in a Single; 28.5
  // below survives and can be compared exactly.
  EXPECT_FLOAT_EQ(static_cast<float>(f.Values.at(2).Value), 0.95f);
  EXPECT_EQ(f.Values.at(19).Value, 28.5);
  EXPECT_EQ(f.Values.at(7).Decimals_Entry, 7);
  EXPECT_EQ(f.Pipe, "4 STD");
  EXPECT_EQ(f.Units.at(100), "Feet/sec");
  // An empty unit is still an entry: at() would throw if the reader had dropped it.
  EXPECT_EQ(f.Units.at(12), "");
  EXPECT_EQ(f.Eq_Code, 14);
  EXPECT_EQ(f.Sizing_Group, "Group-3");
  EXPECT_EQ(f.Checks.at(2), 1);
  EXPECT_EQ(f.Unknown_Index, 4);
  ASSERT_TRUE(f.Components);
  EXPECT_EQ(*f.Components, (std::vector<std::string>{"F: 4 90 ELL  Qty: 2", "P: 4 STD  L: 10 ft"}));
  ASSERT_TRUE(f.Gas);
  EXPECT_EQ(f.Gas->ZF_Method, 8);
  EXPECT_EQ(f.Title, "Main street");
  EXPECT_EQ(f.Project_ID, "");
  // The notes contain a line break of their own, so a reader that took a single line would return
  // just "first".
  EXPECT_EQ(f.Notes, "first\r\nsecond");
}

TEST(PipeFlowFile, EmptyScreenWritesNinetyOneLines) {
  Pipe_Flow_Data d;
  Calc_Writer w;
  Write_Pipe_Flow_File(w, d);
  const std::string& bytes = w.Bytes();
  size_t lines = 0;
  // Steps two characters past each match, so consecutive line ends count one by one and empty
  // lines are included.
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 91u);
  EXPECT_NE(bytes.find("\r\n-1 \r\n"), std::string::npos);  // no equation and no components
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "\r\n\r\n\r\n\r\n\r\n");
}

TEST(PipeFlowFile, DamagedAndShortFilesGiveWhatTheyHold) {
  // Ends after the decimals: nothing after them is taken, the component list and the notes
  // become empty.
  Calc_Writer w;
  Write_Pipe_Flow_File(w, Sample());
  std::string bytes = w.Bytes();
  size_t cut = 0;
  // Leaves cut just past the 32nd line end, so the shortened file stops on a line boundary and not
  // inside a number.
  for (int i = 0; i < 32; ++i) cut = bytes.find("\r\n", cut) + 2;
  Gas_Record gas;
  gas.Specific_Gravity = 0.65f;
  const Pipe_Flow_File f = Read_Pipe_Flow_File(bytes.substr(0, cut), gas, {});
  EXPECT_EQ(f.Signature, "KX52_CLC");
  EXPECT_EQ(f.Decimals.size(), 28u);
  EXPECT_TRUE(f.Values.empty());
  EXPECT_FALSE(f.Pipe);
  EXPECT_FALSE(f.Unknown_Index);
  ASSERT_TRUE(f.Components);
  EXPECT_TRUE(f.Components->empty());
  EXPECT_EQ(f.Gas->Specific_Gravity, 0.65f);  // the screen's record as it was
  EXPECT_EQ(f.Notes, "");

  // A bad number, or one beyond the range of the Single the field holds (it would be an
  // infinity), is skipped and the next item still lands in its place.
  for (const std::string item : {"abc", "1E+300"}) {
    std::string bad = w.Bytes();
    // The line ends on both sides make this match a whole line; the replacement puts them back, so
    // the number of lines and the place of later items stay the same.
    const size_t at = bad.find("\r\n1.5\r\n");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 7, "\r\n" + item + "\r\n");
    const Pipe_Flow_File g = Read_Pipe_Flow_File(bad, Gas_Record{}, {});
    // The bad item leaves no entry at all, rather than a zero that would pass for a value read.
    EXPECT_EQ(g.Values.count(1), 0u) << item;
    EXPECT_FLOAT_EQ(static_cast<float>(g.Values.at(2).Value), 0.95f);
    EXPECT_EQ(g.Pipe, "4 STD");
  }

  // A signature with a trailing blank is taken as the first item; anything else reads nothing.
  EXPECT_EQ(Read_Pipe_Flow_File("KX52_CLC \r\n", Gas_Record{}, {}).Signature, "KX52_CLC");
  EXPECT_EQ(Read_Pipe_Flow_File("KX99_CLC\r\n 106 \r\n", Gas_Record{}, {}).Signature, "");
  EXPECT_EQ(Read_Pipe_Flow_File("", Gas_Record{}, {}).Signature, "");
  // The check itself compares the text exactly, so it refuses the trailing blank that the reader
  // accepts above.
  EXPECT_FALSE(Is_Pipe_Flow_Signature("KX52_CLC "));
}

TEST(PipeFlowFile, LayoutsFiftyOneAndFifty) {
  const Pipe_Flow_File f51 = Read_Fixture("kx51.clc");
  EXPECT_EQ(f51.Signature, "KX51_CLC");
  EXPECT_FALSE(f51.Older);
  EXPECT_EQ(f51.Eq_Code, 4);
  EXPECT_EQ(f51.Checks.size(), 2u);  // the single-size box keeps its state
  EXPECT_EQ(f51.Checks.at(0), 1);
  EXPECT_EQ(f51.Unknown_Index, 6);
  EXPECT_EQ(f51.Components->size(), 2u);
  EXPECT_EQ(f51.Gas->Patm_Method, 3);
  EXPECT_EQ(f51.Reviewed_By, "Reviewed");
  EXPECT_EQ(f51.Notes, "Note line 1\r\nNote line 2");
  EXPECT_EQ(f51.Values.count(11), 0u);  // an empty number line is skipped

  const Pipe_Flow_File f50 = Read_Fixture("kx50.clc");
  EXPECT_EQ(f50.Eq_Code, 4);  // "Weymouth"
  EXPECT_EQ(f50.Checks.at(1), 1);
  EXPECT_EQ(f50.Title, "Title A");
}

TEST(PipeFlowFile, LayoutsForty) {
  Gas_Record gas;
  gas.Base_Pressure = 14.65f;
  gas.Patm_Method = 5;
  const Pipe_Flow_File f = Read_Fixture("kx41.clc", gas);
  EXPECT_TRUE(f.Older);
  EXPECT_EQ(f.Decimals.size(), 25u);
  EXPECT_EQ(f.Values.at(1).Decimals_Entry, 0);  // formatted one entry below its field
  // The fixture's values equal their own field numbers, so a value that landed in the wrong field
  // would show at once.
  EXPECT_EQ(f.Values.at(14).Value, 14);
  EXPECT_EQ(f.Values.at(11).Value, 11);
  // The distance from field to entry is not constant: 1 goes to 0, 11 to 13 and 18 to 24, so no
  // single offset can replace the mapping.
  EXPECT_EQ(f.Values.at(11).Decimals_Entry, 13);
  EXPECT_EQ(f.Values.at(18).Value, 18);
  EXPECT_EQ(f.Values.at(18).Decimals_Entry, 24);
  EXPECT_EQ(f.Eq_Code, 6);
  EXPECT_EQ(f.ZF_Method, 3);  // "AGA8-92-Gross-2"
  EXPECT_FALSE(f.Gas);        // the rest of the record stays the screen's
  EXPECT_EQ(f.Units.at(12), "Inches");
  EXPECT_EQ(f.Sizing_Group, "Group-2");
  EXPECT_EQ(f.Unknown_Index, 4);
  EXPECT_EQ(*f.Components, (std::vector<std::string>{"F: 90 ELL  Qty: 1", "F: TEE  Qty: 1"}));
  EXPECT_EQ(f.Title, "Old title");
  EXPECT_EQ(f.Notes, "old note");

  const Pipe_Flow_File g = Read_Fixture("kx40.clc");
  EXPECT_EQ(g.Decimals.size(), 21u);
  // kx40 gives no value 15 and four decimals fewer than kx41, so the two fixtures cannot share one
  // set of expectations.
  EXPECT_EQ(g.Values.count(15), 0u);
  EXPECT_EQ(g.Values.at(12).Value, 12);
  EXPECT_EQ(g.Pipe, "4 STD");
  EXPECT_EQ(g.Components->size(), 2u);
}

TEST(PipeFlowFile, LayoutsThirtyAndTwenty) {
  // Holds what differs between the three fixtures; the expectations written out in the loop are
  // common to them.
  struct Row {
    const char* file;
    int unknown;
    int zf;
    bool velocity_unit;
  };
  for (Row row : {Row{"kx31.clc", 5, 8, true}, Row{"kx30.clc", 5, 8, false}, Row{"kx20.clc", 6, 5, false}}) {
    const Pipe_Flow_File f = Read_Fixture(row.file);
    EXPECT_TRUE(f.Older) << row.file;
    EXPECT_TRUE(f.Decimals.empty());
    EXPECT_EQ(f.Values.size(), 10u);
    EXPECT_EQ(f.Eq_Code, 3);
    EXPECT_EQ(f.Unknown_Index, row.unknown) << row.file;
    EXPECT_EQ(f.ZF_Method, row.zf) << row.file;
    EXPECT_EQ(f.Units.count(100), row.velocity_unit ? 1u : 0u);
    EXPECT_EQ(f.Title, "Oldest title");
    EXPECT_EQ(f.Notes, "n1\r\nn2");
    ASSERT_TRUE(f.Components);
    // The list is set but empty, whereas the heat method below is not set at all; code using the
    // result can tell the two apart.
    EXPECT_TRUE(f.Components->empty());
    EXPECT_FALSE(f.Heat_Method);
  }
}

}  // namespace
}  // namespace kx
