// The program as Linux users have it: files named on the command line open in their screens,
// and installed from the package every user gets settings and working folders of their own,
// seeded from the shipped defaults, with the samples shared and never written.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <filesystem>
#include <map>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/shell/command_line.h"
#include "app/shell/main_window.h"
#include "app/shell/startup.h"
#include "app/shell/user_folders.h"
#include "shell_fixture.h"
#include "tables/screens/view_prop.h"
#include "support/scoped_env.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

const fs::path Samples{KX_SAMPLES_DIR};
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
    Make_Dir(share + "docs/");
    User("one");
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
}

}  // namespace
}  // namespace kx::test
