// The regulator values and capacity table screens and the sizing-table editor as an engineer
// uses them: first-run choices, a table-sized code, the matching list into the data view,
// the older files, the sweep's table and file lines, and the editor's rows, files and state.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "app/shell/desktop.h"
#include "app/shell/main_window.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "devices/screens/calc_regulator.h"
#include "devices/screens/show_device.h"
#include "devices/screens/table_reg.h"
#include "report/ui/report_ui_support.h"
#include "support/print_command.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "devices" / "fixtures" / name).string();
}

struct Fake_Desktop : Desktop_Services {
  std::vector<std::string> opened;
  bool Open_Location(const QString& location) override {
    opened.push_back(location.toStdString());
    return true;
  }
};

Reg_Record American(const std::string& code, float cg, int eq = 4) {
  Reg_Record r;
  r.code.Set_Plain(code);
  r.control_eq = r.failed_eq = static_cast<std::int16_t>(eq);
  r.valve_factor = cg;
  r.wide_open_factor = cg * 2;
  r.max_inlet = 1000;
  r.max_control = 1000;
  r.outlet_dia = 2;
  r.ds_units.Set_Plain("Inches");
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  r.description.Set_Plain("A test regulator");
  return r;
}

class Regulator_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Folders().Properties_Dir = dir.File("app/");
    Reset_Form_Registry();
    Set_Desktop(&desktop);
    Pref_Options()[2] = 0;
    Pref_Options()[11] = 0;
    Pref_Options()[13] = 1;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.regulator = {Reg_Record{}, American("AMERICAN 1", 100), American("TABLE 1", 100, 9), American("AMERICAN 2", 90),
                   Reg_Record{}};
    t.reg_count = 4;
    t.reg_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override {
    for (auto& s : open_)
      if (s) {
        if (auto* c = qobject_cast<Calc_Screen*>(s.data())) c->Cancel_Pressed = true;
        if (auto* e = qobject_cast<Table_Reg*>(s.data())) {
          e->Table_Changed = false;
          e->Editor_Cancelled = true;
        }
        s->close();
      }
    QApplication::processEvents();
    Set_Desktop(nullptr);
    Prop_Tables() = Prop_Table_State{};
    Size_Table_To_Open().clear();
  }
  template <class W>
  W* Open(const char* menu, int index) {
    const Screen_Entry* e = Find_By_Menu(menu, index);
    EXPECT_TRUE(e && e->create);
    auto* w = qobject_cast<W*>(e->create());
    EXPECT_TRUE(w);
    Show_Child(w);
    QApplication::processEvents();
    open_.emplace_back(w);
    return w;
  }
  void Fill(Reg_Screen* s) {
    s->Screen_Gas_Record.Base_Pressure = 14.7f;
    s->Screen_Gas_Record.Base_Temperature = 520;
    s->Screen_Gas_Record.Specific_Gravity = 1;
    s->Screen_Gas_Record.Specific_Heat_Ratio = 1.3f;
    s->Screen_Gas_Record.Viscosity = 0.0000069f;
    s->Screen_Gas_Record.Patm_Method = 11;
    s->Set_Patm(11);
    const std::pair<QComboBox*, const char*> units[] = {{s->UNIT_LST(reg::Flow), "Cfh"}, {s->UNIT_LST(reg::Inlet_Pressure), "Psi"},
                                                        {s->UNIT_LST(reg::Outlet_Pressure), "Psi"}, {s->UNIT_LST(reg::Temperature), "Rankine"},
                                                        {s->UNIT_LST(reg::Elevation), "Psi (Abs)"}};
    for (auto [list, text] : units) list->setCurrentIndex(list->findText(text));
    const std::pair<int, const char*> values[] = {{2, "1000"}, {3, "85.3"}, {7, "35.3"}, {5, "520"}, {6, "14.7"}};
    for (auto [dat, text] : values) s->DAT(dat)->setText(text);
  }
  void Pick(Reg_Screen* s, const char* code) {
    const int i = s->DAT_LST(reg::Regulator)->findText(code);
    ASSERT_GE(i, 0) << code;
    s->DAT_LST(reg::Regulator)->setCurrentIndex(i);
    emit s->DAT_LST(reg::Regulator)->activated(i);
  }
  void Choose_File(const std::string& path) {
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  Fake_Desktop desktop;
  std::vector<QPointer<QWidget>> open_;
};

TEST_F(Regulator_Screens, NewScreenCalculatesNormalControlAndListsMatches) {
  auto* s = Open<CalcRegulator>("mnuV", 2);
  // First use: normal control, the outlet pressure solved from the set pressure.
  EXPECT_TRUE(s->OPT(reg::Normal)->isChecked());
  EXPECT_EQ(s->Solve_For_Index, 0);
  EXPECT_TRUE(s->CALC(reg::Outlet_Calc)->font().underline());
  EXPECT_EQ(s->Pressure_Calc_Index, 4);
  Fill(s);
  Pick(s, "AMERICAN 1");
  EXPECT_EQ(s->DAT(reg::Rated_Factor)->text(), "100.000");
  EXPECT_EQ(s->DAT(reg::Required_Factor)->text(), "100.000");
  QTest::mouseClick(s->CALC(reg::Flow), Qt::LeftButton);  // solve for the flow
  ASSERT_EQ(s->Solve_For_Index, 2);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(reg::Outlet_Pressure)->text(), "35.300");
  EXPECT_EQ(s->DAT(reg::Flow_Mode_Result)->text(), "Sonic - Critical Flow");  // 100 / 50 psia
  EXPECT_EQ(s->DAT(reg::Flow)->text(), "5000.000");
  ASSERT_TRUE(s->CMD(reg::List_Matches)->isEnabled());
  // The list at 4000 Cfh: AMERICAN 1 passes 100 x 100 / 2 = 5000, the window's lower end
  // (4000 x 100 / 80); AMERICAN 2 passes 4500, below it.
  QTest::mouseClick(s->CALC(reg::Required_Factor), Qt::LeftButton);
  s->DAT(reg::Flow)->selectAll();
  QTest::keyClicks(s->DAT(reg::Flow), "4000");
  EXPECT_FALSE(s->CMD(reg::List_Matches)->isEnabled()) << "an edit empties the list";
  s->CMD(0)->click();
  EXPECT_EQ(s->DAT(reg::Required_Factor)->text(), "80.000");
  s->CMD(reg::List_Matches)->click();
  ASSERT_TRUE(s->GRD()->isEnabled());
  ASSERT_EQ(s->GRD()->rowCount(), 2);
  EXPECT_EQ(s->GRD()->item(1, 0)->text(), "AMERICAN 1");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  // A click shows the data view with the capacity; Select/Apply takes the regulator.
  dialogs.Answer([](QDialog& d) {
    EXPECT_EQ(Show_Device_Globals().capacity, "5000.000 Cfh");
    EXPECT_EQ(Show_Device_Globals().row, 1);
    Dialog_Flag() = -1;
    (void)d;
    return int(QDialog::Accepted);
  });
  s->Grid_Row_Clicked(1);
  EXPECT_FALSE(s->Results_Shown);
  const std::string pdf = dir.File("reg.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(Regulator_Screens, TableSizedCodeAndFailedOperation) {
  auto* s = Open<CalcRegulator>("mnuV", 2);
  Fill(s);
  Pick(s, "TABLE 1");
  EXPECT_EQ(s->DAT(reg::Rated_Factor)->text(), "N/A");
  EXPECT_FALSE(s->DAT(reg::Required_Factor)->isEnabled());
  QTest::mouseClick(s->CALC(reg::Inlet_Pressure), Qt::LeftButton);
  EXPECT_EQ(s->Solve_For_Index, 0) << "the inlet pressure cannot be chosen for a table-sized regulator";
  Pick(s, "AMERICAN 2");
  EXPECT_TRUE(s->DAT(reg::Required_Factor)->isEnabled());
  QTest::mouseClick(s->OPT(reg::Wide_Open), Qt::LeftButton);
  EXPECT_EQ(s->DAT(reg::Rated_Factor)->text(), "180.000") << "the wide-open factor";
  EXPECT_FALSE(s->DAT(reg::Set_Pressure)->isEnabled());
  EXPECT_FALSE(s->DAT_LST(reg::Droop)->isEnabled());
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(reg::Set_Pressure)->text(), "N/C");
}

TEST_F(Regulator_Screens, ResetQuestionOnlyWhenTheRequiredFactorIsLeft) {
  auto* s = Open<CalcRegulator>("mnuV", 2);
  Fill(s);
  Pick(s, "AMERICAN 1");
  QTest::mouseClick(s->CALC(reg::Required_Factor), Qt::LeftButton);
  ASSERT_EQ(s->Solve_For_Index, 1);
  // Normal control chosen again re-applies the quantity solved for without the question.
  QTest::mouseClick(s->OPT(reg::Normal), Qt::LeftButton);
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  s->DAT(reg::Required_Factor)->setText("80");
  messenger.Answer(Msg_Answer::No);
  QTest::mouseClick(s->CALC(reg::Flow), Qt::LeftButton);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "Reset Required Valve Factor To Rated Value...");
  EXPECT_EQ(s->DAT(reg::Required_Factor)->text(), "80");
  QTest::mouseClick(s->CALC(reg::Inlet_Pressure), Qt::LeftButton);
  EXPECT_EQ(messenger.Shown().size(), 1u) << "asked only on leaving the required factor";
  QTest::mouseClick(s->CALC(reg::Required_Factor), Qt::LeftButton);
  messenger.Answer(Msg_Answer::Yes);
  QTest::mouseClick(s->CALC(reg::Flow), Qt::LeftButton);
  EXPECT_EQ(messenger.Shown().size(), 2u);
  EXPECT_EQ(s->DAT(reg::Required_Factor)->text(), "100.000");
}

// A file opened over another regulator keeps the required factor it holds; the rated factor
// fills it only when the user picks a regulator.
TEST_F(Regulator_Screens, OpenedFileKeepsItsRequiredFactor) {
  auto* s = Open<CalcRegulator>("mnuV", 2);
  Fill(s);
  Pick(s, "AMERICAN 1");
  QTest::mouseClick(s->CALC(reg::Required_Factor), Qt::LeftButton);
  s->DAT(reg::Required_Factor)->setText("0.457");
  const std::string file = dir.File("kept.reg");
  ASSERT_TRUE(s->Save_Calc_File(file));
  Pick(s, "AMERICAN 2");
  ASSERT_NE(s->DAT(reg::Required_Factor)->text(), "0.457");
  Choose_File(file);
  s->Run_Command(Command::Open);
  EXPECT_EQ(s->DAT_LST(reg::Regulator)->currentText(), "AMERICAN 1");
  EXPECT_EQ(s->DAT(reg::Rated_Factor)->text(), "100.000") << "the rated factor follows the file's regulator";
  EXPECT_FLOAT_EQ(s->DAT(reg::Required_Factor)->text().toFloat(), 0.457f);
  Pick(s, "AMERICAN 2");
  EXPECT_EQ(s->DAT(reg::Required_Factor)->text(), s->DAT(reg::Rated_Factor)->text()) << "a pick brings the rated factor";
}

// A file keeps what the screen shows besides its values: the droop as typed, normal or failed
// operation with the rows it enables, the pressure derived through the droop, the code with
// the quantities it allows and the quantity solved for; saved again, it is the same bytes.
TEST_F(Regulator_Screens, FileKeepsTheDroopOperationAndDerivedPressure) {
  struct Case {
    bool failed;
    int solve_for, derived;
    std::string code, droop;
  };
  for (const Case& c : {Case{false, 2, 7, "AMERICAN 1", "2.5"}, Case{false, 3, 4, "AMERICAN 2", "10"},
                        Case{true, 0, 4, "AMERICAN 1", "0"}, Case{false, 2, 4, "TABLE 1", "5"}}) {
    SCOPED_TRACE(c.code + " solving " + std::to_string(c.solve_for));
    auto* s = Open<CalcRegulator>("mnuV", 2);
    Fill(s);
    Pick(s, c.code.c_str());
    if (c.failed) s->OPT(reg::Wide_Open)->click();
    QTest::mouseClick(s->CALC(c.solve_for), Qt::LeftButton);
    if (c.derived == 7) QTest::mouseClick(s->LBL(reg::Set_Pressure), Qt::LeftButton);
    s->DAT_LST(reg::Droop)->setEditText(QString::fromStdString(c.droop));
    s->UNIT_LST(reg::Droop)->setCurrentIndex(s->UNIT_LST(reg::Droop)->findText("Percent"));
    ASSERT_EQ(s->Pressure_Calc_Index, c.derived);
    const std::string file = dir.File("kept.reg");
    ASSERT_TRUE(s->Save_Calc_File(file));
    s->Cancel_Pressed = true;

    auto* t = Open<CalcRegulator>("mnuV", 2);
    Pick(t, "AMERICAN 2");
    ASSERT_TRUE(t->Open_Path(file));
    EXPECT_EQ(t->DAT_LST(reg::Regulator)->currentText().toStdString(), c.code);
    EXPECT_EQ(t->OPT(reg::Wide_Open)->isChecked(), c.failed);
    EXPECT_EQ(t->DAT_LST(reg::Droop)->isEnabled(), !c.failed) << "the droop row follows the operation";
    EXPECT_EQ(t->DAT_LST(reg::Droop)->currentText().toStdString(), c.droop);
    EXPECT_EQ(t->UNIT_LST(reg::Droop)->currentText(), "Percent");
    EXPECT_EQ(t->Solve_For_Index, c.solve_for);
    EXPECT_EQ(t->Pressure_Calc_Index, c.derived);
    EXPECT_EQ(t->LBL(c.derived)->font().underline(), !c.failed && c.solve_for != 0);
    EXPECT_EQ(t->DAT(reg::Required_Factor)->isEnabled(), c.code != "TABLE 1") << "a table-sized regulator has no valve factor";
    const char* rated = c.code == "TABLE 1" ? "N/A" : c.code == "AMERICAN 2" ? "90.000" : c.failed ? "200.000" : "100.000";
    EXPECT_EQ(t->DAT(reg::Rated_Factor)->text(), rated) << "the rated factor of the file's code and operation";
    const std::string again = dir.File("again.reg");
    ASSERT_TRUE(t->Save_Calc_File(again));
    EXPECT_TRUE(test::Read_Bytes(again) == test::Read_Bytes(file));
    t->Cancel_Pressed = true;
  }
}

TEST_F(Regulator_Screens, OlderFilesOpen) {
  auto* s = Open<CalcRegulator>("mnuV", 2);
  s->Screen_Gas_Record.Base_Pressure = 15.025f;
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.reg")));
  EXPECT_EQ(s->DAT(reg::Set_Pressure)->text(), s->DAT(reg::Outlet_Pressure)->text());
  EXPECT_EQ(s->DAT_LST(reg::Droop)->currentText(), "0");
  EXPECT_EQ(s->UNIT_LST(reg::Droop)->currentText(), "Percent");
  EXPECT_EQ(s->Pressure_Calc_Index, 7);
  EXPECT_EQ(s->Solve_For_Index, 2);
  EXPECT_EQ(s->Notes.Project_ID, "P-50");
  Choose_File(Fixture("kx50.reg"));
  s->Run_Command(Command::Open);
  EXPECT_TRUE(s->windowTitle().startsWith("Regulator Values - ")) << s->windowTitle().toStdString();
  auto* t = Open<CalcRegulator>("mnuV", 2);
  t->Screen_Gas_Record.Base_Pressure = 15.025f;
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx40.reg")));
  EXPECT_FLOAT_EQ(t->Screen_Gas_Record.Base_Pressure, 15.025f) << "the oldest files hold no gas block";
  EXPECT_TRUE(t->OPT(reg::Normal)->isChecked());
  EXPECT_EQ(t->Solve_For_Index, 2);
  EXPECT_EQ(t->DAT(reg::Flow)->text(), "1000.00");
  EXPECT_EQ(t->Notes.Calc_Title, "Oldest regulator file");
  EXPECT_EQ(t->Notes.Prepared_By, "");
  EXPECT_EQ(t->DAT_LST(reg::Droop)->currentText(), "0");
}

// Every older version, opened in a new screen, saves to the bytes stored beside its file in
// fixtures/saved/ (the revision line left out) and shows and prints what is stored there: the
// state the file implies besides its values (the derived pressure, the operation's rows, the
// quantity solved for, the rated factor) and the report. The files cover a regulator of the
// table, a table-sized one, one the table lacks, failed operation and the oldest numbering's
// solve-for 3, which names no quantity. KX_WRITE_SAVED=1 stores them after a deliberate change.
TEST_F(Regulator_Screens, OlderFilesSaveAndPrintAsStored) {
  const std::string saved_dir = Fixture("saved/");
  for (const char* name : {"kx50.reg", "kx50_failed.reg", "kx50_table.reg", "kx40.reg", "kx40_american.reg",
                           "kx40_none.reg"}) {
    SCOPED_TRACE(name);
    auto* s = Open<CalcRegulator>("mnuV", 2);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(name)));
    const std::string file = dir.File(std::string("saved_") + name);
    ASSERT_TRUE(s->Save_Calc_File(file));
    std::string bytes = test::Read_Bytes(file);
    const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
    bytes.erase(a + 2, b - a);  // the program's revision line
    auto flag = [](bool on) { return on ? "1" : "0"; };
    std::string shown = "solve for " + std::to_string(s->Solve_For_Index) + ", derived pressure " +
                        std::to_string(s->Pressure_Calc_Index) + ", failed " + flag(s->OPT(reg::Wide_Open)->isChecked()) + "\n";
    for (int i : {0, 1, 2, 3})
      shown += "CALC" + std::to_string(i) + " choosable " + flag(s->CALC(i)->property("kxChoosable").toBool()) +
               " underlined " + flag(s->CALC(i)->font().underline()) + "\n";
    for (int i : {4, 7})
      shown += "LBL" + std::to_string(i) + " choosable " + flag(s->LBL(i)->property("kxChoosable").toBool()) +
               " underlined " + flag(s->LBL(i)->font().underline()) + " DAT enabled " + flag(s->DAT(i)->isEnabled()) +
               "\n";
    shown += "rated " + s->DAT(reg::Rated_Factor)->text().toStdString() + ", required " + s->DAT(reg::Required_Factor)->text().toStdString() +
             " enabled " + flag(s->DAT(reg::Required_Factor)->isEnabled()) + ", droop " + s->DAT_LST(reg::Droop)->currentText().toStdString() +
             " enabled " + flag(s->DAT_LST(reg::Droop)->isEnabled()) + "\n";
    const std::string pdf = dir.File("older.pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    test::Print_Command(s);
    std::istringstream report(test::Pdf_Text(pdf));
    for (std::string line; std::getline(report, line);)
      if (line.find("Date:") == std::string::npos) shown += line + "\n";
    const std::string stored = saved_dir + name, stored_shown = stored + ".txt";
    if (std::getenv("KX_WRITE_SAVED")) {
      test::Write_Bytes(stored, bytes);
      test::Write_Bytes(stored_shown, shown);
    }
    EXPECT_EQ(bytes, test::Read_Bytes(stored));
    EXPECT_EQ(shown, test::Read_Bytes(stored_shown));
    s->Cancel_Pressed = true;
  }
}

// An older file cut short after its values, or with a decimals bound that is no number, opens
// with the damaged-file notice and is not taken as the screen's file (Save asks for a name); the
// values it holds are read, and a damaged header leaves the screen as it was.
TEST_F(Regulator_Screens, DamagedOlderFilesOpenWithTheNotice) {
  struct Case {
    const char* fixture;
    size_t lines_kept;  // 0: the whole file with line 3 damaged
    const char* flow;   // DAT(reg::Flow) afterwards
  };
  for (const Case& c : {Case{"kx50.reg", 27, "1000.000"}, Case{"kx40.reg", 18, "1000.00"}, Case{"kx50.reg", 0, "5"}}) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.lines_kept));
    std::istringstream in(test::Read_Bytes(Fixture(c.fixture)));
    std::string bytes;
    size_t n = 0;
    for (std::string line; std::getline(in, line) && (c.lines_kept == 0 || n < c.lines_kept); ++n)
      bytes += (c.lines_kept == 0 && n == 2 ? std::string("abc\r") : line) + "\n";
    const std::string path = dir.File("files/damaged.reg");
    test::Write_Bytes(path, bytes);
    auto* s = Open<CalcRegulator>("mnuV", 2);
    s->DAT(reg::Flow)->setText("5");
    messenger.Clear();
    EXPECT_FALSE(s->Open_Path(path));
    ASSERT_EQ(messenger.Shown().size(), 1u);
    EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path));
    EXPECT_TRUE(s->Calc_File_Path.empty()) << s->Calc_File_Path;
    EXPECT_EQ(s->DAT(reg::Flow)->text().toStdString(), c.flow);
    s->Cancel_Pressed = true;
  }
}

TEST_F(Regulator_Screens, CapacityTableScreen) {
  auto* s = Open<CalcRegCap>("mnuV", 3);
  Fill(s);
  Pick(s, "AMERICAN 1");
  const std::pair<int, const char*> ranges[] = {{3, "10"}, {0, "30"}, {8, "10"}, {4, "0"}, {9, "20"}, {10, "10"}};
  for (auto [dat, text] : ranges) s->DAT(dat)->setText(text);
  // A refused increment: no table, the old one kept.
  s->DAT(reg::Outlet_Increment)->setText("0");
  s->CMD(0)->click();
  EXPECT_EQ(messenger.Last().text, Sweep_Too_Many_Points);
  EXPECT_FALSE(std::filesystem::exists(CalcRegCap::Table_Path()));
  s->DAT(reg::Outlet_Increment)->setText("10");
  // The table is the instance's own: another instance (a process of its own) writes another,
  // which stays while that instance runs; one of an instance that has ended goes.
  int paths[2];
  ASSERT_EQ(::pipe(paths), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const std::string path = CalcRegCap::Table_Path();
    _exit(::write(paths[1], path.data(), path.size()) == static_cast<ssize_t>(path.size()) ? 0 : 1);
  }
  ::close(paths[1]);
  char got[4096];
  const ssize_t n = ::read(paths[0], got, sizeof got);
  ::close(paths[0]);
  ASSERT_EQ(waitpid(other, nullptr, 0), other);
  const std::string ended(got, static_cast<size_t>(std::max<ssize_t>(n, 0)));
  EXPECT_NE(ended, CalcRegCap::Table_Path());
  const std::string running = Folders().Ini_Dir + "calc_reg_cap_" + std::to_string(::getppid()) + ".csv";
  test::Write_Bytes(ended, "another instance's table\r\n");
  test::Write_Bytes(running, "another instance's table\r\n");
  messenger.Answer(Msg_Answer::Yes);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "Table Creation Complete - Open The Table Now...");
  EXPECT_EQ(desktop.opened, std::vector<std::string>{CalcRegCap::Table_Path()});
  EXPECT_TRUE(std::filesystem::exists(CalcRegCap::Table_Path()));
  EXPECT_FALSE(std::filesystem::exists(ended));
  EXPECT_EQ(test::Read_Bytes(running), "another instance's table\r\n");
  // An instance on another machine that shares the Ini folder: its process number means nothing
  // here (it is that of an ended process), and it holds its table while it runs. The table stays
  // while held and goes once let go.
  test::Write_Bytes(ended, "another machine's table\r\n");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open(ended.c_str(), O_RDONLY);
    const char held = fd >= 0 && ::flock(fd, LOCK_SH) == 0 ? 1 : 0;
    if (::write(ready[1], &held, 1) != 1) _exit(1);
    ::pause();
    _exit(0);
  }
  ::close(ready[1]);
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(held, 1);
  messenger.Answer(Msg_Answer::No);
  s->CMD(0)->click();
  EXPECT_EQ(test::Read_Bytes(ended), "another machine's table\r\n");
  ::kill(holder, SIGKILL);
  ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
  messenger.Answer(Msg_Answer::No);
  s->CMD(0)->click();
  EXPECT_FALSE(std::filesystem::exists(ended));
  // Line 41 holds the flow as the quantity solved; DAT 9's decimals are not stored.
  const std::string file = dir.File("files/table.rct");
  ASSERT_TRUE(s->Save_Calc_File(file));
  std::vector<std::string> lines;
  {
    auto r = Calc_Reader::Open(file);
    std::string line;
    while (r->Line(line)) lines.push_back(line);
  }
  ASSERT_GT(lines.size(), 41u);
  EXPECT_EQ(lines[40], " 2 ");
  EXPECT_EQ(lines[0], "KX50_REG_CAP");
  s->Field_Decimals[9] = 1;
  ASSERT_TRUE(s->Save_Calc_File(file));
  auto* t = Open<CalcRegCap>("mnuV", 3);
  ASSERT_TRUE(t->Read_Calc_File(file));
  EXPECT_EQ(t->Field_Decimals[9], 3);
  // The quantity the sweep solved is the file's until the next Calculate.
  EXPECT_EQ(t->Solve_For_Index, 2);
  const std::string again = dir.File("files/again.rct");
  ASSERT_TRUE(t->Save_Calc_File(again));
  EXPECT_TRUE(test::Read_Bytes(again) == test::Read_Bytes(file));
  // The report speaks of the table's last point only where the table has one.
  const std::string pdf = dir.File("table.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string last_point = "capacity table's last point";
  EXPECT_NE(test::Pdf_Text(pdf).find(last_point), std::string::npos);
  s->DAT(reg::Max_Inlet_Pressure)->setText("0");  // ranges that hold no point
  messenger.Answer(Msg_Answer::No);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(reg::Flow)->text().toStdString(), "N/A");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  EXPECT_EQ(test::Pdf_Text(pdf).find(last_point), std::string::npos);
  // The flow is the table's answer, not an input its "N/A" spoils: the ranges mended, the next
  // Calculate makes the table (it was refused on the flow, "Unacceptable Flow Rate Value...").
  s->DAT(reg::Max_Inlet_Pressure)->setText("50");
  messenger.Clear();
  messenger.Answer(Msg_Answer::No);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_NE(s->DAT(reg::Flow)->text().toStdString(), "N/A");
  // A regulator values file is no capacity table file.
  messenger.Clear();
  Choose_File(Fixture("kx50.reg"));
  dialogs.Reject();
  EXPECT_FALSE(t->Open_Calc_File(1));
  EXPECT_EQ(messenger.Last().text, "Incorrect File Type...");
}

// The single capacity table screen: a second pick of its menu entry brings the open one to
// the front with what was typed in it, while every pick of Regulator Values opens another.
TEST_F(Regulator_Screens, CapacityTableEntryBringsTheOpenScreenForward) {
  Main_Window main;
  main.show();
  auto windows = [&](const char* name) {
    std::vector<QWidget*> found;
    for (QMdiSubWindow* sub : main.Mdi()->subWindowList())
      if (sub->widget() && sub->widget()->objectName() == QLatin1String(name)) found.push_back(sub->widget());
    return found;
  };
  main.Run_Command("mnuV", 3);
  QApplication::processEvents();
  ASSERT_EQ(windows("CalcRegCap").size(), 1u);
  auto* table = qobject_cast<CalcRegCap*>(windows("CalcRegCap")[0]);
  ASSERT_TRUE(table);
  open_.emplace_back(table);
  table->DAT(reg::Inlet_Pressure)->setText("12.5");
  for (int pick = 0; pick < 2; ++pick) {
    main.Run_Command("mnuV", 2);
    QApplication::processEvents();
    for (QWidget* w : windows("CalcRegulator")) open_.emplace_back(w);
    ASSERT_NE(main.Mdi()->activeSubWindow()->widget(), table);
    main.Run_Command("mnuV", 3);
    QApplication::processEvents();
    ASSERT_EQ(windows("CalcRegCap").size(), 1u) << "no second capacity table screen";
    EXPECT_EQ(main.Mdi()->activeSubWindow()->widget(), table);
    EXPECT_EQ(table->DAT(reg::Inlet_Pressure)->text(), "12.5");
  }
  EXPECT_EQ(windows("CalcRegulator").size(), 2u);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  for (auto& w : open_)  // the screens go before the main window, as Cancel leaves them
    if (auto* c = qobject_cast<Calc_Screen*>(w.data())) {
      c->Cancel_Pressed = true;
      c->close();
    }
  QApplication::processEvents();
}

// ---- the sizing-table editor -------------------------------------------------------------

class Sizing_Editor : public Regulator_Screens {
 protected:
  Table_Reg* Editor() {
    const Screen_Entry* e = Find_By_Window_Name("Table_Reg");
    EXPECT_TRUE(e && e->create);
    auto* w = qobject_cast<Table_Reg*>(e->create());
    Show_Child(w);
    QApplication::processEvents();
    open_.emplace_back(w);
    return w;
  }
  static std::string Cell(Table_Reg* e, int r, int c) { return e->GRD()->item(r, c)->text().toStdString(); }
};

TEST_F(Sizing_Editor, RowsMoveInsertAndRefuseCommas) {
  Table_Reg* e = Editor();
  EXPECT_EQ(e->windowTitle(), "Regulator Table Values...");
  for (int i = 0; i < 5; ++i) {
    e->IMG(8)->click();
    e->GRD()->item(i, rtb::Inlet_Col)->setText(QString::number(10 * (i + 1)));
    e->GRD()->item(i, rtb::Outlet_Col)->setText(QString::number(i + 1));
  }
  ASSERT_EQ(e->GRD()->rowCount(), 5);
  EXPECT_EQ(Cell(e, 4, rtb::Outlet_Col), "5");
  // Move the second row to the fifth: rows three to five move up one.
  e->GRD()->setCurrentCell(1, rtb::Inlet_Col);
  e->IMG(13)->click();
  EXPECT_EQ(messenger.Last().text, "Select The New Row Location...");
  emit e->GRD()->cellClicked(4, rtb::Inlet_Col);
  EXPECT_EQ(Cell(e, 1, rtb::Inlet_Col), "30");
  EXPECT_EQ(Cell(e, 3, rtb::Inlet_Col), "50");
  EXPECT_EQ(Cell(e, 4, rtb::Inlet_Col), "20");
  // Insert above the fourth row copies the third row's outlet pressure.
  e->GRD()->setCurrentCell(3, rtb::Inlet_Col);
  e->IMG(9)->click();
  EXPECT_EQ(e->GRD()->rowCount(), 6);
  EXPECT_EQ(Cell(e, 3, rtb::Inlet_Col), "");
  EXPECT_EQ(Cell(e, 3, rtb::Outlet_Col), Cell(e, 2, rtb::Outlet_Col));
  // A comma would split the row for the capacity procedure.
  e->GRD()->item(0, rtb::Flow_Col)->setText("1,400");
  EXPECT_EQ(Cell(e, 0, rtb::Flow_Col), "");
  EXPECT_NE(messenger.Last().text.find("Comma"), std::string::npos);
}

TEST_F(Sizing_Editor, FilesAndTheSaveQuestion) {
  Table_Reg* e = Editor();
  Choose_File(Fixture("old_kx51.rtb"));
  e->CMD(rtb::Open_Button)->click();
  EXPECT_EQ(e->UNIT_LST(rtb::Base_Pressure)->currentText(), "Psi (Abs)");
  EXPECT_EQ(e->UNIT_LST(rtb::Base_Temperature)->currentText(), "Rankine");
  EXPECT_EQ(e->GRD()->rowCount(), 4);
  EXPECT_FALSE(e->Table_Changed);
  // Save into the Properties folder; a write that fails keeps the edits.
  const std::string path = dir.File("app/edited.rtb");
  e->DAT(rtb::Description)->setText("Edited");
  e->Clear_Form();
  const std::string locked = dir.File("app/locked.rtb");
  test::Write_Bytes(locked, "VER\tKX.5.2\r\n");
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  Choose_File(locked);  // a read-only table is not replaced
  EXPECT_FALSE(e->Save_Command());
  EXPECT_EQ(Read_File(locked).value_or(""), "VER\tKX.5.2\r\n");
  EXPECT_TRUE(e->Table_Changed);
  Choose_File(path);
  ASSERT_TRUE(e->Save_Command());
  EXPECT_FALSE(e->Table_Changed);
  const std::string caption = "Regulator Sizing Table Values - " + QString::fromStdString(path).toLower().toStdString() + "...";
  EXPECT_EQ(e->windowTitle().toStdString(), caption);
  EXPECT_NE(Read_File(path).value_or("").find("VER\tKX.5.2\r\nDESC\tEdited\r\n"), std::string::npos);
  // Yes to the question, then a cancelled save dialog: the window stays with its edits.
  e->Table_File_Path.clear();
  e->Clear_Form();
  messenger.Answer(Msg_Answer::Yes);
  dialogs.Reject();
  e->CMD(rtb::Close_Button)->click();
  QApplication::processEvents();
  ASSERT_TRUE(e->isVisible());
  EXPECT_TRUE(e->Table_Changed);
  // Opened by name from a regulator's data view.
  Size_Table_To_Open() = "edited";
  e->Table_Changed = false;
  e->CMD(rtb::Cancel_Button)->click();
  QApplication::processEvents();
  Table_Reg* f = Editor();
  EXPECT_EQ(f->DAT(rtb::Description)->text(), "Edited");
  EXPECT_EQ(f->windowTitle().toStdString(), caption);
}

// A regulator's data view opens its sizing table in the editor: a closed editor opens with the
// table from the Properties folder, an open one is brought forward with its own table, and a
// table that is not there leaves a new editor empty and silent.
TEST_F(Sizing_Editor, DataViewOpensTheRegulatorsTableInAClosedEditor) {
  std::filesystem::copy_file(Fixture("worked_kx52.rtb"), dir.File("app/worked.rtb"));
  Prop_Tables().regulator[1].control_table.Set_Plain("worked");
  Prop_Tables().regulator[3].control_table.Set_Plain("missing");
  auto* s = Open<CalcRegulator>("mnuV", 2);
  auto editor = []() -> Table_Reg* {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* e = qobject_cast<Table_Reg*>(w); e && e->isVisible()) return e;
    return nullptr;
  };
  // "i" beside the code, a double-click on the control table's row, then Close.
  auto view_table_of = [&](const char* code) {
    Pick(s, code);
    dialogs.Answer([](QDialog& d) {
      auto& view = static_cast<ShowDevice_Modal&>(d);
      int row = -1;
      for (int r = 1; r < view.GRD()->rowCount(); ++r)
        if (view.GRD()->item(r, 0)->text() == "Sizing Table (Control)") row = r;
      EXPECT_GE(row, 1);
      if (row >= 1) emit view.GRD()->cellDoubleClicked(row, 1);
      view.cmd(1)->click();
      return d.result();
    });
    s->CMD(reg::Regulator_Data)->click();
    QApplication::processEvents();
  };
  ASSERT_FALSE(editor());
  view_table_of("AMERICAN 1");
  Table_Reg* e = editor();
  ASSERT_TRUE(e) << "the closed editor opens";
  open_.emplace_back(e);
  const std::string path = QString::fromStdString(dir.File("app/worked.rtb")).toLower().toStdString();
  EXPECT_EQ(e->windowTitle().toStdString(), "Regulator Sizing Table Values - " + path + "...");
  EXPECT_EQ(e->DAT(rtb::Description)->text(), "Worked table");
  EXPECT_EQ(e->GRD()->rowCount(), 6);
  EXPECT_EQ(Cell(e, 5, rtb::Flow_Col), "900");
  EXPECT_FALSE(e->Table_Changed);

  // Open already: shown again, its own table kept.
  e->DAT(rtb::Description)->setText("Being edited");
  view_table_of("AMERICAN 2");
  EXPECT_EQ(editor(), e);
  EXPECT_EQ(e->DAT(rtb::Description)->text(), "Being edited");
  EXPECT_EQ(e->GRD()->rowCount(), 6);
  e->Table_Changed = false;
  e->CMD(9)->click();  // Cancel
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(editor());

  // A table the folder lacks: an empty editor and no message.
  view_table_of("AMERICAN 2");
  Table_Reg* f = editor();
  ASSERT_TRUE(f);
  open_.emplace_back(f);
  EXPECT_EQ(f->windowTitle(), "Regulator Table Values...");
  EXPECT_EQ(f->DAT(rtb::Description)->text(), "");
  EXPECT_EQ(f->GRD()->rowCount(), 0);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>(3, "ShowDevice_Modal")));
}

TEST_F(Sizing_Editor, StateFileKeepsBasesAndDecimalsButNotAfterCancel) {
  Table_Reg* e = Editor();
  e->DAT(rtb::Base_Pressure)->setText("14.73");
  e->Field_Decimals[2] = 1;
  e->Table_Changed = false;
  e->CMD(4)->click();
  QApplication::processEvents();
  Table_Reg* f = Editor();
  EXPECT_EQ(f->DAT(rtb::Base_Pressure)->text(), "14.7");
  EXPECT_EQ(f->DAT(rtb::Base_Temperature)->text(), "0.000") << "an empty base comes back as a number";
  f->DAT(rtb::Base_Pressure)->setText("99");
  f->CMD(9)->click();  // Cancel: the state file stays as the last Close wrote it
  QApplication::processEvents();
  Table_Reg* g = Editor();
  EXPECT_EQ(g->DAT(rtb::Base_Pressure)->text(), "14.7");
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Regulator_Screens, ReportsAsTheScreenStands) {
  auto* s = Open<CalcRegulator>("mnuV", 2);
  Fill(s);
  Pick(s, "AMERICAN 1");
  s->Screen_Gas_Record.Patm_Method = 0;  // no elevation line
  const std::string pdf = dir.File("reg.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Regulator Values Calculation"), std::string::npos);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos);
  EXPECT_EQ(text.find("Elevation"), std::string::npos);
  EXPECT_EQ(text.find("Matching Valves..."), std::string::npos);
  EXPECT_NE(text.find("Regulator Description - A test regulator"), std::string::npos);
  // A list without a match prints its heading line alone.
  s->Screen_Gas_Record.Patm_Method = 11;
  s->DAT(reg::Flow)->setText("1");
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  s->CMD(reg::List_Matches)->click();
  EXPECT_EQ(messenger.Last().text, "No Matches Found...");
  ASSERT_TRUE(s->GRD()->isEnabled());
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Matching Valves..."), std::string::npos);
  EXPECT_NE(text.find("Pressure Ratio"), std::string::npos);
  EXPECT_NE(text.find("The Outlet Pressure value was calculated."), std::string::npos);
  EXPECT_NE(text.find("Comments:"), std::string::npos);
  EXPECT_NE(text.find("Atmospheric Pressure"), std::string::npos);
}

TEST_F(Regulator_Screens, SharedValuesByPublisherKind) {
  Pref_Options()[2] = 1;
  auto* other = Open<CalcRegCap>("mnuV", 3);  // a screen of the group is open
  other->Cancel_Pressed = true;                // and publishes nothing of its own
  auto publish = [](const char* kind) {
    Clear_Shared(2);
    Shared_Block& b = Shared_Values(2);
    b["Source_Kind"] = kind;
    b["Inlet_Pressure"] = "55";
    b["Pressure_Units"] = "Psi";
    b["Flow_Rate"] = "777";
    b["Flow_Rate_Units"] = "Cfh";
    b["Regulator_Code"] = "AMERICAN 2";
  };
  publish("3");  // a relief-valve screen
  auto* s = Open<CalcRegulator>("mnuV", 2);
  QApplication::processEvents();
  EXPECT_EQ(s->DAT(reg::Inlet_Pressure)->text(), "55");
  EXPECT_NE(s->DAT(reg::Flow)->text(), "777");
  EXPECT_NE(s->DAT_LST(reg::Regulator)->currentText(), "AMERICAN 2");
  s->Cancel_Pressed = true;
  publish("4");  // a regulator screen
  auto* t = Open<CalcRegulator>("mnuV", 2);
  QApplication::processEvents();
  EXPECT_EQ(t->DAT(reg::Flow)->text(), "777");
  EXPECT_EQ(t->DAT_LST(reg::Regulator)->currentText(), "AMERICAN 2");
  EXPECT_EQ(t->DAT(reg::Rated_Factor)->text(), "90.000") << "the code's rated factor comes with it";
  Pref_Options()[2] = 0;
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The droop and its unit are last inputs like any other: a screen closed and opened again
// shows them as they were (the droop's lists are built before the last inputs are read).
TEST_F(Regulator_Screens, DroopAndItsUnitComeBackFromTheLastInputs) {
  for (int index : {2, 3}) {
    auto* s = Open<Reg_Screen>("mnuV", index);
    Fill(s);
    s->DAT_LST(reg::Droop)->setEditText("2.5");
    s->UNIT_LST(reg::Droop)->setCurrentIndex(s->UNIT_LST(reg::Droop)->findText("Percent (Abs)"));
    s->close();  // keeps the last inputs
    QApplication::processEvents();
    auto* again = Open<Reg_Screen>("mnuV", index);
    EXPECT_EQ(again->DAT_LST(reg::Droop)->currentText().toStdString(), "2.5") << index;
    EXPECT_EQ(again->UNIT_LST(reg::Droop)->currentText().toStdString(), "Percent (Abs)") << index;
    int percent = 0;
    for (int i = 0; i < again->UNIT_LST(reg::Droop)->count(); ++i) percent += again->UNIT_LST(reg::Droop)->itemText(i) == "Percent";
    EXPECT_EQ(again->UNIT_LST(reg::Droop)->itemText(0).toStdString(), "Percent") << "the percentages first";
    EXPECT_EQ(percent, 1) << "and once";
  }
}

TEST_F(Regulator_Screens, DroopPickKeepsResultsAndClearKeepsTheDroop) {
  auto* s = Open<CalcRegCap>("mnuV", 3);
  Fill(s);
  Pick(s, "AMERICAN 2");
  s->DAT_LST(reg::Droop)->setEditText("10");
  s->Clear_All();
  EXPECT_EQ(s->DAT_LST(reg::Droop)->currentText(), "10");
  EXPECT_EQ(s->DAT(reg::Inlet_Pressure)->text(), "");
  EXPECT_EQ(s->DAT_LST(reg::Regulator)->currentText(), "AMERICAN 1") << "the first regulator, with its factor";
  EXPECT_EQ(s->DAT(reg::Rated_Factor)->text(), "100.000");

  auto* r = Open<CalcRegulator>("mnuV", 2);
  Fill(r);
  Pick(r, "AMERICAN 1");
  r->CMD(0)->click();
  ASSERT_TRUE(r->Results_Shown) << messenger.Last().text;
  const int i = r->DAT_LST(reg::Droop)->findText("5");
  r->DAT_LST(reg::Droop)->setCurrentIndex(i);
  emit r->DAT_LST(reg::Droop)->activated(i);
  EXPECT_TRUE(r->Results_Shown);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Sizing_Editor, EnterInTheLastFlowCellAppendsARowAndAnEmptyTablePrints) {
  Table_Reg* e = Editor();
  e->IMG(8)->click();
  e->GRD()->item(0, rtb::Outlet_Col)->setText("10");
  e->GRD()->setCurrentCell(0, rtb::Flow_Col);
  e->GRD()->editItem(e->GRD()->item(0, rtb::Flow_Col));
  QApplication::processEvents();
  auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(cell);
  QTest::keyClicks(cell, "1000");
  QTest::keyClick(cell, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Cell(e, 0, rtb::Flow_Col), "1000");
  ASSERT_EQ(e->GRD()->rowCount(), 2);
  EXPECT_EQ(Cell(e, 1, rtb::Outlet_Col), "10") << "the new row repeats the outlet pressure";

  Table_Reg* empty = e;
  empty->Clear_All();
  const std::string pdf = dir.File("table.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  empty->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Regulator Sizing Table"), std::string::npos);
  EXPECT_NE(text.find("Table Values..."), std::string::npos);
  EXPECT_NE(text.find("Inlet Pressure,"), std::string::npos);
  EXPECT_NE(text.find("The Outlet Pressure Value Will Be Adjusted"), std::string::npos);
}

}  // namespace
}  // namespace kx
