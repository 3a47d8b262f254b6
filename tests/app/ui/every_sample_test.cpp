// Each sample a new install carries, used as a new user uses it, with the settings of a missing
// KX50.ini: its screen opens it through the file dialog of the Open command, saves it at once
// to the sample's bytes, calculates it without a message it does not declare, shows the results
// the file holds and saves the same bytes again. A
// sample lies only where a screen can open it, and its values show at the decimals it carries.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "support/catalogue_screens.h"
#include "support/new_install_screens.h"
#include "support/no_painting.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"
#include "support/show_found.h"

namespace kx {
namespace {

const std::filesystem::path Samples_Dir{KX_SAMPLES_DIR};
const std::filesystem::path Shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";

bool Number_Like(const std::string& text) {
  if (text.find_first_of("0123456789") == std::string::npos) return false;
  return text.find_first_not_of("0123456789.,-+Ee ") == std::string::npos;
}

std::string As_Single(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(value)));
  return text;
}

using test::Calculation_Screens;

// A new install: the shipped last inputs and base conditions, the gas-property file and the
// station samples in the Files folder, the default property tables.
class Every_Sample : public test::New_Install_Screens, public ::testing::TestWithParam<std::string> {
 protected:
  Every_Sample() : New_Install_Screens(Shipped, Samples_Dir) {}
  Calc_Screen* Open() { return Open_Window(GetParam()); }
  test::No_Painting no_painting_;  // files and values are read here, not what the screens draw
};

TEST_P(Every_Sample, OpensSavesUnchangedCalculatesAndSavesUnchangedAgain) {
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  const Screen_Spec& spec = s->Spec();
  const std::filesystem::path sample = Samples_Dir / (spec.sample.title + "." + spec.extension);
  if (!s->Command_Button(Command::Open)) {
    EXPECT_FALSE(std::filesystem::exists(sample)) << "a sample no screen can open: " << sample;
    GTEST_SKIP() << "no Open command";
  }
  ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
  const std::string bytes = test::Read_Bytes(sample.string());
  // A copy in the user's own folder, chosen in the Open command's file dialog.
  const std::string copy = dir.File("files/" + sample.filename().string());
  test::Write_Bytes(copy, bytes);
  dialogs.Answer([copy](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(copy));
    return int(QDialog::Accepted);
  });
  s->Command_Button(Command::Open)->click();
  QApplication::processEvents();
  ASSERT_EQ(s->Calc_File_Path, copy) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_EQ(s->Notes.Calc_Title, spec.sample.title);
  // The sample was worked at the install's base conditions: its atmosphere, its real-gas
  // compressibility and the shipped gas file.
  if (spec.gas_record) {
    Gas_Record installed;
    ASSERT_TRUE(Get_Base_Cond(1, installed, test::Show_Found().notices()));
    const Gas_Record& g = s->Screen_Gas_Record;
    EXPECT_FLOAT_EQ(g.Base_Pressure, installed.Base_Pressure);
    EXPECT_FLOAT_EQ(g.Base_Temperature, installed.Base_Temperature);
    EXPECT_EQ(g.Patm_Method, installed.Patm_Method);
    EXPECT_EQ(g.ZF_Method, installed.ZF_Method);
    EXPECT_EQ(g.Gas_Prop_File_Name, installed.Gas_Prop_File_Name);
  }

  // Saved at once, before any calculation: what was opened, results included.
  const std::string at_once = dir.File("files/at_once." + spec.extension);
  ASSERT_TRUE(s->Save_Calc_File(at_once));
  EXPECT_EQ(test::Read_Bytes(at_once), bytes) << "saved at once";

  // No unit label shows a placeholder in place of a unit.
  for (const QLabel* l : s->findChildren<QLabel*>())
    EXPECT_NE(l->text(), QLatin1String("UNITS")) << l->objectName().toStdString();

  // No value of the sample shows as zero at the decimals it carries.
  for (const Field_Spec& f : spec.fields)
    if (QLineEdit* e = s->DAT(f.dat); e && f.dat < 100 && f.number && !f.date) {
      const double shown = Text_To_Value(e->text().toStdString());
      const double held = Text_To_Value(Value_Text(e));
      EXPECT_FALSE(shown == 0 && held != 0) << "DAT " << f.dat << " holds " << Value_Text(e) << " but shows "
                                            << e->text().toStdString();
    }

  if (!spec.calculation_pending) {
    // A result may lie in a field among the inputs (the quantity solved for, a field shown as
    // a calculated value) or in a text box: what the run filled counts as shown.
    auto control_of = [s](int dat) {
      QWidget* w = Find_Control(s, Role::DAT, dat);
      return w ? w : Find_Control(s, Role::DAT_LST, dat);
    };
    auto text_of = [&](int dat) { return QString::fromStdString(Control_Text(control_of(dat))).trimmed(); };
    std::set<int> empty_before;
    std::map<int, QString> opened;
    for (const Field_Spec& f : spec.fields) {
      opened[f.dat] = text_of(f.dat);
      if (opened[f.dat].isEmpty()) empty_before.insert(f.dat);
    }
    for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
    s->Calculate();
    EXPECT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    std::vector<std::string> asked;
    for (const Msg_Request& m : messenger.Shown()) asked.push_back(m.text);
    EXPECT_EQ(asked, spec.sample.questions) << "the sample raises only the questions it declares";
    bool any_result = s->Solve_For_Index >= 0 && !text_of(s->Solve_For_Index).isEmpty();
    for (const Field_Spec& f : spec.fields)
      if (QWidget* w = control_of(f.dat);
          w && (f.dat >= 100 || empty_before.count(f.dat) || w->property("kxCalculated").toBool()) &&
          !text_of(f.dat).isEmpty())
        any_result = true;
    for (const Result_Grid_Spec& g : spec.result_grids)
      if (const Result_Grid* grid = s->Result_Grid_Of(g.index); grid && grid->grid() && grid->grid()->rowCount() > 0)
        any_result = true;
    EXPECT_TRUE(any_result || spec.result_decimals_max < 100) << "the results are shown";
    // What this Calculate shows is what the file holds, at the decimals it holds them: a
    // sample worked in another world (other preferences, another gas) would show other numbers.
    for (const Field_Spec& f : spec.fields)
      if (QWidget* w = control_of(f.dat);
          w && (f.dat >= 100 || f.dat == s->Solve_For_Index || w->property("kxCalculated").toBool()) &&
          !opened[f.dat].isEmpty()) {
        // A file holds a number as a Single, to seven digits: the calculated value is the held
        // one to those digits.
        const std::string shown = text_of(f.dat).toStdString(), held = opened[f.dat].toStdString();
        // A result left empty (none found) is held as 0: a number line cannot hold "none".
        if (shown.empty() && Number_Like(held) && Text_To_Value(held) == 0) continue;
        if (Number_Like(shown) && Number_Like(held)) {
          EXPECT_EQ(As_Single(Text_To_Value(shown)), As_Single(Text_To_Value(held)))
              << "DAT " << f.dat << " shows " << shown << ", the file holds " << held;
          // And the opened field showed the figures the file holds, as the calculation shows
          // them (123428.369, not the 123428.367 of the Single a file line reads): a value shown
          // to more figures than a Single's seven has them from the file.
          std::string figures;
          for (char c : held)
            if (c >= '0' && c <= '9') figures += c;
          figures.erase(0, figures.find_first_not_of('0'));
          if (const auto last = figures.find_last_not_of('0'); last != std::string::npos) figures.erase(last + 1);
          if (figures.size() > 7 && As_Single(Text_To_Value(shown)) == As_Single(Text_To_Value(held))) {
            EXPECT_EQ(held, shown) << "DAT " << f.dat << " opened as " << held << ", calculated " << shown;
          }
        }
        else
          EXPECT_EQ(shown, held) << "DAT " << f.dat << " as calculated";
      }
    // A shipped sample shows a sound design: no result in the limit colour (a velocity over its
    // limit, a stress over its share of SMYS), which a user would take for the design to copy.
    for (const Field_Spec& f : spec.fields) {
      const QWidget* w = control_of(f.dat);
      EXPECT_FALSE(w && s->Shown_Red(w)) << "DAT " << f.dat << " " << f.caption << " " << Control_Text(w)
                                         << " beyond its limit";
    }
    // The sample names what the shipped tables hold: no value it shows is one not found there.
    for (const QLabel* l : s->findChildren<QLabel*>())
      EXPECT_FALSE(l->text().contains(QLatin1String("*Not Found*"))) << l->objectName().toStdString();
    for (const QLineEdit* e : s->findChildren<QLineEdit*>())
      EXPECT_FALSE(e->text().contains(QLatin1String("*Not Found*"))) << e->objectName().toStdString();
    // Gauge pressures are worked with the install's atmosphere: the two wells deliver 253.066
    // Mcfd with it (249.939 without), and the average atmosphere is shown.
    if (GetParam() == "CalcWellFlow") {
      EXPECT_EQ(s->DAT(0)->text().toStdString(), "253.066");
    }
    if (GetParam() == "CalcPAve") {
      EXPECT_GT(Text_To_Value(s->DAT(102)->text().toStdString()), 14.0);
    }
    // A MatchMaker's sample finds what it is about: its matching list has rows.
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>())
      if (b->text().contains(QLatin1String("&Matching"))) {
        messenger.Clear();
        messenger.Answer(Msg_Answer::Ok);
        b->click();
        QApplication::processEvents();
        // A listing that finds rows says nothing, or how many it found.
        EXPECT_FALSE(!messenger.Shown().empty() && messenger.Last().text == "No Matches Found...");
        const Result_Grid* grid = s->Result_Grid_Of(0);
        ASSERT_TRUE(grid && grid->grid());
        EXPECT_GT(grid->grid()->rowCount(), grid->First_Row()) << "the sample lists matching rows";
        break;
      }
  }
  const std::string calculated = dir.File("files/calculated." + spec.extension);
  ASSERT_TRUE(s->Save_Calc_File(calculated));
  EXPECT_EQ(test::Read_Bytes(calculated), bytes) << "saved after calculating";
}

// A screen opened new, before any sample or base-conditions change, works with the install's
// real-gas compressibility and its gas file, never with Z = 1; a screen whose own last inputs
// chose another real-gas method keeps it.
TEST_P(Every_Sample, OpensNewWithTheInstalledRealGasMethod) {
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  if (!s->Spec().gas_record) GTEST_SKIP() << "no gas record";
  if (!s->Command_Button(Command::Calculate) && s->Spec().result_grids.empty()) GTEST_SKIP() << "calculates nothing";
  Gas_Record installed;
  ASSERT_TRUE(Get_Base_Cond(1, installed, test::Show_Found().notices()));
  ASSERT_NE(installed.ZF_Method, 0);
  const Gas_Record& g = s->Screen_Gas_Record;
  EXPECT_NE(g.ZF_Method, 0) << "Z = 1";
  if (g.ZF_Method == installed.ZF_Method) {
    EXPECT_EQ(g.Gas_Prop_File_Name, installed.Gas_Prop_File_Name);
  }
  EXPECT_FLOAT_EQ(g.Base_Pressure, installed.Base_Pressure);
  EXPECT_FLOAT_EQ(g.Base_Temperature, installed.Base_Temperature);
}

// A screen whose inputs are as they were opened or last saved asks nothing of them: its sample
// opened through Open saves without "Calculate Results Before Saving..." (the file holds its
// results) and closes without "Save Changes To Calculation File Before Closing...", and so does
// the sample calculated (its input typed again, or on a new screen) and then saved, or saved
// and calculated again to the same results.
TEST_P(Every_Sample, OpenedOrJustSavedSavesAndClosesWithoutAQuestion) {
  for (const int way : {0, 1, 2, 3, 4}) {
    const bool calculated = way >= 1, changed = way == 2, fresh = way == 3, again = way == 4;
    SCOPED_TRACE(again     ? "calculated, saved, calculated again and closed"
                 : fresh   ? "new, calculated, saved and closed"
                 : changed ? "changed, calculated, saved and closed"
                 : calculated ? "calculated, saved and closed" : "opened, saved and closed");
    Calc_Screen* s = Open();
    ASSERT_TRUE(s);
    const Screen_Spec& spec = s->Spec();
    if (!s->Command_Button(Command::Open) || !s->Command_Button(Command::Save)) GTEST_SKIP() << "no Open or Save";
    const std::filesystem::path sample = Samples_Dir / (spec.sample.title + "." + spec.extension);
    const std::string copy = dir.File("files/" + sample.filename().string());
    test::Write_Bytes(copy, test::Read_Bytes(sample.string()));
    auto choose = [&dialogs = dialogs, copy] {
      dialogs.Answer([copy](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(copy));
        return int(QDialog::Accepted);
      });
    };
    if (fresh) {
      std::filesystem::remove(copy);
    } else {
      choose();
      s->Command_Button(Command::Open)->click();
      QApplication::processEvents();
      ASSERT_EQ(s->Calc_File_Path, copy) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    }
    if (changed)  // the first input typed again as it was
      for (const Field_Spec& f : spec.fields)
        if (QLineEdit* e = s->DAT(f.dat); e && f.dat < 100 && f.number && e->isEnabled() && !e->text().isEmpty()) {
          const QString text = e->text();
          e->clear();
          e->setText(text);
          break;
        }
    if (calculated && !spec.calculation_pending) {
      for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
      s->Calculate();
      QApplication::processEvents();
    }
    messenger.Clear();
    choose();
    s->Command_Button(Command::Save)->click();
    QApplication::processEvents();
    if (again && !spec.calculation_pending) {
      for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
      s->Calculate();
      QApplication::processEvents();
      // The sample's own questions are asked again by its calculation, not by Close.
      messenger.Clear();
    }
    QPointer<QWidget> window(s->window());
    s->Command_Button(Command::Close)->click();
    QApplication::processEvents();
    std::vector<std::string> asked;
    for (const Msg_Request& m : messenger.Shown()) asked.push_back(m.text);
    EXPECT_TRUE(asked.empty()) << asked.front();
    EXPECT_TRUE(!window || !window->isVisible()) << "the screen did not close";
    messenger.Clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Every_Sample, ::testing::ValuesIn(Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// Every installed sample is one a screen opens: its extension is a screen's with an Open
// command, and its name that screen's sample title.
TEST(Installed_Samples, EachBelongsToAScreenThatOpensIt) {
  std::set<std::string> expected;
  for (const Screen_Entry& e : Screen_Catalogue()) {
    if (!e.create || e.signatures.empty()) continue;
    std::unique_ptr<QWidget> w(e.create());
    auto* s = qobject_cast<Calc_Screen*>(w.get());
    if (s && s->Command_Button(Command::Open) && !s->Spec().extension.empty())
      expected.insert(s->Spec().sample.title + "." + s->Spec().extension);
    if (s) s->Cancel_Pressed = true;
  }
  ASSERT_TRUE(std::filesystem::is_directory(Samples_Dir));
  for (const auto& f : std::filesystem::directory_iterator(Samples_Dir))
    EXPECT_TRUE(expected.count(f.path().filename().string())) << "no screen opens " << f.path().filename();
}

}  // namespace
}  // namespace kx
