#include "design/engine/maop_rules.h"

#include <chrono>
#include <map>

namespace kx {

std::int32_t Day_Number(int year, int month, int day) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  const sys_days origin{std::chrono::year{1899} / December / 30};
  return static_cast<std::int32_t>((date - origin).count());
}

namespace {

const std::int32_t July_1_1970 = Day_Number(1970, 7, 1);
const std::int32_t November_12_1970 = Day_Number(1970, 11, 12);
const std::int32_t July_31_1977 = Day_Number(1977, 7, 31);
const std::int32_t December_22_2008 = Day_Number(2008, 12, 22);

// The US DOT 60 psi service-line and 25 psi bell-and-spigot limits have sentences of their own.
constexpr int DOT_Service_Line_Limit = 11, DOT_Bell_Spigot_Limit = 12;

template <std::size_t N>
float Class_Factor(int class_location, const float (&factors)[N], float otherwise) {
  return class_location >= 0 && class_location < static_cast<int>(N) ? factors[class_location] : otherwise;
}

}  // namespace

void Calc_DOT_MAOP(MAOP_Case& c) {
  c.factor = 0;
  c.basis = -1;
  if (c.limit_state == Limit_Parting) {
    c.result = c.test_pressure;
    if (c.facility == Facility_HP_Distribution) c.basis = 9;
    return;
  }
  if (c.limit_state == Limit_Operator) {
    c.result = c.test_pressure;
    if (c.facility == Facility_Pipeline || c.facility == Facility_LP_Distribution) c.basis = 7;
    if (c.facility == Facility_HP_Distribution) c.basis = 8;
    return;
  }
  if (c.limit_state == Limit_Uprated) {
    c.result = c.test_pressure;
    c.basis = 10;
    return;
  }

  float h = 0;
  bool low_steel = false;
  switch (c.material) {
    case Material_Plastic:
      c.factor = 1.5f;
      c.basis = 0;
      break;
    case Material_Steel:
      if (c.intended_pressure < 100) {
        h = c.test_pressure > 100 ? 100.0f : c.test_pressure;
        c.factor = 1.0f;
        low_steel = true;
        break;
      }
      if (c.installation_date < November_12_1970) {
        c.basis = 1;
        c.factor = Class_Factor(c.class_location, {1.1f, 1.25f, 1.4f, 1.4f}, 0);
      } else {
        c.basis = 16;
        c.factor = Class_Factor(c.class_location, {1.1f, 1.25f, 1.5f, 1.5f}, 0);
      }
      if (c.limit_state == Limit_Alternative) {
        c.basis = 14;
        switch (c.class_location) {
          case 0:
            c.factor = 1.25f;
            break;
          case 1:
            if (c.installation_date < December_22_2008) {
              c.factor = 1.25f;
              c.basis = 15;
            } else {
              c.factor = 1.5f;
            }
            break;
          case 2:
            c.factor = 1.5f;
            break;
          case 3:
            c.factor = 0;
            c.result = -4;
            return;
          default:
            break;
        }
      }
      if (c.limit_state == Limit_Converted) {
        c.basis = 17;
        c.factor = Class_Factor(c.class_location, {1.25f, 1.25f, 1.5f, 1.5f}, c.factor);
      }
      if (c.installation_date > July_31_1977) {
        if (c.offshore_state == 3) {
          c.factor = 1.25f;
          c.basis = 2;
        } else if (c.offshore_state == 4 || c.offshore_state == 5) {
          c.factor = 1.5f;
          c.basis = 2;
        }
      }
      break;
    case Material_Cast_Iron:
      c.factor = 1.0f;
      c.basis = -1;
      break;
    default:
      c.factor = 0;
      c.basis = -1;
      break;
  }

  if (!low_steel) {
    if (c.tested) {
      if (c.factor == 0) {
        c.result = -5;
        return;
      }
      h = c.test_pressure / c.factor;
    } else {
      if (c.installation_date != 0 && c.installation_date > July_1_1970) {
        c.result = -2;
        return;
      }
      h = c.test_pressure;  // the highest actual operating pressure; the factor is shown, not applied
      c.basis = 3;
    }
  }

  if (c.facility == Facility_HP_Distribution && c.service_state == 1 && h > 60) {
    h = 60;
    c.factor = 0;
    c.basis = DOT_Service_Line_Limit;
  }
  if (c.bell_spigot) {
    if (c.material != Material_Cast_Iron) {
      c.result = -3;
      return;
    }
    if (h > 25) {
      h = 25;
      c.factor = 0;
      c.basis = DOT_Bell_Spigot_Limit;
    }
  }
  if (c.facility == Facility_LP_Distribution && h > c.appliance_pressure) {
    h = c.appliance_pressure;
    c.factor = 0;
    c.basis = 13;
  }

  float d = 0;
  int kind_basis = 4;  // design pressure
  if (c.design_known) {
    d = c.design_pressure;
  } else {
    c.design_pressure = 0;
    if (c.material == Material_Steel) {
      if (c.yield_known) {
        if (c.factor == 0) {
          c.result = -5;
          return;
        }
        d = static_cast<float>(0.8 * c.yield_test_pressure / c.factor);
        kind_basis = 5;
      } else {
        if (c.outside_diameter > 12.75f) {
          c.result = -1;
          return;
        }
        d = 200;
        kind_basis = 6;
      }
      c.design_pressure = d;
    }
  }
  if (d != 0 && h > d) {
    c.factor = 0;
    c.result = d;
    c.basis = kind_basis;
    return;
  }
  c.result = h;
}

void Calc_B318_MAOP(MAOP_Case& c) {
  c.factor = 0;
  c.basis = 0;
  if (c.limit_state == Limit_Parting) {
    c.result = c.test_pressure;
    if (c.facility == Facility_HP_Distribution) c.basis = 10;
    return;
  }
  if (c.limit_state == Limit_Operator) {
    c.result = c.test_pressure;
    c.basis = c.facility == Facility_HP_Distribution ? 9 : 2;
    if (c.facility < 0 || c.facility > 3) c.basis = 0;
    return;
  }
  if (!c.tested) {
    c.result = -2;
    return;
  }
  c.factor = 1.0f;
  switch (c.material) {
    case Material_Plastic:
      c.factor = 1.5f;
      break;
    case Material_Steel:
      if (c.limit_state == Limit_Uprated) {
        if (c.intended_pressure < 100) {
          c.basis = 11;
          c.factor = Class_Factor(c.class_location, {1.25f, 1.25f, 1.25f, 1.5f, 1.5f}, 1.0f);
        } else {
          c.basis = 12;
          c.factor = Class_Factor(c.class_location, {1.25f, 1.39f, 1.67f, 2.0f, 2.5f}, 1.0f);
        }
      } else {
        c.factor = Class_Factor(c.class_location, {1.25f, 1.1f, 1.25f, 1.4f, 1.4f}, 1.0f);
      }
      break;
    case Material_Cast_Iron:
      c.factor = 1.0f;
      c.basis = -1;
      break;
    default:
      break;
  }
  if (c.factor == 0) {
    c.result = -5;
    return;
  }
  float h = c.test_pressure / c.factor;

  const bool served = c.facility == Facility_With_Services || c.facility == Facility_HP_Distribution;
  const int offset = c.facility == Facility_HP_Distribution ? 2 : 0;
  if (served && c.service_state == 1 && h > 60) {
    h = 60;
    c.basis = 3 + offset;
    c.factor = 0;
  }
  if (served && c.service_state == 2 && h > 2) {
    h = 2;
    c.basis = 4 + offset;
    c.factor = 0;
  }
  if (c.bell_spigot) {
    if (c.material != Material_Cast_Iron) {
      c.result = -3;
      return;
    }
    if (h > 25) {
      h = 25;
      c.basis = 7;
      c.factor = 0;
    }
  }
  if (c.facility == Facility_LP_Distribution) {
    if (h > c.appliance_pressure) {
      h = c.appliance_pressure;
      c.basis = 13;
      c.factor = 0;
    }
    if (h > 2) {
      h = 2;
      c.basis = 14;
      c.factor = 0;
    }
  }
  if (c.design_pressure != 0 && h > c.design_pressure) {
    c.result = c.design_pressure;
    if (c.facility == Facility_Pipeline || c.facility == Facility_With_Services ||
        c.facility == Facility_LP_Distribution)
      c.basis = 1;
    else if (c.facility == Facility_HP_Distribution)
      c.basis = 8;
    return;
  }
  c.result = h;
}

std::string MAOP_Basis(MAOP_Method method, int basis) {
  static const std::map<int, const char*> dot = {
      {-1, "Based On The Test Pressure Without Reduction - The Code Is Silent On The Specified Conditions"},
      {0, "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(i)."},
      {1, "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(ii) - Factor Column 1."},
      {2, "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(ii) - Note 1."},
      {3, "Based On The Historic Operating Pressure - 192.619(a)(3) & 192.619(c)."},
      {4, "Based On The Design Pressure - 192.619(a)(1)."},
      {5, "Based On The Design Pressure Limitiations Of Part 192.619(a)(1)(i)."},
      {6, "Based On The Design Pressure Limitiations Of Part 192.619(a)(1)(ii)."},
      {7, "Based On The Operator Determined Maximum Safe Operating Pressure - 192.619(d)."},
      {8, "Based On The Operator Determined Maximum Safe Operating Pressure - 192.621(a)(5)."},
      {9, "Based On The Limitations Of 192.621(a)(4)."},
      {10, "Based On The Subpart K, Uprating Established, Maximum Allowable Operating Pressure - 192.619(a)(3)."},
      {DOT_Service_Line_Limit, "Based On The Limitations Of 192.621(a)(2)."},
      {DOT_Bell_Spigot_Limit, "Based On The Limitations Of 192.621(a)(3)."},
      {13, "Based On The Limitations Of 192.623(a)."},
      {14, "Based On The Alternative Test Factors Of 192.620(a)(2)(ii)."},
      {15, "Based On The Alternative Test Factors Of 192.620(a)(2)(ii) - Note 1."},
      {16, "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(ii) - Factor Column 2."},
      {17, "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(ii) - Factor Column 3."},
  };
  static const std::map<int, const char*> b318 = {
      {-1, "Based On The Test Pressure Without Reduction - The Code Is Silent On The Specified Conditions"},
      {0, "Based On The Test Pressure Reduced By The Adjustment Factor - 845.213(b)."},
      {1, "Based On The Design Pressure - 845.213(a)."},
      {2, "Based On The Operator Determined Maximum Safe Operating Pressure - 845.213(c)."},
      {3, "Based On The Limitations Of 845.213(d) and 845.223(b)."},
      {4, "Based On The Limitations Of 845.213(d) and 845.223(e)."},
      {5, "Based On The Limitations Of 845.223(b)."},
      {6, "Based On The Limitations Of 845.223(e)."},
      {7, "Based On The Limitations Of 845.223(c)."},
      {8, "Based On The Design Pressure - 845.223(a)."},
      {9, "Based On The Operator Determined Maximum Safe Operating Pressure - 845.223(f)."},
      {10, "Based On The Limitations Of 845.223(d)."},
      {11, "Based On The Test Pressure Reduced By The Adjustment Factor - 845.214(b)(1)."},
      {12, "Based On The Test Pressure Reduced By The Adjustment Factor - 845.214(a)(1)."},
      {13, "Based On The Limitations Of 845.233(a)."},
      {14, "Based On The Limitations Of 845.233(b)."},
  };
  const auto& table = method == MAOP_Method::US_DOT ? dot : b318;
  const auto it = table.find(basis);
  return it == table.end() ? std::string() : it->second;
}

std::string MAOP_Failure_Message(MAOP_Method method, float result) {
  const bool dot = method == MAOP_Method::US_DOT;
  if (result == -1 && dot)
    return "Calculation Not Performed - Pipe Size Requires A Valid Design Pressure Or Yield Test Pressure Value...";
  if (result == -2)
    return dot ? "Calculation Not Performed - The Entered Installation Date Requires A Valid Test Pressure Value..."
               : "Calculation Not Performed - Requires A Valid Test Pressure Value...";
  if (result == -3) return "Calculation Not Performed - Invalid Limitation Option Selected...";
  if (result == -4 && dot) return "Calculation Not Performed - Invalid Class Location Selected...";
  if (result == -5)
    return "Calculation Not Performed - Invalid Adjustment Factor - Check Settings And Values And Try Again...";
  return {};
}

}  // namespace kx
