#include "app/base/app_context.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace kx {

namespace {
QPointer<QWidget> main_window;
QPointer<QMdiArea> mdi_area;
}  // namespace

void Set_Main_Window(QWidget* window, QMdiArea* mdi) {
  main_window = window;
  mdi_area = mdi;
}

QWidget* Main_Window_Widget() { return main_window.data(); }
QMdiArea* Mdi_Area() { return mdi_area.data(); }

QWidget* Show_Child(QWidget* window) {
  if (mdi_area) {
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* s : mdi_area->subWindowList())
      if (s->widget() == window) sub = s;
    if (!sub) {
      sub = mdi_area->addSubWindow(window);
      sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    sub->show();
    window->show();
    mdi_area->setActiveSubWindow(sub);
    return sub;
  }
  window->show();
  return window;
}

int& Dialog_Flag() {
  static int flag = 0;
  return flag;
}

}  // namespace kx
