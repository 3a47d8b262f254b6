// Regulator and relief-valve tables for the capacity tests: rows set directly in the loaded
// tables, restored when the fixture goes.
#pragma once

#include <string>
#include <vector>

#include "common/globals.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/reg_capacity.h"
#include "tables/engine/prop_tables.h"

namespace kx::test {

inline Reg_Record Reg_Row(const std::string& code, int control_eq, float p1 = 0, float p2 = 0) {
  Reg_Record r;
  r.code.Set_Plain(code);
  r.control_eq = static_cast<std::int16_t>(control_eq);
  r.control_p1 = p1;
  r.control_p2 = p2;
  r.failed_eq = static_cast<std::int16_t>(control_eq);
  r.failed_p1 = p1;
  r.failed_p2 = p2;
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  return r;
}

inline Relief_Record Relief_Row(const std::string& code, int eq, float k = 0, float p1 = 0, float p2 = 0,
                                float p3 = 0) {
  Relief_Record r;
  r.code.Set_Plain(code);
  r.equation = static_cast<std::int16_t>(eq);
  r.valve_factor = k;
  r.p1 = p1;
  r.p2 = p2;
  r.p3 = p3;
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  return r;
}

class Device_Tables {
 public:
  Device_Tables() : saved_(Prop_Tables()), saved_pref_(Pref_Options()) {
    Prop_Tables().regulator.assign(1, Reg_Record{});
    Prop_Tables().relief.assign(1, Relief_Record{});
    Sync();
  }
  ~Device_Tables() {
    Prop_Tables() = saved_;
    Pref_Options() = saved_pref_;
  }
  Device_Tables(const Device_Tables&) = delete;
  Device_Tables& operator=(const Device_Tables&) = delete;

  int Add(const Reg_Record& r) {
    Prop_Tables().regulator.push_back(r);
    Sync();
    return static_cast<int>(Prop_Tables().regulator.size()) - 1;
  }
  int Add(const Relief_Record& r) {
    Prop_Tables().relief.push_back(r);
    Sync();
    return static_cast<int>(Prop_Tables().relief.size()) - 1;
  }
  Reg_Record& Reg(int row) { return Prop_Tables().regulator[row]; }
  Relief_Record& Relief(int row) { return Prop_Tables().relief[row]; }

 private:
  static void Sync() {
    auto& t = Prop_Tables();
    t.reg_count = static_cast<int>(t.regulator.size()) - 1;
    t.relief_count = static_cast<int>(t.relief.size()) - 1;
    t.reg_loaded = t.relief_loaded = true;
  }
  Prop_Table_State saved_;
  std::vector<int> saved_pref_;
};

// One capacity call's values, with the usual gas: gravity 0.6, 60 F, base 14.73 psia, 60 F.
struct Reg_Call {
  std::string key = "Q";
  int index = 0;
  float vf = 100;
  double q = 0;
  float p1 = 100;
  float p2 = 80;
  float patm = 14.696f;
  float pb = 14.73f;
  float tb = 519.67f;
  float g = 0.6f;
  float t = 519.67f;
  float k = 1.3f;
  float z = 1;
  int mode = -99;
  int kind = Device_Regulator;
  int ignore = 0;
};

inline int Solve_Reg(Reg_Call& c) {
  return Calc_Reg_Capacity(c.key, c.index, c.vf, c.q, c.p1, c.p2, c.patm, c.pb, c.tb, c.g, c.t, c.k, c.z, c.mode,
                           c.kind, c.ignore);
}

}  // namespace kx::test
