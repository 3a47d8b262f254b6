// AGA Report No. 10: thermodynamic properties and speed of sound of a natural gas on the
// AGA 8 detail equation of state, with the report's ideal-gas heat capacities.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gas/engine/aga8_detail.h"
#include "gas/engine/gas_record.h"

namespace kx {

// Ideal-gas functions of a mixture (fractions in the AGA 8 numbering, T in kelvin).
double Calc_Ideal_Gas_H(const AGA8_Fractions& x, double T);   // cal/mol
double Calc_Ideal_Gas_S(const AGA8_Fractions& x, double T);   // cal/(mol K), at 0.101325 MPa
double Calc_Mixing_Entropy(const AGA8_Fractions& x);          // kJ/(mol K)
double Calc_Ideal_Gas_Cp(double T, const AGA8_Fractions& x);  // J/(mol K)

// The flowing state the property operations share.
struct AGA10_State {
  float P = 0;  // MPa
  float T = 0;  // K
  float Z = 1;  // as the caller determined it
  std::shared_ptr<const AGA8_Mixture> Mix;
  AGA8_Temp_Terms Terms;
  double Density = -1;  // kmol/m3; negative until solved
  float M = 0;          // g/mol
};

// Fills the state for a composition at P (MPa) and T (K) and solves the density; false when
// the density cannot be solved.
bool Make_AGA10_State(const AGA8_Fractions& x, float P, float T, float Z, AGA10_State& state);

// The real-gas departures, from the density integrals of the equation of state (taken in
// closed form, Calc_AGA8_Density_Integrals).
double Calc_AGA10_Enthalpy(const AGA10_State& s, std::string& text);  // J/kg
double Calc_AGA10_Entropy(const AGA10_State& s, std::string& text);   // J/(kg K), or -2 / -3
double Calc_AGA10_Cv(const AGA10_State& s, std::string& text);        // kJ/(kg K)
double Calc_AGA10_Cp(AGA10_State& s, float Cv, std::string& text);    // kJ/(kg K)

// A value as the detail texts write it: all its significant digits (15 for a double, 7 for a
// single), the locale's decimal symbol.
std::string Detail_Value(double value);
std::string Detail_Value(float value);

// A gas-property file's gas, held for a run that asks for it at state after state: what the
// compressibility by the detail method and the speed of sound work out from the file's
// contents, each made the first time it is asked for and kept. One thread's, not to be shared
// between threads.
class Held_Gas {
 public:
  explicit Held_Gas(std::shared_ptr<const Gas_Prop_Contents> contents);
  const std::shared_ptr<const Gas_Prop_Contents>& Contents() const { return contents_; }
  const Gas_Composition& Composition() const { return eq_; }  // equation order
  // The detail method's gas, which leaves air, ethylene and "other" out.
  const AGA8_Detail_Gas& Detail() const;
  // The speed of sound's and the properties' fractions, which count air as nitrogen and
  // ethylene as ethane; whether they lie inside the method's normal limits; their mixture.
  const AGA8_Fractions& Property_Fractions() const { return x_; }
  bool Property_Plain() const { return plain_; }
  const std::shared_ptr<const AGA8_Mixture>& Property_Mixture() const;

 private:
  std::shared_ptr<const Gas_Prop_Contents> contents_;
  Gas_Composition eq_;
  AGA8_Fractions x_;
  bool plain_;
  mutable std::unique_ptr<const AGA8_Detail_Gas> detail_;
  mutable std::shared_ptr<const AGA8_Mixture> mix_;
};

// Speed of sound (ft/s) at a state in psia and degrees Rankine for the gas of the record's
// gas-property file; Z receives the compressibility by the record's method. -3.281 (-1 m/s)
// when refused or failed, 0 when the method gives no value. A state where the equation gives
// no physical gas (Cv or dP/drho not positive) throws Engineering_Fault.
// The range checks' questions and the failures' messages go through the dialogue.
double Calc_AGA10(float pressure, float temperature, float& Z, float atmospheric_pressure, const Gas_Record& record,
                  std::string& detail_text, Calc_Dialogue& dialogue);
// The same of a held gas, which stands for the record's file.
double Calc_AGA10(float pressure, float temperature, float& Z, float atmospheric_pressure, const Gas_Record& record,
                  const Held_Gas& gas, std::string& detail_text, Calc_Dialogue& dialogue);

// Enthalpy (J/kg), entropy (J/(kg K)), Cv and Cp (kJ/(kg K)) and the Joule-Thomson
// coefficient (K/MPa) at a state in psia and degrees Rankine with the caller's Z. Selector
// 99 all, 1 enthalpy, 2 entropy, 3 Cv, 4 Cv and Cp. Method 1 only. At 0 psia H, Cv, Cp and
// the coefficient take their ideal-gas limits; the entropy there, or any property without a
// finite value, throws Engineering_Fault.
float Calc_Therm_Props(std::int16_t method, std::int16_t selector, float P, float T, float Z, float base_Z,
                       float density, float atmospheric_pressure, const Gas_Record& record, float& H, float& S,
                       float& Cv, float& Cp, float& JT, std::string& property_text, std::string& summary_text,
                       Calc_Dialogue& dialogue);

}  // namespace kx
