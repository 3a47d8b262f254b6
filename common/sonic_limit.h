// A gas velocity against the speed of sound at the state it was worked out at. A screen that
// shows no choked flow has no answer where its gas would pass faster than sound: it refuses
// the input that drove the velocity there (the flow, a size, the outlet pressure) instead.
// The sonic velocity is the gas engine's (Calc_Sonic_Velocity) at the same temperature.
#pragma once

#include <string>

namespace kx {

// True when the velocity (ft/s) is above the sonic velocity (ft/s), or is no number at all; a
// velocity at the sonic one to a part in ten thousand (a flow worked to its critical point) is
// not above it.
inline bool Faster_Than_Sound(double velocity, double sonic_velocity) {
  return !(velocity <= sonic_velocity * (1 + 1e-4));
}

// The refusal of the input `quantity` ("Flow Rate", "Outlet Pressure") that makes the gas pass
// `where` ("Outlet", "Throat") faster than sound.
inline std::string Faster_Than_Sound_Text(const std::string& quantity, const std::string& where) {
  return "Unacceptable " + quantity + " Value - The " + where + " Velocity Would Exceed The Sonic Velocity...";
}

}  // namespace kx
