// Start-up as Main runs it, and shut-down: recording the open screens, a child that refuses
// to close, the initialization file written at the end and read by the next start.
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include <sys/resource.h>
#include <sys/stat.h>

#include "app/base/app_context.h"
#include "app/base/drawn_icons.h"
#include "app/frame/form_registry.h"
#include "app/shell/ini_file.h"
#include "app/shell/main_window.h"
#include "app/shell/set_pref.h"
#include "app/shell/shell_services.h"
#include "app/shell/startup.h"
#include "devices/engine/capacity_search.h"
#include "shell_fixture.h"

namespace kx::test {
namespace {

// A child window with its own say in the closing.
class Child : public QWidget {
  Q_OBJECT
 public:
  Child(int form_number, bool agrees) : agrees_(agrees) {
    setObjectName("Child");
    Place_Form(this, form_number, 0.5f, 0.5f, 0);
  }
  Q_INVOKABLE bool Query_Unload() { return agrees_; }

 private:
  bool agrees_;
};

class ShellStartup : public Shell_Test {
 protected:
  std::unique_ptr<Main_Window> Start(const std::string& line) {
    Make_Tables(root.Path() + "Properties/");
    Reset_Form_Registry();
    return Start_Shell({line, app_dir});
  }
  std::string Ini() { return app_dir + "KX50.ini"; }
  void Show(QWidget* w) { Show_Child(w); }
};

TEST_F(ShellStartup, FirstStartShowsTheMaximizedWindowAndTheNotice) {
  std::string revision;
  dialogs.Answer([&](QDialog& d) {
    revision = d.findChild<QLabel*>("LBL_0")->text().toStdString();
    return int(QDialog::Accepted);
  });
  auto w = Start("");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"ShowCopyright"});
  EXPECT_EQ(revision, Revision_Text);
  EXPECT_EQ(Startup_Done(), 1);
  EXPECT_EQ(Folders().Docs_Dir, app_dir + "docs/");
  for (const auto& m : messages.Texts()) EXPECT_EQ(m.find("Currently Assigned"), std::string::npos) << m;
  EXPECT_EQ(w->menuBar()->actions().size(), 11);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(Lines(Ini())[83], " 0 ");  // the notice is never reopened
}

// The program's own picture: in the start-up notice, and as the icon of the main window and
// of every screen it opens, whose title bars show it.
TEST_F(ShellStartup, TheNoticeShowsThePictureAndEveryWindowTheProgramsIcon) {
  const QImage icon = Program_Icon().pixmap(16, 16).toImage();
  ASSERT_FALSE(icon.isNull());
  QPixmap picture;
  dialogs.Answer([&](QDialog& d) {
    picture = d.findChild<QLabel*>("Image1_1")->pixmap();
    EXPECT_EQ(d.windowIcon().pixmap(16, 16).toImage(), icon);
    return int(QDialog::Accepted);
  });
  auto w = Start("");
  ASSERT_TRUE(w);
  EXPECT_FALSE(picture.isNull());
  EXPECT_GE(picture.width(), 64);
  EXPECT_EQ(w->windowIcon().pixmap(16, 16).toImage(), icon);
  w->Run_Command("mnugp", 28);  // Gas Properties > Average Temperature
  ASSERT_EQ(w->Mdi()->subWindowList().size(), 1);
  EXPECT_EQ(w->Mdi()->subWindowList()[0]->windowIcon().pixmap(16, 16).toImage(), icon);
  EXPECT_TRUE(w->close());
}

TEST_F(ShellStartup, NoNoticeOptionAndMinimizedWindowShowNoNotice) {
  auto w = Start("/no_notice");
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_TRUE(w->close());
  // Saved minimized: no notice even without the option, start-up still completes.
  auto lines = Lines(Ini());
  lines[36] = " 1 ";
  std::string bytes;
  for (auto& l : lines) bytes += l + "\r\n";
  Write_Bytes(Ini(), bytes);
  Startup_Done() = 0;
  auto again = Start("");
  EXPECT_TRUE(again->isMinimized());
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(Startup_Done(), 1);
}

TEST_F(ShellStartup, IniDirOptionSelectsTheFileInThatFolder) {
  std::string folder = root.Path() + "Conf Mixed/";
  Make_Dir(folder);
  auto w = Start("/INI_DIR=" + folder.substr(0, folder.size() - 1) + " ");  // trailing blank trimmed
  EXPECT_EQ(Folders().Ini_File_Dir, folder);
  EXPECT_TRUE(w->close());
  EXPECT_FALSE(Read_Bytes(folder + "KX50.ini").empty());
}

TEST_F(ShellStartup, ExitWritesTheFileAndTheNextStartRestoresWindowAndPreferences) {
  auto w = Start("/NO_NOTICE");
  w->showNormal();
  w->setGeometry(40, 50, 640, 480);
  Pref_Options()[10] = 1;
  Settings().Normal_Velocity_Limit = 60;
  w->Run_Command("mnuF", 32);  // File > Exit Mervane
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(Lines(Ini()).size(), 106u);
  QSize size = w->size();
  QPoint pos = w->pos();
  w.reset();

  Settings() = Settings_Set{};
  auto again = Start("/NO_NOTICE");
  EXPECT_FALSE(again->isMaximized());
  EXPECT_EQ(again->pos(), pos);
  EXPECT_EQ(again->size(), size);
  EXPECT_EQ(Pref_Option(10), 1);
  EXPECT_FLOAT_EQ(Settings().Normal_Velocity_Limit, 60);
}

// The initialization file written at exit onto a file the user made read-only, or past the
// process's file-size limit (ulimit -f): the file stays as it was, with its mode, nothing is
// said, and the program ends normally.
TEST_F(ShellStartup, AnExitThatCannotWriteTheFileKeepsItAsItWas) {
  for (const bool read_only : {true, false}) {
    SCOPED_TRACE(read_only ? "read-only" : "size limit");
    EXPECT_TRUE(Start("/NO_NOTICE")->close());
    const std::string before = Read_Bytes(Ini());
    ASSERT_GT(before.size(), 400u);
    if (read_only) ::chmod(Ini().c_str(), 0444);
    auto mode = [this] {
      struct stat st {};
      ::stat(Ini().c_str(), &st);
      return st.st_mode & 0777;
    };
    const mode_t mode_before = mode();
    auto w = Start("/NO_NOTICE");
    Settings().Normal_Velocity_Limit = 61;
    rlimit was{};
    ::getrlimit(RLIMIT_FSIZE, &was);
    if (!read_only) {
      const rlimit small{300, was.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    const size_t shown = messages.Shown().size();
    w->close();
    ::setrlimit(RLIMIT_FSIZE, &was);
    EXPECT_EQ(Read_Bytes(Ini()), before);
    EXPECT_EQ(mode(), mode_before);
    EXPECT_EQ(messages.Shown().size(), shown);  // kept, and nothing said at the exit
    ::chmod(Ini().c_str(), 0644);
  }
}

TEST_F(ShellStartup, ASavedRectangleOffTheScreenOrAnUnknownStateIsIgnored) {
  Main_Window w;
  w.show();
  QApplication::processEvents();
  // The designed size, as much of it as the desktop holds with the window's frame.
  const QSize frame = w.frameGeometry().size() - w.size();
  const QSize designed = w.size().boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() - frame);
  Window_Placement off = w.Placement();
  off.state = 0;
  off.left = 100000000;  // far beyond the screen's width
  w.Restore_Placement(off);
  EXPECT_EQ(w.size(), designed);
  EXPECT_FALSE(w.isMaximized());
  Window_Placement odd{7, 0, 0, 10, 10};
  w.Restore_Placement(odd);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.size(), designed);
}

// The main window opens inside the desktop's available area, whatever the rectangle it was
// designed or saved with, so that the screens it holds are seen whole.
TEST_F(ShellStartup, TheMainWindowOpensInsideTheDesktop) {
  const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
  const double tpp = 1440.0 / Main_Window().logicalDpiX();
  auto twips = [tpp](int pixels) { return std::lround(pixels * tpp); };
  // Saved partly off the bottom right, and the designed size on a desktop smaller than it.
  const Window_Placement saved{0, twips(desktop.width() / 2), twips(desktop.height() / 2), twips(desktop.width() * 3 / 4),
                               twips(desktop.height() * 3 / 4)};
  for (const Window_Placement& p : {saved, Window_Placement{7, 0, 0, 10, 10}}) {
    Main_Window w;
    w.resize(desktop.width() + 200, desktop.height() + 100);
    w.Restore_Placement(p);
    EXPECT_TRUE(desktop.contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
        << w.frameGeometry().height() << " on " << desktop.width() << "x" << desktop.height();
    if (p.state == 0) {
      EXPECT_EQ(w.size(), QSize(desktop.width() * 3 / 4, desktop.height() * 3 / 4)) << "its saved size kept";
    }
  }
}

TEST_F(ShellStartup, OpenScreensAreRecordedOncePerForm) {
  auto w = Start("/NO_NOTICE");
  for (int n : {22, 1, 1}) Show(new Child(n, true));
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(w->Mdi()->subWindowList().isEmpty());
  auto lines = Lines(Ini());
  ASSERT_GE(lines.size(), 88u);
  EXPECT_EQ(lines[83], " 2 ");
  EXPECT_EQ(lines[84], " 1 ");
  EXPECT_EQ(lines[85], " 22 ");
  EXPECT_EQ(lines[86], " 20 ");
}

TEST_F(ShellStartup, ScreensOpenAtShutDownAreReopenedByTheirMenuCommands) {
  auto w = Start("/NO_NOTICE");
  w->Run_Command("mnugp", 28);  // Gas Properties > Average Temperature
  ASSERT_EQ(w->Mdi()->subWindowList().size(), 1);
  EXPECT_TRUE(w->close());
  w.reset();
  auto again = Start("/NO_NOTICE");
  ASSERT_EQ(again->Mdi()->subWindowList().size(), 1);
  EXPECT_EQ(again->Mdi()->subWindowList()[0]->widget()->objectName(), "CalcTAve");
  // With the switch off nothing is reopened, but the list is still written.
  Pref_Options()[6] = 0;
  EXPECT_TRUE(again->close());
  auto third = Start("/NO_NOTICE");
  EXPECT_TRUE(third->Mdi()->subWindowList().isEmpty());
  third->Run_Command("mnugp", 28);
  EXPECT_TRUE(third->close());
  EXPECT_EQ(Lines(Ini())[83], " 1 ");
}

TEST_F(ShellStartup, PreferenceEntriesShowOneWindowInTheAreaOnTheirTab) {
  auto w = Start("/NO_NOTICE");
  w->Run_Command("MNUPREF", 22);
  w->Run_Command("MNUPREF", 26);
  ASSERT_EQ(w->Mdi()->subWindowList().size(), 1);
  auto* pref = qobject_cast<Set_Pref*>(w->Mdi()->subWindowList()[0]->widget());
  ASSERT_NE(pref, nullptr);
  EXPECT_EQ(pref->TB()->currentIndex(), 2);
  pref->Close_Clicked();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w->Mdi()->subWindowList().isEmpty());
  EXPECT_EQ(Slot_Of(32).Tab, 2);  // the registry keeps the tab for the next opening
}

TEST_F(ShellStartup, ARefusingChildCancelsTheWholeClosing) {
  auto w = Start("/NO_NOTICE");
  Show(new Child(1, true));
  Show(new Child(40, false));
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Mdi()->subWindowList().size(), 2);  // nothing unloaded
  EXPECT_TRUE(Read_Bytes(Ini()).empty());          // nothing written
  EXPECT_EQ(Shell_State().Reopen_Count, 2);        // the list was rebuilt all the same
}

TEST_F(ShellStartup, CapacitySearchesShowTheHourglassWhileTheyRun) {
  Install_Area_Services();
  {
    Busy_Guard busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kx::test

#include "shell_startup_test.moc"
