// Pipe design formulas. Steel: P = 2 S t / D x F x E x T, with the design factor F of US DOT
// 192.105 or ASME B31.8 (841.11) by class location and exception or facility. Plastic: the same
// relation in its wall form P = 2 S t F / (D - t) and its dimension-ratio form
// P = 2 S F / (DR - 1), solved for one quantity, with the codes' wall and pressure limits. The
// temperature adjustment of polyethylene property values.
//
// Units: lengths in inches, stresses and pressures in psi; temperatures on the 460 scale
// (degrees Fahrenheit + 460) where named so.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kx {

// One entry of a factor list: its text and the code it carries.
using Coded_Entry = std::pair<const char*, int>;

// The design codes of the steel screen's method list.
inline constexpr int Steel_Code_B318 = 1, Steel_Code_DOT = 0;
const std::vector<Coded_Entry>& Steel_Design_Codes();

// Class locations, exceptions (US DOT) or facilities (B31.8), and operating temperatures, with
// the default code each list selects.
struct Steel_Lists {
  std::vector<Coded_Entry> classes;
  int default_class;
  std::vector<Coded_Entry> exceptions;  // US DOT exceptions, B31.8 facilities
  int default_exception;
  std::vector<Coded_Entry> temperatures;  // code / 1000 is the temperature derating factor T
  int default_temperature;
};
const Steel_Lists& DOT_Steel_Lists();
const Steel_Lists& B318_Steel_Lists();

// The design factor F of a design code by class code and exception or facility code; 1.0 for a
// class code outside the table. An exception or facility code outside the table counts as the
// table's first row (no selection).
float Steel_Design_Factor(int design_code, int class_code, int exception_code);

// Plastic solvers: each overwrites the quantity its key names and leaves the others; another key
// changes nothing.
// Wall form by the ratio D / t: "D", "T", "S", "P".
void Solve_Wall_Ratio_Eq(const std::string& key, float& d, float& t, float& s, float& p, float f);
// Wall form by D - t (B31.8): "D", "T", "S", "P".
void Solve_Wall_Eq(const std::string& key, float& d, float& t, float& s, float& p, float f);
// Dimension ratio: "DR", "S", "P".
void Solve_DR_Eq(const std::string& key, float& dr, float& s, float& p, float f);
// Dimension ratio as the API 15LE method names it: "D" for the ratio, "S", "P".
void Solve_API_DR_Eq(const std::string& key, float& dr, float& s, float& p, float f);
// The PPI dimension ratio with its temperature and environmental factors; the solved value is 0
// where a factor or the pressure that divides is 0 (and for "P" unless DR > 1).
void Solve_PPI_DR_Eq(const std::string& key, float& dr, float& s, float& p, float ft, float af);

// Code limits.
inline constexpr float DOT_Min_Wall = 0.062f;
inline constexpr float DOT_Max_Pressure_Polyamide = 200, DOT_Max_Pressure_Other = 100;
inline constexpr float B318_Plastic_Factor = 0.32f, B318_Max_Pressure = 100;
// The B31.8 minimum wall of a material type (0 thermoplastic, 1 thermosetting) and outside
// diameter, inches.
float B318_Min_Wall(int material_type, float d);

// Polyethylene rated at 73 F (533 on the 460 scale) restated for the operating temperature T by
// the temperature factor (1.0 at 533; outside -20 F to 140 F the factor is 0). False, with the
// message's text in `refusal`, when the rating temperature is not 533.
bool Calc_PPI_Temp_Adj(float s, float tr, float t, float& adjusted, std::string& refusal);
// A value given at two temperatures (S at Tr, S2 at T2) restated at T, linear in 1 / T; S itself
// when T2 is 0.
float Calc_PPI_Temp_Interpolate(float s, float tr, float s2, float t2, float t);
// The temperature factor at T (460 scale), 0 outside 440 to 600: 1 at the 73 F rating (533),
// PPI_Hot_Ratio at 140 F (600), linear in 1 / T across the whole range, so that it falls
// steadily with temperature and matches the interpolation of a two-point row rated so.
inline constexpr double PPI_Rating_Temperature = 533, PPI_Hot_Temperature = 600, PPI_Hot_Ratio = 0.5;
float PPI_Temp_Factor(float t);
// How the factor is derived, for the adjustment window's help document.
std::string PPI_Temp_Factor_Method();

}  // namespace kx
