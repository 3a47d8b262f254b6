#include "gas/engine/aga10.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "gas/engine/aga8_tables.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_units.h"

namespace kx {

using gas::AGA8_Term_Constants;
using gas::Ideal_Gas_Cp_Constants;

namespace {

constexpr double R = 8.31451;
const std::string CRLF = "\r\n";

double Coth(double x) { return std::cosh(x) / std::sinh(x); }

// Writes a value as the detail texts write it into out, which holds Value_Room(symbol)
// characters: the file layer's general form with the zero before the point kept and the
// locale's decimal symbol. Written in place, as the texts are built value by value (a string
// of its own per value cost more than the speed of sound).
std::size_t Value_Room(std::string_view symbol) { return Number_Text_Max + symbol.size(); }
inline __attribute__((always_inline)) std::size_t Write_Value(char* out, double value, Num_Kind kind,
                                                        std::string_view symbol) {
  if (!std::isfinite(value)) {
    *out = '0';
    return 1;
  }
  if (symbol.size() == 1) return Format_Number_To(out, value, kind, true, symbol[0]);
  const std::size_t n = Format_Number_To(out, value, kind, true);
  char* point = static_cast<char*>(std::memchr(out, '.', n));
  if (!point) return n;
  const std::size_t after = n - static_cast<std::size_t>(point - out) - 1;
  std::memmove(point + symbol.size(), point + 1, after);
  std::memcpy(point, symbol.data(), symbol.size());
  return n - 1 + symbol.size();
}

std::string General(double value, Num_Kind kind) {
  const std::string& symbol = Decimal_Symbol();
  std::string s(Value_Room(symbol), '\0');
  s.resize(Write_Value(s.data(), value, kind, symbol));
  return s;
}

// The composition limits of the method: pass inside [lo, hi]; ask inside [qlo, qhi];
// anything else is an error.
struct Limit {
  const char* name;
  bool plural;
  float lo, hi, qlo, qhi;
};
constexpr float Inf = std::numeric_limits<float>::infinity();
const Limit Limits[] = {
    {"Methane", false, 0.45f, 1.0f, -Inf, 0.45f}, {"Nitrogen", false, 0, 0.5f, 0, 1.0f},
    {"Carbon Dioxide", false, 0, 0.3f, 0, 1.0f},  {"Ethane", false, 0, 0.1f, 0, 1.0f},
    {"Propane", false, 0, 0.04f, 0, 0.12f},       {"Butane", true, 0, 0.01f, 0, 0.06f},
    {"Pentane", true, 0, 0.003f, 0, 0.04f},       {"Hexane + ", true, 0, 0.002f, -Inf, Inf},
    {"Helium", false, 0, 0.002f, 0, 0.03f},       {"Hydrogen", false, 0, 0.1f, 0, 1.0f},
    {"Carbon Monoxide", false, 0, 0.03f, 1, 0},   {"Argon", false, 0, 0, 0, 0.01f},
    {"Oxygen", false, 0, 0, 0, 0.21f},            {"Water", false, 0, 0.005f, -Inf, Inf},
    {"Hydrogen Sulfide", false, 0, 0.0002f, 0, 1.0f}};

// The composition's values the limits are checked on, in the order of Limits.
std::array<float, 15> Limited_Values(const AGA8_Fractions& x) {
  auto f = [&](int i) { return static_cast<float>(x[i]); };
  return {f(1),  f(2),  f(3),  f(4),  f(5),  f(11) + f(12), f(13) + f(14), f(15) + f(16) + f(17) + f(18) + f(19),
          f(20), f(8),  f(9),  f(21), f(10), f(6),          f(7)};
}

// Whether every value of the composition is inside its normal limits: then its check says nothing.
bool Composition_Plain(const AGA8_Fractions& x) {
  const std::array<float, 15> values = Limited_Values(x);
  for (int i = 0; i < 15; ++i)
    if (!(values[i] >= Limits[i].lo && values[i] <= Limits[i].hi)) return false;
  return true;
}

// Checks the state and, unless it is known to lie inside the normal limits, the composition;
// false after an error message or a declined question.
bool Check_State(const AGA8_Fractions& x, float pressure, float temperature, Calc_Dialogue& dialogue,
                 bool composition_plain = false) {
  float t = static_cast<float>(temperature - 460.0);
  if (t < -200 || t > 400) {
    dialogue.Tell(Error_Request("The Temperature Value Is Outside The Limits Of The Calculation Method..."));
    return false;
  }
  if (pressure > 20000) {
    dialogue.Tell(Error_Request("The Pressure Value Is Outside The Limits Of The Calculation Method..."));
    return false;
  }
  if (composition_plain) return true;
  const std::array<float, 15> values = Limited_Values(x);
  for (int i = 0; i < 15; ++i) {
    const Limit& l = Limits[i];
    float v = values[i];
    if (v >= l.lo && v <= l.hi) continue;
    std::string head = std::string("The ") + l.name + (l.plural ? " Component Values Are" : " Component Value Is");
    if (v >= l.qlo && v <= l.qhi) {
      if (!dialogue.Ask({head + " Outside The Normal Limits Of The Calculation Method - Continue...", Title_Error,
                         Msg_Icon::Question, Msg_Buttons::YesNo, 0}))
        return false;
      continue;
    }
    dialogue.Tell(Error_Request(head + " Outside The Limits Of The Calculation Method..."));
    return false;
  }
  return true;
}

}  // namespace

std::string Detail_Value(double value) { return General(value, Num_Kind::Double); }
std::string Detail_Value(float value) { return General(value, Num_Kind::Single); }

double Calc_Ideal_Gas_H(const AGA8_Fractions& x, double T) {
  double sum = 0;
  for (int i = 1; i <= 21; ++i) {
    if (x[i] == 0) continue;
    const auto& c = Ideal_Gas_Cp_Constants[i];
    sum += x[i] * (c.A + c.B * T + c.C * c.D * Coth(c.D / T) - c.E * c.F * std::tanh(c.F / T) +
                   c.G * c.H * Coth(c.H / T) - c.I * c.J * std::tanh(c.J / T));
  }
  return sum;
}

double Calc_Ideal_Gas_S(const AGA8_Fractions& x, double T) {
  double sum = 0;
  for (int i = 1; i <= 21; ++i) {
    if (x[i] == 0) continue;
    const auto& c = Ideal_Gas_Cp_Constants[i];
    double d = c.D / T, f = c.F / T, h = c.H / T, j = c.J / T;
    sum += x[i] * (c.K + c.B * std::log(T) + c.C * (d * Coth(d) - std::log(std::sinh(d))) -
                   c.E * (f * std::tanh(f) - std::log(std::cosh(f))) +
                   c.G * (h * Coth(h) - std::log(std::sinh(h))) - c.I * (j * std::tanh(j) - std::log(std::cosh(j))));
  }
  return sum;
}

double Calc_Mixing_Entropy(const AGA8_Fractions& x) {
  double sum = 0;
  for (int i = 1; i <= 21; ++i)
    if (x[i] != 0) sum += x[i] * std::log(x[i]);
  return -0.00831451 * sum;
}

double Calc_Ideal_Gas_Cp(double T, const AGA8_Fractions& x) {
  // The last gas and temperature's value is kept: its twenty hyperbolic functions cost more
  // than the rest of a speed of sound, and a run stepping the pressure asks it again.
  struct Kept {
    bool valid = false;
    double T = 0, cp = 0;
    AGA8_Fractions x{};
  };
  thread_local Kept kept;
  if (kept.valid && kept.T == T && kept.x == x) return kept.cp;
  double sum = 0;
  for (int i = 1; i <= 21; ++i) {
    if (x[i] == 0) continue;
    const auto& c = Ideal_Gas_Cp_Constants[i];
    double d = c.D / T, f = c.F / T, h = c.H / T, j = c.J / T;
    double term = c.B + c.C * std::pow(d / std::sinh(d), 2) + c.E * std::pow(f / std::cosh(f), 2) +
                  c.G * std::pow(h / std::sinh(h), 2) + c.I * std::pow(j / std::cosh(j), 2);
    if (std::isfinite(term)) sum += x[i] * term;
  }
  kept = Kept{true, T, 4.184 * sum, x};
  return kept.cp;
}

namespace {
// The same of a mixture the caller holds, kept with the mixture itself: a run asks it of one
// mixture at one temperature call after call, and the mixture kept alive here is the one
// asked for again where it is the same object, without its fractions compared.
double Mixture_Ideal_Gas_Cp(double T, const std::shared_ptr<const AGA8_Mixture>& mix) {
  struct Kept {
    std::shared_ptr<const AGA8_Mixture> mix;
    double T = 0, cp = 0;
  };
  thread_local Kept kept;
  if (kept.mix == mix && kept.T == T) return kept.cp;
  kept = Kept{mix, T, Calc_Ideal_Gas_Cp(T, mix->x)};
  return kept.cp;
}
}  // namespace

bool Make_AGA10_State(const AGA8_Fractions& x, float P, float T, float Z, AGA10_State& s) {
  s.P = P;
  s.T = T;
  s.Z = Z;
  s.Mix = AGA8_Mixture_Of(x);
  s.Terms = AGA8_Kept_Temp_Terms(s.Mix, T, true);
  s.M = static_cast<float>(s.Mix->M);
  double d = 0;
  if (!s.Mix->Energy_Ok || !Calc_AGA8_Density(*s.Mix, s.Terms, P, d)) return false;
  s.Density = d;
  return true;
}

double Calc_AGA10_Enthalpy(const AGA10_State& s, std::string& text) {
  double H0 = 4.184 * Calc_Ideal_Gas_H(s.Mix->x, s.T);
  double I = Calc_AGA8_Density_Integrals(*s.Mix, s.Terms, s.Density).dZ_dT;
  double H = H0 + R * s.T * (s.Z - 1 - s.T * I);
  H0 = H0 / s.M * 1000;
  H = H / s.M * 1000;
  text = "Ideal Specific Enthalpy (Ho) = " + Detail_Value(H0) + " J/kg" + CRLF + "Real Gas Specific Enthalpy (H) = " +
         Detail_Value(H) + " J/kg" + CRLF + CRLF;
  return H;
}

double Calc_AGA10_Entropy(const AGA10_State& s, std::string& text) {
  if (!(static_cast<float>(s.Mix->U) > 0)) return -2;
  if (s.Mix->G < 0) return -3;
  double S0 = 4.184 * Calc_Ideal_Gas_S(s.Mix->x, s.T);
  double Smix = 1000 * Calc_Mixing_Entropy(s.Mix->x);
  AGA8_Density_Integrals In = Calc_AGA8_Density_Integrals(*s.Mix, s.Terms, s.Density);
  double I = s.T * In.dZ_dT + In.Z;
  // The entropy grows without bound as the pressure falls to 0: no number can stand for it.
  double ratio = s.P / (0.101325 * s.Z);
  if (!(ratio > 0)) throw Engineering_Fault("entropy of a gas at a pressure of zero");
  double S = S0 + Smix - R * (std::log(ratio) + I);
  S0 = S0 / s.M * 1000;
  Smix = Smix / s.M * 1000;
  S = S / s.M * 1000;
  text = "Ideal Specific Entropy (So) = " + Detail_Value(S0) + " J/kg-K" + CRLF +
         "Specific Entropy Of Mixing (Smix) = " + Detail_Value(Smix) + " J/kg-K" + CRLF +
         "Real Gas Specific Entropy (S) = " + Detail_Value(S) + " J/kg-K" + CRLF + CRLF;
  return S;
}

namespace {
// Cv in J/(mol K) from Cp0 in J/(mol K) and the density integrals.
double Molar_Cv(double cp0, double T, const AGA8_Density_Integrals& In) {
  double I = T * In.d2Z_dT2 + 2 * In.dZ_dT;
  return cp0 - R * (1 + T * I);
}
double Molar_Cv(const AGA10_State& s, double& cp0) {
  cp0 = Mixture_Ideal_Gas_Cp(s.T, s.Mix);
  return Molar_Cv(cp0, s.T, Calc_AGA8_Density_Integrals(*s.Mix, s.Terms, s.Density));
}
}  // namespace

double Calc_AGA10_Cv(const AGA10_State& s, std::string& text) {
  double cp0 = 0;
  double cv = Molar_Cv(s, cp0);
  text = "Cp0 (Ideal Gas) = " + Detail_Value(cp0 / s.M) + " kJ/kg-K" + CRLF + "Cv (Real Gas) = " +
         Detail_Value(cv / s.M) + " kJ/kg-K" + CRLF;
  return cv / s.M;
}

double Calc_AGA10_Cp(AGA10_State& s, float Cv, std::string& text) {
  double d = 0;
  if (Calc_AGA8_Density(*s.Mix, s.Terms, s.P, d)) s.Density = d;
  double rho = s.Density;
  AGA8_Density_Values v = Calc_AGA8_At_Density(*s.Mix, s.Terms, rho);
  double dZdT = v.dZ_dT, dZdRho = v.dZ_dRho;
  double Cp = (R * std::pow(s.Z + s.T * dZdT, 2) / (s.Z + rho * dZdRho) + s.M * static_cast<double>(Cv)) / s.M;
  text = "Cp (Real Gas) = " + Detail_Value(Cp) + " kJ/kg-K" + CRLF + "Specific Heat Ratio (Cp/Cv) = " +
         Detail_Value(Cp / Cv) + CRLF;
  return Cp;
}

Held_Gas::Held_Gas(std::shared_ptr<const Gas_Prop_Contents> contents)
    : contents_(std::move(contents)),
      eq_(To_Equation_Order(contents_->Composition)),
      x_(AGA8_Fractions_Of(eq_.data(), true)),
      plain_(Composition_Plain(x_)) {}

const AGA8_Detail_Gas& Held_Gas::Detail() const {
  if (!detail_) detail_ = std::make_unique<const AGA8_Detail_Gas>(eq_);
  return *detail_;
}

const std::shared_ptr<const AGA8_Mixture>& Held_Gas::Property_Mixture() const {
  if (!mix_) mix_ = AGA8_Mixture_Of(x_);
  return mix_;
}

double Calc_AGA10(float pressure, float temperature, float& Z, float atmospheric_pressure, const Gas_Record& record,
                  std::string& detail_text, Calc_Dialogue& dialogue) {
  // The gas of the last speed of sound on this thread: a run asks for one gas at state after
  // state, and while the file is unchanged its kept contents are the same, and so is all that
  // is worked out from them.
  thread_local std::optional<Held_Gas> last;
  auto contents = Usable_Gas_Prop(record.Gas_Prop_File_Name, dialogue);
  static const double to_fps = gas::Unit_Factor("VELUS", "METERS/SEC");
  if (!contents) return -1 * to_fps;
  if (!last || contents != last->Contents()) last.emplace(std::move(contents));
  return Calc_AGA10(pressure, temperature, Z, atmospheric_pressure, record, *last, detail_text, dialogue);
}

double Calc_AGA10(float pressure, float temperature, float& Z, float atmospheric_pressure, const Gas_Record& record,
                  const Held_Gas& held, std::string& detail_text, Calc_Dialogue& dialogue) {
  // The unit lists are the program's own, fixed while it runs.
  static const double to_fps = gas::Unit_Factor("VELUS", "METERS/SEC");
  const Gas_Composition* eq = &held.Composition();
  const AGA8_Fractions& x = held.Property_Fractions();
  if (!Check_State(x, pressure, temperature, dialogue, held.Property_Plain())) return -1 * to_fps;

  float T = static_cast<float>(temperature / 1.8);
  float P = static_cast<float>(pressure * 0.006894757);
  // As Make_AGA10_State, with the kept terms used where they are.
  // The held gas keeps its mixture while this runs.
  const std::shared_ptr<const AGA8_Mixture>& kept_mix = held.Property_Mixture();
  const AGA8_Mixture& mix = *kept_mix;
  // Held until two other mixtures' terms are asked for: the compressibility below asks for one
  // at the most.
  const AGA8_Temp_Terms& terms = AGA8_Kept_Temp_Terms(kept_mix, T, true);
  double rho = 0;
  AGA8_Density_Values v;
  AGA8_Density_Integrals In;
  bool solved = false;

  float sg = record.Specific_Gravity, density = 0;
  float z = 0;
  // The detail method's Z of a gas without air or ethylene (which it leaves out and these
  // properties count) is that of this mixture at this state: its density solved once, and Z
  // taken from the one evaluation that gives the derivatives too (the same sums, the same
  // bits). Any other case goes the general way.
  if (record.ZF_Method == ZF_AGA8_Detail && (*eq)[EC_Air] == 0 && (*eq)[EC_Ethylene] == 0 && mix.Energy_Ok &&
      mix.K3 != 0 && Calc_AGA8_Density(mix, terms, P, rho)) {
    Calc_AGA8_At_Density(mix, terms, rho, v, In);
    const double detail_z = v.Z;
    density = static_cast<float>(pressure * mix.M / (detail_z * 10.73164 * temperature));
    z = static_cast<float>(detail_z);
    if (!std::isfinite(z)) throw Engineering_Fault("compressibility of this gas");
    solved = true;
  } else {
    std::int16_t violation = 0;
    z = Calc_ZF(record.ZF_Method, pressure, atmospheric_pressure, record.Base_Pressure, record.Base_Temperature, sg,
                temperature, record.Gas_Prop_File_Name, density, violation, 0, dialogue);
  }
  Z = z;
  if (z == 0) {
    dialogue.Tell(Error_Request(
        "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
        "Another And Retry..."));
    return 0;
  }
  if (z < 0) {
    dialogue.Tell(Error_Request(
        "An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To Unity (1.0)..."));
    z = 1.0f;
    Z = z;
  }
  if (!(density > 0)) {
    dialogue.Tell(Error_Request("Error Calculating Gas Density..."));
    return -1 * to_fps;
  }
  if (!solved) {
    if (!mix.Energy_Ok || !Calc_AGA8_Density(mix, terms, P, rho)) {
      dialogue.Tell(Error_Request("Error Calculating Gas Density..."));
      return -1 * to_fps;
    }
    Calc_AGA8_At_Density(mix, terms, rho, v, In);
  }
  double dZdT = v.dZ_dT, d2ZdT2 = v.d2Z_dT2, dZdRho = v.dZ_dRho;
  double M = mix.M;
  double cp0 = Mixture_Ideal_Gas_Cp(T, kept_mix);
  double Cv = Molar_Cv(cp0, T, In);
  // In a dense state beyond the gas region the equation can give a negative Cv or a pressure
  // that falls as the density rises; no sound speed exists there.
  if (!(Cv > 0) || !(z + rho * dZdRho > 0))
    throw Engineering_Fault("speed of sound: the equation of state gives no physical gas at this state");
  double Cp = R * std::pow(z + T * dZdT, 2) / (z + rho * dZdRho) + Cv;
  double W = 1000 * std::sqrt((Cp / Cv) * 0.00831451 * T / M * (z + rho * dZdRho));
  if (!std::isfinite(W)) throw Engineering_Fault("speed of sound of this gas");
  double kappa = W * W * M / (1E+06 * z * 0.00831451 * T);
  // The whole text put together in one buffer and taken into the string at once, each value
  // written in place: the temporaries of a chain of + cost more than the speed of sound itself.
  // The labels and units are this function's own, none longer than 40 characters.
  const std::string_view symbol = Decimal_Symbol();
  constexpr std::size_t Lines = 13;
  char stack[2048];
  std::vector<char> large;
  char* buffer = stack;
  if (const std::size_t room = Lines * (2 * 40 + Value_Room(symbol) + 2) + 8; room > sizeof stack) {
    large.resize(room);
    buffer = large.data();
  }
  char* at = buffer;
  // Each line's value as this thread wrote it last: a run stepping the pressure of one gas at
  // one temperature writes the molar mass, the temperature's B terms and the ideal-gas Cp
  // unchanged call after call, and a value's text is what costs most here.
  struct Written_Value {
    std::uint64_t bits = 0;
    std::uint8_t size = 0;  // 0: none kept
    char text[40];
  };
  struct Written_Values {
    std::string symbol;
    Written_Value line[Lines];
  };
  thread_local Written_Values written;
  if (written.symbol != symbol) {
    written.symbol.assign(symbol);
    for (Written_Value& w : written.line) w.size = 0;
  }
  int line_no = 0;
  auto line = [&at, &symbol, &line_no](std::string_view label, double value, Num_Kind kind, std::string_view unit)
                  __attribute__((always_inline)) {
                    std::memcpy(at, label.data(), label.size());
                    at += label.size();
                    Written_Value& w = written.line[line_no++];
                    const auto bits = std::bit_cast<std::uint64_t>(value);
                    // A kept text goes in and out whole, in a few stores of a fixed size: the
                    // room of a value (Value_Room) is longer than the kept text, and what lies
                    // past the value's own characters is written over next.
                    static_assert(sizeof(Written_Value::text) <= Number_Text_Max);
                    if (w.size != 0 && w.bits == bits) {
                      std::memcpy(at, w.text, sizeof w.text);
                      at += w.size;
                    } else {
                      const std::size_t n = Write_Value(at, value, kind, symbol);
                      // A text is kept once its value has come twice running: reading back the
                      // characters just written waits for their stores, a price not worth paying
                      // for a value that changes every call.
                      if (w.bits == bits && n <= sizeof w.text) {
                        std::memcpy(w.text, at, sizeof w.text);
                        w.size = static_cast<std::uint8_t>(n);
                      } else {
                        w.bits = bits;
                        w.size = 0;
                      }
                      at += n;
                    }
                    std::memcpy(at, unit.data(), unit.size());
                    at += unit.size();
                    *at++ = '\r';
                    *at++ = '\n';
                  };
  auto blank = [&at] {
    *at++ = '\r';
    *at++ = '\n';
  };
  constexpr Num_Kind D = Num_Kind::Double;
  line("Molar Density = ", rho, D, " moles/dm^3");
  line("Molar Mass = ", M, D, " kg/kg-mol");
  line("Compressibility Factor = ", z, Num_Kind::Single, "");
  blank();
  line("dZ/dT = ", dZdT, D, "");
  line("d2Z/dT2 = ", d2ZdT2, D, "");
  line("dZ/dRoe = ", dZdRho, D, "");
  line("dB/dT = ", terms.dB_dT, D, "");
  line("d2B/dT2 = ", terms.d2B_dT2, D, "");
  blank();
  line("Cp0 (Ideal Gas) = ", cp0 / M, D, " kJ/kg-K");
  line("Cp (Real Gas) = ", Cp / M, D, " kJ/kg-K");
  line("Cv (Real Gas) = ", Cv / M, D, " kJ/kg-K");
  blank();
  line("Specific Heat Ratio (Cp/Cv) = ", Cp / Cv, D, "");
  line("Isentropic Exponent (k) = ", kappa, D, "");
  detail_text.assign(buffer, static_cast<std::size_t>(at - buffer));
  return W * to_fps;
}

float Calc_Therm_Props(std::int16_t method, std::int16_t selector, float P, float T, float Z, float /*base_Z*/,
                       float density, float /*atmospheric_pressure*/, const Gas_Record& record, float& H, float& S,
                       float& Cv, float& Cp, float& JT, std::string& property_text, std::string& summary_text,
                       Calc_Dialogue& dialogue) {
  if (method != 1) return 0;
  auto eq = Composition_For(record.Gas_Prop_File_Name, true, dialogue);
  if (!eq) {
    S = -1;
    return 0;
  }
  S = 0;
  AGA8_Fractions x = AGA8_Fractions_Of(eq->data(), true);
  if (!Check_State(x, P, T, dialogue)) return -1;

  float Tk = static_cast<float>(T / 1.8);
  float Pm = static_cast<float>(P * 0.006894757);
  AGA10_State s;
  if (!Make_AGA10_State(x, Pm, Tk, Z, s)) {
    dialogue.Tell(Error_Request("Error Calculating Gas Density..."));
    return -1;
  }
  float dZdT_rho = static_cast<float>(Calc_AGA8_dZ_dT(*s.Mix, s.Terms, s.Density));
  property_text.clear();
  summary_text.clear();
  float result = 0;
  std::string text;
  auto step = [&](double value, float& out) {
    if (!std::isfinite(value)) throw Engineering_Fault("thermodynamic properties of this gas");
    if (value < 0) {
      result = static_cast<float>(value);
      return false;
    }
    out = static_cast<float>(value);
    result = out;
    property_text += text;
    return true;
  };
  if ((selector == 99 || selector == 1) && !step(Calc_AGA10_Enthalpy(s, text), H)) return result;
  if ((selector == 99 || selector == 2) && !step(Calc_AGA10_Entropy(s, text), S)) return result;
  if ((selector == 99 || selector == 3 || selector == 4) && !step(Calc_AGA10_Cv(s, text), Cv)) return result;
  if ((selector == 99 || selector == 4) && !step(Calc_AGA10_Cp(s, Cv, text), Cp)) return result;

  float dZdT_P = static_cast<float>(Calc_AGA8_dZ_dT_P(*s.Mix, s.Terms, Pm, s.Density, Z));
  double jt;
  if (Pm != 0) {
    jt = 1000 * 0.00831451 * double(Tk) * Tk * dZdT_P / (double(Pm) * s.M * Cp);
  } else {
    // dZ/dT at constant pressure vanishes with the pressure; its ratio to the pressure tends
    // to (T Z dB/dT - B) / (R T^2 Z), which gives the zero-pressure coefficient.
    double zt = static_cast<double>(Tk) * Z * s.Terms.dB_dT - s.Terms.B;
    jt = 1000 * zt / (static_cast<double>(Z) * s.M * Cp);
  }
  if (!std::isfinite(jt)) throw Engineering_Fault("Joule-Thomson coefficient of this gas");
  JT = static_cast<float>(jt);
  summary_text += "Molar Density = " + Detail_Value(s.Density) + " moles/dm^3" + CRLF;
  summary_text += "Molecular Weight = " + Detail_Value(s.M) + CRLF;
  summary_text += "Density At Conditons = " + Detail_Value(density) + " Lbm/cf" + CRLF;
  summary_text += "Compressibility Factor = " + Detail_Value(Z) + CRLF + CRLF;
  summary_text += "dZ/dT Constant Density = " + Detail_Value(dZdT_rho) + CRLF;
  summary_text += "dZ/dT Constant Pressure = " + Detail_Value(dZdT_P) + CRLF + CRLF;
  summary_text += "Joule-Thomson Coefficient = " + Format_Value(JT, 3) + " K/MPa" + CRLF;
  summary_text += "Joule-Thomson Coefficient = " + Format_Value(JT * 1.8 * 0.006894757, 3) + " F/Psi" + CRLF + CRLF;
  return result;
}

}  // namespace kx
