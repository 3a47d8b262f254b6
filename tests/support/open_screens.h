// The screens a test opened, closed at its end as Cancel leaves them: no last inputs written,
// nothing published.
#pragma once

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"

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

// A screen shown as the shell shows it, kept for Cancel_Screens.
template <class Screen, class Kept>
Screen* Show_And_Keep(std::vector<QPointer<Kept>>& screens, Screen* s) {
  EXPECT_TRUE(s);
  if (!s) return nullptr;
  Show_Child(s);
  QApplication::processEvents();
  screens.emplace_back(s);
  return s;
}

// The catalogue's screen under a menu entry, shown and kept.
template <class Screen, class Kept>
Screen* Open_Menu_Screen(std::vector<QPointer<Kept>>& screens, const char* menu, int index) {
  const Screen_Entry* e = Find_By_Menu(menu, index);
  EXPECT_TRUE(e && e->create) << menu << " " << index;
  if (!e || !e->create) return nullptr;
  return Show_And_Keep(screens, dynamic_cast<Screen*>(e->create()));
}

}  // namespace kx::test
