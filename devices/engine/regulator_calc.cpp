#include "devices/engine/regulator_calc.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/reg_models.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

const Reg_Record* Row_Of(int row) {
  const auto& table = Regulator_Table();
  if (row < 0 || row >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(row)];
}

std::string Plain(const auto& fixed) { return fixed.Value(); }

float Record_Pressure_Factor(const Reg_Record& r) { return Get_Unit_Factor("PUS", Plain(r.p_units)); }

float Atmosphere_Of(const Calc_Snapshot& in, const Gas_Record& gas) {
  using namespace reg;
  return Site_Atmosphere(in, gas.Patm_Method, Elevation);
}

const char* Flow_Mode_Text(int mode) {
  switch (mode) {
    case -1: return "*Not Calculated*";
    case 0: return "N/A";
    case 4: return nullptr;  // no regulator equation sets it
    default: return Device_Flow_Mode_Text(mode);
  }
}

Result_Color Color_Of(Color_Value c) { return c == Color_Red ? Result_Color::Red : Result_Color::Normal; }

// Droop bases: gauge percent, absolute percent, a pressure.
enum class Droop_Basis { Gauge_Percent, Abs_Percent, Pressure };

struct Set_Point_Droop {
  Droop_Basis basis = Droop_Basis::Gauge_Percent;
  float d = 0;
};

Set_Point_Droop Droop_Of(const Calc_Snapshot& in) {
  using namespace reg;
  const std::string unit = Upper_Case(in.Unit(Droop));
  Set_Point_Droop out;
  float factor = 0.01f;
  if (unit == "PERCENT") {
    out.basis = Droop_Basis::Gauge_Percent;
  } else if (unit == "PERCENT (ABS)") {
    out.basis = Droop_Basis::Abs_Percent;
  } else {
    out.basis = Droop_Basis::Pressure;
    factor = in.Factor("PUS", Droop);
  }
  out.d = cap::Sgl(Text_To_Value(in.Text(Role::DAT_LST, Droop)) * factor);
  return out;
}

// The velocity at the outlet: "*N/C*" without an outlet diameter, red above the normal limit.
void Show_Velocity(Calc_Outcome& out, const Calc_Snapshot& in, const Reg_Record& r, double q, float p2_abs,
                   float t_out, const Gas_Record& gas) {
  using namespace reg;
  if (r.outlet_dia == 0) {
    out.Show(Dat(Velocity), "*N/C*");
    return;
  }
  const float d = r.outlet_dia * Get_Unit_Factor("DUS", Plain(r.ds_units));
  const float k = gas.Specific_Heat_Ratio, sg = gas.Specific_Gravity;
  const float sonic = Calc_Sonic_Velocity(k, t_out, sg);
  const float v = Calc_Gas_Velocity_Limited(q, d, gas.Base_Pressure, p2_abs, t_out, gas.Base_Temperature, 1.0f,
                                            1.0f, sonic);
  const float limit = Get_Velocity_Limit(k, t_out, sg, 0, 0);
  out.Show_Value(Velocity, cap::Div(v, in.Factor("VELUS", Velocity)), in.Decimals(Velocity), "", Color_Of(Limit_Color(v, limit, 0)));
}

std::string Dot_Number(double value, int decimals) {
  // The locale's decimal symbol would split a field of the comma-separated file.
  std::string s = Format_Value(value, decimals);
  const std::string& sym = Decimal_Symbol();
  if (sym.size() == 1 && sym[0] != '.') std::replace(s.begin(), s.end(), sym[0], '.');
  return s;
}

// The shortest text of a Single, up to seven significant digits, "." as the decimal point.
std::string General_Single(float value) {
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}

// A range typed in another unit than psi, 68.9476 to 206.843 kPa by 68.9476, ends a hair short
// of its last step once in psi and single precision: an end within a thousandth of a step is
// reached, so that the table holds the same rows in every unit.
constexpr double Sweep_End_Slack = 1e-3;

// The number of values a sweep loop takes, as far as the limit; -1 for a loop that never ends.
long Loop_Count(float lo, float hi, float inc, long limit) {
  if (inc >= 0 ? lo > hi : lo < hi) return 0;
  if (inc == 0) return -1;
  const double n = std::floor((double(hi) - lo) / inc + Sweep_End_Slack) + 1;
  if (!(n < double(limit) + 1)) return limit + 1;
  // A step too small to move a Single never ends either.
  if (cap::Sgl(double(lo) + inc) == lo) return -1;
  return static_cast<long>(n);
}

bool Loop_On(float value, float hi, float inc) {
  const double end = double(hi) + Sweep_End_Slack * inc;
  return inc >= 0 ? !(value > end) : !(value < end);
}

}  // namespace

Reg_Result_Message Reg_Result_Text(int result, int row) {
  using namespace reg;
  switch (result) {
    case Calc_Done:
    case Calc_Done_By_Equation: return {};
    case Calc_Bad_Valve_Factor: return {"Unacceptable Valve Factor...", Required_Factor};
    case Calc_Bad_Flow: return {"Unacceptable Flow Rate...", Flow};
    case Calc_Bad_Pressure: return {"Unacceptable Pressure Value...", Inlet_Pressure};
    case Calc_Bad_Temperature: return {"Unacceptable Flowing Temperature Value...", Temperature};
    case Calc_Below_Min_Diff: {
      const Reg_Record* r = Row_Of(row);
      const float md = r ? r->min_differential : 0;
      const std::string unit = r ? Plain(r->p_units) : std::string();
      return {"Unacceptable Pressure Differential. This Regulator Requires A Minimum Differential Of " +
                  Format_Value(md, 3) + " " + unit + "...",
              Inlet_Pressure};
    }
    case Calc_Table_Out_Of_Range:
      return {"Unable To Calculate. The Entered Values Are Outside The Range Of Values Included In The Assigned "
              "Sizing Table...",
              -1};
    case Calc_Table_Missing: return {"Unable To Calculate. The Assigned Sizing Table Was Not Found...", -1};
    default:
      // Not calculated, no row, an unknown key or a quantity the table cannot give: nothing
      // usable came back, whatever the solved argument now holds.
      return {"Error Calculating Regulator Values...", -1};
  }
}

Reg_Conditions Reg_Calc_Vars(const Calc_Snapshot& in, const Gas_Record& gas) {
  using namespace reg;
  Reg_Conditions c;
  c.p1 = in.Single_Value(Inlet_Pressure) * in.Factor("PUS", Inlet_Pressure);
  c.p2 = in.Single_Value(Outlet_Pressure) * in.Factor("PUS", Outlet_Pressure);
  c.t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  c.patm = Atmosphere_Of(in, gas);
  c.p1 += c.patm;
  c.p2 += c.patm;
  c.switches = in.switches;
  return c;
}

Reg_Run Run_Regulator(const Calc_Snapshot& in, const Reg_Choices& ch, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace reg;
  Reg_Run out;
  const int row = ch.row;
  const Reg_Record* rec = Row_Of(row);
  if (row < 0 || !rec) {
    out.Refuse("Invalid Size/Type Code. Select Another And Retry...", Control_Ref{Role::DAT_LST, Regulator});
    return out;
  }
  const float min_diff = Min_Differential(*rec, in.switches);
  const float rated = static_cast<float>(Text_To_Value(in.Text(Role::DAT, Rated_Factor)));
  float vf = ch.valve_factor_enabled ? in.Single_Value(Required_Factor) : 0.1f;
  const int kind = ch.normal ? Device_Regulator : Device_Failed_Open;
  const float fq = in.Factor("QUS", Flow), f1 = in.Factor("PUS", Inlet_Pressure), f2 = in.Factor("PUS", Outlet_Pressure);
  double q = double(in.Single_Value(Flow)) * fq;
  float p1 = in.Single_Value(Inlet_Pressure) * f1;
  float p2 = in.Single_Value(Outlet_Pressure) * f2;
  float ps = in.Single_Value(Set_Pressure) * f2;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float pa = Atmosphere_Of(in, gas);
  out.Atm_Pressure = pa;
  const Set_Point_Droop droop = Droop_Of(in);
  const float d = droop.d;
  if (ch.normal) {
    if (ch.pressure_calc_index == Outlet_Pressure) {
      switch (droop.basis) {
        case Droop_Basis::Gauge_Percent: p2 = cap::Sgl((1 - d) * double(ps)); break;
        case Droop_Basis::Abs_Percent: p2 = cap::Sgl((double(ps) + pa) * (1 - d) - pa); break;
        case Droop_Basis::Pressure: p2 = ps - d; break;
      }
    } else if (ch.pressure_calc_index == Set_Pressure) {
      switch (droop.basis) {
        case Droop_Basis::Gauge_Percent: ps = cap::Sgl(cap::Div(p2, 1 - double(d))); break;
        case Droop_Basis::Abs_Percent: ps = cap::Sgl(cap::Div(double(p2) + pa, 1 - double(d)) - pa); break;
        case Droop_Basis::Pressure: ps = p2 + d; break;
      }
    }
  }
  // An atmosphere so large that the drop vanishes beside it leaves no drop to work with.
  const bool drop_lost = p1 > p2 && !(p1 + pa > p2 + pa);
  p1 += pa;
  p2 += pa;
  const char* solved = nullptr;
  switch (in.solve_for) {
    case Outlet_Calc: solved = "P2"; break;
    case Required_Factor: solved = "CG"; break;
    case Flow: solved = "Q"; break;
    case Inlet_Pressure: solved = "P1"; break;
  }
  if (!solved) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  const std::string key = solved;
  if (const std::string fault = Gas_Record_Fault(gas, false); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (key != "CG" && !(vf > 0)) return out.Refuse("Unacceptable Valve Factor / Area Value...", Dat(Required_Factor)), out;
  if (key != "Q" && !(q > 0)) return out.Refuse("Unacceptable Flow Rate Value...", Dat(Flow)), out;
  if (key != "P1" && !(p1 > 0)) return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure)), out;
  if (key != "P2" && !(p2 > 0)) return out.Refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure)), out;
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;
  if (drop_lost && (key == "Q" || key == "CG")) throw Calc_Fault{};
  float z = 1.0f;
  int mode = -1;
  const int result = Calc_Reg_Capacity(key, row, vf, q, p1, p2, pa, gas.Base_Pressure, gas.Base_Temperature,
                                       gas.Specific_Gravity, t, gas.Specific_Heat_Ratio, z, mode, kind,
                                       in.switches.ignore_min_differential);
  if (result == Calc_Done_By_Equation && in.report) dialogue.Tell({Reg_Table_Fallback_Warning, Title_Warning, Msg_Icon::Warning});
  if (result != Calc_Done && result != Calc_Done_By_Equation) {
    const Reg_Result_Message m = Reg_Result_Text(result, row);
    out.Refuse(m.text, m.focus >= 0 ? std::optional<Control_Ref>(Dat(m.focus)) : std::nullopt);
    return out;
  }
  const float t_out = t + Calc_Device_Temp_Change(p1, p2, pa, pa, in.switches.ignore_device_temperature);
  // The drop comes from the pressure given, or from the flow where a pressure is solved for.
  if (!(t_out > 0))
    return out.Refuse(Cooled_Below_Absolute_Zero, Dat(key == "P1" || key == "P2" ? Flow : Inlet_Pressure)), out;
  // A status of over capacity is no answer: the solved field says so, whatever value the
  // equation left in it.
  const bool no_answer = mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max;
  if (key == "CG") {
    if (no_answer)
      out.Show(Dat(Required_Factor), "Error");
    else
      out.Show(Dat(Required_Factor), Positive_Result_Text(vf, in.Decimals(Required_Factor)));
  } else if (key == "Q") {
    // A regulator that stays shut passes no flow at all; any other flow too small to show is
    // no answer (a factor or a condition far outside what a regulator sees).
    out.Show(Dat(Flow), q == 0 ? Format_Value(0, in.Decimals(Flow)) : Positive_Result_Text(q / fq, in.Decimals(Flow)));
  } else if (key == "P1") {
    if (p1 > 0 && !no_answer)
      out.Show_Value(Inlet_Pressure, cap::Div(double(p1) - pa, f1), in.Decimals(Inlet_Pressure));
    else
      out.Show(Dat(Inlet_Pressure), "Error");
  } else {
    if (p2 > 0 && !no_answer) {
      out.Show_Value(Outlet_Pressure, cap::Div(double(p2) - pa, f2), in.Decimals(Outlet_Pressure));
      if (!ch.normal) {
        out.Show(Dat(Set_Pressure), "N/C");
      } else {
        double set = 0;
        switch (droop.basis) {
          case Droop_Basis::Gauge_Percent: set = cap::Div(double(p2) - pa, 1 - double(d)); break;
          case Droop_Basis::Abs_Percent: set = cap::Div(p2, 1 - double(d)) - pa; break;
          case Droop_Basis::Pressure: set = double(p2) + d - pa; break;
        }
        out.Show_Value(Set_Pressure, cap::Div(cap::Sgl(set), f2), in.Decimals(Set_Pressure));
      }
    } else {
      out.Show(Dat(Outlet_Pressure), "Error");
      out.Show(Dat(Set_Pressure), "Error");
    }
  }
  if (key != "P2") {
    if (ch.pressure_calc_index == Outlet_Pressure)
      out.Show_Value(Outlet_Pressure, cap::Div(double(p2) - pa, f2), in.Decimals(Outlet_Pressure));
    else if (ch.pressure_calc_index == Set_Pressure)
      out.Show_Value(Set_Pressure, cap::Div(ps, f2), in.Decimals(Set_Pressure));
  }
  const std::string& t_unit = in.Unit(Temperature);
  out.Show_Value(Outlet_Temperature, Convert_Temp("R", t_unit, t_out), in.Decimals(Outlet_Temperature), t_unit);
  const float dp = p1 - p2;
  out.Show_Value(Pressure_Drop, cap::Div(dp, f1), in.Decimals(Pressure_Drop), Gauge_Unit_Label(in.Unit(Inlet_Pressure)),
                 Color_Of(Limit_Color(min_diff, dp, 0)));
  if (rated > 0)
    out.Show({Role::DAT, Factor_Ratio}, Result_Value_Text(double(vf) / rated * 100, in.Decimals(Factor_Ratio)) + "%");
  else
    out.Show(Dat(Factor_Ratio), "N/A");
  if (const char* m = Flow_Mode_Text(mode)) out.Show(Dat(Flow_Mode_Result), m);
  // An outlet pressure that is no answer (a flow over the regulator's capacity) leaves no
  // outlet velocity either: at 0 psia it would be the velocity search's bound.
  if (key == "P2" && rec->outlet_dia != 0 && !(p2 > 0 && !no_answer))
    out.Show(Dat(Velocity), "Error");
  else
    Show_Velocity(out, in, *rec, q, p2, t_out, gas);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Sweep_Run Run_Reg_Sweep(const Calc_Snapshot& in, const Reg_Choices& ch, const Gas_Record& gas, Calc_Dialogue& dialogue,
                        const std::string& csv_path) {
  using namespace reg;
  Sweep_Run out;
  const int row = ch.row;
  const Reg_Record* rec = Row_Of(row);
  if (row < 0 || !rec) {
    out.Refuse("Invalid Size/Type Code. Select Another And Retry...", Control_Ref{Role::DAT_LST, Regulator});
    return out;
  }
  const float rated = static_cast<float>(Text_To_Value(in.Text(Role::DAT, Rated_Factor)));
  float vf = ch.valve_factor_enabled ? in.Single_Value(Required_Factor) : 0.1f;
  const int kind = ch.normal ? Device_Regulator : Device_Failed_Open;
  const float fq = in.Factor("QUS", Flow), f1 = in.Factor("PUS", Inlet_Pressure), f2 = in.Factor("PUS", Outlet_Pressure);
  double q = double(in.Single_Value(Flow)) * fq;
  const float p1_min = in.Single_Value(Inlet_Pressure) * f1, p1_max = in.Single_Value(Max_Inlet_Pressure) * f1,
              p1_inc = in.Single_Value(Inlet_Increment) * f1;
  const float p2_min = in.Single_Value(Outlet_Pressure) * f2, p2_max = in.Single_Value(Max_Outlet_Pressure) * f2, p2_inc = in.Single_Value(Outlet_Increment) * f2;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float r = Min_Differential(*rec, in.switches);
  const float pa = Atmosphere_Of(in, gas);
  out.Atm_Pressure = pa;
  if (const std::string fault = Gas_Record_Fault(gas, false); !fault.empty()) return out.Refuse(fault), out;
  if (!(vf > 0)) return out.Refuse("Unacceptable Valve Factor / Area Value...", Dat(Required_Factor)), out;
  if (!(p1_min + pa > 0)) return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure)), out;
  if (!(p2_min + pa > 0)) return out.Refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure)), out;
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;
  // A zero increment never ends and a tiny one makes a file no one can open: refused before
  // the old table is replaced.
  const long n1 = Loop_Count(p1_min, p1_max, p1_inc, Sweep_Point_Limit);
  const long n2 = Loop_Count(p2_min, p2_max, p2_inc, Sweep_Point_Limit);
  if (n1 < 0 || (n1 > 0 && n2 < 0)) return out.Refuse(Sweep_Too_Many_Points, Dat(n1 < 0 ? Inlet_Increment : Outlet_Increment)), out;
  if (double(n1) * n2 > Sweep_Point_Limit) return out.Refuse(Sweep_Too_Many_Points, Dat(n1 > n2 ? Inlet_Increment : Outlet_Increment)), out;

  const int equation = ch.normal ? rec->control_eq : rec->failed_eq;
  const bool grove = equation == 6 || equation == 17;
  std::string code = in.Text(Role::DAT_LST, Regulator);
  std::string csv = "Capacity Table For: " + Trim_Null(code) + "\r\n\r\n";
  csv += "P1 (" + in.Unit(Inlet_Pressure) + "),P2(" + in.Unit(Outlet_Pressure) + "),Q (" + in.Unit(Flow) + "),A Factor,Z Factor,Y Factor,Q/A\r\n";
  // The table is written again at every calculation: replaced in one step, without waiting for
  // the disk to flush it, which took longer than the whole calculation.
  auto finish = [&]() {
    if (!Write_Scratch_File(csv_path, csv)) throw Calc_Fault{};
  };
  const int dec3 = in.Decimals(Inlet_Pressure), dec2 = in.Decimals(Flow);
  const std::string& t_unit = in.Unit(Temperature);
  // The fields show the table's last point, worked out once after the table. The flow is still
  // shown at every point, so that a flow no field can show ends the run in the calculation
  // error at whichever point it comes.
  struct Point {
    float p1 = 0, p2 = 0, t2 = 0;
    double q = 0;
    int mode = -1;
  } last;
  auto add = [&csv](const std::string& text) {
    csv += text;
    csv += ',';
  };
  for (float p1 = p1_min; Loop_On(p1, p1_max, p1_inc); p1 = cap::Sgl(double(p1) + p1_inc)) {
    for (float p2 = p2_min; Loop_On(p2, p2_max, p2_inc); p2 = cap::Sgl(double(p2) + p2_inc)) {
      if (cap::Sgl(double(p1) - r) < p2) continue;
      int mode = -1;
      bool not_available = false;
      float z = 1.0f, a1 = p1 + pa, a2 = p2 + pa;
      const int result = Calc_Reg_Capacity("Q", row, vf, q, a1, a2, pa, gas.Base_Pressure, gas.Base_Temperature,
                                           gas.Specific_Gravity, t, gas.Specific_Heat_Ratio, z, mode, kind,
                                           in.switches.ignore_min_differential);
      if (result == Calc_Done_By_Equation) {
        dialogue.Tell({Reg_Table_Fallback_Warning, Title_Warning, Msg_Icon::Warning});
      } else if (result == Calc_Below_Min_Diff) {
        not_available = true;
      } else if (result != Calc_Done) {
        const Reg_Result_Message m = Reg_Result_Text(result, row);
        finish();
        out.Refuse(m.text, m.focus >= 0 ? std::optional<Control_Ref>(Dat(m.focus)) : std::nullopt);
        return out;
      }
      const float t2 =
          t + Calc_Device_Temp_Change(p1 + pa, p2 + pa, pa, pa, in.switches.ignore_device_temperature);
      if (!(t2 > 0)) {
        finish();
        out.Refuse(Cooled_Below_Absolute_Zero, Dat(Max_Inlet_Pressure));
        return out;
      }
      out.results.clear();
      out.Show_Value(Flow, q / fq, dec2);
      add(Dot_Number(cap::Div(p1, f1), dec3));
      add(Dot_Number(cap::Div(p2, f2), dec3));
      add(not_available ? std::string("N/A") : Dot_Number(q / fq, dec2));
      if (grove) {
        add(General_Single(Grove_A_Factor));
        add(General_Single(Grove_Z_Factor));
        add(General_Single(Grove_Y_Factor));
        csv += Grove_A_Factor == 0 ? std::string("N/A") : Dot_Number(std::round(q / Grove_A_Factor / 1000), 0);
      } else {
        csv += "N/A,N/A,N/A,N/A";  // these columns belong to the Grove equations alone
      }
      csv += "\r\n";
      ++out.lines;
      last = {p1, p2, t2, q, mode};
    }
  }
  // Ranges that hold no point work out no flow: the field says so rather than keep a flow of
  // an earlier run, which a switched unit would relabel.
  if (out.lines == 0) out.Show(Dat(Flow), "N/A");
  if (out.lines > 0) {
    out.Show_Value(Outlet_Temperature, Convert_Temp("R", t_unit, last.t2), in.Decimals(Outlet_Temperature), t_unit);
    out.Show_Value(Pressure_Drop, cap::Div(double(last.p1) - last.p2, f1), in.Decimals(Pressure_Drop), Gauge_Unit_Label(in.Unit(Inlet_Pressure)));
    if (rated > 0)
      out.Show(Dat(Factor_Ratio), Result_Value_Text(double(vf) / rated * 100, in.Decimals(Factor_Ratio)) + "%");
    else
      out.Show(Dat(Factor_Ratio), "N/A");
    if (const char* m = Flow_Mode_Text(last.mode)) out.Show(Dat(Flow_Mode_Result), m);
    Show_Velocity(out, in, *rec, last.q, last.p2 + pa, last.t2, gas);
  }
  finish();
  out.status = Calc_Outcome::Status::Done;
  return out;
}

double Reg_Row_Capacity(int row, const Reg_Conditions& c, const Gas_Record& gas) {
  const Reg_Record* rec = Row_Of(row);
  if (!rec) return 0;
  float vf = rec->valve_factor, p1 = c.p1, p2 = c.p2, z = 1;
  double cap_q = 0;
  int mode = 0;
  const int result = Calc_Reg_Capacity("Q", row, vf, cap_q, p1, p2, c.patm, gas.Base_Pressure, gas.Base_Temperature,
                                       gas.Specific_Gravity, c.t, gas.Specific_Heat_Ratio, z, mode, Device_Regulator,
                                       c.switches.ignore_min_differential);
  return result == Calc_Done || result == Calc_Done_By_Equation ? cap_q : 0;
}

Match_Result Match_Regulators(double q, const Reg_Conditions& c, const Gas_Record& gas) {
  Match_Result out;
  const float upper = Settings().Sizing_Limits[0][1], lower = Settings().Sizing_Limits[0][0];
  if (std::string refusal = Sizing_Limit_Refusal(lower, upper); !refusal.empty()) return {refusal, {}};
  const double cap_min = q * 100 / upper, cap_max = q * 100 / lower;
  const float p1g = c.p1 - c.patm, p2g = c.p2 - c.patm, dp = p1g - p2g;
  const auto& table = Regulator_Table();
  Busy_Guard busy;
  for (int r = 1; r < static_cast<int>(table.size()); ++r) {
    const Reg_Record& rec = table[static_cast<size_t>(r)];
    if (rec.display == 0) continue;
    const float f = Record_Pressure_Factor(rec);
    if (!(cap::Sgl(double(rec.max_inlet) * f) >= p1g)) continue;
    if (!(cap::Sgl(double(rec.max_control) * f) >= p2g)) continue;
    if (!(cap::Sgl(double(rec.min_control) * f) <= p2g)) continue;
    if (!c.switches.ignore_min_differential && !(Min_Differential(rec, c.switches) <= dp)) continue;
    float vf = rec.valve_factor, p1 = c.p1, p2 = c.p2, z = 1;
    double cap_q = 0;
    int mode = 0;
    int result = 0;
    try {
      result = Calc_Reg_Capacity("Q", r, vf, cap_q, p1, p2, c.patm, gas.Base_Pressure, gas.Base_Temperature,
                                 gas.Specific_Gravity, c.t, gas.Specific_Heat_Ratio, z, mode, Device_Regulator,
                                 c.switches.ignore_min_differential);
    } catch (...) {
      continue;  // a regulator that cannot be calculated is left out
    }
    if (result != Calc_Done && result != Calc_Done_By_Equation) continue;
    if (!(cap_min <= cap_q && cap_q <= cap_max)) continue;
    Reg_Match m;
    m.row = r;
    m.flow_ratio = cap_q == 0 ? 0.0f : cap::Sgl(q / cap_q);
    const float max_abs = cap::Sgl(double(rec.max_inlet) * f);
    m.pressure_ratio = rec.max_inlet == 0 ? 0.0f : cap::Sgl(double(c.p1) / (double(max_abs) + c.patm));
    m.rating = cap::Sgl(double(m.pressure_ratio) * m.flow_ratio);
    out.matches.push_back(m);
  }
  Order_By_Rating(out.matches);
  return out;
}

}  // namespace kx
