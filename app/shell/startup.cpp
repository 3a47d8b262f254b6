#include "app/shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>

#include "app/base/dialog_runner.h"
#include "app/base/drawn_icons.h"
#include "app/base/qt_messenger.h"
#include "app/shell/about.h"
#include "app/shell/command_line.h"
#include "app/shell/help_docs.h"
#include "app/shell/ini_file.h"
#include "app/shell/main_window.h"
#include "app/shell/shell_paths.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "app/shell/shell_services.h"
#include "app/shell/shell_state.h"
#include "app/shell/user_folders.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {
// Set when a session asked the program to end before its start-up was done: the start asks
// nothing more of the user.
bool end_requested = false;
}  // namespace

void Take_Desktop_Identity() {
  QGuiApplication::setApplicationName(QString::fromLatin1(Window_Class));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(Desktop_File_Name));
}

std::unique_ptr<Main_Window> Start_Shell(const Startup_Request& request) {
  Startup_Done() = 0;
  Let_Writes_Fail_At_Size_Limit();
  // The program's icon, in the title bar of every window it opens.
  QApplication::setWindowIcon(Program_Icon());
  const Command_Options options =
      request.arguments.empty() ? Parse_Command_Line(request.command_line) : Parse_Arguments(request.arguments);
  auto& f = Folders();
  f = Folder_Set{};
  f.Ini_File_Dir = options.ini_file_dir;
  f.App_Dir = With_Separator(request.app_dir);
  const Program_Layout layout = Find_Layout(f.App_Dir);
  std::vector<std::string> unwritten;
  if (layout.per_user) {
    f.User_Dir = layout.data_dir;
    f.Shipped_Dir = layout.shipped_inputs;
    f.Samples_Dir = layout.samples;
    if (f.Ini_File_Dir.empty()) f.Ini_File_Dir = layout.config_dir;
    // The program's folder and what it ships are never written, unless the user's own
    // folders lie inside them (a tree unpacked into a home).
    for (const std::string& folder : {layout.shipped_root, f.App_Dir})
      if (folder.size() > 1 && layout.data_dir.rfind(folder, 0) != 0 && layout.config_dir.rfind(folder, 0) != 0)
        unwritten.push_back(folder);
  }
  Set_Unwritten_Folders(unwritten);
  const std::string seeding = Seed_User_Folders(layout);
  Reset_Shell_State();
  Install_Area_Services();
  if (!seeding.empty()) Msg().Error(seeding);

  auto window = std::make_unique<Main_Window>();
  Window_Placement placement = Read_Ini_File(window->Placement());
  window->Set_Writes_Ini_File(true);
  f.Docs_Dir = layout.docs;
  window->Build_App_Menu();
  Build_Ref_Table();
  window->Build_Ref_Menus();
  window->Restore_Placement(placement);
  QCoreApplication::processEvents();
  Take_Frame_Metrics(window.get());
  Load_Calc_Tables();
  Read_Locale_Symbols();
  if (!window->isMinimized()) {
    if (options.show_notice && !end_requested) {
      Show_Copyright notice(window.get());
      notice.Set_Revision(Revision_Text);
      Run_Modal(notice);
      // However the notice went, its number is closed before any screen is recorded.
      Close_Shell_Form(&notice, 46, 0, 0);
    }
    // Reopened even when the session ends meanwhile, so that the close records them again.
    if (Pref_Option(6) != 0) {
      auto& shell = Shell_State();
      const auto list = shell.Reopen_List;
      int count = std::min(shell.Reopen_Count, static_cast<int>(list.size()) - 1);
      for (int i = 1; i <= count; ++i) Reopen_Form(list[static_cast<size_t>(i)]);
    }
  }
  Startup_Done() = 1;
  // Files named on the command line (a double click in the file manager) open last, each in
  // its screen, as the user's Open would.
  for (const std::string& file : options.files) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    window->Open_File(ec ? file : absolute.lexically_normal().string());
  }
  return window;
}

namespace {

int terminate_pipe[2] = {-1, -1};

void On_Terminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(terminate_pipe[1], &byte, 1);
}

// A session that ends (a log-out, a shut-down, kill, Ctrl+C in a terminal) asks the program to
// end with SIGTERM, SIGHUP or SIGINT: it closes its main window as the user would, so that the
// settings and every open screen's last inputs are written. The request is read on whichever
// event loop runs, the start-up's own included (the notice's, a start-up message's): there it
// closes the window that waits on the user, every one that start-up still opens, and the start
// goes on to its end with nothing more asked, where the main window closes.
class Terminate_Watch : public QObject {
 public:
  Terminate_Watch() {
    if (pipe2(terminate_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = On_Terminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
    notifier_ = new QSocketNotifier(terminate_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Requested(); });
    closer_ = new QTimer(this);
    closer_->setInterval(20);
    connect(closer_, &QTimer::timeout, this, [] { Close_Modal_Window(); });
  }
  // The start-up is over: true when the program was asked to end meanwhile and its main window
  // closed; later requests close it.
  bool Window_Ready(Main_Window* window) {
    window_ = window;
    if (closer_) closer_->stop();
    if (!end_requested) return false;
    end_requested = false;
    return Close_Window();
  }

 private:
  static void Close_Modal_Window() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else if (modal)
      modal->close();
  }
  bool Close_Window() {
    if (notifier_) notifier_->setEnabled(false);
    const bool closed = window_->close();
    if (!closed && notifier_) notifier_->setEnabled(true);  // a screen kept the program open
    return closed;
  }
  void Requested() {
    char byte = 0;
    while (read(terminate_pipe[0], &byte, 1) > 0) {
    }
    if (window_) {
      Close_Window();
      return;
    }
    end_requested = true;
    Close_Modal_Window();
    closer_->start();
  }
  QSocketNotifier* notifier_ = nullptr;
  QTimer* closer_ = nullptr;
  QPointer<Main_Window> window_;
};

}  // namespace

int Run_Program() {
  Take_Desktop_Identity();
  QStringList args = QCoreApplication::arguments();
  std::vector<std::string> rest;
  // File names travel as the file system's bytes.
  for (int i = 1; i < args.size(); ++i) rest.push_back(QFile::encodeName(args[i]).toStdString());
  Startup_Request request;
  request.command_line = Join_Arguments(rest);
  request.arguments = rest;
  request.app_dir = With_Separator(QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString());

  Qt_Messenger messenger;
  Messenger* previous = Set_Messenger(&messenger);
  Terminate_Watch watch;
  auto window = Start_Shell(request);
  messenger.Set_Parent(window.get());
  int rc = 0;
  // Asked to end while it started, the program closes as the user's Close would, at once.
  if (!watch.Window_Ready(window.get())) rc = QApplication::exec();
  Set_Messenger(previous);
  return rc;
}

}  // namespace kx
