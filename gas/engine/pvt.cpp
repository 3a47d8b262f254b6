#include "gas/engine/pvt.h"

#include <cmath>
#include <optional>

#include "common/engineering.h"
#include "common/globals.h"
#include "gas/engine/calc_zf.h"

namespace kx {

namespace {
constexpr const char* Not_Supported =
    "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
    "Another And Retry...";

double Checked(double value) {
  if (!std::isfinite(value)) throw Engineering_Fault("pressure, volume and temperature");
  return value;
}

// Where a state's pressure or temperature crosses what its formula gives at its own
// compressibility, `above(x)` telling x past it (a state's P / z(P) and T z(T) rise with P and
// T): from `from`, steps of a tenth either way, to stay within the method's range, find the
// crossing, halved to neighbouring Singles; none where the steps find none.
template <class Above>
std::optional<float> Rising_Crossing(double from, Above above) {
  double lo = from, hi = from;
  for (int i = 0; i < 40 && above(lo); ++i) lo /= 1.1;
  for (int i = 0; i < 40 && !above(hi); ++i) hi *= 1.1;
  if (above(lo) || !above(hi)) return std::nullopt;
  while (std::nextafter(static_cast<float>(lo), static_cast<float>(hi)) < static_cast<float>(hi)) {
    const double mid = (lo + hi) / 2;
    (above(mid) ? hi : lo) = mid;
  }
  return static_cast<float>(hi);
}
}  // namespace

PVT_Result Calc_PVT(const std::string& unknown, PVT_State& s, const PVT_Gas& gas, std::int16_t& violation,
                    Calc_Dialogue& dialogue) {
  PVT_Result out;
  auto z_at = [&](float p, float atm, float t) {
    float sg = gas.specific_gravity, density = 0;
    return Calc_ZF(gas.zf_method, p, atm, gas.base_pressure, gas.base_temperature, sg, t, gas.gas_file, density,
                   violation, 0, dialogue);
  };
  auto tell = [&](const char* text) { dialogue.Tell({text, Title_Error, Msg_Icon::Error}); };
  // The compressibility of a state: 0 ends the calculation, a failure counts as 1.0.
  auto state_z = [&](float p, float atm, float t, const char* failure, float& z) {
    z = z_at(p, atm, t);
    if (z == 0) {
      tell(Not_Supported);
      return false;
    }
    if (z < 0) {
      tell(failure);
      z = 1.0f;
    }
    return true;
  };
  const char* fail1 =
      "An Error Occured Calculating The Compressibility Value For Condition 1 - The Value Will Be Set To Unity (1.0)...";
  const char* fail2 =
      "An Error Occured Calculating The Compressibility Value For Condition 2 - The Value Will Be Set To Unity (1.0)...";
  // Only the known states: Z1 first, then Z2, as the user reads the messages. A state whose
  // pressure or temperature is solved has its compressibility with it, below.
  if (unknown != "P1" && unknown != "T1" && !state_z(s.P1, gas.atm_pressure1, s.T1, fail1, out.Z1)) return out;
  if (unknown != "P2" && unknown != "T2" && !state_z(s.P2, gas.atm_pressure2, s.T2, fail2, out.Z2)) return out;
  if (!state_z(gas.base_pressure, gas.atm_pressure1, gas.base_temperature,
               "An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity (1.0)...",
               out.Zb))
    return out;

  constexpr float No_Solution = 9999999;
  // The pressure of one state by successive substitution of its compressibility, until a pass
  // no longer moves it (or it swings about one value in its last digits): stopped at a move of a
  // hundredth of a psi, it stood up to a few thousandths from the state's own where the
  // compressibility moves with the pressure, and a last pass still moving was shown as the
  // answer. Passes that do not settle end in a bracket, as the temperature's below: a state's
  // P / z(P) rises with P.
  auto iterate = [&](float first_guess, float atm, float t, auto&& formula, float& z) {
    const auto z_of = [&](float p) {
      const float zp = z_at(p, atm, t);
      return zp > 0 ? zp : 1.0f;
    };
    Single_Settling settled;
    float guess = first_guess;
    for (int pass = 0; pass <= 100; ++pass) {
      z = z_of(guess);
      const float p = static_cast<float>(Checked(formula(z)));
      if (settled(p, guess)) {
        const float answer = settled.Value(p, guess);
        if (answer != guess) z = z_of(answer);
        return answer;
      }
      guess = p;
    }
    const auto above = [&](double x) { return x > Checked(formula(z_of(static_cast<float>(x)))); };
    const std::optional<float> p = guess > 0 ? Rising_Crossing(guess, above) : std::nullopt;
    if (!p) throw Engineering_Fault("no pressure holds the state");
    z = z_of(*p);
    return *p;
  };
  // The temperature of one state the same way: its compressibility at the temperature found
  // until the temperature no longer moves in its last digit. It starts from the other state's
  // temperature, an input, never from what the field held before: that was the last run's
  // answer (or ten times it, beyond the compressibility method, which refused a case that has
  // an answer), and a stop at a millionth left a base volume's last digit to it.
  // Where the compressibility changes fast with the temperature (dense gas near its critical
  // point) the passes swing about the answer for ever, and the last of them was no answer: the
  // state's T z(T) rises with T, so the temperature is then bracketed from the last pass by
  // steps of a tenth either way and halved to neighbouring floats.
  auto iterate_t = [&](float p, float atm, auto&& formula, float& z) {
    const auto z_of = [&](float t) {
      const float zt = z_at(p, atm, t);
      return zt > 0 ? zt : 1.0f;
    };
    float guess = unknown == "T1" ? s.T2 : s.T1, t = guess;
    try {
      for (int pass = 0; pass <= 100; ++pass) {
        z = z_of(guess);
        t = static_cast<float>(Checked(formula(z)));
        if (t == guess) return t;
        guess = t;
      }
      const auto above = [&](double x) { return x > Checked(formula(z_of(static_cast<float>(x)))); };
      const std::optional<float> crossing = Rising_Crossing(t, above);
      if (!crossing) throw Engineering_Fault("no temperature holds the state");
      t = *crossing;
      z = z_of(t);
    } catch (const Engineering_Fault&) {
      out.temperature_beyond_method = true;
    }
    return t;
  };
  const double V1 = s.V1, V2 = s.V2;
  if (unknown == "P1") {
    s.P1 = (V2 > 0 && s.T2 > 0)
               ? iterate(s.P2, gas.atm_pressure1, s.T1,
                         [&](float z1) { return s.T1 * V2 * z1 * s.P2 / (s.T2 * V1 * out.Z2); }, out.Z1)
               : No_Solution;
  } else if (unknown == "P2") {
    s.P2 = (V1 > 0 && s.T1 > 0)
               ? iterate(s.P1, gas.atm_pressure2, s.T2,
                         [&](float z2) { return s.T2 * V1 * z2 * s.P1 / (s.T1 * V2 * out.Z1); }, out.Z2)
               : No_Solution;
  } else if (unknown == "Q1") {
    s.V1 = (s.T2 > 0 && s.P1 > 0) ? Checked(s.T1 * s.P2 * out.Z1 * V2 / (s.T2 * s.P1 * out.Z2)) : No_Solution;
  } else if (unknown == "Q2") {
    s.V2 = (s.T1 > 0 && s.P2 > 0) ? Checked(s.T2 * s.P1 * out.Z2 * V1 / (s.T1 * s.P2 * out.Z1)) : No_Solution;
  } else if (unknown == "T1") {
    s.T1 = (V2 > 0 && s.P2 > 0) ? iterate_t(s.P1, gas.atm_pressure1,
                                            [&](float z1) { return s.P1 * V1 * out.Z2 * s.T2 / (s.P2 * V2 * z1); }, out.Z1)
                                : No_Solution;
  } else if (unknown == "T2") {
    s.T2 = (V1 > 0 && s.P1 > 0) ? iterate_t(s.P2, gas.atm_pressure2,
                                            [&](float z2) { return s.P2 * V2 * out.Z1 * s.T1 / (s.P1 * V1 * z2); }, out.Z2)
                                : No_Solution;
  }
  if (out.temperature_beyond_method) return out;
  out.base_volume = static_cast<float>(
      Checked(gas.base_temperature * s.P1 * out.Zb * s.V1 / (gas.base_pressure * s.T1 * out.Z1)));
  out.solved = true;
  return out;
}

}  // namespace kx
