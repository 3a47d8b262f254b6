#pragma once
// Two screens' control names: the same names in namespaces of their own.
namespace kx {
namespace alpha {
// A function of numbers only: argument-dependent lookup never brings it in.
float Round_Off(float x);
inline constexpr int Pressure = 1;
}  // namespace alpha
}  // namespace kx
