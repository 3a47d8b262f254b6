/*
 * Reads the station screen into numbers in internal units, runs the case of the chosen style and
 * turns what went wrong into a message with an input to focus. Read_Station_Inputs gathers the
 * inputs, Run_Station_Case picks the case, and the Station_Case helpers wrap the pipe, regulator
 * and gas checks. A helper that has already given its reason returns -99 and leaves the reason in
 * the context's refusal; a failed pipe solve leaves its section in failed_pipe, which
 * Station_Code_Refusal reads afterwards. Record_Station_State then judges a finished case along
 * the flow. Station pressures are held as gauge and become absolute by adding patm where a device
 * or velocity needs it.
 */
#include "stations/engine/station_cases.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "devices/engine/device_match.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_capacity.h"
#include "devices/engine/relief_path.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/station_state.h"
#include "stations/engine/station_regrlf_case.h"
#include "stations/engine/station_texts.h"
#include "stations/engine/stepped_search.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// ---- the solvers --------------------------------------------------------------------------

int Station_Solvers::Pipe_Flow(Pipe_Flow_Args& args) { return Calc_Pipe_Flow(args); }

// The compressibility goes in as a local 1, so nothing of it comes back to the caller; the minimum
// differential is ignored or kept as the solvers' switches say.
int Station_Solvers::Reg_Capacity(std::string_view solve_for, int row, float& cg, double& q, float& p1, float& p2,
                                  float patm, float pb, float tb, float sg, float t, float k, int& mode) {
  float z = 1;
  return Calc_Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, z, mode, 0,
                           switches.ignore_min_differential);
}

int Station_Solvers::Reg_Capacity_Min_Diff(std::string_view solve_for, int row, float& cg, double& q, float& p1,
                                           float& p2, float patm, float pb, float tb, float sg, float t, float k,
                                           int& mode, int ignore_min_diff) {
  // Zero does not force the minimum differential on: it falls back to the plain call, where the
  // switch still decides. A nonzero value goes to the solver in place of the switch.
  if (ignore_min_diff == 0) return Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, mode);
  float z = 1;
  return Calc_Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, z, mode, 0, ignore_min_diff);
}

int Station_Solvers::RV_Capacity(std::string_view solve_for, int row, float& factor, double& q, float& p1,
                                 float& p2, float t, float pb, float tb, float patm, float sg, float k, int& mode) {
  float z = 1;
  return Calc_RV_Capacity(solve_for, row, factor, q, p1, p2, t, pb, tb, patm, sg, k, z, mode,
                          switches.ignore_min_differential);
}

int Station_Solvers::Reg_Max_Capacity(Calc_Dialogue& dialogue, float p_supply, float set_pressure, float patm, int row,
                                      float factor, double& q, float t, const Gas_Record& gas, int eq, float d, float l,
                                      float e, float r, float elevation) {
  float z = 1;
  return Calc_Reg_Max_Capacity(dialogue, switches, p_supply, set_pressure, patm, row, factor, q, t, gas, z, eq, d, l,
                               e, r, elevation);
}

// ---- kept valve solves ------------------------------------------------------------------------

std::size_t Valve_Solve_Memo::Key_Hash::operator()(const Key& k) const {
  // Folds all five parts of the key into one number; the shift by 29 brings high bits down so that
  // flows differing only there spread out too. Equal hashes do no harm, as a hit is decided by
  // comparing the whole keys.
  std::uint64_t h = k.q * 0x9E3779B97F4A7C15ull;
  for (std::uint64_t part : {std::uint64_t(k.row), std::uint64_t(k.factor), std::uint64_t(k.p2), std::uint64_t(k.t)})
    h = (h ^ part) * 0x100000001B3ull + (h >> 29);
  return static_cast<std::size_t>(h);
}

// Keeps the inlet pressure found for a valve, flow, outlet pressure and temperature, matched by
// bit pattern, so a value differing in its last bit is solved anew. The gas, the atmosphere and
// the minimum-differential choice are not in the key: one memo may serve only solves in which
// those stay the same.
bool Valve_Solve_Memo::Solve(int row, float factor, double q, float p2, float t,
                             const std::function<bool(float& p1)>& solve, float& p1) {
  const Key key{std::bit_cast<std::uint64_t>(q), static_cast<std::uint32_t>(row), std::bit_cast<std::uint32_t>(factor),
                std::bit_cast<std::uint32_t>(p2), std::bit_cast<std::uint32_t>(t)};
  if (const auto found = answers_.find(key); found != answers_.end()) {
    // A failed solve is remembered as well and answers false at once; p1 then keeps what the
    // caller had in it.
    if (found->second.solved) p1 = found->second.p1;
    return found->second.solved;
  }
  // The solve works on a local that starts at 0, so a failure cannot spoil the caller's p1. If it
  // throws, nothing is stored and the next call tries again.
  float in = 0;
  const bool solved = solve(in);
  answers_.emplace(key, Answer{solved, in});
  if (solved) p1 = in;
  return solved;
}

// The valve solver gets a copy of p2, so whatever it does to its outlet pressure leaves the keyed
// value alone.
bool Valve_Solve_Memo::Solve(int row, float factor, double q, float p2, float t, const Gas_Record& gas, float patm,
                             bool ignore_min_diff, float& p1) {
  return Solve(row, factor, q, p2, t, [&](float& in) {
    float out = p2;
    return Solve_Relief_Valve("P1", row, factor, q, in, out, t, gas, patm, ignore_min_diff);
  }, p1);
}

// ---- reading the screen ---------------------------------------------------------------------

namespace {

float Pressure_Unit_Factor(const auto& record) { return Get_Unit_Factor("PUS", record.p_units.Value()); }

}  // namespace

// Written as !(xt > 0) so that a NaN counts as missing just as zero or a negative value does.
bool Isa_Without_Xt(int equation, float xt) { return (equation == 3 || equation == 5) && !(xt > 0); }

// Rounds a flow down to a value the field can show and that reads back no higher than the flow.
// With q = 1,234,567, a factor of 1000 and 2 decimals, 1234.567 becomes 1234.56 and the answer is
// 1,234,560. A flow that is not positive or not finite, or a factor that is not positive, returns
// q unchanged; a flow under one unit of the last decimal gives 0.
double Capacity_As_Shown(double q, float factor, int decimals) {
  if (!(q > 0) || !(factor > 0) || !std::isfinite(q)) return q;
  const double unit = std::pow(10.0, -decimals);
  double shown = std::floor(q / factor / unit) * unit;
  // Goes through the text on purpose: the value that counts is the one a user gets by typing the
  // shown number back, which can differ from the computed one in its last bits.
  auto typed = [&](double x) { return Text_To_Value(Format_Value(x, decimals)) * factor; };
  while (shown > 0 && typed(shown) > q) shown -= unit;
  return shown > 0 ? typed(shown) : 0.0;
}

// Finds the capacity to show for a flow the search found: a positive result is a flow the field
// shows and `carries` accepts, 0 means too small for the field, -1 means no value near the flow
// found carries. Said_Station_Capacity tells the last two apart, so they must stay distinct.
double Capacity_Shown(double found, const Capacity_Box& box, const std::function<bool(double q)>& carries) {
  if (!(found > 0) || !std::isfinite(found) || !(box.factor > 0)) return 0;
  // The values are counted in units of the box's last decimal, but no finer than a double tells
  // flows apart (a capacity of billions of Cfd to eight decimals): the last digits shown are
  // then zeros.
  int decimals = box.decimals;
  while (decimals > 0 && found / box.factor * std::pow(10.0, decimals) > 1e15) --decimals;
  // The unit follows the reduced decimals. A value of 5e9 with 8 decimals would need 5e17 steps,
  // so it is counted with 5 decimals, 5e14 steps, which a double and a long long both hold
  // exactly.
  const double unit = std::pow(10.0, -decimals);
  // The value of n units of the last decimal, as the box shows it and a typed flow reads back.
  auto typed = [&](long long n) {
    // Formats with the field's own decimals, not the reduced ones, since this must be the text the
    // field really shows.
    return Text_To_Value(Format_Value(static_cast<double>(n) * unit, box.decimals)) * box.factor;
  };
  // The division may round up past a whole step, so the loop after it lowers n until the value
  // read back is no more than the flow found.
  long long n = static_cast<long long>(std::floor(found / box.factor / unit));
  while (n > 0 && typed(n) > found) --n;
  // The flow found carries: the value shown below it carries too but for the singles the
  // pressures are held in, which may answer either way for a few values about it; more than
  // that is no capacity.
  constexpr int Steps = 8;
  // Eight steps down are allowed: the value at the start and the eight below it are tried, and the
  // ninth refusal returns -1.
  int steps = 0;
  while (n > 0 && !carries(typed(n))) {
    if (++steps > Steps) return -1;
    --n;
  }
  // Reached when the flow is under one step of the field, or when stepping down ran out of
  // positive values.
  if (n <= 0) return 0;
  // A box whose step is the search's tolerance or more: the next value it shows may still lie
  // within that tolerance of the flow found, and then shows the capacity where it carries.
  const double q = typed(n);
  if (unit * box.factor >= Tol_Flow && typed(n + 1) <= found + Tol_Flow) {
    if (carries(typed(n + 1))) return typed(n + 1);
    // Asks again about q because the call before it was for the higher value. The last call of
    // `carries` is thus the one for the flow returned, and anything that test leaves behind
    // belongs to that flow.
    if (!carries(q)) return -1;
  }
  return q;
}

// Names the smallest nonzero value of the field, one unit of its last decimal: 0.01 with 2
// decimals.
std::string Capacity_Too_Small(const Capacity_Box& box) {
  return "The Maximum Station Capacity Is Below " + Format_Value(std::pow(10.0, -box.decimals), box.decimals) + " " +
         box.unit + ", The Least Its Field Shows - Choose A Smaller Flow Unit Or More Decimals...";
}

// Passes a positive capacity through. Otherwise it tells the user why, with one text for exactly 0
// and another for the rest, and folds both into -1, so a caller has a single failure to test and
// must not report it again.
double Said_Station_Capacity(Calc_Dialogue& dialogue, double capacity, const Capacity_Box& box) {
  if (capacity > 0) return capacity;
  dialogue.Tell(Error_Warning_Request(capacity == 0 ? Capacity_Too_Small(box)
                                                    : std::string("Unable To Calculate Maximum Regulator Capacity...")));
  return -1;
}

// Gives the highest single the walk finds whose distance below p, computed in singles, is at least
// dp. Plain subtraction can fall short: 100 - 0.1 rounds to about 99.9000015, which is only
// 0.0999985 below, so one step down gives 99.8999939. Without it a later test of the same
// difference against dp could fail.
float Held_Below(float p, float dp) {
  float held = p - dp;
  while (p - held < dp) held = std::nextafter(held, -INFINITY);
  return held;
}

// The mirror of Held_Below: the rounded sum may lie less than dp above p, and the loop lifts it
// one single at a time until it does not.
float Held_Above(float p, float dp) {
  float held = p + dp;
  while (held - p < dp) held = std::nextafter(held, INFINITY);
  return held;
}

// Expects e already converted by its unit factor. The component list's number is kept because Pipe
// reports it on a failed solve, and that number later picks the input to focus.
Station_Section Section_Of(const Calc_Snapshot& in, int comp, int eq, float e) {
  Station_Section s;
  s.lines = in.State(Role::COMP, comp).lines;
  s.comp = comp;
  s.eq = eq;
  s.e = e;
  s.sums = Sum_Component_List(s.lines, eq);
  return s;
}

// Converts every input once, so the cases work without unit lists. Where two numbers are passed to
// Psi_Value, the second is the unit list, which several fields share.
Station_Inputs Read_Station_Inputs(const Calc_Snapshot& in, const Gas_Record& gas) {
  using namespace single_rlf;
  Station_Inputs s;
  s.style = in.Code(Role::LST, Style);
  const float fe = in.Factor("EUS", Supply_Efficiency);
  const int eq1 = in.Code(Role::DAT_LST, Supply_Equation), eq2 = in.Code(Role::DAT_LST, Intermediate_Equation),
            eq3 = in.Code(Role::DAT_LST, Stack_Equation);
  s.supply = Section_Of(in, Supply_Piping, eq1, in.Single_Value(Supply_Efficiency) * fe);
  s.inter = Section_Of(in, Intermediate_Piping, eq2, in.Single_Value(Intermediate_Efficiency) * fe);
  s.stack = Section_Of(in, Stack_Piping, eq3, in.Single_Value(Stack_Efficiency) * fe);
  // The outlet piping has no efficiency or equation of its own: it takes those of the intermediate
  // piping, so that section must be read first.
  s.outlet = Section_Of(in, Outlet_Piping, eq2, s.inter.e);
  const float fq = in.Factor("QUS", Min_Flow);
  s.p_min = in.Psi_Value(Min_Inlet_Pressure, Max_Inlet_Pressure);
  s.p_max = in.Psi_Value(Max_Inlet_Pressure, Max_Inlet_Pressure);
  s.elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  s.t_supply = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  s.reg_row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, Regulator_Code));
  // Row 0 and below mean no device found. The fields taken from the record then keep their
  // defaults, and the cases have to cope with those.
  if (s.reg_row > 0 && s.reg_row < static_cast<int>(Regulator_Table().size())) {
    const Reg_Record& r = Regulator_Table()[static_cast<size_t>(s.reg_row)];
    // A record under control equation 9 gets a fixed 0.1 here, and its own valve_factor is not
    // read.
    s.reg_rated_factor = r.control_eq == 9 ? 0.1f : r.valve_factor;
    s.reg_wide_open_factor = r.wide_open_factor;
    // An ISA-S75.01 record without its pressure-drop ratio factor x_T passes no flow at any
    // drop: its factor counts as none, and the case refuses it rather than finding nothing.
    if (Isa_Without_Xt(r.control_eq, r.control_p1)) s.reg_rated_factor = 0;
    // Tested apart from the normal factor, since the failed mode has its own equation and ratio: a
    // record may be complete for one and not for the other.
    if (Isa_Without_Xt(r.failed_eq, r.failed_p1)) s.reg_wide_open_factor = 0;
    s.reg_failed_eq = r.failed_eq;
    s.reg_min_diff = Min_Differential(r, in.switches);
    // A negative or NaN diameter becomes 0, so a single test for no diameter is enough later on.
    s.reg_outlet_dia = std::max(0.0f, r.outlet_dia * Get_Unit_Factor("DUS", r.ds_units.Value()));
  }
  s.set_pressure = in.Psi_Value(Regulator_Set_Pressure, Regulator_Set_Pressure);
  s.relief_row = Find_Device_Index(Table_Kind::Relief, in.Text(Role::DAT_LST, Relief_Code));
  if (s.relief_row > 0 && s.relief_row < static_cast<int>(Relief_Table().size())) {
    const Relief_Record& r = Relief_Table()[static_cast<size_t>(s.relief_row)];
    const float f = Pressure_Unit_Factor(r);
    s.relief_min_diff = Min_Differential(r, in.switches);
    s.reset_diff = r.reset_differential * f;
    s.relief_outlet_dia = std::max(0.0f, r.outlet_dia * Get_Unit_Factor("DUS", r.ads_units.Value()));
  }
  const double count = std::round(Text_To_Value(in.Text(Role::DAT_LST, Valve_Count)));
  // Anything below 1, NaN or from a million up counts as one valve. The range is tested before the
  // cast because converting a double that does not fit an int is undefined.
  s.relief_count = count >= 1 && count < 1e6 ? static_cast<int>(count) : 1;
  // The sizing factor's unit list is shown only for the equations whose factor is an area;
  // the screen leaves the list's text empty while it is hidden.
  s.sizing_factor = in.Single_Value(Sizing_Factor);
  if (!in.Unit(Sizing_Factor).empty()) s.sizing_factor *= in.Factor("AUS", Sizing_Factor);
  s.relief_set = in.Psi_Value(Relief_Set_Pressure, Relief_Set_Pressure);
  s.build_up = in.Psi_Value(Min_Buildup, Relief_Set_Pressure);
  s.stack_out = in.Psi_Value(Stack_Set_Outlet, Relief_Set_Pressure);
  s.q_min = in.Value(Min_Flow) * fq;
  s.q_max = in.Value(Max_Flow) * fq;
  // The capacity is shown in the unit of the minimum flow, so the box keeps that factor:
  // Capacity_Shown divides by it to get the number shown and multiplies by it to read the number
  // back.
  s.capacity = {fq, in.Unit(Min_Flow), in.Decimals(Capacity)};
  s.patm = Site_Atmosphere(in, gas.Patm_Method, 3);
  s.maop_supply = in.Psi_Value(Supply_MAOP, Max_Inlet_Pressure);
  s.maop_inter = in.Psi_Value(Intermediate_MAOP, Max_Inlet_Pressure);
  s.maop_outlet = in.Psi_Value(Outlet_MAOP, Max_Inlet_Pressure);
  return s;
}

// ---- what every station's cases share ----------------------------------------------------

Station_Case::Station_Case(Case_Context& context, float patm, float elevation, int allow_empty_lists)
    : cx_(context), gas_(context.gas), patm_(patm), elevation_(elevation), pb_(context.gas.Base_Pressure),
      tb_(context.gas.Base_Temperature), sg_(context.gas.Specific_Gravity), k_(context.gas.Specific_Heat_Ratio),
      allow_empty_lists_(allow_empty_lists) {}

// A field is unread only if a single entry lists both it and the style. With an entry of DAT 6 and
// style 1, DAT 6 is unread in style 1 and read in style 0; with no entries every field is read.
bool Style_Reads(const std::vector<Style_Unread>& unread, int style, int dat) {
  for (const Style_Unread& u : unread)
    if (std::find(u.dats.begin(), u.dats.end(), dat) != u.dats.end() &&
        std::find(u.styles.begin(), u.styles.end(), style) != u.styles.end())
      return false;
  return true;
}

// Returns the first guard whose relief valve is set at or below its regulator, equality included,
// or null. Each pressure goes through its own unit list first: 4 bar is about 58 psi and so lies
// below a regulator set at 60 psi.
const Relief_Guard* Relief_Set_At_Or_Below_Regulator(const Calc_Snapshot& in, int style,
                                                     const std::vector<Style_Unread>& unread,
                                                     std::initializer_list<Relief_Guard> guards) {
  for (const Relief_Guard& g : guards) {
    // A field the style leaves out may hold any leftover value, so a pair with one such field is
    // not compared.
    if (!Style_Reads(unread, style, g.relief_set) || !Style_Reads(unread, style, g.regulator_set)) continue;
    const double relief = in.Psi_Value(g.relief_set, g.relief_set);
    const double regulator = in.Psi_Value(g.regulator_set, g.regulator_set);
    // The pointer leads into the caller's list. For a list written in the call itself, that array
    // lasts only to the end of the full expression, so the guard must be read or copied before
    // then.
    if (relief <= regulator) return &g;
  }
  return nullptr;
}

// Stores the reason and returns -99, the code for a failure already explained, so a case can
// return this call directly.
int Station_Case::Refuse(const char* message, Control_Ref focus, int tab) {
  cx_.refusal = {message, focus, tab};
  return -99;
}

// A nonzero allow_empty_lists_ accepts an empty section without asking; otherwise the user's
// answer decides.
bool Station_Case::Empty_Accepted(const char* section) {
  if (allow_empty_lists_ != 0) return true;
  const std::string text =
      std::string("No Components Are Assigned To The ") + section + " Piping - Ignore And Continue...";
  return cx_.dialogue.Ask({text, "Mervane Error...", Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
}

// Returns 0 to go on or -99 to stop. An accepted empty list also gives 0, so 0 does not promise a
// diameter or a length.
int Station_Case::Check_List(const Station_Section& s, const char* section, const char* bad, int comp, int tab) {
  if (s.Empty()) {
    if (!Empty_Accepted(section)) {
      // The message stays empty because the user has just declined the question: the run stops
      // with nothing more to show.
      cx_.refusal = {"", Control_Ref{Role::COMP, comp}, tab};
      return -99;
    }
    return 0;
  }
  // The negated tests also refuse a NaN diameter or length.
  if (!(s.sums.diameter > 0) || !(s.sums.main_length > 0)) return Refuse(bad, Control_Ref{Role::COMP, comp}, tab);
  return 0;
}

int Station_Case::Check_Gas() {
  if (std::string fault = Gas_Record_Fault(gas_, true); !fault.empty()) {
    // A gas fault belongs to no input of this screen, hence no focus and tab -1.
    cx_.refusal = {fault, std::nullopt, -1};
    return -99;
  }
  return 0;
}

// Solves one pipe for P2, or for P1 with any other `unknown`. Pressures go in as gauge with the
// atmosphere beside them, and both ends get the same elevation, so no height difference enters. On
// failure p1 and p2 stay as they were. The diameter and length are separate arguments, so they
// need not be the section's sums.
int Station_Case::Pipe(const char* unknown, const Station_Section& s, float d, float l, double q, float& p1, float& p2,
                       float t) {
  Pipe_Flow_Args a;
  a.Sonic_Limit = cx_.solvers.switches.sonic_limit;
  a.Eq_Code = s.eq;
  a.Unknown = unknown;
  a.D = d;
  a.L = l;
  a.E = s.e;
  a.R = s.sums.roughness;
  a.Q = q;
  a.P1 = p1;
  a.P2 = p2;
  a.Elev_In = a.Elev_Out = elevation_;
  a.Pb = pb_;
  a.Tb = tb_;
  a.T = t;
  a.G = sg_;
  a.Visc = gas_.Viscosity;
  a.K = k_;
  a.Patm_In = a.Patm_Out = patm_;
  a.Z = 1;
  a.Thermal = 0;
  const int result = cx_.solvers.Pipe_Flow(a);
  // Set anew by every call, so it describes the last pipe only. The margin keeps a flow right at
  // the limit from counting as choked: at q = 1,000,000 a choke flow of 999,999.5 does not count,
  // 999,998 does.
  choked_ = result == 0 && a.Sonic_Limit && std::string_view(unknown) == "P2" && a.Choke > 0 && a.Choke < q * (1 - 1e-6);
  // A later success does not clear this, so it names the last pipe that failed. The temperature
  // flag lets the message blame the temperature instead of the pressures.
  if (result != 0) cx_.failed_pipe = {s.comp, !Temperature_Acceptable(t)};
  if (result == 0) {
    if (std::string_view(unknown) == "P2")
      p2 = static_cast<float>(a.P2);
    else
      p1 = static_cast<float>(a.P1);
  }
  return result;
}

int Station_Case::Run_Pipe(const char* unknown, const Station_Section& s, double q, float& p1, float& p2, float t) {
  return Pipe(unknown, s, s.sums.diameter, s.sums.main_length, q, p1, p2, t);
}

// Takes and gives gauge pressures and hands the solver absolute ones. The factor is copied, so the
// solver cannot change the caller's, and p_out is written only for a result of 1 or more.
int Station_Case::Reg_P2(int row, float factor, double q, float p_in, float& p_out, int& mode, float t,
                         int ignore_min_diff) {
  float cg = factor, p1 = p_in + patm_, p2 = 0;
  const int result =
      cx_.solvers.Reg_Capacity_Min_Diff("P2", row, cg, q, p1, p2, patm_, pb_, tb_, sg_, t, k_, mode, ignore_min_diff);
  if (result >= 1) p_out = p2 - patm_;
  return result;
}

// `none` is both the starting value and the answer when the solver raises an Engineering_Fault.
// Catching it here loses this one figure; let through, it would make Trapped_Case fail the whole
// run.
float Station_Case::Required_Factor(int row, float none, double q, float p_in, float p_out, float t) {
  float cg = none, p1 = p_in + patm_, p2 = p_out + patm_;
  int mode = 0;
  try {
    cx_.solvers.Reg_Capacity("CG", row, cg, q, p1, p2, patm_, pb_, tb_, sg_, t, k_, mode);
  } catch (const Engineering_Fault&) {
    return none;
  }
  return cg;
}

float Station_Case::Velocity(double q, float d, float p, float t) const {
  return Calc_Gas_Velocity_Limited(q, d, pb_, p + patm_, t, tb_, 1, 1, 0);
}

float Station_Case::Sonic(float t) const { return Calc_Sonic_Velocity(k_, t, sg_); }

float Station_Case::Temp_Change(float p1, float p2) const {
  return Calc_Device_Temp_Change(p1, p2, patm_, patm_, cx_.solvers.switches.ignore_device_temperature);
}

// True at or below absolute zero pressure, for instance -15 gauge at an atmosphere of 14.7, and
// for NaN as well.
bool Station_Case::No_Pressure(float p) const { return !(p + patm_ > 0); }

namespace {

// Lists the results by name, so a new number in Station_Vars goes unchecked for NaN and infinity
// until it is added here.
bool Finite(const Station_Vars& v) {
  return All_Finite({v.Q_Supply, v.Q_Outlet, v.Q_Relief, v.Q_Failed_Reg, v.P_Supply_In, v.P_Supply_Out, v.P_Reg_Out,
                     v.P_Inter_Out, v.P_Relief_In, v.P_Relief_Out, v.P_Stack_Out, v.P_Outlet_Out, v.DP_Relief_Min,
                     v.Q_Max_Station, v.Q_Relief_Capacity, v.V_Supply, v.V_Inter, v.V_Outlet, v.V_Stack, v.V_Reg_Out,
                     v.V_Relief_Out, v.T_Supply, v.T_Reg_Out, v.T_Relief_Out, v.CG_Required, v.P_Failed_Max});
}

}  // namespace

// Gives each part its failure code, page and input. The codes depend on the style: a supply
// failure is -4 in style 1, where -1 belongs to the relief valve, and -1 in the others. They must
// agree with the cases that return them and with Station_Result_Message.
Case_Parts Case_Parts_Of(int style) {
  using namespace single_rlf;
  const bool failed = style == 1;
  const int piping_code = failed ? -7 : -3;
  return {.supply = {failed ? -4 : -1, Supply_Page, Comp(Supply_Piping)},
          .regulator = {failed ? -3 : -2, Regulator_Page, Dat_Lst(Regulator_Code)},
          .inter = {piping_code, Intermediate_Page, Comp(Intermediate_Piping)},
          .outlet = {piping_code, Outlet_Page, Comp(Outlet_Piping)},
          .relief = {-6, Relief_Page, Dat_Lst(Relief_Code)},
          .stack = {-6, Stack_Page, Comp(Stack_Piping)}};
}

// Pairs a failure code with its message and the input to focus. A code that belongs to no part,
// such as the general errors -2 in style 1 and -10 elsewhere, keeps its message with no focus and
// tab -1.
Case_Refusal Station_Code_Refusal(int style, int code, const Pipe_Failure& pipe) {
  using namespace single_rlf;
  Case_Refusal r{Station_Result_Message(style, code), std::nullopt, -1};
  // No style chosen, no case run: the style list is what is missing.
  if (style < 0 || style > 3) {
    r.focus = Control_Ref{Role::LST, Style};
    r.tab = General_Page;
    return r;
  }
  const Case_Parts p = Case_Parts_Of(style);
  const Case_Part* part = nullptr;
  if (style == 1) {
    switch (code) {
      case -1: case -6: part = &p.relief; break;        // the relief valve's values, its capacity
      case -3: case -5: case -60: part = &p.regulator; break;  // the regulator's, its failed capacity
      case -4: part = &p.supply; break;
      case -7: part = &p.inter; break;                  // the failed station's pressures
      default: break;
    }
  } else {
    switch (code) {
      case -1: part = &p.supply; break;
      case -2: case -4: case -6: case -7: case -8: case -9: part = &p.regulator; break;
      case -3: part = &p.inter; break;
      case -5:  // the pipe whose solve failed
        part = pipe.comp == Supply_Piping         ? &p.supply
               : pipe.comp == Intermediate_Piping ? &p.inter
               : pipe.comp == Outlet_Piping       ? &p.outlet
                                                  : nullptr;
        if (part && pipe.outside_methods) r.message = Temperature_Outside_Methods;
        break;
      default: break;
    }
  }
  if (part) {
    r.focus = part->focus;
    r.tab = part->tab;
  }
  return r;
}

// Checks a finished case from the supply downstream and returns the code of the first part found
// impossible, or 0 with `refusal` untouched. The order matters, as it decides which part gets the
// blame; later checks still run and are recorded.
int Record_Station_State(int style, const Station_Vars& v, float patm, const Gas_Record& gas,
                         Station_State_Check& check, Case_Refusal& refusal) {
  const bool failed = style == 1;
  // The nearest failure code of each part, with its page and input: the supply, the regulator,
  // the intermediate and outlet piping, in the failed style the relief valve and its stack and
  // the failed station's pressures.
  const Case_Parts parts = Case_Parts_Of(style);
  const Case_Part &supply = parts.supply, &regulator = parts.regulator, &inter = parts.inter,
                     &outlet = parts.outlet, &relief = parts.relief, &stack = parts.stack;
  int code = 0;
  // Acts on the first failure only, so it has to follow its checks directly: a check added without
  // its own mark would be blamed on the next part marked.
  auto mark = [&](const Case_Part& part, const char* message = nullptr) {
    if (code != 0 || check.Possible()) return;
    code = part.code;
    refusal = {message ? std::string(message) : Station_Result_Message(style, part.code), part.focus, part.tab};
  };
  auto sonic = [&](float t) { return Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity); };
  // A temperature the gas reaches, then the velocities judged at it.
  auto temperature = [&](const Case_Part& part, const char* where, float t) {
    check.Temperature(where, t);
    mark(part, Temperature_Outside_Methods);
  };
  auto speed = [&](const Case_Part& part, const char* where, float velocity, float t) {
    check.Subsonic(where, velocity, sonic(t));
    mark(part);
  };
  check.Gauge("supply inlet", v.P_Supply_In, patm);
  mark(supply);
  check.Drop("supply piping", v.P_Supply_In, v.P_Supply_Out, patm);
  mark(supply);
  check.Drop("regulator", v.P_Supply_Out, v.P_Reg_Out, patm);
  mark(regulator);
  check.Drop("intermediate piping", v.P_Reg_Out, v.P_Inter_Out, patm);
  mark(inter);
  check.Drop("outlet piping", v.P_Inter_Out, v.P_Outlet_Out, patm);
  check.Delivery("outlet piping", v.P_Outlet_Out);
  mark(outlet);
  check.Flow("supply flow", v.Q_Supply);
  check.Flow("outlet flow", v.Q_Outlet);
  mark(inter);
  if (failed) {
    check.Drop("relief branch", v.P_Inter_Out, v.P_Relief_In, patm);
    mark(inter);
    check.Drop("relief valve", v.P_Relief_In, v.P_Relief_Out, patm);
    // A stack that ends in the open air ends at the atmosphere itself (0 gauge), whatever
    // atmosphere the station counts with; a stack exit above it is a pressure of the station.
    if (v.P_Stack_Out != 0)
      check.Drop("stack", v.P_Relief_Out, v.P_Stack_Out, patm);
    else
      check.Drop("stack", v.P_Relief_Out, v.P_Stack_Out);
    // This is the flow of one valve, which the tee multiplies by the count: two valves passing
    // 300,000 each and an outlet of 400,000 need a supply of 1,000,000.
    check.Flow("relief flow", v.Q_Relief);
    mark(relief);
    // What the failed regulator passes leaves through the outlet and the relief valves.
    check.Tee("relief tee", {v.Q_Supply}, {v.Q_Outlet, v.Relief_Count * v.Q_Relief});
    mark(inter);
  } else {
    check.Tee("station", {v.Q_Supply}, {v.Q_Outlet});
    mark(inter);
  }
  // The temperatures the gas reaches and the velocities shown (-1 is a regulator or relief
  // outlet without a diameter), each no faster than sound at its own temperature. The normal
  // and capacity styles leave the relief valve and its stack without flow.
  temperature(supply, "supply temperature", v.T_Supply);
  temperature(regulator, "regulator outlet temperature", v.T_Reg_Out);
  speed(supply, "supply velocity", v.V_Supply, v.T_Supply);
  // The -1 marker is compared exactly, so it must be stored unconverted.
  if (v.V_Reg_Out != -1.0f) speed(regulator, "regulator outlet velocity", v.V_Reg_Out, v.T_Reg_Out);
  // The intermediate and outlet piping are judged at the regulator's outlet temperature, and the
  // stack at the relief valve's, as no section carries a temperature of its own here.
  speed(inter, "intermediate velocity", v.V_Inter, v.T_Reg_Out);
  speed(outlet, "outlet velocity", v.V_Outlet, v.T_Reg_Out);
  if (failed) {
    temperature(relief, "relief valve outlet temperature", v.T_Relief_Out);
    if (v.V_Relief_Out != -1.0f) speed(relief, "relief valve outlet velocity", v.V_Relief_Out, v.T_Relief_Out);
    speed(stack, "stack velocity", v.V_Stack, v.T_Relief_Out);
  } else {
    check.Velocity("stack velocity", v.V_Stack);
    if (v.V_Relief_Out != -1.0f) check.Velocity("relief valve outlet velocity", v.V_Relief_Out);
    mark(stack);
  }
  if (style == 2 || style == 3) {
    check.Capacity("maximum station capacity", v.Q_Max_Station);
    mark(inter);
  }
  return code;
}

bool All_Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

// Turns any exception into general_error and passes the case's own codes through. The finite test
// runs only on a result of 1, since a failed case may leave its values half filled, and is skipped
// when no function is given.
int Trapped_Case(int general_error, const std::function<int()>& run_case, const std::function<bool()>& finite) {
  int result = 0;
  try {
    result = run_case();
  } catch (...) {
    return general_error;
  }
  // A division by zero or the root of a negative number inside a solver shows as a number
  // that is none; such a run is a calculation error, never a result.
  if (result == 1 && finite && !finite()) return general_error;
  return result;
}


// An unknown style runs nothing and returns 0, which is not a success: success is 1.
int Run_Station_Case(int style, Case_Env& env, Station_Vars& v) {
  if (style < 0 || style > 3) return 0;
  return Trapped_Case(
      style == 1 ? -2 : -10,
      [&] {
        switch (style) {
          case 0: return Calc_Normal(env, v);
          case 1: return Calc_Fail(env, v);
          case 2: return Calc_Max_No_Vel(env, v);
          default: return Calc_Max_Vel(env, v);
        }
      },
      [&] { return Finite(v); });
}

}  // namespace kx
