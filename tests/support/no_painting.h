// While a No_Painting lives, no window of the test process is painted: the updates and
// exposures that would draw them are dropped. For the tests that read keys, focus, geometry or
// files, never pixels, where drawing every screen again at each event was a large part of their
// time. A widget's grab() still draws it (it paints by itself). The other screen tests paint as
// the program does: those of the schematics and the plots, and Every_Screen, which shows every
// screen with its sample.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace kx::test {

class No_Painting : public QObject {
 public:
  No_Painting() { QCoreApplication::instance()->installEventFilter(this); }
  ~No_Painting() override { QCoreApplication::instance()->removeEventFilter(this); }
  No_Painting(const No_Painting&) = delete;
  No_Painting& operator=(const No_Painting&) = delete;

  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose;
  }
};

}  // namespace kx::test
