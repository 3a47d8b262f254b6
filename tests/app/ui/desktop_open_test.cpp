// Opening a document on a desktop where no program takes its type: the opener is told so and
// Help says that the guide could not be displayed, rather than nothing at all.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "app/shell/desktop.h"
#include "app/shell/help_docs.h"
#include "app/shell/main_window.h"
#include "common/globals.h"
#include "support/scoped_env.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// The desktop's file-type settings and program lists pointed at empty folders, restored after.
class Bare_Desktop {
 public:
  explicit Bare_Desktop(const test::Temp_Dir& dir) {
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"})
      env_.Set(name, dir.File(name));
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
      env_.Set(name, {});
  }

 private:
  test::Scoped_Env env_;
};

TEST(DesktopOpen, ADocumentNoProgramTakesIsReportedAsNotDisplayed) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) GTEST_SKIP() << "no xdg-mime";
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  const std::string saved_docs = Folders().Docs_Dir;
  Folders().Docs_Dir = dir.Path();
  test::Write_Bytes(dir.File("CalcTAve.pdf"), "%PDF-1.4\n");
  // The real desktop's opener, which the other screen tests never reach.
  Desktop_Services* standing = Set_Standing_Desktop(nullptr);
  Set_Desktop(nullptr);
  {
    Bare_Desktop bare(dir);
    EXPECT_FALSE(Desktop().Open_Location(QString::fromStdString(dir.File("CalcTAve.pdf"))));
    Show_Help("CalcTAve");
  }
  Set_Standing_Desktop(standing);
  Folders().Docs_Dir = saved_docs;
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Last().text,
            "An Error Occurred While Trying To Display The Help Guide (" + dir.File("CalcTAve.pdf") + ")...");
}

// Help > Go To Online Updates Page and Technical Support > Go To Website on a desktop with no
// browser: each says that the page could not be reached. BROWSER names a program that is not
// there, so a browser installed on the test's machine is not tried either.
TEST(DesktopOpen, AWebPageWithNoBrowserIsReportedAsNotReached) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) GTEST_SKIP() << "no xdg-mime";
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  Desktop_Services* standing = Set_Standing_Desktop(nullptr);
  Set_Desktop(nullptr);
  {
    Bare_Desktop bare(dir);
    test::Scoped_Env browser;
    browser.Set("BROWSER", "kx-test-no-such-browser %s");
    EXPECT_FALSE(Desktop().Open_Location(QStringLiteral("https://www.mervane.example/")));
    Main_Window window;
    window.Run_Command("mnuH", 32);
    window.Run_Command("mnuT", 8);
  }
  Set_Standing_Desktop(standing);
  std::vector<std::string> said;
  for (const Msg_Request& m : messages.Shown()) said.push_back(m.text);
  EXPECT_EQ(said, (std::vector<std::string>{"An Error Occurred While Trying To Access The Updates Webpage...",
                                            "An Error Occurred While Trying To Access The Site..."}));
}

}  // namespace
}  // namespace kx
