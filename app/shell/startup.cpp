#include "app/shell/startup.h"

#include <QApplication>
#include <QDir>

#include "app/base/qt_messenger.h"
#include "app/shell/main_window.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

int Run_Program() {
  QString app_dir = QDir::cleanPath(QCoreApplication::applicationDirPath()) + "/";
  Folders().App_Dir = app_dir.toStdString();
  Folders().Docs_Dir = Folders().App_Dir + "docs/";

  Main_Window window;
  Qt_Messenger messenger(&window);
  Set_Messenger(&messenger);
  window.show();
  int rc = QApplication::exec();
  Set_Messenger(nullptr);
  return rc;
}

}  // namespace kx
