// The codes that regulator, relief-valve and valve capacity calls exchange with their callers.
// They travel as Integers (callers store them in their own files and copies), so the enums
// are unscoped with an int base: a value compares with and converts to int directly.
#pragma once

namespace kx {

// Which record, and which of its data sets, a capacity call uses.
enum Device_Kind : int {
  Device_Regulator = 0,    // regulator in normal control: control equation, parameters, table
  Device_Relief = 1,       // relief valve: its row of the relief-valve table
  Device_Failed_Open = 2,  // regulator failed wide open: failed equation, parameters, table
};

// The flow status a capacity model writes. Below Flow_Table, the sizing-table model's
// failure codes (the same values as the matching Device_Calc_Result codes).
enum Flow_Mode : int {
  Flow_Not_Calculated = 0,   // no model for the equation code
  Flow_Subcritical = 1,      // normal flow
  Flow_Critical = 2,         // sonic flow
  Flow_Over_Capacity = 3,    // the flow asked for exceeds what the device passes, or no solution
  Flow_Over_Critical_Max = 4,  // more than 0.5 ft3/h above the critical maximum (Fisher "P2")
  Flow_Table = -1,           // calculated from a sizing table, which has no flow regime
  Flow_Monitor_Wide_Open = 98,  // stored by the station screens in their own copies only
  Flow_Failed_Wide_Open = 99,
};

// The result of Calc_Reg_Capacity and Calc_RV_Capacity.
enum Device_Calc_Result : int {
  Calc_Done = 1,
  Calc_Done_By_Equation = 2,   // the sizing table did not serve; the record's equation did
  Calc_Not_Done = 0,           // the equation code has no model: nothing was calculated
  Calc_Bad_Valve_Factor = -1,  // also: relief row outside the relief-valve table
  Calc_Bad_Flow = -2,          // also: relief gas data not above 0, or an unhandled relief code
  Calc_Bad_Pressure = -3,
  Calc_Bad_Temperature = -5,
  Calc_Below_Min_Diff = -6,
  Calc_No_Device = -9,
  Calc_Table_Out_Of_Range = -10,  // the pressures or flow lie outside the sizing table
  Calc_Table_Missing = -11,       // the sizing-table file is missing or unreadable
  Calc_Table_Bad_Key = -12,       // an unknown solve-for key
  Calc_Table_No_Factor = -13,     // the table gives no valve factor or inlet pressure
};

}  // namespace kx
