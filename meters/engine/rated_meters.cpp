#include "meters/engine/rated_meters.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/calc_outcome.h"
#include "common/engineering.h"
#include "common/units.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

float Sgl(double v) { return static_cast<float>(v); }

// A solved value that is not a number is a fault of the inputs (a zero base pressure,
// temperature, gravity or compressibility, a negative base under a fractional power); the
// caller shows the calculation-error message for it.
double Finite(double v) {
  if (!std::isfinite(v)) throw Calc_Fault{};
  return v;
}

// A row's rating restated for a call: a rated value that is missing takes the call's own, so
// that its ratio is 1.
struct Rating {
  float dpf = 0, dpn = 0, pr = 0;
  double qmax = 0, qmin = 0;
  float gr = 0, zr = 1, pbr = 0, tbr = 0, tr = 0;
  double qr = 0, qminr = 0;  // the capacities at the call's base conditions
  float r = 0;               // density ratio of the rating to the line
  float p1a = 0;
};

Rating Rate(int row, const Meter_Case& c) {
  const Meter_Record& m = Meter_Table().at(static_cast<std::size_t>(row));
  Rating a;
  const float fd = Get_Unit_Factor("PUS", m.dl_units.Value());
  a.dpf = Sgl(static_cast<double>(m.frictional_loss) * fd);
  a.dpn = Sgl((static_cast<double>(m.rated_differential) - m.frictional_loss) * fd);
  const float fb = Get_Unit_Factor("PUS", m.patm_pb_units.Value());
  a.pr = Sgl(static_cast<double>(m.rated_patm) * fb +
             static_cast<double>(m.rated_pressure) * Get_Unit_Factor("PUS", m.p_units.Value()));
  const float fq = Get_Unit_Factor("QUS", m.c_units.Value());
  a.qmax = static_cast<double>(m.max_capacity) * fq;
  a.qmin = static_cast<double>(m.min_capacity) * fq;
  a.gr = m.rated_sg > 0 ? m.rated_sg : c.G;
  a.zr = m.rated_z > 0 ? m.rated_z : 1.0f;
  const float pbr = Sgl(static_cast<double>(m.rated_pb) * fb);
  a.pbr = pbr > 0 ? pbr : c.Pb;
  const float tbr = Convert_Temp(m.tb_units.Value(), "RANKINE", m.rated_tb);
  a.tbr = tbr > 0 ? tbr : c.Tb;
  const float tr = Convert_Temp(m.t_units.Value(), "RANKINE", m.rated_temperature);
  a.tr = tr > 0 ? tr : c.T;
  a.qr = a.qmax * a.pbr / c.Pb * c.Tb / a.tbr * c.Zb / 1.0;
  a.qminr = a.qmin * a.pbr / c.Pb * c.Tb / a.tbr * c.Zb / 1.0;
  a.r = Sgl(static_cast<double>(a.gr) / c.G * a.tr / c.T * a.zr / c.Z);
  a.p1a = c.P1 + c.Patm;
  return a;
}

void Set_Fraction(Meter_Case& c, const Rating& a) { c.Fraction = Sgl(Finite(c.Q / a.qmax)); }

// Rotary and turbine meters: capacity in proportion to absolute pressure.
int Solve_Proportional(const std::string& key, Meter_Case& c, const Rating& a) {
  if (key == "Q") {
    if (!(a.pr > 0)) return Meter_Not_Solvable;
    c.Q = Finite(std::sqrt(static_cast<double>(a.gr) / c.G) * (static_cast<double>(a.p1a) / a.pr * a.qr) *
                 std::sqrt(static_cast<double>(a.tr) / c.T) * std::sqrt(static_cast<double>(a.zr) / c.Z));
  } else if (key == "P") {
    if (!(a.qr > 0) || !(a.gr > 0) || !(a.tr > 0)) return Meter_Not_Solvable;
    c.P1 = Sgl(Finite(std::sqrt(static_cast<double>(c.G) / a.gr) * (c.Q / a.qr * a.pr) *
                          std::sqrt(static_cast<double>(c.T) / a.tr) * std::sqrt(static_cast<double>(c.Z) / a.zr) -
                      c.Patm));
  }
  return Meter_Done;
}

// A case no meter has: a base or flowing temperature at or below 0, a negative base
// pressure (0 only where the turbine rating is taken unrestated), a given inlet pressure at
// or below 0 absolute, or a negative given flow.
bool Unphysical(const std::string& key, const Meter_Case& c, bool zero_base_pressure) {
  return !(c.Pb > 0 || (zero_base_pressure && c.Pb == 0)) || !(c.Tb > 0) || !(c.T > 0) ||
         (key != "P" && !(c.P1 + c.Patm > 0)) || (key != "Q" && !(c.Q >= 0));
}

}  // namespace

int Calc_Meter_Diaphragm(const std::string& key, int row, Meter_Case& c) {
  if (Unphysical(key, c, false)) return Meter_Not_Solvable;
  const Rating a = Rate(row, c);
  if (key == "Q") {
    if (!(c.DP > a.dpf) || !(a.dpn > 0) || !(a.pr > 0)) return Meter_Not_Solvable;
    c.Q = Finite(a.qr * std::sqrt((static_cast<double>(c.DP) - a.dpf) / a.dpn) *
                 std::sqrt(static_cast<double>(a.p1a) / a.pr) * std::sqrt(static_cast<double>(a.r)));
  } else if (key == "DP") {
    if (!(a.qr > 0) || !(a.gr > 0) || !(a.tr > 0)) return Meter_Not_Solvable;
    c.DP = Sgl(Finite(std::pow(c.Q / a.qr, 2) * (static_cast<double>(a.pr) / a.p1a) / a.r * a.dpn + a.dpf));
  } else if (key == "P") {
    if (!(c.DP > a.dpf) || !(a.qr > 0) || !(a.gr > 0) || !(a.tr > 0)) return Meter_Not_Solvable;
    c.P1 = Sgl(Finite(std::pow(c.Q / a.qr, 2) * a.dpn / (static_cast<double>(c.DP) - a.dpf) / a.r * a.pr - c.Patm));
    if (c.P1 < 0) return Meter_Negative_Inlet;
  }
  Set_Fraction(c, a);
  return Meter_Done;
}

int Calc_Meter_Sprague(const std::string& key, int row, Meter_Case& c) {
  if (Unphysical(key, c, false)) return Meter_Not_Solvable;
  const Rating a = Rate(row, c);
  // The line's gas against the rating's: compressibility, gravity, temperature.
  const double line = static_cast<double>(c.Z) / a.zr * c.G / a.gr * c.T / a.tr;
  if (key == "Q") {
    if (!(c.DP > a.dpf) || !(a.dpn > 0) || !(a.pr > 0)) return Meter_Not_Solvable;
    c.Q = Finite(std::sqrt((static_cast<double>(c.DP) - a.dpf) / a.dpn) * a.qr *
                 std::pow(static_cast<double>(a.p1a) / a.pr, 0.75) * std::sqrt(static_cast<double>(a.gr) / c.G) *
                 std::sqrt(static_cast<double>(a.tr) / c.T) * std::sqrt(static_cast<double>(a.zr) / c.Z));
  } else if (key == "DP") {
    if (!(a.qr > 0) || !(a.gr > 0) || !(a.tr > 0)) return Meter_Not_Solvable;
    c.DP =
        Sgl(Finite(std::pow(c.Q / a.qr, 2) * std::pow(static_cast<double>(a.pr) / a.p1a, 1.5) * line * a.dpn + a.dpf));
  } else if (key == "P") {
    if (!(c.DP > a.dpf) || !(a.qr > 0) || !(a.gr > 0) || !(a.tr > 0)) return Meter_Not_Solvable;
    c.P1 = Sgl(Finite(std::pow(c.Q / a.qr, 1.0 / 0.75) *
                          std::pow(a.dpn / (static_cast<double>(c.DP) - a.dpf) * line, 0.5 / 0.75) * a.pr -
                      c.Patm));
    if (c.P1 < 0) return Meter_Negative_Inlet;
  }
  Set_Fraction(c, a);
  return Meter_Done;
}

int Calc_Meter_Rotary(const std::string& key, int row, Meter_Case& c) {
  if (Unphysical(key, c, false)) return Meter_Not_Solvable;
  const Rating a = Rate(row, c);
  if (const int rc = Solve_Proportional(key, c, a); rc != Meter_Done) return rc;
  Set_Fraction(c, a);
  return Meter_Done;
}

int Calc_Meter_Turbine(const std::string& key, int row, Meter_Case& c) {
  if (Unphysical(key, c, true)) return Meter_Not_Solvable;
  Rating a = Rate(row, c);
  if (c.Pb == 0 || a.tbr == 0) {
    a.qr = a.qmax;
    a.qminr = a.qmin;
  }
  if (const int rc = Solve_Proportional(key, c, a); rc != Meter_Done) return rc;
  const double p_ratio = (static_cast<double>(c.P1) + c.Patm) / a.pr;
  const double g = std::sqrt(static_cast<double>(a.gr) / c.G), t = std::sqrt(static_cast<double>(a.tr) / c.T),
               z = std::sqrt(static_cast<double>(a.zr) / c.Z);
  c.Min_Capacity = Finite(std::sqrt(p_ratio) * a.qminr * g * t * z);
  c.Over_Minimum = Sgl(c.Min_Capacity == 0 ? c.Q : Finite(c.Q / c.Min_Capacity));
  const double x = g * c.Q / p_ratio * t * z;
  c.DP = Sgl(Finite(std::pow(x / a.qr, 2) * (p_ratio * a.dpn * (static_cast<double>(c.G) / a.gr) *
                                             (static_cast<double>(a.tr) / c.T) * (static_cast<double>(a.zr) / c.Z)) +
                    a.dpf));
  Set_Fraction(c, a);
  return Meter_Done;
}

int Calc_Meter_UltraSonic(const std::string& key, float& d, float& p, double& q, float& v, float t, float pb, float tb,
                          float zb, float z) {
  // No meter runs at a base or flowing temperature or a base pressure at or below 0, at a
  // negative line pressure, or passes a negative flow: the calculation error.
  if (!(pb > 0) || !(tb > 0) || !(t > 0) || (key != "P" && !(p >= 0)) || (key != "Q" && !(q >= 0)))
    throw Calc_Fault{};
  if (key == "D") {
    d = Calc_Diameter_For_Velocity(q, v, pb, p, t, tb, z, zb);
  } else if (key == "P") {
    // The velocity relation solved for the pressure: the velocity takes the pressure's place.
    p = Calc_Gas_Velocity(q, d, pb, v, t, tb, z, zb);
  } else if (key == "Q") {
    q = Calc_Flow_For_Velocity(v, d, pb, p, t, tb, z, zb);
  } else if (key == "VEL") {
    v = Calc_Gas_Velocity_Limited(q, d, pb, p, t, tb, z, zb, 0);
  }
  return Meter_Done;
}

int Calc_Meter_Capacity(const std::string& key, int row, Meter_Case& c) {
  const Meter_Record& m = Meter_Table().at(static_cast<std::size_t>(row));
  switch (m.type) {
    case Meter_Diaphragm:
      return Calc_Meter_Diaphragm(key, row, c);
    case Meter_Rotary:
      return Calc_Meter_Rotary(key, row, c);
    case Meter_Turbine:
      return Calc_Meter_Turbine(key, row, c);
    case Meter_UltraSonic: {
      // Working copies: only the flow and the velocity come back.
      float d = Sgl(static_cast<double>(m.inside_dia) * Get_Unit_Factor("DUS", m.ds_units.Value()));
      float p = c.P1 + c.Patm;
      return Calc_Meter_UltraSonic(key, d, p, c.Q, c.Velocity, c.T, c.Pb, c.Tb, c.Zb, c.Z);
    }
    default:
      return Meter_Done;
  }
}

int Eq_AGA7_Pulse(int code, float& k, long& n, double& v, float& pf, float tf, float pb, float tb, float zb, float zf) {
  // Absolute pressures and temperatures above 0 and a volume not below it, or no relation:
  // the calculation error.
  if (!(pb > 0) || !(tb > 0) || !(tf > 0) || (code != 1 && !(pf > 0)) || (code != 3 && !(v >= 0)))
    throw Calc_Fault{};
  const double N = static_cast<double>(n);
  switch (code) {
    case 0:
      k = Sgl(Finite(static_cast<double>(pf) / pb * (N / v) * (static_cast<double>(tb) / tf) *
                     (static_cast<double>(zb) / zf)));
      break;
    case 1:
      pf = Sgl(Finite(static_cast<double>(k) * v / N * pb * (static_cast<double>(tf) / tb) *
                      (static_cast<double>(zf) / zb)));
      break;
    case 2: {
      // Rounded to the nearest whole pulse, halves to even; the count is held as a 32-bit Long.
      const double count = std::nearbyint(Finite(static_cast<double>(pb) / pf * (static_cast<double>(k) * v) *
                                                 (static_cast<double>(tf) / tb) * (static_cast<double>(zf) / zb)));
      if (count > std::numeric_limits<std::int32_t>::max() || count < std::numeric_limits<std::int32_t>::min())
        throw Calc_Fault{};
      n = static_cast<long>(count);
      break;
    }
    case 3:
      v = Finite(static_cast<double>(pf) / pb * (N / k) * (static_cast<double>(tb) / tf) *
                 (static_cast<double>(zb) / zf));
      break;
    default:
      break;
  }
  return 0;
}

std::vector<Meter_Match> Match_Meter(const Match_Request& r) {
  std::vector<Meter_Match> listed;
  const auto& table = Meter_Table();
  for (std::size_t i = 1; i < table.size(); ++i) {
    const Meter_Record& m = table[i];
    if (m.display == 0) continue;
    if (r.Type != 9 && r.Type != m.type) continue;
    if (r.Manufacturer != "Any/All" && r.Manufacturer != m.manufacturer.Value()) continue;
    const float max_pressure = Sgl(static_cast<double>(m.max_pressure) * Get_Unit_Factor("PUS", m.p_units.Value()));
    if (r.Pressure > max_pressure) continue;
    Meter_Case c;
    c.P1 = r.Pressure;
    c.DP = r.DP;  // a fresh copy for every row: the capacity routine may write into it
    c.Q = 0;
    c.Elevation = r.Elevation;
    c.Patm = r.Patm;
    c.T = r.Tb;
    c.G = r.G;
    c.Pb = r.Pb;
    c.Tb = r.Tb;
    c.Zb = c.Z = 1.0f;
    c.Velocity = r.Max_Velocity;
    // An incomplete catalogue row (no capacity, say) is passed over rather than ending the
    // listing of every other meter.
    try {
      if (Calc_Meter_Capacity("Q", static_cast<int>(i), c) != Meter_Done) continue;
    } catch (const Calc_Fault&) {
      continue;
    }
    const double upper = c.Q * r.Upper_Fraction, lower = c.Q * r.Lower_Fraction;
    if (r.Style == 0 && !(lower <= r.Q && r.Q <= upper)) continue;
    listed.push_back({static_cast<int>(i), lower, upper, max_pressure});
  }
  return listed;
}

}  // namespace kx
