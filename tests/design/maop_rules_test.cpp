// The MAOP rules of US DOT 49 CFR 192 and ASME B31.8 over the cases that pick each of their
// branches.
#include "design/engine/maop_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kx {
namespace {

MAOP_Case Steel(float intended, int class_location, std::int32_t installed, float test) {
  MAOP_Case c;
  c.facility = Facility_Pipeline;
  c.material = Material_Steel;
  c.class_location = class_location;
  c.intended_pressure = intended;
  c.installation_date = installed;
  c.test_pressure = test;
  return c;
}

MAOP_Case Plastic(float test) {
  MAOP_Case c;
  c.facility = Facility_Pipeline;
  c.material = Material_Plastic;
  c.test_pressure = test;
  return c;
}

struct Rule_Case {
  std::string what;
  std::function<MAOP_Case()> make;
  float result;
  float factor;
  int basis;
};

void Check(MAOP_Method method, const std::vector<Rule_Case>& cases) {
  for (const auto& rc : cases) {
    MAOP_Case c = rc.make();
    method == MAOP_Method::US_DOT ? Calc_DOT_MAOP(c) : Calc_B318_MAOP(c);
    EXPECT_NEAR(c.result, rc.result, 0.05) << rc.what;
    EXPECT_FLOAT_EQ(c.factor, rc.factor) << rc.what;
    EXPECT_EQ(c.basis, rc.basis) << rc.what;
  }
}

TEST(MAOP_Rules, DayNumbersCountFromTheEndOf1899) {
  EXPECT_EQ(Day_Number(2015, 1, 1), 42005);
  EXPECT_EQ(Day_Number(1970, 7, 1), 25750);
  EXPECT_EQ(Day_Number(1899, 12, 31), 1);
}

TEST(MAOP_Rules, UsDot) {
  const auto d = Day_Number;
  Check(MAOP_Method::US_DOT, {
                                 {"plastic tested at 150", [] { return Plastic(150); }, 100, 1.5f, 0},
                                 {"steel under 100 psi intended", [] { return Steel(80, 0, 0, 250); }, 100, 1.0f, -1},
                                 {"steel under 100 psi, untested",
                                  [] {
                                    MAOP_Case c = Steel(80, 0, 0, 250);
                                    c.tested = false;
                                    return c;
                                  },
                                  100, 1.0f, -1},
                                 {"steel before 12 Nov 1970, factor column 1",
                                  [d] {
                                    MAOP_Case c = Steel(400, 2, d(1965, 6, 1), 1400);
                                    c.design_pressure = 1440;
                                    return c;
                                  },
                                  1000, 1.4f, 1},
                                 {"steel after, factor column 2",
                                  [d] {
                                    MAOP_Case c = Steel(400, 2, d(1971, 1, 1), 1400);
                                    c.design_pressure = 1440;
                                    return c;
                                  },
                                  933.3f, 1.5f, 16},
                                 {"converted under 192.14, Class 2",
                                  [d] {
                                    MAOP_Case c = Steel(400, 1, d(1971, 1, 1), 1250);
                                    c.limit_state = Limit_Converted;
                                    return c;
                                  },
                                  1000, 1.25f, 17},
                                 {"192.620 Class 4",
                                  [d] {
                                    MAOP_Case c = Steel(400, 3, d(2009, 1, 1), 1400);
                                    c.limit_state = Limit_Alternative;
                                    return c;
                                  },
                                  -4, 0, 14},
                                 {"192.620 Class 2 from 2009",
                                  [d] {
                                    MAOP_Case c = Steel(400, 1, d(2009, 1, 1), 1500);
                                    c.limit_state = Limit_Alternative;
                                    return c;
                                  },
                                  1000, 1.5f, 14},
                                 {"192.620 Class 2 in 2008",
                                  [d] {
                                    MAOP_Case c = Steel(400, 1, d(2008, 1, 1), 1500);
                                    c.limit_state = Limit_Alternative;
                                    return c;
                                  },
                                  1200, 1.25f, 15},
                                 {"offshore platform after 31 Jul 1977",
                                  [d] {
                                    MAOP_Case c = Steel(400, 0, d(1977, 8, 1), 1500);
                                    c.offshore_state = 4;
                                    return c;
                                  },
                                  1000, 1.5f, 2},
                                 {"offshore platform on 31 Jul 1977 keeps the class column",
                                  [d] {
                                    MAOP_Case c = Steel(400, 0, d(1977, 7, 31), 1100);
                                    c.offshore_state = 4;
                                    return c;
                                  },
                                  1000, 1.1f, 16},
                                 {"plastic untested, installed after 1 Jul 1970",
                                  [d] {
                                    MAOP_Case c = Plastic(150);
                                    c.tested = false;
                                    c.installation_date = d(1970, 7, 2);
                                    return c;
                                  },
                                  -2, 1.5f, 0},
                                 {"plastic untested on 1 Jul 1970: the operating history, factor shown",
                                  [d] {
                                    MAOP_Case c = Plastic(150);
                                    c.tested = false;
                                    c.installation_date = d(1970, 7, 1);
                                    return c;
                                  },
                                  150, 1.5f, 3},
                                 {"design and yield unknown, 12.75 in: 200 psi",
                                  [] {
                                    MAOP_Case c = Steel(400, 0, 0, 1100);
                                    c.design_known = c.yield_known = false;
                                    c.outside_diameter = 12.75f;
                                    return c;
                                  },
                                  200, 0, 6},
                                 {"design and yield unknown, 12.76 in",
                                  [] {
                                    MAOP_Case c = Steel(400, 0, 0, 1100);
                                    c.design_known = c.yield_known = false;
                                    c.outside_diameter = 12.76f;
                                    return c;
                                  },
                                  -1, 1.1f, 1},
                                 {"design unknown, from the yield test",
                                  [] {
                                    MAOP_Case c = Steel(400, 0, 0, 1100);
                                    c.design_known = false;
                                    c.yield_test_pressure = 1100;
                                    return c;
                                  },
                                  800, 0, 5},
                                 {"service lines without series regulators: 60 psi",
                                  [] {
                                    MAOP_Case c = Plastic(150);
                                    c.facility = Facility_HP_Distribution;
                                    c.service_state = 1;
                                    return c;
                                  },
                                  60, 0, 11},
                                 {"cast iron bell and spigot: 25 psi",
                                  [] {
                                    MAOP_Case c = Plastic(100);
                                    c.material = Material_Cast_Iron;
                                    c.bell_spigot = true;
                                    return c;
                                  },
                                  25, 0, 12},
                                 {"bell and spigot in steel",
                                  [] {
                                    MAOP_Case c = Steel(400, 0, 0, 1100);
                                    c.bell_spigot = true;
                                    return c;
                                  },
                                  -3, 1.1f, 1},
                                 {"low-pressure distribution limited by the appliances",
                                  [] {
                                    MAOP_Case c = Plastic(15);
                                    c.facility = Facility_LP_Distribution;
                                    c.appliance_pressure = 0.5f;
                                    return c;
                                  },
                                  0.5f, 0, 13},
                                 {"no material, tested",
                                  [] {
                                    MAOP_Case c = Plastic(150);
                                    c.material = -1;
                                    return c;
                                  },
                                  -5, 0, -1},
                                 {"entered: operator maximum safe pressure",
                                  [] {
                                    MAOP_Case c = Plastic(90);
                                    c.limit_state = Limit_Operator;
                                    c.facility = Facility_HP_Distribution;
                                    return c;
                                  },
                                  90, 0, 8},
                                 {"entered: uprated under Subpart K",
                                  [] {
                                    MAOP_Case c = Plastic(90);
                                    c.limit_state = Limit_Uprated;
                                    return c;
                                  },
                                  90, 0, 10},
                             });
}

TEST(MAOP_Rules, UsDotWritesTheDesignPressureItDerives) {
  MAOP_Case c = Steel(400, 0, 0, 1100);
  c.design_known = c.yield_known = false;
  c.outside_diameter = 8.625f;
  c.design_pressure = 999;
  Calc_DOT_MAOP(c);
  EXPECT_FLOAT_EQ(c.design_pressure, 200);
  MAOP_Case plastic = Plastic(150);
  plastic.design_known = false;
  plastic.design_pressure = 999;
  Calc_DOT_MAOP(plastic);
  EXPECT_FLOAT_EQ(plastic.design_pressure, 0);  // no design limit for plastic
  EXPECT_FLOAT_EQ(plastic.result, 100);
}

TEST(MAOP_Rules, B318) {
  Check(MAOP_Method::B31_8, {
                                {"low pressure: the appliances",
                                 [] {
                                   MAOP_Case c = Plastic(15);
                                   c.facility = Facility_LP_Distribution;
                                   c.appliance_pressure = 0.5f;
                                   return c;
                                 },
                                 0.5f, 0, 13},
                                {"low pressure: at most 2 psi",
                                 [] {
                                   MAOP_Case c = Plastic(15);
                                   c.facility = Facility_LP_Distribution;
                                   c.appliance_pressure = 5;
                                   return c;
                                 },
                                 2, 0, 14},
                                {"untested",
                                 [] {
                                   MAOP_Case c = Plastic(150);
                                   c.tested = false;
                                   return c;
                                 },
                                 -2, 0, 0},
                                {"untested, operator-determined",
                                 [] {
                                   MAOP_Case c = Plastic(75);
                                   c.tested = false;
                                   c.limit_state = Limit_Operator;
                                   return c;
                                 },
                                 75, 0, 2},
                                {"operator-determined, high-pressure distribution",
                                 [] {
                                   MAOP_Case c = Plastic(75);
                                   c.limit_state = Limit_Operator;
                                   c.facility = Facility_HP_Distribution;
                                   return c;
                                 },
                                 75, 0, 9},
                                {"Class 1 Division 2 limited by design, factor still shown",
                                 [] {
                                   MAOP_Case c = Steel(400, 1, 0, 1100);
                                   c.design_pressure = 900;
                                   return c;
                                 },
                                 900, 1.1f, 1},
                                {"845.214 qualification under 100 psi, Class 3",
                                 [] {
                                   MAOP_Case c = Steel(80, 3, 0, 150);
                                   c.limit_state = Limit_Uprated;
                                   return c;
                                 },
                                 100, 1.5f, 11},
                                {"845.214 qualification, Class 4",
                                 [] {
                                   MAOP_Case c = Steel(400, 4, 0, 1000);
                                   c.limit_state = Limit_Uprated;
                                   return c;
                                 },
                                 400, 2.5f, 12},
                                {"services without series regulators: 60",
                                 [] {
                                   MAOP_Case c = Plastic(150);
                                   c.facility = Facility_With_Services;
                                   c.service_state = 1;
                                   return c;
                                 },
                                 60, 0, 3},
                                {"distribution regulators not protected: 2",
                                 [] {
                                   MAOP_Case c = Plastic(150);
                                   c.facility = Facility_HP_Distribution;
                                   c.service_state = 2;
                                   return c;
                                 },
                                 2, 0, 6},
                                {"cast iron bell and spigot",
                                 [] {
                                   MAOP_Case c = Plastic(100);
                                   c.material = Material_Cast_Iron;
                                   c.bell_spigot = true;
                                   return c;
                                 },
                                 25, 0, 7},
                                {"a design pressure of 0 sets no limit", [] { return Plastic(150); }, 100, 1.5f, 0},
                            });
}

TEST(MAOP_Rules, BasisTextsAndMessages) {
  EXPECT_EQ(MAOP_Basis(MAOP_Method::US_DOT, 5), "Based On The Design Pressure Limitiations Of Part 192.619(a)(1)(i).");
  EXPECT_EQ(MAOP_Basis(MAOP_Method::US_DOT, 6), "Based On The Design Pressure Limitiations Of Part 192.619(a)(1)(ii).");
  EXPECT_EQ(MAOP_Basis(MAOP_Method::US_DOT, 11), "Based On The Limitations Of 192.621(a)(2).");
  EXPECT_EQ(MAOP_Basis(MAOP_Method::US_DOT, 12), "Based On The Limitations Of 192.621(a)(3).");
  EXPECT_EQ(MAOP_Basis(MAOP_Method::B31_8, 14), "Based On The Limitations Of 845.233(b).");
  EXPECT_EQ(MAOP_Basis(MAOP_Method::B31_8, 15), "");
  EXPECT_EQ(MAOP_Failure_Message(MAOP_Method::B31_8, -1), "");
  EXPECT_EQ(MAOP_Failure_Message(MAOP_Method::B31_8, -2),
            "Calculation Not Performed - Requires A Valid Test Pressure Value...");
  EXPECT_EQ(MAOP_Failure_Message(MAOP_Method::US_DOT, -4),
            "Calculation Not Performed - Invalid Class Location Selected...");
  EXPECT_EQ(MAOP_Failure_Message(MAOP_Method::US_DOT, 100), "");
}

}  // namespace
}  // namespace kx
