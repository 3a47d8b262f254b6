#include "pipe/engine/pipe_flow_calc.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/message_guards.h"
#include "pipe/engine/pipe_flow_case.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

std::string Upper(std::string s) {
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  return Upper_Case(s);
}

const char* const Unknown_Keys[7] = {"D", "L", "E", "R", "Q", "P1", "P2"};

constexpr Control_Ref Pipe_Field{Role::DAT_LST, pf::Pipe};

}  // namespace

std::optional<double> Pipe_Field_Diameter(const std::string& text, double unit_factor) {
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (Get_Pipe_Data(text, od, wall, id, roughness, efficiency, smys)) return id;
  std::string number = text;
  if (Upper(text).find(" SIZED)") != std::string::npos) number = text.substr(0, text.find(" - "));
  if (!Is_Number_Entry_Text(number)) return std::nullopt;
  return Text_To_Value(number) * unit_factor;
}

std::pair<double, std::string> Volume_Unit_Of(const std::string& flow_unit) {
  const std::string u = Upper(flow_unit);
  if (u == "MCFH" || u == "MCFD") return {1000, "Mcf"};
  if (u == "MMCFD" || u == "MMCFH") return {1000000, "MMcf"};
  for (const char* m : {"M3/HR", "LITERS/MIN", "M3/D", "MM3/D", "MMM3/D", "M3H", "M^3/HR", "M3D", "MM3D", "MM3H",
                        "MMM3D"})
    if (u == m) return {35.31, "M3"};
  if (u == "GPM") return {0.1337, "Gal"};
  return {1, "Cf"};
}

bool Uses_Roughness(int eq_code) { return eq_code == 10 || eq_code == 14 || eq_code == 34; }

bool Pipe_Flow_Thermal_Inputs(const Calc_Snapshot& in, Calc_Dialogue& dialogue, Thermal_Inputs& t) {
  using namespace pf;
  bool answer = true;
  t.JT_Flag = in.Checked(Joule_Thomson) ? 1 : 0;
  t.JT_Ignored = in.switches.ignore_device_temperature;
  t.Method = in.Code(Role::LST, Heat_Method);
  // The surroundings' temperature is typed in the inlet temperature's unit, which its caption shows.
  const std::string& unit = in.Unit(In_Temperature);
  auto surroundings = [&] { t.Ambient_F = Convert_Temp(unit, "R", static_cast<float>(in.Value(Ambient_Temperature))); };
  auto warn = [&](const char* text) { dialogue.Tell({text, Title_Error, Msg_Icon::Warning}); };
  switch (t.Method) {
    case 1:
      surroundings();
      if (!(t.Ambient_F > 0)) {
        warn("Unacceptable Pipe Wall Value - Temperature Calculation Will Not Be Performed...");
        answer = false;
      }
      break;
    case 3: {
      surroundings();
      t.Coef[0] = in.Value(Insulation_Thickness) * in.Factor("DUS", Insulation_Thickness);
      int coef = 1;
      for (int dat : {Influence_Factor, Pipe_Conductivity, Insulation_Conductivity, Environment_Conductivity})
        t.Coef[coef++] = in.Value(dat);
      float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
      if (!Get_Pipe_Data(in.Text(Role::DAT_LST, Pipe), od, wall, id, roughness, efficiency, smys)) {
        warn("Unacceptable Pipe Wall Thickness - Temperature Calculation Will Not Be Performed...");
        return false;
      }
      t.Coef[5] = wall;
      break;
    }
    case 4:
      surroundings();
      if (!(t.Ambient_F > 0)) {
        warn("Unacceptable Pipe Wall Value - Temperature Calculation Will Not Be Performed...");
        answer = false;
      }
      t.Coef[0] = in.Value(Insulation_Thickness);
      if (!(t.Coef[0] > 0)) {
        warn("Unacceptable Overall Heat Transfer Coefficient - Temperature Calculation Will Not Be Performed...");
        answer = false;
      }
      break;
    default:
      if (!in.Checked(Joule_Thomson)) answer = false;
      break;
  }
  t.Ambient_F = Convert_Temp("R", "F", static_cast<float>(t.Ambient_F));
  return answer;
}

Pipe_Flow_Calc::Pipe_Flow_Calc(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                               Pipe_Flow_Run& out)
    : in(in),
      gas(gas),
      dialogue(dialogue),
      out(out),
      asked(dialogue),
      report(in.report),
      p_unit(in.Unit(pf::In_Pressure)),
      lines(in.State(Role::COMP, pf::Components).lines),
      atm(out.Atm) {
  c.Sonic_Limit = in.switches.sonic_limit;
}

bool Pipe_Flow_Calc::Get_T_Vars(Thermal_Inputs& inputs) { return Pipe_Flow_Thermal_Inputs(in, dialogue, inputs); }

void Pipe_Flow_Calc::Read_Inputs() {
  using namespace pf;
  // A code that the loaded pipe table lacks is no diameter (never its leading number).
  d = Pipe_Field_Diameter(in.Text(Role::DAT_LST, Pipe), in.Factor("DUS", Pipe)).value_or(0);
  roughness = in.Value(Roughness) * in.Factor("DUS", Roughness);
  length = in.Value(Length) * in.Factor("LUS", Length);
  efficiency = in.Value(Efficiency) * in.Factor("EUS", Efficiency);
  flow = in.Value(Flow) * in.Factor("QUS", Flow);
  patm_method = gas.Patm_Method;
  // With entered atmospheric pressures the two fields hold pressures; the line then has no
  // elevations of its own.
  elev_in = Patm_Is_Entered(patm_method) ? 0 : in.Value(In_Elevation) * in.Factor("LUS", In_Elevation);
  elev_out = Patm_Is_Entered(patm_method) ? 0 : in.Value(Out_Elevation) * in.Factor("LUS", In_Elevation);
}

void Pipe_Flow_Calc::Take_Atmospheres() {
  using namespace pf;
  // The equations work in gauge pressures beside the atmospheres at the two ends (a
  // low-pressure one's coefficient holds the atmosphere itself): a pressure typed absolute is
  // taken against the site's atmosphere at its end.
  out.Atm.In = Site_Atmosphere(in, patm_method, In_Elevation);
  out.Atm.Out = Site_Atmosphere(in, patm_method, Out_Elevation, In_Elevation);
  out.Atm.Mean = Site_Atmosphere_Between(in, patm_method, In_Elevation, Out_Elevation, In_Elevation);
  out.Atm_Set = true;
  p1 = Gauge_Pressure_Double(in, In_Pressure, In_Pressure, atm.In);
  p2 = Gauge_Pressure_Double(in, Out_Pressure, In_Pressure, atm.Out);
}

void Pipe_Flow_Calc::Average_Pressure() {
  pave = Calc_Avg_Pressure(static_cast<float>(p1 + atm.In), static_cast<float>(p2 + atm.Out));
}

bool Pipe_Flow_Calc::Average_Temperature() {
  using namespace pf;
  t_unit = in.Unit(In_Temperature);
  t_in = Convert_Temp(t_unit, "R", static_cast<float>(in.Value(In_Temperature)));
  // A worked-out outlet temperature starts at the inlet's: the field's text is the answer of the
  // run before (of other inputs, or in another unit), and the line's average temperature was
  // taken from it, so that each Calculate gave another flow.
  outlet_worked_out = Upper(in.Text(Role::LST, Heat_Method)) != "NONE" || in.Checked(Joule_Thomson);
  t_out = outlet_worked_out ? t_in : Convert_Temp(t_unit, "R", static_cast<float>(in.Value(Out_Temperature)));
  tave = (t_in + t_out) / 2;
  if (!(tave > 0)) return out.Refuse("Unacceptable Average Temperature...", Dat(In_Temperature)), false;
  return true;
}

void Pipe_Flow_Calc::Read_Equation() {
  using namespace pf;
  code = in.Code(Role::LST, Equation);
  allowed = in.Value(Allowable_Velocity) * in.Factor("VELUS", Velocity_Units);
}

bool Pipe_Flow_Calc::Settle_Thermal() {
  using namespace pf;
  thermal = outlet_worked_out ? 1 : 0;
  components = !in.Checked(Ignore_Components) && !lines.empty();
  if (thermal && components) {
    if (!dialogue.Ask({"Temperature Calculations Cannot Be Performed When Components Are Attached - Continue Without "
                       "Performing Temperature Calculation...",
                       Title_Message, Msg_Icon::Question, Msg_Buttons::YesNo, 0}))
      return out.Stop(), false;
    thermal = 0;
  }
  return true;
}

void Pipe_Flow_Calc::Sum_Components() {
  c.Eq_Code = code;
  c.D = d;
  c.L = length;
  if (components) {
    const Component_Sums sums = Sum_Component_List(lines, code);
    c.Components = true;
    c.Comp_D = sums.diameter;
    c.Comp_L = sums.main_length;
    for (const std::string& line : lines) c.Comp_Dias.push_back(Get_Component_Dia(line));
  }
  d_used = c.Components && d > c.Comp_D ? c.Comp_D : d;
}

bool Pipe_Flow_Calc::Pick_Unknown() {
  using namespace pf;
  unknown = in.solve_for;
  if (unknown < Pipe || unknown > Out_Pressure) return out.Refuse("No Parameter Selected For Calculation..."), false;
  key = Unknown_Keys[unknown];
  c.Unknown = key;
  return true;
}

bool Pipe_Flow_Calc::Check_Inputs() {
  using namespace pf;
  if (key != "D" && !(d_used > 0)) return out.Refuse("Unacceptable Diameter Value...", Pipe_Field), false;
  // The pipe's own length, also when it is solved at the components' smaller diameter.
  if (key != "L" && !(length > 0)) return out.Refuse("Unacceptable Length Value...", Dat(Length)), false;
  if (key != "L" && std::fabs(elev_out - elev_in) > length)
    return out.Refuse("Length Must Be Greater Than Elevation Difference...", Dat(Length)), false;
  if (key != "E" && !(efficiency > 0)) return out.Refuse("Unacceptable Efficiency Value...", Dat(Efficiency)), false;
  if (key != "Q" && !(flow > 0)) return out.Refuse("Unacceptable Flow Value...", Dat(Flow)), false;
  if (const std::string fault = Gas_Record_Fault(gas, gas.ZF_Method == 2 || gas.ZF_Method == 7); !fault.empty())
    return out.Refuse(fault), false;
  if (!Atmosphere_Acceptable(atm.In, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure 1 Value...", Dat(In_Elevation)), false;
  if (!Atmosphere_Acceptable(atm.Out, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure 2 Value...", Dat(Out_Elevation)), false;
  if (key != "P1" && key != "P2") {
    if (p1 < p2) return out.Refuse("Inlet Pressure Must Be Greater Than Outlet...", Dat(In_Pressure)), false;
    if (p1 == p2) return out.Refuse("Pressure Cannot Be Equal...", Dat(In_Pressure)), false;
  }
  if (!in.Checked(Ignore_Components))
    for (const std::string& line : lines)
      if (Get_Component_Dia(line) == 0)
        return out.Refuse("Unacceptable Pipe Component...", Control_Ref{Role::COMP, Components}), false;
  // The roughness checks compare with the pipe field's diameter, which a diameter solve does
  // not use.
  if (Uses_Roughness(code) && key != "R" && key != "D") {
    if (!(roughness > 0)) return out.Refuse("Unacceptable Roughness Value...", Dat(Roughness)), false;
    if (static_cast<float>(roughness / d) > 0.001f) {
      if (!report || !dialogue.Ask({"The Pipe Wall Roughness Compared To The Diameter Value Appears High - Continue...",
                                    Title_Warning, Msg_Icon::Warning, Msg_Buttons::YesNo, 1}))
        return out.Stop(Dat(Roughness)), false;
    }
    if (roughness > d) return out.Refuse("Invalid Pipe Wall Roughness...", Dat(Roughness)), false;
  }
  return true;
}

float Pipe_Flow_Calc::Zf(float p, float t) {
  return Calc_ZF(gas.ZF_Method, p, atm.Mean, gas.Base_Pressure, gas.Base_Temperature, sg, t, gas.Gas_Prop_File_Name,
                 density, out.Violation_Ignored, 0, asked);
}

// A method the routine cannot use stops the run; an error falls back to unity with a notice; a
// method's range question declined ends the run quietly, no value set to unity after it.
bool Pipe_Flow_Calc::Find_Compressibility() {
  sg = gas.Specific_Gravity;
  density = 0;
  auto notice = [&](const char* text) {
    if (report) dialogue.Tell({text, Title_Error, Msg_Icon::Error});
  };
  z = Zf(pave, static_cast<float>(tave));
  if (z == 0)
    return out.Refuse(
               "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
               "Another And Retry..."),
           false;
  if (z < 0 && asked.last_declined) return out.Stop(), false;
  if (z < 0) {
    notice("An Error Occured Calculating The Compressibility Value - The Compressibility Will Be Set To Unity "
           "(1.0)...");
    z = 1;
  }
  zb = Zf(gas.Base_Pressure, gas.Base_Temperature);
  if (zb < 0 && asked.last_declined) return out.Stop(), false;
  if (zb < 0) {
    notice("An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity (1.0)...");
    zb = 1;
  }
  return true;
}

bool Pipe_Flow_Calc::Solve() {
  using namespace pf;
  c.E = efficiency;
  c.R = roughness;
  c.Q = flow;
  c.P1 = p1;
  c.P2 = p2;
  c.Elev_In = elev_in;
  c.Elev_Out = elev_out;
  c.Pb = gas.Base_Pressure;
  c.Tb = gas.Base_Temperature;
  c.G = gas.Specific_Gravity;
  c.Visc = gas.Viscosity;
  c.K = gas.Specific_Heat_Ratio;
  c.T_In = t_in;
  c.T_Out = t_out;
  c.Patm_In = atm.In;
  c.Patm_Out = atm.Out;
  c.Z = z;
  c.Zb = zb;
  c.ZF_Method = gas.ZF_Method;
  c.Z_At = [this](double p) { return static_cast<double>(Zf(static_cast<float>(p), static_cast<float>(tave))); };
  c.Thermal = thermal;
  c.Caller = this;
  c.Allowed_Velocity = allowed;
  c.Sizing_Group = in.Code(Role::LST, Sizing_Group);
  c.Two_Sizes = in.Checked(Single_Size) ? 0 : 1;
  c.Length_Factor = in.Factor("LUS", Length);
  c.Length_Unit = in.Unit(Length);
  c.Length_Format = Decimal_Format(in.Decimals(Length));
  c.Patm_Method = patm_method;

  r = Solve_Pipe_Case(c);
  // A pressure whose compressibility swings pass after pass is no answer.
  if (r.Status == -2)
    return out.Refuse("The Pressure Calculation Did Not Converge - Double Check Data Values...", Dat(unknown)), false;
  if (r.Status != 0) return out.Refuse("Unacceptable Pipe Flow Equation...", Control_Ref{Role::LST, Equation}), false;
  const double solved[7] = {r.D_Used, r.L, r.E, r.R, r.Q, r.P1, r.P2};
  if (solved[unknown] == No_Solution) {
    // The outlet, raised by its elevation, stands at or above the inlet: no flow goes forward.
    if (unknown <= Flow) return out.Refuse("Inlet Pressure Must Be Greater Than Outlet...", Dat(In_Pressure)), false;
    throw Calc_Fault{};
  }
  return true;
}

// The line is solved at the average of its inlet temperature and the outlet temperature the
// solve worked out, again with each new outlet temperature, until it moves less than a
// thousandth of a degree: the answer one Calculate gives is the one every next Calculate keeps.
bool Pipe_Flow_Calc::Settle_Outlet_Temperature() {
  constexpr int Max_Passes = 20;
  for (int pass = 1; thermal != 0 && r.Thermal != 0 && std::fabs(r.T_Out - t_out) > 0.001; ++pass) {
    if (pass >= Max_Passes)
      return out.Refuse("The Outlet Temperature Calculation Did Not Converge - Double Check Data Values...",
                        Control_Ref{Role::LST, pf::Heat_Method}),
             false;
    t_out = r.T_Out;
    tave = (t_in + t_out) / 2;
    if (!(tave > 0)) return out.Refuse("Unacceptable Average Temperature...", Dat(pf::In_Temperature)), false;
    if (!Find_Compressibility() || !Solve()) return false;
  }
  return true;
}

bool Pipe_Flow_Calc::Accept_Solution() {
  using namespace pf;
  // No gas passes faster than sound unless the screen says the flow is choked. Where it says
  // so (a flow solved to the outlet's sonic point, a pressure solved for the largest flow)
  // the outlet is at that point by construction; the inlet end is checked always. A line
  // that would carry its gas faster is refused on the outlet pressure a flow was solved from,
  // else on the flow.
  const bool says_choked =
      (unknown == Flow && r.Choke > p2) || ((unknown == In_Pressure || unknown == Out_Pressure) && r.Q_Carried != r.Q);
  const bool outlet_fast = !says_choked && Faster_Than_Sound(r.V_Outlet, r.Sonic_Velocity);
  if (outlet_fast || Faster_Than_Sound(r.V_Inlet_Max, r.Sonic_Velocity)) {
    const char* where = outlet_fast ? "Outlet" : "Inlet";
    if (unknown == Flow) return out.Refuse(Faster_Than_Sound_Text("Outlet Pressure", where), Dat(Out_Pressure)), false;
    return out.Refuse(Faster_Than_Sound_Text("Flow", where), Dat(Flow)), false;
  }
  out.Solved = true;
  out.Compressibility = static_cast<float>(r.Z);
  out.Base_Compressibility = zb;
  return true;
}

void Pipe_Flow_Calc::Show_Results() {
  using namespace pf;
  const float p_factor = in.Factor("PUS", In_Pressure);
  const float v_factor = in.Factor("VELUS", Velocity_Units);
  const auto [volume_factor, volume_word] = Volume_Unit_Of(in.Unit(Flow));
  out.Show_Value(Pressure_Drop, std::fabs(r.P1 - r.P2) / p_factor, in.Decimals(Pressure_Drop), Gauge_Unit_Label(p_unit));
  out.Show_Value(Ave_Pressure, Shown_From_Absolute(r.Pave, p_unit, double{atm.Mean}) / p_factor,
                 in.Decimals(Ave_Pressure), p_unit);
  out.Show_Value(Compressibility, r.Z, in.Decimals(Compressibility));
  out.Show_Value(Line_Volume, r.Line_Volume / volume_factor, in.Decimals(Line_Volume), volume_word);
  out.Velocity_Limit = Get_Velocity_Limit(static_cast<float>(c.K), static_cast<float>(tave), static_cast<float>(c.G), 0, 0);
  if (!std::isfinite(r.V_Min) || !std::isfinite(r.V_Max)) throw Calc_Fault{};
  const bool too_fast = Limit_Color(static_cast<float>(r.V_Max), out.Velocity_Limit, 0) == Color_Red;
  out.Show(Dat(Velocity),
           Result_Value_Text(r.V_Min / v_factor, in.Decimals(Velocity)) + " / " +
               Result_Value_Text(r.V_Max / v_factor, in.Decimals(Velocity)),
           too_fast ? Result_Color::Red : Result_Color::Normal);

  auto show_input = [&](int dat, double value, Result_Color color = Result_Color::Normal) {
    out.Show_Value(dat, value, in.Decimals(dat), "", color);
  };
  // A solved length, efficiency or flow that is not above zero at its decimals is no answer.
  auto show_positive = [&](int dat, double value) { out.Show(Dat(dat), Positive_Result_Text(value, in.Decimals(dat))); };
  const Control_Ref note{Role::LBL, Notice};
  switch (unknown) {
    case Pipe:
      out.Show(Pipe_Field,
               Result_Value_Text(r.D_Used / in.Factor("DUS", Pipe), in.Decimals(Diameter_Decimals)) + " - " + r.Size_Label);
      out.Show(Dat(Additional_Length), Result_Value_Text(r.L_Comp / c.Length_Factor, in.Decimals(Length)));
      out.Show(Dat(Selected_Sizes), r.Selection);
      break;
    case Length: show_positive(Length, r.L / c.Length_Factor); break;
    case Efficiency: show_positive(Efficiency, r.E / in.Factor("EUS", Efficiency)); break;
    case Roughness: show_input(Roughness, r.R / in.Factor("DUS", Roughness)); break;
    case Flow:
      show_positive(Flow, r.Q / in.Factor("QUS", Flow));
      if (r.Choke > p2)
        out.Show_Note(note, "*Choked Flow Present - Min Out P = " +
                                Result_Value_Text(Shown_From_Gauge(r.Choke, p_unit, double{atm.Out}) / p_factor,
                                                  in.Decimals(Out_Pressure)) +
                                " " + p_unit);
      break;
    case In_Pressure:
    case Out_Pressure:
      if (unknown == In_Pressure)
        show_input(In_Pressure, Shown_From_Gauge(r.P1, p_unit, double{atm.In}) / p_factor);
      else
        show_input(Out_Pressure, Shown_From_Gauge(r.P2, p_unit, double{atm.Out}) / p_factor,
                   r.P2 <= 0 ? Result_Color::Red : Result_Color::Normal);
      if (static_cast<float>(flow) > static_cast<float>(r.Choke))
        out.Show_Note(note, "*Choked Flow Present - Max Flow = " +
                                Result_Value_Text(r.Choke / in.Factor("QUS", Flow), in.Decimals(Flow)) + " " + in.Unit(Flow));
      break;
  }
  // Without the temperature calculation (its inputs unusable, or components attached) the line
  // was taken at its inlet temperature throughout, and that is the outlet temperature shown.
  if (r.Thermal != 0)
    show_input(Out_Temperature, Convert_Temp("R", t_unit, static_cast<float>(r.T_Out)));
  else if (outlet_worked_out)
    show_input(Out_Temperature, Convert_Temp("R", t_unit, static_cast<float>(t_out)));
}

void Run_Pipe_Flow(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Pipe_Flow_Run& out) {
  out = Pipe_Flow_Run{};
  Pipe_Flow_Calc calc(in, gas, dialogue, out);
  calc.Read_Inputs();
  calc.Take_Atmospheres();
  calc.Average_Pressure();
  if (!calc.Average_Temperature()) return;
  calc.Read_Equation();
  if (!calc.Settle_Thermal()) return;
  calc.Sum_Components();
  if (!calc.Pick_Unknown() || !calc.Check_Inputs() || !calc.Find_Compressibility()) return;
  if (!calc.Solve() || !calc.Settle_Outlet_Temperature() || !calc.Accept_Solution()) return;
  calc.Show_Results();
  out.status = Calc_Outcome::Status::Done;
}

Pipe_Flow_Run Run_Pipe_Flow(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Pipe_Flow_Run out;
  Run_Pipe_Flow(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
