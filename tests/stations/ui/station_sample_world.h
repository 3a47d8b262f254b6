// A new install's world for the station samples: the shipped last inputs, base conditions,
// property tables and samples laid out as the installer lays them out, the settings of a missing
// KX50.ini; a station screen with its shipped sample opened through the Open command's file
// dialog, as a new user opens it.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/screens/station_screen.h"
#include "support/new_install_screens.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

inline const std::filesystem::path& Station_Samples_Dir() {
  static const std::filesystem::path dir{KX_SAMPLES_DIR};
  return dir;
}
inline std::filesystem::path Shipped_Defaults() {
  return std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";
}

class Station_Sample_World : public New_Install_Screens {
 public:
  Station_Sample_World() : New_Install_Screens(Shipped_Defaults(), Station_Samples_Dir()) { Pref_Options()[2] = 0; }

  // The screen of `window` with its sample opened through the Open command; nullptr when it
  // does not open as the sample's file.
  Station_Screen* Open_Sample(const std::string& window) {
    auto* s = qobject_cast<Station_Screen*>(Open_Window(window));
    if (!s) return nullptr;
    const Screen_Spec& spec = s->Spec();
    const std::filesystem::path sample = Station_Samples_Dir() / (spec.sample.title + "." + spec.extension);
    const std::string copy = dir.File("files/" + sample.filename().string());
    Write_Bytes(copy, Read_Bytes(sample.string()));
    dialogs.Answer([copy](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(copy));
      return int(QDialog::Accepted);
    });
    s->Command_Button(Command::Open)->click();
    QApplication::processEvents();
    return s->Calc_File_Path == copy ? s : nullptr;
  }

  using New_Install_Screens::dialogs;
  using New_Install_Screens::dir;
  using New_Install_Screens::messenger;
};

}  // namespace kx::test
