// Playback of a profile plot on a clock the test moves: frames, waits, end stops, the button
// states and the command semantics of a wait.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pipe/engine/transient_playback.h"

namespace kx {
namespace {

class Recording_Surface : public Play_Surface {
 public:
  void Draw_Frame(int play_step) override { frames.push_back(play_step); }
  void Set_Play_Cmd(int play_state) override { states.push_back(play_state); }
  void Playback_Ended() override { ++ended; }
  std::vector<int> frames;
  std::vector<int> states;
  int ended = 0;
};

class Playback : public ::testing::Test {
 protected:
  // Moves the clock in small ticks, as a timer would.
  void Advance(double seconds) {
    const double end = now + seconds;
    while (now + 0.01 < end) {
      now += 0.01;
      play.Tick();
    }
    now = end;
    play.Tick();
  }
  // Presses ">" with no playback running, as the button does: Draw_Plot(1) when it asks.
  void Play_From_Start(int levels, int button = 104) {
    if (play.Press(button)) play.Start(levels, 1);
  }

  double now = 0;
  Recording_Surface surface;
  Tran_Playback play{surface, [this] { return now; }};
};

TEST(Playback_Buttons, CodesAndStates) {
  const char* captions[] = {"|<", "<<", "<", "| |", ">", ">>", ">|", "<1", "1>"};
  const int codes[] = {-3, -2, -1, -98, 1, 2, 3, -4, 4};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Play_Buttons()[i].Index, 100 + i);
    EXPECT_STREQ(Play_Buttons()[i].Caption, captions[i]);
    EXPECT_EQ(Play_Buttons()[i].Code, codes[i]);
  }
  using On = std::array<bool, 9>;
  EXPECT_EQ(Play_Buttons_Enabled(0, true), (On{0, 0, 0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Play_Buttons_Enabled(0, false), On{});
  EXPECT_EQ(Play_Buttons_Enabled(1, true), (On{0, 0, 0, 1, 1, 1, 1, 0, 1}));
  EXPECT_EQ(Play_Buttons_Enabled(2, true), (On{1, 1, 1, 1, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Play_Buttons_Enabled(99, false), (On{1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Play_Buttons_Enabled(-1, true), On{});
}

TEST_F(Playback, TwoLevelsPlayForwardAndStopAtTheEnd) {
  Play_From_Start(2);
  ASSERT_TRUE(play.Running());
  EXPECT_EQ(surface.frames, std::vector<int>{1});
  Advance(0.49);
  EXPECT_EQ(surface.frames, std::vector<int>{1});
  Advance(0.02);
  EXPECT_EQ(surface.frames, (std::vector<int>{1, 2}));
  EXPECT_EQ(surface.states, (std::vector<int>{99, 2}));  // the end stop: only the way back
  Advance(5);
  EXPECT_EQ(surface.frames, (std::vector<int>{1, 2}));
  EXPECT_TRUE(play.Running());
  EXPECT_LT(play.Wait_Left(), 0);  // waits for a command without time limit
}

TEST_F(Playback, FastForwardTakesATenthOfASecond) {
  Play_From_Start(5, 105);
  Advance(0.45);
  EXPECT_EQ(surface.frames, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(surface.states.back(), 2);
  EXPECT_FLOAT_EQ(play.Frame_Delay(), 0.1f);
}

TEST_F(Playback, PauseTwiceEndsAndLeavesPlayButtons) {
  Play_From_Start(10);
  Advance(1.01);  // levels 2 and 3
  ASSERT_EQ(surface.frames.back(), 3);
  play.Press(103);
  Advance(3);
  EXPECT_EQ(surface.frames.back(), 3);  // paused where it stood
  EXPECT_TRUE(play.Running());
  play.Press(103);
  EXPECT_FALSE(play.Running());
  EXPECT_EQ(surface.ended, 1);
  EXPECT_EQ(surface.states.back(), 0);
  EXPECT_EQ(Play_Buttons_Enabled(surface.states.back(), true), (std::array<bool, 9>{0, 0, 0, 0, 1, 1, 0, 0, 0}));
}

// Drawn after a run: level 1 waits for a command; a single "| |" ends it.
TEST_F(Playback, WaitingAtTheFirstLevelASinglePauseEnds) {
  play.Start(4, 0);
  EXPECT_EQ(surface.frames, std::vector<int>{1});
  EXPECT_EQ(surface.states, std::vector<int>{99});
  Advance(2);
  play.Press(103);
  EXPECT_FALSE(play.Running());
  EXPECT_EQ(surface.states.back(), 0);
}

TEST_F(Playback, StepBackBeforeTheFirstLevelAndForwardAgain) {
  play.Start(4, 0);
  Advance(1);
  play.Press(107);  // "<1" at level 1: position 0, nothing drawn
  Advance(1);
  EXPECT_EQ(play.Play_Step(), 0);
  EXPECT_EQ(surface.frames, std::vector<int>{1});
  play.Press(108);  // "1>": level 1 again
  Advance(0.6);
  EXPECT_EQ(surface.frames, (std::vector<int>{1, 1}));
  EXPECT_EQ(play.Play_Mode(), 99);
}

TEST_F(Playback, StepTwiceInOneWaitMovesTwo) {
  play.Start(6, 0);
  Advance(1);  // now waiting for a command
  play.Press(108);
  play.Press(108);  // within the wait the first one opened
  Advance(0.6);
  EXPECT_EQ(surface.frames, (std::vector<int>{1, 3}));
  // The same command twice in one wait counts once.
  play.Press(104);
  play.Press(104);
  Advance(0.51);
  EXPECT_EQ(surface.frames.back(), 4);
}

TEST_F(Playback, JumpsAndEndStops) {
  Play_From_Start(8);
  Advance(0.2);
  play.Press(106);  // ">|" during forward play: the last level after the current wait
  EXPECT_EQ(surface.states.back(), 2);
  Advance(0.31);
  EXPECT_EQ(surface.frames.back(), 8);
  EXPECT_EQ(surface.states.back(), 2);
  play.Press(100);  // "|<": the first level, its end stop's buttons
  Advance(0.51);
  EXPECT_EQ(surface.frames.back(), 1);
  EXPECT_EQ(surface.states.back(), 1);
  play.Press(101);  // "<<" at the first level: positions below 1 draw nothing
  Advance(0.35);
  EXPECT_LT(play.Play_Step(), 1);
  EXPECT_EQ(surface.frames.back(), 1);
  play.Press(102);  // "<" and then ">" counts back up; drawing resumes at level 1
  play.Press(104);
  Advance(5);
  EXPECT_EQ(surface.frames.back(), 8);
  EXPECT_EQ(surface.states.back(), 2);
}

// At an end stop with a command still set, "| |" ends the playback after the current wait.
TEST_F(Playback, PauseAtAnEndStopEndsAfterTheWait) {
  Play_From_Start(2);
  Advance(1.2);
  ASSERT_EQ(surface.states.back(), 2);
  play.Press(103);
  EXPECT_TRUE(play.Running());
  Advance(0.51);
  EXPECT_FALSE(play.Running());
  EXPECT_EQ(surface.ended, 1);
}

// Closing the window ends the playback without touching the plot again.
TEST_F(Playback, StopLeavesTheSurfaceAlone) {
  Play_From_Start(5);
  play.Stop();
  const size_t frames = surface.frames.size(), states = surface.states.size();
  Advance(3);
  play.Press(108);
  EXPECT_FALSE(play.Running());
  EXPECT_EQ(surface.frames.size(), frames);
  EXPECT_EQ(surface.states.size(), states);
  EXPECT_EQ(surface.ended, 0);
}

}  // namespace
}  // namespace kx
