#include "gas/engine/aga8_detail.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/notices.h"
#include "gas/engine/aga8_tables.h"

namespace kx {

using gas::AGA8_Term_Constants;

namespace {

#define AGA8_INLINE inline __attribute__((always_inline))

// The mixture's parts (the composition sums and coefficients) are built in aga8_mixture.cpp.
typedef double Two __attribute__((vector_size(16)));  // two sums side by side, each its own

// Every temperature exponent u(n) of the equation is a multiple of one half, so T^-u(n) is a
// power of T^-1/2: one square root and a few products instead of 58 calls of pow.
constexpr int Pow_Low = -26, Pow_High = 46;

constexpr bool Half_Powers_Hold_All() {
  for (int n = 1; n <= 58; ++n) {
    const double k = 2 * AGA8_Term_Constants[n].u;
    if (k != static_cast<int>(k) || k < Pow_Low || k > Pow_High) return false;
  }
  return true;
}
static_assert(Half_Powers_Hold_All());

// p[k - Pow_Low] = T^(-k/2)
void Fill_Half_Powers(double T, double* p) {
  double s = 1.0 / std::sqrt(T), r = std::sqrt(T);
  p[-Pow_Low] = 1.0;
  for (int k = 1; k <= Pow_High; ++k) p[k - Pow_Low] = p[k - 1 - Pow_Low] * s;
  for (int k = -1; k >= Pow_Low; --k) p[k - Pow_Low] = p[k + 1 - Pow_Low] * r;
}

// Density-dependent parts of the terms 13 to 58 at a reduced density Dr.
struct Density_Parts {
  double pw[12];  // Dr^0 .. Dr^11
  double ex[5];   // exp(-Dr^k), k = 0..4 (ex[0] unused)
  explicit Density_Parts(double Dr) {
    pw[0] = 1;
    for (int i = 1; i < 12; ++i) pw[i] = pw[i - 1] * Dr;
    ex[0] = 1;
    for (int k = 1; k <= 4; ++k) ex[k] = std::exp(-pw[k]);
  }
  // exp(-c Dr^k)
  double E(const gas::AGA8_Term& t) const { return t.c ? ex[t.k] : 1.0; }
  // c k Dr^k
  double CK(const gas::AGA8_Term& t) const { return t.c ? t.k * pw[t.k] : 0.0; }
};

// Term n's part of B and its coefficient of the higher terms at a temperature, with p the
// powers of T^-1/2 from Fill_Half_Powers; the terms' exponents are constants.
template <bool derivatives, int n>
AGA8_INLINE void Add_B_Term(const AGA8_Mixture& mix, const double* p, double T, AGA8_Temp_Terms& tt) {
  constexpr gas::AGA8_Term t = AGA8_Term_Constants[n];
  const double tu = p[static_cast<int>(2 * t.u) - Pow_Low];  // T^-u
  double term = t.a * tu * mix.Bs[n];
  tt.B += term;
  if constexpr (derivatives) {
    tt.dB_dT -= t.u * term / T;
    tt.d2B_dT2 += t.u * (t.u + 1) * term / (T * T);
  }
}
template <bool derivatives, int... i>
AGA8_INLINE void Add_B_Terms(std::integer_sequence<int, i...>, const AGA8_Mixture& mix, const double* p, double T,
                             AGA8_Temp_Terms& tt) {
  (Add_B_Term<derivatives, i + 1>(mix, p, T, tt), ...);  // n = 1 .. 18
}
template <bool derivatives, int n>
AGA8_INLINE void Add_C_Term(const AGA8_Mixture& mix, const double* p, double T, AGA8_Temp_Terms& tt) {
  constexpr double u = AGA8_Term_Constants[n].u;
  tt.C[n] = mix.Cs[n] * p[static_cast<int>(2 * u) - Pow_Low];
  if constexpr (derivatives) {
    tt.CU[n] = u * tt.C[n] / T;
    tt.CUU[n] = u * (u + 1) * tt.C[n] / (T * T);
  }
  if constexpr (n <= 18) {
    tt.S1 += tt.C[n];
    if constexpr (derivatives) {
      tt.S1U += tt.CU[n];
      tt.S1UU += tt.CUU[n];
    }
  }
}
template <bool derivatives, int... i>
AGA8_INLINE void Add_C_Terms(std::integer_sequence<int, i...>, const AGA8_Mixture& mix, const double* p, double T,
                             AGA8_Temp_Terms& tt) {
  (Add_C_Term<derivatives, i + 13>(mix, p, T, tt), ...);  // n = 13 .. 58
}

// The terms at a temperature; without derivatives the temperature-derivative weights are left
// 0, a compressibility alone needing none of them (and they cost a division each).
// Fills tt in place; without derivatives their weights are left as tt held them.
template <bool derivatives>
void Fill_Temp_Terms(const AGA8_Mixture& mix, double T, AGA8_Temp_Terms& tt) {
  tt.T = T;
  tt.B = 0;
  tt.S1 = 0;
  if constexpr (derivatives) tt.dB_dT = tt.d2B_dT2 = tt.S1U = tt.S1UU = 0;
  // The powers of the last temperature are kept: a new gas at the same temperature needs them
  // again.
  struct Powers {
    bool valid = false;
    double T = 0;
    double p[Pow_High - Pow_Low + 1];
  };
  thread_local Powers kept;
  if (!kept.valid || kept.T != T) {
    Fill_Half_Powers(T, kept.p);
    kept.T = T;
    kept.valid = true;
  }
  const double* p = kept.p;
  Add_B_Terms<derivatives>(std::make_integer_sequence<int, 18>{}, mix, p, T, tt);
  Add_C_Terms<derivatives>(std::make_integer_sequence<int, 46>{}, mix, p, T, tt);
}

}  // namespace

AGA8_Temp_Terms Make_AGA8_Temp_Terms(const AGA8_Mixture& mix, double T) {
  AGA8_Temp_Terms tt;
  Fill_Temp_Terms<true>(mix, T, tt);
  return tt;
}

const AGA8_Temp_Terms& AGA8_Kept_Temp_Terms(const std::shared_ptr<const AGA8_Mixture>& mix, float T, bool derivatives) {
  struct Slot {
    std::shared_ptr<const AGA8_Mixture> mix;
    float T = 0;
    bool derivatives = false;
    AGA8_Temp_Terms terms;
  };
  struct Kept {
    Slot slot[2];
    int used_last = 0;
  };
  thread_local Kept kept;
  for (int k : {kept.used_last, 1 - kept.used_last}) {
    const Slot& e = kept.slot[k];
    if (e.mix == mix && e.T == T && (e.derivatives || !derivatives)) {
      kept.used_last = k;
      return e.terms;
    }
  }
  // The slot not used last, or the one that holds this mixture and temperature without the
  // derivatives asked for now.
  const Slot& last = kept.slot[kept.used_last];
  const int k = last.mix == mix && last.T == T ? kept.used_last : 1 - kept.used_last;
  Slot& e = kept.slot[k];
  if (derivatives)
    Fill_Temp_Terms<true>(*mix, T, e.terms);
  else
    Fill_Temp_Terms<false>(*mix, T, e.terms);
  e.mix = mix;
  e.T = T;
  e.derivatives = derivatives;
  kept.used_last = k;
  return e.terms;
}

namespace {

// One term n of Z at a reduced density: its shape (b - c k Dr^k) Dr^b exp(-c Dr^k) weighted by
// C and by the two temperature-derivative weights, and its Dr-derivative weighted by C. The
// term's exponents are constants, so that each term is a few products of the powers at hand;
// a term without the exponential (c = 0) leaves out only what would be an exact 0 or 1.
// Z's and the slope's sums are held side by side: z + C shape and slope + C Dr^(b-1) e (b^2 -
// ck (2b + k - ck)), the z side's extra factors being an exact 1. With the temperature
// derivatives or the integrals, the shape and the term's integral over Dr, Dr^b exp(-c Dr^k),
// are kept for the sums that weight them by C and the two temperature-derivative weights.
template <int n, bool with_temperature>
AGA8_INLINE void Add_Term(const double* pw, const double* ex, const AGA8_Temp_Terms& tt, Two& z_slope,
                          Two* __restrict shape_int) {
  constexpr gas::AGA8_Term t = gas::AGA8_Term_Constants[n];
  constexpr double b = t.b, bb = t.b * t.b, b2k = 2 * t.b + t.k;
  const Two C = {tt.C[n], tt.C[n]};
  double shape, e_int;
  if constexpr (t.c != 0) {
    const double ck = t.k * pw[t.k], e = ex[t.k];
    shape = (b - ck) * pw[t.b] * e;
    z_slope += C * Two{1, pw[t.b - 1]} * Two{1, e} * Two{shape, bb - ck * (b2k - ck)};
    e_int = pw[t.b] * e;
  } else {
    shape = b * pw[t.b];
    z_slope += C * Two{1, pw[t.b - 1]} * Two{shape, bb};
    e_int = pw[t.b];
  }
  if constexpr (with_temperature) shape_int[n - 13] = Two{shape, e_int};
}

template <bool with_temperature, int... i>
AGA8_INLINE void Add_Terms(std::integer_sequence<int, i...>, const double* pw, const double* ex,
                           const AGA8_Temp_Terms& tt, Two& z_slope, Two* __restrict shape_int) {
  (Add_Term<i + 13, with_temperature>(pw, ex, tt, z_slope, shape_int), ...);  // n = 13 .. 58
}

// Z at a molar density and its derivatives; with_temperature false leaves the two temperature
// derivatives 0, the density search needing Z and its slope alone at every step. The sums
// each derivative has are made alike either way, so their values are the same to the last bit.
// With the integrals (which need the temperature terms) they are filled too, from the same
// powers and exponentials as Calc_AGA8_Density_Integrals makes alone. The weighted sums of the
// shapes and integrals run in a loop of their own after Z's: each is the same sum term by term,
// and apart they keep to the registers where one pass over every term would not.
template <bool with_temperature, bool with_integrals = false>
AGA8_Density_Values Density_Values(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d,
                                   AGA8_Density_Integrals* integrals = nullptr) {
  double Dr = mix.K3 * d;
  double pw[10];  // Dr^0 .. Dr^9
  pw[0] = 1;
  for (int i = 1; i < 10; ++i) pw[i] = pw[i - 1] * Dr;
  double ex[5];  // exp(-Dr^k), k = 1..4
  ex[0] = 1;
  for (int k = 1; k <= 4; ++k) ex[k] = std::exp(-pw[k]);
  Two z_slope = {0, 0};
  Two shape_int[with_temperature ? 46 : 1];  // each term's shape and integral
  Add_Terms<with_temperature>(std::make_integer_sequence<int, 46>{}, pw, ex, tt, z_slope, shape_int);
  const double z = z_slope[0], slope = z_slope[1];
  AGA8_Density_Values v;
  v.Z = 1 + tt.B * d - Dr * tt.S1 + z;
  v.dZ_dRho = tt.B - mix.K3 * tt.S1 + mix.K3 * slope;
  if constexpr (with_temperature) {
    // The first weights' sums of the shapes and the integrals side by side, the second's, and
    // the integrals' own.
    Two u = {0, 0}, uu = {0, 0};
    double a = 0;
    for (int i = 0; i < 46; ++i) {
      const int n = i + 13;
      if constexpr (with_integrals) {
        u += Two{tt.CU[n], tt.CU[n]} * shape_int[i];
        uu += Two{tt.CUU[n], tt.CUU[n]} * shape_int[i];
        a += tt.C[n] * shape_int[i][1];
      } else {
        u[0] += tt.CU[n] * shape_int[i][0];
        uu[0] += tt.CUU[n] * shape_int[i][0];
      }
    }
    v.dZ_dT = d * tt.dB_dT + Dr * tt.S1U - u[0];
    v.d2Z_dT2 = d * tt.d2B_dT2 - Dr * tt.S1UU + uu[0];
    if constexpr (with_integrals) {
      integrals->Z = tt.B * d - Dr * tt.S1 + a;
      integrals->dZ_dT = d * tt.dB_dT + Dr * tt.S1U - u[1];
      integrals->d2Z_dT2 = d * tt.d2B_dT2 - Dr * tt.S1UU + uu[1];
    }
  }
  return v;
}

}  // namespace

AGA8_Density_Values Calc_AGA8_At_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d) {
  return Density_Values<true>(mix, tt, d);
}

void Calc_AGA8_At_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d, AGA8_Density_Values& values,
                          AGA8_Density_Integrals& integrals) {
  values = Density_Values<true, true>(mix, tt, d, &integrals);
}

AGA8_Density_Integrals Calc_AGA8_Density_Integrals(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d) {
  double Dr = mix.K3 * d;
  Density_Parts dp(Dr);
  // The integral of a term's shape (b - c k Dr^k) Dr^(b-1) exp(-c Dr^k) over Dr is
  // Dr^b exp(-c Dr^k); the virial and the Dr S1 parts are linear in the density.
  double a = 0, at = 0, att = 0;
  for (int n = 13; n <= 58; ++n) {
    const auto& t = AGA8_Term_Constants[n];
    double e = dp.pw[t.b] * dp.E(t);
    a += tt.C[n] * e;
    at += tt.CU[n] * e;
    att += tt.CUU[n] * e;
  }
  AGA8_Density_Integrals I;
  I.Z = tt.B * d - Dr * tt.S1 + a;
  I.dZ_dT = d * tt.dB_dT + Dr * tt.S1U - at;
  I.d2Z_dT2 = d * tt.d2B_dT2 - Dr * tt.S1UU + att;
  return I;
}

double Calc_AGA8_Z_At_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d) {
  return Density_Values<false>(mix, tt, d).Z;
}
double Calc_AGA8_dZ_dRho(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d) {
  return Density_Values<false>(mix, tt, d).dZ_dRho;
}
double Calc_AGA8_dZ_dT(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d) {
  return Calc_AGA8_At_Density(mix, tt, d).dZ_dT;
}
double Calc_AGA8_d2Z_dT2(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d) {
  return Calc_AGA8_At_Density(mix, tt, d).d2Z_dT2;
}

double Calc_AGA8_dZ_dT_P(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double P, double d, double Z) {
  // Along P = d R T Z(d, T): dZ/dT = Zt - Zd d (Z + T Zt) / (T (Z + d Zd)), written with
  // d = P / (R T Z) so that the caller's Z is the one used.
  double T = tt.T;
  AGA8_Density_Values v = Calc_AGA8_At_Density(mix, tt, d);
  double Zt = v.dZ_dT, Zd = v.dZ_dRho;
  double X = AGA8_R * T * T * Z * Z;
  return (X * Zt - P * Z * Zd) / (X + P * T * Zd);
}

namespace {

// Calc_AGA8_Density; with track, steady tells whether the search went straight to its answer:
// every step a Newton step in one direction but for the last (whose size is that of the
// rounding), as it does where the pressure rises with the density without a bend in between.
// Not said of a density kept from the last search. Without track the steps go unwatched: only
// a run that follows the slope from its last state asks.
template <bool track>
bool Search_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double P, double& d, bool& steady) {
  steady = false;
  double RT = AGA8_R * tt.T;
  if (P <= 0) {
    d = 0;
    return P == 0;
  }
  // The last density found is kept: a property calculation asks for the density of the state
  // its compressibility has just solved (the speed of sound, the enthalpy and entropy).
  struct Solved {
    bool valid = false;
    double P = 0, T = 0, d = 0;
    AGA8_Fractions x{};
  };
  thread_local Solved last;
  if (last.valid && last.P == P && last.T == tt.T && last.x == mix.x) {
    d = last.d;
    return true;
  }
  // Newton's method on P = d R T Z(d) from the ideal-gas density; where the pressure does
  // not rise with the density (no gas root near the estimate) a damped substitution step
  // is taken instead.
  d = P / RT;
  bool straight = true;
  int direction = 0;
  for (int i = 0; i < 100; ++i) {
    const AGA8_Density_Values v = Density_Values<false>(mix, tt, d);
    double Z = v.Z;
    double slope = RT * (Z + d * v.dZ_dRho);
    double next;
    if (slope > 0 && std::isfinite(slope)) {
      next = d - (d * RT * Z - P) / slope;
    } else {
      next = d + 0.5 * (P / (RT * Z) - d);
      if constexpr (track) straight = false;
    }
    if (!std::isfinite(next)) return false;
    if (next <= 0) {
      next = d / 2;
      if constexpr (track) straight = false;
    }
    bool done = std::fabs(next - d) <= 1e-11 * d;
    if constexpr (track) {
      if (!done) {
        const int way = next > d ? 1 : -1;
        if (direction != 0 && way != direction) straight = false;
        direction = way;
      }
    }
    d = next;
    if (done) {
      last = Solved{true, P, tt.T, d, mix.x};
      if constexpr (track) steady = straight;
      return true;
    }
  }
  return false;
}

}  // namespace

bool Calc_AGA8_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double P, double& d) {
  bool steady = false;
  return Search_Density<false>(mix, tt, P, d, steady);
}

AGA8_Fractions AGA8_Fractions_Of(const float c[24], bool air_and_ethylene) {
  auto f = [&](int i) { return static_cast<double>(static_cast<float>(c[i] / 100.0f)); };
  AGA8_Fractions x{};
  x[1] = f(EC_Methane);
  x[2] = f(EC_Nitrogen);
  x[3] = f(EC_CO2);
  x[4] = f(EC_Ethane);
  x[5] = f(EC_Propane);
  x[6] = f(EC_Water);
  x[7] = f(EC_H2S);
  x[8] = f(EC_Hydrogen);
  x[9] = f(EC_CO);
  x[10] = f(EC_Oxygen);
  x[11] = f(EC_IButane);
  x[12] = f(EC_NButane);
  x[13] = f(EC_IPentane);
  x[14] = f(EC_NPentane);
  x[15] = f(EC_Hexane);
  x[16] = f(EC_Heptane);
  x[17] = f(EC_Octane);
  x[18] = f(EC_Nonane);
  x[19] = f(EC_Decane);
  x[20] = f(EC_Helium);
  x[21] = f(EC_Argon);
  if (air_and_ethylene) {
    x[2] = static_cast<float>(x[2] + f(EC_Air));
    x[4] = static_cast<float>(x[4] + f(EC_Ethylene));
  }
  return x;
}

namespace {

// The last state a single-precision Z was solved for on this thread: a run stepping the pressure
// a little at a time (a vent's final pressure) asks next for a pressure close to it.
struct Z_Trail {
  std::shared_ptr<const AGA8_Mixture> mix;
  float T = 0;
  double P = 0, d = 0, dP_dd = 0;  // the pressure, its density and the slope of P over it there
  double P_Searched = 0;           // the pressure of the search the trail starts from
  // Z there and its slope over the pressure; the size of the slope's change per unit of
  // pressure over the last move along the trail, negative until a move has shown it.
  double Z = 0, dZ_dP = 0, Bend = -1;
};
thread_local Z_Trail trail;

// A value whose single-precision rounding no change of one part in 10^10 would move: a value
// known that closely rounds as the exact one does.
bool Rounds_Clear(double v) {
  const float f = static_cast<float>(v);
  return static_cast<float>(v * (1 - 1e-10)) == f && static_cast<float>(v * (1 + 1e-10)) == f;
}

// Z at P from the trail instead of a whole density search from the ideal gas: the density at P
// taken along the slope from the last state, checked by one Newton step. Z is its value there
// moved along its slope by that step, whose error (its square, far below the rounding of the
// terms) leaves it within some 10^-14 of what the search's density gives. False where that
// does not hold: another gas or temperature, a pressure not close to the last (within 10^-5, where
// the slope's guess is good to some 10^-10) or to the search's (within 10^-3), a step too large.
bool Z_Near_Trail(const std::shared_ptr<const AGA8_Mixture>& mix, const AGA8_Temp_Terms& tt, double P, double& Z) {
  if (trail.mix != mix || trail.T != static_cast<float>(tt.T) || !(P > 0) ||
      !(std::fabs(P - trail.P) <= 1e-5 * trail.P) || !(std::fabs(P - trail.P_Searched) <= 1e-3 * trail.P_Searched))
    return false;
  const double RT = AGA8_R * tt.T;
  const double d = trail.d + (P - trail.P) / trail.dP_dd;
  const AGA8_Density_Values v = Density_Values<false>(*mix, tt, d);
  const double slope = RT * (v.Z + d * v.dZ_dRho);
  if (!(slope > 0) || !std::isfinite(slope)) return false;
  const double step = (d * RT * v.Z - P) / slope;  // the density at P lies this far below d
  if (!(std::fabs(step) <= 1e-9 * d)) return false;
  Z = v.Z - v.dZ_dRho * step;
  const double dZ_dP = v.dZ_dRho / slope;
  if (P != trail.P) trail.Bend = std::fabs(dZ_dP - trail.dZ_dP) / std::fabs(P - trail.P);
  trail.P = P;
  trail.d = d - step;
  trail.dP_dd = slope;
  trail.Z = Z;
  trail.dZ_dP = dZ_dP;
  return true;
}

// Z at P along the slope from the last state alone, without the terms: where P is within
// 2 10^-6 of it and the slope's change that the last move showed, taken ten times over, would
// move Z by less than 10^-11 of itself over the distance, ten times closer than Rounds_Clear
// asks. A slow vent's pressure moves by about a tenth of that distance a step, its Z's
// rounding by one place every other step: most steps need no terms at all. The trail is left
// as it was, so that the next state worked out is reached from the last one worked out.
bool Z_Along_Trail(const std::shared_ptr<const AGA8_Mixture>& mix, float T, double P, double& Z) {
  if (trail.mix != mix || trail.T != T || !(trail.Bend >= 0) || !(P > 0)) return false;
  const double dP = P - trail.P;
  if (!(std::fabs(dP) <= 2e-6 * trail.P)) return false;
  Z = trail.Z + trail.dZ_dP * dP;
  return 10 * 0.5 * trail.Bend * dP * dP <= 1e-11 * std::fabs(Z);
}

// The gas of a detail compressibility: its composition, its fractions and, once looked up or
// where the caller holds it, its mixture.
struct Detail_Gas {
  const float* composition;
  const AGA8_Fractions& x;
  const std::shared_ptr<const AGA8_Mixture>* mix;  // null: looked up
};

// single: the caller takes Z and the density in single precision, which a Z from the trail
// gives as the search does wherever its rounding is clear (see Rounds_Clear).
template <bool single>
double Detail_Of(float pressure, float temperature, const Detail_Gas& gas, float& density, std::int16_t check,
                 Calc_Dialogue& dialogue) {
  density = 0;
  const float* const composition = gas.composition;
  const AGA8_Fractions& x = gas.x;
  if (check != 0) {
    auto fr = [&](int i) { return static_cast<float>(x[i]); };
    if (fr(5) > 0.12f) return AGA8_Propane_Range;
    if (static_cast<float>(fr(11) + fr(12)) > 0.06f) return AGA8_Butanes_Range;
    if (static_cast<float>(fr(13) + fr(14)) > 0.04f) return AGA8_Pentanes_Range;
    if (fr(20) > 0.03f) return AGA8_Helium_Range;
    if (fr(9) > 0.03f) return AGA8_CO_Range;
    if (fr(21) > 0.01f) return AGA8_Argon_Range;
    if (fr(10) > 0.21f) return AGA8_Oxygen_Range;
    if (static_cast<float>(composition[EC_Air] / 100.0f) == 1.0f) return AGA8_All_Air;
  }
  float T = static_cast<float>(temperature / 1.8);
  if (check != 0 && (T < 143.0f || T > 673.0f)) return AGA8_Temperature_Range;
  float P = static_cast<float>(pressure * 0.006894757);
  if (check != 0 && (P < 0.0f || P > 280.0f)) return AGA8_Pressure_Range;

  std::shared_ptr<const AGA8_Mixture> looked_up;
  const std::shared_ptr<const AGA8_Mixture>& mix = gas.mix ? *gas.mix : (looked_up = AGA8_Mixture_Of(x));
  auto density_of = [&](double Z) { return pressure * mix->M / (Z * 10.73164 * temperature); };
  double Z = 1.0;
  if (!mix->Energy_Ok) {
    if (check != 0) dialogue.Tell(Error_Request("Error Calculating Energy Parameter..."));
  } else {
    if (mix->K3 == 0) return AGA8_Size_Zero;
    // Z needs no temperature derivatives; a run stepping the pressure at one temperature (a
    // vent's final pressure, a transient line) asks for the same terms every time.
    const AGA8_Temp_Terms& tt = AGA8_Kept_Temp_Terms(mix, T, false);
    if constexpr (single) {
      double near = 0;
      if (Z_Along_Trail(mix, T, P, near) && Rounds_Clear(near) && Rounds_Clear(density_of(near))) {
        density = static_cast<float>(density_of(near));
        return near;
      }
      if (Z_Near_Trail(mix, tt, P, near) && Rounds_Clear(near) && Rounds_Clear(density_of(near))) {
        density = static_cast<float>(density_of(near));
        return near;
      }
      trail.mix = nullptr;
    }
    double d = 0;
    bool steady = false;
    if (!Search_Density<single>(*mix, tt, P, d, steady)) return AGA8_No_Convergence;
    const AGA8_Density_Values v = Density_Values<false>(*mix, tt, d);
    Z = v.Z;
    if constexpr (single) {
      // Only a search that went straight to its answer is followed: close to its pressure the
      // search goes the same way to the same root, where one that turned could go elsewhere
      // or not settle (a dense gas near its liquid, at a low temperature).
      if (steady) {
        const double dP_dd = AGA8_R * tt.T * (v.Z + d * v.dZ_dRho);
        trail = Z_Trail{mix, T, P, d, dP_dd, P, v.Z, v.dZ_dRho / dP_dd};
      }
    }
  }
  density = static_cast<float>(density_of(Z));
  return Z;
}

// The same of the named file's gas.
template <bool single>
double Detail_Of_File(float pressure, float temperature, const std::string& gas_file, float& density,
                      std::int16_t check, Calc_Dialogue& dialogue) {
  density = 0;
  auto eq = Composition_For(gas_file, true, dialogue);
  if (!eq) return AGA8_File_Error;
  const AGA8_Fractions x = AGA8_Fractions_Of(eq->data(), false);
  return Detail_Of<single>(pressure, temperature, {eq->data(), x, nullptr}, density, check, dialogue);
}

}  // namespace

double Calc_AGA8_Detail(float pressure, float temperature, const std::string& gas_file, float& density,
                        std::int16_t check, Calc_Dialogue& dialogue) {
  return Detail_Of_File<false>(pressure, temperature, gas_file, density, check, dialogue);
}

float Calc_AGA8_Detail_Single(float pressure, float temperature, const std::string& gas_file, float& density,
                              std::int16_t check, Calc_Dialogue& dialogue) {
  return static_cast<float>(Detail_Of_File<true>(pressure, temperature, gas_file, density, check, dialogue));
}

AGA8_Detail_Gas::AGA8_Detail_Gas(const Gas_Composition& composition)
    : composition_(composition),
      x_(AGA8_Fractions_Of(composition_.data(), false)),
      mix_(AGA8_Mixture_Of(x_)) {}

float AGA8_Detail_Gas::Z_Single(float pressure, float temperature, float& density, std::int16_t check,
                                Calc_Dialogue& dialogue) const {
  return static_cast<float>(
      Detail_Of<true>(pressure, temperature, {composition_.data(), x_, &mix_}, density, check, dialogue));
}

bool AGA8_Detail_Gas::Z_Single_Along(float pressure, float temperature, float& z) const {
  // The state as Detail_Of takes it; a mixture on the trail has been searched with, so that its
  // energy and size are sound.
  const float T = static_cast<float>(temperature / 1.8);
  const float P = static_cast<float>(pressure * 0.006894757);
  double near = 0;
  if (!Z_Along_Trail(mix_, T, P, near) || !Rounds_Clear(near)) return false;
  z = static_cast<float>(near);
  return true;
}

double Calc_AGA8_Detail_Composition(float pressure, float temperature, const float composition[24],
                                    float& density, std::int16_t check, Calc_Dialogue& dialogue) {
  const AGA8_Fractions x = AGA8_Fractions_Of(composition, false);
  return Detail_Of<false>(pressure, temperature, {composition, x, nullptr}, density, check, dialogue);
}

}  // namespace kx

#undef AGA8_INLINE
