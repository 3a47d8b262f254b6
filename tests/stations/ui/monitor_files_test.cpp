// The monitor station's files: the current layout line by line and its golden round trip,
// decimals bounds larger than its own, and every older version with what it keeps, fills in
// and derives; the last inputs; a save that cannot be written.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_files.h"
#include "stations/ui/file_lines.h"
#include "stations/ui/monitor_support.h"
#include "stations/ui/no_style_kept.h"

namespace kx {
namespace {

using test::Joined;
using test::Lines_Of;

class Monitor_Files : public test::Monitor_Test {
 protected:
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static std::string List(const QComboBox* c) { return c->currentText().toStdString(); }
  static std::vector<std::string> Entries(const QListWidget* l) {
    std::vector<std::string> out;
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
  }
  // A monitor station with one entry in each component list and a one-line note.
  void Fill(CalcMonitor* s) {
    for (int dat : {0, 2, 3, 4, 7, 9, 10, 11, 21, 22, 23, 24, 26, 29})
      s->DAT(dat)->setText(QString::number(dat + 1) + ".5");
    s->DAT(monitor::Supply_Efficiency)->setText("95%");
    s->DAT(monitor::Temperature)->setText("");
    s->DAT(monitor::Previous_Review)->setText("04/01/2010");
    s->DAT(monitor::Station_Id)->setText("MON-9");
    s->DAT(monitor::Station_Description)->setText("Hill, North Gate  ");
    s->DAT(monitor::Drawing)->setText("mon-9, rev 2.pdf");
    for (auto [list, unit] : {std::pair{0, "Decimal"}, {2, "Psi"}, {3, "Feet"}, {4, "Fahrenheit"}, {7, "Psi"},
                              {9, "Psi"}, {10, "Psi"}, {11, "Cfh"}, {139, "Feet/sec"}})
      Pick(s->UNIT_LST(list), unit);
    Select_By_Item_Data(s->DAT_LST(monitor::Supply_Equation), 4);
    Select_By_Item_Data(s->DAT_LST(monitor::Downstream_Equation), 1);
    Select_By_Item_Data(s->DAT_LST(monitor::Intermediate_Equation), 6);
    Select_By_Item_Data(s->DAT_LST(monitor::Configuration_List), 2);
    Pick(s->DAT_LST(monitor::Upstream_Regulator), "REG-A");
    Pick(s->DAT_LST(monitor::Downstream_Regulator), "REG-B");
    for (int c = 0; c <= 3; ++c) s->COMP(c)->addItem(QString("P: pipe %1, sch 40").arg(c));
    Select_By_Item_Data(s->LST(monitor::Style_List), 1);
    Select_By_Item_Data(s->LST(monitor::Min_Diff_Location), 1);
    s->CK(monitor::Include_In_Matching)->setChecked(true);
    s->Design(0)->Set_Cell(1, 1, "1,000");
    s->Design(0)->Set_Cell(1, 2, "5000");
    s->Design(1)->Set_Cell(1, 2, "0.72");
    s->Design(1)->Set_Cell(1, 3, "API 5L - Grade X52");
    s->Design(1)->Set_Row_Data(1, 52000);
    s->Notes = {"Monitor 9", "P-9", "A. Engineer", "B. Reviewer", "One line"};
  }
};

TEST_F(Monitor_Files, CurrentLayoutLineByLine) {
  CalcMonitor* s = Open();
  Fill(s);
  const std::vector<std::string> lines = Lines_Of(s->File_Bytes());
  ASSERT_EQ(lines.size(), 213u) << "one entry in each list and a one-line note";
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "KX55_MON"}, {2, Title_Revision}, {3, " 154 "}, {4, " 30 "}, {5, " 3 "}, {90, " 3 "},
      {91, ".95"},  // "95%" saved as its fraction
      {92, "04/01/2010"}, {93, "3.5"}, {95, "0"},  // an empty input is saved as 0
      {100, "MON-9"}, {101, "Hill, North Gate"}, {114, "Decimal"}, {116, "Feet"}, {122, "Feet/sec"},
      {123, " 4 "}, {124, "REG-A"}, {125, " 2 "}, {126, "REG-B"}, {127, " 1 "}, {128, " 6 "},
      {129, " 0 "}, {130, "P: pipe 0, sch 40"}, {135, " 0 "}, {136, "P: pipe 3, sch 40"},
      {137, " 0 "},  // the capacity basis of a new screen
      {138, " 1 "}, {139, " 1 "}, {155, "0.72"}, {156, "API 5L - Grade X52"}, {157, " 52000 "}, {160, "-1 "},
      {191, "[/MATCH_VALUES]"}, {192, " 1 "}, {193, "1,000"}, {194, "5000"}, {195, "Cfh"}, {198, "Psi"},
      {201, "Psi"}, {206, "Hill, North Gate"}, {207, "mon-9, rev 2.pdf"}, {208, "[MATCH_VALUES/]"},
      {209, "Monitor 9"}, {212, "B. Reviewer"}, {213, "One line"}};
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[static_cast<size_t>(line - 1)], text) << "line " << line;
  // An empty list is the one line "-1 ".
  for (int c = 0; c <= 3; ++c) s->COMP(c)->clear();
  const std::vector<std::string> empty = Lines_Of(s->File_Bytes());
  ASSERT_EQ(empty.size(), 209u);
  for (int at : {128, 129, 130, 131}) EXPECT_EQ(empty[static_cast<size_t>(at)], "-1 ") << at;
  // Read back: the empty input shows 0 in its format.
  const std::string path = dir.File("files/mon9.mon");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcMonitor* t = Open();
  ASSERT_TRUE(Get_KX55(*t, path));
  EXPECT_EQ(Text(t, 4), "0.000");
  EXPECT_EQ(Text(t, 0), "0.950");
  EXPECT_EQ(t->Calc_File_Path, "") << "the reader leaves the path to Open";
}

// A new station saved as it stands (no equation, configuration or location chosen: "-1 ")
// opened on a filled one shows nothing chosen again and saves the same bytes.
TEST_F(Monitor_Files, ANewStationSavedReopensAsItWasSaved) {
  const std::string fresh = dir.File("files/fresh.mon");
  ASSERT_TRUE(Open()->Save_Calc_File(fresh));
  CalcMonitor* t = Open();
  Fill(t);
  ASSERT_TRUE(t->Read_Calc_File(fresh));
  const std::string again = dir.File("files/again.mon");
  ASSERT_TRUE(t->Save_Calc_File(again));
  const std::vector<std::string> want = Lines_Of(test::Read_Bytes(fresh)), got = Lines_Of(test::Read_Bytes(again));
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  for (int line : {123, 125, 127, 128}) EXPECT_EQ(want[static_cast<size_t>(line - 1)], "-1 ") << line;
}

TEST_F(Monitor_Files, GoldenFileRoundTrip) {
  using namespace monitor;
  // A monitor station file as the program has always written it: opened and saved again, it
  // is the same to the byte but for the revision line.
  CalcMonitor* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx55.mon")));
  std::vector<std::string> golden = Lines_Of(test::Read_Bytes(Fixture("kx55.mon")));
  golden[1] = Title_Revision;
  const std::vector<std::string> saved = Lines_Of(s->File_Bytes());
  ASSERT_EQ(saved.size(), golden.size());
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(saved[i], golden[i]) << "line " << i + 1;
  // What the lines put on the screen, the texts with commas whole.
  EXPECT_EQ(Text(s, Supply_Efficiency), "0.95");
  EXPECT_EQ(Text(s, Inlet_Pressure), "100.0");
  EXPECT_EQ(Text(s, Required_Flow), "250000");
  EXPECT_EQ(Text(s, Station_Description), "North, Gate Monitor");
  EXPECT_EQ(Text(s, 800), "mon-7, rev 2.pdf");
  EXPECT_EQ(Text(s, Monitor_Capacity_Basis), "120");
  EXPECT_EQ(s->Design(0)->Cell(1, 1), "1,000");
  EXPECT_EQ(s->Design(1)->Cell(1, 2), "0.72");
  EXPECT_EQ(s->Design(1)->Row_Data(3), 720);
  EXPECT_EQ(s->DAT_LST(Configuration_List)->currentData().toInt(), 1);
  EXPECT_EQ(s->DAT(Up_Rated_Factor)->text(), "123.400") << "the regulator's rated factor follows the pick";
  EXPECT_EQ(s->DAT(Dn_Rated_Factor)->text(), "250.000");
  EXPECT_EQ(List(s->LST(Min_Diff_Location)), "Downstream");
  EXPECT_EQ(Entries(s->COMP(Outlet_List)), (std::vector<std::string>{"P: 2 STD  L: 10 Feet", "F: Elbow  Qty: 2"}));
  EXPECT_TRUE(Entries(s->COMP(Downstream_List)).empty());
  EXPECT_EQ(s->Notes.Notes_Text, "Line one, with a comma");
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Monitor_Files, LargerDecimalsBoundsAreReadWhole) {
  using namespace monitor;
  const std::vector<std::string> golden = Lines_Of(test::Read_Bytes(Fixture("kx55.mon")));
  for (int bound : {200, 250}) {
    SCOPED_TRACE(bound);
    std::vector<std::string> lines = golden;
    lines[2] = " " + std::to_string(bound) + " ";
    lines.insert(lines.begin() + 90, static_cast<size_t>(bound - 154), " 5 ");
    const std::string path = dir.File("files/bound.mon");
    test::Write_Bytes(path, Joined(lines));
    CalcMonitor* s = Open();
    ASSERT_TRUE(s->Read_Calc_File(path));
    EXPECT_EQ(s->Field_Decimals.size(), static_cast<size_t>(bound) + 1);
    EXPECT_EQ(s->Field_Decimals[static_cast<size_t>(bound)], 5);
    EXPECT_EQ(s->Field_Decimals[60], 0) << "an entry the file does not supply";
    EXPECT_EQ(Text(s, Supply_Efficiency), "0.95");
    EXPECT_EQ(Text(s, 800), "mon-7, rev 2.pdf");
    EXPECT_EQ(s->Notes.Calc_Title, "Monitor 7");
    const std::vector<std::string> again = Lines_Of(s->File_Bytes());
    EXPECT_EQ(again[2], " 154 ");
    EXPECT_EQ(again.size(), 213u);
  }
  // A negative bound is damage: the screen keeps what it showed.
  std::vector<std::string> bad = golden;
  bad[2] = "-5 ";
  test::Write_Bytes(dir.File("files/bad.mon"), Joined(bad));
  CalcMonitor* s = Open();
  s->DAT(Station_Id)->setText("Kept");
  EXPECT_TRUE(s->Read_Calc_File(dir.File("files/bad.mon")));
  EXPECT_EQ(Text(s, Station_Id), "Kept");
  EXPECT_EQ(s->Field_Decimals.size(), 155u);
}

TEST_F(Monitor_Files, VersionsFiveTwoToFiveFour) {
  using namespace monitor;
  // 5.4: no previous review, which stays; texts without their blanks at both ends.
  CalcMonitor* a = Open();
  a->DAT(Previous_Review)->setText("12/31/1999");
  EXPECT_EQ(Lines_Of(test::Read_Bytes(Fixture("kx54.mon"))).size(), 212u);
  ASSERT_TRUE(a->Read_Calc_File(Fixture("kx54.mon")));
  EXPECT_EQ(Text(a, 1), "12/31/1999");
  EXPECT_EQ(Text(a, 15), "District 4");
  EXPECT_EQ(Text(a, 14), "North, Gate Monitor");
  EXPECT_EQ(List(a->LST(Min_Diff_Location)), "Downstream");
  EXPECT_EQ(Text(a, 800), "mon-7, rev 2.pdf");
  // 5.3: no minimum differential location: "Intermediate".
  CalcMonitor* b = Open();
  ASSERT_TRUE(b->Read_Calc_File(Fixture("kx53.mon")));
  EXPECT_EQ(List(b->LST(Min_Diff_Location)), "Intermediate");
  // 5.2: the equations by name, exactly as the name table has them.
  CalcMonitor* c = Open();
  ASSERT_TRUE(c->Read_Calc_File(Fixture("kx52.mon")));
  EXPECT_EQ(c->DAT_LST(Supply_Equation)->currentData().toInt(), 4);
  EXPECT_EQ(c->DAT_LST(Downstream_Equation)->currentData().toInt(), 1);
  EXPECT_EQ(c->DAT_LST(Intermediate_Equation)->currentData().toInt(), 6);
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(Fixture("kx52.mon")));
  ASSERT_EQ(lines[121], "Weymouth");
  lines[121] = "weymouth";
  test::Write_Bytes(dir.File("files/lower.mon"), Joined(lines));
  ASSERT_TRUE(c->Read_Calc_File(dir.File("files/lower.mon")));
  EXPECT_EQ(c->DAT_LST(Supply_Equation)->currentIndex(), 0) << "a name in another letter case is the first equation";
  // Saved, each is the current station: the golden file but for what its layout lacks.
  std::vector<std::string> golden = Lines_Of(test::Read_Bytes(Fixture("kx55.mon")));
  golden[1] = Title_Revision;
  golden[91] = "12/31/1999";
  EXPECT_EQ(Lines_Of(a->File_Bytes()), golden);
}

TEST_F(Monitor_Files, VersionFiveZeroKeepsWhatItLacks) {
  using namespace monitor;
  EXPECT_EQ(Lines_Of(test::Read_Bytes(Fixture("kx50.mon"))).size(), 157u);
  CalcMonitor* s = Open();
  s->DAT(Previous_Review)->setText("12/31/1999");
  s->CK(Include_In_Matching)->setChecked(true);
  s->DAT(Drawing)->setText("kept.pdf");
  s->Design(0)->Set_Cell(2, 2, "175");
  s->Design(1)->Set_Cell(2, 3, "ASTM D2513 - HDPE");
  s->Design(1)->Set_Row_Data(2, 1600);
  Select_By_Item_Data(s->LST(Min_Diff_Location), 1);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.mon")));
  EXPECT_EQ(Text(s, Previous_Review), "12/31/1999");
  EXPECT_TRUE(s->CK(Include_In_Matching)->isChecked());
  EXPECT_EQ(Text(s, 800), "kept.pdf");
  EXPECT_EQ(s->Design(0)->Cell(2, 2), "175");
  EXPECT_EQ(s->Design(1)->Row_Data(2), 1600);
  EXPECT_EQ(List(s->LST(Min_Diff_Location)), "Intermediate");
  EXPECT_EQ(s->DAT_LST(Supply_Equation)->currentData().toInt(), 4);
  EXPECT_EQ(Text(s, District_Id), "District 4");
  EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.73f);
  EXPECT_EQ(s->Notes.Calc_Title, "Monitor 7");
  EXPECT_EQ(s->Notes.Notes_Text, "Line one, with a comma");
  // 5.1 has the same layout.
  CalcMonitor* t = Open();
  t->DAT(Previous_Review)->setText("12/31/1999");
  t->CK(Include_In_Matching)->setChecked(true);
  t->DAT(Drawing)->setText("kept.pdf");
  t->Design(0)->Set_Cell(2, 2, "175");
  t->Design(1)->Set_Cell(2, 3, "ASTM D2513 - HDPE");
  t->Design(1)->Set_Row_Data(2, 1600);
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx51.mon")));
  EXPECT_EQ(t->File_Bytes(), s->File_Bytes());
}

TEST_F(Monitor_Files, VersionFourDirectReaders) {
  using namespace monitor;
  struct Case {
    const char* file;
    int configuration;
    bool texts;
  };
  for (const Case& c : {Case{"kx40.mon", 1, false}, Case{"kx42.mon", 2, true}, Case{"kx43.mon", 1, true}}) {
    SCOPED_TRACE(c.file);
    CalcMonitor* s = Open();
    s->DAT(Station_Id)->setText("Kept");
    s->DAT(Reviewed_By)->setText("Kept");
    s->COMP(Downstream_List)->addItem("P: downstream");
    s->Notes.Project_ID = "P-kept";
    Select_By_Item_Data(s->LST(Style_List), 3);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.file)));
    EXPECT_EQ(s->LST(Style_List)->currentData().toInt(), 3) << "the style list keeps what it showed";
    EXPECT_EQ(s->Field_Decimals[0], 2);
    EXPECT_EQ(s->Field_Decimals[7], 1);
    EXPECT_EQ(s->Field_Decimals[101], 0);
    EXPECT_EQ(Text(s, Supply_Efficiency), "0.95");
    EXPECT_EQ(Text(s, Upstream_Set_Pressure), "45.0") << "position 13 with the decimals of DAT 7";
    EXPECT_EQ(Text(s, Monitor_Pressure), "45.0");
    EXPECT_EQ(Text(s, Downstream_Set_Pressure), "40.000");
    EXPECT_EQ(Text(s, Required_Flow), "250000.000");
    EXPECT_EQ(List(s->UNIT_LST(Monitor_Pressure)), List(s->UNIT_LST(Upstream_Set_Pressure)));
    EXPECT_EQ(List(s->UNIT_LST(Supply_Efficiency)), "Decimal");
    EXPECT_EQ(List(s->UNIT_LST(Downstream_Set_Pressure)), "kPa");
    EXPECT_TRUE(Entries(s->COMP(Downstream_List)).empty());
    EXPECT_EQ(Text(s, Supply_Compliance.maop), Text(s, Inlet_Pressure));
    EXPECT_EQ(Text(s, Intermediate_Compliance.maop), Text(s, Upstream_Set_Pressure));
    EXPECT_EQ(Text(s, Downstream_Compliance.maop), Text(s, Downstream_Set_Pressure));
    EXPECT_EQ(s->DAT_LST(Supply_Equation)->currentData().toInt(), 4) << "\"Weymouth\" with blanks after it";
    EXPECT_EQ(List(s->DAT_LST(Intermediate_Equation)), List(s->DAT_LST(Supply_Equation)));
    EXPECT_EQ(s->DAT_LST(Downstream_Equation)->currentData().toInt(), 1);
    EXPECT_EQ(s->DAT_LST(Configuration_List)->currentData().toInt(), c.configuration);
    EXPECT_EQ(List(s->DAT_LST(Upstream_Regulator)), "REG-A");
    EXPECT_EQ(Entries(s->COMP(Intermediate_List)), std::vector<std::string>{"F: old elbow  Qty: 1"});
    EXPECT_EQ(Entries(s->COMP(Outlet_List)), std::vector<std::string>{"p: lower outlet"});
    EXPECT_EQ(List(s->LST(Min_Diff_Location)), "Intermediate");
    EXPECT_EQ(Text(s, Reviewed_By), "");
    EXPECT_EQ(Text(s, Station_Id), c.texts ? "MON-4" : "");
    if (c.texts) {
      EXPECT_EQ(Text(s, District_Id), "District, Old");
    }
    EXPECT_EQ(s->Notes.Calc_Title, "Old Monitor");
    EXPECT_EQ(s->Notes.Project_ID, "P-kept");
    EXPECT_EQ(s->Notes.Notes_Text, "Notes of the old monitor.");
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_EQ(Text(s, Up_Inlet), "") << "the results it held are cleared";
    // A screen that showed no style keeps none, and its station saves and reopens so.
    test::Expect_No_Style_Kept([this] { return Open(); }, Fixture(c.file), dir.File("files/none.mon"));
  }
}

TEST_F(Monitor_Files, VersionFourClearingReaders) {
  using namespace monitor;
  struct Case {
    const char* file;
    int configuration;
    const char* set_pressure;  // DAT 7 afterwards
    const char* downstream;    // DAT 9 afterwards
    const char* downstream_unit;
  };
  // Stored: upstream set pressure 45 (Psi), downstream 40 (kPa).
  for (const Case& c : {Case{"kx41.mon", 0, "40.000", "40.000", "kPa"}, Case{"kx44.mon", 1, "45.000", "45.000", "Psi"}}) {
    SCOPED_TRACE(c.file);
    CalcMonitor* s = Open();
    s->DAT(Previous_Review)->setText("12/31/1999");
    s->DAT(Reviewed_By)->setText("Emptied");
    s->Notes.Project_ID = "P-emptied";
    Select_By_Item_Data(s->LST(Style_List), 2);
    s->Field_Decimals[0] = 4;
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.file)));
    EXPECT_EQ(s->Field_Decimals[0], 4) << "the inputs keep their decimals";
    EXPECT_EQ(s->Field_Decimals[101], 1);
    EXPECT_EQ(s->Field_Decimals[138], 1);
    EXPECT_EQ(s->Field_Decimals[105], 2);
    EXPECT_EQ(Text(s, Supply_Efficiency), "0.9500");
    EXPECT_EQ(Text(s, Monitor_Pressure), "45.000") << "the stored upstream set pressure";
    EXPECT_EQ(Text(s, Upstream_Set_Pressure), c.set_pressure);
    EXPECT_EQ(Text(s, Downstream_Set_Pressure), c.downstream);
    EXPECT_EQ(List(s->UNIT_LST(Downstream_Set_Pressure)), c.downstream_unit);
    EXPECT_EQ(List(s->UNIT_LST(Monitor_Pressure)), "Psi");
    EXPECT_EQ(Text(s, Supply_Compliance.maop), "100.000");
    EXPECT_EQ(Text(s, Intermediate_Compliance.maop), "100.000");
    EXPECT_EQ(Text(s, Downstream_Compliance.maop), "40.000") << "the stored downstream set pressure";
    EXPECT_EQ(Text(s, Outlet_Compliance.maop), "40.000");
    EXPECT_EQ(Text(s, Intermediate_Efficiency), Text(s, Supply_Efficiency));
    EXPECT_EQ(Text(s, Downstream_Efficiency), Text(s, Supply_Efficiency));
    EXPECT_EQ(Text(s, Previous_Review), "") << "emptied first";
    EXPECT_EQ(Text(s, Reviewed_By), "");
    EXPECT_EQ(s->Notes.Project_ID, "");
    EXPECT_EQ(s->LST(Style_List)->currentData().toInt(), 0);
    EXPECT_EQ(List(s->LST(Min_Diff_Location)), "Intermediate");
    EXPECT_EQ(Entries(s->COMP(Intermediate_List)), std::vector<std::string>{"F: old elbow  Qty: 1"});
    EXPECT_EQ(s->DAT(Up_Rated_Factor)->text(), "123.400");
    EXPECT_EQ(s->DAT(Dn_Rated_Factor)->text(), "250.000");
  }
  EXPECT_EQ(Lines_Of(test::Read_Bytes(Fixture("kx44.mon"))).size(), 77u);
}

TEST_F(Monitor_Files, LastInputsAndAFailedSave) {
  using namespace monitor;
  CalcMonitor* a = Open();
  Fill(a);
  a->close();  // Close from the frame writes the last inputs
  QApplication::processEvents();
  const std::string ini = Folders().Ini_Dir + "CalcMonitor.ini";
  ASSERT_TRUE(std::filesystem::exists(ini));
  EXPECT_EQ(Lines_Of(test::Read_Bytes(ini))[0], "KX55_MON");
  CalcMonitor* b = Open();
  EXPECT_EQ(Text(b, 800), "mon-9, rev 2.pdf");
  EXPECT_EQ(b->Design(0)->Cell(1, 2), "5000");
  // A file that cannot be written is said to be so, and the old one is where it was.
  const std::string path = dir.File("files/old.mon");
  ASSERT_TRUE(b->Save_Calc_File(path));
  const std::string before = test::Read_Bytes(path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  b->DAT(Station_Id)->setText("Changed");
  b->Calc_File_Path = path;
  dialogs.Answer([path](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
    return int(QDialog::Accepted);
  });
  b->Run_Command(Command::Save);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Error Saving " + path + " - The File Is Read-Only Or Belongs To Another User...");
  EXPECT_EQ(test::Read_Bytes(path), before);
  EXPECT_TRUE(b->Inputs_Changed);
}

}  // namespace
}  // namespace kx
