// Rated-capacity meters: a diaphragm, rotary, turbine or ultrasonic meter's catalogue rating
// (a row of the meter table: its maximum capacity at rated inlet pressure, temperature, gravity,
// compressibility and base conditions, and for diaphragm and turbine meters the differential at
// that capacity) restated to the line's conditions, solving for the flow, the inlet pressure or
// the differential. The pulse relation of AGA Report No. 7 and the meter MatchMaker's listing
// of meters whose range holds a flow.
//
// Units: pressures in psi (gauge for the inlet pressure, absolute for the atmospheric and base
// pressures), differentials in psi, flows in standard cubic feet per hour at base conditions,
// temperatures in degrees Rankine, diameters in inches, velocities in ft/s. A row index runs
// 1 to the table's last row.
#pragma once

#include <string>
#include <vector>

namespace kx {

// Meter_Type_Code of a meter row.
inline constexpr int Meter_Diaphragm = 0, Meter_Rotary = 1, Meter_Turbine = 2, Meter_Pulse = 3, Meter_UltraSonic = 6;

// The arguments the rating routines share; the routine writes only the quantity it solves and
// its by-products.
struct Meter_Case {
  float P1 = 0;         // inlet pressure, psig (absolute when Patm is 0); out for "P"
  float DP = 0;         // meter differential, psi; out for "DP" (the turbine routine always writes it)
  double Q = 0;         // flow at base conditions, scfh; out for "Q"
  float Elevation = 0;  // ft; handed on, not used
  float Patm = 0, T = 519.67f, G = 0.6f, Pb = 14.73f, Tb = 519.67f, Zb = 1, Z = 1;
  float Fraction = 0;       // out: Q / Qmax, the "Rated Capacity Adjustment Factor"
  double Min_Capacity = 0;  // out (turbine): the minimum capacity at line conditions
  float Over_Minimum = 0;   // out (turbine): Q over that minimum, Q itself when it is 0
  float Velocity = 0;       // ultrasonic rows: the velocity taken for "Q", out for "VEL"
};

// Codes of the routines.
inline constexpr int Meter_Done = 0;
inline constexpr int Meter_Not_Solvable = -1;    // the rating or the inputs do not allow the solve
inline constexpr int Meter_Negative_Inlet = -2;  // diaphragm "P": the inlet pressure came out below 0

// Square-root law: the differential above the frictional loss goes with the square of the flow,
// the gas density and the inverse of the pressure. "Q", "DP", "P".
int Calc_Meter_Diaphragm(const std::string& key, int row, Meter_Case& c);
// Sprague sizing: the pressure ratio enters with the power 0.75. "Q", "DP", "P".
int Calc_Meter_Sprague(const std::string& key, int row, Meter_Case& c);
// Capacity in proportion to absolute pressure; the differential is not used. "Q", "P".
int Calc_Meter_Rotary(const std::string& key, int row, Meter_Case& c);
// As the rotary meter, and the minimum capacity and the differential at line conditions.
int Calc_Meter_Turbine(const std::string& key, int row, Meter_Case& c);
// By the gas velocity in the meter bore: "D", "P" (absolute), "Q", "VEL". Always 0; a base
// pressure or a temperature at or below 0, a negative pressure or a negative given flow is a
// Calc_Fault.
int Calc_Meter_UltraSonic(const std::string& key, float& d, float& p, double& q, float& v, float t, float pb, float tb,
                          float zb, float z);
// Any row, by its type: diaphragm (square-root law), rotary, turbine or ultrasonic (the row's
// bore, the absolute inlet pressure); another type computes nothing and gives 0.
int Calc_Meter_Capacity(const std::string& key, int row, Meter_Case& c);

// V = (N / K)(Pf / Pb)(Tb / Tf)(Zb / Zf) solved for code 0 K, 1 Pf, 2 N (rounded, halves to
// even), 3 V; another code changes nothing. A pulse count beyond a Long, an absolute pressure
// or temperature at or below 0 or a negative volume given is a calculation fault.
int Eq_AGA7_Pulse(int code, float& k, long& n, double& v, float& pf, float tf, float pb, float tb, float zb, float zf);

// One meter the MatchMaker lists.
struct Meter_Match {
  int Row = 0;                  // index into the meter table
  double Lower = 0, Upper = 0;  // scfh: the range of flows within the limit fractions
  float Max_Pressure = 0;       // psi
};

// The controls of the meter MatchMaker screen: LST 0 the meter type, 1 the manufacturer; DAT 0
// maximum flow rate, 1 lower match limit (% capacity), 2 meter pressure, 3 differential
// pressure, 4 upper match limit (% capacity), 5 maximum velocity, 6 elevation or atmospheric
// pressure; CMD 6 "List Matching Meters", 0 "List All Meters".
namespace mmtr {
inline constexpr int Flow = 0, Lower_Limit = 1, Pressure = 2, Differential = 3, Upper_Limit = 4, Velocity = 5,
                     Elevation = 6;
inline constexpr int Type = 0, Manufacturer = 1;       // LST
inline constexpr int List_Matching = 6, List_All = 0;  // CMD
inline constexpr int Type_Label = 10, Manufacturer_Label = 11;  // LBL
inline constexpr int Type_Frame = 0, Data_Frame = 1;  // FRM "Meter Type...", "Target Operating Data..."
}  // namespace mmtr

struct Match_Request {
  int Type = 9;   // Meter_Type_Code, 9 any
  int Style = 0;  // 0 meters whose range holds Q, 1 every meter rated for the pressure
  std::string Manufacturer = "Any/All";
  double Q = 0;                // scfh
  float Pressure = 0, DP = 0;  // psig, psi
  float Pb = 14.73f, Tb = 519.67f, Patm = 0, G = 0.6f, Elevation = 0;
  float Lower_Fraction = 0, Upper_Fraction = 1;
  float Max_Velocity = 0;  // ft/s, for ultrasonic meters
};

// The displayed rows, in table order, of the type and manufacturer, rated for the pressure (equal
// passes), whose capacity at the pressure (flowing at base temperature, Z = 1) could be worked
// out, and for style 0 whose range holds the flow.
std::vector<Meter_Match> Match_Meter(const Match_Request& r);

}  // namespace kx
