// The Calculate command of the two-stage regulator and relief-valve station screen, free of the
// windowing layer: the style picked in DAT_LST(30) runs its case (each regulator failed alone,
// both failed, the upstream or the downstream one failed, both controlling at the maximum
// downstream flow, the station's largest normal flow), and the run hands back what the screen
// shows.
//
// What the screen puts into the snapshot (controls by role and index):
//   DAT_LST(30) the style (its item data); DAT(0) to DAT(29), DAT(40) the inputs; DAT(111) and
//   DAT(211) the relief sizing factors (an orifice area in UNIT_LST(111) / UNIT_LST(211) for an
//   area-sized valve); DAT_LST(1), (12), (16), (39) the flow equations (codes); DAT_LST(5), (14)
//   the regulator and DAT_LST(8), (17) the relief valve size/type codes (texts); DAT_LST(11),
//   (20) the numbers of valves (texts); UNIT_LST(0), (2), (3), (4), (6), (9), (15), (18), (23),
//   (102) the unit lists; COMP(0) to COMP(6) the component lists. The decimals are the screen's
//   Field_Decimals.
#pragma once

#include <array>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_calc.h"

namespace kx {

// The controls of the two-stage screen, each named once with what it is in the screen's own
// words. DAT names a field with its UNIT_LST of the same number where it has one, LBL the
// caption the declaration gives it; a list (DAT_LST), component list (COMP), check box (CK),
// option (OPT), frame (FRM) or command (CMD) carries its role in its name or its member's.
namespace two_stage {

// The General page: the site and the reviews (DAT, texts and dates).
inline constexpr int Previous_Review = 5, Station_Id = 31, Station_Description = 32, District_Id = 33,
                     Legal_Description = 34, Location = 35, Review_Date = 36, Next_Review = 37, Reviewed_By = 38;
// CMD: "Next Review Date" beside the next review.
inline constexpr int Next_Review_Command = 304;
// DAT_LST: the calculation style, "Operating Mode:" (its item data the cases' Style).
inline constexpr int Style_List = 30;
// The captions (LBL) of the General page: the site's and the reviews' texts, the style list's.
inline constexpr int Station_Id_Label = 59, Station_Description_Label = 68, District_Id_Label = 60,
                     Legal_Description_Label = 66, Location_Label = 72, Review_Date_Label = 61,
                     Reviewed_By_Label = 182, Previous_Review_Label = 50, Next_Review_Label = 63, Style_Label = 178;
// The outer pages (of TB_CUT): General, the two stages' (a stage's page stage + 1, holding its
// TB(stage)), Outlet and Compliance; the three not of a stage each with its frame (FRM) of the
// same number, the Outlet page's "Downstream Flow Rates...".
inline constexpr int General_Page = 0, First_Stage_Page = 1, Second_Stage_Page = 2, Outlet_Page = 3,
                     Compliance_Page = 4;
inline constexpr int General_Frame = 0, Outlet_Frame = 3, Compliance_Frame = 4;
// The headings (LBL): the Outlet page's "Calculated Values...", the Compliance page's
// "Capacity..." and "Pressure...".
inline constexpr int Outlet_Results_Heading = 503, Capacity_Heading = 504, Pressure_Heading = 505;
// The first supply's inputs, the station's own: DAT with their unit lists (the minimum inlet
// pressure in the maximum's unit); the efficiency in UNIT_LST(Supply_Efficiency)'s unit, which
// every efficiency of the station shares.
inline constexpr int Supply_Efficiency = 0, Min_Inlet_Pressure = 1, Max_Inlet_Pressure = 2, Elevation = 3,
                     Temperature = 4;
// DAT_LST: the first supply's flow equation; the stacks' equation and DAT their efficiency,
// the first stage's, which serve the second stack as well.
inline constexpr int Supply_Equation = 1, Stack_Equation = 12, Stack_Efficiency = 40;
// The Outlet page: DAT the least and the most downstream flow ("Minimum Rate:", "Maximum
// Rate:", in UNIT_LST(Min_Flow)'s unit, every flow's); COMP its piping; the calculated values.
inline constexpr int Min_Flow = 23, Max_Flow = 24, Outlet_List = 6;
inline constexpr int Outlet_Inlet = 300, Outlet_Flow = 301, Outlet_Outlet = 302, Outlet_Velocity = 303;
// CMD: the outlet piping list's buttons.
inline constexpr Piping_Commands Outlet_Commands{300, 301, 302, 303};

// The schematic's parts the screen and its reports refer to (two_stage_station.cpp): the part
// captions (LBL) from the first supply to the outlet; the pipes (ln) whose colours follow the
// style; each device's pictures (img) normal and failed (a relief valve's closed and open).
inline constexpr int Supply_1_Label = 200, Regulator_1_Label = 201, Intermediate_1_Label = 202, Stack_1_Label = 203,
                     Relief_1_Label = 204, Supply_2_Label = 205, Regulator_2_Label = 206, Intermediate_2_Label = 207,
                     Relief_2_Label = 208, Stack_2_Label = 209, Outlet_Label = 210;
inline constexpr int Supply_1_Pipe = 200, Intermediate_1_Pipe = 201, Stack_1_Pipe = 202, Supply_2_Pipe = 203,
                     Intermediate_2_Pipe = 204, Stack_2_Pipe = 205, Outlet_Pipe = 206;
inline constexpr int Regulator_1_Picture = 100, Failed_Regulator_1_Picture = 101, Regulator_2_Picture = 200,
                     Failed_Regulator_2_Picture = 201, Relief_1_Picture = 300, Open_Relief_1_Picture = 301,
                     Relief_2_Picture = 400, Open_Relief_2_Picture = 401;

// A row of the Compliance page's pressure table: DAT its MAOP (typed), the maximum allowable,
// the maximum calculated and the share of the MAOP (results).
struct Compliance_Controls {
  int maop, allowable, calculated, percent;
};
inline constexpr Compliance_Controls Outlet_Compliance{.maop = 29, .allowable = 318, .calculated = 319, .percent = 320};

// A stage's pages of TB(stage), in order; the page of each is FRM(frame + page). A page's
// headings (LBL) are numbered from its frame's: Heading_Base + its frame for the first,
// Results_Heading_Base + its frame for "Calculated Values...".
inline constexpr int Stage_Supply = 0, Stage_Regulator = 1, Stage_Intermediate = 2, Stage_Relief = 3, Stage_Stack = 4;
inline constexpr int Heading_Base = 500, Results_Heading_Base = 520;

// One stage's controls. The second stage's are the first's with numbers of their own where the
// station has them; it has no supply inputs, stack equation or stack efficiency of its own (-1:
// the first stage's serve it).
struct Stage_Controls {
  int stage;  // 0 or 1: TB(stage), on the outer page stage + 1
  int frame;  // FRM(frame) to FRM(frame + 4): its Supply, Regulator, Intermediate, Relief and Stack pages
  // Supply: COMP its piping; the UNIT_LST its pressures show in (the station's inlet's, then the
  // first intermediate's); DAT its results "Inlet Pressure:", "Outlet Pressure:", "Flow Rate:",
  // "Maximum Velocity:" (the first with UNIT_LST(supply_velocity) beside it, every velocity's unit).
  int supply_list, supply_units, supply_inlet, supply_outlet, supply_flow, supply_velocity;
  // Regulator: DAT_LST its "Size/Type:"; DAT its "Set Pressure:" (with UNIT_LST, the unit of the
  // intermediate piping's pressures); DAT the "Controlling Valve Factor:" and "Wide-Open Valve
  // Factor:" its pick shows; OPT(first_option) "Normal Controlling", + 1 "Failed Wide-Open";
  // DAT its results.
  int regulator, set_pressure, controlling, wide_open, first_option, reg_inlet, reg_outlet, reg_flow;
  // Intermediate: COMP its piping, DAT_LST its "Flow Equation:", DAT its "Efficiency:"; DAT its
  // results.
  int intermediate_list, intermediate_equation, intermediate_efficiency, inter_inlet, inter_outlet, inter_flow,
      inter_velocity;
  // Relief: DAT_LST its "Size/Type:" and "Number Of Valves:"; DAT its "Sizing Factor:" (an
  // orifice area in its UNIT_LST for a valve sized by area); DAT its "Set Pressure:" (with
  // UNIT_LST, the unit of the stack's pressures) and "Minimum Build-Up:"; DAT its results and its
  // operating status (a text).
  int relief, valves, sizing, relief_set, build_up, relief_inlet, relief_outlet, relief_flow, relief_status;
  // Stack: COMP its piping; DAT_LST its "Flow Equation:" and DAT its "Efficiency:" (-1: the first
  // stage's); CK "Set To Atmospheric Pressure"; DAT its "Outlet Pressure:" typed; DAT its results.
  int stack_list, stack_equation, stack_efficiency, stack_check, stack_pressure, stack_inlet, stack_outlet, stack_flow,
      stack_velocity;
  // Compliance: DAT the capacity summary's pair (its captions LBL of the same numbers) and the
  // pressure rows of its supply and its intermediate piping.
  int regulator_capacity, relief_capacity;
  Compliance_Controls supply_compliance, intermediate_compliance;
  // CMD: Add, Remove, Insert and Clear of each piping list in turn from first_command; the "?"
  // and "i" buttons of the regulator and of the relief valve.
  int first_command, regulator_picker, relief_picker, regulator_data, relief_data;
};

inline constexpr Stage_Controls First_Stage{
    .stage = 0,
    .frame = 100,
    .supply_list = 0,
    .supply_units = Max_Inlet_Pressure,
    .supply_inlet = 119,
    .supply_outlet = 100,
    .supply_flow = 101,
    .supply_velocity = 102,
    .regulator = 5,
    .set_pressure = 6,
    .controlling = 120,
    .wide_open = 103,
    .first_option = 0,
    .reg_inlet = 104,
    .reg_outlet = 105,
    .reg_flow = 106,
    .intermediate_list = 1,
    .intermediate_equation = 39,
    .intermediate_efficiency = 21,
    .inter_inlet = 107,
    .inter_outlet = 108,
    .inter_flow = 109,
    .inter_velocity = 110,
    .relief = 8,
    .valves = 11,
    .sizing = 111,
    .relief_set = 9,
    .build_up = 10,
    .relief_inlet = 112,
    .relief_outlet = 113,
    .relief_flow = 114,
    .relief_status = 115,
    .stack_list = 2,
    .stack_equation = Stack_Equation,
    .stack_efficiency = Stack_Efficiency,
    .stack_check = 0,
    .stack_pressure = 13,
    .stack_inlet = 116,
    .stack_outlet = 123,
    .stack_flow = 117,
    .stack_velocity = 118,
    .regulator_capacity = 304,
    .relief_capacity = 305,
    .supply_compliance = {.maop = 25, .allowable = 306, .calculated = 307, .percent = 308},
    .intermediate_compliance = {.maop = 26, .allowable = 309, .calculated = 310, .percent = 311},
    .first_command = 100,
    .regulator_picker = 120,
    .relief_picker = 121,
    .regulator_data = 8,
    .relief_data = 11};
inline constexpr Stage_Controls Second_Stage{
    .stage = 1,
    .frame = 200,
    .supply_list = 3,
    .supply_units = First_Stage.set_pressure,
    .supply_inlet = 219,
    .supply_outlet = 200,
    .supply_flow = 201,
    .supply_velocity = 202,
    .regulator = 14,
    .set_pressure = 15,
    .controlling = 220,
    .wide_open = 203,
    .first_option = 2,
    .reg_inlet = 204,
    .reg_outlet = 205,
    .reg_flow = 206,
    .intermediate_list = 4,
    .intermediate_equation = 16,
    .intermediate_efficiency = 7,
    .inter_inlet = 207,
    .inter_outlet = 208,
    .inter_flow = 209,
    .inter_velocity = 210,
    .relief = 17,
    .valves = 20,
    .sizing = 211,
    .relief_set = 18,
    .build_up = 19,
    .relief_inlet = 212,
    .relief_outlet = 213,
    .relief_flow = 214,
    .relief_status = 215,
    .stack_list = 5,
    .stack_equation = -1,
    .stack_efficiency = -1,
    .stack_check = 1,
    .stack_pressure = 22,
    .stack_inlet = 216,
    .stack_outlet = 223,
    .stack_flow = 217,
    .stack_velocity = 218,
    .regulator_capacity = 321,
    .relief_capacity = 322,
    .supply_compliance = {.maop = 27, .allowable = 312, .calculated = 313, .percent = 314},
    .intermediate_compliance = {.maop = 28, .allowable = 315, .calculated = 316, .percent = 317},
    .first_command = 200,
    .regulator_picker = 220,
    .relief_picker = 221,
    .regulator_data = 9,
    .relief_data = 10};
inline constexpr Stage_Controls Stages[2] = {First_Stage, Second_Stage};

// UNIT_LST: the unit every velocity shows in, the list beside the first supply's velocity.
inline constexpr int Velocity_Units = First_Stage.supply_velocity;

// The results whose red marks their page in error: a stage's five pages (Supply to Stack),
// the Outlet page, and the Compliance page's calculated pressures (beside the capacities the
// style shows).
inline std::array<std::vector<int>, 5> Stage_Page_Results(const Stage_Controls& s) {
  return {{{s.supply_outlet, s.supply_flow, s.supply_velocity, s.supply_inlet},
           {s.reg_inlet, s.reg_outlet, s.reg_flow},
           {s.inter_inlet, s.inter_outlet, s.inter_flow, s.inter_velocity},
           {s.relief_inlet, s.relief_outlet, s.relief_flow},
           {s.stack_inlet, s.stack_flow, s.stack_velocity, s.stack_outlet}}};
}
inline std::vector<int> Outlet_Results() { return {Outlet_Inlet, Outlet_Flow, Outlet_Outlet, Outlet_Velocity}; }
inline std::vector<int> Calculated_Pressures() {
  return {First_Stage.supply_compliance.calculated, First_Stage.intermediate_compliance.calculated,
          Second_Stage.supply_compliance.calculated, Second_Stage.intermediate_compliance.calculated,
          Outlet_Compliance.calculated};
}

// The inputs a style leaves out (station_cases.h): the failure styles start from the maximum
// inlet pressure, the normal ones from the minimum, so no style reads both.
std::vector<Style_Unread> Unread();

}  // namespace two_stage

class Station_Solvers;

// The run of Calculate.
// - Done: the results the case wrote (DAT(100) to DAT(322), LBL(304) in the normal style) with
//   their colours; error_tabs the TB_CUT tabs (1 to 4) and stage_error_tabs the stage tabs
//   holding red results.
// - Refused: an input check failed (message, focus, focus_tab the TB_CUT tab, stage_tab the
//   stage's tab), or a solver or search failed (message only); `results` holds what the case
//   wrote before it stopped.
// - Stopped: the user declined a question, or no style is chosen; nothing more is said.
// `result` is the case's code: 0 done, -1 refused or no solution, -3 a regulator, -4 a pipe,
// -9 a run-time fault, -99 declined.
Station_Run Run_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
Station_Run Run_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          Station_Solvers& solvers);

}  // namespace kx
