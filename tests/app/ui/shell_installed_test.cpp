// The program as Linux users have it: files named on the command line open in their screens,
// and installed from the package every user gets settings and working folders of their own,
// seeded from the shipped defaults, with the samples shared and never written.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/command_line.h"
#include "app/shell/main_window.h"
#include "app/shell/startup.h"
#include "app/shell/user_folders.h"
#include "common/file_utils.h"
#include "shell_fixture.h"
#include "tables/screens/view_prop.h"
#include "support/scoped_env.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

const fs::path Samples{KX_SAMPLES_DIR};
// The last inputs the program ships.
const fs::path Shipped_Inputs = fs::path(KX_TEST_DATA).parent_path().parent_path() / "data" / "defaults";
// The default property tables the build writes beside its samples.
const fs::path Tables = Samples.parent_path() / "Properties";

void Copy_Tables(const std::string& folder) {
  fs::create_directories(folder);
  fs::copy(Tables, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<Calc_Screen*> Open_Screens(Main_Window& w) {
  std::vector<Calc_Screen*> screens;
  for (QMdiSubWindow* sub : w.Mdi()->subWindowList())
    if (auto* s = dynamic_cast<Calc_Screen*>(sub->widget())) screens.push_back(s);
  return screens;
}

TEST(CommandLine, OptionsKeepTheirPlaceAndFilesFollowTheNoticeOptionOrStandAlone) {
  struct Case {
    std::vector<std::string> args;
    bool notice;
    std::string ini_dir;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {{}, true, "", {}},
      {{"/no_notice"}, false, "", {}},
      {{"/NO_NOTICE", "a b.clc", "c.vel"}, false, "", {"a b.clc", "c.vel"}},
      {{"a b.clc"}, true, "", {"a b.clc"}},
      {{"x.vel", "/NO_NOTICE"}, true, "", {"x.vel", "/NO_NOTICE"}},
      // After "/INI_DIR=" the whole rest of the line is the folder.
      {{"/INI_DIR=/tmp/my", "dir"}, true, "/tmp/my dir/", {}},
      {{"/INI_DIR=/tmp/--x"}, true, "/tmp/--x/", {}},
      // An option the program does not take is left out, as if not typed.
      {{"--bogus"}, true, "", {}},
      {{"--bogus", "/NO_NOTICE", "a.clc", "--x=1"}, false, "", {"a.clc"}},
      {{"/NO_NOTICE", "--help", "a.clc"}, false, "", {"a.clc"}},
      {{"-x", "a.clc", "-", "--", "-b.clc", "--c.clc"}, true, "", {"a.clc", "-", "-b.clc", "--c.clc"}},
  };
  for (const Case& c : cases) {
    const Command_Options o = Parse_Arguments(c.args);
    EXPECT_EQ(o.show_notice, c.notice) << Join_Arguments(c.args);
    EXPECT_EQ(o.ini_file_dir, c.ini_dir) << Join_Arguments(c.args);
    EXPECT_EQ(o.files, c.files) << Join_Arguments(c.args);
  }
  EXPECT_NE(Info_Option_Text({"--help"})->find("Usage: kx50"), std::string::npos);
  EXPECT_EQ(Info_Option_Text({"--version"}), "kx50 (Mervane 5.0) Revision: 070 - April 23, 2018\n");
  EXPECT_EQ(Ignored_Options_Text({"--help"}), "");
  EXPECT_FALSE(Info_Option_Text({"/NO_NOTICE", "--help"}));
  // Any other option: the program starts, saying so in one line for each.
  EXPECT_FALSE(Info_Option_Text({"--versoin"}));
  EXPECT_EQ(Ignored_Options_Text({"--versoin"}), "kx50: unknown option --versoin ignored (kx50 --help tells the options)\n");
  EXPECT_EQ(Ignored_Options_Text({"/NO_NOTICE", "--help", "a.clc", "--x"}),
            "kx50: --help ignored: it is read only as the first argument\n"
            "kx50: unknown option --x ignored (kx50 --help tells the options)\n");
  EXPECT_EQ(Ignored_Options_Text({"/NO_NOTICE", "a.clc"}), "");
  EXPECT_EQ(Ignored_Options_Text({"-x", "--", "-b.clc"}), "kx50: unknown option -x ignored (kx50 --help tells the options)\n");
  EXPECT_EQ(Ignored_Options_Text({"/INI_DIR=/tmp/--x"}), "");
}

class Shell_Files : public Shell_Test {
 protected:
  std::string Ini() { return app_dir + "KX50.ini"; }
  std::unique_ptr<Main_Window> Start(std::vector<std::string> args, const std::string& app) {
    Reset_Form_Registry();
    return Start_Shell({Join_Arguments(args), app, args});
  }
};

// A file's name tells its screen: two screens share an extension only where they read the
// same files (a screen and its variant).
TEST_F(Shell_Files, EachExtensionNamesOneKindOfFile) {
  std::map<std::string, const Screen_Entry*> seen;
  for (const Screen_Entry& e : Screen_Catalogue()) {
    if (e.extension.empty() || !e.create) continue;
    const auto [it, first] = seen.emplace(e.extension, &e);
    if (!first) {
      EXPECT_EQ(it->second->signatures, e.signatures) << e.extension << " " << e.window_name;
    }
  }
}

TEST_F(Shell_Files, FilesNamedOnTheCommandLineOpenInTheirScreensWithOpensMessages) {
  Copy_Tables(root.Path() + "Properties/");
  const std::string weymouth = (Samples / "Weymouth Line - Flow Rate.clc").string();
  const std::string station = (Samples / "A District Monitor Station At 40 Psig.mon").string();
  // An option the program does not take is passed over as if not typed.
  auto w = Start({"--bogus", "/NO_NOTICE", weymouth, station}, app_dir);
  const auto screens = Open_Screens(*w);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0]->Spec().window_name, "CalcPipeFlow");
  EXPECT_EQ(screens[0]->Calc_File_Path, weymouth);
  EXPECT_EQ(screens[1]->Spec().window_name, "CalcMonitor");
  EXPECT_EQ(screens[1]->Calc_File_Path, station);
  EXPECT_TRUE(messages.Shown().empty());
  w->close();
  w.reset();
  fs::remove(Ini());  // no screens reopened

  // A file that is not there, one of another kind under the screen's extension, and a name
  // of no screen's kind: Open's messages, and no screen takes the file as its own.
  const std::string missing = root.File("missing.vel");
  const std::string other = root.File("other.vel");
  fs::copy_file(weymouth, other);
  const std::string text = root.File("notes.txt");
  Write_Bytes(text, "notes\r\n");
  auto again = Start({missing, other, text}, app_dir);
  std::vector<std::string> said;
  for (const Msg_Request& m : messages.Shown()) said.push_back(m.text);
  EXPECT_EQ(said, (std::vector<std::string>{"Error Reading " + missing + " - Check For Valid Path And Filename...",
                                            "Incorrect File Type...", "Incorrect File Type..."}));
  const auto screens_again = Open_Screens(*again);
  EXPECT_EQ(screens_again.size(), 2u);  // a Velocity screen for each name of its kind
  for (Calc_Screen* s : screens_again) {
    EXPECT_NE(s->Calc_File_Path, missing);
    EXPECT_NE(s->Calc_File_Path, other);
  }
}

// A property table named on the command line opens in the table editor, on its kind's tab.
TEST_F(Shell_Files, ATableNamedOnTheCommandLineOpensInTheEditorOnItsTab) {
  Copy_Tables(root.Path() + "Properties/");
  const std::string table = root.File("Our Valves.VPF");
  fs::copy_file(Tables / "valve.vpf", table);
  auto w = Start({"/NO_NOTICE", table}, app_dir);
  ViewProp* editor = Open_ViewProp();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Current_Kind(), Table_Kind::Valve);
  EXPECT_EQ(editor->Tab(static_cast<int>(Table_Kind::Valve)).file_name, table);
  EXPECT_TRUE(messages.Shown().empty());
}

// The package's layout under a root of its own: the program in usr/lib/mervane, what it ships
// in usr/share/mervane.
class Installed : public Shell_Files {
 protected:
  void SetUp() override {
    Shell_Files::SetUp();
    program = root.Path() + "usr/lib/mervane/";
    share = root.Path() + "usr/share/mervane/";
    Make_Dir(program);
    Copy_Tables(share + "Properties/");
    Make_Dir(share + "Ini/");
    Write_Bytes(share + "Ini/SetBaseCond.ini", "shipped base conditions\r\n");
    Make_Dir(share + "Files/");
    Write_Bytes(share + "Files/Gulf Coast Gas.prp", "shipped gas\r\n");
    Make_Dir(share + "Specifications/");
    Make_Dir(share + "samples/");
    fs::copy_file(Samples / "Weymouth Line - Flow Rate.clc", share + "samples/Weymouth Line - Flow Rate.clc");
    Make_Dir(share + "inputs/");
    for (const char* name : {"CalcPipeFlow.ini", "MatchSta.ini", "MatchDev.ini"})
      fs::copy_file(Shipped_Inputs / name, share + "inputs/" + name);
    Make_Dir(share + "docs/");
    User("one");
  }
  // Every file and folder under a folder, with its size and time.
  static std::set<std::string> Tree(const std::string& folder) {
    std::set<std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      tree.insert(entry.path().string() + " " + (entry.is_regular_file() ? std::to_string(entry.file_size()) : "/") + " " +
                  std::to_string(entry.last_write_time().time_since_epoch().count()));
    return tree;
  }
  Calc_Screen* Open_Screen(Main_Window& w, int form_number) {
    Open_Form_By_Number(form_number);
    QApplication::processEvents();
    for (Calc_Screen* s : Open_Screens(w))
      if (s->Spec().form_number == form_number) return s;
    return nullptr;
  }
  void User(const std::string& name) {
    home = root.Path() + "home/" + name + "/";
    env.Set("HOME", home);
    env.Set("XDG_CONFIG_HOME", home + ".config");
    env.Set("XDG_DATA_HOME", home + "data");
    data = home + "data/mervane/";
  }
  Scoped_Env env;
  std::string program, share, home, data;
};

TEST_F(Installed, EachUserGetsOwnFoldersSeededWithoutOverwritingAndSettingsThatSurvive) {
  Make_Dir(data + "Ini/");
  Write_Bytes(data + "Ini/SetBaseCond.ini", "the user's own\r\n");
  auto w = Start({"/NO_NOTICE"}, program);
  EXPECT_EQ(Folders().Ini_File_Dir, home + ".config/mervane/");
  EXPECT_EQ(Folders().Files_Dir, data + "Files/");
  EXPECT_EQ(Folders().Ini_Dir, data + "Ini/");
  EXPECT_EQ(Folders().Properties_Dir, data + "Properties/");
  EXPECT_EQ(Folders().Specifications_Dir, data + "Specifications/");
  EXPECT_EQ(Folders().Docs_Dir, share + "docs/");
  EXPECT_EQ(Read_Bytes(data + "Files/Gulf Coast Gas.prp"), "shipped gas\r\n");
  EXPECT_EQ(Read_Bytes(data + "Ini/SetBaseCond.ini"), "the user's own\r\n");
  EXPECT_TRUE(fs::exists(data + "Properties/pipe.ppf"));
  EXPECT_TRUE(messages.Shown().empty());  // every table found in the user's own folder
  Settings().Normal_Velocity_Limit = 60;
  w->Run_Command("mnuF", 32);  // File > Exit Mervane
  w.reset();
  EXPECT_TRUE(fs::exists(home + ".config/mervane/KX50.ini"));
  EXPECT_FALSE(fs::exists(program + "KX50.ini"));

  Settings() = Settings_Set{};
  auto again = Start({"/NO_NOTICE"}, program);
  EXPECT_FLOAT_EQ(Settings().Normal_Velocity_Limit, 60);
  again->close();
  again.reset();

  // A second user starts from the shipped defaults and sees nothing of the first one's.
  User("two");
  Settings() = Settings_Set{};
  auto second = Start({"/NO_NOTICE"}, program);
  EXPECT_FLOAT_EQ(Settings().Normal_Velocity_Limit, 200);
  EXPECT_EQ(Folders().Files_Dir, data + "Files/");
  EXPECT_EQ(Read_Bytes(data + "Ini/SetBaseCond.ini"), "shipped base conditions\r\n");
}

TEST_F(Installed, ASharedSampleIsSavedIntoTheUsersFilesFolderNeverOntoTheSharedCopy) {
  const std::string sample = share + "samples/Weymouth Line - Flow Rate.clc";
  const std::string shipped = Read_Bytes(sample);
  auto w = Start({"/NO_NOTICE", sample}, program);
  const auto screens = Open_Screens(*w);
  ASSERT_EQ(screens.size(), 1u);
  Calc_Screen* s = screens[0];
  ASSERT_EQ(s->Calc_File_Path, sample);

  // Save proposes the same name in the user's Files folder; pressed, the copy is the user's.
  std::string proposed;
  dialogs.Answer([&](QDialog& d) {
    auto& dialog = static_cast<QFileDialog&>(d);
    proposed = dialog.directory().absolutePath().toStdString() + "/" +
               dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
    dialog.selectFile(QString::fromStdString(proposed));
    d.accept();
    return d.result();
  });
  s->Command_Button(Command::Save)->click();
  QApplication::processEvents();
  EXPECT_EQ(proposed, data + "Files/Weymouth Line - Flow Rate.clc");
  EXPECT_EQ(s->Calc_File_Path, proposed);
  EXPECT_EQ(Read_Bytes(proposed), shipped);

  // Chosen onto the shared copy (root may write it), the save is refused with the reason.
  messages.Clear();
  dialogs.Answer([&](QDialog& d) {
    static_cast<QFileDialog&>(d).setOption(QFileDialog::DontConfirmOverwrite);
    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(sample));
    d.accept();
    return d.result();
  });
  const auto stamp = fs::last_write_time(sample);
  s->Command_Button(Command::Save)->click();
  QApplication::processEvents();
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_NE(messages.Last().text.find("Are Shared By Every User"), std::string::npos) << messages.Last().text;
  EXPECT_EQ(fs::last_write_time(sample), stamp);
  EXPECT_EQ(s->Calc_File_Path, proposed);
}

// A screen's last inputs come from the shipped ones while the user has none, and go into the
// user's Ini folder; the MatchMakers close without a word; the shared folder is never written,
// whoever runs the program (the tests run as root, who may write it).
TEST_F(Installed, AScreensLastInputsAreReadFromTheShippedOnesAndWrittenIntoTheUsersOwnIniFolder) {
  const std::set<std::string> shared = Tree(share), programs = Tree(program);
  auto w = Start({"/NO_NOTICE"}, program);
  Calc_Screen* flow = Open_Screen(*w, 1);
  ASSERT_TRUE(flow);
  auto* length = qobject_cast<QLineEdit*>(Find_Control(flow, Role::DAT, 1));
  ASSERT_TRUE(length);
  length->setText("1234");
  flow->close();
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(data + "Ini/CalcPipeFlow.ini"));
  EXPECT_NE(Read_Bytes(data + "Ini/CalcPipeFlow.ini"), Read_Bytes(share + "inputs/CalcPipeFlow.ini"));
  flow = Open_Screen(*w, 1);
  ASSERT_TRUE(flow);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Find_Control(flow, Role::DAT, 1))->text().remove(',').toDouble(), 1234);
  for (int matchmaker : {99, 100}) {
    Calc_Screen* s = Open_Screen(*w, matchmaker);
    ASSERT_TRUE(s) << matchmaker;
    s->close();
    QApplication::processEvents();
  }
  EXPECT_TRUE(fs::exists(data + "Ini/MatchSta.ini"));
  EXPECT_TRUE(fs::exists(data + "Ini/MatchDev.ini"));
  w->Run_Command("mnuF", 32);
  w.reset();
  EXPECT_TRUE(messages.Shown().empty()) << messages.Last().text;
  EXPECT_EQ(Tree(share), shared);
  EXPECT_EQ(Tree(program), programs);
}

// A home that fills while the shipped files are copied (here the file-size limit, which stops a
// write as a full disk does and is named as itself): no table stands cut under its name, one
// message names the file and why, the run reads
// the shipped tables, and the next start, with room, completes the copying.
TEST_F(Installed, AHomeThatFillsKeepsNoCutTableAndTheNextStartCompletesTheSeeding) {
  const std::string tables = data + "Properties/";
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  const rlimit small{100000, was.rlim_max};  // the pipe table is twice that
  ::setrlimit(RLIMIT_FSIZE, &small);
  auto w = Start({"/NO_NOTICE"}, program);
  ::setrlimit(RLIMIT_FSIZE, &was);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Last().text, "The File " + tables + "pipe.ppf Could Not Be Written (File too large) - "
                                  "Mervane Uses The Shipped Copy And Copies It Again At The Next Start...");
  EXPECT_FALSE(Name_Taken(tables + "pipe.ppf"));
  for (const auto& entry : fs::directory_iterator(tables))  // no scratch copy left either
    EXPECT_EQ(Read_Bytes(entry.path().string()), Read_Bytes(share + "Properties/" + entry.path().filename().string()))
        << entry.path();
  EXPECT_EQ(Folders().Properties_Dir, share + "Properties/");
  w->Run_Command("mnuF", 32);
  w.reset();

  messages.Clear();
  auto again = Start({"/NO_NOTICE"}, program);
  EXPECT_TRUE(messages.Shown().empty()) << messages.Last().text;
  EXPECT_EQ(Read_Bytes(tables + "pipe.ppf"), Read_Bytes(share + "Properties/pipe.ppf"));
  EXPECT_EQ(Folders().Properties_Dir, tables);
}

// Working folders that cannot be made (their XDG folder a file, as an unwritable home gives
// root too): one message names the folder and the reason, the shipped defaults are read, and
// nothing is written into the program's folders.
TEST_F(Installed, AHomeThatCannotBeWrittenIsToldOnceAndNothingFallsIntoTheProgramsFolders) {
  Make_Dir(home);
  Write_Bytes(home + "data", "a file where the folder should be\n");
  const std::set<std::string> shared = Tree(share), programs = Tree(program);
  auto w = Start({"/NO_NOTICE"}, program);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Last().text, "The Folder " + data + "Files/ Could Not Be Made Or Written (Not a directory) - "
                                  "Mervane Starts From Its Shipped Defaults And Keeps Nothing There...");
  EXPECT_EQ(Folders().Properties_Dir, share + "Properties/");
  EXPECT_EQ(Folders().Ini_Dir, share + "Ini/");
  for (int form_number : {1, 99}) {  // Pipe Flow, and the Station MatchMaker, which tells a failed write
    Calc_Screen* s = Open_Screen(*w, form_number);
    ASSERT_TRUE(s) << form_number;
    s->close();
    QApplication::processEvents();
  }
  w->Run_Command("mnuF", 32);
  w.reset();
  EXPECT_EQ(messages.Shown().size(), 1u) << messages.Last().text;
  EXPECT_EQ(Tree(share), shared);
  EXPECT_EQ(Tree(program), programs);
  EXPECT_TRUE(fs::exists(home + ".config/mervane/KX50.ini"));

  // The home mended, the next start seeds it and takes the user's folders again.
  fs::remove(home + "data");
  messages.Clear();
  auto again = Start({"/NO_NOTICE"}, program);
  EXPECT_TRUE(messages.Shown().empty()) << messages.Last().text;
  EXPECT_EQ(Folders().Properties_Dir, data + "Properties/");
  EXPECT_TRUE(fs::exists(data + "Properties/pipe.ppf"));
}

// The window's class and its desktop file name are those of the menu entry the build writes.
TEST(Identity, TheProgramsWindowsNameItsDesktopEntry) {
  Take_Desktop_Identity();
  const std::string name = QGuiApplication::desktopFileName().toStdString();
  const fs::path entry = Samples.parent_path() / "desktop" / (name + ".desktop");
  ASSERT_TRUE(fs::exists(entry)) << entry;
  std::ifstream in(entry);
  std::string line, wm_class;
  while (std::getline(in, line))
    if (line.rfind("StartupWMClass=", 0) == 0) wm_class = line.substr(15);
  // The class of an X11 window is the application's name (Wayland's id its desktop file name).
  EXPECT_EQ(wm_class, QCoreApplication::applicationName().toStdString());
  EXPECT_EQ(wm_class, "kx50");
}

// The self-contained tree keeps everything in its own folders, as it always has.
TEST(Layout, TheSelfContainedTreeKeepsItsOwnFoldersAndTheInstalledOneIsToldByItsPlace) {
  Temp_Dir root;
  fs::create_directories(root.Path() + "APP");
  const Program_Layout tree = Find_Layout(root.Path() + "APP/");
  EXPECT_FALSE(tree.per_user);
  EXPECT_EQ(tree.shipped_inputs, root.Path() + "APP/");
  EXPECT_EQ(tree.docs, root.Path() + "APP/docs/");
  // lib/mervane without share/mervane beside it is no package.
  fs::create_directories(root.Path() + "usr/lib/mervane");
  EXPECT_FALSE(Find_Layout(root.Path() + "usr/lib/mervane/").per_user);
  fs::create_directories(root.Path() + "usr/share/mervane");
  const Program_Layout package = Find_Layout(root.Path() + "usr/lib/mervane/");
  EXPECT_TRUE(package.per_user);
  EXPECT_EQ(package.shipped_root, root.Path() + "usr/share/mervane/");
  EXPECT_EQ(package.samples, root.Path() + "usr/share/mervane/samples/");
  // A self-contained tree installed where the way to the data folder leads to the package's.
  fs::create_directories(root.Path() + "usr/local/APP");
  fs::create_directories(root.Path() + "usr/local/samples");
  EXPECT_FALSE(Find_Layout(root.Path() + "usr/local/APP/").per_user);
  // Any prefix and library folder: Fedora's lib64, /usr/local, a Flatpak's /app.
  for (const std::string prefix : {"usr/", "usr/local/", "app/"}) {
    fs::create_directories(root.Path() + prefix + "share/mervane");
    for (const std::string lib : {"lib", "lib64"}) {
      fs::create_directories(root.Path() + prefix + lib + "/mervane");
      const Program_Layout l = Find_Layout(root.Path() + prefix + lib + "/mervane/");
      EXPECT_TRUE(l.per_user) << prefix << lib;
      EXPECT_EQ(l.shipped_inputs, root.Path() + prefix + "share/mervane/inputs/") << prefix << lib;
    }
  }
}

// Without a usable HOME (unset, or relative, which would put the folders wherever the program
// was started) the user's folders are in the home the user database gives.
TEST(Layout, AnUnsetOrRelativeHomeIsTheUsersOwnHomeNeverTheRootOrTheCurrentFolder) {
  Temp_Dir root;
  fs::create_directories(root.Path() + "usr/lib/mervane");
  fs::create_directories(root.Path() + "usr/share/mervane");
  const passwd* entry = getpwuid(getuid());
  ASSERT_TRUE(entry && entry->pw_dir && entry->pw_dir[0] == '/');
  const std::string own = With_Separator(entry->pw_dir);
  for (const std::string home : {"", "relative/home"}) {
    Scoped_Env env;
    env.Set("HOME", home);
    env.Set("XDG_CONFIG_HOME", "");
    env.Set("XDG_DATA_HOME", "");
    const Program_Layout l = Find_Layout(root.Path() + "usr/lib/mervane/");
    EXPECT_EQ(l.config_dir, own + ".config/mervane/") << home;
    EXPECT_EQ(l.data_dir, own + ".local/share/mervane/") << home;
  }
}

}  // namespace
}  // namespace kx::test
