/*
 * Runs a profile playback as a cycle of drawing a level, waiting, and moving on. Draw_Step shows
 * the position and opens a timed wait; Tick closes a due one through After_Wait, which moves and
 * draws again, goes untimed, or ends. Press stores a command, and Poll hands it to Act only when
 * it differs from the last one handled. Start must come before Tick has any effect, since Idle
 * ignores it.
 */
#include "pipe/engine/transient_playback.h"

#include <utility>

namespace kx {

namespace {

constexpr int First_Button = 100;
constexpr int Pause_Button = 103;
// Lies outside the codes -4 to 4 that Act handles; Press tests for it to end an untimed wait.
constexpr int Pause_End = -98;

}  // namespace

const std::array<Play_Button, 9>& Play_Buttons() {
  // The order must follow the button numbers, because Press reads element button - 100: button 104
  // takes element 4, code 1.
  static const std::array<Play_Button, 9> buttons{{{play::First, "|<", -3},
                                                   {play::Fast_Back, "<<", -2},
                                                   {play::Back, "<", -1},
                                                   {play::Pause, "| |", Pause_End},
                                                   {play::Forward, ">", 1},
                                                   {play::Fast_Forward, ">>", 2},
                                                   {play::Last, ">|", 3},
                                                   {play::Step_Back, "<1", -4},
                                                   {play::Step_Forward, "1>", 4}}};
  return buttons;
}

std::array<bool, 9> Play_Buttons_Enabled(int play_state, bool profile_plot) {
  std::array<bool, 9> on{};
  auto enable = [&on](std::initializer_list<int> indices) {
    for (int i : indices) on[static_cast<size_t>(i - First_Button)] = true;
  };
  switch (play_state) {
    case 0:
      if (profile_plot) enable({104, 105});
      break;
    case 1:
      enable({103, 104, 105, 106, 108});
      break;
    case 2:
      enable({100, 101, 102, 103, 107});
      break;
    case 99:
      on.fill(true);
      break;
    default:
      break;
  }
  return on;
}

Tran_Playback::Tran_Playback(Play_Surface& surface, Clock clock) : surface_(surface), clock_(std::move(clock)) {}

void Tran_Playback::Prepare(int play_start) {
  if (play_start == 0) {
    play_command_ = 0;
    play_mode_ = 99;
  } else {
    play_mode_ = 1;
  }
  frame_delay_ = Base_Delay;
}

// A command set by Press while idle survives a non-zero play_start. With last_command_ back at 0,
// the first wait's Poll sees it as new, so ">>" already shortens that first wait to 0.1 s.
void Tran_Playback::Start(int level_count, int play_start) {
  Prepare(play_start);
  level_count_ = level_count;
  play_step_ = 1;
  end_reached_ = 0;
  last_command_ = 0;
  surface_.Set_Play_Cmd(99);
  Draw_Step();
}

// The frame of the current position and the end stops; a position off the levels draws
// nothing and leaves the last frame standing.
void Tran_Playback::Draw_Step() {
  if (play_step_ >= 1 && play_step_ <= level_count_) {
    surface_.Draw_Frame(play_step_);
    if (play_mode_ == 1 || play_mode_ == 99) {
      if (play_step_ >= level_count_) {
        surface_.Set_Play_Cmd(2);
        end_reached_ = 1;
        play_mode_ = 99;
      }
    } else if (play_step_ <= 1) {
      // Tested only in the backward modes -1 and -99, so drawing level 1 at the start does not
      // count as reaching an end.
      surface_.Set_Play_Cmd(1);
      end_reached_ = 1;
      play_mode_ = 99;
    }
  }
  Begin_Wait();
}

void Tran_Playback::Begin_Wait() {
  phase_ = Phase::Timed;
  t0_ = clock_();
  Poll();
}

void Tran_Playback::Poll() {
  if (play_command_ == last_command_) return;
  Act();
  // Copied after Act, which resets single steps to 0; the next "1>" (4) therefore differs again
  // and is acted upon.
  last_command_ = play_command_;
}

void Tran_Playback::Act() {
  switch (play_command_) {
    case -4:
      play_command_ = 0;
      --play_step_;
      play_mode_ = 97;
      break;
    case -3:
      play_step_ = 1;
      play_mode_ = 98;
      surface_.Set_Play_Cmd(1);
      break;
    case -2:
      // t0_ stays as it was, so the new delay applies to the wait in progress: "<<" pressed 0.2 s
      // into a 0.5 s wait makes it due at once.
      frame_delay_ = Base_Delay / 5;
      play_mode_ = -1;
      break;
    case -1:
      frame_delay_ = Base_Delay;
      play_mode_ = -1;
      break;
    case 0:
      // Once an end has been reached, a pause marks the playback to finish when this wait is over.
      // Only Start clears the flag.
      if (end_reached_ != 0)
        end_reached_ = -1;
      else
        play_mode_ = 99;
      break;
    case 1:
      frame_delay_ = Base_Delay;
      play_mode_ = 1;
      break;
    case 2:
      frame_delay_ = Base_Delay / 5;
      play_mode_ = 1;
      break;
    case 3:
      play_step_ = level_count_;
      play_mode_ = 98;
      surface_.Set_Play_Cmd(2);
      break;
    case 4:
      ++play_step_;
      play_mode_ = 98;
      play_command_ = 0;
      break;
    default:
      break;
  }
}

void Tran_Playback::After_Wait() {
  if (end_reached_ < 0) {
    End();
    return;
  }
  switch (play_mode_) {
    case 1:
      ++play_step_;
      break;
    case -1:
      --play_step_;
      break;
    case 97:
      // Stops like 99, but the minus sign makes Draw_Step test for level 1 instead of the last
      // level.
      play_mode_ = -99;
      break;
    case 98:
      play_mode_ = 99;
      break;
    default:  // 99 and -99: stopped until a command comes
      phase_ = Phase::Untimed;
      return;
  }
  Draw_Step();
}

void Tran_Playback::End() {
  // Idle is set first, so Running() is already false when the surface is called.
  phase_ = Phase::Idle;
  surface_.Set_Play_Cmd(0);
  surface_.Playback_Ended();
}

bool Tran_Playback::Press(int button) {
  const int index = button - First_Button;
  if (index < 0 || index >= static_cast<int>(Play_Buttons().size())) return false;
  if (button == Pause_Button)
    play_command_ = play_command_ == 0 ? Pause_End : 0;
  else
    play_command_ = Play_Buttons()[static_cast<size_t>(index)].Code;

  switch (phase_) {
    case Phase::Idle:
      return play_command_ == 1 || play_command_ == 2;
    case Phase::Timed:
      Poll();
      break;
    case Phase::Untimed:
      if (play_command_ == last_command_) break;
      if (play_command_ == Pause_End)
        End();
      else
        Begin_Wait();  // whose first round acts on the new command
      break;
  }
  return false;
}

void Tran_Playback::Tick() {
  if (phase_ != Phase::Timed) return;
  // Compared as float to match frame_delay_: a double 0.1 lies just below 0.1f and would otherwise
  // miss the due moment.
  if (static_cast<float>(clock_() - t0_) < frame_delay_) return;
  After_Wait();
}

void Tran_Playback::Stop() { phase_ = Phase::Idle; }

double Tran_Playback::Wait_Left() const {
  if (phase_ != Phase::Timed) return -1;
  const double left = frame_delay_ - (clock_() - t0_);
  return left > 0 ? left : 0;
}

}  // namespace kx
