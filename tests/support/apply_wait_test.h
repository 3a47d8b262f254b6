// Tests of Apply mode act in the borrowed screen while the caller waits for it. A fixed delay
// before acting is a race: on a loaded machine opening the borrowed screen can take longer
// than the delay, and the test would then act while the screen is still being built. This
// runs the step once the wait has actually begun.
#pragma once

#include <QTimer>
#include <functional>

#include "app/frame/apply_wait.h"

namespace kx::test {

inline void When_Apply_Waits(std::function<void()> step) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, step = std::move(step)] {
    if (!Apply_Wait_Running()) return;
    poll->stop();
    poll->deleteLater();
    step();
  });
  poll->start();
}

}  // namespace kx::test
