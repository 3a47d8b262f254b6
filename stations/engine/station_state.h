// The one check every station case passes before its results are shown: the state it reached
// must be one gas can be in. Each absolute pressure finite and above 0 psia; along a flow path
// pressure never rises (a regulator's or a pipe's outlet at or below its inlet, a relief valve's
// inlet at or above its outlet); flow conserved at a tee (what enters leaves, relief flows
// included) and no device passing more than reaches it; a velocity shown only when it was
// calculated, and then finite, not negative and no faster than sound at its point; every
// temperature within what the gas methods cover; a station delivering at or above the
// atmosphere; a capacity above 0.
//
// A case records what it reached, point by point, and asks Possible() before it reports a
// success; a state that is not possible is refused with the case's nearest failure code, never
// shown. The first fault found is kept (a short text naming the point), for the tests and for
// a developer reading a refusal.
//
// Pressures are compared with a small tolerance: the cases compute in single precision, and a
// pipe carrying no flow has its outlet equal to its inlet.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/input_rules.h"

namespace kx {

// The temperatures the gas methods cover are the frame's (common/input_rules.h): a flowing
// temperature, or a temperature a device cools the gas to, outside them is no state the
// station's methods can tell.
// What a station says of a state whose gas a device cools (or warms) past that range.
inline constexpr const char* Temperature_Outside_Methods =
    "The Temperature Value Is Outside The Limits Of The Calculation Method...";

// A station hands its gas on at or above the atmosphere: a delivery (psig) no further below 0
// than the rounding of the singles the cases compute in (a hundred-thousandth of a psi, far
// below what a result shows). The capacity searches and the check of a reached state judge a
// delivery alike, so that a capacity found holds fed back as the flow.
inline constexpr double Delivery_Tolerance = 1e-5;
inline bool Delivered(double psig) { return psig >= -Delivery_Tolerance; }
// A gauge pressure worked out in single precision carries some six digits of its absolute
// pressure: one within a hundred-thousandth of the atmosphere of 0 psig is the atmosphere itself,
// its further digits rounding that moves with the unit the station is asked in (a delivery at the
// capacity showed 0.00000963 Psi, and 0.000000794 Bar for the same case). Shown, and judged
// against a limit of 0, as 0.
inline double Gauge_As_Shown(double psig, double patm) { return std::fabs(psig) <= 1e-5 * patm ? 0.0 : psig; }

class Station_State_Check {
 public:
  // `at_limit`: the check a capacity search asks at each trial flow. A velocity is then held to
  // the speed of sound itself, without the room a shown velocity's rounding is given: the
  // capacity is the flow at which sound is reached, so that the velocities shown at it are no
  // faster than sound in their digits.
  explicit Station_State_Check(bool at_limit = false) : at_limit_(at_limit) {}
  // Absolute pressure (psia) at a point: finite and above 0.
  void Pressure(const char* where, double psia);
  // A gauge pressure (psig) at a point, with the atmosphere (psia) it is measured over.
  void Gauge(const char* where, double psig, double patm) { Pressure(where, psig + patm); }
  // Along a flow path from `upstream` to `downstream` (both in the same scale, gauge or
  // absolute): downstream never above upstream. Both points' pressures are checked too when
  // `absolute_offset` (the atmosphere for gauge values, 0 for absolute ones) is given.
  void Drop(const char* where, double upstream, double downstream);
  void Drop(const char* where, double upstream, double downstream, double absolute_offset);
  // A tee: what enters equals what leaves. Flows at base conditions, any one unit.
  void Tee(const char* where, std::initializer_list<double> in, std::initializer_list<double> out);
  // A device (a regulator, a relief valve, a pipe) never passes more than reaches it, and never
  // a negative flow.
  void Passes(const char* where, double passed, double reaching);
  // A flow at a point: finite and not negative.
  void Flow(const char* where, double q);
  // A velocity shown: it must have been calculated, and be finite and not negative.
  void Velocity(const char* where, double v, bool calculated = true);
  // A velocity shown, and no faster than the speed of sound at its point (ft/s): a pipe or an
  // outlet past it is choked and carries no more.
  void Subsonic(const char* where, double v, double sonic);
  // A temperature (R) the gas reaches: within the gas methods' range.
  void Temperature(const char* where, double t_rankine);
  // A delivery point (psig): a station hands its gas on at or above the atmosphere.
  void Delivery(const char* where, double psig);
  // A capacity shown: finite and above 0 (a station that passes no flow has none).
  void Capacity(const char* where, double q);
  // Any other condition the case knows must hold.
  void Require(const char* where, bool holds);

  bool Possible() const { return fault_.empty(); }
  // The first fault found, "" while the state is possible.
  const std::string& Fault() const { return fault_; }

 private:
  void Fail(const char* where, const std::string& what);
  bool at_limit_ = false;
  std::string fault_;
};

}  // namespace kx
