#include "app/shell/main_window.h"

#include <QMdiArea>

#include "common/globals.h"

namespace kx {

Main_Window::Main_Window(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setObjectName("Mervane");
  setWindowTitle(QString::fromStdString(Program_Title + "..."));
  setCentralWidget(mdi_);
  resize(1024, 768);
}

}  // namespace kx
