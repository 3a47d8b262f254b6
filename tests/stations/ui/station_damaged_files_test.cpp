// A damaged station file, on each of the four station screens: a decimals bound that is no
// number, garbage after the signature, a file cut short. Open reads what it can, says the file
// is damaged, and never takes the file's name for inputs it did not fill, so Save cannot write
// them over it.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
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

// A piping line cut before its length ("P: 2 STL STD") read silently, and Calculate then said
// only "A General Calculation Error Has Occured..."; and a station whose minimum inlet pressure
// lay above its maximum (120 and 100, the two lines swapped) read whole and calculated. The cut
// line is damage, in every piping list of every station's sample; the range is refused on the
// minimum at Calculate.
class Station_Sample_Damage : public test::Station_Sample_World, public ::testing::Test {};

TEST_F(Station_Sample_Damage, APipingLineWithoutItsLengthIsDamageAndAnInletRangeUpsideDownIsRefused) {
  for (const auto& [window, inlet_range] : {std::pair{"CalcRegRlf", true}, std::pair{"CalcMonitor", false},
                                            std::pair{"CalcRegRlfRlf", true}, std::pair{"CalcRegRlf2Cut", true}}) {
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
      std::vector<std::string> cut = lines;
      cut[i] = lines[i].substr(0, length) + "\r\n";
      const std::string path = dir.File("files/cut." + s->Spec().extension);
      test::Write_Bytes(path, Joined(cut));
      messenger.Clear();
      EXPECT_FALSE(s->Open_Path(path)) << cut[i];
      EXPECT_FALSE(messenger.Shown().empty() || messenger.Last().text != Damaged_File_Notice(path)) << cut[i];
      EXPECT_EQ(s->Calc_File_Path, "");
    }
    EXPECT_GE(segments, 2) << "the sample's piping";
    if (!inlet_range) continue;
    // The range upside down, as a file holds it: it reads whole, and Calculate refuses it.
    ASSERT_TRUE(s->Open_Path(good));
    s->DAT(1)->setText(QStringLiteral("120"));
    s->DAT(2)->setText(QStringLiteral("100"));
    const std::string upside_down = dir.File("files/upside_down." + s->Spec().extension);
    test::Write_Bytes(upside_down, s->File_Bytes());
    ASSERT_TRUE(s->Open_Path(upside_down)) << "a file of values this program writes";
    // Calculate on the page of the inlet pressures, as a user who typed them would.
    for (int page = 0; page < s->TB()->count() && !s->DAT(1)->isEnabled(); ++page) s->Select_Tab(page);
    ASSERT_TRUE(s->DAT(1)->isEnabled());
    messenger.Clear();
    s->Run_Command(Command::Calculate);
    ASSERT_FALSE(messenger.Shown().empty());
    // In the stations' own words for either inlet pressure.
    EXPECT_EQ(messenger.Last().text, "Unacceptable Inlet Pressure Value...");
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_EQ(s->focusWidget(), s->DAT(1));
    // The same station with its range the right way up is not refused on it.
    s->DAT(1)->setText(QStringLiteral("100"));
    s->DAT(2)->setText(QStringLiteral("120"));
    messenger.Clear();
    s->Run_Command(Command::Calculate);
    for (const Msg_Request& m : messenger.Shown()) EXPECT_NE(m.text, "Unacceptable Min Inlet Pressure Value...");
  }
}

}  // namespace
}  // namespace kx
