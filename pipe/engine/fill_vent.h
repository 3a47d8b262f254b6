// Filling and venting a pipe section over time. A fill raises the section's pressure with gas
// from a supply held at a fixed pressure through a fill connection; a vent lets it down through
// one or more identical vent connections into an outlet pressure. Both step time: at each step
// the steady flow through the connection is solved for the current pressures, the section's gas
// content changes by that flow over the step, and the absolute pressure follows the content.
// Each answers one of two questions: the elapsed time to reach a final pressure ("ET"), or the
// pressure reached after an elapsed time ("PF").
//
// Units: pressures in psi (gauge unless called absolute), temperatures in degrees Rankine,
// lengths and elevations in feet, diameters and roughness in inches, flows in standard cubic
// feet per hour, gas contents in standard cubic feet, times in seconds, velocities in ft/s.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

// The steady-flow solve of one step; Calc_Pipe_Flow unless a test puts a stub in its place. A
// step asked with exactly the inputs of the step before (a slow vent whose single-precision
// pressure has stopped moving) is answered as that step was, without solving again.
class Step_Flow {
 public:
  virtual ~Step_Flow() = default;
  virtual int Solve(Pipe_Flow_Args& args);
  // The inputs a solve is likely to be asked with next, for it to start on ahead (by default
  // what Prime_Pipe_Flow works out); a solve asked with others is not changed by it.
  virtual void Expect(const Pipe_Flow_Args& args);
  // Whether Expect starts anything for a solve of these inputs' equation and unknown, which a
  // stepped run keeps: where it does not, the run does not tell it each step.
  virtual bool Expects(const Pipe_Flow_Args& args) const;

 private:
  bool has_last_ = false;
  int last_sonic_ = 0, last_code_ = 0;
  Pipe_Flow_Args last_in_, last_out_;
};

// Where an elapsed-time run writes its history, which the results plot draws. Open replaces any
// earlier history; a history that cannot be written throws, which ends the run in the
// calculation-error message.
class History_Log {
 public:
  virtual ~History_Log() = default;
  virtual void Open() = 0;
  virtual void Line(const std::string& text) = 0;
  virtual void Close() = 0;
};

// A history in a file (calcpipefill.log, calcpipevent.log in the Ini folder), written whole
// when the run closes it.
class File_History_Log : public History_Log {
 public:
  explicit File_History_Log(std::string path) : path_(std::move(path)) {}
  void Open() override;
  void Line(const std::string& text) override;
  void Close() override;
  // What the run wrote, kept after Close: the run's own history, which another window or
  // instance writing the file cannot change.
  std::string Take_Bytes() { return std::move(bytes_); }

 private:
  std::string path_;
  std::string bytes_;
  bool open_ = false;
};

// The display units the history's trailer names, for the plot to convert into.
struct History_Units {
  std::string Time_Unit, Pressure_Unit, Volume_Unit;
};

// The trailer of a history: -99, the time step of the last pass, the time and pressure unit
// names, "M3h" or "Mcfh", the volume unit name, "Mps" or "Fps" (metric when the volume unit is
// "M3" in any case).
void Write_History_Trailer(History_Log& log, double dt, const History_Units& units);

// An elapsed-time run steps a first pass of 10,000 s and extends it ten times at the most: it
// finds no time beyond 110,000 s, and a final pressure is not asked after a longer time.
inline constexpr double Fill_Vent_Pass_Length = 10000;  // s
inline constexpr int Fill_Vent_Extensions = 10;
inline constexpr double Fill_Vent_Longest_Time = Fill_Vent_Pass_Length * (1 + Fill_Vent_Extensions);

// Result codes of both runs.
inline constexpr int Fill_Vent_Done = 0;
inline constexpr int Fill_Vent_Flow_Failed = -1;    // the connection's flow could not be solved
inline constexpr int Fill_Vent_Time_Exceeded = -2;  // target not reached within 110000 s
inline constexpr int Fill_Vent_No_Content = -3;     // the section holds no gas at the start

struct Fill_Args {
  std::string Selector;  // "ET" or "PF"
  int Eq_Code = 0;       // equation of the fill connection
  float D1 = 0, L1 = 0;  // section: smallest inside diameter and its equal-volume length
  float T = 519.67f, Elevation = 0;
  float D2 = 0, L2 = 0, E = 1, R = 0.0007f;  // fill connection
  float Pb = 14.73f, Tb = 519.67f, SG = 0.6f, Visc = 0.0000069f, K = 1.3f, Patm = 14.73f;
  float Ps = 0, Pi = 0, Pf = 0;  // supply, initial and final pressure, psig
  double Vi = 0, Vf = 0;         // out: section content at the start and the end, scf
  float ET = 0;                  // elapsed time, s
  History_Units Units;
  bool Sonic_Limit = false;      // the run's switch: no gas faster than sound in the connection
  bool Filled = false;           // out ("PF"): the section was up to the supply pressure by the time
};

// Told the time each step of a run begins at, s: a window that runs a long fill or vent lets
// its events run from here now and then and shows the time reached.
class Fill_Vent_Progress {
 public:
  virtual ~Fill_Vent_Progress() = default;
  virtual void Reached(double t) = 0;
};

// The fill, as an ideal gas at the supply temperature. "ET" writes ET and the pressure reached
// into Pf and keeps the history of the last pass (1 s steps, passes of 10000 s extended up to
// ten times; a fill reached in under 60 s is rerun from the start at 0.1 s steps, that pass
// never extended); the step ends at the target content or once the pressure passes the supply
// pressure. "PF" writes Pf and Vf and no history; a section filled up to its supply before the
// time ends stops there, at the supply pressure (Filled).
int Calc_Fill(Fill_Args& a, Step_Flow& flow, History_Log& log, Fill_Vent_Progress* progress = nullptr);

struct Vent_Args {
  std::string Selector;  // "ET" or "PF"
  int Eq_Code = 0;       // equation of a vent connection
  float Ds = 0, Ls = 0;  // section: smallest inside diameter and its equal-volume length
  float T = 519.67f, Elevation = 0;
  float Dv = 0, Lv = 0, E = 1, R = 0.0007f;  // one vent connection
  float Pb = 14.73f, Tb = 519.67f, SG = 0.6f, Visc = 0.0000069f, K = 1.3f, Patm = 14.73f;
  std::int16_t ZF_Method = 0;
  std::string Gas_File;
  float Po = 0, Pi = 0, Pf = 0;  // outlet, initial and final pressure, psig
  double Vi = 0, Vf = 0;         // out, scf
  float ET = 0;                  // elapsed time, s
  std::int16_t Violation = 0;    // set when the user accepts a state outside a method's range
  int Vents = 1;                 // identical vent connections; 0 counts as one
  History_Units Units;
  bool Vented = false;           // out ("PF"): the section was down to the outlet pressure by the time
  bool Sonic_Limit = false;      // the run's switch: no gas faster than sound in a vent
};

// The vent. "ET" takes the target content at the final pressure with the compressibility of
// the outlet pressure and steps with Z = 1, writing every step (six values in print zones of 14
// characters); it also ends once the pressure falls below the outlet pressure or 0.01 psig. An
// output a run does not reach keeps the value passed in. "PF" follows the compressibility at
// each step and writes the trailer alone; a section vented down to its outlet before the time
// ends stops there, at the outlet pressure (Vented). Compressibility notices go to the dialogue; an
// unsupported method ends the run at its message with code 0 and no history.
int Calc_Vent(Vent_Args& a, Step_Flow& flow, History_Log& log, Calc_Dialogue& dialogue,
              Fill_Vent_Progress* progress = nullptr);

}  // namespace kx
