#include "stations/engine/station_state.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace kx {

namespace {

// The cases keep pressures in single precision: a few units of its last place, and a
// thousandth of a psi, are rounding, not a rise.
bool Above(double a, double b) {
  const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
  return a - b > 1e-3 + 1e-6 * scale;
}

std::string Number(double v) {
  std::ostringstream s;
  s.precision(10);
  s << v;
  return s.str();
}

}  // namespace

void Station_State_Check::Fail(const char* where, const std::string& what) {
  if (fault_.empty()) fault_ = std::string(where) + ": " + what;
}

void Station_State_Check::Pressure(const char* where, double psia) {
  if (!Absolute_Pressure_Above_Zero(psia)) Fail(where, "absolute pressure " + Number(psia));
}

void Station_State_Check::Drop(const char* where, double upstream, double downstream) {
  if (!std::isfinite(upstream) || !std::isfinite(downstream)) {
    Fail(where, "pressure not finite");
    return;
  }
  if (Above(downstream, upstream)) Fail(where, "pressure rises from " + Number(upstream) + " to " + Number(downstream));
}

void Station_State_Check::Drop(const char* where, double upstream, double downstream, double absolute_offset) {
  Pressure(where, upstream + absolute_offset);
  Pressure(where, downstream + absolute_offset);
  Drop(where, upstream, downstream);
}

void Station_State_Check::Tee(const char* where, std::initializer_list<double> in, std::initializer_list<double> out) {
  double q_in = 0, q_out = 0, biggest = 1;
  for (double q : in) {
    Flow(where, q);
    q_in += q;
    biggest = std::max(biggest, std::fabs(q));
  }
  for (double q : out) {
    Flow(where, q);
    q_out += q;
    biggest = std::max(biggest, std::fabs(q));
  }
  // Flows are carried as singles through parts of the cases: a relative 1e-5 is rounding.
  if (std::isfinite(q_in) && std::isfinite(q_out) && std::fabs(q_in - q_out) > 1e-2 + 1e-5 * biggest)
    Fail(where, "flow in " + Number(q_in) + " but out " + Number(q_out));
}

void Station_State_Check::Passes(const char* where, double passed, double reaching) {
  Flow(where, passed);
  Flow(where, reaching);
  if (std::isfinite(passed) && std::isfinite(reaching) &&
      passed - reaching > 1e-2 + 1e-5 * std::max({1.0, std::fabs(passed), std::fabs(reaching)}))
    Fail(where, "passes " + Number(passed) + " of " + Number(reaching));
}

void Station_State_Check::Flow(const char* where, double q) {
  if (!std::isfinite(q) || q < 0) Fail(where, "flow " + Number(q));
}

void Station_State_Check::Velocity(const char* where, double v, bool calculated) {
  if (!calculated) {
    Fail(where, "velocity shown but not calculated");
    return;
  }
  if (!std::isfinite(v) || v < 0) Fail(where, "velocity " + Number(v));
}

void Station_State_Check::Subsonic(const char* where, double v, double sonic) {
  Velocity(where, v);
  // The velocities are singles, worked out at pressures that are singles too: a relative
  // hundred-thousandth is rounding, not a faster gas (but not the room of a capacity search).
  const double room = at_limit_ ? 0 : 1e-5;
  if (std::isfinite(v) && !(v <= sonic * (1 + room)))
    Fail(where, "velocity " + Number(v) + " above the speed of sound " + Number(sonic));
}

void Station_State_Check::Temperature(const char* where, double t_rankine) {
  if (!Gas_Temperature_Within_Methods(t_rankine))
    Fail(where, "temperature " + Number(t_rankine) + " R");
}

void Station_State_Check::Delivery(const char* where, double psig) {
  if (!Delivered(psig)) Fail(where, "delivery below the atmosphere " + Number(psig));
}

void Station_State_Check::Capacity(const char* where, double q) {
  if (!std::isfinite(q) || !(q > 0)) Fail(where, "capacity " + Number(q));
}

void Station_State_Check::Require(const char* where, bool holds) {
  if (!holds) Fail(where, "does not hold");
}

}  // namespace kx
