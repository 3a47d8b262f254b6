// What Print prints after a calculation that did not complete: the shipped Orifice Meter sample
// opened from its file shows the flow rate the file holds in the field solved for; a Calculate
// stopped by the real-gas gravity question answered No leaves it shown, but the report prints
// no flow rate as calculated, only that the calculation was not completed. Once a calculation
// completes, the report prints the flow rate it gave.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/notices.h"
#include "report/ui/report_ui_support.h"
#include "support/new_install.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"

namespace kx {
namespace {

const std::filesystem::path Source_Root = std::filesystem::path(KX_TEST_DATA).parent_path().parent_path();
const std::filesystem::path Shipped = Source_Root / "data" / "defaults";
const std::filesystem::path Samples_Dir{KX_SAMPLES_DIR};

const char* const Real_Gas_Question =
    "The Specific Gravity Is Not Indicated To Be A Real Gas Value. The Selected Compressibility Method Requires That "
    "The Specific Gravity Represent The Real Gas Value. Ignore And Continue...";

class Print_State : public ::testing::Test {
 protected:
  void SetUp() override { Set_Print_Settings_Dialog([] { Dialog_Flag() = 0; }); }
  void TearDown() override {
    Set_Print_Settings_Dialog(nullptr);
    test::Cancel_Screens(open_);
  }
  // The report the Print command writes, as text.
  std::string Printed(Calc_Screen* s, const std::string& name) {
    const std::string pdf = dir.File(name + ".pdf");
    EXPECT_TRUE(test::Print_To_Pdf(pdf));
    s->Run_Command(Command::Print);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    return test::Pdf_Text(pdf, true);
  }

  test::Temp_Dir dir;
  test::New_Install install{dir, Shipped, Samples_Dir};
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Print_State, AStoppedCalculationPrintsNoResultsOfAnother) {
  auto* s = test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcOrifice")->create()));
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->Open_Path((Samples_Dir / "Orifice Meter Sample.orf").string()));
  // The sample works by ISO 5167, which asks nothing; AGA 3 asks about a gravity that is not
  // the real-gas value.
  s->LST(0)->setCurrentIndex(s->LST(0)->findText("American Gas Association Report No 3 1992"));
  ASSERT_EQ(s->LST(0)->currentText().toStdString(), "American Gas Association Report No 3 1992");
  const std::string flow = s->DAT(3)->text().trimmed().toStdString();
  ASSERT_FALSE(flow.empty()) << "the sample holds its flow rate in the field solved for";

  // The gravity no longer marked as the real-gas value: the question comes, answered No.
  s->Screen_Gas_Record.Real_Gas_Flag = 0;
  messenger.Answer(Msg_Answer::No);
  s->Calculate();
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Shown().front().text, Real_Gas_Question);
  ASSERT_FALSE(s->Results_Shown);
  EXPECT_EQ(s->DAT(3)->text().trimmed().toStdString(), flow) << "the screen keeps it for the next run";
  messenger.Clear();
  const std::string stopped = Printed(s, "stopped");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_NE(stopped.find("*** Calculation Not Completed ***"), std::string::npos) << stopped;
  EXPECT_EQ(stopped.find(flow), std::string::npos) << "printed as calculated:\n" << stopped;
  EXPECT_NE(stopped.find("Volumetric Flow Rate"), std::string::npos) << "its line stays, empty";
  EXPECT_EQ(s->DAT(3)->text().trimmed().toStdString(), flow) << "printing changes nothing shown";

  // Answered Yes, the run completes and its flow rate prints.
  messenger.Answer(Msg_Answer::Yes);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  const std::string solved = s->DAT(3)->text().trimmed().toStdString();
  ASSERT_FALSE(solved.empty());
  messenger.Clear();
  const std::string done = Printed(s, "done");
  EXPECT_EQ(done.find("*** Calculation Not Completed ***"), std::string::npos) << done;
  EXPECT_NE(done.find(solved), std::string::npos) << done;
}

}  // namespace
}  // namespace kx
