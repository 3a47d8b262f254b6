// The detail method's mixture of a composition: its energy, size and orientation parameters,
// the composition sums of the second virial coefficient's terms over every pair of its
// components, and the term coefficients of the higher terms, built once a gas and kept while
// it is in use.
#include "gas/engine/aga8_detail.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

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

}  // namespace kx

#undef AGA8_WIDE
#undef AGA8_WITH_FMA
#undef AGA8_INLINE
