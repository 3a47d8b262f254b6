// The property tables' grid columns, each named once beside its number: a namespace per kind,
// the first three columns shared by all. The names follow the captions the grid shows (row 0);
// the file layer, the importers, the editor's rules and the tests read and write cells by them.
// The meter grid alone places its columns by field id (the editor may rebuild it with another
// column count), so the meter's names are field ids, found as columns through the grid.
#pragma once

namespace kx {

namespace table_col {
inline constexpr int Rec_No = 0;   // "Rec #": the row number, never edited
inline constexpr int Display = 1;  // "Yes" or "No": whether the selection lists offer the record
inline constexpr int Code = 2;     // the key the lists and the find box use (the well's "Well ID/Type")
}  // namespace table_col

namespace pipe_col {
using namespace table_col;
inline constexpr int Material = 3, Nominal_Size = 4;
inline constexpr int Use_Sizing = 5;    // "Use When Sizing": a second "Yes"/"No" flag
inline constexpr int Sizing_Group = 6;  // "Group-n"
inline constexpr int Outside_Dia = 7, Wall = 8;
inline constexpr int Inside_Dia = 9;    // calculated from the outside diameter and the wall (yellow)
inline constexpr int Roughness = 10;
inline constexpr int DRT_Units = 11;    // the unit of the diameters, roughness and wall
inline constexpr int Efficiency = 12, SMYS = 13;
inline constexpr int S_Units = 14;      // the unit of the SMYS
inline constexpr int Description = 15, Reference = 16, Specification = 17;
}  // namespace pipe_col

namespace reg_col {
using namespace table_col;
inline constexpr int Manufacturer = 3, Model = 4, Body_Size = 5, Orifice_Size = 6, Outlet_Dia = 7;
inline constexpr int DS_Units = 8;  // the unit of the diameter and sizes
// The control group: the equation and its parameters while the regulator controls.
inline constexpr int Control_Eq = 9, Control_Table = 10, Valve_Factor = 11, Control_P1 = 12, Control_P2 = 13;
inline constexpr int Failed_Is_Control = 14;  // "Failed=Control": a mark ("X" or empty); the file keeps none
// The failed group: the equation and its parameters with the regulator failed open.
inline constexpr int Failed_Eq = 15, Failed_Table = 16, Wide_Open_Factor = 17, Failed_P1 = 18, Failed_P2 = 19;
inline constexpr int Min_Differential = 20, Max_Inlet = 21, Max_Control = 22, Min_Control = 23;
inline constexpr int P_Units = 24;
inline constexpr int Description = 25, Reference = 26, Specification = 27;
}  // namespace reg_col

namespace comp_col {
using namespace table_col;
inline constexpr int Equation = 3, P1 = 4, P2 = 5, P3 = 6;
inline constexpr int Fuel = 7, Fuel_Units = 8;  // the fuel consumption
inline constexpr int Rated_Power = 9, Power_Units = 10;
inline constexpr int Description = 11, Reference = 12, Specification = 13;
}  // namespace comp_col

namespace valve_col {
using namespace table_col;
inline constexpr int Equation = 3, Equiv_Dia = 4, D_Units = 5, Valve_Factor = 6, P1 = 7;
inline constexpr int Pressure_Rating = 8, P_Units = 9;
inline constexpr int Description = 10, Reference = 11, Specification = 12;
}  // namespace valve_col

namespace well_col {
using namespace table_col;
inline constexpr int Coefficient = 3, Exponent = 4;
inline constexpr int Description = 5, Reference = 6, Specification = 7;
}  // namespace well_col

namespace fitting_col {
using namespace table_col;
inline constexpr int Fitting_Type = 3, Nominal_Size = 4, Equiv_Dia = 5, Roughness = 6;
inline constexpr int DRS_Units = 7;  // the unit of the diameter, roughness and pipe sizes
inline constexpr int Efficiency = 8, Equiv_Length = 9, L_Units = 10;
// The sizing columns, hidden by default: the fitting's place when a line is sized.
inline constexpr int Sizing_Type = 11;
inline constexpr int Sizing_Group = 12;  // "None", "Termination", "Connection", "Any" or "Group-n"
inline constexpr int Min_Pipe_ID = 13, Max_Pipe_ID = 14;
inline constexpr int Description = 15, Reference = 16, Specification = 17;
}  // namespace fitting_col

namespace relief_col {
using namespace table_col;
inline constexpr int Manufacturer = 3, Model = 4, Body_Size = 5, Inlet_Dia = 6, Outlet_Dia = 7;
inline constexpr int Orifice_Size = 8, Orifice_Area = 9;
inline constexpr int ADS_Units = 10;  // the unit of the area, diameters and sizes
inline constexpr int Equation = 11, Valve_Factor = 12, P1 = 13, P2 = 14, P3 = 15;
inline constexpr int Min_Differential = 16, Reset_Differential = 17;
inline constexpr int Max_Inlet = 18, Max_Set = 19, Min_Set = 20, P_Units = 21;
inline constexpr int Description = 22, Reference = 23, Specification = 24;
}  // namespace relief_col

// The meter's field ids (Table_Grid::field_numbers); Meter_Field_Column finds their column.
namespace meter_field {
inline constexpr int Rec_No = 0, Display = 1, Code = 2;
inline constexpr int Manufacturer = 3, Model = 4;
inline constexpr int Type = 5;  // "Type/Style": the meter equation
inline constexpr int Size = 6, DS_Units = 7;
inline constexpr int Min_Capacity = 8, Max_Capacity = 9, C_Units = 10;
inline constexpr int Meter_Factor = 11, F_Units = 12;
inline constexpr int Rated_Differential = 13, Frictional_Loss = 14, Max_Differential = 15;
inline constexpr int DL_Units = 16;  // the unit of the differentials and the loss
inline constexpr int Rated_Pressure = 17, Max_Pressure = 18, P_Units = 19;
inline constexpr int Rated_Temperature = 20, T_Units = 21;
inline constexpr int Rated_SG = 22, Rated_Z = 23;  // specific gravity, compressibility
inline constexpr int Rated_Patm = 24, Rated_Pb = 25, Patm_Pb_Units = 26;  // atmospheric and base pressures
inline constexpr int Rated_Tb = 27, Tb_Units = 28;                         // base temperature
inline constexpr int Description = 29, Reference = 30, Specification = 31;
// Fields the record gained after the others, so numbered past them; the grid shows them
// beside the columns they belong with.
inline constexpr int Max_Velocity = 33, V_Units = 34, Inside_Dia = 35;
}  // namespace meter_field

namespace efv_col {
using namespace table_col;
inline constexpr int Manufacturer = 3, Model = 4, Body_Size = 5;
inline constexpr int Equiv_Dia = 6, D_Units = 7, Equiv_Length = 8, L_Units = 9;
inline constexpr int Rated_Capacity = 10, Q_Units = 11, Pressure_Rating = 12, P_Units = 13;
inline constexpr int Data_Table = 14;  // a name only: copied, never opened
inline constexpr int Description = 15, Reference = 16, Specification = 17;
}  // namespace efv_col

}  // namespace kx
