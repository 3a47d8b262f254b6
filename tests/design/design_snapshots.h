// Snapshots of the design screens for the calculation tests: the stress screens (hoop,
// bending, thermal, total stress, buoyancy) and steel pipe design, each filled with a worked
// case, and the reading of their results.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/calc_outcome.h"
#include "design/engine/pipe_design.h"
#include "design/engine/steel_design_calc.h"
#include "design/engine/stress_calc.h"

namespace kx::design_test {

using Cells = std::vector<std::pair<Control_Ref, std::string>>;

inline Calc_Snapshot Snap(const Cells& cells, int solve_for, int solve_for_2, std::vector<std::pair<Control_Ref, int>> codes = {}) {
  Calc_Snapshot s;
  s.decimals.assign(110, 3);
  s.solve_for = solve_for;
  s.solve_for_2 = solve_for_2;
  for (const auto& [ref, text] : cells) s.Set_Text(ref.role, ref.index, text);
  for (const auto& [ref, code] : codes) s.controls[ref].code = code;
  return s;
}

constexpr Control_Ref U(int i) { return {Role::UNIT_LST, i}; }
constexpr Control_Ref Pipe{Role::DAT_LST, stress_pipe::Pipe};

inline std::string Text(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->text : "<none>";
}
inline Result_Color Color(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->color : Result_Color::Normal;
}

inline Calc_Snapshot Hoop(int barlow, int strength, const std::string& percent = "") {
  return Snap({{{Role::DAT_LST, hoop::Pipe}, "20"},
               {Dat(hoop::Wall), "0.25"},
               {Dat(hoop::Pressure), "1000"},
               {Dat(hoop::Hoop_Stress), ""},
               {Dat(hoop::SMYS), "52000"},
               {Dat(hoop::Percent_SMYS), percent},
               {U(hoop::Pipe), "Inches"},
               {U(hoop::Pressure), "Psi"},
               {U(hoop::Hoop_Stress), "Psi"},
               {U(hoop::SMYS), "Psi"}},
              barlow, strength, {{{Role::LST, hoop::Method}, 1}});
}

inline Calc_Snapshot Bending(int span, int strength, const std::string& load_unit = "Lbf/ft") {
  return Snap({{{Role::DAT_LST, bend::Pipe}, "6.625"},
               {Dat(bend::Wall), "0.28"},
               {Dat(bend::Span), "20"},
               {Dat(bend::Uniform_Load), "0"},
               {Dat(bend::Point_Load), "0"},
               {Dat(bend::Load_Location), "0"},
               {Dat(bend::Modulus), "29000"},
               {Dat(bend::SMYS), "35000"},
               {Dat(bend::Bending_Stress), ""},
               {Dat(bend::Percent_SMYS), ""},
               {Dat(bend::Density), "490"},
               {U(bend::Pipe), "Inches"},
               {U(bend::Span), "Feet"},
               {U(bend::Uniform_Load), load_unit},
               {U(bend::Modulus), "Ksi"},
               {U(bend::SMYS), "Psi"},
               {U(bend::Density), "Lbf/cf"},
               {U(bend::Deflection), "Inches"}},
              span, strength, {{{Role::LST, bend::End_A}, 2}, {{Role::LST, bend::End_B}, 2}});
}

inline Calc_Snapshot Thermal(const Cells& cells) {
  Calc_Snapshot s = Snap(cells, thermal_exp::Change, thermal_exp::Percent_SMYS);
  s.decimals[thermal_exp::Change] = 2;
  s.decimals[thermal_exp::Percent_SMYS] = 2;
  s.decimals[thermal_exp::Restrained_Stress] = 0;
  return s;
}

inline Calc_Snapshot Total(int method) {
  return Snap({{Dat(total_stress::Hoop_Stress), "2550"},
               {Dat(total_stress::Pressure_Stress), "765"},
               {Dat(total_stress::Bending_Stress), "7230"},
               {Dat(total_stress::Axial_Stress), "0"},
               {Dat(total_stress::Thermal_Stress), "15810"},
               {Dat(total_stress::Temperature), "80"},
               {Dat(total_stress::SMYS), "35000"}},
              -1, -1, {{{Role::LST, total_stress::Method}, method}, {{Role::LST, total_stress::Duration}, 0}});
}

inline Calc_Snapshot Buoyancy(const std::string& od, const std::string& wall, const std::string& sg) {
  return Snap({{{Role::DAT_LST, buoy::Pipe}, od},
               {Dat(buoy::Wall), wall},
               {Dat(buoy::Density), "490"},
               {{Role::DAT_LST, buoy::Specific_Gravity}, sg},
               {U(buoy::Pipe), "Inches"},
               {U(buoy::Density), "Lbf/cf"},
               {U(buoy::Weight_In_Air), "Lbf/ft"}},
              -1, -1);
}

// 12.75 in x 0.25 in, SMYS 35000 psi, US DOT Class 3 (F 0.50), seamless (E 1.00), up to 250 F
// (T 1.000).
inline Calc_Snapshot Steel(int unknown, int design_code = Steel_Code_DOT, int class_code = 3, int exception = 0) {
  Calc_Snapshot s;
  s.decimals.assign(110, 3);
  s.solve_for = unknown;
  for (auto [ref, text] :
       std::vector<std::pair<Control_Ref, std::string>>{{Pipe, "12.75"},
                                                        {Dat(sdesign::Wall), "0.25"},
                                                        {Dat(sdesign::SMYS), "35000"},
                                                        {Dat(sdesign::Pressure), "686.27451"},
                                                        {{Role::UNIT_LST, sdesign::Pipe}, "Inches"},
                                                        {{Role::UNIT_LST, sdesign::SMYS}, "Psi"},
                                                        {{Role::UNIT_LST, sdesign::Pressure}, "Psi"}})
    s.Set_Text(ref.role, ref.index, text);
  s.controls[{Role::LST, sdesign::Design_Code}].code = design_code;
  s.controls[{Role::LST, sdesign::Class_Location}].code = class_code;
  s.controls[{Role::LST, sdesign::Exceptions}].code = exception;
  s.controls[{Role::LST, sdesign::Joint}].code = 100;
  s.controls[{Role::LST, sdesign::Operating_Temperature}].code = 1000;
  return s;
}

}  // namespace kx::design_test
