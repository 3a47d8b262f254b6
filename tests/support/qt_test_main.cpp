// The main of every screen test: a QApplication on the offscreen platform, with the services
// of the linked screens libraries installed as the program installs them at start-up.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "app/shell/desktop.h"

namespace {

// No screen test opens a document or starts a program on the desktop it runs on (a Yes to "Open
// The Table Now..." would start the desktop's spreadsheet): a test that looks at what would be
// opened installs its own services.
class Quiet_Desktop : public kx::Desktop_Services {
 public:
  bool Open_Location(const QString&) override { return true; }
  bool Start_Program(const QString&, const QStringList&) override { return true; }
  void Beep() override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Quiet_Desktop quiet;
  kx::Set_Standing_Desktop(&quiet);
  kx::Install_Registered_Services();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
