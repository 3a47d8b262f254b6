// The dual relief station's files: the golden "KX51_RVV" round trip and what it puts on the
// screen, the lines of a filled station, the older "KX50_RVV", a stored mode of no entry, the
// changed mark and the file path through Open, Save and a cancelled dialog, a failed save, the
// last inputs.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "stations/engine/dual_relief_file.h"
#include "stations/screens/design_grid.h"
#include "stations/ui/dual_relief_support.h"
#include "stations/ui/file_lines.h"
#include "stations/engine/dual_relief_calc.h"

namespace kx {
namespace {

using test::Joined;
using test::Lines_Of;

// Drives the dual relief screen through its files and compares what it writes with stored or
// expected lines. Stations go in through Read_Calc_File or the Open command and are checked in the
// boxes, lists and design grids; File_Bytes, Save_Calc_File and the Save command bring them out
// again. The two commands ask for a file in a dialog, so Choose or Cancel_Dialog has to queue the
// answer before Run_Command. Where a second screen is opened, its values have come through a file
// and not from the first screen.
class Dual_Relief_Files : public test::Dual_Relief_Test {
 protected:
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static std::vector<std::string> Entries(const QListWidget* l) {
    std::vector<std::string> out;
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
  }
  // The open dialog answered with a file, or cancelled.
  void Choose(const std::string& path) {
    // The path is captured by copy because the answer runs later, when the dialog opens, and the
    // caller's string may be a temporary that is gone by then. The next dialog must be the file
    // dialog, as the cast does not check.
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  }
  void Cancel_Dialog() {
    dialogs.Answer([](QDialog&) { return int(QDialog::Rejected); });
  }
};

TEST_F(Dual_Relief_Files, GoldenFileRoundTrip) {
  using namespace dual_rlf;
  // A dual relief station file as the program has always written it: opened and saved again,
  // it is the same to the byte but for the revision line.
  CalcRegRlfRlf* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.rvv")));
  std::vector<std::string> golden = Lines_Of(test::Read_Bytes(Fixture("kx51.rvv")));
  // Index 1 is the second line, the revision; a save writes the current one, so the expected text
  // takes it too.
  golden[1] = Title_Revision;
  const std::vector<std::string> saved = Lines_Of(s->File_Bytes());
  // A difference in length stops the test here, before the loop could index past the end of the
  // saved lines.
  ASSERT_EQ(saved.size(), golden.size());
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(saved[i], golden[i]) << "line " << i + 1;
  // What the lines put on the screen.
  EXPECT_EQ(Text(s, 0), "0.950");
  EXPECT_EQ(Text(s, 2), "125.0") << "with its own decimals";
  EXPECT_EQ(Text(s, 11), "04/01/2010");
  EXPECT_EQ(Text(s, 16), "Main St, \"North\"") << "a quoted text with quotes comes back whole";
  EXPECT_EQ(Text(s, 33), "65") << "the second branch as stored";
  EXPECT_EQ(Text(s, 36), "5");
  EXPECT_EQ(Text(s, 42), "10");
  EXPECT_EQ(Text(s, 800), "rvv-7, rev 2.pdf");
  EXPECT_EQ(s->Design(0)->Cell(1, 1), "1,000");
  EXPECT_EQ(s->Design(0)->Cell(2, 2), "125");
  EXPECT_EQ(s->Design(1)->Cell(1, 2), "0.720");
  EXPECT_EQ(s->Design(1)->Row_Data(1), 52000);
  EXPECT_EQ(s->Design(1)->Cell(15, 3), "Gauge line, 1/2 in");
  EXPECT_EQ(s->LST(Style)->currentData().toInt(), 1);
  EXPECT_EQ(s->DAT_LST(Relief_Code)->currentText(), "RLF-1");
  EXPECT_EQ(Text(s, 109), "88.500");
  EXPECT_EQ(s->DAT_LST(Relief_2_Code)->currentText(), "RLF-2");
  EXPECT_EQ(Text(s, 148), "0.785") << "the area in the restored unit";
  EXPECT_EQ(s->DAT_LST(Valve_Count)->currentText(), "2");
  EXPECT_EQ(s->DAT_LST(Valve_Count_2)->currentText(), "1");
  EXPECT_EQ(Text(s, 102), "456.700") << "the failed mode's wide-open factor";
  EXPECT_TRUE(s->CK(Stack_To_Atmosphere)->isChecked());
  EXPECT_FALSE(s->CK(Stack_2_To_Atmosphere)->isChecked());
  EXPECT_TRUE(s->CK(Matching)->isChecked());
  EXPECT_EQ(Entries(s->COMP(Intermediate_Piping)), (std::vector<std::string>{"P: int 1  L: 10 Feet", "F: Elbow  Qty: 2"}));
  EXPECT_TRUE(Entries(s->COMP(Outlet_Piping)).empty());
  EXPECT_EQ(Entries(s->COMP(Stack_2_Piping)), std::vector<std::string>{"P: stack 2  L: 10 Feet"});
  // The line break and the comma belong to the notes, so neither may end the text when it is read.
  EXPECT_EQ(s->Notes.Notes_Text, "Line one\r\nLine two, with a comma");
  // Opening a file does not calculate, although boxes 102, 109 and 148 already show values.
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Dual_Relief_Files, TheLinesOfAFilledStation) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  s->DAT(Supply_Efficiency)->setText("0.95");
  s->DAT(Previous_Review)->setText("04/01/2010");
  s->DAT(Relief_2_Set_Pressure)->setText("");
  s->CK(Stack_To_Atmosphere)->setChecked(true);
  s->CK(Stack_2_To_Atmosphere)->setChecked(false);
  s->DAT(Stack_2_Set_Outlet)->setText("7.25");
  s->Design(1)->Set_Cell(1, 2, "0.72");
  s->Design(1)->Set_Cell(2, 2, "0");
  s->COMP(Intermediate_Piping)->addItem("P: int 1  L: 10 Feet");
  const std::vector<std::string> lines = Lines_Of(s->File_Bytes());
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "KX51_RVV"}, {2, Title_Revision}, {3, " 170 "}, {4, " 42 "}, {5, " 3 "}, {118, " 3 "},
      {119, ".95"},    {130, "\"04/01/2010\""}, {131, "0"},  // an empty number is saved as 0
      {144, "0"},      {146, "7.25"},
      {166, "-1 "},    {167, " 0 "}, {168, "P: int 1  L: 10 Feet"}, {169, "-1 "}, {170, "-1 "}, {171, "-1 "}, {172, "-1 "},
      {173, " 1 "},    {174, " 0 "}, {175, "-1 "}};  // no mode chosen
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[static_cast<size_t>(line - 1)], text) << "line " << line;
  const std::string path = dir.File("files/filled.rvv");
  ASSERT_TRUE(s->Save_Calc_File(path));
  // The first screen still holds what was typed, so the file is read into another one.
  CalcRegRlfRlf* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(Text(t, 12), "0.000") << "an empty number comes back as 0 with its decimals";
  EXPECT_EQ(Text(t, 33), "0") << "the second branch's empty number as the bare 0";
  EXPECT_EQ(Text(t, 42), "7.25");
  EXPECT_EQ(t->Design(1)->Cell(1, 2), "0.720");
  EXPECT_EQ(t->Design(1)->Cell(2, 2), "") << "a design factor of 0 comes back empty";
  EXPECT_EQ(Entries(t->COMP(Intermediate_Piping)), std::vector<std::string>{"P: int 1  L: 10 Feet"});
  EXPECT_EQ(t->COMP(Supply_Piping)->count(), 0);
}

TEST_F(Dual_Relief_Files, TheOlderLayoutKeepsThePreviousReview) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  // Typed before the file is opened, so that a box wrongly cleared by the older layout would show.
  s->DAT(Previous_Review)->setText("03/03/2003");
  Choose(Fixture("kx50.rvv"));
  s->Run_Command(Command::Open);
  EXPECT_EQ(s->Calc_File_Path, Fixture("kx50.rvv"));
  EXPECT_EQ(Text(s, 11), "03/03/2003") << "the layout has no previous review";
  EXPECT_EQ(Text(s, 12), "150.000");
  EXPECT_EQ(Text(s, 33), "65");
  EXPECT_EQ(s->DAT_LST(Relief_2_Code)->currentText(), "RLF-2");
  const std::vector<std::string> lines = Lines_Of(s->File_Bytes());
  EXPECT_EQ(lines[0], "KX51_RVV");
  EXPECT_EQ(lines[129], "\"03/03/2003\"");
}

TEST_F(Dual_Relief_Files, AStoredModeOfNoEntryIsNormal) {
  using namespace dual_rlf;
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(Fixture("kx51.rvv")));
  ASSERT_EQ(lines[179], " 1 ");  // the operating mode
  lines[179] = " 7 ";
  const std::string path = dir.File("files/mode7.rvv");
  test::Write_Bytes(path, Joined(lines));
  CalcRegRlfRlf* s = Open();
  // A mode without an entry does not make the file unreadable; the read succeeds and the list
  // falls back to the normal mode.
  ASSERT_TRUE(s->Read_Calc_File(path));
  EXPECT_EQ(s->LST(Style)->currentText(), "Normal - Regulator Controlling Normally, Relief Valve Closed");
}

TEST_F(Dual_Relief_Files, OpenAndSaveClearTheChangedMarkAndACancelKeepsThePath) {
  using namespace dual_rlf;
  CalcRegRlfRlf* s = Open();
  Choose(Fixture("kx51.rvv"));
  s->Run_Command(Command::Open);
  // Filling the boxes from a file does not count as a change by the user.
  EXPECT_FALSE(s->Inputs_Changed);
  // Its own name, not the single relief valve station's, beside the file's path.
  EXPECT_EQ(s->windowTitle().toStdString(), "Regulator & Dual Relief Valve System - " + Fixture("kx51.rvv") + "...");
  s->Select_Tab(Supply_Page);
  QTest::keyClicks(s->DAT(Temperature), "1");
  EXPECT_TRUE(s->Inputs_Changed);
  // repaint paints at once and processEvents delivers what is still queued, so both kinds of
  // painting are over before the mark is checked again.
  s->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(s->Inputs_Changed) << "a paint does not forget the change";
  // A cancelled dialog leaves the file, and Close still offers to save it.
  Cancel_Dialog();
  s->Run_Command(Command::Save);
  EXPECT_EQ(s->Calc_File_Path, Fixture("kx51.rvv"));
  // The save goes to a new path in the temporary folder, which leaves the fixture as it is and
  // shows that the screen takes over the path just saved.
  const std::string path = dir.File("files/saved.rvv");
  Choose(path);
  s->Run_Command(Command::Save);
  EXPECT_EQ(s->Calc_File_Path, path);
  EXPECT_FALSE(s->Inputs_Changed);
  EXPECT_EQ(Lines_Of(test::Read_Bytes(path))[0], "KX51_RVV");
}

TEST_F(Dual_Relief_Files, LastInputsAndAFailedSave) {
  using namespace dual_rlf;
  CalcRegRlfRlf* a = Open();
  a->DAT(Relief_2_Set_Pressure)->setText("66");
  a->Design(0)->Set_Cell(1, 2, "5000");
  // Closing is what writes the inputs to the ini file, in the same layout as a saved station; the
  // next screen opened reads them back.
  a->close();
  QApplication::processEvents();
  const std::string ini = Folders().Ini_Dir + "CalcRegRlfRlf.ini";
  ASSERT_TRUE(std::filesystem::exists(ini));
  EXPECT_EQ(Lines_Of(test::Read_Bytes(ini))[0], "KX51_RVV");
  CalcRegRlfRlf* b = Open();
  EXPECT_EQ(Text(b, 33), "66");
  EXPECT_EQ(b->Design(0)->Cell(1, 2), "5000");
  // A file that cannot be written is said to be so, and the old one is where it was.
  const std::string path = dir.File("files/old.rvv");
  ASSERT_TRUE(b->Save_Calc_File(path));
  // Kept to compare with afterwards: a failed save must not leave the old file cut short or half
  // written.
  const std::string before = test::Read_Bytes(path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  // Makes the station differ from the file, so a write that went through after all would show in
  // the comparison.
  b->DAT(Station_Id)->setText("Changed");
  b->Calc_File_Path = path;
  Choose(path);
  b->Run_Command(Command::Save);
  // Write permission comes back before the checks, because a failed ASSERT leaves the test at once
  // and would skip it.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Error Saving " + path + " - The File Is Read-Only Or Belongs To Another User...");
  EXPECT_EQ(test::Read_Bytes(path), before);
  // The change is still unsaved, so the mark stays on after the failure.
  EXPECT_TRUE(b->Inputs_Changed);
}

}  // namespace
}  // namespace kx
