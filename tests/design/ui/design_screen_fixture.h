// The pipe design screens as the Pipe menu opens them, over a small pipe table: the set-up the
// design, stress, MAOP and permeation screen tests share.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "design/screens/pipe_design_screens.h"
#include "support/open_screens.h"
#include "support/pipe_table.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

class Design_Screen_Test : public ::testing::Test {
 protected:
  // A steel and a plastic pipe unless a test's fixture names its own.
  virtual std::vector<Pipe_Record> Pipes() const {
    return {Listed_Pipe("12 STD", "Steel - Carbon", "2", 12.75f, 0.25f),
            Listed_Pipe("2 PE SDR11", "Plastic - PE", "2", 2.375f, 0.216f)};
  }
  void SetUp() override {
    Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Settings().Regulatory_Code = 1;
    Startup_Done() = 1;
    Use_Pipe_Table(Pipes());
  }
  void TearDown() override {
    Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
    Settings().Regulatory_Code = 1;
  }

  template <class Screen = Calc_Screen>
  Screen* Open(int index) {
    return Open_Menu_Screen<Screen>(open_, "mnuP", index);
  }
  void Keep(Calc_Screen* s) { open_.emplace_back(s); }
  static void Calculate(Calc_Screen* s) { QTest::mouseClick(s->CMD(0), Qt::LeftButton); }
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text), Qt::MatchFixedString);
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }

  Temp_Dir dir;
  Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

// 12.75 by 0.25 in steel of 35000 psi SMYS in a class 3 location, solved for its design
// pressure.
inline CalcSDesign* Fill_Steel(CalcSDesign* s) {
  Select_List_Text(s->LST(4), "US DOT 192.105 - 2011");
  Select_List_Text(s->LST(0), "Class 3");
  Select_List_Text(s->UNIT_LST(0), "Inches");
  for (int i : {2, 3}) Select_List_Text(s->UNIT_LST(i), "Psi");
  s->DAT_LST(0)->setEditText("12.75");
  s->DAT(1)->setText("0.25");
  s->DAT(2)->setText("35000");
  QTest::mouseClick(s->CALC(3), Qt::LeftButton);
  return s;
}

}  // namespace kx::test
