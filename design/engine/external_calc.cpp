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

constexpr Control_Ref Pipe_Field{Role::DAT_LST, ext_load::Pipe};

std::string Number(double value, int decimals) {
  if (!std::isfinite(value)) throw Calc_Fault{};
  return Result_Value_Text(value, decimals);
}

// The pipe: a code of the pipe table gives its diameter and wall; any other text is the outside
// diameter, and the wall is typed in the diameter's unit.
void Read_Pipe(const Calc_Snapshot& in, float& D, float& t) {
  using namespace ext_load;
  const float f_D = in.Factor("DUS", Pipe);
  float id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (!Get_Pipe_Data(in.Text(Role::DAT_LST, Pipe), D, t, id, roughness, efficiency, smys)) {
    D = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Pipe))) * f_D;
    t = in.Single_Value(Wall) * f_D;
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
  using namespace ext_load;
  switch (calc_target) {
    case Pipe: return "Outside Diameter";
    case Wall: return "Wall Thickness";
    case Pressure: return "Maximum Pressure";
    case Width: return "Trench/Bore Width";
    case Depth: return "Depth Below Grade";
    default: return "Wheel Load";
  }
}

Control_Ref Unknown_Field(int calc_target) {
  using namespace ext_load;
  return calc_target == Pipe ? Pipe_Field : Dat(calc_target);
}

External_Run Run_Steel(const Calc_Snapshot& in) {
  using namespace ext_load;
  External_Run out;
  const int method = in.Code(Role::LST, Method);
  const bool api = method == Api_Method;
  float D = 0, t = 0;
  Read_Pipe(in, D, t);
  const float f_P = in.Factor("PUS", Pressure), f_W = Feet_Per_Unit(in, Width), f_H = Feet_Per_Unit(in, Depth);
  const float f_L = in.Factor("WTUS", Load);
  float P = in.Single_Value(Pressure) * f_P;
  float W = in.Single_Value(Width) * f_W;
  float H = in.Single_Value(Depth) * f_H;
  const float gamma = in.Single_Value(Backfill_Density) * in.Factor("DENSITY_WT", Backfill_Density);
  float load = in.Single_Value(Load) * f_L;
  float S_T = in.Single_Value(Combined_Stress) * f_P;
  const float L_G = in.Single_Value(Separation) * f_H;
  const auto soil = static_cast<std::int16_t>(in.Code(Role::DAT_LST, Soil));
  const auto crossing = static_cast<std::int16_t>(in.Code(Role::DAT_LST, Crossing));

  const std::string letter = External_Letter(in.solve_for);
  if (letter.empty()) return out.Refuse("No Parameter Selected For Calculation..."), out;

  const bool roadway = in.Opt(Roadway);
  if (letter != "T" && !(t > 0)) return out.Refuse(Thickness_Message, Dat(Wall)), out;
  const float H_min = !api ? 0.0f : roadway ? 2.9999f : 5.9999f;
  if (letter != "H" && !(H > H_min))
    return out.Refuse(Depth_Message(H_min / f_H, in.Decimals(Apparent_Modulus) + 1), Dat(Depth)), out;
  const float D_min = api ? 1.9999f : 0.0f, D_max = api ? 42.0f : 99.0f;
  if (letter != "D" && !(D > D_min)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (letter != "D" && !(D <= D_max)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (letter != "D" && letter != "T" && !Leaves_A_Bore(D, t)) return out.Refuse(Thickness_Message, Dat(Wall)), out;
  if (letter != "W" && !(static_cast<float>(12 * W) >= D))
    return out.Refuse("Unacceptable Trench/Bore Width Value...", Dat(Width)), out;
  if (letter != "ST" && !(S_T > 0))
    return out.Refuse("Unacceptable Combined Stress Value...", Dat(Combined_Stress)), out;
  if (!api && !(gamma >= 0)) return out.Refuse("Unacceptable Backfill Density Value...", Dat(Backfill_Density)), out;

  float S_Hi = 0, S_He = 0, S_Girth = 0, S_Long = 0;
  const auto index8 = static_cast<std::int16_t>(in.Code(Role::DAT_LST, Support));
  const bool met = api ? Calc_API_1102(D, t, P, W, H, load, soil, crossing, index8, L_G, S_T, S_Hi, S_Girth, S_Long,
                                       letter, in.Opt(Bored), roadway)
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

  const float f_D = in.Factor("DUS", Pipe);
  // The combined stress typed, or the one calculated (not the digits it is shown with).
  double combined = in.Value(Combined_Stress);
  switch (in.solve_for) {
    case Pipe: out.Show(Pipe_Field, Number(D / f_D, in.Decimals(Wall))); break;
    case Wall: out.Show(Dat(Wall), Number(t / f_D, in.Decimals(Wall))); break;
    case Pressure: out.Show(Dat(Pressure), Number(P / f_P, in.Decimals(Pressure))); break;
    case Width: {
      // The narrowest bore is the pipe's own width: shown to its decimals a shade below the
      // diameter, it would be refused typed back, so it is shown rounded up instead.
      std::string width = Number(W / f_W, in.Decimals(Width));
      if (!(static_cast<float>(12 * (static_cast<float>(Text_To_Value(width)) * f_W)) >= D)) {
        const double step = std::pow(10.0, in.Decimals(Width));
        width = Number(std::ceil(W / f_W * step) / step, in.Decimals(Width));
      }
      out.Show(Dat(Width), width);
      break;
    }
    case Depth: out.Show(Dat(Depth), Number(H / f_H, in.Decimals(Depth))); break;
    case Load: out.Show(Dat(Load), Number(load / f_L, in.Decimals(Load))); break;
    default:
      combined = S_T / f_P;
      out.Show(Dat(Combined_Stress), Number(combined, in.Decimals(Combined_Stress)));
      break;
  }

  const float S_y = in.Single_Value(Yield) * in.Factor("PUS", Yield);
  if (S_y != 0) {
    const float p = S_T * 100 / S_y;
    out.Show(Dat(Percent_SMYS), Number(p, in.Decimals(Percent_SMYS)) + "%",
             p > 72 ? Result_Color::Red : Result_Color::Normal);
  } else {
    out.Show(Dat(Percent_SMYS), " N/A");
  }

  const int dec = in.Decimals(Yield);
  auto value = [&](float psi) { return Number(psi / f_P, dec); };
  if (!api) {
    const char* included = "N/A - Included In Combined Stress";
    std::string external;
    if (in.solve_for == Width) {
      external = value(S_He);
    } else {
      const double x = combined - S_Hi / f_P;
      external = x >= 0 ? Number(x, dec) : "*Error*";
    }
    out.grid = {{{"Hoop Stress - Due To Internal Pressure", value(S_Hi), included}},
                {{"Hoop Stress - Due To External Load", external, included}}};
  } else {
    const float F = static_cast<float>(in.Code(Role::DAT_LST, Support)) / 100;
    const float E = static_cast<float>(in.Code(Role::DAT_LST, Specification)) / 100;
    const float S_FL = static_cast<float>(in.Code(Role::DAT_LST, Grade));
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
  using namespace ext_load;
  External_Run out;
  const int method = in.Code(Role::LST, Method);
  float D = 0, t = 0;
  Read_Pipe(in, D, t);
  const float f_S = in.Factor("PUS", Yield), f_P = in.Factor("PUS", Pressure), f_D = in.Factor("DUS", Pipe);
  const float allowable_stress = in.Single_Value(Allowable_Stress) * f_S;
  const float E = in.Single_Value(Apparent_Modulus) * f_S;
  const float P_i = in.Single_Value(Pressure) * f_P;
  const float S_Y = in.Single_Value(Yield) * f_S;
  const float Bd = in.Single_Value(Width) * Feet_Per_Unit(in, Width) * 12;
  const float f_H = Feet_Per_Unit(in, Depth);
  const float H = in.Single_Value(Depth) * f_H;
  float water = in.Single_Value(Water_Table) * in.Factor("LUS", Water_Table);
  const float w = in.Single_Value(PE_Backfill_Density) * in.Factor("DENSITY_WT", PE_Backfill_Density);
  const float f_M = in.Factor("PUS", Backfill_Modulus);
  const float E_b = in.Single_Value(Backfill_Modulus) * f_M, E_n = in.Single_Value(Native_Modulus) * f_M;
  const auto impact = static_cast<std::int16_t>(in.Code(Role::DAT_LST, Crossing));
  const float x = in.Opt(Roadway) ? -1.0f : in.Single_Value(Separation) * f_H / 2;
  const float area_or_tie = method == PE_Railway ? in.Single_Value(Contact) * in.Factor("LUS", Contact)
                                                 : in.Single_Value(Contact) * in.Factor("AUS", Contact) / 144;
  const float load = in.Single_Value(Load) * in.Factor("WTUS", Load);
  const float N = static_cast<float>(Text_To_Value(in.Text(Role::DAT, Safety_Factor)));

  if (!(D > 0)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (!(t > 0) || !Leaves_A_Bore(D, t)) return out.Refuse(Thickness_Message, Dat(Wall)), out;
  const float d_ft = D / 12;
  const float H_min = d_ft > 1.4999f ? d_ft : 1.4999f;
  if (!(H > H_min)) return out.Refuse(Depth_Message(H_min / f_H, in.Decimals(Depth) + 1), Dat(Depth)), out;
  if (Bd < D) return out.Refuse("Unacceptable Trench/Bore Width Value...", Dat(Width)), out;
  if (!(N > 0)) return out.Refuse("Unacceptable Safety Factor Value...", Dat(Safety_Factor)), out;
  // Method B has no contact area (its field is hidden there).
  if (method != PE_Method_B && !(area_or_tie > 0))
    return out.Refuse("Unacceptable Contact Area Value - The Value Must Be Greater Than 0...", Dat(Contact)), out;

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

  const int dec = in.Decimals(Combined_Pressure);
  auto pressure = [&](float psi) { return Number(psi / f_P, dec); };
  // The combined pressure is the one result of these methods.
  out.Show(Dat(Combined_Pressure), pressure(net));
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
      judged("Compressive Stress - Total Combined ", Number(S / f_S, dec),
             Number(stress_limit / f_S, in.Decimals(Allowable_Stress)), S >= stress_limit),
      Result_Grid_Row{},
  };
  out.grid.back() = judged("", Number(deflection / f_D, in.Decimals(Wall)),
                           Number(deflection_limit / f_D, in.Decimals(Wall)), deflection > deflection_limit);
  out.grid.back().cells[0] = "Deflection - Due To All Loads, " + in.Unit(Pipe);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace

std::string External_Letter(int calc_target) {
  using namespace ext_load;
  switch (calc_target) {
    case Pipe: return "D";
    case Wall: return "T";
    case Pressure: return "P";
    case Width: return "W";
    case Depth: return "H";
    case Load: return "L";
    case Combined_Stress: return "ST";
    default: return "";
  }
}

External_Run Run_External(const Calc_Snapshot& in) {
  using namespace ext_load;
  return Is_Steel_Method(in.Code(Role::LST, Method)) ? Run_Steel(in) : Run_PPI(in);
}

}  // namespace kx
