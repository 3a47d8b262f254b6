/*
 * Holds the caller in a nested event loop that polls its flag every 20 ms; one file-wide boolean
 * refuses a second wait meanwhile.
 */
#include "app/frame/apply_wait.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kx {

namespace {
bool waiting = false;
}  // namespace

bool Apply_Wait_Running() { return waiting; }

bool Wait_For_Apply(QWidget* opened, int& flag) {
  if (waiting) return false;
  waiting = true;
  // Turns null if the window is deleted during the loop, so that the poll cannot touch a dead
  // widget.
  QPointer<QWidget> window = opened;
  auto open = [&] { return window && window->isVisible(); };
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (flag == 0 || !open()) loop.quit();
  });
  if (window) QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  if (flag != 0 && open()) {
    poll.start();
    loop.exec();
  }
  waiting = false;
  const bool handed_back = flag == 0;
  flag = 0;
  return handed_back;
}

}  // namespace kx
