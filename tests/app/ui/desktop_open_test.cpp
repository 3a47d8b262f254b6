// Opening a document on a desktop where no program takes its type: the opener is told so and
// Help says that the guide could not be displayed, rather than nothing at all.
#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <map>

#include "app/shell/desktop.h"
#include "app/shell/help_docs.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// The desktop's file-type settings and program lists pointed at empty folders, restored after.
class Bare_Desktop {
 public:
  explicit Bare_Desktop(const test::Temp_Dir& dir) {
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"})
      Set(name, QByteArray::fromStdString(dir.File(name)));
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
      Set(name, {});
  }
  ~Bare_Desktop() {
    for (const auto& [name, value] : saved_)
      if (value.isNull())
        qunsetenv(name.c_str());
      else
        qputenv(name.c_str(), value);
  }

 private:
  void Set(const char* name, const QByteArray& value) {
    saved_[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    if (value.isEmpty())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  std::map<std::string, QByteArray> saved_;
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

}  // namespace
}  // namespace kx
