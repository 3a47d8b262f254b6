// The main of every screen test: a QApplication on the offscreen platform, with the services
// of the linked screens libraries installed as the program installs them at start-up.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/catalogue.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kx::Install_Registered_Services();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
