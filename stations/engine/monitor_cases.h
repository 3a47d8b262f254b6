// The cases of the regulator and monitor station: two regulators in series between supply,
// intermediate, downstream and outlet piping, one controlling the pressure at the end of the
// downstream piping (the sensing point) while the other monitors. Each case reads the station
// through six gatherers, in a fixed order, then walks it (normal operation, the controlling
// regulator failed wide open, maximum station capacity without and with the velocity limit)
// and hands everything back through one record of 29 values.
//
// Units as in station_cases.h: gauge psi, standard cubic feet per hour, degrees Rankine,
// inches, feet, ft/s; compressibility 1 throughout.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_state.h"
#include "stations/engine/stepped_search.h"

namespace kx::monitor {

// A pressure and a temperature a case did not reach keep these; the screen leaves their boxes
// as they were cleared.
inline constexpr float Pressure_Preset = -99.0f;
inline constexpr float Temperature_Preset = -999.0f;
// A required valve factor the regulator solve could not give (its boxes stay empty).
inline constexpr float No_Factor = -1.0f;
// The settling repetitions of the normal and failed cases give up after this many passes.
inline constexpr int Repetition_Limit = 100;

// A velocity the case did not work out (it never reached the finish, or the section has no
// pipe): its box stays empty. A regulator without an outlet diameter has -1 ("*N/C*").
inline constexpr float Velocity_Preset = -99.0f;

inline bool Calculated(float value, float preset) { return value != preset; }

// The case-argument record, in the order the cases have always taken it.
struct Case_Args {
  int Monitor_Config = -1;  // 0 upstream passive monitor, 1 downstream passive monitor, 2 upstream working monitor
  float P1 = 0;             // station inlet
  float Up_Set_P = 0, Dn_Set_P = 0;
  // 2 supply outlet, 3 upstream regulator outlet, 4 intermediate outlet, 5 downstream regulator
  // outlet, 6 the sensing point, 7 station outlet.
  float P2 = Pressure_Preset, P3 = Pressure_Preset, P4 = Pressure_Preset, P5 = Pressure_Preset,
        P6 = Pressure_Preset, P7 = Pressure_Preset;
  double Q_Out = 0, Q_Required = 0;
  float Up_Min_DP = 0, Dn_Min_DP = 0;  // as the walk uses them (0.0001 psi less than the record's)
  float Up_Cg = 0, Dn_Cg = 0;          // rated factors; the controlling regulator's required factor
  int Up_Flow_Mode = 0, Dn_Flow_Mode = 0;
  float V_Supply = Velocity_Preset, V_Inter = Velocity_Preset, V_Down = Velocity_Preset,
        V_Outlet = Velocity_Preset;
  float V_Up_Reg = Velocity_Preset, V_Dn_Reg = Velocity_Preset;  // -1: the regulator has no outlet diameter
  float T1 = Temperature_Preset, T3 = Temperature_Preset, T5 = Temperature_Preset;
  int Allow_Empty = 0;
  int Min_Diff_Location = 0;  // 0 the upstream differential across its own regulator, 1 across both
  // The capacity styles' capacity as the search found it (cfh), which Q_Out shows cut to its
  // box: what the required flow is judged against, the same in every flow unit.
  double Q_Capacity_Found = 0;
};

// One regulator as the gatherers read it.
struct Station_Regulator {
  int row = 0;
  int control_eq = 0;
  float cg = 0;      // rated valve factor
  float min_dp = 0;  // psi, 0 with the preference that ignores it
  float set_p = 0;   // psig
  float outlet_dia = 0;      // inches, a negative record value taken as 0
  float outlet_dia_raw = 0;  // inches, as the record gives it
};

// What the six gatherers read of the screen, in base units.
struct Monitor_Station {
  Station_Section supply, inter, down, outlet;  // the outlet with the downstream equation and efficiency
  float elevation = 0;
  float t_flow = 0;  // R
  float patm = 0;    // psia
  float eff_factor = 1;
  Station_Regulator up, dn;
  double q_required = 0;
};

// The monitor station's context: the screen's snapshot besides the gas, questions and solvers.
// Station_Patm is what Get_Supply_Data found (the screen keeps it for its reports).
struct Monitor_Env : Case_Context {
  Monitor_Env(const Calc_Snapshot& snapshot, const Gas_Record& g, Calc_Dialogue& d, Station_Solvers& s, bool sonic)
      : Case_Context(g, d, s, sonic), in(snapshot) {}
  const Calc_Snapshot& in;
  float Station_Patm = 0;
};

// The six gatherers, each 1 to go on, -99 when it has told the user (or the user declined an
// empty list) or its own code for a fault while reading (-98 supply ... -93 outlet).
class Gatherers : public Station_Case {
 public:
  Gatherers(Monitor_Env& env, Monitor_Station& station);
  int Get_Supply_Data();
  int Get_Up_Reg(int monitor_config);
  int Get_Int_Data();
  int Get_Dn_Reg();
  int Get_Dn_Pipe();
  int Get_Out_Pipe();

 private:
  int Section_Checks(const Station_Section& s, const char* section, const char* diameter, const char* length,
                     const char* efficiency, int comp, int efficiency_dat, int tab);
  int Regulator(Station_Regulator& r, int list, int set_dat, const char* size_type, const char* set_pressure, int tab);

  Monitor_Env& env_;
  Monitor_Station& st_;
};

// The capacity searches' policy: from 0 to `high` (1,000,000,000 over the supply and the
// upstream regulator or the downstream-controlled station, 9,999,999,999 otherwise), samples of
// 0 skipped, a pass ending at its first failing sample, then one final pass below Tol_Flow
// (0.5 Cfh) of step, whatever flow unit the capacity is shown in; keep_high:
// a bracket floored at 0 keeps its failing sample as its top (the search over the supply and
// the working monitor).
Search_Policy Capacity_Search(double high, bool keep_high);

// The cases; each traps its own faults into -1, a success whose values are not all finite
// numbers included.
int Calc_Normal(Monitor_Env& env, Case_Args& a);
int Calc_Fail(Monitor_Env& env, Case_Args& a);
int Calc_Max_No_Vel(Monitor_Env& env, Case_Args& a);
int Calc_Max_Vel(Monitor_Env& env, Case_Args& a);

// The case of the calculation style (0 normal, 1 failed, 2 and 3 maximum capacity without and
// with the velocity limit); 0 for any other style (no case runs).
int Run_Case(int calc_style, Monitor_Env& env, Case_Args& a);
bool All_Finite(const Case_Args& a);

// The state a case reached, point by point, into the shared check: every pressure it worked
// out (absolute above 0), no rise from the inlet through each regulator and section to the
// outlet, a delivery at or above the atmosphere, the flow, every temperature within the gas
// methods' range and every velocity it shows no faster than sound at its temperature. The tab
// (1 Supply ... 6 Outlet) of the first point that is not possible, 0 when the state is; and
// the message of a fault that is no want of capacity (a temperature the methods do not cover),
// nullptr for the part's own.
struct State_Fault {
  int tab = 0;
  const char* message = nullptr;
};
State_Fault Record_State(const Case_Args& a, float patm, const Gas_Record& gas, Station_State_Check& check);
// A walk that stopped at a failure code may have left pressures it needed but never reached
// (an inlet above the supply, an outlet at or below the atmosphere, a set point it never got
// to): only the points the station reached from its inlet, one after the other, are kept, with
// the temperatures of the regulator outlets among them; the rest are cleared, so that only
// what the station reached is shown.
void Clear_Unreached(Case_Args& a, float patm);

}  // namespace kx::monitor
