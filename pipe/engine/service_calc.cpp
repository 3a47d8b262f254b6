/*
 * Turns a snapshot of the screen into a solved service line, then tests that line against its
 * excess-flow valve. The work runs as fixed steps on one shared state: inputs go into a chain
 * case, Calc_Service fills in the unknown, and the later steps read pressures, diameters and flows
 * the earlier ones left there, so the order cannot be changed freely. A step that cannot go on
 * records a refusal and ends the run. Values still at their negative start when the results are
 * shown mean "not calculated". Results are shown only after the calculation steps have passed, so
 * a refused run shows none.
 */
#include "pipe/engine/service_calc.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/efv_curve.h"
#include "pipe/engine/pipe_sizing.h"
#include "pipe/engine/service_chain.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr Control_Ref Component_List{Role::COMP, svc::Components};
// Serves twice: as the velocity limit when the velocity is to be calculated, so that no real
// velocity exceeds it, and as the bound at which a protected length from Calc_EFV_Max counts as no
// length.
constexpr float No_Limit = 9999999.0f;
const std::string Not_Calculated = "*Not Calculated*";
const std::string Crlf = "\r\n";

// Maps the solve-for field number to the key Calc_Service takes, 7 giving "D" for example. Any
// other number gives an empty key, which Pick_Quantity turns into a refusal.
std::string Key_Of_Mode(int mode) {
  using namespace svc;
  switch (mode) {
    case Supply_Pressure: return "P1";
    case Pipe: return "D";
    case Length: return "L";
    case Load: return "Q";
    case Term_Pressure: return "P2";
    default: return "";
  }
}

// Words a failed chain result for the user. Solve_Chain uses it only when no piece is marked as
// choked; a choked piece gets Choke_Message instead.
std::string Chain_Message(int result) {
  switch (result) {
    case Service_Tap_Failed: return "Error Calculating Tap Pressure/Flow Values...";
    case Service_Valve_Failed: return "Error Calculating EFV Pressure/Flow Values...";
    case Service_Pipe_Failed: return "Error Calculating Service Pipe Pressure/Flow Values...";
    case Service_Fittings_Failed: return "Error Calculating Component Pressure/Flow Values...";
    case Service_Riser_Failed: return "Error Calculating Riser/Termination Pressure/Flow Values...";
    case Service_No_Pressure_After_Tap: return "Insufficient Pressure Downstream Of The Tap...";
    case Service_No_Pressure_After_Valve: return "Insufficient Pressure Downstream Of The EFV...";
    case Service_No_Pressure_After_Pipe: return "Insufficient Pressure Downstream Of The Service Line...";
    case Service_No_Pressure_After_Fittings: return "Insufficient Pressure Downstream Of The Components...";
    case Service_Load_Bound_Failed: return "Unable To Initialize Load Calculation...";
    case Service_Load_Not_Found: return "Error Calculating Load Value...";
    case Service_Pipe_Not_Falling:
      return "Error Calculating Service Line Value - Excessive Load Compared To Capacity...";
    default: return "Unknown Calculation Error...";
  }
}

// The piece as the chain's messages name it.
std::string Piece_Name(Service_Part part) {
  // None leaves the switch and gives an empty name. Choke_Message is asked for only when a choked
  // piece is set, so the empty name does not reach the user.
  switch (part) {
    case Service_Part::Tap: return "Tap";
    case Service_Part::Valve: return "EFV";
    case Service_Part::Fittings: return "Components";
    case Service_Part::Pipe: return "Service Line";
    case Service_Part::Riser: return "Riser/Termination";
    case Service_Part::None: break;
  }
  return "";
}

// The piece starts with a diameter of 0, which the checks and Sum_Equivalent_Length take as "no
// such piece". The efficiency read here is provisional: Read_Inputs overwrites it with the line's
// own.
Service_Piece Fitting_Piece(const std::string& code) {
  Service_Piece p{0, 0, 0, 1};
  Get_Fitting_Data(code, p.D, p.L, p.R, p.E);
  return p;
}

// Must stay below Crlf: namespace-scope strings of one source file are built in the order they are
// defined, and this one is joined from Crlf while it is being built.
const std::string Severed_Remedies = "   - Select A Smaller Capacity EFV" + Crlf + "   - Select A Larger Diameter Pipe Size" +
                                     Crlf + "   - Cause The Total Equivalent Service Line Length To Be Shorter" + Crlf;

}  // namespace

// Keeps references to the snapshot, gas record, folder and dialogue rather than copies, so these
// must outlive the object. That includes the folder string: a temporary passed here would be gone
// by the time the valve's curve is read.
Service_Calc::Service_Calc(const Calc_Snapshot& in, const Gas_Record& gas, const std::string& curve_folder,
                           Calc_Dialogue& dialogue)
    : in(in),
      gas(gas),
      curve_folder(curve_folder),
      dialogue(dialogue),
      mode(in.solve_for),
      velocity_mode(in.solve_for_2 == svc::Max_Velocity),
      method(gas.Patm_Method),
      p_unit(in.Unit(svc::Supply_Pressure)),
      lines(in.State(Role::COMP, svc::Components).lines) {}

// Fills the chain case and keeps the unit factors. An entered value is multiplied by its factor on
// the way in, and the Show steps divide by the same factor on the way out, so a factor must not
// change in between.
void Service_Calc::Read_Inputs() {
  using namespace svc;
  c.Tap = Fitting_Piece(in.Text(Role::DAT_LST, Tap));
  // The termination pressure and the pressure drop have no factor of their own: they are typed and
  // shown in the supply pressure's unit and use this one too.
  fp = in.Factor("PUS", Supply_Pressure);
  // With an entered atmospheric pressure the two fields hold pressures, not elevations: the
  // chain then runs level.
  const bool entered_atm = Patm_Is_Entered(method);
  // Both fields are converted with the supply elevation's unit, since the termination elevation
  // shares that unit list.
  const float z1_field = in.Single_Value(Supply_Elevation), z2_field = in.Single_Value(Term_Elevation);
  const float fz = in.Factor("LUS", Supply_Elevation);
  c.Supply_Elevation = entered_atm ? 0 : z1_field * fz;
  c.Term_Elevation = entered_atm ? 0 : z2_field * fz;
  // The atmosphere at each end: entered, or from the elevation by the method. The chain works
  // in gauge pressures beside them (a low-pressure equation's coefficient holds the
  // atmosphere itself), whatever unit the pressures are typed in.
  atm1 = Site_Atmosphere(in, method, Supply_Elevation);
  // The last argument names the field whose unit applies: the termination elevation is read in the
  // supply elevation's unit. Both atmospheres must be known before the gauge pressures below are
  // formed from them.
  atm2 = Site_Atmosphere(in, method, Term_Elevation, Supply_Elevation);
  c.Sonic_Limit = in.switches.sonic_limit;
  // With the sonic limit on, a choked piece makes the chain fail, which leads to the choke
  // message. Break_Case switches this off again for its own copy.
  c.Choked_Fails = c.Sonic_Limit;
  c.P1 = Gauge_Pressure(in, Supply_Pressure, Supply_Pressure, atm1);
  c.Supply_Patm = atm1;
  c.Term_Patm = atm2;
  out.Supply_Patm = atm1;
  out.Term_Patm = atm2;
  c.T = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));

  c.Valve = {0, 0, 0, 1};
  // Also fills curve_name, the valve's curve file name without folder or extension. If it stays
  // empty, Read_Valve_Values leaves the valve's results uncalculated.
  Get_EFV_Data(in.Text(Role::DAT_LST, Valve), c.Valve.D, c.Valve.L, c.Valve.R, c.Valve.E, curve_name);

  const std::string& pipe_text = in.Text(Role::DAT_LST, Pipe);
  fd = in.Factor("DUS", Pipe);
  {
    float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
    // A text that is no known pipe code is read as a typed inside diameter in the pipe's unit,
    // with a roughness of 0. For a known code only the inside diameter and roughness are used; the
    // efficiency comes from the screen's field, not from the table.
    if (Get_Pipe_Data(pipe_text, od, wall, id, roughness, efficiency, smys)) {
      c.Pipe.D = id;
      c.Pipe.R = roughness;
    } else {
      c.Pipe.D = static_cast<float>(Text_To_Value(pipe_text)) * fd;
      c.Pipe.R = 0;
    }
  }
  fl = in.Factor("LUS", Length);
  c.Pipe.L = in.Single_Value(Length) * fl;
  fv = in.Factor("VELUS", Max_Velocity);
  v_max = velocity_mode ? No_Limit : in.Single_Value(Max_Velocity) * fv;
  e = in.Single_Value(Efficiency) * in.Factor("EUS", Efficiency);
  c.Pipe.E = e;
  c.Eq_Code = in.Code(Role::DAT_LST, Equation);
  composite = in.Checked(Composite);
  group = in.Code(Role::DAT_LST, Sizing_Group);
  const Component_Sums sums = Sum_Component_List(lines, c.Eq_Code);
  // A summed diameter of exactly 999999 is stored as 0. It then passes the diameter check and the
  // fittings are left out of the equivalent length.
  c.Fittings = {sums.diameter == 999999.0f ? 0.0f : sums.diameter, sums.main_length, sums.roughness, e};
  fq = in.Factor("QUS", Load);
  c.Q = in.Value(Load) * fq;
  c.P2 = Gauge_Pressure(in, Term_Pressure, Supply_Pressure, atm2);
  c.Riser = Fitting_Piece(in.Text(Role::DAT_LST, Riser));
  // Has to come after the pieces are read, because the reads above also write their efficiencies.
  // From here on the whole chain runs at the one entered efficiency.
  c.Tap.E = c.Valve.E = c.Fittings.E = c.Riser.E = e;
}

// Must run before the chain is solved: key is both the argument to Calc_Service and the test by
// which Size_Service_Pipe decides whether to size.
bool Service_Calc::Pick_Quantity() {
  key = Key_Of_Mode(mode);
  if (key.empty()) {
    out.Refuse("No Parameter Selected For Calculation...");
    return false;
  }
  return true;
}

// Runs the checks in a fixed order and stops at the first that fails, so the user sees one message
// and, where one is given, the control to correct. The quantity being solved for is exempt from
// its own check, since its field need not hold a usable value.
bool Service_Calc::Check_Inputs() {
  using namespace svc;
  struct Check {
    bool ok;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  // The ends are compared in absolute pressure because their atmospheres may differ. With 0.5
  // gauge over 14.0 at the supply and 0.3 over 14.4 at the termination, the sums are 14.5 and
  // 14.7: the line is refused although the gauge pressure falls.
  const float abs1 = c.P1 + c.Supply_Patm, abs2 = c.P2 + c.Term_Patm;
  const bool pressure_solved = mode == Supply_Pressure || mode == Term_Pressure;
  // The conditions are all evaluated as the table is built; the loop then reports the first false
  // one, so the row order is the order of the messages. A tap, valve or riser of diameter 0 is
  // absent and its length is not judged.
  const Check checks[] = {
      {c.Pipe.D > 0 || mode == Pipe, "Unacceptable Diameter Value...", Dat_Lst(Pipe)},
      {c.Fittings.D >= 0, "Unacceptable Fitting/Component Diameter Value...", Component_List},
      {c.Fittings.L >= 0, "Unacceptable Fitting/Component Length Value...", Component_List},
      {c.Tap.D == 0 || c.Tap.L > 0, "Unacceptable Tap Value...", Dat_Lst(Tap)},
      {c.Valve.D == 0 || c.Valve.L > 0, "Unacceptable EFV Value...", Dat_Lst(Valve)},
      {c.Pipe.L > 0 || mode == Length, "Unacceptable Length Value...", Dat(Length)},
      {c.Riser.D == 0 || c.Riser.L >= 0, "Unacceptable Termination Length Value...", Dat_Lst(Riser)},
      {e > 0, "Unacceptable Efficiency Value...", Dat(Efficiency)},
      {c.Q > 0 || mode == Load, "Unacceptable Flow Value...", Dat(Load)},
      {c.T > 0, "Unacceptable Flowing Temperature Value...", Dat(Temperature)},
  };
  for (const Check& k : checks)
    if (!k.ok) {
      out.Refuse(k.message, k.focus);
      return false;
    }
  // The gas record is checked before the atmospheres and pressures. Its refusal carries no control
  // to focus on, as the fault lies in the record and not in a field of this screen.
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return false;
  }
  // The two rows comparing the ends are skipped when either pressure is the unknown, because there
  // is then only one given pressure. Equal pressures get a row of their own so that they are
  // reported in their own words.
  const Check later[] = {
      {c.P1 > 0 || mode == Supply_Pressure, "Unacceptable Supply Pressure Value...", Dat(Supply_Pressure)},
      {c.P2 > 0 || mode == Term_Pressure, "Unacceptable Termination Pressure Value...", Dat(Term_Pressure)},
      {Atmosphere_Acceptable(c.Supply_Patm, gas.Patm_Method) && Atmosphere_Acceptable(atm1, gas.Patm_Method), "Unacceptable Supply Atmospheric Pressure Value...", Dat(Supply_Elevation)},
      {Atmosphere_Acceptable(c.Term_Patm, gas.Patm_Method) && Atmosphere_Acceptable(atm2, gas.Patm_Method), "Unacceptable Termination Atmospheric Pressure Value...", Dat(Term_Elevation)},
      {pressure_solved || !(abs2 > abs1), "The Inlet Pressure Must Be Greater Than The Outlet Pressure...", Dat(Supply_Pressure)},
      {pressure_solved || abs2 != abs1, "The Inlet And Outlet Pressures Cannot Be Equal...", Dat(Supply_Pressure)},
      {v_max > 0 || velocity_mode, "Unacceptable Velocity Value...", Dat(Max_Velocity)},
  };
  for (const Check& k : later)
    if (!k.ok) {
      out.Refuse(k.message, k.focus);
      return false;
    }
  // Each listed component needs a diameter other than 0; an empty list passes.
  for (const std::string& line : lines)
    if (Get_Component_Dia(line) == 0) {
      out.Refuse("Unacceptable Pipe Component...", Component_List);
      return false;
    }
  return true;
}

// A service line is taken at a compressibility of 1.
void Service_Calc::Take_Unit_Z() {
  // Copies the gas into the chain case and also into the working fields that sizing, the break,
  // the velocity and the valve's volumes use. Calc_Service needs the first set, so this must
  // precede Solve_Chain.
  c.Pb = gas.Base_Pressure;
  c.Tb = gas.Base_Temperature;
  c.G = gas.Specific_Gravity;
  c.Visc = gas.Viscosity;
  c.K = gas.Specific_Heat_Ratio;
  c.Z = 1;
  z = 1;
  zb = 1;
  pb = c.Pb;
  tb = c.Tb;
  t = c.T;
}

bool Service_Calc::Solve_Chain() {
  using namespace svc;
  // On success c itself holds the solved quantity, in the member named by the key, beside the
  // pressures between the pieces. Later steps therefore read c without asking which quantity was
  // the unknown.
  if (const int r = Calc_Service(key, c); r != Service_Solved) {
    // A load given that a piece cannot pass (too little pressure after the tap, valve and
    // components, or a piece choked at it, held to the speed of sound) names the load; a load
    // asked for that no flow up to what the pipe alone passes gives names the termination
    // pressure it cannot reach.
    std::optional<Control_Ref> focus;
    if (r == Service_Pipe_Not_Falling || (mode != Load && Leaves_No_Pressure(r))) focus = Dat(Load);
    if (r == Service_Load_Bound_Failed || r == Service_Load_Not_Found) focus = Dat(Term_Pressure);
    out.Refuse(c.Choked_Piece == Service_Part::None ? Chain_Message(r) : Choke_Message(), focus);
    return false;
  }
  // Keeps the pressures that later steps need: after the tap, where the valve's curve is read;
  // after the fittings, the inlet of the service pipe; and after the pipe, its outlet.
  pt = c.P_After_Tap;
  pc = c.P_After_Fittings;
  ps = c.P_After_Pipe;
  tp2 = c.Term_Patm;
  tp1 = c.Supply_Patm;
  return true;
}

// A piece choked, held to the speed of sound: the piece and the most the line carries, in the
// load's unit and cut (not rounded) to its decimals, so that the load shown passes.
std::string Service_Calc::Choke_Message() const {
  using namespace svc;
  const double scale = std::pow(10.0, in.Decimals(Load));
  // With a load of 1234.567 and one decimal, scale is 10, 12345.67 is cut to 12345 and 1234.5 is
  // shown. Rounding would show 1234.6, more than the line can carry.
  const double most = std::floor(c.Choke_Load / fq * scale) / scale;
  return "Choked Flow Present In The " + Piece_Name(c.Choked_Piece) +
         " - Max Load = " + Result_Value_Text(most, in.Decimals(Load)) + " " + in.Unit(Load) + "...";
}

bool Service_Calc::Size_Service_Pipe() {
  using namespace svc;
  // Starts as one section: both diameters are the pipe's, the first length is the whole and the
  // second is 0. Unless the diameter is the unknown this stays so, and the later steps can still
  // treat the pipe as two sections.
  d3 = c.Pipe.D;
  d1s = d3;
  d2s = d3;
  l1s = c.Pipe.L;
  l2s = 0;
  if (key == "D") {
    std::string note = "(Sized By Pressure Drop)";
    // Pressure plus atmosphere at the pipe's outlet must be above 0 for the velocity to mean
    // anything. Written as a negation, the test also refuses a value that is not a number.
    if (!(ps + tp2 > 0)) {
      out.Refuse("Unable To Calculate Velocity Value - Cannot Calculate Pipe Size...");
      return false;
    }
    // Judged at the outlet, where the lower pressure makes the gas fastest. A pipe that passes on
    // pressure drop but exceeds the limit here is given the diameter that just meets the limit,
    // and the note shown beside the size changes with it.
    if (Calc_Gas_Velocity_Limited(c.Q, d3, pb, ps + tp2, t, tb, z, zb, 0) > v_max) {
      // This v is local and hides the member of the same name, which Find_Max_Velocity sets later.
      float v = v_max;
      d3 = Calc_Diameter_For_Velocity(c.Q, v, pb, ps + tp2, t, tb, z, zb);
      note = "(Sized By Velocity)";
    }
    Pipe_Size_Request r;
    r.Sonic_Limit = c.Sonic_Limit;
    r.Eq_Code = c.Eq_Code;
    r.Diameter = d3;
    r.Length = c.Pipe.L;
    r.E = c.Pipe.E;
    r.R = c.Pipe.R;
    r.Q = c.Q;
    // The request covers the service pipe alone, so its ends are the pressures after the fittings
    // and after the pipe, not those of the whole line.
    r.P1 = pc;
    r.P2 = ps;
    r.Elev_In = c.Supply_Elevation;
    r.Elev_Out = c.Term_Elevation;
    r.Pb = pb;
    r.Tb = tb;
    r.T = r.T_In = r.T_Out = t;
    r.G = c.G;
    r.Visc = c.Visc;
    r.Patm_In = tp1;
    r.Patm_Out = tp2;
    r.Z = z;
    r.K = c.K;
    r.Length_Factor = fl;
    r.Length_Unit = in.Unit(Length);
    r.Velocity_Limit = v_max;
    r.Velocity_Unit = in.Unit(Max_Velocity);
    r.Length_Format = Decimal_Format(in.Decimals(Length) + 2);
    r.Patm_Method = method;
    r.Sizing_Group = group;
    r.Two_Sizes = composite ? 1 : 0;
    // The sections go in as the single calculated pipe and are read back after the call, when they
    // may describe two sizes with a length each.
    r.D1 = d1s;
    r.D2 = d2s;
    r.L1 = l1s;
    r.L2 = l2s;
    const std::string selection = Pick_Pipe_Size(r);
    d1s = r.D1;
    d2s = r.D2;
    l1s = r.L1;
    l2s = r.L2;
    // The note on what governed the size is added only for a single size; a composite selection is
    // shown by itself.
    sizing_text = composite ? selection : selection + " " + note;
  }
  // Velocities at the meter end are those of the pipe this run sized or read.
  ds = static_cast<float>(d2s);
  return true;
}

// Only reports and colours: this limit goes to the report and turns a calculated velocity red. It
// does not take part in sizing, which uses the entered v_max.
void Service_Calc::Set_Velocity_Limit() {
  out.Velocity_Limit = Get_Velocity_Limit(c.K, t, c.G, 0, 0);
  out.Compressibility = z;
}

// Copies the solved case, so the run's own results stay untouched. A termination pressure of 0
// gauge is the atmosphere at the meter end. Needs p1_gauge, which Find_Severed_Flow sets, so that
// step has to run first.
Service_Case Service_Calc::Break_Case(double diameter) const {
  Service_Case b = c;
  // A complete break passes what its pieces give, its flow held to sound afterwards.
  b.Choked_Fails = false;
  b.P1 = p1_gauge;
  b.P2 = 0;
  b.Supply_Patm = atm1;
  b.Term_Patm = atm2;
  b.Pipe.D = static_cast<float>(diameter);
  return b;
}

void Service_Calc::Find_Severed_Flow() {
  // Taken after the chain is solved, so a calculated supply pressure is used just like an entered
  // one.
  p1_gauge = c.P1;
  Service_Case b = Break_Case(ds);
  // A break is solved for its flow whatever the run's own unknown was. If the chain fails, qs
  // keeps its -1 and the severed flow is shown as not calculated; the run itself goes on.
  if (Calc_Service("Q", b) == Service_Solved) {
    qs = b.Q;
    const float vs = Calc_Gas_Velocity_Limited(qs, ds, pb, atm2, t, tb, z, zb, 0);
    const float sonic = Calc_Sonic_Velocity(c.K, t, c.G);
    // Gas leaving the broken end cannot pass the speed of sound, so a faster result is replaced by
    // the flow that gives exactly that speed at the atmosphere there.
    if (vs > sonic) qs = Calc_Flow_For_Velocity(sonic, ds, pb, atm2, t, tb, z, zb);
  }
}

// Each piece present is restated as a length of pipe of the first section's diameter, so sizing
// must be finished. The service pipe's own length is not included. The sum builds on leq, which
// starts at 0, so the step is to run once.
void Service_Calc::Sum_Equivalent_Length() {
  for (const Service_Piece* p : {&c.Tap, &c.Valve, &c.Fittings, &c.Riser})
    if (p->D != 0) leq += Scale_Equiv_Length(static_cast<float>(d1s), p->D, p->L, c.Eq_Code);
}

void Service_Calc::Find_Max_Velocity() {
  if (velocity_mode && c.P2 + tp2 > 0) v = Calc_Gas_Velocity_Limited(c.Q, ds, pb, ps + tp2, t, tb, z, zb, 0);
}

// The curve's rows are gauge pressures: the values are read at the valve inlet's.
bool Service_Calc::Read_Valve_Values() {
  const float pt_gauge = pt;
  const std::string curve_path = curve_folder + curve_name + ".efv";
  // Without a curve name or file this is no error: the valve's values keep their -1, the step
  // succeeds and the results read as not calculated.
  if (!curve_name.empty() && File_Exists(curve_path, 0) != 0) {
    const std::optional<EFV_Curve> curve = Read_EFV_Curve(curve_path);
    if (!curve) throw Calc_Fault{};  // a curve file that is there but cannot be read
    // Relies on the last row holding the highest pressure, so the curve's rows must be in rising
    // order.
    above_curve = !curve->Rows.empty() && pt_gauge > curve->Rows.back().Pressure;
    q_min = Get_EFV_Value(*curve, "QMIN", pt_gauge, pb, tb);
    q_max = Get_EFV_Value(*curve, "QMAX", pt_gauge, pb, tb);
    bypass = Get_EFV_Value(*curve, "BYPASS", pt_gauge, pb, tb);
    // Sums the list again with 97 in place of the run's equation code. This sum serves only the
    // volume below and leaves c.Fittings as it was.
    const Component_Sums volume = Sum_Component_List(lines, 97);
    const float dcv = volume.diameter == 999999.0f ? 0.0f : volume.diameter;
    // Adds the contents of the second pipe section, the fittings and the first section, taken at
    // base conditions. With a single size the second section has length 0.
    const double vol = Calc_Pipe_Gas_Content(static_cast<float>(d2s), static_cast<float>(l2s), pb, tb, 1, pb, tb, zb) +
                       Calc_Pipe_Gas_Content(dcv, volume.main_length, pb, tb, 1, pb, tb, zb) +
                       Calc_Pipe_Gas_Content(static_cast<float>(d1s), static_cast<float>(l1s), pb, tb, 1, pb, tb, zb);
    const float reset = Get_EFV_Value(*curve, "RESET", pt_gauge, pb, tb);
    // The reset time comes from the curve's reset value and the volume at the absolute supply
    // pressure when that value is not 0, otherwise from the by-pass rate. With neither, -2 makes
    // Show_Results print both the by-pass rate and the reset time as not calculated.
    if (reset != 0)
      tr = static_cast<float>(reset * Calc_Std_Flow(static_cast<float>(vol), p1_gauge + atm1, t, z, pb, tb));
    else if (bypass != 0)
      tr = Calc_EFV_Check(bypass, p1_gauge, t, static_cast<float>(vol), atm1, pb, tb, c.G, c.K);
    else
      tr = -2;
    l_max = 0;
    // Without a maximum trip flow (a valve used above its curve) no length is protected; a
    // length at the equations' bound is no length either.
    if (c.Valve.D != 0 && q_max > 0) {
      // Asks how long a pipe of the meter-end size may be and still draw the maximum trip flow
      // when it breaks. The answer comes back in m.Pipe.L, leaving the run's own length in c
      // alone.
      Service_Case m = Break_Case(d2s);
      m.Q = q_max;
      if (Calc_EFV_Max(m) == Service_Tap_Failed) {
        out.Refuse("Error Calculating Maximum Protected Length...");
        return false;
      }
      if (m.Pipe.L < No_Limit) l_max = m.Pipe.L;
    }
  }
  return true;
}

void Service_Calc::Show_Solved() {
  using namespace svc;
  switch (mode) {
    case Pipe:
      // Shows the calculated diameter, which may be the one the velocity limit set; the sizes
      // picked for it stand in the text beside it.
      out.Show(Dat_Lst(Pipe), Result_Value_Text(d3 / fd, in.Decimals(Pipe)));
      out.Show(Dat(Selected_Sizes), sizing_text);
      break;
    // A solved length or load that is not above zero at its decimals is no answer.
    case Length: out.Show(Dat(Length), Positive_Result_Text(c.Pipe.L / fl, in.Decimals(Length))); break;
    case Load: out.Show(Dat(Load), Positive_Result_Text(c.Q / fq, in.Decimals(Load))); break;
    case Supply_Pressure:
      // The solved gauge pressure is first put in the form its unit calls for, using the
      // atmosphere of its own end, and only then divided by the factor.
      out.Show_Value(Supply_Pressure, Shown_From_Gauge(c.P1, p_unit, atm1) / fp, in.Decimals(Supply_Pressure));
      break;
    case Term_Pressure:
      out.Show_Value(Term_Pressure, Shown_From_Gauge(c.P2, p_unit, atm2) / fp, in.Decimals(Term_Pressure), "",
                     c.P2 <= 0 ? Result_Color::Red : Result_Color::Normal);
      break;
  }
}

void Service_Calc::Show_Max_Velocity() {
  using namespace svc;
  if (velocity_mode)
    out.Show_Value(Max_Velocity, v / fv, in.Decimals(Max_Velocity), "", v >= out.Velocity_Limit ? Result_Color::Red : Result_Color::Normal);
}

void Service_Calc::Show_Results() {
  using namespace svc;
  const std::string& q_unit = in.Unit(Load);
  const std::string& l_unit = in.Unit(Length);
  out.Show_Value(Pressure_Drop, (c.P1 - c.P2) / fp, in.Decimals(Pressure_Drop),
                 Gauge_Unit_Label(in.Unit(Supply_Pressure)));
  out.Show_Value(Equivalent_Length, leq / fl, in.Decimals(Equivalent_Length), l_unit);
  // Any negative time, the -1 of an unread curve or the -2 of a valve without reset data, hides
  // the by-pass rate as well.
  if (tr >= 0) {
    out.Show_Value(Bypass_Rate, bypass / fq, in.Decimals(Bypass_Rate), q_unit);
    out.Show(Dat(Reset_Time), Result_Value_Text(tr, in.Decimals(Reset_Time)) + " Seconds");
  } else {
    out.Show(Dat(Bypass_Rate), Not_Calculated);
    out.Show(Dat(Reset_Time), Not_Calculated);
  }
  bool min_red = false;
  if (q_min > 0) {
    // Both flows are cut to single precision before they are compared with the trip points; the
    // values shown are still taken from the full ones.
    const float qs1 = static_cast<float>(qs), q1 = static_cast<float>(c.Q);
    // With trip points of 500 and 600, a severed flow of 450 warns here and turns the minimum red.
    // One of 550 passes here but draws the maximum trip warning below, as a break might then not
    // close the valve.
    if (qs1 < q_min) {
      min_red = true;
      dialogue.Tell({"Warning - The Minimum Severed Flow Value Is Less Than The Minimum Trip Point For The Selected "
                     "EFV. To Correct:" + Crlf + Crlf + Severed_Remedies,
                     Title_Error, Msg_Icon::Error});
    }
    // A load above the minimum trip point could close the valve in normal service, so 550 against
    // a minimum of 500 warns and also turns the minimum red.
    if (q1 > q_min) {
      min_red = true;
      dialogue.Tell({"Warning - The Load Value Is Greater Than The Minimum Trip Point For The Selected EFV. To "
                     "Correct:" + Crlf + Crlf + "   - Select A Larger Capacity EFV" + Crlf +
                         "   - Decrease The Load Value" + Crlf,
                     Title_Error, Msg_Icon::Error});
    }
    if (q_max > 0 && qs1 > q_min && qs1 < q_max)
      dialogue.Tell({"Warning - The Minimum Severed Flow Value Is Less Than The Maximum Trip Point For The Selected "
                     "EFV. To Correct:" + Crlf + Crlf + Severed_Remedies,
                     Title_Error, Msg_Icon::Error});
    out.Show_Value(Min_Trip, q_min / fq, in.Decimals(Min_Trip), q_unit, min_red ? Result_Color::Red : Result_Color::Normal);
  } else {
    out.Show(Dat(Min_Trip), Not_Calculated);
  }
  if (q_min > 0 && q_max > 0)
    out.Show_Value(Max_Trip, q_max / fq, in.Decimals(Max_Trip), q_unit, q_max > qs ? Result_Color::Red : Result_Color::Normal);
  else
    out.Show(Dat(Max_Trip), Not_Calculated);
  // A valve used above the highest pressure of its curve has no values there: say so rather
  // than leave its results silently uncalculated.
  if (above_curve)
    dialogue.Tell({"Warning - The Pressure At The EFV Inlet Is Above The Highest Pressure Of The Selected EFV's "
                   "Curve Data - The EFV Values Could Not Be Calculated...",
                   Title_Error, Msg_Icon::Error});
  // Red when the service pipe is longer than the length the valve protects. Both -1 (no curve) and
  // 0 (no length found) are shown as not calculated.
  if (l_max > 0)
    out.Show_Value(Protected_Length, l_max / fl, in.Decimals(Protected_Length), l_unit, c.Pipe.L > l_max ? Result_Color::Red : Result_Color::Normal);
  else
    out.Show(Dat(Protected_Length), Not_Calculated);
  if (qs >= 0)
    out.Show_Value(Severed_Flow, qs / fq, in.Decimals(Severed_Flow), q_unit);
  else
    out.Show(Dat(Severed_Flow), Not_Calculated);
}

// Each early return hands back the refusal recorded in out; the status becomes Done only after the
// last step, so a caller can tell a finished run by it.
Service_Run Run_Service(const Calc_Snapshot& in, const Gas_Record& gas, const std::string& curve_folder,
                        Calc_Dialogue& dialogue) {
  Service_Calc s(in, gas, curve_folder, dialogue);
  s.Read_Inputs();
  // Pick_Quantity comes first, so an unknown mode is refused before the checks, whose exemptions
  // depend on the mode.
  if (!s.Pick_Quantity() || !s.Check_Inputs()) return s.out;
  s.Take_Unit_Z();
  if (!s.Solve_Chain() || !s.Size_Service_Pipe()) return s.out;
  s.Set_Velocity_Limit();
  s.Find_Severed_Flow();
  s.Sum_Equivalent_Length();
  s.Find_Max_Velocity();
  if (!s.Read_Valve_Values()) return s.out;
  s.Show_Solved();
  s.Show_Max_Velocity();
  s.Show_Results();
  s.out.status = Calc_Outcome::Status::Done;
  return s.out;
}

}  // namespace kx
