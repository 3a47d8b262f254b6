// The Station Calculator as an engineer uses it: a first start with no choices, the last
// inputs of a window closed without choices, the rows each choice shows, the pipes and symbols
// drawn, the base-conditions lock while it is open and Cancel keeping the last inputs.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "devices/screens/calc_station.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class Calc_Station_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  CalcStation* Open() {
    auto* s = qobject_cast<CalcStation*>(Find_By_Window_Name("CalcStation")->create());
    return test::Show_And_Keep(open_, s);
  }
  void Close(CalcStation* s) {
    s->Command_Button(Command::Close)->click();
    QApplication::processEvents();
  }
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  static bool Has(const std::vector<int>& pipes, int pipe) {
    return std::find(pipes.begin(), pipes.end(), pipe) != pipes.end();
  }
  std::string Last_Inputs() { return test::Read_Bytes(Folders().Ini_Dir + "CalcStation.ini"); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Calc_Station_Screen, FirstStartThenTheFirstEntriesOfAWindowClosedWithoutChoices) {
  CalcStation* s = Open();
  EXPECT_TRUE(Base_Cond_Screen_Open());
  EXPECT_EQ(s->LST(stc::Stages)->currentIndex(), -1);
  EXPECT_TRUE(s->LST(stc::Config_2_1)->isHidden());
  EXPECT_TRUE(s->LST(stc::Config_2_2)->isHidden());
  EXPECT_FALSE(s->LST(stc::Stage2_Runs_List)->isHidden());
  EXPECT_FALSE(s->LST(stc::Config_1_2)->isHidden());
  EXPECT_EQ(s->Schematic()->Pipes(), Station_Pipes(1, 1, 0));  // row 1: pipes 0 to 10
  EXPECT_TRUE(s->Schematic()->Symbols().empty());
  Close(s);
  EXPECT_FALSE(Base_Cond_Screen_Open());
  const std::string saved = Last_Inputs();
  EXPECT_EQ(saved.substr(0, 10), "KX50_STA\r\n");
  EXPECT_NE(saved.find("\r\n 106 \r\n 6 \r\n"), std::string::npos);
  // All eight codes -1: the next window picks the first entry of every list.
  CalcStation* t = Open();
  EXPECT_EQ(t->LST(stc::Stages)->currentText().toStdString(), "1");
  EXPECT_EQ(t->LST(stc::Config_1_1)->currentText().toStdString(), "Regulator Only");
  EXPECT_EQ(t->Schematic()->Pipes(), Station_Pipes(1, 1, 1));
  using P = Station_Part;
  EXPECT_EQ(t->Schematic()->Symbols(),
            (std::vector<Station_Symbol>{{P::Up_Reg, 0}, {P::Up_Con, 0}, {P::Up_Con, 1}, {P::Up_Con, 2}}));
}

TEST_F(Calc_Station_Screen, ChoicesShowTheirRowsAndRedrawAndCancelKeepsTheLastInputs) {
  CalcStation* s = Open();
  Pick(s->LST(stc::Stages), "2");
  EXPECT_FALSE(s->LST(stc::Config_2_1)->isHidden());
  EXPECT_FALSE(s->LST(stc::Config_2_2)->isHidden());  // also while the stage-2 runs are one
  Pick(s->LST(stc::Stage1_Runs_List), "2 - Style 4");
  Pick(s->LST(stc::Stage2_Runs_List), "2 - Style 4");
  const std::vector<int> pipes = s->Schematic()->Pipes();
  for (int hidden : {0, 5, 10}) EXPECT_FALSE(Has(pipes, hidden)) << hidden;
  for (int header : {300, 305, 311}) EXPECT_TRUE(Has(pipes, header)) << header;
  Pick(s->LST(stc::Config_2_2), "Relief Valve Only");
  using P = Station_Part;
  EXPECT_EQ(s->Schematic()->Symbols(), (std::vector<Station_Symbol>{{P::Dn_Rv, 101}, {P::Stack, 101},
                                                                    {P::Rv_Con, 102}, {P::Rv_Con, 103}}));
  Pick(s->LST(stc::Stage1_Runs_List), "1");
  EXPECT_TRUE(s->LST(stc::Config_1_2)->isHidden());
  Close(s);
  const std::string saved = Last_Inputs();
  // Cancel writes nothing.
  CalcStation* t = Open();
  EXPECT_EQ(t->LST(stc::Stages)->currentText().toStdString(), "2");
  EXPECT_EQ(t->LST(stc::Stage2_Runs_List)->currentText().toStdString(), "2 - Style 4");
  EXPECT_EQ(t->LST(stc::Config_2_2)->currentText().toStdString(), "Relief Valve Only");
  Pick(t->LST(stc::Stages), "1");
  t->Command_Button(Command::Cancel)->click();
  QApplication::processEvents();
  EXPECT_EQ(Last_Inputs(), saved);
  // With one stage the stage-2 runs list changes nothing until two stages are chosen again.
  CalcStation* u = Open();
  Pick(u->LST(stc::Stages), "1");
  Pick(u->LST(stc::Stage2_Runs_List), "2 - Style 1");
  Pick(u->LST(stc::Stages), "2");
  EXPECT_EQ(u->Stage2_Runs, 5);
  // Last inputs that cannot be written are said to be lost.
  u->Work_Folder = dir.File("no such folder/");
  messenger.Clear();
  Close(u);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text,
            "Error Saving " + dir.File("no such folder/") + "CalcStation.ini - Check For Valid Path And Filename...");
}

}  // namespace
}  // namespace kx
