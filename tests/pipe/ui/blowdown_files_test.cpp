// Blowdown Time's older files as an engineer opens them: each version's file, opened on a new
// screen and on one filled with other values (stacks 2 and 3 in use, notes, another quantity),
// saved in the current version, gives the bytes stored in tests/pipe/fixtures/saved/ (the
// program's revision line left out); printed as it opened, its report reads as the text stored
// beside them (the date left out). KX_WRITE_SAVED=1 stores both after a deliberate change.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "pipe/engine/blowdown_calc.h"
#include "pipe/screens/blowdown_screen.h"
#include "report/ui/report_ui_support.h"
#include "support/print_command.h"
#include "support/open_screens.h"
#include "support/pipe_table.h"
#include "support/scripted_messenger.h"
#include "support/test_gas.h"
#include "support/test_paths.h"

namespace kx {
namespace {

std::string Fixtures() { return (std::filesystem::path(KX_TEST_DATA) / "fixtures").string() + "/"; }

class Blowdown_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[7] = 0;
    Pref_Options()[9] = 0;
    test::Use_Pipe_Table({test::Listed_Pipe("12 STL STD", "Steel - Carbon", "12", 12.75f, 0.375f),
                          test::Listed_Pipe("4 STL STD", "Steel - Carbon", "4", 4.5f, 0.237f)});
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  CalcBlowDown* Open() {
    auto* s = test::Open_Menu_Screen<CalcBlowDown>(open_, "mnuP", 12);
    Gas_Record& g = s->Screen_Gas_Record;
    test::Set_Test_Gas(g);
    // The units a new install's last inputs show, which no older version holds.
    Select_List_Text(s->UNIT_LST(blowdown::Stack_Diameter), "Inches");
    Select_List_Text(s->UNIT_LST(blowdown::Vented_Volume), "Mcf");
    return s;
  }
  // A screen with what no older version holds set otherwise: stacks 2 and 3, the final
  // pressure, elevation and temperature, the notes and another quantity.
  CalcBlowDown* Filled() {
    CalcBlowDown* s = Open();
    s->CK(blowdown::Stack2_In_Use)->setChecked(true);
    s->CK(blowdown::Stack3_In_Use)->setChecked(true);
    s->DAT_LST(blowdown::Stack2_Diameter)->setEditText("3.068");
    s->DAT_LST(blowdown::Stack3_Diameter)->setEditText("2.067");
    s->DAT(blowdown::Final_Pressure)->setText("20");
    s->DAT(blowdown::Elevation)->setText("500");
    s->DAT(blowdown::Temperature)->setText("45");
    s->COMP(blowdown::Segments)->addItem("P: 4 STL STD  L: 10 Feet");
    s->COMP(blowdown::Segments)->addItem("P: 12 STL STD  L: 2 Miles");
    s->Notes = {"A title", "P-1", "A. Engineer", "B. Reviewer", "Two\r\nlines"};
    s->Solve_For_Click(1);
    return s;
  }
  // Saves the screen and compares the bytes with the stored ones, then prints it and compares
  // the report's text.
  void Check(CalcBlowDown* s, const std::string& name) {
    SCOPED_TRACE(name);
    auto without_revision = [](std::string bytes) {
      const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
      return a == std::string::npos || b == std::string::npos ? bytes : bytes.erase(a + 2, b - a);
    };
    const std::string saved = dir.File("files/" + name);
    ASSERT_TRUE(s->Save_Calc_File(saved));
    const std::string expected = Fixtures() + "saved/" + name;
    const bool write = std::getenv("KX_WRITE_SAVED") != nullptr;
    if (write) test::Write_Bytes(expected, without_revision(test::Read_Bytes(saved)));
    EXPECT_EQ(without_revision(test::Read_Bytes(saved)), test::Read_Bytes(expected));
    // The same screen reopened from what it saved holds the same bytes.
    CalcBlowDown* t = Open();
    ASSERT_TRUE(t->Read_Calc_File(saved));
    const std::string again = dir.File("files/again." + name);
    ASSERT_TRUE(t->Save_Calc_File(again));
    EXPECT_EQ(without_revision(test::Read_Bytes(again)), without_revision(test::Read_Bytes(saved)));

    const std::string pdf = dir.File(name + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    messenger.Clear();
    test::Print_Command(s);
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    std::istringstream in(test::Pdf_Text(pdf, true));
    std::string text;
    for (std::string line; std::getline(in, line);)
      if (line.find("Date: ") == std::string::npos) text += line + "\n";
    const std::string report = expected + ".txt";
    if (write) test::Write_Bytes(report, text);
    EXPECT_EQ(text, test::Read_Bytes(report));
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Blowdown_Files, EveryOlderVersionSavesAndPrintsAsBefore) {
  for (const char* file : {"kx40.bld", "kx30.bld", "kx40_unmarked.bld", "kx40_short.bld", "kx30_stack.bld",
                           "kx30_choke.bld"}) {
    CalcBlowDown* s = Open();
    ASSERT_TRUE(s->Read_Calc_File(Fixtures() + file)) << file;
    Check(s, file);
    CalcBlowDown* f = Filled();
    ASSERT_TRUE(f->Read_Calc_File(Fixtures() + file)) << file;
    Check(f, std::string("over.") + file);
  }
}

// A quantity the older numbering has no label for is the quantity read, with no label marked,
// not beside the mark the screen showed before; the numbers a file holds beyond the decimals
// shown are kept (saved so, as every version's are); a file cut short opens as far as it goes
// and says it is damaged, and the screen does not take its name.
TEST_F(Blowdown_Files, OlderFilesKeepWhatTheyHoldAndSayWhenCutShort) {
  for (CalcBlowDown* s : {Open(), Filled()}) {
    ASSERT_TRUE(s->Read_Calc_File(Fixtures() + "kx40_unmarked.bld"));
    EXPECT_EQ(s->Solve_For_Index, 1);
    for (int calc : {0, 1, 2, 3, 8}) EXPECT_FALSE(s->CALC(calc)->font().underline()) << calc;
    EXPECT_FALSE(s->DAT(blowdown::Elapsed_Time)->isReadOnly());
    EXPECT_EQ(s->DAT(blowdown::Initial_Pressure)->text(), "150.3");
    EXPECT_EQ(s->DAT_LST(blowdown::Choke_Factor)->currentText(), "2.750");
    EXPECT_FALSE(s->CK(blowdown::Stack3_In_Use)->isEnabled());
    EXPECT_FALSE(s->DAT_LST(blowdown::Stack2_Diameter)->isEnabled());
    EXPECT_TRUE(s->Notes.Project_ID.empty());
  }
  CalcBlowDown* s = Open();
  const std::string path = dir.File("files/short.bld");
  test::Write_Bytes(path, test::Read_Bytes(Fixtures() + "kx40_short.bld"));
  messenger.Clear();
  EXPECT_FALSE(s->Open_Path(path));
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path));
  EXPECT_TRUE(s->Calc_File_Path.empty()) << s->Calc_File_Path;
  EXPECT_EQ(s->DAT(blowdown::Initial_Pressure)->text(), "200.00") << "the file is read as far as it goes";
  ASSERT_EQ(s->COMP(blowdown::Segments)->count(), 1);
  EXPECT_EQ(s->COMP(blowdown::Segments)->item(0)->text(), "P:   L: 5000.000 Feet");
}

}  // namespace
}  // namespace kx
