// Excess-flow valves: a valve's curve data (its minimum and maximum trip flows, by-pass rate
// and reset value by inlet pressure, from its .efv file in the Properties folder), the lookup of
// one value at a pressure, and the reset time of a tripped valve from its by-pass rate.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kx {

struct EFV_Curve {
  std::string Pressure_Unit, Temperature_Unit;
  float Rated_Pressure = 0, Rated_Temperature = 0, Reset_Divisor = 0;
  struct Row {
    float Pressure = 0, Q_Min = 0, Q_Max = 0, Bypass = 0, Reset = 0;
  };
  std::vector<Row> Rows;  // in file order, expected ascending in pressure (psig)
};

// Reads Properties_Dir + name + ".efv"; nullopt when the file is missing, ends before its items
// and rows, or holds a negative row count. A text where a number belongs reads as 0.
std::optional<EFV_Curve> Read_EFV_Curve(const std::string& path);

// The value of "QMIN", "QMAX" or "BYPASS" (standard cubic feet per hour at the calculation's base
// pressure and temperature) or "RESET" (over the reset divisor) at a gauge pressure: the first
// row at or above the pressure, interpolated from the row before; a pressure below the first row
// takes the first row's value, one above the last row gives 0. Any other key gives 0. The flows
// are restated from the file's rated base to the calculation's: x rated P / Pb x Tb / rated T.
// A rated pressure or base temperature of 0 is a calculation fault.
float Get_EFV_Value(const EFV_Curve& curve, const std::string& key, float pressure, float pb, float tb);

// The time, in seconds, for a tripped valve's by-pass (the hole that passes flow Q from the line
// at P1 psig to the atmosphere) to refill the downstream volume V (cubic feet) to line pressure:
// 1 s steps over passes of 10000 s, extended up to ten times; a reset in under a minute is stepped
// again at 0.1 s; the valve resets once the downstream content is full or its pressure reaches the
// line's. 0 when it cannot be worked out (no by-pass, no volume, no reset by 110000 s).
float Calc_EFV_Check(double q, float p1, float t, float v, float patm, float pb, float tb, float g, float k);

}  // namespace kx
