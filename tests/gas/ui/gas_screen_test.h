// A fixture for one gas-property screen opened from its Gas Properties menu entry, with the
// fixture files of tests/gas/fixtures/.
#pragma once

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

template <class Screen, int Menu_Index>
class Gas_Screen_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { Cancel_Screens(open_); }
  Screen* Open_Screen() {
    return test::Open_Menu_Screen<Screen>(open_, "mnugp", Menu_Index);
  }
  static std::string Fixture(const char* name) {
    return (std::filesystem::path(KX_TEST_DATA).parent_path() / "gas" / "fixtures" / name).string();
  }

  Temp_Dir dir;
  Scripted_Messenger messenger;
  std::vector<QPointer<Screen>> open_;
};

}  // namespace kx::test
