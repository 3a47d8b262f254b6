/*
 * Shows the main window, checks title and MDI area; its close must be accepted.
 */
#include <gtest/gtest.h>

#include <QMdiArea>

#include "app/shell/main_window.h"

TEST(MainWindow, OpensTitledAndCloses) {
  kx::Main_Window w;
  w.show();
  EXPECT_EQ(w.windowTitle(), "Mervane 5.0...");
  EXPECT_NE(w.Mdi(), nullptr);
  EXPECT_TRUE(w.close());
}
