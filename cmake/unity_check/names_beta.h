#pragma once
namespace kx {
namespace beta {
// A function of numbers only: argument-dependent lookup never brings it in.
double Round_Off(double x);
inline constexpr int Pressure = 2;
}  // namespace beta
}  // namespace kx
