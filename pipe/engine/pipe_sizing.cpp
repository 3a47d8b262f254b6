// Pipe size selection by sizing group, with an optional second, smaller size at the outlet end.
#include "pipe/engine/pipe_sizing.h"

#include <cmath>

#include "common/globals.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "tables/engine/prop_tables.h"

namespace kx {

std::vector<Pipe_Size_Candidate> Pipe_Size_Candidates() {
  std::vector<Pipe_Size_Candidate> rows;
  const auto& table = Pipe_Table();
  const auto& index = Pipe_Size_Index();
  for (size_t i = 1; i < table.size() && i < index.size() && static_cast<int>(i) <= Pipe_Count(); ++i) {
    rows.push_back({table[i].code.Value(), index[i].use_sizing, index[i].sizing_group, index[i].id_inches});
  }
  return rows;
}

std::string Pick_Pipe_Size(Pipe_Size_Request& r) { return Pick_Pipe_Size(r, Pipe_Size_Candidates()); }

std::string Pick_Pipe_Size(Pipe_Size_Request& r, const std::vector<Pipe_Size_Candidate>& rows) {
  // Diameters are compared at the precision in which the pipe table stores them, so that a
  // calculated diameter equal to a row's inside diameter selects that row.
  const float d = static_cast<float>(r.Diameter);
  auto dia = [](const Pipe_Size_Candidate* c) { return static_cast<float>(c->Inside_Dia); };
  const double length = static_cast<float>(r.Length);
  r.L2 = 0;
  if (r.Sizing_Group < 0) {
    r.D1 = r.D2 = r.Diameter;
    r.L1 = r.Length;
    return "No Sizing Group Selected";
  }

  std::vector<const Pipe_Size_Candidate*> sizes;
  for (const Pipe_Size_Candidate& row : rows) {
    if (row.Use_Sizing != 0 && row.Group == r.Sizing_Group) sizes.push_back(&row);
  }
  // Exchange sort by inside diameter; rows of equal diameter keep the order the swaps leave.
  for (size_t i = 0; i < sizes.size(); ++i) {
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      if (dia(sizes[j]) < dia(sizes[i])) std::swap(sizes[i], sizes[j]);
    }
  }
  int k = -1;
  for (int i = static_cast<int>(sizes.size()) - 1; i >= 0; --i) {
    if (dia(sizes[static_cast<size_t>(i)]) < d) break;
    k = i;
  }
  if (k < 0) return "A Matching Size Could Not Be Found In The Available Pipe Sizes";

  const Pipe_Size_Candidate& larger = *sizes[static_cast<size_t>(k)];
  if (d < dia(sizes[0])) {
    r.D1 = r.D2 = sizes[0]->Inside_Dia;
    r.L1 = r.Length;
    return sizes[0]->Code + " - Smallest Available Size Selected";
  }
  // A single size, also when the selected size is the group's smallest and there is no smaller
  // size to combine with.
  if (r.Two_Sizes == 0 || k == 0) {
    r.D1 = larger.Inside_Dia;
    r.L1 = r.Length;
    return larger.Code + " - Single Size Selected";
  }
  r.D1 = r.D2 = larger.Inside_Dia;
  r.L1 = r.Length;
  const Pipe_Size_Candidate& smaller = *sizes[static_cast<size_t>(k - 1)];
  const double v_small =
      smaller.Inside_Dia == 0 ? 0.0
                              : Pipe_Gas_Velocity_Limited(r.Q, smaller.Inside_Dia, r.Pb, r.P2 + r.Patm_Out,
                                                          r.T, r.Tb, r.Z, 1.0, 0);
  if (v_small > r.Velocity_Limit) {
    return larger.Code + " - Could Not Calculate Composite - Velocity Criteria Could Not Be Met By Smaller Size";
  }

  // Larger size from the inlet to the junction, smaller size from the junction to the outlet;
  // the smaller length grows in steps of 1/2000 of the length until the outlet pressure is met.
  const double step = length / 2000;
  double ls = 0, ll = length;
  double junction_elev = r.Elev_Out;
  double junction_patm = 0;
  double junction_temp = 0;
  Pipe_Flow_Args base;
  base.Sonic_Limit = r.Sonic_Limit;
  base.Eq_Code = r.Eq_Code;
  base.Unknown = "P2";
  base.E = r.E;
  base.R = r.R;
  base.Q = r.Q;
  base.Pb = r.Pb;
  base.Tb = r.Tb;
  base.T = r.T;
  base.G = r.G;
  base.Visc = r.Visc;
  base.K = r.K;
  base.Z = r.Z;
  base.Thermal = r.Thermal;
  for (int pass = 0; pass <= 2000; ++pass) {
    Pipe_Flow_Args first = base;
    first.D = larger.Inside_Dia;
    first.L = ll;
    first.P1 = r.P1;
    first.Elev_In = r.Elev_In;
    first.Elev_Out = junction_elev;
    first.Patm_In = r.Patm_In;
    first.Patm_Out = junction_patm;
    first.T_In = r.T_In;
    first.T_Out = junction_temp;
    const int first_result = Calc_Pipe_Flow(first);
    Pipe_Flow_Args second = base;
    second.D = smaller.Inside_Dia;
    second.L = ls;
    second.P1 = first.P2;
    second.Elev_In = junction_elev;
    second.Elev_Out = r.Elev_Out;
    second.Patm_In = junction_patm;
    second.Patm_Out = r.Patm_Out;
    second.T_In = first.T_Out;
    second.T_Out = r.T_Out;
    if (first_result != 0 || Calc_Pipe_Flow(second) != 0) {
      r.D1 = larger.Inside_Dia;
      r.D2 = smaller.Inside_Dia;
      r.L1 = r.Length;
      r.L2 = 0;
      return "N/A - Error Calculating Composite Sizes...";
    }
    const double pc = second.P2;
    junction_temp = first.T_Out;
    if (static_cast<float>(std::fabs(r.P2 - pc)) < Tol_Pressure) break;
    if (pc < r.P2) {
      // Never overshoot the target: go back to the last length that still met it.
      ls -= step;
      ll = length - ls;
      break;
    }
    if (static_cast<float>(length - (ls + step)) <= 0) break;
    ls += step;
    ll = length - ls;
    junction_elev = static_cast<float>(r.Elev_In + (r.Elev_Out - r.Elev_In) * ll / length);
    if (Patm_Is_Entered(r.Patm_Method)) {
      // Entered atmospheric pressures: take the junction's share along the line.
      junction_patm = r.Patm_In + (r.Patm_Out - r.Patm_In) * ll / length;
    } else {
      junction_patm = Calc_Patm(static_cast<float>(junction_elev), static_cast<float>(junction_elev),
                                static_cast<std::int16_t>(r.Patm_Method));
    }
  }

  if (ls < 0.001) {
    r.D1 = r.D2 = larger.Inside_Dia;
    r.L1 = r.Length;
    r.L2 = 0;
    return larger.Code + " - " + Format_Value(r.Length / r.Length_Factor, r.Length_Format);
  }
  r.D1 = larger.Inside_Dia;
  r.D2 = smaller.Inside_Dia;
  r.L1 = ll;
  r.L2 = ls;
  return larger.Code + " - " + Format_Value(ll / r.Length_Factor, r.Length_Format) + " " + r.Length_Unit +
         ", " + smaller.Code + " - " + Format_Value(ls / r.Length_Factor, r.Length_Format) + " " + r.Length_Unit;
}

}  // namespace kx
