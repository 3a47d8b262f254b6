#include "design/engine/external_calc.h"

#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/api1102.h"
#include "design/engine/gptc.h"
#include "design/engine/ppi_formulas.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Pipe_Field{Role::DAT_LST, 0};

std::string Number(double value, int decimals) {
  if (!std::isfinite(value)) throw Calc_Fault{};
  return Result_Value_Text(value, decimals);
}

// The pipe: a code of the pipe table gives its diameter and wall; any other text is the outside
// diameter, and the wall is typed in the diameter's unit.
void Read_Pipe(const Calc_Snapshot& in, float& D, float& t) {
  const float f_D = in.Factor("DUS", 0);
  float id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (!Get_Pipe_Data(in.Text(Role::DAT_LST, 0), D, t, id, roughness, efficiency, smys)) {
    D = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, 0))) * f_D;
    t = in.Single_Value(1) * f_D;
  }
}

const std::string Thickness_Message = "Unacceptable Thickness Value...";

float Feet_Per_Unit(const Calc_Snapshot& in, int list) { return Feet_Per_Length_Unit(in.Unit(list)); }

// Whether a wall leaves a bore inside the pipe: a wall of half the outside diameter or more is
// a solid bar, with no inside for a pressure to act on nor a ring to deflect.
bool Leaves_A_Bore(float D, float t) { return 2 * t < D; }

std::string Depth_Message(float minimum, int decimals) {
  return "Unacceptable Depth Value - The Value Must Be Greater Than " + Number(minimum, decimals) + " ...";
}

const char* Unknown_Name(int calc_target) {
  switch (calc_target) {
    case 0: return "Outside Diameter";
    case 1: return "Wall Thickness";
    case 4: return "Maximum Pressure";
    case 6: return "Trench/Bore Width";
    case 7: return "Depth Below Grade";
    default: return "Wheel Load";
  }
}

Control_Ref Unknown_Field(int calc_target) { return calc_target == 0 ? Pipe_Field : Dat(calc_target); }

External_Run Run_Steel(const Calc_Snapshot& in) {
  External_Run out;
  const int method = in.Code(Role::LST, 0);
  const bool api = method == Api_Method;
  float D = 0, t = 0;
  Read_Pipe(in, D, t);
  const float f_P = in.Factor("PUS", 4), f_W = Feet_Per_Unit(in, 6), f_H = Feet_Per_Unit(in, 7);
  const float f_L = in.Factor("WTUS", 13);
  float P = in.Single_Value(4) * f_P;
  float W = in.Single_Value(6) * f_W;
  float H = in.Single_Value(7) * f_H;
  const float gamma = in.Single_Value(16) * in.Factor("DENSITY_WT", 16);
  float load = in.Single_Value(13) * f_L;
  float S_T = in.Single_Value(100) * f_P;
  const float L_G = in.Single_Value(11) * f_H;
  const auto soil = static_cast<std::int16_t>(in.Code(Role::DAT_LST, 9));
  const auto crossing = static_cast<std::int16_t>(in.Code(Role::DAT_LST, 10));

  const std::string letter = External_Letter(in.solve_for);
  if (letter.empty()) return out.Refuse("No Parameter Selected For Calculation..."), out;

  const bool roadway = in.Opt(2);
  if (letter != "T" && !(t > 0)) return out.Refuse(Thickness_Message, Dat(1)), out;
  const float H_min = !api ? 0.0f : roadway ? 2.9999f : 5.9999f;
  if (letter != "H" && !(H > H_min)) return out.Refuse(Depth_Message(H_min / f_H, in.Decimals(3) + 1), Dat(7)), out;
  const float D_min = api ? 1.9999f : 0.0f, D_max = api ? 42.0f : 99.0f;
  if (letter != "D" && !(D > D_min)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (letter != "D" && !(D <= D_max)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (letter != "D" && letter != "T" && !Leaves_A_Bore(D, t)) return out.Refuse(Thickness_Message, Dat(1)), out;
  if (letter != "W" && !(static_cast<float>(12 * W) >= D))
    return out.Refuse("Unacceptable Trench/Bore Width Value...", Dat(6)), out;
  if (letter != "ST" && !(S_T > 0)) return out.Refuse("Unacceptable Combined Stress Value...", Dat(100)), out;
  if (!api && !(gamma >= 0)) return out.Refuse("Unacceptable Backfill Density Value...", Dat(16)), out;

  float S_Hi = 0, S_He = 0, S_Girth = 0, S_Long = 0;
  const auto index8 = static_cast<std::int16_t>(in.Code(Role::DAT_LST, 8));
  const bool met = api ? Calc_API_1102(D, t, P, W, H, load, soil, crossing, index8, L_G, S_T, S_Hi, S_Girth, S_Long,
                                       letter, in.Opt(0), roadway)
                       : Calc_GPTC(D, t, P, W, H, load, soil, crossing, index8, S_T, S_Hi, S_He, gamma, letter);
  // A diameter or wall found by a search must leave a bore: a solid bar is no pipe to load. A
  // diameter beyond the method's range would be refused typed back.
  if (!met || ((letter == "D" || letter == "T") && !Leaves_A_Bore(D, t)) || (letter == "D" && !(D <= D_max))) {
    // A trial value that misses the allowed stress is no answer: the field is emptied.
    out.unsolved = Unknown_Field(in.solve_for);
    return out.Refuse(std::string("No ") + Unknown_Name(in.solve_for) + " Meets The Allowed Combined Stress...",
                      *out.unsolved),
           out;
  }

  const float f_D = in.Factor("DUS", 0);
  std::string stress_text = in.Text(Role::DAT, 100);
  switch (in.solve_for) {
    case 0: out.Show(Pipe_Field, Number(D / f_D, in.Decimals(1))); break;
    case 1: out.Show(Dat(1), Number(t / f_D, in.Decimals(1))); break;
    case 4: out.Show(Dat(4), Number(P / f_P, in.Decimals(4))); break;
    case 6: {
      // The narrowest bore is the pipe's own width: shown to its decimals a shade below the
      // diameter, it would be refused typed back, so it is shown rounded up instead.
      std::string width = Number(W / f_W, in.Decimals(6));
      if (!(static_cast<float>(12 * (static_cast<float>(Text_To_Value(width)) * f_W)) >= D)) {
        const double step = std::pow(10.0, in.Decimals(6));
        width = Number(std::ceil(W / f_W * step) / step, in.Decimals(6));
      }
      out.Show(Dat(6), width);
      break;
    }
    case 7: out.Show(Dat(7), Number(H / f_H, in.Decimals(7))); break;
    case 13: out.Show(Dat(13), Number(load / f_L, in.Decimals(13))); break;
    default:
      stress_text = Number(S_T / f_P, in.Decimals(100));
      out.Show(Dat(100), stress_text);
      break;
  }

  const float S_y = in.Single_Value(5) * in.Factor("PUS", 5);
  if (S_y != 0) {
    const float p = S_T * 100 / S_y;
    out.Show(Dat(101), Number(p, in.Decimals(101)) + "%", p > 72 ? Result_Color::Red : Result_Color::Normal);
  } else {
    out.Show(Dat(101), " N/A");
  }

  const int dec = in.Decimals(5);
  auto value = [&](float psi) { return Number(psi / f_P, dec); };
  if (!api) {
    const char* included = "N/A - Included In Combined Stress";
    std::string external;
    if (in.solve_for == 6) {
      external = value(S_He);
    } else {
      const double x = Text_To_Value(stress_text) - S_Hi / f_P;
      external = x >= 0 ? Number(x, dec) : "*Error*";
    }
    out.grid = {{{"Hoop Stress - Due To Internal Pressure", value(S_Hi), included}},
                {{"Hoop Stress - Due To External Load", external, included}}};
  } else {
    const float F = static_cast<float>(in.Code(Role::DAT_LST, 8)) / 100;
    const float E = static_cast<float>(in.Code(Role::DAT_LST, 2)) / 100;
    const float S_FL = static_cast<float>(in.Code(Role::DAT_LST, 3));
    auto row = [&](const char* what, float v, float limit) {
      return Result_Grid_Row{{what, value(v), value(limit) + " - " + (v >= limit ? "Excessive" : "OK")}};
    };
    out.grid = {row("Hoop Stress - Due To Internal Pressure", S_Hi, F * S_y * E),
                row("Effective (Combined) Stress", S_T, 0.72f * S_y),
                row("Fatigue Stress - Girth Weld", S_Girth, F * 12000),
                row("Fatigue Stress - Longitudinal Weld", S_Long, S_FL * F)};
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

External_Run Run_PPI(const Calc_Snapshot& in) {
  External_Run out;
  const int method = in.Code(Role::LST, 0);
  float D = 0, t = 0;
  Read_Pipe(in, D, t);
  const float f_S = in.Factor("PUS", 5), f_P = in.Factor("PUS", 4), f_D = in.Factor("DUS", 0);
  const float allowable_stress = in.Single_Value(2) * f_S;
  const float E = in.Single_Value(3) * f_S;
  const float P_i = in.Single_Value(4) * f_P;
  const float S_Y = in.Single_Value(5) * f_S;
  const float Bd = in.Single_Value(6) * Feet_Per_Unit(in, 6) * 12;
  const float f_H = Feet_Per_Unit(in, 7);
  const float H = in.Single_Value(7) * f_H;
  float water = in.Single_Value(14) * in.Factor("LUS", 14);
  const float w = in.Single_Value(9) * in.Factor("DENSITY_WT", 9);
  const float f_M = in.Factor("PUS", 16);
  const float E_b = in.Single_Value(16) * f_M, E_n = in.Single_Value(15) * f_M;
  const auto impact = static_cast<std::int16_t>(in.Code(Role::DAT_LST, 10));
  const float x = in.Opt(2) ? -1.0f : in.Single_Value(11) * f_H / 2;
  const float area_or_tie =
      method == PE_Railway ? in.Single_Value(17) * in.Factor("LUS", 17) : in.Single_Value(17) * in.Factor("AUS", 17) / 144;
  const float load = in.Single_Value(13) * in.Factor("WTUS", 13);
  const float N = static_cast<float>(Text_To_Value(in.Text(Role::DAT, 101)));

  if (!(D > 0)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (!(t > 0) || !Leaves_A_Bore(D, t)) return out.Refuse(Thickness_Message, Dat(1)), out;
  const float d_ft = D / 12;
  const float H_min = d_ft > 1.4999f ? d_ft : 1.4999f;
  if (!(H > H_min)) return out.Refuse(Depth_Message(H_min / f_H, in.Decimals(7) + 1), Dat(7)), out;
  if (Bd < D) return out.Refuse("Unacceptable Trench/Bore Width Value...", Dat(6)), out;
  if (!(N > 0)) return out.Refuse("Unacceptable Safety Factor Value...", Dat(101)), out;
  // Method B has no contact area (its field is hidden there).
  if (method != PE_Method_B && !(area_or_tie > 0))
    return out.Refuse("Unacceptable Contact Area Value - The Value Must Be Greater Than 0...", Dat(17)), out;

  float P_L = 0;
  if (method == PE_Method_B)
    P_L = Calc_Boussinesq_Load(x, H, load, impact);
  else if (method == PE_Method_T)
    P_L = Calc_Circular_Load_Pressure(area_or_tie, H, load, impact);
  else
    P_L = static_cast<float>(Calc_Rectangular_Load_Pressure(2, area_or_tie, 0, H, load) +
                             2 * static_cast<double>(Calc_Rectangular_Load_Pressure(2, area_or_tie, 5, H, load)));
  const float P_E = Calc_Soil_Pressure(H, w);
  const float P_T = P_E + P_L;
  float allowable_deflection = 0;
  const float deflection = Calc_Ring_Deflection(D, t, Bd, P_E, P_L, E, E_b, E_n, allowable_deflection);
  const float S = Calc_Compressive_Stress(D, t, P_E, P_L);
  const float P_WC = Calc_Buckling_Pressure(N, H, water, E, E_b, D, t);
  const float P_CS = Calc_Crown_Strength_Pressure(N, H, D, t, w, S_Y);
  const float stress_limit = allowable_stress / N;
  const float deflection_limit = allowable_deflection / N;
  const float net = P_T - P_i;

  const int dec = in.Decimals(100);
  auto pressure = [&](float psi) { return Number(psi / f_P, dec); };
  // The combined pressure is the one result of these methods.
  out.Show(Dat(100), pressure(net));
  auto judged = [](const char* what, std::string v, std::string limit, bool excessive) {
    return Result_Grid_Row{{what, std::move(v), std::move(limit) + " - " + (excessive ? "Excessive" : "OK")}, excessive};
  };
  out.grid = {
      {{"Pressure - Due To Soil Load", pressure(P_E), ""}},
      {{"Pressure - Due To Live Load", pressure(P_L), ""}},
      {{"Pressure - Total External", pressure(P_T), ""}},
      {{"Pressure - Internal", pressure(P_i), ""}},
      judged("Pressure - Total Combined (For Wall Buckling)", pressure(net), pressure(P_WC), net >= P_WC),
      judged("Pressure - Total Combined (For Crown Strength)", pressure(net), pressure(P_CS), net >= P_CS),
      judged("Compressive Stress - Total Combined ", Number(S / f_S, dec), Number(stress_limit / f_S, in.Decimals(2)),
             S >= stress_limit),
      Result_Grid_Row{},
  };
  out.grid.back() = judged("", Number(deflection / f_D, in.Decimals(1)),
                           Number(deflection_limit / f_D, in.Decimals(1)), deflection > deflection_limit);
  out.grid.back().cells[0] = "Deflection - Due To All Loads, " + in.Unit(0);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace

std::string External_Letter(int calc_target) {
  switch (calc_target) {
    case 0: return "D";
    case 1: return "T";
    case 4: return "P";
    case 6: return "W";
    case 7: return "H";
    case 13: return "L";
    case 100: return "ST";
    default: return "";
  }
}

External_Run Run_External(const Calc_Snapshot& in) {
  return Is_Steel_Method(in.Code(Role::LST, 0)) ? Run_Steel(in) : Run_PPI(in);
}

}  // namespace kx
