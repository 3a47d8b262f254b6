// The cases of the two-stage regulator and relief-valve station: a first stage (supply,
// regulator, intermediate piping with its relief valves and stack) cuts the supply pressure to an
// intermediate pressure, a second stage of the same parts cuts it again, and one outlet piping
// carries the flow to the delivery point.
//
// Each case reads the station once (Read_Two_Stage), makes its checks from a table of rows that
// one checker walks, solves the station on the station engine's solvers and writes its results
// box by box as it goes: a case that stops keeps what it wrote before.
//
// Units inside the cases: pressures gauge psi (absolute = gauge + Patm), flows cubic feet per
// hour at base conditions, degrees Rankine, inches, feet, ft/s; compressibility 1 throughout.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_state.h"
#include "stations/engine/stepped_search.h"
#include "stations/engine/two_stage_calc.h"

namespace kx::two_stage {

using Pipe_Section = Station_Section;

// The calculation styles (the item data of DAT_LST(30)).
enum Style : int {
  Failed_Single = 0,
  Failed_Double = 1,
  Normal_Both = 2,
  Failed_Upstream = 3,
  Failed_Downstream = 4,
  Normal_Max = 5,
};

// Case results.
inline constexpr int Case_Done = 0;
inline constexpr int Case_Refused = -1;  // an input refused, or no solution (said)
inline constexpr int Case_Regulator = -3;
inline constexpr int Case_Piping = -4;
inline constexpr int Case_Fault = -9;
inline constexpr int Case_Declined = -99;

inline constexpr double Flow_Ceiling = 9999999999.0;

// One stage's relief valves, their pressures psig.
struct Station_Relief {
  int row = 0;
  int count = 0;        // valves in parallel
  float factor = 0;     // sizing factor (an orifice area in square inches for an area-sized valve)
  float set = 0, build_up = 0;
  float reseat = 0;     // set pressure less the valve's reset differential
  float min_diff = 0;   // 0 with the preference that ignores it
  float full_open = 0;  // set pressure plus build-up
  int equation = 0;
};

// One stage: supply, regulator, intermediate piping (with relief branches 1 and 2), relief
// valves and stack.
struct Station_Stage {
  Pipe_Section supply, inter, stack;
  int reg_row = 0;
  float reg_factor = 0;     // controlling valve factor
  float reg_wide_open = 0;  // wide-open valve factor
  float set_pressure = 0;
  Station_Relief relief;
  float stack_out = 0;  // stack outlet pressure psig
  double stack_out_typed = 0;  // the number typed, shown unconverted while the valves stay closed
};

// The outlet piping after the second stage, with the demand it carries.
struct Outlet_Piping {
  Pipe_Section pipe;
  double q_min = 0, q_max = 0;  // DAT(23), DAT(24)
};

struct Two_Stage_Station {
  float eff_factor = 1;
  float elevation = 0;
  float t_flow = 0;  // R
  float patm = 0;    // psia
  float p_min = 0, p_max = 0;
  Station_Stage stage[2];
  Outlet_Piping outlet;
  float maop_inter1 = 0, maop_inter2 = 0;  // psig, the pressures the relief valves protect
};

// Reads every input of the screen, converted. Throws for a number beyond the Single range or a
// broken component line (the case's run-time fault).
Two_Stage_Station Read_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas);

// ---- the rules every case shares -----------------------------------------------------------

// The operating status of an open relief valve at its inlet pressure (psig): popping below the
// reseat pressure (the inlet then stands at the full-open pressure), else continuously open; the
// flowing-differential warning when inlet less outlet is below the minimum differential.
struct Relief_Status {
  bool popping = false;
  float inlet = 0;
  std::string text;
};
Relief_Status Open_Relief_Status(float inlet, float outlet, const Station_Relief& rv);
extern const char* const Closed_Relief_Text;

// The compliance row of a section (Maximum Allowable, Maximum Calculated, % of MAOP): its
// controls with the MAOP typed, the calculated pressure in the MAOP's unit (UNIT_LST(unit_list))
// and in psig, and whether the overpressure allowance applies (set on the MAOP in psig, the
// allowable then shown in the row's unit again).
struct Compliance_Row {
  Compliance_Controls controls{};
  float calculated = 0;  // in the row's unit, as shown
  // The same pressure in psig as the station worked it out: the colour compares it with the
  // MAOP read as the station reads its own pressures, to the digits a Single carries, so that
  // a regulator set at the MAOP of the part it feeds is at the limit in any unit.
  float psi = 0;
  int apply = 0;
  int unit_list = 0;
  bool allowable_coloured = true;
};
void Show_Compliance(const Calc_Snapshot& in, Station_Run& out, const Compliance_Row& row);

// ---- the checks ----------------------------------------------------------------------------

enum class Check_Kind {
  Value,     // refused() true: the message
  Section,   // question and list check together ("Unacceptable <words> Component List..."), then
             // refused() (only for a list with entries) with the message
  Gas,       // the gas record's own message
};

struct Check_Row {
  Check_Kind kind = Check_Kind::Value;
  const char* message = "";
  int outer = -1, inner = -1;  // TB_CUT tab; the stage's inner tab, -1 none
  Control_Ref focus{};
  std::function<bool()> refused;
  const Pipe_Section* list = nullptr;
  int comp = -1;           // its COMP index
  const char* words = "";  // the section's words in the question and the list message
};

// ---- the state a case reached ------------------------------------------------------------------

// One stage as a case left it (pressures psig, flows cfh at base, velocities ft/s). A stage
// whose regulator controls keeps its relief valves closed: no relief point counts then.
struct Stage_Reach {
  bool walked = false;
  bool relief_open = false;
  float feed = 0;  // the pressure the stage is fed at, upstream of its supply
  bool fed = false;  // feed holds a pressure of its own (the first intermediate piping lies between)
  float supply_in = 0, reg_in = 0, reg_out = 0, tee = 0;
  double f = 0;       // through the supply, the regulator and the intermediate main run
  double onward = 0;  // what leaves the relief tee downstream
  float branch2_in = 0, rv_in = 0, rv_out = 0, stack_out = 0;
  double q = 0;  // of one relief valve
  int n = 1;
  float v_supply = 0, v_inter = 0, v_stack = 0;
};

// The outlet piping as a case left it: from the second stage's tee (in), through a pipe of the
// second intermediate's size in the failure styles (mid), to the delivery point (out), which
// lies at or above the atmosphere.
struct Outlet_Reach {
  bool walked = false;
  float in = 0, mid = 0, out = 0;
  double q = 0;
  float v = 0;
};

// What a case reached. `linked`: the stages follow each other in one case (the first stage's
// tee feeds the second stage's supply, the second's tee the outlet).
struct Station_Reach {
  Stage_Reach stage[2];
  Outlet_Reach outlet;
  bool linked = false;
};

// Called with every state a case is judged on before it shows its results (tests watch it).
using State_Watch = std::function<void(const Station_State_Check&, const Station_Reach&)>;
State_Watch& Two_Stage_State_Watch();

// ---- the cases ------------------------------------------------------------------------------

// What the cases work with: the gas, questions and solvers, the screen's snapshot and what the
// run shows. Station_Patm is what the case found.
struct Two_Stage_Env : Case_Context {
  Two_Stage_Env(const Calc_Snapshot& snapshot, Station_Run& run, const Gas_Record& g, Calc_Dialogue& d,
                Station_Solvers& s)
      : Case_Context(g, d, s, false), in(snapshot), out(run) {}
  const Calc_Snapshot& in;
  Station_Run& out;
  float Station_Patm = 0;
  int inner_tab = -1;  // of a refusal, beside refusal.tab (TB_CUT)
  std::string message;  // a solver's or search's message that ended the case
  Valve_Solve_Memo relief_memo;  // the relief-valve solves of the calculation
};

// The flow searches of the failure cases: a bracket from low to 9999999999 sampled in tenths,
// samples not above 0 skipped, a first sample that overshoots reopening the bracket from 0, a
// balance within Tol_Pressure ending it, a final pass once the step is below Tol_Flow.
// `settle`: the step below which it settles (Tol_Flow, or the finer step the double failure's
// repetition asks for).
Search_Policy Balance_Search(double low, float settle = Tol_Flow);
// The maximum-capacity search of the normal station: from 0.1 Cfh, final pass below Tol_Flow,
// whatever flow unit the capacity is shown in.
Search_Policy Capacity_Search();

// The driver values the failure procedures hand on to each other.
struct Fail_Chain {
  double Stage_Flow = 0;
  float Stage_Outlet_Pressure = 0;
  double Added_Flow = 0;
  int Ask_Empty_Lists = 1;
  int Allow_Empty_Lists = 0;
  int style = Failed_Single;
  int passes = 0;  // of the double failure's repetition
  // The pressure the second stage's supply sees while the first regulator has failed (psig):
  // its compliance row shows the higher of that and what its own failure gives it.
  bool Supply2_Seen_Set = false;
  float Supply2_Seen = 0;
  // The balance a stage's flow search settles on (psi) and the flow step below which it ends:
  // the double failure asks finer ones where the stages' own put its flows on too coarse a grid.
  float balance = Tol_Pressure;
  float settle = Tol_Flow;
};

int Calc_Fail_Stage_1(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c);
int Calc_Fail_Stage_2(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c);
int Calc_Outlet_Piping(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c);
int Calc_Fail_Single(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty);
int Calc_Fail_Fail_1(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty);
int Calc_Fail_Upstream(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty);
int Calc_Fail_Downstream(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty);
int Calc_Normal_Both(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty);
int Calc_Normal_Max(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty);

// The largest flow of one relief valve of a stage with its stack when its inlet stands at the
// highest pressure the protected piping may reach (the overpressure limit of maop, psig; without
// an MAOP, minimum differential + full-open + stack outlet pressure). 0 with the flow, -1 with 0.
int Calc_Max_RV(Two_Stage_Env& env, const Two_Stage_Station& st, float maop, const Station_Relief& rv,
                const Pipe_Section& stack, float stack_out, double& capacity);

// The case of the style; a run-time fault inside it shows the calculation-error message and
// gives -9. -1 without a case for a style outside 0 to 5.
int Run_Two_Stage_Case(int style, Two_Stage_Env& env, int allow_empty);

// The text shown for a run-time fault.
extern const char* const Calculation_Error;

}  // namespace kx::two_stage
