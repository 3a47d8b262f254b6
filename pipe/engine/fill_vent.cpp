#include "pipe/engine/fill_vent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <stdexcept>

#include "common/ascii_case.h"
#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/message_guards.h"

namespace kx {

namespace {

// A number as the settings files print it: a leading blank or its minus sign, a trailing blank.
void Print_To(std::string& line, double value, Num_Kind kind) {
  char text[Number_Text_Max];
  const std::size_t n = Format_Number_To(text, value, kind);
  if (text[0] != '-') line += ' ';
  line.append(text, n);
  line += ' ';
}

std::string Printed(double value, Num_Kind kind) {
  std::string text;
  Print_To(text, value, kind);
  return text;
}

// Values laid out in print zones of 14 characters; a value that runs past its zone pushes the
// next one to the zone after. Built in place, into a line kept from step to step: a long run
// writes a hundred thousand of these.
const std::string& Zoned(std::string& line, std::initializer_list<std::pair<double, Num_Kind>> values) {
  line.clear();
  for (const auto& [value, kind] : values) {
    if (!line.empty()) line.append((14 - line.size() % 14) % 14, ' ');
    Print_To(line, value, kind);
  }
  return line;
}

double Content(float d, float l, float p_abs, const Fill_Args& a, float z) {
  const double v = Calc_Pipe_Gas_Content(d, l, p_abs, a.T, z, a.Pb, a.Tb, 1.0f);
  if (!std::isfinite(v)) throw Calc_Fault{};
  return v;
}

double Content(const Vent_Args& a, float p_abs, float z) {
  const double v = Calc_Pipe_Gas_Content(a.Ds, a.Ls, p_abs, a.T, z, a.Pb, a.Tb, 1.0f);
  if (!std::isfinite(v)) throw Calc_Fault{};
  return v;
}

// The pressure that follows the content at constant temperature.
float Follow(float p, float patm, double v_new, double v_old) {
  const double next = (static_cast<double>(p) + patm) * v_new / v_old - patm;
  if (!std::isfinite(next)) throw Calc_Fault{};
  return static_cast<float>(next);
}

template <class Args>
Pipe_Flow_Args Flow_Case(const Args& a, int code, float d, float l, float e, float r) {
  Pipe_Flow_Args f;
  f.Eq_Code = code;
  f.Unknown = "Q";
  f.Sonic_Limit = a.Sonic_Limit;
  f.D = d;
  f.L = l;
  f.E = e;
  f.R = r;
  f.Elev_In = f.Elev_Out = a.Elevation;
  f.Pb = a.Pb;
  f.Tb = a.Tb;
  f.T = a.T;
  f.G = a.SG;
  f.Visc = a.Visc;
  f.K = a.K;
  f.Patm_In = f.Patm_Out = a.Patm;
  return f;
}

// A history being written: Open starts it afresh (again for a rerun), Finish writes the
// trailer with the time step of the last pass and closes it, once it has been opened.
class Open_History {
 public:
  Open_History(History_Log& log, const History_Units& units) : log_(log), units_(units) {}
  void Open() {
    log_.Open();
    open_ = true;
  }
  void Finish() {
    if (!open_) return;
    open_ = false;
    Write_History_Trailer(log_, dt, units_);
    log_.Close();
  }
  void Line(const std::string& text) { log_.Line(text); }
  double dt = 1;

 private:
  History_Log& log_;
  const History_Units& units_;
  bool open_ = false;
};

bool Is_Metric_Volume(const std::string& unit) {
  return Same_Ignoring_Case(unit, "M3");
}

// How an elapsed-time step ended.
enum class Step_End { Go_On, Reached, Failed };

// What sets the fill's and the vent's passes apart.
struct Pass_Rules {
  bool new_history_per_pass;  // an extension rewrites the history from its own first step
  bool fine_pass_extends;     // a rerun at tenths may run into extensions like any pass
};

// The elapsed-time stepping both runs share: 1 s steps in passes of 10000 s, extended up to ten
// times; a target reached in under a minute in the first pass is stepped again from the start
// at 0.1 s (restart puts the state back). step(t, dt) takes one step from the time t. Returns
// the code, with the time of the step in which the target was reached in `at`.
template <class Step_Fn, class Restart_Fn>
int Step_To_Target(Open_History& history, const Pass_Rules& rules, Step_Fn step, Restart_Fn restart, double& at) {
  double dt = 1.0, start = 0, end = Fill_Vent_Pass_Length;
  int extensions = 0;
  bool fine = false;
  history.Open();
  for (;;) {
    history.dt = dt;
    Step_End how = Step_End::Go_On;
    double t = start;
    for (; t <= end; t += dt) {
      how = step(t, dt);
      if (how != Step_End::Go_On) break;
    }
    if (how == Step_End::Failed) return Fill_Vent_Flow_Failed;
    // A fine pass that may not extend counts as reached at the first time beyond it.
    const bool reached = how == Step_End::Reached || (fine && !rules.fine_pass_extends);
    if (!reached) {
      if (extensions == Fill_Vent_Extensions) return Fill_Vent_Time_Exceeded;
      ++extensions;
      start = t;  // one step after the pass's last
      end += Fill_Vent_Pass_Length;
      if (rules.new_history_per_pass) history.Open();
      continue;
    }
    if (t < 60 && !fine && extensions == 0) {
      fine = true;
      dt = 0.1;
      end = t + 1;
      start = 0;
      restart();
      history.Open();  // the history holds the rerun alone
      continue;
    }
    at = t;
    return Fill_Vent_Done;
  }
}

// A step's time is that of the step in which the target was reached, its start; the first step
// starts at 0, and a section a short pipe or a small step of pressure fills or vents within it
// takes the share of that step its change of content needs (`needed` of the step's `change`),
// never no time beside the gas it moved.
double Share_Of_Step(double dt, double needed, double change) {
  if (!(needed > 0)) return 0;  // there already: no time
  if (!(change > 0)) return dt;
  return dt * std::min(1.0, needed / change);
}

// Every input of a solve; a flow solve is a function of these and of the sonic preference.
// Those a step changes come first, so that a new step is told apart at once.
bool Same_Inputs(const Pipe_Flow_Args& a, const Pipe_Flow_Args& b) {
  return a.P1 == b.P1 && a.P2 == b.P2 && a.Q == b.Q && a.Z == b.Z && a.Eq_Code == b.Eq_Code && a.D == b.D &&
         a.L == b.L && a.E == b.E && a.R == b.R && a.Elev_In == b.Elev_In && a.Elev_Out == b.Elev_Out &&
         a.Pb == b.Pb && a.Tb == b.Tb && a.T == b.T && a.G == b.G && a.Visc == b.Visc && a.K == b.K &&
         a.Patm_In == b.Patm_In && a.Patm_Out == b.Patm_Out && a.Thermal == b.Thermal && a.Velocity == b.Velocity &&
         a.Choke == b.Choke && a.T_In == b.T_In && a.T_Out == b.T_Out && a.Caller == b.Caller && a.Note == b.Note &&
         a.Unknown == b.Unknown;
}

}  // namespace

int Step_Flow::Solve(Pipe_Flow_Args& args) {
  // A caller asked for its thermal inputs could answer otherwise the next time.
  const bool repeatable = args.Caller == nullptr && args.Thermal == 0;
  const int sonic = args.Sonic_Limit ? 1 : 0;
  if (repeatable && has_last_ && sonic == last_sonic_ && Same_Inputs(args, last_in_)) {
    args = last_out_;
    return last_code_;
  }
  if (!repeatable) {
    has_last_ = false;
    return Calc_Pipe_Flow(args);
  }
  last_in_ = args;
  last_code_ = Calc_Pipe_Flow(args);
  last_out_ = args;
  last_sonic_ = sonic;
  has_last_ = true;
  return last_code_;
}

void Step_Flow::Expect(const Pipe_Flow_Args& args) { Prime_Pipe_Flow(args); }

bool Step_Flow::Expects(const Pipe_Flow_Args& args) const { return Pipe_Flow_Primes(args); }

void File_History_Log::Open() {
  bytes_.clear();
  // Room for the longest history at once (a line of six zones a second up to the steppers'
  // limit): a slow vent writes some nine megabytes, which grown by doubling were copied and
  // faulted in again and again. Untouched, the room costs nothing.
  constexpr std::size_t Line_Bytes = 6 * 14 + 2;
  try {
    bytes_.reserve(static_cast<std::size_t>(Fill_Vent_Longest_Time + 1) * Line_Bytes);
  } catch (const std::bad_alloc&) {
  }
  open_ = true;
}

void File_History_Log::Line(const std::string& text) {
  bytes_ += text;
  bytes_ += "\r\n";
}

void File_History_Log::Close() {
  if (!open_) return;
  open_ = false;
  if (!Write_Scratch_File(path_, bytes_)) throw std::runtime_error("history not written: " + path_);
}

void Write_History_Trailer(History_Log& log, double dt, const History_Units& units) {
  const bool metric = Is_Metric_Volume(units.Volume_Unit);
  log.Line(Printed(-99, Num_Kind::Integer));
  log.Line(Printed(dt, Num_Kind::Double));
  log.Line(units.Time_Unit);
  log.Line(units.Pressure_Unit);
  log.Line(metric ? "M3h" : "Mcfh");
  log.Line(units.Volume_Unit);
  log.Line(metric ? "Mps" : "Fps");
}

int Calc_Fill(Fill_Args& a, Step_Flow& flow, History_Log& log, Fill_Vent_Progress* progress) {
  float p = a.Pi;
  a.Vi = Content(a.D1, a.L1, a.Pi + a.Patm, a, 1.0f);
  if (a.Vi == 0) return Fill_Vent_No_Content;
  double v = a.Vi;
  double q = 0;

  Pipe_Flow_Args step = Flow_Case(a, a.Eq_Code, a.D2, a.L2, a.E, a.R);
  step.P1 = a.Ps;
  // One steady solve at the current pressure; false when the connection's flow has no answer.
  auto solve = [&](float& velocity) {
    Pipe_Flow_Args f = step;
    f.Q = q;
    f.P2 = p;
    const int rc = flow.Solve(f);
    q = f.Q;
    velocity = static_cast<float>(f.Velocity);
    return rc == 0;
  };

  if (a.Selector == "PF") {
    const double dt = a.ET >= 60 ? 1.0 : 0.1;
    double last = 0;
    int rc = Fill_Vent_Done;
    for (double t = 0; t <= a.ET; t += dt) {
      if (progress) progress->Reached(t);
      float velocity = 0;
      if (!solve(velocity)) {
        rc = Fill_Vent_Flow_Failed;
        break;
      }
      double vn = v + q * dt / 3600.0;
      const float before = p;
      p = Follow(p, a.Patm, vn, v);
      if (p > a.Ps && before < a.Ps) {
        // The step fills the section up to its supply: no flow takes it above the pressure it
        // fills from, and the gas it holds is what it holds there.
        vn = v * (static_cast<double>(a.Ps) + a.Patm) / (static_cast<double>(before) + a.Patm);
        p = a.Ps;
      }
      v = last = vn;
      if (p >= a.Ps) {
        a.Filled = before < a.Ps;
        break;
      }
    }
    a.Pf = p;
    a.Vf = last;
    return rc;
  }

  const double target = Content(a.D1, a.L1, a.Pf + a.Patm, a, 1.0f);
  Open_History history(log, a.Units);
  std::string line;
  double first_step = 0;  // the time the first step takes to the target, where it reaches it
  auto step_fill = [&](double t, double dt) {
    if (progress) progress->Reached(t);
    float velocity = 0;
    if (!solve(velocity)) return Step_End::Failed;
    const double vn = v + q * dt / 3600.0;
    const bool full = vn >= target;
    if (t == 0) first_step = full ? Share_Of_Step(dt, target - v, vn - v) : dt;
    history.Line(Zoned(line, {{t, Num_Kind::Double},
                        {p, Num_Kind::Single},
                        {q, Num_Kind::Double},
                        {full ? target : vn, Num_Kind::Double},
                        {velocity, Num_Kind::Single}}));
    if (full) return Step_End::Reached;
    p = Follow(p, a.Patm, vn, v);
    v = vn;
    return p > a.Ps ? Step_End::Reached : Step_End::Go_On;
  };
  auto restart = [&] {
    p = a.Pi;
    v = a.Vi;
  };
  double at = 0;
  const int rc = Step_To_Target(history, {true, false}, step_fill, restart, at);
  if (rc == Fill_Vent_Done) {
    a.ET = static_cast<float>(at > 0 ? at : first_step);
    a.Pf = p;
    a.Vf = target;
  }
  history.Finish();
  return rc;
}

namespace {

const char* const Unsupported_Method =
    "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select Another "
    "And Retry...";
const char* const Unity_Notice =
    "An Error Occured Calculating The Compressibility Value - The Value Will Be Set To Unity (1.0)...";

}  // namespace

int Calc_Vent(Vent_Args& a, Step_Flow& flow, History_Log& log, Calc_Dialogue& dialogue,
              Fill_Vent_Progress* progress) {
  if (a.Vents == 0) a.Vents = 1;
  const int n = a.Vents;
  // The compressibility at a pressure; asked again at the same pressure (a pressure that has
  // stopped moving), the answer of the last time when that one said nothing and marked nothing.
  // Every step asks for the same gas: its file is read once for the run.
  const ZF_Of_Gas zf(a.ZF_Method, a.Gas_File);
  bool z_kept = false;
  float z_kept_at = 0, z_kept_value = 0;
  auto z_at = [&](float p_gauge) {
    if (z_kept && p_gauge == z_kept_at) return z_kept_value;
    float sg = a.SG, density = 0;
    Counting_Dialogue counted(dialogue);
    const std::int16_t violation = a.Violation;
    const float z = zf(p_gauge + a.Patm, a.Patm, a.Pb, a.Tb, sg, a.T, density, a.Violation, 0, counted);
    z_kept = counted.shown == 0 && a.Violation == violation;
    z_kept_at = p_gauge;
    z_kept_value = z;
    return z;
  };
  auto unity = [&](float& z) {
    if (z < 0) {
      dialogue.Tell({Unity_Notice, Title_Error, Msg_Icon::Error});
      z = 1.0f;
    }
  };

  Pipe_Flow_Args step = Flow_Case(a, a.Eq_Code, a.Dv, a.Lv, a.E, a.R);
  step.P2 = a.Po;
  float p = a.Pi;
  double q = 0;
  float velocity = 0, po_used = 0;
  auto solve = [&](float z) {
    Pipe_Flow_Args f = step;
    f.Q = q;
    f.P1 = p;
    f.Z = z;
    const int rc = flow.Solve(f);
    q = f.Q;
    velocity = static_cast<float>(f.Velocity);
    po_used = static_cast<float>(f.P2);
    return rc == 0;
  };

  if (a.Selector == "PF") {
    const double dt = a.ET < 60 ? 0.1 : 1.0;
    float z = z_at(a.Pi);
    if (z == 0) {
      dialogue.Tell({Unsupported_Method, Title_Error, Msg_Icon::Error});
      return Fill_Vent_Done;
    }
    unity(z);
    a.Vi = Content(a, a.Pi + a.Patm, z);
    if (a.Vi == 0) return Fill_Vent_No_Content;
    Open_History history(log, a.Units);
    history.dt = dt;
    history.Open();  // the trailer alone: the plot draws elapsed-time runs only
    double v = a.Vi, last = 0;
    int rc = Fill_Vent_Done;
    float p_last = p;
    Pipe_Flow_Args next = step;  // the next step's solve as far as it can be told
    const bool expect = flow.Expects(step);
    for (double t = 0; t <= a.ET; t += dt) {
      if (progress) progress->Reached(t);
      // The compressibility at the pressure this step is expected to reach, the last step's fall
      // taken again, is worked out before the flow and so alongside it: the two do not wait on
      // each other. It is taken where the step reaches that pressure to the bit. So is what the
      // next step's solve needs first.
      const float p_guess = p - (p_last - p);
      float z_guess = 0;
      const bool guessed = p_guess != p && zf.Quietly(p_guess + a.Patm, a.T, z_guess);
      if (expect && p_guess != p) {
        next.P1 = p_guess;
        next.Z = guessed ? z_guess : z;
        flow.Expect(next);
      }
      q = 0;
      if (!solve(z)) {
        rc = Fill_Vent_Flow_Failed;
        break;
      }
      double vn = v - q * dt / 3600.0 * n;
      const float before = p;
      p_last = p;
      p = Follow(p, a.Patm, vn, v);
      if (guessed && p == p_guess) {
        // What z_at gives there: a kept gas's detail Z says nothing and marks nothing.
        z_kept = true;
        z_kept_at = p;
        z_kept_value = z = z_guess;
      } else {
        z = z_at(p);
      }
      if (z <= 0) z = 1.0f;
      if (p < a.Po && before > a.Po) {
        // The step empties the section down to its outlet: no flow takes it below the pressure
        // it vents to, and the gas left is what the section holds there.
        vn = v * (static_cast<double>(a.Po) + a.Patm) / (static_cast<double>(before) + a.Patm);
        p = a.Po;
      }
      v = last = vn;
      if (p <= a.Po) {
        a.Vented = before > a.Po;
        break;
      }
    }
    a.Pf = p;
    a.Vf = last;
    history.Finish();
    return rc;
  }

  float zi = z_at(a.Pi);
  if (zi == 0) {
    dialogue.Tell({Unsupported_Method, Title_Error, Msg_Icon::Error});
    return Fill_Vent_Done;
  }
  unity(zi);
  float zo = z_at(a.Po);
  unity(zo);
  a.Vi = Content(a, a.Pi + a.Patm, zi);
  if (a.Vi == 0) return Fill_Vent_No_Content;
  // The target is the content at the final pressure as the gas will be at the outlet.
  const double target = Content(a, a.Pf + a.Patm, zo);

  Open_History history(log, a.Units);
  std::string line;
  double v = a.Vi;
  double first_step = 0;  // the time the first step takes to the target, where it reaches it
  auto step_vent = [&](double t, double dt) {
    if (progress) progress->Reached(t);
    if (!solve(1.0f)) return Step_End::Failed;
    const double vn = v - q * dt / 3600.0 * n;
    const bool down = vn <= target;
    if (t == 0) first_step = down ? Share_Of_Step(dt, v - target, v - vn) : dt;
    history.Line(Zoned(line, {{t, Num_Kind::Double},
                        {p, Num_Kind::Single},
                        {q, Num_Kind::Double},
                        {down ? target : vn, Num_Kind::Double},
                        {velocity, Num_Kind::Single},
                        {po_used, Num_Kind::Single}}));
    if (down) return Step_End::Reached;
    p = Follow(p, a.Patm, vn, v);
    v = vn;
    return p < a.Po || p < Tol_Pressure ? Step_End::Reached : Step_End::Go_On;
  };
  auto restart = [&] {
    p = a.Pi;
    v = a.Vi;
  };
  double at = 0;
  const int rc = Step_To_Target(history, {false, true}, step_vent, restart, at);
  if (rc == Fill_Vent_Done) {
    a.ET = static_cast<float>(at > 0 ? at : first_step);
    a.Vf = target;
  }
  history.Finish();
  return rc;
}

}  // namespace kx
