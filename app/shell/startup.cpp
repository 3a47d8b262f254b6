#include "app/shell/startup.h"

#include <QApplication>
#include <QDir>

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
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

std::unique_ptr<Main_Window> Start_Shell(const Startup_Request& request) {
  Startup_Done() = 0;
  Let_Writes_Fail_At_Size_Limit();
  // The program's icon, in the title bar of every window it opens.
  QApplication::setWindowIcon(Program_Icon());
  Command_Options options = Parse_Command_Line(request.command_line);
  auto& f = Folders();
  f = Folder_Set{};
  f.Ini_File_Dir = options.ini_file_dir;
  f.App_Dir = With_Separator(request.app_dir);
  Reset_Shell_State();
  Install_Area_Services();

  auto window = std::make_unique<Main_Window>();
  Window_Placement placement = Read_Ini_File(window->Placement());
  window->Set_Writes_Ini_File(true);
  f.Docs_Dir = f.App_Dir + "docs/";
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
  return window;
}

int Run_Program() {
  QStringList args = QCoreApplication::arguments();
  std::vector<std::string> rest;
  for (int i = 1; i < args.size(); ++i) rest.push_back(args[i].toStdString());
  Startup_Request request;
  request.command_line = Join_Arguments(rest);
  request.app_dir = With_Separator(QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString());

  Qt_Messenger messenger;
  Messenger* previous = Set_Messenger(&messenger);
  auto window = Start_Shell(request);
  messenger.Set_Parent(window.get());
  int rc = QApplication::exec();
  Set_Messenger(previous);
  return rc;
}

}  // namespace kx
