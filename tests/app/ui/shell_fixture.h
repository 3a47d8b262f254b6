// A temporary install tree (APP beside Files, Ini, Properties, Specifications) for the shell
// tests, the scripted messenger and dialogs, and desktop services that record what would be
// opened or started.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "app/shell/desktop.h"
#include "app/shell/shell_state.h"
#include "common/globals.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

class Recording_Desktop : public Desktop_Services {
 public:
  Recording_Desktop() { previous_ = Set_Desktop(this); }
  ~Recording_Desktop() override { Set_Desktop(previous_); }
  bool Open_Location(const QString& location) override {
    opened.push_back(location.toStdString());
    return open_ok;
  }
  bool Start_Program(const QString& program, const QStringList& arguments) override {
    started.push_back(program.toStdString());
    last_arguments = arguments;
    return start_ok;
  }
  QString Find_Program(const QString& name) override {
    for (const auto& p : programs)
      if (p == name.toStdString()) return "/usr/bin/" + name;
    return {};
  }
  void Beep() override { ++beeps; }

  std::vector<std::string> opened, started, programs;
  QStringList last_arguments;
  bool open_ok = true, start_ok = true;
  int beeps = 0;

 private:
  Desktop_Services* previous_ = nullptr;
};

class Shell_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    app_dir = root.Path() + "APP/";
    Make_Dir(app_dir);
    Reset_Shell_State();
    Folders() = Folder_Set{};
    Folders().App_Dir = app_dir;
    Folders().Docs_Dir = app_dir + "docs/";
    Settings() = Settings_Set{};
  }
  void TearDown() override {
    Folders() = Folder_Set{};
    Reset_Shell_State();
    Settings() = Settings_Set{};
  }
  static void Make_Dir(const std::string& path);
  // Property tables for every kind, so that start-up warns about none.
  void Make_Tables(const std::string& folder);
  std::vector<std::string> Lines(const std::string& path);

  Temp_Dir root;
  std::string app_dir;
  Scripted_Messenger messages;
  Scripted_Dialogs dialogs;
  Recording_Desktop desktop;
};

}  // namespace kx::test
