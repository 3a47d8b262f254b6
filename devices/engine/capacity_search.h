// What the capacity models share: the busy pointer raised during pressure searches, checked
// arithmetic, the minimum-differential rule, the record data they read, and the ten-point
// bracketing search that finds a pressure without a closed form.
//
// Arithmetic without an answer (a zero divisor, the root or fractional power of a negative
// number, a value beyond the Single range) throws Engineering_Fault: the calling screen's
// calculation turns it into its calculation-error message, so no model ever hands back an
// infinity or a NaN.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/engineering.h"

namespace kx {

// The busy pointer. The shell installs a callback taking -1 (hourglass) or 0 (default
// pointer); without one nothing is shown. Busy_Guard raises the pointer and always lowers it
// again when it goes out of scope, also when a fault ends the calculation; a guard inside
// another leaves the pointer to the outer one.
void Set_Capacity_Busy_Callback(std::function<void(int)> callback);
class Busy_Guard {
 public:
  Busy_Guard();
  ~Busy_Guard();
  Busy_Guard(const Busy_Guard&) = delete;
  Busy_Guard& operator=(const Busy_Guard&) = delete;
};

namespace cap {

double Finite(double value);
// The value held as a Single.
float Sgl(double value);
double Div(double numerator, double denominator);
double Root(double value);
double Pow(double base, double exponent);
// The sine of a radian angle.
double Sin(double angle);
// The angle whose sine is s; 0 when s is not strictly between -1 and 1: at or past the top of
// its sine curve a model has no angle to work with and takes its own over-capacity branch.
double Model_Arc_Sin(float s);

// The minimum-differential rule: a solved pressure that leaves less than Min_Diff between
// inlet and outlet is moved so that the differential equals Min_Diff.
void Min_Diff_P1(float& p1, float p2, float min_diff);
void Min_Diff_P2(float p1, float& p2, float min_diff);

// The conversion factor between the caller's base conditions and a model's standard
// conditions, (T_Base / t_std) x (p_std / P_Base), as a Single.
float Std_Factor(float t_base, float p_base, float t_std, float p_std);

}  // namespace cap

// ---- the ten-point bracketing search --------------------------------------------------

// What one trial pressure gives.
struct Search_Trial {
  enum Kind { Flow, Skip, Abort } kind = Flow;
  double flow = 0;
};
// A pass that sees no crossing.
enum class No_Crossing_Rule {
  Rescan,        // the same bracket is scanned again
  Fail,          // the search fails
  Last_Or_Fail,  // a crossing at the pass's last point once any pass has crossed; else fails
  Last_Or_Stop,  // as Last_Or_Fail, but the search stops keeping the caller's estimate
  Last,          // always taken as a crossing at the pass's last point
};
struct Search_Row {
  float lo = 0;
  float hi = 0;
  bool downward = false;         // samples run from hi down to lo
  bool cross_above = true;       // a trial flow above the target crosses (else: below it)
  float start_end_step = 0;      // a pass whose step is below it ends the search (0: none)
  float sample_end_step = 0;     // a sample that neither converges nor crosses, in a pass whose
                                 // step is below it, is the answer (0: none)
  float cross_end_step = 0;      // a crossing in a pass whose step is not above it is the
                                 // answer (0: none)
  int pass_limit = 0;            // 0: none (a safety bound still stops a search that stalls)
  No_Crossing_Rule rule = No_Crossing_Rule::Rescan;
};
enum class Search_End {
  Converged,  // p is the answer
  Step_End,   // the step fell below start_end_step; p is the last trial point (sampled says
              // whether any trial ran)
  Failed,     // pass limit reached, or the rule failed the search
  Stopped,    // Last_Or_Stop without any crossing: keep the estimate
  Aborted,    // a trial returned Abort
};
struct Search_Result {
  Search_End end = Search_End::Failed;
  float p = 0;
  bool sampled = false;
};
// Eleven trial pressures per pass, a tenth of the interval apart; the first crossing narrows
// the interval to the step that ends at it. The busy pointer is up while it runs.
Search_Result Bracket_Search(const Search_Row& row, double target,
                             const std::function<Search_Trial(float)>& trial);

// ---- the pressure that reproduces a flow -----------------------------------------------

// A device's forward equation at one trial pressure: the flow it passes and its flow regime;
// ok is false where the equation has no value (a fault of its arithmetic).
struct Forward_Point {
  bool ok = false;
  double flow = 0;
  int mode = 0;
};
using Forward_Equation = std::function<Forward_Point(float p)>;

// The equation at p, a fault of its arithmetic read as no value.
Forward_Point Forward_At(const Forward_Equation& f, float p);

struct Pressure_Root {
  bool found = false;
  float p = 0;
  Forward_Point at;  // the equation at p
};
// Where the equation passes q within Tol_Pressure of p (inside [lo, hi]), found to the last
// representable pressure: p itself when its flow is within a millionth of q. passes_below: the
// flow grows as the pressure falls (an outlet pressure), else as it rises (an inlet pressure).
// Without such a crossing, p itself when its flow is within Tol_Flow of q (a flow at the edge
// of what the device passes); else not found.
Pressure_Root Root_Near(const Forward_Equation& f, double q, float p, bool passes_below, float lo, float hi);
// The highest outlet pressure below p1 at which the equation of the outlet pressure passes q,
// the one a device reaches first as its drop grows from nothing; and the lowest inlet pressure
// above p2 at which the equation of the inlet pressure passes q. Where the curve steps past q
// (a regime boundary with a jump) the pressure on the passing side of the step. Not found
// when no pressure passes q.
Pressure_Root Highest_Outlet_Pressure(const Forward_Equation& f, float p1, double q);
Pressure_Root Lowest_Inlet_Pressure(const Forward_Equation& f, float p2, double q);

// A device's forward equation: its flow and regime at a valve factor and two pressures.
using Device_Flow = std::function<Forward_Point(float vf, float p1, float p2)>;
// Holds the answer of a solve ("CG", "P1" or "P2") for the flow q to the device's own forward
// equation, so that a success always gives q back: an answer within Tol_Pressure of where the
// curve passes q is taken to that crossing; another is worked again from the equation (the
// valve factor in proportion to the flow, the highest outlet or lowest inlet pressure that
// passes q). A critical answer gives way to a pressure that passes q before the flow turns
// critical. answered: the solve claimed an answer (a refused valve factor stays refused).
// On true the unknown and mode hold the answer and its regime; on false no value gives q and
// nothing is written. Any other key is true and writes nothing.
bool Hold_To_Flow(std::string_view key, double q, const Device_Flow& flow, bool answered, float& vf, float& p1,
                  float& p2, int& mode);

}  // namespace kx
