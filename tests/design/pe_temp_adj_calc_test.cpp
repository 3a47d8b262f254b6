// The polyethylene temperature adjustment: interpolation in 1 / T between a row's values at
// 73 F and 140 F, and the temperature factor of a value rated at 73 F.
#include <gtest/gtest.h>

#include <string>

#include "common/number_entry.h"
#include "design/engine/pe_temp_adj_calc.h"

namespace kx {
namespace {

Calc_Snapshot Adjust(const std::string& value, const std::string& rated, const std::string& at,
                     const std::string& at_unit = "Fahrenheit", const std::string& unit = "Psi") {
  using namespace petadj;
  Calc_Snapshot in;
  in.Set_Text(Role::DAT, Rated_Value, value);
  in.Set_Text(Role::UNIT_LST, Rated_Value, unit);
  in.Set_Text(Role::DAT, Rated_Temperature, rated);
  in.Set_Text(Role::UNIT_LST, Rated_Temperature, "Fahrenheit");
  in.Set_Text(Role::DAT, Operating_Temperature, at);
  in.Set_Text(Role::UNIT_LST, Operating_Temperature, at_unit);
  return in;
}

double Adjusted(const Calc_Outcome& out) {
  using namespace petadj;
  const Result_Text* r = out.Result(Role::DAT, Adjusted_Value);
  return r ? Text_To_Value(r->text) : -1;
}

TEST(PE_Temp_Adjust, InterpolatesInTheReciprocalTemperature) {
  // 800 psi at 73 F, 500 psi at 140 F: at 100 F 800 - (1/533 - 1/560) x 300 / (1/533 - 1/600).
  EXPECT_NEAR(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "100"), 1, "500", "140")), 670.47, 0.01);
  EXPECT_DOUBLE_EQ(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "73"), 1, "500", "140")), 800);
  EXPECT_NEAR(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "140"), 1, "500", "140")), 500, 0.001);
  EXPECT_LT(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "160"), 1, "500", "140")), 500);
  // The operating temperature in its own unit (37.778 C = 100 F).
  EXPECT_NEAR(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "37.7778", "Celsius"), 1, "500", "140")), 670.47, 0.02);
}

TEST(PE_Temp_Adjust, TemperatureFactorMethod) {
  using namespace petadj;
  // At the rating temperature the rated value, also in another pressure unit.
  EXPECT_DOUBLE_EQ(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "73"), 0, "", "")), 800);
  EXPECT_NEAR(Adjusted(Run_PE_Temp_Adjust(Adjust("5.5", "73", "73", "Fahrenheit", "Mpa"), 0, "", "")), 5.5, 1e-5);
  // Outside -20 F to 140 F the factor is 0.
  EXPECT_EQ(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "-30"), 0, "", "")), 0);
  EXPECT_EQ(Adjusted(Run_PE_Temp_Adjust(Adjust("800", "73", "150"), 0, "", "")), 0);
  // A rating other than 73 F is refused.
  const Calc_Outcome seventy = Run_PE_Temp_Adjust(Adjust("800", "70", "100"), 0, "", "");
  EXPECT_EQ(seventy.message, "Unacceptable Rating Temperature - Unable To Calculated Adjusted Value...");
  EXPECT_EQ(seventy.Result(Role::DAT, Adjusted_Value), nullptr);
  // The input checks in order.
  EXPECT_EQ(Run_PE_Temp_Adjust(Adjust("0", "73", "100"), 0, "", "").message, "Unacceptable Rated Value...");
  EXPECT_EQ(Run_PE_Temp_Adjust(Adjust("800", "-460", "100"), 0, "", "").message,
            "Unacceptable Rated Temperature Value...");
  EXPECT_EQ(Run_PE_Temp_Adjust(Adjust("800", "73", "-500"), 0, "", "").message,
            "Unacceptable Operating Temperature Value...");
}

}  // namespace
}  // namespace kx
