#include "app/shell/main_window.h"

#include <QMdiArea>

#include "app/base/app_context.h"
#include "common/globals.h"

namespace kx {

Main_Window::Main_Window(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setObjectName("Mervane");
  setWindowTitle(QString::fromStdString(Program_Title + "..."));
  setCentralWidget(mdi_);
  resize(1024, 768);
  Set_Main_Window(this, mdi_);
}

}  // namespace kx
