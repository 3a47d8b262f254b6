// The Calculate command of the regulator and monitor station screen, free of the windowing
// layer: it checks the MAOPs and the inlet pressure, runs the case of the style picked in LST(0)
// over the configuration picked in DAT_LST(6), and hands back every result the screen shows.
//
// What the screen puts into the snapshot (controls by role and index):
//   LST(0) the style, LST(1) the minimum differential location, DAT_LST(6) the configuration
//   (codes); DAT(0), DAT(2) to DAT(4), DAT(7), DAT(9), DAT(11), DAT(21) to DAT(24), DAT(26),
//   DAT(29) the inputs; DAT(102) and DAT(111) the rated valve factors shown from the regulator
//   records; DAT_LST(1), DAT_LST(12), DAT_LST(25) the flow equations (codes); DAT_LST(5),
//   DAT_LST(8) the regulator size/type codes (texts); UNIT_LST(0), (2), (3), (4), (7), (9),
//   (11), (139) the unit lists; COMP(0) supply, COMP(1) intermediate, COMP(2) outlet, COMP(3)
//   downstream piping; GRD(0) (4 x 6) and GRD(1) (13 x 7) the design grids as plain tables
//   (station_calc.h), GRD(1)'s row data the rated value of each row where the snapshot has it.
//   The decimals are the screen's Field_Decimals.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/monitor_cases.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_design.h"

namespace kx {

// The controls of the regulator and monitor screen, each named once with what it is in the
// screen's own words. A DAT name serves its field and its UNIT_LST of the same number where it
// has one; lists (DAT_LST, LST), component lists (COMP), the check box (CK) and commands (CMD)
// carry their role in their names.
namespace monitor {

// General: the site and the reviews (DAT, texts and dates); DAT_LST "Configuration:" and LST
// "Calculation Style:" (their item data); CK "Include When Performing Station Matching"; CMD
// "Calculate Next Review Date".
inline constexpr int Previous_Review = 1, Station_Id = 13, Station_Description = 14, District_Id = 15,
                     Legal_Description = 16, Location = 17, Review_Date = 18, Next_Review = 19, Reviewed_By = 20;
inline constexpr int Configuration_List = 6, Style_List = 0, Include_In_Matching = 0, Next_Review_Command = 23;
// Supply: DAT its "Efficiency:" (UNIT_LST(Supply_Efficiency) every efficiency's unit), the
// station's "Inlet Pressure:", "Elevation:" and "Temperature:"; DAT_LST its "Flow Equation:";
// COMP its piping; DAT its results ("Maximum Velocity:" with UNIT_LST(Supply_Velocity) beside
// it, every velocity's unit).
inline constexpr int Supply_Efficiency = 0, Inlet_Pressure = 2, Elevation = 3, Temperature = 4, Supply_Equation = 1,
                     Supply_List = 0;
inline constexpr int Supply_Outlet = 100, Supply_Flow = 101, Supply_Temperature = 123, Supply_Velocity = 139;
// Upstream regulator ("Up Reg"): DAT_LST its "Size/Type:"; DAT its "Set Pressure:" and a working
// monitor's "Monitor Pressure:"; LST "Minimum Differential Location:"; DAT the "Rated Valve
// Factor:" its pick shows and its results, the "Flow Mode:" a text; DAT its "Sound Level:", never
// filled.
inline constexpr int Upstream_Regulator = 5, Upstream_Set_Pressure = 7, Monitor_Pressure = 10, Min_Diff_Location = 1;
// CMD: the "?" and "i" buttons of each regulator's list.
inline constexpr int Upstream_Picker = 19, Upstream_Data = 28, Downstream_Picker = 20, Downstream_Data = 29;
inline constexpr int Up_Rated_Factor = 102, Up_Required_Factor = 103, Up_Factor_Ratio = 104, Up_Inlet = 105,
                     Up_Outlet = 106, Up_Flow = 107, Up_Flow_Mode = 121, Up_Velocity = 124, Up_Temperature = 143,
                     Up_Sound_Level = 144;
// Intermediate piping: COMP, DAT_LST its "Flow Equation:", DAT its "Efficiency:" and results.
inline constexpr int Intermediate_List = 1, Intermediate_Equation = 25, Intermediate_Efficiency = 24;
inline constexpr int Inter_Inlet = 108, Inter_Outlet = 109, Inter_Flow = 110, Inter_Velocity = 140,
                     Inter_Temperature = 145;
// Downstream regulator ("Down Reg"): as the upstream one; DAT the "Operating Configuration..."
// the configuration words (a text Clear_Form leaves).
inline constexpr int Downstream_Regulator = 8, Downstream_Set_Pressure = 9, Configuration_Text = 114;
inline constexpr int Dn_Rated_Factor = 111, Dn_Required_Factor = 112, Dn_Factor_Ratio = 113, Dn_Inlet = 115,
                     Dn_Outlet = 116, Dn_Flow = 117, Dn_Flow_Mode = 122, Dn_Velocity = 146, Dn_Temperature = 147,
                     Dn_Sound_Level = 148;
// Downstream piping ("Down Piping"): COMP, DAT_LST its "Flow Equation:" (the outlet's as well),
// DAT its "Efficiency:" (the outlet's as well) and results.
inline constexpr int Downstream_List = 3, Downstream_Equation = 12, Downstream_Efficiency = 26;
inline constexpr int Down_Inlet = 136, Down_Outlet = 137, Down_Flow = 138, Down_Velocity = 141, Down_Temperature = 149,
                     Down_Sound_Level = 150;
// Outlet: COMP its piping; DAT the "Required Flow:" (UNIT_LST(Required_Flow) every flow's unit)
// and its results.
inline constexpr int Outlet_List = 2, Required_Flow = 11;
inline constexpr int Outlet_Inlet = 118, Outlet_Outlet = 119, Outlet_Flow = 120, Outlet_Velocity = 142,
                     Outlet_Temperature = 151;
// Compliance: DAT the "Maximum Station:" capacity (LBL of its number) and the "Required:" flow
// (LBL 118).
inline constexpr int Station_Capacity = 125, Required_Capacity = 126, Required_Capacity_Label = 118;
// Design: GRD the operational limits and the strength and rating requirements; DAT the
// station's drawing (the station frame's "Station Drawing File"), as every station has them.
using kx::Limits_Grid;
using kx::Requirements_Grid;
inline constexpr int Drawing = Drawing_File;
// The schematic's part captions (LBL), each over the part whose data the printed drawing shows;
// the two regulators' captions change with the configuration.
inline constexpr int Supply_Label = 1000, Upstream_Label = 1001, Intermediate_Label = 1002, Downstream_Label = 1003,
                     Outlet_Label = 1004, Downstream_Piping_Label = 1005;
// The captions (LBL) of "Configuration:", "Calculation Style:" and "Minimum Differential
// Location:".
inline constexpr int Configuration_Label = 14, Style_Label = 178, Min_Diff_Label = 76;
// The headings (LBL) over a page's rows: its "Flow Conditions..." and "Calculated Values...",
// the compliance page's "Capacity..." and "Pressure...".
inline constexpr int Supply_Conditions_Heading = 20, Supply_Results_Heading = 1, Upstream_Results_Heading = 65,
                     Intermediate_Results_Heading = 11, Downstream_Results_Heading = 64,
                     Down_Piping_Results_Heading = 40, Outlet_Conditions_Heading = 45, Outlet_Results_Heading = 67,
                     Capacity_Heading = 57, Pressure_Heading = 49;
// The pages (of TB), each with its frame (FRM) of the same number; the General page's lists
// have a frame of their own above its texts, and each regulator's page a "Regulator Data..."
// frame (its list and the factors its pick shows) above its "Flow Conditions...".
inline constexpr int General_Page = 0, Supply_Page = 1, Upstream_Page = 2, Intermediate_Page = 3,
                     Downstream_Page = 4, Down_Piping_Page = 5, Outlet_Page = 6, Compliance_Page = 7, Design_Page = 8;
inline constexpr int General_Frame = 0, Supply_Frame = 1, Upstream_Frame = 2, Intermediate_Frame = 3,
                     Downstream_Frame = 4, Down_Piping_Frame = 5, Outlet_Frame = 6, Compliance_Frame = 7,
                     Design_Frame = 8, Lists_Frame = 10, Upstream_Data_Frame = 20, Downstream_Data_Frame = 40;
// The schematic's parts the configuration and the style set (monitor_station.cpp): the pipes
// (ln) whose colours follow them, the working monitor's sensing line (ln, in two strokes), and
// each regulator's pictures (img) in their colours, the upstream one's working monitor besides.
inline constexpr int Supply_Pipe = 203, Intermediate_Pipe = 200, Downstream_Pipe = 201, Outlet_Pipe = 202;
inline constexpr int Sensing_Line = 100, Sensing_Line_Drop = 101;
inline constexpr int Up_Blue_Picture = 100, Up_Green_Picture = 101, Up_Yellow_Picture = 102, Up_Red_Picture = 103,
                     Up_Working_Picture = 104, Down_Blue_Picture = 200, Down_Green_Picture = 201,
                     Down_Yellow_Picture = 202, Down_Red_Picture = 203;
// CMD: the buttons of the piping lists.
inline constexpr Piping_Commands Supply_Commands{1, 7, 8, 9}, Intermediate_Commands{10, 11, 12, 13},
    Outlet_Commands{14, 15, 16, 17}, Down_Piping_Commands{27, 26, 25, 24};

// A row of the Compliance page's pressure table: DAT its MAOP (typed), the maximum allowable, the
// maximum calculated and the share of the MAOP (results).
struct Compliance_Controls {
  int maop, allowable, calculated, percent;
};
inline constexpr Compliance_Controls Supply_Compliance{.maop = 21, .allowable = 127, .calculated = 128, .percent = 129},
    Intermediate_Compliance{.maop = 22, .allowable = 130, .calculated = 131, .percent = 132},
    Downstream_Compliance{.maop = 23, .allowable = 133, .calculated = 134, .percent = 135},
    Outlet_Compliance{.maop = 29, .allowable = 152, .calculated = 153, .percent = 154};

}  // namespace monitor

// What the screen does with a case result: its message (none for 1 and -99) and whether the
// results are shown after it (a station that stopped short of a limit) or cleared.
struct Monitor_Result {
  std::string message;
  bool shows = false;
};
// The failed style (1) has a table of its own; every other style, none included, the first.
Monitor_Result Monitor_Result_Of(int calc_style, int result);

// The run of Calculate.
// - Done: the results (DAT(100) to DAT(154), not 102, 111, 114 and the sound levels), the
//   design grids' calculated cells; after a result
//   that shows, its message has been told first (title "Mervane Error...", error icon).
// - Refused / Stopped: as Run_Station; the screen clears its results.
Station_Run Run_Monitor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
Station_Run Run_Monitor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                        Station_Solvers& solvers);

// The one check of the state a case reached, before anything is shown: a walk that stopped
// at a code marked show keeps only the points it reached; a state that is still not possible
// (a success included), and in the maximum-capacity styles a capacity of 0, is a refusal:
// `result` and `shown` then carry the nearest failure code and its message, and the tab of
// the fault is returned (0: the state is possible and is shown).
int Check_Monitor_State(int style, monitor::Case_Args& a, float patm, const Gas_Record& gas, int& result,
                        Monitor_Result& shown);

// The results of a case that shows them, as the screen shows them.
void Show_Monitor_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const monitor::Case_Args& a,
                          Station_Run& out);

// Pressures psig: the station inlet, the upstream regulator outlet, the downstream regulator
// outlet and the sensing point, and the four MAOPs.
struct Monitor_Design_Pressures {
  float p_inlet = 0, p_inter = 0, p_down = 0, p_outlet = 0;
  float maop_supply = 0, maop_inter = 0, maop_down = 0, maop_outlet = 0;
};
// GRD(1) columns 4 to 6 of the station's rows (Monitor_Design_Grid): each segment at the
// greater of its pressures and its MAOPs.
std::vector<Station_Grid_Cell> Calc_Monitor_Design(const Calc_Snapshot& in, const Monitor_Design_Pressures& p);

}  // namespace kx
