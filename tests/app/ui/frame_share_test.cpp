// The frame on a small pipe screen declared here: sharing between screens of one group,
// twins, solve-for labels, and the registry's placement and window files.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_files.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/dialogs.h"
#include "common/number_entry.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/globals.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "support/show_found.h"

namespace kx {
namespace {

// A pipe screen as a table: pressure with its unit, a flow rate and a length that can be
// solved for, and a result; full member of the pipe group.
Screen_Spec Pipe_Spec(int form_number, const std::string& name) {
  Screen_Spec s;
  s.form_number = form_number;
  s.window_name = name;
  s.caption = name + "...";
  s.title = name;
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 2;
  s.result_decimals_max = 100;
  s.tabs = {"Pipe", "Flow"};
  s.frames = {{0, "Data Values...", 0}, {1, "Results...", 1}};
  s.fields = {
      {.dat = 0, .caption = "Pressure:", .unit_list = "PUS"},
      {.dat = 1, .caption = "Flow Rate:", .calc = 1},
      {.dat = 2, .caption = "Length:", .calc = 2},
      {.dat = 100, .caption = "Velocity:", .frame = 1},
  };
  s.commands = {{0, Command::Calculate}, {4, Command::Close}, {5, Command::Base_Conditions},
                {7, Command::Cancel}};
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, 0}, {File_Line::Kind::List_Text, Role::UNIT_LST, 0}};
  s.solve_for = {1, 2};
  s.default_solve_for = 1;
  s.result_notes = {{Role::LBL, 117}};
  s.share_group = 1;
  s.share_part = Share_Part::Full;
  s.share = {{.field = "Inlet_Pressure", .role = Role::DAT, .index = 0},
             {.field = "Outlet_Pressure", .kind = Share_Link::Kind::Empty, .take = false},
             {.field = "Pressure_Units", .role = Role::UNIT_LST, .index = 0},
             {.field = "Length", .role = Role::DAT, .index = 2},
             {.field = "Patm_Method", .kind = Share_Link::Kind::Patm}};
  return s;
}

class Pipe_Screen : public Calc_Screen {
 public:
  Pipe_Screen(int form_number, const std::string& name) : Calc_Screen(Pipe_Spec(form_number, name)) {}
  int patm_taken = -1;

 protected:
  void Build_Own() override {
    auto* note = new QLabel;
    Tag_Control(note, Role::LBL, 117);
    note->hide();
    Find_Control(this, Role::FRM, 1)->layout()->addWidget(note);
  }
  void Run_Calculation(bool) override {
    // A run's note shown before its fault (a choked flow's), then a NaN: a fault, whatever the
    // inputs.
    LBL(117)->setText(QStringLiteral("*Choked Flow Present"));
    LBL(117)->show();
    Show_Result(100, Value_Of(0) / 0.0 * 0.0);
    Results_Done();
  }
  int Patm_Method() const override { return 2; }
  void Set_Patm(int code) override { patm_taken = code; }
};

class Frame_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders().Ini_Dir = dir.File("");
    Folders().Files_Dir = dir.File("");
    Folders().App_Dir = dir.File("app/");
    Reset_Form_Registry();
    Reset_Share_Source();
    for (int g : {1, 2, 5, 6, 9}) Clear_Shared(g);
    Pref_Options()[2] = 1;
    Pref_Options()[3] = 1;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Pref_Options()[2] = 0;
  }
  Pipe_Screen* Open(int form_number, const std::string& name) {
    auto* s = new Pipe_Screen(form_number, name);
    s->Form_Load();
    Show_Child(s);
    s->repaint();
    QApplication::processEvents();
    open_.emplace_back(s);
    return s;
  }
  static void Type(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Pipe_Screen>> open_;
};

TEST_F(Frame_Test, AnotherScreenOfTheGroupTakesThePublishedFields) {
  Pipe_Screen* a = Open(74, "TestVelocity");
  Type(a->DAT(0), "250");
  a->UNIT_LST(0)->setCurrentIndex(a->UNIT_LST(0)->findText("Psi"));
  Type(a->DAT(2), "1200");
  Pipe_Screen* b = Open(79, "TestReynolds");
  EXPECT_EQ(b->DAT(0)->text().toStdString(), "250");
  EXPECT_EQ(b->UNIT_LST(0)->currentText().toStdString(), "Psi");
  EXPECT_EQ(b->patm_taken, 2);
  EXPECT_EQ(Share_Source(), 74);
  EXPECT_EQ(b->DAT(2)->text().toStdString(), "1200");
  const std::string shown = Shared_Data_Text(0);
  EXPECT_NE(shown.find("Inlet Pressure = 250\rOutlet Pressure = \rPressure Units = Psi\r"), std::string::npos);
  EXPECT_NE(shown.find("Atmospheric Pressure Method = 2\r"), std::string::npos);

  // Closing any member empties the block and resets the source: a new screen takes nothing.
  b->Cancel_Pressed = true;
  b->close();
  QApplication::processEvents();
  EXPECT_EQ(Shared_Values(1)["Inlet_Pressure"], "");
  EXPECT_EQ(Share_Source(), -1);
  Pipe_Screen* c = Open(79, "TestReynolds");
  EXPECT_EQ(c->DAT(0)->text().toStdString(), "");
}

TEST_F(Frame_Test, ATwinCopiesTheScreenLeftLast) {
  Pipe_Screen* a = Open(74, "TestVelocity");
  Type(a->DAT(0), "80");
  a->UNIT_LST(0)->setCurrentIndex(a->UNIT_LST(0)->findText("Psi"));
  QTest::mouseClick(a->CALC(2), Qt::LeftButton);
  Pipe_Screen* twin = Open(74, "TestVelocity");
  EXPECT_EQ(twin->windowTitle().toStdString(), "TestVelocity... (1)");
  EXPECT_EQ(twin->DAT(0)->text().toStdString(), "80");
  EXPECT_EQ(twin->UNIT_LST(0)->currentText().toStdString(), "Psi");
  EXPECT_EQ(twin->Solve_For_Index, 2);
  EXPECT_TRUE(twin->CALC(2)->font().underline());
  EXPECT_FALSE(twin->CALC(1)->font().underline());
}

TEST_F(Frame_Test, NothingIsSharedWithTheOptionOffOrWithoutAnotherMember) {
  Pipe_Screen* a = Open(74, "TestVelocity");
  Type(a->DAT(0), "80");
  Pref_Options()[2] = 0;
  Pipe_Screen* b = Open(79, "TestReynolds");
  EXPECT_EQ(b->DAT(0)->text().toStdString(), "");
  Pref_Options()[2] = 1;
  // Values published earlier are not taken when no other member is open.
  Shared_Values(1)["Inlet_Pressure"] = "55";
  a->Cancel_Pressed = b->Cancel_Pressed = true;
  a->close();
  b->close();
  QApplication::processEvents();
  Shared_Values(1)["Inlet_Pressure"] = "55";
  Pipe_Screen* c = Open(79, "TestReynolds");
  EXPECT_EQ(c->DAT(0)->text().toStdString(), "");
}

TEST_F(Frame_Test, SolveForLabelsAndCalculationFaults) {
  Pipe_Screen* a = Open(74, "TestVelocity");
  EXPECT_EQ(a->Solve_For_Index, 1);
  QTest::mouseClick(a->CALC(2), Qt::LeftButton);
  EXPECT_EQ(a->Solve_For_Index, 2);
  EXPECT_TRUE(a->DAT(2)->isReadOnly());
  EXPECT_FALSE(a->DAT(1)->isReadOnly());
  EXPECT_EQ(a->DAT(2)->toolTip().toStdString(), "Calculated Value");
  EXPECT_EQ(a->DAT(1)->toolTip().toStdString(), "Enter A Value");
  EXPECT_EQ(a->CALC(2)->toolTip().toStdString(), "Calculated Value");
  EXPECT_EQ(a->CALC(1)->toolTip().toStdString(), "Click To Indicate As Calculated Value");
  // A NaN result is a calculation fault: message, no results, stale caption.
  QTest::mouseClick(a->CMD(0), Qt::LeftButton);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text,
            "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...");
  EXPECT_EQ(a->DAT(100)->text().toStdString(), "");
  EXPECT_TRUE(a->LBL(117)->isHidden());  // nor a note of the run the fault ended
  EXPECT_EQ(a->CMD(0)->text().toStdString(), "*** Ca&lculate ***");
  // Base Conditions shows the base-conditions dialog; cancelled, the screen is unchanged.
  a->patm_taken = -1;
  QTest::mouseClick(a->CMD(5), Qt::LeftButton);
  EXPECT_EQ(dialogs.Shown().back(), "SetBaseCond");
  EXPECT_EQ(Dialog_Flag(), -1);
  EXPECT_EQ(a->patm_taken, -1);
  // Clicking the label already chosen keeps the choice.
  QTest::mouseClick(a->CALC(2), Qt::LeftButton);
  EXPECT_EQ(a->Solve_For_Index, 2);
}

// A calculation's snapshot carries the switches of the preferences as they stand, by name: the
// engine that runs on it reads no preference itself.
TEST_F(Frame_Test, ASnapshotCarriesThePreferenceSwitchesByName) {
  Pipe_Screen* a = Open(74, "TestVelocity");
  const std::vector<int> kept = Pref_Options();
  Pref_Options()[1] = Pref_Options()[11] = Pref_Options()[13] = 1;
  Pref_Options()[12] = 0;
  const Run_Switches on = a->Snapshot(false).switches;
  EXPECT_TRUE(on.sonic_limit);
  EXPECT_TRUE(on.ignore_min_differential);
  EXPECT_TRUE(on.ignore_device_temperature);
  EXPECT_FALSE(on.allow_empty_lists);
  Pref_Options() = kept;
  EXPECT_EQ(a->Snapshot(true).switches, Run_Switches_Of(kept));
}

TEST_F(Frame_Test, PlacementFromTheWindowFile) {
  // Left and Top only: the rest repeat the Top value.
  test::Write_Bytes(Window_File("TestVelocity"), " 1500 \r\n 3000 \r\n");
  Pipe_Screen* a = Open(74, "TestVelocity");
  EXPECT_FLOAT_EQ(Slot_Of(74).Left, 1500);
  EXPECT_FLOAT_EQ(Slot_Of(74).Width, 3000);
  EXPECT_EQ(Slot_Of(74).Tab, 3000);
  EXPECT_EQ(Frame_Of(a)->pos(), QPoint(static_cast<int>(1500 / Twips_Per_Pixel_X(a)),
                                       static_cast<int>(3000 / Twips_Per_Pixel_Y(a))));
  EXPECT_EQ(Slot_Of(74).Share_Group, 1);
  EXPECT_NE(Slot_Of(74).Open, 0);
  Frame_Of(a)->move(30, 40);
  const double tx = Twips_Per_Pixel_X(a), ty = Twips_Per_Pixel_Y(a);
  a->close();
  QApplication::processEvents();
  EXPECT_EQ(Slot_Of(74).Open, 0);
  const std::string written = test::Read_Bytes(Window_File("TestVelocity"));
  EXPECT_EQ(written.substr(0, written.find("\r\n", written.find("\r\n") + 2) + 2),
            " " + std::to_string(static_cast<int>(std::lround(30 * tx))) + " \r\n " +
                std::to_string(static_cast<int>(std::lround(40 * ty))) + " \r\n");
}

TEST_F(Frame_Test, InstanceNumbersAndIgnoredPositions) {
  Pref_Options()[10] = 1;  // "Ignore Previous Screen Position": centred, not numbered
  Pipe_Screen* first = Open(74, "TestVelocity");
  EXPECT_EQ(Instance_Tag(first), "");
  Pref_Options()[10] = 0;
  Pipe_Screen* second = Open(74, "TestVelocity");
  EXPECT_EQ(second->windowTitle().toStdString(), "TestVelocity... (0)");
  EXPECT_EQ(Instance_Tag(second), "1");
  Pipe_Screen* third = Open(74, "TestVelocity");
  EXPECT_EQ(third->windowTitle().toStdString(), "TestVelocity... (1)");
  second->close();
  QApplication::processEvents();
  // Closing either instance marks the number closed.
  EXPECT_EQ(Slot_Of(74).Open, 0);
  Pipe_Screen* fourth = Open(74, "TestVelocity");
  EXPECT_EQ(fourth->windowTitle().toStdString(), "TestVelocity... (2)");
}

TEST_F(Frame_Test, TheTabIsKeptFromOneOpeningToTheNext) {
  Pipe_Screen* a = Open(74, "TestVelocity");
  auto* tb = a->findChild<QTabWidget*>("TB");
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(tb->count(), 2);
  EXPECT_TRUE(tb->widget(1)->isAncestorOf(a->DAT(100)));
  EXPECT_TRUE(tb->widget(0)->isAncestorOf(a->DAT(0)));
  tb->setCurrentIndex(1);
  a->close();
  QApplication::processEvents();
  EXPECT_EQ(Slot_Of(74).Tab, 1);
  Pipe_Screen* b = Open(74, "TestVelocity");
  EXPECT_EQ(b->findChild<QTabWidget*>("TB")->currentIndex(), 1);
}

TEST_F(Frame_Test, TooltipsGoWhenTheOptionIsOff) {
  Pref_Options()[3] = 0;
  Pipe_Screen* a = Open(74, "TestVelocity");
  EXPECT_TRUE(a->CMD(0)->toolTip().isEmpty());
  // Entry tooltips set afterwards stay.
  QTest::mouseClick(a->CALC(2), Qt::LeftButton);
  EXPECT_EQ(a->DAT(1)->toolTip().toStdString(), "Enter A Value");
}

TEST(Frame_Procedures, ReopenCodesAndGasChecks) {
  std::vector<std::pair<std::string, int>> replayed;
  Set_Menu_Command_Runner([&](const std::string& a, int i) { replayed.emplace_back(a, i); });
  for (int n : {1, 63, 83, 105, 3, 0, -1, 151}) Open_Form_By_Number(n);
  Set_Menu_Command_Runner(nullptr);
  EXPECT_EQ(replayed, (std::vector<std::pair<std::string, int>>{{"mnuP", 2}, {"mnugp", 28}}));

  test::Scripted_Messenger messenger;
  Gas_Record g;
  g.Base_Temperature = 519.67f;
  g.Specific_Gravity = 0.6f;
  g.Viscosity = 7e-6f;
  g.Base_Pressure = 14.73f;
  g.Specific_Heat_Ratio = 1.3f;
  EXPECT_EQ(Check_Gas_Record(g, 0, 1, test::Show_Found().notices()), 1);
  EXPECT_EQ(Check_Gas_Record(g, 1, 1, test::Show_Found().notices()), 0);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Heating Value...");
  g.Base_Temperature = 0;
  g.Specific_Gravity = 0;
  EXPECT_EQ(Check_Gas_Record(g, 0, 1, test::Show_Found().notices()), 0);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Base Temperature Value...");
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
  EXPECT_EQ(Check_Gas_Record(g, 0, 0, test::Show_Found().notices()), 0);
  EXPECT_EQ(messenger.Shown().size(), 2u);

  QComboBox list;
  list.addItem("A", 5);
  list.addItem("B", 7);
  EXPECT_TRUE(Select_By_Item_Data(&list, 7));
  EXPECT_FLOAT_EQ(Get_Item_Data_Value(&list), 7);
  EXPECT_FALSE(Select_By_Item_Data(&list, 9));
  EXPECT_EQ(list.currentIndex(), 0);

  EXPECT_EQ(Pipe_Eq_Code("weymouth"), 0);
  EXPECT_EQ(Pipe_Eq_Code(std::string("Weymouth\0\0", 10)), 4);
  std::string fitting = "F: 2 Elbow", pipe = "P: 2 Std", lower = "f: x";
  EXPECT_EQ(Add_Qty_Suffix(fitting), "F: 2 Elbow  Qty: 1");
  EXPECT_EQ(Add_Qty_Suffix(pipe), "P: 2 Std");
  EXPECT_EQ(Add_Qty_Suffix(lower), "f: x");
}

// The decimals dialog shown for real (exec): Enter in its list presses Apply once.
TEST(Frame_Procedures, EnterInTheDecimalsDialogApplies) {
  test::Scripted_Messenger messenger;
  std::vector<int> results;
  for (const char* typed : {"5", "9"}) {
    Decimals_To_Edit() = 3;
    Dialog_Flag() = -1;
    QTimer::singleShot(0, [typed] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      auto* list = d->findChild<QComboBox*>("LST");
      list->setEditText(typed);
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Return);
      if (d->isVisible()) d->reject();  // refused: still open
    });
    Show_Decimals_Dialog();
    results.push_back(Decimals_To_Edit());
  }
  EXPECT_EQ(results, (std::vector<int>{5, 3}));
  ASSERT_EQ(messenger.Shown().size(), 1u);  // the refusal of 9, shown once
  EXPECT_EQ(messenger.Last().text, "The Maximum Number Of Decimals Is Eight (8) - Please Try Again...");
}

TEST(Frame_Procedures, SharedPipeDataBeforeAndAfterClearing) {
  Reset_Share_Source();
  const std::string before = Shared_Data_Text(0);
  EXPECT_EQ(before.substr(0, 7), "Code = ");
  Clear_Shared(1);
  const std::string after = Shared_Data_Text(0);
  EXPECT_NE(after.find("Vent Count = 1\r"), std::string::npos);
  EXPECT_NE(after.find("Sizing Group = \r\rComponent List Count (0) = 0\rComponent List Items (0) = \r"),
            std::string::npos);
  EXPECT_EQ(Shared_Data_Text(1), "");
}

}  // namespace
}  // namespace kx
