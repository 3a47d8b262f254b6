// The method limits that the orifice and cone meter screens check around their equations:
// the Yes/No questions before an orifice equation and the warnings after a solved orifice or
// cone size. Bounds are compared in single precision, as the values are entered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

// Orifice calculation methods (the screen's method list) and solve-for codes.
enum Orifice_Method { Orifice_AGA3_1985 = 1, Orifice_AGA3_1992 = 2, Orifice_ISO_5167 = 3 };
enum Orifice_Solve_For { Orifice_Solve_Size = 1, Orifice_Solve_Differential = 2, Orifice_Solve_Flow = 3 };

// The range questions ("... Ignore And Continue...") of a method before its equation, in the
// order they are asked; a No to any ends the calculation, a Yes marks the violation. D and d
// in inches, hw in inches of water, P in psia.
std::vector<std::string> Orifice_Range_Questions(int method, int solve_for, float D, float d, float hw, float P);

// ISO 5167 needs the gas density of an AGA 8 compressibility method (codes 1 to 3): the
// refusal's text when the method is another, else empty.
std::string ISO_Compressibility_Refusal(std::int16_t zf_method);

// The warning after a solved orifice size (empty when it lies within the method's range).
std::string Orifice_Size_Warning(int method, int tap, float d, float D);

// The warning after a solved cone diameter, by cone method (empty inside the range).
std::string Cone_Size_Warning(int method, float d, float D);

}  // namespace kx
