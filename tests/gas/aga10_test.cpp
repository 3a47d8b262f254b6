// AGA Report No. 10 properties: speed of sound of the five example gases of AGA Report No. 8
// Part 1 (2017), the ideal-gas heat capacities, and the property operations' failures.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "gas/engine/aga10.h"
#include "gas/engine/calc_zf.h"
#include "gas_test_support.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

Gas_Record Record_For(const std::string& file, std::int16_t method = ZF_AGA8_Detail) {
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  r.Base_Temperature = 519.67f;
  r.Specific_Gravity = 0.6f;
  r.Gas_Prop_File_Name = file;
  r.ZF_Method = method;
  return r;
}

// The 21-component test gas of AGA Report No. 8 Part 1 (2017), mole percent.
const test::Screen_Percent& Test_Gas_21() {
  static const test::Screen_Percent gas = {{SC_Methane, 77.824f}, {SC_Nitrogen, 2},       {SC_CO2, 6},          {SC_Ethane, 8},
      {SC_Propane, 3},       {SC_IButane, 0.15f},    {SC_NButane, 0.3f},   {SC_IPentane, 0.05f},
      {SC_NPentane, 0.165f}, {SC_Hexane, 0.215f},    {SC_Heptane, 0.088f}, {SC_Octane, 0.024f},
      {SC_Nonane, 0.015f},   {SC_Decane, 0.009f},    {SC_Hydrogen, 0.4f},  {SC_Oxygen, 0.5f},
      {SC_CO, 0.2f},         {SC_Water, 0.01f},      {SC_H2S, 0.25f},      {SC_Helium, 0.7f},
      {SC_Argon, 0.1f}};
  return gas;
}

TEST(AGA10, SpeedOfSoundOfTheExampleGases) {
  struct Row {
    double T, P;
    double W[5];  // m/s
  } rows[] = {
      {273.15, 0.101325, {419.588, 409.328, 393.904, 399.395, 385.819}},
      {273.15, 5, {399.337, 388.304, 366.146, 384.553, 364.887}},
      {273.15, 10, {402.828, 391.991, 369.013, 390.693, 367.458}},
      {333.15, 0.101325, {459.204, 447.914, 430.831, 437.297, 422.230}},
      {333.15, 5, {453.052, 441.245, 420.134, 434.281, 415.420}},
      {333.15, 10, {458.970, 446.925, 423.389, 442.197, 420.294}},
  };
  // The report's table rests on another ideal-gas model than the heat capacities of AGA
  // Report No. 10 used here; the two agree to about 2E-5 of the speed.
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  for (int g = 0; g < 5; ++g) {
    Gas_Record rec = Record_For(test::Write_Prp(dir, test::Prp_Name("w", g), test::AGA8_Example_Gas(g)));
    for (const auto& r : rows) {
      float Z = 0;
      std::string text;
      double w = Calc_AGA10(test::Psia_Of_MPa(r.P), test::Rankine_Of_K(r.T), Z, 14.7f, rec, text, test::Boxes()) / 3.281;
      EXPECT_NEAR(w, r.W[g], r.W[g] * 3e-5) << "gas " << g << " at " << r.T << " K, " << r.P << " MPa";
      EXPECT_NE(text.find("Isentropic Exponent (k) = "), std::string::npos);
    }
  }
  EXPECT_TRUE(msg.Shown().empty());
}

TEST(AGA10, IdealGasFunctions) {
  AGA8_Fractions helium{};
  helium[20] = 1;
  for (double T : {200.0, 300.0, 450.0}) {
    EXPECT_NEAR(Calc_Ideal_Gas_Cp(T, helium), 4.184 * 4.968, 1e-9);
    EXPECT_NEAR(Calc_Ideal_Gas_H(helium, T), 4.968 * T, 1e-6);
  }
  EXPECT_EQ(Calc_Mixing_Entropy(helium), 0);
  AGA8_Fractions methane{};
  methane[1] = 1;
  EXPECT_NEAR(Calc_Ideal_Gas_Cp(300, methane), 35.78, 0.01);
  AGA8_Fractions half{};
  half[1] = 0.5;
  half[2] = 0.5;
  EXPECT_NEAR(Calc_Mixing_Entropy(half), 0.00831451 * std::log(2.0), 1e-12);
}

TEST(AGA10, RefusalsAndCompressibilityOutcomes) {
  test::Temp_Dir dir;
  std::string file = test::Write_Prp(dir, "g.prp", test::AGA8_Example_Gas(1));
  test::Scripted_Messenger msg;
  float Z = -5;
  std::string text = "kept";
  struct Case {
    Gas_Record rec;
    float P, T;
    double result;
    const char* message;
  } cases[] = {
      {Record_For("None"), 1000, 519.67f, -3.281, "Error Reading Gas Properties File None..."},
      {Record_For(file), 1000, 259.9f, -3.281, "The Temperature Value Is Outside The Limits Of The Calculation Method..."},
      {Record_For(file), 1000, 860.1f, -3.281, "The Temperature Value Is Outside The Limits Of The Calculation Method..."},
      {Record_For(file), 20000.01f, 519.67f, -3.281,
       "The Pressure Value Is Outside The Limits Of The Calculation Method..."},
      {Record_For(file, ZF_Entered), 1000, 519.67f, 0,
       "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select Another "
       "And Retry..."},
      {Record_For(file, ZF_GPSA), 1000, 519.67f, -3.281, "Error Calculating Gas Density..."},
  };
  for (const auto& c : cases) {
    msg.Clear();
    double r = Calc_AGA10(c.P, c.T, Z, 14.7f, c.rec, text, test::Boxes());
    EXPECT_NEAR(r, c.result, 1e-4) << c.message;
    ASSERT_FALSE(msg.Shown().empty()) << c.message;
    EXPECT_EQ(msg.Shown().back().text, c.message);
    EXPECT_EQ(text, "kept");
  }
  // The ends of the temperature and pressure ranges are inside (at -200 F the gas is a gas
  // at atmospheric pressure only).
  for (auto [P, T] : {std::pair{14.7f, 260.0f}, std::pair{1000.0f, 860.0f}}) {
    msg.Clear();
    EXPECT_GT(Calc_AGA10(P, T, Z, 14.7f, Record_For(file), text, test::Boxes()), 0) << T;
  }
  EXPECT_GT(Calc_AGA10(20000, 519.67f, Z, 14.7f, Record_For(file), text, test::Boxes()), 0);
}

TEST(AGA10, CompositionQuestionsAndErrors) {
  test::Temp_Dir dir;
  using test::Screen_Percent;
  struct Case {
    Screen_Percent gas;
    const char* message;  // nullptr: no box
    bool question;
  } cases[] = {
      {{{SC_Methane, 90}, {SC_Air, 10}}, nullptr, false},
      {{{SC_Methane, 90}, {SC_Ethylene, 10}}, nullptr, false},
      {{{SC_Methane, 30}, {SC_Nitrogen, 45}, {SC_CO2, 25}},
       "The Methane Component Value Is Outside The Normal Limits Of The Calculation Method - Continue...", true},
      {{{SC_Methane, 100.5f}},
       "The Methane Component Value Is Outside The Limits Of The Calculation Method...", false},
      {{{SC_Methane, 99.5f}, {SC_Argon, 0.5f}},
       "The Argon Component Value Is Outside The Normal Limits Of The Calculation Method - Continue...", true},
      {{{SC_Methane, 98}, {SC_Argon, 2}}, "The Argon Component Value Is Outside The Limits Of The Calculation Method...",
       false},
      {{{SC_Methane, 99.7f}, {SC_Hexane, 0.1f}, {SC_Heptane, 0.2f}},
       "The Hexane +  Component Values Are Outside The Normal Limits Of The Calculation Method - Continue...", true},
      {{{SC_Methane, 95}, {SC_CO, 5}},
       "The Carbon Monoxide Component Value Is Outside The Limits Of The Calculation Method...", false},
      {{{SC_Methane, 99}, {SC_Water, 1}},
       "The Water Component Value Is Outside The Normal Limits Of The Calculation Method - Continue...", true},
      {{{SC_Methane, 99.5f}, {SC_Hydrogen, 0.5f}}, nullptr, false},
  };
  int i = 0;
  for (const auto& c : cases) {
    Gas_Record rec = Record_For(test::Write_Prp(dir, test::Prp_Name("c", i++), c.gas));
    test::Scripted_Messenger msg;
    msg.Answer(Msg_Answer::No);
    float Z = -5;
    std::string text = "kept";
    double r = Calc_AGA10(1000, 519.67f, Z, 14.7f, rec, text, test::Boxes());
    if (!c.message) {
      EXPECT_TRUE(msg.Shown().empty()) << i;
      EXPECT_GT(r, 0) << i;
      continue;
    }
    ASSERT_EQ(msg.Shown().size(), 1u) << i;
    EXPECT_EQ(msg.Shown()[0].text, c.message);
    EXPECT_EQ(msg.Shown()[0].buttons, c.question ? Msg_Buttons::YesNo : Msg_Buttons::Ok);
    EXPECT_NEAR(r, -3.281, 1e-4);
    EXPECT_EQ(Z, -5);
    EXPECT_EQ(text, "kept");
  }
}

TEST(AGA10, TwentyOneComponentGasAtTheReportsDenseState) {
  // AGA Report No. 8 Part 1 (2017), 21-component test gas at 400 K and 50 MPa (12.8 mol/L):
  // speed of sound 712.6393684 m/s, isentropic exponent 2.672509225, Joule-Thomson
  // coefficient 7.432969305E-05 K/kPa. The report's ideal-gas part differs from the heat
  // capacities of AGA Report No. 10 by about 1E-4 of Cp.
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  msg.Answer(Msg_Answer::Yes);  // oxygen, argon, helium and the others beyond the normal ranges
  Gas_Record rec = Record_For(test::Write_Prp(dir, "g21.prp", Test_Gas_21()));
  float P = test::Psia_Of_MPa(50), T = test::Rankine_Of_K(400);
  float Z = 0;
  std::string text;
  double w = Calc_AGA10(P, T, Z, 14.7f, rec, text, test::Boxes()) / 3.281;
  EXPECT_NEAR(w, 712.6393684057903, 712.64 * 3e-5);
  EXPECT_NEAR(Z, 1.173801364147326, 1e-6);
  auto k = text.find("Isentropic Exponent (k) = ");
  ASSERT_NE(k, std::string::npos);
  EXPECT_NEAR(std::stod(text.substr(k + 26)), 2.672509225184606, 2.6725 * 1e-4);

  float density = 0;
  float z = static_cast<float>(Calc_AGA8_Detail(P, T, rec.Gas_Prop_File_Name, density, 0, test::Boxes()));
  float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
  std::string props, summary;
  Calc_Therm_Props(1, 99, P, T, z, 1, density, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_NEAR(JT, 7.432969304794577e-5 * 1000, 0.0743 * 3e-4);
}

TEST(AGA10, DensityIntegralsAreExact) {
  // The closed forms against a fine Gauss-Legendre quadrature of their integrands, at the
  // 21-component gas of AGA Report No. 8 from a light to its densest state; and the one-pass
  // form the speed of sound uses against the two calls.
  AGA8_Fractions x = test::AGA8_Test_Gas_21();
  auto mix = AGA8_Mixture_Of(x);
  const double node[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831, 0.9061798459386640};
  const double weight[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                            0.2369268850561891};
  for (double T : {250.0, 400.0}) {
    AGA8_Temp_Terms tt = Make_AGA8_Temp_Terms(*mix, T);
    for (double rho : {0.5, 5.0, 12.80792403648801}) {
      double q[3] = {0, 0, 0};
      constexpr int Steps = 200;
      double h = rho / Steps;
      for (int s = 0; s < Steps; ++s)
        for (int g = 0; g < 5; ++g) {
          double r = (s + 0.5 + 0.5 * node[g]) * h;
          AGA8_Density_Values dv = Calc_AGA8_At_Density(*mix, tt, r);
          q[0] += weight[g] * h / 2 * (dv.Z - 1) / r;
          q[1] += weight[g] * h / 2 * dv.dZ_dT / r;
          q[2] += weight[g] * h / 2 * dv.d2Z_dT2 / r;
        }
      AGA8_Density_Integrals I = Calc_AGA8_Density_Integrals(*mix, tt, rho);
      EXPECT_NEAR(I.Z, q[0], 1e-11 * std::fabs(q[0])) << T << " " << rho;
      EXPECT_NEAR(I.dZ_dT, q[1], 1e-11 * std::fabs(q[1])) << T << " " << rho;
      EXPECT_NEAR(I.d2Z_dT2, q[2], 1e-11 * std::fabs(q[2])) << T << " " << rho;
      // The speed of sound takes both from one pass: the same numbers to the last bit.
      AGA8_Density_Values v1, v2 = Calc_AGA8_At_Density(*mix, tt, rho);
      AGA8_Density_Integrals I1;
      Calc_AGA8_At_Density(*mix, tt, rho, v1, I1);
      EXPECT_EQ(v1.Z, v2.Z);
      EXPECT_EQ(v1.dZ_dRho, v2.dZ_dRho);
      EXPECT_EQ(v1.dZ_dT, v2.dZ_dT);
      EXPECT_EQ(v1.d2Z_dT2, v2.d2Z_dT2);
      EXPECT_EQ(I1.Z, I.Z);
      EXPECT_EQ(I1.dZ_dT, I.dZ_dT);
      EXPECT_EQ(I1.d2Z_dT2, I.d2Z_dT2);
    }
    AGA8_Density_Integrals zero = Calc_AGA8_Density_Integrals(*mix, tt, 0);
    EXPECT_EQ(zero.Z, 0);
    EXPECT_EQ(zero.dZ_dT, 0);
    EXPECT_EQ(zero.d2Z_dT2, 0);
  }
}

TEST(AGA10, NoSpeedOfSoundWhereTheEquationLeavesTheGasRegion) {
  // Dense states where the detail equation gives a negative Cv: once a speed of NaN, once a
  // positive number from the ratio of two negative heat capacities. Both are the
  // calculation's fault, for the screen's calculation-error message.
  test::Temp_Dir dir;
  std::string heavy = test::Write_Prp(dir, "heavy.prp",
                                      {{SC_Methane, 93.08358872f},
                                       {SC_IButane, 2.997366881f},
                                       {SC_NButane, 2.761228931f},
                                       {SC_Heptane, 0.09853652864f},
                                       {SC_Octane, 0.04854424651f},
                                       {SC_Water, 0.09279961299f},
                                       {SC_H2S, 0.9179350785f}});
  std::string amarillo = test::Write_Prp(dir, "amarillo.prp", test::AGA8_Example_Gas(1));
  struct Case {
    std::string file;
    float P, T;
  } cases[] = {{heavy, 2021.444f, 399.67f}, {amarillo, 1000, 260}};
  for (const auto& c : cases) {
    test::Scripted_Messenger msg;
    msg.Answer(Msg_Answer::Yes);
    float Z = 0;
    std::string text = "kept";
    EXPECT_THROW(Calc_AGA10(c.P, c.T, Z, 14.7f, Record_For(c.file), text, test::Boxes()), Engineering_Fault) << c.T;
    EXPECT_EQ(text, "kept");
  }
}

// The speed of sound, Z and every byte of the detail text over many gases (the example gases,
// the 21-component one, one with air and ethylene, which the two methods count apart) and
// states, in both decimal symbols, held by one digest of them all taken from a version known
// to be right: a faster way to the same results must give the same bits.
TEST(AGA10, ResultsAndDetailTextsOfManyStatesKeepTheirBytes) {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  msg.Answer(Msg_Answer::Yes);
  std::vector<std::string> files;
  for (int g = 0; g < 5; ++g) files.push_back(test::Write_Prp(dir, test::Prp_Name("d", g), test::AGA8_Example_Gas(g)));
  files.push_back(test::Write_Prp(dir, "d21.prp", Test_Gas_21()));
  files.push_back(test::Write_Prp(dir, "dair.prp",
                                  {{SC_Methane, 88.5f}, {SC_Air, 3.5f}, {SC_Ethylene, 1.25f}, {SC_Ethane, 5.5f},
                                   {SC_Propane, 1.25f}}));
  std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
  auto add = [&digest](std::string_view bytes) {
    for (const unsigned char c : bytes) digest = (digest ^ c) * 1099511628211ull;
  };
  int states = 0;
  for (const char* symbol : {".", ","}) {
    Read_Number_Symbols(symbol, symbol[0] == '.' ? "," : ".");
    for (const auto& file : files)
      for (const float T : {419.67f, 519.67f, 609.67f, 759.67f})
        for (int i = 0; i < 40; ++i) {
          // From near the atmosphere to 4000 psia, the steps neither round nor alike.
          const float P = 14.7f * std::pow(1.15f, static_cast<float>(i)) + 0.37f * static_cast<float>(i);
          float Z = 0;
          std::string text;
          char bits[48];
          try {
            const double w = Calc_AGA10(P, T, Z, 14.7f, Record_For(file), text, test::Boxes());
            std::snprintf(bits, sizeof bits, "%016" PRIx64 " %08" PRIx32 "\n", std::bit_cast<std::uint64_t>(w),
                          std::bit_cast<std::uint32_t>(Z));
            ++states;
          } catch (const Engineering_Fault&) {
            std::snprintf(bits, sizeof bits, "fault\n");
          }
          add(bits);
          add(text);
        }
  }
  Read_Number_Symbols(".", ",");
  EXPECT_GT(states, 2000);
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, digest);
  EXPECT_STREQ(hex, "e9fbe6c82dd72229");
}

// The detail text of a state asked again, after another state, another gas or another decimal
// symbol, is that state's own text in the symbol of the moment: nothing written for the call
// before shows in it.
TEST(AGA10, DetailTextAskedAgainIsThatStatesOwn) {
  test::Temp_Dir dir;
  const std::string a = test::Write_Prp(dir, "a.prp", test::AGA8_Example_Gas(1));
  const std::string b = test::Write_Prp(dir, "b.prp", test::AGA8_Example_Gas(3));
  auto text_of = [](const std::string& file, float P, float T) {
    float Z = 0;
    std::string text;
    EXPECT_GT(Calc_AGA10(P, T, Z, 14.7f, Record_For(file), text, test::Boxes()), 0);
    return text;
  };
  const std::string first = text_of(a, 1000, 519.67f);
  EXPECT_NE(text_of(a, 1200, 519.67f), first);
  EXPECT_NE(text_of(b, 1000, 519.67f), first);
  EXPECT_NE(text_of(a, 1000, 559.67f), first);
  EXPECT_EQ(text_of(a, 1000, 519.67f), first);
  Read_Number_Symbols(",", ".");
  std::string comma = first;
  for (char& c : comma)
    if (c == '.') c = ',';
  EXPECT_EQ(text_of(a, 1000, 519.67f), comma);
  Read_Number_Symbols(".", ",");
  EXPECT_EQ(text_of(a, 1000, 519.67f), first);
}

TEST(ThermProps, AllPropertiesOfAPipelineGas) {
  test::Temp_Dir dir;
  Gas_Record rec = Record_For(test::Write_Prp(dir, "amarillo.prp", test::AGA8_Example_Gas(1)));
  float sg = 0.6f, density = 0;
  std::int16_t flag = 0;
  float P = 1000, T = 519.67f;
  float Z = Calc_ZF(ZF_AGA8_Detail, P, 14.7f, 14.73f, 519.67f, sg, T, rec.Gas_Prop_File_Name, density, flag, 1, test::Boxes());
  float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
  std::string props, summary;
  float r = Calc_Therm_Props(1, 99, P, T, Z, 1, density, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_EQ(r, Cp);
  // Pipeline gas at 1000 psia and 60 F: Cp/Cv about 1.5, Joule-Thomson about 4.5 K/MPa
  // (0.056 F/psi), the figures gas engineers use.
  EXPECT_NEAR(Cp / Cv, 1.5, 0.1);
  EXPECT_NEAR(JT, 4.5, 0.7);
  EXPECT_GT(Cv, 1.6);
  EXPECT_LT(Cv, 2.0);
  EXPECT_NE(props.find("Specific Heat Ratio (Cp/Cv) = "), std::string::npos);
  EXPECT_NE(summary.find(" F/Psi"), std::string::npos);

  // Other method codes do nothing.
  float H2 = 7;
  std::string untouched = "x";
  EXPECT_EQ(Calc_Therm_Props(2, 99, P, T, Z, 1, density, 14.7f, rec, H2, S, Cv, Cp, JT, untouched, untouched, test::Boxes()), 0);
  EXPECT_EQ(H2, 7);
  EXPECT_EQ(untouched, "x");
}

TEST(ThermProps, SelectorRunsItsOperationsAndChecksStopEarly) {
  test::Temp_Dir dir;
  Gas_Record rec = Record_For(test::Write_Prp(dir, "g.prp", test::AGA8_Example_Gas(0)));
  float H = 0, S = 5, Cv = 7, Cp = 9, JT = 0;
  std::string props, summary;
  float r = Calc_Therm_Props(1, 1, 800, 519.67f, 0.9f, 1, 2, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_EQ(r, H);
  EXPECT_EQ(S, 0);  // set by the successful load
  EXPECT_EQ(Cv, 7);
  EXPECT_EQ(Cp, 9);
  EXPECT_EQ(props.find("Ideal Specific Enthalpy (Ho) = "), 0u);
  EXPECT_NE(summary.find("Joule-Thomson Coefficient = "), std::string::npos);

  test::Scripted_Messenger msg;
  float H2 = 3;
  std::string kept = "kept";
  EXPECT_EQ(Calc_Therm_Props(1, 99, 800, 860.1f, 0.9f, 1, 2, 14.7f, rec, H2, S, Cv, Cp, JT, kept, kept, test::Boxes()), -1);
  EXPECT_EQ(msg.Last().text, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
  EXPECT_EQ(H2, 3);
  EXPECT_EQ(kept, "kept");
  EXPECT_EQ(S, 0);
  EXPECT_EQ(Calc_Therm_Props(1, 99, 800, 519.67f, 0.9f, 1, 2, 14.7f, Record_For("None"), H2, S, Cv, Cp, JT, kept,
                             kept, test::Boxes()),
            0);
  EXPECT_EQ(S, -1);
  EXPECT_EQ(msg.Last().text, "Error Reading Gas Properties File None...");
}

TEST(ThermProps, ZeroPressureGivesTheIdealGasLimit) {
  // At 0 psia the density integrals vanish: H is the ideal-gas enthalpy, Cv = Cp0 - R and
  // Cp = Cp0, and the Joule-Thomson coefficient is its zero-pressure value, the limit of
  // the coefficient at falling pressure. The entropy has no finite value there.
  test::Temp_Dir dir;
  Gas_Record rec = Record_For(test::Write_Prp(dir, "amarillo.prp", test::AGA8_Example_Gas(1)));
  auto eq = Composition_For(rec.Gas_Prop_File_Name, true, test::Boxes());
  ASSERT_TRUE(eq);
  AGA8_Fractions x = AGA8_Fractions_Of(eq->data(), true);
  float T = 519.67f;
  double Tk = static_cast<float>(T / 1.8), M = AGA8_Mixture_Of(x)->M;
  double cp0 = Calc_Ideal_Gas_Cp(Tk, x);

  float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
  std::string props, summary;
  Calc_Therm_Props(1, 4, 0, T, 1, 1, 0, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_FLOAT_EQ(Cv, (cp0 - 8.31451) / M);
  EXPECT_FLOAT_EQ(Cp, cp0 / M);
  Calc_Therm_Props(1, 1, 0, T, 1, 1, 0, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_FLOAT_EQ(H, 4.184 * Calc_Ideal_Gas_H(x, Tk) / M * 1000);
  ASSERT_TRUE(std::isfinite(JT));
  float JT0 = JT;
  float sg = 0.6f, density = 0;
  std::int16_t flag = 0;
  float z = Calc_ZF(ZF_AGA8_Detail, 0.01f, 14.7f, 14.73f, 519.67f, sg, T, rec.Gas_Prop_File_Name, density, flag, 0, test::Boxes());
  Calc_Therm_Props(1, 4, 0.01f, T, z, 1, density, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_NEAR(JT0, JT, 1e-4 * JT);
  EXPECT_NEAR(JT0, 4.9, 0.5);  // a methane-rich gas near 60 F

  float S2 = 7;
  EXPECT_THROW(Calc_Therm_Props(1, 99, 0, T, 1, 1, 0, 14.7f, rec, H, S2, Cv, Cp, JT, props, summary, test::Boxes()),
               Engineering_Fault);
  // A Cp of 0 handed to the Joule-Thomson step is the caller's fault, never an infinity.
  Cp = 0;
  EXPECT_THROW(Calc_Therm_Props(1, 1, 800, T, 0.9f, 1, 2, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, test::Boxes()),
               Engineering_Fault);
}

TEST(ThermProps, CpOfTheTwentyOneComponentGasResidualPart) {
  // AGA Report No. 8 Part 1 (2017), 21-component test gas at 400 K and 50 MPa: Cp - Cv
  // depends on the equation of state alone (58.54617672 - 39.12076154 J/(mol K)).
  AGA8_Fractions x = test::AGA8_Test_Gas_21();
  AGA10_State s;
  ASSERT_TRUE(Make_AGA10_State(x, 50, 400, 1.173801364147326f, s));
  std::string text;
  double cp0 = Calc_Ideal_Gas_Cp(400, x);
  double cv = Calc_AGA10_Cv(s, text) * s.M;
  double cp = Calc_AGA10_Cp(s, static_cast<float>(cv / s.M), text) * s.M;
  EXPECT_NEAR(cp - cv, 58.54617672380667 - 39.12076154430332, 2e-3);
  // The residual part of Cv does not depend on the ideal-gas model either.
  EXPECT_GT(cv, cp0 - 8.31451 * 2);
}

}  // namespace
}  // namespace kx
