#include "devices/engine/reg_capacity.h"

#include <cfloat>
#include <cmath>

#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/notices.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/reg_models.h"
#include "devices/engine/reg_table.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/pipe_flow.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr int Table_Code = 9;
// "Ignore Minimum Differential Pressure In Device Calculations".

// Runs the model of an equation code; false when the code has none.
bool Run_Reg_Model(int code, Reg_Model_Args& a) {
  a.Eq_Code = code;
  switch (code) {
    case 0: Calc_Reg_Fisher(a); return true;
    case 1:
    case 2: Calc_Reg_Rockwell(a); return true;
    case 3:
    case 5: Calc_Reg_ISA(a); return true;
    case 4: Calc_Reg_American(a); return true;
    case 6:
    case 17: Calc_Reg_Grove900(a); return true;
    case 7: Calc_Reg_Mooney(a); return true;
    case 8: Calc_Reg_Grove80(a); return true;
    case 10: Calc_Reg_Pietro(a); return true;
    case 11: Calc_Reg_Universal(a); return true;
    case 15: Calc_Reg_Mokveld(a); return true;
    case 16: Calc_Reg_Itron(a); return true;
    case 18: Calc_Reg_Donkin(a); return true;
    default: return false;
  }
}

// The relief-valve codes that the regulator equations serve; an "ISA-S75.01" relief valve is
// calculated with the "American AFV" constants.
bool Run_Relief_Model(int code, Reg_Model_Args& a) {
  switch (code) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 17: return Run_Reg_Model(code, a);
    case 3:
    case 5: return Run_Reg_Model(3, a);
    default: return false;
  }
}

// The flow a model passes at a valve factor and two pressures, with the call's other values
// (its compressibility as the caller gave it), and its regime.
Forward_Point Model_Flow(const Reg_Model_Args& a, float z_in, float vf, float p1, float p2, float* z_out = nullptr) {
  float v = vf, x1 = p1, x2 = p2, z = z_in;
  double q = 0;
  int mode = 0;
  Reg_Model_Args f{"Q", a.Device_Index, v, q, x1, x2, a.P_Base, a.T_Base, a.Gravity, a.T_Flow, a.K_Ratio, z, mode,
                   a.Kind, 0, 0, a.Device_Code, a.Param_1, a.Param_2};
  Run_Reg_Model(a.Eq_Code, f);
  if (z_out) *z_out = z;
  if (!std::isfinite(q)) return {};
  return {true, q, mode};
}

bool Failed(int mode) { return mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max; }

// Holds a model's answer to its own forward equation (Hold_To_Flow); one that no value gives is
// refused with Flow_Over_Capacity: an outlet pressure of 0, an inlet pressure equal to the outlet
// pressure, as the models' own searches leave them. The minimum differential applies to the
// answer afterwards, as the models apply it to theirs.
void Hold_Model(Reg_Model_Args& a, float z_in, float min_diff) {
  const float grove_a = Grove_A_Factor, grove_z = Grove_Z_Factor, grove_y = Grove_Y_Factor;
  const Device_Flow flow = [&](float vf, float p1, float p2) { return Model_Flow(a, z_in, vf, p1, p2); };
  const bool answered = !Failed(a.Flow_Mode);
  const bool held = Hold_To_Flow(a.Solve_For, a.Flow, flow, answered, a.Valve_Factor, a.P1, a.P2, a.Flow_Mode);
  if (held && a.Solve_For != "CG") Model_Flow(a, z_in, a.Valve_Factor, a.P1, a.P2, &a.Z_Flow);
  if (a.Solve_For == "CG") {
    // A refused valve factor (a device that does not open at this drop) stays as refused.
    if (!held && answered) {
      a.Valve_Factor = 0;
      a.Flow_Mode = Flow_Over_Capacity;
    }
  } else if (a.Solve_For == "P2") {
    if (held) {
      cap::Min_Diff_P2(a.P1, a.P2, min_diff);
    } else {
      a.P2 = 0;
      if (a.Flow_Mode != Flow_Over_Critical_Max) a.Flow_Mode = Flow_Over_Capacity;
    }
  } else if (a.Solve_For == "P1") {
    if (!held) {
      a.P1 = a.P2;
      a.Flow_Mode = Flow_Over_Capacity;
    }
    cap::Min_Diff_P1(a.P1, a.P2, min_diff);
  }
  Grove_A_Factor = grove_a;
  Grove_Z_Factor = grove_z;
  Grove_Y_Factor = grove_y;
}

// Runs a model and holds its answer to the flow it was asked for (Hold_Model); a flow it
// solves must be a number and not below 0. False when the code has no model.
template <typename Run>
bool Run_Held(Reg_Model_Args& a, Run run) {
  const bool solve = a.Solve_For == "CG" || a.Solve_For == "P1" || a.Solve_For == "P2";
  if (!solve || !(a.Flow > 0)) {
    if (!run(a)) return false;
    if (a.Solve_For == "Q" && !(a.Flow >= 0)) throw Engineering_Fault("no flow");
    return true;
  }
  const float z_in = a.Z_Flow;
  const float min_diff = a.Min_Diff;
  a.Min_Diff = 0;
  const bool ran = run(a);
  a.Min_Diff = min_diff;
  if (!ran) return false;
  Hold_Model(a, z_in, min_diff);
  return true;
}

bool Has_Name(const Fixed_Text<40>& name) {
  std::string text = name.Value();
  return !Trim_Null(text).empty();
}

}  // namespace

namespace {

// Both kinds' records give it in their own pressure unit.
float Record_Min_Differential(const auto& record, const Run_Switches& run) {
  if (run.ignore_min_differential) return 0;
  return cap::Sgl(static_cast<double>(record.min_differential) * Get_Unit_Factor("PUS", record.p_units.Value()));
}

}  // namespace

float Min_Differential(const Reg_Record& record, const Run_Switches& run) { return Record_Min_Differential(record, run); }
float Min_Differential(const Relief_Record& record, const Run_Switches& run) {
  return Record_Min_Differential(record, run);
}

int Calc_Reg_Capacity(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow,
                      float& P1, float& P2, float P_Atm, float P_Base, float T_Base, float Gravity,
                      float T_Flow, float K_Ratio, float& Z_Flow, int& Flow_Mode, int Device_Kind,
                      int Ignore_Min_Diff) {
  const bool relief = Device_Kind == Device_Relief;
  // A row the table does not hold is no device (the index comes from a code lookup).
  const int rows = static_cast<int>(relief ? Relief_Table().size() : Regulator_Table().size());
  if (Device_Index < 1 || Device_Index >= rows) return Calc_No_Device;
  if (!(Valve_Factor > 0) && Solve_For != "CG") return Calc_Bad_Valve_Factor;
  if (Flow < 0 && Solve_For != "Q") return Calc_Bad_Flow;
  if (!(P1 > 0) && Solve_For != "P1") return Calc_Bad_Pressure;
  if (P1 < P2 && Solve_For != "P1" && Solve_For != "P2") return Calc_Bad_Pressure;
  if (!(T_Flow > 0)) return Calc_Bad_Temperature;
  // Base conditions and the atmosphere are absolute: no device runs at or below 0.
  if (!(P_Base > 0) || P_Atm < 0) return Calc_Bad_Pressure;
  if (!(T_Base > 0)) return Calc_Bad_Temperature;

  Run_Switches switches;
  switches.ignore_min_differential = Ignore_Min_Diff != 0;
  const float min_diff = relief ? Min_Differential(Relief_Table()[Device_Index], switches)
                                : Min_Differential(Regulator_Table()[Device_Index], switches);

  Reg_Model_Args a{Solve_For, Device_Index, Valve_Factor, Flow, P1, P2, P_Base, T_Base, Gravity, T_Flow,
                   K_Ratio, Z_Flow, Flow_Mode, Device_Kind, min_diff, 0, {}, 0, 0};

  if (relief) {
    const Relief_Record& r = Relief_Table()[Device_Index];
    a.Device_Code = r.code.Value();
    a.Param_1 = r.p1;
    a.Param_2 = r.p2;
    return Run_Held(a, [&](Reg_Model_Args& m) { return Run_Relief_Model(r.equation, m); }) ? Calc_Done
                                                                                           : Calc_Not_Done;
  }

  const Reg_Record& r = Regulator_Table()[Device_Index];
  if ((Solve_For == "CG" || Solve_For == "Q") &&
      cap::Sgl(std::fabs(static_cast<double>(P1) - P2)) < min_diff)
    return Calc_Below_Min_Diff;
  const bool failed_set = Device_Kind == Device_Failed_Open;
  const int control_code = r.control_eq;
  const int failed_code = r.failed_eq;
  const int own_code = failed_set ? failed_code : control_code;
  const bool table = Has_Name(failed_set ? r.failed_table : r.control_table);
  a.Device_Code = r.code.Value();
  a.Param_1 = failed_set ? r.failed_p1 : r.control_p1;
  a.Param_2 = failed_set ? r.failed_p2 : r.control_p2;

  auto own_model = [&](Reg_Model_Args& m) { return Run_Reg_Model(own_code, m); };
  if (!table && own_code != Table_Code) return Run_Held(a, own_model) ? Calc_Done : Calc_Not_Done;

  Calc_Reg_Table(Solve_For, Device_Index, Valve_Factor, Flow, P1, P2, P_Atm, P_Base, T_Base, Gravity, T_Flow,
                 Flow_Mode, Device_Kind);
  if (Flow_Mode >= Flow_Table) return Calc_Done;
  int result = Flow_Mode;
  if (result != Calc_Table_Out_Of_Range && result != Calc_Table_No_Factor) return result;
  // The table did not serve: the record's own equation takes over.
  if (own_code != Table_Code) return Run_Held(a, own_model) ? Calc_Done_By_Equation : Calc_Not_Done;
  if (!failed_set && failed_code != Table_Code) {
    // Still with the control parameters; the table's failure code stays the result.
    if (!Run_Held(a, [&](Reg_Model_Args& m) { return Run_Reg_Model(failed_code, m); })) return Calc_Not_Done;
  }
  return result;
}

int Calc_Reg_Max_Capacity(Calc_Dialogue& dialogue, const Run_Switches& run, float Supply_Pressure, float Outlet_Pressure, float P_Atm, int Device_Index,
                          float Valve_Factor, double& Flow, float T_Flow, const Gas_Record& Gas,
                          float& Z_Flow, int Pipe_Eq_Code, float Pipe_Diameter, float Pipe_Length,
                          float Pipe_Efficiency, float Pipe_Roughness, float Elevation) {
  // The regulator solved at flow q from inlet pressure p1 (psia); its result code.
  auto regulator = [&](std::string_view key, double& q, float p1, float& p2) {
    float vf = Valve_Factor;
    float z = 1;
    int mode = 0;
    return Calc_Reg_Capacity(key, Device_Index, vf, q, p1, p2, P_Atm, Gas.Base_Pressure, Gas.Base_Temperature,
                             Gas.Specific_Gravity, T_Flow, Gas.Specific_Heat_Ratio, z, mode, Device_Regulator,
                             run.ignore_min_differential);
  };

  Z_Flow = 1;
  double q0 = 0;
  {
    float p2 = Outlet_Pressure + P_Atm;
    regulator("Q", q0, Supply_Pressure + P_Atm, p2);
  }
  if (q0 == 0) {
    dialogue.Tell(Error_Warning_Request("Unable To Calculate Maximum Regulator Capacity..."));
    Flow = 0;
    return -1;
  }

  Flow = 0;
  Busy_Guard busy;
  auto fail = [&] {
    dialogue.Tell(Error_Request("Error Calculating Regulator Values..."));
    Flow = 0;
    return -3;
  };
  // 0 the sample holds, 1 it fails, -1 a calculation failed.
  auto holds = [&](double q) {
    float inlet = Supply_Pressure;
    if (Pipe_Diameter != 0) {
      Pipe_Flow_Args pipe;
      pipe.Sonic_Limit = run.sonic_limit;
      pipe.Eq_Code = Pipe_Eq_Code;
      pipe.Unknown = "P2";
      pipe.D = Pipe_Diameter;
      pipe.L = Pipe_Length;
      pipe.E = Pipe_Efficiency;
      pipe.R = Pipe_Roughness;
      pipe.Q = q;
      pipe.P1 = Supply_Pressure;
      pipe.P2 = Outlet_Pressure;
      pipe.Elev_In = pipe.Elev_Out = Elevation;
      pipe.Pb = Gas.Base_Pressure;
      pipe.Tb = Gas.Base_Temperature;
      pipe.T = T_Flow;
      pipe.G = Gas.Specific_Gravity;
      pipe.Visc = Gas.Viscosity;
      pipe.K = Gas.Specific_Heat_Ratio;
      pipe.Patm_In = pipe.Patm_Out = P_Atm;
      pipe.Z = 1;
      pipe.Thermal = 0;
      pipe.Velocity = 0;
      pipe.T_In = pipe.T_Out = T_Flow;
      if (Calc_Pipe_Flow(pipe) != 0) return -1;
      // No outlet pressure: the pipe cannot carry this flow.
      if (pipe.P2 == No_Solution) return 1;
      inlet = static_cast<float>(pipe.P2);
    }
    if (inlet < Outlet_Pressure) return 1;
    double sample = q;
    float p2 = Outlet_Pressure + P_Atm;
    if (regulator("P2", sample, inlet + P_Atm, p2) < 1) return -1;
    return p2 - P_Atm < Outlet_Pressure ? 1 : 0;
  };

  double lo = 0.1;
  double hi = q0;
  bool final_pass = false;
  // Each pass narrows the bracket tenfold; the bound only guards against a bracket that no
  // longer shrinks.
  for (int pass = 0; pass < 1000; ++pass) {
    const double step = (hi - lo) / 10;
    double q = lo;
    int failed_at = -1;
    for (int i = 0; i <= 10; ++i) {
      q = lo + i * step;
      Flow = q;
      if (!(q > 0)) continue;
      const int state = holds(q);
      if (state < 0) return fail();
      if (state == 1) {
        failed_at = i;
        break;
      }
      if (final_pass) return 0;
    }
    if (final_pass && failed_at < 0) return 0;
    lo = q - step;
    if (lo < 0 || failed_at == 0) lo = 0;
    if (static_cast<float>(step) < Tol_Flow) {
      final_pass = true;
      hi = q - step;
    } else {
      hi = q;
    }
  }
  return fail();
}

}  // namespace kx
