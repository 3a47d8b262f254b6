#include "gas/engine/aga8_detail.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

#include "common/notices.h"
#include "gas/engine/aga8_tables.h"

namespace kx {

using gas::AGA8_Binary_Count;
using gas::AGA8_Binary_Params;
using gas::AGA8_Component_Params;
using gas::AGA8_Term_Constants;

namespace {

// With GCC on x86-64 the two hottest parts of a new gas are built for the processor's wider
// instructions too, the one it has taken at run time: the same products and sums, each rounded
// as before. A product and a sum are never fused into one multiply-add there (the compiler is
// told so), and a fused multiply-add is one std::fma, correctly rounded on any processor.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define AGA8_WIDE 1
#define AGA8_WITH_FMA __attribute__((target_clones("fma", "default"), optimize("fp-contract=off")))
#else
#define AGA8_WIDE 0
#define AGA8_WITH_FMA
#endif
#define AGA8_INLINE inline __attribute__((always_inline))

constexpr int N_Comp = 21;

struct Binary_Tables {
  double Estar[22][22], U[22][22], K[22][22], Gstar[22][22];
  Binary_Tables() {
    for (int i = 0; i < 22; ++i)
      for (int j = 0; j < 22; ++j) Estar[i][j] = U[i][j] = K[i][j] = Gstar[i][j] = 1.0;
    for (int p = 0; p < AGA8_Binary_Count; ++p) {
      const auto& b = AGA8_Binary_Params[p];
      Estar[b.i][b.j] = Estar[b.j][b.i] = b.Estar;
      U[b.i][b.j] = U[b.j][b.i] = b.U;
      K[b.i][b.j] = K[b.j][b.i] = b.K;
      Gstar[b.i][b.j] = Gstar[b.j][b.i] = b.Gstar;
    }
  }
};

const Binary_Tables& Binaries() {
  static const Binary_Tables t;
  return t;
}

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

// The terms of B that need no quadrupole, high-temperature, dipole or association
// parameter: the only ones a pair of plain hydrocarbons (and most other pairs) has.
constexpr int Plain_Terms[] = {1, 2, 3, 4, 5, 6, 14, 15, 17, 18};

// A pair's plain terms are summed four at a time: 2, 3, 4 and 14, then 15, 18, 5 and 6, and
// term 1 alone, its E_ij^u being exactly 1. Term 17 has the exponent and the (unit) factor of
// term 14, so that its sum is term 14's to the last bit and is not summed again. Of the plain
// terms only 5 and 6 have a factor, the others' being exactly 1.
typedef double Two __attribute__((vector_size(16)));  // two sums side by side, each its own
constexpr int Plain_A[4] = {2, 3, 4, 14}, Plain_B[4] = {15, 18, 5, 6};
// The other terms, two a slot, for the few pairs that have them.
constexpr int Other_Terms[8] = {7, 8, 9, 10, 11, 12, 13, 16};

constexpr bool Unit_Factor(int n) {
  const auto& t = gas::AGA8_Term_Constants[n];
  return !t.g && !t.q && !t.f && !t.s && !t.w;
}
static_assert(Unit_Factor(1) && Unit_Factor(2) && Unit_Factor(3) && Unit_Factor(4) && Unit_Factor(14) &&
              Unit_Factor(15) && Unit_Factor(17) && Unit_Factor(18));
static_assert(gas::AGA8_Term_Constants[1].u == 0);
static_assert(gas::AGA8_Term_Constants[14].u == gas::AGA8_Term_Constants[17].u);
// Terms 5 and 6 have the orientation factor alone.
static_assert(gas::AGA8_Term_Constants[5].g && !gas::AGA8_Term_Constants[5].q && !gas::AGA8_Term_Constants[5].f &&
              !gas::AGA8_Term_Constants[5].s && !gas::AGA8_Term_Constants[5].w);
static_assert(gas::AGA8_Term_Constants[6].g && !gas::AGA8_Term_Constants[6].q && !gas::AGA8_Term_Constants[6].f &&
              !gas::AGA8_Term_Constants[6].s && !gas::AGA8_Term_Constants[6].w);

// A set of components as bits 1 to 21.
using Component_Set = std::uint32_t;

// What depends on the components alone, worked out once: the powers of the component and
// pair parameters that every mixture sums with its own fractions. Each factor is kept as it
// was computed per mixture, so the sums come out the same to the last bit.
struct Pair_Terms {
  double Eu[19] = {};           // E_ij^u(n), n = 1..18
  double Bs[19] = {};           // the G, Q, F, S and W factors of term n
  Two Eu2[4] = {}, Bs2[4] = {};  // Eu and Bs of Other_Terms, two a slot
};

// What every pair of a mixture reads, 112 bytes, so that a gas of all 21 components finds all
// its pairs in the first-level cache: its plain terms' E_ij^u(n) four a slot, the factors of
// the second four (1, 1 and the factor of terms 5 and 6 twice) and (K_i K_j)^1.5.
struct alignas(16) Pair_Hot {
  double Eu_A[4] = {}, Eu_B[4] = {}, Bs_B[4] = {};
  double KK15 = 0;
};
static_assert(sizeof(Pair_Hot) == 112);

// A pair's parts of the energy, size and orientation binary sums, x_i x_j a b with a and b
// U_ij^5 - 1 and (E_i E_j)^2.5, K_ij^5 - 1 and (K_i K_j)^2.5, G*_ij - 1 and G_i + G_j; each
// with a mask of all ones where the pair's parameter is not 1 and zeros where it is (the part
// is left out: an exact +0 is added in its place).
struct Binary_Parts {
  Two a = {}, b = {}, mask = {};  // energy, size
  double g_a = 0, g_b = 0, g_mask = 0;
};

struct Pair_Tables {
  double E25[22] = {}, K25[22] = {};
  Pair_Terms Pair[22][22];
  Binary_Parts Binary[22][22];
  Pair_Hot Hot[22][22];
  // For each i, the components j > i with an energy, size or orientation binary parameter
  // other than 1, and the j >= i with any of the other terms of B.
  Component_Set With_Binary[22] = {}, With_Other[22] = {};
  Pair_Tables() {
    const auto& bin = Binaries();
    const auto* cp = AGA8_Component_Params;
    for (int i = 1; i <= N_Comp; ++i) {
      E25[i] = std::pow(cp[i].E, 2.5);
      K25[i] = std::pow(cp[i].K, 2.5);
      for (int j = i; j <= N_Comp; ++j) {
        Pair_Terms& p = Pair[i][j];
        const Component_Set bit = Component_Set{1} << j;
        const bool has_u = bin.U[i][j] != 1.0, has_k = bin.K[i][j] != 1.0, has_g = bin.Gstar[i][j] != 1.0;
        if (j > i && (has_u || has_k || has_g)) With_Binary[i] |= bit;
        const double all = std::bit_cast<double>(~std::uint64_t{0});
        Binary_Parts& bp = Binary[i][j];
        bp.a = Two{std::pow(bin.U[i][j], 5) - 1, std::pow(bin.K[i][j], 5) - 1};
        bp.b = Two{std::pow(cp[i].E * cp[j].E, 2.5), std::pow(cp[i].K * cp[j].K, 2.5)};
        bp.mask = Two{has_u ? all : 0.0, has_k ? all : 0.0};
        bp.g_a = bin.Gstar[i][j] - 1;
        bp.g_b = cp[i].G + cp[j].G;
        bp.g_mask = has_g ? all : 0.0;
        double Eij = bin.Estar[i][j] * std::sqrt(cp[i].E * cp[j].E);
        double Gij = bin.Gstar[i][j] * (cp[i].G + cp[j].G) / 2;
        for (int n = 1; n <= 18; ++n) {
          const auto& t = AGA8_Term_Constants[n];
          double bs = 1;
          if (t.g) bs *= Gij;
          if (t.q) bs *= cp[i].Q * cp[j].Q;
          if (t.f) bs *= std::sqrt(cp[i].F * cp[j].F);
          if (t.s) bs *= cp[i].S * cp[j].S;
          if (t.w) bs *= cp[i].W * cp[j].W;
          p.Eu[n] = std::pow(Eij, t.u);
          p.Bs[n] = bs;
          if (bs != 0 && std::find(std::begin(Plain_Terms), std::end(Plain_Terms), n) == std::end(Plain_Terms))
            With_Other[i] |= bit;
        }
        for (int q = 0; q < 8; ++q) {
          p.Eu2[q / 2][q % 2] = p.Eu[Other_Terms[q]];
          p.Bs2[q / 2][q % 2] = p.Bs[Other_Terms[q]];
        }
        Pair_Hot& h = Hot[i][j];
        for (int q = 0; q < 4; ++q) {
          h.Eu_A[q] = p.Eu[Plain_A[q]];
          h.Eu_B[q] = p.Eu[Plain_B[q]];
          h.Bs_B[q] = p.Bs[Plain_B[q]];
        }
        h.KK15 = std::pow(cp[i].K * cp[j].K, 1.5);
      }
    }
  }
};
const Pair_Tables& Pairs() {
  static const Pair_Tables t;
  return t;
}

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

// A number held as the unevaluated sum hi + lo, |lo| at most half an ulp of hi: products of
// two such carry about 104 bits.
struct Double_Double {
  double hi = 0, lo = 0;
};
Double_Double Sum_Of(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}
Double_Double operator*(Double_Double a, Double_Double b) {
  const double p = a.hi * b.hi;
  const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
  return Sum_Of(p, e);
}
Double_Double Reciprocal(Double_Double a) {
  const double q = 1 / a.hi;
  const double e = std::fma(-q, a.hi, 1.0) - q * a.lo;
  return Sum_Of(q, q * e);
}

// The powers U^u of the mixture's energy that the terms 13 to 58 take (u = -13 to 23, halves
// among them): twenty calls of pow cost as much as all the rest of a new gas. Each is a
// product of U, its square root and their reciprocals carried to about 104 bits and rounded
// once: the correctly rounded power. pow gives the same but for about one power in a
// thousand, where it is an ulp off.
struct U_Powers {
  double p[2 * 23 + 26 + 1] = {};  // p[2u + 26] = U^u
  double operator[](double u) const { return p[static_cast<int>(2 * u) + 26]; }
  explicit U_Powers(double U) {
    auto set = [this](double u, Double_Double v) { p[static_cast<int>(2 * u) + 26] = v.hi; };
    const double root = std::sqrt(U);
    const Double_Double u1{U, 0}, r = Sum_Of(root, std::fma(-root, root, U) / (2 * root));
    const Double_Double u2 = u1 * u1, u3 = u2 * u1, u4 = u2 * u2, u6 = u3 * u3, u7 = u4 * u3, u8 = u4 * u4,
                        u11 = u8 * u3, u22 = u11 * u11;
    set(0, {1, 0});
    set(1, u1);
    set(0.5, r);
    set(1.5, u1 * r);
    set(-0.5, Reciprocal(r));
    set(-1, Reciprocal(u1));
    set(2, u2);
    set(3, u3);
    set(4, u4);
    set(5, u4 * u1);
    set(6, u6);
    set(7, u7);
    set(8, u8);
    set(9, u8 * u1);
    set(11, u11);
    set(-6, Reciprocal(u6));
    set(-13, Reciprocal(u6 * u7));
    set(21, u11 * u8 * u2);
    set(22, u22);
    set(23, u22 * u1);
  }
};

// Term n's coefficient without T^-u: a_n times the mixture's G, Q^2 and F where the term has
// them, times U^u.
template <int n>
inline void Add_Energy_Term(const U_Powers& Uu, AGA8_Mixture& m) {
  constexpr gas::AGA8_Term t = gas::AGA8_Term_Constants[n];
  double c = t.a;
  if constexpr (t.g != 0) c *= m.G;
  if constexpr (t.q != 0) c *= m.Q * m.Q;
  if constexpr (t.f != 0) c *= m.F;
  m.Cs[n] = c * Uu[t.u];
}

template <int... i>
inline void Add_Energy_Terms(std::integer_sequence<int, i...>, const U_Powers& Uu, AGA8_Mixture& m) {
  (Add_Energy_Term<i + 13>(Uu, m), ...);
}

// The mixture's term coefficients, from its U, G, Q and F.
AGA8_WITH_FMA void Set_Energy_Terms(AGA8_Mixture& m) {
  Add_Energy_Terms(std::make_integer_sequence<int, 46>{}, U_Powers(m.U), m);
}

// Every exponent of the terms 13 to 58 is one U_Powers holds.
constexpr bool Held_Power(double u) {
  constexpr double held[] = {0, 1, 0.5, 1.5, -0.5, -1, 2, 3, 4, 5, 6, 7, 8, 9, 11, -6, -13, 21, 22, 23};
  for (double h : held)
    if (h == u) return true;
  return false;
}
constexpr bool All_Powers_Held() {
  for (int n = 13; n <= 58; ++n)
    if (!Held_Power(gas::AGA8_Term_Constants[n].u)) return false;
  return true;
}
static_assert(All_Powers_Held());

}  // namespace

namespace {

// Four sums side by side, each its own: one 256-bit vector, or two of 128 bits where the
// processor has no wider ones.
#if AGA8_WIDE
typedef double Four __attribute__((vector_size(32)));
struct Quad_Wide {
  Four v;
  Quad_Wide() = default;
  AGA8_INLINE explicit Quad_Wide(double a) : v{a, a, a, a} {}
  AGA8_INLINE explicit Quad_Wide(const Four& f) : v(f) {}
  AGA8_INLINE static Quad_Wide Load(const double* p) {
    Four f;
    std::memcpy(&f, p, sizeof f);
    return Quad_Wide(f);
  }
  AGA8_INLINE static Quad_Wide Broadcast(const double* p) { return Quad_Wide(Four{*p, *p, *p, *p}); }
  AGA8_INLINE Quad_Wide operator*(const Quad_Wide& o) const { return Quad_Wide(v * o.v); }
  AGA8_INLINE void operator+=(const Quad_Wide& o) { v += o.v; }
  AGA8_INLINE double First() const { return v[0]; }
  AGA8_INLINE void Store(double* p) const { std::memcpy(p, &v, sizeof v); }
};
#endif
struct Quad_Halves {
  Two lo, hi;
  Quad_Halves() = default;
  AGA8_INLINE explicit Quad_Halves(double a) : lo{a, a}, hi{a, a} {}
  AGA8_INLINE Quad_Halves(Two l, Two h) : lo(l), hi(h) {}
  AGA8_INLINE static Quad_Halves Load(const double* p) {
    Two l, h;
    std::memcpy(&l, p, sizeof l);
    std::memcpy(&h, p + 2, sizeof h);
    return {l, h};
  }
  AGA8_INLINE static Quad_Halves Broadcast(const double* p) { return Quad_Halves(*p); }
  AGA8_INLINE Quad_Halves operator*(const Quad_Halves& o) const { return {lo * o.lo, hi * o.hi}; }
  AGA8_INLINE void operator+=(const Quad_Halves& o) {
    lo += o.lo;
    hi += o.hi;
  }
  AGA8_INLINE double First() const { return lo[0]; }
  AGA8_INLINE void Store(double* p) const {
    std::memcpy(p, &lo, sizeof lo);
    std::memcpy(p + 2, &hi, sizeof hi);
  }
};

// The sums of B's plain terms over the pairs i <= j of the present components, row by row,
// each component's own pair first; the weight of a pair is x_i x_j once for i = j, (2 x_i) x_j
// twice otherwise.
template <class Quad>
AGA8_INLINE void Sum_Plain_Pairs_With(const int* present, int count, const AGA8_Fractions& x, AGA8_Mixture& m) {
  const auto& pt = Pairs();
  Quad xx[N_Comp];  // each present fraction, four times
  for (int a = 0; a < count; ++a) xx[a] = Quad(x[present[a]]);
  Quad sum_A(0.0), sum_B(0.0);
  double sum_1 = 0;
  for (int a = 0; a < count; ++a) {
    const Pair_Hot* hot = pt.Hot[present[a]];
    auto add = [&](int j, const Quad& w) __attribute__((always_inline)) {
      const Pair_Hot& h = hot[j];
      const Quad k = Quad::Broadcast(&h.KK15);
      sum_A += w * Quad::Load(h.Eu_A) * k;
      sum_B += w * Quad::Load(h.Eu_B) * k * Quad::Load(h.Bs_B);
      sum_1 += w.First() * k.First();
    };
    add(present[a], xx[a] * xx[a]);
    const Quad twice(2.0 * x[present[a]]);
    for (int b = a + 1; b < count; ++b) add(present[b], twice * xx[b]);
  }
  double A[4], B[4];
  sum_A.Store(A);
  sum_B.Store(B);
  for (int q = 0; q < 4; ++q) {
    m.Bs[Plain_A[q]] = A[q];
    m.Bs[Plain_B[q]] = B[q];
  }
  m.Bs[1] = sum_1;
  m.Bs[17] = m.Bs[14];
}

#if AGA8_WIDE
__attribute__((target("avx2"))) void Sum_Plain_Pairs_Wide(const int* present, int count, const AGA8_Fractions& x,
                                                          AGA8_Mixture& m) {
  Sum_Plain_Pairs_With<Quad_Wide>(present, count, x, m);
}
#endif
void Sum_Plain_Pairs_Halves(const int* present, int count, const AGA8_Fractions& x, AGA8_Mixture& m) {
  Sum_Plain_Pairs_With<Quad_Halves>(present, count, x, m);
}
void Sum_Plain_Pairs(const int* present, int count, const AGA8_Fractions& x, AGA8_Mixture& m) {
#if AGA8_WIDE
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return Sum_Plain_Pairs_Wide(present, count, x, m);
#endif
  Sum_Plain_Pairs_Halves(present, count, x, m);
}

// The lowest component of a set, taken out of it.
inline int Take_First(Component_Set& s) {
  const int i = std::countr_zero(s);
  s &= s - 1;
  return i;
}

// Fills a mixture that holds its default values or another gas this has filled: every part
// but the unused Bs[0] and Cs[0..12], which stay 0.
// Each sum takes its parts in the same order as one sum at a time over the pairs i <= j would:
// row by row, each component's own pair first. The energy, size and orientation pair parts add
// to their sums only where the binary parameter is not 1 (the part is an exact zero there).
// The second virial coefficient: the composition sums of each of its 18 terms; a pair's terms
// that are exact zeros are left out, and so are the products by a factor of exactly 1.
void Build_Mixture(const AGA8_Fractions& x, AGA8_Mixture& m) {
  const auto& pt = Pairs();
  const auto* cp = AGA8_Component_Params;
  m.x = x;
  int present[N_Comp];
  int count = 0;
  Component_Set in_gas = 0;
  for (int i = 1; i <= N_Comp; ++i)
    if (x[i] != 0) {
      present[count++] = i;
      in_gas |= Component_Set{1} << i;
    }

  double M = 0, G = 0, Q = 0, u1 = 0, k1 = 0;
  Two uk2 = {0, 0};  // the energy and size binary sums
  Two other[4] = {};  // the sums of Other_Terms
  typedef std::uint64_t Bits __attribute__((vector_size(16)));
  for (int a = 0; a < count; ++a) {
    const int i = present[a];
    M += x[i] * cp[i].M;
    u1 += x[i] * pt.E25[i];
    k1 += x[i] * pt.K25[i];
    G += x[i] * cp[i].G;
    Q += x[i] * cp[i].Q;
    // The binary sums of row i over its components j > i with a parameter not 1.
    for (Component_Set s = in_gas & pt.With_Binary[i]; s;) {
      const int j = Take_First(s);
      const Binary_Parts& bp = pt.Binary[i][j];
      const double xij = x[i] * x[j];
      const Two part = Two{xij, xij} * bp.a * bp.b;
      uk2 += reinterpret_cast<Two>(reinterpret_cast<Bits>(part) & reinterpret_cast<Bits>(bp.mask));
      const double g = xij * bp.g_a * bp.g_b;
      G += std::bit_cast<double>(std::bit_cast<std::uint64_t>(g) & std::bit_cast<std::uint64_t>(bp.g_mask));
    }
    // The weight of B's pair (i, j): x_i x_j once for i = j, (2 x_i) x_j twice otherwise.
    const double twice = 2.0 * x[i];
    for (Component_Set s = in_gas & pt.With_Other[i]; s;) {
      const int j = Take_First(s);
      const double w = (j == i ? x[i] : twice) * x[j];
      const Pair_Terms& p = pt.Pair[i][j];
      const Two w2 = {w, w}, k = {pt.Hot[i][j].KK15, pt.Hot[i][j].KK15};
      for (int q = 0; q < 4; ++q) other[q] += w2 * p.Eu2[q] * k * p.Bs2[q];
    }
  }
  m.M = M;
  m.G = G;
  m.Q = Q;
  Sum_Plain_Pairs(present, count, x, m);
  double u5 = u1 * u1 + 2 * uk2[0];
  double k5 = k1 * k1 + 2 * uk2[1];
  m.U = u5 > 0 ? std::pow(u5, 0.2) : 0.0;
  m.K3 = k5 > 0 ? std::pow(k5, 0.6) : 0.0;
  m.F = x[8] * x[8];
  for (int q = 0; q < 8; ++q) m.Bs[Other_Terms[q]] = other[q / 2][q % 2];

  m.Energy_Ok = m.U > 0;
  if (m.Energy_Ok)
    Set_Energy_Terms(m);
  else
    std::fill(m.Cs.begin() + 13, m.Cs.end(), 0.0);
}

}  // namespace

AGA8_Mixture Make_AGA8_Mixture(const AGA8_Fractions& x) {
  AGA8_Mixture m;
  Build_Mixture(x, m);
  return m;
}

std::shared_ptr<const AGA8_Mixture> AGA8_Mixture_Of(const AGA8_Fractions& x) {
  // A solver asks for the same gas thousands of times; the few gases of a calculation are
  // kept, the oldest making room.
  constexpr size_t Kept = 8;
  static std::mutex lock;
  static std::shared_ptr<const AGA8_Mixture> kept[Kept];
  static size_t next = 0;
  // The gas this thread asked for last, without the lock: a property run asks for it again
  // at once.
  thread_local std::shared_ptr<const AGA8_Mixture> last;
  if (last && last->x == x) return last;
  // The mixture leaving the kept ones is built again in place when nothing else holds it.
  std::shared_ptr<AGA8_Mixture> m;
  {
    std::lock_guard<std::mutex> g(lock);
    for (const auto& k : kept)
      if (k && k->x == x) return last = k;
    if (kept[next] && kept[next].use_count() == 1)
      m = std::const_pointer_cast<AGA8_Mixture>(std::move(kept[next]));
  }
  if (!m) m = std::make_shared<AGA8_Mixture>();
  Build_Mixture(x, *m);
  std::lock_guard<std::mutex> g(lock);
  kept[next] = m;
  next = (next + 1) % Kept;
  return last = m;
}

namespace {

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

namespace {

// One term n of Z at a reduced density: its shape (b - c k Dr^k) Dr^b exp(-c Dr^k) weighted by
// C and by the two temperature-derivative weights, and its Dr-derivative weighted by C. The
// term's exponents are constants, so that each term is a few products of the powers at hand;
// a term without the exponential (c = 0) leaves out only what would be an exact 0 or 1.
// Z's and the slope's sums are held side by side: z + C shape and slope + C Dr^(b-1) e (b^2 -
// ck (2b + k - ck)), the z side's extra factors being an exact 1. With the integrals, the
// term's integral over Dr, Dr^b exp(-c Dr^k), is weighted by the three too.
struct Integral_Sums {
  double a = 0, at = 0, att = 0;
};

template <int n, bool with_temperature, bool with_integrals>
inline void Add_Term(const double* pw, const double* ex, const AGA8_Temp_Terms& tt, Two& z_slope, double& zt,
                     double& ztt, Integral_Sums& in) {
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
  if constexpr (with_temperature) {
    zt += tt.CU[n] * shape;
    ztt += tt.CUU[n] * shape;
  }
  if constexpr (with_integrals) {
    in.a += tt.C[n] * e_int;
    in.at += tt.CU[n] * e_int;
    in.att += tt.CUU[n] * e_int;
  }
}

template <bool with_temperature, bool with_integrals, int... i>
inline void Add_Terms(std::integer_sequence<int, i...>, const double* pw, const double* ex, const AGA8_Temp_Terms& tt,
                      Two& z_slope, double& zt, double& ztt, Integral_Sums& in) {
  (Add_Term<i + 13, with_temperature, with_integrals>(pw, ex, tt, z_slope, zt, ztt, in), ...);  // n = 13 .. 58
}

// Z at a molar density and its derivatives; with_temperature false leaves the two temperature
// derivatives 0, the density search needing Z and its slope alone at every step. The sums
// each derivative has are made alike either way, so their values are the same to the last bit.
// With the integrals (which need the temperature terms) they are filled too, from the same
// powers and exponentials as Calc_AGA8_Density_Integrals makes alone.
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
  double zt = 0, ztt = 0;
  Integral_Sums in;
  Add_Terms<with_temperature, with_integrals>(std::make_integer_sequence<int, 46>{}, pw, ex, tt, z_slope, zt, ztt, in);
  const double z = z_slope[0], slope = z_slope[1];
  AGA8_Density_Values v;
  v.Z = 1 + tt.B * d - Dr * tt.S1 + z;
  v.dZ_dRho = tt.B - mix.K3 * tt.S1 + mix.K3 * slope;
  if constexpr (with_temperature) {
    v.dZ_dT = d * tt.dB_dT + Dr * tt.S1U - zt;
    v.d2Z_dT2 = d * tt.d2B_dT2 - Dr * tt.S1UU + ztt;
  }
  if constexpr (with_integrals) {
    integrals->Z = tt.B * d - Dr * tt.S1 + in.a;
    integrals->dZ_dT = d * tt.dB_dT + Dr * tt.S1U - in.at;
    integrals->d2Z_dT2 = d * tt.d2B_dT2 - Dr * tt.S1UU + in.att;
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

// Calc_AGA8_Density; steady tells whether the search went straight to its answer: every step a
// Newton step in one direction but for the last (whose size is that of the rounding), as it
// does where the pressure rises with the density without a bend in between. Not said of a
// density kept from the last search.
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
      straight = false;
    }
    if (!std::isfinite(next)) return false;
    if (next <= 0) {
      next = d / 2;
      straight = false;
    }
    bool done = std::fabs(next - d) <= 1e-11 * d;
    if (!done) {
      const int way = next > d ? 1 : -1;
      if (direction != 0 && way != direction) straight = false;
      direction = way;
    }
    d = next;
    if (done) {
      last = Solved{true, P, tt.T, d, mix.x};
      steady = straight;
      return true;
    }
  }
  return false;
}

}  // namespace

bool Calc_AGA8_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double P, double& d) {
  bool steady = false;
  return Search_Density(mix, tt, P, d, steady);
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
    // The terms (without their temperature derivatives, which Z does not need) of the last
    // temperature and mixture are kept: a run stepping the pressure at
    // one temperature (a vent's final pressure, a transient line) asks for them every time.
    thread_local std::shared_ptr<const AGA8_Mixture> kept_mix;
    thread_local float kept_t = 0;
    thread_local AGA8_Temp_Terms kept_terms;  // the derivative weights stay 0
    if (kept_mix != mix || kept_t != T) {
      Fill_Temp_Terms<false>(*mix, T, kept_terms);
      kept_mix = mix;
      kept_t = T;
    }
    const AGA8_Temp_Terms& tt = kept_terms;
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
    if (!Search_Density(*mix, tt, P, d, steady)) return AGA8_No_Convergence;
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

#undef AGA8_WIDE
#undef AGA8_WITH_FMA
#undef AGA8_INLINE
