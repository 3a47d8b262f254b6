// Rated-capacity meters restated to line conditions, the AGA 7 pulse relation and the meter
// MatchMaker's listing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "common/calc_outcome.h"
#include "meters/engine/rated_meters.h"
#include "support/hostile_inputs.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

Meter_Record Row(const char* code, int type, float max_capacity, const char* manufacturer = "Acme") {
  Meter_Record m;
  m.code.Set_Plain(code);
  m.manufacturer.Set_Plain(manufacturer);
  m.type = static_cast<std::int16_t>(type);
  m.max_capacity = max_capacity;
  m.c_units.Set_Plain("Cfh");
  m.rated_differential = 2.0f;  // in water column
  m.frictional_loss = 0.5f;
  m.dl_units.Set_Plain("Inches H2O");
  m.rated_pressure = 0.25f;
  m.max_pressure = 10;
  m.p_units.Set_Plain("Psi");
  m.rated_temperature = 60;
  m.t_units.Set_Plain("Fahrenheit");
  m.rated_z = 1;
  m.rated_sg = 0.6f;
  m.rated_patm = 14.4f;
  m.rated_pb = 14.73f;
  m.patm_pb_units.Set_Plain("Psi");
  m.rated_tb = 60;
  m.tb_units.Set_Plain("Fahrenheit");
  m.display = 1;
  return m;
}

class Rated_Meters : public ::testing::Test {
 protected:
  void SetUp() override {
    Meter_Record rotary = Row("ROT-3M", Meter_Rotary, 3000);
    rotary.max_pressure = 175;
    Meter_Record turbine = Row("TRB-4", Meter_Turbine, 18000);
    turbine.min_capacity = 900;
    turbine.max_pressure = 1440;
    Meter_Record ultra = Row("USM-8", Meter_UltraSonic, 0);
    ultra.inside_dia = 7.981f;
    ultra.ds_units.Set_Plain("Inches");
    ultra.max_pressure = 1440;
    Meter_Record hidden = Row("DIA-HID", Meter_Diaphragm, 425);
    hidden.display = 0;
    Meter_Record empty = Row("DIA-0", Meter_Diaphragm, 0);  // a catalogue row without its capacity
    Prop_Tables().meter = {Meter_Record{},
                           Row("DIA-425", Meter_Diaphragm, 425),
                           rotary,
                           turbine,
                           Row("PLS-1", Meter_Pulse, 0),
                           ultra,
                           hidden,
                           empty,
                           Row("DIA-OTHER", Meter_Diaphragm, 425, "Other")};
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // The rating's own conditions: 0.25 psig at 14.4 psia, 60 F, gravity 0.6, base 14.73 psia
  // and 60 F.
  static Meter_Case At_Rating() {
    Meter_Case c;
    c.P1 = 0.25f;
    c.Patm = 14.4f;
    c.T = 519.67f;
    c.G = 0.6f;
    c.Pb = 14.73f;
    c.Tb = 519.67f;
    c.DP = 2.0f / 27.707f;
    return c;
  }
};

TEST_F(Rated_Meters, DiaphragmAtItsRatingPassesItsCapacityAndSolvesBack) {
  for (auto* routine : {&Calc_Meter_Diaphragm, &Calc_Meter_Sprague}) {
    Meter_Case c = At_Rating();
    ASSERT_EQ(routine("Q", 1, c), Meter_Done);
    EXPECT_NEAR(c.Q, 425, 1e-3);
    EXPECT_NEAR(c.Fraction, 1, 1e-6);

    // At 10 psig and a hotter, heavier gas: the flow solved back to its differential and
    // inlet pressure.
    Meter_Case line = At_Rating();
    line.P1 = 10;
    line.T = 560;
    line.G = 0.65f;
    line.Z = 0.98f;
    line.DP = 1.5f / 27.707f;
    ASSERT_EQ(routine("Q", 1, line), Meter_Done);
    Meter_Case dp = line;
    dp.DP = 0;
    ASSERT_EQ(routine("DP", 1, dp), Meter_Done);
    EXPECT_NEAR(dp.DP, line.DP, 1e-6);
    Meter_Case p = line;
    p.P1 = 0;
    ASSERT_EQ(routine("P", 1, p), Meter_Done);
    EXPECT_NEAR(p.P1, 10, 1e-3);
  }
  // The square-root law and Sprague's power 0.75 part with pressure.
  Meter_Case sqrt_law = At_Rating(), sprague = At_Rating();
  sqrt_law.P1 = sprague.P1 = 15;
  Calc_Meter_Diaphragm("Q", 1, sqrt_law);
  Calc_Meter_Sprague("Q", 1, sprague);
  EXPECT_NEAR(sqrt_law.Q / 425, std::sqrt(29.4 / 14.65), 1e-4);
  EXPECT_NEAR(sprague.Q / 425, std::pow(29.4 / 14.65, 0.75), 1e-4);
}

TEST_F(Rated_Meters, DiaphragmRefusesADifferentialAtTheFrictionalLossAndFlagsANegativeInlet) {
  for (auto* routine : {&Calc_Meter_Diaphragm, &Calc_Meter_Sprague}) {
    for (const char* key : {"Q", "P"}) {
      Meter_Case c = At_Rating();
      c.DP = 0.5f / 27.707f;  // the frictional loss itself
      c.Q = 100;
      EXPECT_EQ(routine(key, 1, c), Meter_Not_Solvable) << key;
      EXPECT_EQ(c.Fraction, 0) << key;
    }
    // A small flow at a large differential needs an inlet below atmospheric.
    Meter_Case c = At_Rating();
    c.Q = 10;
    c.DP = 2.0f / 27.707f;
    EXPECT_EQ(routine("P", 1, c), Meter_Negative_Inlet);
    EXPECT_LT(c.P1, 0);  // already stored
  }
}

TEST_F(Rated_Meters, MissingRatedValuesTakeTheCallsOwn) {
  Meter_Record& m = Prop_Tables().meter[1];
  Meter_Case rated = At_Rating();
  rated.G = 0.65f;
  rated.T = 540;
  m.rated_sg = 0.65f;
  m.rated_temperature = 540;
  m.t_units.Set_Plain("Rankine");
  ASSERT_EQ(Calc_Meter_Diaphragm("Q", 1, rated), Meter_Done);
  Meter_Case missing = rated;
  m.rated_sg = 0;
  m.rated_temperature = 0;  // 0 Rankine is no rating
  m.rated_z = 0;
  ASSERT_EQ(Calc_Meter_Diaphragm("Q", 1, missing), Meter_Done);
  EXPECT_DOUBLE_EQ(missing.Q, rated.Q);
  EXPECT_FLOAT_EQ(missing.G, 0.65f);
  // 0 Fahrenheit is a real rating.
  Meter_Case zero_f = At_Rating();
  m.rated_temperature = 0;
  m.t_units.Set_Plain("Fahrenheit");
  m.rated_sg = 0.6f;
  ASSERT_EQ(Calc_Meter_Diaphragm("Q", 1, zero_f), Meter_Done);
  EXPECT_NEAR(zero_f.Q, 425 * std::sqrt(459.67 / 519.67), 1e-2);
}

TEST_F(Rated_Meters, RotaryAndTurbineFollowAbsolutePressure) {
  Meter_Case c = At_Rating();
  c.P1 = 14.9f;  // twice the rated absolute pressure
  ASSERT_EQ(Calc_Meter_Rotary("Q", 2, c), Meter_Done);
  EXPECT_NEAR(c.Q, 6000, 1e-2);
  Meter_Case back = c;
  back.P1 = 0;
  ASSERT_EQ(Calc_Meter_Rotary("P", 2, back), Meter_Done);
  EXPECT_NEAR(back.P1, 14.9, 1e-3);
  Meter_Case below = At_Rating();
  below.Q = 100;
  EXPECT_EQ(Calc_Meter_Rotary("P", 2, below), Meter_Done);  // a vacuum comes back as it is
  EXPECT_LT(below.P1, 0);

  // The turbine at its rating shows its rated differential; its minimum capacity follows the
  // square root of the pressure ratio.
  Meter_Case t = At_Rating();
  t.Q = 18000;
  ASSERT_EQ(Calc_Meter_Turbine("X", 3, t), Meter_Done);  // by-products only
  EXPECT_NEAR(t.DP, 2.0 / 27.707, 1e-6);
  EXPECT_NEAR(t.Min_Capacity, 900, 1e-2);
  EXPECT_NEAR(t.Over_Minimum, 20, 1e-4);
  EXPECT_NEAR(t.Fraction, 1, 1e-6);
  Meter_Case high = At_Rating();
  high.P1 = 44.2f;  // four times the rated absolute pressure
  ASSERT_EQ(Calc_Meter_Turbine("Q", 3, high), Meter_Done);
  EXPECT_NEAR(high.Q, 72000, 0.1);
  EXPECT_NEAR(high.Min_Capacity, 1800, 1e-2);

  // No base pressure: the rated capacities are taken as they stand; no minimum capacity: Q.
  Prop_Tables().meter[3].min_capacity = 0;
  Meter_Case unrestated = At_Rating();
  unrestated.Pb = 0;
  unrestated.Q = 9000;
  ASSERT_EQ(Calc_Meter_Turbine("X", 3, unrestated), Meter_Done);
  EXPECT_FLOAT_EQ(unrestated.Over_Minimum, 9000);
}

TEST_F(Rated_Meters, UltrasonicByVelocityAndTheDispatch) {
  float d = 7.981f, p = 114.73f, v = 50;
  double q = 0;
  Calc_Meter_UltraSonic("Q", d, p, q, v, 519.67f, 14.73f, 519.67f, 1, 1);
  float v_back = 0;
  Calc_Meter_UltraSonic("VEL", d, p, q, v_back, 519.67f, 14.73f, 519.67f, 1, 1);
  EXPECT_NEAR(v_back, 50, 1e-3);
  float p_back = 0;
  Calc_Meter_UltraSonic("P", d, p_back, q, v, 519.67f, 14.73f, 519.67f, 1, 1);
  EXPECT_NEAR(p_back, 114.73, 1e-2);
  float zero_p = 0, fast = 0;
  Calc_Meter_UltraSonic("VEL", d, zero_p, q, fast, 519.67f, 14.73f, 519.67f, 1, 1);
  EXPECT_EQ(fast, 9999999);

  // The dispatch: the row's bore at the absolute inlet pressure, and nothing for a pulse row.
  Meter_Case u = At_Rating();
  u.P1 = 100;
  u.Patm = 14.73f;
  u.Velocity = 50;
  ASSERT_EQ(Calc_Meter_Capacity("Q", 5, u), Meter_Done);
  EXPECT_NEAR(u.Q, q, 1e-6 * q);
  EXPECT_FLOAT_EQ(u.P1, 100);
  Meter_Case pulse = At_Rating();
  pulse.Q = 123;
  EXPECT_EQ(Calc_Meter_Capacity("Q", 4, pulse), Meter_Done);
  EXPECT_EQ(pulse.Q, 123);
}

TEST(Aga7_Pulse, VolumeFromPulsesAndEachQuantityBack) {
  // 1,000,000 pulses of a 100 pulse/ft3 meter at 100 psig (114.73 psia), base 14.73 psia, at
  // base temperature and Z 1: 10,000 actual ft3, 77,888.66 standard ft3.
  float k = 100, pf = 114.73f;
  long n = 1000000;
  double v = 0;
  Eq_AGA7_Pulse(3, k, n, v, pf, 519.67f, 14.73f, 519.67f, 1, 1);
  EXPECT_NEAR(v, 77888.66, 0.05);
  float k_back = 0, pf_back = 0;
  long n_back = 0;
  Eq_AGA7_Pulse(0, k_back, n, v, pf, 519.67f, 14.73f, 519.67f, 1, 1);
  Eq_AGA7_Pulse(1, k, n, v, pf_back, 519.67f, 14.73f, 519.67f, 1, 1);
  Eq_AGA7_Pulse(2, k, n_back, v, pf, 519.67f, 14.73f, 519.67f, 1, 1);
  EXPECT_NEAR(k_back, 100, 1e-4);
  EXPECT_NEAR(pf_back, 114.73, 1e-4);
  EXPECT_EQ(n_back, 1000000);

  // Whole pulses, halves to even.
  float one = 1, pb = 14.73f;
  for (auto [volume, pulses] : {std::pair{2.5, 2L}, std::pair{3.5, 4L}, std::pair{3.4, 3L}}) {
    long count = 0;
    Eq_AGA7_Pulse(2, one, count, volume, pb, 519.67f, 14.73f, 519.67f, 1, 1);
    EXPECT_EQ(count, pulses) << volume;
  }
  long count = 0;
  double huge = 3e9;
  EXPECT_THROW(Eq_AGA7_Pulse(2, one, count, huge, pb, 519.67f, 14.73f, 519.67f, 1, 1), Calc_Fault);
  float zero_pf = 0;
  EXPECT_THROW(Eq_AGA7_Pulse(2, one, count, v, zero_pf, 519.67f, 14.73f, 519.67f, 1, 1), Calc_Fault);
}

// One input at a time outside its physical range: the rating routines refuse (-1), the
// ultrasonic and pulse relations end in the calculation error; none answers.
TEST_F(Rated_Meters, RefuseInputsOutsideTheirPhysicalRange) {
  struct Spoil {
    const char* what;
    void (*apply)(Meter_Case&);
  };
  const Spoil spoils[] = {
      {"base pressure -1", [](Meter_Case& c) { c.Pb = -1; }},
      {"base temperature -1", [](Meter_Case& c) { c.Tb = -1; }},
      {"flowing temperature -1", [](Meter_Case& c) { c.T = -1; }},
      {"inlet pressure below a vacuum", [](Meter_Case& c) { c.P1 = -20; }},
      {"flow -1", [](Meter_Case& c) { c.Q = -1; }},
  };
  std::vector<test::Engine_Refusal_Case> cases;
  using Routine = int (*)(const std::string&, int, Meter_Case&);
  const std::tuple<const char*, Routine, int> routines[] = {{"diaphragm", Calc_Meter_Diaphragm, 1},
                                                            {"sprague", Calc_Meter_Sprague, 1},
                                                            {"rotary", Calc_Meter_Rotary, 2},
                                                            {"turbine", Calc_Meter_Turbine, 3}};
  for (const auto& [name, routine, row] : routines) {
    for (const char* key : {"Q", "P", "DP"}) {
      for (const Spoil& spoil : spoils) {
        const std::string what = spoil.what;
        if ((what == "flow -1" && std::string(key) == "Q") || (what.rfind("inlet", 0) == 0 && std::string(key) == "P"))
          continue;
        cases.push_back({std::string(name) + " " + key + ", " + what, [routine = routine, row = row, key, spoil] {
                           Meter_Case c = At_Rating();
                           c.Q = 300;
                           c.DP = 1;
                           spoil.apply(c);
                           return routine(key, row, c) == Meter_Done;
                         }});
      }
    }
  }
  const std::pair<const char*, std::array<float, 5>> ultrasonic[] = {
      {"base pressure", {114.73f, 519.67f, -1, 519.67f, 1000}}, {"base temperature", {114.73f, 519.67f, 14.73f, -1, 1000}},
      {"temperature", {114.73f, -1, 14.73f, 519.67f, 1000}},     {"pressure", {-1, 519.67f, 14.73f, 519.67f, 1000}},
      {"flow", {114.73f, 519.67f, 14.73f, 519.67f, -1}}};
  for (const auto& [what, v] : ultrasonic) {
    for (const char* key : {"Q", "VEL", "D"}) {
      if (std::string(what) == "flow" && std::string(key) == "Q") continue;
      cases.push_back({std::string("ultrasonic ") + key + ", " + what + " -1", [v = v, key] {
                         float d = 7.981f, p = v[0], vel = 50;
                         double q = v[4];
                         return Calc_Meter_UltraSonic(key, d, p, q, vel, v[1], v[2], v[3], 1, 1) == Meter_Done;
                       }});
      if (std::string(key) == "D") continue;
      cases.push_back({std::string("pulse ") + key + ", " + what + " -1", [v = v, key] {
                         float k = 100, pf = v[0];
                         long n = 1000;
                         double volume = v[4];
                         return Eq_AGA7_Pulse(std::string(key) == "Q" ? 2 : 0, k, n, volume, pf, v[1], v[2], v[3], 1, 1) ==
                                0;
                       }});
    }
  }
  test::Expect_Engines_Refuse(cases);
}

TEST_F(Rated_Meters, MatchMakerListsMetersWhoseRangeHoldsTheFlow) {
  Match_Request r;
  r.Q = 350;
  r.Pressure = 0.25f;
  r.DP = 2.0f / 27.707f;
  r.Patm = 14.4f;
  r.Lower_Fraction = 0.1f;
  r.Upper_Fraction = 1.0f;
  r.Max_Velocity = 50;
  auto rows = [](const std::vector<Meter_Match>& listed) {
    std::vector<int> out;
    for (const auto& m : listed) out.push_back(m.Row);
    return out;
  };
  // The diaphragm (42.5 to 425) and the rotary meter (300 to 3000); not the turbine (1800 up), the pulse meter, the hidden row or the row without a capacity.
  const auto listed = Match_Meter(r);
  EXPECT_EQ(rows(listed), (std::vector<int>{1, 2, 8}));
  ASSERT_FALSE(listed.empty());
  EXPECT_NEAR(listed[0].Lower, 42.5, 1e-3);
  EXPECT_NEAR(listed[0].Upper, 425, 1e-3);
  EXPECT_FLOAT_EQ(listed[0].Max_Pressure, 10);

  Match_Request acme = r;
  acme.Manufacturer = "Acme";
  EXPECT_EQ(rows(Match_Meter(acme)), (std::vector<int>{1, 2}));
  Match_Request rotary = r;
  rotary.Type = Meter_Rotary;
  EXPECT_EQ(rows(Match_Meter(rotary)), (std::vector<int>{2}));
  // Every meter rated for the pressure, whatever its range; above 10 psi the diaphragms and the
  // pulse meter drop out.
  Match_Request all = r;
  all.Style = 1;
  EXPECT_EQ(rows(Match_Meter(all)), (std::vector<int>{1, 2, 3, 4, 5, 8}));
  all.Pressure = 50;
  EXPECT_EQ(rows(Match_Meter(all)), (std::vector<int>{2, 3, 5}));
}

}  // namespace
}  // namespace kx
