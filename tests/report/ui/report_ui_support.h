// Helpers of the report screen tests: where the printer library lies, and a PDF as text.
#pragma once

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

namespace kx::test {

// The folder of the running test program, where the build puts kxprnt.
inline std::string Program_Dir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

// The text of a PDF file as pdftotext reads it (with -layout when asked).
inline std::string Pdf_Text(const std::string& path, bool layout = false) {
  QProcess p;
  QStringList args;
  if (layout) args << "-layout";
  args << QString::fromStdString(path) << "-";
  p.start("pdftotext", args);
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

}  // namespace kx::test
