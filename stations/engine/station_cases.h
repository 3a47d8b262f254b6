// The cases of the regulator and relief-valve station: what each reads of the screen, the
// variables it hands back, and the four case procedures (normal operation, failed regulator,
// maximum station capacity without and with the velocity limit).
//
// Units inside the cases: pressures gauge psi (absolute = gauge + Patm), flows cubic feet per
// hour at base conditions, velocities ft/s, temperatures degrees Rankine, diameters inches,
// lengths feet; compressibility 1 throughout.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/pipe_flow.h"
#include "stations/engine/station_state.h"
#include "tables/engine/component_list.h"

namespace kx {

// The results of a case. The normal and maximum-capacity cases use 23 of them, the failed
// regulator case 29; one a case leaves alone keeps its starting value.
struct Station_Vars {
  double Q_Supply = 0, Q_Outlet = 0, Q_Relief = 0, Q_Failed_Reg = 0;
  float P_Supply_In = 0, P_Supply_Out = 0, P_Reg_Out = 0, P_Inter_Out = 0, P_Relief_In = 0, P_Relief_Out = 0,
        P_Stack_Out = 0, P_Outlet_Out = 0;
  int Relief_Count = 0;
  float DP_Relief_Min = 0;
  double Q_Max_Station = 0, Q_Relief_Capacity = 0;
  // The station's capacity as its search found it (cfh), which Q_Max_Station shows cut to its
  // box: what the flows are judged against, the same in every flow unit.
  double Q_Max_Found = 0;
  int Relief_Status = 0;
  float V_Supply = 0, V_Inter = 0, V_Outlet = 0, V_Stack = 0, V_Reg_Out = 0, V_Relief_Out = 0;
  float T_Supply = 0, T_Reg_Out = 0, T_Relief_Out = 0;
  float CG_Required = -1;  // negative: not calculated
  int Reg_Flow_Mode = 0;
  int Allow_Empty_Lists = 0;                             // input
  float MAOP_Supply = 0, MAOP_Inter = 0, MAOP_Outlet = 0;  // inputs, psig
  float P_Failed_Max = 0;
};

// The largest inputs a station case takes: an efficiency of 1 (100 %) and a flow of
// 9,999,999,999 cfh, the top of every capacity search; a flowing temperature within what the
// gas methods cover. Beyond them no gas flows through a station: such an input is refused as
// unacceptable. The efficiency and the temperature are the frame's rules (common/input_rules.h),
// kept here as the cases' guard for callers without a frame.
inline constexpr double Station_Max_Flow = 9999999999.0;
inline bool Efficiency_Acceptable(float e) { return Fraction_Within_Unity(e); }
inline bool Temperature_Acceptable(float t_rankine) { return Gas_Temperature_Within_Methods(t_rankine); }
inline bool Flow_Within_Bound(double q) { return q <= Station_Max_Flow; }
// A regulator's set point that can drive a flow on through the piping after it to a delivery at
// or above the atmosphere: above 0 gauge. One at or below the atmosphere starves that piping and
// is refused on itself, never as the piping's shortage.
inline bool Drives_Flow(float psig) { return psig > 0; }
// A capacity (cfh) as its box shows it: in a flow unit of `factor` cfh, cut to `decimals`
// decimals (never rounded up), and read back as a typed flow is read. A capacity shown is then
// a flow the station carries when it is typed as the flow.
double Capacity_As_Shown(double q, float factor, int decimals);

// The box a station shows its capacity in: the factor (cfh) of its flow unit, that unit's
// text and the box's decimals. The box only shows the capacity: the search that finds it runs
// in Cfh to Tol_Flow whatever the box shows, so that the station at its capacity is one case in
// every flow unit.
struct Capacity_Box {
  float factor = 1;
  std::string unit;
  int decimals = 3;
};
// The capacity a box shows, from the flow a search found to within Tol_Flow (`found`, cfh):
// the largest value the box shows, at or below the flow found, at which the station carries
// (`carries`, the station walked at a flow); where one step of the box is Tol_Flow or more, the
// next value it shows when that is still within Tol_Flow of the flow found and carries. A next
// value within the search's tolerance may carry too. carries was last asked at the value
// returned. 0 when even the least value the box shows is more than the station carries (a
// capacity the box cannot show above 0), -1 when none of the values shown below the flow found
// carries.
double Capacity_Shown(double found, const Capacity_Box& box, const std::function<bool(double q)>& carries);
// What a station says of a capacity its box cannot show above 0: the box's least value, in its
// unit, and what to change.
std::string Capacity_Too_Small(const Capacity_Box& box);
// A normal station's capacity beside its regulator's: where the regulator's was found but the
// station's search found none (-1) or one its box cannot show (0), the station says why with a
// notice and the capacity is not calculated (-1); else the capacity itself.
double Said_Station_Capacity(Calc_Dialogue& dialogue, double capacity, const Capacity_Box& box);

// A pressure held a differential below or above another, as a Single that keeps at least that
// differential: the plain difference can round below it (above 128 psi for a 5 psi
// differential) and then fail the check of the very differential it was held at.
float Held_Below(float p, float dp);
float Held_Above(float p, float dp);

// A piping section of the station: its component lines and their totals.
struct Station_Section {
  std::vector<std::string> lines;
  Component_Sums sums;
  int eq = 0;   // the flow equation its totals were made with
  float e = 0;  // efficiency, fraction
  int comp = -1;  // its component list COMP(comp)
  bool Empty() const { return lines.empty(); }
  bool Run() const { return !Empty() && sums.diameter != 0 && sums.main_length != 0; }
};

// The section of component list COMP(comp) totalled for flow equation eq, with efficiency e
// (a fraction). Throws std::invalid_argument for a broken line.
Station_Section Section_Of(const Calc_Snapshot& in, int comp, int eq, float e);

// What the cases read of the screen, converted once.
struct Station_Inputs {
  int style = -1;
  Station_Section supply, inter, stack, outlet;  // outlet: the intermediate equation and efficiency
  float p_min = 0, p_max = 0;                   // DAT(1), DAT(2)
  float elevation = 0;
  float t_supply = 0;  // R
  int reg_row = 0;
  float reg_rated_factor = 0;  // control factor, 0.1 for a regulator sized by a table
  float reg_wide_open_factor = 0;
  int reg_failed_eq = 0;
  float reg_min_diff = 0;  // 0 with the preference to ignore it
  float reg_outlet_dia = 0;
  float set_pressure = 0;  // DAT(6)
  int relief_row = 0;
  int relief_count = 1;
  float sizing_factor = 0;
  float relief_set = 0, build_up = 0, stack_out = 0;
  float relief_min_diff = 0, reset_diff = 0, relief_outlet_dia = 0;
  double q_min = 0, q_max = 0;
  Capacity_Box capacity;  // DAT(117) in the unit of UNIT_LST(7)
  float patm = 0;
  float maop_supply = 0, maop_inter = 0, maop_outlet = 0;
};
Station_Inputs Read_Station_Inputs(const Calc_Snapshot& in, const Gas_Record& gas);
// A regulator equation of ISA-S75.01 (codes 3 and 5) whose pressure-drop ratio factor x_T
// (the record's first parameter) is not above 0: the record can pass no flow.
bool Isa_Without_Xt(int equation, float xt);

// The solvers a case calls; the real ones unless a test puts stubs in their place.
class Station_Solvers {
 public:
  virtual ~Station_Solvers() = default;
  virtual int Pipe_Flow(Pipe_Flow_Args& args);
  virtual int Reg_Capacity(std::string_view solve_for, int row, float& cg, double& q, float& p1, float& p2,
                           float patm, float pb, float tb, float sg, float t, float k, int& mode);
  virtual int RV_Capacity(std::string_view solve_for, int row, float& factor, double& q, float& p1, float& p2,
                          float t, float pb, float tb, float patm, float sg, float k, int& mode);
  // A regulator solve that ignores the record's minimum differential while ignore_min_diff is
  // not 0 (a station that measures the differential across more than the regulator); with 0
  // it is Reg_Capacity.
  virtual int Reg_Capacity_Min_Diff(std::string_view solve_for, int row, float& cg, double& q, float& p1, float& p2,
                                    float patm, float pb, float tb, float sg, float t, float k, int& mode,
                                    int ignore_min_diff);
  // 0 with the flow found, else the solver's failure (told through the dialogue).
  virtual int Reg_Max_Capacity(Calc_Dialogue& dialogue, float p_supply, float set_pressure, float patm, int row, float factor, double& q,
                               float t, const Gas_Record& gas, int eq, float d, float l, float e, float r,
                               float elevation);
  // The switches of the run the solvers serve: a station's entry sets them from its snapshot
  // before its cases solve.
  Run_Switches switches;
};

// The relief-valve solves of one calculation, kept by their exact inputs. A failed station's
// searches nest and put the same valve at the same flow, outlet pressure and temperature many
// times over; each solve scans the valve's whole pressure range, so doing it once keeps a
// calculation within a fraction of a second. Only for one site (gas and atmosphere) and one set
// of tables and switches: a memo lives as long as the calculation that made it.
class Valve_Solve_Memo {
 public:
  // The valve of `row` with `factor` solved for its inlet at flow q (per valve), outlet p2 (psia)
  // and temperature t (R), its minimum differential ignored while ignore_min_diff: whether it
  // solved, and the inlet (psia), left as it was when not.
  bool Solve(int row, float factor, double q, float p2, float t, const Gas_Record& gas, float patm,
             bool ignore_min_diff, float& p1);
  // The same through the caller's own solve (which answers whether it solved and the inlet),
  // made only for inputs not met before.
  bool Solve(int row, float factor, double q, float p2, float t, const std::function<bool(float& p1)>& solve,
             float& p1);

 private:
  struct Key {
    std::uint64_t q;
    std::uint32_t row, factor, p2, t;
    bool operator==(const Key&) const = default;
  };
  struct Key_Hash {
    std::size_t operator()(const Key& k) const;
  };
  struct Answer {
    bool solved;
    float p1;
  };
  std::unordered_map<Key, Answer, Key_Hash> answers_;
};

// Where a case stands when it refuses: its message (empty when said already or asked), the
// control to focus and its tab.
struct Pipe_Failure {
  int comp = -1;  // COMP(comp), -1 none
  bool outside_methods = false;
};

struct Case_Refusal {
  std::string message;
  std::optional<Control_Ref> focus;
  int tab = -1;
  // The capacity found is below the least its box shows: no fault of the inputs, so a fault of
  // the inputs the station finds after a case (a relief valve set at or below its regulator)
  // is said instead, as it is with more decimals.
  bool box_too_small = false;
  // With box_too_small, the case's values hold the station at the flow found (a regulator
  // station's, a monitor station's): a state its gas cannot be in there (a regulator cooling the
  // gas past the methods) is said instead of the box too, as it is with more decimals.
  bool state_at_flow = false;
};

// What every station's cases work with besides their own inputs: the gas, the questions, the
// solvers, where a case refuses, and the "Limit Pipe Velocity To Sonic" preference.
struct Case_Context {
  Case_Context(const Gas_Record& g, Calc_Dialogue& d, Station_Solvers& s, bool sonic)
      : gas(g), dialogue(d), solvers(s), sonic_limit(sonic) {}
  const Gas_Record& gas;
  Calc_Dialogue& dialogue;
  Station_Solvers& solvers;
  Case_Refusal refusal;
  bool sonic_limit = false;
  // The last section whose pipe solve failed: where "Error Calculating Pipe Flow Values..."
  // points, and whether its gas stood at a temperature the gas methods do not cover (cooled by
  // a drop of thousands of psi), which is then the cause to say.
  Pipe_Failure failed_pipe;
};

// The regulator and relief-valve station's context: its inputs too.
struct Case_Env : Case_Context {
  Case_Env(const Station_Inputs& inputs, const Gas_Record& g, Calc_Dialogue& d, Station_Solvers& s, bool sonic)
      : Case_Context(g, d, s, sonic), in(inputs) {}
  const Station_Inputs& in;
};

// The checks and solves every station's case is made of, at the station's atmospheric
// pressure (psia) and elevation (ft). A case of a station derives from it.
class Station_Case {
 public:
  // allow_empty_lists: the preference that accepts an empty component list without a question.
  Station_Case(Case_Context& context, float patm, float elevation, int allow_empty_lists);

 protected:
  // Sets the refusal (message, control to focus, its tab); -99.
  int Refuse(const char* message, Control_Ref focus, int tab);
  // An empty list: accepted without a question while empty lists are allowed, else asked
  // "No Components Are Assigned To The <section> Piping - Ignore And Continue...".
  bool Empty_Accepted(const char* section);
  // The empty-list question and the list check of one section (COMP(comp) on page tab); -99
  // or 0 to go on.
  int Check_List(const Station_Section& s, const char* section, const char* bad, int comp, int tab);
  // The gas record's fault as the refusal; -99 or 0.
  int Check_Gas();
  // A pipe solve of "P1" or "P2" with the station's elevation at both ends; the solved
  // pressure is written back only by a solve that ran. The solver's result (0 solved).
  int Pipe(const char* unknown, const Station_Section& s, float d, float l, double q, float& p1, float& p2, float t);
  int Run_Pipe(const char* unknown, const Station_Section& s, double q, float& p1, float& p2, float t);
  // Whether the last "P2" solve, held to the speed of sound, could carry only less than its
  // flow: its outlet is then the pressure at which a smaller flow reaches sound, and the flow
  // asked is faster than sound there. A choked section is one that cannot pass the flow, judged
  // the same at every flow (the velocity at that outlet rose and fell about sound with the
  // sections ahead of it, a flow passing where a smaller one failed).
  bool Choked() const { return choked_; }
  // The regulator of table row `row` solving "P2" with the given factor at temperature t (R):
  // the outlet pressure (psig) from the inlet (psig); the solver's result (1 and above solved).
  // ignore_min_diff not 0: the record's minimum differential does not hold the outlet down.
  int Reg_P2(int row, float factor, double q, float p_in, float& p_out, int& mode, float t, int ignore_min_diff = 0);
  // The valve factor the regulator of table row `row` needs to pass q from p_in to p_out (psig)
  // at temperature t (R); `none` (the case's not-calculated mark, where the solve starts) where
  // the solve divides by a drop of zero: a regulator with no drop across it (its supply at its
  // set pressure, its minimum differential ignored) needs no finite factor.
  float Required_Factor(int row, float none, double q, float p_in, float p_out, float t);
  float Velocity(double q, float d, float p, float t) const;
  float Sonic(float t) const;
  float Temp_Change(float p1, float p2) const;
  // A pipe that cannot pass a flow leaves its outlet at 0 absolute or below.
  bool No_Pressure(float p) const;

  Case_Context& cx_;
  const Gas_Record& gas_;
  const float patm_, elevation_, pb_, tb_, sg_, k_;
  bool choked_ = false;
  const int allow_empty_lists_;
};

class Station_State_Check;
// The parts of the regulator and relief-valve station a refusal points at: each its nearest
// failure code in a style, its page and its input.
struct Case_Part {
  int code = 0, tab = -1;
  Control_Ref focus{};
};
struct Case_Parts {
  Case_Part supply, regulator, inter, outlet, relief, stack;
};
Case_Parts Case_Parts_Of(int style);
// A failure code's refusal: its message, on the page and input of the part it names (none for
// a code that names no part, as the general error).
// `pipe` the section whose pipe solve failed (Case_Context::failed_pipe).
Case_Refusal Station_Code_Refusal(int style, int code, const Pipe_Failure& pipe = {});

// The state a case of the regulator and relief-valve station reached, into the shared check:
// every pressure absolute above 0, no rise from the supply inlet through the regulator and the
// piping (in the failed style on through the relief branch, the relief valve and its stack),
// the flows kept at the station's tee, every velocity it shows no faster than sound at its
// temperature, every temperature within the gas methods' range, the delivery at or above the
// atmosphere and, in the capacity styles, a capacity above 0. The nearest failure code of the
// first point that is not possible (that style's code for the part), 0 when the state is; the
// refusal then says it, on the part's page.
int Record_Station_State(int style, const Station_Vars& v, float patm, const Gas_Record& gas,
                         Station_State_Check& check, Case_Refusal& refusal);

int Calc_Normal(Case_Env& env, Station_Vars& v);
int Calc_Fail(Case_Env& env, Station_Vars& v);
int Calc_Max_No_Vel(Case_Env& env, Station_Vars& v);
int Calc_Max_Vel(Case_Env& env, Station_Vars& v);

// The trap every station's case runs in: any fault inside run_case gives general_error, and so
// does a success (1) whose variables are not all finite numbers (finite, when given, says).
int Trapped_Case(int general_error, const std::function<int()>& run_case, const std::function<bool()>& finite);

// Which inputs each style reads, told by the ones it does not: `dats` are read by no style of
// `styles`. A rule that joins fields holds only in the styles that read every one of them; each
// field is still held to its own kind. One table a station, which its screen's rules and its
// driver's both read.
struct Style_Unread {
  std::vector<int> dats;
  std::vector<int> styles;
};
bool Style_Reads(const std::vector<Style_Unread>& unread, int style, int dat);

// A relief valve and the regulator whose outlet it guards: the fields of their set pressures
// (each in the pressure list of its own index), the words that refuse the valve's and its page
// (and, in a station with stages, the stage's own page).
struct Relief_Guard {
  int relief_set = 0, regulator_set = 0;
  const char* message = "";
  int page = -1, stage_page = -1;
};
// The first relief valve set at or below the set pressure of its regulator, nullptr when each is
// set above it. In normal operation the regulator holds its outlet at that pressure, so such a
// valve stands open there: never the closed valve a station shows. The rule joins the two set
// pressures, so it holds only in a style that reads both (`unread`): the failed regulator's
// case reads no set pressure of its regulator.
const Relief_Guard* Relief_Set_At_Or_Below_Regulator(const Calc_Snapshot& in, int style,
                                                     const std::vector<Style_Unread>& unread,
                                                     std::initializer_list<Relief_Guard> guards);
bool All_Finite(std::initializer_list<double> values);

// The case of the style, its faults trapped into its general-error code (-2 in style 1,
// -10 otherwise), and any result that is no finite number taken as such a fault. 0 for a
// style outside 0 to 3.
int Run_Station_Case(int style, Case_Env& env, Station_Vars& v);

}  // namespace kx
