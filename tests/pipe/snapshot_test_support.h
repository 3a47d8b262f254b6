// What the calculation tests on screen snapshots share: a dialogue that records what it is
// told and declines every question, the gas of the examples, and a result read back.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "common/number_entry.h"
#include "gas/engine/gas_record.h"

namespace kx::test {

struct Quiet_Dialogue : Calc_Dialogue {
  std::vector<std::string> told;
  bool Ask(const Msg_Request&) override { return false; }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
};

// A 0.6 gravity gas at 14.73 psia and 60 F bases.
inline Gas_Record Example_Gas(int patm_method = 0) {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = static_cast<std::int16_t>(patm_method);
  g.ZF_Method = 0;
  return g;
}

inline double Number_Of(const Calc_Outcome& out, Role role, int index) {
  const Result_Text* r = out.Result(role, index);
  return r ? Text_To_Value(r->text) : std::nan("");
}
inline std::string Text_Of(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r ? r->text : "";
}

}  // namespace kx::test
