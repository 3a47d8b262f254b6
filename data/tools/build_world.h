// What the build's tools that work the screens share: a new install's world in a folder of
// their own, and a messenger that turns every box a sample does not declare into a fault.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell/ini_file.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"

namespace kx_build {

inline std::string With_Slash(const QString& folder) { return QDir(folder).absolutePath().toStdString() + "/"; }

// Every box a sample raises is a fault of its declaration, but for the questions it declares
// (answered No): it is printed and counted, and the tool fails.
struct Build_Messenger : kx::Messenger {
  explicit Build_Messenger(const char* tool) : tool(tool) {}
  const char* tool;
  int shown = 0;
  std::vector<std::string> expected;  // the questions the current sample declares
  kx::Msg_Answer Show(const kx::Msg_Request& r) override {
    if (std::find(expected.begin(), expected.end(), r.text) != expected.end()) return kx::Msg_Answer::No;
    ++shown;
    std::fprintf(stderr, "%s: %s\n", tool, r.text.c_str());
    return r.buttons == kx::Msg_Buttons::YesNo ? kx::Msg_Answer::Yes : kx::Msg_Answer::Ok;
  }
};

// The world a new user works in, laid out in `work`: the shipped defaults copied there (the
// screens read their last inputs and window files from the copy, so nothing is ever written
// into the sources), the Ini, program, Files and Properties folders pointed at it, the settings
// of a program that starts without a KX50.ini, and the default tables written from the readable
// sources beside the shipped defaults (data/tables) and loaded. False, with the fault printed,
// when the tables cannot be written.
inline bool Enter_New_Install(const char* tool, const QTemporaryDir& work, const QDir& defaults) {
  for (const QString& name : defaults.entryList(QDir::Files))
    QFile::copy(defaults.filePath(name), QDir(work.path()).filePath(name));
  kx::Folders().Ini_Dir = kx::Folders().App_Dir = kx::Folders().Files_Dir = With_Slash(work.path());
  kx::Apply_Missing_Ini_Values();
  std::string table_error;
  kx::Folders().Properties_Dir = With_Slash(work.path());
  if (!kx::Write_Tables_From_Csv(With_Slash(defaults.filePath(QStringLiteral("../tables"))), kx::Folders().Properties_Dir,
                                 table_error)) {
    std::fprintf(stderr, "%s: %s\n", tool, table_error.c_str());
    return false;
  }
  kx::Show_Notices(kx::Load_Prop_Tables());
  return true;
}

// The folders a tool writes into, each ending with its separator and made where missing.
struct Build_Folders {
  std::string samples, docs;
};

// A build tool's whole run: its three arguments (the shipped defaults, the samples and the docs
// folders) checked, an offscreen application started, the new install's world laid out in a
// folder of its own (removed afterwards), and `work` run in it with the folders and the
// messenger. The exit code is `work`'s, 1 where the world could not be laid out, 2 for a wrong
// call.
template <class Work>
int Run_Build_Tool(int argc, char** argv, const char* tool, Work work) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <defaults folder> <samples folder> <docs folder>\n", tool);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's hashes are seeded at random in each process, and a PDF's fonts are written in their
  // hash's order: seeded alike, every build writes the same documents.
  QHashSeed::setDeterministicGlobalSeed();
  QApplication app(argc, argv);
  QTemporaryDir world;
  if (!world.isValid()) return 1;
  const Build_Folders folders{With_Slash(QString::fromLocal8Bit(argv[2])), With_Slash(QString::fromLocal8Bit(argv[3]))};
  QDir().mkpath(QString::fromStdString(folders.samples));
  QDir().mkpath(QString::fromStdString(folders.docs));
  Build_Messenger messenger(tool);
  kx::Set_Messenger(&messenger);
  const int result = Enter_New_Install(tool, world, QDir(QString::fromLocal8Bit(argv[1]))) ? work(folders, messenger) : 1;
  kx::Set_Messenger(nullptr);
  return result;
}

}  // namespace kx_build
