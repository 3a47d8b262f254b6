// What every calculation screen of the catalogue gets from its declaration alone: it builds
// offscreen as its catalogue row says, a filled screen saves and reopens to the same values
// and the same bytes, its share links name real controls, its report prints, and each older
// file version it reads has a fixture that opens. A new screen is tested here by being in the
// catalogue with a factory; an older version's fixture lies in tests/<area>/fixtures/, named
// after the version ("KX51_CLC" -> kx51.clc). Its sample solves over the shipped last inputs
// and the default property tables, and its help document, written from the declaration,
// names what it calculates.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_docs.h"
#include "common/file_line_as_stored.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "report/ui/report_ui_support.h"
#include "stations/ui/file_lines.h"
#include "support/calc_file_fixtures.h"
#include "support/catalogue_screens.h"
#include "support/new_install.h"
#include "support/open_screens.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Calculation_Screens;

class Every_Screen : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  Calc_Screen* Open() {
    const Screen_Entry* e = Find_By_Window_Name(GetParam());
    EXPECT_TRUE(e && e->create);
    auto* s = qobject_cast<Calc_Screen*>(e->create());
    EXPECT_TRUE(s) << GetParam() << " is no calculation screen";
    if (!s) return nullptr;
    return test::Show_And_Keep(open_, s);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_P(Every_Screen, ItsNotesCommandSaysWhatItsScreenNamesIt) {
  // With "Show Tooltips" on, the Notes command's tooltip is the one its screen gives it.
  const std::vector<std::string> calculation_notes = {"CalcRegRlf",     "CalcRegRlf2Cut",  "CalcSDesign", "CalcPDesign",
                                                      "CalcHoopStress", "CalcTotalStress", "CalcZFactor"};
  Pref_Options()[3] = 1;
  Calc_Screen* s = Open();
  Pref_Options()[3] = 0;
  ASSERT_TRUE(s);
  const bool own = std::find(calculation_notes.begin(), calculation_notes.end(), GetParam()) != calculation_notes.end();
  for (const Command_Spec& c : s->Spec().commands)
    if (c.command == Command::Notes) {
      const QWidget* b = Find_Control(s, Role::CMD, c.index);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->toolTip().toStdString(),
                own ? "Click To View & Edit Calculation Notes" : "Click To View & Edit Notes");
    }
}

// The commands their Parts give as pictures show a picture in place of a caption, with their
// own tooltip: four row buttons by every input grid, two sort buttons by every listing that
// sorts (the MatchMakers').
TEST_P(Every_Screen, ItsPictureCommandsShowPicturesWithTheirTooltips) {
  const std::vector<std::string> pictured = {"Click To Add A New Record To The End Of The Table",
                                             "Click To Insert A Record Before The Current Row",
                                             "Click To Delete The Current Row",
                                             "Click To Move A Record To A New Location",
                                             "Click To Sort In Descending (Z to A) Order",
                                             "Click To Sort In Ascending (A to Z) Order"};
  Pref_Options()[3] = 1;  // "Show Tooltips"
  Calc_Screen* s = Open();
  Pref_Options()[3] = 0;
  ASSERT_TRUE(s);
  std::size_t rows = 0, sorts = 0;
  for (const QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
    const std::string tip = b->toolTip().toStdString();
    const auto it = std::find(pictured.begin(), pictured.end(), tip);
    if (it == pictured.end()) continue;
    (it - pictured.begin() < 4 ? rows : sorts) += 1;
    EXPECT_FALSE(b->icon().isNull()) << tip;
    const auto* tool = qobject_cast<const QToolButton*>(b);
    EXPECT_TRUE(tool ? tool->toolButtonStyle() == Qt::ToolButtonIconOnly : b->text().isEmpty()) << tip << " shows a caption";
    EXPECT_FALSE(b->accessibleName().isEmpty()) << tip;
  }
  EXPECT_EQ(rows, 4 * s->Spec().grids.size());
  std::size_t sorting = 0;
  for (const Result_Grid_Spec& g : s->Spec().result_grids) sorting += g.sort_buttons ? 2 : 0;
  EXPECT_EQ(sorts, sorting);
}

TEST_P(Every_Screen, IsWhatItsCatalogueRowSays) {
  const Screen_Entry& e = *Find_By_Window_Name(GetParam());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  const Screen_Spec& spec = s->Spec();
  EXPECT_EQ(spec.form_number, e.form_number);
  EXPECT_EQ(spec.window_name, e.window_name);
  EXPECT_EQ(s->objectName().toStdString(), e.window_name);
  EXPECT_EQ(spec.caption, e.caption);
  EXPECT_TRUE(s->windowTitle().startsWith(QString::fromStdString(e.caption))) << s->windowTitle().toStdString();
  EXPECT_EQ(spec.title, e.title);
  EXPECT_EQ(spec.extension, e.extension);
  ASSERT_FALSE(e.signatures.empty());
  EXPECT_EQ(spec.signature, e.signatures.front());
  EXPECT_EQ(spec.older_signatures, std::vector<std::string>(e.signatures.begin() + 1, e.signatures.end()));
  EXPECT_EQ(spec.share_group, e.share_group);
  EXPECT_EQ(Find_By_Menu(e.menu_array, e.menu_index), &e) << "its menu entry opens it";
  // Every share link that reads or writes a control names one the screen has.
  for (const Share_Link& l : spec.share) {
    const bool control = l.kind == Share_Link::Kind::Text || l.kind == Share_Link::Kind::Code ||
                         l.kind == Share_Link::Kind::Components;
    if (control) {
      EXPECT_TRUE(Find_Control(s, l.role, l.index)) << l.field;
    }
  }
}

TEST_P(Every_Screen, FilledScreenSavesAndReopensToTheSameValuesAndBytes) {
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  const Screen_Spec& spec = s->Spec();
  // Every declared input gets a value of its own, every list and unit list its last entry,
  // every check box the state it does not start with.
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || !f.in_file) continue;
    if (QLineEdit* e = s->DAT(f.dat); e && f.date)
      e->setText(QString::fromStdString(Date_Text_Of_Day(42005 + f.dat)));
    else if (e)
      e->setText(QString::fromStdString(Format_Value(1.5 + 0.25 * f.dat, s->Decimals_Of(f.dat))));
    if (QComboBox* u = s->UNIT_LST(f.dat); u && u->count() > 0) u->setCurrentIndex(u->count() - 1);
  }
  for (const List_Spec& l : spec.lists)
    if (auto* c = qobject_cast<QComboBox*>(Find_Control(s, l.data_list ? Role::DAT_LST : Role::LST, l.index));
        c && c->count() > 0)
      c->setCurrentIndex(c->count() - 1);
  for (const Check_Spec& c : spec.checks)
    if (QCheckBox* b = s->CK(c.index)) b->setChecked(!c.default_checked);
  s->Notes = {"A title", "P-1", "A. Engineer", "B. Reviewer", "Two\r\nlines"};
  const std::string first = dir.File("files/first." + spec.extension);
  ASSERT_TRUE(s->Save_Calc_File(first));

  Calc_Screen* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(first));
  const auto before = test::Inputs_Of(s->Snapshot(false)), after = test::Inputs_Of(t->Snapshot(false));
  // A value the file gives back as it spells it ("9.75" for a shown "9.750") is the same number.
  auto as_stored = [&spec](const Control_Ref& ref) {
    return std::any_of(spec.file_lines.begin(), spec.file_lines.end(), [&](const File_Line& l) {
      return l.decimals == File_Line_As_Stored && l.role == ref.role && l.index == ref.index;
    });
  };
  for (const auto& [ref, state] : before) {
    const auto it = after.find(ref);
    ASSERT_NE(it, after.end()) << Role_Name(ref.role) << ref.index;
    if (as_stored(ref))
      EXPECT_EQ(Text_To_Value(it->second.text), Text_To_Value(state.text)) << Role_Name(ref.role) << ref.index;
    else
      EXPECT_EQ(it->second.text, state.text) << Role_Name(ref.role) << ref.index;
    EXPECT_EQ(it->second.checked, state.checked) << Role_Name(ref.role) << ref.index;
    EXPECT_EQ(it->second.lines, state.lines) << Role_Name(ref.role) << ref.index;
    EXPECT_EQ(it->second.codes, state.codes) << Role_Name(ref.role) << ref.index;
  }
  EXPECT_EQ(t->Notes.Calc_Title, "A title");
  EXPECT_EQ(t->Notes.Reviewed_By, "B. Reviewer");
  const std::string second = dir.File("files/second." + spec.extension);
  ASSERT_TRUE(t->Save_Calc_File(second));
  EXPECT_EQ(test::Read_Bytes(second), test::Read_Bytes(first));
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// What the program writes it reads back as written: a new screen saved as it stands (lists with
// nothing chosen, fields left empty, no quantity solved for) and opened over its filled sample
// shows the new screen again, not what the sample left in the lists the file names as empty,
// takes its own file as whole, and saves the same bytes.
TEST_P(Every_Screen, ANewScreenSavedReopensOverItsSampleAsItWasSaved) {
  // New: the program's defaults, no last inputs yet.
  const std::string fresh = dir.File("files/fresh." + Open()->Spec().extension);
  ASSERT_TRUE(open_.back()->Save_Calc_File(fresh));
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  Calc_Screen* t = Open();
  ASSERT_TRUE(t->Fill_Sample());
  ASSERT_TRUE(t->Read_Calc_File(fresh));
  const bool whole = t->Last_File_Damage() == Calc_Screen::File_Damage::None;
  const std::string again = dir.File("files/again." + t->Spec().extension);
  ASSERT_TRUE(t->Save_Calc_File(again));
  const std::vector<std::string> want = test::Lines_Of(test::Read_Bytes(fresh)),
                                 got = test::Lines_Of(test::Read_Bytes(again));
  EXPECT_TRUE(whole) << "its own file, as it wrote it";
  ASSERT_EQ(got.size(), want.size());
  // A list's code line of no choice ("-1 ") reads back as the list's first entry, the rule of the
  // screens whose lists say so (the station's "All eight codes -1", a method saved unchosen).
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] == "-1 ") continue;
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_P(Every_Screen, ReportPrintsWithoutFault) {
  const std::string pdf = dir.File(GetParam() + ".pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  // Base conditions of the user's own, typed with no gas file, for the reports that print them.
  Base_Cond_Data base;
  base.Values = {14.73, 60, 0.0000069, 0.6, 1.3, 1000};
  base.Units = {"Psi (Abs)", "Fahrenheit", "Lbm/ft-sec", "Btu/cf"};
  base.Gas_File = "None";
  base.Patm_Method = 3;
  base.ZF_Method = 0;
  base.Real_Gas_Flag = 0;
  test::Write_Bytes(Folders().Ini_Dir + "setbasecond.ini", Base_Cond_Bytes(base));
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  // A converter with only Help and Close prints nothing.
  if (!s->Command_Button(Command::Print)) GTEST_SKIP() << "no Print command";
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

TEST_P(Every_Screen, OpensInANewInstallWithAUnitInEveryUnitList) {
  // A new install: a screen opens at the last inputs shipped for it, else new, with no file.
  const std::filesystem::path shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";
  const test::Kept_Shell_Settings kept_settings;
  test::Lay_Out_New_Install(shipped, KX_SAMPLES_DIR);
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  for (const QComboBox* list : s->findChildren<QComboBox*>(QStringLiteral("UNIT_LST")))
    if (list->count() > 0) {
      EXPECT_GE(list->currentIndex(), 0) << "UNIT_LST(" << Control_Index(list) << ") shows no unit";
    }
}

TEST_P(Every_Screen, OpensWithoutLastInputsWithAUnitInEveryUnitList) {
  // A new install whose last-inputs file of the screen is gone (deleted, or never shipped): the
  // screen starts at the units its declaration gives, never at an empty unit list.
  const std::filesystem::path shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";
  const test::Kept_Shell_Settings kept_settings;
  test::Lay_Out_New_Install(shipped, KX_SAMPLES_DIR);
  std::filesystem::remove(Folders().Ini_Dir + GetParam() + ".ini");
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  for (const QComboBox* list : s->findChildren<QComboBox*>(QStringLiteral("UNIT_LST")))
    if (list->count() > 0) {
      EXPECT_GE(list->currentIndex(), 0) << "UNIT_LST(" << Control_Index(list) << ") shows no unit";
    }
  // The rows a variant shows later too: each unit list of the declaration names its entry.
  for (const Field_Spec& f : s->Spec().fields) {
    if (!f.unit_list.empty()) {
      EXPECT_TRUE(f.unit_entry >= 0 || !f.unit.empty()) << "DAT " << f.dat << " " << f.caption << " declares no unit";
    }
    if (!f.per_units.empty()) {
      EXPECT_GE(f.per_entry, 0) << "DAT " << f.dat << " " << f.caption << " declares no time unit";
    }
  }
}

TEST_P(Every_Screen, EveryOlderVersionHasAFixtureThatOpens) {
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  for (const std::string& signature : s->Spec().older_signatures) {
    const std::string fixture = test::Fixture_Of(signature, s->Spec().extension);
    ASSERT_FALSE(fixture.empty()) << "no fixture of " << signature;
    Calc_Screen* t = Open();
    EXPECT_TRUE(t->Read_Calc_File(fixture)) << fixture;
    const std::string first_line = test::Read_Bytes(fixture).substr(0, signature.size());
    EXPECT_EQ(first_line, signature) << fixture;
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_P(Every_Screen, SampleSolvesAndTheHelpDocumentDescribesIt) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->Fill_Sample()) << "every screen declares a sample";
  // A screen whose calculation is still to come has its sample and help all the same.
  if (!s->Spec().calculation_pending) {
    for (std::size_t i = 0; i < s->Spec().sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
    s->Calculate();
    EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
    std::vector<std::string> asked;
    for (const Msg_Request& m : messenger.Shown()) asked.push_back(m.text);
    EXPECT_EQ(asked, s->Spec().sample.questions) << "a sample raises only the questions it declares";
  }
  EXPECT_EQ(s->Notes.Calc_Title, s->Spec().sample.title);
  const std::string pdf = dir.File(GetParam() + ".pdf");
  ASSERT_TRUE(Write_Help_Pdf(*s, pdf));
  // The PDF's text with its typographic ligatures ("ffi", "fl" ...) spelled out.
  QString read = QString::fromStdString(test::Pdf_Text(pdf));
  for (auto [ligature, letters] : {std::pair{u"\uFB00", "ff"}, std::pair{u"\uFB01", "fi"}, std::pair{u"\uFB02", "fl"},
                                   std::pair{u"\uFB03", "ffi"}, std::pair{u"\uFB04", "ffl"}})
    read.replace(QString::fromUtf16(ligature), QLatin1String(letters));
  const std::string text = read.toStdString();
  for (const std::string& part : {s->Spec().title, std::string("Inputs"), "Sample: " + s->Spec().sample.title})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  // pdftotext drops a narrow blank inside a short caption ("X 1" reads "X1"): captions are
  // looked for without their blanks.
  auto squeezed = [](std::string t) {
    std::erase_if(t, [](char c) { return c == ' '; });
    return t;
  };
  const std::string squeezed_text = squeezed(text);
  for (const Field_Spec& f : s->Spec().fields)
    if (f.dat < 100 && !f.caption.empty()) {
      EXPECT_NE(squeezed_text.find(squeezed(f.caption.substr(0, f.caption.size() - 1))), std::string::npos)
          << f.caption;
    }
}

// A table pipe's pick fills what the table gives and locks it (a wall the calculation takes
// from the table); a file that names the pipe beside other values of those fields opens
// showing the table's, which is what Calculate then works with. A value the pick only
// suggests (Pipe Flow's roughness) stays editable, and a file's value of it stands.
TEST_P(Every_Screen, AFileNamingATablePipeShowsWhatThePipeGives) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->Fill_Sample());
  auto inputs = [](Calc_Screen* c) {
    std::map<int, std::string> texts;
    for (const Field_Spec& f : c->Spec().fields)
      if (QLineEdit* e = f.dat < 100 ? c->DAT(f.dat) : nullptr) texts[f.dat] = e->text().toStdString();
    return texts;
  };
  const auto before = inputs(s);
  for (const Field_Spec& f : s->Spec().fields) {
    QComboBox* codes = f.code_list == "PIPE" ? s->DAT_LST(f.dat) : nullptr;
    if (!codes || !codes->isEnabled()) continue;
    for (int k = 0; k < codes->count(); ++k)
      if (Find_Pipe_Index(codes->itemText(k).toStdString()) >= 0) {
        codes->setCurrentIndex(k);
        emit codes->activated(k);  // as the user picks it
        break;
      }
  }
  const auto picked = inputs(s);
  std::vector<int> filled;
  for (const auto& [dat, text] : picked)
    if (text != before.at(dat) && !text.empty() && s->DAT(dat)->isReadOnly()) filled.push_back(dat);
  if (filled.empty()) GTEST_SKIP() << "no pipe pick fills and locks a field";
  for (int dat : filled)
    s->DAT(dat)->setText(QString::fromStdString(Format_Value(Text_To_Value(picked.at(dat)) / 2, s->Decimals_Of(dat))));
  const std::string file = dir.File("files/other values." + s->Spec().extension);
  ASSERT_TRUE(s->Save_Calc_File(file));
  Calc_Screen* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(file));
  for (int dat : filled) EXPECT_EQ(t->DAT(dat)->text().toStdString(), picked.at(dat)) << "DAT " << dat;
}

// Every quantity a screen solves for gives its sample back: the sample is solved, and with its
// solved value as an input each other quantity is solved in turn. That quantity is the sample's
// own value, or, where the case has more than one answer (External Loading's depth, where the
// earth load grows as the wheel load fades), one that solves the sample's quantity again to its
// shown digits. A refusal (a quantity the sample leaves undefined) and a text in place of a
// number are not answers to compare.
TEST_P(Every_Screen, EachQuantitySolvedForGivesTheSampleBack) {
  // Its elapsed time is counted in whole steps, and the final pressure after that many steps is
  // not the one asked: an answer within a step, not a round trip.
  if (GetParam() == "CalcPipeVent") GTEST_SKIP() << "time in whole steps";
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  if (s->Spec().calculation_pending || s->Spec().solve_for.size() < 2) GTEST_SKIP() << "one quantity or none";
  ASSERT_TRUE(s->Fill_Sample());
  for (std::size_t i = 0; i < s->Spec().sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const int solved = s->Solve_For_Index;
  ASSERT_TRUE(s->DAT(solved));
  const QString solved_text = s->DAT(solved)->text();
  const auto number = [](const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().section(' ', 0, 0).toDouble(&ok);
    return ok;
  };
  // Solves `target` with `given` put in as the input `input`; false for a refusal or a text.
  const auto solve = [&](int target, int input, const QString& given, double& value) {
    Calc_Screen* t = Open();
    EXPECT_TRUE(t->Fill_Sample());
    t->Solve_For_Click(target);
    t->DAT(input)->setText(given);
    for (std::size_t i = 0; i < t->Spec().sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
    t->Calculate();
    const bool answered = t->Results_Shown && number(t->DAT(target)->text(), value);
    t->Cancel_Pressed = true;
    return answered;
  };
  double asked = 0;
  ASSERT_TRUE(number(solved_text, asked));
  for (int target : s->Spec().solve_for) {
    if (target == solved || !s->DAT(target)) continue;
    std::string sample_text;
    for (const auto& [ref, text] : s->Spec().sample.values)
      if (ref.role == Role::DAT && ref.index == target) sample_text = text;
    double sample_value = 0, got = 0;
    if (!number(QString::fromStdString(sample_text), sample_value)) continue;
    SCOPED_TRACE("solving DAT(" + std::to_string(target) + ") from DAT(" + std::to_string(solved) + ") = " +
                 solved_text.toStdString());
    if (!solve(target, solved, solved_text, got)) continue;
    if (std::fabs(got - sample_value) <= 0.01 * std::fabs(sample_value) + 1e-3) continue;
    double again = 0;
    const QString got_text = QString::number(got, 'g', 10);
    ASSERT_TRUE(solve(solved, target, got_text, again)) << "the answer " << got << " solves nothing back";
    const double digit = std::pow(10.0, -s->Decimals_Of(solved));
    EXPECT_NEAR(again, asked, std::max(2 * digit, 1e-4 * std::fabs(asked)))
        << "DAT(" << target << ") = " << got << " for the sample's " << sample_value;
  }
}

// A file opened and not yet calculated holds its results for Save; the user who then solves
// for another quantity works with what the file holds, the quantity it solved for among the
// inputs: the same answer as after a first Calculate of the file.
TEST_P(Every_Screen, AnOpenedSampleSolvesForAnotherQuantityBeforeAFirstCalculate) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  const Screen_Spec& spec = s->Spec();
  if (spec.calculation_pending || spec.solve_for.size() < 2 || spec.extension.empty() || !s->Command_Button(Command::Open))
    GTEST_SKIP() << "no file solving for one of several quantities";
  const std::filesystem::path sample = std::filesystem::path(KX_SAMPLES_DIR) / (spec.sample.title + "." + spec.extension);
  ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
  const std::string copy = dir.File("files/" + sample.filename().string());
  test::Write_Bytes(copy, test::Read_Bytes(sample.string()));
  // The target solved on the opened file, first calculated or not; the shown text, or empty for
  // a refusal.
  const auto solved_for = [&](int target, bool first_calculated) {
    Calc_Screen* t = Open();
    EXPECT_TRUE(t->Open_Path(copy));
    if (first_calculated) {
      for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
      t->Calculate();
    }
    t->Solve_For_Click(target);
    for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
    messenger.Clear();
    t->Calculate();
    const std::string shown = t->Results_Shown ? t->DAT(target)->text().toStdString() : "";
    const std::string said = messenger.Shown().empty() ? "" : messenger.Last().text;
    t->Cancel_Pressed = true;
    return std::pair{shown, said};
  };
  Calc_Screen* opened = Open();
  ASSERT_TRUE(opened->Open_Path(copy));
  const int file_solves = opened->Solve_For_Index;
  opened->Cancel_Pressed = true;
  for (int target : spec.solve_for) {
    if (target == file_solves || !s->DAT(target)) continue;
    SCOPED_TRACE("solving DAT(" + std::to_string(target) + ")");
    const auto after_calculate = solved_for(target, true);
    const auto at_once = solved_for(target, false);
    // The file holds its results in full where the screen shows them to their decimals: the
    // same answer to a Single's precision.
    bool a_ok = false, b_ok = false;
    const double a = QString::fromStdString(at_once.first).section(' ', 0, 0).toDouble(&a_ok);
    const double b = QString::fromStdString(after_calculate.first).section(' ', 0, 0).toDouble(&b_ok);
    if (a_ok && b_ok)
      EXPECT_NEAR(a, b, 1e-6 * std::fabs(b) + std::pow(10.0, -s->Decimals_Of(target)));
    else
      EXPECT_EQ(at_once.first, after_calculate.first) << "said " << at_once.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Every_Screen, ::testing::ValuesIn(Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
