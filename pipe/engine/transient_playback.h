// Playback of a profile plot: nine play buttons step through the stored time levels forward
// or backward at 0.5 or 0.1 second a level, step one level, jump to either end, pause and end.
// The buttons only set Play_Command; the playback acts on it while it waits between frames.
//
// The machine knows no window and no timer. The screen gives it a clock, calls Tick when
// time may have passed (a timer armed for Wait_Left seconds does), forwards the buttons with
// Press, and draws what Play_Surface asks for. Nothing here waits: every call returns at once.
#pragma once

#include <array>
#include <functional>

namespace kx {

// The play buttons (CMD) by what each does: "|<" the first level, "<<" and "<" back fast and
// at the normal pace, "| |" pause, ">" and ">>" on at the normal pace and fast, ">|" the last
// level, "<1" and "1>" one level back and on.
namespace play {
inline constexpr int First = 100, Fast_Back = 101, Back = 102, Pause = 103, Forward = 104, Fast_Forward = 105,
                     Last = 106, Step_Back = 107, Step_Forward = 108;
}  // namespace play

// The play buttons play::First to play::Step_Forward in index order, with the Play_Command each
// sets ("| |" sets -98 when the command is 0, else 0).
struct Play_Button {
  int Index;
  const char* Caption;
  int Code;
};
const std::array<Play_Button, 9>& Play_Buttons();

// Which buttons Set_Play_Cmd(state) leaves enabled, element 0 for play::First: state 0 ">" and
// ">>" in a profile plot (none otherwise), 1 the first level reached ("| |", ">", ">>", ">|",
// "1>"), 2 the last level reached ("|<", "<<", "<", "| |", "<1"), 99 a playback running (all),
// any other value none.
std::array<bool, 9> Play_Buttons_Enabled(int play_state, bool profile_plot);

// What the playback asks of the plot that shows it.
class Play_Surface {
 public:
  virtual ~Play_Surface() = default;
  // Profile frame k (1 to the level count) shows stored level k - 1.
  virtual void Draw_Frame(int play_step) = 0;
  virtual void Set_Play_Cmd(int play_state) = 0;
  // After Set_Play_Cmd(0) when the playback has ended: the screen enables its lists, tabs and
  // frame buttons again.
  virtual void Playback_Ended() {}
};

class Tran_Playback {
 public:
  using Clock = std::function<double()>;  // seconds, rising

  static constexpr float Base_Delay = 0.5f;

  Tran_Playback(Play_Surface& surface, Clock clock);

  // The preparation of every plot: with play_start 0 the command is cleared and a playback
  // waits for one; otherwise it plays forward with the command its button set.
  void Prepare(int play_start);
  // Begins the playback of a profile plot with level_count stored levels: all buttons on,
  // level 1 drawn, then the first wait.
  void Start(int level_count, int play_start);
  // Button 100 to 108 pressed. During a wait the command is acted upon at once, so that a
  // command given twice with the same value counts once and "1>" twice moves two. True when
  // the button is ">" or ">>" and no playback runs: the caller then starts one (Start with 1).
  bool Press(int button);
  // Time may have passed: ends a timed wait that is due.
  void Tick();
  // Ends a running playback at once, drawing nothing and asking nothing of the surface: the
  // window is going away.
  void Stop();

  bool Running() const { return phase_ != Phase::Idle; }
  // Seconds until the timed wait ends; -1 while waiting for a command or when not running.
  double Wait_Left() const;

  int Play_Command() const { return play_command_; }
  int Play_Step() const { return play_step_; }
  int Play_Mode() const { return play_mode_; }
  float Frame_Delay() const { return frame_delay_; }

 private:
  enum class Phase { Idle, Timed, Untimed };
  void Draw_Step();
  void Begin_Wait();
  void Poll();
  void Act();
  void After_Wait();
  void End();

  Play_Surface& surface_;
  Clock clock_;
  Phase phase_ = Phase::Idle;
  double t0_ = 0;
  int level_count_ = 0;
  int play_command_ = 0;
  int last_command_ = 0;
  int play_step_ = 1;
  int play_mode_ = 99;
  int end_reached_ = 0;
  float frame_delay_ = Base_Delay;
};

}  // namespace kx
