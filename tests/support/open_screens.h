// The screens a test opened, closed at its end as Cancel leaves them: no last inputs written,
// nothing published.
#pragma once

#include <QApplication>
#include <QPointer>
#include <vector>

namespace kx::test {

template <class Screen>
void Cancel_Screens(std::vector<QPointer<Screen>>& screens) {
  for (auto& s : screens)
    if (s) {
      s->Cancel_Pressed = true;
      s->close();
    }
  QApplication::processEvents();
}

}  // namespace kx::test
