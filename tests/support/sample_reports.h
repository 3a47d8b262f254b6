// The world a user prints a shipped sample's report in, for the tests that read every screen's
// report: a new install (the shipped last inputs, base conditions, gas-property file, station
// samples and default property tables), the sample opened from its file through Open (the
// declared sample where the screen opens no file) and calculated, each declared report style
// printed to PDF.
#pragma once

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/notices.h"
#include "report/qt/set_output.h"
#include "report/ui/report_ui_support.h"
#include "support/catalogue_screens.h"
#include "support/new_install.h"
#include "support/no_painting.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

inline const std::filesystem::path& Source_Root() {
  static const std::filesystem::path root = std::filesystem::path(KX_TEST_DATA).parent_path().parent_path();
  return root;
}
inline std::filesystem::path Shipped_Defaults() { return Source_Root() / "data" / "defaults"; }
inline std::filesystem::path Samples_Dir() { return std::filesystem::path(KX_SAMPLES_DIR); }

// Where the folders whose paths a golden report prints lie.
inline std::filesystem::path Golden_Base() { return "/tmp"; }

// The folder the sample is opened from. The report prints its path in a proportional font and
// cuts the line to the page: a folder named by the process number, in digits of one width, keeps
// the printed line the same from one run to the next, where the letters of a random name would not.
class Opened_Folder {
 public:
  Opened_Folder() {
    char name[32];
    std::snprintf(name, sizeof name, "kxgolden.%07d", static_cast<int>(getpid()));
    path_ = (Golden_Base() / name).string() + "/";
    std::filesystem::create_directories(path_);
  }
  ~Opened_Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Opened_Folder(const Opened_Folder&) = delete;
  Opened_Folder& operator=(const Opened_Folder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A report style as printed: the expected text's file name and the style's number.
struct Printed_Style {
  std::string name;
  int style = 0;
};

class Sample_Report_World {
 public:
  Sample_Report_World() { Report_Style() = 0; }
  ~Sample_Report_World() {
    Cancel_Screens(open_);
    Report_Style() = 0;
  }
  Sample_Report_World(const Sample_Report_World&) = delete;
  Sample_Report_World& operator=(const Sample_Report_World&) = delete;

  // The screen with its shipped sample opened and calculated; nullptr with `failure` said.
  Calc_Screen* Solved_Sample(const std::string& window, std::string& failure) {
    const Screen_Entry* e = Find_By_Window_Name(window);
    auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
    if (!s) {
      failure = "no screen";
      return nullptr;
    }
    Show_And_Keep(open_, s);
    const Screen_Spec& spec = s->Spec();
    if (s->Command_Button(Command::Open) && !spec.extension.empty()) {
      const std::filesystem::path sample = Samples_Dir() / (spec.sample.title + "." + spec.extension);
      if (!std::filesystem::exists(sample)) {
        failure = "no sample " + sample.string();
        return nullptr;
      }
      const std::string copy = opened.Path() + sample.filename().string();
      Write_Bytes(copy, Read_Bytes(sample.string()));
      if (!s->Open_Path(copy)) {
        failure = "the sample does not open: " + (messenger.Shown().empty() ? std::string() : messenger.Last().text);
        return nullptr;
      }
    } else if (!s->Fill_Sample()) {
      failure = "no declared sample";
      return nullptr;
    }
    if (!spec.calculation_pending) {
      for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
      s->Calculate();
      if (!s->Results_Shown) {
        failure = "the sample does not calculate: " + (messenger.Shown().empty() ? std::string() : messenger.Last().text);
        return nullptr;
      }
    }
    messenger.Clear();
    return s;
  }

  // The report styles a screen declares (one unnamed style when it declares none).
  static std::vector<Printed_Style> Styles(const Calc_Screen& s, const std::string& window) {
    std::vector<Printed_Style> styles;
    if (s.Spec().report.styles.empty()) styles.push_back({window + ".txt", 0});
    for (const Report_Style_Choice& c : s.Spec().report.styles)
      styles.push_back({window + "-" + std::to_string(c.style) + ".txt", c.style});
    return styles;
  }

  // Prints a style of the screen's report to `pdf` through the real printer path.
  bool Print(Calc_Screen& s, int style, const std::string& pdf) {
    if (!Print_To_Pdf(pdf)) return false;
    Report_Style() = static_cast<std::int16_t>(style);
    s.Print_Calc();
    return std::filesystem::exists(pdf);
  }

  // Reports and shown texts are read here, not what the windows draw; a report prints on its own.
  No_Painting no_painting;
  Kept_Shell_Settings kept_settings;
  // In /tmp, wherever the environment puts temporary folders: a report lays its lines out
  // around the path it prints, so the expected texts hold for this folder's.
  Temp_Dir dir{Golden_Base()};
  // The default property tables are written and loaded by the install, which fails the test
  // that laid it out when they cannot be.
  New_Install install{dir, Shipped_Defaults(), Samples_Dir()};
  Opened_Folder opened;
  Scripted_Messenger messenger;

 private:
  std::vector<QPointer<Calc_Screen>> open_;
};

// A test over every calculation screen (the parameter its window name), each in a world of its
// own.
class Sample_Report_Test : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { world = std::make_unique<Sample_Report_World>(); }
  void TearDown() override { world.reset(); }
  std::unique_ptr<Sample_Report_World> world;
};

}  // namespace kx::test
