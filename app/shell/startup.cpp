#include "app/shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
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
  if (layout.per_user) {
    f.User_Dir = layout.data_dir;
    f.Shipped_Dir = layout.shipped_inputs;
    f.Samples_Dir = layout.samples;
    if (f.Ini_File_Dir.empty()) f.Ini_File_Dir = layout.config_dir;
    Seed_User_Folders(layout);
  }
  Reset_Shell_State();
  Install_Area_Services();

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
    if (options.show_notice) {
      Show_Copyright notice(window.get());
      notice.Set_Revision(Revision_Text);
      Run_Modal(notice);
      // However the notice went, its number is closed before any screen is recorded.
      Close_Shell_Form(&notice, 46, 0, 0);
    }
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

// A session that ends (a log-out, a shut-down, kill) asks the program to end with SIGTERM or
// SIGHUP: it closes its main window as the user would, so that the settings and every open
// screen's last inputs are written. Caught from before the start-up, the request waits for the
// event loop.
void Catch_Terminate() {
  if (pipe2(terminate_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = On_Terminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

void Close_On_Terminate(Main_Window* window) {
  if (terminate_pipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(terminate_pipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
    char byte = 0;
    while (read(terminate_pipe[0], &byte, 1) > 0) {
    }
    notifier->setEnabled(false);
    if (!window->close()) notifier->setEnabled(true);  // a screen kept the program open
  });
}

}  // namespace

int Run_Program() {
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
  Catch_Terminate();
  auto window = Start_Shell(request);
  messenger.Set_Parent(window.get());
  Close_On_Terminate(window.get());
  int rc = QApplication::exec();
  Set_Messenger(previous);
  return rc;
}

}  // namespace kx
