// The main window's menus against the tables of the menu tree, the reference submenus packed
// from the documents present, the help documents and the commands of the Help and Window
// menus.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/shell/about.h"
#include "app/shell/help_docs.h"
#include "app/shell/main_window.h"
#include "shell_fixture.h"

namespace kx::test {
namespace {

// Menu array, index, "s" shown or "h" hidden at start, caption (a separator is "-").
const char* const Menu_Tree = R"(mnuF 2 h &Rename
mnuF 4 h &Copy
mnuF 6 h &Delete
mnuF 10 h -
mnuF 12 s &Preferences
mnuF 20 s -
mnuF 22 s &Restore Sample Calculations
mnuF 30 s -
mnuF 32 s E&xit Mervane
MNUPREF 2 s P&aths
MNUPREF 4 s Property &Tables
MNUPREF 20 s -
MNUPREF 22 s &Check && Match Limits
MNUPREF 24 s &Preference Options
MNUPREF 26 s &Regulatory Code
mnugp 2 s Physical &Properties
mnugp 4 s &Thermodynamic Properties
mnugp 10 s -
mnugp 12 s &Compressibility
mnugp 14 s &Sonic Velocity
mnugp 20 s -
mnugp 22 s P, &V, T
mnugp 24 s &Atmospheric Pressure
mnugp 26 s Avera&ge Pressure
mnugp 28 s Average T&emperature
mnugp 29 h &Joule-Thompson Temperature
mnugp 30 s -
mnugp 32 s &Set Base Conditions
mnuM 2 s Fixed &Pressure Factor
mnuM 4 s &Standard Volume
mnuM 6 s &Base Conditions Conversion
mnuM 8 s Volume &Comparision
mnuM 10 s -
mnuM 11 s &Orifice Meter
mnuM 12 s &Diaphragm Meter
mnuM 13 s &Rotary Meter
mnuM 14 s &Turbine Meter
mnuM 15 s &Ultrasonic Meter
mnuM 17 s &Cone Meter
mnuM 18 s &Pulse Output Meter
mnuM 19 s Meter &MatchMaker
mnuM 20 s -
mnuM 22 s Flow &Limiting Device
mnuM 30 h -
mnuM 32 h Calib&ration Values
mnuM 100 s -
mnuM 102 s &Edit Meter Properties
mnuP 2 s Pipe &Flow
mnuP 3 s P&urge Test
mnuP 4 s Pipe &Transient Flow
mnuP 6 s &Service Line Sizing
mnuP 10 s -
mnuP 12 s &Blowdown Time
mnuP 14 s &Volume
mnuP 16 s F&ill Time
mnuP 18 s Vent &Time |
mnuP 19 s Purging && &Clearing
mnuP 20 s -
mnuP 22 s Steel Pipe &Design
mnuP 24 s &Plastic Pipe Design
mnuP 26 h &Test Pressure
mnuP 28 s &MAOP
mnuP 30 s -
mnuP 32 s Be&nding Stress - Span
mnuP 34 s &Hoop Stress
mnuP 36 s E&xternal Loading
mnuP 38 s &Thermal Expansion
mnuP 39 s T&otal Pipe Stress
mnuP 40 s -
mnuP 42 s Buo&yancy
mnuP 50 s -
mnuP 52 s Per&meation
mnuP 60 s -
mnuP 62 s H&ydraulic Diameter
mnuP 64 s Flow &Area
mnuP 100 s -
mnuP 102 s Edit Pipe P&roperties
mnuV 2 s &Regulator Values
mnuV 3 s Regulator Capacity &Table
mnuV 4 s Regulator && &Monitor System
mnuV 6 s Regulator && Re&lief Valve System
mnuV 7 s Regulator && Du&al Relief Valve System
mnuV 8 s Regulator && Re&lief Valve System - 2 Stage
mnuV 9 s &Edit Regulator Properties
mnuV 10 s -
mnuV 12 s &Fitting Values
mnuV 14 s Edit Fitti&ng Properties
mnuV 16 s -
mnuV 18 s &Valve Values
mnuV 20 s Edit Valve &Properties
mnuV 22 s -
mnuV 24 s Relief Valve Val&ues
mnuV 26 s Relief Valve && Piping &System
mnuV 28 s E&dit Relief Valve Properties
mnuV 30 s -
mnuV 32 s Station &Calculator
mnuV 34 s Station Matc&hMaker
mnuV 36 s Dev&ice MatchMaker
mnuMisc 2 s &Gas Loss From Damage
mnuMisc 10 s -
mnuMisc 12 s &Compressor
mnuMisc 14 s &Well Flow
mnuMisc 16 s &Line Heater
mnuMisc 20 s -
mnuMisc 22 s Pipe &Tap
mnuMisc 24 s &Velocity
mnuMisc 26 s &Reynolds Number
mnuMisc 30 s -
mnuMisc 32 s Contai&ner Volume
mnuU 2 s &Unit Conversions
mnuU 4 s &Energy Conversions
mnuU 10 s -
mnuU 12 s &Interpolate Values
mnuU 14 s E&xtrapolate Values
mnuU 30 s -
mnuU 32 s Create/Edit Regulator Sizing &Table
mnuU 40 s -
mnuU 42 s Edit &Property Tables
mnuA 2 s &Add An Application
mnuA 4 s &Delete An Application
mnuA 10 s -
mnuA 12 s &Calculator
mnuA 20 s -
mnuA 101 h |
mnuA 110 h |
mnuW 2 s Arrange &Icons
mnuW 5 s Arrange &Screens
mnuW 10 s -
mnuW 12 s Close &All Calculation Screens
mnuH 2 h &Contents
mnuH 4 h View Help &Guide
mnuH 6 s Calculation &Reference
mnuH 8 h &Using Help
mnuH 10 s -
mnuH 12 s &Technical Support...
mnuH 20 s -
mnuH 22 s View &Demonstration Guide
mnuH 24 s View Getting &Started Guide
mnuH 30 s -
mnuH 32 s Go To &Online Updates Page
mnuH 34 s &About Mervane...
mnuH 36 s Show Shared Pipe Data
mnuref 2 s Gas Properties
mnuref 3 s General
mnuref 4 s Meters
mnuref 6 s Miscellaneous
mnuref 8 s Pipe
mnuref 10 s Utilities
mnuref 12 s Valves && Fittings
mnuRef_GP 1 s |
mnuRef_GP 2 h |
mnuRef_Meter 11 s |
mnuRef_Meter 22 h |
mnuRef_Pipe 31 s |
mnuref_Misc 51 s |
mnuref_Util 61 s |
mnuref_VF 71 s |
mnuref_Gen 81 s |
mnuref_Gen 90 h |
mnuT 2 s &Contact Information
mnuT 6 s Send &Help Request
mnuT 8 s Go To &Website)";

// Each test gets its own window from Window(), and the folder it reads from is filled by Docs().
// The reference submenus are packed once, inside Window(), so documents meant for them must be
// written before it is called. The Help menu differs: it looks at the folder again on aboutToShow,
// so a guide added later is still noticed once that signal is emitted.
class ShellMenus : public Shell_Test {
 protected:
  // Writes stub files whose whole content is "%PDF", which is enough where only a file's presence
  // and name matter. Files from an earlier call stay in place, so a test can call it again to add
  // one more document.
  void Docs(std::initializer_list<const char*> names) {
    Make_Dir(Folders().Docs_Dir);
    for (const char* n : names) Write_Bytes(Folders().Docs_Dir + n, "%PDF");
  }
  std::unique_ptr<Main_Window> Window() {
    auto w = std::make_unique<Main_Window>();
    // Ref_Doc() has its document names once Build_Ref_Table has run, so the table is built before
    // the submenus are packed.
    Build_Ref_Table();
    w->Build_Ref_Menus();
    return w;
  }
};

// No documents are written here, so the mnuRef rows of the table describe empty groups: mnuRef_GP
// 1 is shown with no caption and mnuRef_GP 2 is hidden. Writing documents before Window() would
// change those captions and states.
TEST_F(ShellMenus, EveryEntryHasItsIdentityCaptionAndStartState) {
  auto w = Window();
  std::istringstream table(Menu_Tree);
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream row(line);
    std::string array, shown, caption;
    int index = 0;
    row >> array >> index >> shown;
    // The stream extraction stops right after the "s" or "h", so the rest of the row still begins
    // with the separating blank, which substr(1) drops. For "mnuP 18 s Vent &Time |" this leaves
    // "Vent &Time |", and removing the bar gives "Vent &Time " with its trailing blank kept. A row
    // such as "mnuRef_GP 1 s |" ends as an empty caption. Every row needs something after the
    // state letter and its blank, or at least that blank, because substr(1) throws on an empty
    // string.
    std::getline(row, caption);
    caption = caption.substr(1);
    if (!caption.empty() && caption.back() == '|') caption.pop_back();  // "|" marks the caption's end
    QAction* a = w->Menu_Action(array, index);
    // An assertion and not an expectation, because the checks below dereference the action. A
    // missing entry therefore ends the test at that row.
    ASSERT_NE(a, nullptr) << line;
    if (caption == "-") {
      EXPECT_TRUE(a->isSeparator()) << line;
    } else {
      EXPECT_EQ(a->text().toStdString(), caption) << line;
    }
    EXPECT_EQ(a->isVisible(), shown == "s") << line;
  }
  std::vector<std::string> titles;
  // The comparison fixes the order of the bar as well as its captions, so inserting or moving a
  // top-level entry means changing this list too.
  for (QAction* a : w->menuBar()->actions()) titles.push_back(a->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Gas Properties", "&Meters", "&Pipe", "&Valves && Fittings",
                                              "Mis&cellaneous", "&Utilities", "&Applications", "&Window", "&Help",
                                              "E&xit"}));
}

// Every shown entry of the menus that open the calculations has an access key of its own in
// its menu where its caption leaves one free, and every "&" of a caption underlines a letter
// ("&&" is a plain ampersand).
TEST_F(ShellMenus, EveryCalculationEntryHasAnAccessKey) {
  auto w = Window();
  // Returns the first marked letter in upper case, or a null QChar if the caption has none, and
  // sets sound to false for an "&" at the very end or before anything but a letter or digit. For
  // "Regulator && Re&lief Valve System" the doubled mark is passed over and the result is L. Later
  // marks are still checked for soundness but do not replace the first letter.
  auto letter_of = [](const QString& caption, bool& sound) {
    QChar letter;
    sound = true;
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (caption[i] != QLatin1Char('&')) continue;
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
        // Together with the loop's own increment this steps over both characters of "&&";
        // otherwise the second one would be taken as a mark before the blank that follows.
        ++i;
        continue;
      }
      if (i + 1 >= caption.size() || !caption[i + 1].isLetterOrNumber()) sound = false;
      else if (letter.isNull()) letter = caption[i + 1].toUpper();
    }
    return letter;
  };
  for (const char* name : {"mnuFile", "mnuProp", "mnuMeter", "mnuPipe", "mnuFitting", "mnuMiscellaneous", "mnuUTIL",
                           "mnuApp", "menuWin", "mnuHelp", "MNUPREF"}) {
    QMenu* menu = w->Menu(name);
    ASSERT_TRUE(menu) << name;
    // Only the calculation menus must have a letter in every checked entry. In the other menus the
    // marks are just checked for soundness, which lets a caption without one pass, such as "Show
    // Shared Pipe Data" in the Help table.
    const bool calculations = std::string(name) != "mnuFile" && std::string(name) != "mnuApp" &&
                              std::string(name) != "menuWin" && std::string(name) != "mnuHelp" &&
                              std::string(name) != "MNUPREF";
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
      bool sound = true;
      const QChar letter = letter_of(a->text(), sound);
      EXPECT_TRUE(sound) << name << ": \"" << a->text().toStdString() << "\"";
      // An entry that opens a submenu runs no calculation itself, so it may go without a letter.
      if (calculations && !a->menu()) {
        EXPECT_FALSE(letter.isNull()) << name << ": \"" << a->text().toStdString() << "\"";
      }
    }
  }
}

TEST_F(ShellMenus, WindowEntriesAreLiveOnlyWhenTheirWindowIsBuilt) {
  auto w = Window();
  // The expected value comes from Window_Available and is not a fixed true, so the test states a
  // match between entry and window. It holds whether or not a given window is built.
  for (auto [array, index, window] : {std::tuple{"mnuP", 2, "CalcPipeFlow"}, std::tuple{"mnugp", 28, "CalcTAve"},
                                      std::tuple{"mnuV", 18, "CalcValve"}, std::tuple{"mnuU", 42, "ViewProp"}})
    EXPECT_EQ(w->Menu_Action(array, index)->isEnabled(), Window_Available(window)) << array << index;
  // The shell's own commands are always live.
  for (auto [array, index] : {std::pair{"MNUPREF", 2}, std::pair{"mnuA", 2}, std::pair{"mnuH", 34}})
    EXPECT_TRUE(w->Menu_Action(array, index)->isEnabled()) << array << index;
  EXPECT_FALSE(w->Menu_Action("mnuF", 2)->isEnabled());
}

// The screens libraries register their windows by name: each name is a catalogue row, and
// the built windows of every area are reachable from the program's link.
TEST_F(ShellMenus, EveryScreensLibraryRegistersItsWindowsWithTheCatalogue) {
  // The streamed front() is evaluated only when the expectation fails, that is when the list has
  // at least one name, so it is not called on an empty list.
  EXPECT_TRUE(Unknown_Window_Registrations().empty()) << Unknown_Window_Registrations().front();
  for (const char* window : {"CalcPipeFlow", "CalcTAve", "SetBaseCond", "SetProp", "ViewProp", "SelectData",
                             "SelectDevice", "SelectFitting", "ShowDevice_Modal", "CalcVelocity",
                             "CalcReynolds", "CalcPId", "CalcPArea", "CalcPFactor", "CalcQstd", "CalcQBase",
                             "CalcMeterCal", "CalcQCompare"}) {
    const Screen_Entry* e = Find_By_Window_Name(window);
    // Finding the row is not enough: create must be set as well, since a catalogue row can exist
    // for a window that nothing can open.
    EXPECT_TRUE(e && e->create) << window;
  }
}

TEST_F(ShellMenus, PropertyTablesEntryRunsTheTableSelectionDialogModally) {
  auto w = Window();
  QAction* entry = w->Menu_Action("MNUPREF", 4);
  ASSERT_TRUE(entry->isEnabled());
  // The answer is scripted before the entry is triggered, because a modal dialog keeps trigger()
  // from returning until it is closed.
  dialogs.Reject();
  entry->trigger();
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"SetProp"});
}

TEST_F(ShellMenus, ReferenceEntriesArePackedFromTheDocumentsPresent) {
  // Two of the four names belong to the gas group and one each to the meter and general groups,
  // while the pipe group gets none. The mixed letter case of CalcSonic.PDF matters for the last
  // check of the test.
  Docs({"calcpvt.pdf", "CalcSonic.PDF", "calcqbase.pdf", "viewprop.pdf"});
  auto w = Window();
  EXPECT_EQ(w->Menu_Action("mnuRef_GP", 1)->text(), "Pressure, Volume, Temperature");
  EXPECT_EQ(w->Menu_Action("mnuRef_GP", 2)->text(), "Sonic Velocity");
  EXPECT_TRUE(w->Menu_Action("mnuRef_GP", 2)->isVisible());
  EXPECT_FALSE(w->Menu_Action("mnuRef_GP", 3)->isVisible());
  // Ref_Row maps a menu slot to its row in the reference table. The gas documents present are rows
  // 6 and 7, and packing moves them up to slots 1 and 2, so slot 3 is the first hidden one.
  EXPECT_EQ(Ref_Row()[1], 6);
  EXPECT_EQ(Ref_Row()[2], 7);
  EXPECT_EQ(w->Menu_Action("mnuRef_Meter", 11)->text(), "Base Conditions Conversion");
  EXPECT_EQ(w->Menu_Action("mnuref_Gen", 81)->text(), "Property Table Editor");
  // A group without documents keeps its first slot, empty, and picking it opens nothing.
  EXPECT_TRUE(w->Menu_Action("mnuRef_Pipe", 31)->isVisible());
  EXPECT_EQ(w->Menu_Action("mnuRef_Pipe", 31)->text(), "");
  w->Run_Command("mnuRef_Pipe", 31);
  EXPECT_TRUE(desktop.opened.empty());
  // Slot 2 must open the document of table row 7, so this also checks that a pick goes through the
  // packed mapping and not straight from the slot number.
  w->Menu_Action("mnuRef_GP", 2)->trigger();
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], Folders().Docs_Dir + "CalcSonic.PDF");  // found in another letter case
}

TEST_F(ShellMenus, AllReferenceDocumentsFillEveryGroupInTableOrder) {
  // Needed here as well as in Window(), because the loop below reads the document names from
  // Ref_Doc() before any window exists.
  Build_Ref_Table();
  Make_Dir(Folders().Docs_Dir);
  // Rows of the table without a document have an empty name; without this test they would produce
  // a file called just ".pdf".
  for (const auto& doc : Ref_Doc())
    if (!doc.empty()) Write_Bytes(Folders().Docs_Dir + doc + ".pdf", "%PDF");
  auto w = Window();
  EXPECT_EQ(w->Menu_Action("mnuRef_Meter", 22)->text(), "Volume Comparision");
  EXPECT_EQ(w->Menu_Action("mnuRef_Pipe", 49)->text(), "Volume Of A Pipe Segment");
  EXPECT_FALSE(w->Menu_Action("mnuRef_Pipe", 50)->isVisible());  // nineteen pipe entries
  // With every document present nothing is moved up, so each slot in use maps to the row of the
  // same number. A zero marks a slot with no document and is skipped.
  for (int slot = 1; slot <= 90; ++slot)
    if (Ref_Row()[static_cast<size_t>(slot)] != 0) {
      EXPECT_EQ(Ref_Row()[static_cast<size_t>(slot)], slot);
    }
}

TEST_F(ShellMenus, HelpDocumentsAndGuides) {
  // The file is in lower case while the calls below ask for "CalcPAve", so enabling the button
  // depends on a search that ignores letter case.
  Docs({"calcpave.pdf"});
  QWidget button;
  Enable_Help("CalcPAve", &button);
  EXPECT_TRUE(button.isEnabled());
  Enable_Help("CalcTAve", &button);
  EXPECT_FALSE(button.isEnabled());
  Show_Help("CalcTAve");
  // With no file to be found, the message spells the name as the caller gave it. The failure to
  // open further down names the file as it is spelled on disk, "calcpave.pdf".
  EXPECT_EQ(messages.Last().text, "The Help Guide (" + Folders().Docs_Dir + "CalcTAve.pdf) Could Not Be Found...");
  desktop.open_ok = false;
  Show_Help("CalcPAve");
  EXPECT_EQ(messages.Last().text,
            "An Error Occurred While Trying To Display The Help Guide (" + Folders().Docs_Dir + "calcpave.pdf)...");
  EXPECT_EQ(messages.Last().title, "Mervane Error...");

  auto w = Window();
  // The signal is emitted by hand because the menu is never really opened here, and the guide
  // entries get their enabled state when it fires. It has to be repeated after Docs() adds a
  // guide.
  emit w->Menu("mnuHelp")->aboutToShow();
  EXPECT_FALSE(w->Menu_Action("mnuH", 22)->isEnabled());
  // A disabled entry can't be picked by the user, so the command is run directly to reach its
  // message about the missing guide.
  w->Run_Command("mnuH", 22);
  EXPECT_EQ(messages.Last().text, "The Demonstration Guide (" + Folders().Docs_Dir +
                                      "kx50_demoguide.pdf) Could Not Be Found - To Use This Feature, Copy The "
                                      "File To The Mervane Application Directory...");
  Docs({"kx50_getting_started.pdf"});
  emit w->Menu("mnuHelp")->aboutToShow();
  EXPECT_TRUE(w->Menu_Action("mnuH", 24)->isEnabled());
  desktop.open_ok = true;
  w->Run_Command("mnuH", 24);
  EXPECT_EQ(desktop.opened.back(), Folders().Docs_Dir + "kx50_getting_started.pdf");
  desktop.open_ok = false;
  w->Run_Command("mnuT", 8);
  EXPECT_EQ(messages.Last().text, "An Error Occurred While Trying To Access The Site...");
}

// The guides the build writes into the docs folder: both are there, the Help menu enables
// their entries and opens each.
TEST_F(ShellMenus, TheBuiltGuidesAreEnabledAndOpen) {
  // The path is joined to file names without a separator, so KX_DOCS_DIR has to end in a slash.
  // Docs() must not be used after this line, as it would write its stubs into the build's own
  // folder.
  Folders().Docs_Dir = KX_DOCS_DIR;
  for (const std::string& guide : {Demo_Guide_File, Getting_Started_File}) {
    const std::string path = Folders().Docs_Dir + guide;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    // The fifth character tells a real PDF header from the four-byte stubs that Docs() writes.
    EXPECT_EQ(test::Read_Bytes(path).substr(0, 5), "%PDF-") << path;
  }
  auto w = Window();
  emit w->Menu("mnuHelp")->aboutToShow();
  desktop.open_ok = true;
  for (const auto& [index, guide] : {std::pair{22, Demo_Guide_File}, std::pair{24, Getting_Started_File}}) {
    SCOPED_TRACE(guide);
    EXPECT_TRUE(w->Menu_Action("mnuH", index)->isEnabled());
    // Counting from the size before the command shows that each guide is opened exactly once,
    // whatever the earlier pass left in the list.
    const size_t before = desktop.opened.size();
    w->Run_Command("mnuH", index);
    ASSERT_EQ(desktop.opened.size(), before + 1);
    EXPECT_EQ(desktop.opened.back(), Folders().Docs_Dir + guide);
  }
  EXPECT_TRUE(messages.Shown().empty()) << messages.Last().text;
}

TEST_F(ShellMenus, GasMenuCaptionFollowsTheApplyToAllSwitch) {
  auto w = Window();
  // The option is switched on and then off on the same window, which shows that the caption is set
  // afresh at each opening and that the "(All)" ending goes away again.
  Pref_Options()[9] = 1;
  emit w->Menu("mnuProp")->aboutToShow();
  EXPECT_EQ(w->Menu_Action("mnugp", 32)->text(), "&Set Base Conditions (All)");
  Pref_Options()[9] = 0;
  emit w->Menu("mnuProp")->aboutToShow();
  EXPECT_EQ(w->Menu_Action("mnugp", 32)->text(), "&Set Base Conditions");
}

TEST_F(ShellMenus, AboutTextListsFoldersAndDropsMissingFileDates) {
  Folders().Properties_Dir = "/p/";
  Folders().Ini_Dir = "/i/";
  std::string t = Build_About_Text(1);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this string. The argument 1 selects "\r\n" line ends; 0, used below, gives a
  // lone "\r".
  EXPECT_EQ(t.rfind(Revision_Text + "\r\n\r\nApplication Path: " + app_dir + "\r\nProperty Tables Path: /p/\r\n", 0), 0u);
  EXPECT_NE(t.find("Initialization Files Path: /i/\r\n"), std::string::npos);
  EXPECT_NE(t.find("Help File Location: " + app_dir + "docs/\r\n\r\nDetected Decimal Symbol: "), std::string::npos);
  EXPECT_EQ(t.find("EXE Date"), std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n");
  // An empty file is enough to bring its date line into the text, since the date does not depend
  // on the content.
  Write_Bytes(app_dir + "libkxprnt.so", "");
  std::string cr = Build_About_Text(0);
  EXPECT_NE(cr.find("\rPrint DLL Date: "), std::string::npos);
  EXPECT_EQ(cr.find('\n'), std::string::npos);
  auto w = Window();
  w->Run_Command("mnuH", 34);
  EXPECT_EQ(messages.Last().title, "Mervane Details...");
  EXPECT_EQ(messages.Last().icon, Msg_Icon::Information);
}

TEST_F(ShellMenus, WindowMenuListsTheOpenChildWindowsAndActivatesThePickedOne) {
  auto w = Window();
  w->show();
  // A caption's "&" is listed as an ampersand, not as the mark of an access key.
  for (const char* title : {"First...", "Regulator & Dual Relief Valve System..."}) {
    auto* child = new QWidget;
    child->setWindowTitle(title);
    Show_Child(child);
  }
  QMenu* menu = w->Menu("menuWin");
  for (int pass = 0; pass < 2; ++pass) {  // opening the menu again does not list them twice
    emit menu->aboutToShow();
    std::vector<std::string> listed;
    // Entries for open windows are told from the menu's fixed commands by their "window_list"
    // property. Separators are left out because one may carry the same property.
    for (QAction* a : menu->actions())
      if (a->property("window_list").toBool() && !a->isSeparator()) listed.push_back(a->text().toStdString());
    EXPECT_EQ(listed, (std::vector<std::string>{"&1 First...", "&2 Regulator && Dual Relief Valve System..."}));
  }
  // The other child was shown last, so finding "First..." active afterwards shows that the pick
  // changed the active window.
  for (QAction* a : menu->actions())
    if (a->text() == "&1 First...") a->trigger();
  EXPECT_EQ(w->Mdi()->activeSubWindow()->windowTitle(), "First...");
}

TEST_F(ShellMenus, CloseAllClosesEveryChildNewestFirstAndExitClosesTheWindow) {
  auto w = Window();
  w->show();
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    auto* child = new QWidget;
    // Records the moment of destruction and not of closing; i is captured by value so that each
    // child reports its own number.
    QObject::connect(child, &QObject::destroyed, [&order, i] { order.push_back(i); });
    Show_Child(child);
  }
  w->Run_Command("mnuW", 12);
  // The closed children are deleted later through posted events, and no event loop runs in the
  // test, so the deletions are carried out here. They happen in the order they were posted, which
  // is why 2, 1, 0 proves that the newest child was closed first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w->Mdi()->subWindowList().isEmpty());
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  w->Run_Command("mnuW", 12);  // nothing left: nothing happens
  EXPECT_TRUE(w->isVisible());
  // Closing only hides the window. The unique_ptr still owns it, so its visibility can be read
  // afterwards.
  w->findChild<QAction*>("mnuQuit")->trigger();
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace kx::test
