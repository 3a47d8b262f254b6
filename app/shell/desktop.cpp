#include "app/shell/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kx {

namespace {
Desktop_Services real_desktop;
Desktop_Services* standing = &real_desktop;  // what Set_Desktop(nullptr) gives back
Desktop_Services* current = &real_desktop;
}  // namespace

// Whether the desktop names a program for a local file's type. The desktop's opener starts in
// the background and reports nothing when no program takes the file (a PDF without a viewer),
// so the question is asked first; where it cannot be asked the opener decides.
bool Has_Program_For(const QString& path) {
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return true;
  const QString type = QMimeDatabase().mimeTypeForFile(path).name();
  QProcess process;
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!process.waitForFinished(1000)) {
    process.kill();
    process.waitForFinished(200);
    return true;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return true;
  return !QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed().isEmpty();
}

bool Desktop_Services::Open_Location(const QString& location) {
  QUrl url = location.contains("://") ? QUrl(location) : QUrl::fromLocalFile(location);
  if (!url.isValid()) return false;
  if (url.isLocalFile() && !Has_Program_For(url.toLocalFile())) return false;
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
