#include "app/shell/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kx {

namespace {
Desktop_Services real_desktop;
Desktop_Services* current = &real_desktop;
}  // namespace

bool Desktop_Services::Open_Location(const QString& location) {
  QUrl url = location.contains("://") ? QUrl(location) : QUrl::fromLocalFile(location);
  if (!url.isValid()) return false;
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
  Desktop_Services* previous = current == &real_desktop ? nullptr : current;
  current = desktop ? desktop : &real_desktop;
  return previous;
}

}  // namespace kx
