// The Pipe Fill Time and Pipe Vent Time calculations on snapshots of their screens: the
// inputs read and checked in order, one Calc_Fill or Calc_Vent run, and its results. A run
// that ends in a failure (-1, -2, -3) shows its message and no results, so the screen stays
// not completed and its report says so.
#pragma once

#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/fill_vent.h"

namespace kx {

inline const std::string Fill_History_Name = "calcpipefill.log";
inline const std::string Vent_History_Name = "calcpipevent.log";

struct Fill_Vent_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia
  std::int16_t Violation_Ignored = 0;
  bool History = false;  // an elapsed-time run wrote its history
  bool Failed = false;   // the run found no answer: the field solved for shows none
  std::string Notice;    // a fill's word to the user beside its results, empty when none
};

// Solving the time to a final pressure the pipe is already past.
inline constexpr const char* Fill_Final_Below_Initial = "Final Pressure Must Be Greater Than Initial Pressure...";
inline constexpr const char* Vent_Final_Above_Initial = "Final Pressure Must Be Less Than Initial Pressure...";
// Solving the time to a final pressure the flow can never bring the pipe to: a fill no higher
// than its supply, a vent no lower than its outlet.
inline constexpr const char* Fill_Final_Above_Supply = "Final Pressure Must Be Less Than Supply Pressure...";
inline constexpr const char* Vent_Final_Below_Outlet = "Final Pressure Must Be Greater Than Outlet Pressure...";
// The final pressure after a time by which the section has filled up to its supply: the supply
// pressure is shown, and the user told why.
inline constexpr const char* Filled_Before_Time_Ends =
    "The Segments Are Filled To The Supply Pressure Before The Elapsed Time Ends - The Final Pressure Is The "
    "Supply Pressure...";
// The final pressure after a time by which the section has vented down to its outlet: the
// outlet pressure is shown, and the user told why.
inline constexpr const char* Vented_Before_Time_Ends =
    "The Segments Are Vented Down To The Outlet Pressure Before The Elapsed Time Ends - The Final Pressure Is The "
    "Outlet Pressure...";

// The controls of Pipe Fill and Pipe Vent: COMP 0 the segments, COMP 1 the connection; DAT 0
// the fill's supply pressure or the vent's number of vents, DAT 1 elevation or atmospheric
// pressure, DAT 2 temperature (captioned by LBL 13), DAT 3 the vent's outlet pressure, DAT 4 and
// 5 the initial and final pressures, DAT 6 the connection's efficiency, DAT_LST 7 its equation,
// DAT 8 the elapsed time; results DAT 100 the initial volume (UNIT_LST 100 the unit of all
// three), DAT 101 the final volume (captioned by LBL 12) and DAT 102 the change. The fill's CK 0
// holds the initial pressure at the atmosphere, its CK 1 the final pressure at the supply; the
// vent's CK 0 holds the outlet and its CK 1 the final pressure at the atmosphere. CMD 7 plots
// the history of an elapsed-time run.
namespace fill_vent {
inline constexpr int Segments = 0, Connection = 1;  // COMP
inline constexpr int Supply_Pressure = 0, Vent_Count = 0, Elevation = 1, Temperature = 2, Outlet_Pressure = 3,
                     Initial_Pressure = 4, Final_Pressure = 5, Efficiency = 6, Equation = 7, Elapsed_Time = 8,
                     Initial_Volume = 100, Final_Volume = 101, Volume_Change = 102;
inline constexpr int Temperature_Label = 13, Final_Volume_Label = 12;  // LBL
inline constexpr int Initial_At_Atmosphere = 0, Final_At_Supply = 1,   // the fill's CK
    Outlet_At_Atmosphere = 0, Final_At_Atmosphere = 1;                 // the vent's CK
inline constexpr int Plot_Command = 7;                                 // CMD
// The frames (FRM): the segments to fill or vent, the pipe data, the connection, the calculated
// values; the fill's headings (LBL) over its supply, initial and final conditions.
inline constexpr int Segments_Frame = 0, Pipe_Frame = 1, Connection_Frame = 2, Results_Frame = 3;
inline constexpr int Supply_Heading = 201, Initial_Heading = 202, Final_Heading = 203;
// The buttons (CMD) under the segment list and under the connection's.
inline constexpr int Add_Segment = 1000, Delete_Segment = 1001, Insert_Segment = 1002, Clear_Segments = 1003;
inline constexpr int Add_Connection = 2000, Delete_Connection = 2001, Insert_Connection = 2002,
                     Clear_Connection = 2003;
}  // namespace fill_vent

// Fill: COMP 0 the segments, COMP 1 the fill connection, DAT 0 supply pressure (UNIT_LST 0,
// the unit of all three pressures), DAT 1 elevation or atmospheric pressure, DAT 2
// temperature, DAT 4 initial and DAT 5 final pressure, DAT 6 efficiency, DAT_LST 7 the
// equation (its code), DAT 8 elapsed time; solve_for 5 (final pressure) or 8 (time).
Fill_Vent_Run Run_Fill(const Calc_Snapshot& in, const Gas_Record& gas, Step_Flow& flow, History_Log& log,
                       Fill_Vent_Progress* progress = nullptr);

// Vent: COMP 0 the segments, COMP 1 one vent connection, DAT 0 the number of vents, DAT 1
// elevation or atmospheric pressure, DAT 2 temperature, DAT 3 outlet, DAT 4 initial and DAT 5
// final pressure (UNIT_LST 4), DAT 6 efficiency, DAT_LST 7 the equation, DAT 8 elapsed time.
Fill_Vent_Run Run_Vent(const Calc_Snapshot& in, const Gas_Record& gas, Step_Flow& flow, History_Log& log,
                       Calc_Dialogue& dialogue, Fill_Vent_Progress* progress = nullptr);

}  // namespace kx
