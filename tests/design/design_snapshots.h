// Snapshots of the design screens for the calculation tests: the stress screens (hoop,
// bending, thermal, total stress, buoyancy) and steel pipe design, each filled with a worked
// case, and the reading of their results.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/calc_outcome.h"
#include "design/engine/pipe_design.h"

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

constexpr Control_Ref D(int i) { return {Role::DAT, i}; }
constexpr Control_Ref U(int i) { return {Role::UNIT_LST, i}; }
constexpr Control_Ref Pipe{Role::DAT_LST, 0};

inline std::string Text(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->text : "<none>";
}
inline Result_Color Color(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->color : Result_Color::Normal;
}

inline Calc_Snapshot Hoop(int barlow, int strength, const std::string& percent = "") {
  return Snap({{{Role::DAT_LST, 0}, "20"}, {D(1), "0.25"}, {D(2), "1000"}, {D(3), ""}, {D(4), "52000"},
               {D(5), percent}, {U(0), "Inches"}, {U(2), "Psi"}, {U(3), "Psi"}, {U(4), "Psi"}},
              barlow, strength, {{{Role::LST, 0}, 1}});
}

inline Calc_Snapshot Bending(int span, int strength, const std::string& load_unit = "Lbf/ft") {
  return Snap({{{Role::DAT_LST, 0}, "6.625"}, {D(1), "0.28"}, {D(2), "20"}, {D(3), "0"}, {D(4), "0"},
               {D(5), "0"}, {D(8), "29000"}, {D(9), "35000"}, {D(10), ""}, {D(11), ""}, {D(12), "490"},
               {U(0), "Inches"}, {U(2), "Feet"}, {U(3), load_unit}, {U(8), "Ksi"}, {U(9), "Psi"},
               {U(12), "Lbf/cf"}, {U(104), "Inches"}},
              span, strength, {{{Role::LST, 6}, 2}, {{Role::LST, 7}, 2}});
}

inline Calc_Snapshot Thermal(const Cells& cells) {
  Calc_Snapshot s = Snap(cells, 1, 6);
  s.decimals[1] = 2;
  s.decimals[6] = 2;
  s.decimals[100] = 0;
  return s;
}

inline Calc_Snapshot Total(int method) {
  return Snap({{D(9), "2550"}, {D(1), "765"}, {D(2), "7230"}, {D(3), "0"}, {D(0), "15810"}, {D(10), "80"},
               {D(4), "35000"}},
              -1, -1, {{{Role::LST, 0}, method}, {{Role::LST, 1}, 0}});
}

inline Calc_Snapshot Buoyancy(const std::string& od, const std::string& wall, const std::string& sg) {
  return Snap({{{Role::DAT_LST, 0}, od}, {D(1), wall}, {D(2), "490"}, {{Role::DAT_LST, 3}, sg},
               {U(0), "Inches"}, {U(2), "Lbf/cf"}, {U(100), "Lbf/ft"}},
              -1, -1);
}

// 12.75 in x 0.25 in, SMYS 35000 psi, US DOT Class 3 (F 0.50), seamless (E 1.00), up to 250 F
// (T 1.000).
inline Calc_Snapshot Steel(int unknown, int design_code = Steel_Code_DOT, int class_code = 3, int exception = 0) {
  Calc_Snapshot s;
  s.decimals.assign(110, 3);
  s.solve_for = unknown;
  for (auto [ref, text] : std::vector<std::pair<Control_Ref, std::string>>{
           {Pipe, "12.75"}, {D(1), "0.25"}, {D(2), "35000"}, {D(3), "686.27451"},
           {{Role::UNIT_LST, 0}, "Inches"}, {{Role::UNIT_LST, 2}, "Psi"}, {{Role::UNIT_LST, 3}, "Psi"}})
    s.Set_Text(ref.role, ref.index, text);
  s.controls[{Role::LST, 4}].code = design_code;
  s.controls[{Role::LST, 0}].code = class_code;
  s.controls[{Role::LST, 1}].code = exception;
  s.controls[{Role::LST, 2}].code = 100;
  s.controls[{Role::LST, 3}].code = 1000;
  return s;
}

}  // namespace kx::design_test
