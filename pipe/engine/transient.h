// Unsteady isothermal gas flow in a line of pipe segments in series: the inlet is held at a
// constant supply pressure and the outlet draws a demand that follows a table of times and
// flows. The engine finds the steady state for the first demand and then steps through time
// by the method of characteristics, written in squared pressures on a fixed grid of nodes.
//
// Units at the interface: lengths and elevations in feet, diameters in inches, pressures in
// psi (gauge for the supply pressure), flows in cubic feet per hour, times in seconds,
// temperatures in degrees Rankine. The results carry pressures and flows already in the
// display units the caller names, times in seconds.
//
// The input arrays keep the caller's layout: element 0 is not used and elements 1 to the
// count hold the data.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "pipe/engine/tran_result_table.h"

namespace kx {

// Set by the window's Cancel Calculation command; cleared by the caller before a run. The
// engine reads it once per time step, after letting pending events run.
std::int16_t& Tran_Cancel();

// What the engine asks of the window that runs it, once per time step and at its ends. The
// defaults do nothing and read Tran_Cancel, so the engine runs without a window.
class Tran_Hook {
 public:
  virtual ~Tran_Hook() = default;
  virtual void Set_Status(const std::string& /*text*/) {}
  // Whether the text of the step about to begin would be shown: a window that shows the step
  // reached now and then spares the run the text of every other step.
  virtual bool Status_Due() { return true; }
  virtual void Let_Events_Run() {}
  virtual bool Cancel_Requested() { return Tran_Cancel() != 0; }
  // -1 the hourglass, 0 the default arrow.
  virtual void Set_Pointer(int /*code*/) {}
  // Where the compressibility methods ask their range questions and tell their failures. The
  // default answers each question with its default button and keeps no notice, as a run
  // without a window.
  virtual Calc_Dialogue& Dialogue() { return quiet_; }

 private:
  class Default_Answers : public Calc_Dialogue {
   public:
    bool Ask(const Msg_Request& question) override { return question.default_button == 0; }
    void Tell(const Msg_Request&) override {}
  };
  Default_Answers quiet_;
};

// Stored levels First to First + Count - 1, whose lines stand at byte At of the summary text:
// for each, a line end, "Time Step = " L ", T = " its time, a line end and its node lines.
struct Tran_Level_Run {
  std::size_t At = 0;
  int First = 0;
  int Count = 0;
};

// The engine's arguments in their call order (1 to 36). Those marked "not read" keep their
// place for the shape both transient engines share.
struct Tran_Args {
  int Seg_Count = 0;                       // 1
  std::vector<std::string> Seg_Pipe_Code;  // 2 not read
  std::vector<float> Seg_Inside_Dia;       // 3 in; erased when the engine returns
  std::vector<float> Seg_Length;           // 4 ft
  std::vector<float> Seg_Efficiency;       // 5 fraction
  std::vector<int> Seg_Pieces;             // 6 pieces per segment, at least 1
  std::vector<float> Seg_Inlet_Elev;       // 7 ft
  std::vector<float> Seg_Outlet_Elev;      // 8 ft
  float Inlet_Pressure = 0;                // 9 psig
  float Gas_Temp = 0;                      // 10 R
  float Time_Duration = 0;                 // 11 s
  float Max_Time_Step = 1;                 // 12 s
  int Profile_Count = 0;                   // 13
  std::vector<double> Profile_Flows;       // 14 cfh
  std::vector<float> Profile_Times;        // 15 s, rising, the first at 0
  float Base_Pressure = 14.73f;            // 16 psia
  float Base_Temp = 519.67f;               // 17 R
  float Gas_SG = 0.6f;                     // 18 (a compressibility method may restate it)
  float Gas_Viscosity = 0;                 // 19 not read
  std::int16_t ZF_Method = 0;              // 20; 0 compressibility not considered
  std::string Prop_File_Name;              // 21
  std::int16_t Patm_Method = 0;            // 22
  std::string Tran_Summary;                // 23 out, without the stored levels' lines (Tran_Level_Runs)
  float Flow_Unit_Factor = 1;              // 24
  std::string Flow_Unit;                   // 25
  float Pressure_Unit_Factor = 1;          // 26
  std::string Pressure_Unit;               // 27
  float Length_Unit_Factor = 1;            // 28
  std::string Length_Unit;                 // 29
  int Display_Increment = 1;               // 30 store every n-th step, 1 to 30000
  Tran_Result_Table Tran_Results;          // 31 out
  std::string Time_Unit;                   // 32
  std::int16_t Spare_Flag = 1;             // 33 not read
  std::int16_t End_At_Steady = 0;          // 34 not read: the run always ends once settled
  Tran_Hook* Status_Box = nullptr;         // 35 status, events and cancel; none: silent, Tran_Cancel
  std::int16_t Violation_Ignored = 0;      // 36 in, out
  std::int32_t Steps_Used = 0;             // out: the time steps the run took
  // out: where the lines of the stored levels stand in Tran_Summary. They are made from the
  // results when the summary is read (Tran_Summary_Lines): a run at a small step stores
  // hundreds of thousands of levels, whose lines would take ten times the room of their values.
  std::vector<Tran_Level_Run> Tran_Level_Runs;
  // out (purge): the text of this run's result file, as written to it, so that the screen
  // shows its own run and never a file another window or instance wrote meanwhile.
  std::string Purge_Text;
};

// Result codes.
enum : int {
  Tran_Ok = 0,              // duration reached, or settled after the last profile row
  Tran_Inlet_Failed = -1,   // inlet flow not converged in 50 Newton steps
  Tran_Outlet_Failed = -2,  // outlet pressure not converged
  Tran_Node_Failed = -3,    // an interior node not converged
  Tran_Steady_Failed = -4,  // the supply pressure cannot carry the first demand
  Tran_Cancelled = -7,
  Tran_Results_Full = -9,   // the next level would pass Tran_Table_Limit node values
};

// The controls of the Pipe Transient Flow screen (and the Purge Test, the same screen): DAT 0 the
// inlet pressure (UNIT_LST 0), DAT 1 the temperature (UNIT_LST 1), DAT 3 the time duration (in the
// profile's time unit), DAT_LST 4 the time step display increment, DAT_LST 0 the maximum time
// step in seconds (captioned by LBL 12), CK 0 ends the run at steady state, DAT 100 the
// calculation status with CMD 9 cancelling a run; LST 0 the plot style (LBL 13) and LST 1 the
// list of the pipe or node plotted (LBL 14). The two grids: the line's segments (columns 1 to 6:
// size, length, in and out elevations, efficiency and the number of pieces) and the outlet flow
// (or supply) profile (columns 1 and 2: time and flow).
namespace pipe_tran {
inline constexpr int Inlet_Pressure = 0, Temperature = 1, Duration = 3, Status = 100;
inline constexpr int Max_Time_Step = 0, Display_Increment = 4;                               // DAT_LST
inline constexpr int Max_Time_Step_Label = 12, Plot_Style_Label = 13, Plot_Node_Label = 14;  // LBL
inline constexpr int End_At_Steady = 0;                                                      // CK
inline constexpr int Plot_Style = 0, Node_List = 1;                                          // LST
inline constexpr int Cancel_Run = 9;                                                         // CMD
inline constexpr int Size_Column = 1, Length_Column = 2, In_Elevation_Column = 3, Out_Elevation_Column = 4,
                     Efficiency_Column = 5, Pieces_Column = 6;  // of the segment grid
inline constexpr int Time_Column = 1, Flow_Column = 2;          // of the profile grid
// The grids' unit lists, by their slot: the segments' lengths and elevations, the profile's
// times and flows.
inline constexpr int Length_Unit_Slot = 0, Elevation_Unit_Slot = 1, Time_Unit_Slot = 0, Flow_Unit_Slot = 1;
// The tab control (TB) and its pages; the frames (FRM) by their captions, Other_Frame "Other
// Data..." with the headings (LBL) over the operating conditions and the calculation settings.
inline constexpr int Tabs = 0, Data_Page = 0, Results_Page = 1, Plot_Page = 2;
inline constexpr int Other_Frame = 0, Profile_Frame = 1, Segment_Frame = 2, Plot_Frame = 3;
inline constexpr int Conditions_Heading = 10, Settings_Heading = 11;
}  // namespace pipe_tran

// The two grids: the line's segments and the outlet flow (or supply) profile.
inline constexpr int Tran_Segment_Grid = 0, Tran_Profile_Grid = 1;

// Inputs the engine cannot run with, with the message to show and the control to focus: a
// grid cell (Grid 0 the segment grid, 1 the profile grid; Row from 1, Col as the grid's
// columns) or, with Grid -1, the field or list Control ("DAT", "DAT_LST") with its Index.
struct Tran_Refusal {
  std::string Message;
  int Grid = -1;
  int Row = 0;
  int Col = 0;
  std::string Control;
  int Index = 0;
};

// The first input that would divide by zero, leave the first step without a time step, run
// without end, overflow the node numbers or run back in time (a negative duration); nothing
// when the inputs can run. The caller runs
// it before the engine, shows the message and focuses the control. An array shorter than its
// count is the caller's fault and throws Engineering_Fault.
std::optional<Tran_Refusal> Check_Transient_Inputs(const Tran_Args& args);
// The same checks for an engine that takes no maximum time step (the purge engine).
std::optional<Tran_Refusal> Check_Tran_Line_And_Profile(const Tran_Args& args, bool reads_max_time_step);

// The results table counts its node values and levels in single precision, whole to 2^24: a
// run that would store more cannot be shown. A run that could not hold its duration's steps
// is refused before it starts (Check_Tran_Line_And_Profile); one whose steps come out finer
// ends when the table is full, with Tran_Results_Full.
inline constexpr double Tran_Table_Limit = 16777216;
std::optional<Tran_Refusal> Check_Results_Table(const Tran_Args& args, bool reads_max_time_step, int nodes);
// "16,777,216".
std::string Tran_Table_Text();

// Pieces both transient engines share.
// A value that is not finite ends the run as its calculation error (Engineering_Fault).
[[noreturn]] void Tran_No_Result();
inline double Tran_Checked(double v) {
  if (!std::isfinite(v)) Tran_No_Result();
  return v;
}
// The end of a run on every path: the header's last index, stored level count and total
// length; the inside diameters erased; the completion line ("Solution Complete - " n " Time
// Steps Used..." or "***Solution Incomplete - " n " Time Steps Completed...") appended to the
// summary without a line end; the status box's last text.
void Tran_Complete(Tran_Args& a, Tran_Hook& hook, int code, long long last_index, int levels, double length,
                   std::int32_t steps);
// The hourglass while a run lasts, the default pointer however it ends.
class Tran_Pointer_Guard {
 public:
  explicit Tran_Pointer_Guard(Tran_Hook& hook) : hook_(hook) { hook_.Set_Pointer(-1); }
  ~Tran_Pointer_Guard() { hook_.Set_Pointer(0); }
  Tran_Pointer_Guard(const Tran_Pointer_Guard&) = delete;
  Tran_Pointer_Guard& operator=(const Tran_Pointer_Guard&) = delete;

 private:
  Tran_Hook& hook_;
};

// Runs the calculation. Refused inputs (Check_Transient_Inputs) and arithmetic without an
// answer (the root of a negative, an overflow, a division by zero) throw Engineering_Fault;
// Tran_Results then holds what was stored before and the summary is not completed.
int Calc_Transient(Tran_Args& args);

// The pressure tolerance of the Newton steps (psi) for an inlet absolute pressure (psia).
float Tran_Press_Tol(float inlet_abs_pressure);
// Isothermal wave speed, ft/s; a compressibility of 0 or less counts as 1.
double Tran_Wave_Speed(float gas_temp, float gas_sg, float z);

}  // namespace kx
