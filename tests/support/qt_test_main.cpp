// The main of every screen test: a QApplication on the offscreen platform, with the services
// of the linked screens libraries installed as the program installs them at start-up.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/catalogue.h"
#include "app/shell/desktop.h"
#include "report/qt/qt_surface.h"
#include "support/test_paths.h"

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
  // Each test process is a user of its own: its data folder (the trash that keeps the older
  // version of a file saved over, where a test names none) and its configuration folder (Qt's
  // file dialog settings) lie in a scratch folder removed at its end. No test writes the home of
  // the user who runs it, and test processes side by side share no settings file.
  const kx::test::Temp_Dir user;
  setenv("XDG_DATA_HOME", user.File("data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", user.File("config").c_str(), 1);
  QApplication app(argc, argv);
  Quiet_Desktop quiet;
  kx::Set_Standing_Desktop(&quiet);
  kx::Install_Registered_Services();
  // Every report prints one day, whatever the calendar says: the expected texts were read with a
  // date of the short form's full width, and a shorter one (1/1/27) moves the footer's text and
  // the columns a PDF's text is laid out by.
  kx::Fix_Report_Day(QDate(2026, 12, 29));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
