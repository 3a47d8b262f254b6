// A damaged station file, on each of the four station screens: a decimals bound that is no
// number, garbage after the signature, a file cut short. Open reads what it can, says the file
// is damaged, and never takes the file's name for inputs it did not fill, so Save cannot write
// them over it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/number_entry.h"
#include "stations/screens/calc_monitor.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "stations/screens/calc_regrlf_rlf.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/selection_lists.h"
#include "../monitor_fixture.h"
#include "station_sample_world.h"

namespace kx {
namespace {

class Station_Damaged_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override { test::Cancel_Screens(open_); }

  test::Monitor_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

// The lines of a file's text, and the text again.
std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l;
  return s;
}

struct Station {
  const char* sample;
  std::function<Calc_Screen*()> open;
};

TEST_F(Station_Damaged_Files, OpenSaysSoAndKeepsNoNameForWhatItDidNotFill) {
  auto opener = [&]<class Screen>(int entry) {
    return [this, entry]() -> Calc_Screen* {
      Calc_Screen* s = test::Open_Menu_Screen<Screen>(open_, "mnuV", entry);
      return s;
    };
  };
  const Station stations[] = {{"CalcRegRlf.rrs", opener.template operator()<CalcRegRlf>(6)},
                              {"CalcMonitor.mon", opener.template operator()<CalcMonitor>(4)},
                              {"CalcRegRlfRlf.rvv", opener.template operator()<CalcRegRlfRlf>(7)},
                              {"CalcRegRlf2Cut.rr2", opener.template operator()<CalcRegRlf2Cut>(8)}};
  for (const Station& st : stations) {
    const std::string whole = test::Read_Bytes(std::string(KX_TEST_DATA) + "/files/" + st.sample);
    const std::vector<std::string> lines = Lines_Of(whole);
    ASSERT_GT(lines.size(), 20u) << st.sample;
    std::vector<std::string> bad_bound = lines;
    bad_bound[2] = " x\r\n";
    std::vector<std::string> garbage = {lines[0], "\x01\x02\xff garbage, 12, \"\r\n", "###\r\n"};
    const std::string cut = whole.substr(0, whole.size() / 2);
    struct Damage {
      const char* what;
      std::string bytes;
      bool fills;  // some of its inputs reach the screen
    } damages[] = {{"bad decimals bound", Joined(bad_bound), false},
                   {"garbage after the signature", Joined(garbage), false},
                   {"cut short", cut, true}};
    for (const Damage& d : damages) {
      SCOPED_TRACE(std::string(st.sample) + ": " + d.what);
      Calc_Screen* s = st.open();
      ASSERT_TRUE(s);
      // The screen had a file of its own before.
      const std::string good = dir.File(std::string("files/good_") + st.sample);
      test::Write_Bytes(good, whole);
      ASSERT_TRUE(s->Open_Path(good));
      ASSERT_EQ(s->Calc_File_Path, good);
      messenger.Clear();
      const std::string path = dir.File(std::string("files/damaged_") + st.sample);
      test::Write_Bytes(path, d.bytes);
      EXPECT_FALSE(s->Open_Path(path));
      ASSERT_FALSE(messenger.Shown().empty());
      EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path));
      EXPECT_NE(s->Calc_File_Path, path);
      EXPECT_EQ(s->windowTitle().toStdString().find("damaged_"), std::string::npos);
      if (d.fills) {
        // Part of the file, part of what was there: the screen's file no longer.
        EXPECT_EQ(s->Calc_File_Path, "");
        EXPECT_TRUE(s->Inputs_Changed);
      } else {
        // Nothing read: the screen as it was, with its own file.
        EXPECT_EQ(s->Calc_File_Path, good);
      }
      // The damaged file is left as it was.
      EXPECT_EQ(test::Read_Bytes(path), d.bytes);
      test::Cancel_Screens(open_);
      open_.clear();
    }
  }
}

// A piping line cut before its length ("P: 2 STL STD") in every piping list of every station's
// sample: the file opens with the damaged-file notice, and the list holds what could be read,
// so that Calculate then says what it says of the station without that segment, never the
// general calculation error (the cut segment had stayed in the list and reached the case).
class Station_Sample_Damage : public test::Station_Sample_World, public ::testing::Test {};

// The messages Calculate shows and the results it leaves, for comparing two calculations.
std::string Outcome(Station_Screen* s, test::Scripted_Messenger& messenger) {
  messenger.Clear();
  s->Run_Command(Command::Calculate);
  std::string said;
  for (const Msg_Request& m : messenger.Shown()) said += m.text + "\n";
  if (!s->Results_Shown) return said + "(no results)";
  for (const Field_Spec& f : s->Spec().fields)
    if (f.dat >= 100)
      if (const QLineEdit* box = s->DAT(f.dat)) said += std::to_string(f.dat) + "=" + box->text().toStdString() + " ";
  return said;
}

// A piping entry that does not read as its kind (a segment cut before its length, a length or
// a fitting count that is no number, beyond a Single or not above 0, a length in a unit no list
// holds) is damage: the file opens
// with the notice, not under its name, and the list lacks the entry, as the user would have it
// without it; never a pipe of no length or a fitting counted as none.
TEST_F(Station_Sample_Damage, APipingLineWithoutItsLengthIsDamageAndLeavesTheListWithoutIt) {
  for (const char* window : {"CalcRegRlf", "CalcMonitor", "CalcRegRlfRlf", "CalcRegRlf2Cut"}) {
    SCOPED_TRACE(window);
    Station_Screen* s = Open_Sample(window);
    ASSERT_TRUE(s);
    const std::string good = s->Calc_File_Path;
    const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(good));
    int segments = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t length = lines[i].find("  L: ");
      if (lines[i].rfind("P: ", 0) != 0 || length == std::string::npos) continue;
      ++segments;
      const std::string entry = lines[i].substr(0, lines[i].find_last_not_of("\r\n") + 1);
      SCOPED_TRACE(entry);
      // The same station with the segment taken out of its list, as the user would have it.
      std::vector<std::string> without = lines;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
      size_t count_line = i;
      while (count_line > 0 && lines[count_line - 1].rfind("P: ", 0) == 0) --count_line;
      while (count_line > 0 && lines[count_line - 1].rfind("F: ", 0) == 0) --count_line;
      ASSERT_GT(count_line, 0u);
      const int count = std::atoi(lines[count_line - 1].c_str());
      without[count_line - 1] = " " + std::to_string(count - 1) + " \r\n";
      const std::string whole_path = dir.File("files/without." + s->Spec().extension);
      test::Write_Bytes(whole_path, Joined(without));
      ASSERT_TRUE(s->Open_Path(whole_path)) << "the list written without the segment";
      const std::string expected = Outcome(s, messenger);

      const std::string head = entry.substr(0, length);
      const std::string unit = entry.substr(entry.find(' ', length + 5));
      std::vector<std::string> damaged = {head};
      // The numbers' forms on the first segment of each sample.
      if (segments == 1)
        for (const char* number : {"1e39", "-5", "0", "12abc", "1,5", "nan"}) damaged.push_back(head + "  L: " + number + unit);
      // A length in a unit no length list holds, which would read as feet.
      if (segments == 1)
        for (const char* other : {" Furlongs", " Fathoms"}) damaged.push_back(head + "  L: 50" + other);
      if (segments == 1)
        for (const char* quantity : {"12abc", "1e39", "0", "N/A"})
          damaged.push_back(std::string("F: 1/2 L-45 Thd  Qty: ") + quantity);
      for (const std::string& bad : damaged) {
        SCOPED_TRACE(bad);
        std::vector<std::string> cut = lines;
        cut[i] = bad + "\r\n";
        const std::string path = dir.File("files/cut." + s->Spec().extension);
        test::Write_Bytes(path, Joined(cut));
        messenger.Clear();
        EXPECT_FALSE(s->Open_Path(path));
        EXPECT_FALSE(messenger.Shown().empty() || messenger.Last().text != Damaged_File_Notice(path));
        EXPECT_EQ(s->Calc_File_Path, "");
        for (const auto& [ref, state] : s->Snapshot(false).controls) {
          if (ref.role != Role::COMP) continue;
          for (const std::string& line : state.lines) EXPECT_NE(line, bad) << "COMP " << ref.index;
        }
        const std::string calculated = Outcome(s, messenger);
        EXPECT_EQ(calculated.find("Calculation Error Has Occured"), std::string::npos) << calculated;
        EXPECT_EQ(calculated, expected);
      }
    }
    EXPECT_GE(segments, 2) << "the sample's piping";
  }
}

// A rule of the frame's that joins two fields (the least of a range at most its greatest, a
// point on its span) holds in the styles that read both; in a style that leaves one out, the
// pair in any order calculates as the pair in order. Every style of every station, from the
// page of the fields, with the sample's values: the failed regulator's styles read no minimum
// inlet pressure (and were refused on it), the two-stage normal ones no maximum.
TEST_F(Station_Sample_Damage, ARuleThatJoinsFieldsHoldsOnlyInTheStylesThatReadThemAll) {
  int refused = 0, taken = 0;
  for (const char* window : {"CalcRegRlf", "CalcMonitor", "CalcRegRlfRlf", "CalcRegRlf2Cut"}) {
    Station_Screen* s = Open_Sample(window);
    ASSERT_TRUE(s) << window;
    const std::string good = s->Calc_File_Path;
    auto* styles = qobject_cast<QComboBox*>(Find_Control(s, s->Parts().style_role, s->Parts().style_list));
    ASSERT_TRUE(styles) << window;
    for (const Field_Spec& f : s->Spec().fields)
      for (const int other : {f.at_most, f.within}) {
        if (other < 0) continue;
        for (int entry = 0; entry < styles->count(); ++entry) {
          ASSERT_TRUE(s->Open_Path(good));
          styles->setCurrentIndex(entry);
          const int style = styles->currentData().toInt();
          SCOPED_TRACE(std::string(window) + " style " + std::to_string(style) + ": DAT " + std::to_string(f.dat) +
                       " and DAT " + std::to_string(other));
          for (int page = 0; page < s->TB()->count() && !s->DAT(f.dat)->isEnabled(); ++page) s->Select_Tab(page);
          ASSERT_TRUE(s->DAT(f.dat)->isEnabled());
          const double least = Text_To_Value(s->DAT(f.dat)->text().toStdString());
          const double most = Text_To_Value(s->DAT(other)->text().toStdString());
          const std::string in_order = Outcome(s, messenger);
          const bool reads_least = s->Reads_Field(f.dat), reads_most = s->Reads_Field(other);
          // The field the style leaves out crosses the other; with both read, the least rises.
          QLineEdit* moved = s->DAT(reads_least && !reads_most ? other : f.dat);
          const double crossed = moved == s->DAT(f.dat) ? most + std::fabs(most) + 10 : least - std::fabs(least) / 2 - 1;
          moved->setText(QString::number(crossed));
          const std::string crossed_outcome = Outcome(s, messenger);
          if (reads_least && reads_most) {
            ++refused;
            EXPECT_FALSE(s->Results_Shown) << crossed_outcome;
            EXPECT_EQ(messenger.Last().text, "Unacceptable Inlet Pressure Value...");
            EXPECT_EQ(s->focusWidget(), s->DAT(f.dat));
          } else {
            ++taken;
            EXPECT_EQ(crossed_outcome, in_order);
          }
        }
      }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(taken, 0);
}


// A station saved with no style chosen, as a new screen shows none, writes its style "-1", the
// code of no choice: it reopens with none on a screen that showed another, without a notice, and
// saves to the same bytes. The dual relief-valve station had kept the style the screen showed,
// so the station then calculated in a style its file does not hold.
TEST_F(Station_Sample_Damage, AStationSavedWithNoStyleReopensWithNone) {
  for (const char* window : {"CalcRegRlf", "CalcMonitor", "CalcRegRlfRlf"}) {
    SCOPED_TRACE(window);
    Station_Screen* s = Open_Sample(window);
    ASSERT_TRUE(s);
    QComboBox* styles = s->Style_List();
    ASSERT_TRUE(styles);
    styles->setCurrentIndex(-1);
    const std::string path = dir.File("files/none." + s->Spec().extension);
    ASSERT_TRUE(s->Save_Calc_File(path));
    const std::string saved = test::Read_Bytes(path);
    styles->setCurrentIndex(1);
    messenger.Clear();
    EXPECT_TRUE(s->Open_Path(path));
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    EXPECT_EQ(styles->currentIndex(), -1);
    EXPECT_EQ(s->File_Bytes(), saved);
  }
}

}  // namespace
}  // namespace kx
