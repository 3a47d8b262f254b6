#include "app/base/app_context.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace kx {

namespace {
QPointer<QWidget> main_window;
QPointer<QMdiArea> mdi_area;
// A window shown in the area while the focus stays outside it (on the main window, on another
// window) would leave its keys to the menus: it takes the focus.
void Take_Focus(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == window || window->isAncestorOf(focus))) return;
  QWidget* last = window->focusWidget();
  QWidget* to = last && last->isVisible() && last->isEnabled() ? last : First_Focus_Of(window);
  if (to) to->setFocus(Qt::ActiveWindowFocusReason);
}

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
    Take_Focus(window);
    return sub;
  }
  window->show();
  return window;
}

QWidget* First_Focus_Of(QWidget* container) {
  if (!container) return nullptr;
  for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
    if (!container->isAncestorOf(w)) continue;
    if (w->isEnabled() && w->isVisibleTo(container) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) return w;
  }
  return nullptr;
}

int& Dialog_Flag() {
  static int flag = 0;
  return flag;
}

}  // namespace kx
