// The maximum allowable operating pressure of a pipeline segment under US DOT 49 CFR Part 192
// (192.619, 192.620, 192.621, 192.623) or ASME B31.8 (845.213, 845.214, 845.223, 845.233): from
// the test pressure reduced by the code's adjustment factor, then limited by service lines,
// bell and spigot joints, connected appliances and the design pressure. Pure rules on one case.
#pragma once

#include <cstdint>
#include <string>

namespace kx {

// The condition states the checked limiting conditions set.
inline constexpr int Limit_Parting = -1;     // limited by the parting pressure of a joint (MAOP entered)
inline constexpr int Limit_Operator = 0;     // operator-determined maximum safe pressure (MAOP entered)
inline constexpr int Limit_Test = 1;         // by the test pressure
inline constexpr int Limit_Uprated = 2;      // US DOT: uprated under Subpart K; B31.8: qualified under 845.214
inline constexpr int Limit_Converted = 3;    // US DOT: converted under 192.14
inline constexpr int Limit_Alternative = 4;  // US DOT: 192.620 alternative MAOP

// Facility_Type, Pipe_Material.
inline constexpr int Facility_Pipeline = 0, Facility_With_Services = 1, Facility_HP_Distribution = 2,
                     Facility_LP_Distribution = 3;
inline constexpr int Material_Plastic = 1, Material_Steel = 2, Material_Cast_Iron = 3;

struct MAOP_Case {
  int facility = -1;
  int material = -1;
  int class_location = -1;             // US DOT 0..3 Class 1..4; B31.8 0 Class 1 Div 1, 1 Div 2, 2..4 Class 2..4
  float test_pressure = 0;             // psig; the highest operating pressure when untested (US DOT); the entered MAOP
  float design_pressure = 0;           // psig; US DOT writes the one it derives when it is not known
  float yield_test_pressure = 0;       // psig
  float appliance_pressure = 0;        // psig
  float outside_diameter = 0;          // in
  float intended_pressure = 0;         // psig
  std::int32_t installation_date = 0;  // day number from 30 December 1899; 0 none
  bool design_known = true, yield_known = true, tested = true;
  int service_state = 0;  // 1 service lines without series regulators; 2 (B31.8) regulators not protected
  bool bell_spigot = false;
  int offshore_state = 0;  // 3 non-platform, 4 platform or riser, 5 inland navigable waters platform
  int limit_state = Limit_Test;
  float factor = 0;  // out: the adjustment factor applied; 0 shows "N/A"
  int basis = 0;     // out: Basis_Code
  float result = 0;  // out: the MAOP, psig, or a failure code -1 to -5
};

// The day number of a calendar date, counted from 30 December 1899.
std::int32_t Day_Number(int year, int month, int day);

void Calc_DOT_MAOP(MAOP_Case& c);
void Calc_B318_MAOP(MAOP_Case& c);

enum class MAOP_Method { US_DOT, B31_8 };

// The basis sentence of a code under a method; empty for a code without one.
std::string MAOP_Basis(MAOP_Method method, int basis);
// The message of a failure result (-1 to -5) under a method; empty for any other value.
std::string MAOP_Failure_Message(MAOP_Method method, float result);

}  // namespace kx
