// The Pipe Flow calculation, free of the screen: it reads a snapshot of the screen's controls,
// checks the inputs in their order, works out the atmospheric pressures, the average pressure
// and temperature and the compressibilities, assembles the case for the solver and returns
// the results by control. The screen shows what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "gas/engine/message_guards.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_flow_case.h"

namespace kx {

// The controls of the Pipe Flow screen. A field's unit list, caption and solve-for option
// carry its number unless named apart below.
//   DAT_LST 0 the pipe (a pipe code or a typed diameter); DAT 1 length, 2 efficiency,
//   3 roughness, 4 flow rate, 5 and 6 inlet and outlet pressure (both in UNIT_LST 5), 7 and 8
//   inlet and outlet elevation, or their atmospheric pressures entered (UNIT_LST 7), 9 and 10
//   inlet and outlet temperature (UNIT_LST 9), 11 the wall or ambient temperature, 12 the
//   insulation thickness or the overall coefficient, 13 the influence factor, 14 to 16 the
//   pipe, insulation and environment conductivities (all in UNIT_LST 14), 17 and 18 heat rows
//   no method shows, 19 the allowable velocity (in UNIT_LST 100); 100 the components'
//   additional length, 101 the inside diameter of the pipe field.
//   Results: DAT 102 pressure drop, 103 average pressure, 104 compressibility, 105 line
//   volume, 106 minimum / maximum velocity, 107 the selected pipe sizes; LBL 117 the choked
//   flow notice.
//   LST 0 the flow equation, 2 the heat loss/gain calculation method, 4 the sizing group;
//   CK 0 include Joule-Thomson cooling, 1 ignore components, 2 use a single pipe size only;
//   COMP 0 the components.
// solve_for is 0 (the diameter) to 6 (the outlet pressure), the field's number.
namespace pf {
inline constexpr int Pipe = 0, Length = 1, Efficiency = 2, Roughness = 3, Flow = 4, In_Pressure = 5,
                     Out_Pressure = 6, In_Elevation = 7, Out_Elevation = 8, In_Temperature = 9,
                     Out_Temperature = 10, Ambient_Temperature = 11, Insulation_Thickness = 12,
                     Influence_Factor = 13, Pipe_Conductivity = 14, Insulation_Conductivity = 15,
                     Environment_Conductivity = 16, Heat_Row_17 = 17, Heat_Row_18 = 18, Allowable_Velocity = 19,
                     Additional_Length = 100, Inside_Diameter = 101, Pressure_Drop = 102, Ave_Pressure = 103,
                     Compressibility = 104, Line_Volume = 105, Velocity = 106, Selected_Sizes = 107;
inline constexpr int Equation = 0, Heat_Method = 2, Sizing_Group = 4;                  // LST
inline constexpr int Joule_Thomson = 0, Ignore_Components = 1, Single_Size = 2;       // CK
inline constexpr int Components = 0;                                                 // COMP
inline constexpr int Velocity_Units = 100;                                           // UNIT_LST
// The decimals entry of the diameters shown: the inside diameter and a sized diameter.
inline constexpr int Diameter_Decimals = 15;
// Captions numbered apart from their fields: the results', the heat method's and the sizing
// group's; LBL 117 the run's notice under the results.
inline constexpr int Segment_Heading = 200, Ends_Heading = 201;  // "Segment Data...", "End Conditions..."
inline constexpr int Pressure_Drop_Label = 103, Ave_Pressure_Label = 104, Compressibility_Label = 106,
                     Line_Volume_Label = 108, Velocity_Label = 109, Heat_Method_Label = 102,
                     Sizing_Group_Label = 105, Notice = 117;
// The frames (FRM): the pipe data, the other data and the heat loss/gain data, each on the tab
// of its number, the equation (on the first tab) and the results.
inline constexpr int Pipe_Frame = 0, Other_Frame = 1, Heat_Frame = 2, Equation_Frame = 3, Results_Frame = 4;
inline constexpr int Pipe_Page = 0, Other_Page = 1, Heat_Page = 2;  // the tabs (TB pages)
// The screen's own buttons (CMD): the pipe selection and the pipe data beside the pipe, the
// sizing group selection, the pressure swap and the clear; a conductivity's "?" is its field's
// number past Picker_Base.
inline constexpr int Pipe_Button = 14, Pipe_Data_Button = 15, Group_Button = 16, Swap_Button = 1,
                     Clear_Button = 13, Picker_Base = 100;
}  // namespace pf

// The inside diameter (inches) a pipe field's text stands for: the loaded pipe table's inside
// diameter of a pipe code, or a typed diameter in the unit of `unit_factor` (a number, or the
// number a sizing run left before " - (... Sized)"). A text that is neither, such as a pipe
// code that is not in the loaded table, stands for no diameter (nullopt): it is never read as
// the number it starts with.
std::optional<double> Pipe_Field_Diameter(const std::string& text, double unit_factor);

// The volume unit and its size in cubic feet that go with a flow unit ("MCFH" -> 1000, "Mcf").
std::pair<double, std::string> Volume_Unit_Of(const std::string& flow_unit);

// The equations that use the pipe wall roughness.
bool Uses_Roughness(int eq_code);

// Atmospheric pressures (psia) of a run: the site's at the inlet, at the outlet and at their
// mean, whatever unit the pressures are typed in.
struct Atm_Pressures {
  float Mean = 0, In = 0, Out = 0;
};

// The thermal inputs the solver asks for while it solves; false after a notice (or when
// there is nothing to calculate), and the temperatures then stay as they are.
bool Pipe_Flow_Thermal_Inputs(const Calc_Snapshot& in, Calc_Dialogue& dialogue, Thermal_Inputs& out);

// A run's outcome and the values the report prints besides the shown results. The
// atmospheric pressures are set once they are worked out (Atm_Set), the compressibilities
// and the velocity limit once the solver has solved (Solved).
struct Pipe_Flow_Run : Calc_Outcome {
  bool Atm_Set = false;
  bool Solved = false;
  Atm_Pressures Atm;
  float Velocity_Limit = 0;
  float Compressibility = 1, Base_Compressibility = 1;
  std::int16_t Violation_Ignored = 0;
};

// The calculation. Unknown: the snapshot's solve_for, 0 Diameter to 6 Out Pressure. A result
// that is no finite number raises Calc_Fault; `out` then keeps what the run had worked out.
void Run_Pipe_Flow(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Pipe_Flow_Run& out);
Pipe_Flow_Run Run_Pipe_Flow(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

// Run_Pipe_Flow's steps, in the order it takes them, over the one state they share; a test can
// run the steps up to the one it looks at and read the state. A step that returns false has
// ended the run (out then holds the refusal or the stop). The state answers the solver's
// questions for the thermal inputs from the snapshot.
struct Pipe_Flow_Calc : Thermal_Source {
  Pipe_Flow_Calc(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Pipe_Flow_Run& out);

  void Read_Inputs();           // the pipe, its length, efficiency and roughness, the flow, the elevations
  void Take_Atmospheres();      // the atmospheric pressures and the pressures against them
  void Average_Pressure();      // the absolute average pressure
  bool Average_Temperature();   // the end temperatures and their mean
  void Read_Equation();         // the equation and the allowable velocity
  bool Settle_Thermal();        // the thermal flag, and the question when components are attached
  void Sum_Components();        // the components as one equivalent pipe
  bool Pick_Unknown();          // the quantity solved for
  bool Check_Inputs();          // the checks, in order
  bool Find_Compressibility();  // the compressibility and the base compressibility
  bool Solve();                 // the case for the solver, and its answer
  bool Settle_Outlet_Temperature();  // a worked-out outlet temperature solved again until it settles
  bool Accept_Solution();       // no gas faster than sound unless the flow is shown choked
  void Show_Results();          // the results, the solved quantity and the choked-flow note

  // The compressibility by the gas record's method at an absolute pressure and a temperature.
  float Zf(float p, float t);
  bool Get_T_Vars(Thermal_Inputs& inputs) override;

  const Calc_Snapshot& in;
  const Gas_Record& gas;
  Calc_Dialogue& dialogue;
  Pipe_Flow_Run& out;
  // The compressibility's questions, counted: one declined ends the run.
  Counting_Dialogue asked;
  const bool report;
  const std::string& p_unit;
  const std::vector<std::string>& lines;
  const Atm_Pressures& atm;

  double d = 0, roughness = 0, length = 0, efficiency = 0, flow = 0;
  int patm_method = 0;
  double elev_in = 0, elev_out = 0;
  double p1 = 0, p2 = 0;
  float pave = 0;
  std::string t_unit;
  double t_in = 0, t_out = 0, tave = 0;
  // The outlet temperature is the run's own (a heat method or the Joule-Thomson cooling), not
  // an input: the field holds the last run's answer.
  bool outlet_worked_out = false;
  int code = 0;
  double allowed = 0;
  int thermal = 0;
  bool components = false;
  Pipe_Case c;
  double d_used = 0;
  int unknown = -1;
  std::string key;
  float sg = 0, density = 0, z = 0, zb = 0;
  Pipe_Case_Result r;
};

}  // namespace kx
