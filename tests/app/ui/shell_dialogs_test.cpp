// The preferences window, the folder dialog, the Applications menu with its dialogs, the
// support mail and the literature reference texts.
#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <set>

#include "app/base/app_context.h"
#include "app/shell/about.h"
#include "app/shell/app_menu.h"
#include "gas/screens/set_base_cond.h"
#include "report/qt/set_print.h"
#include "app/shell/literature_refs.h"
#include "app/shell/main_window.h"
#include "app/shell/set_path.h"
#include "app/shell/set_pref.h"
#include "app/shell/support_mail.h"
#include "shell_fixture.h"
#include "tables/engine/prop_tables.h"

namespace kx::test {
namespace {

// Each test gets its own Ini folder below root, where SetPref.ini is read back. The tests drive
// dialogs through answers registered beforehand and then check the shared state, the messages and
// the fake desktop.
class ShellDialogs : public Shell_Test {
 protected:
  void SetUp() override {
    Shell_Test::SetUp();
    // The final slash matters: the tests append file names straight to Ini_Dir, as in Ini_Dir +
    // "SetPref.ini".
    Folders().Ini_Dir = root.Path() + "Ini/";
    Make_Dir(Folders().Ini_Dir);
  }
  // Entries count from 1, so n = 4 fills App_List[1] to App_List[4] and leaves slot 0 alone. The
  // list is written directly, so a window that is already built needs Build_App_Menu afterwards to
  // show it.
  void Add_Apps(int n) {
    auto& shell = Shell_State();
    for (int i = 1; i <= n; ++i) shell.App_List[static_cast<size_t>(i)] = {"App " + std::to_string(i), "/bin/a" + std::to_string(i)};
    shell.App_Count = n;
  }
  // Gives the first row whose whole text matches, or null. Callers use the result at once, so the
  // text must be the row's exact wording.
  static QListWidgetItem* Item(QListWidget* list, const QString& text) {
    auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
  }
};

TEST_F(ShellDialogs, PreferencesShowAndStoreTheSharedValues) {
  auto& s = Settings();
  // A negative limit comes up as a checked CK(0), with DAT(6) empty and both the field and its
  // unit list disabled.
  s.Normal_Velocity_Limit = -1;
  s.Failed_Velocity_Limit = 40;
  s.Velocity_Limit_Units = "mps";
  s.Sizing_Limits[1][1] = 95;  // valve upper
  s.Regulatory_Code = 2;
  Pref_Options()[6] = 1;
  Set_Pref* w = Show_Set_Pref(1);
  EXPECT_EQ(w->TB()->currentIndex(), 1);
  EXPECT_EQ(w->windowTitle(), "Preference Settings...");
  EXPECT_TRUE(w->CK(0)->isChecked());
  EXPECT_EQ(w->DAT(6)->text(), "");
  EXPECT_FALSE(w->DAT(6)->isEnabled());
  EXPECT_FALSE(w->LST6()->isEnabled());
  EXPECT_EQ(w->DAT(7)->text(), "40.000");
  EXPECT_EQ(w->UNITS7()->text(), "mps");
  // The valve limits are stored at index 1 but shown on the third row. With two fields to a row,
  // the upper one is DAT(2 * 2 + 1) = DAT(5).
  EXPECT_EQ(w->DAT(5)->text(), "95.000");  // rows: regulator, relief valve, valve
  // Asserted rather than expected, because the lines below dereference rows of this list.
  ASSERT_EQ(w->PREF_LST()->count(), 13);
  EXPECT_EQ(w->PREF_LST()->item(0)->text(), "Allow Empty Component Lists");
  // Rows do not follow the option numbers: row 0 carries option 12 in its user data. A row index
  // must therefore not be used as an index into the options.
  EXPECT_EQ(w->PREF_LST()->item(0)->data(Qt::UserRole).toInt(), 12);
  EXPECT_EQ(Item(w->PREF_LST(), "Open (Re-Open) Calculation Screens On Start Up")->checkState(), Qt::Checked);
  // The code list does go by number from 0, so Regulatory_Code 2 checks row 2.
  EXPECT_EQ(w->CODE_LST()->item(2)->checkState(), Qt::Checked);

  // Picking a menu entry again brings the same window to the chosen tab.
  EXPECT_EQ(Show_Set_Pref(0), w);
  EXPECT_EQ(w->TB()->currentIndex(), 0);

  w->CK(0)->click();  // unchecked: the field and its unit are enabled again
  EXPECT_TRUE(w->DAT(6)->isEnabled());
  w->DAT(6)->setText("-25");
  w->DAT(0)->setText("90");  // stored as typed, even above the upper limit
  Item(w->PREF_LST(), "Show Tooltips")->setCheckState(Qt::Checked);
  w->CODE_LST()->item(3)->setCheckState(Qt::Checked);
  EXPECT_EQ(w->CODE_LST()->item(2)->checkState(), Qt::Unchecked);  // one code at a time
  w->CODE_LST()->item(3)->setCheckState(Qt::Unchecked);            // none checked: code kept
  // The edits reach the shared settings here, which is why those are compared only after this
  // call.
  w->Close_Clicked();
  // The typed -25 is stored as 0. Kept negative, it would bring the box up checked at the next
  // opening, as -1 did above.
  EXPECT_FLOAT_EQ(s.Normal_Velocity_Limit, 0);
  EXPECT_FLOAT_EQ(s.Sizing_Limits[0][0], 90);
  EXPECT_EQ(Pref_Option(3), 1);
  EXPECT_EQ(s.Regulatory_Code, 2);
  // A header line is followed by eight decimals counts, each with a space on both sides. Nothing
  // changed them in this test, so all are still 3.
  EXPECT_EQ(Lines(Folders().Ini_Dir + "SetPref.ini"),
            (std::vector<std::string>{"KX50_LMT", " 3 ", " 3 ", " 3 ", " 3 ", " 3 ", " 3 ", " 3 ", " 3 "}));
}

TEST_F(ShellDialogs, PreferencesCancelStoresNothingAndOlderDecimalsFilesAreRead) {
  // The file lies in app_dir under another letter case and header, while the Ini folder from SetUp
  // holds no such file. Its three values are meant for the first three fields.
  Write_Bytes(app_dir + "setpref.INI", "KX40_LMT\r\n 1 \r\n 0 \r\n 40000 \r\n");
  Settings().Sizing_Limits[0][0] = 20;
  Set_Pref* w = Show_Set_Pref(0);
  EXPECT_EQ(w->Decimals()[0], 1);
  EXPECT_EQ(w->Decimals()[1], 0);
  EXPECT_EQ(w->Decimals()[2], 3);  // out of range: skipped, stays 3
  // Field texts follow the decimals just read: 20 with one decimal shows as "20.0", and 80 with
  // none as "80".
  EXPECT_EQ(w->DAT(0)->text(), "20.0");
  EXPECT_EQ(w->DAT(1)->text(), "80");
  w->DAT(0)->setText("5");
  Item(w->PREF_LST(), "Ignore Previous Screen Position")->setCheckState(Qt::Checked);
  w->findChild<QPushButton*>("CMD_0")->click();  // Cancel
  EXPECT_FLOAT_EQ(Settings().Sizing_Limits[0][0], 20);
  EXPECT_EQ(Pref_Option(10), 0);
  // The decimals are written to the Ini folder, wherever they were read from.
  EXPECT_EQ(Lines(Folders().Ini_Dir + "SetPref.ini")[1], " 1 ");
}

TEST_F(ShellDialogs, DoubleClickingAFieldChangesItsDecimalsThroughTheDecimalsDialog) {
  Settings().Sizing_Limits[0][0] = 20;
  Set_Pref* w = Show_Set_Pref(0);
  // The answer has to be registered before the double click, since the decimals dialog opens and
  // finishes inside that event.
  dialogs.Answer([](QDialog& d) {
    d.findChild<QComboBox*>()->setEditText("1");
    // The button is found by its visible text, so the ampersand of its shortcut is part of the
    // comparison.
    for (auto* b : d.findChildren<QPushButton*>())
      if (b->text() == "&Apply") b->click();
    // Handing back the dialog's own result lets the Apply button decide the outcome, not the test.
    return d.result();
  });
  QTest::mouseDClick(w->DAT(0), Qt::LeftButton);
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"SetDecimals"});
  EXPECT_EQ(w->DAT(0)->text(), "20.0");
  dialogs.Reject();  // cancelled: nothing changes
  QTest::mouseDClick(w->DAT(0), Qt::LeftButton);
  // The value is still the 1 applied by the first dialog, not the starting 3.
  EXPECT_EQ(w->Decimals()[0], 1);
  // A plain close writes the decimals too, without going through Close_Clicked.
  w->close();
  EXPECT_EQ(Lines(Folders().Ini_Dir + "SetPref.ini")[1], " 1 ");
}

TEST_F(ShellDialogs, PathsApplyWithAFinalSlashAndReloadOnlyForANewPropertiesFolder) {
  Folders().Files_Dir = "/f/";
  Folders().Properties_Dir = "/p/";
  std::string picked = root.Path() + "Picked";
  Make_Dir(picked);
  dialogs.Answer([&](QDialog& d) {
    // The cast to a reference throws std::bad_cast if another kind of dialog was opened, so a
    // wrong dialog cannot pass unnoticed.
    auto& path = dynamic_cast<Set_Path&>(d);
    EXPECT_EQ(path.windowTitle(), " Path Settings...");
    EXPECT_EQ(path.TB()->currentIndex(), 0);
    EXPECT_EQ(path.TXT(0)->text(), "/f/");
    // This inner answer is registered while the path dialog is already open. It serves the folder
    // dialog that Pick_Folder opens further down.
    dialogs.Answer([&](QDialog& folder) {
      dynamic_cast<QFileDialog&>(folder).selectFile(QString::fromStdString(picked));
      return int(QDialog::Accepted);
    });
    // Pick_Folder fills the field of the current tab, so the tab must be chosen first; tab 3 holds
    // the specifications folder.
    path.TB()->setCurrentIndex(3);
    path.Pick_Folder();
    EXPECT_EQ(path.TXT(3)->text().toStdString(), picked + "/");
    path.TXT(0)->setText("/typed/no/slash");
    path.Close_Clicked();
    return path.result();
  });
  Show_Set_Path(0);
  // The slash is added on applying: the field was left as "/typed/no/slash". The picked folder
  // already had its slash in the field.
  EXPECT_EQ(Folders().Files_Dir, "/typed/no/slash/");
  EXPECT_EQ(Folders().Specifications_Dir, picked + "/");
  EXPECT_EQ(Folders().Properties_Dir, "/p/");
  EXPECT_TRUE(messages.Shown().empty());  // the tables were not reloaded

  // The edit is made but the dialog is rejected, so Ini_Dir must keep the value that SetUp gave
  // it.
  dialogs.Answer([](QDialog& d) {
    dynamic_cast<Set_Path&>(d).TXT(1)->setText("/changed/");
    return int(QDialog::Rejected);
  });
  Show_Set_Path(1);
  EXPECT_EQ(Folders().Ini_Dir, root.Path() + "Ini/");
}

TEST_F(ShellDialogs, AddAnApplicationChecksItsFields) {
  // The add dialog looks for the file and asks when it is not there, so an empty one is enough for
  // the case without a question.
  Write_Bytes(root.Path() + "tool.exe", "");
  // Fills both fields, clicks CMD_1 and returns what Show_App_Add reports. When a field is refused
  // the dialog is not accepted, so the result stays at rejected and the call gives false.
  auto run_add = [&](const std::string& description, const std::string& path) {
    dialogs.Answer([=](QDialog& d) {
      auto& add = dynamic_cast<App_Add&>(d);
      add.DAT(0)->setText(QString::fromStdString(description));
      add.DAT(1)->setText(QString::fromStdString(path));
      add.findChild<QPushButton*>("CMD_1")->click();
      return add.result();
    });
    return Show_App_Add();
  };
  // Blanks alone count as an empty value, for the description here and for the path below.
  EXPECT_FALSE(run_add("   ", "/x"));
  EXPECT_EQ(messages.Last().text, "Unacceptable Description Value...");
  EXPECT_FALSE(run_add("Tool", " "));
  EXPECT_EQ(messages.Last().text, "Unacceptable Path & Name Value...");
  // The part after ".exe" is left out of the file test.
  messages.Clear();
  EXPECT_TRUE(run_add(" Tool ", root.Path() + "tool.exe -x"));
  EXPECT_TRUE(messages.Shown().empty());
  // The description is stored without its outer blanks: " Tool " becomes "Tool". The first entry
  // goes to slot 1.
  EXPECT_EQ(Shell_State().App_List[1].description, "Tool");
  // A location that names no file asks first.
  messages.Answer(Msg_Answer::No);
  EXPECT_FALSE(run_add("Site", "HTTP://example.org"));
  EXPECT_EQ(messages.Last().text, "The Specified Filename Was Not Found - Continue...");
  EXPECT_EQ(messages.Last().title, "Mervane Warning...");
  messages.Answer(Msg_Answer::Yes);
  EXPECT_TRUE(run_add("Site", "HTTP://example.org"));
  // Only "Tool" and the confirmed "Site" were stored; the three refused attempts left the count
  // alone.
  EXPECT_EQ(Shell_State().App_Count, 2);
}

TEST_F(ShellDialogs, ApplicationsMenuAddsDeletesAndPacksItsEntries) {
  Main_Window w;
  // Emitting the signal stands in for opening the menu, which is when entries are enabled or
  // disabled. With no applications there is nothing to delete, so entry 4 is off.
  emit w.Menu("mnuApp")->aboutToShow();
  EXPECT_FALSE(w.Menu_Action("mnuA", 4)->isEnabled());
  Add_Apps(4);
  // Add_Apps changed the list behind the window's back, so the entries have to be rebuilt before
  // their texts are right.
  w.Build_App_Menu();
  emit w.Menu("mnuApp")->aboutToShow();
  EXPECT_TRUE(w.Menu_Action("mnuA", 4)->isEnabled());
  // Application entries are numbered 100 plus their slot, so slot 4 is entry 104. Entry 105 exists
  // as well but stays hidden while its slot is unused.
  EXPECT_EQ(w.Menu_Action("mnuA", 104)->text(), "App 4");
  EXPECT_FALSE(w.Menu_Action("mnuA", 105)->isVisible());

  dialogs.Answer([&](QDialog& d) {  // nothing selected
    dynamic_cast<App_Del&>(d).findChild<QPushButton*>("CMD_1")->click();
    EXPECT_EQ(messages.Last().text, "No Application Selected (Highlighted)...");
    auto& del = dynamic_cast<App_Del&>(d);
    // The first click only gave a message and left the dialog open, so the same dialog can go on.
    // List rows count from 0, which makes row 1 "App 2" in slot 2.
    del.LST()->setCurrentRow(1);
    // The reply to the confirmation must be registered before the click that asks for it.
    messages.Answer(Msg_Answer::Yes);
    del.findChild<QPushButton*>("CMD_1")->click();
    return del.result();
  });
  w.Run_Command("mnuA", 4);
  EXPECT_EQ(messages.Last().text, "Really Delete The App 2 Application...");
  auto& shell = Shell_State();
  EXPECT_EQ(shell.App_Count, 3);
  // Deleting slot 2 closes the gap: "App 3" moves from 3 to 2, "App 4" from 4 to 3, and the freed
  // slot 4 is cleared.
  EXPECT_EQ(shell.App_List[2].description, "App 3");
  EXPECT_EQ(shell.App_List[3].description, "App 4");
  EXPECT_EQ(shell.App_List[4].description, "");
  // The command rebuilds the menu itself; no Build_App_Menu call is needed after a deletion.
  EXPECT_FALSE(w.Menu_Action("mnuA", 104)->isVisible());
  EXPECT_EQ(w.Menu_Action("mnuA", 103)->text(), "App 4");

  // Ten entries are the limit. The add command then stops with a message, and the count of shown
  // dialogs stays at the one from the deletion.
  Add_Apps(10);
  w.Run_Command("mnuA", 2);
  EXPECT_EQ(messages.Last().text, "No More Applications Can Be Added...");
  EXPECT_EQ(dialogs.Shown().size(), 1u);  // no add dialog
}

TEST_F(ShellDialogs, LaunchingAnEntryStartsProgramsDirectlyAndOpensTheRest) {
  auto& shell = Shell_State();
  struct Case {
    const char* path;
    bool started, opened;
  } cases[] = {
      {"/opt/tool; rm -rf ~", true, false},  // no extension: the whole path is the program, no shell
      {"/opt/run.BAT", true, false},
      {"/docs/guide.pdf", false, true},
      {"/docs/page.Html", false, true},
      {"http://example.org/x.y", false, true},
      {"ftp://example.org/x.y", false, true},
      {"/docs/notes.txt", false, false},
  };
  for (const Case& c : cases) {
    shell.App_List[1] = {"Entry", c.path};
    // The fake desktop collects its calls, so both lists are emptied to let each case be judged
    // alone.
    desktop.started.clear();
    desktop.opened.clear();
    Launch_App_Entry(1);
    EXPECT_EQ(desktop.started, c.started ? std::vector<std::string>{c.path} : std::vector<std::string>{}) << c.path;
    EXPECT_EQ(desktop.opened, c.opened ? std::vector<std::string>{c.path} : std::vector<std::string>{}) << c.path;
    if (c.started) {
      // No arguments are split off: what follows the blank or semicolon in the first case stays
      // part of the program name.
      EXPECT_TRUE(desktop.last_arguments.isEmpty());
    }
  }
  // Even "/docs/notes.txt", which is neither started nor opened, gives no message.
  EXPECT_TRUE(messages.Shown().empty());
  desktop.start_ok = false;
  shell.App_List[1] = {"Entry", "/opt/tool.exe"};
  Launch_App_Entry(1);
  EXPECT_EQ(messages.Last().text, "An Error Occurred While Trying To Execute The Selected File (/opt/tool.exe)...");
  desktop.open_ok = false;
  shell.App_List[1] = {"Entry", "HTTP://example.org/"};
  Launch_App_Entry(1);
  EXPECT_EQ(messages.Last().text, "An Error Occurred While Trying To Display The Selected Web Location (HTTP://example.org/)...");
  // A description of blanks marks the entry as unused. It beeps and goes no further, and a count
  // of 1 shows that no earlier launch beeped.
  shell.App_List[1] = {"  ", "/opt/tool"};
  Launch_App_Entry(1);
  EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(ShellDialogs, CalculatorAndThePathPickerOfTheAddDialog) {
  Start_Calculator();
  EXPECT_EQ(desktop.beeps, 1);  // no calculator on this desktop
  // The fake desktop finds a listed program below /usr/bin, and that full path is what gets
  // started. The single entry in the list also shows that the first call started nothing.
  desktop.programs = {"xcalc"};
  Start_Calculator();
  EXPECT_EQ(desktop.started, std::vector<std::string>{"/usr/bin/xcalc"});

  std::string tool = root.Path() + "tool.pdf";
  Write_Bytes(tool, "%PDF");
  // The dialog is never run here; its CMD_2 button can be clicked without showing it.
  App_Add add;
  dialogs.Answer([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Application Filename...");
    dynamic_cast<QFileDialog&>(d).selectFile(QString::fromStdString(tool));
    return int(QDialog::Accepted);
  });
  add.findChild<QPushButton*>("CMD_2")->click();
  EXPECT_EQ(add.DAT(1)->text().toStdString(), tool);
  dialogs.Reject();  // a cancelled pick leaves the path
  add.findChild<QPushButton*>("CMD_2")->click();
  EXPECT_EQ(add.DAT(1)->text().toStdString(), tool);
}

// Each filter of the path picker offers its files: executables by their permission, web
// pages by either extension, documents, and everything.
TEST_F(ShellDialogs, ThePathPickerOffersExecutablesByPermissionAndWebPagesByEitherExtension) {
  const std::string folder = root.Path() + "tools/";
  std::filesystem::create_directories(folder);
  for (const char* name : {"run", "tool.pdf", "page.htm", "page.html", "notes.txt"})
    Write_Bytes(folder + name, "x");
  // "run" has no extension, so only this permission marks it as a program. The executables filter
  // and the one for all files share the pattern "*", so the pattern alone cannot tell them apart.
  std::filesystem::permissions(folder + "run", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  const std::vector<std::pair<QString, std::set<std::string>>> cases = {
      {"Executable Files (*)", {"run"}},
      {"Portable Document Files (*.pdf)", {"tool.pdf"}},
      {"Web Pages (*.htm *.html)", {"page.htm", "page.html"}},
      {"All Files (*)", {"run", "tool.pdf", "page.htm", "page.html", "notes.txt"}},
  };
  App_Add add;
  dialogs.Answer([&](QDialog& d) {
    auto& picker = dynamic_cast<QFileDialog&>(d);
    picker.setDirectory(QString::fromStdString(folder));
    // Rows are read through the proxy, which does the filtering by permission; the file model
    // beneath it knows the whole folder.
    auto* shown = picker.proxyModel();
    auto* files = qobject_cast<QFileSystemModel*>(shown ? shown->sourceModel() : nullptr);
    if (!files) {
      // The lambda returns a value, so the ASSERT macros cannot be used in it. The failure is
      // recorded and the dialog is closed by hand.
      ADD_FAILURE() << "the picker has no file model";
      return int(QDialog::Rejected);
    }
    const QModelIndex source_root = files->index(QString::fromStdString(folder));
    for (const auto& [filter, expected] : cases) {
      picker.selectNameFilter(filter);
      emit picker.filterSelected(filter);  // as the filter box does when the user picks
      // The file model reads the folder in the background.
      auto names = [&] {
        std::set<std::string> listed;
        // The folder is mapped again on each call, because its place in the proxy may change as
        // the filter changes or rows arrive.
        const QModelIndex root = shown->mapFromSource(source_root);
        for (int i = 0; i < shown->rowCount(root); ++i)
          listed.insert(shown->index(i, 0, root).data().toString().toStdString());
        return listed;
      };
      // The wait keeps events running and ends as soon as the names match, or after five seconds.
      // The comparison that follows is there to print the names actually listed.
      EXPECT_TRUE(QTest::qWaitFor([&] { return names() == expected; }, 5000)) << filter.toStdString();
      EXPECT_EQ(names(), expected) << filter.toStdString();
    }
    return int(QDialog::Rejected);
  });
  add.findChild<QPushButton*>("CMD_2")->click();
}

TEST_F(ShellDialogs, SupportMailGoesToTheMailProgramWithItsAttachment) {
  // With no mail program on the fake desktop the request ends in a message and starts nothing.
  Request_Help();
  EXPECT_EQ(messages.Last().text, "Message Session Could Not Be Initialized...");
  EXPECT_TRUE(desktop.started.empty());
  desktop.programs = {"xdg-email"};
  Request_Help();
  ASSERT_EQ(desktop.started, std::vector<std::string>{"/usr/bin/xdg-email"});
  // The list is compared whole, so it also proves that no attachment is passed while aboutnv.txt
  // does not exist. The address comes last.
  EXPECT_EQ(desktop.last_arguments, (QStringList{"--subject", "Mervane Help", "--body",
                                                 "Type problem/issue description here...\n",
                                                 QString::fromStdString(Support().support_email)}));
  // The existence of this file in the Ini folder is what adds the attachment to the next mail.
  Write_Bytes(Folders().Ini_Dir + "aboutnv.txt", "info");
  Request_Help();
  EXPECT_EQ(desktop.last_arguments.count("--attach"), 1);
  EXPECT_TRUE(desktop.last_arguments.contains(QString::fromStdString(Folders().Ini_Dir + "aboutnv.txt")));
}

TEST(ShellLiteratureRefs, CodesGiveTheirCitations) {
  const std::string none = "No Reference Available.";
  // The function pointer lets one table cover all five lookups. Codes outside the range or in a
  // gap, such as -1, 99 or 9 and 10 of Pipe_Eq_Ref, must give the fixed text and not throw.
  struct Case {
    std::string (*ref)(int);
    int code;
    std::string text;
  } cases[] = {
      {Patm_Method_Ref, 4, none},
      {Patm_Method_Ref, -1, none},
      {Patm_Method_Ref, 11, "Not Applicable."},
      {Patm_Method_Ref, 6, "International School Of Hydrocarbon Measurement, Pratical Methods, Report 4."},
      {ZF_Method_Ref, 11, none},
      {ZF_Method_Ref, 13, "Gas Processors Association, GPA Standard 2172-09, 2009."},
      {ZF_Method_Ref, 8, "Gas Processors Suppliers Association, Engineering Data Book, 1998."},
      {Pipe_Eq_Ref, 8, "Industrial Press, Gas Engineers Handbook, 1965."},
      {Pipe_Eq_Ref, 9, none},
      {Pipe_Eq_Ref, 10, none},
      {Pipe_Eq_Ref, 34, "Gas Processors Suppliers Association, Engineering Data Book, 1998."},
      {Pipe_Eq_Ref, 17, "Air Conditioning, Heating and Ventilating, Septmeber 1959."},
      {Reg_Eq_Ref, 10, none},
      {Reg_Eq_Ref, 4, "Amercian Meter Company, SB-8505.1."},
      {Reg_Eq_Ref, 17, "Grove Model 83 Flexflo, Bulletin 83-SIZE 11/1994."},
      {Relief_Code_Ref, 2, "Rockwell International, R 1450 Rev 3."},
      {Relief_Code_Ref, 99, none},
      {Relief_Code_Ref, 14, "Anderson Greenwood & Co, Catalog 90/9000-US.96, 03/1997"},
      {Relief_Code_Ref, 17, "Grove Model 83 Flexflo, Bulletin 83-SIZE, 11/1994."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.ref(c.code), c.text) << c.code;

  // A relief row cites its own equation; a row that is not loaded is a fault for the report.
  auto saved = Prop_Tables().relief;
  // Three rows have the indexes 0 to 2, so row 1 is loaded and 3 is the first one past the end.
  Prop_Tables().relief.assign(3, Relief_Record{});
  Prop_Tables().relief[1].equation = 13;
  EXPECT_EQ(Relief_Eq_Ref(1), "American Petroleum Institute, API-520.");
  EXPECT_THROW(Relief_Eq_Ref(3), std::out_of_range);
  // The tables are shared and this test has no fixture, so they are put back by hand; later tests
  // would otherwise find three blank rows.
  Prop_Tables().relief = saved;
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// The start-up notice, the base-conditions and the print settings dialogs appear centred on
// the main window at the size their layout gives them (a revision text set after the notice
// was built included).
TEST_F(ShellDialogs, DialogsAppearCentredOnTheMainWindow) {
  QWidget main;
  main.setGeometry(200, 150, 1000, 700);
  main.show();
  Set_Main_Window(&main, nullptr);
  auto centred = [&](QDialog& dialog) {
    dialog.show();
    // Showing posts events that may still move or resize the dialog, so they are handled before
    // anything is measured.
    QCoreApplication::processEvents();
    const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
    // The length is the sum of both distances, which leaves room for rounding: an offset of (1, 1)
    // passes and (2, 1) fails.
    EXPECT_LE(offset.manhattanLength(), 2) << dialog.objectName().toStdString() << " off by "
                                           << offset.x() << ", " << offset.y();
    // In each direction the larger of the two hints is expected, so a dialog that kept an outdated
    // size fails.
    EXPECT_EQ(dialog.size(), dialog.sizeHint().expandedTo(dialog.minimumSizeHint())) << dialog.objectName().toStdString();
    dialog.hide();
  };
  {
    Show_Copyright notice;
    // The text is set after construction and before showing, so the notice has to grow and still
    // be centred at its new width.
    notice.Set_Revision("Revision 5.0.0 - a revision text much wider than the notice was built for");
    centred(notice);
  }
  {
    Set_Base_Cond_Form base_cond;
    centred(base_cond);
  }
  {
    SetPrint print;
    centred(print);
  }
  // The main window is a local of this test, so the shell must let go of its address before it is
  // destroyed.
  Set_Main_Window(nullptr, nullptr);
}

// A window manager maximizes the main window after the start-up notice was centred on its
// design size: the notice follows while it stays where it was put (or where the window manager's
// frame shifted it); once the user moves it, it stays there.
TEST_F(ShellDialogs, TheStartUpNoticeStaysCentredWhileTheMainWindowIsFramedAndMaximized) {
  QWidget main;
  main.setGeometry(100, 100, 1024, 768);
  main.show();
  Set_Main_Window(&main, nullptr);
  {
    Show_Copyright notice;
    notice.show();
    QCoreApplication::processEvents();
    const QPoint first = notice.pos();
    // The frame's border and title bar put the notice a few pixels off where it was placed.
    notice.move(notice.pos() + QPoint(1, 19));
    QCoreApplication::processEvents();
    // The centre moves from about (612, 484) to about (800, 500). A notice that stayed behind
    // would be far more than 2 off.
    main.setGeometry(0, 0, 1600, 1000);
    QCoreApplication::processEvents();
    const auto off_centre = [&] { return (notice.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(); };
    EXPECT_LE(off_centre(), 2);
    // The window system's late report of where the notice stood before the maximizing puts it
    // there again: it goes back to the centre.
    notice.move(first);
    QCoreApplication::processEvents();
    EXPECT_LE(off_centre(), 2);
    // Unlike the small frame shift and the return to its first position, this move counts as the
    // user's own, so the next change of the main window must not pull the notice back.
    notice.move(20, 30);
    main.setGeometry(10, 10, 1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(notice.pos(), QPoint(20, 30));
  }
  Set_Main_Window(nullptr, nullptr);
}

}  // namespace
}  // namespace kx::test
