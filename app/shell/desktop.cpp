#include "app/shell/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

namespace kx {

namespace {
Desktop_Services real_desktop;
Desktop_Services* standing = &real_desktop;  // what Set_Desktop(nullptr) gives back
Desktop_Services* current = &real_desktop;

// The desktop's opener starts in the background and reports nothing when no program takes a
// document or an address (a PDF without a viewer, a web page without a browser), so the
// question is asked first; where it cannot be asked the opener decides.

// The program xdg-mime names for a type; nullopt where it cannot be asked.
std::optional<QString> Default_Program_For(const QString& type) {
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!process.waitForFinished(1000)) {
    process.kill();
    process.waitForFinished(200);
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool Has_Program_For(const QString& path) {
  const auto program = Default_Program_For(QMimeDatabase().mimeTypeForFile(path).name());
  return !program || !program->isEmpty();
}

// Whether anything opens a web address: the desktop's program for its scheme, else a browser
// the desktop's opener tries in its turn (those BROWSER names, else the usual ones), as
// xdg-open does on a desktop it does not know.
bool Has_Program_For_Address(const QUrl& url) {
  const auto program = Default_Program_For(QStringLiteral("x-scheme-handler/") + url.scheme());
  if (!program || !program->isEmpty()) return true;
  QString browsers = qEnvironmentVariable("BROWSER");
  if (browsers.isEmpty())
    browsers = QStringLiteral(
        "x-www-browser:firefox:iceweasel:seamonkey:mozilla:epiphany:konqueror:chromium:chromium-browser:"
        "google-chrome:www-browser:links2:elinks:links:lynx:w3m");
  for (const QString& browser : browsers.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    // An entry may carry "%s" and arguments; its first word is the program.
    const QString name = browser.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!name.isEmpty() && !QStandardPaths::findExecutable(name).isEmpty()) return true;
  }
  return false;
}

}  // namespace

bool Desktop_Services::Open_Location(const QString& location) {
  QUrl url = location.contains("://") ? QUrl(location) : QUrl::fromLocalFile(location);
  if (!url.isValid()) return false;
  if (url.isLocalFile() ? !Has_Program_For(url.toLocalFile()) : !Has_Program_For_Address(url)) return false;
  return QDesktopServices::openUrl(url);
}

bool Desktop_Services::Start_Program(const QString& program, const QStringList& arguments) {
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments);
}

QString Desktop_Services::Find_Program(const QString& name) { return QStandardPaths::findExecutable(name); }

void Desktop_Services::Beep() { QApplication::beep(); }

Desktop_Services& Desktop() { return *current; }

Desktop_Services* Set_Desktop(Desktop_Services* desktop) {
  Desktop_Services* previous = current == standing ? nullptr : current;
  current = desktop ? desktop : standing;
  return previous;
}

Desktop_Services* Set_Standing_Desktop(Desktop_Services* desktop) {
  Desktop_Services* previous = standing == &real_desktop ? nullptr : standing;
  const bool was_standing = current == standing;
  standing = desktop ? desktop : &real_desktop;
  if (was_standing) current = standing;
  return previous;
}

}  // namespace kx
