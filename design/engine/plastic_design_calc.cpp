#include "design/engine/plastic_design_calc.h"

#include <cmath>
#include <optional>

#include "common/number_entry.h"
#include "design/engine/pipe_design.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr Control_Ref Pipe_Field{Role::DAT_LST, pdesign::Pipe};
constexpr Control_Ref Factor_2{Role::DAT_LST, pdesign::Temperature_Factor};
constexpr Control_Ref Factor_3{Role::DAT_LST, pdesign::Design_Factor};

// Every quantity this screen solves (a size, a ratio, a wall, a strength, a pressure) is above
// zero: one that is not is the calculation error.
std::string Number(double value, int decimals) { return Positive_Result_Text(value, decimals); }

// The strength that a negative design pressure asks for, which two methods accept, is negative
// with it; any other strength is above zero.
std::string Strength_Text(double value, int decimals, double pressure) {
  if (pressure < 0) {
    if (!std::isfinite(value)) throw Calc_Fault{};
    return Format_Value(value, decimals);
  }
  return Positive_Result_Text(value, decimals);
}

// A design, service or environmental factor derates a strength: above zero and at most 1, as
// every entry of its lists. The PPI temperature factor rises above 1 in the cold, to 1.25 at
// 40 F, the coldest its list offers.
bool Derating(float factor) { return factor > 0 && factor <= 1; }
constexpr float PPI_Coldest_Temperature_Factor = 1.25f;

// A solved value that is no finite number is the calculation error: nothing is shown.
float Finite(float v) {
  if (!std::isfinite(v)) throw Calc_Fault{};
  return v;
}

// The API factor entries carry their number in their first word ("0.90 81 <= 90F / 32C").
float First_Word(const std::string& text) {
  const size_t blank = text.find(' ');
  return static_cast<float>(Text_To_Value(blank == std::string::npos ? text : text.substr(0, blank)));
}

void Warn(Calc_Dialogue& dialogue, const std::string& text) {
  Msg_Request box;
  box.text = text;
  box.title = "Mervane Warning...";
  box.icon = Msg_Icon::Warning;
  dialogue.Tell(box);
}

const char* const Pressure_Over_Limit =
    "The calculated Design Pressure is greater than the Code allowed maximum. The maximum value has been "
    "used. Depending on size, material and temperature, additional requirements and considerations may "
    "apply - refer to the Code.";
const char* const Polyamide_Over_Limit =
    "The calculated Design Pressure is greater than the Code allowed minimum. The maximum value has been "
    "used. Depending on size and temperature, additional requirements and considerations may apply - refer "
    "to the Code.";
const char* const B318_Pressure_Over_Limit =
    "The calculated Design Pressure is greater than the allowed maximum. The maximum value has been used. "
    "Depending on size, material and temperature, additional requirements and considerations may apply - "
    "refer to the Code.";

}  // namespace

bool Plastic_Wall_Method(int method) { return method == PD_DOT_Wall || method == PD_API_Wall || method == PD_B318; }

std::string Plastic_Design_Refusal(int method, int dat) {
  using namespace pdesign;
  const bool wall = Plastic_Wall_Method(method);
  switch (dat) {
    case Pipe:
      return wall                  ? "Unacceptable Diameter Value..."
             : method == PD_API_DR ? "Unacceptable Dimension Ratio Value..."
                                   : "Unacceptable Dimensional Ratio Value...";
    case Wall: return wall ? "Unacceptable Wall Thickness Value..." : "";
    case Strength:
      return method == PD_DOT_Wall || method == PD_DOT_DR ? "Unacceptable Hydrostatic Design Basis Value..."
             : method == PD_PPI                           ? "Unacceptable Yeild Strength Value..."
                                                          : "Unacceptable Hydrostatic Strength Value...";
    case Pressure: return method == PD_PPI ? "Unacceptable Pressure Value..." : "Unacceptable Design Pressure Value...";
    default: return "";
  }
}

Calc_Outcome Run_Plastic_Design(const Calc_Snapshot& in, bool dot_limits, Calc_Dialogue& dialogue) {
  using namespace pdesign;
  Calc_Outcome out;
  const int method = in.Code(Role::LST, Method);
  if (method < 0)
    return out.Refuse("Unacceptable Calculation Method - Select A Method...", Control_Ref{Role::LST, Method}), out;
  if (method > 5) return out.Stop(), out;
  const int unknown = in.solve_for;
  const bool wall = Plastic_Wall_Method(method);
  const bool dot = method == PD_DOT_Wall || method == PD_DOT_DR;
  const bool api = method == PD_API_Wall || method == PD_API_DR;

  const float fd = in.Factor("DUS", Pipe), fs = in.Factor("PUS", Strength), fp = in.Factor("PUS", Pressure);
  float D = 0, t = 0, DR = 0;
  if (wall) {
    float id = 0, roughness = 0, efficiency = 0, smys = 0;
    if (!Get_Pipe_Data(in.Text(Role::DAT_LST, Pipe), D, t, id, roughness, efficiency, smys)) {
      D = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Pipe))) * fd;
      t = in.Single_Value(Wall) * fd;
    }
  } else {
    DR = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Pipe)));
  }
  float S = in.Single_Value(Strength) * fs;
  float P = in.Single_Value(Pressure) * fp;
  const std::string& text_3 = in.Text(Role::DAT_LST, Design_Factor);
  float F = 0, FT = 0, FF = 0;
  if (dot) F = static_cast<float>(Text_To_Value(text_3));
  if (method == PD_PPI) {
    FT = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Temperature_Factor)));
    FF = static_cast<float>(Text_To_Value(text_3));
  }
  if (api) {
    // An entry carries its number in its first word; a text that is wholly one number is that
    // number ("1 000" is a thousand, never 1).
    const auto factor = [&](int dat) {
      const std::string& text = in.Text(Role::DAT_LST, dat);
      const std::optional<double> whole = Whole_Number_Value(text);
      return whole ? static_cast<float>(*whole) : First_Word(text);
    };
    FT = factor(Temperature_Factor);
    FF = factor(Design_Factor);
  }
  const int material = in.Code(Role::DAT_LST, Design_Factor);

  // The checks, in each method's order; a check of the unknown's own quantity is skipped.
  const auto refuse = [&](int dat, Control_Ref focus) {
    out.Refuse(Plastic_Design_Refusal(method, dat), focus);
    return out;
  };
  if (wall) {
    // The US DOT wall method lets a diameter of 0 through to the wall check below, which
    // refuses it unless the wall is the unknown: the wall of no pipe is no wall to show.
    const bool zero_diameter_passes = method == PD_DOT_Wall && unknown != Wall;
    if (unknown != Pipe && (zero_diameter_passes ? D < 0 : !(D > 0))) return refuse(Pipe, Pipe_Field);
    if (unknown != Pressure && (method == PD_DOT_Wall ? !(P > 0) : P == 0)) return refuse(Pressure, Dat(Pressure));
    if (unknown != Strength && !(S > 0)) return refuse(Strength, Dat(Strength));
    if (unknown != Wall && !(t > 0)) return refuse(Wall, Dat(Wall));
    // With the diameter unknown, the diameter the field holds as it stands (0 when empty).
    if (unknown != Wall && static_cast<float>(2 * t) >= D) return refuse(Wall, Dat(Wall));
    if (method == PD_DOT_Wall && !Derating(F)) return out.Refuse("Unacceptable Design Factor Value...", Factor_3), out;
    if (method == PD_API_Wall) {
      if (!Derating(FF)) return out.Refuse("Unacceptable Fluid Service Factor Value...", Factor_3), out;
      if (!Derating(FT)) return out.Refuse("Unacceptable Temperature Service Factor Value...", Factor_2), out;
    }
    if (method == PD_B318 && material < 0) return out.Refuse("Unacceptable Material Type...", Factor_3), out;
  } else {
    // A ratio of 1 or below is a wall as thick as the pipe: every relation divides by DR - 1.
    if (unknown != Pipe) {
      if (!(DR > 1)) return refuse(Pipe, Pipe_Field);
    }
    if (unknown != Pressure && (method == PD_API_DR ? P == 0 : !(P > 0))) return refuse(Pressure, Dat(Pressure));
    if (unknown != Strength && !(S > 0)) return refuse(Strength, Dat(Strength));
    if (method == PD_DOT_DR && !Derating(F)) return out.Refuse("Unacceptable Design Factor Value...", Factor_3), out;
    // The PPI factors multiply the strength: a factor of 0 or below leaves no ratio, strength
    // or pressure to solve.
    if (method == PD_PPI) {
      if (!Derating(FF)) return out.Refuse("Unacceptable Environmental Factor Value...", Factor_3), out;
      if (!(FT > 0 && FT <= PPI_Coldest_Temperature_Factor))
        return out.Refuse("Unacceptable Temperature Factor Value...", Factor_2), out;
    }
    if (method == PD_API_DR) {
      if (!Derating(FF)) return out.Refuse("Unacceptable Fluid Service Factor Value...", Factor_3), out;
      if (!Derating(FT)) return out.Refuse("Unacceptable Temperature Service Factor Value...", Factor_2), out;
    }
  }

  // The solver key of the unknown. The wall is no unknown of a ratio method: the API ratio
  // method too answers "No Item Selected" rather than solving nothing and calling it done.
  const char* key_text = nullptr;
  if (unknown == Pipe) key_text = wall || method == PD_API_DR ? "D" : "DR";
  if (unknown == Wall && wall) key_text = "T";
  if (unknown == Strength) key_text = "S";
  if (unknown == Pressure) key_text = "P";
  if (!key_text) return out.Refuse("No Item Selected For Calculation..."), out;
  const std::string key(key_text);

  switch (method) {
    case PD_DOT_Wall: Solve_Wall_Ratio_Eq(key, D, t, S, P, F); break;
    case PD_API_Wall: Solve_Wall_Ratio_Eq(key, D, t, S, P, FT * FF); break;
    case PD_B318: Solve_Wall_Eq(key, D, t, S, P, B318_Plastic_Factor); break;
    case PD_DOT_DR: Solve_DR_Eq(key, DR, S, P, F); break;
    case PD_PPI: Solve_PPI_DR_Eq(key, DR, S, P, FT, FF); break;
    default: Solve_API_DR_Eq(key, DR, S, P, FT * FF); break;
  }

  // The code limits; a limit is a warning, never a failure.
  std::string warning;
  if ((method == PD_DOT_Wall || method == PD_DOT_DR) && dot_limits) {
    if (key == "T" && Finite(t) < DOT_Min_Wall) {
      warning = "The calculated Wall Thickness is less than the Code allowed minimum. The minimum value has been used.";
      t = DOT_Min_Wall;
    }
    if (key == "P") {
      const bool polyamide = text_3.find("Polyamide") != std::string::npos;
      const float limit = polyamide ? DOT_Max_Pressure_Polyamide : DOT_Max_Pressure_Other;
      if (Finite(P) > limit) {
        warning = polyamide ? Polyamide_Over_Limit : Pressure_Over_Limit;
        P = limit;
      }
    }
  }
  if (method == PD_B318) {
    if (key == "T") {
      const float m = B318_Min_Wall(material, D);
      if (Finite(t) < m) {
        t = m;
        warning = "The calculated Wall Thickness is less than the allowed minimum. The minimum value has been used. "
                  "Check the selected Code/Method for additional requirements.";
      }
    }
    if (key == "P" && Finite(P) > B318_Max_Pressure) {
      warning = B318_Pressure_Over_Limit;
      P = B318_Max_Pressure;
    }
  }

  if (unknown == Pipe && wall) out.Show(Pipe_Field, Number(Finite(D) / fd, in.Decimals(Wall)));
  if (unknown == Pipe && !wall) out.Show(Pipe_Field, Number(Finite(DR), method == PD_API_DR ? in.Decimals(Wall) : 3));
  if (unknown == Wall) out.Show(Dat(Wall), Number(Finite(t) / fd, in.Decimals(Wall)));
  if (unknown == Strength) out.Show(Dat(Strength), Strength_Text(Finite(S) / fs, in.Decimals(Pressure), P));
  if (unknown == Pressure) out.Show(Dat(Pressure), Number(Finite(P) / fp, in.Decimals(Pressure)));
  if (!warning.empty()) Warn(dialogue, warning);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
