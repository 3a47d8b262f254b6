// The one check every station case passes before its results are shown: the state it reached
// must be one gas can be in. Each absolute pressure finite and above 0 psia; along a flow path
// pressure never rises (a regulator's or a pipe's outlet at or below its inlet, a relief valve's
// inlet at or above its outlet); flow conserved at a tee (what enters leaves, relief flows
// included) and no device passing more than reaches it; a velocity shown only when it was
// calculated, and then finite and not negative.
//
// A case records what it reached, point by point, and asks Possible() before it reports a
// success; a state that is not possible is refused with the case's nearest failure code, never
// shown. The first fault found is kept (a short text naming the point), for the tests and for
// a developer reading a refusal.
//
// Pressures are compared with a small tolerance: the cases compute in single precision, and a
// pipe carrying no flow has its outlet equal to its inlet.
#pragma once

#include <initializer_list>
#include <string>

namespace kx {

class Station_State_Check {
 public:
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
  // Any other condition the case knows must hold.
  void Require(const char* where, bool holds);

  bool Possible() const { return fault_.empty(); }
  // The first fault found, "" while the state is possible.
  const std::string& Fault() const { return fault_; }

 private:
  void Fail(const char* where, const std::string& what);
  std::string fault_;
};

}  // namespace kx
